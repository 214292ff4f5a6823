#include "export/export_plan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "astro/day_times.h"
#include "astro/shown_times.h"
#include "astro/time_texts.h"
#include "astro/zmanim.h"
#include "calendar/calendar_names.h"
#include "calendar/omer_days.h"
#include "export/ics_calendar_store.h"
#include "learning/learning.h"
#include "support/civil_days.h"
#include "support/temp_folder.h"
#include "views/day_views.h"
#include "views/export_dialog.h"
#include "views/place_times.h"

namespace orelin {
namespace {

const TimeSpan kOneDay(1.0);

// Jerusalem, whose zone keeps standard time all year in the built-in table.
const CityRecord kJerusalem{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"};
// Reykjavik keeps universal time all year; around midsummer the sun sets just after midnight.
const CityRecord kReykjavik{64.15, -21.94, 90, "Reykjavik", "Iceland", "Atlantic/Reykjavik"};
// Longyearbyen, where the sun does not set from late April to late August.
const CityRecord kLongyearbyen{78.22, 15.65, 110, "Longyearbyen", "Norway", "Arctic/Longyearbyen"};

// The sunset of a date straight from the day times, as the day view reads it.
CivilDateTime SunsetOf(const CityRecord& city, CivilDateTime date) {
  // The place is asked for on the date itself, since the offset from universal time and daylight
  // time depend on it.
  const CurrentPlace place = PlaceOfCity(city, date);
  // Only the position and the offset are carried over; the other fields of CurrentPlace keep their
  // defaults.
  return DayTimes(CurrentPlace{.latitude = place.latitude,
                               .longitude = place.longitude,
                               .utcOffsetHours = place.utcOffsetHours,
                               .isDaylightTime = place.isDaylightTime},
                  date, kDawn72Dusk24)
      .sunset;
}

// An item's description without its last lines, the day's readings and its Hebrew date.
std::string WithoutDate(const std::string& description) {
  const std::size_t last = description.rfind('\n');
  if (last == std::string::npos) return {};
  std::string rest = description.substr(0, last);
  const std::size_t readings = rest.rfind("Readings: ");
  if (readings != std::string::npos && (readings == 0 || rest[readings - 1] == '\n'))
    rest.erase(readings == 0 ? 0 : readings - 1);
  return rest;
}

// Equal to the second.
void ExpectSameSecond(CivilDateTime actual, CivilDateTime expected) {
  // Days() counts days with their fraction, so times 86400 it gives seconds. Half a second absorbs
  // the rounding of the fraction, while a time that is one whole second off still fails.
  EXPECT_NEAR(actual.Days() * 86400, expected.Days() * 86400, 0.5)
      << actual.ShortDateText() << ' ' << actual.Hour() << ':' << actual.Minute() << ':'
      << actual.Second();
}

// The tests of the busy blocks plan them unless a test chooses the items of candle lighting.
class ExportPlanTest : public ::testing::Test {
 protected:
  std::vector<Appointment> Plan(CivilDateTime day, ExportOptions options = {},
                                const CityRecord& city = kJerusalem) {
    options.candleItems = candleItems;
    ExportPlanner planner(ExportSourceOfCity(city, ZoneRules::database, minhag).times, options,
                          dates);
    return planner.PlanDay(day);
  }
  std::vector<Appointment> PlanRange(CivilDateTime from, CivilDateTime to, ExportOptions options,
                                     const CityRecord& city) {
    options.candleItems = candleItems;
    ExportPlanner planner(ExportSourceOfCity(city, ZoneRules::database, minhag).times, options,
                          dates);
    std::vector<Appointment> all;
    const DayRange range = WholeDays(from, to);
    for (int i = 0; i < range.Count(); ++i) {
      auto day = planner.PlanDay(range.first + TimeSpan(i));
      all.insert(all.end(), day.begin(), day.end());
    }
    return all;
  }
  static std::vector<AppointmentKind> Kinds(const std::vector<Appointment>& items) {
    std::vector<AppointmentKind> kinds;
    for (const Appointment& item : items)
      kinds.push_back(item.kind);
    return kinds;
  }

  MinhagSettings minhag;
  bool candleItems = false;
  TempFolder documents;
  // Declared after documents, whose path it needs.
  PersonalDateStore dates{documents.Path()};
};

TEST_F(ExportPlanTest, FridayAndShabbatUnderTheDefaultsAreBusyFromCandlesToTheEndOfShabbat) {
  const CivilDateTime friday = Day(2024, 11, 8);
  const CivilDateTime shabbat = Day(2024, 11, 9);

  const auto eve = Plan(friday);
  ASSERT_EQ(eve.size(), 1u);
  EXPECT_EQ(eve[0].kind, AppointmentKind::shabbatEve);
  EXPECT_EQ(eve[0].subject, "Shabbat LeH LeHa");
  EXPECT_FALSE(eve[0].allDay);
  EXPECT_FALSE(eve[0].reminder);
  ExpectSameSecond(eve[0].start, SunsetOf(kJerusalem, friday) - MinutesSpan(18));
  // The evening ends at the midnight where the next day's block begins, so the two join without a
  // gap or an overlap.
  ExpectSameSecond(eve[0].end, shabbat);

  const auto day = Plan(shabbat);
  ASSERT_EQ(day.size(), 1u);
  EXPECT_EQ(day[0].kind, AppointmentKind::shabbatDay);
  EXPECT_EQ(day[0].subject, "Shabbat LeH LeHa");
  EXPECT_FALSE(day[0].allDay);
  ExpectSameSecond(day[0].start, shabbat);
  // By default the end is 45 minutes after the sunset of Shabbat itself, as the start was 18
  // minutes before Friday's.
  ExpectSameSecond(day[0].end, SunsetOf(kJerusalem, shabbat) + MinutesSpan(45));

  // The reminder is asked for candle lighting only.
  ExportOptions reminders;
  reminders.setReminder = true;
  EXPECT_TRUE(Plan(friday, reminders)[0].reminder);
  EXPECT_FALSE(Plan(shabbat, reminders)[0].reminder);
}

TEST_F(ExportPlanTest, TheCustomsMoveCandleLightingAndTheEnd) {
  // Both values differ from the defaults of 18 and 45, so a custom that was ignored would show.
  minhag.candleLightingMinutes = 40;
  minhag.yomTovEndMinutes = 72;
  ExpectSameSecond(Plan(Day(2024, 11, 8))[0].start,
                   SunsetOf(kJerusalem, Day(2024, 11, 8)) - MinutesSpan(40));
  ExpectSameSecond(Plan(Day(2024, 11, 9))[0].end,
                   SunsetOf(kJerusalem, Day(2024, 11, 9)) + MinutesSpan(72));
}

// The end of Shabbat by each rule, the second evening of Yom Tov after it, and a night the sun
// stays above the degrees, where the minutes hold: the export's blocks end as the day views say.
TEST_F(ExportPlanTest, TheBlocksEndByTheRuleOfTheEnd) {
  using K = AppointmentKind;
  using R = HolyDayEndRule;
  struct Case {
    const char* name;
    CityRecord city;
    CivilDateTime day;
    K kind;  // the block that ends, or begins, at the end
    R rule;
  };
  const Case cases[] = {
      {"Shabbat, the minutes", kJerusalem, Day(2024, 11, 9), K::shabbatDay, R::minutes},
      {"Shabbat, 8.5 degrees", kJerusalem, Day(2024, 11, 9), K::shabbatDay, R::degrees},
      {"Shabbat, 72 minutes", kJerusalem, Day(2024, 11, 9), K::shabbatDay, R::seventyTwoMinutes},
      {"Pessah's second evening, 8.5 degrees", kJerusalem, Day(2025, 4, 13), K::holidayEve,
       R::degrees},
      {"Shabbat in Reykjavik in June, 8.5 degrees", kReykjavik, Day(2025, 6, 21), K::shabbatDay,
       R::degrees},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    minhag.yomTovEndRule = static_cast<int>(c.rule);
    const ExportSource source = ExportSourceOfCity(c.city, ZoneRules::database, minhag);
    const DayTimes times = source.times.dayTimes(c.day);
    const HolyDayEnd end = HolyDayEndOn(times, CandleCustomsOf(minhag));
    ASSERT_TRUE(end.time);
    if (c.rule == R::degrees && !end.sunTooHigh) {
      ExpectSameSecond(*end.time,
                       *ZmanimOn(source.times.placeOn(c.day), c.day).Time(Zman::tzeit8_5));
    } else {
      ExpectSameSecond(*end.time,
                       *SunsetOf(times) + MinutesSpan(c.rule == R::seventyTwoMinutes ? 72 : 45));
    }
    EXPECT_EQ(end.sunTooHigh, c.city.name == kReykjavik.name);
    const auto items = Plan(c.day, {}, c.city);
    const auto block = std::find_if(items.begin(), items.end(),
                                    [&](const Appointment& item) { return item.kind == c.kind; });
    ASSERT_NE(block, items.end());
    ExpectSameSecond(c.kind == K::holidayEve ? block->start : block->end, *end.time);
  }
}

TEST_F(ExportPlanTest, JerusalemsOwnCandleLightingHoldsWhileTheUserChoseNone) {
  minhag.candleLightingChosen = false;
  const CivilDateTime friday = Day(2024, 11, 8);
  ExpectSameSecond(Plan(friday)[0].start, SunsetOf(kJerusalem, friday) - MinutesSpan(40));
  // Tel Aviv shares Jerusalem's country and zone and still gets 18 minutes, so the 40 must hang on
  // the city and not on either of those.
  const CityRecord telAviv{32.07, 34.76, 135, "Tel Aviv", "Israel", "Asia/Jerusalem"};
  ExpectSameSecond(Plan(friday, {}, telAviv)[0].start, SunsetOf(telAviv, friday) - MinutesSpan(18));
}

TEST_F(ExportPlanTest, AFastCarriesItsBeginningAndEndInItsDescription) {
  const auto fastItem = [&](CivilDateTime day) {
    const auto items = Plan(day);
    const auto found = std::find_if(items.begin(), items.end(), [](const Appointment& item) {
      return item.kind == AppointmentKind::holiday || item.kind == AppointmentKind::yomTov;
    });
    return found == items.end() ? Appointment{} : *found;
  };
  // A time of the opinions on a date, written as the description writes it.
  const auto clock = [&](Zman zman, CivilDateTime timesOf) {
    const HebrewCalendar calendar(CalendarSchedule::diaspora);
    const Zmanim zmanim =
        ZmanimOn(PlaceOfCity(kJerusalem, timesOf), timesOf, OccasionalZmanimOn(timesOf, calendar));
    return FormatClockTime(*zmanim.Time(zman), {.showSeconds = false, .use24Hour = true});
  };
  struct Case {
    const char* what;
    CivilDateTime day;
    std::string description;
  };
  const CivilDateTime tammuz = Day(2024, 7, 23), av = Day(2024, 8, 13), kippur = Day(2024, 10, 12);
  const Case cases[] = {
      {"the Fast of Tammuz, from dawn", tammuz,
       "Fast begins at " + clock(Zman::alot16_1, tammuz) + ", ends at " +
           clock(Zman::tzeit7_083, tammuz) + "."},
      {"Tisha BeAv, from the evening before", av,
       "Fast begins the evening before at " + clock(Zman::fastBegins, av - kOneDay) + ", ends at " +
           clock(Zman::tzeit7_083, av) + "."},
      {"Yom Kippur on Shabbat, which ends as Yom Tov", kippur,
       "Fast begins the evening before at " + clock(Zman::fastBegins, kippur - kOneDay) +
           ", ends at " +
           FormatClockTime(SunsetOf(kJerusalem, kippur) + MinutesSpan(45),
                           {.showSeconds = false, .use24Hour = true}) +
           "."},
      {"Purim, no fast", Day(2024, 3, 24), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithoutDate(fastItem(c.day).description), c.description) << c.what;
}

// Yom Kippur ends once, as Yom Tov ends by the user's minutes: in the day view, the export's
// block and description and the fast's end of the opinions alike.
TEST_F(ExportPlanTest, YomKippurEndsAtOneTimeEverywhere) {
  const CityRecord newYork{40.71, -74.01, 35, "New York", "USA", "America/New_York"};
  struct Case {
    const char* what;
    CityRecord city;
    CivilDateTime kippur;
    int yomTovEndMinutes;
  };
  const Case cases[] = {
      {"New York, 5786", newYork, Day(2025, 10, 2), 45},
      {"New York, 72 minutes", newYork, Day(2025, 10, 2), 72},
      {"Jerusalem, 5785, on Shabbat", kJerusalem, Day(2024, 10, 12), 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    minhag.yomTovEndMinutes = c.yomTovEndMinutes;
    const ExportSource source = ExportSourceOfCity(c.city, ZoneRules::database, minhag);
    const CivilDateTime end =
        *SunsetOf(source.times.dayTimes(c.kippur)) + MinutesSpan(c.yomTovEndMinutes);
    // The opinions' end of the fast.
    const HebrewCalendar calendar(CalendarSchedule::diaspora);
    const Zmanim zmanim = ZmanimOn(source.times.placeOn(c.kippur), c.kippur,
                                   OccasionalZmanimOn(c.kippur, calendar), CandleCustomsOf(minhag));
    ASSERT_TRUE(zmanim.Time(Zman::fastEnds));
    ExpectSameSecond(*zmanim.Time(Zman::fastEnds), end);
    // The export's block and its description.
    ExportOptions blocks;
    blocks.candleItems = false;
    ExportPlanner planner(source.times, blocks, dates);
    const auto items = planner.PlanDay(c.kippur);
    const auto yomTov = std::find_if(items.begin(), items.end(), [](const Appointment& item) {
      return item.kind == AppointmentKind::yomTov;
    });
    ASSERT_NE(yomTov, items.end());
    ExpectSameSecond(yomTov->end, end);
    EXPECT_TRUE(WithoutDate(yomTov->description)
                    .ends_with(", ends at " +
                               FormatClockTime(end, {.showSeconds = false, .use24Hour = true}) +
                               "."))
        << yomTov->description;
    // The day view.
    DayViewModel view([&] { return c.city; }, dates);
    view.SetMinhag(minhag);
    const std::vector<std::string> rows = view.RefreshViews(c.kippur).times;
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        "Yom Tov ends at " +
                            FormatClockTime(end, {.showSeconds = true, .use24Hour = false})),
              rows.end());
  }
}

// Erev Pesach 5782 fell on a Friday and its first day on Shabbat.
TEST_F(ExportPlanTest, ShabbatIsSkippedOnlyWhereAHolidayBlockCoversIt) {
  const CivilDateTime friday = Day(2022, 4, 15);
  const CivilDateTime shabbat = Day(2022, 4, 16);
  using K = AppointmentKind;
  struct Case {
    const char* name;
    bool holidays;
    bool fullLength;
    std::vector<K> friday;
    std::vector<K> shabbat;
  };
  // A holiday block replaces Shabbat's only when it has hours of its own. As all-day items the
  // holidays mark no hours, so Shabbat keeps its blocks beside them; with holidays switched off
  // their length has no effect. The K::holidayEve on Shabbat in the first row is the evening of
  // the second day.
  const Case cases[] = {
      {"holiday blocks stand for Shabbat", true, true, {K::holidayEve}, {K::yomTov, K::holidayEve}},
      {"all-day holidays leave Shabbat its blocks",
       true,
       false,
       {K::holidayEve, K::shabbatEve},
       {K::yomTov, K::shabbatDay}},
      {"without holidays Shabbat is still busy", false, true, {K::shabbatEve}, {K::shabbatDay}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExportOptions options;
    options.exportHolidays = c.holidays;
    options.fullLengthYomTov = c.fullLength;
    const auto eve = Plan(friday, options);
    const auto day = Plan(shabbat, options);
    EXPECT_EQ(Kinds(eve), c.friday);
    EXPECT_EQ(Kinds(day), c.shabbat);
    for (const Appointment& item : eve) {
      // True only in the second row and there only for the holiday's item; the Shabbat evening
      // beside it stays timed.
      EXPECT_EQ(item.allDay, c.holidays && !c.fullLength && item.kind == K::holidayEve);
    }
  }
  // The holiday's blocks are the times Shabbat would have had.
  const auto eve = Plan(friday);
  EXPECT_EQ(eve[0].subject, "Fast of the first born");  // 14 Nisan
  ExpectSameSecond(eve[0].start, SunsetOf(kJerusalem, friday) - MinutesSpan(18));
  ExpectSameSecond(eve[0].end, shabbat);
  const auto day = Plan(shabbat);
  ExpectSameSecond(day[0].start, shabbat);
  ExpectSameSecond(day[0].end, SunsetOf(kJerusalem, shabbat) + MinutesSpan(45));
}

// 5785: 14 Nisan fell on Shabbat; the Fast of the First-born moved to Thursday 12 Nisan.
TEST_F(ExportPlanTest, CandlesFollowTheNextDayNotAMovedHolidayRow) {
  using K = AppointmentKind;
  const CivilDateTime thursday = Day(2025, 4, 10);
  const CivilDateTime friday = Day(2025, 4, 11);
  const CivilDateTime shabbat = Day(2025, 4, 12);
  const auto fast = Plan(thursday);
  ASSERT_EQ(fast.size(), 1u);
  EXPECT_EQ(fast[0].kind, K::holiday);
  EXPECT_EQ(fast[0].subject, "Fast of the first born");
  EXPECT_TRUE(fast[0].allDay);

  const auto eve = Plan(friday);
  ASSERT_EQ(Kinds(eve), std::vector<K>{K::shabbatEve});
  EXPECT_EQ(eve[0].subject, "Shabbat Tsav - Shabbat HaGadol");
  ExpectSameSecond(eve[0].start, SunsetOf(kJerusalem, friday) - MinutesSpan(18));

  // Shabbat is busy until it ends, and the Seder night begins there.
  const auto day = Plan(shabbat);
  ASSERT_EQ(Kinds(day), (std::vector<K>{K::holidayEve, K::shabbatDay}));
  EXPECT_EQ(day[0].subject, "Pessah - day 1");
  const CivilDateTime end = SunsetOf(kJerusalem, shabbat) + MinutesSpan(45);
  ExpectSameSecond(day[0].start, end);
  ExpectSameSecond(day[0].end, shabbat + kOneDay);
  EXPECT_EQ(day[1].subject, "Shabbat Tsav - Shabbat HaGadol");
  ExpectSameSecond(day[1].end, end);
}

TEST_F(ExportPlanTest, TheSecondEveningOfYomTovBeginsWhenTheFirstDayEnds) {
  using K = AppointmentKind;
  struct Case {
    const char* name;
    CivilDateTime day;
    const char* firstDay;
    const char* secondDay;
  };
  const Case cases[] = {
      {"Rosh Hashana 5785", Day(2024, 10, 3), "Rosh Hashana - day 1", "Rosh Hashana - day 2"},
      {"Pessah 5785", Day(2025, 4, 13), "Pessah - day 1", "Pessah - day 2"},
      {"Shemini Atseret 5786", Day(2025, 10, 14), "Shemini Atseret", "Simcha Torah"},
  };
  ExportOptions options;
  options.setReminder = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto items = Plan(c.day, options);
    ASSERT_EQ(Kinds(items), (std::vector<K>{K::yomTov, K::holidayEve}));
    EXPECT_EQ(items[0].subject, c.firstDay);
    EXPECT_EQ(items[1].subject, c.secondDay);
    // Back to back: lighting before the first day ends is not allowed, and nothing reminds on it.
    ExpectSameSecond(items[1].start, SunsetOf(kJerusalem, c.day) + MinutesSpan(45));
    ExpectSameSecond(items[1].start, items[0].end);
    EXPECT_FALSE(items[1].reminder);
  }
  // The eve of a weekday keeps its own name and reminds as asked.
  const auto erev = Plan(Day(2024, 10, 2), options);
  ASSERT_EQ(Kinds(erev), std::vector<K>{K::holidayEve});
  EXPECT_EQ(erev[0].subject, "Erev Rosh Hashana");
  EXPECT_TRUE(erev[0].reminder);
  ExpectSameSecond(erev[0].start, SunsetOf(kJerusalem, Day(2024, 10, 2)) - MinutesSpan(18));
  // As an all-day item it still reminds a quarter of an hour before candle lighting, not at
  // midnight; the first day's all-day item stands for its own evening.
  options.fullLengthYomTov = false;
  const auto allDay = Plan(Day(2024, 10, 2), options);
  ASSERT_EQ(allDay.size(), 1u);
  EXPECT_TRUE(allDay[0].allDay);
  ASSERT_TRUE(allDay[0].alarm);
  ExpectSameSecond(*allDay[0].alarm, SunsetOf(kJerusalem, Day(2024, 10, 2)) - MinutesSpan(18 + 15));
  EXPECT_EQ(Kinds(Plan(Day(2024, 10, 3), options)), std::vector<K>{K::yomTov});
}

TEST_F(ExportPlanTest, IsraelHasNoSecondEvening) {
  minhag.isDiaspora = false;
  const auto pessah = Plan(Day(2025, 4, 13));
  const auto erevPessah = Plan(Day(2025, 4, 12));
  EXPECT_EQ(Kinds(pessah), std::vector<AppointmentKind>{AppointmentKind::yomTov});
  ASSERT_FALSE(erevPessah.empty());
  EXPECT_EQ(erevPessah[0].subject, "Pessah - day 1");
}

TEST_F(ExportPlanTest, ShabbatItemsNameTheirPortion) {
  struct Case {
    CivilDateTime shabbat;
    const char* subject;
  };
  const Case cases[] = {
      {Day(2025, 9, 20), "Shabbat Nitsavim"},
      {Day(2024, 9, 28), "Shabbat Nitsavim VayeleH"},
      {Day(2025, 10, 11), "Shabbat Hol Hamoed"},
      // A Shabbat with a name of its own keeps its portion before the name.
      {Day(2024, 10, 5), "Shabbat Haazinu - Shabbat Shuva"},
      {Day(2025, 3, 8), "Shabbat Tetsave - Shabbat Zachor"},
      {Day(2025, 3, 22), "Shabbat VayaHel - Shabbat Para"},
      {Day(2025, 4, 12), "Shabbat Tsav - Shabbat HaGadol"},
      {Day(2025, 8, 2), "Shabbat Devarim - Shabbat Hazon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    const auto subjectOf = [](const std::vector<Appointment>& items, AppointmentKind kind) {
      const auto found = std::find_if(items.begin(), items.end(), [kind](const Appointment& item) {
        return item.kind == kind;
      });
      return found == items.end() ? std::string() : found->subject;
    };
    EXPECT_EQ(subjectOf(Plan(c.shabbat - kOneDay), AppointmentKind::shabbatEve), c.subject);
    EXPECT_EQ(subjectOf(Plan(c.shabbat), AppointmentKind::shabbatDay), c.subject);
  }
}

// A personal date reminds at 18:00 of the evening before, once a Shabbat of that evening has
// ended, or at 08:00 of its day.
TEST_F(ExportPlanTest, APersonalDateRemindsAtTheHourOfTheSetting) {
  // 18 Heshvan 5785 fell on a Tuesday, 15 Heshvan on a Shabbat and 16 Heshvan on Sunday; 29 Sivan
  // 5785 on a Sunday, after a Shabbat that ended after 20:00.
  const CivilDateTime tuesday = Day(2024, 11, 19);
  const CivilDateTime sunday = Day(2024, 11, 17);
  const CivilDateTime summerSunday = Day(2025, 6, 29);
  ASSERT_TRUE(dates.SaveDate(tuesday, "Avi", ""));
  ASSERT_TRUE(dates.SaveDate(sunday, "Dana", ""));
  ASSERT_TRUE(dates.SaveDate(summerSunday, "Rina", ""));
  ExportOptions options;
  options.setReminder = true;
  options.exportHolidays = false;
  options.exportShabbats = false;
  const CivilDateTime summerEnd = SunsetOf(kJerusalem, summerSunday - kOneDay) + MinutesSpan(45);
  ASSERT_GT(summerEnd, summerSunday - kOneDay + TimeSpan::FromParts(0, 18, 0, 0));
  struct Case {
    CivilDateTime day;
    bool eveningBefore;
    CivilDateTime alarm;
  };
  const Case cases[] = {
      {tuesday, true, Day(2024, 11, 18, 18)},
      {sunday, true, Day(2024, 11, 16, 18)},  // Shabbat ended before 18:00
      {summerSunday, true, summerEnd},
      {tuesday, false, Day(2024, 11, 19, 8)},
      {summerSunday, false, Day(2025, 6, 29, 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day.ShortDateText());
    options.reminderEveningBefore = c.eveningBefore;
    const auto items = Plan(c.day, options);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0].alarm);
    ExpectSameSecond(*items[0].alarm, c.alarm);
  }
  // Without a reminder there is no time for one.
  EXPECT_FALSE(Plan(tuesday, ExportOptions{})[0].alarm);
}

// The holidays are those of the customs' calendar: in Israel (bIsDiaspora 0) Pessah 5785 has
// one first day, and 16 Nisan is no Yom Tov.
TEST_F(ExportPlanTest, TheCustomsChooseTheCalendarOfTheHolidays) {
  const auto subjects = [](const std::vector<Appointment>& items) {
    std::vector<std::string> all;
    for (const Appointment& item : items)
      all.push_back(item.subject);
    return all;
  };
  const CivilDateTime secondDay = Day(2025, 4, 14);
  minhag.isDiaspora = true;
  const auto abroad = subjects(Plan(secondDay));
  EXPECT_NE(std::find(abroad.begin(), abroad.end(), "Pessah - day 2"), abroad.end());
  minhag.isDiaspora = false;
  const std::vector<Appointment> inIsrael = Plan(secondDay);
  for (const Appointment& item : inIsrael) {
    EXPECT_NE(item.kind, AppointmentKind::yomTov) << item.subject;
    EXPECT_EQ(item.subject.find("Pessah - day 2"), std::string::npos);
  }
  const auto israel = subjects(inIsrael);
  EXPECT_NE(std::find(israel.begin(), israel.end(), "Pessah - Hol Hamoed - day 1"), israel.end());
}

TEST_F(ExportPlanTest, OtherHolidaysArePlainAllDayItems) {
  const auto items = Plan(Day(2025, 2, 13));  // Tu BiShvat, a Thursday
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, AppointmentKind::holiday);
  EXPECT_EQ(items[0].subject, "Tu Bishvat");
  EXPECT_TRUE(items[0].allDay);
  EXPECT_EQ(items[0].start, Day(2025, 2, 13, 8));
}

// Rosh Hodesh is an all-day item of its own in every month, beside the title its day may have,
// and names the month it begins on both its days.
TEST_F(ExportPlanTest, RoshHodeshIsAnItemOfItsOwnInEveryMonth) {
  struct Case {
    const char* what;
    CivilDateTime day;
    std::vector<std::string> subjects;  // of the day's holiday items, in their order
  };
  const Case cases[] = {
      {"30 Tishri, a Friday", Day(2024, 11, 1), {"Rosh Hodesh Heshvan"}},
      {"1 Heshvan, a Shabbat", Day(2024, 11, 2), {"Rosh Hodesh Heshvan"}},
      {"30 Kislev, in Chanuka", Day(2024, 12, 31), {"Chanuka - day 6", "Rosh Hodesh Tevet"}},
      {"30 Nisan, in the Omer", Day(2025, 4, 28), {"Rosh Hodesh Iyar"}},
      {"1 Iyar, in the Omer", Day(2025, 4, 29), {"Rosh Hodesh Iyar"}},
      {"1 Sivan, in the Omer", Day(2025, 5, 28), {"Rosh Hodesh Sivan"}},
      {"30 Shevat of a leap year", Day(2024, 2, 9), {"Rosh Hodesh Adar"}},
      {"30 Adar I", Day(2024, 3, 10), {"Rosh Hodesh VeAdar"}},
      {"1 Adar II", Day(2024, 3, 11), {"Rosh Hodesh VeAdar"}},
      {"Rosh Hashana is not called so", Day(2024, 10, 3), {"Rosh Hashana - day 1"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> subjects;
    for (const Appointment& item : Plan(c.day)) {
      const bool ofTheEvening =
          item.category == ItemKind::candles || item.category == ItemKind::moon;
      if ((item.kind == AppointmentKind::holiday || item.kind == AppointmentKind::yomTov) &&
          !ofTheEvening) {
        subjects.push_back(item.subject);
        if (item.subject.starts_with("Rosh Hodesh")) {
          EXPECT_TRUE(item.allDay) << c.what;
        }
      }
    }
    EXPECT_EQ(subjects, c.subjects) << c.what;
  }
  // Without the holidays, no Rosh Hodesh.
  ExportOptions options;
  options.exportHolidays = false;
  EXPECT_TRUE(Plan(Day(2025, 4, 29), options).empty());
}

// A holy day followed by another does not end that evening: its block reaches the next one's
// candle lighting, where that day's block begins, with neither a gap nor an overlap.
TEST_F(ExportPlanTest, AHolyDayFollowedByAnotherHandsOverAtItsCandles) {
  using K = AppointmentKind;
  struct Case {
    const char* what;
    CivilDateTime day;
    int diaspora;
    K first, second;  // the day's block and the evening's that follows it
    double candlesAfterSunset;
  };
  const Case cases[] = {
      {"Shavuot on a Friday in Israel", Day(2027, 6, 11), 0, K::yomTov, K::shabbatEve, -18},
      {"Pessah day 2 on a Friday", Day(2027, 4, 23), 1, K::yomTov, K::shabbatEve, -18},
      {"Shabbat before the Seder", Day(2025, 4, 12), 1, K::shabbatDay, K::holidayEve, 45},
      {"Rosh Hashana day 1", Day(2024, 10, 3), 1, K::yomTov, K::holidayEve, 45},
      {"Rosh Hashana day 2 on a Friday", Day(2024, 10, 4), 1, K::yomTov, K::shabbatEve, -18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    minhag.isDiaspora = c.diaspora;
    const auto items = Plan(c.day);
    const auto of = [&](K kind) {
      return std::find_if(items.begin(), items.end(),
                          [&](const Appointment& item) { return item.kind == kind; });
    };
    const auto day = of(c.first);
    const auto evening = of(c.second);
    ASSERT_NE(day, items.end());
    ASSERT_NE(evening, items.end());
    ExpectSameSecond(day->start, c.day);
    ExpectSameSecond(evening->start,
                     SunsetOf(kJerusalem, c.day) + MinutesSpan(c.candlesAfterSunset));
    ExpectSameSecond(day->end, evening->start);
    ExpectSameSecond(evening->end, c.day + kOneDay);
  }
  // The day that ends keeps its end: the last day of Pessah in Israel, on a Tuesday.
  minhag.isDiaspora = false;
  const auto last = Plan(Day(2027, 4, 28));
  ASSERT_EQ(Kinds(last), std::vector<K>{K::yomTov});
  ExpectSameSecond(last[0].end, SunsetOf(kJerusalem, Day(2027, 4, 28)) + MinutesSpan(45));
}

TEST_F(ExportPlanTest, PersonalDatesTellHowLongAgoTheyFell) {
  // 10 Tevet 5760 and 10 Tevet of the years after it.
  ASSERT_TRUE(dates.SaveDate(Day(1999, 12, 19), "Grandfather", "yahrzeit"));
  ASSERT_EQ(dates.Dates()[0].hebrewYear, 5760);
  struct Case {
    CivilDateTime day;
    const char* subject;
  };
  const Case cases[] = {
      {Day(1999, 12, 19), "Grandfather"},
      {Day(2001, 1, 5), "Grandfather (last year, in 5760)"},
      {Day(2004, 12, 22), "Grandfather (5 years ago, in 5760)"},
  };
  ExportOptions options;
  options.exportHolidays = false;
  options.exportShabbats = false;
  for (const Case& c : cases) {
    const auto items = Plan(c.day, options);
    ASSERT_EQ(items.size(), 1u) << c.subject;
    EXPECT_EQ(items[0].kind, AppointmentKind::personal);
    EXPECT_EQ(items[0].subject, c.subject);
    EXPECT_EQ(WithoutDate(items[0].description), "yahrzeit");
    EXPECT_TRUE(items[0].allDay);
  }
}

TEST_F(ExportPlanTest, TwoPersonalDatesOfADayFollowHalfAnHourApartAndRemindOffShabbat) {
  // 18 Heshvan of 5781 and 5782, exported on 18 Heshvan 5785, a Tuesday.
  HebrewCalendar calendar(CalendarSchedule::diaspora);
  const auto heshvan18 = [&](int year) {
    HebrewDate date;
    date.day = 18;
    date.month = 2;
    date.year = static_cast<std::uint16_t>(year);
    return calendar.HebrewToCivil(date).value();
  };
  ASSERT_TRUE(dates.SaveDate(heshvan18(5781), "Avi", ""));
  ASSERT_TRUE(dates.SaveDate(heshvan18(5782), "Batya", "born in the morning"));
  const CivilDateTime tuesday = heshvan18(5785);
  ASSERT_EQ(tuesday.DayOfWeek(), 3);
  ExportOptions options;
  options.setReminder = true;
  const auto items = Plan(tuesday, options);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].subject, "Avi (4 years ago, in 5781)");
  EXPECT_EQ(WithoutDate(items[0].description), "");
  EXPECT_EQ(items[0].start, tuesday + TimeSpan::FromParts(0, 8, 0, 0));
  EXPECT_EQ(items[1].subject, "Batya (3 years ago, in 5782)");
  EXPECT_EQ(WithoutDate(items[1].description), "born in the morning");
  EXPECT_EQ(items[1].start, tuesday + TimeSpan::FromParts(0, 8, 30, 0));
  for (const Appointment& item : items) {
    EXPECT_TRUE(item.allDay);
    EXPECT_TRUE(item.reminder);
  }
  // On Shabbat the dates come without a reminder.
  const CivilDateTime shabbat = heshvan18(5785) - TimeSpan(3);
  ASSERT_TRUE(dates.SaveDate(shabbat, "Shabbat birthday", ""));
  const auto onShabbat = Plan(shabbat, options);
  ASSERT_FALSE(onShabbat.empty());
  EXPECT_EQ(onShabbat.back().kind, AppointmentKind::personal);
  EXPECT_FALSE(onShabbat.back().reminder);
}

TEST_F(ExportPlanTest, AllRegularDaysNameTheirHebrewDate) {
  ExportOptions options;
  options.exportAllDays = true;
  // Monday to Wednesday with no holiday among them, so each day yields its Hebrew date and nothing
  // else.
  const auto items = PlanRange(Day(2024, 11, 11), Day(2024, 11, 13), options, kJerusalem);
  ASSERT_EQ(items.size(), 3u);
  HebrewCalendar calendar(CalendarSchedule::diaspora);
  for (int i = 0; i < 3; ++i) {
    const CivilDateTime day = Day(2024, 11, 11) + TimeSpan(i);
    EXPECT_EQ(items[i].kind, AppointmentKind::hebrewDate);
    EXPECT_EQ(items[i].subject, HebrewDateText(calendar.CivilToHebrew(day).value()));
    EXPECT_TRUE(items[i].allDay);
    EXPECT_EQ(items[i].day, day);
  }
}

TEST_F(ExportPlanTest, DaysAreCountedOnDatesWhateverTheTimesAndTheOrder) {
  struct Case {
    const char* name;
    CivilDateTime from;
    CivilDateTime to;
    int count;
  };
  // Only the dates count. From Friday 20:00 to Sunday 6:00 is less than two full days and still
  // gives 3. The last row also has its ends swapped, as 23:59 comes after the midnight of the same
  // date, and remains one day.
  const Case cases[] = {
      {"a later time of day on the first day", Day(2024, 11, 8, 20), Day(2024, 11, 10, 6), 3},
      {"swapped", Day(2024, 11, 10, 6), Day(2024, 11, 8, 20), 3},
      {"a single day", Day(2024, 11, 8, 23, 59), Day(2024, 11, 8), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DayRange range = WholeDays(c.from, c.to);
    EXPECT_EQ(range.first, c.from < c.to ? c.from.Date() : c.to.Date());
    EXPECT_EQ(range.Count(), c.count);
  }
  // The Friday of a range that starts late in its day is exported.
  const auto items =
      PlanRange(Day(2024, 11, 8, 20), Day(2024, 11, 10, 6), ExportOptions{}, kJerusalem);
  EXPECT_EQ(Kinds(items), (std::vector<AppointmentKind>{AppointmentKind::shabbatEve,
                                                        AppointmentKind::shabbatDay}));
}

TEST_F(ExportPlanTest, AnEndAfterMidnightStaysALongBlock) {
  // Midsummer Shabbat in Reykjavik: the sun sets after midnight, Shabbat ends near 01:00.
  const CivilDateTime shabbat = Day(2025, 6, 21);
  const CivilDateTime sunday = shabbat + kOneDay;
  // The day's own sunset, on the next date.
  const CivilDateTime sunset = SunsetOf(kReykjavik, shabbat);
  ASSERT_GT(sunset, sunday);
  ASSERT_LT(sunset, sunday + TimeSpan::FromParts(0, 1, 0, 0));
  // It is also Shabbat Mevarchim: only the Shabbat's own block here.
  ExportOptions options;
  options.kinds &= ~KindBit(ItemKind::moon);
  const auto items = Plan(shabbat, options, kReykjavik);
  ASSERT_EQ(items.size(), 1u);
  ExpectSameSecond(items[0].start, shabbat);
  ExpectSameSecond(items[0].end, sunset + MinutesSpan(45));
  EXPECT_GT((items[0].end - items[0].start).Days(), 1.0);

  // The Friday before: candles 18 minutes before its own late sunset, still on Friday.
  const CivilDateTime friday = shabbat - kOneDay;
  const auto eve = Plan(friday, ExportOptions{}, kReykjavik);
  ASSERT_EQ(eve.size(), 1u);
  ASSERT_GT(SunsetOf(kReykjavik, friday), shabbat);
  ExpectSameSecond(eve[0].start, SunsetOf(kReykjavik, friday) - MinutesSpan(18));
  EXPECT_LT(eve[0].start, eve[0].end);
}

TEST_F(ExportPlanTest, ADayWithoutSunsetGetsNoInventedTime) {
  // Shavuot 5785 and the Shabbat after it under the midnight sun.
  const auto shabbat = Plan(Day(2025, 6, 7), ExportOptions{}, kLongyearbyen);
  // Without a sunset there is neither a beginning nor an end to give, and a Shabbat block has no
  // all-day form, so the day stays empty.
  EXPECT_TRUE(shabbat.empty());
  const auto shavuot = Plan(Day(2025, 6, 2), ExportOptions{}, kLongyearbyen);
  ASSERT_FALSE(shavuot.empty());
  // The second day's evening has no time of its own to mark: the second day has its item.
  EXPECT_EQ(Kinds(shavuot), (std::vector<AppointmentKind>{AppointmentKind::yomTov}));
  // Full length is the default, yet without a sunset the Yom Tov falls back to an all-day item
  // rather than disappear.
  for (const Appointment& item : shavuot)
    EXPECT_TRUE(item.allDay);
}

// The items of candle lighting: each evening's candles and each end of Shabbat and Yom Tov a
// moment of its own that names its day, the days all-day items.
TEST_F(ExportPlanTest, CandleLightingAndTheEndsAreMomentsThatNameTheirDay) {
  candleItems = true;
  // Shabbat Zachor 5785, then Shavuot 5785 in the Diaspora (Sunday evening to Tuesday night).
  const CivilDateTime friday = Day(2025, 3, 7);
  const CivilDateTime shabbat = Day(2025, 3, 8);
  const CivilDateTime erev = Day(2025, 6, 1);
  const CivilDateTime first = Day(2025, 6, 2);
  const CivilDateTime second = Day(2025, 6, 3);
  const CivilDateTime lit = SunsetOf(kJerusalem, friday) - MinutesSpan(18);
  const auto ends = [](CivilDateTime day) { return SunsetOf(kJerusalem, day) + MinutesSpan(45); };
  struct Case {
    CivilDateTime day;
    const char* subject;
    AppointmentKind kind;
    std::optional<CivilDateTime> at;  // nothing for an all-day item
    const char* describes;            // the description's first line
  };
  const Case cases[] = {
      {friday, "Candle lighting", AppointmentKind::shabbatEve, lit,
       "Shabbat Tetsave - Shabbat Zachor"},
      {shabbat, "Shabbat Tetsave - Shabbat Zachor", AppointmentKind::shabbatDay, std::nullopt,
       "Readings: "},
      {shabbat, "Shabbat ends", AppointmentKind::shabbatDay, ends(shabbat),
       "Shabbat Tetsave - Shabbat Zachor"},
      {erev, "Erev Shavuot", AppointmentKind::holidayEve, std::nullopt, "Yom Rishon"},
      {erev, "Candle lighting", AppointmentKind::holidayEve,
       SunsetOf(kJerusalem, erev) - MinutesSpan(18), "Shavuot - day 1"},
      {first, "Shavuot - day 1", AppointmentKind::yomTov, std::nullopt, "Readings: "},
      // The second day's candles, once the first has ended.
      {first, "Candle lighting", AppointmentKind::holidayEve, ends(first), "Shavuot - day 2"},
      {second, "Shavuot - day 2", AppointmentKind::yomTov, std::nullopt, "Readings: "},
      {second, "Yom Tov ends", AppointmentKind::yomTov, ends(second), "Shavuot - day 2"},
  };
  ExportOptions options;
  options.setReminder = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day.ShortDateText() + ' ' + c.subject);
    const auto items = Plan(c.day, options);
    const auto item = std::find_if(items.begin(), items.end(), [&](const Appointment& found) {
      return found.subject == c.subject && found.kind == c.kind;
    });
    ASSERT_NE(item, items.end());
    EXPECT_EQ(item->allDay, !c.at);
    EXPECT_TRUE(item->description.starts_with(c.describes)) << item->description;
    if (c.at) {
      ExpectSameSecond(item->start, *c.at);
      EXPECT_EQ(item->start, item->end);
      EXPECT_TRUE(item->freeTime);
      EXPECT_EQ(item->category, ItemKind::candles);
      // The reminder is for the candles of a weekday's evening: none on a holy day.
      EXPECT_EQ(item->reminder, c.subject == std::string_view("Candle lighting") &&
                                    c.day.DayOfWeek() != kShabbat && c.day != first);
    }
    // No busy block is left beside them.
    for (const Appointment& other : items)
      EXPECT_TRUE(other.allDay || other.freeTime) << other.subject;
  }
  // A Yom Tov's own item stands for a Shabbat that is Yom Tov: Shabbat Hol Hamoed has its own.
  const auto subjects = [&](CivilDateTime day) {
    std::vector<std::string> all;
    for (const Appointment& item : Plan(day))
      if (item.allDay) all.push_back(item.subject);
    return all;
  };
  EXPECT_EQ(subjects(Day(2025, 4, 19)), (std::vector<std::string>{"Pessah - day 7"}));
  EXPECT_EQ(subjects(Day(2025, 10, 11)),
            (std::vector<std::string>{"Sukkot Hol Hamoed - day 3", "Shabbat Hol Hamoed"}));
}

// Hanukkah's candles each evening, at the time the day view gives them: at nightfall (or sunset)
// on a weekday, at Friday's candle lighting, when Shabbat ends on Saturday night.
TEST_F(ExportPlanTest, HanukkahsCandlesComeAtTheTimeTheDayViewGivesThem) {
  // Hanukkah 5785: the first candle on the evening of Wednesday 25 December 2024.
  struct Case {
    CivilDateTime day;
    const char* subject;
    const char* description;
    const char* sameTimeAs;  // the subject of the evening's item lit at the same moment
  };
  const Case cases[] = {
      {Day(2024, 12, 25), "Hanukkah: first candle", "Lit at nightfall.", nullptr},
      {Day(2024, 12, 26), "Hanukkah: 2 candles", "Lit at nightfall.", nullptr},
      {Day(2024, 12, 27), "Hanukkah: 3 candles", "Lit before the Shabbat candles.",
       "Candle lighting"},
      {Day(2024, 12, 28), "Hanukkah: 4 candles", "Lit once Shabbat has ended.", "Shabbat ends"},
      {Day(2025, 1, 1), "Hanukkah: 8 candles", "Lit at nightfall.", nullptr},
  };
  for (const bool atSunset : {false, true}) {
    minhag.hanukkahAtSunset = atSunset ? 1 : 0;
    for (const bool moments : {true, false}) {
      candleItems = moments;
      for (const Case& c : cases) {
        SCOPED_TRACE(c.day.ShortDateText() + (atSunset ? " at sunset" : "") +
                     (moments ? "" : " beside the blocks"));
        const auto items = Plan(c.day);
        const auto item = std::find_if(items.begin(), items.end(), [](const Appointment& found) {
          return found.subject.starts_with("Hanukkah: ");
        });
        ASSERT_NE(item, items.end());
        EXPECT_EQ(item->subject, c.subject);
        EXPECT_EQ(item->category, ItemKind::candles);
        EXPECT_TRUE(item->freeTime);
        const std::string expected = atSunset && !c.sameTimeAs && c.day.DayOfWeek() != kShabbat
                                         ? "Lit at sunset."
                                         : c.description;
        EXPECT_TRUE(item->description.starts_with(expected)) << item->description;
        DayViewModel view([] { return kJerusalem; }, dates);
        view.SetMinhag(minhag);
        const std::vector<std::string> rows = view.RefreshViews(c.day).times;
        const std::string shown = FormatClockTime(item->start, {.showSeconds = true});
        EXPECT_NE(std::find_if(rows.begin(), rows.end(),
                               [&](const std::string& row) {
                                 return row.starts_with("Hanukkah: ") && row.ends_with(shown);
                               }),
                  rows.end())
            << shown;
        if (c.sameTimeAs && moments) {
          const auto same = std::find_if(items.begin(), items.end(), [&](const Appointment& o) {
            return o.subject == c.sameTimeAs;
          });
          ASSERT_NE(same, items.end());
          EXPECT_EQ(same->start, item->start);
          // Hanukkah's candles before the Shabbat's, as they are lit.
          if (c.day.DayOfWeek() == 6) {
            EXPECT_LT(item - items.begin(), same - items.begin());
          }
        }
      }
    }
  }
  const auto after = Plan(Day(2025, 1, 2));
  EXPECT_TRUE(std::none_of(after.begin(), after.end(), [](const Appointment& item) {
    return item.subject.starts_with("Hanukkah: ");
  }));
}

TEST_F(ExportPlanTest, TimedItemsAlwaysEndAfterTheyStartAndKeepTheirDay) {
  for (const CityRecord& city : {kJerusalem, kReykjavik, kLongyearbyen}) {
    SCOPED_TRACE(city.name);
    const auto items = PlanRange(Day(2025, 1, 1), Day(2025, 12, 31), ExportOptions{}, city);
    for (const Appointment& item : items) {
      const bool block =
          item.kind == AppointmentKind::shabbatEve || item.kind == AppointmentKind::shabbatDay;
      if (block) {
        EXPECT_FALSE(item.allDay) << item.day.ShortDateText();
      }
      if (item.allDay) continue;
      // A moment (candle lighting) ends where it starts, and takes none of the user's time.
      if (item.freeTime && item.category == ItemKind::candles) {
        EXPECT_EQ(item.start, item.end) << item.day.ShortDateText();
      } else {
        EXPECT_LT(item.start, item.end) << item.day.ShortDateText();
      }
      EXPECT_GE(item.start, item.day) << item.day.ShortDateText();
      // Candles lit after midnight (Reykjavik's summer) are still the evening's.
      EXPECT_LE(item.start, item.day + kOneDay + (item.freeTime ? kOneDay : TimeSpan()))
          << item.day.ShortDateText();
    }
  }
}

TEST_F(ExportPlanTest, DaysOutsideTheCalendarYieldNothing) {
  // The values go to the fields by position and only the sixth is on, so a change in the order of
  // ExportOptions' fields would change what this test asks for.
  const ExportOptions options{false, false, false, false, false, true};
  EXPECT_TRUE(Plan(Day(100, 12, 31), options).empty());
  // 1 January 101 is the first day that yields an item; the day before it gives an empty list and
  // no error.
  EXPECT_EQ(Plan(Day(101, 1, 1), options).size(), 1u);
}

}  // namespace
}  // namespace orelin

namespace orelin {
namespace {

// In Hebrew the items' subjects are Hebrew, and each item keeps the UID it has in English, so
// that a change of the language rewrites the items rather than replace them.
TEST_F(ExportPlanTest, HebrewSubjectsKeepTheEnglishItemsUids) {
  ASSERT_TRUE(dates.SaveDate(Day(1990, 10, 29), "Avi", "born in Haifa"));  // 10 Heshvan
  ExportOptions hebrew;
  hebrew.language = Language::hebrew;
  hebrew.exportAllDays = true;
  ExportOptions english;
  english.exportAllDays = true;
  struct Case {
    CivilDateTime day;
    AppointmentKind kind;
    std::string_view subject;
  };
  const Case cases[] = {
      {Day(2024, 10, 3), AppointmentKind::yomTov, "ראש השנה - יום א׳"},
      {Day(2024, 10, 3), AppointmentKind::hebrewDate, "יום חמישי, א׳ תשרי תשפ״ה"},
      {Day(2025, 5, 2), AppointmentKind::shabbatEve, "שבת תזריע-מצורע"},
      {Day(2025, 3, 8), AppointmentKind::shabbatDay, "שבת תצוה - שבת זכור"},
      {Day(2024, 11, 2), AppointmentKind::holiday, "ראש חודש חשון"},
      {Day(2024, 11, 11), AppointmentKind::personal, "Avi (לפני 34 שנים, בשנת תשנ״א)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    const auto inHebrew = Plan(c.day, hebrew);
    const auto inEnglish = Plan(c.day, english);
    const auto ofKind = [&](const std::vector<Appointment>& items) {
      return std::find_if(items.begin(), items.end(),
                          [&](const Appointment& item) { return item.kind == c.kind; });
    };
    const auto he = ofKind(inHebrew);
    const auto en = ofKind(inEnglish);
    ASSERT_NE(he, inHebrew.end());
    ASSERT_NE(en, inEnglish.end());
    EXPECT_EQ(he->subject, c.subject);
    EXPECT_EQ(he->englishSubject, en->subject);
    EXPECT_EQ(AppointmentUid(*he), AppointmentUid(*en));
    EXPECT_EQ(he->start, en->start);
  }
}

// A subject takes the plural form of its count by each language's rule. Russian has three: one
// for 1, 21, 101 (but not 11), another for 2-4, 22-24 (but not 12-14), the third for the rest;
// Hebrew says two years in one word, "שנתיים" (the dual), and counts the others.
TEST(PersonalDateSubjectTest, ACountOfYearsTakesItsLanguagesPluralForm) {
  struct Case {
    Language language;
    const char* name;
    int yearsAgo;
    const char* expected;
  };
  constexpr Language ru = Language::russian, he = Language::hebrew;
  const Case cases[] = {
      {ru, "Дедушка", 2, "Дедушка (2 года назад, в 5760)"},
      {ru, "Дедушка", 4, "Дедушка (4 года назад, в 5760)"},
      {ru, "Дедушка", 5, "Дедушка (5 лет назад, в 5760)"},
      {ru, "Дедушка", 11, "Дедушка (11 лет назад, в 5760)"},
      {ru, "Дедушка", 12, "Дедушка (12 лет назад, в 5760)"},
      {ru, "Дедушка", 21, "Дедушка (21 год назад, в 5760)"},
      {ru, "Дедушка", 22, "Дедушка (22 года назад, в 5760)"},
      {ru, "Дедушка", 111, "Дедушка (111 лет назад, в 5760)"},
      {ru, "Дедушка", 1, "Дедушка (в прошлом году, в 5760)"},
      // English keeps its one plural for every count above one.
      {Language::english, "Дедушка", 21, "Дедушка (21 years ago, in 5760)"},
      {he, "סבא", 1, "סבא (בשנה שעברה, בשנת תש״ס)"},
      {he, "סבא", 2, "סבא (לפני שנתיים, בשנת תש״ס)"},
      {he, "סבא", 3, "סבא (לפני 3 שנים, בשנת תש״ס)"},
      {he, "סבא", 22, "סבא (לפני 22 שנים, בשנת תש״ס)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    PersonalDate date;
    date.name = c.name;
    date.hebrewYear = 5760;
    EXPECT_EQ(PersonalDateSubject(date, 5760 + c.yearsAgo, c.language), c.expected);
  }
}

// The kinds of day items, over the year 5785 (3 October 2024 to 22 September 2025).
class ExportKindsTest : public ExportPlanTest {
 protected:
  std::vector<Appointment> Year(ItemKinds kinds) {
    ExportOptions options;
    options.kinds = kinds;
    return PlanRange(Day(2024, 10, 3), Day(2025, 9, 22), options, kJerusalem);
  }
  // The items as their days and subjects, for messages a reader can follow.
  static std::vector<std::string> Named(const std::vector<Appointment>& items) {
    std::vector<std::string> names;
    for (const Appointment& item : items)
      names.push_back(item.day.ShortDateText() + ' ' + item.subject);
    return names;
  }
};

TEST_F(ExportKindsTest, EachItemHasTheKindOfItsDay) {
  struct Case {
    const char* subjectStart;
    ItemKind kind;
  };
  const Case cases[] = {
      {"Yom Kippur", ItemKind::yomTov},
      {"Erev Sukkot", ItemKind::yomTov},
      {"Erev Yom Kippur", ItemKind::yomTov},
      {"Pessah - day 2 - Omer 1", ItemKind::yomTov},
      {"Fast Of Av", ItemKind::majorFast},
      {"Fast of Gedalia", ItemKind::minorFast},
      {"Ester's Fast", ItemKind::minorFast},
      {"Purim", ItemKind::minorHoliday},
      {"Lag Ba-omer", ItemKind::minorHoliday},
      {"Rosh Hodesh Iyar", ItemKind::roshHodesh},
      {"Yom HaShoah", ItemKind::nationalDay},
      {"Yom HaAtzmaut", ItemKind::nationalDay},
      {"Yom Yerushalayim", ItemKind::nationalDay},
      {"Ardel's Birthday", ItemKind::commemoration},
      {"Gimel Tammuz", ItemKind::commemoration},
      {"Omer 33", ItemKind::omer},
      {"Shabbat Tetsave - Shabbat Zachor", ItemKind::candles},
  };
  const std::vector<Appointment> year = Year(AllItemKinds());
  for (const Case& c : cases) {
    const auto found = std::find_if(year.begin(), year.end(), [&](const Appointment& item) {
      return item.subject.starts_with(c.subjectStart);
    });
    ASSERT_NE(found, year.end()) << c.subjectStart;
    EXPECT_TRUE(found->category == c.kind) << c.subjectStart << " is " << found->subject;
  }
  // Only the day's Hebrew date has no kind.
  for (const Appointment& item : year)
    EXPECT_TRUE(item.category.has_value()) << item.subject;
}

TEST_F(ExportKindsTest, ByDefaultNeitherTheOmerNorTheCommemorationsGoIn) {
  for (const Appointment& item : Year(ExportOptions{}.kinds)) {
    EXPECT_NE(item.category, ItemKind::omer) << item.subject;
    EXPECT_NE(item.category, ItemKind::commemoration) << item.subject;
    // The holidays of the Omer drop its count: "Yom HaShoah", "Erev Shavuot".
    EXPECT_EQ(item.subject.find("Omer "), std::string::npos) << item.subject;
    EXPECT_FALSE(item.subject.empty());
  }
}

// Leaving out a kind takes its items and leaves the items of the other holidays as they were;
// the eve of a Yom Tov that a day of the kind named takes the name of the Yom Tov instead.
TEST_F(ExportKindsTest, LeavingOutAKindTakesOnlyItsItems) {
  const auto holidays = [](const std::vector<Appointment>& items, ItemKind leftOut) {
    std::vector<Appointment> kept;
    std::copy_if(items.begin(), items.end(), std::back_inserter(kept),
                 [leftOut](const Appointment& item) {
                   return item.category != leftOut && item.category != ItemKind::yomTov &&
                          item.category != ItemKind::candles;
                 });
    return kept;
  };
  const std::vector<Appointment> all = Year(AllItemKinds());
  for (const ItemKind kind :
       {ItemKind::minorHoliday, ItemKind::majorFast, ItemKind::minorFast, ItemKind::roshHodesh,
        ItemKind::nationalDay, ItemKind::commemoration}) {
    const std::vector<Appointment> without = Year(AllItemKinds() & ~KindBit(kind));
    EXPECT_TRUE(std::none_of(without.begin(), without.end(), [kind](const Appointment& item) {
      return item.category == kind;
    })) << KindRow(kind).name;
    ASSERT_LT(without.size(), all.size()) << KindRow(kind).name;
    EXPECT_EQ(Named(holidays(without, kind)), Named(holidays(all, kind))) << KindRow(kind).name;
    EXPECT_TRUE(holidays(without, kind) == holidays(all, kind)) << KindRow(kind).name;
  }
  // Without the fast of the first born, the eve of Pessah 5784 (a Monday) is named for Pessah.
  ExportOptions options;
  options.kinds &= ~KindBit(ItemKind::minorFast);
  const std::vector<Appointment> eve = Plan(Day(2024, 4, 22), options);
  ASSERT_FALSE(eve.empty());
  EXPECT_EQ(eve.front().subject, "Pessah - day 1");
  EXPECT_TRUE(eve.front().category == ItemKind::yomTov);
}

TEST_F(ExportKindsTest, WithTheOmerEachEveningHasItsCount) {
  ExportOptions options;
  options.kinds |= KindBit(ItemKind::omer);
  for (const Language language : {Language::english, Language::hebrew}) {
    options.language = language;
    std::vector<Appointment> omer;
    for (const Appointment& item :
         PlanRange(Day(2025, 4, 1), Day(2025, 6, 10), options, kJerusalem)) {
      if (item.category == ItemKind::omer) omer.push_back(item);
    }
    ASSERT_EQ(omer.size(), 49u);
    // Counted from the evening of 15 Nisan (13 April 2025) to that of 4 Sivan (31 May).
    EXPECT_EQ(omer.front().day, Day(2025, 4, 13));
    EXPECT_EQ(omer.back().day, Day(2025, 5, 31));
    for (std::size_t i = 0; i < omer.size(); ++i) {
      const std::string english = "Omer " + std::to_string(i + 1);
      EXPECT_EQ(omer[i].englishSubject.empty() ? omer[i].subject : omer[i].englishSubject, english);
      EXPECT_EQ(omer[i].day, Day(2025, 4, 13) + TimeSpan(static_cast<double>(i)));
      EXPECT_TRUE(omer[i].allDay);
    }
    if (language == Language::hebrew) {
      EXPECT_EQ(omer.front().subject, OmerText(1, Language::hebrew));
      EXPECT_NE(omer.front().subject, "Omer 1");
    }
  }
  // The holidays keep their titles with the count.
  options.language = Language::english;
  const std::vector<Appointment> day = Plan(Day(2025, 4, 14), options);
  EXPECT_TRUE(std::any_of(day.begin(), day.end(), [](const Appointment& item) {
    return item.subject == "Pessah - day 2 - Omer 1";
  }));
}

// Every item names its day's Hebrew date and the city of its times, in the export's language.
TEST_F(ExportKindsTest, EveryItemSaysItsDayAndPlace) {
  struct Case {
    Language language;
    CivilDateTime day;
    std::string lastLine;
  };
  const Case cases[] = {
      {Language::english, Day(2025, 3, 14),
       HebrewDateText(Language::english,
                      *HebrewCalendar(CalendarSchedule::israel).CivilToHebrew(Day(2025, 3, 14)))},
      {Language::hebrew, Day(2024, 10, 12),
       HebrewDateText(Language::hebrew,
                      *HebrewCalendar(CalendarSchedule::israel).CivilToHebrew(Day(2024, 10, 12)))},
  };
  for (const Case& c : cases) {
    ExportOptions options;
    options.language = c.language;
    const std::vector<Appointment> items = Plan(c.day, options);
    ASSERT_FALSE(items.empty());
    for (const Appointment& item : items) {
      EXPECT_TRUE(item.description.ends_with(c.lastLine)) << item.description;
      EXPECT_EQ(item.location, "Jerusalem, Israel");
    }
  }
}

// Shabbat Zachor, 8 March 2025: its name goes with the Shabbat items, or alone all day without
// them, or not at all.
TEST_F(ExportKindsTest, ASpecialShabbatIsNamedByItsKind) {
  struct Case {
    ItemKinds kinds;
    std::vector<std::string> subjects;
  };
  const ItemKinds all = AllItemKinds();
  const Case cases[] = {
      {all, {"Shabbat Tetsave - Shabbat Zachor"}},
      {all & ~KindBit(ItemKind::specialShabbat), {"Shabbat Tetsave"}},
      {all & ~KindBit(ItemKind::candles), {"Shabbat Zachor"}},
      {all & ~KindBit(ItemKind::candles) & ~KindBit(ItemKind::specialShabbat), {}},
  };
  for (const Case& c : cases) {
    ExportOptions options;
    options.kinds = c.kinds;
    std::vector<std::string> subjects;
    for (const Appointment& item : Plan(Day(2025, 3, 8), options))
      subjects.push_back(item.subject);
    EXPECT_EQ(subjects, c.subjects) << c.kinds;
  }
}

// The items of one kind on a day, as their English subjects.
std::vector<std::string> SubjectsOfKind(const std::vector<Appointment>& items, ItemKind kind) {
  std::vector<std::string> subjects;
  for (const Appointment& item : items) {
    if (item.category == kind)
      subjects.push_back(item.englishSubject.empty() ? item.subject : item.englishSubject);
  }
  return subjects;
}

TEST_F(ExportKindsTest, LearningIsOneAllDayItemPerChosenScheduleThatLearnsThatDay) {
  ExportOptions options;
  options.learningSchedules = LearningScheduleBit(LearningSchedule::dafYomi) |
                              LearningScheduleBit(LearningSchedule::yerushalmiYomi) |
                              LearningScheduleBit(LearningSchedule::tehillim) |
                              LearningScheduleBit(LearningSchedule::pirkeiAvot);
  struct Case {
    CivilDateTime day;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // A winter Shabbat: no Pirkei Avot; Tehillim's text names its schedule already.
      {Day(2024, 12, 28),
       {"Daf Yomi: Sanhedrin 11", "Yerushalmi Yomi: Shekalim 13", "Tehillim 120-134"}},
      // Yom Kippur learns no Yerushalmi.
      {Day(2024, 10, 12), {"Daf Yomi: Bava Batra 109", "Tehillim 55-59"}},
      // A Shabbat of the summer adds its chapter of Avot.
      {Day(2025, 5, 3),
       {"Daf Yomi: Shevuot 2", "Yerushalmi Yomi: Yevamot 31", "Tehillim 29-34", "Pirkei Avot 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day.ShortDateText());
    const std::vector<Appointment> items = Plan(c.day, options);
    EXPECT_EQ(SubjectsOfKind(items, ItemKind::learning), c.expected);
    for (const Appointment& item : items) {
      if (item.category != ItemKind::learning) continue;
      EXPECT_TRUE(item.allDay);
      EXPECT_EQ(item.day, c.day);
      EXPECT_EQ(item.kind, AppointmentKind::holiday);
    }
  }
  // In Hebrew the subject changes but the item stays the same one.
  options.language = Language::hebrew;
  const std::vector<Appointment> hebrew = Plan(Day(2024, 12, 28), options);
  EXPECT_EQ(SubjectsOfKind(hebrew, ItemKind::learning), cases[0].expected);
  const auto daf = std::find_if(hebrew.begin(), hebrew.end(), [](const Appointment& item) {
    return item.category == ItemKind::learning;
  });
  ASSERT_NE(daf, hebrew.end());
  EXPECT_NE(daf->subject, daf->englishSubject);
  EXPECT_EQ(daf->subject, LearningLine(*LearningOf(LearningSchedule::dafYomi, Day(2024, 12, 28),
                                                   CalendarSchedule::diaspora),
                                       Language::hebrew));
}

TEST_F(ExportKindsTest, LearningNeedsAChosenScheduleAndItsKind) {
  ExportOptions options;  // the Learning setting's default: no schedule
  EXPECT_TRUE(SubjectsOfKind(Plan(Day(2024, 12, 28), options), ItemKind::learning).empty());
  options.learningSchedules = LearningScheduleBit(LearningSchedule::dafYomi);
  EXPECT_EQ(SubjectsOfKind(Plan(Day(2024, 12, 28), options), ItemKind::learning),
            std::vector<std::string>{"Daf Yomi: Sanhedrin 11"});
  options.kinds &= ~KindBit(ItemKind::learning);
  EXPECT_TRUE(SubjectsOfKind(Plan(Day(2024, 12, 28), options), ItemKind::learning).empty());
}

TEST_F(ExportKindsTest, TheMoladIsAnnouncedOnShabbatMevarchimOnly) {
  std::vector<Appointment> moon;
  for (const Appointment& item : Year(ExportOptions{}.kinds))
    if (item.category == ItemKind::moon && item.allDay) moon.push_back(item);
  // Every month of 5785 but Tishri, which is not announced.
  ASSERT_EQ(moon.size(), 11u) << testing::PrintToString(Named(moon));
  struct Case {
    CivilDateTime day;
    const char* subject;
    const char* description;
  };
  const Case cases[] = {
      {Day(2024, 10, 26), "Molad Heshvan: Yom Shishi, 16:05 and 14 chalakim",
       "Rosh Hodesh Heshvan will be on Yom Shishi and Shabbat."},
      // On a Shabbat of Hanukkah, with a Rosh Hodesh of two days.
      {Day(2024, 12, 28), "Molad Tevet: Yom Sheni, 17:33 and 16 chalakim",
       "Rosh Hodesh Tevet will be on Yom Shlishi and Yom Revii."},
      // The molad on the very Shabbat that announces it.
      {Day(2025, 3, 29), "Molad Nisan: Shabbat, 7:46 and 1 chalakim",
       "Rosh Hodesh Nisan will be on Yom Rishon."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    const auto found = std::find_if(moon.begin(), moon.end(),
                                    [&](const Appointment& item) { return item.day == c.day; });
    ASSERT_NE(found, moon.end());
    EXPECT_EQ(found->subject, c.subject);
    EXPECT_TRUE(found->allDay);
    EXPECT_TRUE(found->description.starts_with(c.description)) << found->description;
  }
  // No other day has one: the Shabbat before Rosh Hashana is not Shabbat Mevarchim.
  EXPECT_TRUE(SubjectsOfKind(Plan(Day(2024, 9, 28)), ItemKind::moon).empty());
  EXPECT_TRUE(SubjectsOfKind(Plan(Day(2024, 12, 29)), ItemKind::moon).empty());
  ExportOptions without;
  without.kinds &= ~KindBit(ItemKind::moon);
  EXPECT_TRUE(SubjectsOfKind(Plan(Day(2024, 12, 28), without), ItemKind::moon).empty());
}

// Choosing the Omer changes the titles of the holidays it counts, never the items of candle
// lighting and of the ends that name those days, nor Shabbat's: a re-export rewrites none of
// them.
TEST_F(ExportKindsTest, TheOmerLeavesTheCandleItemsAsTheyAre) {
  // Pessah 5785 ended on Shabbat 21 Nisan (19 April 2025), the Omer's sixth day.
  candleItems = true;
  const auto candles = [&](ItemKinds kinds) {
    ExportOptions options;
    options.kinds = kinds;
    std::vector<Appointment> items;
    for (const Appointment& item :
         PlanRange(Day(2025, 4, 12), Day(2025, 4, 27), options, kJerusalem))
      if (item.category == ItemKind::candles) items.push_back(item);
    return items;
  };
  const ItemKinds without = ExportOptions{}.kinds;
  const std::vector<Appointment> before = candles(without);
  ASSERT_GE(before.size(), 10u);
  EXPECT_EQ(candles(without | KindBit(ItemKind::omer)), before);
  const auto friday = std::find_if(before.begin(), before.end(), [](const Appointment& item) {
    return item.day == Day(2025, 4, 18) && item.subject == "Candle lighting";
  });
  ASSERT_NE(friday, before.end());
  EXPECT_TRUE(friday->description.starts_with("Shabbat Pessah - day 7\n")) << friday->description;
}

// Kiddush Levana's window, once a month, as free time: from its first moment (by day, from
// that evening's nightfall) to its last, on the city's clock and never outside the window.
TEST_F(ExportKindsTest, KiddushLevanasWindowIsFreeTimeWithinTheCustomsLimits) {
  struct Custom {
    bool sevenDays;
    bool fifteenDays;
    TimeSpan firstAfter;
    TimeSpan lastAfter;
  };
  const Custom customs[] = {
      {false, false, TimeSpan(3.0), TimeSpan::FromParts(14, 18, 22, 0) + TimeSpan(0.5 / 1080 / 24)},
      {true, true, TimeSpan(7.0), TimeSpan(15.0)},
  };
  for (const Custom& custom : customs) {
    SCOPED_TRACE(custom.sevenDays ? "7 to 15 days" : "3 days to half the month");
    minhag.levanaAfterSevenDays = custom.sevenDays ? 1 : 0;
    minhag.levanaUntilFifteenDays = custom.fifteenDays ? 1 : 0;
    const ExportTimes times = ExportSourceOfCity(kJerusalem, ZoneRules::database, minhag).times;
    std::vector<Appointment> windows;
    for (const Appointment& item : Year(ExportOptions{}.kinds))
      if (item.subject == "Kiddush Levana") windows.push_back(item);
    // The twelve months of 5785, Tishri's window opening on 6 October.
    ASSERT_EQ(windows.size(), 12u) << testing::PrintToString(Named(windows));
    for (const Appointment& item : windows) {
      SCOPED_TRACE(item.day.ShortDateText());
      EXPECT_EQ(item.category, ItemKind::moon);
      EXPECT_TRUE(item.freeTime);
      EXPECT_FALSE(item.allDay);
      EXPECT_EQ(item.kind, AppointmentKind::holiday);
      const HebrewDate date = *HebrewCalendar(CalendarSchedule::diaspora).CivilToHebrew(item.day);
      const MonthMoon moon = *MoonOfMonth(date.year, date.month);
      const CivilDateTime molad = OnClockOf(UniversalTimeOf(moon.molad), times.placeOn(item.day));
      EXPECT_GE(item.start, molad + custom.firstAfter);
      EXPECT_LE(item.end, molad + custom.lastAfter);
      EXPECT_GT(item.end, molad + custom.lastAfter - MinutesSpan(1));
      // At night: before 06:00, or from nightfall.
      const CivilDateTime nightfall = *times.dayTimes(item.day).Time(DayEvent::dusk);
      EXPECT_TRUE(item.start - item.day < TimeSpan(0.25) ||
                  item.start >= nightfall - MinutesSpan(1))
          << item.start.Hour() << ':' << item.start.Minute();
      EXPECT_NE(item.description.find(" until "), std::string::npos) << item.description;
    }
  }
  // Left out with the moon.
  for (const Appointment& item : Year(ExportOptions{}.kinds & ~KindBit(ItemKind::moon)))
    EXPECT_NE(item.subject, "Kiddush Levana");
}

}  // namespace
}  // namespace orelin
