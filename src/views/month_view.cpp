/*
 * Composes a civil month as a page of plain data: titles, weekday heads, footer and a cell for
 * each day, ready to be drawn. ComposeMonth sets up the words and the grid, then has one
 * MonthComposer fill the cells in date order, because a cell needs the Hebrew date before it to
 * know whether to name the month. The Hebrew title is read off the finished cells, so it comes
 * after them. MonthViewModel keeps a page together with the source it came from and composes the
 * whole page again on a step or a new source; when that fails, the old page stays.
 */
#include "views/month_view.h"

#include <string_view>

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "calendar/calendar_names.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/holiday_table.h"
#include "calendar/omer_days.h"
#include "calendar/prayers.h"
#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"
#include "platform/texts.h"
#include "views/day_views.h"
#include "views/learning_rows.h"
#include "views/moon_prayer_rows.h"
#include "views/number_text.h"
#include "views/place_times.h"
#include "views/visible_text.h"

namespace orelin {
namespace {

// The words of a page, in English the keys of their translations in the context "month page".
struct MonthWords {
  // January stands at index 0, so a month number is looked up as month - 1.
  std::array<std::string_view, 12> months;
  // Sunday comes first, the same order from which the page's firstColumn is counted.
  std::array<std::string_view, kMonthColumns> weekdays;
  std::string_view roshHodesh;
  std::string_view candles;       // before the time
  std::string_view candlesAfter;  // before the time, when they are lit from an existing flame
  std::string_view shabbatEnd;    // before the time
  std::string_view yomTovEnd;
  std::string_view israel;
  std::string_view diaspora;
  // The footer's texts around the candle minutes, the end minutes and the calendar's name.
  std::array<std::string_view, 4> footer;
  // In place of the end minutes and the text after them, where Shabbat and Yom Tov end by the
  // sun's depression: a format of the degrees.
  std::string_view footerEndByDegrees;
};

// Translations are looked up under this context, so it has to equal the one written in the NC_
// marks below.
constexpr const char* kPage = "month page";
// The values are given by position and must follow the order of the members of MonthWords; two
// texts swapped would still compile.
constexpr MonthWords kEnglish = {
    {NC_("month page", "January"), NC_("month page", "February"), NC_("month page", "March"),
     NC_("month page", "April"), NC_("month page", "May"), NC_("month page", "June"),
     NC_("month page", "July"), NC_("month page", "August"), NC_("month page", "September"),
     NC_("month page", "October"), NC_("month page", "November"), NC_("month page", "December")},
    {NC_("month page", "Sunday"), NC_("month page", "Monday"), NC_("month page", "Tuesday"),
     NC_("month page", "Wednesday"), NC_("month page", "Thursday"), NC_("month page", "Friday"),
     NC_("month page", "Shabbat")},
    NC_("month page", "Rosh Hodesh"),
    NC_("month page", "Candles"),
    NC_("month page", "Candles after"),
    NC_("month page", "Shabbat ends"),
    NC_("month page", "Yom Tov ends"),
    NC_("month page", "Israel"),
    NC_("month page", "Diaspora"),
    {NC_("month page", "Candle lighting "),
     NC_("month page", " min before sunset. Shabbat and Yom Tov end "),
     NC_("month page", " min after sunset. Holidays and readings of the "),
     NC_("month page", " calendar.")},
    NC_("month page", "with the sun %s° below the horizon. Holidays and readings of the "),
};

MonthWords WordsOf(Language language) {
  MonthWords words = kEnglish;
  // Each text is the lookup key and also the place its translation goes, so a field must pass
  // through here once: a second pass would look up a translated text.
  const auto translate = [language](std::string_view& text) { text = TrIn(language, kPage, text); };
  for (std::string_view& month : words.months)
    translate(month);
  for (std::string_view& weekday : words.weekdays)
    translate(weekday);
  for (std::string_view* text :
       {&words.roshHodesh, &words.candles, &words.candlesAfter, &words.shabbatEnd, &words.yomTovEnd,
        &words.israel, &words.diaspora})
    translate(*text);
  for (std::string_view& part : words.footer)
    translate(part);
  // This one is a format with a %s that Footer fills in, so it goes through the format lookup. The
  // view covers a whole literal, which makes data() null-terminated.
  words.footerEndByDegrees = TrFormatIn(language, kPage, words.footerEndByDegrees.data());
  return words;
}

// A wall calendar names the two Adars of a leap year apart.
std::string MonthName(int month, int year, Language language) {
  // A month number out of range gives a question mark instead of reaching the name lookup.
  if (month < 1 || month > kMonthCount) return "?";
  return std::string(HebrewMonthNameApart(language, month, year));
}

// The readings of a Shabbat in the page's language, separated by blanks, with its special
// name after them when special Shabbatot are shown.
std::string PortionOf(const HebrewDate& day, const HebrewCalendar& calendar, Language language,
                      bool special) {
  // Needed for the call below, but its text is not used: the names are gathered again in the
  // page's language.
  std::string english;
  if (!ReadingsText(day, english, calendar)) return {};
  // ReadingsText has filled the year's readings; they are read by number for their names.
  const Outcome<HebrewDateLocation> where = calendar.LocateHebrewDate(day);
  if (!where) return {};
  const Readings& readings =
      calendar.Table().Record(where->slot).days[static_cast<std::size_t>(where->dayIndex)].readings;
  std::string text;
  for (std::uint8_t reading : readings) {
    // Values from kReadingCount up stand for no reading and would index past the names.
    if (reading >= kReadingCount) continue;
    if (!text.empty()) text += ' ';
    text += TrIn(language, "portion", ReadingNames[reading]);
  }
  const std::string_view name = special ? SpecialShabbatText(language, day, calendar) : "";
  return name.empty() ? text : text + ", " + std::string(name);
}

bool IsFast(const HebrewDate& day) {
  // A day without a holiday row is no fast; the null test has to come before the flags are read.
  const HolidayEntry* row = FindHolidayRow(day.holidayRow);
  return row && (row->flags & HolidayFlag::fast) != 0;
}

bool SameDay(CivilDateTime a, CivilDateTime b) {
  // Two invalid dates do not count as the same day, so a source whose `today` is not valid marks
  // no square. Times of day are ignored.
  return a.IsValid() && b.IsValid() && a.Date() == b.Date();
}

// Holds what the cells of one page share, so that the words, the calendar and the candle customs
// are set up once and not for each day.
class MonthComposer {
 public:
  explicit MonthComposer(const MonthSource& source)
      : source_(source),
        words_(WordsOf(source.language)),
        calendar_(ScheduleOfDiasporaFlag(source.minhag.isDiaspora)),
        candleCustoms_(CandleCustomsOf(source.minhag, source.city)) {}

  // `previous` is the Hebrew date of the square before, or null for the first square and after a
  // day without one; with null the month is named.
  MonthCell Cell(CivilDateTime date, const HebrewDate* previous) {
    MonthCell cell;
    cell.date = date;
    cell.civilDay = date.Day();
    cell.shabbat = date.DayOfWeek() == kShabbat;
    cell.today = SameDay(date, source_.today);
    cell.shown = SameDay(date, source_.shown);
    if (IsCoveredDay(date)) cell.hebrew = calendar_.CivilToHebrew(date);
    // A day outside the calendar keeps its civil number and the Shabbat, today and shown marks;
    // everything below needs the Hebrew date.
    if (!cell.hebrew) return cell;
    const HebrewDate day = *cell.hebrew;
    const Language language = source_.language;
    cell.hebrewDay = HebrewDayNumber(language, day.day);
    if (!previous || previous->month != day.month)
      cell.hebrewMonth = MonthName(day.month, day.year, language);
    cell.yomTov = IsYomTov(day);
    cell.fast = IsFast(day);
    // Rosh Hashana is not called Rosh Hodesh, though it begins a month.
    cell.roshHodesh = IsRoshHodeshOfMonth(day);

    const ItemKinds kinds = source_.kinds;
    // The number is kept even when the Omer kind is switched off; the kind decides only about the
    // text.
    cell.omerDay = OmerDayOf(date, day, calendar_);
    if (cell.omerDay && HasKind(kinds, ItemKind::omer))
      cell.omer = OmerText(cell.omerDay, language);
    // The square writes the Omer on a line of its own, and no title for a day without a row of
    // its own (the eve of Hanukkah).
    const std::string title =
        ShownTitle(language, day, calendar_, kinds & ~KindBit(ItemKind::omer));
    if (!title.empty() && !HolidayTitle(day).empty()) cell.events.push_back(title);
    if (cell.roshHodesh && HasKind(kinds, ItemKind::roshHodesh))
      cell.events.emplace_back(words_.roshHodesh);
    if (cell.shabbat)
      cell.portion = PortionOf(day, calendar_, language, HasKind(kinds, ItemKind::specialShabbat));

    const CandleLighting candles = CandleLightingOn(date, calendar_);
    const bool holy = cell.shabbat || IsHolyDay(day, calendar_.Schedule());
    // Sun times are worked out only for days that can carry a candle or an end line, and not for
    // an ordinary weekday.
    if (HasKind(kinds, ItemKind::candles) && (candles != CandleLighting::none || holy)) {
      const DayTimes times = SunTimesOn(date);
      // Lighting takes precedence over an end, so a square has one of the two lines at most. When
      // no time can be found, neither is written.
      if (candles != CandleLighting::none) {
        if (const auto lit = CandleLightingTime(candles, times, candleCustoms_))
          cell.candles =
              std::string(LitAfterNightfall(candles) ? words_.candlesAfter : words_.candles) + ' ' +
              Clock(*lit);
      } else if (const auto end = HolyDayEndOn(times, candleCustoms_).time) {
        // A holy day followed by another has its end in the next one's candle lighting.
        const std::string_view label = cell.shabbat ? words_.shabbatEnd : words_.yomTovEnd;
        // Shabbat gives the label when the day is Yom Tov as well.
        cell.holyDayEnd = std::string(label) + ' ' + Clock(*end);
      }
    }

    if (source_.personalDates && HasKind(kinds, ItemKind::personal)) {
      // The search resumes from this position after each hit, so it has to live outside the loop;
      // a null result ends it. Names come from the user, hence the treatment of control
      // characters.
      std::size_t position = 0;
      while (const PersonalDate* personal = source_.personalDates->FindNextOnDay(day, position))
        cell.personal.push_back(WithVisibleControls(personal->name));
    }

    if (HasKind(kinds, ItemKind::learning)) {
      // The square takes the text without the schedule's title; the order of the chosen schedules
      // is kept.
      for (const LearningRow& row :
           LearningRows(date, source_.learning, calendar_.Schedule(), language))
        cell.learning.push_back(row.text);
    }

    // The flag decides the mark and is also handed to MoonAndPrayerRows, which is called either
    // way for its other rows.
    const bool moon = HasKind(kinds, ItemKind::moon);
    if (moon) cell.moonMark = MoonMarkOf(MoonOfDay(date));
    const CurrentPlace place =
        PlaceOfCity(source_.city, date, source_.zoneRules, SunriseHeightOf(source_.minhag));
    for (const std::string& row :
         MoonAndPrayerRows(date, calendar_, language,
                           {.place = place, .style = InLanguage(source_.timeStyle, language)},
                           LevanaCustomsOf(source_.minhag), moon)) {
      // The line break goes before every row but the first, so the tooltip neither starts nor ends
      // with an empty line.
      cell.tooltip += (cell.tooltip.empty() ? "" : "\n") + row;
    }
    // Hanukkah's candles of the evening, at the times the day view gives them.
    if (HanukkahCandlesOnEvening(
            day, calendar_.MonthLength(HebrewDate::FromParts(day.year, kKislev, 1))) > 0) {
      // Kislev's length matters to the test above because Hanukkah starts on 25 Kislev and runs
      // into Tevet: its eighth day is 2 Tevet after a Kislev of 30 days and 3 Tevet after one of
      // 29.
      const DayTimes times(place, date, CustomsOf(source_.minhag), MoonTimes::skipped);
      cell.tooltip += (cell.tooltip.empty() ? "" : "\n") +
                      HanukkahCandlesRowOn(date, calendar_, times, candleCustoms_,
                                           HanukkahCustomOf(source_.minhag), language,
                                           InLanguage(source_.timeStyle, language));
    }
    return cell;
  }

  // With 18 candle minutes, the 72-minute rule and the diaspora calendar, the English footer reads
  // "Candle lighting 18 min before sunset. Shabbat and Yom Tov end 72 min after sunset. Holidays
  // and readings of the Diaspora calendar."
  std::string Footer() const {
    const bool israel = calendar_.Schedule() == CalendarSchedule::israel;
    const auto& parts = words_.footer;
    // The end as the rule has it; on a night the sun stays above the degrees the minutes hold,
    // which the page does not repeat.
    const HolyDayEndCustom& end = candleCustoms_.end;
    std::string ends;
    switch (end.rule) {
      case HolyDayEndRule::minutes:
        ends = NumberText(end.minutes, ".") + std::string(parts[2]);
        break;
      case HolyDayEndRule::seventyTwoMinutes:
        ends = NumberText(72, ".") + std::string(parts[2]);
        break;
      case HolyDayEndRule::degrees:
        // This format already holds the words up to the calendar's name, so parts[2], which speaks
        // of minutes, is left out.
        ends = Filled(words_.footerEndByDegrees.data(), NumberText(end.degrees, "."));
        break;
    }
    return std::string(parts[0]) + NumberText(candleCustoms_.candleLightingMinutes, ".") +
           std::string(parts[1]) + ends + std::string(israel ? words_.israel : words_.diaspora) +
           std::string(parts[3]);
  }

  std::string Place() const {
    const std::string zone = CityZoneName(source_.city);
    // Names from files and the settings: a U+202E in one would turn the page's footer round.
    std::string place = WithVisibleControls(CityNameIn(source_.language, source_.city));
    // A city without a zone name gets no empty parentheses.
    if (!zone.empty()) place += " (" + zone + ")";
    return place;
  }

 private:
  DayTimes SunTimesOn(CivilDateTime date) const {
    return SunTimesInCity(source_.city, date, source_.zoneRules, source_.minhag);
  }

  std::string Clock(CivilDateTime time) const { return source_.ClockText(time); }

  // A reference, not a copy: the source has to outlive the composer.
  const MonthSource& source_;
  const MonthWords words_;
  HebrewCalendar calendar_;
  CandleCustoms candleCustoms_;
};

// "Nisan - Iyar 5786", or "Elul 5786 - Tishri 5787" across a Hebrew new year.
std::string HebrewTitle(const std::vector<MonthCell>& cells, Language language) {
  // The pointers lead into `cells`, which stays unchanged while the title is built.
  std::vector<const HebrewDate*> starts;
  for (const MonthCell& cell : cells) {
    if (!cell.hebrew) continue;
    // A civil month can touch three Hebrew months: 31 days may hold the last day of one, a whole
    // month of 29 days and the first day of a third. The title then has three names.
    if (starts.empty() || starts.back()->month != cell.hebrew->month)
      starts.push_back(&*cell.hebrew);
  }
  if (starts.empty()) return {};
  std::string title;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const HebrewDate& start = *starts[i];
    if (i > 0) {
      // A year is written before the dash only where the next month has another one; the last year
      // is added at the end.
      if (starts[i - 1]->year != start.year)
        title += ' ' + HebrewYearNumber(language, starts[i - 1]->year);
      title += " - ";
    }
    title += MonthName(start.month, start.year, language);
  }
  return title + ' ' + HebrewYearNumber(language, starts.back()->year);
}

}  // namespace

const MonthCell* MonthPage::CellAt(int row, int column) const {
  if (row < 0 || column < 0 || column >= kMonthColumns) return nullptr;
  // With the first day in column 3, row 0 column 3 is cell 0 and row 1 column 0 is cell 4; row 0
  // column 2 gives -1, a blank square, and so null.
  const int index = row * kMonthColumns + column - firstColumn;
  if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
  return &cells[static_cast<std::size_t>(index)];
}

std::string MonthSource::ClockText(CivilDateTime time) const {
  return FormatClockTime(time, InLanguage(timeStyle, language));
}

std::optional<MonthPage> ComposeMonth(int year, int month, const MonthSource& source) {
  const CivilDateTime first = CivilDateTime::FromParts(year, month, 1);
  if (!first.IsValid()) return std::nullopt;
  const CivilMonth next = StepMonth({year, month}, 1);
  // The length is the distance between two month starts in day numbers, so leap years need no case
  // of their own, and the next month need not be a valid CivilDateTime.
  const int days = static_cast<int>(DaysFromCivil(next.year, static_cast<unsigned>(next.month), 1) -
                                    DaysFromCivil(year, static_cast<unsigned>(month), 1));
  const MonthWords words = WordsOf(source.language);

  MonthPage page;
  page.year = year;
  page.month = month;
  page.language = source.language;
  page.title =
      std::string(words.months[static_cast<std::size_t>(month - 1)]) + ' ' + std::to_string(year);
  for (std::size_t c = 0; c < kMonthColumns; ++c)
    page.weekdays[c] = words.weekdays[c];
  // DayOfWeek counts from 1 for Sunday, while columns count from 0.
  page.firstColumn = first.DayOfWeek() - 1;
  // Rounds up to whole weeks: 31 days from column 6 give (6 + 31 + 6) / 7 = 6 rows, and 28 days
  // from column 0 give 34 / 7 = 4.
  page.rowCount = (page.firstColumn + days + kMonthColumns - 1) / kMonthColumns;

  MonthComposer composer(source);
  page.cells.reserve(static_cast<std::size_t>(days));
  for (int i = 0; i < days; ++i) {
    // Points into the last cell; Cell has finished with it before push_back adds the new one.
    const HebrewDate* previous =
        page.cells.empty() || !page.cells.back().hebrew ? nullptr : &*page.cells.back().hebrew;
    page.cells.push_back(composer.Cell(first + TimeSpan(i), previous));
  }
  page.hebrewTitle = HebrewTitle(page.cells, source.language);
  page.place = composer.Place();
  page.footer = composer.Footer();
  return page;
}

// The day shown, today and the personal dates are not set here; the caller adds them.
MonthSource MonthSourceOf(const RegistryStore& registry) {
  MonthSource source;
  source.minhag.Load(registry);
  source.city = LoadChosenCity(registry).city;
  source.zoneRules = LoadZoneRules(registry);
  DisplayOptions options;
  options.Load(registry);
  source.language = ChosenLanguage(LoadLanguageSetting(registry));
  // The language has to be known before the options are fitted to it, and the time style, learning
  // and kinds below are read from the fitted options.
  options = ForLanguage(options, registry, source.language);
  source.timeStyle = {.showSeconds = false, .use24Hour = options.europe};
  source.learning = LearningSchedulesOfBits(static_cast<std::uint32_t>(options.learningShown));
  source.kinds = ViewKindsOf(options);
  return source;
}

CivilMonth StepMonth(CivilMonth from, int step) {
  // Months are counted from January of year 0: December 2024 plus 1 is 24300, which gives year
  // 2025 and month 1.
  const int index = from.year * 12 + (from.month - 1) + step;
  // Division in C++ rounds toward zero, so a negative index is shifted to round down: -1 gives
  // year -1 and month 12, not year 0 and month 0.
  const int year = index >= 0 ? index / 12 : (index - 11) / 12;
  return {year, index - year * 12 + 1};
}

MonthViewModel::MonthViewModel(CivilDateTime shown, MonthSource source)
    : source_(std::move(source)) {
  source_.shown = shown;
  // The month of an invalid date cannot be composed; January 2000 stands in, so that there is a
  // page to show.
  if (!Compose({shown.Year(), shown.Month()})) Compose({2000, 1});
}

bool MonthViewModel::Compose(CivilMonth month) {
  std::optional<MonthPage> page = ComposeMonth(month.year, month.month, source_);
  if (!page) return false;
  // Month and page change together and only after success, so they always belong to each other.
  month_ = month;
  page_ = std::move(*page);
  return true;
}

bool MonthViewModel::Step(int months) {
  const CivilMonth target = StepMonth(month_, months);
  // A month the calendar does not reach at all shows nothing worth stepping to.
  const CivilDateTime first = CivilDateTime::FromParts(target.year, target.month, 1);
  const CivilMonth after = StepMonth(target, 1);
  const CivilDateTime last = CivilDateTime::FromParts(after.year, after.month, 1) - TimeSpan(1);
  const CoveredDayRange covered = CoveredDays();
  // One covered day is enough to reach a month; its other squares then show just their civil side.
  if (!first.IsValid() || !last.IsValid() || last < covered.first || first > covered.last)
    return false;
  return Compose(target);
}

void MonthViewModel::SetSource(MonthSource source) {
  // Saved before the move overwrites it: the day shown belongs to this model, and the one in the
  // new source is ignored. The month stays where the user has stepped to.
  const CivilDateTime shown = source_.shown;
  source_ = std::move(source);
  source_.shown = shown;
  Compose(month_);
}

std::optional<CivilDateTime> MonthViewModel::DayAt(int row, int column) const {
  const MonthCell* cell = page_.CellAt(row, column);
  // Blank squares and days without a Hebrew date give nothing, so a picked day is one the calendar
  // covers.
  if (!cell || !cell->hebrew) return std::nullopt;
  return cell->date;
}

}  // namespace orelin
