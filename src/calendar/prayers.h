#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"

namespace orelin {

// What the prayers of a day add or leave out, by the rules of the Ashkenazi siddur, with the
// national days as the Chief Rabbinate of Israel has them. Each answer names the rule (a row of
// the tables in prayers.cpp, in English, a stable key) that gave it; empty for the plain day.

struct TachanunAnswer {
  bool said = true;
  std::string_view rule;  // the day's rule that leaves it out
  bool eve = false;       // at Minha: left out because the rule holds tomorrow
  friend bool operator==(const TachanunAnswer&, const TachanunAnswer&) = default;
};

enum class Hallel : std::uint8_t { none, half, whole };

// The second blessing of the Amidah: Morid HaTal in the summer, Mashiv HaRuach in the winter.
enum class RainPraise : std::uint8_t { moridHaTal, mashivHaRuach };

struct DayPrayers {
  TachanunAnswer shaharit;
  TachanunAnswer minha;
  Hallel hallel = Hallel::none;
  std::string_view hallelRule;
  bool yaalehVeYavo = false;
  bool alHaNissim = false;
  bool avinuMalkeinu = false;
  RainPraise praise = RainPraise::moridHaTal;  // at Shaharit
  bool praiseChangesAtMusaf = false;           // Shemini Atzeret and the first day of Pessah
  bool talUMatar = false;                      // asked for in the weekday Amidah of the day
  bool talUMatarFromTonight = false;           // first asked for at Maariv this evening
  bool selichotTonight = false;                // the first night of Selichot (after midnight)
  bool birkatHaChama = false;
  int hanukkahCandlesTonight = 0;  // 0 when this evening is no night of Hanukkah
};

// The prayers of a civil day in the calendar's schedule; nothing outside the covered days.
std::optional<DayPrayers> PrayersOfDay(const HebrewCalendar& calendar, CivilDateTime day);

// The evening (00:00 of its civil day) of the first Maariv that asks for rain outside Israel:
// the sixtieth day from Shmuel's equinox of Tishri, 22 November of the Julian calendar (its 21st
// as the evening before), or its 22nd in the year before a Julian leap year.
CivilDateTime DiasporaTalUMatarEvening(int civilYear);
// The Saturday (00:00) whose night begins Selichot before Rosh Hashana of Hebrew year H, at
// least four days of Selichot before it; nothing when the year cannot be worked out.
std::optional<CivilDateTime> SelichotFirstNight(int hebrewYear);
// The candles lit on the evening of a day: 1 on 24 Kislev, then one more each evening of
// Hanukkah to 8; 0 on any other evening.
int HanukkahCandlesOnEvening(const HebrewDate& date, int kislevLength);

}  // namespace orelin
