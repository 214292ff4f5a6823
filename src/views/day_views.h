#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "personal/personal_date_store.h"
#include "places/cities.h"
#include "platform/language.h"
#include "settings/item_kinds.h"
#include "settings/settings_records.h"
#include "views/control_ids.h"
#include "views/day_navigation.h"
#include "views/learning_rows.h"

namespace orelin {

// A row of the coming events: the days from the shown date to the event's day (0 for the
// heading) and its text.
struct EventRow {
  int days = 0;
  std::string text;
  friend bool operator==(const EventRow&, const EventRow&) = default;
};

// Everything the main screen shows about one date.
struct DayViews {
  // The Hebrew-date button's caption; lines end with "\n", and "&&" stands for one ampersand
  // (the button shows one).
  std::string caption;
  std::vector<std::string> main;   // the coming Shabbat
  std::vector<EventRow> events;    // the next nine event days, after a heading row
  std::vector<std::string> times;  // the city, the time regime and every day time
  // The holiday's description, the day's moon and prayers (what a plain weekday lacks), and the
  // personal dates.
  std::vector<std::string> notes;
  // For each row of `notes`, the file name of the personal date it tells of ("Mom.hdate"), from
  // which the view offers that date's coming years; empty for the other rows.
  std::vector<std::string> notesDateFiles;
  // The picture of the notes view button: res::kNotesIcon when the day has notes.
  PictureId notesIcon = res::kNoNotesIcon;
  // What the schedules chosen in Options learn on the day; none when none are chosen.
  std::vector<LearningRow> learning;
};

// The current city, read once for each composition.
using CurrentCitySource = std::function<CityRecord()>;

// The current city of the settings database.
CurrentCitySource CurrentCityOf(const RegistryStore& registry);

// What the event search stops on besides the listed holidays and the personal dates, which it
// always stops on.
struct EventKinds {
  bool roshHodesh = false;
  bool yomTov = false;
};

// A day found by the event search, and the whole days from the reference date to it.
struct FoundEvent {
  HebrewDate day;
  TimeSpan span;
};

// Composes the four day views of a shown date from the current city, the customs, the display
// options and the personal dates. It keeps nothing from one date to the next but the place
// values of the last composition.
class DayViewModel {
 public:
  // The texts are written in `language`; numbers and times are the same in every language.
  DayViewModel(CurrentCitySource currentCity, PersonalDateStore& personalDates,
               Language language = Language::english);

  // Takes the language of the texts.
  void SetLanguage(Language language) { language_ = language; }
  // Takes the customs, and with them the calendar ("bIsDiaspora") that every view follows.
  void SetMinhag(const MinhagSettings& minhag);
  // Takes the options that shape the texts (24-hour times and day-first dates, and seconds; see
  // ForLanguage in settings/settings_records.h for the Hebrew reading of "Europe") and
  // the rules of the clock ("ZoneRules": the time-zone database, or the zone table), and the
  // kinds of day items the views show ("ViewKindsLeftOut"; the Times view keeps every time).
  void SetDisplayOptions(const DisplayOptions& options);

  // Rebuilds everything shown about the date (its time of day does not matter).
  DayViews RefreshViews(CivilDateTime shownDate);

  // Steps the cursor a day at a time (at least once) in the direction until a day that is an
  // event: a listed holiday, a personal date, and the kinds asked for. Leaves the cursor there
  // and answers the day with its distance from the reference date. The search stops at the
  // edge of the calendar, answering nothing.
  std::optional<FoundEvent> FindNextEvent(CivilDateTime& cursor, CivilDateTime reference,
                                          SearchDirection direction, EventKinds kinds);

  // The calendar of the customs last taken.
  const HebrewCalendar& Calendar() const { return calendar_; }
  // The place of the last composition; before the first, an empty one.
  const CurrentPlace& Place() const { return place_; }

 private:
  bool HasPersonalDate(const HebrewDate& day);
  std::vector<std::string> ComposeNotes(const HebrewDate& day,
                                        const std::vector<std::string>& dayRows, PictureId& icon,
                                        std::vector<std::string>& dateFiles);
  std::vector<EventRow> ComposeEvents(CivilDateTime shownDate);
  // An event day's row text of the kinds shown; empty when they show nothing of it.
  std::string EventText(const HebrewDate& day);
  std::vector<std::string> ComposeTimes(CivilDateTime shownDate, const HebrewDate& day);
  std::vector<std::string> ComposeMain(CivilDateTime shownDate);
  // The times of the opinions the user chose to see, each "Label: time".
  void AddZmanimRows(CivilDateTime shownDate, std::vector<std::string>& rows) const;
  // The current city on a date, under the chosen clock rules.
  CurrentPlace PlaceOn(CivilDateTime date) const;
  // The day times of a place on a date, shaped by the customs.
  DayTimes TimesOn(const CurrentPlace& place, CivilDateTime date,
                   MoonTimes moon = MoonTimes::searched) const;
  std::string Clock(CivilDateTime time) const;
  // The text of a time that may not happen; nothing when it does not.
  std::optional<std::string> Clock(std::optional<CivilDateTime> time) const;
  // The text of a time of a day's own, marked when it falls after the midnight that ends the
  // day or before the one that begins it (a June sunset in Reykjavik).
  std::string ClockOfDay(CivilDateTime time, CivilDateTime day) const;
  std::optional<std::string> ClockOfDay(std::optional<CivilDateTime> time, CivilDateTime day) const;

  // The text of the language for an English text of the program.
  std::string_view T(std::string_view english) const;
  const char* TF(const char* english) const;

  CurrentCitySource currentCity_;
  CityRecord city_ = DefaultCity();
  PersonalDateStore& personalDates_;
  Language language_;
  MinhagSettings minhag_;
  bool europe_ = false;  // day-first dates
  TimeStyle timeStyle_;
  ZoneRules zoneRules_ = ZoneRules::database;
  std::vector<LearningSchedule> learningShown_;
  ItemKinds kinds_ = AllItemKinds();  // the kinds the views show (ViewKindsLeftOut)
  CurrentPlace place_;
  HebrewCalendar calendar_{ScheduleOfDiasporaFlag(MinhagSettings{}.isDiaspora)};  // of minhag_
};

// The calendar that the "bIsDiaspora" setting chooses: Israel's for 0, else the Diaspora's.
CalendarSchedule ScheduleOf(const MinhagSettings& minhag);

// Whether the Hag search of the main screen stops on a day: Rosh Hodesh, Yom Tov or a listed
// holiday (personal dates do not stop it).
bool StopsHagSearch(const HebrewDate& day);

// The caption of the Hebrew-date button for a day, with its holiday and the Yom Tov and Rosh
// Hodesh marks of the kinds shown.
std::string HebrewDateCaption(const HebrewDate& day, Language language = Language::english,
                              ItemKinds kinds = AllItemKinds());

// What a day is called where it is shown alone (the caption, the panel icon): its holiday, or
// the eve of Hanukkah, which has no row of its own; empty for none.
std::string_view DayTitle(Language language, const HebrewDate& day);

// The kinds of day items the views show, from the display options.
ItemKinds ViewKindsOf(const DisplayOptions& options);

// The day's title (DayTitle) as the views show it under the kinds chosen: nothing when its
// kind is left out but the Omer count when the Omer is chosen ("Omer 12" for "Ardel's
// Birthday - Omer 12"), and without the count when the Omer is left out ("Yom HaShoah").
std::string ShownTitle(Language language, const HebrewDate& day, const HebrewCalendar& calendar,
                       ItemKinds kinds);

// The day's description in the language, under the kinds chosen as the title is: the count of
// the evening's Omer, its first line, goes with the Omer kind, the rest with the day's.
std::string ShownDescription(Language language, const HebrewDate& day, ItemKinds kinds);

}  // namespace orelin
