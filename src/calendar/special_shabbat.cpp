#include "calendar/special_shabbat.h"

#include <array>
#include <optional>
#include <string>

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

}  // namespace

int SpecialShabbatIndex(const HebrewDate& date, const HebrewCalendar& calendar) {
  if (date.weekday != kShabbat) return -1;
  const std::optional<HebrewDateLocation> location = calendar.LocateHebrewDate(date);
  if (!location) return -1;
  const bool isLeap = calendar.Table().Record(location->slot).isLeap;
  const CivilDateTime shabbat =
      calendar.Table().Record(location->slot).firstDay + TimeSpan(location->dayIndex);
  for (std::size_t row = 0; row < kSpecialShabbatot.size(); ++row) {
    const SpecialShabbat& special = kSpecialShabbatot[row];
    HebrewDate anchor = date;
    anchor.month = special.month == kAdar && isLeap ? kVeAdar : special.month;
    anchor.day = static_cast<std::uint8_t>(special.day);
    const std::optional<CivilDateTime> anchorDay = calendar.HebrewToCivil(anchor);
    if (!anchorDay) continue;
    const int days = (*anchorDay - shabbat).WholeDays();
    if (days >= special.fromDays && days <= special.toDays) return static_cast<int>(row);
  }
  // Beshalla'h is also read on the seventh day of Pessah; only its weekly Shabbat is Shira.
  std::string readings;
  if (!IsYomTov(date) && ReadingsText(date, readings, calendar) &&
      readings.starts_with(std::string(ReadingNames[kBeshallah]) + ' '))
    return kShabbatShira;
  return -1;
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
