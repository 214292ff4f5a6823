#include "calendar/moon.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/prayers.h"
#include "platform/notifier.h"
#include "support/civil_days.h"

namespace orelin {
namespace {

std::string DateOf(MoladTime molad) {
  return CivilDateTime(static_cast<double>(molad.day)).ShortDateText();
}

// The molad of Tishri as synagogue calendars announce it: weekday, clock of Jerusalem mean time
// and parts.
TEST(Molad, OfTishriAsAnnounced) {
  struct Case {
    int year;
    const char* date;
    MoladAnnouncement announced;
  };
  const Case cases[] = {
      {5660, "1899-09-05", {kTuesday, 7, 27, 14}},  {5700, "1939-09-13", {kWednesday, 22, 55, 5}},
      {5761, "2000-09-28", {kThursday, 13, 17, 4}}, {5784, "2023-09-15", {kFriday, 5, 49, 0}},
      {5785, "2024-10-03", {kThursday, 3, 21, 13}}, {5786, "2025-09-22", {kMonday, 12, 10, 7}},
  };
  for (const Case& c : cases) {
    const MoladTime molad = MoladOfMonth(c.year, kTishri).value();
    EXPECT_EQ(DateOf(molad), c.date) << c.year;
    EXPECT_EQ(AnnouncementOf(molad), c.announced) << c.year;
  }
}

TEST(Molad, MonthsFollowByOneMeanMonthAndSkipTheAdarACommonYearLacks) {
  // 5785 is a common year: Nisan is the seventh month after Tishri. 5784 is a leap year.
  const MoladTime tishri = MoladOfMonth(5785, kTishri).value();
  const MoladTime nisan = MoladOfMonth(5785, kNisan).value();
  EXPECT_EQ((nisan.day - tishri.day) * kPartsPerDay + nisan.parts - tishri.parts,
            6 * kPartsPerLunation);
  EXPECT_EQ(DateOf(nisan), "2025-03-29");  // the day of that spring's solar eclipse
  EXPECT_FALSE(MoladOfMonth(5785, kVeAdar).has_value());
  EXPECT_TRUE(MoladOfMonth(5784, kVeAdar).has_value());
  // Elul of one year and Tishri of the next are a mean month apart too.
  const MoladTime elul = MoladOfMonth(5784, kElul).value();
  EXPECT_EQ((tishri.day - elul.day) * kPartsPerDay + tishri.parts - elul.parts, kPartsPerLunation);
}

TEST(Molad, UniversalTimeIsJerusalemMeanTimeLessItsLongitude) {
  const MoladTime molad{.day = static_cast<std::int64_t>(Day(2024, 10, 3).Days()),
                        .parts = 3 * 1080 + 21 * 18 + 13};
  const CivilDateTime universal = UniversalTimeOf(molad);
  EXPECT_EQ(universal.ShortDateText(), "2024-10-03");
  EXPECT_EQ(universal.Hour(), 1);
  EXPECT_EQ(universal.Minute(), 0);
  EXPECT_EQ(universal.Second(), 47);  // 3:21:43.3 less 2:20:56
}

TEST(KiddushLevana, WindowByEachCustom) {
  const MoladTime molad{.day = 1000, .parts = 20000};
  struct Case {
    KiddushLevanaCustoms customs;
    MoladTime from;
    MoladTime until;
    bool halfPart;
  };
  // Half of 29 days 12 hours 793 parts: 14 days 18 hours 396 parts and a half.
  const Case cases[] = {
      {{LevanaFirstEvening::afterThreeDays, LevanaLastMoment::halfMonth},
       {1003, 20000},
       {1015, 20000 + 18 * 1080 + 396 - 25920},
       true},
      {{LevanaFirstEvening::afterSevenDays, LevanaLastMoment::fifteenDays},
       {1007, 20000},
       {1015, 20000},
       false},
  };
  for (const Case& c : cases) {
    const KiddushLevanaWindow window = KiddushLevanaOf(molad, c.customs);
    EXPECT_EQ(window.from, c.from);
    EXPECT_EQ(window.until, c.until);
    EXPECT_EQ(window.untilHasHalfPart, c.halfPart);
  }
}

// Rosh Hodesh, its announcement and Yom Kippur Katan in the common year 5785 and the year after.
TEST(MonthMoon, RoshHodeshMevarchimAndYomKippurKatan) {
  struct Case {
    int year;
    int month;
    const char* roshHodesh;
    int days;
    const char* mevarchim;       // "" for none
    const char* yomKippurKatan;  // "" for none
    const char* why;
  };
  const Case cases[] = {
      {5785, kTishri, "2024-10-03", 1, "", "", "Tishri is not announced and has no fast before"},
      {5785, kHeshvan, "2024-11-01", 2, "2024-10-26", "", "no Yom Kippur Katan in Tishri"},
      {5785, kKislev, "2024-12-01", 2, "2024-11-30", "2024-11-28",
       "its eve is Shabbat: moved to Thursday; Rosh Hodesh on Sunday is announced the day before"},
      {5785, kTevet, "2024-12-31", 2, "2024-12-28", "", "its eve falls in Hanukkah"},
      {5785, kShevat, "2025-01-30", 1, "2025-01-25", "2025-01-29", "a Wednesday: kept there"},
      {5785, kIyar, "2025-04-28", 2, "2025-04-26", "", "its eve falls in Nisan"},
      {5785, kAv, "2025-07-26", 1, "2025-07-19", "2025-07-24",
       "Rosh Hodesh on Shabbat: announced a week before; its eve is Friday: moved to Thursday"},
      {5786, kTevet, "2025-12-20", 2, "2025-12-13", "", "Rosh Hodesh from Shabbat"},
      {5786, kShevat, "2026-01-19", 1, "2026-01-17", "2026-01-18", "a Sunday: kept there"},
  };
  for (const Case& c : cases) {
    const MonthMoon moon = MoonOfMonth(c.year, c.month).value();
    EXPECT_EQ(moon.roshHodesh.ShortDateText(), c.roshHodesh) << c.why;
    EXPECT_EQ(moon.roshHodeshDays, c.days) << c.why;
    EXPECT_EQ(moon.shabbatMevarchim ? moon.shabbatMevarchim->ShortDateText() : "", c.mevarchim)
        << c.why;
    EXPECT_EQ(moon.yomKippurKatan ? moon.yomKippurKatan->ShortDateText() : "", c.yomKippurKatan)
        << c.why;
  }
}

// Over every month of 1900-2100: the Shabbat of the announcement lies in the week before Rosh
// Hodesh, and Yom Kippur Katan on a weekday but Friday within three days before it.
TEST(MonthMoon, EveryMonthOfTwoCenturies) {
  for (int year = 5660; year <= 5861; ++year) {
    for (const MonthMoon& moon : MoonOfYear(year)) {
      const std::string where = std::to_string(year) + "/" + std::to_string(moon.month);
      ASSERT_EQ(DatesOnlyCalendar().CivilToHebrew(moon.roshHodesh)->day,
                moon.roshHodeshDays == 2 ? 30 : 1)
          << where;
      if (moon.shabbatMevarchim) {
        const double before = (moon.roshHodesh - *moon.shabbatMevarchim).Days();
        ASSERT_EQ(moon.shabbatMevarchim->DayOfWeek(), kShabbat) << where;
        ASSERT_TRUE(before >= 1 && before <= 7) << where;
      }
      if (moon.yomKippurKatan) {
        const double before = (moon.roshHodesh - *moon.yomKippurKatan).Days();
        ASSERT_LE(moon.yomKippurKatan->DayOfWeek(), kThursday) << where;
        ASSERT_TRUE(before >= 1 && before <= 3) << where;
      }
      // The molad falls within a day and a half of the first day of Rosh Hodesh... or up to
      // two days later than it when the postponements of Tishri push the month on.
      const MoladTime molad = moon.molad;
      const double fromMolad =
          moon.roshHodesh.Days() + moon.roshHodeshDays - 1 - static_cast<double>(molad.day);
      ASSERT_TRUE(fromMolad >= -2 && fromMolad <= 3) << where << ' ' << fromMolad;
    }
  }
}

TEST(MoonOfDay, FindsTheMonthOfTheDay) {
  const MoonDay mevarchim = MoonOfDay(Day(2024, 11, 30));
  ASSERT_TRUE(mevarchim.mevarchim.has_value());
  EXPECT_EQ(mevarchim.mevarchim->month, kKislev);
  EXPECT_FALSE(mevarchim.yomKippurKatan.has_value());
  EXPECT_EQ(MoonOfDay(Day(2024, 11, 28)).yomKippurKatan->month, kKislev);
  EXPECT_EQ(MoonOfDay(Day(2024, 10, 3)).molad->month, kTishri);
  EXPECT_FALSE(MoonOfDay(Day(2024, 10, 4)).molad.has_value());
}

// At the calendar's first and last days the month before or after does not exist: the moon and
// the prayers of those days answer what they can and tell the user of no error.
TEST(MoonOfDay, AtTheEdgesOfTheCalendarNothingIsReported) {
  RecordingNotifier notifier;
  const ScopedNotifier scoped(notifier);
  const CoveredDayRange covered = CoveredDays();
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  for (const CivilDateTime from : {covered.first, covered.last - TimeSpan(60.0)}) {
    for (int i = 0; i <= 60; ++i) {
      const CivilDateTime day = from + TimeSpan(i);
      MoonOfDay(day);
      PrayersOfDay(calendar, day);
    }
  }
  EXPECT_TRUE(notifier.messages.empty()) << notifier.messages.front().text;
  EXPECT_FALSE(MoonOfMonth(covered.lastYear + 1, kTishri).has_value());
  EXPECT_FALSE(SelichotFirstNight(covered.lastYear + 1).has_value());
  EXPECT_TRUE(notifier.messages.empty());
}

TEST(BirkatHaChama, OnceInTwentyEightYearsOnAWednesday) {
  const std::pair<int, const char*> cases[] = {
      {1897, "1897-04-07"}, {1925, "1925-04-08"}, {1953, "1953-04-08"}, {1981, "1981-04-08"},
      {2009, "2009-04-08"}, {2037, "2037-04-08"}, {2121, "2121-04-09"},
  };
  for (const auto& [year, date] : cases) {
    const CivilDateTime day = BirkatHaChamaInYear(year).value();
    EXPECT_EQ(day.ShortDateText(), date);
    EXPECT_EQ(day.DayOfWeek(), kWednesday) << date;
  }
  for (int year : {2008, 2010, 2036, 2038})
    EXPECT_FALSE(BirkatHaChamaInYear(year)) << year;
}

TEST(JulianCalendar, MeetsTheGregorianAtTheReform) {
  EXPECT_EQ(FromJulianCalendar(1582, 10, 5), Day(1582, 10, 15));
  EXPECT_EQ(FromJulianCalendar(1900, 2, 29), Day(1900, 3, 13));
  EXPECT_EQ(FromJulianCalendar(2100, 2, 29), Day(2100, 3, 14));
}

}  // namespace
}  // namespace orelin
