#pragma once

#include <optional>
#include <string>

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "astro/zmanim.h"
#include "places/cities.h"
#include "platform/language.h"
#include "settings/settings_records.h"

namespace orelin {

// The customs of the settings: dawn and dusk as their minutes, or the civil ones when chosen.
DayCustoms CustomsOf(const MinhagSettings& minhag);
// The customs of candle lighting and of the end of Shabbat and Yom Tov, as the settings hold
// them.
CandleCustoms CandleCustomsOf(const MinhagSettings& minhag);
// The same in a city: its own custom of candle lighting holds while the user has set none.
CandleCustoms CandleCustomsOf(const MinhagSettings& minhag, const CityRecord& city);
// Whether the Times view shows a time of the opinions ("ZmanimShown"), and the choice changed.
bool IsZmanShown(const MinhagSettings& minhag, Zman zman);
void SetZmanShown(MinhagSettings& minhag, Zman zman, bool shown);

// Whether sunrise and sunset are seen from the city's elevation ("bUseElevation").
SunriseHeight SunriseHeightOf(const MinhagSettings& minhag);
// The sun's times of a civil day in a city on its clock, seen as the customs say (the moon's
// are not searched).
DayTimes SunTimesInCity(const CityRecord& city, CivilDateTime date, ZoneRules rules,
                        const MinhagSettings& minhag);
// The sunset of a civil day in a city on its clock, seen as the customs say; nothing on a day
// the sun does not set.
std::optional<CivilDateTime> SunsetInCity(const CityRecord& city, CivilDateTime date,
                                          ZoneRules rules, const MinhagSettings& minhag);
// The style with the marks of the 12-hour form in the language: "6:38a" in English, "6:38 לפנה״צ"
// in Hebrew.
TimeStyle InLanguage(TimeStyle style, Language language);

// The English words of the candle-lighting rows that say a city's custom holds:
// " (city custom, 40 min)"; empty when the settings' minutes hold.
std::string CityCustomNote(const CandleCustoms& customs, Language language = Language::english);

}  // namespace orelin
