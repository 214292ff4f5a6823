#pragma once

#include <filesystem>

#include "app/application.h"
#include "app/day_view_source.h"
#include "app/window_language.h"
#include "personal/personal_date_store.h"
#include "settings/registry_store.h"
#include "views/day_views.h"

namespace orelin {

// The day views of the calendar: the current city and the customs of the settings database,
// the personal dates of the documents folder, drawn in the window's list colours.
class CalendarDayViews : public DayViewSource {
 public:
  CalendarDayViews(const std::filesystem::path& registryFile,
                   const std::filesystem::path& documentsFolder);

  WindowViews Compose(CivilDateTime shownDate, const AppOptions& options) override;
  bool StopsHagSearch(CivilDateTime day) override;

  RegistryStore& Registry() { return registry_; }
  PersonalDateStore& PersonalDates() { return personalDates_; }

 private:
  RegistryStore registry_;
  PersonalDateStore personalDates_;
  ScopedEnsureLoadedHook loadOnFirstConversion_{personalDates_};
  DayViewModel model_;
};

// The settings database the window uses for this run: `file`, or, when it is damaged or no
// settings database (see RegistryDamage), a new one in `standInFolder`, so that the window shows
// the defaults and writes nothing over the damaged file; the user is told so through Notify.
std::filesystem::path RegistryFileForThisRun(const std::filesystem::path& file,
                                             const std::filesystem::path& standInFolder,
                                             Language language);

// The services of the program over a settings database and a documents folder.
AppServices CalendarServices(const std::filesystem::path& registryFile,
                             const std::filesystem::path& documentsFolder);

}  // namespace orelin
