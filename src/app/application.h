#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/app_options.h"
#include "app/day_view_source.h"

namespace orelin {

// What the window draws on, so that the settings, the personal dates and the day views can be
// plugged in as they come; the defaults stand until then.
struct AppServices {
  // The display options as stored; read at start and whenever they are applied.
  std::function<AppOptions()> readOptions = [] { return AppOptions{}; };
  // Loads every personal date kept in the documents folder.
  std::function<void(const std::filesystem::path& documents)> loadPersonalDates =
      [](const std::filesystem::path&) {};
  // What the four lists show; without it they stay empty.
  std::shared_ptr<DayViewSource> dayViews;
};

// The portrait template of the main dialog that the options choose.
int MainPortraitTemplate(const AppOptions& options);

// Start-up: the documents folder and the personal dates in it, the options, the splash for two
// seconds when they ask for it, then the main dialog until it closes. Answers the exit code.
int RunApplication(const AppServices& services, const std::filesystem::path& documentsFolder);

}  // namespace orelin
