/*
 * Works out a panel icon's face, its menu and its next reminder from a month view's source and the
 * reminder settings. TrayModelOf reads the settings once into a TrayModel, which has no setters,
 * so a changed setting needs a new model. FaceOn converts the civil day to a Hebrew date and
 * gathers tooltip lines, with EveningTimeLine giving the evening's time. NextReminder walks
 * forward over the evenings and picks from what RemindersOn returns. Both paths take candle
 * lighting from SunTimesOn and the same customs, so tooltip and reminder agree.
 */
#include "views/tray_model.h"

#include <algorithm>
#include <utility>

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "calendar/calendar_names.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/holiday_table.h"
#include "calendar/moon.h"
#include "calendar/moon_texts.h"
#include "platform/format.h"
#include "platform/texts.h"
#include "views/day_views.h"
#include "views/main_screen.h"
#include "views/moon_prayer_rows.h"
#include "views/place_times.h"

namespace orelin {
namespace {

// Value names under ReminderSettings::kSection; after a rename the values already stored would no
// longer be found and the defaults would return.
constexpr std::string_view kEnabledName = "Enabled";
constexpr std::string_view kMinutesName = "Minutes";
// An evening's reminder is looked for this many days ahead: a week holds every Friday.
constexpr int kDaysAhead = 8;

// Loading and saving share this test, so minutes that can be saved can also be read back; 0 and
// 240 both pass.
bool ValidMinutes(std::int32_t minutes) {
  return minutes >= 0 && minutes <= ReminderSettings::kMaxMinutes;
}

// A holiday title may break its line where a list would; a tooltip line should not.
std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

}  // namespace

ReminderSettings LoadReminderSettings(const RegistryStore& store) {
  ReminderSettings settings;
  std::int32_t enabled = 0;
  // Just 1 turns reminders on: another stored number, such as 2, reads as off, and a failed read
  // leaves the default.
  if (store.ReadInt(ReminderSettings::kSection, kEnabledName, enabled))
    settings.enabled = enabled == 1;
  std::int32_t minutes = settings.minutes;
  // The number is read into a local first, so one out of range, such as 300, never reaches the
  // settings and 20 stays.
  if (store.ReadInt(ReminderSettings::kSection, kMinutesName, minutes) && ValidMinutes(minutes))
    settings.minutes = minutes;
  return settings;
}

bool SaveReminderSettings(RegistryStore& store, const ReminderSettings& settings) {
  if (!ValidMinutes(settings.minutes)) return false;
  return store.InTransaction([&] {
    // A refused first write skips the second, and the false result tells InTransaction that the
    // pair is incomplete.
    return store.WriteInt(ReminderSettings::kSection, kEnabledName, settings.enabled ? 1 : 0) &&
           store.WriteInt(ReminderSettings::kSection, kMinutesName, settings.minutes);
  });
}

ReminderFormTexts ReminderFormTextsIn(Language language) {
  return {std::string(Tr(language, "Reminders")),
          std::string(Tr(language, "Remind me before candle lighting and on the eve of my dates")),
          std::string(Tr(language, "Minutes before:"))};
}

TrayModel::TrayModel(MonthSource source, ReminderSettings reminders)
    : source_(std::move(source)), reminders_(reminders) {}

DayTimes TrayModel::SunTimesOn(CivilDateTime date) const {
  return SunTimesInCity(source_.city, date, source_.zoneRules, source_.minhag);
}

std::string TrayModel::Clock(CivilDateTime time) const {
  return source_.ClockText(time);
}

TrayFace TrayModel::FaceOn(CivilDateTime now) const {
  const Language language = source_.language;
  const CivilDateTime date = now.Date();
  TrayFace face;
  const HebrewCalendar calendar(ScheduleOfDiasporaFlag(source_.minhag.isDiaspora));
  // A day outside the covered range is not converted at all. It gets the question mark face below,
  // and the code after that return can rely on having a date.
  const std::optional<HebrewDate> converted =
      IsCoveredDay(date) ? calendar.CivilToHebrew(date) : std::nullopt;
  if (!converted) {
    face.iconText = "?";
    face.tooltipLines.emplace_back(Tr(language, "Orelin"));
    return face;
  }
  const HebrewDate& day = *converted;
  face.iconText = HebrewDayNumber(language, day.day);
  face.tooltipLines.push_back(HebrewDateText(language, day));
  const ItemKinds kinds = source_.kinds;
  if (const std::string holiday = ShownTitle(language, day, calendar, kinds); !holiday.empty())
    face.tooltipLines.push_back(OneLine(holiday));
  if (IsRoshHodeshOfMonth(day) && HasKind(kinds, ItemKind::roshHodesh))
    face.tooltipLines.emplace_back(Tr(language, "Rosh Hodesh"));

  // Shared by the blocks below. Each block depends on one item kind, so unticking a kind drops its
  // lines and leaves the order of the others unchanged.
  const CandleCustoms customs = CandleCustomsOf(source_.minhag, source_.city);
  const CurrentPlace place =
      PlaceOfCity(source_.city, date, source_.zoneRules, SunriseHeightOf(source_.minhag));
  const TimeStyle style = InLanguage(source_.timeStyle, language);
  if (HasKind(kinds, ItemKind::candles)) {
    if (std::optional<std::string> line = EveningTimeLine(date, day, calendar, customs))
      face.tooltipLines.push_back(std::move(*line));
  }
  // Hanukkah's candles of tonight, at the time the day views give them; the eve's first.
  if (HasKind(kinds, ItemKind::minorHoliday)) {
    const DayTimes times(place, date, CustomsOf(source_.minhag), MoonTimes::skipped);
    if (std::string row = HanukkahCandlesRowOn(date, calendar, times, customs,
                                               HanukkahCustomOf(source_.minhag), language, style);
        !row.empty())
      face.tooltipLines.push_back(std::move(row));
  }
  if (HasKind(kinds, ItemKind::moon)) {
    // The molad as Shabbat Mevarchim announces it, then tonight's Kiddush Levana.
    if (const std::optional<MonthMoon> moon = MoonOfDay(date).mevarchim) {
      face.tooltipLines.push_back(MoladText(*moon, language));
      face.tooltipLines.push_back(OneLine(RoshHodeshAnnouncement(*moon, language)));
    }
    for (std::string& row :
         KiddushLevanaRows(date, calendar, language, {.place = place, .style = style},
                           LevanaCustomsOf(source_.minhag)))
      face.tooltipLines.push_back(std::move(row));
  }
  return face;
}

// Candle lighting is tested before the end of a holy day, so when the evening of a Shabbat or Yom
// Tov has a lighting of its own, the line gives that and not an end.
std::optional<std::string> TrayModel::EveningTimeLine(CivilDateTime date, const HebrewDate& day,
                                                      const HebrewCalendar& calendar,
                                                      const CandleCustoms& customs) const {
  const Language language = source_.language;
  // A missing time still makes a line, such as "Shabbat ends: no time today", so the user sees
  // that the evening matters though it has no time.
  const auto at = [&](std::string_view label, std::optional<CivilDateTime> time) {
    return time ? Format(TrFormat(language, "%s at %s"), std::string(label).c_str(),
                         Clock(*time).c_str())
                : std::string(label) + ": " + std::string(Tr(language, "no time today"));
  };
  if (const CandleLighting candles = CandleLightingOn(date, calendar);
      candles != CandleLighting::none) {
    return at(Tr(language, "Light Candles"),
              CandleLightingTime(candles, SunTimesOn(date), customs));
  }
  // The flag is false on Shabbat even when Yom Tov falls on it, so such a day is labelled "Shabbat
  // ends"; the second test is what lets Shabbat in.
  if (const bool yomTov = IsHolyDay(day, calendar.Schedule()) && day.weekday != kShabbat;
      yomTov || day.weekday == kShabbat) {
    return at(Tr(language, yomTov ? "Yom Tov ends" : "Shabbat ends"),
              HolyDayEndOn(SunTimesOn(date), customs).time);
  }
  return std::nullopt;
}

std::vector<TrayMenuEntry> TrayModel::Menu() const {
  const Language language = source_.language;
  std::vector<TrayMenuEntry> entries;
  entries.push_back({TrayCommand::showWindow, std::string(Tr(language, "Show Orelin"))});
  constexpr std::pair<TrayCommand, DayView> kViewCommands[] = {
      {TrayCommand::mainView, DayView::main},
      {TrayCommand::eventsView, DayView::eventsList},
      {TrayCommand::timesView, DayView::times},
      {TrayCommand::notesView, DayView::notes},
  };
  for (const auto& [command, view] : kViewCommands)
    entries.push_back({command, std::string(TrIn(language, "view", NameOf(view).name))});
  entries.push_back({TrayCommand::monthView, std::string(Tr(language, "Month"))});
  entries.push_back({TrayCommand::reminders, std::string(Tr(language, "Reminders..."))});
  entries.push_back({TrayCommand::quit, std::string(Tr(language, "Quit"))});
  return entries;
}

std::vector<TrayReminder> TrayModel::RemindersOn(CivilDateTime date) const {
  const Language language = source_.language;
  std::vector<TrayReminder> reminders;
  // The next day must be covered too, because personal dates are matched against its Hebrew date;
  // the last covered day therefore gives no reminders.
  if (!IsCoveredDay(date) || !IsCoveredDay(date + TimeSpan(1))) return reminders;
  const HebrewCalendar calendar(ScheduleOfDiasporaFlag(source_.minhag.isDiaspora));
  const CandleLighting candles = CandleLightingOn(date, calendar);
  const DayTimes times = SunTimesOn(date);
  // Without a sunset the evening has no time to remind before.
  if (!SunsetOf(times)) return reminders;
  const CandleCustoms customs = CandleCustomsOf(source_.minhag, source_.city);
  const TimeSpan ahead = MinutesSpan(reminders_.minutes);

  // Due times count back from the event while the text names the event itself: with 20 minutes and
  // lighting at 19:10, the reminder is due at 18:50 and says 19:10.
  if (const auto lit = CandleLightingTime(candles, times, customs)) {
    reminders.push_back(
        {*lit - ahead, std::string(Tr(language, "Candle lighting")),
         Format(TrFormat(language, "%s at %s"), std::string(Tr(language, "Light Candles")).c_str(),
                Clock(*lit).c_str())});
  }

  if (source_.personalDates) {
    const std::optional<HebrewDate> today = calendar.CivilToHebrew(date);
    const std::optional<HebrewDate> tomorrow = calendar.CivilToHebrew(date + TimeSpan(1));
    const bool todayIsHoly =
        today && (today->weekday == kShabbat || IsHolyDay(*today, calendar.Schedule()));
    // The personal date's Hebrew day begins on this evening, with Shabbat's or Yom Tov's when
    // one begins or ends then.
    if (const auto start = EveningStart(candles, todayIsHoly, times, customs)) {
      std::size_t position = 0;
      // The loop never changes the position itself: it relies on FindNextOnDay to move it past
      // each match and to return null after the last. Two dates on one day give two reminders with
      // the same due time.
      while (const PersonalDate* personal =
                 source_.personalDates->FindNextOnDay(tomorrow, position)) {
        reminders.push_back({*start - ahead, OneLine(personal->name),
                             Format(TrFormat(language, "%s begins this evening at %s"),
                                    OneLine(personal->name).c_str(), Clock(*start).c_str())});
      }
    }
  }
  return reminders;
}

std::optional<TrayReminder> TrayModel::NextReminder(CivilDateTime now) const {
  if (!reminders_.enabled || !now.IsValid()) return std::nullopt;
  std::optional<TrayReminder> next;
  const CivilDateTime first = now.Date();
  // Eight days are today and the seven after it. On a Friday whose reminder has already passed,
  // the last step reaches the next Friday.
  for (int i = 0; i < kDaysAhead; ++i) {
    for (TrayReminder& reminder : RemindersOn(first + TimeSpan(i))) {
      // A reminder due exactly now counts as past, so asking again at the moment one is shown
      // gives the following one, not the same one again.
      if (reminder.due <= now) continue;
      if (!next || reminder.due < next->due) {
        next = std::move(reminder);
      } else if (reminder.due == next->due) {
        // Two evenings' things at one minute (a Friday that begins a yahrzeit) come together.
        next->title = std::string(Tr(source_.language, "Reminder"));
        // The first reminder's due time stays and each further one adds a line, so candles and two
        // personal dates all due at 18:50 become one reminder of three lines.
        next->text += '\n' + reminder.text;
      }
    }
    // The evenings of later days come later still.
    if (next) break;
  }
  return next;
}

// The face turns at midnight and not at sunset, because FaceOn looks only at the civil date: from
// any time on 4 May this gives the start of 5 May.
CivilDateTime TrayModel::NextDayTurn(CivilDateTime now) {
  return now.Date() + TimeSpan(1);
}

// The model keeps the pointer and reads through it whenever reminders are asked for, so the store
// must outlive the model. Null leaves out personal dates; candle lighting is still reminded of.
TrayModel TrayModelOf(const RegistryStore& registry, PersonalDateStore* dates) {
  MonthSource source = MonthSourceOf(registry);
  source.personalDates = dates;
  return TrayModel(std::move(source), LoadReminderSettings(registry));
}

}  // namespace orelin
