/*
 * Drives a MainDialog through its buttons, menu, date field, lists, resizes and animation ticks,
 * and checks what the window shows afterwards. The fixture hands the window fake day views,
 * options read through a callback, a settings database in a temporary folder and a clock set to 31
 * October 2024, 15:30. Whatever a test puts in the services, the fake views or the options before
 * Open shapes the window as it opens. Later changes are followed by a step that makes the window
 * take them up, such as RefreshViews or ApplyChangedOptions. Three tests replace the services with
 * the real calendar's, and there the fake views play no part.
 */
#include "app/main_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

#include "app/calendar_day_views.h"
#include "app/resource_ids.h"
#include "app/window_language.h"
#include "calendar/hebrew_calendar.h"
#include "controls/bitmap_button.h"
#include "controls/textured_button.h"
#include "platform/clock.h"
#include "platform/notifier.h"
#include "support/civil_days.h"
#include "support/printed_ids.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

using namespace std::chrono;

// Day counts built along different roads may differ in their last bits.
void ExpectSameInstant(CivilDateTime actual, CivilDateTime expected) {
  // A billionth of a day is under a tenth of a millisecond, so rounding passes while an hour of
  // the day left in the date would fail: 15:30 alone is about 0.65 of a day.
  EXPECT_NEAR(actual.Days(), expected.Days(), 1e-9)
      << actual.ShortDateText() << " instead of " << expected.ShortDateText();
}

// Day views the test chooses: the caption names the composed date, the Hag search stops on
// the days given.
class FakeDayViews : public DayViewSource {
 public:
  // Notes the date before composing, so composed.back() is the date the window asked for last. The
  // caption is overwritten on the copy; one set in views never reaches the window.
  WindowViews Compose(CivilDateTime shownDate, const AppOptions&) override {
    composed.push_back(shownDate);
    WindowViews result = views;
    result.hebrewDateCaption = shownDate.ShortDateText();
    return result;
  }
  // Days are matched by their printed date, so stops must be written like "2024-11-01".
  bool StopsHagSearch(CivilDateTime day) override { return stops.count(day.ShortDateText()) > 0; }

  // What each later Compose starts from. A change made while a window is open shows only once the
  // window composes again.
  WindowViews views;
  std::set<std::string> stops;
  std::vector<CivilDateTime> composed;
};

// Searches the whole menu bar for an exact text in the window's current language. Entries that
// open a submenu are passed over, as they run no command. It returns null when nothing matches, so
// a caller that isn't sure of the text asserts before using the action.
QAction* MenuAction(const MainDialog& dialog, const QString& text) {
  for (QAction* action : dialog.MenuBar()->findChildren<QAction*>()) {
    if (action->text() == text && !action->menu()) return action;
  }
  return nullptr;
}

// The ways to reach one view: the button and the menu entry that select it. The menu text also
// labels failures.
struct ViewCase {
  DayView view;
  ControlId button;
  const char* menuText;
};

// The order matters: the landscape test expects the buttons from top to bottom in this order, and
// the wide-window test compares the visible lists in it.
constexpr ViewCase kViewCases[] = {
    {DayView::main, res::kMainViewButton, "Main View"},
    {DayView::eventsList, res::kEventsViewButton, "Events List View"},
    {DayView::times, res::kTimesViewButton, "Times View"},
    {DayView::notes, res::kNotesViewButton, "Events / Notes View"},
};

// The buttons that must stay inside the client area in both portrait and landscape layouts, and
// change sides in Hebrew.
constexpr ControlId kNavigationButtons[] = {
    res::kPreviousHagButton, res::kPreviousDayButton, res::kTodayButton,     res::kNextDayButton,
    res::kNextHagButton,     res::kReportButton,      res::kJewishDateButton};

// Members are destroyed in reverse order, so the folder, declared first, outlives the registry
// that the services keep open in it.
class MainDialogTest : public ::testing::Test {
 protected:
  MainDialogTest() {
    // Passed by reference, so that a test's clock.Advance or clock.Set changes the time the
    // program reads; a copy would stay at 15:30.
    SetClockSource(std::ref(clock));
    services.dayViews = model;
    // Reads the member at each call, so a test can change options while the window is open and
    // have the window read them anew.
    services.readOptions = [this] { return options; };
    services.registry = std::make_shared<RegistryStore>(folder / "registry.sqlite3");
  }
  // The body runs before the members are destroyed, so the program lets go of the clock while it
  // still exists.
  ~MainDialogTest() override { SetClockSource({}); }

  // Shows the window at once, since the tests check visibility and send mouse clicks. The caller
  // owns the dialog, which is therefore gone before the fixture's services are.
  std::unique_ptr<MainDialog> Open(TemplateId portraitTemplate = res::kMainFullScreen) {
    auto dialog = std::make_unique<MainDialog>(services, portraitTemplate);
    dialog->show();
    return dialog;
  }

  // Sends a real press and release to the middle of the control, so the button's own mouse
  // handling is tested along with the command.
  void Click(MainDialog& dialog, ControlId button) {
    QTest::mouseClick(dialog.Control(button), Qt::LeftButton);
  }

  TempFolder folder;
  ManualClock clock{LocalTimePoint(local_days{2024y / October / 31} + 15h + 30min)};
  AppOptions options;
  std::shared_ptr<FakeDayViews> model = std::make_shared<FakeDayViews>();
  AppServices services;
  // Must stand before scopedNotifier, which refers to it and has to be destroyed first.
  RecordingNotifier notifier;
  ScopedNotifier scopedNotifier{notifier};
};

TEST_F(MainDialogTest, OpensOnTodayInTheMainView) {
  const auto dialog = Open();
  ExpectSameInstant(dialog->ShownDate(), Day(2024, 10, 31));
  EXPECT_EQ(dialog->DatePicker()->date(), QDate(2024, 10, 31));
  EXPECT_EQ(dialog->HebrewDateButton()->text(), "2024-10-31");
  EXPECT_EQ(dialog->SelectedView(), DayView::main);
  EXPECT_EQ(dialog->windowTitle(), "Orelin");
  EXPECT_TRUE(dialog->AnimationTimer().isActive());
  EXPECT_EQ(dialog->AnimationTimer().interval(), 500);
  EXPECT_EQ(dialog->size(), QSize(480, 640));
  EXPECT_EQ(dialog->AppliedTemplate(), res::kMainFullScreen);
}

TEST_F(MainDialogTest, DayButtonsAndMenuMoveByOneWholeDay) {
  const auto dialog = Open();
  Click(*dialog, res::kNextDayButton);
  ExpectSameInstant(dialog->ShownDate(), Day(2024, 11, 1));
  EXPECT_EQ(dialog->DatePicker()->date(), QDate(2024, 11, 1));
  Click(*dialog, res::kPreviousDayButton);
  Click(*dialog, res::kPreviousDayButton);
  EXPECT_EQ(dialog->DatePicker()->date(), QDate(2024, 10, 30));
  // From 30 October two days forward and one back make 31 October: the menu and the buttons move
  // the same date.
  MenuAction(*dialog, "Next Day")->trigger();
  MenuAction(*dialog, "Next Day")->trigger();
  MenuAction(*dialog, "Previous Day")->trigger();
  ExpectSameInstant(dialog->ShownDate(), Day(2024, 10, 31));
  EXPECT_EQ(model->composed.back().ShortDateText(), "2024-10-31");
}

TEST_F(MainDialogTest, TodayTakesTheCurrentDate) {
  const auto dialog = Open();
  Click(*dialog, res::kNextDayButton);
  // The clock now says 17:35 on the same day. Today must still give the plain date, with no hours
  // carried into it.
  clock.Advance(2h + 5min);
  Click(*dialog, res::kTodayButton);
  ExpectSameInstant(dialog->ShownDate(), Day(2024, 10, 31));
  EXPECT_EQ(dialog->DatePicker()->date(), QDate(2024, 10, 31));
}

TEST_F(MainDialogTest, PickingADateShowsIt) {
  const auto dialog = Open();
  // Setting the date from code makes the field emit its change signal, as a date picked by hand
  // does.
  dialog->DatePicker()->setDate(QDate(2025, 1, 5));
  ExpectSameInstant(dialog->ShownDate(), Day(2025, 1, 5));
  EXPECT_EQ(model->composed.back().ShortDateText(), "2025-01-05");
  EXPECT_EQ(dialog->HebrewDateButton()->text(), "2025-01-05");
}

TEST_F(MainDialogTest, HagSearchStopsOnTheDaysTheViewsName) {
  model->stops = {"2024-11-01", "2024-11-10"};
  const auto dialog = Open();
  Click(*dialog, res::kNextHagButton);  // from the day before a Rosh Hodesh
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-11-01");
  dialog->DatePicker()->setDate(QDate(2024, 11, 9));  // the eve of a listed holiday
  MenuAction(*dialog, "Next Event")->trigger();
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-11-10");
  // 10 November is itself a stop. Going back must leave it for 1 November, so the search doesn't
  // count the day it starts from.
  Click(*dialog, res::kPreviousHagButton);
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-11-01");
  // Nowhere to stop: the date stays.
  model->stops.clear();
  // With no day to stop on, the search has to end by itself.
  MenuAction(*dialog, "Previous Event")->trigger();
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-11-01");
}

TEST_F(MainDialogTest, TheCalendarsViewsAndHagSearch) {
  YearTable().Reset();
  TempFolder folder;
  // Replaces all of the fixture's services, the fake day views included, so captions, rows and
  // stops now come from the real calendar. This has to come before Open, which passes the services
  // to the window.
  services = CalendarServices(folder / "registry.sqlite3", folder.Path());
  const auto dialog = Open();
  // From the day before a Rosh Hodesh: 30 Tishri 5785, the first day of Rosh Hodesh Heshvan.
  Click(*dialog, res::kNextHagButton);
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-11-01");
  EXPECT_EQ(dialog->HebrewDateButton()->text(), "Yom Shishi, Tishri 30, 5785\nRosh Hodesh");
  // 1 November 2024 is a Friday, so this week's Shabbat is the next day.
  EXPECT_EQ(dialog->List(DayView::main)->item(0)->text(), "This Week's Shabbat (11/02/2024):");
  // Nothing has been saved in the new database, so this is the city used when none is chosen.
  EXPECT_EQ(dialog->List(DayView::times)->item(0)->text(), "Palo Alto, CA");
  // From the eve of Chanuka, a listed holiday.
  dialog->DatePicker()->setDate(QDate(2024, 12, 25));
  Click(*dialog, res::kNextHagButton);
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-12-26");
  EXPECT_EQ(dialog->HebrewDateButton()->text(), "Yom Hamishi, Kislev 25, 5785\nChanuka - day 1");
  // Back to the second day of Rosh Hodesh Kislev.
  Click(*dialog, res::kPreviousHagButton);
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-12-02");
  // The events list jumps to its days.
  Click(*dialog, res::kEventsViewButton);
  QListWidget* events = dialog->List(DayView::eventsList);
  ASSERT_GT(events->count(), 1);
  // Row 0 is the heading. The number counts days from the date shown: 2 December plus 24 is 26
  // December.
  EXPECT_EQ(events->item(1)->text(), "[ 24] Chanuka - day 1");
  // The day count travels with the row as data, so a jump need not read it out of the text.
  EXPECT_EQ(events->item(1)->data(Qt::UserRole).toInt(), 24);
}

TEST_F(MainDialogTest, NamesFromFilesShowTheirControlCharactersAsSymbols) {
  YearTable().Reset();
  TempFolder folder;
  services = CalendarServices(folder / "registry.sqlite3", folder.Path());
  // The order matters: the date is saved to the folder first, then loaded from it, and only then
  // is the window opened to show it.
  PersonalDateStore(folder.Path())
      .SaveDate(CivilDateTime::FromParts(2024, 10, 31), "Evil\x1b]0;title\x07", "one\ntwo");
  services.loadPersonalDates(folder.Path());
  const auto dialog = Open();
  Click(*dialog, res::kNotesViewButton);
  QListWidget* notes = dialog->List(DayView::notes);
  ASSERT_GT(notes->count(), 2);
  // A control character becomes the Unicode symbol at 0x2400 plus its code: 0x1B gives U+241B and
  // 0x07 gives U+2407. The line break below gets the newline symbol U+2424, which keeps the note
  // on one row.
  EXPECT_EQ(notes->item(1)->text(), QString::fromUtf8("Evil\u241B]0;title\u2407"));
  EXPECT_EQ(notes->item(2)->text(), QString::fromUtf8("one\u2424two"));
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(MainDialogTest, ADocumentsFolderThatCannotBeReadIsSaidAtStart) {
  TempFolder folder;
  WriteBytes(folder / "file", "x");  // no folder can be listed there, whoever runs the test
  services = CalendarServices(folder / "registry.sqlite3", folder / "file");
  services.loadPersonalDates(folder / "file");
  // No window is opened here: the message comes from the loading itself, and just once.
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_NE(notifier.messages[0].text.find("cannot be read"), std::string::npos);
}

TEST_F(MainDialogTest, ClickOnAnEventsRowJumpsToItsDayButTheHeadingDoesNot) {
  // Each row pairs its text with the days to jump. The heading carries 0, which a click must not
  // treat as a jump.
  model->views.lists[static_cast<int>(DayView::eventsList)].rows = {
      {"[in n days] Hag Name or Event", 0}, {"[  1] Rosh Hodesh", 1}, {"[  7] Something", 7}};
  const auto dialog = Open();
  Click(*dialog, res::kEventsViewButton);
  QListWidget* list = dialog->List(DayView::eventsList);
  ASSERT_TRUE(list->isVisible());
  ASSERT_EQ(list->count(), 3);

  // Clicks go to the viewport, because a Qt list takes its mouse events there and visualItemRect
  // gives positions in the viewport's coordinates.
  const auto clickRow = [list](int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  };
  clickRow(0);
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-10-31");
  clickRow(2);
  ExpectSameInstant(dialog->ShownDate(), Day(2024, 11, 7));
  EXPECT_EQ(dialog->DatePicker()->date(), QDate(2024, 11, 7));
  // Days count from the date now shown: 7 November plus 1 is 8 November, not 1 November as it
  // would be from the opening date.
  clickRow(1);
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-11-08");
  // Below the last row nothing is clicked.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    QPoint(5, list->viewport()->height() - 2));
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-11-08");
}

// The rows carry a day count of 5, so a list that wrongly jumped would show 5 November.
TEST_F(MainDialogTest, ClicksInTheOtherListsLeaveTheDateAlone) {
  for (DayView view : {DayView::main, DayView::times, DayView::notes})
    model->views.lists[static_cast<int>(view)].rows = {{"a row", 5}};
  const auto dialog = Open();
  for (const ViewCase& c : kViewCases) {
    if (c.view == DayView::eventsList) continue;
    // The view is selected first, so that its list is visible when the click comes.
    dialog->RunCommand(c.button);
    QListWidget* list = dialog->List(c.view);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-10-31") << c.menuText;
  }
}

TEST_F(MainDialogTest, SelectingAViewShowsItsListAndItsButtonSelected) {
  const auto dialog = Open();
  const TextureLook selected{MetalTexture, 8, 10, 17, {255, 155, 0}};
  const TextureLook normal{BumpTexture, 8, 10, 17, {230, 130, 0}};
  // Goes through the views by button, then again by menu. After each choice all four views are
  // checked, so the one chosen before must have gone back to its normal look. The first choice is
  // the view already open, which must stay selected.
  for (bool byMenu : {false, true}) {
    for (const ViewCase& chosen : kViewCases) {
      if (byMenu) {
        MenuAction(*dialog, chosen.menuText)->trigger();
      } else {
        Click(*dialog, chosen.button);
      }
      EXPECT_EQ(dialog->SelectedView(), chosen.view);
      for (const ViewCase& c : kViewCases) {
        const bool isChosen = c.view == chosen.view;
        EXPECT_EQ(dialog->List(c.view)->isVisible(), isChosen) << chosen.menuText;
        EXPECT_EQ(dialog->ViewButton(c.view)->Look(), isChosen ? selected : normal);
        EXPECT_EQ(dialog->ViewButton(c.view)->IsFlat(), isChosen);
      }
    }
  }
  // This button selects no view, so it keeps its own look whichever view was chosen last.
  EXPECT_EQ(dialog->HebrewDateButton()->Look(),
            (TextureLook{BumpTexture, 8, 10, 50, {230, 130, 0}}));
}

// In Hebrew the window runs right to left: every control stands at the mirror image of its
// English place, so "forward" is on the left, and the day arrows point the way they lead.
// The window opens with the keys on its list, the date field showing no part selected; the
// focus stays on the list a view shows.
TEST_F(MainDialogTest, OpensWithTheFocusOnTheListAndNothingOfTheDateSelected) {
  const auto dialog = Open(res::kMainPortrait);
  dialog->activateWindow();
  // The focus is checked only once the window is active, because activation is what hands the
  // focus out.
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  EXPECT_EQ(dialog->focusWidget(), dialog->List(DayView::main));
  // The text and its selection belong to the line edit inside the date field. Qt can select a part
  // of the date when such a field gets the focus.
  auto* field = dialog->DatePicker()->findChild<QLineEdit*>();
  ASSERT_TRUE(field);
  EXPECT_FALSE(field->hasSelectedText());
  dialog->SelectDayView(DayView::times);
  EXPECT_EQ(dialog->focusWidget(), dialog->List(DayView::times));
}

// Right to left the field lays out the date's parts from the last; its comma stays beside the
// weekday, as a Hebrew reader reads "יום שישי, 18 אפריל 2025".
TEST_F(MainDialogTest, TheHebrewDateFieldReadsInItsOrder) {
  // Set before Open, since the window takes its words and direction from the language as it is
  // built. Being declared first, it also outlasts the dialog.
  const ScopedWindowLanguage hebrew(Language::hebrew);
  clock.Set(LocalTimePoint(local_days{2025y / April / 18} + 9h));
  const auto dialog = Open(res::kMainPortrait);
  auto* field = dialog->DatePicker()->findChild<QLineEdit*>();
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text(), QString::fromUtf8("2025 אפריל 18 ,יום שישי"));
  // Other_Format is the Unicode category of invisible marks such as U+200F. The reading order must
  // come from the order of the parts alone.
  for (QChar c : field->text())
    EXPECT_NE(c.category(), QChar::Other_Format) << "no direction mark";
}

TEST_F(MainDialogTest, InHebrewTheWindowRunsRightToLeftWithItsArrowsMirrored) {
  std::map<ControlId, QRect> englishPlaces;
  int englishWidth = 0;
  {
    // The English window is measured and closed within this block, before the language changes.
    const auto english = Open(res::kMainPortrait);
    englishWidth = english->width();
    for (ControlId id : kNavigationButtons)
      englishPlaces[id] = english->Control(id)->geometry();
  }
  const ScopedWindowLanguage hebrew(Language::hebrew);
  const auto dialog = Open(res::kMainPortrait);
  EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
  // The mirrored places below are worked out from the English width, so they mean nothing if the
  // widths differ.
  ASSERT_EQ(dialog->width(), englishWidth);
  // Across, mirrored; down, the menu bar of Hebrew words may take a pixel or two more.
  for (const auto& [id, place] : englishPlaces) {
    const QRect mirrored = dialog->Control(id)->geometry();
    // The distance from the left edge becomes the distance from the right. In a window 480 wide, a
    // control at 10 and 60 wide would move to 480 - 10 - 60 = 410.
    EXPECT_EQ(mirrored.x(), englishWidth - place.x() - place.width()) << id;
    EXPECT_EQ(mirrored.width(), place.width()) << id;
    EXPECT_NEAR(mirrored.y(), place.y(), 4) << id;
  }
  const auto x = [&dialog](ControlId id) { return dialog->Control(id)->geometry().x(); };
  EXPECT_LT(x(res::kNextDayButton), x(res::kPreviousDayButton));
  EXPECT_LT(x(res::kNextHagButton), x(res::kPreviousHagButton));
  // The day arrows are their left-to-right pictures mirrored.
  for (ControlId id : {res::kNextDayButton, res::kPreviousDayButton}) {
    QWidget* button = dialog->Control(id);
    const QImage rightToLeft = button->grab().toImage();
    // The same button is drawn again left to right and flipped across, which must give the
    // right-to-left picture pixel for pixel.
    button->setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(rightToLeft, button->grab().toImage().mirrored(true, false)) << id;
    // Lets the button take its direction from the window again.
    button->unsetLayoutDirection();
  }
  // The menu speaks Hebrew and its commands still work.
  QAction* nextDay = MenuAction(*dialog, QStringLiteral("היום הבא"));
  ASSERT_TRUE(nextDay);
  nextDay->trigger();
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-11-01");
  // Next Day now stands on the left but still leads forward: the command belongs to the button,
  // not to its side.
  Click(*dialog, res::kNextDayButton);
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-11-02");
}

TEST_F(MainDialogTest, TurningToLandscapeKeepsTheNavigationAndStacksTheViewButtons) {
  // Run for both portrait templates, because turning back must restore the one the window was
  // opened with.
  for (TemplateId portraitTemplate : {res::kMainFullScreen, res::kMainPortrait}) {
    const auto dialog = Open(portraitTemplate);
    dialog->resize(640, 480);
    EXPECT_EQ(dialog->AppliedTemplate(), res::kMainLandscape);
    const QRect lists = dialog->List(DayView::main)->geometry();
    for (ControlId id : kNavigationButtons) {
      const QRect button = dialog->Control(id)->geometry();
      EXPECT_TRUE(dialog->ClientRect().contains(button)) << id;
      EXPECT_FALSE(button.intersects(lists)) << id;
    }
    // A click on a navigation button in landscape moves the day.
    Click(*dialog, res::kNextDayButton);
    EXPECT_EQ(dialog->ShownDate().ShortDateText(), "2024-11-01");
    const int listRight = dialog->List(DayView::main)->geometry().right();
    int previousBottom = -1;
    for (const ViewCase& c : kViewCases) {
      const QRect button = dialog->ViewButton(c.view)->geometry();
      EXPECT_GT(button.left(), listRight) << c.menuText;
      EXPECT_EQ(button.left(), dialog->ViewButton(DayView::main)->geometry().left());
      EXPECT_GT(button.top(), previousBottom) << c.menuText;
      EXPECT_TRUE(dialog->ClientRect().contains(button)) << c.menuText;
      previousBottom = button.top();
    }

    dialog->resize(480, 640);
    EXPECT_EQ(dialog->AppliedTemplate(), portraitTemplate);
    for (ControlId id : kNavigationButtons)
      EXPECT_TRUE(dialog->ClientRect().contains(dialog->Control(id)->geometry())) << id;
  }
}

TEST_F(MainDialogTest, LayoutKeepsItsProportionsAtAnySize) {
  const auto dialog = Open();
  // Gives a control's place and size as fractions of the client area. The area's corner is
  // subtracted first, because the menu bar above it would otherwise shift every vertical share. A
  // control across the full width has a width of 1.0.
  const auto share = [&dialog](ControlId id) {
    const QRect client = dialog->ClientRect();
    const QRect control = dialog->Control(id)->geometry().translated(-client.topLeft());
    return QRectF(double(control.x()) / client.width(), double(control.y()) / client.height(),
                  double(control.width()) / client.width(),
                  double(control.height()) / client.height());
  };
  const QRectF before = share(res::kHebrewDateButton);
  const int letters = dialog->List(DayView::times)->font().pixelSize();
  const int dialogLetters = dialog->font().pixelSize();
  // One and a half times the opening 480 by 640, so the shares should stay as they were.
  dialog->resize(720, 960);
  const QRectF after = share(res::kHebrewDateButton);
  EXPECT_NEAR(after.y(), before.y(), 0.01);
  EXPECT_NEAR(after.height(), before.height(), 0.01);
  EXPECT_NEAR(after.width(), 1.0, 0.01);
  EXPECT_NEAR(dialog->Scale(), 3.0, 0.01);  // 720 pixels across 139 units
  // The room goes to more rows and longer lines; the letters keep the size of the options.
  EXPECT_EQ(dialog->List(DayView::times)->font().pixelSize(), letters);
  EXPECT_EQ(dialog->font().pixelSize(), dialogLetters);
  // A window smaller than its template still fits its texts in.
  dialog->resize(240, 320);
  EXPECT_LT(dialog->List(DayView::times)->font().pixelSize(), letters);
}

TEST_F(MainDialogTest, AWideWindowShowsTheViewsSideBySideAndTheNotesWhenChosen) {
  const auto dialog = Open();
  // Lists the visible views in the order of kViewCases, whatever order they were chosen in.
  const auto shown = [&dialog] {
    std::vector<DayView> views;
    for (const ViewCase& c : kViewCases) {
      if (dialog->List(c.view)->isVisible()) views.push_back(c.view);
    }
    return views;
  };
  dialog->resize(1280, 900);
  ASSERT_EQ(shown(), (std::vector<DayView>{DayView::main, DayView::eventsList, DayView::times}));
  const QRect main = dialog->List(DayView::main)->geometry();
  const QRect events = dialog->List(DayView::eventsList)->geometry();
  const QRect times = dialog->List(DayView::times)->geometry();
  EXPECT_EQ(events.top(), main.top());
  EXPECT_EQ(events.height(), main.height());
  // QRect::right() is the last pixel inside, so one more is where the next list begins: no gap and
  // no overlap.
  EXPECT_EQ(events.left(), main.right() + 1);
  EXPECT_EQ(times.left(), events.right() + 1);
  EXPECT_TRUE(dialog->ClientRect().contains(times));
  EXPECT_FALSE(main.intersects(dialog->ViewButton(DayView::main)->geometry()));

  // The notes stay one click away, beside the others.
  Click(*dialog, res::kNotesViewButton);
  // In a wide window, choosing the notes adds a fourth list instead of replacing one. Choosing
  // another view takes it away again.
  EXPECT_EQ(shown().size(), 4u);
  EXPECT_GT(dialog->List(DayView::notes)->geometry().left(), times.left());
  Click(*dialog, res::kEventsViewButton);
  EXPECT_EQ(shown().size(), 3u);

  // Narrower than twice the template, or with the setting off, one view at a time.
  dialog->resize(900, 700);
  EXPECT_EQ(shown(), std::vector<DayView>{DayView::eventsList});
  options.sideBySide = false;
  dialog->resize(1280, 900);
  // The argument is the full-screen setting from before the change. Passing the present one marks
  // it as unchanged, so only the side-by-side setting is applied.
  dialog->ApplyChangedOptions(options.fullScreen != 0);
  EXPECT_EQ(shown(), std::vector<DayView>{DayView::eventsList});
}

TEST_F(MainDialogTest, RightToLeftTheSideBySideViewsBeginAtTheRight) {
  const ScopedWindowLanguage hebrew(Language::hebrew);
  const auto dialog = Open();
  dialog->resize(1280, 900);
  const QRect main = dialog->List(DayView::main)->geometry();
  const QRect events = dialog->List(DayView::eventsList)->geometry();
  // In Hebrew the events list ends just where the main list begins, the reverse of the order in
  // English.
  EXPECT_EQ(events.right() + 1, main.left());
  EXPECT_GT(main.left(), dialog->List(DayView::times)->geometry().left());
}

TEST_F(MainDialogTest, WithAnimationsOffOnlyTheTodayButtonChangesAndOnlyWithTheDay) {
  options.animations = false;
  const auto dialog = Open();
  const auto picture = [&dialog](ControlId id) {
    return static_cast<int>(dialog->PictureButton(id)->NormalBitmap());
  };
  // Nine ticks go well past the third, at which the day arrows light up when animations are on, so
  // a button that still moved would be caught.
  for (int tick = 0; tick < 9; ++tick) {
    dialog->AnimationTick();
    EXPECT_EQ(picture(res::kTodayButton), 159);
    EXPECT_EQ(picture(res::kPreviousDayButton), 153);
    EXPECT_EQ(picture(res::kNextDayButton), 152);
    EXPECT_EQ(dialog->PictureButton(res::kNextDayButton)->PressedBitmap(), PictureId{156});
    EXPECT_EQ(picture(res::kPreviousHagButton), 151);
    EXPECT_EQ(picture(res::kNextHagButton), 149);
  }
  Click(*dialog, res::kNextDayButton);
  dialog->AnimationTick();
  // The date shown is no longer today, and the Today button says so with another picture. The
  // second tick makes sure that the picture stays and doesn't alternate.
  EXPECT_EQ(picture(res::kTodayButton), 196);
  dialog->AnimationTick();
  EXPECT_EQ(picture(res::kTodayButton), 196);
}

TEST_F(MainDialogTest, WithAnimationsOnTheButtonsMove) {
  const auto dialog = Open();
  const auto picture = [&dialog](ControlId id) {
    return static_cast<int>(dialog->PictureButton(id)->NormalBitmap());
  };
  // Ticks are called directly, so the test needn't wait for the 500 ms timer.
  dialog->AnimationTick();
  dialog->AnimationTick();
  EXPECT_EQ(picture(res::kTodayButton), 160);
  dialog->AnimationTick();  // the third tick lights the day arrows
  EXPECT_EQ(picture(res::kPreviousDayButton), 170);
  EXPECT_EQ(picture(res::kNextDayButton), 154);
  EXPECT_EQ(picture(res::kJewishDateButton), 176);
  dialog->AnimationTick();
  // The light lasts one tick: the arrow is back to the picture it keeps with animations off.
  EXPECT_EQ(picture(res::kNextDayButton), 152);
}

TEST_F(MainDialogTest, MenuOffersOnlyTheCommandsThatWorkYet) {
  const auto dialog = Open();
  const char* enabled[] = {"Today",           "Next Day",      "Previous Day", "Next Event",
                           "Previous Event",  "Main View",     "Times View",   "Jewish Date",
                           "All Year Report", "Omer Calendar", "About",        "Exit Orelin",
                           "Set City",        "Set Minhagim",  "Options"};
  // The personal-date commands need the store of the dates, which this window lacks.
  const char* disabled[] = {"Add Event (Birthday, Yartzeit...)",
                            "Edit Event (Birthday, Yartzeit...)",
                            "Delete Event (Birthday, Yartzeit...)", "Export to Calendar"};
  for (const char* text : enabled) {
    // Stops the test on a missing entry, since the next line uses the action without checking it.
    ASSERT_TRUE(MenuAction(*dialog, text)) << text;
    EXPECT_TRUE(MenuAction(*dialog, text)->isEnabled()) << text;
  }
  for (const char* text : disabled) {
    ASSERT_TRUE(MenuAction(*dialog, text)) << text;
    EXPECT_FALSE(MenuAction(*dialog, text)->isEnabled()) << text;
  }
  // The menu stands along the top of the window, above every control.
  EXPECT_EQ(dialog->MenuBar()->geometry().top(), 0);
  EXPECT_EQ(dialog->MenuBar()->geometry().bottom() + 1, dialog->ClientRect().top());

  // Without a settings database there is nowhere to keep the Omer ticks.
  services.registry.reset();
  const auto withoutStore = Open();
  EXPECT_FALSE(MenuAction(*withoutStore, "Omer Calendar")->isEnabled());
  EXPECT_FALSE(MenuAction(*withoutStore, "Set City")->isEnabled());
  EXPECT_FALSE(MenuAction(*withoutStore, "Export to Calendar")->isEnabled());
  // The report needs only the calendar, so it stays available without a database.
  EXPECT_TRUE(MenuAction(*withoutStore, "All Year Report")->isEnabled());
}

TEST_F(MainDialogTest, EscapeKeepsTheWindowAndExitClosesIt) {
  const auto dialog = Open();
  // A plain QDialog closes on Escape, so the main window has to hold the key back itself.
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_TRUE(dialog->isVisible());
  MenuAction(*dialog, "Exit Orelin")->trigger();
  EXPECT_FALSE(dialog->isVisible());
  // A closed dialog reports Rejected unless it was accepted, so this tells leaving by the menu
  // from a cancel.
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(MainDialogTest, AboutOpensOverTheWindowWhileTheAnimationGoesOn) {
  const auto dialog = Open();
  QString opened;
  bool animatedBehind = false;
  // Triggering About does not return until the box closes, so the checks are queued beforehand and
  // run inside the box's own event loop.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    opened = modal ? modal->metaObject()->className() : "";
    const PictureId before = dialog->PictureButton(res::kJewishDateButton)->NormalBitmap();
    // Longer than the 500 ms interval, so the timer fires at least once while the box is open.
    QTest::qWait(600);  // one tick of the window's own timer
    animatedBehind = dialog->PictureButton(res::kJewishDateButton)->NormalBitmap() != before;
    // Ends the box's event loop; without this the trigger below would never return.
    if (modal) static_cast<QDialog*>(modal)->accept();
  });
  MenuAction(*dialog, "About")->trigger();
  EXPECT_EQ(opened, "orelin::AboutDialog");
  EXPECT_TRUE(animatedBehind);
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(MainDialogTest, ListsShowTheRowsAndColoursOfTheViewsAndTheNotesIcon) {
  ViewList& times = model->views.lists[static_cast<int>(DayView::times)];
  // The background colour, the text colour and the rows, in that order, as the checks below read
  // them back.
  times = {{230, 230, 255}, {0, 0, 255}, {{"Jerusalem", 0}, {"Standard Time", 0}}};
  model->views.hasNotes = false;
  const auto dialog = Open();
  QListWidget* list = dialog->List(DayView::times);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text(), "Standard Time");
  EXPECT_EQ(list->palette().color(QPalette::Base), QColor(230, 230, 255));
  EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(dialog->ViewButton(DayView::notes)->ButtonIcon(), res::kNoNotesIcon);
  model->views.hasNotes = true;
  // The open window doesn't see the changed flag until it composes its views again.
  dialog->RefreshViews();
  EXPECT_EQ(dialog->ViewButton(DayView::notes)->ButtonIcon(), res::kNotesIcon);
  EXPECT_EQ(list->count(), 2);  // filled anew, not appended
}

TEST_F(MainDialogTest, ChangingFullScreenRelaysAtOnceAndSaysWhenItWillLast) {
  const auto dialog = Open(res::kMainFullScreen);
  const int mainFontBefore = dialog->List(DayView::main)->font().pixelSize();
  options.fullScreen = false;
  // True is the full-screen setting as it was. Since the options now say false, the window changes
  // its layout and tells the user.
  dialog->ApplyChangedOptions(true);
  EXPECT_EQ(dialog->AppliedTemplate(), res::kMainPortrait);
  EXPECT_LT(dialog->List(DayView::main)->font().pixelSize(), mainFontBefore);  // 8.3 pt, not 11
  ASSERT_EQ(notifier.messages.size(), 1u);
  EXPECT_EQ(notifier.messages[0],
            (RecordingNotifier::Message{
                "The screen size change will take place next time you run Orelin", "Note"}));
  // The turn back from landscape still uses the layout chosen at start.
  dialog->resize(640, 480);
  // Going through landscape brings back the full-screen template although the option is now off,
  // in keeping with the message that the change takes place at the next run.
  dialog->resize(480, 640);
  EXPECT_EQ(dialog->AppliedTemplate(), res::kMainFullScreen);
}

TEST_F(MainDialogTest, OtherOptionsOnlyRenewFontsAndFlags) {
  const auto dialog = Open();
  const int before = dialog->List(DayView::times)->font().pixelSize();
  options.fontSize = 160;
  options.animations = false;
  dialog->ApplyChangedOptions(true);
  // Letters are whole pixels, so doubling may be off by one through rounding.
  EXPECT_NEAR(dialog->List(DayView::times)->font().pixelSize(), before * 2, 1);
  EXPECT_FALSE(dialog->Options().animations);
  EXPECT_EQ(dialog->AppliedTemplate(), res::kMainFullScreen);
  // The full-screen setting was passed in unchanged, so there is no layout change to announce.
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(MainDialogTest, TheLastDayOfTheCalendarIsAsFarAsItGoes) {
  const auto dialog = Open();
  dialog->DatePicker()->setDate(QDate(3429, 9, 20));
  // One day further would leave the calendar's range. The step must be refused as a whole, with
  // the shown date and the field still agreeing.
  Click(*dialog, res::kNextDayButton);
  EXPECT_EQ(dialog->ShownDate().ShortDateText(), "3429-09-20");
  EXPECT_EQ(dialog->DatePicker()->date(), QDate(3429, 9, 20));
}

}  // namespace
}  // namespace orelin
