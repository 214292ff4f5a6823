/*
 * Runs the calendar export through its dialogs, from the choice of dates and items to the written
 * file or server calendar, and checks the model, the settings and the messages along the way.
 * RunCommand blocks while a modal dialog is open, so a test first queues a zero timer that fires
 * inside the dialog's event loop, fills in the fields and presses a button. Messages go to a
 * recording notifier, and files, registry and netrc lie in a temporary folder. The progress tests
 * add a worker thread, which has to stop before its window closes. Fixture members are declared in
 * the order they depend on one another.
 */
#include "app/export_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "app/application.h"
#include "app/calendar_server_dialog.h"
#include "app/dialog_controls.h"
#include "app/main_dialog.h"
#include "app/resource_ids.h"
#include "export/caldav_calendar_store.h"
#include "export/ics_calendar_store.h"
#include "export/server_account.h"
#include "keyring/desktop_secret_store.h"
#include "places/cities.h"
#include "platform/notifier.h"
#include "support/caldav_servers.h"
#include "support/civil_days.h"
#include "support/printed_ids.h"
#include "support/secret_service.h"
#include "support/temp_folder.h"
#include "views/day_navigation.h"

namespace orelin {
namespace {

// The dialog works on `model` itself and writes its answers back there, so the model is declared
// first and outlives it.
class ExportDialogTest : public ::testing::Test {
 protected:
  ExportDialogTest() { dialog.show(); }
  // Sends a real mouse click, which a disabled or hidden button would not act on, where calling a
  // slot directly would.
  void Click(ControlId id) { QTest::mouseClick(dialog.ControlAs<QPushButton>(id), Qt::LeftButton); }

  ExportDialogModel model{Day(2024, 11, 8, 9)};
  ExportDialog dialog{model};
};

TEST_F(ExportDialogTest, OpensWithTheModelsDatesAndOptions) {
  EXPECT_EQ(dialog.windowTitle(), "Export to Calendar");
  EXPECT_EQ(dialog.DatePicker(res::kExportStartDate)->date(), QDate(2024, 11, 8));
  // With no end date given, the model ends the range a year after its start.
  EXPECT_EQ(dialog.DatePicker(res::kExportEndDate)->date(), QDate(2025, 11, 8));
  const std::pair<ControlId, bool> boxes[] = {
      {res::kExportPersonalDates, true}, {res::kExportShabbats, true},
      {res::kExportHolidays, true},      {res::kExportFullLengthYomTov, true},
      {res::kExportReminder, false},     {res::kExportAllDays, false},
      {res::kExportCandleItems, true},   {res::kExportReminderEvening, true}};
  for (const auto& [id, checked] : boxes)
    EXPECT_EQ(dialog.CheckBox(id)->isChecked(), checked) << id;
  EXPECT_EQ(dialog.ControlAs<QLabel>(res::kExportNote)->text().toStdString(), kReExportNote);
}

TEST_F(ExportDialogTest, ExportTakesTheValuesAndCloses) {
  dialog.DatePicker(res::kExportStartDate)->setDate(QDate(2025, 3, 1));
  // Puts the end before the start on purpose: the dialog passes both on as entered and neither
  // swaps nor refuses them.
  dialog.DatePicker(res::kExportEndDate)->setDate(QDate(2024, 12, 1));
  dialog.CheckBox(res::kExportShabbats)->setChecked(false);
  dialog.CheckBox(res::kExportReminder)->setChecked(true);
  Click(res::kExportButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The date fields hold days alone. The hour 9 comes from the date the model was made with and is
  // kept when the day changes.
  EXPECT_EQ(model.StartDate(), Day(2025, 3, 1, 9));
  EXPECT_EQ(model.EndDate(), Day(2024, 12, 1, 9));
  EXPECT_FALSE(model.options.exportShabbats);
  EXPECT_TRUE(model.options.setReminder);
  // Undo closes the dialog as accepted too, so this flag is what tells the two buttons apart.
  EXPECT_FALSE(model.removeExported);
}

// The form of the items: a question that changes nothing under the answers shown is left aside
// at once, keeping its answer, and comes back as they change.
TEST_F(ExportDialogTest, AQuestionThatChangesNothingIsDisabledAndKeepsItsAnswer) {
  QCheckBox* candles = dialog.CheckBox(res::kExportCandleItems);
  QCheckBox* busyYomTov = dialog.CheckBox(res::kExportFullLengthYomTov);
  QCheckBox* evening = dialog.CheckBox(res::kExportReminderEvening);
  EXPECT_FALSE(busyYomTov->isEnabled()) << "beside candle items Yom Tov is never a busy block";
  EXPECT_FALSE(evening->isEnabled()) << "no reminder is set";
  EXPECT_TRUE(busyYomTov->isChecked());
  // Turning candle items off brings the Yom Tov question back, with its tick still in place.
  candles->setChecked(false);
  EXPECT_TRUE(busyYomTov->isEnabled());
  dialog.CheckBox(res::kExportReminder)->setChecked(true);
  EXPECT_TRUE(evening->isEnabled());
  evening->setChecked(false);
  // The reminder is still set here, so the evening box is disabled because of the personal dates
  // alone.
  dialog.CheckBox(res::kExportPersonalDates)->setChecked(false);
  EXPECT_FALSE(evening->isEnabled()) << "only personal dates remind all day";
  dialog.CheckBox(res::kExportShabbats)->setChecked(false);
  dialog.CheckBox(res::kExportHolidays)->setChecked(false);
  EXPECT_FALSE(candles->isEnabled());
  // Candle items are off, which would allow this question, but with no Shabbats or holidays there
  // is nothing to ask it about.
  EXPECT_FALSE(busyYomTov->isEnabled());
  Click(res::kExportButton);
  // The boxes are disabled by now, yet the values taken are the ones last chosen: candle items and
  // the evening reminder off, the full-length Yom Tov still on.
  EXPECT_FALSE(model.options.candleItems);
  EXPECT_FALSE(model.options.reminderEveningBefore);
  EXPECT_TRUE(model.options.fullLengthYomTov);

  // The dialog opens on the form of the model, asking what applies to it.
  ExportDialog again(model);
  EXPECT_FALSE(again.CheckBox(res::kExportCandleItems)->isChecked());
  // The model now has both Shabbats and holidays off, and the dialog applies that as it opens,
  // before any click.
  EXPECT_FALSE(again.CheckBox(res::kExportCandleItems)->isEnabled());
  // One of the two kinds is enough to bring the question back.
  again.CheckBox(res::kExportHolidays)->setChecked(true);
  EXPECT_TRUE(again.CheckBox(res::kExportFullLengthYomTov)->isEnabled());
}

TEST_F(ExportDialogTest, UndoAsksForTheRemovalAndCancelTakesNothing) {
  dialog.CheckBox(res::kExportHolidays)->setChecked(false);
  Click(res::kExportCancel);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // The box was unticked before Cancel, so an unchanged option shows that values are taken over on
  // accepting and not while editing.
  EXPECT_TRUE(model.options.exportHolidays);

  // The first dialog has closed with its result, so Undo is tried on a new one over the same
  // model.
  ExportDialog again(model);
  again.show();
  QTest::mouseClick(again.ControlAs<QPushButton>(res::kExportUndoButton), Qt::LeftButton);
  EXPECT_EQ(again.result(), QDialog::Accepted);
  EXPECT_TRUE(model.removeExported);
}

TEST_F(ExportDialogTest, TheWideLayoutWordsTheFirstLabelShorter) {
  // The pointer is used across both resizes: the layout changes the wording of this label and does
  // not replace it.
  auto* label = dialog.ControlAs<QLabel>(res::kExportFromLabel);
  EXPECT_EQ(label->text(), "Export from:");
  // Wider than high, which makes the dialog apply its landscape template as the resize arrives.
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

// "Server..." sets up a server export; while the calendar file is chosen it has nothing to do.
TEST_F(ExportDialogTest, TheServerButtonServesOnlyAServerExport) {
  auto* server = dialog.ControlAs<QPushButton>(res::kExportServerButton);
  EXPECT_TRUE(dialog.ControlAs<QRadioButton>(res::kExportToFile)->isChecked());
  EXPECT_FALSE(server->isEnabled());
  dialog.ControlAs<QRadioButton>(res::kExportToServer)->setChecked(true);
  EXPECT_TRUE(server->isEnabled());
  dialog.ControlAs<QRadioButton>(res::kExportToFile)->setChecked(true);
  EXPECT_FALSE(server->isEnabled());
  // Set in the model before the dialog is made, to check the state it opens in and not the
  // reaction to a click.
  model.target = ExportTarget::Kind::calendarServer;
  ExportDialog toServer(model);
  EXPECT_TRUE(toServer.ControlAs<QPushButton>(res::kExportServerButton)->isEnabled());
}

// A long address opens at its beginning, where the scheme and the host are, and so does one
// taken from the list of calendars.
TEST(CalendarServerDialogWindowTest, TheAddressShowsItsBeginning) {
  TempFolder folder;
  RegistryStore registry(folder / "registry.sqlite3");
  CalendarServerDialogModel model(registry, folder / "netrc", nullptr);
  // Long enough not to fit the field, so it matters which end of it is on show.
  model.url = "https://dav.example.org/alice/calendars/personal/with/a/long/path/to/it/";
  CalendarServerDialog dialog(model, registry);
  dialog.show();
  dialog.activateWindow();
  // The cursor is looked at once the window is active, after whatever the first focus does to the
  // field.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QLineEdit* url = dialog.Field(res::kServerUrl);
  EXPECT_EQ(url->cursorPosition(), 0);
  // Created with the list as its parent, so the list owns and deletes it. The text is the name a
  // user sees; the address lies in the user role.
  auto* item = new QListWidgetItem("personal", dialog.Calendars());
  item->setData(Qt::UserRole, QString::fromStdString(model.url + "and/further/"));
  // Emitted directly, so the test does not depend on where the row is drawn. QLineEdit::setText()
  // leaves the cursor at the end, so the handler has to move it back.
  emit dialog.Calendars()->itemClicked(item);
  EXPECT_EQ(url->cursorPosition(), 0);
}

// The window's "Export to Calendar" writes Orelin.ics into the documents folder and says what
// it did; a file that is no calendar is reported under "Orelin Error" and left alone.
// The main window over a settings database and documents folder of its own, in Jerusalem.
class ExportToCalendarTest : public ::testing::Test {
 protected:
  ExportToCalendarTest() { window.show(); }
  // Static, because it runs as a member initializer while the fixture is still being built; it
  // gets the one member it needs as an argument.
  static AppServices Services(const TempFolder& folder) {
    AppServices services;
    services.registry = std::make_shared<RegistryStore>(folder / "registry.sqlite3");
    // Saved before the window is constructed, so the city is in place when the window reads its
    // settings.
    SaveLastCityIndex(*services.registry, 191);
    services.personalDates = std::make_shared<PersonalDateStore>(folder.Path());
    return services;
  }

  TempFolder folder;
  RecordingNotifier notifier;
  ScopedNotifier scoped{notifier};
  AppServices services = Services(folder);
  MainDialog window{services, res::kMainFullScreen};
};

TEST_F(ExportToCalendarTest, TheMenuCommandExportsIntoTheDocumentsFolder) {
  EXPECT_TRUE(window.IsCommandAvailable(res::kCmdExport));
  // Runs from a timer while the export dialog is the active modal window. The end is the start
  // plus 6 days, so the range covers seven days with both ends.
  const auto exportAWeek = [] {
    auto* dialog = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    QDateEdit* start = dialog->DatePicker(res::kExportStartDate);
    dialog->DatePicker(res::kExportEndDate)->setDate(start->date().addDays(6));
    QTest::mouseClick(dialog->ControlAs<QPushButton>(res::kExportButton), Qt::LeftButton);
  };

  // Queued before RunCommand, which returns after the dialog has closed; the timer fires in the
  // dialog's own loop.
  QTimer::singleShot(0, exportAWeek);
  window.RunCommand(res::kCmdExport);
  const std::string written = FileBytes(folder / "Orelin.ics");
  // Seven days in a row contain one Saturday, so a Shabbat is expected whatever day the range
  // starts on.
  EXPECT_NE(written.find("SUMMARY:Shabbat "), std::string::npos);
  ASSERT_EQ(notifier.messages.size(), 1u);
  // An ordinary report has an empty caption, while the failure below comes under an error caption.
  EXPECT_EQ(notifier.messages[0].caption, "");
  EXPECT_NE(notifier.messages[0].text.find(" written, "), std::string::npos);

  // Replaces the good export with plain text, so the second run meets a file it must not
  // overwrite.
  WriteBytes(folder / "Orelin.ics", "not a calendar");
  QTimer::singleShot(0, exportAWeek);
  window.RunCommand(res::kCmdExport);
  ASSERT_EQ(notifier.messages.size(), 2u);
  EXPECT_EQ(notifier.messages[1].caption, "Orelin Error");
  EXPECT_EQ(FileBytes(folder / "Orelin.ics"), "not a calendar");
}

// The form of the items chosen in the dialog is the settings' from then on, so that an export
// again writes the same items; a cancelled dialog keeps nothing.
TEST_F(ExportToCalendarTest, TheFormOfAnExportIsKeptForTheNext) {
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    QDateEdit* start = dialog->DatePicker(res::kExportStartDate);
    dialog->DatePicker(res::kExportEndDate)->setDate(start->date().addDays(6));
    dialog->CheckBox(res::kExportCandleItems)->setChecked(false);
    dialog->CheckBox(res::kExportReminder)->setChecked(true);
    // Unticked after the reminder is ticked, since the question is disabled while no reminder is
    // set.
    dialog->CheckBox(res::kExportReminderEvening)->setChecked(false);
    QTest::mouseClick(dialog->ControlAs<QPushButton>(res::kExportButton), Qt::LeftButton);
  });
  window.RunCommand(res::kCmdExport);
  const std::string written = FileBytes(folder / "Orelin.ics");
  // Shows that the export did write items, so the missing candle lighting below is not just an
  // empty file.
  EXPECT_NE(written.find("SUMMARY:Shabbat "), std::string::npos);
  EXPECT_EQ(written.find("SUMMARY:Candle lighting"), std::string::npos);
  DisplayOptions kept;
  // Read from the registry and not from the dialog or its model, so it proves that the choices
  // were stored.
  kept.Load(*services.registry);
  EXPECT_EQ(kept.exportCandleItems, 0);
  EXPECT_EQ(kept.reminderEveningBefore, 0);

  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->CheckBox(res::kExportCandleItems)->isChecked());
    EXPECT_FALSE(dialog->CheckBox(res::kExportReminderEvening)->isChecked());
    // Changes a stored answer and then cancels; the value loaded afterwards must still be 0.
    dialog->CheckBox(res::kExportCandleItems)->setChecked(true);
    QTest::mouseClick(dialog->ControlAs<QPushButton>(res::kExportCancel), Qt::LeftButton);
  });
  window.RunCommand(res::kCmdExport);
  kept.Load(*services.registry);
  EXPECT_EQ(kept.exportCandleItems, 0);
}

// "Calendar server" with no server named yet: the server's dialog comes first, says where it
// keeps the password and keeps it there, and the export goes to the server. Answers what the
// dialog said.
std::string ExportToANewServer(MainDialog& window, const CalDavServer& server) {
  std::string note;
  // Fills in the server's dialog. It holds references to `note` and `server`, which stay valid
  // because RunCommand below blocks this function until both dialogs are done.
  const auto nameTheServer = [&server, &note] {
    auto* dialog = qobject_cast<CalendarServerDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Field(res::kServerPassword)->echoMode(), QLineEdit::Password);
    // Read while the dialog is open, as this is where it tells the user the place of the password.
    note = dialog->ControlAs<QLabel>(res::kServerPasswordPlace)->text().toStdString();
    dialog->Field(res::kServerUrl)->setText(QString::fromStdString(server.Root()));
    dialog->Field(res::kServerUser)->setText("alice");
    dialog->Field(res::kServerPassword)
        ->setText(QString::fromStdString(std::string(CalDavServer::kPassword)));
    // Asks the server at its root address with the name and password just entered, and fills the
    // list of calendars.
    dialog->Test();
    // A click on the listed calendar takes its address.
    QListWidget* calendars = dialog->Calendars();
    ASSERT_EQ(calendars->count(), 1);
    emit calendars->itemClicked(calendars->item(0));
    // The root address typed above has been replaced by the address of the chosen calendar.
    EXPECT_EQ(dialog->Field(res::kServerUrl)->text().toStdString(), server.CalendarUrl());
    QTest::mouseClick(dialog->ControlAs<QPushButton>(res::kServerOk), Qt::LeftButton);
  };
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    QDateEdit* start = dialog->DatePicker(res::kExportStartDate);
    dialog->DatePicker(res::kExportEndDate)->setDate(start->date().addDays(6));
    dialog->ControlAs<QRadioButton>(res::kExportToServer)->setChecked(true);
    // Queued before the click that accepts the export dialog: the command then opens the server's
    // dialog, and this timer fires in that dialog's loop.
    QTimer::singleShot(0, nameTheServer);
    QTest::mouseClick(dialog->ControlAs<QPushButton>(res::kExportButton), Qt::LeftButton);
  });
  window.RunCommand(res::kCmdExport);
  return note;
}

// Adds a real local CalDAV server to the export fixture and sends the configuration folder into
// the test's own.
class ExportToServerTest : public ExportToCalendarTest {
 protected:
  // In SetUp and not in a constructor, because a fatal assertion needs a function that returns
  // void. If the server does not start, the test body is skipped and its log is printed.
  void SetUp() override { ASSERT_TRUE(server.Start()) << server.Log(); }
  // The export reached the server, and the password is not in the settings.
  void ExpectExported() {
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].caption, "") << notifier.messages[0].text;
    EXPECT_NE(notifier.messages[0].text.find(" written, "), std::string::npos);
    // The export went to the server alone, with no calendar file written beside it.
    EXPECT_FALSE(std::filesystem::exists(folder / "Orelin.ics"));
    // Reads the items back through a client of the test's own, so the window's word is not all
    // there is to go by.
    DavClient client(server.Account());
    const DavItemsRead read = ReadCalendarItems(client);
    ASSERT_TRUE(read.items) << read.error;
    EXPECT_FALSE(read.items->empty());
    // Searches the raw bytes of the database, so the password would be found under whatever key it
    // was stored.
    EXPECT_EQ(FileBytes(folder / "registry.sqlite3").find(CalDavServer::kPassword),
              std::string::npos);
  }

  CalDavServer server{CalDavServerKind::radicale};
  std::filesystem::path netrc = folder / "config" / "Orelin" / "netrc";
  // Built after the members of the base class, the main window among them, so it takes effect for
  // the export and not for the making of the window. Its folder has to match the path in `netrc`.
  ScopedEnvironment config{"XDG_CONFIG_HOME", (folder / "config").string()};
};

TEST_F(ExportToServerTest, WithoutASecretStoreTheWindowKeepsThePasswordInTheNetrcAndSaysSo) {
  // Taking away the bus address is not enough, since D-Bus clients also look for a socket named
  // "bus" in the runtime folder; an empty folder closes that way too.
  TempFolder runtime;
  const ScopedEnvironment noBus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
  const ScopedEnvironment emptyRuntime("XDG_RUNTIME_DIR", runtime.Path().string());
  const std::string note = ExportToANewServer(window, server);
  EXPECT_NE(note.find("No secret store"), std::string::npos) << note;
  EXPECT_NE(note.find("/Orelin/netrc"), std::string::npos) << note;
  ExpectExported();
  // The file is read back by host and user, the way a later export would look the password up.
  EXPECT_EQ(LookUpNetrc(netrc, "127.0.0.1", "alice", Language::english).password,
            std::string(CalDavServer::kPassword));
}

TEST_F(ExportToServerTest, TheWindowKeepsThePasswordInTheDesktopsSecretStore) {
  // A session with a keyring of its own, so the test leaves the user's real secrets alone.
  PrivateSession session;
  ASSERT_TRUE(session.StartWithKeyring()) << session.Log();
  const std::string note = ExportToANewServer(window, server);
  EXPECT_NE(note.find("the desktop's secret store"), std::string::npos) << note;
  ExpectExported();
  // The password is kept in one place: with a secret store at hand, the netrc is not even created.
  EXPECT_FALSE(std::filesystem::exists(netrc));
  // A new store object finds the password, so it is held by the service and not by the window's
  // own objects.
  EXPECT_EQ(DesktopSecretStore().Find("127.0.0.1", "alice")->password,
            std::string(CalDavServer::kPassword));
}

// The progress window over a job of its own, which steps until it is asked to stop.
class ExportProgressTest : public ::testing::Test {
 protected:
  // The worker's job for the cancelling test. Its message carries the number of steps taken, so
  // the test can tell an early stop from a full run.
  static ExportReply StepUntilStopped(ProgressSink& progress) {
    progress.Begin(100000);
    int steps = 0;
    // The limit keeps a lost request from hanging the test: 100000 steps of at least 200
    // microseconds come to 20 seconds or more.
    while (!progress.StopRequested() && steps < 100000) {
      progress.Step();
      ++steps;
      QThread::usleep(200);
    }
    ExportReply result;
    // Asked again, because the loop may also have ended at its limit, and that must not be
    // reported as stopped.
    if (progress.StopRequested()) result.kind = Reply::Kind::stopped;
    result.message = std::to_string(steps);
    return result;
  }

  ExportDialogModel model{Day(2024, 11, 8)};
  ExportProgressDialog progress{model, nullptr};
};

TEST_F(ExportProgressTest, TheBarFollowsTheWorkerAndTheRunAnswersItsResult) {
  // Run shows the window, hands the job to the worker and returns the job's reply once it has
  // finished.
  const ExportReply result = progress.Run([](ProgressSink& sink) {
    sink.Begin(4);
    for (int i = 0; i < 5; ++i)
      sink.Step();  // one more than the bar holds: it stays full
    sink.End();
    ExportReply done;
    done.kind = Reply::Kind::done;
    done.message = "done";
    return done;
  });
  EXPECT_TRUE(result.IsDone());
  EXPECT_EQ(result.message, "done");
  EXPECT_FALSE(progress.IsRunning());
  // Five steps were reported for a total of 4, so the count stops at the total, and the bar with
  // it.
  EXPECT_EQ(progress.Model().Steps(), 4);
  EXPECT_EQ(progress.Bar()->value(), 4);
  EXPECT_EQ(progress.Text()->text().toStdString(), kExportingText);
}

// Cancel, Escape and the window's close all ask the worker to stop, and none of them closes the
// window before it has: the run answers what the worker did.
TEST_F(ExportProgressTest, EveryWayOfCancellingStopsTheWorkerAndWaitsForIt) {
  const std::pair<const char*, std::function<void(ExportProgressDialog&)>> ways[] = {
      {"Cancel",
       [](ExportProgressDialog& window) {
         QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
       }},
      {"Escape", [](ExportProgressDialog& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
      {"close", [](ExportProgressDialog& window) { window.close(); }},
  };
  // The three ways share one window, so each run must also start clean from the last: the bar back
  // at the start and the button enabled.
  for (const auto& [name, cancel] : ways) {
    bool stillOpen = false;
    QString text;
    QTimer::singleShot(0, [&, &cancel = cancel, name = name] {
      // The bar moves while the event loop runs: the worker has its own thread.
      ASSERT_TRUE(QTest::qWaitFor([&] { return progress.Bar()->value() > 0; }, 10000));
      const int seen = progress.Bar()->value();
      ASSERT_TRUE(QTest::qWaitFor([&] { return progress.Bar()->value() > seen; }, 10000));
      cancel(progress);
      // Looked at straight after cancelling, before control goes back to Run's loop: the window is
      // still there, with the stopping text and the button disabled.
      stillOpen = progress.isVisible();
      text = progress.Text()->text();
      EXPECT_FALSE(progress.CancelButton()->isEnabled()) << name;
    });
    const ExportReply result = progress.Run(&StepUntilStopped);
    EXPECT_TRUE(stillOpen) << name;
    EXPECT_EQ(text.toStdString(), kStoppingText) << name;
    EXPECT_EQ(result.kind, Reply::Kind::stopped) << name;
    // Below the limit, so the loop ended because of the request and not by running out of steps.
    EXPECT_LT(std::stoi(result.message), 100000) << name;
    EXPECT_FALSE(progress.isVisible()) << name;
  }
}

// The window of the running export: the main window's export of a long range, on a calendar
// file that holds an earlier export.
class LongExportTest : public ::testing::Test {
 protected:
  // Makes a first export of seven days and keeps its bytes. The message of that export is the
  // first one recorded, so the tests below look for theirs at index 1.
  LongExportTest() {
    window.show();
    QTimer::singleShot(0, [] { ExportDays(6); });
    window.RunCommand(res::kCmdExport);
    before = FileBytes(folder / "Orelin.ics");
  }

  // Fills the export dialog with the days from its start date on (every day the calendar
  // covers with -1) and presses Export.
  static void ExportDays(int days) {
    auto* dialog = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    QDateEdit* start = dialog->DatePicker(res::kExportStartDate);
    // A negative count stands for everything, so the start has to be moved back as well; otherwise
    // it keeps the date the dialog opened with.
    if (days < 0) {
      start->setDate(ToQDate(FirstCoveredDay()));
      dialog->DatePicker(res::kExportEndDate)->setDate(ToQDate(LastCoveredDay()));
    } else {
      dialog->DatePicker(res::kExportEndDate)->setDate(start->date().addDays(days));
    }
    QTest::mouseClick(dialog->ControlAs<QPushButton>(res::kExportButton), Qt::LeftButton);
  }

  // Starts the export of every covered day and, once its bar has moved on twice, does `then`
  // with its window. The checks come from a timer, since the dialogs' loops nest.
  void ExportEverythingAnd(const std::function<void(ExportProgressDialog&)>& then) {
    QTimer::singleShot(0, [] { ExportDays(-1); });
    int seen = 0;
    bool done = false;
    // A local timer is enough, as RunCommand below does not return until the export is over. It
    // stops by being destroyed here, before the variables its handler refers to.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      ExportProgressDialog* progress = window.RunningExport();
      // There is no progress window while the export dialog is still open, and `done` keeps later
      // ticks from calling `then` again.
      if (done || !progress || progress->Bar()->value() <= seen) return;
      // The first value above 0 is remembered and a higher one is waited for. If the ticks find 0,
      // 3, 3 and 7, the handler stores 3 and acts at 7.
      if (seen == 0) {
        seen = progress->Bar()->value();
        return;
      }
      // The event loop has run on while the worker planned the days.
      done = true;
      EXPECT_EQ(QApplication::activeModalWidget(), progress);
      then(*progress);
    });
    watch.start();
    window.RunCommand(res::kCmdExport);
    // Fails if the export ended before its bar was seen to move twice, which would otherwise leave
    // `then` uncalled and the test without meaning.
    EXPECT_TRUE(done);
  }

  TempFolder folder;
  RecordingNotifier notifier;
  ScopedNotifier scoped{notifier};
  // Built in a lambda so that the settings and the city are ready before `window`, declared after
  // it, is constructed from them.
  AppServices services = [this] {
    AppServices made;
    made.registry = std::make_shared<RegistryStore>(folder / "registry.sqlite3");
    SaveLastCityIndex(*made.registry, 191);
    made.personalDates = std::make_shared<PersonalDateStore>(folder.Path());
    return made;
  }();
  MainDialog window{services, res::kMainFullScreen};
  std::string before;
};

TEST_F(LongExportTest, CancelStopsBetweenDaysAndLeavesTheFileAsItWas) {
  // The file must hold events from the start, or finding it unchanged would say little.
  ASSERT_NE(before.find("BEGIN:VEVENT"), std::string::npos);
  ExportEverythingAnd([](ExportProgressDialog& progress) {
    QTest::mouseClick(progress.CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(window.RunningExport(), nullptr);
  // Compared byte for byte: a stopped export writes nothing, not even the days already planned.
  EXPECT_EQ(FileBytes(folder / "Orelin.ics"), before);
  ASSERT_EQ(notifier.messages.size(), 2u);
  EXPECT_EQ(notifier.messages[1].text, kExportStoppedMessage);
  EXPECT_EQ(notifier.messages[1].caption, "");
  EXPECT_TRUE(window.isVisible());
}

TEST_F(LongExportTest, UndoAllRunsOnTheWorkerToTheEndAndSaysWhatItRemoved) {
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->ControlAs<QPushButton>(res::kExportUndoButton), Qt::LeftButton);
  });
  window.RunCommand(res::kCmdExport);
  // No event is left: everything in the file came from the export in the constructor.
  EXPECT_EQ(FileBytes(folder / "Orelin.ics").find("BEGIN:VEVENT"), std::string::npos);
  ASSERT_EQ(notifier.messages.size(), 2u);
  EXPECT_NE(notifier.messages[1].text.find(" of Orelin removed."), std::string::npos);
  EXPECT_EQ(notifier.messages[1].caption, "");
}

TEST_F(LongExportTest, ClosingTheMainWindowStopsTheExportAndWaitsForIt) {
  // Closes the main window from inside the export's own event loop, while RunCommand is still on
  // the stack. The command has to come back in good order after the worker has stopped.
  ExportEverythingAnd([this](ExportProgressDialog&) { window.close(); });
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.RunningExport(), nullptr);
  // Closing counts as a cancel, so the file still has the bytes of the first export.
  EXPECT_EQ(FileBytes(folder / "Orelin.ics"), before);
  // The program is ending: no message box after the window has gone.
  EXPECT_EQ(notifier.messages.size(), 1u);
}

}  // namespace
}  // namespace orelin
