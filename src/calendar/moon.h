#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"

namespace orelin {

// The molad of a month as it is announced: the civil weekday and clock of Jerusalem mean time,
// to the part (18 parts to a minute).
struct MoladAnnouncement {
  int weekday = 0;   // 1 Sunday ... 7 Shabbat, of the civil day
  int hour = 0;      // 0-23
  int minute = 0;    // 0-59
  int chalakim = 0;  // 0-17
  friend bool operator==(const MoladAnnouncement&, const MoladAnnouncement&) = default;
};

inline constexpr std::int64_t kPartsPerMinute = kPartsPerHour / 60;

// The molad of month 1-13 of Hebrew year H (none for VeAdar of a common year or a year the
// calendar cannot work out): the molad of Tishri plus one mean month for each month before it.
std::optional<MoladTime> MoladOfMonth(int hebrewYear, int month);
MoladAnnouncement AnnouncementOf(MoladTime molad);
// The molad as a civil date-time of Jerusalem mean time (to the nearest of its doubles), and as
// universal time: Jerusalem's mean time runs 2 h 20 min 56 s ahead (35 deg 14 min east).
CivilDateTime JerusalemMeanTime(MoladTime molad);
CivilDateTime UniversalTimeOf(MoladTime molad);
inline constexpr TimeSpan kJerusalemMeanTimeAhead = TimeSpan::FromParts(0, 2, 20, 56);

// The two customs of the first evening of Kiddush Levana, and of its last moment.
enum class LevanaFirstEvening : std::uint8_t { afterThreeDays, afterSevenDays };
enum class LevanaLastMoment : std::uint8_t { halfMonth, fifteenDays };

struct KiddushLevanaCustoms {
  LevanaFirstEvening first = LevanaFirstEvening::afterThreeDays;
  LevanaLastMoment last = LevanaLastMoment::halfMonth;
};

// When the blessing of the new moon may be said, in Jerusalem mean time (MoladTime), from the
// molad: 3 or 7 days after it, until half the mean month after it (14 days 18 hours 396 parts and
// a half: the `parts` below count half-parts) or 15 days.
struct KiddushLevanaWindow {
  MoladTime from;
  MoladTime until;
  bool untilHasHalfPart = false;  // the last moment is half a part after `until`
};
KiddushLevanaWindow KiddushLevanaOf(MoladTime molad, KiddushLevanaCustoms customs);

// The moon of one month: its molad, its Rosh Hodesh as it is announced, the Shabbat on which it
// is announced and the day of Yom Kippur Katan before it (when they are kept).
struct MonthMoon {
  int year = 0;   // Hebrew year
  int month = 0;  // 1-13
  MoladTime molad;
  CivilDateTime roshHodesh;  // 00:00 of its first day
  int roshHodeshDays = 1;    // 1, or 2 when the month before has 30 days
  std::optional<CivilDateTime> shabbatMevarchim = std::nullopt;
  std::optional<CivilDateTime> yomKippurKatan = std::nullopt;
};

// Nothing for a month the year does not have or a year the calendar cannot work out.
std::optional<MonthMoon> MoonOfMonth(int hebrewYear, int month);
// The months of a Hebrew year in their order.
std::vector<MonthMoon> MoonOfYear(int hebrewYear);

// The moon's items of a civil day, each of them at most once: the molad announced that Shabbat,
// the day of Yom Kippur Katan, the molad itself, and the day of Rosh Hodesh whose announcement
// or fast it is.
struct MoonDay {
  std::optional<MonthMoon> mevarchim;       // this day is the Shabbat that announces the month
  std::optional<MonthMoon> yomKippurKatan;  // this day is the Yom Kippur Katan before the month
  std::optional<MonthMoon> molad;           // the molad falls on this civil day (Jerusalem time)
};
MoonDay MoonOfDay(CivilDateTime day);

// The Birkat HaChama of a civil year: the Wednesday morning after Shmuel's spring equinox
// returns to the hour of its creation, once in 28 years; nothing in the other years.
std::optional<CivilDateTime> BirkatHaChamaInYear(int civilYear);

// The day of the Julian calendar (year, month 1-12, day) as a civil date, 00:00.
CivilDateTime FromJulianCalendar(int year, int month, int day);

}  // namespace orelin
