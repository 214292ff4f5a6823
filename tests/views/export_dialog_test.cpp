#include "views/export_dialog.h"

#include <gtest/gtest.h>

#include "export/ics_calendar_store.h"
#include "support/temp_folder.h"
#include "views/day_navigation.h"

namespace orelin {
namespace {

CivilDateTime Day(int year, int month, int day, int hour = 0, int minute = 0) {
  return CivilDateTime::FromParts(year, month, day, hour, minute);
}

class RecordingProgress : public ProgressSink {
 public:
  void Begin(int steps) override {
    range = steps;
    ++opened;
  }
  void Step() override { ++steps; }
  void End() override { ++closed; }
  int range = -1;
  int steps = 0;
  int opened = 0;
  int closed = 0;
};

TEST(ExportDialogModelTest, OpensOnNowAndAYearLaterWithTheDefaults) {
  const ExportDialogModel model(Day(2024, 11, 8, 14, 30));
  EXPECT_EQ(model.StartDate(), Day(2024, 11, 8, 14, 30));
  EXPECT_EQ(model.EndDate(), Day(2025, 11, 8, 14, 30));
  EXPECT_EQ(model.options, ExportOptions{});
  EXPECT_TRUE(model.options.exportPersonalDates && model.options.exportShabbats &&
              model.options.exportHolidays && model.options.fullLengthYomTov);
  EXPECT_FALSE(model.options.setReminder || model.options.exportAllDays);
  EXPECT_FALSE(model.removeExported);
}

TEST(ExportDialogModelTest, DatesStayWithinTheCoveredDays) {
  ExportDialogModel model(Day(3429, 6, 1, 9));
  EXPECT_EQ(model.EndDate(), LastCoveredDay() + TimeSpan::FromParts(0, 9, 0, 0));
  model.SetStartDate(Day(100, 5, 5, 7));
  EXPECT_EQ(model.StartDate(), FirstCoveredDay() + TimeSpan::FromParts(0, 7, 0, 0));
}

class ExportCommandTest : public ::testing::Test {
 protected:
  TempFolder folder;
  PersonalDateStore dates{folder.Path()};
  IcsCalendarStore store{folder / "Orelin.ics"};
  ExportSource source =
      ExportSourceOfCity(CityRecord{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"},
                         ZoneRules::database, MinhagSettings{});
  RecordingProgress progress;
};

TEST_F(ExportCommandTest, TheProgressBarCountsTheDaysAndClosesAtTheEnd) {
  ExportDialogModel model(Day(2024, 11, 10, 20));
  model.SetEndDate(Day(2024, 11, 8, 6));  // swapped, and a later time on the first day
  const ExportCommandResult result = RunExportCommand(model, source, dates, store, &progress);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(progress.range, 2);
  EXPECT_EQ(progress.steps, 4);  // once on opening, then once for each of the three days
  EXPECT_EQ(progress.closed, 1);
  EXPECT_EQ(result.message, "2 items written, 0 already there unchanged, 0 removed.");

  model.removeExported = true;
  const ExportCommandResult undone = RunExportCommand(model, source, dates, store, &progress);
  EXPECT_TRUE(undone.ok);
  EXPECT_EQ(undone.message, "2 items of Orelin removed.");
  EXPECT_EQ(progress.closed, 2);
}

TEST_F(ExportCommandTest, TheMessagesSayWhenItemsYouChangedWereKept) {
  ExportDialogModel model(Day(2024, 11, 8));
  model.SetEndDate(Day(2024, 11, 8));
  ASSERT_TRUE(RunExportCommand(model, source, dates, store).ok);
  std::string text = FileBytes(folder / "Orelin.ics");
  text.insert(text.find("SUMMARY:") + 8, "at grandma's - ");
  WriteBytes(folder / "Orelin.ics", text);

  EXPECT_EQ(RunExportCommand(model, source, dates, store).message,
            "0 items written, 0 already there unchanged, 0 removed. Kept 1 item you changed.");
  model.removeExported = true;
  EXPECT_EQ(RunExportCommand(model, source, dates, store).message,
            "0 items of Orelin removed. Kept 1 item you changed.");
  model.removeChanged = true;
  EXPECT_EQ(RunExportCommand(model, source, dates, store).message, "1 item of Orelin removed.");
}

TEST_F(ExportCommandTest, AFailureComesBackAsItsMessageAndClosesTheProgress) {
  WriteBytes(folder / "Orelin.ics", "BEGIN:VCALENDAR\r\n");
  const ExportDialogModel model(Day(2024, 11, 8));
  const ExportCommandResult result = RunExportCommand(model, source, dates, store, &progress);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "The calendar file " + (folder / "Orelin.ics").string() +
                                " cannot be read as a calendar, so Orelin left it as it is.");
  EXPECT_EQ(progress.closed, 1);
}

}  // namespace
}  // namespace orelin
