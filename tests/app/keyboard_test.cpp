#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "app/about_dialog.h"
#include "app/calendar_server_dialog.h"
#include "app/city_dialogs.h"
#include "app/date_picker_dialog.h"
#include "app/date_wizard_dialog.h"
#include "app/export_dialog.h"
#include "app/month_dialog.h"
#include "app/omer_dialog.h"
#include "app/report_dialog.h"
#include "app/settings_dialogs.h"
#include "calendar/hebrew_calendar.h"
#include "personal/personal_date_store.h"
#include "places/cities.h"
#include "platform/clock.h"
#include "platform/notifier.h"
#include "settings/registry_store.h"
#include "support/temp_folder.h"
#include "views/calendar_server_dialog.h"
#include "views/export_dialog.h"

namespace orelin {
namespace {

using namespace std::chrono;

// A control the keyboard must be able to reach: what takes typing, a choice or a press. The
// headings that only name columns (transparent to the mouse) are none.
bool IsInput(const QWidget& widget) {
  if (!widget.isVisible() || !widget.isEnabled()) return false;
  if (widget.testAttribute(Qt::WA_TransparentForMouseEvents)) return false;
  // A list's scroll bars go with its arrow keys.
  if (qobject_cast<const QScrollBar*>(&widget)) return false;
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QPlainTextEdit*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) ||
         qobject_cast<const QAbstractSlider*>(&widget) ||
         qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QComboBox*>(&widget);
}

// The widgets Tab visits from the dialog's first focus, once round.
std::set<QWidget*> TabbedThrough(QDialog& dialog) {
  std::set<QWidget*> reached;
  for (int press = 0; press < 200; ++press) {
    QWidget* focus = dialog.focusWidget();
    if (!focus) break;
    // A field made of parts (a date field's line edit) stands for its owner.
    for (QWidget* owner = focus; owner && owner != &dialog; owner = owner->parentWidget())
      reached.insert(owner);
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  return reached;
}

// What Enter does in a dialog: press its one default button, or (in a window that only shows a
// calendar, where Enter belongs to the field or list it is typed in) nothing of the dialog's.
enum class Enter { pressesDefault, staysInItsControl };

// Checks what the keyboard alone needs of a dialog: it opens with the focus in it, Tab reaches
// every input (a group of radio buttons through its checked one, the arrows choosing within),
// Enter has a default button where the dialog has one to close it, and Escape cancels it.
void ExpectUsableByKeyboard(QDialog& dialog, const char* name,
                            Enter enter = Enter::pressesDefault) {
  SCOPED_TRACE(name);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // The dialog's own focus: where the keys go while it is the active window.
  ASSERT_TRUE(dialog.focusWidget()) << "no control has the focus";

  // Counted as it opens: while a button has the focus, it stands in for the default.
  int defaults = 0;
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    defaults += button->isDefault() && button->isVisible() && button->isEnabled();
  EXPECT_EQ(defaults, enter == Enter::pressesDefault ? 1 : 0) << "default buttons";

  const std::set<QWidget*> reached = TabbedThrough(dialog);
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    if (!IsInput(*widget) || reached.count(widget)) continue;
    // The parts of a composed control (a spin box's text) come with it.
    if (widget->parentWidget() != &dialog && IsInput(*widget->parentWidget())) continue;
    if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && radio->group()) {
      bool groupReached = false;
      for (QAbstractButton* other : radio->group()->buttons())
        groupReached |= reached.count(other) > 0;
      if (groupReached) continue;
    }
    ADD_FAILURE() << "Tab never reaches " << widget->metaObject()->className() << " \""
                  << widget->objectName().toStdString() << "\" ("
                  << widget->accessibleName().toStdString() << ")";
  }

  QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible()) << "Escape leaves it open";
  EXPECT_EQ(dialog.result(), QDialog::Rejected) << "Escape does not cancel";
}

class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() {
    SetClockSource(std::ref(clock));
    YearTable().Reset();
    window.show();
  }
  ~KeyboardTest() override { SetClockSource({}); }

  // 31 October 2024 is 29 Tishri 5785.
  ManualClock clock{LocalTimePoint(local_days{2024y / October / 31} + 15h + 30min)};
  TempFolder folder;
  RegistryStore registry{folder / "registry.sqlite3"};
  PersonalDateStore dates{folder.Path(), &registry};
  HebrewCalendar calendar{CalendarSchedule::diaspora};
  CivilDateTime today = CivilDateTime::FromParts(2024, 10, 31, 0, 0);
  RecordingNotifier notifier;
  ScopedNotifier scopedNotifier{notifier};
  // The dialogs open over the main window, as the program opens them.
  QWidget window;
};

TEST_F(KeyboardTest, TheSettingsDialogs) {
  OptionsDialog options(registry, &window);
  ExpectUsableByKeyboard(options, "Options");
  MinhagSettingsDialog minhag(registry, &window);
  ExpectUsableByKeyboard(minhag, "Set Minhagim");
  MinhagSettings settings;
  settings.Load(registry);
  AdvancedSettingsDialog advanced(AdvancedSettingsModel(settings, ".", true), &window);
  ExpectUsableByKeyboard(advanced, "Advance Settings");
}

TEST_F(KeyboardTest, TheCityDialogs) {
  MinhagSettings minhag;
  minhag.Load(registry);
  SetCityDialog setCity(registry, today, minhag, 80, &window);
  ExpectUsableByKeyboard(setCity, "Set City");
  EnterLocationDialog enter(EnterLocationModel(registry, CityRecord{}, today, "."), &window);
  ExpectUsableByKeyboard(enter, "Enter Location");
}

TEST_F(KeyboardTest, TheDatesAndTheirWizard) {
  DatePickerDialog picker(today, calendar, &window);
  ExpectUsableByKeyboard(picker, "date picker");
  for (WizardPage page : {WizardPage::welcome, WizardPage::name, WizardPage::notes,
                          WizardPage::confirm, WizardPage::remove}) {
    WizardPageDialog dialog(page, &window);
    ExpectUsableByKeyboard(dialog, ("wizard page " + std::to_string(int(page))).c_str());
  }
  DateChooserDialog chooser(dates, &window);
  ExpectUsableByKeyboard(chooser, "date chooser");
}

TEST_F(KeyboardTest, TheMonthAndTheExport) {
  MonthSource source = MonthSourceOf(registry);
  source.today = today;
  MonthDialog month(today, std::move(source), &window);
  ExpectUsableByKeyboard(month, "Month", Enter::staysInItsControl);
  ExportDialogModel model(today);
  ExportDialog exportDialog(model, &window);
  ExpectUsableByKeyboard(exportDialog, "Export to Calendar");
  CalendarServerDialogModel server(registry, folder / "netrc", nullptr);
  CalendarServerDialog serverDialog(server, registry, &window);
  ExpectUsableByKeyboard(serverDialog, "Calendar server");
}

TEST_F(KeyboardTest, TheYearReport) {
  ReportDialog report(calendar.CivilToHebrew(today).value(), calendar, 80, &window);
  ExpectUsableByKeyboard(report, "All Year Report");
}

TEST_F(KeyboardTest, TheOmerCalendar) {
  OmerDialog omer(registry, calendar.CivilToHebrew(today).value(), calendar, 80, &window);
  ExpectUsableByKeyboard(omer, "Omer Calendar", Enter::staysInItsControl);
}

TEST_F(KeyboardTest, AnyKeyClosesTheAboutBox) {
  // It tells which key was pressed and closes: Escape closes it as any other key.
  AboutDialog about(&window);
  about.show();
  about.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
  ASSERT_TRUE(QApplication::focusWidget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace orelin
