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
  std::string_view name;
  HebrewMonth month;  // kAdar stands for the Adar of Purim: Adar II in a leap year
  int day;
  int fromDays;
  int toDays;
};

// The Shabbat on or before Rosh Hodesh Adar and Nisan, before Purim and the one before HaHodesh
// (Shulchan Aruch, Orach Chayim 685); before Pessah and Yom Kippur; on or before Tisha BeAv and
// after it.
constexpr std::array<SpecialShabbat, 8> kSpecialShabbatot = {{
    {"Shabbat Shekalim", kAdar, 1, 0, 6},
    {"Shabbat Zachor", kAdar, 14, 1, 7},
    {"Shabbat Para", kNisan, 1, 7, 13},
    {"Shabbat HaHodesh", kNisan, 1, 0, 6},
    {"Shabbat HaGadol", kNisan, 15, 1, 7},
    {"Shabbat Shuva", kTishri, 10, 1, 7},
    {"Shabbat Hazon", kAv, 9, 0, 6},
    {"Shabbat Nahamu", kAv, 9, -7, -1},
}};

constexpr std::string_view kShabbatShira = "Shabbat Shira";

}  // namespace

std::string_view SpecialShabbatText(const HebrewDate& date, const HebrewCalendar& calendar) {
  if (date.weekday != kShabbat) return {};
  const std::optional<HebrewDateLocation> location = calendar.LocateHebrewDate(date);
  if (!location) return {};
  const bool isLeap = calendar.Table().Record(location->slot).isLeap;
  const CivilDateTime shabbat = calendar.HebrewToCivil(date);
  for (const SpecialShabbat& special : kSpecialShabbatot) {
    HebrewDate anchor = date;
    anchor.month = special.month == kAdar && isLeap ? kVeAdar : special.month;
    anchor.day = static_cast<std::uint8_t>(special.day);
    const int days = (calendar.HebrewToCivil(anchor) - shabbat).WholeDays();
    if (days >= special.fromDays && days <= special.toDays) return special.name;
  }
  // Beshalla'h is also read on the seventh day of Pessah; only its weekly Shabbat is Shira.
  std::string readings;
  if (!IsYomTov(date) && ReadingsText(date, readings, calendar) &&
      readings.starts_with(std::string(ReadingNames[kBeshallah]) + ' '))
    return kShabbatShira;
  return {};
}

}  // namespace orelin
