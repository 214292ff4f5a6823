#include "calendar/moon.h"

#include <array>
#include <string_view>

namespace orelin {
namespace {

// The months whose Rosh Hodesh has no Yom Kippur Katan before it, by the custom most keep, with
// the reason of each.
struct MonthWithoutYomKippurKatan {
  HebrewMonth month;
  std::string_view reason;
};
constexpr std::array<MonthWithoutYomKippurKatan, 4> kNoYomKippurKatanBefore = {{
    {kTishri, "its eve is Erev Rosh Hashana, a day of its own"},
    {kHeshvan, "its eve falls in Tishri, the month of the festivals"},
    {kTevet, "its eve falls in Hanukkah"},
    {kIyar, "its eve falls in Nisan, when no fast of choice is kept"},
}};

bool KeepsYomKippurKatanBefore(int month) {
  for (const MonthWithoutYomKippurKatan& row : kNoYomKippurKatanBefore) {
    if (row.month == month) return false;
  }
  return true;
}

bool YearHasMonth(int hebrewYear, int month) {
  return month >= kTishri && month <= kElul && (month != kVeAdar || IsHebrewLeapYear(hebrewYear));
}

// The month after month M of year H.
std::pair<int, int> NextMonth(int hebrewYear, int month) {
  if (month == kElul) return {hebrewYear + 1, kTishri};
  if (month == kAdar && !IsHebrewLeapYear(hebrewYear)) return {hebrewYear, kNisan};
  return {hebrewYear, month + 1};
}

std::pair<int, int> MonthBefore(int hebrewYear, int month) {
  if (month == kTishri) return {hebrewYear - 1, kElul};
  if (month == kNisan && !IsHebrewLeapYear(hebrewYear)) return {hebrewYear, kAdar};
  return {hebrewYear, month - 1};
}

MoladTime AddParts(MoladTime time, std::int64_t parts) {
  const std::int64_t total = time.parts + parts;
  return {.day = time.day + total / kPartsPerDay,
          .parts = static_cast<std::int32_t>(total % kPartsPerDay)};
}

// The Thursday before a Friday or Shabbat: a fast of choice keeps off the days of preparing
// Shabbat and Shabbat itself.
CivilDateTime OffFridayAndShabbat(CivilDateTime day) {
  switch (day.DayOfWeek()) {
    case kFriday:
      return day - TimeSpan(1.0);
    case kShabbat:
      return day - TimeSpan(2.0);
    default:
      return day;
  }
}

}  // namespace

std::optional<MoladTime> MoladOfMonth(int hebrewYear, int month) {
  if (!YearHasMonth(hebrewYear, month)) return std::nullopt;
  const std::optional<MoladTime> tishri = MoladOfTishri(hebrewYear);
  if (!tishri) return std::nullopt;
  int monthsBefore = month - kTishri;
  if (month > kVeAdar && !IsHebrewLeapYear(hebrewYear)) --monthsBefore;
  return AddParts(*tishri, monthsBefore * kPartsPerLunation);
}

MoladAnnouncement AnnouncementOf(MoladTime molad) {
  const int inHour = static_cast<int>(molad.parts % kPartsPerHour);
  return {.weekday = CivilDateTime(static_cast<double>(molad.day)).DayOfWeek(),
          .hour = static_cast<int>(molad.parts / kPartsPerHour),
          .minute = static_cast<int>(inHour / kPartsPerMinute),
          .chalakim = static_cast<int>(inHour % kPartsPerMinute)};
}

CivilDateTime JerusalemMeanTime(MoladTime molad) {
  return CivilDateTime(static_cast<double>(molad.day) +
                       static_cast<double>(molad.parts) / static_cast<double>(kPartsPerDay));
}

CivilDateTime UniversalTimeOf(MoladTime molad) {
  return JerusalemMeanTime(molad) - kJerusalemMeanTimeAhead;
}

KiddushLevanaWindow KiddushLevanaOf(MoladTime molad, KiddushLevanaCustoms customs) {
  // Half of 29 days 12 hours 793 parts.
  constexpr std::int64_t kHalfMonthWholeParts = 14 * kPartsPerDay + 18 * kPartsPerHour + 396;
  static_assert(2 * kHalfMonthWholeParts + 1 == kPartsPerLunation);
  KiddushLevanaWindow window;
  const int firstDays = customs.first == LevanaFirstEvening::afterThreeDays ? 3 : 7;
  window.from = AddParts(molad, firstDays * kPartsPerDay);
  if (customs.last == LevanaLastMoment::halfMonth) {
    window.until = AddParts(molad, kHalfMonthWholeParts);
    window.untilHasHalfPart = true;
  } else {
    window.until = AddParts(molad, 15 * kPartsPerDay);
  }
  return window;
}

std::optional<MonthMoon> MoonOfMonth(int hebrewYear, int month) {
  const std::optional<MoladTime> molad = MoladOfMonth(hebrewYear, month);
  const auto [yearBefore, monthBefore] = MonthBefore(hebrewYear, month);
  // Asked beyond the calendar's edge (the month after its last, the month before its first), a
  // lookup would tell the user of an internal error: there is simply no such month.
  if (!molad || !CanWorkOutYear(hebrewYear) || !CanWorkOutYear(yearBefore)) return std::nullopt;
  const HebrewCalendar calendar = DatesOnlyCalendar();
  const std::optional<CivilDateTime> first =
      calendar.HebrewToCivil(HebrewDate::FromParts(hebrewYear, month, 1));
  const int lengthBefore = calendar.MonthLength(HebrewDate::FromParts(yearBefore, monthBefore, 1));
  if (!first || lengthBefore == 0) return std::nullopt;

  MonthMoon moon;
  moon.year = hebrewYear;
  moon.month = month;
  moon.molad = *molad;
  moon.roshHodeshDays = lengthBefore == 30 ? 2 : 1;
  moon.roshHodesh = *first - TimeSpan(moon.roshHodeshDays - 1.0);
  // Rosh Hashana is not announced: the month of Tishri is blessed by no one but its Creator.
  if (month != kTishri) {
    const int weekday = moon.roshHodesh.DayOfWeek();
    moon.shabbatMevarchim = moon.roshHodesh - TimeSpan(weekday == kShabbat ? 7.0 : weekday);
  }
  if (KeepsYomKippurKatanBefore(month))
    moon.yomKippurKatan = OffFridayAndShabbat(moon.roshHodesh - TimeSpan(1.0));
  return moon;
}

std::vector<MonthMoon> MoonOfYear(int hebrewYear) {
  std::vector<MonthMoon> months;
  for (int month = kTishri; month <= kElul; ++month) {
    if (std::optional<MonthMoon> moon = MoonOfMonth(hebrewYear, month)) months.push_back(*moon);
  }
  return months;
}

MoonDay MoonOfDay(CivilDateTime day) {
  MoonDay found;
  const std::optional<HebrewDate> date = DatesOnlyCalendar().CivilToHebrew(day.Date());
  if (!date) return found;
  const auto dayCount = static_cast<std::int64_t>(day.Date().Days());
  const auto [nextYear, nextMonth] = NextMonth(date->year, date->month);
  for (const auto& [year, month] :
       {std::pair<int, int>{date->year, date->month}, std::pair<int, int>{nextYear, nextMonth}}) {
    const std::optional<MonthMoon> moon = MoonOfMonth(year, month);
    if (!moon) continue;
    if (moon->shabbatMevarchim && moon->shabbatMevarchim->Days() == day.Date().Days())
      found.mevarchim = moon;
    if (moon->yomKippurKatan && moon->yomKippurKatan->Days() == day.Date().Days())
      found.yomKippurKatan = moon;
    if (moon->molad.day == dayCount) found.molad = moon;
  }
  return found;
}

CivilDateTime FromJulianCalendar(int year, int month, int day) {
  // The Julian day number of a Julian calendar date (Richards, in the Explanatory Supplement to
  // the Astronomical Almanac, 2013, section 15.11), less that of 30 December 1899.
  const int a = (14 - month) / 12;
  const std::int64_t y = year + 4800 - a;
  const std::int64_t m = month + 12 * a - 3;
  const std::int64_t jdn = day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
  return CivilDateTime(static_cast<double>(jdn - 2415019));
}

std::optional<CivilDateTime> BirkatHaChamaInYear(int civilYear) {
  // Shmuel's year is the Julian year, so his equinox of Nisan comes back to the same Julian date
  // and hour every 4 years and to the same weekday every 28: to the start of a Wednesday, as at
  // its creation, in the first year of each cycle of 28 counted from the creation.
  constexpr int kCivilToHebrewYear = 3760;
  if ((civilYear + kCivilToHebrewYear) % 28 != 1) return std::nullopt;
  return FromJulianCalendar(civilYear, 3, 26);
}

}  // namespace orelin
