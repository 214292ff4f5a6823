#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/app_options.h"
#include "app/day_view_source.h"
#include "personal/personal_date_store.h"
#include "settings/registry_store.h"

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
  // The settings database and the personal dates, which the dialogs read and change; without
  // them (tests of the frame alone) the dialogs that need them are not offered.
  std::shared_ptr<RegistryStore> registry;
  std::shared_ptr<PersonalDateStore> personalDates;
};

// The portrait template of the main dialog that the options choose.
TemplateId MainPortraitTemplate(const AppOptions& options);

class SingleInstance;

// Start-up: the documents folder and the personal dates in it, the options, the splash for two
// seconds when they ask for it, then the main window, where it stood with the view it showed
// when it last closed, until it closes; its place and view are then kept in the settings. A
// later start of the program that `instance` hears of brings the window to the front. Answers
// the exit code.
int RunApplication(const AppServices& services, const std::filesystem::path& documentsFolder,
                   SingleInstance* instance = nullptr);

}  // namespace orelin
