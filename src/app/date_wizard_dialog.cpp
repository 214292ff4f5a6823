/*
 * Leads the user through entering or deleting a personal date and offers a list of stored ones to
 * choose from. The wizard object decides which page comes next; the loop here asks it for the
 * page, shows that page as a modal dialog and feeds the answer back, until the wizard says it has
 * ended. A page dialog lives for one showing, so whatever must last longer is kept in the wizard,
 * apart from the name as typed, which the loop holds. The list works separately and returns a copy
 * of the chosen entry.
 */
#include "app/date_wizard_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/date_picker_dialog.h"
#include "app/dialog_controls.h"
#include "app/form_replies.h"
#include "app/resource_ids.h"
#include "app/window_language.h"

namespace orelin {
namespace {

struct PageLayout {
  WizardPage page;
  int portrait;
  int landscape;
};

constexpr PageLayout kPageLayouts[] = {
    {WizardPage::welcome, res::kWizardWelcomePortrait, res::kWizardWelcomeLandscape},
    {WizardPage::name, res::kEventNamePortrait, res::kEventNameLandscape},
    {WizardPage::notes, res::kEventNotesPortrait, res::kEventNotesLandscape},
    {WizardPage::confirm, res::kEventConfirmPortrait, res::kEventConfirmLandscape},
    {WizardPage::remove, res::kDeleteDatePortrait, res::kDeleteDateLandscape},
};

// The date and ended pages have no row and would get the welcome layout. The loop does not rely on
// that: it shows the date with DatePickerDialog and builds no dialog for the ended page.
const PageLayout& LayoutOf(WizardPage page) {
  for (const PageLayout& layout : kPageLayouts) {
    if (layout.page == page) return layout;
  }
  return kPageLayouts[0];
}

struct ButtonCode {
  int button;
  int code;
};

// One table serves all pages; the constructor connects the buttons it finds on its own page.
constexpr ButtonCode kButtonCodes[] = {
    {res::kNextButton, WizardPageDialog::kNext},
    {res::kCancelButton, WizardPageDialog::kCancel},
    {res::kNewDateButton, WizardPageDialog::kNewDate},
    {res::kNewNameButton, WizardPageDialog::kNewName},
    {res::kNewNotesButton, WizardPageDialog::kNewNotes},
};

// The notes page's radio buttons, in the order of DateKind's values.
constexpr int kKindRadios[] = {res::kOtherKind, res::kBirthdayKind, res::kYahrzeitKind};

std::string ShortDate(CivilDateTime date) {
  return LocaleShortDate(date).toStdString();
}

// How a page was left: its closing code, the text typed and the kind chosen on it.
struct PageAnswer {
  // The defaults describe a page left without an answer.
  int code = WizardPageDialog::kCancel;
  QString typed;
  DateKind kind = DateKind::other;
};

// Text, kind and summary are set whatever the page is, because the setters skip controls that the
// page does not have. The answers are read after exec() but before the dialog goes out of scope.
PageAnswer ShowPage(WizardPage page, const DateWizard& wizard, const QString& text,
                    QWidget* parent) {
  WizardPageDialog dialog(page, parent);
  dialog.SetText(text);
  dialog.SetKind(wizard.Values().kind);
  dialog.SetSummary(QString::fromStdString(wizard.Summary(ShortDate)));
  // The coming years are worked out for the page that shows them and counted from the present
  // moment.
  if (page == WizardPage::confirm) {
    dialog.SetComingYears(QString::fromStdString(ComingYearsText(
        {}, wizard.ComingYears(CivilDateTime::Now(), ShortDate), AppliedWindowLanguage())));
  }
  const int code = dialog.exec();
  return {code, dialog.Text(), dialog.Kind()};
}

}  // namespace

// The base class gets its layouts from the parameter, because page_ is not yet set at that point.
// It is set before the body runs, and CreateControl() depends on that.
WizardPageDialog::WizardPageDialog(WizardPage page, QWidget* parent)
    : OrientedDialog(LayoutOf(page).portrait, LayoutOf(page).landscape, parent), page_(page) {
  CreateControls();
  if (auto* guide = ControlAs<QLabel>(res::kGuideText)) guide->setWordWrap(true);
  for (const ButtonCode& entry : kButtonCodes) {
    if (auto* button = ControlAs<QPushButton>(entry.button)) {
      // Goes to done() with the button's own code, which exec() then returns, so the loop can tell
      // more than two outcomes apart.
      connect(button, &QPushButton::clicked, this, [this, code = entry.code] { done(code); });
    }
  }
}

QWidget* WizardPageDialog::CreateControl(const TemplateItem& item) {
  if (page_ == WizardPage::notes && item.id == res::kEventTextBox) {
    auto* notes = new QPlainTextEdit;
    // Tab goes on to the kind and the buttons, as in every other field, rather than into the
    // notes; Enter still begins a new line.
    notes->setTabChangesFocus(true);
    return notes;
  }
  return OrientedDialog::CreateControl(item);
}

// The same control number is a multi-line box on the notes page and a single-line field on the
// name page, so both types are tried. Pages with neither give an empty text.
QString WizardPageDialog::Text() const {
  if (const auto* notes = ControlAs<QPlainTextEdit>(res::kEventTextBox))
    return notes->toPlainText();
  if (const auto* name = ControlAs<QLineEdit>(res::kEventTextBox)) return name->text();
  return {};
}

void WizardPageDialog::SetText(const QString& text) {
  if (auto* notes = ControlAs<QPlainTextEdit>(res::kEventTextBox)) notes->setPlainText(text);
  if (auto* name = ControlAs<QLineEdit>(res::kEventTextBox)) {
    name->setText(text);
    // With the whole name selected, typing replaces it at once.
    name->selectAll();
  }
}

void WizardPageDialog::SetKind(DateKind kind) {
  // The kind's value is the index into the radio buttons: value 1 ticks kBirthdayKind, and Kind()
  // finds it at i = 1 and returns 1. A value past the end leaves the buttons as they are.
  const auto index = static_cast<std::size_t>(kind);
  if (index >= std::size(kKindRadios)) return;
  if (auto* radio = ControlAs<QRadioButton>(kKindRadios[index])) radio->setChecked(true);
}

DateKind WizardPageDialog::Kind() const {
  for (std::size_t i = 0; i < std::size(kKindRadios); ++i) {
    const auto* radio = ControlAs<QRadioButton>(kKindRadios[i]);
    if (radio && radio->isChecked()) return static_cast<DateKind>(i);
  }
  // Reached when nothing is ticked, which includes the pages without these buttons.
  return DateKind::other;
}

void WizardPageDialog::SetSummary(const QString& summary) {
  if (auto* button = ControlAs<QPushButton>(res::kSummaryButton)) button->setText(summary);
}

void WizardPageDialog::SetComingYears(const QString& lines) {
  if (auto* label = ControlAs<QLabel>(res::kComingYearsText)) label->setText(lines);
}

// Runs until the wizard has ended and returns whether it stored the date. No branch picks the next
// page itself: after a step, a refusal or a cancel, the loop asks wizard.Page() again.
bool RunDateWizard(DateWizard& wizard, HebrewCalendar calendar, QWidget* parent) {
  // The name as typed, kept when the page shows again after a refused name.
  QString typedName = QString::fromStdString(wizard.Values().name);
  while (!wizard.HasEnded()) {
    switch (const WizardPage page = wizard.Page()) {
      case WizardPage::welcome:
        // Any code other than kNext counts as a cancel, so closing the window does the same as the
        // button.
        if (ShowPage(page, wizard, {}, parent).code == WizardPageDialog::kNext) {
          wizard.Next();
        } else {
          wizard.Cancel();
        }
        break;
      case WizardPage::date: {
        DatePickerDialog picker(wizard.Values().date, calendar, parent);
        // Has to come before exec(): without it the box stays out of sight and AfterSunset()
        // returns false.
        picker.OfferAfterSunset(wizard.Values().afterSunset);
        if (picker.exec() == QDialog::Accepted) {
          ShowReply(parent, wizard.TakeDate(picker.SelectedDate(), picker.AfterSunset()));
        } else {
          wizard.Cancel();
        }
        break;
      }
      case WizardPage::name:
        if (const PageAnswer answer = ShowPage(page, wizard, typedName, parent);
            answer.code == WizardPageDialog::kNext) {
          // Stored before the wizard judges it. If the name is refused, the wizard's page is shown
          // again with this text and the user can correct it.
          typedName = answer.typed;
          ShowReply(parent, wizard.TakeName(typedName.toStdString()));
        } else {
          // The unaccepted text is dropped, so a later showing of the page starts from the name
          // the wizard holds.
          typedName = QString::fromStdString(wizard.Values().name);
          wizard.Cancel();
        }
        break;
      case WizardPage::notes:
        if (const PageAnswer answer =
                ShowPage(page, wizard, QString::fromStdString(wizard.Values().notes), parent);
            answer.code == WizardPageDialog::kNext) {
          // Taking the notes gives no reply, so there is nothing to show here.
          wizard.TakeNotes(answer.typed.toStdString(), answer.kind);
        } else {
          wizard.Cancel();
        }
        break;
      case WizardPage::confirm:
        switch (ShowPage(page, wizard, {}, parent).code) {
          case WizardPageDialog::kNext: {
            // The first call does not permit replacing a file. If the wizard asks about that, a
            // yes leads to a second call with `true`, and its reply is the one shown below.
            Reply reply = wizard.Finish();
            if (reply.kind == Reply::Kind::askReplace) {
              // Asked before another date's file is replaced.
              if (!ShowReply(parent, reply)) break;
              reply = wizard.Finish(true);
            }
            ShowReply(parent, reply);
            break;
          }
          case WizardPageDialog::kNewDate:
            wizard.Revisit(WizardPage::date);
            break;
          case WizardPageDialog::kNewName:
            // Starts the name page from the accepted name, not from what was last typed into it.
            typedName = QString::fromStdString(wizard.Values().name);
            wizard.Revisit(WizardPage::name);
            break;
          case WizardPageDialog::kNewNotes:
            wizard.Revisit(WizardPage::notes);
            break;
          default:
            wizard.Cancel();
        }
        break;
      case WizardPage::remove:
        if (ShowPage(page, wizard, {}, parent).code == WizardPageDialog::kNext) {
          ShowReply(parent, wizard.ConfirmDelete());
        } else {
          wizard.Cancel();
        }
        break;
      // The loop condition normally stops before this page is reached; the case completes the
      // switch.
      case WizardPage::ended:
        break;
    }
  }
  return wizard.Stored();
}

// The files are read once, before the list is filled, and the rows are added in the same order, so
// a row number is also an index into files_.
DateChooserDialog::DateChooserDialog(const PersonalDateStore& store, QWidget* parent)
    : OrientedDialog(res::kChooseDatePortrait, res::kChooseDateLandscape, parent),
      files_(ListDateFiles(store)) {
  CreateControls();
  if (auto* list = ControlAs<QListWidget>(res::kDateFileList)) {
    for (const DateFileEntry& file : files_)
      list->addItem(QString::fromStdString(file.ChooserLine(AppliedWindowLanguage())));
    list->setCurrentRow(0);
    // Activating a row, for instance by a double click, does the same as the open button.
    connect(list, &QListWidget::itemActivated, this, [this] { accept(); });
  }
  if (auto* open = ControlAs<QPushButton>(res::kNextButton))
    connect(open, &QPushButton::clicked, this, [this] { accept(); });
  if (auto* cancel = ControlAs<QPushButton>(res::kCancelButton))
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

std::optional<DateFileEntry> DateChooserDialog::Chosen() const {
  const auto* list = ControlAs<QListWidget>(res::kDateFileList);
  // Without a list, or with no current row, this is -1 and the check below gives no choice.
  const int row = list ? list->currentRow() : -1;
  if (row < 0 || row >= static_cast<int>(files_.size())) return std::nullopt;
  return files_[static_cast<std::size_t>(row)];
}

// Gives nothing both when there are no dates and when the user cancels. In the first case a
// message naming the folder takes the place of an empty list.
std::optional<DateFileEntry> ChooseDateFile(const PersonalDateStore& store, QWidget* parent) {
  DateChooserDialog chooser(store, parent);
  if (chooser.Files().empty()) {
    const QString folder = QString::fromStdString(store.FolderPath().string());
    ShowReply(parent, Reply::Done(ResourceString(res::kStrNoDates).arg(folder).toStdString()));
    return std::nullopt;
  }
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  // The entry is returned by value, since the chooser and its files end with this function.
  return chooser.Chosen();
}

}  // namespace orelin
