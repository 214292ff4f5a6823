#include "calendar/special_shabbat.h"

#include <array>
#include <optional>

#include "calendar/holiday_table.h"
#include "calendar/torah_readings.h"

namespace orelin {
namespace {

// A named Shabbat falls within a week before (or after) a day of the year: the Shabbat whose
// distance in days to that day lies from `fromDays` to `toDays`.
struct SpecialShabbat {
  HebrewMonth month;  // kAdar stands for the Adar of Purim: Adar II in a leap year
  int day;
  int fromDays;
  int toDays;
};

// The Shabbat on or before Rosh Hodesh Adar and Nisan, before Purim and the one before HaHodesh
// (Shulchan Aruch, Orach Chayim 685); before Pessah and Yom Kippur; on or before Tisha BeAv and
// after it.
// Row i names SpecialShabbatNames[i]; Shira, found by its reading, follows the rows.
constexpr std::array<SpecialShabbat, kSpecialShabbatCount - 1> kSpecialShabbatot = {{
    {kAdar, 1, 0, 6},     // Shekalim
    {kAdar, 14, 1, 7},    // Zachor
    {kNisan, 1, 7, 13},   // Para
    {kNisan, 1, 0, 6},    // HaHodesh
    {kNisan, 15, 1, 7},   // HaGadol
    {kTishri, 10, 1, 7},  // Shuva
    {kAv, 9, 0, 6},       // Hazon
    {kAv, 9, -7, -1},     // Nahamu
}};

constexpr int kShabbatShira = kSpecialShabbatCount - 1;
static_assert(SpecialShabbatNames[kShabbatShira] == "Shabbat Shira");

// The row of kSpecialShabbatot that names the Shabbat at `dayIndex` of the year; -1 for none.
int AnchoredSpecialShabbat(const HebrewYearRecord& year, int dayIndex) {
  for (std::size_t row = 0; row < kSpecialShabbatot.size(); ++row) {
    const SpecialShabbat& special = kSpecialShabbatot[row];
    const int month = special.month == kAdar && year.isLeap ? kVeAdar : special.month;
    int anchor = special.day - 1;
    for (int m = 1; m < month; ++m)
      anchor += year.monthLengths[m - 1];
    const int days = anchor - dayIndex;
    if (days >= special.fromDays && days <= special.toDays) return static_cast<int>(row);
  }
  return -1;
}

// Whether the first of a day's readings is Beshalla'h. It is also read on the seventh day of
// Pessah; only its weekly Shabbat, no Yom Tov, is Shira.
bool BeginsWithBeshallah(const Readings& readings) {
  for (const std::uint8_t reading : readings) {
    if (reading < kReadingCount) return reading == kBeshallah;
  }
  return false;
}

}  // namespace

int SpecialShabbatIndex(const HebrewDate& date, const HebrewCalendar& calendar) {
  if (date.weekday != kShabbat) return -1;
  const Outcome<HebrewDateLocation> location = calendar.LocateHebrewDate(date);
  if (!location) return -1;
  const int row =
      AnchoredSpecialShabbat(calendar.Table().Record(location->slot), location->dayIndex);
  if (row >= 0) return row;
  return !IsYomTov(date) && BeginsWithBeshallah(ReadingsOfDay(date, calendar)) ? kShabbatShira : -1;
}

int SpecialShabbatIndexOfDay(const HebrewYearRecord& year, int dayIndex) {
  const HebrewDate date = DateInYear(year, dayIndex);
  if (date.weekday != kShabbat) return -1;
  const int row = AnchoredSpecialShabbat(year, dayIndex);
  if (row >= 0) return row;
  const Readings& readings = year.days[static_cast<std::size_t>(dayIndex)].readings;
  return !IsYomTov(date) && BeginsWithBeshallah(readings) ? kShabbatShira : -1;
}

std::string_view SpecialShabbatText(const HebrewDate& date, const HebrewCalendar& calendar) {
  const int index = SpecialShabbatIndex(date, calendar);
  return index < 0 ? std::string_view() : SpecialShabbatNames[static_cast<std::size_t>(index)];
}

std::string_view SpecialShabbatText(Language language, const HebrewDate& date,
                                    const HebrewCalendar& calendar) {
  const std::string_view english = SpecialShabbatText(date, calendar);
  return english.empty() ? english : TrIn(language, "Shabbat", english);
}

}  // namespace orelin
