#include "app/application.h"

#include "app/main_dialog.h"
#include "app/resource_ids.h"
#include "app/splash_dialog.h"

namespace orelin {

int MainPortraitTemplate(const AppOptions& options) {
  return options.fullScreen ? res::kMainFullScreen : res::kMainPortrait;
}

int RunApplication(const AppServices& services, const std::filesystem::path& documentsFolder) {
  services.loadPersonalDates(documentsFolder);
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
