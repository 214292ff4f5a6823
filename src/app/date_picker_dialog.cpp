/*
 * Shows a month as a grid of day buttons, with controls to step through months and years. Button
 * clicks, a change of the date field and Enter in the year field become control ids for
 * RunCommand, which changes the model and passes on to DrawMonth whether the month changed;
 * DrawMonth writes the model's state back into the controls. The month menu and the after-sunset
 * box call the model and DrawMonth directly. A timer ticks the model and redraws the selected cell
 * and the today picture between commands.
 */
#include "app/date_picker_dialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include "app/dialog_controls.h"
#include "app/resource_ids.h"
#include "app/resources.h"
#include "app/window_language.h"
#include "calendar/calendar_names.h"
#include "controls/bitmap_button.h"
#include "controls/textured_button.h"
#include "views/day_navigation.h"

namespace orelin {
namespace {

constexpr RgbColour kNoColour{0, 0, 0};
constexpr RgbColour kCaptionYellow{250, 250, 0};
constexpr RgbColour kDoneGreen{0, 250, 0};
constexpr RgbColour kCancelRed{250, 0, 0};

// The buttons with a texture of their own, and their icons (in layout pixels).
struct ButtonLook {
  ControlId id;
  int texture;
  // In percent; InitDialog passes it on as tintPercent.
  std::uint8_t tint;
  RgbColour colour;
  // PictureId{} means no icon: InitDialog then sets none, and CreateControl keeps the button's
  // text.
  PictureId icon;
  int iconWidth;
  int iconHeight;
};

constexpr std::array<ButtonLook, 9> kButtonLooks = {{
    {res::kPickerPreviousMonth, BumpTexture, 0, kNoColour, res::kArrowLeftIcon, 16, 16},
    {res::kPickerNextMonth, BumpTexture, 0, kNoColour, res::kArrowRightIcon, 16, 16},
    {res::kPickerMonthButton, BumpTexture, 0, kNoColour, PictureId{}, 0, 0},
    {res::kPickerNextYear, BumpTexture, 0, kNoColour, res::kArrowUpIcon, 10, 5},
    {res::kPickerPreviousYear, BumpTexture, 0, kNoColour, res::kArrowDownIcon, 10, 5},
    {res::kPickerGoToYear, BumpTexture, 0, kNoColour, res::kArrowLeftIcon, 5, 4},
    {res::kPickerCaption, MetalTexture, 17, kCaptionYellow, PictureId{}, 0, 0},
    {res::kPickerDone, BumpTexture, 17, kDoneGreen, res::kArrowRightIcon, 16, 16},
    {res::kPickerCancel, BumpTexture, 17, kCancelRed, res::kArrowLeftIcon, 16, 16},
}};

// What a screen reader says a button does, beside its name; the tooltip of a picture button.
struct ButtonRole {
  ControlId id;
  const char* description;
};

constexpr std::array<ButtonRole, 10> kButtonRoles = {{
    {res::kPickerPreviousMonth, "Show the month before"},
    {res::kPickerNextMonth, "Show the month after"},
    {res::kPickerMonthButton, "Choose another month of this year"},
    {res::kPickerNextYear, "Show this month in the year after"},
    {res::kPickerPreviousYear, "Show this month in the year before"},
    {res::kPickerGoToYear, "Go to the year typed beside"},
    {res::kPickerCaption, "The selected date; click to take it"},
    {res::kPickerDone, "Take the selected date"},
    {res::kPickerCancel, "Close without taking a date"},
    {res::kPickerToday, "Select today's date"},
}};

// The index of a control that is no day cell.
constexpr int kNoCell = -1;

// The cell ids lie in two separate runs of 36 and 6. The id first + 35 gives 35, last + 0 gives 36
// and last + 5 gives 41; other ids give kNoCell. PickerCellId is the inverse, so the split at 36
// must stay the same in both.
int CellIndexOf(ControlId control) {
  const int id = static_cast<int>(control);
  const int first = static_cast<int>(res::kPickerFirstCells);
  const int last = static_cast<int>(res::kPickerLastCells);
  if (id >= first && id < first + 36) return id - first;
  if (id >= last && id < last + 6) return 36 + id - last;
  return kNoCell;
}

}  // namespace

// Expects 0 to 41, which is not checked: 35 is the last id of the first run, 36 the first of the
// second.
ControlId PickerCellId(int index) {
  return index < 36 ? ControlAfter(res::kPickerFirstCells, index)
                    : ControlAfter(res::kPickerLastCells, index - 36);
}

DatePickerDialog::DatePickerDialog(CivilDateTime selected, HebrewCalendar calendar, QWidget* parent)
    : OrientedDialog(res::kDatePickerPortrait, res::kDatePickerLandscape, parent),
      model_(selected, calendar, AppliedWindowLanguage()) {
  // InitDialog finds the controls by their ids, so they have to exist before it runs.
  CreateControls();
  InitDialog();
}

// The today button is told by its id before the kinds are looked at, so it becomes a BitmapButton
// whatever kind the template gives it. Items not handled here are left to the base class.
QWidget* DatePickerDialog::CreateControl(const TemplateItem& item) {
  if (item.id == res::kPickerToday) {
    auto* today = new BitmapButton;
    today->setToolTip(item.text);
    today->setAccessibleName(item.text);
    return today;
  }
  if (item.kind == ControlKind::pushButton) {
    auto* button = new TexturedButton;
    // The arrows show a picture and carry their role as a name; a cell shows its day.
    const bool iconOnly = std::any_of(kButtonLooks.begin(), kButtonLooks.end(), [&](auto& look) {
      // Done and Cancel have an icon too but keep their text beside it, so they are excepted by
      // id.
      return look.id == item.id && look.icon != PictureId{} && look.id != res::kPickerDone &&
             look.id != res::kPickerCancel;
    });
    button->setText(iconOnly ? QString() : item.text);
    if (iconOnly) {
      button->setToolTip(item.text);
      button->setAccessibleName(item.text);
    }
    return button;
  }
  if (item.kind == ControlKind::datePicker) {
    // Qualified because inside this class the member function DateField hides the type of the same
    // name.
    return new orelin::DateField(DatePickerModel::FirstDay(), DatePickerModel::LastDay());
  }
  return OrientedDialog::CreateControl(item);
}

TexturedButton* DatePickerDialog::Cell(int index) const {
  return Button(PickerCellId(index));
}

TexturedButton* DatePickerDialog::Button(ControlId id) const {
  return ControlAs<TexturedButton>(id);
}

QDateEdit* DatePickerDialog::DateField() const {
  return ControlAs<QDateEdit>(res::kPickerDateField);
}

NumberField* DatePickerDialog::YearField() const {
  return ControlAs<NumberField>(res::kPickerYearField);
}

BitmapButton* DatePickerDialog::TodayButton() const {
  return ControlAs<BitmapButton>(res::kPickerToday);
}

QCheckBox* DatePickerDialog::AfterSunsetBox() const {
  return ControlAs<QCheckBox>(res::kPickerAfterSunset);
}

void DatePickerDialog::OfferAfterSunset(bool afterSunset) {
  QCheckBox* box = AfterSunsetBox();
  if (!box) return;
  box->setChecked(afterSunset);
  box->show();
  // The box is set before its signal is connected, so the model has to be told by hand this once.
  // The month stays the same, hence false: the caption and the looks are refreshed, the cells'
  // texts are not.
  model_.SetAfterSunset(afterSunset);
  DrawMonth(false);
  connect(box, &QCheckBox::toggled, this, [this](bool checked) {
    model_.SetAfterSunset(checked);
    DrawMonth(false);
  });
}

bool DatePickerDialog::AfterSunset() const {
  const QCheckBox* box = AfterSunsetBox();
  // isHidden reports only the box's own state. isVisible would be false once the dialog has
  // closed, which is when a caller is likely to ask.
  return box && !box->isHidden() && box->isChecked();
}

void DatePickerDialog::InitDialog() {
  for (const ButtonLook& look : kButtonLooks) {
    TexturedButton* button = Button(look.id);
    if (!button) continue;
    button->SetTexture(
        {.texture = look.texture, .tintPercent = look.tint, .textureColor = look.colour});
    if (look.icon != PictureId{}) button->SetButtonIcon(look.icon, look.iconWidth, look.iconHeight);
  }
  if (TexturedButton* done = Button(res::kPickerDone))
    done->SetIconPlacement(HoverButton::IconRight, Redraw::later);
  for (ControlId heading : res::kPickerHeadings) {
    if (TexturedButton* button = Button(heading)) {
      button->SetTexture({.texture = MetalTexture, .textureColor = kNoColour});
      // The headings name the columns; a tap on one does nothing.
      button->setFocusPolicy(Qt::NoFocus);
      button->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  }
  for (const ButtonRole& role : kButtonRoles) {
    if (auto* button = ControlAs<QAbstractButton>(role.id)) {
      button->setAccessibleDescription(QString::fromUtf8(role.description));
      // A tooltip that CreateControl took from the template text stays; the role fills in only
      // where there is none.
      if (button->toolTip().isEmpty()) button->setToolTip(QString::fromUtf8(role.description));
    }
  }
  if (BitmapButton* today = TodayButton()) {
    today->SetBitmaps(res::kTodayFirstFrame);
    connect(today, &QAbstractButton::clicked, this, [this] { RunCommand(res::kPickerToday); });
  }
  // The month button is left out: its choices come from the drop menu that SetMonthMenu gives it.
  for (ControlId id :
       {res::kPickerCaption, res::kPickerPreviousMonth, res::kPickerNextMonth, res::kPickerNextYear,
        res::kPickerGoToYear, res::kPickerPreviousYear, res::kPickerDone, res::kPickerCancel}) {
    if (TexturedButton* button = Button(id))
      connect(button, &QAbstractButton::clicked, this, [this, id] { RunCommand(id); });
  }
  for (int i = 0; i < kPickerCellCount; ++i) {
    if (TexturedButton* cell = Cell(i)) {
      cell->SetTexture(
          {.texture = BumpTexture, .tintPercent = 17, .textureColor = kInMonthWeekday});
      connect(cell, &QAbstractButton::clicked, this, [this, i] { RunCommand(PickerCellId(i)); });
    }
  }
  if (QDateEdit* field = DateField()) {
    connect(field, &QDateEdit::dateChanged, this, [this] { RunCommand(res::kPickerDateField); });
  }
  if (NumberField* year = YearField()) {
    const CoveredDayRange covered = CoveredDays();
    year->SetRule(NumberRule{true, static_cast<double>(covered.firstYear),
                             static_cast<double>(covered.lastYear)});
    year->setMaxLength(5);
    // Enter in the year field goes to the typed year rather than closing the dialog.
    connect(year, &QLineEdit::returnPressed, this, [this] { RunCommand(res::kPickerGoToYear); });
  }
  // The first drawing must pass true, or the cells would get their looks but no texts, visibility
  // or tooltips.
  DrawMonth(true);
  connect(&blinkTimer_, &QTimer::timeout, this, &DatePickerDialog::BlinkTick);
  // Two ticks a second, started after the first drawing.
  blinkTimer_.start(500);
}

void DatePickerDialog::keyPressEvent(QKeyEvent* event) {
  // Enter in the year field went to the typed year; it does not also close the dialog.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // A QLineEdit emits returnPressed and still lets the key go up to the dialog, where QDialog
  // would press the default button; accepting the event stops that. YearField() is tested by
  // itself because focusWidget() can be null as well, and two nulls would compare equal.
  if (enter && YearField() && focusWidget() == YearField()) {
    event->accept();
    return;
  }
  OrientedDialog::keyPressEvent(event);
}

void DatePickerDialog::RunCommand(ControlId control) {
  // Cells are recognised by range before the switch, which handles the single controls.
  if (const int cell = CellIndexOf(control); cell != kNoCell) {
    DrawMonth(model_.SelectCell(cell));
    return;
  }
  switch (control) {
    case res::kPickerPreviousMonth:
      DrawMonth(model_.StepMonth(-1));
      break;
    case res::kPickerNextMonth:
      DrawMonth(model_.StepMonth(1));
      break;
    case res::kPickerNextYear:
      DrawMonth(model_.StepYear(1));
      break;
    case res::kPickerPreviousYear:
      DrawMonth(model_.StepYear(-1));
      break;
    case res::kPickerGoToYear: {
      // The field's rule holds the covered years; a refused year leaves the month as it was.
      NumberField* year = YearField();
      // Without the field, or with a year it refuses, typed is empty and neither the model nor the
      // grid changes.
      if (const std::optional<double> typed = year ? year->Read() : std::nullopt) {
        model_.GoToYear(static_cast<int>(*typed));
        DrawMonth(true);
      }
      break;
    }
    case res::kPickerDateField:
      if (QDateEdit* field = DateField()) DrawMonth(model_.SelectDate(FromQDate(field->date())));
      break;
    case res::kPickerToday:
      DrawMonth(model_.SelectDate(CivilDateTime::Now()));
      break;
    case res::kPickerDone:
    // A click on the caption takes the date just as Done does.
    case res::kPickerCaption:
      accept();
      break;
    case res::kPickerCancel:
      reject();
      break;
    default:
      break;
  }
}

// With monthChanged false the cells keep their texts, visibility and tooltips, and only the
// caption, the month name and menu, the cell looks and the two fields are brought up to date. Pass
// true whenever the cells may stand for other days, or they would go on showing the old ones.
void DatePickerDialog::DrawMonth(bool monthChanged) {
  if (TexturedButton* caption = Button(res::kPickerCaption))
    caption->setText(QString::fromStdString(model_.Caption()));
  if (TexturedButton* month = Button(res::kPickerMonthButton))
    month->setText(QString::fromStdString(std::string(model_.MonthName())));
  SetMonthMenu();
  for (int i = 0; i < kPickerCellCount; ++i) {
    TexturedButton* cell = Cell(i);
    if (!cell) continue;
    if (monthChanged) {
      // With a count of 35, for example, cells 0 to 34 show and the rest are hidden.
      const bool shown = i < model_.ShownCellCount();
      cell->setVisible(shown);
      // Hidden cells are read as well, so the model must answer for each index below
      // kPickerCellCount.
      const PickerCell& content = model_.Cell(i);
      cell->setText(QString::fromStdString(content.caption));
      cell->setEnabled(content.covered);
      // The day a cell stands for, in full: the civil date shows, the Hebrew one is read.
      cell->setToolTip(content.covered ? LocaleShortDate(content.date) : QString());
      cell->setAccessibleDescription(
          content.covered ? QString::fromStdString(HebrewDateText(content.hebrew)) : QString());
    }
    DrawCell(i);
  }
  WriteControls();
}

// Runs for the whole grid on each DrawMonth and for the selected cell on each timer tick, so it
// compares first and changes only what differs. The look comes from the model, which must
// therefore be changed before the call.
void DatePickerDialog::DrawCell(int index) {
  TexturedButton* cell = Cell(index);
  if (!cell) return;
  const PickerCellLook look = model_.LookOf(index);
  const int texture = look.texture == CellTexture::metal ? MetalTexture : BumpTexture;
  const TextureLook wanted{.texture = texture, .tintPercent = 17, .textureColor = look.colour};
  // Making a texture costs; a cell keeps its images while its look stays.
  if (!(cell->Look() == wanted)) cell->SetTexture(wanted);
  if (cell->IsFlat() != look.flat) cell->SetFlatLook(look.flat, Redraw::now);
}

void DatePickerDialog::WriteControls() {
  if (QDateEdit* field = DateField()) {
    // Setting the date would emit dateChanged, which runs RunCommand and DrawMonth and so comes
    // back here; the blocker keeps the model's own date from being taken as a user's choice.
    const QSignalBlocker quiet(field);
    field->setDate(ToQDate(model_.Selected()));
  }
  // No blocker is needed here: only returnPressed is connected, and setText does not emit it.
  if (NumberField* year = YearField()) year->setText(QString::number(model_.Year()));
}

void DatePickerDialog::SetMonthMenu() {
  TexturedButton* month = Button(res::kPickerMonthButton);
  if (!month) return;
  const bool leap = IsHebrewLeapYear(model_.Year());
  // The menu depends only on whether the year is a leap year, so it is built again just when that
  // changes: going from 5784 (leap) to 5785 (common) loads the other menu, going on to 5786
  // (common) returns here.
  if (menuYearIsLeap_ == static_cast<int>(leap)) return;
  menuYearIsLeap_ = leap;
  const std::optional<MenuResource> resource =
      LoadMenu(leap ? res::kLeapYearMonthMenu : res::kCommonYearMonthMenu);
  // If the menu does not load, the button keeps what it had, and the next attempt comes when the
  // kind of year changes again.
  if (!resource) return;
  // The names are the calendar's own, which in Hebrew call Adar of a leap year Adar I.
  const std::vector<PickerMonth> months = model_.MonthMenu();
  // Matches by command id, not by position; an entry the model has no month for keeps the text of
  // the resource.
  const auto nameOf = [&months](const MenuItem& entry) {
    for (const PickerMonth& month : months) {
      if (month.command == entry.command)
        return QString::fromUtf8(month.name.data(), static_cast<qsizetype>(month.name.size()));
    }
    return entry.text;
  };
  auto menu = std::make_unique<QMenu>();
  for (const MenuItem& entry : resource->items) {
    QAction* action = menu->addAction(nameOf(entry));
    // The command is copied into the closure, because the loaded resource is gone when the
    // function returns while the menu lives on.
    connect(action, &QAction::triggered, this,
            [this, command = entry.command] { DrawMonth(model_.MenuCommand(command)); });
  }
  // Ownership of the menu passes to the button here.
  month->SetDropMenu(std::move(menu), Redraw::now);
}

void DatePickerDialog::BlinkTick() {
  // The index is read before the tick and drawn after it, so the cell that was selected shows the
  // look the model gives it now. The other cells are left alone, which keeps the tick cheap.
  const int old = model_.SelectedCell();
  model_.Tick();
  DrawCell(old);
  if (BitmapButton* today = TodayButton()) {
    const AnimationStep step = todayAnimation_.Tick(
        {.shownDateIsToday = IsSameDay(model_.Selected(), CivilDateTime::Now()),
         .animations = true});
    today->SetBitmaps(step.todayPicture);
    today->update();
  }
}

}  // namespace orelin
