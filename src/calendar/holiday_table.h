#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/hebrew_calendar.h"
#include "platform/language.h"
#include "platform/texts.h"

namespace orelin {

// Bits of HolidayEntry::flags.
namespace HolidayFlag {
// A day of Yom Tov; its readings become the day's readings.
inline constexpr std::uint32_t yomTov = 0x01;
// The day counts as an event for the searches of coming days and the holidays of the report.
inline constexpr std::uint32_t listed = 0x08;
// A fast; moved off Shabbat when it falls there (Yom Kippur excepted).
inline constexpr std::uint32_t fast = 0x40;
// Candles are lit on the evening of this day, as the table has it for the day's usual date.
// A rule of the calendar can move a row (a fast off Shabbat) where the flag no longer holds, so
// the times of candle lighting follow CandleLighting (astro/candle_lighting.h) instead.
inline constexpr std::uint32_t candleLighting = 0x100;
}  // namespace HolidayFlag

inline constexpr Readings kNoReadings = {kNoReading, kNoReading, kNoReading, kNoReading};

// One holiday, fast, minor day or day of the Omer, keyed by Hebrew month and day.
struct HolidayEntry {
  std::uint8_t day = 0;             // 1-30
  std::uint8_t month = 0;           // 1-13
  Readings readings = kNoReadings;  // indexes into ReadingNames; read only on Yom Tov
  std::string_view title;
  std::string_view description;  // may hold line breaks
  std::uint32_t flags = 0;       // HolidayFlag bits
};

inline constexpr int kHolidayCount = 92;

// The rows of every year, in row order; a day's holidayRow numbers one of them.
extern const std::array<HolidayEntry, kHolidayCount> HolidayTable;

// Rows of the table that the rules of the calendar, its screens and its tests pick out.
inline constexpr std::int32_t kRoshHashanaDay1Row = 0;
inline constexpr std::int32_t kRoshHashanaDay2Row = 1;
inline constexpr std::int32_t kErevYomKippurRow = 3;
inline constexpr std::int32_t kYomKippurRow = 4;
inline constexpr std::int32_t kSimchaTorahRow = 14;
inline constexpr std::int32_t kChanukaDay6InKislevRow = 20;  // 30 Kislev
inline constexpr std::int32_t kChanukaDay8InTevetRow = 23;   // 3 Tevet, after a short Kislev
inline constexpr std::int32_t kBirthdayRow = 25;
inline constexpr std::int32_t kPurimRow = 28;          // 14 Adar of a common year
inline constexpr std::int32_t kPurimKatanRow = 29;     // 14 Adar I
inline constexpr std::int32_t kPurimOfAdarIIRow = 32;  // 14 Adar II
inline constexpr std::int32_t kFastOfTheFirstBornRow = 34;
inline constexpr std::int32_t kErevRoshHashanaRow = 91;

// The first day of Pessah, on whose evening the Omer is first counted, is the first of 50 rows
// in date order: the row of day N of the Omer (1-49, the last Erev Shavuot) is N after it.
inline constexpr std::int32_t kFirstOmerRow = 35;
inline constexpr int kOmerDays = 49;
constexpr std::int32_t OmerRow(int omerDay) {
  return kFirstOmerRow + omerDay;
}

// Rows that the rules of the calendar place instead of those of the table: Hanukkah in Tevet by
// the length of Kislev, the national days on the days they move to (and the plain Omer days they
// leave), and the festivals as Israel keeps them. They are numbered from kHolidayCount on.
inline constexpr int kPlacedRowCount = 32;
extern const std::array<HolidayEntry, kPlacedRowCount> PlacedHolidayRows;

// The row numbered `row` of either table, or nullptr for none (kNoHoliday or any other number).
const HolidayEntry* FindHolidayRow(std::int32_t row);

// Places the holiday row of a day of a year being built; called for every day of the year in
// order.
void PlaceHoliday(HebrewYearRecord& year, const DayBeingBuilt& built);

// The holiday of a date, read from its holidayRow; empty texts and false flags when it has none.
std::string_view HolidayTitle(const HebrewDate& date);
// The title in the language ("פסח - יום א׳"), of a day or of a row of either table; empty for
// no holiday. The English titles are the keys of their translations in the context "holiday",
// and the descriptions (which the language's catalog holds whole, lines and all) in none.
std::string_view HolidayTitle(Language language, const HebrewDate& date);
std::string_view HolidayRowTitle(Language language, std::int32_t row);
std::string_view HolidayDescription(const HebrewDate& date);
bool IsYomTov(const HebrewDate& date);
bool IsCandleLightingDay(const HebrewDate& date);

// Whether a month (1-13) and day (1-30) is a day of Yom Tov in the calendar of `schedule`,
// whichever calendar the process-wide year table was built for.
bool IsYomTovOn(CalendarSchedule schedule, int month, int day);
bool IsListed(const HebrewDate& date);

// Whether a day is Rosh Hodesh by that name: the 1st and the 30th of a month, but not Rosh
// Hashana, which begins a month without being called so.
bool IsRoshHodeshOfMonth(const HebrewDate& date);
// Whether a day is the eve of Hanukkah (24 Kislev), whose evening lights the first candle.
bool IsErevHanukkah(const HebrewDate& date);
// The month (1-13) a day of Rosh Hodesh begins: its own on the 1st, the next one on the 30th.
int MonthOfRoshHodesh(const HebrewDate& date);

// The four readings of a row; all kNoReading for none.
Readings HolidayReadings(std::int32_t row);

}  // namespace orelin
