// The screen models in Hebrew: every text for people in Hebrew letters, the numbers as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/notifier.h"
#include "platform/texts.h"
#include "settings/settings_records.h"
#include "support/civil_days.h"
#include "support/printed_ids.h"
#include "support/temp_folder.h"
#include "views/city_dialogs.h"
#include "views/coming_years.h"
#include "views/date_picker.h"
#include "views/date_wizard.h"
#include "views/day_views.h"
#include "views/export_dialog.h"
#include "views/omer_calendar.h"
#include "views/settings_dialogs.h"
#include "views/year_report.h"

namespace orelin {
namespace {

CityRecord Jerusalem() {
  return CityRecord{31.78, 35.21, 135, "Jerusalem", "Israel"};
}

// The first Latin letter of a text, or nothing: a text the Hebrew table lacks stays English.
std::string LatinIn(std::string_view text) {
  const std::size_t at = text.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  return at == std::string_view::npos ? "" : std::string(text);
}

class HebrewDayViewsTest : public ::testing::Test {
 protected:
  HebrewDayViewsTest() {
    DisplayOptions options;
    options.zoneRules = false;
    model.SetDisplayOptions(ForLanguage(options, store, Language::hebrew));
  }

  TempFolder folder;
  RegistryStore store{folder / "registry.sqlite3"};
  PersonalDateStore dates{folder.Path()};
  DayViewModel model{Jerusalem, dates, Language::hebrew};
};

// Days that bring out each kind of row: holidays with notes, the Omer with national days, a
// Shabbat with joined portions, Rosh Hodesh, a fast, Hanukkah, and a plain weekday.
TEST_F(HebrewDayViewsTest, EveryRowIsHebrew) {
  struct Case {
    CivilDateTime date;
    std::string_view what;
  };
  const Case cases[] = {
      {Day(2024, 10, 3), "Rosh Hashana"},     {Day(2024, 10, 12), "Yom Kippur on Shabbat"},
      {Day(2024, 10, 24), "Shemini Atseret"}, {Day(2024, 12, 31), "Hanukkah, Rosh Hodesh"},
      {Day(2025, 1, 10), "Fast of Tevet"},    {Day(2025, 3, 14), "Purim"},
      {Day(2025, 4, 12), "Shabbat HaGadol"},  {Day(2025, 4, 13), "Pessah"},
      {Day(2025, 4, 30), "Yom HaZikaron"},    {Day(2025, 5, 3), "Tazria-Metzora"},
      {Day(2025, 5, 16), "Lag BaOmer"},       {Day(2025, 6, 1), "Erev Shavuot"},
      {Day(2025, 8, 3), "Tisha BeAv moved"},  {Day(2025, 8, 20), "a plain Wednesday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DayViews views = model.RefreshViews(c.date);
    EXPECT_EQ(LatinIn(views.caption), "");
    for (const std::string& row : views.main)
      EXPECT_EQ(LatinIn(row), "");
    for (const EventRow& row : views.events)
      EXPECT_EQ(LatinIn(row.text), "");
    // The first row of the times names the city, by its Hebrew name.
    ASSERT_FALSE(views.times.empty());
    EXPECT_EQ(views.times[0], "ירושלים");
    for (const std::string& row : views.times)
      EXPECT_EQ(LatinIn(row), "");
    for (const std::string& row : views.notes)
      EXPECT_EQ(LatinIn(row), "");
  }
}

TEST_F(HebrewDayViewsTest, CaptionAndShabbatReadAsHebrewWritesThem) {
  // 15 Nisan 5785, the first day of Pessah, in Jerusalem with the 24-hour clock.
  const DayViews pessah = model.RefreshViews(Day(2025, 4, 13));
  EXPECT_EQ(pessah.caption, "יום ראשון, ט״ו ניסן תשפ״ה\nפסח - יום א׳\nיום טוב");
  ASSERT_GE(pessah.main.size(), 3u);
  // Israel writes the day first.
  EXPECT_EQ(pessah.main[0], "השבת הקרובה (19/04/2025):");
  EXPECT_EQ(pessah.main[1], "פרשת בשלח, פינחס");
  // Candles are lit on Friday at 17:52 by the zone table's standard time: the 24-hour form,
  // which the 12-hour clock would write 5:52:21p.
  EXPECT_EQ(pessah.main[2], "הדלקת נרות לפני 17:52:21");
}

TEST_F(HebrewDayViewsTest, NotesSayTheEveningsOmerCountAndHowLongAgoADateFell) {
  const DayViews omer = model.RefreshViews(Day(2025, 4, 20));  // 22 Nisan, Omer 7
  ASSERT_FALSE(omer.notes.empty());
  EXPECT_EQ(omer.notes[0], "הערב: היום שמונה ימים שהם שבוע אחד ויום אחד לעומר");

  ASSERT_TRUE(dates.SaveDate(Day(1990, 10, 29), "Avi", "born in Haifa"));
  ASSERT_TRUE(dates.SaveDate(Day(2023, 10, 25), "Bina", ""));
  ASSERT_TRUE(dates.SaveDate(Day(2024, 11, 11), "Chen", ""));
  const DayViews views = model.RefreshViews(Day(2024, 11, 11));
  const std::vector<std::string> firstRows = {"לפני 34 שנים ביום זה (בשנת תשנ״א):",
                                              "Avi",
                                              "born in Haifa",
                                              "בשנה שעברה ביום זה:",
                                              "Bina",
                                              "השנה:",
                                              "Chen"};
  ASSERT_GE(views.notes.size(), firstRows.size());
  EXPECT_EQ(std::vector<std::string>(views.notes.begin(), views.notes.begin() + 7), firstRows);
}

// Two years are one word in Hebrew, "שנתיים", by the catalog's plural rule; three and more
// keep the count.
TEST_F(HebrewDayViewsTest, TwoYearsAgoIsOneWord) {
  ASSERT_TRUE(dates.SaveDate(Day(2022, 11, 4), "Dana", ""));  // 10 Heshvan 5783
  const struct {
    CivilDateTime day;
    std::string firstRow;
  } cases[] = {
      {Day(2024, 11, 11), "לפני שנתיים ביום זה (בשנת תשפ״ג):"},  // 10 Heshvan 5785
      {Day(2025, 11, 1), "לפני 3 שנים ביום זה (בשנת תשפ״ג):"},   // 10 Heshvan 5786
  };
  for (const auto& c : cases) {
    const DayViews views = model.RefreshViews(c.day);
    ASSERT_GE(views.notes.size(), 2u);
    EXPECT_EQ(views.notes[0], c.firstRow);
    EXPECT_EQ(views.notes[1], "Dana");
  }
}

// Hebrew takes the 24-hour clock and day-first dates unless the user stored Europe 0.
TEST(ForLanguageTest, HebrewReadsAnUnsetEuropeAsTwentyFourHours) {
  TempFolder folder;
  RegistryStore store(folder / "registry.sqlite3");
  const DisplayOptions defaults;
  EXPECT_EQ(ForLanguage(defaults, store, Language::english).europe, 0);
  EXPECT_EQ(ForLanguage(defaults, store, Language::hebrew).europe, 1);

  ASSERT_TRUE(store.WriteInt(DisplayOptions::kSection, "Europe", 0));
  DisplayOptions chosen;
  chosen.Load(store);
  EXPECT_EQ(ForLanguage(chosen, store, Language::hebrew).europe, 0);
  ASSERT_TRUE(store.WriteInt(DisplayOptions::kSection, "Europe", 1));
  chosen.Load(store);
  EXPECT_EQ(ForLanguage(chosen, store, Language::english).europe, 1);
}

TEST(HebrewYearReportTest, HeadingsAndRowsAreHebrew) {
  YearReportModel report(HebrewDate::FromParts(5785, kTishri, 1),
                         HebrewCalendar(CalendarSchedule::diaspora), Language::hebrew);
  report.SetParashiotOnly(false);
  const auto headings = report.Headings();
  EXPECT_EQ(headings[0], "תאריך         ");
  EXPECT_EQ(headings[1], "תאריך עברי    ");
  ASSERT_FALSE(report.Rows().empty());
  const ReportRow& first = report.Rows()[0];
  EXPECT_EQ(first.civilText, "ה׳ 03/10/2024");
  EXPECT_EQ(first.hebrewText, "א׳ תשרי");
  EXPECT_EQ(first.parasha, "וירא, פינחס");
  EXPECT_EQ(first.hag, "ראש השנה - יום א׳ (ר״ח)");
  // The numbers of the English report stay as they are.
  YearReportModel english(HebrewDate::FromParts(5785, kTishri, 1),
                          HebrewCalendar(CalendarSchedule::diaspora));
  english.SetParashiotOnly(false);
  EXPECT_EQ(english.Rows()[0].civilText, "Th 10/03/2024");
  EXPECT_EQ(english.Headings()[0], "Date          ");
}

TEST(HebrewOmerCalendarTest, RowsSayTheCountAndTheHoliday) {
  RecordingNotifier notifier;
  ScopedNotifier scoped(notifier);
  TempFolder folder;
  RegistryStore store(folder / "registry.sqlite3");
  OmerCalendarModel omer(store, HebrewDate::FromParts(5785, kTishri, 1),
                         HebrewCalendar(CalendarSchedule::diaspora), Language::hebrew);
  omer.Fill();
  ASSERT_EQ(omer.Rows().size(), 50u);
  const OmerRow& first = omer.Rows()[0];
  EXPECT_EQ(first.dateText, "א׳ 13/04");
  EXPECT_EQ(first.nightText, "היום יום אחד לעומר");
  EXPECT_EQ(first.dayText, "אין");
  EXPECT_EQ(first.notes, "פסח - יום א׳");
  EXPECT_EQ(omer.Rows()[49].dayText, "היום תשעה וארבעים יום שהם שבעה שבועות לעומר");
  EXPECT_EQ(omer.Rows()[49].nightText, "אין");
  EXPECT_EQ(OmerHeadings(Language::hebrew)[1], "תאריך:  ");
}

// A leap year: Adar I and Adar II, the days in letters.
TEST(HebrewDatePickerTest, MonthsAndDaysAreInHebrewLetters) {
  DatePickerModel picker(Day(2024, 3, 24), HebrewCalendar(CalendarSchedule::diaspora),
                         Language::hebrew);  // 14 Adar II 5784
  EXPECT_EQ(picker.MonthName(), "אדר ב׳");
  EXPECT_EQ(picker.Cell(picker.SelectedCell()).caption, "י״ד");
  EXPECT_TRUE(picker.Caption().starts_with("יום ראשון, י״ד אדר ב׳ תשפ״ד\nפורים"))
      << picker.Caption();
  const std::vector<PickerMonth> menu = picker.MonthMenu();
  ASSERT_EQ(menu.size(), 13u);
  EXPECT_EQ(menu[5].name, "אדר א׳");
  EXPECT_EQ(menu[6].name, "אדר ב׳");
  EXPECT_EQ(picker.GoToYear("abc").message, "יש להקליד שנה עברית מ־3861 עד 7189.");
}

// The replies of the dialogs' models refuse, ask and tell in Hebrew, and keep the field at fault.
TEST(HebrewRepliesTest, RefusalsAndQuestionsAreHebrew) {
  TempFolder folder;
  RegistryStore store(folder / "registry.sqlite3");
  PersonalDateStore dates(folder.Path());
  const Language he = Language::hebrew;

  MinhagSettingsModel minhag(store, ".", false, he);
  const Reply badMinutes = minhag.Accept({{res::kCandleLightingBox, "12.5"}}, store);
  EnterLocationModel location(store, Jerusalem(), Day(2025, 4, 13), ".", he);
  const Reply badLatitude =
      location.Accept({{res::kCityNameBox, "Safed"}, {res::kLatitudeBox, "צפון"}});
  DateWizard wizard = DateWizard::ForAdd(dates, Day(2025, 4, 13), he);
  EXPECT_EQ(wizard.Values().name, "הקלידו כאן את שם האירוע");
  wizard.Next();
  ASSERT_TRUE(wizard.TakeDate(Day(2025, 4, 13)).IsDone());
  const Reply badName = wizard.TakeName("..");

  struct Case {
    const char* what;
    Reply reply;
    ControlId focus;
  };
  const Case cases[] = {
      {"a whole number of minutes", badMinutes, res::kCandleLightingBox},
      {"a latitude that is no number", badLatitude, res::kLatitudeBox},
      {"a name that cannot be a file's", badName, ControlId{}},
      {"the city list's built-in cities",
       SetCityModel(store, Day(2025, 4, 13), {}, {}, he).DeleteCity(1), ControlId{}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.reply.kind, Reply::Kind::refused) << c.what;
    EXPECT_FALSE(c.reply.Closes()) << c.what;
    EXPECT_EQ(c.reply.focusControl, c.focus) << c.what;
    EXPECT_EQ(LatinIn(c.reply.message), "") << c.what;
    EXPECT_NE(c.reply.message.find("\xD7"), std::string::npos) << c.what;
  }
  // The typed text is quoted as it was typed.
  EXPECT_NE(badLatitude.message.find("\"צפון\""), std::string::npos) << badLatitude.message;
}

// The export's words and the new date's name are kept as named texts, which the scan of Tr's
// literals cannot see: each must have its Hebrew all the same.
TEST(HebrewRepliesTest, TheNamedTextsHaveHebrew) {
  for (const std::string_view text : {kExportErrorCaption, kReExportNote, kExportStoppedMessage,
                                      kExportingText, kRemovingText, kStoppingText, kNewDateName}) {
    EXPECT_EQ(LatinIn(Tr(Language::hebrew, text)), "") << text;
  }
  ExportDialogModel model(Day(2025, 4, 13));
  model.options.language = Language::hebrew;
  EXPECT_EQ(ExportProgressText(model, false), Tr(Language::hebrew, kExportingText));
  EXPECT_EQ(ExportProgressText(model, true), Tr(Language::hebrew, kStoppingText));
  for (const DateKind kind : {DateKind::birthday, DateKind::yahrzeit, DateKind::other})
    EXPECT_EQ(LatinIn(Tr(Language::hebrew, DateKindName(kind))), "") << DateKindName(kind);
}

// A yahrzeit's coming years name the evening it begins, in Hebrew letters and words.
TEST(HebrewRepliesTest, ComingYearsAreHebrew) {
  const std::vector<std::string> lines = ComingYearLines(DateKind::yahrzeit, Day(2020, 3, 1), false,
                                                         Day(2025, 1, 1), 1, {}, Language::hebrew);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "ה׳ אדר תשפ״ה: מהשקיעה של ג׳ 2025-03-04");
  EXPECT_EQ(ComingYearsText("אבא", {}, Language::hebrew),
            "השנים הבאות של אבא:\nאין בשנים שהלוח מכסה");
}

}  // namespace
}  // namespace orelin
