#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>

#include "app/application.h"
#include "app/calendar_day_views.h"
#include "app/qt_notifier.h"
#include "app/resource_ids.h"
#include "app/resources.h"
#include "app/single_instance.h"
#include "app/window_language.h"
#include "controls/image_resources.h"
#include "platform/documents_folder.h"
#include "platform/notifier.h"
#include "views/city_dialogs.h"
#include "views/settings_dialogs.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The window's class ("orelin", "Orelin") is the desktop entry's StartupWMClass, and under
  // Wayland the entry's name is its application id: the desktop groups the window with its
  // launcher.
  QApplication::setApplicationName(QStringLiteral("Orelin"));
  QGuiApplication::setDesktopFileName(QStringLiteral("orelin"));
  QApplication::setWindowIcon(orelin::ImageResourceIcon(orelin::res::kAppIcon));
  // Started again: the running window comes to the front instead of a second one.
  orelin::SingleInstance instance;
  if (!instance.BecomeFirst()) return 0;
  orelin::QtNotifier notifier;
  const orelin::ScopedNotifier shown(notifier);
  const std::filesystem::path documents = orelin::DocumentsFolder();
  std::filesystem::path registryFile = orelin::ConfigFolder() / "registry.sqlite3";
  // Where a damaged settings file is stood in for, for this run only.
  const QTemporaryDir standIn;
  {
    // Another program holding the settings would make every one read as its default: the
    // window says so and tries again while the user asks it to.
    const orelin::RegistryStore registry(registryFile);
    orelin::ApplyWindowLanguage(orelin::WindowLanguage(registry));
    while (orelin::RegistryStore(registryFile).IsBusy()) {
      const auto answer =
          QMessageBox::warning(nullptr, orelin::ResourceString(orelin::res::kStrAppName),
                               QString::fromStdString(orelin::SettingsBusyMessage(
                                   registry, orelin::AppliedWindowLanguage())),
                               QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
      if (answer != QMessageBox::Retry) return 1;
    }
    registryFile = orelin::RegistryFileForThisRun(registryFile, standIn.path().toStdString(),
                                                  orelin::AppliedWindowLanguage());
    if (const std::string damage = orelin::DamagedCityMessage(orelin::RegistryStore(registryFile),
                                                              orelin::AppliedWindowLanguage());
        !damage.empty()) {
      orelin::Notify(damage, orelin::ResourceString(orelin::res::kStrAppName).toStdString());
    }
  }
  return orelin::RunApplication(orelin::CalendarServices(registryFile, documents), documents,
                                &instance);
}
