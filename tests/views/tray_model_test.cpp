#include "views/tray_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "support/civil_days.h"
#include "support/temp_folder.h"
#include "views/place_times.h"

namespace orelin {
namespace {

// Jerusalem on the clock of the time-zone database, whose candle lighting and ends the month
// page's tests check against printed calendars (18 and 45 minutes).
CityRecord Jerusalem() {
  return CityRecord{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"};
}

// Tromso lies under the midnight sun from late May to late July.
CityRecord Tromso() {
  return CityRecord{69.65, 18.96, 110, "Tromso", "Norway", "Europe/Oslo"};
}

enum class Calendar { israel, diaspora };

MonthSource SourceOf(Calendar calendar, Language language = Language::english) {
  MonthSource source;
  source.city = Jerusalem();
  source.minhag.isDiaspora = calendar == Calendar::diaspora ? 1 : 0;
  source.language = language;
  return source;
}

// With 20 minutes, a reminder for candles at 6:43p falls due at 6:23p.
constexpr ReminderSettings kRemindersOn{.enabled = true, .minutes = 20};

// Fixed to 12 hours without seconds, the style of the expected texts such as "6:23p", whatever
// style the source has.
std::string ClockOf(CivilDateTime time) {
  return FormatClockTime(time, {.showSeconds = false, .use24Hour = false});
}

TEST(TrayModelTest, FaceShowsTheHebrewDateItsHolidayAndTheEveningsTime) {
  struct Case {
    const char* why;
    Calendar calendar;
    CivilDateTime now;
    std::string iconText;
    std::vector<std::string> tooltip;
  };
  const Case cases[] = {
      {"Rosh Hodesh on Shabbat",
       Calendar::israel,
       Day(2024, 11, 2, 12),
       "1",
       {"Shabbat, Heshvan 1, 5785", "Rosh Hodesh", "Shabbat ends at 5:34p"}},
      {"a weekday without a holiday has the date alone",
       Calendar::diaspora,
       Day(2024, 12, 17, 12),
       "16",
       {"Yom Shlishi, Kislev 16, 5785"}},
      {"Erev Rosh Hashana lights before sunset",
       Calendar::diaspora,
       Day(2024, 10, 2, 0, 0),
       "29",
       {"Yom Revii, Elul 29, 5784", "Erev Rosh Hashana", "Light Candles at 6:04p"}},
      {"the second night of Rosh Hashana is lit after nightfall",
       Calendar::diaspora,
       Day(2024, 10, 3, 23, 59),
       "1",
       {"Yom Hamishi, Tishri 1, 5785", "Rosh Hashana - day 1", "Light Candles at 7:06p"}},
      {"a Shabbat says when it ends",
       Calendar::diaspora,
       Day(2024, 10, 5, 12),
       "3",
       {"Shabbat, Tishri 3, 5785", "Shabbat ends at 7:04p", "Kiddush Levana from 4:01a"}},
      {"Diaspora: the seventh day of Pessah on Shabbat leads into Yom Tov",
       Calendar::diaspora,
       Day(2025, 4, 19, 12),
       "21",
       {"Shabbat, Nisan 21, 5785", "Pessah - day 7 - Omer 6", "Light Candles at 7:56p"}},
      {"Israel: the same Shabbat ends the festival",
       Calendar::israel,
       Day(2025, 4, 19, 12),
       "21",
       {"Shabbat, Nisan 21, 5785", "Pessah - day 7 - Omer 6", "Shabbat ends at 7:56p"}},
      {"Diaspora: the eighth day of Pessah is Yom Tov",
       Calendar::diaspora,
       Day(2025, 4, 20, 12),
       "22",
       {"Yom Rishon, Nisan 22, 5785", "Pessah - day 8 - Omer 7", "Yom Tov ends at 7:57p"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TrayFace face = TrayModel(SourceOf(c.calendar), {}).FaceOn(c.now);
    EXPECT_EQ(face.iconText, c.iconText);
    EXPECT_EQ(face.tooltipLines, c.tooltip);
  }
}

// The face tells the end of Shabbat, and the candles of the second night, by the rule chosen.
TEST(TrayModelTest, TheFaceEndsShabbatByTheRuleOfTheEnd) {
  for (const HolyDayEndRule rule :
       {HolyDayEndRule::minutes, HolyDayEndRule::degrees, HolyDayEndRule::seventyTwoMinutes}) {
    SCOPED_TRACE(static_cast<int>(rule));
    MonthSource source = SourceOf(Calendar::diaspora);
    source.minhag.yomTovEndRule = static_cast<int>(rule);
    const TrayModel model(source, {});
    const auto endOn = [&](CivilDateTime date) {
      const DayTimes times = SunTimesInCity(source.city, date, source.zoneRules, source.minhag);
      const CivilDateTime sunset = *SunsetOf(times);
      switch (rule) {
        case HolyDayEndRule::degrees:
          return *times.EveningAtDepression(8.5);
        case HolyDayEndRule::seventyTwoMinutes:
          return sunset + MinutesSpan(72);
        case HolyDayEndRule::minutes:
          break;
      }
      return sunset + MinutesSpan(45);
    };
    const CivilDateTime shabbat = Day(2024, 10, 5);
    EXPECT_EQ(model.FaceOn(shabbat + TimeSpan(0.5)).tooltipLines[1],
              "Shabbat ends at " + ClockOf(endOn(shabbat)));
    const CivilDateTime roshHashana = Day(2024, 10, 3);
    EXPECT_EQ(model.FaceOn(roshHashana + TimeSpan(0.5)).tooltipLines.back(),
              "Light Candles at " + ClockOf(endOn(roshHashana)));
  }
}

TEST(TrayModelTest, HebrewFaceWritesTheDayInLettersAndEveryLineInHebrew) {
  MonthSource source = SourceOf(Calendar::diaspora, Language::hebrew);
  source.timeStyle.use24Hour = true;
  const TrayFace face = TrayModel(source, {}).FaceOn(Day(2024, 10, 5, 12));
  EXPECT_EQ(face.iconText, "ג׳");
  ASSERT_EQ(face.tooltipLines.size(), 3u);
  EXPECT_EQ(face.tooltipLines[0], "שבת, ג׳ תשרי תשפ״ה");
  EXPECT_EQ(face.tooltipLines[1], "צאת שבת בשעה 19:04");
  EXPECT_EQ(face.tooltipLines[2], "קידוש לבנה מ־04:01");

  const TrayFace fifteenth = TrayModel(source, {}).FaceOn(Day(2025, 4, 13, 12));
  EXPECT_EQ(fifteenth.iconText, "ט״ו");
}

TEST(TrayModelTest, MidnightSunHasNoCandleLightingToShowOrRemindOf) {
  MonthSource source = SourceOf(Calendar::diaspora);
  source.city = Tromso();
  const TrayModel model(source, kRemindersOn);
  const CivilDateTime friday = Day(2025, 6, 20, 8, 0);
  const TrayFace face = model.FaceOn(friday);
  ASSERT_FALSE(face.tooltipLines.empty());
  EXPECT_EQ(face.tooltipLines.back(), "Light Candles: no time today");
  // The next Friday is under the midnight sun as well, so the week ahead has nothing.
  EXPECT_FALSE(model.NextReminder(friday).has_value());
}

TEST(TrayModelTest, RemindsTheChosenMinutesBeforeCandleLighting) {
  struct Case {
    const char* why;
    Calendar calendar;
    CivilDateTime now;
    std::string due;  // the date and clock of the reminder
    std::string text;
  };
  const Case cases[] = {
      {"a Friday", Calendar::israel, Day(2025, 4, 4, 9, 0), "2025-04-04 6:23p",
       "Light Candles at 6:43p"},
      {"the eve of Rosh Hashana, a Wednesday", Calendar::diaspora, Day(2024, 10, 2, 9, 0),
       "2024-10-02 5:44p", "Light Candles at 6:04p"},
      {"Diaspora: Yom Tov after Shabbat is lit after nightfall", Calendar::diaspora,
       Day(2025, 4, 19, 9, 0), "2025-04-19 7:36p", "Light Candles at 7:56p"},
      {"a reminder just past is not given again; the next evening's follows", Calendar::diaspora,
       Day(2024, 10, 2, 17, 46), "2024-10-03 6:46p", "Light Candles at 7:06p"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::optional<TrayReminder> reminder =
        TrayModel(SourceOf(c.calendar), kRemindersOn).NextReminder(c.now);
    ASSERT_TRUE(reminder.has_value());
    EXPECT_EQ(reminder->due.ShortDateText() + ' ' + ClockOf(reminder->due), c.due);
    EXPECT_EQ(reminder->title, "Candle lighting");
    EXPECT_EQ(reminder->text, c.text);
  }
}

// After the last day of Pessah the Israel calendar has no Yom Tov, so its next candles are
// Friday's; the time is the month page's, from the one rule both use.
TEST(TrayModelTest, IsraelsNextCandlesAfterPessahAreFridaysAsTheMonthPageHasThem) {
  const MonthSource source = SourceOf(Calendar::israel);
  const std::optional<TrayReminder> reminder =
      TrayModel(source, kRemindersOn).NextReminder(Day(2025, 4, 19, 9, 0));
  ASSERT_TRUE(reminder.has_value());
  EXPECT_EQ(reminder->due.Date(), CivilDateTime::FromParts(2025, 4, 25));
  const std::optional<MonthPage> page = ComposeMonth(2025, 4, source);
  ASSERT_TRUE(page.has_value());
  const std::string& candles = page->cells.at(24).candles;  // "Candles 6:..p"
  ASSERT_TRUE(candles.starts_with("Candles ")) << candles;
  EXPECT_EQ(reminder->text, "Light Candles at " + candles.substr(8));
  EXPECT_EQ(ClockOf(reminder->due + MinutesSpan(20)), candles.substr(8));
}

TEST(TrayModelTest, RemindsOnTheEveOfAPersonalDate) {
  TempFolder documents;
  PersonalDateStore dates(documents.Path());
  // A birthday of 16 Kislev, on Tuesday 17 December 2024 in 5785; and one of 7 Nisan, which
  // in 5785 is Shabbat 5 April 2025.
  ASSERT_TRUE(dates.SaveDate(CivilDateTime::FromParts(1990, 12, 3), "Dana", ""));
  ASSERT_TRUE(dates.SaveDate(CivilDateTime::FromParts(2025, 4, 5), "Avi", ""));
  MonthSource source = SourceOf(Calendar::israel);
  source.personalDates = &dates;
  const TrayModel model(source, kRemindersOn);

  // A weekday's eve: the day begins at sunset.
  const std::optional<TrayReminder> dana = model.NextReminder(Day(2024, 12, 16, 9, 0));
  ASSERT_TRUE(dana.has_value());
  const std::optional<CivilDateTime> sunset = SunsetInCity(
      Jerusalem(), CivilDateTime::FromParts(2024, 12, 16), source.zoneRules, source.minhag);
  ASSERT_TRUE(sunset.has_value());
  EXPECT_EQ(dana->due, *sunset - MinutesSpan(20));
  EXPECT_EQ(dana->title, "Dana");
  EXPECT_EQ(dana->text, "Dana begins this evening at " + ClockOf(*sunset));

  // A Friday's eve: Shabbat and the date begin at candle lighting, in one reminder.
  const std::optional<TrayReminder> avi = model.NextReminder(Day(2025, 4, 4, 9, 0));
  ASSERT_TRUE(avi.has_value());
  EXPECT_EQ(avi->title, "Reminder");
  EXPECT_EQ(avi->text, "Light Candles at 6:43p\nAvi begins this evening at 6:43p");
}

TEST(TrayModelTest, NoReminderWhileTheyAreOff) {
  const TrayModel model(SourceOf(Calendar::israel), ReminderSettings{});
  EXPECT_FALSE(model.NextReminder(Day(2025, 4, 4, 9, 0)).has_value());
}

TEST(TrayModelTest, TheFaceTurnsAtMidnight) {
  EXPECT_EQ(TrayModel::NextDayTurn(Day(2025, 4, 4, 23, 59)), CivilDateTime::FromParts(2025, 4, 5));
  EXPECT_EQ(TrayModel::NextDayTurn(Day(2025, 4, 5, 0, 0)), CivilDateTime::FromParts(2025, 4, 6));
}

TEST(TrayModelTest, MenuOffersTheWindowItsViewsAndTheRemindersInTheLanguage) {
  const std::vector<TrayMenuEntry> english = TrayModel(SourceOf(Calendar::israel), {}).Menu();
  const std::vector<TrayMenuEntry> hebrew =
      TrayModel(SourceOf(Calendar::israel, Language::hebrew), {}).Menu();
  // The loop below reads both menus by one index, so different lengths must stop the test here.
  ASSERT_EQ(english.size(), hebrew.size());
  EXPECT_EQ(english.front().command, TrayCommand::showWindow);
  EXPECT_EQ(english.back().command, TrayCommand::quit);
  for (std::size_t i = 0; i < english.size(); ++i) {
    SCOPED_TRACE(english[i].text);
    EXPECT_EQ(english[i].command, hebrew[i].command);
    // Each entry must differ between the languages, so one left untranslated fails. An entry with
    // an empty text in both menus would fail as well.
    EXPECT_NE(english[i].text, hebrew[i].text);
  }
  EXPECT_EQ(english[1].text, "Main View");
  EXPECT_EQ(hebrew[1].text, "השבת הקרובה");
}

TEST(ReminderSettingsTest, StoredChoiceReadsBackAndDamagedValuesReadAsDefaults) {
  TempFolder temp;
  RegistryStore store{temp / "registry.sqlite3"};
  EXPECT_EQ(LoadReminderSettings(store), ReminderSettings{});
  EXPECT_FALSE(LoadReminderSettings(store).enabled);

  const ReminderSettings chosen{.enabled = true, .minutes = 45};
  ASSERT_TRUE(SaveReminderSettings(store, chosen));
  // A second store object on the same file reads the choice, which shows that it reached the disk.
  EXPECT_EQ(LoadReminderSettings(RegistryStore{temp / "registry.sqlite3"}), chosen);

  // Minutes out of range are refused, not pulled to a limit, and the earlier choice of 45 stays
  // stored.
  EXPECT_FALSE(SaveReminderSettings(store, {.enabled = true, .minutes = 241}));
  EXPECT_FALSE(SaveReminderSettings(store, {.enabled = true, .minutes = -1}));
  EXPECT_EQ(LoadReminderSettings(store), chosen);

  // Written by another program: a flag that is not 0 or 1, minutes off the range.
  ASSERT_TRUE(store.WriteInt(ReminderSettings::kSection, "Enabled", 7));
  ASSERT_TRUE(store.WriteInt(ReminderSettings::kSection, "Minutes", 1000));
  // Loading is as strict as saving: 7 does not count as "on", and 1000 minutes give way to the
  // default.
  EXPECT_EQ(LoadReminderSettings(store), ReminderSettings{});
}

}  // namespace
}  // namespace orelin

namespace orelin {
namespace {

// The face tells the moon and Hanukkah as it tells the evening's time: the molad on Shabbat
// Mevarchim with the days of Rosh Hodesh, the first evening and the last moment of Kiddush
// Levana on their nights, and the evening's Hanukkah candles, the eve's "first candle tonight".
TEST(TrayModelTest, FaceTellsTheMoladKiddushLevanaAndHanukkahsCandles) {
  struct Case {
    const char* why;
    CivilDateTime now;
    std::vector<std::string> tooltip;
  };
  const Case cases[] = {
      {"Shabbat Mevarchim of Kislev",
       Day(2024, 11, 30, 12),
       {"Shabbat, Heshvan 29, 5785", "Shabbat ends at 5:20p",
        "Molad Kislev: Yom Rishon, 4:49 and 15 chalakim",
        "Rosh Hodesh Kislev will be on Yom Rishon and Yom Sheni"}},
      {"the last night of Kiddush Levana of Kislev",
       Day(2024, 12, 15, 12),
       {"Yom Rishon, Kislev 14, 5785", "Kiddush Levana until 10:50p"}},
      {"the eve of Hanukkah",
       Day(2024, 12, 25, 12),
       {"Yom Revii, Kislev 24, 5785", "Erev Chanuka", "Hanukkah: first candle tonight at 5:06p"}},
      {"Hanukkah's Friday lights before the Shabbat candles",
       Day(2024, 12, 27, 12),
       {"Yom Shishi, Kislev 26, 5785", "Chanuka - day 2", "Light Candles at 4:25p",
        "Hanukkah: light 3 candles at 4:25p"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(TrayModel(SourceOf(Calendar::israel), {}).FaceOn(c.now).tooltipLines, c.tooltip);
  }
  // Left out with the kinds of the views, as the notes leave them.
  MonthSource source = SourceOf(Calendar::israel);
  source.kinds = AllItemKinds() & ~(KindBit(ItemKind::moon) | KindBit(ItemKind::minorHoliday));
  EXPECT_EQ(TrayModel(source, {}).FaceOn(Day(2024, 11, 30, 12)).tooltipLines.size(), 2u);
  EXPECT_EQ(TrayModel(source, {}).FaceOn(Day(2024, 12, 25, 12)).tooltipLines,
            std::vector<std::string>{"Yom Revii, Kislev 24, 5785"});
}

// The face tells only the kinds the views show: Rosh Hodesh and the evening's time go with
// theirs, a holiday of a kind left out with its own, the Omer's count with the Omer's.
TEST(TrayModelTest, FaceShowsTheKindsChosen) {
  struct Case {
    ItemKinds leftOut;
    CivilDateTime now;
    std::vector<std::string> tooltip;
  };
  const Case cases[] = {
      {KindBit(ItemKind::roshHodesh) | KindBit(ItemKind::candles),
       Day(2024, 11, 2, 12),
       {"Shabbat, Heshvan 1, 5785"}},
      {KindBit(ItemKind::omer),
       Day(2025, 4, 20, 12),
       {"Yom Rishon, Nisan 22, 5785", "Pessah - day 8", "Yom Tov ends at 7:57p"}},
      {KindBit(ItemKind::yomTov),
       Day(2025, 4, 20, 12),
       {"Yom Rishon, Nisan 22, 5785", "Omer 7", "Yom Tov ends at 7:57p"}},
  };
  for (const Case& c : cases) {
    MonthSource source = SourceOf(Calendar::diaspora);
    source.kinds = AllItemKinds() & ~c.leftOut;
    EXPECT_EQ(TrayModel(source, {}).FaceOn(c.now).tooltipLines, c.tooltip) << c.leftOut;
  }
}

}  // namespace
}  // namespace orelin
