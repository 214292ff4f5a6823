#include <gtest/gtest.h>

#include <QDateEdit>
#include <QListWidget>
#include <QTest>
#include <sstream>

#include "app/calendar_day_views.h"
#include "app/main_dialog.h"
#include "app/resource_ids.h"
#include "app/window_language.h"
#include "calendar/hebrew_calendar.h"
#include "cli/cli.h"
#include "controls/textured_button.h"
#include "places/cities.h"
#include "platform/clock.h"
#include "platform/notifier.h"
#include "settings/settings_records.h"
#include "support/child_processes.h"
#include "support/held_database.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

using namespace std::chrono;

// The window over a settings database and documents folder of its own, on a Friday in Palo
// Alto (the default city), so that the Times view has a candle-lighting row.
class WindowFollowsSettingsTest : public ::testing::Test {
 protected:
  WindowFollowsSettingsTest() {
    SetClockSource(std::ref(clock));
    YearTable().Reset();
  }
  ~WindowFollowsSettingsTest() override { SetClockSource({}); }

  std::unique_ptr<MainDialog> Open() {
    auto dialog = std::make_unique<MainDialog>(services, res::kMainPortrait);
    dialog->show();
    return dialog;
  }

  static QString RowStarting(const MainDialog& dialog, DayView view, const QString& start) {
    const QListWidget* list = dialog.List(view);
    for (int i = 0; list && i < list->count(); ++i) {
      if (list->item(i)->text().startsWith(start)) return list->item(i)->text();
    }
    return {};
  }

  // Lets the window's watcher see a change: true once `shows` holds, false after five seconds.
  static bool Eventually(const std::function<bool()>& shows) {
    for (int waited = 0; waited < 5000; waited += 20) {
      if (shows()) return true;
      QTest::qWait(20);
    }
    return shows();
  }

  // orelin-cli in a process of its own, on the window's settings database.
  bool RunCliProcess(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--registry", registryFile.string()});
    return RunInChildProcesses(1, [&args](int) {
      std::ostringstream out, err;
      return cli::RunCli(args, out, err) == cli::kExitOk;
    });
  }

  ManualClock clock{LocalTimePoint(local_days{2024y / November / 1} + 12h)};
  TempFolder folder;
  std::filesystem::path registryFile = folder / "registry.sqlite3";
  AppServices services = CalendarServices(registryFile, folder.Path());
  RecordingNotifier notifier;
  ScopedNotifier scopedNotifier{notifier};
};

TEST_F(WindowFollowsSettingsTest, ACustomChangedInTheStoreOrByAnotherProcessShowsAtOnce) {
  const auto dialog = Open();
  const QString at18 = RowStarting(*dialog, DayView::times, "Light Candles at ");
  ASSERT_FALSE(at18.isEmpty());

  // As Set Minhagim saves it, through the window's own store.
  MinhagSettings minhag;
  minhag.Load(*services.registry);
  minhag.candleLightingMinutes = 30;
  ASSERT_TRUE(minhag.Save(*services.registry));
  ASSERT_TRUE(Eventually(
      [&] { return RowStarting(*dialog, DayView::times, "Light Candles at ") != at18; }));
  const QString at30 = RowStarting(*dialog, DayView::times, "Light Candles at ");

  // From another process: back to 18 minutes, then 30 again.
  ASSERT_TRUE(RunCliProcess({"settings", "set", "CandleLighting", "18"}));
  EXPECT_TRUE(Eventually(
      [&] { return RowStarting(*dialog, DayView::times, "Light Candles at ") == at18; }));
  ASSERT_TRUE(RunCliProcess({"settings", "set", "CandleLighting", "30"}));
  EXPECT_TRUE(Eventually(
      [&] { return RowStarting(*dialog, DayView::times, "Light Candles at ") == at30; }));
}

// The window speaks the language of the settings: the one it speaks already changes nothing,
// another one closes it, to be built anew in it (by RunApplication, on the same day and view).
TEST_F(WindowFollowsSettingsTest, ALanguageChosenElsewhereBuildsTheWindowAnew) {
  const auto dialog = Open();
  dialog->RunCommand(res::kTimesViewButton);
  const QString at18 = RowStarting(*dialog, DayView::times, "Light Candles at ");
  RegistryStore other(registryFile);
  const Language built = WindowLanguage(other);
  ASSERT_TRUE(SaveLanguageSetting(other, LanguageCode(built)));
  ASSERT_TRUE(other.WriteInt("Minhag", "CandleLighting", 30));
  ASSERT_TRUE(Eventually(
      [&] { return RowStarting(*dialog, DayView::times, "Light Candles at ") != at18; }));
  EXPECT_TRUE(dialog->isVisible());

  ASSERT_TRUE(SaveLanguageSetting(other, built == Language::hebrew ? "en" : "he"));
  ASSERT_TRUE(Eventually([&] { return !dialog->isVisible(); }));
  EXPECT_EQ(dialog->result(), MainDialog::kLanguageChanged);

  // The new window takes over the day and the view.
  MainDialog again(services, res::kMainPortrait);
  again.ShowDay(dialog->ShownDate() + TimeSpan(3.0), dialog->SelectedView());
  EXPECT_EQ(again.SelectedView(), DayView::times);
  EXPECT_EQ(again.DatePicker()->date(), QDate(2024, 11, 4));
}

// Another program holding the settings must not make the window show the default city's times
// as the user's: the views say so, and the window tries again until the database is free.
TEST_F(WindowFollowsSettingsTest, ABusyDatabaseIsSaidAndTheWindowTriesAgain) {
  ASSERT_TRUE(services.registry->WriteInt("Minhag", "CandleLighting", 30));
  // The window's own store waits only briefly for the lock, as the held database asks.
  ::setenv("ORELIN_SETTINGS_BUSY_TIMEOUT_MS", "200", 1);
  AppServices busyServices = CalendarServices(registryFile, folder.Path());
  MainDialog dialog(busyServices, res::kMainPortrait);
  dialog.show();
  const QString at30 = RowStarting(dialog, DayView::times, "Light Candles at ");
  ASSERT_FALSE(at30.isEmpty());
  {
    HeldDatabase held(registryFile);
    ASSERT_TRUE(held.Held());
    dialog.RefreshViews();
    EXPECT_EQ(RowStarting(dialog, DayView::main, "The settings database is busy"),
              "The settings database is busy:");
    EXPECT_EQ(dialog.List(DayView::times)->count(), 0);
  }
  EXPECT_TRUE(
      Eventually([&] { return RowStarting(dialog, DayView::times, "Light Candles at ") == at30; }));
  EXPECT_TRUE(RowStarting(dialog, DayView::main, "The settings database is busy").isEmpty());
}

TEST_F(WindowFollowsSettingsTest, DisplayOptionsAndTheCalendarChangedByAnotherProcessShow) {
  const auto dialog = Open();
  // 16 Nisan 5785: the second day of Pessah abroad, Hol HaMoed in Israel.
  dialog->DatePicker()->setDate(QDate(2025, 4, 14));
  const auto caption = [&] { return dialog->HebrewDateButton()->text(); };
  ASSERT_TRUE(caption().contains("Pessah - day 2")) << caption().toStdString();

  ASSERT_TRUE(RunCliProcess({"settings", "set", "bIsDiaspora", "0"}));
  EXPECT_TRUE(Eventually([&] { return caption().contains("Pessah - Hol Hamoed - day 1"); }))
      << caption().toStdString();

  // Times with seconds ("7:19:36a") lose them.
  const auto sunrise = [&] { return RowStarting(*dialog, DayView::times, "Sunrise"); };
  const QString withSeconds = sunrise();
  ASSERT_EQ(withSeconds.count(':'), 3) << withSeconds.toStdString();
  ASSERT_TRUE(RunCliProcess({"settings", "set", "Seconds", "0"}));
  EXPECT_TRUE(Eventually([&] { return sunrise().count(':') == 2; })) << sunrise().toStdString();
  EXPECT_FALSE(dialog->Options().seconds);
}

// In the last half second of a day its parts round to the next day; the window still shows,
// and steps from, the day itself.
TEST_F(WindowFollowsSettingsTest, TheLastHalfSecondOfADayIsStillThatDay) {
  clock.Set(LocalTimePoint(local_days{2024y / October / 31} + 23h + 59min + 59s + 600ms));
  const auto dialog = Open();
  const auto shows = [&](QDate date) {
    EXPECT_EQ(dialog->DatePicker()->date(), date);
    EXPECT_EQ(dialog->ShownDate(), CivilDateTime::FromParts(date.year(), date.month(), date.day()));
    EXPECT_TRUE(
        dialog->HebrewDateButton()->text().contains(date == QDate(2024, 10, 31)  ? "Tishri 29"
                                                    : date == QDate(2024, 11, 1) ? "Tishri 30"
                                                                                 : "Tishri 28"))
        << dialog->HebrewDateButton()->text().toStdString();
  };
  shows(QDate(2024, 10, 31));
  QTest::mouseClick(dialog->Control(res::kNextDayButton), Qt::LeftButton);
  shows(QDate(2024, 11, 1));
  QTest::mouseClick(dialog->Control(res::kPreviousDayButton), Qt::LeftButton);
  QTest::mouseClick(dialog->Control(res::kPreviousDayButton), Qt::LeftButton);
  shows(QDate(2024, 10, 30));
  QTest::mouseClick(dialog->Control(res::kTodayButton), Qt::LeftButton);
  shows(QDate(2024, 10, 31));
}

// A damaged settings file: the window says so, shows the defaults for this run from a database
// of its own, and writes nothing over the damaged file; a sound one is used as it is.
TEST(RegistryFileForThisRunTest, ADamagedFileIsToldAndStoodInForWithoutAWrite) {
  TempFolder folder;
  TempFolder standIn;
  RecordingNotifier notifier;
  const ScopedNotifier scoped(notifier);
  const std::filesystem::path damaged = folder / "registry.sqlite3";
  WriteRandomFile(damaged, 8192);
  const std::string before = FileBytes(damaged);
  const std::filesystem::path used =
      RegistryFileForThisRun(damaged, standIn.Path(), Language::english);
  EXPECT_EQ(used, standIn / "registry.sqlite3");
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_EQ(notifier.messages[0].text,
            damaged.string() +
                " is not a settings database (file is not a database); Orelin left it as it is. "
                "This run shows the default settings and keeps none of their changes.");
  {
    CalendarDayViews views(used, folder / "Documents");
    ASSERT_TRUE(SaveLastCityIndex(views.Registry(), 191));
  }
  EXPECT_EQ(FileBytes(damaged), before);

  const std::filesystem::path sound = folder / "sound.sqlite3";
  ASSERT_TRUE(RegistryStore(sound).WriteInt("Minhag", "CandleLighting", 40));
  EXPECT_EQ(RegistryFileForThisRun(sound, standIn.Path(), Language::english), sound);
  EXPECT_EQ(notifier.messages.size(), 1u);
}

}  // namespace
}  // namespace orelin
