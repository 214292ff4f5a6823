#pragma once

#include <QFileSystemWatcher>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app/application.h"
#include "views/tray_model.h"

namespace orelin {

class MainDialog;

// The icon of today's Hebrew day, drawn as a small calendar leaf at every size a panel asks
// for and at the screen's pixel ratio, so that it stays sharp at any scale.
QIcon DrawDayIcon(const QString& dayText, qreal devicePixelRatio);

// The panel icon over the settings database and the personal dates: its face follows the day
// and every change of the settings, a click shows the window, its menu opens a view, and when
// the user turned reminders on it reminds of the coming evenings through the desktop's
// notifications.
class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // What shows a reminder; the desktop's notification by default.
  using ReminderShower = std::function<void(const QString& title, const QString& text)>;

  TrayIcon(std::shared_ptr<RegistryStore> registry, std::shared_ptr<PersonalDateStore> dates,
           QObject* parent = nullptr);
  ~TrayIcon() override;

  // The icon where the desktop has a panel to hold it; nothing without the settings.
  static std::unique_ptr<TrayIcon> CreateIfAvailable(const AppServices& services);

  // The window that clicks and the menu act on; a window built anew takes over.
  void SetWindow(MainDialog* window);
  void Show() { icon_.show(); }
  // The settings anew: the model, the face and the next reminder.
  void Refresh();
  // What the minute timer does: a new face at the day's turn, a reminder when it is due.
  void Tick();
  void SetReminderShower(ReminderShower shower) { showReminder_ = std::move(shower); }

  const QSystemTrayIcon& Icon() const { return icon_; }
  QMenu& Menu() { return menu_; }
  const std::optional<TrayReminder>& PendingReminder() const { return pending_; }
  // The small dialog of the reminders; saves them on OK.
  void EditReminders();

 private:
  void Run(TrayCommand command);
  void BuildMenu();
  void Watch();
  // Whether the window's export runs, which the icon must not disturb.
  bool Waits() const;

  std::shared_ptr<RegistryStore> registry_;
  std::shared_ptr<PersonalDateStore> dates_;
  std::optional<TrayModel> model_;
  QPointer<MainDialog> window_;
  QSystemTrayIcon icon_;
  QMenu menu_;
  QTimer minute_;
  QFileSystemWatcher watcher_;
  QTimer settle_;
  CivilDateTime faceDate_;
  CivilDateTime checked_;  // reminders due until then were given
  bool refreshWaits_ = false;
  std::optional<TrayReminder> pending_;
  ReminderShower showReminder_;
};

}  // namespace orelin
