/*
 * Keeps a tray icon with the day's text, a tooltip, a menu and reminders in step with the stored
 * settings. Refresh() is the centre: it rebuilds the model from the registry and the personal
 * dates, then the icon, the tooltip, the menu and the next reminder. It runs at construction,
 * shortly after the database changes, after the reminder form is saved, and from Tick() when the
 * date has turned or an earlier refresh had to wait. Otherwise Tick() only looks for a reminder
 * that came due since the last check. Menu choices and clicks on the icon go through Run() to the
 * main window.
 */
#include "app/tray_icon.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSpinBox>
#include <filesystem>

#include "app/main_dialog.h"
#include "app/resource_ids.h"

namespace orelin {
namespace {

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A reminder found more than this late (the machine slept through it) is no longer worth it.
constexpr double kStaleAfterDays = 10.0 / (24 * 60);

// A leaf of a wall calendar: a red band at the top and the day below it.
QPixmap DrawLeaf(const QString& dayText, int size, qreal ratio) {
  // The pixmap has size times ratio real pixels, but the painter works in units of size. With size
  // 16 and ratio 2 it is 32 by 32 pixels, painted as 16 by 16.
  QPixmap pixmap(QSize(size, size) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a unit of inset puts the middle of a one-unit outline on pixel centres, so it stays sharp
  // and inside the pixmap.
  const QRectF leaf(0.5, 0.5, size - 1.0, size - 1.0);
  const qreal radius = size / 8.0;
  QPainterPath outline;
  outline.addRoundedRect(leaf, radius, radius);
  painter.fillPath(outline, Qt::white);
  const qreal band = size * 0.22;
  painter.save();
  // The clip keeps the band inside the rounded corners. It is lifted again before the outline is
  // drawn, or the outer half of the pen would be cut off.
  painter.setClipPath(outline);
  painter.fillRect(QRectF(leaf.left(), leaf.top(), leaf.width(), band), QColor(200, 30, 30));
  painter.restore();
  painter.setPen(QPen(QColor(90, 90, 90), size >= 32 ? 1.5 : 1.0));
  painter.drawPath(outline);

  const QRectF room(leaf.left() + 1, leaf.top() + band, leaf.width() - 2, leaf.height() - band);
  QFont font = QApplication::font();
  font.setBold(true);
  // For size 16 the band takes 3.52 of the 15 units, which leaves a height of 11.48 and a first
  // font size of 10 pixels. The floor of 6 also ends the loop below, so a very long text may still
  // be wider than the leaf.
  font.setPixelSize(std::max(6, static_cast<int>(room.height() * 0.9)));
  // Shrinks the letters until the day fits: Hebrew numerals with a gershayim are the widest.
  while (font.pixelSize() > 6 &&
         QFontMetricsF(font).horizontalAdvance(dayText) > room.width() * 0.95)
    font.setPixelSize(font.pixelSize() - 1);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(room, Qt::AlignCenter, dayText);
  return pixmap;
}

DayView ViewOf(TrayCommand command) {
  switch (command) {
    case TrayCommand::eventsView:
      return DayView::eventsList;
    case TrayCommand::timesView:
      return DayView::times;
    case TrayCommand::notesView:
      return DayView::notes;
    default:
      return DayView::main;
  }
}

}  // namespace

// Draws the leaf separately at several sizes instead of scaling one picture, so the text is fitted
// anew for each.
QIcon DrawDayIcon(const QString& dayText, qreal devicePixelRatio) {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64})
    icon.addPixmap(DrawLeaf(dayText, size, devicePixelRatio));
  return icon;
}

TrayIcon::TrayIcon(std::shared_ptr<RegistryStore> registry,
                   std::shared_ptr<PersonalDateStore> dates, QObject* parent)
    : QObject(parent), registry_(std::move(registry)), dates_(std::move(dates)) {
  showReminder_ = [this](const QString& title, const QString& text) {
    icon_.showMessage(title, text, QSystemTrayIcon::Information, 15000);
  };
  icon_.setContextMenu(&menu_);
  connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
    if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick)
      Run(TrayCommand::showWindow);
  });
  connect(&icon_, &QSystemTrayIcon::messageClicked, this, [this] { Run(TrayCommand::showWindow); });
  // A minute's steps find the day's turn and a due reminder also after the machine slept, when
  // a timer set for the moment itself would come late.
  minute_.setInterval(30 * 1000);
  connect(&minute_, &QTimer::timeout, this, &TrayIcon::Tick);
  minute_.start();
  settle_.setSingleShot(true);
  // A further change restarts this timer, so a burst of writes less than 50 ms apart ends in a
  // single Refresh().
  settle_.setInterval(50);
  connect(&settle_, &QTimer::timeout, this, &TrayIcon::Refresh);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
  connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
  Refresh();
}

TrayIcon::~TrayIcon() = default;

// Gives null without a registry or a system tray, so the caller must be ready to run without an
// icon.
std::unique_ptr<TrayIcon> TrayIcon::CreateIfAvailable(const AppServices& services) {
  if (!services.registry || !QSystemTrayIcon::isSystemTrayAvailable()) return nullptr;
  return std::make_unique<TrayIcon>(services.registry, services.personalDates);
}

void TrayIcon::SetWindow(MainDialog* window) {
  window_ = window;
}

// Called again on each refresh because QFileSystemWatcher stops watching a file that is removed or
// replaced. Paths already watched or not yet there are passed over.
void TrayIcon::Watch() {
  // The folder tells of the database being made; the file, of every write to it.
  const std::filesystem::path& file = registry_->File();
  const QString folder = QString::fromStdString(file.parent_path().string());
  if (!watcher_.directories().contains(folder) && std::filesystem::exists(file.parent_path()))
    watcher_.addPath(folder);
  const QString path = QString::fromStdString(file.string());
  if (!watcher_.files().contains(path) && std::filesystem::exists(file)) watcher_.addPath(path);
}

bool TrayIcon::Waits() const {
  // The core's caches are the export worker's until it ends, as the window's refreshes wait.
  return window_ && window_->RunningExport();
}

void TrayIcon::Refresh() {
  if (!registry_) return;
  Watch();
  // While another program holds the database, the face stays as it was.
  if (registry_->IsBusy()) return;
  if (Waits()) {
    // Remembers the request, and Tick() makes up for it once the export has ended.
    refreshWaits_ = true;
    return;
  }
  refreshWaits_ = false;
  model_.emplace(TrayModelOf(*registry_, dates_.get()));
  const CivilDateTime now = CivilDateTime::Now();
  faceDate_ = now.Date();
  // Reminders are searched from this moment on, so one that was due before the refresh isn't
  // brought up by a later tick.
  checked_ = now;
  const TrayFace face = model_->FaceOn(now);
  const QScreen* screen = QGuiApplication::primaryScreen();
  icon_.setIcon(DrawDayIcon(ToQString(face.iconText), screen ? screen->devicePixelRatio() : 1.0));
  QStringList lines;
  for (const std::string& line : face.tooltipLines)
    lines << ToQString(line);
  icon_.setToolTip(lines.join(QLatin1Char('\n')));
  BuildMenu();
  pending_ = model_->NextReminder(now);
}

void TrayIcon::Tick() {
  if (Waits()) return;
  // Also covers a first refresh that found the database busy and left no model. The lines below
  // need one.
  if (!model_ || refreshWaits_) return Refresh();
  const CivilDateTime now = CivilDateTime::Now();
  // The icon's text belongs to faceDate_, so a new date needs a full rebuild, which also sets
  // checked_.
  if (now.Date() != faceDate_) return Refresh();
  // Asked again at every step, so that a personal date added or removed meanwhile counts.
  const std::optional<TrayReminder> due = model_->NextReminder(checked_);
  // Moving checked_ makes the ticks search adjoining spans. With checks at 8:00:00 and 8:00:30, a
  // reminder due at 8:00:10 is found by the second one, and the next search starts from 8:00:30.
  checked_ = now;
  pending_ = model_->NextReminder(now);
  // The age is compared in days, 10 minutes being about 0.0069. A reminder found 8 minutes late
  // (0.0056) is shown, and one found 25 minutes late (0.0174) is dropped.
  if (due && due->due <= now && (now - due->due).Days() <= kStaleAfterDays && showReminder_)
    showReminder_(ToQString(due->title), ToQString(due->text));
}

void TrayIcon::BuildMenu() {
  // clear() deletes the actions the menu owns, and their connections go with them, so rebuilding
  // doesn't pile up handlers.
  menu_.clear();
  for (const TrayMenuEntry& entry : model_->Menu()) {
    if (entry.command == TrayCommand::quit || entry.command == TrayCommand::reminders ||
        entry.command == TrayCommand::mainView)
      menu_.addSeparator();
    QAction* action = menu_.addAction(ToQString(entry.text));
    // The command is copied into the handler because entry is gone by the time the user picks the
    // action.
    connect(action, &QAction::triggered, this, [this, command = entry.command] { Run(command); });
  }
}

void TrayIcon::Run(TrayCommand command) {
  // Handled before the window is looked up, since the form can open without one. The other
  // commands do nothing when there is no window.
  if (command == TrayCommand::reminders) return EditReminders();
  MainDialog* window = window_.data();
  if (!window) return;
  switch (command) {
    case TrayCommand::showWindow:
      window->ShowAndRaise();
      break;
    case TrayCommand::mainView:
    case TrayCommand::eventsView:
    case TrayCommand::timesView:
    case TrayCommand::notesView:
      window->ShowAndRaise();
      window->SelectDayView(ViewOf(command));
      break;
    case TrayCommand::monthView:
      window->ShowAndRaise();
      window->RunCommand(res::kCmdMonth);
      break;
    case TrayCommand::quit:
      // Quitting goes through the window's own close handling and doesn't end the application
      // directly from here.
      window->close();
      break;
    case TrayCommand::reminders:
      break;
  }
}

void TrayIcon::EditReminders() {
  // The model is needed for the language of the form's texts.
  if (!registry_ || !model_) return;
  const ReminderFormTexts texts = ReminderFormTextsIn(model_->Source().language);
  const ReminderSettings stored = LoadReminderSettings(*registry_);
  QDialog dialog(window_.data());
  dialog.setWindowTitle(ToQString(texts.title));
  auto* layout = new QFormLayout(&dialog);
  auto* enabled = new QCheckBox(ToQString(texts.enable));
  enabled->setChecked(stored.enabled);
  auto* minutes = new QSpinBox;
  minutes->setRange(0, ReminderSettings::kMaxMinutes);
  minutes->setValue(stored.minutes);
  minutes->setAccessibleName(ToQString(texts.minutes));
  layout->addRow(enabled);
  layout->addRow(ToQString(texts.minutes), minutes);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return;
  SaveReminderSettings(*registry_, {.enabled = enabled->isChecked(), .minutes = minutes->value()});
  // Refreshes at once, so the next reminder is worked out with the new settings without waiting
  // for the file watcher.
  Refresh();
}

}  // namespace orelin
