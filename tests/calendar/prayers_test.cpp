#include "calendar/prayers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "calendar/holiday_table.h"
#include "support/civil_days.h"

namespace orelin {
namespace {

constexpr CalendarSchedule kIsrael = CalendarSchedule::israel;
constexpr CalendarSchedule kDiaspora = CalendarSchedule::diaspora;

DayPrayers PrayersOn(CivilDateTime day, CalendarSchedule schedule) {
  return PrayersOfDay(HebrewCalendar(schedule), day).value();
}

// Each rule that leaves Tachanun out, on a day of it and on the afternoon before.
TEST(Tachanun, EachRuleAtShaharitAndMinha) {
  struct Case {
    CivilDateTime day;
    bool shaharit;
    bool minha;
    std::string_view rule;  // the rule of the first answer that is not said
  };
  const Case cases[] = {
      {Day(2025, 1, 13), true, true, ""},                     // 13 Tevet, a Monday
      {Day(2025, 1, 17), true, false, "Shabbat"},             // Friday afternoon
      {Day(2025, 1, 29), true, false, "Rosh Hodesh"},         // the eve of Rosh Hodesh Shevat
      {Day(2025, 1, 30), false, false, "Rosh Hodesh"},        // 1 Shevat
      {Day(2025, 2, 12), true, false, "Tu BiShvat"},          // 14 Shevat
      {Day(2025, 2, 13), false, false, "Tu BiShvat"},         // 15 Shevat
      {Day(2024, 2, 22), true, false, "Purim Katan"},         // 13 Adar I 5784
      {Day(2024, 2, 23), false, false, "Purim Katan"},        // 14 Adar I
      {Day(2025, 3, 13), true, false, "Purim"},               // Esther's fast, Purim's eve
      {Day(2025, 4, 2), false, false, "the month of Nisan"},  // 4 Nisan
      {Day(2025, 5, 1), false, false, "Yom HaAtzmaut"},       // 3 Iyar: moved from Shabbat
      {Day(2025, 4, 30), true, false, "Yom HaAtzmaut"},       // Yom HaZikaron
      {Day(2025, 5, 11), true, false, "Pessah Sheni"},        // 13 Iyar
      {Day(2025, 5, 12), false, false, "Pessah Sheni"},       // 14 Iyar
      {Day(2025, 5, 15), true, false, "Lag BaOmer"},          // 17 Iyar
      {Day(2025, 5, 16), false, false, "Lag BaOmer"},         // 18 Iyar
      {Day(2025, 5, 26), false, false, "Yom Yerushalayim"},   // 28 Iyar
      {Day(2025, 6, 8), false, false, "from Rosh Hodesh Sivan to the 12th"},  // 12 Sivan
      {Day(2025, 6, 9), true, true, ""},                                      // 13 Sivan
      {Day(2024, 8, 12), true, false, "Tisha BeAv"},                          // 8 Av 5784
      {Day(2024, 8, 13), false, false, "Tisha BeAv"},                         // 9 Av
      {Day(2024, 8, 18), true, false, "Tu BeAv"},                             // 14 Av
      {Day(2024, 8, 19), false, false, "Tu BeAv"},                            // 15 Av
      {Day(2025, 9, 21), true, true, ""},                     // 28 Elul: a plain afternoon
      {Day(2025, 9, 22), false, false, "Erev Rosh Hashana"},  // and Rosh Hashana's eve
      {Day(2025, 9, 30), true, true, ""},                     // 8 Tishri: a plain afternoon
      {Day(2025, 10, 1), false, false, "Erev Yom Kippur"},    // 9 Tishri
      {Day(2025, 10, 20), false, false, "from Yom Kippur to the end of Tishri"},  // 28 Tishri
      {Day(2025, 10, 27), true, true, ""},                                        // 5 Heshvan
      {Day(2024, 12, 25), true, false, "Hanukkah"},                               // 24 Kislev
      {Day(2025, 1, 2), false, false, "Hanukkah"},  // 2 Tevet, the eighth day
  };
  for (CalendarSchedule schedule : {kIsrael, kDiaspora}) {
    for (const Case& c : cases) {
      const DayPrayers prayers = PrayersOn(c.day, schedule);
      const std::string where = c.day.ShortDateText();
      EXPECT_EQ(prayers.shaharit.said, c.shaharit) << where;
      EXPECT_EQ(prayers.minha.said, c.minha) << where;
      const std::string_view rule = !c.shaharit ? prayers.shaharit.rule : prayers.minha.rule;
      EXPECT_EQ(rule, c.rule) << where;
      EXPECT_EQ(prayers.minha.eve, c.shaharit && !c.minha) << where;
    }
  }
}

// The national days leave Tachanun out on the day Israel keeps them, in the Diaspora as in
// Israel (the rabbinate's rule), and the day the date alone would give keeps it once they moved.
TEST(Tachanun, NationalDaysOnTheirMovedDaysInBothCalendars) {
  struct Case {
    CivilDateTime day;
    bool shaharit;
    bool minha;
    std::string_view rule;
  };
  const Case cases[] = {
      {Day(2024, 5, 13), true, false, "Yom HaAtzmaut"},  // 5 Iyar, a Monday: moved to Tuesday
      {Day(2024, 5, 14), false, false, "Yom HaAtzmaut"},
      {Day(2022, 5, 4), true, false, "Yom HaAtzmaut"},       // 3 Iyar, the eve of the moved day
      {Day(2022, 5, 5), false, false, "Yom HaAtzmaut"},      // 4 Iyar: moved from Friday
      {Day(2022, 5, 6), true, false, "Shabbat"},             // 5 Iyar itself is a plain Friday
      {Day(2023, 5, 19), false, false, "Yom Yerushalayim"},  // 28 Iyar on a Friday
      {Day(2021, 5, 10), false, false, "Yom Yerushalayim"},  // 28 Iyar on a Monday
      {Day(2021, 5, 9), true, false, "Yom Yerushalayim"},
  };
  for (CalendarSchedule schedule : {kIsrael, kDiaspora}) {
    for (const Case& c : cases) {
      const DayPrayers prayers = PrayersOn(c.day, schedule);
      const std::string where =
          c.day.ShortDateText() + (schedule == kIsrael ? " in Israel" : " in the Diaspora");
      EXPECT_EQ(prayers.shaharit.said, c.shaharit) << where;
      EXPECT_EQ(prayers.minha.said, c.minha) << where;
      EXPECT_EQ(!c.shaharit ? prayers.shaharit.rule : prayers.minha.rule, c.rule) << where;
    }
  }
}

TEST(Hallel, FestivalsRoshHodeshAndTheLastDaysOfPessah) {
  struct Case {
    CivilDateTime day;
    Hallel israel;
    Hallel diaspora;
  };
  const Case cases[] = {
      {Day(2025, 4, 13), Hallel::whole, Hallel::whole},  // 15 Nisan
      {Day(2025, 4, 14), Hallel::half, Hallel::whole},   // 16 Nisan: Yom Tov only outside Israel
      {Day(2025, 4, 15), Hallel::half, Hallel::half},    // Hol HaMoed
      {Day(2025, 4, 19), Hallel::half, Hallel::half},    // the seventh day
      {Day(2025, 4, 20), Hallel::none, Hallel::half},    // the eighth day
      {Day(2025, 6, 2), Hallel::whole, Hallel::whole},   // Shavuot
      {Day(2025, 6, 3), Hallel::none, Hallel::whole},
      {Day(2025, 10, 14), Hallel::whole, Hallel::whole},  // Shemini Atzeret
      {Day(2025, 10, 15), Hallel::none, Hallel::whole},   // Simchat Torah outside Israel
      {Day(2025, 10, 9), Hallel::whole, Hallel::whole},   // Hol HaMoed Sukkot
      {Day(2024, 12, 31), Hallel::whole, Hallel::whole},  // Rosh Hodesh Tevet in Hanukkah
      {Day(2025, 1, 30), Hallel::half, Hallel::half},     // Rosh Hodesh Shevat
      {Day(2024, 10, 3), Hallel::none, Hallel::none},     // Rosh Hashana
      {Day(2025, 3, 14), Hallel::none, Hallel::none},     // Purim
      {Day(2025, 5, 1), Hallel::whole, Hallel::whole},    // Yom HaAtzmaut
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrayersOn(c.day, kIsrael).hallel, c.israel) << c.day.ShortDateText();
    EXPECT_EQ(PrayersOn(c.day, kDiaspora).hallel, c.diaspora) << c.day.ShortDateText();
  }
}

TEST(Additions, YaalehVeYavoAlHaNissimAvinuMalkeinu) {
  struct Case {
    CivilDateTime day;
    bool yaalehVeYavo;
    bool alHaNissim;
    bool avinuMalkeinu;
    const char* what;
  };
  const Case cases[] = {
      {Day(2025, 1, 13), false, false, false, "a plain day"},
      {Day(2025, 1, 30), true, false, false, "Rosh Hodesh"},
      {Day(2024, 12, 31), true, true, false, "Rosh Hodesh in Hanukkah"},
      {Day(2025, 3, 14), false, true, false, "Purim"},
      {Day(2025, 3, 13), false, false, true, "Esther's fast"},
      {Day(2025, 9, 23), true, false, true, "Rosh Hashana on a Tuesday"},
      {Day(2024, 10, 5), false, false, false, "Shabbat Shuva"},
      {Day(2025, 10, 1), false, false, false, "Erev Yom Kippur"},
      {Day(2024, 10, 12), true, false, true, "Yom Kippur on Shabbat: at Ne'ila"},
      {Day(2024, 8, 13), false, false, false, "Tisha BeAv"},
      {Day(2025, 1, 10), false, false, true, "the fast of Tevet on a Friday"},
  };
  for (const Case& c : cases) {
    const DayPrayers prayers = PrayersOn(c.day, kDiaspora);
    EXPECT_EQ(prayers.yaalehVeYavo, c.yaalehVeYavo) << c.what;
    EXPECT_EQ(prayers.alHaNissim, c.alHaNissim) << c.what;
    EXPECT_EQ(prayers.avinuMalkeinu, c.avinuMalkeinu) << c.what;
  }
}

TEST(RainPraise, ChangesAtMusafOfSheminiAtzeretAndOfPessah) {
  struct Case {
    CivilDateTime day;
    RainPraise praise;
    bool changes;
  };
  const Case cases[] = {
      {Day(2025, 10, 13), RainPraise::moridHaTal, false},
      {Day(2025, 10, 14), RainPraise::moridHaTal, true},
      {Day(2025, 10, 15), RainPraise::mashivHaRuach, false},
      {Day(2025, 4, 12), RainPraise::mashivHaRuach, false},
      {Day(2025, 4, 13), RainPraise::mashivHaRuach, true},
      {Day(2025, 4, 14), RainPraise::moridHaTal, false},
  };
  for (CalendarSchedule schedule : {kIsrael, kDiaspora}) {
    for (const Case& c : cases) {
      const DayPrayers prayers = PrayersOn(c.day, schedule);
      EXPECT_EQ(prayers.praise, c.praise) << c.day.ShortDateText();
      EXPECT_EQ(prayers.praiseChangesAtMusaf, c.changes) << c.day.ShortDateText();
    }
  }
}

// The first evening of Tal uMatar outside Israel, around 1900, the century 2000 that stays a
// Gregorian leap year, and 2100 that does not.
TEST(TalUMatar, DiasporaEveningOverTheCenturies) {
  const std::pair<int, const char*> cases[] = {
      {1899, "1899-12-04"}, {1900, "1900-12-04"}, {1903, "1903-12-05"}, {1904, "1904-12-04"},
      {1999, "1999-12-05"}, {2000, "2000-12-04"}, {2023, "2023-12-05"}, {2024, "2024-12-04"},
      {2099, "2099-12-05"}, {2100, "2100-12-05"}, {2101, "2101-12-05"}, {2103, "2103-12-06"},
  };
  for (const auto& [year, evening] : cases)
    EXPECT_EQ(DiasporaTalUMatarEvening(year).ShortDateText(), evening);
}

// Shmuel's equinox of Tishri, a Julian year of 365 days and 6 hours after the one before, from
// that of the autumn of 2008 (7 October, 03:00: half a Julian year before the equinox of Nisan
// of 8 April 2009 at 18:00 of the evening before, the day of Birkat HaChama). Maariv of the
// sixtieth day, counting the Hebrew day of the equinox as the first, asks for rain.
TEST(TalUMatar, DiasporaEveningIsTheSixtiethDayFromShmuelsEquinox) {
  const double equinox2008 = CivilDateTime::FromParts(2008, 10, 7, 3).Days();
  for (int year = 1800; year <= 2300; ++year) {
    const double equinox = equinox2008 + (year - 2008) * 365.25;
    const double hebrewDay = std::floor(equinox + 0.25);  // the Hebrew day begins at 18:00
    ASSERT_EQ(DiasporaTalUMatarEvening(year).Days(), hebrewDay + 58) << year;
  }
}

TEST(TalUMatar, FromItsEveningToErevPessah) {
  struct Case {
    CivilDateTime day;
    CalendarSchedule schedule;
    bool said;
    bool fromTonight;
  };
  const Case cases[] = {
      {Day(2025, 10, 28), kIsrael, false, true},  // 6 Heshvan
      {Day(2025, 10, 29), kIsrael, true, false},  // 7 Heshvan
      {Day(2025, 10, 29), kDiaspora, false, false}, {Day(2025, 12, 4), kDiaspora, false, true},
      {Day(2025, 12, 5), kDiaspora, true, false},   {Day(2026, 1, 20), kDiaspora, true, false},
      {Day(2025, 4, 12), kDiaspora, true, false},  // 14 Nisan
      {Day(2025, 4, 13), kDiaspora, false, false},  {Day(2025, 4, 12), kIsrael, true, false},
      {Day(2025, 4, 13), kIsrael, false, false},
  };
  for (const Case& c : cases) {
    const DayPrayers prayers = PrayersOn(c.day, c.schedule);
    EXPECT_EQ(prayers.talUMatar, c.said) << c.day.ShortDateText();
    EXPECT_EQ(prayers.talUMatarFromTonight, c.fromTonight) << c.day.ShortDateText();
  }
}

TEST(Selichot, TheSaturdayNightAtLeastFourDaysBeforeRoshHashana) {
  const std::pair<int, const char*> cases[] = {
      {5783, "2022-09-17"},  // Rosh Hashana on a Monday: a week earlier
      {5784, "2023-09-09"},  // on Shabbat
      {5785, "2024-09-28"},  // on a Thursday
      {5786, "2025-09-13"},  // on a Tuesday: a week earlier
  };
  for (const auto& [year, night] : cases) {
    EXPECT_EQ(SelichotFirstNight(year)->ShortDateText(), night);
    EXPECT_TRUE(PrayersOn(SelichotFirstNight(year).value(), kDiaspora).selichotTonight);
  }
}

TEST(HanukkahCandles, OneMoreEachEvening) {
  // Kislev 5785 has 30 days, Kislev 5784 29.
  const std::pair<CivilDateTime, int> cases[] = {
      {Day(2024, 12, 25), 1}, {Day(2024, 12, 26), 2}, {Day(2024, 12, 31), 7},
      {Day(2025, 1, 1), 8},   {Day(2025, 1, 2), 0},   {Day(2023, 12, 7), 1},
      {Day(2023, 12, 13), 7}, {Day(2023, 12, 14), 8}, {Day(2023, 12, 15), 0},
  };
  for (const auto& [day, candles] : cases)
    EXPECT_EQ(PrayersOn(day, kIsrael).hanukkahCandlesTonight, candles) << day.ShortDateText();
}

// Every day of 1900-2100 in both calendars, against rules written once more from the holiday
// rows the calendar places (its titles), not from the Hebrew dates the rules read.
bool TitleHas(const HebrewDate& date, std::string_view part) {
  return HolidayTitle(date).find(part) != std::string_view::npos;
}

bool ReferenceNoTachanun(const HebrewDate& d) {
  if (d.weekday == kShabbat || d.day == 1 || d.day == 30) return true;
  if (d.month == kTishri) return d.day < 3 || d.day > 8;
  if (d.month == kNisan || (d.month == kSivan && d.day <= 12)) return true;
  if (d.month == kElul && d.day == 29) return true;
  if (d.month == kAdar && d.day == 15 && IsHebrewLeapYear(d.year)) return true;  // no row
  for (std::string_view part : {"Chanuka", "Tu Bishvat", "Purim", "Pessah Sheni", "Lag Ba-omer",
                                "Yom HaAtzmaut", "Yom Yerushalayim", "Tisha BeAv", "Tu BeAv"}) {
    if (TitleHas(d, part)) return true;
  }
  return false;
}

Hallel ReferenceHallel(const HebrewDate& d) {
  if (TitleHas(d, "Chanuka") || TitleHas(d, "Yom HaAtzmaut") || TitleHas(d, "Yom Yerushalayim"))
    return Hallel::whole;
  if (TitleHas(d, "Erev") || TitleHas(d, "Pessah Sheni")) return Hallel::none;
  if (TitleHas(d, "Pessah")) return IsYomTov(d) && d.day <= 16 ? Hallel::whole : Hallel::half;
  if (TitleHas(d, "Sukkot") || TitleHas(d, "Shemini") || TitleHas(d, "Simcha") ||
      TitleHas(d, "Shavuot"))
    return Hallel::whole;
  return d.isRoshHodesh && d.month != kTishri ? Hallel::half : Hallel::none;
}

TEST(PrayersOfDay, EveryDayOfTwoCenturiesAgreesWithTheHolidayRows) {
  for (CalendarSchedule schedule : {kIsrael, kDiaspora}) {
    const HebrewCalendar calendar(schedule);
    for (CivilDateTime day = Day(1900, 1, 1); day <= Day(2100, 12, 31); day += TimeSpan(1.0)) {
      const HebrewDate today = calendar.CivilToHebrew(day).value();
      const HebrewDate tomorrow = calendar.CivilToHebrew(day + TimeSpan(1.0)).value();
      const DayPrayers prayers = PrayersOfDay(calendar, day).value();
      const std::string where = day.ShortDateText();
      ASSERT_EQ(!prayers.shaharit.said, ReferenceNoTachanun(today)) << where;
      // Only Erev Rosh Hashana and the days from Erev Yom Kippur keep the afternoon before
      // them plain.
      const bool plainEve = (tomorrow.month == kElul && tomorrow.day == 29) ||
                            (tomorrow.month == kTishri && tomorrow.day >= 9);
      ASSERT_EQ(!prayers.minha.said,
                ReferenceNoTachanun(today) || (ReferenceNoTachanun(tomorrow) && !plainEve))
          << where;
      ASSERT_EQ(prayers.hallel, ReferenceHallel(today)) << where;
      ASSERT_EQ(prayers.alHaNissim, TitleHas(today, "Chanuka") || HolidayTitle(today) == "Purim")
          << where;
      // Tal uMatar is asked for exactly from the day after its first evening to Erev Pessah.
      const DayPrayers yesterday = PrayersOfDay(calendar, day - TimeSpan(1.0)).value();
      if (prayers.talUMatar != yesterday.talUMatar) {
        ASSERT_EQ(prayers.talUMatar, yesterday.talUMatarFromTonight) << where;
        if (!prayers.talUMatar) {
          ASSERT_TRUE(today.month == kNisan && today.day == 15) << where;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orelin
