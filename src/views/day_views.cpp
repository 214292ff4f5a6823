#include "views/day_views.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "astro/zmanim.h"
#include "calendar/calendar_names.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/holiday_table.h"
#include "calendar/omer_days.h"
#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"
#include "export/export_plan.h"
#include "platform/format.h"
#include "platform/texts.h"
#include "views/moon_prayer_rows.h"
#include "views/place_times.h"

namespace orelin {
namespace {

constexpr int kComingEventCount = 9;
// The coming events are looked for this far ahead: a personal date comes once a year.
constexpr double kEventHorizonDays = 10 * 366;
constexpr int kHebrewHourRows = 11;
constexpr int kMinimumNotesRows = 5;

constexpr std::string_view kNoNotes[] = {
    N_("Sorry! No notes"),        N_("available for this date."), N_("If you would like to"),
    N_("add a note, click here"), N_("or select 'Add Date' in"),  N_("the menu.")};
// The last four rows of the notes that invite the user to add one.
constexpr std::span<const std::string_view> kAddNoteInvitation(kNoNotes + 2, 4);

// A TimeSpan is built from a number of days, so 1.0 is one day.
const TimeSpan kOneDay(1.0);

// What stands in a row for a sunrise, sunset or moon event that does not happen that day, and
// for a time that would be derived from one.
constexpr std::string_view kNoEvent = N_("none today");
constexpr std::string_view kNoTime = N_("no time today");

// "Label: time", or "Label: " and what stands for a missing time, as the language writes them.
std::string Row(Language language, std::string_view label, const std::optional<std::string>& clock,
                std::string_view missing) {
  return Labelled(language, label, clock ? std::string_view(*clock) : missing);
}

}  // namespace

// The returned function holds a reference to the registry, which must outlive it. It loads the
// city anew at each call, so a newly chosen city is picked up by the next refresh.
CurrentCitySource CurrentCityOf(const RegistryStore& registry) {
  return [&registry] { return LoadChosenCity(registry).city; };
}

// Unlike FindNextEvent, this test leaves personal dates out.
bool StopsHagSearch(const HebrewDate& day) {
  return day.isRoshHodesh || IsYomTov(day) || IsListed(day);
}

std::string_view DayTitle(Language language, const HebrewDate& day) {
  const std::string_view title = HolidayTitle(language, day);
  if (title.empty() && IsErevHanukkah(day)) return Tr(language, "Erev Chanuka");
  return title;
}

ItemKinds ViewKindsOf(const DisplayOptions& options) {
  return KindsChosen(options.viewKindsLeftOut);
}

namespace {
// The Omer's count goes with its own kind, whatever row of the table shares its day.
constexpr std::string_view kOmerCountStart = "Tonight count Omer";

bool ShowsRowOf(const HebrewDate& day, ItemKinds kinds) {
  return HasKind(kinds, HolidayItemKind(day));
}
}  // namespace

std::string ShownTitle(Language language, const HebrewDate& day, const HebrewCalendar& calendar,
                       ItemKinds kinds) {
  const std::string_view title = DayTitle(language, day);
  if (title.empty()) return {};
  const std::optional<CivilDateTime> date = calendar.HebrewToCivil(day);
  const int omerDay = date ? OmerDayOf(*date, day, calendar) : 0;
  const bool omer = omerDay > 0 && HasKind(kinds, ItemKind::omer);
  if (!ShowsRowOf(day, kinds)) return omer ? OmerText(omerDay, language) : std::string();
  if (omerDay == 0 || omer) return std::string(title);
  return TitleWithoutOmer(title, OmerText(omerDay, language));
}

std::string ShownDescription(Language language, const HebrewDate& day, ItemKinds kinds) {
  const std::string_view english = HolidayDescription(day);
  if (english.empty()) return {};
  // A description is translated whole, since a sentence may run over several lines; every
  // language keeps the count on the first line.
  const std::string text(Tr(language, english));
  const bool row = ShowsRowOf(day, kinds);
  if (!english.starts_with(kOmerCountStart)) return row ? text : std::string();
  const std::size_t lineEnd = std::min(text.find('\n'), text.size());
  const bool omer = HasKind(kinds, ItemKind::omer);
  if (omer && row) return text;
  if (omer) return text.substr(0, lineEnd);
  return row && lineEnd < text.size() ? text.substr(lineEnd + 1) : std::string();
}

std::string HebrewDateCaption(const HebrewDate& day, Language language, ItemKinds kinds) {
  std::string caption = HebrewDateText(language, day);
  // The day's civil date, for its Omer count, is the same in both calendars.
  if (const std::string title = ShownTitle(language, day, DatesOnlyCalendar(), kinds);
      !title.empty()) {
    caption += '\n';
    caption += title;
  }
  const bool yomTov = IsYomTov(day) && HasKind(kinds, ItemKind::yomTov);
  const bool roshHodesh = day.isRoshHodesh && HasKind(kinds, ItemKind::roshHodesh);
  std::string_view kind;
  if (yomTov && roshHodesh) {
    kind = N_("Yom Tov && Rosh Hodesh");
  } else if (yomTov) {
    kind = N_("Yom Tov");
  } else if (roshHodesh) {
    kind = N_("Rosh Hodesh");
  }
  if (!kind.empty()) caption.append("\n").append(Tr(language, kind));
  return caption;
}

DayViewModel::DayViewModel(CurrentCitySource currentCity, PersonalDateStore& personalDates,
                           Language language)
    : currentCity_(std::move(currentCity)), personalDates_(personalDates), language_(language) {}

std::string_view DayViewModel::T(std::string_view english) const {
  return Tr(language_, english);
}

// Serves texts with printf placeholders, returned as the C string that Format takes; T serves
// plain texts.
const char* DayViewModel::TF(const char* english) const {
  return TrFormat(language_, english);
}

// The place is worked out for a date because its clock may differ between dates. It reads `city_`,
// which RefreshViews must have loaded before.
CurrentPlace DayViewModel::PlaceOn(CivilDateTime date) const {
  return PlaceOfCity(city_, date, zoneRules_, SunriseHeightOf(minhag_));
}

CalendarSchedule ScheduleOf(const MinhagSettings& minhag) {
  return ScheduleOfDiasporaFlag(minhag.isDiaspora);
}

void DayViewModel::SetMinhag(const MinhagSettings& minhag) {
  minhag_ = minhag;
  // The calendar is rebuilt because its schedule follows the diaspora flag; keeping the old one
  // would give readings and holidays by the former custom.
  calendar_ = HebrewCalendar(ScheduleOf(minhag));
}

void DayViewModel::SetDisplayOptions(const DisplayOptions& options) {
  europe_ = options.europe;
  timeStyle_ = {.showSeconds = options.seconds, .use24Hour = europe_};
  zoneRules_ = options.zoneRules ? ZoneRules::database : ZoneRules::builtInTable;
  learningShown_ = LearningSchedulesOfBits(static_cast<std::uint32_t>(options.learningShown));
  kinds_ = ViewKindsOf(options);
}

DayTimes DayViewModel::TimesOn(const CurrentPlace& place, CivilDateTime date,
                               MoonTimes moon) const {
  return DayTimes(place, date, CustomsOf(minhag_), moon);
}

std::string DayViewModel::Clock(CivilDateTime time) const {
  return FormatClockTime(time, InLanguage(timeStyle_, language_));
}

// Passes a missing time on as missing, so that callers can choose the words that stand for it.
std::optional<std::string> DayViewModel::Clock(std::optional<CivilDateTime> time) const {
  if (!time) return std::nullopt;
  return Clock(*time);
}

std::string DayViewModel::ClockOfDay(CivilDateTime time, CivilDateTime day) const {
  const CivilDateTime date = time.Date();
  if (date == day.Date()) return Clock(time);
  return Format(TF(date > day.Date() ? N_("%s (after midnight)") : N_("%s (before midnight)")),
                Clock(time).c_str());
}

std::optional<std::string> DayViewModel::ClockOfDay(std::optional<CivilDateTime> time,
                                                    CivilDateTime day) const {
  if (!time) return std::nullopt;
  return ClockOfDay(*time, day);
}

DayViews DayViewModel::RefreshViews(CivilDateTime shownDate) {
  shownDate = shownDate.Date();
  city_ = currentCity_();
  place_ = PlaceOn(shownDate);
  const std::optional<HebrewDate> day = calendar_.CivilToHebrew(shownDate);

  DayViews views;
  // A day the calendar cannot convert has no Hebrew day's notes or times to show.
  views.caption = day ? HebrewDateCaption(*day, language_, kinds_) : HebrewDateText(language_, day);
  if (day) {
    const std::vector<std::string> moonAndPrayers =
        MoonAndPrayerRows(shownDate, calendar_, language_,
                          {.place = place_, .style = InLanguage(timeStyle_, language_)},
                          LevanaCustomsOf(minhag_), HasKind(kinds_, ItemKind::moon));
    views.notes = ComposeNotes(*day, moonAndPrayers, views.notesIcon, views.notesDateFiles);
  }
  views.events = ComposeEvents(shownDate);
  if (day) views.times = ComposeTimes(shownDate, *day);
  views.main = ComposeMain(shownDate);
  if (HasKind(kinds_, ItemKind::learning))
    views.learning = LearningRows(shownDate, learningShown_, calendar_.Schedule(), language_);
  return views;
}

bool DayViewModel::HasPersonalDate(const HebrewDate& day) {
  if (!HasKind(kinds_, ItemKind::personal)) return false;
  std::size_t position = 0;
  return personalDates_.FindNextOnDay(day, position) != nullptr;
}

std::vector<std::string> DayViewModel::ComposeNotes(const HebrewDate& day,
                                                    const std::vector<std::string>& dayRows,
                                                    PictureId& icon,
                                                    std::vector<std::string>& dateFiles) {
  std::vector<std::string> rows;
  dateFiles.clear();
  const std::string description = ShownDescription(language_, day, kinds_);
  if (description.empty() && dayRows.empty() && !HasPersonalDate(day)) {
    for (const std::string_view row : kNoNotes)
      rows.emplace_back(T(row));
    dateFiles.resize(rows.size());
    icon = res::kNoNotesIcon;
    return rows;
  }

  // Blank lines of a description give no rows.
  const auto addLines = [&rows](std::string_view text) {
    for (std::size_t start = 0; start <= text.size();) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      if (end > start) rows.emplace_back(text.substr(start, end - start));
      start = end + 1;
    }
  };
  // The evening's Omer count among the lines is said in full in a language that has its words.
  addLines(description);

  std::size_t position = 0;
  bool anyPersonalDate = false;
  while (const PersonalDate* date = HasKind(kinds_, ItemKind::personal)
                                        ? personalDates_.FindNextOnDay(day, position)
                                        : nullptr) {
    anyPersonalDate = true;
    const std::size_t firstRow = rows.size();
    const int yearsAgo = int{day.year} - int{date->hebrewYear};
    if (yearsAgo >= 2) {
      // The count comes last, so that a language with a word of its own for one count (the
      // Hebrew "שנתיים") may leave it out.
      // Translators: %1$s is the Hebrew year, %2$d the count of years; a plural form that
      // stands for one count alone may say it in words and leave %2$d out.
      rows.push_back(Format(TrPlural(language_, "%2$d year ago this day (in %1$s):",
                                     "%2$d years ago this day (in %1$s):", yearsAgo),
                            HebrewYearNumber(language_, date->hebrewYear).c_str(), yearsAgo));
    } else if (yearsAgo == 1) {
      rows.emplace_back(T("Last year this day:"));
    } else {
      rows.emplace_back(T("This year:"));
    }
    rows.push_back(date->name);
    if (!date->notes.empty()) rows.push_back(date->notes);
    dateFiles.resize(firstRow);
    dateFiles.resize(rows.size(), date->fileName);
  }
  if (anyPersonalDate) rows.emplace_back();
  rows.insert(rows.end(), dayRows.begin(), dayRows.end());

  for (const std::string_view row : kAddNoteInvitation)
    rows.emplace_back(T(row));
  while (rows.size() < kMinimumNotesRows)
    rows.emplace_back(" ");
  dateFiles.resize(rows.size());
  icon = res::kNotesIcon;
  return rows;
}

std::vector<EventRow> DayViewModel::ComposeEvents(CivilDateTime shownDate) {
  std::vector<EventRow> rows = {{0, std::string(T("[in n days] Hag Name or Event"))}};
  CivilDateTime cursor = shownDate;
  // A day whose every item is of a kind left out is no event of the list; with most kinds left
  // out the list ends at a horizon rather than search to the calendar's edge.
  for (int found = 0; found < kComingEventCount;) {
    const std::optional<FoundEvent> next = FindNextEvent(
        cursor, shownDate, SearchDirection::forward, {.roshHodesh = true, .yomTov = true});
    if (!next || next->span.Days() > kEventHorizonDays) break;
    const std::string text = EventText(next->day);
    if (text.empty()) continue;
    ++found;
    const double days = next->span.Days();
    rows.push_back({static_cast<int>(days), days == 1.0
                                                ? Format("[  1] %s", text.c_str())
                                                : Format("[%3.0f] %s", days, text.c_str())});
  }
  return rows;
}

std::string DayViewModel::EventText(const HebrewDate& day) {
  std::string text;
  std::size_t position = 0;
  while (const PersonalDate* date = HasKind(kinds_, ItemKind::personal)
                                        ? personalDates_.FindNextOnDay(day, position)
                                        : nullptr) {
    if (!text.empty()) text += ", ";
    text += date->name;
  }
  const std::string title = ShownTitle(language_, day, calendar_, kinds_);
  if (!text.empty() && !title.empty()) text += ", ";
  text += title;
  // Rosh Hodesh keeps its name beside a title of the day ("Omer 16", "Hanukkah - day 6").
  if (IsRoshHodeshOfMonth(day) && HasKind(kinds_, ItemKind::roshHodesh)) {
    if (!text.empty()) text += ", ";
    text += T("Rosh Hodesh");
    if (day.day == 1) {
      text += ' ';
      text += HebrewMonthName(language_, day.month, day.year);
    }
  }
  return text;
}

// Moves the cursor before testing, so the day it stands on is not found again. `kinds` switches
// Rosh Hodesh and Yom Tov only; listed days and personal dates count in any case. A day before
// `reference` yields a negative span.
std::optional<FoundEvent> DayViewModel::FindNextEvent(CivilDateTime& cursor,
                                                      CivilDateTime reference,
                                                      SearchDirection direction, EventKinds kinds) {
  while (true) {
    cursor = direction == SearchDirection::forward ? cursor + kOneDay : cursor - kOneDay;
    const std::optional<HebrewDate> day = calendar_.CivilToHebrew(cursor);
    // Past the edge of the calendar no day can be an event.
    if (!day) return std::nullopt;
    if ((kinds.roshHodesh && day->isRoshHodesh) || (kinds.yomTov && IsYomTov(*day)) ||
        IsListed(*day) || HasPersonalDate(*day))
      return FoundEvent{*day, cursor - reference};
  }
}

std::vector<std::string> DayViewModel::ComposeTimes(CivilDateTime shownDate,
                                                    const HebrewDate& day) {
  const DayTimes times = TimesOn(place_, shownDate);
  // Times counted in Hebrew hours need both the sunrise and the sunset of the day.
  const bool hours = times.HasHebrewHours();
  const auto hour = [&](double count) {
    return ClockOfDay(times.TimeAtHebrewHour(count), shownDate);
  };
  const bool isYomTov = IsYomTov(day);
  const bool isShabbat = day.weekday == kShabbat;
  const CandleCustoms candleCustoms = CandleCustomsOf(minhag_, city_);
  const CandleLighting candles = CandleLightingOn(shownDate, calendar_);
  // Said under the row whose time is the end: the end itself, or candles lit once it is over.
  const HolyDayEnd holyDayEnd = HolyDayEndOn(times, candleCustoms);
  const std::string endNote = HolyDayEndNote(holyDayEnd, candleCustoms, language_);

  std::vector<std::string> rows;
  rows.push_back(CityNameIn(language_, city_));
  rows.emplace_back(T(place_.isDaylightTime ? N_("Day Light Saving Time") : N_("Standard Time")));
  if (const std::string readings = ReadingsText(language_, day, calendar_); !readings.empty())
    rows.push_back(std::string(T("Parasha ")) + readings);
  if (hours) {
    const std::string morning =
        ClockOfDay(times.sunrise - MinutesSpan(minhag_.shemaBeginMinutes), shownDate);
    rows.push_back(
        Format(TF("Shema: %s to %s"), morning.c_str(), hour(minhag_.shemaEndHebrewHours).c_str()));
    rows.push_back(Format(TF("Shaharit: %s to %s"), morning.c_str(),
                          hour(minhag_.shaharitEndHebrewHours).c_str()));
  } else {
    rows.push_back(Row(language_, T("Shema"), std::nullopt, T(kNoTime)));
    rows.push_back(Row(language_, T("Shaharit"), std::nullopt, T(kNoTime)));
  }
  if (isYomTov || day.isRoshHodesh || isShabbat) {
    // A holy day followed by another does not end: the next one's candles are lit from a
    // flame kept burning.
    if ((isYomTov || isShabbat) && candles == CandleLighting::none) {
      const std::string label(T(isYomTov ? "Yom Tov ends" : "Shabbat ends"));
      const auto end = ClockOfDay(holyDayEnd.time, shownDate);
      rows.push_back(end ? Format(TF("%s at %s"), label.c_str(), end->c_str())
                         : Row(language_, label, std::nullopt, T(kNoTime)));
      if (!endNote.empty()) rows.push_back(endNote);
    }
    rows.push_back(hours ? Format(TF("Musaf: before %s"), hour(minhag_.musafEndHebrewHours).c_str())
                         : Row(language_, T("Musaf"), std::nullopt, T(kNoTime)));
  }
  rows.push_back(hours ? Format(TF("Minha: %s to %s"), hour(minhag_.minhaBeginHebrewHours).c_str(),
                                hour(minhag_.minhaEndHebrewHours).c_str())
                       : Row(language_, T("Minha"), std::nullopt, T(kNoTime)));
  if (candles != CandleLighting::none) {
    const auto lit = ClockOfDay(CandleLightingTime(candles, times, candleCustoms), shownDate);
    // Lit after nightfall, the candles follow the end of the day, not the city's minutes.
    const std::string label =
        std::string(T("Light Candles")) +
        (LitAfterNightfall(candles) ? std::string() : CityCustomNote(candleCustoms, language_));
    rows.push_back(lit ? Format(TF("%s at %s"), label.c_str(), lit->c_str())
                       : Row(language_, label, std::nullopt, T(kNoTime)));
    if (LitAfterNightfall(candles) && !endNote.empty()) rows.push_back(endNote);
  }
  if (std::string hanukkah = HanukkahCandlesRowOn(shownDate, calendar_, times, candleCustoms,
                                                  HanukkahCustomOf(minhag_), language_,
                                                  InLanguage(timeStyle_, language_));
      !hanukkah.empty()) {
    rows.push_back(std::move(hanukkah));
  }
  AddZmanimRows(shownDate, rows);
  const std::string_view noEvent = T(kNoEvent);
  rows.push_back(
      Row(language_, T("Sunrise"), ClockOfDay(times.Time(DayEvent::sunrise), shownDate), noEvent));
  rows.push_back(
      Row(language_, T("Sunset"), ClockOfDay(times.Time(DayEvent::sunset), shownDate), noEvent));
  const auto dawn = ClockOfDay(times.Time(DayEvent::dawn), shownDate);
  const auto dusk = ClockOfDay(times.Time(DayEvent::dusk), shownDate);
  const std::string none(T("none"));
  rows.push_back(dawn || dusk ? Format(TF("Twilights: %s & %s"), dawn.value_or(none).c_str(),
                                       dusk.value_or(none).c_str())
                              : Row(language_, T("Twilights"), std::nullopt, noEvent));
  rows.push_back(Row(language_, T("Moon rise"),
                     ClockOfDay(times.Time(DayEvent::moonrise), shownDate), noEvent));
  rows.push_back(
      Row(language_, T("Moon set"), ClockOfDay(times.Time(DayEvent::moonset), shownDate), noEvent));
  if (!hours) {
    rows.push_back(Row(language_, T("Mid-day"), std::nullopt, T(kNoTime)));
    rows.push_back(Row(language_, T("Hebrew hour length"), std::nullopt, noEvent));
    rows.push_back(Row(language_, T("Day Length"), std::nullopt, noEvent));
    return rows;
  }
  rows.push_back(Row(language_, T("Mid-day"), hour(6.0), {}));
  const double hourMinutes = std::trunc(times.hebrewHour.Days() * 1440 + kWholeMinuteNudgeMinutes);
  rows.push_back(Format(TF("Hebrew hour length: %.0fmn"), hourMinutes));
  rows.push_back(Row(language_, T("Day Length"), FormatSpanTime(times.dayLength, timeStyle_), {}));
  for (int n = 1; n <= kHebrewHourRows; ++n) {
    rows.push_back(Format(TF("Hebrew Hour %.0f is at %s"), double(n), hour(n).c_str()));
  }
  return rows;
}

void DayViewModel::AddZmanimRows(CivilDateTime shownDate, std::vector<std::string>& rows) const {
  const std::uint32_t shown = static_cast<std::uint32_t>(minhag_.zmanimShown);
  if (shown == 0) return;
  const Zmanim zmanim = ZmanimOn(place_, shownDate, OccasionalZmanimOn(shownDate, calendar_),
                                 CandleCustomsOf(minhag_, city_));
  for (const ZmanName& row : kZmanNames) {
    if (!IsZmanShown(minhag_, row.zman)) continue;
    const auto time = ClockOfDay(zmanim.Time(row.zman), shownDate);
    // The times of a fast or of Erev Pesach belong to their days only.
    if (!time && IsOccasionalZman(row.zman)) continue;
    rows.push_back(Row(language_, T(row.label), time, T(kNoEvent)));
  }
}

std::vector<std::string> DayViewModel::ComposeMain(CivilDateTime shownDate) {
  CivilDateTime shabbat = shownDate;
  while (shabbat.DayOfWeek() != kShabbat)
    shabbat += kOneDay;
  const CivilDateTime friday = shabbat - kOneDay;
  const std::optional<HebrewDate> shabbatDay = calendar_.CivilToHebrew(shabbat);

  // Each of the two days keeps its own clock, so a change of the clocks between the shown date
  // and the Shabbat moves these times with it. Only their sunsets are shown.
  const auto timesOn = [&](CivilDateTime date) {
    return TimesOn(PlaceOn(date), date, MoonTimes::skipped);
  };

  std::vector<std::string> rows;
  const unsigned first = static_cast<unsigned>(europe_ ? shabbat.Day() : shabbat.Month());
  const unsigned second = static_cast<unsigned>(europe_ ? shabbat.Month() : shabbat.Day());
  rows.push_back(Format(TF("This Week's Shabbat (%2.2u/%2.2u/%u):"), first, second,
                        static_cast<unsigned>(shabbat.Year())));
  // The Shabbat after the calendar's last day has no Hebrew date and so no readings.
  if (shabbatDay) {
    if (const std::string readings = ReadingsText(language_, *shabbatDay, calendar_);
        !readings.empty())
      rows.push_back(std::string(T("Parasha ")) + readings);
    if (const std::string_view special = SpecialShabbatText(language_, *shabbatDay, calendar_);
        !special.empty() && HasKind(kinds_, ItemKind::specialShabbat)) {
      rows.emplace_back(special);
    }
  }
  if (!HasKind(kinds_, ItemKind::candles)) return rows;
  const CandleCustoms candleCustoms = CandleCustomsOf(minhag_, city_);
  const auto candles = ClockOfDay(
      CandleLightingTime(CandleLighting::shabbatEve, timesOn(friday), candleCustoms), friday);
  rows.push_back(candles ? std::string(T("Light Candles before ")) + *candles
                         : std::string(T("Light Candles: no sunset on Friday")));
  const HolyDayEnd shabbatEnd = HolyDayEndOn(timesOn(shabbat), candleCustoms);
  const auto end = ClockOfDay(shabbatEnd.time, shabbat);
  rows.push_back(end ? std::string(T("Shabbat ends after ")) + *end
                     : std::string(T("Shabbat ends: no sunset on Shabbat")));
  if (std::string note = HolyDayEndNote(shabbatEnd, candleCustoms, language_); !note.empty())
    rows.push_back(std::move(note));
  return rows;
}

}  // namespace orelin
