#include "views/day_views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string_view>

#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "calendar/calendar_names.h"
#include "calendar/holiday_table.h"
#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"

namespace orelin {
namespace {

constexpr int kComingEventCount = 9;
constexpr int kHebrewHourRows = 11;
constexpr int kMinimumNotesRows = 5;
constexpr int kFriday = 6;
constexpr int kShabbat = 7;

constexpr std::string_view kNoNotes[] = {"Sorry! No notes",         "available for this date.",
                                         "If you would like to",    "add a note, click here",
                                         "or select 'Add Date' in", "the menu."};
// The last four rows of the notes that invite the user to add one.
constexpr std::span<const std::string_view> kAddNoteInvitation(kNoNotes + 2, 4);

template <class... Args>
std::string Format(const char* format, Args... args) {
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

const TimeSpan kOneDay(1.0);

}  // namespace

CurrentCitySource CurrentCityOf(const RegistryStore& registry) {
  return [&registry] { return GetCity(registry, std::max(LoadLastCityIndex(registry), 1u)); };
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
  return city_ ? PlaceOfCity(*city_, date) : CurrentPlace{};
}

CalendarSchedule ScheduleOf(const MinhagSettings& minhag) {
  return minhag.isDiaspora == 0 ? CalendarSchedule::israel : CalendarSchedule::diaspora;
}

void DayViewModel::SetMinhag(const MinhagSettings& minhag) {
  minhag_ = minhag;
  SetCalendarSchedule(ScheduleOf(minhag));
}

void DayViewModel::SetDisplayOptions(const DisplayOptions& options) {
  europe_ = options.europe != 0;
  seconds_ = options.seconds != 0;
}

DayTimes DayViewModel::TimesOn(CivilDateTime date, bool daylightSaving) const {
  return DayTimes(place_.latitude, place_.longitude, date, place_.utcOffsetHours, daylightSaving,
                  minhag_.hebrewHourFromDawn != 0, minhag_.useCivilDawn ? 0 : minhag_.dawnBegin,
                  minhag_.useCivilDusk ? 0 : minhag_.duskBegin);
}

std::string DayViewModel::Clock(CivilDateTime time) const {
  return FormatClockTime(time, seconds_, europe_);
}

DayViews DayViewModel::RefreshViews(CivilDateTime shownDate) {
  shownDate = shownDate.Date();
  city_ = currentCity_();
  place_ = PlaceOn(shownDate);
  const HebrewDate day = calendar_.CivilToHebrew(shownDate);

  DayViews views;
  views.caption = HebrewDateCaption(day);
  views.notes = ComposeNotes(day, views.notesIcon);
  views.events = ComposeEvents(shownDate);
  views.times = ComposeTimes(shownDate, day);
  views.main = ComposeMain(shownDate);
  return views;
}

bool DayViewModel::HasPersonalDate(const HebrewDate& day) {
  std::size_t position = 0;
  return personalDates_.FindNextOnDay(day, position) != nullptr;
}

std::vector<std::string> DayViewModel::ComposeNotes(const HebrewDate& day, int& icon) {
  std::vector<std::string> rows;
  const std::string_view description = HolidayDescription(day);
  if (description.empty() && !HasPersonalDate(day)) {
    rows.assign(std::begin(kNoNotes), std::end(kNoNotes));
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
  }
  if (anyPersonalDate) rows.emplace_back();

  rows.insert(rows.end(), kAddNoteInvitation.begin(), kAddNoteInvitation.end());
  while (rows.size() < kMinimumNotesRows)
    rows.emplace_back(" ");
  icon = kNotesIcon;
  return rows;
}

std::vector<EventRow> DayViewModel::ComposeEvents(CivilDateTime shownDate) {
  std::vector<EventRow> rows = {{0, "[in n days] Hag Name or Event"}};
  CivilDateTime cursor = shownDate;
  for (int i = 0; i < kComingEventCount; ++i) {
    const FoundEvent found = FindNextEvent(cursor, shownDate, true, true, true);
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

FoundEvent DayViewModel::FindNextEvent(CivilDateTime& cursor, CivilDateTime reference, bool forward,
                                       bool includeRoshHodesh, bool includeYomTov) {
  HebrewDate day;
  do {
    cursor = forward ? cursor + kOneDay : cursor - kOneDay;
    day = calendar_.CivilToHebrew(cursor);
    // Past the edge of the calendar no day can be an event.
    if (day.year == 0) break;
  } while (!((includeRoshHodesh && day.isRoshHodesh) || (includeYomTov && IsYomTov(day)) ||
             IsListed(day) || HasPersonalDate(day)));
  return {day, cursor - reference};
}

std::vector<std::string> DayViewModel::ComposeTimes(CivilDateTime shownDate,
                                                    const HebrewDate& day) {
  const DayTimes times = TimesOn(shownDate, place_.isDaylightTime);
  const auto hour = [&](double hours) { return Clock(times.TimeAtHebrewHour(hours)); };
  const bool isYomTov = IsYomTov(day);
  const bool isShabbat = day.weekday == kShabbat;
  const bool isFriday = day.weekday == kFriday;
  const CivilDateTime afterSunset = times.sunset + MinutesSpan(minhag_.yomTovEnd);

  std::vector<std::string> rows;
  rows.push_back(place_.cityName);
  rows.emplace_back(place_.isDaylightTime ? "Day Light Saving Time" : "Standard Time");
  if (std::string readings; ReadingsText(day, readings)) rows.push_back("Parasha " + readings);
  const std::string morning = Clock(times.sunrise - MinutesSpan(minhag_.shemaBegin));
  rows.push_back(Format("Shema: %s to %s", morning.c_str(), hour(minhag_.shemaEnd).c_str()));
  rows.push_back(Format("Shaharit: %s to %s", morning.c_str(), hour(minhag_.shaharitEnd).c_str()));
  if (isYomTov || day.isRoshHodesh || isShabbat) {
    if (isYomTov) {
      rows.push_back(Format("Yom Tov ends at %s", Clock(afterSunset).c_str()));
    } else if (isShabbat) {
      rows.push_back(Format("Shabbat ends at %s", Clock(afterSunset).c_str()));
    }
    rows.push_back(Format("Musaf: before %s", hour(minhag_.musafEnd).c_str()));
  }
  rows.push_back(
      Format("Minha: %s to %s", hour(minhag_.minhaBegin).c_str(), hour(minhag_.minhaEnd).c_str()));
  if (IsCandleLightingDay(day) || isFriday) {
    // Candles for a second day of Yom Tov are lit from an existing flame, after nightfall.
    const CivilDateTime candles =
        isYomTov && !isFriday ? afterSunset : times.TimeBeforeSunset(minhag_.candleLighting);
    rows.push_back(Format("Light Candles at %s", Clock(candles).c_str()));
  }
  rows.push_back(Format("Sunrise: %s", Clock(times.sunrise).c_str()));
  rows.push_back(Format("Sunset: %s", Clock(times.sunset).c_str()));
  rows.push_back(
      Format("Twilights: %s & %s", Clock(times.dawn).c_str(), Clock(times.dusk).c_str()));
  rows.push_back(Format("Moon rise: %s", Clock(times.moonrise).c_str()));
  rows.push_back(Format("Moon set: %s", Clock(times.moonset).c_str()));
  rows.push_back(Format("Mid-day: %s", hour(6.0).c_str()));
  const double hourMinutes = std::trunc(times.hebrewHour.Days() * 1440 + kWholeSecondNudge);
  rows.push_back(Format("Hebrew hour length: %.0fmn", hourMinutes));
  rows.push_back(Format("Day Length: %s", FormatSpanTime(times.dayLength, seconds_).c_str()));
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

  // Each of the two days keeps its own daylight saving state, so a change of the clocks between
  // the shown date and the Shabbat moves these times with it.
  const auto timesOn = [&](CivilDateTime date) {
    return TimesOn(date, PlaceOn(date).isDaylightTime);
  };

  std::vector<std::string> rows;
  const unsigned first = static_cast<unsigned>(europe_ ? shabbat.Day() : shabbat.Month());
  const unsigned second = static_cast<unsigned>(europe_ ? shabbat.Month() : shabbat.Day());
  rows.push_back(Format("This Week's Shabbat (%2.2u/%2.2u/%u):", first, second,
                        static_cast<unsigned>(shabbat.Year())));
  if (std::string readings; ReadingsText(shabbatDay, readings)) {
    rows.push_back("Parasha " + readings);
  }
  if (const std::string_view special = SpecialShabbatText(shabbatDay); !special.empty()) {
    rows.emplace_back(special);
  }
  rows.push_back(Format("Light Candles before %s",
                        Clock(timesOn(friday).TimeBeforeSunset(minhag_.candleLighting)).c_str()));
  rows.push_back(Format("Shabbat ends after %s",
                        Clock(timesOn(shabbat).sunset + MinutesSpan(minhag_.yomTovEnd)).c_str()));
  return rows;
}

}  // namespace orelin
