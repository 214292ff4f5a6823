/*
 * Checks the table that YearReportModel makes of one Hebrew year: which days become rows, how the
 * two filters change rows and column order, which row is selected and which date is handed back. A
 * model has no rows to check until Build or one of the filter setters has run, since the setters
 * build the table themselves. Progress goes to a recording sink whose callback can reach back into
 * the model in the middle of a build. The fixture also requires that no test leaves a message with
 * the notifier.
 */
#include "views/year_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "calendar/holiday_table.h"
#include "platform/notifier.h"

namespace orelin {
namespace {

using Texts = std::array<std::string, kReportColumnCount>;

// Counts the steps of a build and can try to change the report while it runs, as a click on a
// check box would.
class RecordingProgress : public ProgressSink {
 public:
  void Begin(int steps) override {
    this->steps = steps;
    ++begun;
  }
  void Step() override {
    ++stepped;
    // The callback is optional and runs after the count, inside the build that called Step, so
    // whatever it does to the report happens while that build is unfinished.
    if (onStep) onStep();
  }
  void End() override { ++ended; }

  // Starts at -1 so that a build that never began differs from one announced with zero steps.
  int steps = -1;
  int begun = 0;
  int stepped = 0;
  int ended = 0;
  std::function<void()> onStep;
};

class YearReportTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(notifier.messages.empty()); }

  RecordingNotifier notifier;
  // Declared after the notifier it is given, so it is destroyed first and never outlives it.
  ScopedNotifier scoped{notifier};
};

TEST_F(YearReportTest, ByDefaultItListsEveryShabbatWithItsReading) {
  // 5784 is a leap year and 5785 is not, so both year shapes are covered.
  for (int year : {5784, 5785}) {
    YearReportModel report(HebrewDate::FromParts(year, 1, 1),
                           HebrewCalendar(CalendarSchedule::diaspora));
    RecordingProgress progress;
    report.Build(&progress);
    EXPECT_FALSE(report.HagimOnly());
    EXPECT_TRUE(report.ParashiotOnly());

    // Every Shabbat of the year has a reading: a weekly portion, a holiday's or Ki-Tissa.
    const CivilDateTime start = HebrewCalendar(CalendarSchedule::diaspora)
                                    .HebrewToCivil(HebrewDate::FromParts(year, 1, 1))
                                    .value();
    // The expected count comes from plain day arithmetic on the civil date, independent of the
    // rows. A Shabbat missing from the report therefore shows up as a difference.
    int shabbatot = 0;
    for (int i = 0; i < report.DayCount(); ++i)
      shabbatot += (start + TimeSpan(i)).DayOfWeek() == kShabbat;
    EXPECT_EQ(static_cast<int>(report.Rows().size()), shabbatot) << year;
    for (const ReportRow& row : report.Rows()) {
      EXPECT_EQ(row.date.DayOfWeek(), 7);
      EXPECT_TRUE(row.civilText.starts_with("Sa ")) << row.civilText;
      EXPECT_FALSE(row.parasha.empty()) << row.civilText;
    }
    // Progress counts the days examined, not the rows kept: a 355-day year takes 355 steps
    // although only its Shabbatot are listed.
    EXPECT_EQ(progress.steps, report.DayCount());
    EXPECT_EQ(progress.stepped, report.DayCount());
    EXPECT_EQ(progress.ended, 1);
  }
}

TEST_F(YearReportTest, WithNeitherBoxItListsEveryDayOfTheYear) {
  // 5780-5799 hold years of all six lengths.
  std::set<int> lengths;
  for (int year = 5780; year < 5800; ++year) {
    YearReportModel report(HebrewDate::FromParts(year, 1, 1),
                           HebrewCalendar(CalendarSchedule::diaspora));
    // No Build call is needed before reading the rows, because changing the filter builds the
    // table.
    report.SetParashiotOnly(false);
    lengths.insert(report.DayCount());
    // An assertion that stops the test, since front() and back() below are undefined on an empty
    // table.
    ASSERT_EQ(static_cast<int>(report.Rows().size()), report.DayCount()) << year;
    EXPECT_EQ(report.Rows().front().hebrewText, "Tishri 1");
    EXPECT_EQ(report.Rows().back().hebrewText, "Elul 29");
    // The first and last rows are one day fewer apart than the year is long: 355 days span 354.
    EXPECT_EQ(report.Rows().back().date - report.Rows().front().date,
              TimeSpan(report.DayCount() - 1.0));
  }
  EXPECT_EQ(lengths, (std::set<int>{353, 354, 355, 383, 384, 385}));
}

TEST_F(YearReportTest, RowTextsFollowTheColumnsOfTheMode) {
  // The date given is in the second month, yet row 0 is Tishri 1: the report covers the whole year
  // of the date.
  YearReportModel report(HebrewDate::FromParts(5785, 2, 20),
                         HebrewCalendar(CalendarSchedule::diaspora));
  report.SetParashiotOnly(false);
  // 1 Tishri 5785, Thursday 3 October 2024; 30 Kislev, a Rosh Hodesh of Chanuka; 1 Heshvan, a
  // plain Rosh Hodesh.
  EXPECT_EQ(report.RowTexts(0),
            (Texts{"Th 10/03/2024", "Tishri 1", "Vayera PinHas ", "Rosh Hashana - day 1 (R.H.)"}));
  EXPECT_EQ(report.RowTexts(2), (Texts{"Sa 10/05/2024", "Tishri 3", "Haazinu Shabbat Shuva", ""}));
  // With no filter the row index is the day of the year less one. Tishri has 30 days, so index 30
  // is Heshvan 1. Spaces at the ends of the texts count in the comparison.
  EXPECT_EQ(report.RowTexts(30), (Texts{"Sa 11/02/2024", "Heshvan 1", "Noah PinHas ", " (R.H.)"}));
  // A row past the end gives four empty texts instead of failing.
  EXPECT_EQ(report.RowTexts(999), Texts{});

  report.SetHagimOnly(true);
  EXPECT_EQ(report.RowTexts(0),
            (Texts{"Th 10/03/2024", "Rosh Hashana - day 1 (R.H.)", "Vayera PinHas ", "Tishri 1"}));
  for (const ReportRow& row : report.Rows())
    EXPECT_TRUE(IsListed(row.hebrew)) << row.civilText;

  // Both boxes: the Parasha column order, and only listed days with a reading.
  report.SetParashiotOnly(true);
  EXPECT_EQ(report.RowTexts(0),
            (Texts{"Th 10/03/2024", "Vayera PinHas ", "Rosh Hashana - day 1 (R.H.)", "Tishri 1"}));
  EXPECT_EQ(report.Rows().size(), 19u);  // Shavuot's two days read Yitro and Re-eh
  for (const ReportRow& row : report.Rows()) {
    EXPECT_TRUE(IsListed(row.hebrew)) << row.civilText;
    EXPECT_FALSE(row.parasha.empty()) << row.civilText;
  }
}

TEST_F(YearReportTest, LayoutsOfTheThreeModes) {
  struct Case {
    bool hagimOnly, parashiotOnly;
    std::array<ReportColumn, 4> columns;
    std::string_view lastHeading;
    RgbColour background, text;
  };
  using C = ReportColumn;
  // The first two cases expect the same layout: once parashiotOnly is set, hagimOnly no longer
  // affects columns or colours, though it still filters rows.
  const Case cases[] = {
      {false,
       true,
       {C::date, C::parasha, C::hag, C::hebrewDate},
       "Hebrew Date   ",
       {230, 230, 255},
       {0, 0, 255}},
      {true,
       true,
       {C::date, C::parasha, C::hag, C::hebrewDate},
       "Hebrew Date   ",
       {230, 230, 255},
       {0, 0, 255}},
      {true,
       false,
       {C::date, C::hag, C::parasha, C::hebrewDate},
       "Hebrew Date   ",
       {250, 250, 220},
       {10, 10, 10}},
      {false,
       false,
       {C::date, C::hebrewDate, C::parasha, C::hag},
       "Hag               ",
       {255, 230, 150},
       {10, 10, 20}},
  };
  for (const Case& c : cases) {
    const ReportLayout& layout =
        ReportLayoutFor({.hagimOnly = c.hagimOnly, .parashiotOnly = c.parashiotOnly});
    EXPECT_EQ(layout.columns, c.columns);
    // The padding spaces are part of the heading and are compared too.
    EXPECT_EQ(layout.headings[0], "Date          ");
    EXPECT_EQ(layout.headings[3], c.lastHeading);
    EXPECT_EQ(layout.background, c.background);
    EXPECT_EQ(layout.text, c.text);
  }
}

TEST_F(YearReportTest, TheGivenDayIsSelectedAndTheResultIsTheFirstOfTishri) {
  // 5 Tishri 5785 is a Monday, filtered out by "Parashiot Only": row 0 is selected.
  YearReportModel report(HebrewDate::FromParts(5785, 1, 5),
                         HebrewCalendar(CalendarSchedule::diaspora));
  report.Build();
  EXPECT_EQ(report.SelectedRow(), 0);
  report.SetParashiotOnly(false);
  // The rebuild looks for the given day again: 5 Tishri now has a row, at index 4, so the
  // selection moves off row 0.
  EXPECT_EQ(report.SelectedRow(), 4);
  report.SelectRow(10);
  EXPECT_EQ(report.SelectedRow(), 10);
  // An index beyond the 355 rows is ignored and the earlier selection stays.
  report.SelectRow(1000);
  EXPECT_EQ(report.SelectedRow(), 10);

  // 10 Tishri 5785, Yom Kippur on a Saturday, is a row of the default mode.
  YearReportModel yomKippur(HebrewDate::FromParts(5785, 1, 10),
                            HebrewCalendar(CalendarSchedule::diaspora));
  yomKippur.Build();
  EXPECT_EQ(yomKippur.Rows()[static_cast<std::size_t>(yomKippur.SelectedRow())].hebrewText,
            "Tishri 10");
  // The result is 1 Tishri, 3 October, even though the selected row is 10 Tishri, nine days later.
  EXPECT_EQ(yomKippur.ResultDate(), CivilDateTime::FromParts(2024, 10, 3));
}

TEST_F(YearReportTest, TheEdgesOfTheCalendar) {
  const CoveredDayRange coverage = CoveredDays();
  YearReportModel report(HebrewDate::FromParts(coverage.firstYear, 4, 20),
                         HebrewCalendar(CalendarSchedule::diaspora));
  report.SetParashiotOnly(false);
  ASSERT_FALSE(report.Rows().empty());
  EXPECT_EQ(report.Rows().front().date, coverage.first);
  EXPECT_EQ(report.ResultDate(), coverage.first);

  YearReportModel last(HebrewDate::FromParts(coverage.lastYear, 1, 1),
                       HebrewCalendar(CalendarSchedule::diaspora));
  last.SetParashiotOnly(false);
  EXPECT_EQ(last.Rows().back().date, coverage.last);

  // A year the calendar cannot work out lists nothing and leaves the opener's date alone.
  YearReportModel outside(HebrewDate::FromParts(coverage.lastYear + 1, 1, 1),
                          HebrewCalendar(CalendarSchedule::diaspora));
  // An uncovered year still builds without a message to the notifier, which TearDown would report.
  // Having no rows shows as selection -1 and an invalid result date.
  outside.Build();
  EXPECT_TRUE(outside.Rows().empty());
  EXPECT_EQ(outside.SelectedRow(), -1);
  EXPECT_FALSE(outside.ResultDate().IsValid());
}

TEST_F(YearReportTest, TheCheckBoxesAreIgnoredWhileABuildRuns) {
  YearReportModel report(HebrewDate::FromParts(5785, 1, 1),
                         HebrewCalendar(CalendarSchedule::diaspora));
  RecordingProgress progress;
  int refused = 0;
  progress.onStep = [&] {
    // Asked once per step, and each request must return false, so the refusals add up to the
    // number of days.
    refused += !report.SetHagimOnly(true, &progress);
    EXPECT_TRUE(report.IsBuilding());
  };
  report.Build(&progress);
  EXPECT_EQ(refused, report.DayCount());
  EXPECT_FALSE(report.HagimOnly());
  EXPECT_FALSE(report.IsBuilding());
  // The refused calls were given the same sink, so a nested build would have raised this count
  // above one.
  EXPECT_EQ(progress.begun, 1);
  EXPECT_EQ(progress.ended, 1);

  // Toggling again and again rebuilds the same table.
  progress.onStep = nullptr;
  // Each round switches the filter on and off again, ending in the mode this count was taken in.
  // Rows left over from an earlier build would make the final count larger.
  const std::size_t rows = report.Rows().size();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(report.SetHagimOnly(true, &progress));
    EXPECT_TRUE(report.SetHagimOnly(false, &progress));
  }
  EXPECT_EQ(report.Rows().size(), rows);
}

}  // namespace
}  // namespace orelin
