/*
 * Turns the stored customs into what the calculations of the sun's times and of candle lighting
 * take, and runs the sun's for a city. SunsetInCity goes through SunTimesInCity, which takes the
 * height of sunrise from SunriseHeightOf and dawn and dusk from CustomsOf, so both answer under
 * the same settings. Nothing here keeps state: the settings come in with each call, and
 * SetZmanShown alone changes them.
 */
#include "views/place_times.h"

#include "platform/format.h"
#include "platform/texts.h"

namespace orelin {
// An empty optional stands for the civil twilight. The flag wins over the minutes, which stay in
// the settings and count again once it is cleared.
DayCustoms CustomsOf(const MinhagSettings& minhag) {
  return {.dawnMinutesBeforeSunrise =
              minhag.useCivilDawn ? std::nullopt : MinutesOrCivilTwilight(minhag.dawnBeginMinutes),
          .duskMinutesAfterSunset =
              minhag.useCivilDusk ? std::nullopt : MinutesOrCivilTwilight(minhag.duskBeginMinutes),
          .hebrewHourFromDawn = minhag.hebrewHourFromDawn};
}

CandleCustoms CandleCustomsOf(const MinhagSettings& minhag) {
  return CandleCustomsOf(minhag, std::nullopt);
}

CandleCustoms CandleCustomsOf(const MinhagSettings& minhag, const CityRecord& city) {
  return CandleCustomsOf(minhag, CityCandleLightingMinutes(city));
}

// The stored choice holds one bit for each time, 20 in all.
static_assert(kZmanCount <= 20);

bool IsZmanShown(const MinhagSettings& minhag, Zman zman) {
  return (static_cast<std::uint32_t>(minhag.zmanimShown) >> static_cast<unsigned>(zman) & 1U) != 0;
}

void SetZmanShown(MinhagSettings& minhag, Zman zman, bool shown) {
  // The enumerator's value is the bit's place: for value 3 the bit is 8, so hiding it turns 15
  // into 7 and showing it again gives 15. Unsigned arithmetic keeps the sign out of the shifts.
  const std::uint32_t bit = 1U << static_cast<unsigned>(zman);
  const std::uint32_t bits = static_cast<std::uint32_t>(minhag.zmanimShown);
  minhag.zmanimShown = static_cast<std::int32_t>(shown ? bits | bit : bits & ~bit);
}

SunriseHeight SunriseHeightOf(const MinhagSettings& minhag) {
  return minhag.useElevation ? SunriseHeight::cityElevation : SunriseHeight::seaLevel;
}

DayTimes SunTimesInCity(const CityRecord& city, CivilDateTime date, ZoneRules rules,
                        const MinhagSettings& minhag) {
  const CurrentPlace place = PlaceOfCity(city, date, rules, SunriseHeightOf(minhag));
  return DayTimes(place, date, CustomsOf(minhag), MoonTimes::skipped);
}

std::optional<CivilDateTime> SunsetInCity(const CityRecord& city, CivilDateTime date,
                                          ZoneRules rules, const MinhagSettings& minhag) {
  return SunsetOf(SunTimesInCity(city, date, rules, minhag));
}

TimeStyle InLanguage(TimeStyle style, Language language) {
  style.beforeNoon = Tr(language, "a");
  style.afterNoon = Tr(language, "p");
  return style;
}

std::string CityCustomNote(const CandleCustoms& customs, Language language) {
  if (!customs.cityCustom) return {};
  // The minutes are rounded to a whole number for the text only: 17.6 reads as 18.
  return Format(TrFormat(language, " (city custom, %.0f min)"), customs.candleLightingMinutes);
}

}  // namespace orelin
