/*
 * Drives the app's real windows with simulated clicks, keys and menu commands, and checks what
 * they show and what they store. The fixture gives each test a fixed clock, a settings store in a
 * temporary folder and a notifier that records messages instead of showing them. Modal dialogs
 * block the call that opens them, so a test first registers a handler with OnModal and then opens
 * the dialog; the handler runs inside the dialog's own event loop and has to end it. Stored
 * results are mostly read back through a fresh settings object or model, so that they prove what
 * was saved and not just what a window remembers.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/calendar_day_views.h"
#include "app/city_dialogs.h"
#include "app/date_picker_dialog.h"
#include "app/date_wizard_dialog.h"
#include "app/dialog_controls.h"
#include "app/main_dialog.h"
#include "app/month_dialog.h"
#include "app/omer_dialog.h"
#include "app/progress_dialog.h"
#include "app/report_dialog.h"
#include "app/resource_ids.h"
#include "app/settings_dialogs.h"
#include "app/window_language.h"
#include "calendar/hebrew_calendar.h"
#include "controls/textured_button.h"
#include "learning/learning.h"
#include "places/cities.h"
#include "platform/clock.h"
#include "platform/language.h"
#include "platform/notifier.h"
#include "print/page_painter.h"
#include "settings/settings_records.h"
#include "support/printed_ids.h"
#include "support/temp_folder.h"
#include "views/day_navigation.h"
#include "views/window_placement.h"

namespace orelin {
namespace {

using namespace std::chrono;

// Waits for a modal dialog of type T (other windows, such as "Please Wait...", may come first),
// acts on it once, and stops.
template <class T>
void OnModal(std::function<void(T&)> act) {
  // The timer is created on the heap because it must outlive this call: it fires later, from the
  // event loop of the dialog that the caller opens next. It polls every 10 ms and ignores a modal
  // window of another type or one not yet visible.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    // Stopped before the action runs, since the action may open a further dialog whose event loop
    // would let this timer fire again and act twice. deleteLater is used because the timer is
    // still inside its own signal here.
    timer->stop();
    timer->deleteLater();
    act(*dialog);
  });
  timer->start(10);
}

// Searches all actions below the menu bar. Actions that open a submenu are passed over, so that a
// popup with the same text as a command is not returned; null means no such command.
QAction* MenuAction(const MainDialog& dialog, const QString& text) {
  for (QAction* action : dialog.MenuBar()->findChildren<QAction*>()) {
    if (action->text() == text && !action->menu()) return action;
  }
  return nullptr;
}

// Member order matters in this fixture. The folder comes before the store whose file lies in it,
// and the notifier before the scope that installs it, so each is built before its user and
// destroyed after it.
class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() {
    // Passed by reference so that the app reads this very clock object. It is installed before the
    // year table is reset, and so before a test can open a window.
    SetClockSource(std::ref(clock));
    YearTable().Reset();
    services.registry = registry;
  }
  // The clock source refers to a member of this object. The destructor's body runs before members
  // are destroyed, so the reference is dropped while the clock still exists.
  ~ScreensTest() override { SetClockSource({}); }

  // The window receives the services as they are at this moment, so a test that needs personal
  // dates or other services fills them in before calling this.
  std::unique_ptr<MainDialog> Open() {
    auto dialog = std::make_unique<MainDialog>(services, res::kMainPortrait);
    dialog->show();
    return dialog;
  }

  // 31 October 2024 is 29 Tishri 5785.
  ManualClock clock{LocalTimePoint(local_days{2024y / October / 31} + 15h + 30min)};
  TempFolder folder;
  std::shared_ptr<RegistryStore> registry =
      std::make_shared<RegistryStore>(folder / "registry.sqlite3");
  AppServices services;
  RecordingNotifier notifier;
  ScopedNotifier scopedNotifier{notifier};
};

TEST_F(ScreensTest, ProgressKeepsInputOutWhileItRunsAndNeverEndsByItself) {
  QWidget owner;
  auto* box = new QCheckBox("Hagim Only", &owner);
  owner.show();
  ProgressDialog progress(&owner);
  EXPECT_EQ(progress.windowTitle(), "Please Wait...");

  // Begin returns at once, unlike a modal dialog that blocks, so the test can go on stepping and
  // clicking while the progress window is up.
  progress.Begin(3);
  EXPECT_TRUE(progress.isVisible());
  EXPECT_EQ(progress.Bar()->value(), 0);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_Space);
  EXPECT_FALSE(box->isChecked()) << "a click during the loop must not reach the window";
  // Five steps against the three announced: the bar must stop at its maximum.
  for (int i = 0; i < 5; ++i)
    progress.Step();
  EXPECT_EQ(progress.Bar()->value(), progress.Bar()->maximum()) << "extra steps leave it full";
  // A request to close while the loop runs is refused; only End takes the window away.
  progress.close();
  EXPECT_TRUE(progress.isVisible()) << "it closes when the loop ends, not before";
  progress.End();
  EXPECT_FALSE(progress.isVisible());
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(box->isChecked()) << "input comes in again after the loop";

  // Zero steps show an empty bar, not a busy one.
  progress.Begin(0);
  EXPECT_EQ(progress.Bar()->value(), 0);
  // Qt draws a progress bar whose minimum and maximum are both 0 as busy, so the maximum has to
  // stay above 0 even when there is nothing to count.
  EXPECT_GT(progress.Bar()->maximum(), 0);
  progress.End();
}

TEST_F(ScreensTest, DatePickerOpensFromTheCaptionTheButtonAndTheMenu) {
  const auto dialog = Open();
  struct Way {
    const char* name;
    std::function<void()> open;
  };
  const Way ways[] = {
      {"caption",
       [&] { QTest::mouseClick(dialog->Control(res::kHebrewDateButton), Qt::LeftButton); }},
      {"button",
       [&] { QTest::mouseClick(dialog->Control(res::kJewishDateButton), Qt::LeftButton); }},
      {"menu", [&] { MenuAction(*dialog, "Jewish Date")->trigger(); }},
  };
  for (const Way& way : ways) {
    // Taken anew on each pass, because every pass leaves the window one Hebrew month further on
    // and the next way of opening starts from there.
    const CivilDateTime before = dialog->ShownDate();
    // Next month, then "Done": the window shows the day a Hebrew month later.
    bool seen = false;
    OnModal<DatePickerDialog>([&](DatePickerDialog& picker) {
      seen = true;
      EXPECT_EQ(picker.windowTitle(), "Pick a date");
      EXPECT_TRUE(IsSameDay(picker.SelectedDate(), before));
      picker.RunCommand(res::kPickerNextMonth);
      QTest::mouseClick(picker.Button(res::kPickerDone), Qt::LeftButton);
    });
    // Does not return until the picker has closed, so the handler has finished by the next line.
    // The flag then tells a picker that never came from one that behaved wrongly.
    way.open();
    EXPECT_TRUE(seen) << way.name;
    const HebrewDate shown =
        HebrewCalendar(CalendarSchedule::diaspora).CivilToHebrew(dialog->ShownDate()).value();
    const HebrewDate old = HebrewCalendar(CalendarSchedule::diaspora).CivilToHebrew(before).value();
    // From 29 Tishri 5785: 29 Heshvan, 29 Kislev, 29 Tevet.
    EXPECT_EQ(shown.month, old.month + 1) << way.name;
    EXPECT_EQ(shown.day, 29) << way.name;
    EXPECT_EQ(dialog->DatePicker()->date(), ToQDate(dialog->ShownDate())) << way.name;
  }
  // "Cancel" after moving keeps the shown date.
  const CivilDateTime before = dialog->ShownDate();
  OnModal<DatePickerDialog>([](DatePickerDialog& picker) {
    // The picker has really moved by a year before it is cancelled; without this step an unchanged
    // date in the window would prove nothing.
    picker.RunCommand(res::kPickerNextYear);
    picker.RunCommand(res::kPickerCancel);
  });
  MenuAction(*dialog, "Jewish Date")->trigger();
  EXPECT_EQ(dialog->ShownDate(), before);
}

// The year's field is typed and taken with Enter; beside it only its two arrows, one over the
// other, share the field's height.
TEST_F(ScreensTest, DatePickerYearHasOnlyItsTwoArrowsBesideIt) {
  DatePickerDialog picker(CivilDateTime::FromParts(2024, 10, 31), DatesOnlyCalendar());
  picker.show();
  // One upright and one sideways size, so that both layouts of the picker are checked.
  for (QSize size : {QSize(480, 640), QSize(640, 480)}) {
    picker.resize(size);
    // The control exists but is hidden: its command still works when run directly, and Enter in
    // the year's field does the same for the user.
    EXPECT_FALSE(picker.Control(res::kPickerGoToYear)->isVisible());
    const QRect up = picker.Control(res::kPickerNextYear)->geometry();
    const QRect down = picker.Control(res::kPickerPreviousYear)->geometry();
    const QRect field = picker.YearField()->geometry();
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // it. Equality means that the arrows touch without a gap or an overlap.
    EXPECT_EQ(up.bottom() + 1, down.top()) << size.width();
    EXPECT_EQ(up.top(), field.top()) << size.width();
    EXPECT_NEAR(down.bottom(), field.bottom(), 2) << size.width();
  }
  picker.YearField()->setFocus();
  picker.YearField()->setText("5790");
  // Return in a QDialog may also press the default button. The year must be taken and the picker
  // must stay open, hence the check for visibility after it.
  QTest::keyClick(picker.YearField(), Qt::Key_Return);
  EXPECT_EQ(picker.Model().Year(), 5790);
  EXPECT_TRUE(picker.isVisible());
}

// A date field given the focus as a window opens or comes back shows its date unselected; Tab
// selects its first part, ready to type over.
TEST_F(ScreensTest, DateFieldsOpenUnselectedAndTabSelectsTheirFirstPart) {
  DatePickerDialog picker(CivilDateTime::FromParts(2024, 10, 31), DatesOnlyCalendar());
  picker.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
  // The picker opens with the focus in its field.
  EXPECT_TRUE(picker.DateField()->hasFocus());
  EXPECT_FALSE(picker.DateField()->findChild<QLineEdit*>()->hasSelectedText());
  // Hidden before the main window opens, so that it does not compete for the active window and the
  // focus.
  picker.hide();
  const auto main = Open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  QDateEdit* field = main->DatePicker();
  // The selection of a QDateEdit lives in the line edit inside it, which is why the test asks this
  // child and not the date field.
  auto* text = field->findChild<QLineEdit*>();
  ASSERT_TRUE(text);
  const struct {
    const char* name;
    std::function<void()> focus;
    bool selected;
  } ways[] = {
      {"a window's focus", [&] { field->setFocus(Qt::ActiveWindowFocusReason); }, false},
      {"a dialog being shown",
       [&] {
         // As QDialog does before its window has the focus: an event alone.
         QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
         QApplication::sendEvent(field, &focus);
       },
       false},
      {"Tab", [&] { field->setFocus(Qt::TabFocusReason); }, true},
      {"Shift+Tab", [&] { field->setFocus(Qt::BacktabFocusReason); }, true},
  };
  for (const auto& way : ways) {
    // The focus has to start elsewhere, because setting it on a widget that already has it sends
    // no focus event. The selection is cleared as well, so a result cannot be left over from the
    // way before.
    main->List(DayView::main)->setFocus();
    text->deselect();
    way.focus();
    EXPECT_EQ(text->hasSelectedText(), way.selected) << way.name;
  }
}

TEST_F(ScreensTest, DatePickerTypedYearOutsideTheCalendarIsRefusedWithAMessage) {
  DatePickerDialog picker(CivilDateTime::FromParts(2024, 10, 31), DatesOnlyCalendar());
  picker.show();
  picker.YearField()->setText("9000");
  // The command reads the typed text. A refused year gives one message and leaves the model at
  // 5785, the year of 31 October 2024.
  picker.RunCommand(res::kPickerGoToYear);
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_NE(notifier.messages[0].text.find("between"), std::string::npos);
  EXPECT_EQ(picker.Model().Year(), 5785);
  picker.YearField()->setText("5790");
  picker.RunCommand(res::kPickerGoToYear);
  EXPECT_EQ(picker.Model().Year(), 5790);
  // After a year is accepted the field still shows it in the same form as typed.
  EXPECT_EQ(picker.YearField()->text(), "5790");
}

TEST_F(ScreensTest, ReportOpensFromItsButtonAndTheMenuAndEndsOnItsFirstDay) {
  const auto dialog = Open();
  for (bool byMenu : {false, true}) {
    // The report moves the window to the first day of the year, so the second pass needs to be
    // brought back to today before it starts.
    dialog->RunCommand(res::kTodayButton);
    int rows = 0;
    QString firstHeading;
    OnModal<ReportDialog>([&](ReportDialog& report) {
      EXPECT_EQ(report.windowTitle(), "Hebrew Calendar - Report");
      // By the time the report itself can be used, the progress window of its first build has
      // gone.
      EXPECT_FALSE(report.Progress().isVisible());
      EXPECT_TRUE(report.ParashiotOnlyBox()->isChecked());
      rows = report.List()->topLevelItemCount();
      // Read while the report still lists only the readings; the click below rebuilds the list
      // with other columns.
      firstHeading = report.List()->headerItem()->text(1);
      // Neither box: every day of the year, after a build behind "Please Wait...".
      QTest::mouseClick(report.ParashiotOnlyBox(), Qt::LeftButton);
      EXPECT_EQ(report.List()->topLevelItemCount(), 355);  // 5785 is a full common year
      EXPECT_EQ(report.List()->columnCount(), 4);
      // Leaving the report by reject still moves the main window to the report's first day, as the
      // checks after the call expect.
      report.reject();
    });
    if (byMenu) {
      MenuAction(*dialog, "All Year Report")->trigger();
    } else {
      QTest::mouseClick(dialog->Control(res::kReportButton), Qt::LeftButton);
    }
    EXPECT_GE(rows, 47);  // the Shabbatot with a reading
    EXPECT_EQ(firstHeading.trimmed(), "Parasha");
    // 1 Tishri 5785 fell on 3 October 2024.
    EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-10-03");
    EXPECT_EQ(dialog->DatePicker()->date(), QDate(2024, 10, 3));
  }
}

// The report speaks in the program's face; each column is as wide as its widest text, in every
// list the boxes give, and the table scrolls sideways only when the window is narrower than
// the texts. Its search field is labelled.
TEST_F(ScreensTest, ReportColumnsHoldTheirWholeTextsInTheProgramsFace) {
  const HebrewCalendar calendar(CalendarSchedule::israel);
  ReportDialog report(HebrewDate::FromParts(5785, kTishri, 1), calendar, 80);
  report.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&report));
  QTreeWidget* list = report.List();
  EXPECT_FALSE(QFontInfo(list->font()).fixedPitch());
  EXPECT_EQ(list->font().family(), OrientedDialog::ScreenFont(10).family());
  for (bool hagimOnly : {false, true}) {
    // A click toggles the box, so it is made only when the box is not yet in the wanted state.
    if (report.HagimOnlyBox()->isChecked() != hagimOnly)
      QTest::mouseClick(report.HagimOnlyBox(), Qt::LeftButton);
    for (QSize size : {QSize(480, 640), QSize(1280, 800)}) {
      report.resize(size);
      const QFontMetrics metrics(list->font());
      // Adds up the column widths so that the need for a sideways scroll bar can be worked out
      // independently of the list.
      int total = 0;
      for (int column = 0; column < list->columnCount(); ++column) {
        total += list->columnWidth(column);
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
          const QString text = list->topLevelItem(row)->text(column);
          ASSERT_GE(list->columnWidth(column), metrics.horizontalAdvance(text))
              << text.toStdString() << " at " << size.width();
        }
      }
      // The bar must appear exactly when the columns together exceed the visible width. Testing
      // for equality catches both a missing bar and a needless one.
      const bool narrower = total > list->viewport()->width();
      EXPECT_EQ(list->horizontalScrollBar()->maximum() > 0, narrower) << size.width();
    }
  }
  // The loops end at 1280 by 800, so this checks the wide window with the holidays-only list.
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "a wide window shows every column";
  auto* label = report.ControlAs<QLabel>(res::kReportFindLabel);
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->isVisible());
  EXPECT_FALSE(label->text().isEmpty());
  // The label must end at or before the left edge of the field it names.
  EXPECT_LE(label->geometry().right(), report.Control(res::kReportFindText)->geometry().left());
}

// A wide desktop window keeps the date field, the Hebrew date's band and the buttons at their
// size and gives the room to the lists: the day's times, in Jerusalem, show without scrolling in
// every language, on a Friday of Pessah with its candles too.
TEST_F(ScreensTest, AWideWindowGivesItsRoomToTheLists) {
  constexpr std::uint32_t kJerusalem = 191;
  // Stored first, because the services built in the loop read the settings file when the windows
  // ask for the city's times.
  ASSERT_TRUE(ChooseCurrentCity(*registry, kJerusalem, *GetCity(*registry, kJerusalem)));
  const QDate days[] = {QDate(2024, 10, 31), QDate(2025, 4, 18)};
  for (const LanguageForm& form : Languages()) {
    SCOPED_TRACE(form.code);
    ASSERT_TRUE(SaveLanguageSetting(*registry, form.code));
    // Applies the language for one pass and is declared before the window, so the window is
    // destroyed while its language is still in force.
    const ScopedWindowLanguage applied(form.language);
    // Opens the same settings file as the fixture's store, which is how the city and language
    // saved above reach this window.
    const AppServices calendar = CalendarServices(folder / "registry.sqlite3", folder.Path());
    MainDialog window(calendar, res::kMainPortrait);
    window.show();
    window.resize(1280, 800);
    window.SelectDayView(DayView::times);
    QListWidget* times = window.List(DayView::times);
    ASSERT_TRUE(times->isVisible());
    for (QDate day : days) {
      window.DatePicker()->setDate(day);
      // The lists lay their rows out when the window next paints.
      QCoreApplication::processEvents();
      // Guards the next check: an empty or short list would have nothing to scroll and would pass
      // without proving anything.
      EXPECT_GT(times->count(), 20);
      EXPECT_EQ(times->verticalScrollBar()->maximum(), 0)
          << times->count() << " rows on " << day.toString(Qt::ISODate).toStdString();
    }
    // Pixels for one dialog unit at the default scale. The limits below are written in these
    // units, and the added 1 allows for rounding to whole pixels.
    const double unit = OrientedDialog::kScreenPixelsPerUnit * OrientedDialog::kDefaultScale;
    EXPECT_LE(window.ViewButton(DayView::times)->width(), 45 * unit + 1);
    EXPECT_LE(window.DatePicker()->height(), 13 * unit + 1);
    EXPECT_LE(window.HebrewDateButton()->height(), 23 * unit + 1);
    // Line breaks separate lines, so a text with one break has two lines. The band must be at
    // least that many line heights tall, or its text would be cut.
    const int bandLines = static_cast<int>(window.HebrewDateButton()->text().count('\n')) + 1;
    EXPECT_GE(window.HebrewDateButton()->height(),
              bandLines * QFontMetrics(window.HebrewDateButton()->font()).lineSpacing());
    // One under another, nothing covered: the field, the band, the lists, the buttons.
    const QRect field = window.DatePicker()->geometry();
    const QRect band = window.HebrewDateButton()->geometry();
    EXPECT_LE(field.bottom(), band.top());
    EXPECT_LE(band.bottom(), times->geometry().top());
    for (ControlId id : {res::kTodayButton, res::kNextHagButton, res::kReportButton}) {
      EXPECT_LE(times->geometry().bottom(), window.Control(id)->geometry().top()) << id;
      EXPECT_LE(window.Control(id)->geometry().bottom(), window.ClientRect().bottom()) << id;
    }
    // Side by side the columns cover the lists' place, edge to edge, none under another.
    const QRect first = window.List(DayView::main)->geometry();
    const QRect middle = window.List(DayView::eventsList)->geometry();
    const QRect last = times->geometry();
    // In a right-to-left language the order of the columns is mirrored, so the neighbour on the
    // right becomes the one on the left in the comparisons below.
    const bool rightToLeft = form.rightToLeft;
    // Left to right the first list ends where the middle one starts; right to left the middle list
    // ends where the first one starts. The 1 is added because right() is the last column of pixels
    // inside the rectangle.
    EXPECT_EQ(rightToLeft ? middle.right() + 1 : first.right() + 1,
              rightToLeft ? first.left() : middle.left());
    EXPECT_EQ(rightToLeft ? last.right() + 1 : middle.right() + 1,
              rightToLeft ? middle.left() : last.left());
    // Of the window's 1280 pixels the three lists together must get at least 900.
    EXPECT_GE(first.width() + middle.width() + last.width(), 3 * 300);
  }
}

// A row cut by a list's lower edge is not drawn: its top alone would show as a strip of stray
// marks above the buttons. Below the last whole row the list shows only its background.
TEST_F(ScreensTest, AListDrawsOnlyTheRowsItShowsWhole) {
  const AppServices calendar = CalendarServices(folder / "registry.sqlite3", folder.Path());
  const auto window = std::make_unique<MainDialog>(calendar, res::kMainPortrait);
  window->show();
  window->DatePicker()->setDate(QDate(2025, 4, 18));
  // Counts the cases where a row was in fact cut, since a size at which the rows happen to fit
  // exactly tests nothing.
  int cutRows = 0;
  // The last two sizes differ from the first two by only 10 pixels each way, which shifts where
  // the lower edge falls among the rows.
  for (QSize size : {QSize(480, 640), QSize(640, 480), QSize(490, 650), QSize(650, 490)}) {
    window->resize(size);
    for (DayView view : {DayView::main, DayView::times}) {
      window->SelectDayView(view);
      QListWidget* list = window->List(view);
      QCoreApplication::processEvents();
      const QRect shown = list->viewport()->rect();
      int cut = -1;
      // Finds the first row that begins inside the visible area and ends below it, and stops
      // there.
      for (int row = 0; row < list->count() && cut < 0; ++row) {
        const QRect place = list->visualItemRect(list->item(row));
        if (place.bottom() > shown.bottom() && place.top() <= shown.bottom()) cut = row;
      }
      // -1 means that no row is cut. Row 0 is skipped as well: with no whole row above it, it is
      // not the case under test.
      if (cut <= 0) continue;
      ++cutRows;
      const QImage image = list->viewport()->grab().toImage();
      const qreal ratio = image.devicePixelRatio();
      const QColor background = list->palette().color(QPalette::Base);
      const int top = list->visualItemRect(list->item(cut)).top();
      int marks = 0;
      for (int y = static_cast<int>(top * ratio); y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
          marks += image.pixelColor(x, y) != background;
      }
      EXPECT_EQ(marks, 0) << size.width() << "x" << size.height() << ", row " << cut;
    }
  }
  // Fails the test if no size produced a cut row, as the check for marks would then never have
  // run.
  EXPECT_GT(cutRows, 0) << "some list of these windows ends in a row cut by its edge";
}

TEST_F(ScreensTest, MonthViewOpensFromTheMenuAndItsKeyAndAClickedDayIsShown) {
  const auto dialog = Open();
  MainDialog& window = *dialog;
  QAction* month = MenuAction(window, "Month");
  ASSERT_NE(month, nullptr);
  EXPECT_TRUE(month->isEnabled());
  EXPECT_EQ(month->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));

  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Ctrl+M" : "the menu");
    // The first pass leaves the window on 1 November, so today is restored before the month is
    // opened by the key.
    window.RunCommand(res::kTodayButton);
    OnModal<MonthDialog>([&](MonthDialog& view) {
      EXPECT_EQ(view.windowTitle(), "October 2024");
      // The cells count from 0, so index 30 is the 31st, the day of the fixture's clock.
      EXPECT_TRUE(view.Model().Page().cells.at(30).today);
      // The arrow keys and buttons step a month each way.
      QTest::keyClick(&view, Qt::Key_Right);
      EXPECT_EQ(view.windowTitle(), "November 2024");
      QTest::mouseClick(view.ControlAs<QPushButton>(res::kMonthNext), Qt::LeftButton);
      EXPECT_EQ(view.windowTitle(), "December 2024");
      QTest::keyClick(&view, Qt::Key_Left);
      EXPECT_EQ(view.windowTitle(), "November 2024");
      // 1 November 2024 was a Friday: the first row's Friday square.
      const MonthGeometry geometry = view.Grid()->Geometry();
      // The handler does not close the dialog itself. The click has to do it, or the call that
      // opened the month would never return.
      QTest::mouseClick(view.Grid(), Qt::LeftButton, {}, geometry.Square(0, 5).center().toPoint());
    });
    if (byKey) {
      // A shortcut reaches its action only in the active window, so the test waits for activation
      // before sending the key.
      window.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
      QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    } else {
      month->trigger();
    }
    EXPECT_EQ(window.ShownDate().ShortDateText(), "2024-11-01");
    EXPECT_EQ(window.DatePicker()->date(), QDate(2024, 11, 1));
  }
}

TEST_F(ScreensTest, MonthViewKeepsTheShownDateOnAnEmptySquareOrClosing) {
  const auto dialog = Open();
  MainDialog& window = *dialog;
  OnModal<MonthDialog>([&](MonthDialog& view) {
    const MonthGeometry geometry = view.Grid()->Geometry();
    // 1 October 2024 was a Tuesday: Sunday's square of the first row is empty.
    QTest::mouseClick(view.Grid(), Qt::LeftButton, {}, geometry.Square(0, 0).center().toPoint());
    EXPECT_TRUE(view.isVisible());
    // An empty square leaves the view open, so the handler must close it; leaving this way keeps
    // the date as well.
    view.reject();
  });
  window.RunCommand(res::kCmdMonth);
  EXPECT_EQ(window.ShownDate().ShortDateText(), "2024-10-31");
}

// The arrows point the way the months go: right to left the month before lies to the right,
// its button stands there pointing right, and the Right key goes back to it.
TEST_F(ScreensTest, MonthViewArrowsAndKeysFollowTheDirectionOfTheText) {
  const struct {
    Qt::LayoutDirection direction;
    const char* previousText;
    Qt::Key back;
  } cases[] = {{Qt::LeftToRight, "<", Qt::Key_Left}, {Qt::RightToLeft, ">", Qt::Key_Right}};
  for (const auto& [direction, previousText, back] : cases) {
    SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
    MonthDialog view(CivilDateTime::FromParts(2024, 11, 1), MonthSource{});
    // Set before the view is shown and used, so the texts, positions and keys below are all judged
    // in the one direction.
    view.setLayoutDirection(direction);
    view.resize(640, 480);
    view.show();
    auto* previous = view.ControlAs<QPushButton>(res::kMonthPrevious);
    auto* next = view.ControlAs<QPushButton>(res::kMonthNext);
    EXPECT_EQ(previous->text(), previousText);
    EXPECT_EQ(next->text(), direction == Qt::RightToLeft ? "<" : ">");
    EXPECT_EQ(previous->geometry().center().x() > next->geometry().center().x(),
              direction == Qt::RightToLeft);
    // From November the key for going back leads to October. The opposite key twice then gives
    // November and December, and Page Up returns to November.
    QTest::keyClick(&view, back);
    EXPECT_EQ(view.windowTitle(), "October 2024");
    QTest::keyClick(&view, back == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left);
    QTest::keyClick(&view, back == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_EQ(view.windowTitle(), "December 2024");
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(view.windowTitle(), "November 2024") << "Page Up goes back either way";
  }
}

TEST_F(ScreensTest, MonthViewSquaresTellTheDaysMoonAndPrayersInTheirTooltips) {
  // A source left at its defaults: the tooltips tested here come without a registry behind them.
  MonthSource source;
  MonthDialog view(CivilDateTime::FromParts(2024, 11, 1), source);
  view.resize(900, 700);
  const MonthGridWidget* grid = view.Grid();
  const MonthGeometry geometry = grid->Geometry();
  // 1 November 2024 is a Friday: Shabbat 30 November, Mevarchim of Kislev, is row 4, column 6.
  EXPECT_TRUE(grid->TextAt(geometry.Square(4, 6).center()).contains("\nShabbat Mevarchim\n"));
  // Tuesday 12 November, a plain day, has none; nor has a square outside the month.
  EXPECT_TRUE(grid->TextAt(geometry.Square(2, 2).center()).isEmpty());
  EXPECT_TRUE(grid->TextAt(geometry.Square(0, 0).center()).isEmpty());
}

// Opened on a desktop's screen, the month's squares hold their texts at the list font: one size
// for every weekday name, no square cut, the footer as readable. A small window shrinks the
// texts no further than the least size and cuts what does not fit, the whole text in the
// square's tooltip; the size the view closed at is where it opens next.
TEST_F(ScreensTest, MonthViewOpensWhereItsSquaresHoldTheirTextAtTheListFont) {
  MonthSource source = MonthSourceOf(*services.registry);
  constexpr int kTenths = 80;
  // The size in pixels of the lists' font at this setting; the month's headings are measured
  // against it, not against a fixed number.
  const double listFont =
      OrientedDialog::ListFont(QStringLiteral("Tahoma"), kTenths, OrientedDialog::kDefaultScale)
          .pixelSize();
  // Pessah, with the Hol Hamoed days, the Omer and the candles in its squares.
  MonthDialog view(CivilDateTime::FromParts(2025, 4, 18), source, nullptr, services.registry.get(),
                   kTenths);
  // Opens as on a screen of 1280 by 1024, of which 92% is about 1178 by 942, so the result does
  // not depend on the screen the test runs on.
  view.resize(view.OpeningSize(QSize(1280, 1024) * 0.92));
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_GE(view.width(), 900);
  // Grabbing paints the widget at once. The record of font sizes and cut squares comes from
  // painting, so it has to be read after a grab at the current size.
  view.Grid()->grab();
  const MonthLetteringUsed& used = view.Grid()->LetteringUsed();
  EXPECT_DOUBLE_EQ(used.headings, listFont) << "every weekday's name at the list font";
  EXPECT_GE(used.footer, 11.0);
  EXPECT_GE(used.smallestText, 11.0);
  EXPECT_TRUE(used.cutSquares.empty()) << used.cutSquares.size() << " squares cut";
  const MonthGeometry geometry = view.Grid()->Geometry();
  // A column is at least six times as wide as the list font is high.
  EXPECT_GE(geometry.columnWidth, 6 * listFont);

  view.resize(480, 640);
  view.Grid()->grab();
  const MonthLetteringUsed& small = view.Grid()->LetteringUsed();
  EXPECT_GE(small.smallestText, 11.0);
  EXPECT_GE(small.headings, 11.0);
  // Ends the test if nothing was cut, because front() on an empty list is undefined.
  ASSERT_FALSE(small.cutSquares.empty());
  const auto [row, column] = small.cutSquares.front();
  const QString whole = view.Grid()->TextAt(view.Grid()->Geometry().Square(row, column).center());
  // The tooltip must equal the full text built from the day's cell, not merely what is missing
  // from the square.
  EXPECT_EQ(whole, SquareText(*view.Model().Page().CellAt(row, column)));
  EXPECT_FALSE(whole.isEmpty());

  view.resize(1000, 700);
  // Closing stores the size, and does so on a reject too, as no choice of a day is needed for it.
  view.reject();
  MonthDialog again(CivilDateTime::FromParts(2025, 4, 18), source, nullptr, services.registry.get(),
                    kTenths);
  // The reopened view takes the stored size, held to 92% of the screen's free area. On a small
  // screen it therefore opens smaller than 1000 by 700.
  EXPECT_EQ(again.size(), QSize(1000, 700).boundedTo(
                              QGuiApplication::primaryScreen()->availableGeometry().size() * 0.92));
  // The stored size itself stays as it was when the view closed, even where the opening size had
  // to be reduced for the screen.
  EXPECT_EQ(LoadMonthViewSize(*services.registry),
            (std::pair<std::int32_t, std::int32_t>{1000, 700}));
}

// With every learning schedule chosen, in every language and both shapes of a small window, the
// squares keep the least text size; a cut square has left its learning to the tooltip first
// (but for the first schedule's line where it has nothing else), and its tooltip holds its
// whole text.
TEST_F(ScreensTest, MonthViewSquaresOfEveryLanguageKeepTheLeastSizeWithAllTheLearning) {
  // Collects one bit for each schedule, so that the setting written below switches all of them on
  // at once.
  std::uint32_t everySchedule = 0;
  for (const LearningScheduleInfo& schedule : LearningSchedules())
    everySchedule |= LearningScheduleBit(schedule.schedule);
  registry->WriteInt("Options", "Learning", static_cast<std::int32_t>(everySchedule));
  for (const LanguageForm& form : Languages()) {
    SCOPED_TRACE(form.code);
    ASSERT_TRUE(SaveLanguageSetting(*registry, form.code));
    const ScopedWindowLanguage applied(form.language);
    MonthDialog view(CivilDateTime::FromParts(2025, 4, 18), MonthSourceOf(*services.registry));
    view.show();
    for (QSize size : {QSize(480, 640), QSize(640, 480)}) {
      view.resize(size);
      // Paints at this size and language, so that the record read next is not that of the size
      // before.
      view.Grid()->grab();
      const MonthLetteringUsed& used = view.Grid()->LetteringUsed();
      EXPECT_GE(used.smallestText, 11.0) << size.width();
      EXPECT_GE(used.headings, 11.0) << size.width();
      EXPECT_GE(used.footer, 11.0) << size.width();
      const MonthGeometry geometry = view.Grid()->Geometry();
      for (const auto& cut : used.cutSquares) {
        const auto [row, column] = cut;
        const MonthCell& cell = *view.Model().Page().CellAt(row, column);
        // Looks for the record that belongs to this same row and column. The end of the list means
        // that all the learning stayed in the square.
        const auto leftOut =
            std::find_if(used.learningInTooltip.begin(), used.learningInTooltip.end(),
                         [&](const LearningLeftOut& square) { return square.square == cut; });
        // A square with nothing but its learning keeps the first schedule's line.
        const bool onlyLearning = cell.events.empty() && cell.portion.empty() &&
                                  cell.omer.empty() && cell.candles.empty() &&
                                  cell.holyDayEnd.empty() && cell.personal.empty();
        // With three schedules and a holiday in the day, 3 > 0, so the record must exist and show
        // none of them. With three schedules and nothing else, 3 > 1, and exactly one line stays.
        // A lone schedule in an otherwise empty day needs no record.
        if (cell.learning.size() > (onlyLearning ? 1u : 0u)) {
          ASSERT_NE(leftOut, used.learningInTooltip.end()) << row << ',' << column;
          EXPECT_EQ(leftOut->shown, onlyLearning ? 1u : 0u) << row << ',' << column;
        }
        EXPECT_EQ(view.Grid()->TextAt(geometry.Square(row, column).center()), SquareText(cell));
      }
    }
  }
}

TEST_F(ScreensTest, MonthViewPrintsTheShownMonthAndTheCountAfterItWithoutMarks) {
  MonthSource source;
  source.today = CivilDateTime::FromParts(2024, 10, 31);
  // The view is opened on 9 December, so its page has a marked day. The job must come without that
  // mark.
  MonthDialog view(CivilDateTime::FromParts(2024, 12, 9), source);
  view.PrintCount()->setValue(3);
  const PrintJob job = view.Job();
  // Three months starting with the shown one: December 2024, January and February 2025, across the
  // change of the year.
  ASSERT_EQ(job.months.size(), 3u);
  EXPECT_EQ(job.months[0].title, "December 2024");
  EXPECT_EQ(job.months[2].title, "February 2025");
  for (const MonthCell& cell : job.months[0].cells) {
    EXPECT_FALSE(cell.today || cell.shown);
  }
  // The count goes no further than a year.
  view.PrintCount()->setValue(40);
  // The count of 40 is reduced to 12 months, whether the field or the job applies the limit.
  EXPECT_EQ(view.Job().months.size(), 12u);
}

TEST_F(ScreensTest, OmerCalendarOpensFromTheMenuAndKeepsItsTicks) {
  const auto dialog = Open();
  // The first round sets a tick and the second reads it back through a new dialog, which shows
  // that it was stored.
  for (int round = 0; round < 2; ++round) {
    Qt::CheckState third = Qt::Unchecked;
    OnModal<OmerDialog>([&](OmerDialog& omer) {
      EXPECT_EQ(omer.windowTitle(), "Omer Calendar");
      ASSERT_EQ(omer.List()->topLevelItemCount(), 50);
      // 31 October is no day of the Omer: the first row is selected.
      EXPECT_EQ(omer.List()->currentItem(), omer.List()->topLevelItem(0));
      QTreeWidgetItem* row = omer.List()->topLevelItem(2);
      // Read before the tick is set, so it reports what the dialog loaded and not what this round
      // does.
      third = row->checkState(0);
      row->setCheckState(0, Qt::Checked);
      omer.close();  // the close box keeps the ticks
    });
    MenuAction(*dialog, "Omer Calendar")->trigger();
    // Unticked in the first round and ticked in the second.
    EXPECT_EQ(third, round == 0 ? Qt::Unchecked : Qt::Checked);
  }
  EXPECT_TRUE(notifier.messages.empty());
}

// Cancel writes nothing, and closing writes only the rows changed in the dialog: a tick that
// orelin-cli made while it was open stays.
TEST_F(ScreensTest, OmerCalendarWritesOnlyItsOwnChangesAndNothingOnCancel) {
  const HebrewDate year = HebrewDate::FromParts(5785, kTishri, 1);
  const auto ticksOf = [&] {
    // Starts at all zeros, so a year without a stored value reads as no ticks.
    std::array<std::byte, kOmerRowCount> ticks{};
    registry->ReadValue(kOmerSection, OmerValueName(5785), ticks);
    return ticks;
  };
  {
    OmerDialog omer(*registry, year, DatesOnlyCalendar(), 80);
    omer.show();
    // Makes a real change before the cancel; otherwise nothing written would be no proof.
    omer.List()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    omer.reject();
  }
  // Asks for the value itself, since an array of zeros could not tell an unwritten value from one
  // with all ticks off.
  EXPECT_FALSE(registry->QueryValue(SectionKeyPath(kOmerSection), OmerValueName(5785)));
  {
    OmerDialog omer(*registry, year, DatesOnlyCalendar(), 80);
    omer.show();
    omer.List()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // Stands in for another program: a second model on the same store ticks row 5 and saves while
    // the dialog is still open with its older copy of the ticks.
    OmerCalendarModel other(*registry, year, DatesOnlyCalendar());
    other.Fill();
    other.SetTicked(5, true);
    ASSERT_TRUE(other.Save().IsDone());
    // Closing saves row 0, the only row changed in this dialog. Writing its whole copy back would
    // clear row 5, which it loaded as unticked.
    omer.close();
  }
  const auto ticks = ticksOf();
  EXPECT_EQ(ticks[0], std::byte{1});
  EXPECT_EQ(ticks[5], std::byte{1});
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ScreensTest, OmerCalendarSelectsTheShownDay) {
  // 18 April 2025 is 20 Nisan 5785, the sixth day from 15 Nisan.
  const CivilDateTime day = CivilDateTime::FromParts(2025, 4, 18);
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  OmerDialog omer(*registry, calendar.CivilToHebrew(day).value(), calendar, 80);
  // Row 0 is 15 Nisan, so 20 Nisan is row 20 - 15 = 5.
  EXPECT_EQ(omer.List()->indexOfTopLevelItem(omer.List()->currentItem()), 5);
}

TEST_F(ScreensTest, OmerCalendarTellsWhenItsTicksCannotBeSaved) {
  // A settings file in a folder that cannot be made: nothing can be written.
  const std::filesystem::path blocked = folder / "file";
  // A plain file stands where the store's path needs a folder, so the database below it can be
  // neither created nor opened.
  WriteBytes(blocked, "not a folder");
  RegistryStore unwritable(blocked / "registry.sqlite3");
  {
    const HebrewCalendar calendar = DatesOnlyCalendar();
    OmerDialog omer(unwritable, calendar.CivilToHebrew(CivilDateTime::Now()).value(), calendar, 80);
    omer.show();
    // There has to be a changed row, as closing without a change has nothing to save and so
    // nothing to fail.
    omer.List()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    omer.accept();
  }
  // Exactly one message for the failed save, with the dialog's title as its caption.
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_EQ(notifier.messages[0].caption, "Omer Calendar");
}

// Sets the text from code. Qt then sends textChanged but not textEdited, so only windows that
// listen to the former react as if the user had typed. The number given must belong to a line
// edit.
void SetText(OrientedDialog& dialog, ControlId box, const QString& text) {
  dialog.ControlAs<QLineEdit>(box)->setText(text);
}

TEST_F(ScreensTest, OptionsOpensFromTheMenuAndOkSavesTheSize) {
  const auto dialog = Open();
  OnModal<OptionsDialog>([](OptionsDialog& options) {
    EXPECT_EQ(options.windowTitle(), "Options");
    options.ControlAs<QSlider>(res::kFontSizeSlider)->setValue(120);
    // Advances the example by hand, so the test does not wait for a timer before it reads the
    // size.
    options.ExampleTick();
    EXPECT_EQ(options.ExampleSize(), 120);
    options.ControlAs<QPushButton>(res::kOptionsOk)->click();
  });
  MenuAction(*dialog, "Options")->trigger();
  DisplayOptions stored;
  // Loaded into a fresh object, so the number comes from the store and not from the dialog.
  stored.Load(*registry);
  EXPECT_EQ(stored.fontSize, 120);
}

// "Kinds of Day Items..." opens the page of two lists from Options; its ticks are saved by
// Options' OK, and a page closed with Cancel changes nothing.
TEST_F(ScreensTest, OptionsChooseTheKindsOfDayItemsOnAPageOfTheirOwn) {
  const auto dialog = Open();
  // The number of the kind is used as its row, so both lists must keep the order of the kinds.
  static constexpr int omer = static_cast<int>(ItemKind::omer);
  OnModal<OptionsDialog>([](OptionsDialog& options) {
    // The first visit changes row 0 and cancels, which the stored value checked at the end must
    // not show.
    OnModal<ItemKindsDialog>([](ItemKindsDialog& kinds) {
      kinds.ControlAs<QListWidget>(res::kViewKindsList)->item(0)->setCheckState(Qt::Unchecked);
      kinds.reject();
    });
    // Returns only when the page has closed, so the second handler registered below cannot meet
    // the first page.
    options.ControlAs<QPushButton>(res::kKindsButton)->click();
    OnModal<ItemKindsDialog>([](ItemKindsDialog& kinds) {
      EXPECT_EQ(kinds.windowTitle(), "Kinds of Day Items");
      auto* views = kinds.ControlAs<QListWidget>(res::kViewKindsList);
      auto* exported = kinds.ControlAs<QListWidget>(res::kExportKindsList);
      ASSERT_NE(views, nullptr);
      ASSERT_NE(exported, nullptr);
      ASSERT_EQ(views->count(), static_cast<int>(kItemKinds.size()));
      EXPECT_EQ(views->item(omer)->text(), "The Omer");
      EXPECT_EQ(views->item(omer)->checkState(), Qt::Checked);
      // The two lists start differently: the Omer is shown in the views but is not exported until
      // it is ticked.
      EXPECT_EQ(exported->item(omer)->checkState(), Qt::Unchecked);
      views->item(omer)->setCheckState(Qt::Unchecked);
      exported->item(omer)->setCheckState(Qt::Checked);
      kinds.ControlAs<QPushButton>(res::kNextButton)->click();
    });
    options.ControlAs<QPushButton>(res::kKindsButton)->click();
    // OK on the kinds page hands its ticks to Options; only this second OK writes them to the
    // store.
    options.ControlAs<QPushButton>(res::kOptionsOk)->click();
  });
  MenuAction(*dialog, "Options")->trigger();
  DisplayOptions stored;
  stored.Load(*registry);
  // The stored number holds the kinds left out. It is 128, the Omer's bit alone, so the untick of
  // row 0 on the cancelled page left no trace.
  EXPECT_EQ(stored.viewKindsLeftOut, 128);
  EXPECT_EQ(stored.exportKindsLeftOut, 256);
}

TEST_F(ScreensTest, MinhagimKeepsABadFieldOpenAndSavesOnlyAWholeSet) {
  const auto dialog = Open();
  QString message;
  bool stayedOpen = false;
  OnModal<MinhagSettingsDialog>([&](MinhagSettingsDialog& minhag) {
    EXPECT_EQ(minhag.windowTitle(), "Minhagim Settings");
    for (const ControlId button : {res::kMoreButton, res::kRestoreDefaultsButton}) {
      const auto* textured = minhag.ControlAs<TexturedButton>(button);
      EXPECT_TRUE(textured && textured->HasTexture()) << button;
    }
    SetText(minhag, ControlId{1038}, "30");
    // The minutes of candle lighting have to be a whole number, so 12.5 is refused. The other
    // field is valid, yet it must not be saved on its own.
    SetText(minhag, ControlId{1032}, "12.5");
    minhag.close();  // the close box checks like OK
    // Copied into an outer variable, because the checks that use it come after the dialog has
    // closed.
    if (!notifier.messages.empty()) message = QString::fromStdString(notifier.messages.back().text);
    stayedOpen = minhag.isVisible();
    // The focus goes to the field that was refused, which shows the user what to correct.
    EXPECT_EQ(minhag.focusWidget(), minhag.ControlAs<QLineEdit>(ControlId{1032}));
    SetText(minhag, ControlId{1032}, "20");
    minhag.ControlAs<QPushButton>(res::kNextButton)->click();
  });
  MenuAction(*dialog, "Set Minhagim")->trigger();
  EXPECT_TRUE(stayedOpen);
  EXPECT_FALSE(message.isEmpty());
  MinhagSettings stored;
  stored.Load(*registry);
  // Both fields are stored now: the corrected 20, and the 30 typed before the refusal, which the
  // dialog had kept.
  EXPECT_EQ(stored.candleLightingMinutes, 20);
  EXPECT_EQ(stored.shemaBeginMinutes, 30.0);

  // Cancel, after Advance Settings was left with OK, saves nothing.
  OnModal<MinhagSettingsDialog>([](MinhagSettingsDialog& minhag) {
    OnModal<AdvancedSettingsDialog>([](AdvancedSettingsDialog& advanced) {
      EXPECT_EQ(advanced.windowTitle(), "Advance Settings");
      advanced.ControlAs<QRadioButton>(ControlId{1044})->click();
      advanced.accept();
    });
    // Blocks until the inner dialog is accepted, so the next line sees its result.
    minhag.OpenAdvanced();
    // The choice is so far held only in the outer dialog's settings. Rejecting that dialog drops
    // it, and the store still says 0.
    EXPECT_EQ(minhag.Settings().useCivilDawn, 1);
    minhag.reject();
  });
  MenuAction(*dialog, "Set Minhagim")->trigger();
  stored.Load(*registry);
  EXPECT_EQ(stored.useCivilDawn, 0);
}

// The rule of the end of Shabbat: a radio button, and the degrees picked from those offered
// or typed; a typed value out of range keeps the dialog open on the degrees.
TEST_F(ScreensTest, MinhagimChoosesTheRuleOfTheEndAndItsDegrees) {
  const auto dialog = Open();
  OnModal<MinhagSettingsDialog>([&](MinhagSettingsDialog& minhag) {
    auto* byMinutes = minhag.ControlAs<QRadioButton>(res::kEndByMinutesRadio);
    auto* degrees = minhag.ControlAs<QComboBox>(res::kYomTovEndDegreesBox);
    ASSERT_TRUE(byMinutes && degrees);
    EXPECT_TRUE(byMinutes->isChecked());
    EXPECT_EQ(degrees->currentText(), "8.5");
    ASSERT_EQ(degrees->count(), 2);
    EXPECT_EQ(degrees->itemText(1), "7.083");
    minhag.ControlAs<QRadioButton>(res::kEndByDegreesRadio)->click();
    EXPECT_FALSE(byMinutes->isChecked());
    // Sets a text that is not among the offered values, as typing would. 25 is out of range, so
    // the OK below must keep the dialog open.
    degrees->setEditText("25");
    minhag.ControlAs<QPushButton>(res::kNextButton)->click();
    EXPECT_TRUE(minhag.isVisible());
    const QWidget* focus = minhag.focusWidget();
    // The edit part of a combo box is a widget of its own, and either of the two may report the
    // focus.
    EXPECT_TRUE(focus == degrees || focus == degrees->lineEdit()) << focus;
    // Picks the second offered value, 7.083, which replaces the refused text and lets the next OK
    // succeed.
    degrees->setCurrentIndex(1);
    minhag.ControlAs<QPushButton>(res::kNextButton)->click();
  });
  MenuAction(*dialog, "Set Minhagim")->trigger();
  MinhagSettings stored;
  stored.Load(*registry);
  // 1 stands for the rule by degrees, the radio button clicked above.
  EXPECT_EQ(stored.yomTovEndRule, 1);
  EXPECT_EQ(stored.yomTovEndDegrees, 7.083);
}

TEST_F(ScreensTest, AdvanceSettingsTicksTheTimesOfTheOpinionsAndTheElevation) {
  const auto dialog = Open();
  OnModal<MinhagSettingsDialog>([](MinhagSettingsDialog& minhag) {
    OnModal<AdvancedSettingsDialog>([](AdvancedSettingsDialog& advanced) {
      auto* list = advanced.ControlAs<QListWidget>(res::kZmanimList);
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->count(), static_cast<int>(kZmanCount));
      // Every time starts unticked, so the single tick set below is the only one that can reach
      // the store.
      for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked) << i;
      // Row 7 must be chatzot, because the test ticks by row and afterwards asks for the time by
      // its name.
      EXPECT_EQ(list->item(7)->text(), QString::fromUtf8(NameOf(Zman::chatzot).label.data()));
      list->item(7)->setCheckState(Qt::Checked);
      advanced.ControlAs<QCheckBox>(res::kElevationCheckBox)->setChecked(true);
      advanced.accept();
    });
    minhag.OpenAdvanced();
    // The advanced page only hands its choices back; the OK of the outer dialog is what saves
    // them.
    minhag.ControlAs<QPushButton>(res::kNextButton)->click();
  });
  MenuAction(*dialog, "Set Minhagim")->trigger();
  MinhagSettings stored;
  stored.Load(*registry);
  EXPECT_TRUE(IsZmanShown(stored, Zman::chatzot));
  // A time that was not ticked stays hidden, so the tick has switched on one time and not the
  // whole list.
  EXPECT_FALSE(IsZmanShown(stored, Zman::alot16_1));
  EXPECT_EQ(stored.useElevation, 1);
}

TEST_F(ScreensTest, SetCityFindsACityAndOkMakesItCurrent) {
  const auto dialog = Open();
  OnModal<SetCityDialog>([](SetCityDialog& setCity) {
    EXPECT_EQ(setCity.windowTitle(), "Enter Location");
    // Capitals on purpose: the search finds "Jerusalem" whatever the case of the letters.
    SetText(setCity, res::kCitySearch, "JERUS");
    QTreeWidget* tree = setCity.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    // The tree has three levels here: a group at the top, the cities inside it, and under each
    // city its details, such as the latitude.
    QTreeWidgetItem* jerusalem = tree->topLevelItem(0)->child(0);
    ASSERT_EQ(jerusalem->text(0), "Jerusalem");
    tree->setCurrentItem(jerusalem);
    EXPECT_EQ(jerusalem->child(0)->text(0), "Latitude: 31.78");
    setCity.ControlAs<QPushButton>(res::kNextButton)->click();
  });
  MenuAction(*dialog, "Set City")->trigger();
  // The index is that of the city in the whole list, not its row among the search results.
  EXPECT_EQ(LoadLastCityIndex(*registry), 191u);
  // As "orelin-cli city set" does: a city in Israel keeps Israel's calendar.
  MinhagSettings stored;
  stored.Load(*registry);
  EXPECT_EQ(stored.isDiaspora, 0);
}

TEST_F(ScreensTest, EnterLocationCancelAddsNoCity) {
  const auto dialog = Open();
  OnModal<SetCityDialog>([](SetCityDialog& setCity) {
    OnModal<EnterLocationDialog>([](EnterLocationDialog& form) {
      form.ControlAs<QTreeWidget>(res::kZoneTree)
          ->setCurrentItem(form.ControlAs<QTreeWidget>(res::kZoneTree)->topLevelItem(0));
      form.reject();
    });
    // Blocks until the form for a new city has been rejected; only then is the outer dialog
    // closed.
    setCity.AddCity();
    setCity.reject();
  });
  MenuAction(*dialog, "Set City")->trigger();
  // 491 is the number of cities without an added one, so it has to be changed whenever the list of
  // cities changes.
  EXPECT_EQ(ListCities(*registry).size(), 491u);
}

// The confirm and delete pages draw their buttons as the main window does, the delete page
// with its picture and the pictures of its two commands; every page says what its two last
// buttons do, in the window's language.
TEST_F(ScreensTest, TheWizardsLastPagesHaveTheirPicturesTexturesAndHints) {
  // One row for each page: the buttons that must have a texture, and the buttons that must have a
  // certain picture. The welcome page has both lists empty, so only its hints and the absence of
  // the delete picture are tested.
  struct Case {
    WizardPage page;
    std::vector<ControlId> textured;
    std::vector<std::pair<ControlId, PictureId>> icons;  // button, picture
  };
  const Case cases[] = {
      {WizardPage::confirm,
       {res::kSummaryButton, res::kNewDateButton, res::kNewNameButton, res::kNewNotesButton,
        res::kCancelButton, res::kNextButton},
       {{res::kCancelButton, res::kArrowLeftIcon}, {res::kNextButton, res::kArrowRightIcon}}},
      {WizardPage::remove,
       {res::kDeleteQuestion, res::kSummaryButton, res::kCancelButton, res::kNextButton},
       {{res::kCancelButton, res::kArrowLeftIcon}, {res::kNextButton, res::kDeleteIcon}}},
      {WizardPage::welcome, {}, {}},
  };
  for (Language language : {Language::english, Language::hebrew}) {
    // In force before the page is built, since the page takes its texts when it is created.
    const ScopedWindowLanguage applied(language);
    for (const Case& c : cases) {
      WizardPageDialog page(c.page);
      page.show();
      for (QSize size : {QSize(480, 640), QSize(640, 480)}) {
        page.resize(size);
        for (ControlId id : c.textured) {
          auto* button = page.ControlAs<TexturedButton>(id);
          ASSERT_TRUE(button) << id;
          EXPECT_TRUE(button->HasTexture()) << id;
          EXPECT_FALSE(button->NormalImage().isNull()) << id;
        }
        for (const auto& [id, icon] : c.icons)
          EXPECT_EQ(page.ControlAs<TexturedButton>(id)->ButtonIcon(), icon) << id;
        auto* picture = page.ControlAs<QLabel>(res::kDeletePicture);
        // The picture must be there on the delete page and must not be there on the others.
        EXPECT_EQ(picture != nullptr, c.page == WizardPage::remove);
        if (picture) {
          EXPECT_FALSE(picture->pixmap().isNull());
          EXPECT_TRUE(picture->isVisible());
          // In either shape of the window the picture must leave these buttons uncovered.
          for (ControlId id : {res::kSummaryButton, res::kCancelButton, res::kNextButton})
            EXPECT_FALSE(picture->geometry().intersects(page.Control(id)->geometry())) << id;
        }
      }
      const bool hebrew = language == Language::hebrew;
      EXPECT_EQ(page.Control(res::kNextButton)->toolTip(),
                hebrew ? QString::fromUtf8("לחצו כאן כדי להמשיך לשלב הבא")
                       : QStringLiteral("Click here to proceed to the next step"));
      EXPECT_EQ(page.Control(res::kCancelButton)->toolTip(),
                hebrew ? QString::fromUtf8("לחצו כאן לביטול הפעולה")
                       : QStringLiteral("Click here to cancel this operation"));
      // The hint is also given as the accessible description, so a screen reader speaks the same
      // text as the tooltip shows.
      EXPECT_EQ(page.Control(res::kCancelButton)->accessibleDescription(),
                page.Control(res::kCancelButton)->toolTip());
    }
  }
}

// Drawn at the screen's density: textures, pictures and the month in device pixels. Run once
// more at a scale of 2 (QT_SCALE_FACTOR, the test "high_density").
TEST_F(ScreensTest, HighDensityPicturesAndTexturesAreDrawnInDevicePixels) {
  WizardPageDialog page(WizardPage::remove);
  page.show();
  // All checks are made against the ratio found here, so the test holds at any scale; the next
  // lines only make sure that the run at scale 2 really has it.
  const qreal ratio = page.devicePixelRatioF();
  if (qgetenv("QT_SCALE_FACTOR") == "2") {
    EXPECT_EQ(ratio, 2.0);
  }
  auto* cancel = page.ControlAs<TexturedButton>(res::kCancelButton);
  ASSERT_TRUE(cancel);
  // A button of 100 by 30 needs an image of 200 by 60 at a ratio of 2. An image of the button's
  // logical size would be stretched and look blurred.
  EXPECT_EQ(cancel->NormalImage().size(), cancel->size() * ratio);
  const QPixmap picture = page.ControlAs<QLabel>(res::kDeletePicture)->pixmap();
  EXPECT_EQ(picture.devicePixelRatio(), ratio);
  MonthDialog month(CivilDateTime::FromParts(2025, 4, 18), MonthSourceOf(*registry));
  month.show();
  EXPECT_EQ(month.Grid()->grab().devicePixelRatio(), ratio);
  const auto dialog = Open();
  EXPECT_EQ(dialog->ViewButton(DayView::times)->NormalImage().size(),
            dialog->ViewButton(DayView::times)->size() * ratio);
}

TEST_F(ScreensTest, AddEventRunsTheWizardFromTheNotesView) {
  // Set before the window opens, because the window is given the services when it is built.
  services.personalDates = std::make_shared<PersonalDateStore>(folder.Path(), registry.get());
  const auto dialog = Open();
  // The handlers are nested in the order of the pages: welcome, date, name, notes, confirm. Each
  // registers the handler for the next page and then leaves its own in the same callback, so the
  // new timer cannot fire before that.
  OnModal<WizardPageDialog>([](WizardPageDialog& welcome) {
    EXPECT_EQ(welcome.Page(), WizardPage::welcome);
    OnModal<DatePickerDialog>([](DatePickerDialog& picker) {
      OnModal<WizardPageDialog>([](WizardPageDialog& name) {
        EXPECT_EQ(name.Page(), WizardPage::name);
        name.SetText("Mom");
        OnModal<WizardPageDialog>([](WizardPageDialog& notes) {
          EXPECT_EQ(notes.Page(), WizardPage::notes);
          // The kind starts as "other", so the birthday found at the end comes from the click
          // below.
          EXPECT_EQ(notes.Kind(), DateKind::other);
          notes.ControlAs<QRadioButton>(res::kBirthdayKind)->click();
          OnModal<WizardPageDialog>([](WizardPageDialog& confirm) {
            EXPECT_EQ(confirm.Page(), WizardPage::confirm);
            confirm.ControlAs<QPushButton>(res::kNextButton)->click();
          });
          notes.ControlAs<QPushButton>(res::kNextButton)->click();
        });
        name.ControlAs<QPushButton>(res::kNextButton)->click();
      });
      picker.accept();
    });
    welcome.ControlAs<QPushButton>(res::kNextButton)->click();
  });
  QListWidget* notes = dialog->List(DayView::notes);
  // Sends the list's signal directly, without a row, to start the wizard. The whole chain of
  // dialogs runs inside this one line.
  emit notes->itemClicked(nullptr);
  // The file takes its name from the text typed on the name page.
  EXPECT_TRUE(std::filesystem::exists(folder / "Mom.hdate"));
  EXPECT_EQ(services.personalDates->KindOf("Mom"), DateKind::birthday);
}

TEST_F(ScreensTest, DeleteEventChoosesAFileAndDeletesIt) {
  services.personalDates = std::make_shared<PersonalDateStore>(folder.Path());
  // The file has to exist before the chooser opens, and its absence at the end is then the work of
  // the delete page.
  ASSERT_TRUE(services.personalDates->SaveDate(CivilDateTime::Now(), "Mom", ""));
  const auto dialog = Open();
  OnModal<DateChooserDialog>([](DateChooserDialog& chooser) {
    OnModal<WizardPageDialog>([](WizardPageDialog& page) {
      EXPECT_EQ(page.Page(), WizardPage::remove);
      EXPECT_EQ(page.windowTitle(), "Delete A Date");
      page.ControlAs<QPushButton>(res::kNextButton)->click();
    });
    // Called through QDialog, where accept is public. It is virtual, so the chooser's own handling
    // still runs.
    static_cast<QDialog&>(chooser).accept();
  });
  MenuAction(*dialog, "Delete Event (Birthday, Yartzeit...)")->trigger();
  EXPECT_FALSE(std::filesystem::exists(folder / "Mom.hdate"));
}

TEST_F(ScreensTest, DatesSavedElsewhereShowWithoutARestart) {
  // Replaces the fixture's services with the full set for this folder, so the window works on the
  // same files as the second store below.
  services = CalendarServices(folder / "registry.sqlite3", folder.Path());
  const auto dialog = Open();
  dialog->RunCommand(res::kNotesViewButton);
  QListWidget* notes = dialog->List(DayView::notes);
  const auto shows = [notes](const QString& name) {
    for (int row = 0; row < notes->count(); ++row)
      if (notes->item(row)->text().contains(name)) return true;
    return false;
  };
  // Makes sure that the name is absent at first; otherwise the wait below could succeed at once.
  ASSERT_FALSE(shows("Grandfather"));
  // As orelin-cli would: another store object writes into the same folder.
  PersonalDateStore elsewhere(folder.Path());
  ASSERT_TRUE(elsewhere.SaveDate(CivilDateTime::Now().Date(), "Grandfather", ""));
  // Runs the event loop until the name appears or 5 seconds have passed. A plain sleep would keep
  // the window from handling the change.
  EXPECT_TRUE(QTest::qWaitFor([&] { return shows("Grandfather"); }, 5000));
  ASSERT_TRUE(elsewhere.DeleteDateFile(folder / "Grandfather.hdate"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !shows("Grandfather"); }, 5000));
}

TEST_F(ScreensTest, EventsGoOutToACsvFileAndComeBackFromItThroughTheMenu) {
  services.personalDates = std::make_shared<PersonalDateStore>(folder.Path(), registry.get());
  // An existing "Mom" with another date makes the later import meet a name that is already taken.
  ASSERT_TRUE(services.personalDates->SaveDate(CivilDateTime::FromParts(2000, 1, 1), "Mom", "old"));
  const auto dialog = Open();
  // The file offered is dates.csv beside the dates.
  const std::filesystem::path csv = folder / "dates.csv";
  // QFileDialog declares accept as protected, so it is called through the base class. The
  // suggested file name is taken unchanged.
  OnModal<QFileDialog>([](QFileDialog& chooser) { static_cast<QDialog&>(chooser).accept(); });
  MenuAction(*dialog, "Export Events (CSV)...")->trigger();
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_EQ(notifier.messages[0].text, "wrote 1 dates to " + csv.string());

  // Overwrites the exported file with a new date for Mom and a new name, Dad, so one row clashes
  // and the other does not.
  WriteBytes(csv, "name,date\nMom,2023-10-20\nDad,2024-01-01\n");
  QString asked;
  OnModal<QFileDialog>([&](QFileDialog& chooser) {
    OnModal<QMessageBox>([&asked](QMessageBox& box) {
      // The text is read before and after the box is ticked, because the tick turns the clash from
      // kept into replaced and the message must follow.
      asked = box.text();
      box.checkBox()->setChecked(true);
      asked += '\n' + box.text();
      // The button is found by its text, as the message box has its own buttons beside the
      // standard ones.
      for (QAbstractButton* button : box.buttons()) {
        if (button->text() == "Import") button->click();
      }
    });
    // Typed, as a user would: a file chosen in the list depends on the folder being read.
    chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QString::fromStdString(csv.string()));
    static_cast<QDialog&>(chooser).accept();
  });
  MenuAction(*dialog, "Import Events (CSV)...")->trigger();
  // Dad is to be added in both cases. Mom counts as kept at first, and as replaced once the box is
  // ticked.
  EXPECT_EQ(asked,
            "1 to add, 1 to keep, 0 to replace\nkept: 'Mom' (a date of that name is there)\n"
            "1 to add, 0 to keep, 1 to replace");
  ASSERT_EQ(notifier.messages.size(), 2u);
  EXPECT_EQ(notifier.messages[1].text, "1 added, 0 kept, 1 replaced");
  ASSERT_EQ(services.personalDates->Dates().size(), 2u);
  // Mom is second in the list, after Dad, and has the date from the file instead of the one saved
  // at the start.
  EXPECT_EQ(services.personalDates->Dates()[1].date, CivilDateTime::FromParts(2023, 10, 20));
}

}  // namespace
}  // namespace orelin
