#include "app/export_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/dialog_controls.h"
#include "app/main_dialog.h"
#include "app/resource_ids.h"
#include "export/ics_calendar_store.h"
#include "places/cities.h"
#include "platform/notifier.h"
#include "support/temp_folder.h"
#include "views/day_navigation.h"

namespace orelin {
namespace {

CivilDateTime Day(int year, int month, int day, int hour = 0) {
  return CivilDateTime::FromParts(year, month, day, hour);
}

class ExportDialogTest : public ::testing::Test {
 protected:
  ExportDialogTest() { dialog.show(); }
  void Click(int id) { QTest::mouseClick(dialog.ControlAs<QPushButton>(id), Qt::LeftButton); }

  ExportDialogModel model{Day(2024, 11, 8, 9)};
  ExportDialog dialog{model};
};

TEST_F(ExportDialogTest, OpensWithTheModelsDatesAndOptions) {
  EXPECT_EQ(dialog.windowTitle(), "Export to Calendar");
  EXPECT_EQ(dialog.DatePicker(res::kExportStartDate)->date(), QDate(2024, 11, 8));
  EXPECT_EQ(dialog.DatePicker(res::kExportEndDate)->date(), QDate(2025, 11, 8));
  const std::pair<int, bool> boxes[] = {
      {res::kExportPersonalDates, true}, {res::kExportShabbats, true},
      {res::kExportHolidays, true},      {res::kExportFullLengthYomTov, true},
      {res::kExportReminder, false},     {res::kExportAllDays, false}};
  for (const auto& [id, checked] : boxes)
    EXPECT_EQ(dialog.CheckBox(id)->isChecked(), checked) << id;
  EXPECT_EQ(dialog.ControlAs<QLabel>(res::kExportNote)->text().toStdString(), kReExportNote);
}

TEST_F(ExportDialogTest, ExportTakesTheValuesAndCloses) {
  dialog.DatePicker(res::kExportStartDate)->setDate(QDate(2025, 3, 1));
  dialog.DatePicker(res::kExportEndDate)->setDate(QDate(2024, 12, 1));
  dialog.CheckBox(res::kExportShabbats)->setChecked(false);
  dialog.CheckBox(res::kExportReminder)->setChecked(true);
  Click(res::kExportButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(model.StartDate(), Day(2025, 3, 1, 9));
  EXPECT_EQ(model.EndDate(), Day(2024, 12, 1, 9));
  EXPECT_FALSE(model.options.exportShabbats);
  EXPECT_TRUE(model.options.setReminder);
  EXPECT_FALSE(model.removeExported);
}

TEST_F(ExportDialogTest, UndoAsksForTheRemovalAndCancelTakesNothing) {
  dialog.CheckBox(res::kExportHolidays)->setChecked(false);
  Click(res::kExportCancel);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(model.options.exportHolidays);

  ExportDialog again(model);
  again.show();
  QTest::mouseClick(again.ControlAs<QPushButton>(res::kExportUndoButton), Qt::LeftButton);
  EXPECT_EQ(again.result(), QDialog::Accepted);
  EXPECT_TRUE(model.removeExported);
}

TEST_F(ExportDialogTest, TheWideLayoutWordsTheFirstLabelShorter) {
  auto* label = dialog.ControlAs<QLabel>(res::kExportFromLabel);
  EXPECT_EQ(label->text(), "Export from:");
  dialog.resize(640, 480);
  EXPECT_EQ(dialog.AppliedTemplate(), res::kExportLandscape);
  EXPECT_EQ(label->text(), "From:");
  dialog.resize(480, 640);
  EXPECT_EQ(label->text(), "Export from:");
}

TEST_F(ExportDialogTest, TheDateFieldsKeepToTheCoveredDays) {
  QDateEdit* start = dialog.DatePicker(res::kExportStartDate);
  EXPECT_EQ(start->minimumDate(), ToQDate(FirstCoveredDay()));
  EXPECT_EQ(start->maximumDate(), ToQDate(LastCoveredDay()));
}

// The window's "Export to Calendar" writes Orelin.ics into the documents folder and says what
// it did; a file that is no calendar is reported under "Orelin Error" and left alone.
TEST(ExportToCalendarTest, TheMenuCommandExportsIntoTheDocumentsFolder) {
  TempFolder folder;
  RecordingNotifier notifier;
  ScopedNotifier scoped(notifier);
  AppServices services;
  services.registry = std::make_shared<RegistryStore>(folder / "registry.sqlite3");
  SaveLastCityIndex(*services.registry, 191);
  services.personalDates = std::make_shared<PersonalDateStore>(folder.Path());
  MainDialog window(services, res::kMainFullScreen);
  window.show();
  EXPECT_TRUE(window.IsCommandAvailable(res::kCmdExport));
  const auto exportAWeek = [] {
    auto* dialog = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    QDateEdit* start = dialog->DatePicker(res::kExportStartDate);
    dialog->DatePicker(res::kExportEndDate)->setDate(start->date().addDays(6));
    QTest::mouseClick(dialog->ControlAs<QPushButton>(res::kExportButton), Qt::LeftButton);
  };

  QTimer::singleShot(0, exportAWeek);
  window.RunCommand(res::kCmdExport);
  const std::string written = FileBytes(folder / "Orelin.ics");
  EXPECT_NE(written.find("SUMMARY:Shabbat "), std::string::npos);
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_EQ(notifier.messages[0].caption, "");
  EXPECT_NE(notifier.messages[0].text.find(" written, "), std::string::npos);

  WriteBytes(folder / "Orelin.ics", "not a calendar");
  QTimer::singleShot(0, exportAWeek);
  window.RunCommand(res::kCmdExport);
  ASSERT_EQ(notifier.messages.size(), 2u);
  EXPECT_EQ(notifier.messages[1].caption, "Orelin Error");
  EXPECT_EQ(FileBytes(folder / "Orelin.ics"), "not a calendar");
}

}  // namespace
}  // namespace orelin
