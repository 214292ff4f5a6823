/*
 * Puts the pages of a DateWizard on the screen one after another and passes what the user did on
 * them back to it. RunDateWizard asks the wizard which page it stands on, shows that page in a
 * dialog made only for that showing, and turns the way it closed into a call on the wizard, which
 * alone decides what comes next. Small tables give the pages their templates, closing codes and
 * button looks, so one dialog class serves all of them but the date page, which is a
 * DatePickerDialog. Separately, a chooser lists the date files of a store and hands back the entry
 * picked.
 */
#include "app/date_wizard_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <span>

#include "app/date_picker_dialog.h"
#include "app/dialog_controls.h"
#include "app/form_replies.h"
#include "app/resource_ids.h"
#include "app/window_language.h"
#include "controls/textured_button.h"

namespace orelin {
namespace {

struct PageLayout {
  WizardPage page;
  TemplateId portrait;
  TemplateId landscape;
};

// The date page has no row, since DatePickerDialog shows it with a layout of its own. A new page
// shown by WizardPageDialog needs a row here, or it would appear with the welcome templates.
constexpr PageLayout kPageLayouts[] = {
    {WizardPage::welcome, res::kWizardWelcomePortrait, res::kWizardWelcomeLandscape},
    {WizardPage::name, res::kEventNamePortrait, res::kEventNameLandscape},
    {WizardPage::notes, res::kEventNotesPortrait, res::kEventNotesLandscape},
    {WizardPage::confirm, res::kEventConfirmPortrait, res::kEventConfirmLandscape},
    {WizardPage::remove, res::kDeleteDatePortrait, res::kDeleteDateLandscape},
};

// Looks the page up by value, so the order of the rows is free. A page without a row gets the
// first one, welcome. The reference points into the constant table and stays valid.
const PageLayout& LayoutOf(WizardPage page) {
  for (const PageLayout& layout : kPageLayouts) {
    if (layout.page == page) return layout;
  }
  return kPageLayouts[0];
}

struct ButtonCode {
  ControlId button;
  int code;
};

// The closing code each button gives its page. The list serves every page: the constructor passes
// over the buttons that the page's template does not have.
constexpr ButtonCode kButtonCodes[] = {
    {res::kNextButton, WizardPageDialog::kNext},
    {res::kCancelButton, WizardPageDialog::kCancel},
    {res::kNewDateButton, WizardPageDialog::kNewDate},
    {res::kNewNameButton, WizardPageDialog::kNewName},
    {res::kNewNotesButton, WizardPageDialog::kNewNotes},
};

// The confirm and delete pages draw their buttons as the main window does: textured, lit while
// the pointer is on them, the commands with their pictures.
struct ButtonLook {
  ControlId id;
  TextureLook look;
  // PictureId{} stands for a button without a picture; the constructor then sets no icon.
  PictureId icon;
};

constexpr RgbColour kLabelYellow{250, 250, 0};
constexpr RgbColour kGoGreen{0, 250, 0};
constexpr RgbColour kStopRed{250, 0, 0};
constexpr RgbColour kPlain{0, 0, 0};

constexpr ButtonLook kConfirmLooks[] = {
    {res::kSummaryButton,
     {.texture = MetalTexture, .tintPercent = 17, .textureColor = kLabelYellow},
     PictureId{}},
    {res::kNewDateButton, {.texture = BumpTexture, .textureColor = kPlain}, PictureId{}},
    {res::kNewNameButton, {.texture = BumpTexture, .textureColor = kPlain}, PictureId{}},
    {res::kNewNotesButton, {.texture = BumpTexture, .textureColor = kPlain}, PictureId{}},
    {res::kCancelButton,
     {.texture = BumpTexture, .tintPercent = 17, .textureColor = kStopRed},
     res::kArrowLeftIcon},
    {res::kNextButton,
     {.texture = BumpTexture, .tintPercent = 17, .textureColor = kGoGreen},
     res::kArrowRightIcon},
};

// The colours of the two commands are the reverse of the confirm page's: here kNextButton deletes,
// so it is red, and kCancelButton, which keeps the date, is green.
constexpr ButtonLook kDeleteLooks[] = {
    {res::kDeleteQuestion,
     {.texture = MetalTexture, .tintPercent = 17, .textureColor = kLabelYellow},
     PictureId{}},
    {res::kSummaryButton,
     {.texture = MetalTexture, .tintPercent = 17, .textureColor = kLabelYellow},
     PictureId{}},
    {res::kCancelButton,
     {.texture = BumpTexture, .tintPercent = 17, .textureColor = kGoGreen},
     res::kArrowLeftIcon},
    {res::kNextButton,
     {.texture = BumpTexture, .tintPercent = 17, .textureColor = kStopRed},
     res::kDeleteIcon},
};

// The looks of a page, as a view of a constant table that outlives every caller. Pages other than
// confirm and remove get an empty span, so loops over it do nothing and their buttons stay as the
// base class makes them.
std::span<const ButtonLook> LooksOf(WizardPage page) {
  if (page == WizardPage::confirm) return kConfirmLooks;
  if (page == WizardPage::remove) return kDeleteLooks;
  return {};
}

// The look of one control on a page, or null when it has none. CreateControl uses it to decide
// which buttons become TexturedButtons, so the constructor later finds that type for the same
// rows.
const ButtonLook* LookOf(WizardPage page, ControlId id) {
  for (const ButtonLook& look : LooksOf(page)) {
    if (look.id == id) return &look;
  }
  return nullptr;
}

// The notes page's radio buttons, in the order of DateKind's values.
constexpr ControlId kKindRadios[] = {res::kOtherKind, res::kBirthdayKind, res::kYahrzeitKind};

// Handed to the wizard as the function that writes its dates, so that the summary and the coming
// years show them in the user's locale.
std::string ShortDate(CivilDateTime date) {
  return LocaleShortDate(date).toStdString();
}

// How a page was left: its closing code, the text typed and the kind chosen on it.
struct PageAnswer {
  int code = WizardPageDialog::kCancel;
  QString typed;
  DateKind kind = DateKind::other;
};

// Shows one page modally and gathers its answer. The setters are called for every page alike,
// because each does nothing when the page lacks its control. The answer is read after exec()
// returns but while the dialog still exists; callers use the text and kind only when the code is
// kNext.
PageAnswer ShowPage(WizardPage page, const DateWizard& wizard, const QString& text,
                    QWidget* parent) {
  WizardPageDialog dialog(page, parent);
  dialog.SetText(text);
  dialog.SetKind(wizard.Values().kind);
  dialog.SetSummary(QString::fromStdString(wizard.Summary(ShortDate)));
  // The anniversaries are worked out, counting from now, just for the page that shows them.
  if (page == WizardPage::confirm) {
    dialog.SetComingYears(QString::fromStdString(ComingYearsText(
        {}, wizard.ComingYears(CivilDateTime::Now(), ShortDate), AppliedWindowLanguage())));
  }
  const int code = dialog.exec();
  return {code, dialog.Text(), dialog.Kind()};
}

}  // namespace

// CreateControls() has to come first: the lookups after it search for controls that it makes. It
// is called here and not left to the base constructor because a virtual call made there would not
// reach this class's CreateControl, which also needs page_ to be set.
WizardPageDialog::WizardPageDialog(WizardPage page, QWidget* parent)
    : OrientedDialog(LayoutOf(page).portrait, LayoutOf(page).landscape, parent), page_(page) {
  CreateControls();
  if (auto* guide = ControlAs<QLabel>(res::kGuideText)) guide->setWordWrap(true);
  for (const ButtonLook& look : LooksOf(page)) {
    if (auto* button = ControlAs<TexturedButton>(look.id)) {
      button->SetTexture(look.look);
      if (look.icon != PictureId{}) button->SetButtonIcon(look.icon, 16, 16);
    }
  }
  // The confirm page's forward arrow goes to the right of its caption, on the side it points to.
  // The delete page's picture on the same button is left where it was.
  if (auto* forward = ControlAs<TexturedButton>(res::kNextButton);
      forward && page == WizardPage::confirm)
    forward->SetIconPlacement(HoverButton::IconRight, Redraw::later);
  const std::pair<ControlId, QString> hints[] = {
      {res::kNextButton, tr("Click here to proceed to the next step")},
      {res::kCancelButton, tr("Click here to cancel this operation")}};
  for (const auto& [id, hint] : hints) {
    if (QWidget* button = Control(id)) {
      button->setToolTip(hint);
      button->setAccessibleDescription(hint);
    }
  }
  for (const ButtonCode& entry : kButtonCodes) {
    if (auto* button = ControlAs<QPushButton>(entry.button)) {
      // The code is copied into the handler, and done() makes exec() return it. kNext has the
      // value of QDialog::Accepted, while the codes of the other buttons match neither Accepted
      // nor Rejected.
      connect(button, &QPushButton::clicked, this, [this, code = entry.code] { done(code); });
    }
  }
}

// Swaps in other widgets where the page needs them. The notes page gets a field of several lines
// under the same control number that the name page uses for its field, which is why Text() and
// SetText() try both types.
QWidget* WizardPageDialog::CreateControl(const TemplateItem& item) {
  if (page_ == WizardPage::notes && item.id == res::kEventTextBox) {
    auto* notes = new QPlainTextEdit;
    // Tab goes on to the kind and the buttons, as in every other field, rather than into the
    // notes; Enter still begins a new line.
    notes->setTabChangesFocus(true);
    return notes;
  }
  // Both conditions count: a row in the looks table has no effect unless the template makes that
  // control a push button.
  if (item.kind == ControlKind::pushButton && LookOf(page_, item.id)) {
    auto* button = new TexturedButton;
    button->setText(item.text);
    return button;
  }
  return OrientedDialog::CreateControl(item);
}

// Reads whichever kind of text field the page has, and gives an empty string on pages with
// neither.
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
    // The whole name is selected, so that typing replaces it at once.
    name->selectAll();
  }
}

// The kind's value is the index into kKindRadios: value 1 ticks kBirthdayKind. A value past the
// table leaves the buttons as they are, and so does a page without them.
void WizardPageDialog::SetKind(DateKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  if (index >= std::size(kKindRadios)) return;
  if (auto* radio = ControlAs<QRadioButton>(kKindRadios[index])) radio->setChecked(true);
}

// The inverse of SetKind: the position of the ticked button becomes the kind, so kKindRadios and
// DateKind must keep the same order.
DateKind WizardPageDialog::Kind() const {
  for (std::size_t i = 0; i < std::size(kKindRadios); ++i) {
    const auto* radio = ControlAs<QRadioButton>(kKindRadios[i]);
    if (radio && radio->isChecked()) return static_cast<DateKind>(i);
  }
  return DateKind::other;
}

void WizardPageDialog::SetSummary(const QString& summary) {
  if (auto* button = ControlAs<QPushButton>(res::kSummaryButton)) button->setText(summary);
}

void WizardPageDialog::SetComingYears(const QString& lines) {
  if (auto* label = ControlAs<QLabel>(res::kComingYearsText)) label->setText(lines);
}

// Each pass shows the page the wizard stands on and then asks it again where it stands. The page
// therefore changes only through the calls made on the wizard here; when a call leaves it in
// place, the same page opens again in a new dialog, filled from the wizard's values or, for the
// name, from typedName.
bool RunDateWizard(DateWizard& wizard, HebrewCalendar calendar, QWidget* parent) {
  // The name as typed, kept when the page shows again after a refused name.
  QString typedName = QString::fromStdString(wizard.Values().name);
  while (!wizard.HasEnded()) {
    switch (const WizardPage page = wizard.Page()) {
      case WizardPage::welcome:
        if (ShowPage(page, wizard, {}, parent).code == WizardPageDialog::kNext) {
          wizard.Next();
        } else {
          wizard.Cancel();
        }
        break;
      // The braces give the picker a scope of its own, which a declaration under a case label
      // needs. Its date and its sunset box are read before that scope ends.
      case WizardPage::date: {
        DatePickerDialog picker(wizard.Values().date, calendar, parent);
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
          // Kept before the wizard judges it, so that a refused name comes back for correction
          // instead of the last one accepted.
          typedName = answer.typed;
          ShowReply(parent, wizard.TakeName(typedName.toStdString()));
        } else {
          // Leaving the page drops what was typed: should the name page show again, it starts from
          // the wizard's own value.
          typedName = QString::fromStdString(wizard.Values().name);
          wizard.Cancel();
        }
        break;
      case WizardPage::notes:
        if (const PageAnswer answer =
                ShowPage(page, wizard, QString::fromStdString(wizard.Values().notes), parent);
            answer.code == WizardPageDialog::kNext) {
          // The text and the kind are taken together, and there is no reply to show. Notes typed
          // before a cancel are not kept.
          wizard.TakeNotes(answer.typed.toStdString(), answer.kind);
        } else {
          wizard.Cancel();
        }
        break;
      case WizardPage::confirm:
        switch (ShowPage(page, wizard, {}, parent).code) {
          case WizardPageDialog::kNext: {
            // The first call passes no consent to replace a file. If the reply asks for it, the
            // question is shown and a yes leads to the second call; after a no, the break leaves
            // only the inner switch, with no further call on the wizard, and the loop goes on.
            // With a yes, just the second reply is shown as the result.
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
            // Starts the name page from the name the wizard holds, not from an earlier text left
            // in typedName.
            typedName = QString::fromStdString(wizard.Values().name);
            wizard.Revisit(WizardPage::name);
            break;
          case WizardPageDialog::kNewNotes:
            wizard.Revisit(WizardPage::notes);
            break;
          // Takes in kCancel and any other way the page may close without one of the buttons
          // above.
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
      case WizardPage::ended:
        break;
    }
  }
  return wizard.Stored();
}

// The list is filled in the order of files_, so a row number is also an index into it; Chosen()
// relies on that, and sorting the list widget alone would make it return the wrong file. The first
// row starts out selected, so the open button has something to act on at once.
DateChooserDialog::DateChooserDialog(const PersonalDateStore& store, QWidget* parent)
    : OrientedDialog(res::kChooseDatePortrait, res::kChooseDateLandscape, parent),
      files_(ListDateFiles(store)) {
  CreateControls();
  if (auto* list = ControlAs<QListWidget>(res::kDateFileList)) {
    for (const DateFileEntry& file : files_)
      list->addItem(QString::fromStdString(file.ChooserLine(AppliedWindowLanguage())));
    list->setCurrentRow(0);
    connect(list, &QListWidget::itemActivated, this, [this] { accept(); });
  }
  if (auto* open = ControlAs<QPushButton>(res::kNextButton))
    connect(open, &QPushButton::clicked, this, [this] { accept(); });
  if (auto* cancel = ControlAs<QPushButton>(res::kCancelButton))
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Gives a copy of the entry, which may outlive the dialog. An empty list has current row -1, and
// the range check turns that into nothing.
std::optional<DateFileEntry> DateChooserDialog::Chosen() const {
  const auto* list = ControlAs<QListWidget>(res::kDateFileList);
  const int row = list ? list->currentRow() : -1;
  if (row < 0 || row >= static_cast<int>(files_.size())) return std::nullopt;
  return files_[static_cast<std::size_t>(row)];
}

// The dialog is built first because its constructor reads the folder. With no files it is never
// shown: the user gets a message naming the folder instead of an empty list.
std::optional<DateFileEntry> ChooseDateFile(const PersonalDateStore& store, QWidget* parent) {
  DateChooserDialog chooser(store, parent);
  if (chooser.Files().empty()) {
    const QString folder = QString::fromStdString(store.FolderPath().string());
    ShowReply(parent, Reply::Done(ResourceString(res::kStrNoDates).arg(folder).toStdString()));
    return std::nullopt;
  }
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  return chooser.Chosen();
}

}  // namespace orelin
