/*
 * Drives the main window, its dialogs and the one-window-per-session guard with simulated keys,
 * clicks, local sockets and a real second process, and checks what a user or a screen reader gets
 * back. The fixture sets the program's clock to 31 October 2024 and gives each test a temporary
 * folder, so expected dates can be written out as constants. Modal dialogs block their caller, so
 * the wizard test first starts a polling timer and lets that act on the pages as they come. The
 * accessibility tests show a window before they walk its tree, because hidden controls are passed
 * over.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QLocalSocket>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/about_dialog.h"
#include "app/calendar_day_views.h"
#include "app/city_dialogs.h"
#include "app/date_picker_dialog.h"
#include "app/date_wizard_dialog.h"
#include "app/dialog_controls.h"
#include "app/export_dialog.h"
#include "app/main_dialog.h"
#include "app/omer_dialog.h"
#include "app/report_dialog.h"
#include "app/resource_ids.h"
#include "app/settings_dialogs.h"
#include "app/single_instance.h"
#include "calendar/hebrew_calendar.h"
#include "controls/bitmap_button.h"
#include "controls/textured_button.h"
#include "places/cities.h"
#include "platform/clock.h"
#include "platform/notifier.h"
#include "support/civil_days.h"
#include "support/printed_ids.h"
#include "support/temp_folder.h"
#include "views/day_navigation.h"

namespace orelin {
namespace {

using namespace std::chrono;

// The constructor and destructor bodies frame the life of the members: the clock exists before it
// is installed as the source and is still there when it is taken out again.
class DesktopWindowTest : public ::testing::Test {
 protected:
  DesktopWindowTest() {
    // A reference is handed over, so the program reads this very clock and not a copy of it.
    SetClockSource(std::ref(clock));
    YearTable().Reset();
  }
  // The source refers to a member, so it has to be replaced here, before the members are
  // destroyed; left in place it would refer to a dead clock in the next test.
  ~DesktopWindowTest() override { SetClockSource({}); }

  // 31 October 2024 is 29 Tishri 5785.
  ManualClock clock{LocalTimePoint(local_days{2024y / October / 31} + 15h)};
  TempFolder folder;
};

// --- keys

struct KeyCase {
  // Goes into the failure message, since the cases share one loop and a failed line number alone
  // would not tell them apart.
  const char* what;
  Qt::LayoutDirection direction;
  QKeyCombination keys;
  CivilDateTime shown;  // from 31 October 2024
};

// The page keys move by a Hebrew month and keep the day of the month. From 29 Tishri, Page Down
// gives 29 Heshvan: 2 November plus 28 days is 30 November. Page Up gives 29 Elul, the day before
// 1 Tishri, so 2 October. The arrows follow the reading direction, which is why the right-to-left
// cases swap them.
const KeyCase kKeyCases[] = {
    {"Right: the next day", Qt::LeftToRight, Qt::Key_Right, Day(2024, 11, 1)},
    {"Left: the day before", Qt::LeftToRight, Qt::Key_Left, Day(2024, 10, 30)},
    {"Right to left: Left is the next day", Qt::RightToLeft, Qt::Key_Left, Day(2024, 11, 1)},
    {"Right to left: Right the day before", Qt::RightToLeft, Qt::Key_Right, Day(2024, 10, 30)},
    // 1 Heshvan 5785 is 2 November; 1 Tishri 5785, 3 October.
    {"Page Down: 29 Heshvan", Qt::LeftToRight, Qt::Key_PageDown, Day(2024, 11, 30)},
    {"Page Up: 29 Elul 5784", Qt::LeftToRight, Qt::Key_PageUp, Day(2024, 10, 2)},
    {"a modifier makes it another key", Qt::LeftToRight, Qt::SHIFT | Qt::Key_Right,
     Day(2024, 10, 31)},
    {"Alt+Right stays the menu's next day", Qt::LeftToRight, Qt::ALT | Qt::Key_Right,
     Day(2024, 11, 1)},
};

// Runs the eight cases twice, with the focus in a list and on a button. A fresh window for each of
// the sixteen runs starts again from the clock's today, so no case builds on the step of the one
// before.
TEST_F(DesktopWindowTest, DayKeysStepTheShownDateFromTheListsAndTheWindow) {
  for (const KeyCase& c : kKeyCases) {
    for (const bool fromList : {true, false}) {
      MainDialog window(AppServices{}, res::kMainPortrait);
      // Set on the window alone; Qt passes the direction on to child widgets that have none of
      // their own, so the list sees it too.
      window.setLayoutDirection(c.direction);
      window.show();
      // Focus and window shortcuts count only in the active window. Without this the Alt+Right
      // case, which goes through the menu's shortcut, would find no match.
      QApplication::setActiveWindow(&window);
      QWidget* target = &window;
      if (fromList) {
        target = window.List(DayView::main);
        target->setFocus();
      } else {
        // The focus sits on a button while the key goes to the window itself, so no list has a
        // part in handling it.
        window.ViewButton(DayView::main)->setFocus();
      }
      QTest::keyClick(target, c.keys.key(), c.keys.keyboardModifiers());
      // An expectation and not an assertion, so one failing case does not hide the results of the
      // rest.
      EXPECT_TRUE(IsSameDay(window.ShownDate(), c.shown))
          << c.what << (fromList ? " (in a list)" : " (on a button)") << ": "
          << window.ShownDate().ShortDateText();
    }
  }
}

TEST_F(DesktopWindowTest, HomeComesBackToTodayAndTheDateFieldKeepsItsArrows) {
  MainDialog window(AppServices{}, res::kMainPortrait);
  window.show();
  QApplication::setActiveWindow(&window);
  window.List(DayView::main)->setFocus();
  // Moves the date away first, to 30 November as in the table above; Home pressed while today is
  // shown would prove nothing.
  QTest::keyClick(window.List(DayView::main), Qt::Key_PageDown);
  QTest::keyClick(window.List(DayView::main), Qt::Key_Home);
  EXPECT_TRUE(IsSameDay(window.ShownDate(), Day(2024, 10, 31)));
  // Within the date field the arrows move between its day, month and year.
  window.DatePicker()->setFocus();
  // Taken as a day key, Right would show 1 November here, so an unchanged date shows that the
  // field kept the key for itself.
  QTest::keyClick(window.DatePicker(), Qt::Key_Right);
  EXPECT_TRUE(IsSameDay(window.ShownDate(), Day(2024, 10, 31)));
}

TEST_F(DesktopWindowTest, TheMenusShowTheirKeys) {
  MainDialog window(AppServices{}, res::kMainPortrait);
  // Finds the first action with exactly this text and answers its shortcuts. An action that opens
  // a submenu is passed over, as it may share its text with a command. With no match the list is
  // empty, so the check below fails instead of crashing.
  const auto keysOf = [&window](const QString& text) {
    for (QAction* action : window.MenuBar()->findChildren<QAction*>()) {
      if (action->text() == text && !action->menu()) return action->shortcuts();
    }
    return QList<QKeySequence>();
  };
  EXPECT_TRUE(keysOf("Jewish Date").contains(QKeySequence(Qt::CTRL | Qt::Key_G)));
  // One command can have several keys, so the checks ask whether a key is among them and leave
  // room for others.
  EXPECT_TRUE(keysOf("Next Event").contains(QKeySequence(Qt::CTRL | Qt::Key_F)));
  EXPECT_TRUE(keysOf("Next Event").contains(QKeySequence(Qt::ALT | Qt::Key_PageDown)));
  EXPECT_TRUE(keysOf("Today").contains(QKeySequence(Qt::CTRL | Qt::Key_T)));
}

// --- the wizard's date after sunset

// Acts on each modal window as it comes, one call per window, until `act` answers false.
void OnEachModal(std::function<bool(QWidget&)> act) {
  // On the heap, because this function returns before the dialogs open. The timer keeps ticking
  // inside their nested event loops and deletes itself once `act` answers false. What `act`
  // captures by reference must therefore live until that answer.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer,
                   [timer, act, seen = QPointer<QWidget>()]() mutable {
                     QWidget* modal = QApplication::activeModalWidget();
                     // A window that stays open over several ticks is acted on once. `seen` is a
                     // QPointer, which turns null when its window is destroyed, so a later window
                     // allocated at the same address is not mistaken for the old one.
                     if (!modal || modal == seen || !modal->isVisible()) return;
                     seen = modal;
                     if (!act(*modal)) {
                       // Stopped at once, because the deletion waits for the event loop and
                       // another tick could come before it.
                       timer->stop();
                       timer->deleteLater();
                     }
                   });
  timer->start(10);
}

// Walks the whole wizard for a date added on 1 March 2020, ticks the after-sunset box on the way,
// and then checks both the stored mark and the years listed on the last page.
TEST_F(DesktopWindowTest, TheWizardsDatePageMarksADeathAfterSunsetAndItsLastPageLooksAhead) {
  RegistryStore registry(folder / "registry.sqlite3");
  PersonalDateStore store(folder.Path(), &registry);
  DateWizard wizard = DateWizard::ForAdd(store, Day(2020, 3, 1));
  bool offered = false;
  QString comingYears;
  // Has to be set up before RunDateWizard, which does not return until the pages are done. The
  // variables captured by reference outlive that call.
  OnEachModal([&](QWidget& modal) {
    if (auto* picker = qobject_cast<DatePickerDialog*>(&modal)) {
      // Dialog controls are found by object name, which is "control" followed by the numeric id.
      QCheckBox* box = picker->findChild<QCheckBox*>(
          QStringLiteral("control%1").arg(static_cast<int>(res::kPickerAfterSunset)));
      // Read before the box is ticked below, so it records the state in which the page was
      // offered.
      offered = box && box->isVisible() && !box->isChecked();
      if (box) box->setChecked(true);
      picker->RunCommand(res::kPickerDone);
      return true;
    }
    auto* page = qobject_cast<WizardPageDialog*>(&modal);
    // A window of any other kind ends the watch.
    if (!page) return false;
    if (page->Page() == WizardPage::name) page->SetText(QStringLiteral("Zeide"));
    if (page->Page() == WizardPage::notes) page->SetKind(DateKind::yahrzeit);
    // The list of years is read while the confirm page is still open, before done() below closes
    // it.
    if (page->Page() == WizardPage::confirm) {
      if (auto* label = page->findChild<QLabel*>(
              QStringLiteral("control%1").arg(static_cast<int>(res::kComingYearsText))))
        comingYears = label->text();
    }
    // Leaves the page with the result code for going on, with no need to find and click its
    // button.
    page->done(WizardPageDialog::kNext);
    // The confirm page is the last one, so false there stops the timer; true on the others keeps
    // it waiting for the next page.
    return page->Page() != WizardPage::confirm;
  });
  EXPECT_TRUE(RunDateWizard(wizard, HebrewCalendar(CalendarSchedule::israel), nullptr));
  EXPECT_TRUE(offered) << "the date page asks, unticked for a new date";
  // The store is asked by name, so this shows that the tick travelled from the picker through the
  // wizard into storage.
  EXPECT_TRUE(store.IsAfterSunset("Zeide"));
  // 6 Adar, not 5: the evening of 1 March 2020 belonged to the next Hebrew day. 5785 is the year
  // of the clock's today.
  EXPECT_TRUE(comingYears.contains(QStringLiteral("Adar 6, 5785: from sunset")))
      << comingYears.toStdString();
  // Counts line breaks to check how many years are listed, without fixing the text of each line.
  EXPECT_EQ(comingYears.count(QLatin1Char('\n')), kWizardComingYears);
  // The plain date picker asks nothing of the kind.
  DatePickerDialog plain(Day(2020, 3, 1), HebrewCalendar(CalendarSchedule::israel));
  // A child of a hidden window reports itself invisible whatever its own state, so without show()
  // the next check would hold for the wrong reason.
  plain.show();
  EXPECT_FALSE(plain
                   .findChild<QCheckBox*>(
                       QStringLiteral("control%1").arg(static_cast<int>(res::kPickerAfterSunset)))
                   ->isVisible());
  EXPECT_FALSE(plain.AfterSunset());
}

TEST_F(DesktopWindowTest, AClickOnAPersonalDateInTheNotesListsItsComingYears) {
  const std::filesystem::path registryFile = folder / "registry.sqlite3";
  {
    // Lives in a scope of its own, so the date is written and this store is gone before the
    // services open the same folder.
    PersonalDateStore dates(folder.Path());
    ASSERT_TRUE(dates.SaveDate(Day(2023, 10, 14), "Avi", ""));  // 29 Tishri 5784, as today
  }
  const AppServices services = CalendarServices(registryFile, folder.Path());
  services.loadPersonalDates(folder.Path());
  MainDialog window(services, res::kMainPortrait);
  window.show();
  window.SelectDayView(DayView::notes);
  QListWidget* notes = window.List(DayView::notes);
  // The date is expected in the second row, so there must be at least two before item(1) is used.
  ASSERT_GE(notes->count(), 2);
  ASSERT_EQ(notes->item(1)->text(), "Avi");
  RecordingNotifier notifier;
  // Collects the message that would otherwise come up as a box, so the click below returns and the
  // text can be read.
  const ScopedNotifier scoped(notifier);
  // Item views take their mouse events on the viewport, and visualItemRect() answers in the
  // viewport's coordinates, so the click has to go there and not to the list itself.
  QTest::mouseClick(notes->viewport(), Qt::LeftButton, {},
                    notes->visualItemRect(notes->item(1)).center());
  ASSERT_EQ(notifier.messages.size(), 1U);
  const QString title = QString::fromStdString(notifier.messages[0].caption);
  const QString text = QString::fromStdString(notifier.messages[0].text);
  EXPECT_EQ(title, "Coming years");
  // This year's is today's; 1 Tishri 5786 was 23 September 2025.
  EXPECT_TRUE(text.startsWith(QStringLiteral("The coming years of Avi:\nTishri 29, 5785: Th ")))
      << text.toStdString();
  // 29 Tishri is 28 days after 1 Tishri: 23 September plus 28 days is 21 October 2025, and four
  // whole weeks keep the weekday, Tuesday.
  EXPECT_TRUE(
      text.contains(QStringLiteral("Tishri 29, 5786: Tu ") + LocaleShortDate(Day(2025, 10, 21))))
      << text.toStdString();
  // A heading followed by one line for each year, with no break at the end, has as many line
  // breaks as years.
  EXPECT_EQ(text.count(QLatin1Char('\n')), kNotesComingYears);
}

// --- one window per session

TEST_F(DesktopWindowTest, ALaterStartAsksTheFirstToShowItself) {
  // A full path inside the test's folder, so the test cannot meet a copy of the program that is
  // really running in this session.
  const QString name = QString::fromStdString((folder / "orelin.socket").string());
  SingleInstance first(name);
  QSignalSpy shown(&first, &SingleInstance::showRequested);
  ASSERT_TRUE(first.BecomeFirst());
  SingleInstance later(name);
  EXPECT_FALSE(later.BecomeFirst());
  // Both instances live in this thread, so the first gets to deal with the request when wait()
  // runs the event loop.
  EXPECT_TRUE(shown.wait(5000));
  EXPECT_EQ(shown.count(), 1);
}

TEST_F(DesktopWindowTest, ASocketLeftByAKilledStartIsTakenOver) {
  const QString name = QString::fromStdString((folder / "orelin.socket").string());
  {
    // A listening socket whose file stays behind, as after a crash.
    QLocalServer dead;
    // Restricts the socket to the current user; the option has to be set before listen() to take
    // effect.
    dead.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(dead.listen(name));
    // Closing a QLocalServer removes its socket file. Moved to another name, the file escapes that
    // when `dead` is destroyed.
    ASSERT_EQ(::rename(name.toLocal8Bit().constData(), (name + ".kept").toLocal8Bit().constData()),
              0);
  }
  // Back under its own name, the file is now a socket that nobody listens on. BecomeFirst has to
  // tell it from a live one and take the name over.
  ASSERT_EQ(::rename((name + ".kept").toLocal8Bit().constData(), name.toLocal8Bit().constData()),
            0);
  SingleInstance first(name);
  EXPECT_TRUE(first.BecomeFirst());
  QSignalSpy shown(&first, &SingleInstance::showRequested);
  // A temporary, gone at the end of this statement like a program that exits at once; its request
  // must still reach the first instance.
  EXPECT_FALSE(SingleInstance(name).BecomeFirst());
  EXPECT_TRUE(shown.wait(5000));
}

// Sends near misses: another word, a long run of bytes with no line end, the bare word with no
// line end, and the word with a letter too many.
TEST_F(DesktopWindowTest, OnlyTheRequestItselfShowsTheWindow) {
  const QString name = QString::fromStdString((folder / "orelin.socket").string());
  SingleInstance first(name);
  QSignalSpy shown(&first, &SingleInstance::showRequested);
  ASSERT_TRUE(first.BecomeFirst());
  for (const QByteArray& junk :
       {QByteArray("hello\n"), QByteArray(4096, 'x'), QByteArray("show"), QByteArray("shows\n")}) {
    QLocalSocket socket;
    socket.connectToServer(name);
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write(junk);
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
  }
  // The connections are dealt with while this wait runs the event loop, so it also gives the junk
  // its time to be read. Passing takes the full 300 ms.
  EXPECT_FALSE(shown.wait(300));
}

TEST_F(DesktopWindowTest, TheProgramStartedAgainEndsAtOnceWithSuccess) {
  // The runtime folder the program finds its socket in is this test's.
  const QString runtime = QString::fromStdString(folder.Path().string());
  SingleInstance first(runtime + QStringLiteral("/orelin.socket"));
  QSignalSpy shown(&first, &SingleInstance::showRequested);
  ASSERT_TRUE(first.BecomeFirst());
  QProcess later;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Makes the child look for its socket where `first` is listening. The home and config folders
  // are redirected too, so the child cannot touch the user's settings, and the offscreen platform
  // lets it run with no display.
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  environment.insert(QStringLiteral("HOME"), runtime);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime + QStringLiteral("/config"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  later.setProcessEnvironment(environment);
  QSignalSpy finished(&later, &QProcess::finished);
  later.start(QStringLiteral(ORELIN_WINDOW_PROGRAM), {});
  // QSignalSpy::wait() runs the event loop, so `first` can answer the child meanwhile;
  // QProcess::waitForFinished() would block this thread without running it.
  ASSERT_TRUE(finished.wait(20000)) << "a second window stayed open";
  EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(later.exitCode(), 0);
  // wait() answers for signals that arrive during the wait. The request may already have come
  // while the process was finishing, so the count is looked at first.
  EXPECT_TRUE(shown.count() == 1 || shown.wait(2000));
  EXPECT_FALSE(std::filesystem::exists(folder / "config")) << "it opened no settings";
}

// --- screen readers

// The roles of the controls a user acts on, which a screen reader must be able to name.
bool IsControlRole(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::Slider:
    case QAccessible::ProgressBar:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
      return true;
    // Other roles, such as frames and labels, are not checked themselves, but CollectUnnamed goes
    // on into their children.
    default:
      return false;
  }
}

// The shown controls under `node` that have no name, as "class objectName".
void CollectUnnamed(QAccessibleInterface* node, QStringList& unnamed) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    // A hidden child is skipped with everything below it, so pages and boxes not on show are not
    // reported.
    if (!child || child->state().invisible) continue;
    if (IsControlRole(child->role())) {
      // A name made of blanks counts as none, since a reader would have nothing to say.
      if (child->text(QAccessible::Name).trimmed().isEmpty()) {
        // An accessible element need not have a QObject behind it; the entry then has empty parts
        // but is still listed.
        QObject* object = child->object();
        unnamed << QStringLiteral("%1 %2").arg(
            object ? QString::fromLatin1(object->metaObject()->className()) : QString(),
            object ? object->objectName() : QString());
      }
      continue;  // its rows and parts are named by their texts
    }
    CollectUnnamed(child, unnamed);
  }
}

// Empty when every shown control has a name.
std::string UnnamedControls(QWidget& screen) {
  // Has to come before the walk, which leaves out invisible controls: a screen not yet shown would
  // pass unchecked.
  screen.show();
  QStringList unnamed;
  CollectUnnamed(QAccessible::queryAccessibleInterface(&screen), unnamed);
  return unnamed.join(QStringLiteral(", ")).toStdString();
}

TEST_F(DesktopWindowTest, EveryControlOfTheMainScreenAndItsDialogsHasAName) {
  const std::filesystem::path registryFile = folder / "registry.sqlite3";
  {
    RegistryStore registry(registryFile);
    constexpr std::uint32_t kJerusalem = 191;
    ChooseCurrentCity(registry, kJerusalem, *GetCity(registry, kJerusalem));
    PersonalDateStore dates(folder.Path());
    ASSERT_TRUE(dates.SaveDate(Day(1990, 10, 29), "Avi", "born in Haifa"));
  }
  const AppServices services = CalendarServices(registryFile, folder.Path());
  services.loadPersonalDates(folder.Path());
  MainDialog window(services, res::kMainPortrait);
  const HebrewCalendar calendar(CalendarSchedule::israel);
  const HebrewDate shown = calendar.CivilToHebrew(window.ShownDate()).value();
  RegistryStore& registry = *services.registry;

  // Holds functions that make the dialogs, not the dialogs themselves, so each window size below
  // gets a new one.
  std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>> screens = {
      {"about", [&] { return std::make_unique<AboutDialog>(&window); }},
      {"date picker",
       [&] {
         auto picker = std::make_unique<DatePickerDialog>(window.ShownDate(), calendar, &window);
         // The plain picker keeps its after-sunset box hidden and the walk would pass it by; the
         // offer brings the box into the check.
         picker->OfferAfterSunset(false);
         return picker;
       }},
      {"report", [&] { return std::make_unique<ReportDialog>(shown, calendar, 100, &window); }},
      {"omer",
       [&] { return std::make_unique<OmerDialog>(registry, shown, calendar, 100, &window); }},
      {"options", [&] { return std::make_unique<OptionsDialog>(registry, &window); }},
      {"minhagim", [&] { return std::make_unique<MinhagSettingsDialog>(registry, &window); }},
      {"set city",
       [&] {
         MinhagSettings minhag;
         minhag.Load(registry);
         return std::make_unique<SetCityDialog>(registry, window.ShownDate(), minhag, 100, &window);
       }},
      {"choose a date",
       [&] { return std::make_unique<DateChooserDialog>(*services.personalDates, &window); }},
  };
  // Declared out here because the dialog works on the caller's model, which must outlive the
  // dialogs made from it.
  ExportDialogModel exportModel(window.ShownDate());
  screens.push_back(
      {"export", [&] { return std::make_unique<ExportDialog>(exportModel, &window); }});
  for (const auto& [page, name] : {std::pair{WizardPage::welcome, "wizard welcome"},
                                   {WizardPage::name, "wizard name"},
                                   {WizardPage::notes, "wizard notes"},
                                   {WizardPage::confirm, "wizard confirm"},
                                   {WizardPage::remove, "wizard delete"}}) {
    // `page` is copied, since the function runs after this loop's variables are gone; `window` is
    // still there then and is captured by reference.
    screens.push_back({QString::fromLatin1(name), [&window, page = page] {
                         auto dialog = std::make_unique<WizardPageDialog>(page, &window);
                         dialog->SetSummary(QStringLiteral("Avi\nis on\nHeshvan 10, 5751"));
                         return dialog;
                       }});
  }

  // Portrait and landscape, as a layout may show other controls or label them differently.
  for (const QSize size : {QSize(480, 640), QSize(640, 480)}) {
    window.resize(size);
    for (const DayView view :
         {DayView::main, DayView::eventsList, DayView::times, DayView::notes}) {
      window.SelectDayView(view);
      EXPECT_EQ(UnnamedControls(window), "") << "main window, view " << int(view);
    }
    for (const auto& [name, open] : screens) {
      std::unique_ptr<QWidget> screen = open();
      screen->resize(size);
      EXPECT_EQ(UnnamedControls(*screen), "") << name.toStdString();
    }
  }
}

TEST_F(DesktopWindowTest, TheDatePickersButtonsAreDescribedAndItsDaysToldInFull) {
  DatePickerDialog picker(Day(2024, 10, 31), HebrewCalendar(CalendarSchedule::israel));
  picker.show();
  for (const ControlId id :
       {res::kPickerPreviousMonth, res::kPickerNextMonth, res::kPickerMonthButton,
        res::kPickerNextYear, res::kPickerPreviousYear, res::kPickerGoToYear, res::kPickerCaption,
        res::kPickerDone, res::kPickerCancel, res::kPickerToday}) {
    auto* button =
        picker.findChild<QAbstractButton*>(QStringLiteral("control%1").arg(static_cast<int>(id)));
    // Stops here on a missing button, because the next lines dereference it.
    ASSERT_NE(button, nullptr) << id;
    EXPECT_FALSE(button->accessibleDescription().isEmpty()) << id;
    EXPECT_FALSE(button->toolTip().isEmpty()) << id;
  }
  // The month shown is Tishri 5785, which began on Thursday 3 October: its first cells are the
  // last days of Elul.
  EXPECT_EQ(picker.Cell(4)->text(), "1");
  EXPECT_EQ(picker.Cell(4)->accessibleDescription(), "Yom Hamishi, Tishri 1, 5785");
  EXPECT_EQ(picker.Cell(4)->toolTip(), LocaleShortDate(Day(2024, 10, 3)));
  // Stepping the month tells the cells' new days.
  picker.RunCommand(res::kPickerNextMonth);
  // 1 Heshvan falls on a Saturday, so this Thursday cell now stands for another day; a description
  // left over from Tishri would fail here.
  EXPECT_NE(picker.Cell(4)->accessibleDescription(), "Yom Hamishi, Tishri 1, 5785");
}

TEST_F(DesktopWindowTest, ThePictureButtonsOfTheMainScreenAreDescribedAndExplained) {
  MainDialog window(AppServices{}, res::kMainPortrait);
  window.show();
  std::vector<QAbstractButton*> drawn;
  // Gathers both kinds of drawn button, whose look gives a screen reader no text to fall back on.
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (qobject_cast<BitmapButton*>(button) || qobject_cast<TexturedButton*>(button))
      drawn.push_back(button);
  }
  // With nothing found the loop below would check nothing and pass.
  ASSERT_FALSE(drawn.empty());
  for (QAbstractButton* button : drawn) {
    const std::string id = button->objectName().toStdString();
    EXPECT_FALSE(button->accessibleName().isEmpty()) << id;
    EXPECT_FALSE(button->accessibleDescription().isEmpty()) << id;
    EXPECT_FALSE(button->toolTip().isEmpty()) << id;
    // Named as what it does, not by a sign drawn on it.
    EXPECT_GT(button->accessibleName().size(), 3) << id;
  }
}

}  // namespace
}  // namespace orelin
