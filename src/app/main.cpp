#include <QApplication>

#include "app/application.h"
#include "app/qt_notifier.h"
#include "app/resource_ids.h"
#include "controls/image_resources.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orelin"));
  QApplication::setWindowIcon(orelin::ImageResourceIcon(orelin::res::kAppIcon));
  orelin::QtNotifier notifier;
  const orelin::ScopedNotifier shown(notifier);
  return orelin::RunApplication(orelin::AppServices{});
}
