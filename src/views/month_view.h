#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "astro/time_texts.h"
#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "learning/learning.h"
#include "personal/personal_date_store.h"
#include "places/cities.h"
#include "platform/language.h"
#include "settings/item_kinds.h"
#include "settings/settings_records.h"

namespace orelin {

// One day of a civil month's grid, with what a wall calendar writes into its square.
struct MonthCell {
  CivilDateTime date;  // 00:00
  int civilDay = 0;    // 1-31
  // Nothing for a day outside the calendar.
  std::optional<HebrewDate> hebrew;
  std::string hebrewDay;
  // The Hebrew month's name on the first cell and where a Hebrew month begins; else empty.
  std::string hebrewMonth;
  // Holidays, fasts and minor days, Rosh Hodesh among them; without the Omer count.
  std::vector<std::string> events;
  int omerDay = 0;         // 1-49, or 0 outside the Omer
  std::string omer;        // "Omer 12"; empty outside the Omer
  std::string candles;     // "Candles 18:47" on an evening that brings Shabbat or Yom Tov
  std::string portion;     // the weekly reading of a Shabbat
  std::string holyDayEnd;  // "Ends 19:52" on a Shabbat or Yom Tov that no holy day follows
  std::vector<std::string> personal;  // names of the personal dates of the day
  // What each schedule chosen in Options learns that day, one short line each ("Berakhot 2").
  std::vector<std::string> learning;
  // A moon on the day of the molad and on Shabbat Mevarchim; empty on other days.
  std::string moonMark;
  // The day's moon and prayers in full (what a plain weekday lacks), one row a line: the
  // square's tooltip in the window.
  std::string tooltip;
  bool shabbat = false;
  bool yomTov = false;
  bool fast = false;
  bool roshHodesh = false;
  bool today = false;
  bool shown = false;  // the date the window shows
};

inline constexpr int kMonthColumns = 7;  // Sunday to Shabbat

// A civil month as a page of a wall calendar.
struct MonthPage {
  int year = 0;
  int month = 0;  // 1-12
  Language language = Language::english;
  std::string title;        // "April 2026"
  std::string hebrewTitle;  // "Nisan - Iyar 5786"
  std::string place;        // "Jerusalem (Asia/Jerusalem)"
  std::string footer;       // the customs and calendar the times follow
  std::array<std::string, kMonthColumns> weekdays;
  int firstColumn = 0;           // the column of day 1 (0 = Sunday)
  int rowCount = 0;              // 4-6 weeks
  std::vector<MonthCell> cells;  // day 1 first, one per day of the month

  // The cell of grid position row * 7 + column, or nullptr for a square outside the month.
  const MonthCell* CellAt(int row, int column) const;
};

// What a month page is composed from: the customs (and with them the calendar), the city and
// its clock rules, how times are written, and the personal dates when there is a store.
struct MonthSource {
  MinhagSettings minhag;
  CityRecord city = DefaultCity();
  ZoneRules zoneRules = ZoneRules::database;
  TimeStyle timeStyle{.showSeconds = false, .use24Hour = false};
  PersonalDateStore* personalDates = nullptr;
  std::vector<LearningSchedule> learning;  // the schedules chosen in Options
  ItemKinds kinds = AllItemKinds();        // the kinds of day items the squares show
  Language language = Language::english;
  CivilDateTime today{0.0, CivilDateTime::Status::invalid};  // marked when in the month
  CivilDateTime shown{0.0, CivilDateTime::Status::invalid};  // marked when in the month

  // A time of day in the style and language of the source.
  std::string ClockText(CivilDateTime time) const;
};

// The page of civil month `month` (1-12) of `year`; a day the calendar does not cover keeps its
// civil day alone. Nothing for a month outside years 100-9999.
std::optional<MonthPage> ComposeMonth(int year, int month, const MonthSource& source);

// The source of the settings: customs, current city, clock rules and the form of times.
MonthSource MonthSourceOf(const RegistryStore& registry);

// The month a month view steps to: `step` months after (negative: before) year/month.
struct CivilMonth {
  int year = 0;
  int month = 0;
  friend bool operator==(const CivilMonth&, const CivilMonth&) = default;
};
CivilMonth StepMonth(CivilMonth from, int step);

// The window's month view: a month page that steps by month and hands a chosen day back.
class MonthViewModel {
 public:
  // Opens on the month of `shown`.
  MonthViewModel(CivilDateTime shown, MonthSource source);

  const MonthSource& Source() const { return source_; }
  const MonthPage& Page() const { return page_; }
  CivilMonth Month() const { return month_; }
  // The arrows: -1 or +1 month; a step off the years a month can be composed in is refused.
  bool Step(int months);
  // The customs, city or language changed: the page is composed again.
  void SetSource(MonthSource source);
  // A click on a square: its day when the square holds one the calendar covers.
  std::optional<CivilDateTime> DayAt(int row, int column) const;

 private:
  bool Compose(CivilMonth month);

  MonthSource source_;
  CivilMonth month_;
  MonthPage page_;
};

}  // namespace orelin
