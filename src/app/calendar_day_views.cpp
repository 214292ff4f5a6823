#include "app/calendar_day_views.h"

#include "app/resource_ids.h"
#include "app/resources.h"
#include "app/window_language.h"
#include "platform/notifier.h"
#include "platform/texts.h"
#include "settings/settings_records.h"
#include "views/settings_dialogs.h"
#include "views/visible_text.h"

namespace orelin {
namespace {

std::vector<ViewRow> Rows(const std::vector<std::string>& texts) {
  std::vector<ViewRow> rows;
  rows.reserve(texts.size());
  for (const std::string& text : texts)
    rows.push_back({WithVisibleControls(text), 0});
  return rows;
}

}  // namespace

CalendarDayViews::CalendarDayViews(const std::filesystem::path& registryFile,
                                   const std::filesystem::path& documentsFolder)
    : registry_(registryFile),
      personalDates_(documentsFolder, &registry_),
      model_(CurrentCityOf(registry_), personalDates_) {}

WindowViews CalendarDayViews::Compose(CivilDateTime shownDate, const AppOptions& options) {
  // The customs are read at every composition, as the city is, so that a change from a dialog
  // or from another process shows at the next refresh.
  registry_.ForgetFoundBusy();
  MinhagSettings minhag;
  minhag.Load(registry_);
  model_.SetMinhag(minhag);
  const Language language = WindowLanguage(registry_);
  model_.SetLanguage(language);
  model_.SetDisplayOptions(ForLanguage(options, registry_, language));
  const DayViews views = model_.RefreshViews(shownDate);

  WindowViews window;
  window.hebrewDateCaption = views.caption;
  window.lists[static_cast<std::size_t>(DayView::main)].rows = Rows(views.main);
  // The day's learning closes the main view, the first a user reads, below a blank row: a
  // click there does nothing, as the learning asks for nothing more, where a click on the notes
  // would add a personal date.
  if (!views.learning.empty()) {
    auto& main = window.lists[static_cast<std::size_t>(DayView::main)].rows;
    main.push_back({"", 0});
    for (const LearningRow& row : views.learning)
      main.push_back({WithVisibleControls(row.Line()), 0});
  }
  window.lists[static_cast<std::size_t>(DayView::times)].rows = Rows(views.times);
  window.lists[static_cast<std::size_t>(DayView::notes)].rows = Rows(views.notes);
  window.notesDateFiles = views.notesDateFiles;
  for (const EventRow& row : views.events) {
    window.lists[static_cast<std::size_t>(DayView::eventsList)].rows.push_back(
        {WithVisibleControls(row.text), row.days});
  }
  for (std::size_t v = 0; v < kDayViewCount; ++v) {
    window.lists[v].background = kDayViewColors[v][0];
    window.lists[v].text = kDayViewColors[v][1];
  }
  window.hasNotes = views.notesIcon == res::kNotesIcon;
  if (registry_.FoundBusy()) {
    window = {};
    window.settingsBusy = true;
    // Short lines, as the view's rows are: the list does not wrap them.
    window.lists[static_cast<std::size_t>(DayView::main)].rows = {
        {ResourceString(res::kStrSettingsBusy).toStdString(), 0},
        {ResourceString(res::kStrSettingsLocked).toStdString(), 0},
        {ResourceString(res::kStrSettingsRetry).toStdString(), 0}};
  }
  return window;
}

bool CalendarDayViews::StopsHagSearch(CivilDateTime day) {
  // The calendar of the last composition, which the search starts from.
  const std::optional<HebrewDate> hebrew = model_.Calendar().CivilToHebrew(day);
  return hebrew && orelin::StopsHagSearch(*hebrew);
}

std::filesystem::path RegistryFileForThisRun(const std::filesystem::path& file,
                                             const std::filesystem::path& standInFolder,
                                             Language language) {
  const RegistryStore registry(file);
  const std::optional<RegistryDamage> damage = registry.Damage();
  if (!damage) return file;
  Notify(
      SettingsDamageMessage(registry, *damage, language) +
          std::string(Tr(language,
                         " This run shows the default settings and keeps none of their changes.")),
      ResourceString(res::kStrAppName).toStdString());
  return standInFolder / "registry.sqlite3";
}

AppServices CalendarServices(const std::filesystem::path& registryFile,
                             const std::filesystem::path& documentsFolder) {
  auto views = std::make_shared<CalendarDayViews>(registryFile, documentsFolder);
  AppServices services;
  services.readOptions = [views] {
    DisplayOptions options;
    options.Load(views->Registry());
    return options;
  };
  services.loadPersonalDates = [views](const std::filesystem::path&) {
    PersonalDateStore& dates = views->PersonalDates();
    dates.LoadAll();
    // Said once, at start: every later day would otherwise claim it has no notes in silence.
    if (const std::error_code error = dates.FolderError()) {
      Notify(UnreadableDatesMessage(dates.FolderPath().string(), error.message(),
                                    AppliedWindowLanguage()),
             ResourceString(res::kStrAppName).toStdString());
    }
  };
  services.dayViews = views;
  // The window's dialogs change the very stores the day views read, so that what they save
  // shows at the next refresh.
  services.registry = std::shared_ptr<RegistryStore>(views, &views->Registry());
  services.personalDates = std::shared_ptr<PersonalDateStore>(views, &views->PersonalDates());
  return services;
}

}  // namespace orelin
