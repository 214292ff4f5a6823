#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/candle_lighting.h"
#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "platform/language.h"
#include "settings/registry_store.h"
#include "views/month_view.h"

namespace orelin {

// The reminders the panel icon gives: off until the user turns them on, and then a chosen
// number of minutes before candle lighting and before the evening of a personal date.
struct ReminderSettings {
  static constexpr std::string_view kSection = "Reminders";
  static constexpr std::int32_t kMaxMinutes = 240;

  bool enabled = false;
  std::int32_t minutes = 20;  // before the time (0-240)
  friend bool operator==(const ReminderSettings&, const ReminderSettings&) = default;
};

// The stored reminders; a value that is missing or out of range reads as its default.
ReminderSettings LoadReminderSettings(const RegistryStore& store);
// Stores both values; false when the database refused them or the minutes are out of range.
bool SaveReminderSettings(RegistryStore& store, const ReminderSettings& settings);

// The texts of the small dialog that turns the reminders on and sets their minutes.
struct ReminderFormTexts {
  std::string title;
  std::string enable;   // the check box
  std::string minutes;  // the field's label
};
ReminderFormTexts ReminderFormTextsIn(Language language);

// What the panel's menu offers, in its order.
enum class TrayCommand : std::uint8_t {
  showWindow,
  mainView,
  eventsView,
  timesView,
  notesView,
  monthView,
  reminders,
  quit,
};

struct TrayMenuEntry {
  TrayCommand command;
  std::string text;
};

// A reminder: when to show it and what it says. Reminders due at the same minute are one.
struct TrayReminder {
  CivilDateTime due;
  std::string title;
  std::string text;  // one line per evening it reminds of
};

// What the panel shows on a day.
struct TrayFace {
  std::string iconText;                   // the Hebrew day: "15", or "ט״ו" in Hebrew
  std::vector<std::string> tooltipLines;  // the Hebrew date, the holiday, the evening's time
};

// The panel icon of the window: what it shows today and when it reminds of an evening. The
// times are the city's wall-clock times, as the day views have them; `now` is on that clock.
class TrayModel {
 public:
  TrayModel(MonthSource source, ReminderSettings reminders);

  // The face of the civil day of `now`; the day views show the same Hebrew date.
  TrayFace FaceOn(CivilDateTime now) const;
  std::vector<TrayMenuEntry> Menu() const;
  // The first reminder due after `now`, looking a week ahead; nothing when reminders are off or
  // no evening of the week has a time to remind of (a day without sunset has none).
  std::optional<TrayReminder> NextReminder(CivilDateTime now) const;
  // When the face changes next: the start of the next civil day.
  static CivilDateTime NextDayTurn(CivilDateTime now);

  const MonthSource& Source() const { return source_; }
  const ReminderSettings& Reminders() const { return reminders_; }

 private:
  // The reminders of the evening of the civil day `date`, each with its due time.
  std::vector<TrayReminder> RemindersOn(CivilDateTime date) const;
  DayTimes SunTimesOn(CivilDateTime date) const;
  // The evening's candle lighting, or the end of the Shabbat or Yom Tov it ends; nothing for
  // a plain evening.
  std::optional<std::string> EveningTimeLine(CivilDateTime date, const HebrewDate& day,
                                             const HebrewCalendar& calendar,
                                             const CandleCustoms& customs) const;
  std::string Clock(CivilDateTime time) const;

  MonthSource source_;
  ReminderSettings reminders_;
};

// The model of the settings: month view's source (customs, calendar, city, clock, language) and
// the stored reminders, with the personal dates of `dates` when given.
TrayModel TrayModelOf(const RegistryStore& registry, PersonalDateStore* dates);

}  // namespace orelin
