#include "app/oriented_dialog.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "controls/hover_button.h"
#include "controls/image_resources.h"

namespace orelin {
namespace {

// The dialog font of the original screen: 8 points at 96 dots per inch.
constexpr double kDialogFontPixels = 8.0 * 96.0 / 72.0;

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

OrientedDialog::OrientedDialog(int portraitTemplate, int landscapeTemplate, QWidget* parent)
    : QDialog(parent), portraitTemplate_(portraitTemplate), landscapeTemplate_(landscapeTemplate) {
  for (int id : {portraitTemplate, landscapeTemplate}) {
    if (std::optional<DialogTemplate> dialog = LoadDialogTemplate(id))
      templates_.emplace(id, std::move(*dialog));
  }
  if (const DialogTemplate* portrait = Template(portraitTemplate))
    setWindowTitle(portrait->caption);
  setMinimumSize(120, 120);
  resize(DefaultSize());
}

OrientedDialog::~OrientedDialog() = default;

const DialogTemplate* OrientedDialog::Template(int id) const {
  const auto found = templates_.find(id);
  if (found != templates_.end()) return &found->second;
  return nullptr;
}

QWidget* OrientedDialog::Control(int id) const {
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
  for (const TemplateItem& item : portrait->items) {
    QWidget* control = CreateControl(item);
    if (!control) continue;
    control->setParent(this);
    control->setObjectName(QStringLiteral("control%1").arg(item.id));
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      button->setDefault(item.isDefault);
      if (item.toggles) button->setCheckable(true);
      if (button->accessibleName().isEmpty()) button->setAccessibleName(item.text);
    }
    // Later siblings would cover earlier ones: lowering each in turn leaves the first on top.
    control->lower();
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
    controls_[item.id] = control;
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
    case ControlKind::staticText:
      return new QLabel(item.text);
    case ControlKind::staticBitmap: {
      auto* label = new QLabel;
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
  }
  return nullptr;
}

void OrientedDialog::SetFootMenuBar(QMenuBar* menuBar) {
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
  return QRect(0, 0, width(), std::max(0, height() - menuHeight));
}

QFont OrientedDialog::ScreenFont(double pixels) {
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arial"), QApplication::font().family()});
  font.setPixelSize(std::max(1, Round(pixels)));
  return font;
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

void OrientedDialog::Relayout() {
  const QRect client = ClientRect();
  if (menuBar_) menuBar_->setGeometry(0, client.height(), width(), height() - client.height());
  if (client.size() == lastClientSize_) return;
  lastClientSize_ = client.size();
  ApplyTemplate(client.height() < client.width() ? landscapeTemplate_ : portraitTemplate_);
}

void OrientedDialog::ApplyTemplate(int templateId) {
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

  setFont(ScreenFont(kDialogFontPixels * scale_));

  // All controls move at once and the dialog is painted once afterwards.
  setUpdatesEnabled(false);
  for (const TemplateItem& item : dialog->items) {
    QWidget* control = Control(item.id);
    if (!control) continue;
    control->setGeometry(UnitsToPixels(item.rect, unitWidth, unitHeight));
    if (auto* button = qobject_cast<HoverButton*>(control)) button->SetScale(scale_);
    if (item.kind == ControlKind::staticBitmap) {
      // A picture shows at its own size, scaled as the window is.
      auto* label = static_cast<QLabel*>(control);
      const int picture = item.text.toInt();
      const QSize size = ImageResourceSize(picture);
      label->setPixmap(RenderImageResource(
          picture, QSize(Round(size.width() * scale_), Round(size.height() * scale_)),
          devicePixelRatioF()));
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
      if (list->currentItem()) list->scrollToItem(list->currentItem());
    }
  }
  OnLayoutApplied();
  setUpdatesEnabled(true);
  update();
}

}  // namespace orelin
