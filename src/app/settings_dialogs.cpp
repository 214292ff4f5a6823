/*
 * Shows four settings windows, each a view over a model of its own. A constructor creates the
 * controls, fills them from the model and then connects them, so ticks, radios and sliders reach
 * the model at once, while typed text is read only when the window is accepted. OK and the close
 * box both end in done(Accepted), where the options, minhag and advanced windows let the model's
 * Accept and MayClose hold the window open; Cancel skips that step. The kinds and advanced windows
 * are opened from a parent window with a model handed over by it, and their result goes back into
 * the parent's model only when exec() returns Accepted.
 */
#include "app/settings_dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/dialog_controls.h"
#include "app/form_replies.h"
#include "app/resource_ids.h"
#include "app/window_language.h"
#include "controls/textured_button.h"
#include "platform/texts.h"

namespace orelin {
namespace {

// The example text shows the font of the main screen's lists at that size.
constexpr int kExampleTickMs = 200;

// An id with no push button in the dialog is passed over silently. The dialog is the context
// object of the connection, so Qt drops the connection with it and the action's captured pointer
// is not used afterwards.
void ConnectButton(OrientedDialog& dialog, ControlId id, const std::function<void()>& action) {
  if (auto* button = dialog.ControlAs<QPushButton>(id)) {
    QObject::connect(button, &QPushButton::clicked, &dialog, action);
  }
}

// The window's close box takes the values as OK does, so that no way of closing saves half.
void CloseAsOk(QDialog& dialog, QCloseEvent* event) {
  // Ignoring the event stops Qt from hiding the window by itself. accept() then runs done(), which
  // hides it only if the values are taken; an accepted event would close the window even after a
  // refusal.
  event->ignore();
  dialog.accept();
}

}  // namespace

OptionsDialog::OptionsDialog(RegistryStore& store, QWidget* parent)
    : OrientedDialog(res::kOptionsPortrait, res::kOptionsLandscape, parent),
      store_(store),
      model_(store, AppliedWindowLanguage()) {
  // The controls must exist before the first ControlAs lookup, which otherwise finds nothing and
  // leaves the setting unfilled and unconnected.
  CreateControls();
  // QSlider clamps a value outside its range. As the connection is made after setValue, a clamped
  // size stays on the slider and does not replace the model's size until the user moves it.
  if (auto* slider = ControlAs<QSlider>(res::kFontSizeSlider)) {
    slider->setValue(model_.Options().fontSize);
    connect(slider, &QSlider::valueChanged, this, [this](int value) { model_.SetFontSize(value); });
  }
  // Each handler holds a copy of the control id, because it runs long after the loop variable is
  // gone.
  for (const SettingControl& box : kOptionCheckBoxes) {
    auto* check = ControlAs<QCheckBox>(box.controlId);
    if (!check) continue;
    check->setChecked(model_.IsChecked(box.controlId));
    check->setEnabled(OptionsModel::IsEnabled(box.controlId));
    connect(check, &QCheckBox::toggled, this,
            [this, id = box.controlId](bool on) { model_.SetChecked(id, on); });
  }
  // Adding the first entry to an empty combo box makes it current and emits currentIndexChanged.
  // Connected any earlier, the box would choose the first language in the model before the stored
  // one is selected.
  if (auto* list = ControlAs<QComboBox>(res::kLanguageBox)) {
    for (const LanguageEntry& entry : model_.LanguageEntries()) {
      list->addItem(QString::fromStdString(entry.label), QString::fromStdString(entry.code));
    }
    list->setCurrentIndex(static_cast<int>(model_.ChosenLanguageIndex()));
    // The language code travels as the entry's data, so the choice depends neither on the
    // translated label nor on the position in the list.
    connect(list, &QComboBox::currentIndexChanged, this, [this, list](int index) {
      model_.ChooseLanguage(list->itemData(index).toString().toStdString());
    });
  }
  if (auto* list = ControlAs<QListWidget>(res::kLearningList)) {
    for (const LearningScheduleInfo& info : LearningSchedules()) {
      const std::string_view title = LearningTitle(info.schedule, AppliedWindowLanguage());
      // A string_view need not end in a null character, so the length goes along with the pointer.
      // The list given to the constructor owns the item.
      auto* item = new QListWidgetItem(
          QString::fromUtf8(title.data(), static_cast<int>(title.size())), list);
      // Without the selectable flag a row can be ticked but not highlighted.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      item->setCheckState(model_.IsLearningTicked(info.schedule) ? Qt::Checked : Qt::Unchecked);
      item->setData(Qt::UserRole, static_cast<int>(info.schedule));
    }
    // Setting the flags, tick or data of an item also emits itemChanged. Connected before the
    // loop, the handler would see a row whose UserRole is still empty, read it as 0 and tick
    // whichever schedule has that value.
    connect(list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
      model_.TickLearning(static_cast<LearningSchedule>(item->data(Qt::UserRole).toInt()),
                          item->checkState() == Qt::Checked);
    });
  }
  ConnectButton(*this, res::kKindsButton, [this] { OpenKinds(); });
  ConnectButton(*this, res::kOptionsOk, [this] { accept(); });
  ConnectButton(*this, res::kCancelButton, [this] { reject(); });
  // The first call sets the example without waiting for the timer. Afterwards the size is polled
  // every 200 ms, so a drag from 10 through 11 and 12 to 13 within one interval changes the font
  // once, straight to 13.
  ExampleTick();
  connect(&exampleTimer_, &QTimer::timeout, this, &OptionsDialog::ExampleTick);
  exampleTimer_.start(kExampleTickMs);
}

// The kinds window works on its own model. Its ticks enter model_ only on Accepted, and store_ is
// handed over later, in done(), so cancelling this window afterwards skips that step for them too.
void OptionsDialog::OpenKinds() {
  ItemKindsDialog kinds(model_.Kinds(), this);
  if (kinds.exec() == Accepted) model_.TakeKinds(kinds.Model());
}

namespace {
// The two lists of the kinds' page and the use each chooses for.
constexpr std::pair<ControlId, KindUse> kKindLists[] = {
    {res::kViewKindsList, KindUse::dayViews},
    {res::kExportKindsList, KindUse::calendarExport},
};
}  // namespace

// Both lists show the same rows of kItemKinds; what tells them apart is the KindUse paired with
// the list's id, which goes with every tick to the model.
ItemKindsDialog::ItemKindsDialog(ItemKindsModel model, QWidget* parent)
    : OrientedDialog(res::kKindsPortrait, res::kKindsLandscape, parent), model_(model) {
  CreateControls();
  for (const auto& [id, use] : kKindLists) {
    auto* list = ControlAs<QListWidget>(id);
    if (!list) continue;
    // The longer labels take two lines rather than a scroll bar across.
    list->setWordWrap(true);
    for (const ItemKindRow& row : kItemKinds) {
      const std::string_view label = KindLabel(AppliedWindowLanguage(), row.kind);
      auto* item = new QListWidgetItem(
          QString::fromUtf8(label.data(), static_cast<int>(label.size())), list);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      item->setData(Qt::UserRole, static_cast<int>(row.kind));
    }
    // The use is copied into the lambda under its own name, since it is a structured binding of
    // the loop and the handler outlives the loop.
    connect(list, &QListWidget::itemChanged, this, [this, use = use](QListWidgetItem* item) {
      model_.Tick(use, static_cast<ItemKind>(item->data(Qt::UserRole).toInt()),
                  item->checkState() == Qt::Checked);
    });
  }
  // Qt draws no tick box for an item that has never had a check state, so unticked rows need this
  // call as well.
  ShowTicks();
  // Only this window's model is reset, so Cancel still leaves the parent's kinds as they were.
  ConnectButton(*this, res::kRestoreDefaultsButton, [this] {
    model_.RestoreDefaults();
    ShowTicks();
  });
  ConnectButton(*this, res::kNextButton, [this] { accept(); });
  ConnectButton(*this, res::kCancelButton, [this] { reject(); });
}

void ItemKindsDialog::ShowTicks() {
  for (const auto& [id, use] : kKindLists) {
    auto* list = ControlAs<QListWidget>(id);
    if (!list) continue;
    for (int i = 0; i < list->count(); ++i) {
      QListWidgetItem* item = list->item(i);
      const auto kind = static_cast<ItemKind>(item->data(Qt::UserRole).toInt());
      // Setting a tick reports it back, which the model already holds.
      item->setCheckState(model_.IsTicked(use, kind) ? Qt::Checked : Qt::Unchecked);
    }
  }
}

// Closing by the box makes exec() return Accepted, so OpenKinds takes the ticks just as it does
// after the OK path.
void ItemKindsDialog::closeEvent(QCloseEvent* event) {
  CloseAsOk(*this, event);
}

// Most ticks find the size unchanged and return before touching the font. The new size is stored
// first because OnLayoutApplied reads exampleSize_, not the model.
void OptionsDialog::ExampleTick() {
  if (exampleSize_ == model_.Options().fontSize) return;
  exampleSize_ = model_.Options().fontSize;
  OnLayoutApplied();
}

void OptionsDialog::OnLayoutApplied() {
  if (auto* example = ControlAs<QLabel>(res::kTextExample)) {
    example->setFont(ListFont(QStringLiteral("Courier New"), exampleSize_, TextScale()));
  }
}

// QDialog sends both accept() and reject() through done(), so one check covers every way out. A
// refusal returns before the timer is stopped, and the example keeps following the slider in the
// window that stays open.
void OptionsDialog::done(int result) {
  if (result == Accepted && !MayClose(*this, model_.Accept(store_))) return;
  exampleTimer_.stop();
  OrientedDialog::done(result);
}

void OptionsDialog::closeEvent(QCloseEvent* event) {
  CloseAsOk(*this, event);
}

AdvancedSettingsDialog::AdvancedSettingsDialog(AdvancedSettingsModel model, QWidget* parent)
    : OrientedDialog(res::kAdvancedPortrait, res::kAdvancedLandscape, parent),
      model_(std::move(model)) {
  CreateControls();
  ShowRadios();
  for (const RadioPair& pair : kAdvancedRadioPairs) {
    for (const ControlId id : {pair.setButton, pair.clearButton}) {
      if (auto* radio = ControlAs<QRadioButton>(id)) {
        // The handler listens to clicked, which setChecked does not emit; with toggled, ShowRadios
        // would call back into ClickRadio.
        connect(radio, &QRadioButton::clicked, this, [this, id] {
          model_.ClickRadio(id);
          ShowRadios();
        });
      }
    }
  }
  // The edit boxes have no connection: the model gets their text in done(), so half-typed values
  // are not passed to it.
  for (const SettingControl& box : kAdvancedEditBoxes) {
    if (auto* edit = ControlAs<QLineEdit>(box.controlId))
      edit->setText(QString::fromStdString(model_.FieldText(box.controlId)));
  }
  // A disabled box still shows the model's value, but the user cannot toggle it.
  if (auto* diaspora = ControlAs<QCheckBox>(res::kDiasporaCheckBox)) {
    diaspora->setChecked(model_.IsDiaspora());
    diaspora->setEnabled(model_.DiasporaEditable());
    connect(diaspora, &QCheckBox::toggled, this, [this](bool on) { model_.SetDiaspora(on); });
  }
  if (auto* elevation = ControlAs<QCheckBox>(res::kElevationCheckBox)) {
    elevation->setChecked(model_.UsesElevation());
    connect(elevation, &QCheckBox::toggled, this, [this](bool on) { model_.SetUseElevation(on); });
  }
  for (const ControlId id : {res::kLevanaSevenDaysCheckBox, res::kLevanaFifteenDaysCheckBox,
                             res::kHanukkahAtSunsetCheckBox}) {
    if (auto* box = ControlAs<QCheckBox>(id)) {
      box->setChecked(model_.IsCustomChecked(id));
      connect(box, &QCheckBox::toggled, this, [this, id](bool on) { model_.SetCustom(id, on); });
    }
  }
  if (auto* list = ControlAs<QListWidget>(res::kZmanimList)) {
    for (const ZmanName& row : kZmanNames) {
      const std::string_view label = Tr(AppliedWindowLanguage(), row.label);
      auto* item = new QListWidgetItem(
          QString::fromUtf8(label.data(), static_cast<int>(label.size())), list);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      item->setCheckState(model_.IsZmanTicked(row.zman) ? Qt::Checked : Qt::Unchecked);
      item->setData(Qt::UserRole, static_cast<int>(row.zman));
    }
    // Connected after the rows are complete, as the tick is set before the row's Zman is stored.
    connect(list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
      model_.TickZman(static_cast<Zman>(item->data(Qt::UserRole).toInt()),
                      item->checkState() == Qt::Checked);
    });
  }
  ConnectButton(*this, res::kNextButton, [this] { accept(); });
  ConnectButton(*this, res::kCancelButton, [this] { reject(); });
}

void AdvancedSettingsDialog::ShowRadios() {
  for (const RadioPair& pair : kAdvancedRadioPairs) {
    for (const ControlId id : {pair.setButton, pair.clearButton}) {
      if (auto* radio = ControlAs<QRadioButton>(id)) radio->setChecked(model_.IsChecked(id));
    }
  }
}

// Accept takes the typed texts but no store: the result stays in this model until the opener
// fetches it through Model().
void AdvancedSettingsDialog::done(int result) {
  if (result == Accepted &&
      !MayClose(*this, model_.Accept(TypedTexts(*this, ControlIds(kAdvancedEditBoxes))))) {
    return;
  }
  OrientedDialog::done(result);
}

void AdvancedSettingsDialog::closeEvent(QCloseEvent* event) {
  CloseAsOk(*this, event);
}

MinhagSettingsDialog::MinhagSettingsDialog(RegistryStore& store, QWidget* parent)
    : OrientedDialog(res::kMinhagPortrait, res::kMinhagLandscape, parent),
      store_(store),
      // The calendar keeps the Israel schedule as well, so the choice is the user's.
      model_(store, LocaleDecimalSeparator(), /*diasporaEditable=*/true, AppliedWindowLanguage()) {
  // CreateControl below asks model_ for the offered degrees, so the model has to be initialised
  // before the controls are made.
  CreateControls();
  ShowFields();
  for (const EndRuleRadio& rule : kEndRuleRadios) {
    if (auto* radio = ControlAs<QRadioButton>(rule.controlId)) {
      connect(radio, &QRadioButton::clicked, this, [this, id = rule.controlId] {
        model_.ChooseEndRule(id);
        ShowEndRule();
      });
    }
  }
  ConnectButton(*this, res::kMoreButton, [this] { OpenAdvanced(); });
  // ShowFields rewrites every edit box, so text typed but not yet accepted is replaced by the
  // defaults.
  ConnectButton(*this, res::kRestoreDefaultsButton, [this] {
    model_.RestoreDefaults();
    ShowFields();
  });
  ConnectButton(*this, res::kNextButton, [this] { accept(); });
  ConnectButton(*this, res::kCancelButton, [this] { reject(); });
}

// Replaces three controls of the template and leaves the others to the base class. The widgets are
// returned without a parent, so the caller has to adopt them. The two buttons must remain
// QPushButtons, or ConnectButton will not find them.
QWidget* MinhagSettingsDialog::CreateControl(const TemplateItem& item) {
  // Both in the bump texture of the window's view buttons: "More" blue, with an arrow after
  // its caption, "Restore Default Values" green.
  if (item.id == res::kMoreButton) {
    auto* more = new TexturedButton;
    more->setText(item.text);
    more->SetTexture({.texture = BumpTexture, .tintPercent = 17, .textureColor = {0, 0, 250}});
    more->SetButtonIcon(res::kArrowRightIcon, 16, 16);
    more->SetIconPlacement(HoverButton::IconRight, Redraw::later);
    return more;
  }
  // The degrees: the common ones to pick, any other to type.
  if (item.id == res::kYomTovEndDegreesBox) {
    auto* degrees = new QComboBox;
    degrees->setEditable(true);
    // By default, Enter in an editable combo box adds the typed text to the list; NoInsert keeps
    // the list to the offered degrees.
    degrees->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& text : model_.OfferedDegrees())
      degrees->addItem(QString::fromStdString(text));
    return degrees;
  }
  if (item.id == res::kRestoreDefaultsButton) {
    auto* restore = new TexturedButton;
    restore->setText(item.text);
    restore->SetTexture({.texture = BumpTexture, .tintPercent = 17, .textureColor = {0, 250, 0}});
    return restore;
  }
  return OrientedDialog::CreateControl(item);
}

// An id may belong to a line edit or to a combo box, so both are tried and the lookup that does
// not match is skipped. setEditText also shows a value that is not among the offered ones.
void MinhagSettingsDialog::ShowFields() {
  for (const SettingControl& box : kMinhagEditBoxes) {
    const QString text = QString::fromStdString(model_.FieldText(box.controlId));
    if (auto* edit = ControlAs<QLineEdit>(box.controlId)) edit->setText(text);
    if (auto* list = ControlAs<QComboBox>(box.controlId)) list->setEditText(text);
  }
  ShowEndRule();
}

// The degrees are read as currentText(), not by index, because a typed value may match no entry of
// the list. The assignment adds the entry or replaces what TypedTexts put there.
FieldTexts MinhagSettingsDialog::Typed() const {
  FieldTexts texts = TypedTexts(*this, ControlIds(kMinhagEditBoxes));
  if (const auto* degrees = ControlAs<QComboBox>(res::kYomTovEndDegreesBox))
    texts[res::kYomTovEndDegreesBox] = degrees->currentText().toStdString();
  return texts;
}

void MinhagSettingsDialog::ShowEndRule() {
  for (const EndRuleRadio& rule : kEndRuleRadios) {
    if (auto* radio = ControlAs<QRadioButton>(rule.controlId))
      radio->setChecked(model_.IsEndRuleChecked(rule.controlId));
  }
}

// Text typed in this window is not in model_ yet when the advanced window opens. It survives in
// the boxes, since ShowFields is not called on return.
void MinhagSettingsDialog::OpenAdvanced() {
  AdvancedSettingsDialog advanced(model_.Advanced(), this);
  if (advanced.exec() == Accepted) model_.TakeAdvanced(advanced.Model());
}

// Typed() is evaluated only on Accepted, so Cancel neither reads the boxes nor calls Accept. When
// MayClose returns false the window stays open with the typed text in place.
void MinhagSettingsDialog::done(int result) {
  if (result == Accepted && !MayClose(*this, model_.Accept(Typed(), store_))) {
    return;
  }
  OrientedDialog::done(result);
}

void MinhagSettingsDialog::closeEvent(QCloseEvent* event) {
  CloseAsOk(*this, event);
}

}  // namespace orelin
