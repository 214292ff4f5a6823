#include <QApplication>

#include "app/application.h"
#include "app/calendar_day_views.h"
#include "app/qt_notifier.h"
#include "app/resource_ids.h"
#include "controls/image_resources.h"
#include "platform/documents_folder.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orelin"));
  QApplication::setWindowIcon(orelin::ImageResourceIcon(orelin::res::kAppIcon));
  orelin::QtNotifier notifier;
  const orelin::ScopedNotifier shown(notifier);
  const std::filesystem::path documents = orelin::DocumentsFolder();
  return orelin::RunApplication(
      orelin::CalendarServices(orelin::ConfigFolder() / "registry.sqlite3", documents), documents);
}
