#include "export/export_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/day_times.h"
#include "calendar/calendar_names.h"
#include "calendar/holiday_table.h"

namespace orelin {
namespace {

constexpr std::string_view kShabbatSubject = "Shabbat ";
const TimeSpan kOneDay(1.0);
// All-day items keep the order of the day: the first at 08:00, personal dates half an hour apart.
constexpr TimeSpan kMorning = TimeSpan::FromParts(0, 8, 0, 0);
constexpr TimeSpan kPersonalDateStep = TimeSpan::FromParts(0, 0, 30, 0);

constexpr std::array<std::string_view, kAppointmentKindCount> kKindNames = {
    "hebrew-date", "holiday", "yom-tov", "holiday-eve", "shabbat-eve", "shabbat", "personal"};

// The nearest whole second, so that equal times compare equal whatever sums made them.
CivilDateTime WholeSecond(CivilDateTime time) {
  return CivilDateTime(std::round(time.Days() * 86400.0) / 86400.0, time.GetStatus());
}

Appointment AllDay(CivilDateTime day, AppointmentKind kind, std::string subject, TimeSpan timeOfDay,
                   bool reminder) {
  return {day,  kind,    std::move(subject), WholeSecond(day + timeOfDay), CivilDateTime(),
          true, reminder};
}

Appointment Timed(CivilDateTime day, AppointmentKind kind, std::string_view subject,
                  CivilDateTime start, CivilDateTime end, bool reminder) {
  return {day, kind, std::string(subject), WholeSecond(start), WholeSecond(end), false, reminder};
}

// The evening's times need both: a sunset found before the sunrise belongs to the evening before.
bool HasSunset(const DayTimes& times) {
  return times.Happens(DayEvent::sunset) && times.Happens(DayEvent::sunrise);
}

}  // namespace

std::string_view KindName(AppointmentKind kind) {
  return kKindNames[static_cast<std::size_t>(kind)];
}

int DayRange::Count() const {
  return static_cast<int>(std::lround((last - first).Days())) + 1;
}

DayRange WholeDays(CivilDateTime from, CivilDateTime to) {
  if (from > to) std::swap(from, to);
  return {from.Date(), to.Date()};
}

std::optional<CivilDateTime> EveningSunset(const ExportTimes& source, CivilDateTime day) {
  day = day.Date();
  const DayTimes times = source.dayTimes(day);
  if (!HasSunset(times)) return std::nullopt;
  if (times.sunset > times.sunrise) return times.sunset;
  // The sunset found on this date belongs to the evening before, in the small hours: this
  // evening's sunset comes after the next midnight, where the next date finds it.
  const DayTimes next = source.dayTimes(day + kOneDay);
  if (HasSunset(next) && next.sunset < next.sunrise) return next.sunset;
  return std::nullopt;
}

std::string PersonalDateSubject(const PersonalDate& date, int hebrewYear) {
  const int yearsAgo = hebrewYear - int{date.hebrewYear};
  std::string subject;
  if (yearsAgo > 1) {
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "%d years ago this day (in %u): ", yearsAgo,
                  unsigned{date.hebrewYear});
    subject = prefix;
  } else if (yearsAgo == 1) {
    subject = "Last year this day: ";
  }
  return subject + date.name + " " + date.notes;
}

ExportPlanner::ExportPlanner(ExportTimes times, ExportOptions options,
                             PersonalDateStore& personalDates)
    : times_(std::move(times)),
      options_(options),
      personalDates_(personalDates),
      calendar_(ScheduleOfDiasporaFlag(times_.minhag.isDiaspora)) {}

std::optional<Appointment> ExportPlanner::EveningBlock(CivilDateTime day, AppointmentKind kind,
                                                       std::string_view subject,
                                                       bool reminder) const {
  const auto sunset = EveningSunset(times_, day);
  if (!sunset) return std::nullopt;
  const CivilDateTime candles = *sunset - MinutesSpan(times_.minhag.candleLightingMinutes);
  const CivilDateTime midnight = day + kOneDay;
  // Candles lit after midnight leave this day nothing to cover: the next day's block begins at
  // its midnight.
  if (WholeSecond(candles) >= midnight) return std::nullopt;
  return Timed(day, kind, subject, candles, midnight, reminder);
}

std::optional<Appointment> ExportPlanner::DayBlock(CivilDateTime day, AppointmentKind kind,
                                                   std::string_view subject) const {
  const auto sunset = EveningSunset(times_, day);
  if (!sunset) return std::nullopt;
  // Measured from this day's midnight, so an end after the next midnight stays a long block.
  return Timed(day, kind, subject, day, *sunset + MinutesSpan(times_.minhag.yomTovEndMinutes),
               false);
}

ExportPlanner::Covered ExportPlanner::PlanHoliday(const HebrewDate& hebrew, CivilDateTime day,
                                                  std::vector<Appointment>& out) {
  Covered covered;
  if (!FindHolidayRow(hebrew.holidayRow)) return covered;
  const std::string title(HolidayTitle(hebrew));
  const bool yomTov = IsYomTov(hebrew);
  const bool candles = IsCandleLightingDay(hebrew);
  const bool full = options_.fullLengthYomTov;
  // Without a sunset the holiday keeps its day as an all-day item instead of an invented time.
  if (yomTov) {
    if (auto block = full ? DayBlock(day, AppointmentKind::yomTov, title) : std::nullopt) {
      out.push_back(std::move(*block));
      covered.day = true;
    } else {
      out.push_back(AllDay(day, AppointmentKind::yomTov, title, {}, false));
    }
  }
  if (candles) {
    // The eve of Yom Tov reminds as asked; the evening of a first day of Yom Tov does not.
    const bool reminder = !yomTov && options_.setReminder;
    if (auto block =
            full ? EveningBlock(day, AppointmentKind::holidayEve, title, reminder) : std::nullopt) {
      out.push_back(std::move(*block));
      covered.evening = true;
    } else {
      out.push_back(AllDay(day, AppointmentKind::holidayEve, title, {}, reminder));
    }
  }
  if (!yomTov && !candles)
    out.push_back(AllDay(day, AppointmentKind::holiday, title, kMorning, false));
  return covered;
}

void ExportPlanner::PlanShabbat(const HebrewDate& hebrew, CivilDateTime day, Covered covered,
                                std::vector<Appointment>& out) {
  std::optional<Appointment> block;
  if (hebrew.weekday == kFriday && !covered.evening) {
    block = EveningBlock(day, AppointmentKind::shabbatEve, kShabbatSubject, options_.setReminder);
  } else if (hebrew.weekday == kShabbat && !covered.day) {
    block = DayBlock(day, AppointmentKind::shabbatDay, kShabbatSubject);
  }
  if (block) out.push_back(std::move(*block));
}

void ExportPlanner::PlanPersonalDates(const HebrewDate& hebrew, CivilDateTime day,
                                      std::vector<Appointment>& out) {
  // No reminder rings on Shabbat or Yom Tov.
  const bool reminder = options_.setReminder && !IsYomTov(hebrew) && hebrew.weekday != kShabbat;
  TimeSpan timeOfDay = kMorning;
  std::size_t position = 0;
  while (const PersonalDate* date = personalDates_.FindNextOnDay(hebrew, position)) {
    out.push_back(AllDay(day, AppointmentKind::personal, PersonalDateSubject(*date, hebrew.year),
                         timeOfDay, reminder));
    timeOfDay = timeOfDay + kPersonalDateStep;
  }
}

std::vector<Appointment> ExportPlanner::PlanDay(CivilDateTime day) {
  day = day.Date();
  std::vector<Appointment> out;
  const HebrewDate hebrew = calendar_.CivilToHebrew(day);
  if (hebrew.year == 0) return out;
  if (options_.exportAllDays) {
    out.push_back(
        AllDay(day, AppointmentKind::hebrewDate, HebrewDateText(hebrew), kMorning, false));
  }
  const Covered covered = options_.exportHolidays ? PlanHoliday(hebrew, day, out) : Covered{};
  if (options_.exportShabbats) PlanShabbat(hebrew, day, covered, out);
  if (options_.exportPersonalDates) PlanPersonalDates(hebrew, day, out);
  return out;
}

}  // namespace orelin
