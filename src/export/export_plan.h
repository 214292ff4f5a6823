#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/moon.h"
#include "personal/personal_date_store.h"
#include "platform/language.h"
#include "settings/item_kinds.h"
#include "settings/settings_records.h"

namespace orelin {

// What an export writes; the defaults are those the export dialog opens with.
struct ExportOptions {
  bool exportPersonalDates = true;
  bool exportShabbats = true;
  bool exportHolidays = true;
  bool fullLengthYomTov = true;  // Yom Tov and its eve as busy blocks instead of all-day items
  bool setReminder = false;
  bool exportAllDays = false;                  // an all-day item naming every day's Hebrew date
  ItemKinds kinds = ExportedKindsByDefault();  // the kinds of day items written
  std::uint32_t learningSchedules = 0;         // their bits, as the `Learning` setting keeps them
  Language language = Language::english;       // of the items' subjects
  // Candle lighting and the end of Shabbat and Yom Tov as items of their own at their times,
  // the days themselves all-day items; false: one busy block from candle lighting to midnight
  // and one from midnight to the end (fullLengthYomTov choosing it for Yom Tov).
  bool candleItems = true;
  // The reminder of an all-day item at 18:00 of the evening before (true) or at 08:00 that day.
  bool reminderEveningBefore = true;
  friend bool operator==(const ExportOptions&, const ExportOptions&) = default;
};

// The form of the items that the display options choose: candle lighting as items of its own,
// and the hour of all-day reminders.
void ReadExportForm(const DisplayOptions& display, ExportOptions& options);
// The other way: the display options keep the form an export was made in, so that the next
// export writes the same items again.
void WriteExportForm(const ExportOptions& options, DisplayOptions& display);

// What an appointment stands for; with its day and subject it names the appointment for good.
enum class AppointmentKind : std::uint8_t {
  hebrewDate,  // all-day: the day's Hebrew date
  holiday,     // a holiday that is neither Yom Tov nor the eve of one, and the day's other items
  yomTov,      // a day of Yom Tov: midnight to its end, or all-day; the moment it ends
  holidayEve,  // the evening candles are lit for a holiday: candle lighting to midnight, or
               // all-day; the moment of candle lighting
  shabbatEve,  // Friday: candle lighting to midnight, or its moment
  shabbatDay,  // Shabbat: midnight to its end, or all-day and the moment it ends
  personal,    // all-day: a personal date on its anniversary
};
inline constexpr std::size_t kAppointmentKindCount = 7;

// A short name of the kind, for identifiers and the command line ("yom-tov").
std::string_view KindName(AppointmentKind kind);

// One appointment as the calendar gets it. Times are local clock times of the current city,
// whole seconds. A timed item ends after it starts, or at its start for a moment (candle
// lighting); it may end after midnight.
struct Appointment {
  CivilDateTime day;  // 00:00 of the civil day it belongs to
  AppointmentKind kind = AppointmentKind::holiday;
  std::string subject;
  CivilDateTime start;  // for an all-day item, the time of day the day's order gives it
  CivilDateTime end;    // timed items only
  bool allDay = true;
  bool reminder = false;
  std::string description;  // what the item says beyond its subject; may be empty
  std::string location;     // the city whose times it carries; may be empty
  // When the reminder comes, as a local clock time; without one a timed item reminds a quarter
  // of an hour before it starts and an all-day item at its time of day (`start`).
  std::optional<CivilDateTime> alarm;
  // The subject in English, which with the day and kind names the item for good: a change of
  // the language rewrites the item's text but keeps it the same item. Empty when it is the
  // subject itself.
  std::string englishSubject;
  // The kind the user chose it by, which its CATEGORIES name; none for the day's Hebrew date.
  std::optional<ItemKind> category;
  // A timed item that takes none of the user's time (TRANSP:TRANSPARENT), as all-day items do.
  bool freeTime = false;
  friend bool operator==(const Appointment&, const Appointment&) = default;
};

// The whole civil days of a range, counted on dates from midnight to midnight whatever the
// times of day; the ends are swapped when given the wrong way round.
struct DayRange {
  CivilDateTime first;  // 00:00
  CivilDateTime last;   // 00:00
  int Count() const;    // at least 1
};
DayRange WholeDays(CivilDateTime from, CivilDateTime to);

// The day times of a civil day at the place of the export, on its clock.
using DayTimesSource = std::function<DayTimes(CivilDateTime day)>;

// Where the day times come from (the current city with the clock rules and customs of the
// settings) and the customs of candle lighting, of the end of Yom Tov and Shabbat, and of the
// calendar ("bIsDiaspora") whose holidays the export writes.
struct ExportTimes {
  DayTimesSource dayTimes;
  MinhagSettings minhag;
  // The city's own candle-lighting minutes, which hold while the user has set none.
  std::optional<int> cityCandleMinutes = std::nullopt;
  // The city whose times the items carry, as their LOCATION; may be empty.
  std::string place = {};
  // The place on a day, for the times of a fast; without it the fasts carry no times.
  std::function<CurrentPlace(CivilDateTime day)> placeOn = {};
};

// The instant the sun sets on the evening of a civil day, as a local clock time, which can fall
// after midnight; nothing when the sun does not set that day.
std::optional<CivilDateTime> EveningSunset(const ExportTimes& source, CivilDateTime day);

// The subject of an item in English and in the language of the export.
struct SubjectTexts {
  std::string english;
  std::string shown;
};

// Which appointments the days of an export yield.
class ExportPlanner {
 public:
  // The holidays are those of the calendar of the customs; the personal dates are read only
  // when the options ask for them.
  ExportPlanner(ExportTimes times, ExportOptions options, PersonalDateStore& personalDates);

  // The appointments of one civil day (its time of day does not matter), in the order they are
  // written; none for a day outside the years the calendar covers.
  std::vector<Appointment> PlanDay(CivilDateTime day);

 private:
  // The spans of the day that the holiday's own busy blocks cover.
  struct Covered {
    bool evening = false;  // candle lighting to midnight
    bool day = false;      // midnight to the end of the day
  };
  // A day with the next one and the case of the evening between them.
  struct Evening {
    const HebrewDate& today;
    const std::optional<HebrewDate>& tomorrow;  // none after the calendar's last day
    CandleLighting candles = CandleLighting::none;
    bool todayIsHoly = false;  // Shabbat or Yom Tov: nothing reminds on it
  };
  Covered PlanHoliday(const Evening& evening, CivilDateTime day, std::vector<Appointment>& out);
  // When a fast on the day begins and ends, for its item's description; empty on other days
  // and without a place.
  std::string FastDescription(const Evening& evening, CivilDateTime day) const;
  void PlanShabbat(const Evening& evening, CivilDateTime day, Covered covered,
                   std::vector<Appointment>& out);
  // Candle lighting and the end of Shabbat or Yom Tov as moments of their own, and Shabbat as
  // an all-day item where no Yom Tov item stands for it.
  void PlanCandleMoments(const Evening& evening, CivilDateTime day, std::vector<Appointment>& out);
  // What the item of a holy day's evening names: the Shabbat or the Yom Tov it begins or ends.
  SubjectTexts HolyDaySubject(const HebrewDate& day) const;
  // Hanukkah's candles on the evening of a day, at the time they are lit.
  void PlanHanukkah(const Evening& evening, CivilDateTime day, std::vector<Appointment>& out) const;
  // Kiddush Levana's window, on the day of its first evening, as free time.
  void PlanKiddushLevana(const HebrewDate& hebrew, CivilDateTime day,
                         std::vector<Appointment>& out) const;
  // The hour an all-day item of the day reminds: 18:00 of the evening before, not before the
  // holy day of that evening has ended (`dayBegins`), or 08:00 that day.
  CivilDateTime AllDayReminder(CivilDateTime day, std::optional<CivilDateTime> dayBegins) const;
  void PlanPersonalDates(const HebrewDate& hebrew, CivilDateTime day,
                         std::vector<Appointment>& out);
  // Candle lighting to midnight; nothing without a time of candle lighting, or when candles are
  // lit after midnight.
  std::optional<Appointment> EveningBlock(CivilDateTime day, CandleLighting candles,
                                          AppointmentKind kind, const SubjectTexts& subject,
                                          bool reminder) const;
  // Midnight to the end of Yom Tov or Shabbat, or to the candles of the holy day that follows;
  // nothing without a sunset.
  std::optional<Appointment> DayBlock(const Evening& evening, CivilDateTime day,
                                      AppointmentKind kind, const SubjectTexts& subject) const;
  // The name of a Shabbat as its items give it ("Shabbat Nitsavim", "Shabbat Tetzave - Shabbat
  // Zachor"); the special name only while special Shabbatot are exported.
  std::string ShabbatSubject(const HebrewDate& shabbat, Language language) const;
  SubjectTexts ShabbatSubject(const HebrewDate& shabbat) const;
  // The month a day of Rosh Hodesh begins, as a subject ("Rosh Hodesh Iyar").
  SubjectTexts RoshHodeshSubject(const HebrewDate& day) const;
  // A holiday's title as a subject, without the Omer's count unless the Omer is exported (and
  // then only where `withOmer`).
  SubjectTexts HolidaySubject(const HebrewDate& day, bool withOmer = true) const;
  std::string HolidayText(const HebrewDate& day, Language language, bool withOmer) const;
  // The count of the Omer on the evening of a day, as an item of its own.
  void PlanOmer(const Evening& evening, CivilDateTime day, std::vector<Appointment>& out) const;
  // An item for each chosen schedule that learns something that day.
  void PlanLearning(CivilDateTime day, std::vector<Appointment>& out) const;
  // The molad on the Shabbat that announces it, the announcement of Rosh Hodesh its description.
  void PlanMoon(CivilDateTime day, std::vector<Appointment>& out) const;
  bool Wants(ItemKind kind) const { return HasKind(options_.kinds, kind); }

  ExportTimes times_;
  ExportOptions options_;
  PersonalDateStore& personalDates_;
  CandleCustoms customs_;
  KiddushLevanaCustoms levana_;
  HanukkahLightingCustom hanukkah_;
  HebrewCalendar calendar_;
};

// The customs of Kiddush Levana and of Hanukkah's candles that the settings hold, as the export
// and the day views read them.
KiddushLevanaCustoms LevanaCustomsOf(const MinhagSettings& minhag);
HanukkahLightingCustom HanukkahCustomOf(const MinhagSettings& minhag);

// The kind of day item a holiday of the table is.
ItemKind HolidayItemKind(const HebrewDate& day);

// The subject of a personal date's appointment in a Hebrew year: its name and how long ago it
// fell ("Grandfather (5 years ago, in 5760)"); its notes go into the item's description.
std::string PersonalDateSubject(const PersonalDate& date, int hebrewYear,
                                Language language = Language::english);

}  // namespace orelin
