/*
 * Catches key events before the button or the dialog can act on them. A filter on both hands
 * presses and releases to ReportKey, which translates the Qt key through VirtualKeyCode, fills a
 * message from the string table, shows it and accepts the dialog. A click on the button accepts at
 * once. The list of pressed keys ties a release to a press that the box itself saw.
 */
#include "app/about_dialog.h"

#include <QKeyEvent>
#include <array>

#include "app/resource_ids.h"
#include "controls/textured_button.h"
#include "platform/notifier.h"

namespace orelin {
namespace {

struct KeyCode {
  int qtKey;
  int virtualKey;
};

// Letters, digits and function keys are absent because VirtualKeyCode works them out before it
// searches here. Return and Enter share one code.
constexpr std::array<KeyCode, 23> kNamedKeys = {{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},   {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10}, {Qt::Key_Control, 0x11},
    {Qt::Key_Alt, 0x12},       {Qt::Key_Pause, 0x13}, {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20}, {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},   {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},      {Qt::Key_Up, 0x26},    {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},      {Qt::Key_Print, 0x2C}, {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},    {Qt::Key_Menu, 0x5D},
}};

// "%X" and "%u" of a message of the string table, filled in without handing the text to a
// formatting function.
QString FillKeyMessage(QString text, int code, int count) {
  // Code 38 is written as 26. Hex digits hold no percent sign, so the second replacement cannot
  // hit the number put in by the first.
  text.replace(QStringLiteral("%X"), QString::number(code, 16).toUpper());
  text.replace(QStringLiteral("%u"), QString::number(count));
  return text;
}

}  // namespace

int VirtualKeyCode(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return qtKey;  // letters and digits share their codes
  // Both numberings run in sequence from F1, so F5 gives 0x70 + 4 = 0x74.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
  for (const KeyCode& key : kNamedKeys) {
    if (key.qtKey == qtKey) return key.virtualKey;
  }
  return 0;
}

AboutDialog::AboutDialog(QWidget* parent)
    : OrientedDialog(res::kAboutPortrait, res::kAboutLandscape, parent) {
  CreateControls();
  TexturedButton* button = Button();
  if (!button) return;
  button->SetTexture({.texture = MetalTexture, .tintPercent = 17, .textureColor = {250, 250, 0}});
  setWindowTitle(ResourceString(res::kStrAppName));
  button->setText(ResourceString(res::kStrAppName) + QLatin1Char('\n') +
                  ResourceString(res::kStrVersion));
  connect(button, &QAbstractButton::clicked, this, &QDialog::accept);
  button->installEventFilter(this);
  installEventFilter(this);
  button->setFocus();
}

TexturedButton* AboutDialog::Button() const {
  return ControlAs<TexturedButton>(res::kWholeDialogButton);
}

QWidget* AboutDialog::CreateControl(const TemplateItem& item) {
  if (item.id == res::kWholeDialogButton) return new TexturedButton;
  return OrientedDialog::CreateControl(item);
}

void AboutDialog::OnLayoutApplied() {
  // The name and version stand large and alone in the box.
  if (TexturedButton* button = Button()) {
    QFont large = font();
    // Taken from the dialog's font, not the button's, so a repeated layout does not enlarge it
    // again. Integer arithmetic turns 15 pixels into 24 and 13 into 20.
    large.setPixelSize(font().pixelSize() * 8 / 5);
    large.setBold(true);
    button->setFont(large);
  }
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool down = event->type() == QEvent::KeyPress;
    // Releases generated by auto-repeat are dropped, while repeated presses still pass.
    if (!key.isAutoRepeat() || down) ReportKey(key, down);
    // Consumed here, so Space does not click the button and Escape does not reject the dialog.
    return true;
  }
  return OrientedDialog::eventFilter(watched, event);
}

void AboutDialog::ReportKey(const QKeyEvent& key, bool down) {
  if (down) {
    keysDown_.append(key.key());
  } else if (!keysDown_.removeOne(key.key())) {
    return;
  }
  const int message = down ? res::kStrKeyDown : res::kStrKeyUp;
  Notify(
      FillKeyMessage(ResourceString(message), VirtualKeyCode(key.key()), key.count()).toStdString(),
      "");
  accept();
}

}  // namespace orelin
