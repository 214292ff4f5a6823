#include "app/application.h"

#include "app/main_dialog.h"
#include "app/resource_ids.h"
#include "app/splash_dialog.h"
#include "platform/documents_folder.h"

namespace orelin {

int MainPortraitTemplate(const AppOptions& options) {
  return options.fullScreen ? res::kMainFullScreen : res::kMainPortrait;
}

int RunApplication(const AppServices& services) {
  services.loadPersonalDates(DocumentsFolder());
  const AppOptions options = services.readOptions();
  if (options.splashScreen) {
    SplashDialog splash;
    splash.exec();
  }
  MainDialog dialog(services, MainPortraitTemplate(options));
  dialog.exec();
  return 0;
}

}  // namespace orelin
