#include "views/day_views.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "calendar/calendar_names.h"
#include "calendar/holiday_table.h"
#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"
#include "platform/format.h"
#include "views/place_times.h"

namespace orelin {
namespace {

constexpr int kComingEventCount = 9;
constexpr int kHebrewHourRows = 11;
constexpr int kMinimumNotesRows = 5;

constexpr std::string_view kNoNotes[] = {"Sorry! No notes",         "available for this date.",
                                         "If you would like to",    "add a note, click here",
                                         "or select 'Add Date' in", "the menu."};
// The last four rows of the notes that invite the user to add one.
constexpr std::span<const std::string_view> kAddNoteInvitation(kNoNotes + 2, 4);

const TimeSpan kOneDay(1.0);

// What stands in a row for a sunrise, sunset or moon event that does not happen that day, and
// for a time that would be derived from one.
constexpr std::string_view kNoEvent = "none today";
constexpr std::string_view kNoTime = "no time today";

// "Label: time", or "Label: " and what stands for a missing time.
std::string Row(std::string_view label, const std::optional<std::string>& clock,
                std::string_view missing) {
  return std::string(label) + ": " + (clock ? *clock : std::string(missing));
}

}  // namespace

CurrentCitySource CurrentCityOf(const RegistryStore& registry) {
  return [&registry] { return LoadChosenCity(registry).city; };
}

bool StopsHagSearch(const HebrewDate& day) {
  return day.isRoshHodesh || IsYomTov(day) || IsListed(day);
}

std::string HebrewDateCaption(const HebrewDate& day) {
  std::string caption = HebrewDateText(day);
  if (const std::string_view title = HolidayTitle(day); !title.empty()) {
    caption += '\n';
    caption += title;
  }
  if (IsYomTov(day) && day.isRoshHodesh) {
    caption += "\nYom Tov && Rosh Hodesh";
  } else if (IsYomTov(day)) {
    caption += "\nYom Tov";
  } else if (day.isRoshHodesh) {
    caption += "\nRosh Hodesh";
  }
  return caption;
}

DayViewModel::DayViewModel(CurrentCitySource currentCity, PersonalDateStore& personalDates)
    : currentCity_(std::move(currentCity)), personalDates_(personalDates) {}

CurrentPlace DayViewModel::PlaceOn(CivilDateTime date) const {
  return PlaceOfCity(city_, date, zoneRules_);
}

CalendarSchedule ScheduleOf(const MinhagSettings& minhag) {
  return ScheduleOfDiasporaFlag(minhag.isDiaspora);
}

void DayViewModel::SetMinhag(const MinhagSettings& minhag) {
  minhag_ = minhag;
  calendar_ = HebrewCalendar(ScheduleOf(minhag));
}

void DayViewModel::SetDisplayOptions(const DisplayOptions& options) {
  europe_ = options.europe != 0;
  timeStyle_ = {.showSeconds = options.seconds != 0, .use24Hour = europe_};
  zoneRules_ = options.zoneRules == 0 ? ZoneRules::builtInTable : ZoneRules::database;
}

DayTimes DayViewModel::TimesOn(const CurrentPlace& place, CivilDateTime date,
                               MoonTimes moon) const {
  return DayTimes(place, date, CustomsOf(minhag_), moon);
}

std::string DayViewModel::Clock(CivilDateTime time) const {
  return FormatClockTime(time, timeStyle_);
}

std::optional<std::string> DayViewModel::Clock(std::optional<CivilDateTime> time) const {
  if (!time) return std::nullopt;
  return Clock(*time);
}

DayViews DayViewModel::RefreshViews(CivilDateTime shownDate) {
  shownDate = shownDate.Date();
  city_ = currentCity_();
  place_ = PlaceOn(shownDate);
  const HebrewDate day = calendar_.CivilToHebrew(shownDate);

  DayViews views;
  views.caption = HebrewDateCaption(day);
  views.notes = ComposeNotes(day, views.notesIcon, views.notesDateFiles);
  views.events = ComposeEvents(shownDate);
  views.times = ComposeTimes(shownDate, day);
  views.main = ComposeMain(shownDate);
  return views;
}

bool DayViewModel::HasPersonalDate(const HebrewDate& day) {
  std::size_t position = 0;
  return personalDates_.FindNextOnDay(day, position) != nullptr;
}

std::vector<std::string> DayViewModel::ComposeNotes(const HebrewDate& day, int& icon,
                                                    std::vector<std::string>& dateFiles) {
  std::vector<std::string> rows;
  dateFiles.clear();
  const std::string_view description = HolidayDescription(day);
  if (description.empty() && !HasPersonalDate(day)) {
    rows.assign(std::begin(kNoNotes), std::end(kNoNotes));
    dateFiles.resize(rows.size());
    icon = kNoNotesIcon;
    return rows;
  }

  // Blank lines of a description give no rows.
  for (std::size_t start = 0; start <= description.size();) {
    const std::size_t end = std::min(description.find('\n', start), description.size());
    if (end > start) rows.emplace_back(description.substr(start, end - start));
    start = end + 1;
  }

  std::size_t position = 0;
  bool anyPersonalDate = false;
  while (const PersonalDate* date = personalDates_.FindNextOnDay(day, position)) {
    anyPersonalDate = true;
    const std::size_t firstRow = rows.size();
    const int yearsAgo = int{day.year} - int{date->hebrewYear};
    if (yearsAgo >= 2) {
      rows.push_back(
          Format("%d years ago this day (in %u):", yearsAgo, unsigned{date->hebrewYear}));
    } else if (yearsAgo == 1) {
      rows.emplace_back("Last year this day:");
    } else {
      rows.emplace_back("This year:");
    }
    rows.push_back(date->name);
    if (!date->notes.empty()) rows.push_back(date->notes);
    dateFiles.resize(firstRow);
    dateFiles.resize(rows.size(), date->fileName);
  }
  if (anyPersonalDate) rows.emplace_back();

  rows.insert(rows.end(), kAddNoteInvitation.begin(), kAddNoteInvitation.end());
  while (rows.size() < kMinimumNotesRows)
    rows.emplace_back(" ");
  dateFiles.resize(rows.size());
  icon = kNotesIcon;
  return rows;
}

std::vector<EventRow> DayViewModel::ComposeEvents(CivilDateTime shownDate) {
  std::vector<EventRow> rows = {{0, "[in n days] Hag Name or Event"}};
  CivilDateTime cursor = shownDate;
  for (int i = 0; i < kComingEventCount; ++i) {
    const FoundEvent found = FindNextEvent(cursor, shownDate, SearchDirection::forward,
                                           {.roshHodesh = true, .yomTov = true});
    if (found.day.year == 0) break;

    std::string text;
    std::size_t position = 0;
    while (const PersonalDate* date = personalDates_.FindNextOnDay(found.day, position)) {
      if (!text.empty()) text += ", ";
      text += date->name;
    }
    const std::string_view title = HolidayTitle(found.day);
    if (found.day.isRoshHodesh && title.empty()) {
      if (!text.empty()) text += ", ";
      text += "Rosh Hodesh";
      if (found.day.day == 1) {
        text += ' ';
        text += HebrewMonthNames[found.day.month - 1];
      }
    } else {
      if (!text.empty() && !title.empty()) text += ", ";
      text += title;
    }

    const double days = found.span.Days();
    rows.push_back({static_cast<int>(days), days == 1.0
                                                ? Format("[  1] %s", text.c_str())
                                                : Format("[%3.0f] %s", days, text.c_str())});
  }
  return rows;
}

FoundEvent DayViewModel::FindNextEvent(CivilDateTime& cursor, CivilDateTime reference,
                                       SearchDirection direction, EventKinds kinds) {
  HebrewDate day;
  do {
    cursor = direction == SearchDirection::forward ? cursor + kOneDay : cursor - kOneDay;
    day = calendar_.CivilToHebrew(cursor);
    // Past the edge of the calendar no day can be an event.
    if (day.year == 0) break;
  } while (!((kinds.roshHodesh && day.isRoshHodesh) || (kinds.yomTov && IsYomTov(day)) ||
             IsListed(day) || HasPersonalDate(day)));
  return {day, cursor - reference};
}

std::vector<std::string> DayViewModel::ComposeTimes(CivilDateTime shownDate,
                                                    const HebrewDate& day) {
  const DayTimes times = TimesOn(place_, shownDate);
  // Times counted in Hebrew hours need both the sunrise and the sunset of the day.
  const bool hours = times.HasHebrewHours();
  const auto hour = [&](double count) { return Clock(times.TimeAtHebrewHour(count)); };
  const bool isYomTov = IsYomTov(day);
  const bool isShabbat = day.weekday == kShabbat;
  const CandleCustoms candleCustoms = CandleCustomsOf(minhag_);
  const auto sunset = SunsetOf(times);

  std::vector<std::string> rows;
  rows.push_back(place_.cityName);
  rows.emplace_back(place_.isDaylightTime ? "Day Light Saving Time" : "Standard Time");
  if (std::string readings; ReadingsText(day, readings, calendar_))
    rows.push_back("Parasha " + readings);
  if (hours) {
    const std::string morning = Clock(times.sunrise - MinutesSpan(minhag_.shemaBeginMinutes));
    rows.push_back(
        Format("Shema: %s to %s", morning.c_str(), hour(minhag_.shemaEndHebrewHours).c_str()));
    rows.push_back(Format("Shaharit: %s to %s", morning.c_str(),
                          hour(minhag_.shaharitEndHebrewHours).c_str()));
  } else {
    rows.push_back(Row("Shema", std::nullopt, kNoTime));
    rows.push_back(Row("Shaharit", std::nullopt, kNoTime));
  }
  if (isYomTov || day.isRoshHodesh || isShabbat) {
    if (isYomTov || isShabbat) {
      const char* label = isYomTov ? "Yom Tov ends" : "Shabbat ends";
      const auto end = Clock(HolyDayEnd(sunset, candleCustoms));
      rows.push_back(end ? Format("%s at %s", label, end->c_str())
                         : Row(label, std::nullopt, kNoTime));
    }
    rows.push_back(hours ? Format("Musaf: before %s", hour(minhag_.musafEndHebrewHours).c_str())
                         : Row("Musaf", std::nullopt, kNoTime));
  }
  rows.push_back(hours ? Format("Minha: %s to %s", hour(minhag_.minhaBeginHebrewHours).c_str(),
                                hour(minhag_.minhaEndHebrewHours).c_str())
                       : Row("Minha", std::nullopt, kNoTime));
  if (const CandleLighting candles = CandleLightingOn(shownDate, calendar_);
      candles != CandleLighting::none) {
    const auto lit = Clock(CandleLightingTime(candles, sunset, candleCustoms));
    rows.push_back(lit ? "Light Candles at " + *lit : Row("Light Candles", std::nullopt, kNoTime));
  }
  rows.push_back(Row("Sunrise", Clock(times.Time(DayEvent::sunrise)), kNoEvent));
  rows.push_back(Row("Sunset", Clock(times.Time(DayEvent::sunset)), kNoEvent));
  const auto dawn = Clock(times.Time(DayEvent::dawn));
  const auto dusk = Clock(times.Time(DayEvent::dusk));
  rows.push_back(dawn || dusk ? Format("Twilights: %s & %s", dawn.value_or("none").c_str(),
                                       dusk.value_or("none").c_str())
                              : Row("Twilights", std::nullopt, kNoEvent));
  rows.push_back(Row("Moon rise", Clock(times.Time(DayEvent::moonrise)), kNoEvent));
  rows.push_back(Row("Moon set", Clock(times.Time(DayEvent::moonset)), kNoEvent));
  if (!hours) {
    rows.push_back(Row("Mid-day", std::nullopt, kNoTime));
    rows.push_back(Row("Hebrew hour length", std::nullopt, kNoEvent));
    rows.push_back(Row("Day Length", std::nullopt, kNoEvent));
    return rows;
  }
  rows.push_back(Format("Mid-day: %s", hour(6.0).c_str()));
  const double hourMinutes = std::trunc(times.hebrewHour.Days() * 1440 + kWholeSecondNudge);
  rows.push_back(Format("Hebrew hour length: %.0fmn", hourMinutes));
  rows.push_back(Format("Day Length: %s", FormatSpanTime(times.dayLength, timeStyle_).c_str()));
  for (int n = 1; n <= kHebrewHourRows; ++n) {
    rows.push_back(Format("Hebrew Hour %.0f is at %s", double(n), hour(n).c_str()));
  }
  return rows;
}

std::vector<std::string> DayViewModel::ComposeMain(CivilDateTime shownDate) {
  CivilDateTime shabbat = shownDate;
  while (shabbat.DayOfWeek() != kShabbat)
    shabbat += kOneDay;
  const CivilDateTime friday = shabbat - kOneDay;
  const HebrewDate shabbatDay = calendar_.CivilToHebrew(shabbat);

  // Each of the two days keeps its own clock, so a change of the clocks between the shown date
  // and the Shabbat moves these times with it. Only their sunsets are shown.
  const auto timesOn = [&](CivilDateTime date) {
    return TimesOn(PlaceOn(date), date, MoonTimes::skipped);
  };

  std::vector<std::string> rows;
  const unsigned first = static_cast<unsigned>(europe_ ? shabbat.Day() : shabbat.Month());
  const unsigned second = static_cast<unsigned>(europe_ ? shabbat.Month() : shabbat.Day());
  rows.push_back(Format("This Week's Shabbat (%2.2u/%2.2u/%u):", first, second,
                        static_cast<unsigned>(shabbat.Year())));
  // The Shabbat after the calendar's last day has no Hebrew date and so no readings.
  if (std::string readings; shabbatDay.year != 0 && ReadingsText(shabbatDay, readings, calendar_)) {
    rows.push_back("Parasha " + readings);
  }
  if (const std::string_view special = SpecialShabbatText(shabbatDay, calendar_);
      !special.empty()) {
    rows.emplace_back(special);
  }
  const CandleCustoms candleCustoms = CandleCustomsOf(minhag_);
  const auto candles = Clock(
      CandleLightingTime(CandleLighting::shabbatEve, SunsetOf(timesOn(friday)), candleCustoms));
  rows.push_back(candles ? "Light Candles before " + *candles
                         : std::string("Light Candles: no sunset on Friday"));
  const auto end = Clock(HolyDayEnd(SunsetOf(timesOn(shabbat)), candleCustoms));
  rows.push_back(end ? "Shabbat ends after " + *end
                     : std::string("Shabbat ends: no sunset on Shabbat"));
  return rows;
}

}  // namespace orelin
