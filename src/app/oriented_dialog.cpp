#include "app/oriented_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "app/dialog_controls.h"
#include "controls/hover_button.h"
#include "controls/image_resources.h"

namespace orelin {
namespace {

// The kinds of control that carry no text of their own to be read by.
bool IsLabelledByNeighbour(ControlKind kind) {
  switch (kind) {
    case ControlKind::datePicker:
    case ControlKind::listView:
    case ControlKind::comboBox:
    case ControlKind::editBox:
    case ControlKind::numberField:
    case ControlKind::slider:
    case ControlKind::tree:
    case ControlKind::reportList:
    case ControlKind::progressBar:
      return true;
    default:
      return false;
  }
}

// The static text that labels a control, as the template lays them out: the nearest one on its
// left in the same row, else the nearest one just above it.
const TemplateItem* LabelOf(const DialogTemplate& dialog, const TemplateItem& item) {
  // How far above a control its label may stand, in dialog units.
  constexpr int kMaxGapAbove = 14;
  const QRect& r = item.rect;
  const TemplateItem* left = nullptr;
  const TemplateItem* above = nullptr;
  for (const TemplateItem& other : dialog.items) {
    if (other.kind != ControlKind::staticText || other.text.trimmed().isEmpty()) continue;
    const QRect& o = other.rect;
    const int rowOverlap = std::min(o.bottom(), r.bottom()) - std::max(o.top(), r.top());
    if (o.right() <= r.left() + 2 && rowOverlap * 2 >= std::min(o.height(), r.height())) {
      if (!left || o.right() > left->rect.right()) left = &other;
    }
    const int columnOverlap = std::min(o.right(), r.right()) - std::max(o.left(), r.left());
    const int gap = r.top() - o.bottom();
    if (columnOverlap > 0 && gap >= -2 && gap <= kMaxGapAbove) {
      if (!above || o.bottom() > above->rect.bottom()) above = &other;
    }
  }
  return left ? left : above;
}

// A label's text as a name: without the "&" of its access key and the colon after it.
QString LabelName(QString text) {
  text.remove(QLatin1Char('&'));
  text = text.simplified();
  while (text.endsWith(QLatin1Char(':')))
    text.chop(1);
  return text;
}

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

double PointsToPixels(double points) {
  return points * 96.0 / 72.0;
}

// A tree or a report list: a list of rows that keeps its selected row marked, when asked, even
// while another control has the focus.
QTreeWidget* NewTree(bool alwaysShowSelection) {
  auto* tree = new QTreeWidget;
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  if (alwaysShowSelection) {
    QPalette palette = tree->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
      palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    }
    tree->setPalette(palette);
  }
  return tree;
}

QTreeWidget* NewReportList(const TemplateItem& item) {
  QTreeWidget* list = NewTree(item.alwaysShowSelection);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionsMovable(false);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  if (!item.columns.empty()) {
    list->setColumnCount(static_cast<int>(item.columns.size()));
    list->setHeaderLabels(QStringList(item.columns.begin(), item.columns.end()));
  }
  return list;
}

QWidget* NewEditBox(const TemplateItem& item, bool multiLine) {
  if (item.number || item.kind == ControlKind::numberField) {
    auto* field = new NumberField;
    field->SetRule(item.number);
    return field;
  }
  if (multiLine) return new QPlainTextEdit(item.text);
  auto* edit = new QLineEdit(item.text);
  if (item.maxLength > 0) edit->setMaxLength(item.maxLength);
  return edit;
}

QSlider* NewSlider(const TemplateItem& item) {
  auto* slider = new QSlider(Qt::Horizontal);
  if (item.number) slider->setRange(Round(item.number->minimum), Round(item.number->maximum));
  return slider;
}

QProgressBar* NewProgressBar() {
  auto* bar = new QProgressBar;
  bar->setTextVisible(false);
  // A range of 0 to 0 would show a busy bar instead of an empty one.
  bar->setRange(0, 1);
  bar->setValue(0);
  return bar;
}

// Text boxes put their text where the text itself begins (digits and Latin names at the left)
// whatever the layout's direction; right to left they start at the right, as every other
// control does.
void AlignToLayout(QLineEdit& edit) {
  if (edit.layoutDirection() == Qt::RightToLeft)
    edit.setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void AlignToLayout(QPlainTextEdit& edit) {
  QTextOption option = edit.document()->defaultTextOption();
  option.setTextDirection(edit.layoutDirection());
  option.setAlignment(edit.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight | Qt::AlignAbsolute
                                                                : Qt::AlignLeft);
  edit.document()->setDefaultTextOption(option);
}

// Monospaced faces of much the width of "Courier New", for where it is missing.
const QStringList& MonospacedFaces() {
  static const QStringList faces = {QStringLiteral("Liberation Mono"),
                                    QStringLiteral("DejaVu Sans Mono"),
                                    QStringLiteral("Miriam Mono CLM"), QStringLiteral("Monospace")};
  return faces;
}

}  // namespace

OrientedDialog::OrientedDialog(TemplateId portraitTemplate, TemplateId landscapeTemplate,
                               QWidget* parent)
    : QDialog(parent), portraitTemplate_(portraitTemplate), landscapeTemplate_(landscapeTemplate) {
  for (TemplateId id : {portraitTemplate, landscapeTemplate}) {
    if (std::optional<DialogTemplate> dialog = LoadDialogTemplate(id))
      templates_.emplace(id, std::move(*dialog));
  }
  if (const DialogTemplate* portrait = Template(portraitTemplate))
    setWindowTitle(portrait->caption);
  setMinimumSize(120, 120);
  resize(DefaultSize());
}

OrientedDialog::~OrientedDialog() = default;

const DialogTemplate* OrientedDialog::Template(TemplateId id) const {
  const auto found = templates_.find(id);
  if (found != templates_.end()) return &found->second;
  return nullptr;
}

QWidget* OrientedDialog::Control(ControlId id) const {
  const auto found = controls_.find(id);
  return found != controls_.end() ? found->second : nullptr;
}

QSize OrientedDialog::DefaultSize() const {
  const DialogTemplate* portrait = Template(portraitTemplate_);
  if (!portrait) return {240, 320};
  const double pixels = kScreenPixelsPerUnit * kDefaultScale;
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  return {Round(portrait->size.width() * pixels),
          Round(portrait->size.height() * pixels) + menuHeight};
}

void OrientedDialog::CreateControls() {
  const DialogTemplate* portrait = Template(portraitTemplate_);
  if (!portrait) return;
  QWidget* previous = nullptr;
  QButtonGroup* radioGroup = nullptr;
  for (const TemplateItem& item : portrait->items) {
    QWidget* control = CreateControl(item);
    if (!control) continue;
    control->setParent(this);
    control->setObjectName(QStringLiteral("control%1").arg(static_cast<int>(item.id)));
    if (auto* text = qobject_cast<QPlainTextEdit*>(control)) AlignToLayout(*text);
    if (auto* line = qobject_cast<QLineEdit*>(control)) AlignToLayout(*line);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      button->setDefault(item.isDefault);
      if (item.toggles) button->setCheckable(true);
      // A picture button is named by its template; one that shows a text is read by it, which
      // may change (a month's name, a summary).
      if (button->accessibleName().isEmpty() && button->text().isEmpty())
        button->setAccessibleName(item.text);
    }
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
      if (item.startsGroup || !radioGroup) {
        radioGroup = new QButtonGroup(this);
        radioGroup->setExclusive(true);
      }
      radioGroup->addButton(radio, static_cast<int>(item.id));
    }
    control->setEnabled(!item.disabled);
    if (item.hidden) control->hide();
    // Later siblings would cover earlier ones: lowering each in turn leaves the first on top.
    control->lower();
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
    controls_[item.id] = control;
  }
  // A field, a list or a slider says nothing of itself: a screen reader names it by its label.
  for (const TemplateItem& item : portrait->items) {
    QWidget* control = Control(item.id);
    if (!control || !control->accessibleName().isEmpty()) continue;
    if (!item.name.isEmpty()) {
      control->setAccessibleName(item.name);
    } else if (const TemplateItem* label =
                   IsLabelledByNeighbour(item.kind) ? LabelOf(*portrait, item) : nullptr) {
      control->setAccessibleName(LabelName(label->text));
    }
  }
  // A group box frames the controls within it and must neither cover nor catch them.
  for (const TemplateItem& item : portrait->items) {
    if (item.kind != ControlKind::groupBox) continue;
    if (QWidget* frame = Control(item.id)) {
      frame->setAttribute(Qt::WA_TransparentForMouseEvents);
      frame->lower();
    }
  }
  lastClientSize_ = QSize(0, 0);
  Relayout();
}

QWidget* OrientedDialog::CreateControl(const TemplateItem& item) {
  switch (item.kind) {
    case ControlKind::pushButton:
      return new QPushButton(item.text);
    case ControlKind::datePicker:
      return new QDateEdit;
    case ControlKind::listView:
      return new QListWidget;
    case ControlKind::staticText: {
      auto* label = new QLabel(item.text);
      if (item.centered) label->setAlignment(Qt::AlignCenter);
      return label;
    }
    case ControlKind::staticBitmap: {
      auto* label = new QLabel;
      label->setAlignment(item.centered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::checkBox:
      return new QCheckBox(item.text);
    case ControlKind::radioButton:
      return new QRadioButton(item.text);
    case ControlKind::comboBox:
      return new QComboBox;
    case ControlKind::groupBox:
      return new QGroupBox(item.text);
    case ControlKind::editBox:
    case ControlKind::numberField:
      return NewEditBox(item, false);
    case ControlKind::slider:
      return NewSlider(item);
    case ControlKind::tree: {
      QTreeWidget* tree = NewTree(item.alwaysShowSelection);
      tree->setHeaderHidden(true);
      return tree;
    }
    case ControlKind::reportList:
      return NewReportList(item);
    case ControlKind::progressBar:
      return NewProgressBar();
  }
  return nullptr;
}

void OrientedDialog::SetMenuBar(QMenuBar* menuBar) {
  menuBar_ = menuBar;
  menuBar_->setParent(this);
  menuBar_->setNativeMenuBar(false);
  // The menu keeps the desktop's font; only the template's controls scale with the window.
  menuBar_->setFont(QApplication::font());
  menuBar_->show();
  lastClientSize_ = QSize(0, 0);
  Relayout();
}

QRect OrientedDialog::ClientRect() const {
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  return QRect(0, menuHeight, width(), std::max(0, height() - menuHeight));
}

QFont OrientedDialog::ScreenFont(double pixels) {
  QFont font = QApplication::font();
  // Hebrew letters come from the first of these that has them; "Noto Sans Hebrew" stands last
  // so that they never fall back to boxes.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arial"), QApplication::font().family(),
                    QStringLiteral("Noto Sans Hebrew")});
  font.setPixelSize(std::max(1, Round(pixels)));
  return font;
}

QFont OrientedDialog::DialogFont(const DialogTemplate& dialog, double scale) {
  const double points = dialog.fontPoints > 0.0 ? dialog.fontPoints : 8.0;
  const double pixels = PointsToPixels(points) * scale;
  const bool monospaced = dialog.fontFamily.startsWith(QLatin1String("Courier"));
  if (!monospaced) {
    QFont font = ScreenFont(pixels);
    // "System" names no face of its own; the screen font stands in for it.
    if (!dialog.fontFamily.isEmpty() && dialog.fontFamily != QLatin1String("System"))
      font.setFamilies(QStringList{dialog.fontFamily} + font.families());
    return font;
  }
  QFont font = QApplication::font();
  font.setFamilies(QStringList{dialog.fontFamily} + MonospacedFaces());
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(std::max(1, Round(pixels)));
  return font;
}

QFont OrientedDialog::ListFont(const QString& family, int tenthsOfPoint, double scale) {
  DialogTemplate shape;
  shape.fontFamily = family;
  shape.fontPoints = tenthsOfPoint / 10.0;
  return DialogFont(shape, scale);
}

QRect OrientedDialog::UnitsToPixels(const QRect& units, double unitWidth, double unitHeight) {
  const int left = Round(units.x() * unitWidth);
  const int top = Round(units.y() * unitHeight);
  const int right = Round((units.x() + units.width()) * unitWidth);
  const int bottom = Round((units.y() + units.height()) * unitHeight);
  return QRect(left, top, right - left, bottom - top);
}

void OrientedDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Relayout();
}

void OrientedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The keyboard works at once: a dialog opens with the focus on a control of its own (the
  // first in the tab order unless it chose one), even when a window shown while it was being
  // built (a progress window) took the focus meanwhile.
  if (QWidget* first = FirstFocus(); first && !event->spontaneous()) {
    first->setFocus(Qt::OtherFocusReason);
    return;
  }
  const QWidget* focus = focusWidget();
  if (!focus || !focus->isVisible() || !isAncestorOf(focus)) focusNextChild();
}

void OrientedDialog::setVisible(bool visible) {
  const bool opening = visible && !isVisible();
  QDialog::setVisible(visible);
  // The dialog gives its first field the focus as Tab would, which selects the whole text and
  // shows its end; a field opens at its beginning, as a long address must.
  if (opening) {
    auto* field = qobject_cast<QLineEdit*>(focusWidget());
    // Still all selected, so that typing replaces it, but from the end to the beginning.
    if (field && field->hasSelectedText() && field->selectedText() == field->text()) {
      field->setSelection(static_cast<int>(field->text().size()),
                          -static_cast<int>(field->text().size()));
    }
  }
}

void OrientedDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The controls stand at places mirrored from the template's: a new direction places them
  // anew.
  if (event->type() == QEvent::LayoutDirectionChange) {
    lastClientSize_ = QSize(0, 0);
    Relayout();
  }
}

void OrientedDialog::Relayout() {
  const QRect client = ClientRect();
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), client.top());
  if (client.size() == lastClientSize_) return;
  lastClientSize_ = client.size();
  ApplyTemplate(client.height() < client.width() ? landscapeTemplate_ : portraitTemplate_);
}

void OrientedDialog::ApplyTemplate(TemplateId templateId) {
  const DialogTemplate* dialog = Template(templateId);
  if (!dialog) {
    // A template outside the pair (the other portrait layout) is read when first asked for.
    if (std::optional<DialogTemplate> loaded = LoadDialogTemplate(templateId))
      dialog = &templates_.emplace(templateId, std::move(*loaded)).first->second;
  }
  if (!dialog || dialog->size.isEmpty()) return;
  appliedTemplate_ = templateId;

  const QRect client = ClientRect();
  const double unitWidth = static_cast<double>(client.width()) / dialog->size.width();
  const double unitHeight = static_cast<double>(client.height()) / dialog->size.height();
  scale_ = std::max(0.1, std::min(unitWidth, unitHeight) / kScreenPixelsPerUnit);

  setFont(DialogFont(*dialog, TextScale()));

  // All controls move at once and the dialog is painted once afterwards.
  setUpdatesEnabled(false);
  for (const TemplateItem& item : dialog->items) {
    QWidget* control = Control(item.id);
    if (!control) continue;
    // Right to left, the template's x runs from the right edge: Qt mirrors what layouts place,
    // not what stands at fixed places.
    control->setGeometry(QStyle::visualRect(
        layoutDirection(), client,
        UnitsToPixels(item.rect, unitWidth, unitHeight).translated(client.topLeft())));
    if (auto* button = qobject_cast<HoverButton*>(control)) button->SetScale(scale_);
    if (item.kind == ControlKind::staticBitmap) {
      // A picture shows at its own size, scaled as the window is.
      auto* label = static_cast<QLabel*>(control);
      // The template names the picture by its number.
      const PictureId picture{item.text.toInt()};
      const QSize size = ImageResourceSize(picture);
      label->setPixmap(RenderImageResource(
          picture, QSize(Round(size.width() * scale_), Round(size.height() * scale_)),
          devicePixelRatioF(), layoutDirection()));
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
      if (list->currentItem()) list->scrollToItem(list->currentItem());
    } else if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
      if (item.kind == ControlKind::reportList) SizeColumns(*tree);
      if (tree->currentItem()) tree->scrollToItem(tree->currentItem());
    }
  }
  OnLayoutApplied();
  setUpdatesEnabled(true);
  update();
}

}  // namespace orelin
