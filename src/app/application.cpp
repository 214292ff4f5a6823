#include "app/application.h"

#include <optional>
#include <tuple>

#include "app/main_dialog.h"
#include "app/resource_ids.h"
#include "app/splash_dialog.h"
#include "app/window_language.h"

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
  // A change of language builds the window anew, on the day and view it showed, where it was.
  std::optional<std::tuple<CivilDateTime, DayView, QRect>> shown;
  for (;;) {
    MainDialog dialog(services, MainPortraitTemplate(services.readOptions()));
    if (shown) {
      const auto& [date, view, geometry] = *shown;
      dialog.ShowDay(date, view);
      dialog.setGeometry(geometry);
    }
    if (dialog.exec() != MainDialog::kLanguageChanged || !services.registry) return 0;
    ApplyWindowLanguage(WindowLanguage(*services.registry));
    shown.emplace(dialog.ShownDate(), dialog.SelectedView(), dialog.geometry());
  }
}

}  // namespace orelin
