#include "export/export_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/day_times.h"
#include "astro/shown_times.h"
#include "astro/time_texts.h"
#include "astro/zmanim.h"
#include "calendar/calendar_names.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/holiday_table.h"
#include "calendar/moon_texts.h"
#include "calendar/omer_days.h"
#include "calendar/prayers.h"
#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"
#include "learning/learning.h"
#include "places/cities.h"
#include "platform/format.h"
#include "platform/texts.h"

namespace orelin {
namespace {

constexpr std::string_view kShabbatSubject = N_("Shabbat ");
const TimeSpan kOneDay(1.0);
// All-day items keep the order of the day: the first at 08:00, personal dates half an hour apart.
constexpr TimeSpan kMorning = TimeSpan::FromParts(0, 8, 0, 0);
constexpr TimeSpan kPersonalDateStep = TimeSpan::FromParts(0, 0, 30, 0);
// A reminder of candle lighting comes this long before it, as the calendar file's timed items do.
constexpr TimeSpan kReminderLead = TimeSpan::FromParts(0, 0, 15, 0);
// An all-day item reminds at this hour of the evening before, or in the morning (kMorning).
constexpr TimeSpan kEveningBefore = TimeSpan::FromParts(0, 18, 0, 0);
// A moment before this hour is still of the night before.
constexpr TimeSpan kNightTurns = TimeSpan::FromParts(0, 6, 0, 0);

constexpr std::string_view kCandleLighting = N_("Candle lighting");
constexpr std::string_view kShabbatEnds = N_("Shabbat ends");
constexpr std::string_view kYomTovEnds = N_("Yom Tov ends");
constexpr std::string_view kKiddushLevana = N_("Kiddush Levana");

constexpr std::array<std::string_view, kAppointmentKindCount> kKindNames = {
    "hebrew-date", "holiday", "yom-tov", "holiday-eve", "shabbat-eve", "shabbat", "personal"};

// The nearest whole second, so that equal times compare equal whatever sums made them.
CivilDateTime WholeSecond(CivilDateTime time) {
  return CivilDateTime(std::round(time.Days() * 86400.0) / 86400.0, time.GetStatus());
}

Appointment AllDay(CivilDateTime day, AppointmentKind kind, const SubjectTexts& subject,
                   TimeSpan timeOfDay, bool reminder) {
  Appointment item;
  item.day = day;
  item.kind = kind;
  item.subject = subject.shown;
  if (subject.english != subject.shown) item.englishSubject = subject.english;
  item.start = WholeSecond(day + timeOfDay);
  item.allDay = true;
  item.reminder = reminder;
  return item;
}

Appointment Timed(CivilDateTime day, AppointmentKind kind, const SubjectTexts& subject,
                  CivilDateTime start, CivilDateTime end, bool reminder) {
  Appointment item = AllDay(day, kind, subject, {}, reminder);
  item.start = WholeSecond(start);
  item.end = WholeSecond(end);
  item.allDay = false;
  return item;
}

// A moment of the evening (candle lighting, the end of Shabbat), which takes none of the user's
// time.
Appointment Moment(CivilDateTime day, AppointmentKind kind, const SubjectTexts& subject,
                   CivilDateTime at, bool reminder) {
  Appointment item = Timed(day, kind, subject, at, at, reminder);
  item.freeTime = true;
  return item;
}

SubjectTexts TextOf(std::string_view english, Language language) {
  return {std::string(english), std::string(Tr(language, english))};
}

std::string DateAndTime(CivilDateTime time, Language language) {
  return ShortCivilDate(language, time, CivilYearShown::no) + ' ' +
         FormatClockTime(time, {.showSeconds = false, .use24Hour = true});
}

// The rows of the holiday table that are not of their flags' kind, by their title.
struct TitledKind {
  std::string_view titleStart;
  ItemKind kind;
};
constexpr std::array<TitledKind, 9> kTitledKinds = {{
    {"Erev ", ItemKind::yomTov},  // the eves of Yom Tov, whose candles begin it
    {"Fast Of Av", ItemKind::majorFast},
    {"Ardel's Birthday", ItemKind::commemoration},
    {"Gimel Tammuz", ItemKind::commemoration},
    {"Yom HaShoah", ItemKind::nationalDay},
    {"Yom HaZikaron", ItemKind::nationalDay},
    {"Yom HaAtzmaut", ItemKind::nationalDay},
    {"Yom Yerushalayim", ItemKind::nationalDay},
    {"Omer ", ItemKind::omer},
}};

// The day's readings belong to the items of the day itself: not to an evening's, which tell of
// the day that follows, nor to the personal, learning and moon items.
bool CarriesReadings(const Appointment& item) {
  if (!item.category || item.freeTime || item.kind == AppointmentKind::holidayEve ||
      item.kind == AppointmentKind::shabbatEve) {
    return false;
  }
  switch (*item.category) {
    case ItemKind::omer:
    case ItemKind::personal:
    case ItemKind::learning:
    case ItemKind::moon:
      return false;
    default:
      return true;
  }
}

}  // namespace

ItemKind HolidayItemKind(const HebrewDate& day) {
  const HolidayEntry* row = FindHolidayRow(day.holidayRow);
  if (!row) return ItemKind::minorHoliday;
  if (row->flags & HolidayFlag::yomTov) return ItemKind::yomTov;
  for (const TitledKind& titled : kTitledKinds)
    if (row->title.starts_with(titled.titleStart)) return titled.kind;
  return (row->flags & HolidayFlag::fast) ? ItemKind::minorFast : ItemKind::minorHoliday;
}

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
  return SunsetOf(source.dayTimes(day.Date()));
}

void ReadExportForm(const DisplayOptions& display, ExportOptions& options) {
  options.candleItems = display.exportCandleItems != 0;
  options.reminderEveningBefore = display.reminderEveningBefore != 0;
}

void WriteExportForm(const ExportOptions& options, DisplayOptions& display) {
  display.exportCandleItems = options.candleItems ? 1 : 0;
  display.reminderEveningBefore = options.reminderEveningBefore ? 1 : 0;
}

KiddushLevanaCustoms LevanaCustomsOf(const MinhagSettings& minhag) {
  return {.first = minhag.levanaAfterSevenDays ? LevanaFirstEvening::afterSevenDays
                                               : LevanaFirstEvening::afterThreeDays,
          .last = minhag.levanaUntilFifteenDays ? LevanaLastMoment::fifteenDays
                                                : LevanaLastMoment::halfMonth};
}

HanukkahLightingCustom HanukkahCustomOf(const MinhagSettings& minhag) {
  return minhag.hanukkahAtSunset ? HanukkahLightingCustom::sunset
                                 : HanukkahLightingCustom::nightfall;
}

std::string PersonalDateSubject(const PersonalDate& date, int hebrewYear, Language language) {
  const int yearsAgo = hebrewYear - int{date.hebrewYear};
  if (yearsAgo < 1) return date.name;
  const std::string year = HebrewYearNumber(language, date.hebrewYear);
  char ago[128];
  if (yearsAgo == 1) {
    std::snprintf(ago, sizeof ago, TrFormat(language, " (last year, in %s)"), year.c_str());
  } else {
    // The count comes last, so that a language with a word of its own for one count (the
    // Hebrew "שנתיים") may leave it out.
    // Translators: %1$s is the Hebrew year, %2$d the count of years; a plural form that stands
    // for one count alone may say it in words and leave %2$d out.
    std::snprintf(
        ago, sizeof ago,
        TrPlural(language, " (%2$d year ago, in %1$s)", " (%2$d years ago, in %1$s)", yearsAgo),
        year.c_str(), yearsAgo);
  }
  return date.name + ago;
}

ExportPlanner::ExportPlanner(ExportTimes times, ExportOptions options,
                             PersonalDateStore& personalDates)
    : times_(std::move(times)),
      options_(options),
      personalDates_(personalDates),
      customs_(CandleCustomsOf(times_.minhag, times_.cityCandleMinutes)),
      levana_(LevanaCustomsOf(times_.minhag)),
      hanukkah_(HanukkahCustomOf(times_.minhag)),
      calendar_(ScheduleOfDiasporaFlag(times_.minhag.isDiaspora)) {}

std::optional<Appointment> ExportPlanner::EveningBlock(CivilDateTime day, CandleLighting candles,
                                                       AppointmentKind kind,
                                                       const SubjectTexts& subject,
                                                       bool reminder) const {
  const auto lit = CandleLightingTime(candles, times_.dayTimes(day.Date()), customs_);
  if (!lit) return std::nullopt;
  const CivilDateTime midnight = day + kOneDay;
  // Candles lit after midnight leave this day nothing to cover: the next day's block begins at
  // its midnight.
  if (WholeSecond(*lit) >= midnight) return std::nullopt;
  return Timed(day, kind, subject, *lit, midnight, reminder);
}

std::optional<Appointment> ExportPlanner::DayBlock(const Evening& evening, CivilDateTime day,
                                                   AppointmentKind kind,
                                                   const SubjectTexts& subject) const {
  // A holy day followed by another does not end that evening: its block reaches the next one's
  // candle lighting, where that day's own block begins.
  const auto end =
      EveningStart(evening.candles, evening.todayIsHoly, times_.dayTimes(day.Date()), customs_);
  if (!end) return std::nullopt;
  // Measured from this day's midnight, so an end after the next midnight stays a long block.
  Appointment block = Timed(day, kind, subject, day, *end, false);
  // A block that ends with the day says why where the minutes stood in for the degrees.
  if (const HolyDayEnd ends = HolyDayEndOn(times_.dayTimes(day.Date()), customs_);
      evening.todayIsHoly && ends.time == end) {
    block.description = HolyDayEndNote(ends, customs_, options_.language);
  }
  return block;
}

std::string ExportPlanner::ShabbatSubject(const HebrewDate& shabbat, Language language) const {
  std::string subject(Tr(language, kShabbatSubject));
  if (IsYomTovOn(calendar_.Schedule(), shabbat.month, shabbat.day)) {
    // Without the Omer's count, which the Omer's own item gives when it is chosen.
    subject += HolidayText(shabbat, language, false);
  } else if (IsHolHaMoed(calendar_.Schedule(), shabbat.month, shabbat.day)) {
    // Its readings are Ki-Tissa with the festival's, no weekly portion.
    subject += Tr(language, "Hol Hamoed");
  } else {
    std::string readings = ReadingsText(language, shabbat, calendar_);
    if (readings.ends_with(' ')) readings.pop_back();
    subject += readings;
  }
  // A Shabbat with a name of its own keeps its portion before it: "Shabbat Tetzave - Shabbat
  // Zachor".
  if (const std::string_view special = SpecialShabbatText(language, shabbat, calendar_);
      !special.empty() && Wants(ItemKind::specialShabbat)) {
    subject.append(" - ").append(special);
  }
  return subject;
}

SubjectTexts ExportPlanner::ShabbatSubject(const HebrewDate& shabbat) const {
  return {ShabbatSubject(shabbat, Language::english), ShabbatSubject(shabbat, options_.language)};
}

SubjectTexts ExportPlanner::RoshHodeshSubject(const HebrewDate& day) const {
  const int month = MonthOfRoshHodesh(day);
  const auto subject = [&](Language language) {
    return std::string(Tr(language, "Rosh Hodesh")) + ' ' +
           std::string(HebrewMonthName(language, month, day.year));
  };
  return {subject(Language::english), subject(options_.language)};
}

std::string ExportPlanner::HolidayText(const HebrewDate& day, Language language,
                                       bool withOmer) const {
  const std::string text(HolidayTitle(language, day));
  if (withOmer && Wants(ItemKind::omer)) return text;
  const std::optional<CivilDateTime> date = calendar_.HebrewToCivil(day);
  const int omerDay = date ? OmerDayOf(*date, day, calendar_) : 0;
  return omerDay ? TitleWithoutOmer(text, OmerText(omerDay, language)) : text;
}

SubjectTexts ExportPlanner::HolidaySubject(const HebrewDate& day, bool withOmer) const {
  return {HolidayText(day, Language::english, withOmer),
          HolidayText(day, options_.language, withOmer)};
}

void ExportPlanner::PlanOmer(const Evening& evening, CivilDateTime day,
                             std::vector<Appointment>& out) const {
  if (!evening.tomorrow) return;
  const int count = OmerDayOf(day + kOneDay, *evening.tomorrow, calendar_);
  if (count == 0) return;
  Appointment item = AllDay(
      day, AppointmentKind::holiday,
      {OmerText(count, Language::english), OmerText(count, options_.language)}, kMorning, false);
  item.category = ItemKind::omer;
  item.description = Filled(TrFormat(options_.language, "Counted this evening: day %d."), count);
  out.push_back(std::move(item));
}

void ExportPlanner::PlanLearning(CivilDateTime day, std::vector<Appointment>& out) const {
  for (const LearningSchedule schedule : LearningSchedulesOfBits(options_.learningSchedules)) {
    const std::optional<Learning> learning = LearningOf(schedule, day, calendar_.Schedule());
    if (!learning) continue;
    out.push_back(AllDay(
        day, AppointmentKind::holiday,
        {LearningLine(*learning, Language::english), LearningLine(*learning, options_.language)},
        kMorning, false));
    out.back().category = ItemKind::learning;
  }
}

void ExportPlanner::PlanMoon(CivilDateTime day, std::vector<Appointment>& out) const {
  const std::optional<MonthMoon> moon = MoonOfDay(day).mevarchim;
  if (!moon) return;
  out.push_back(AllDay(day, AppointmentKind::holiday,
                       {MoladText(*moon, Language::english), MoladText(*moon, options_.language)},
                       kMorning, false));
  std::string announced = RoshHodeshAnnouncement(*moon, options_.language);
  std::replace(announced.begin(), announced.end(), '\n', ' ');
  out.back().description = announced + '.';
  out.back().category = ItemKind::moon;
}

std::string ExportPlanner::FastDescription(const Evening& evening, CivilDateTime day) const {
  if (!times_.placeOn) return {};
  const OccasionalZmanim kinds = OccasionalZmanimOn(evening.today, evening.tomorrow);
  if (!kinds.dawnFast && !kinds.eveningFastEnds) return {};
  const Language language = options_.language;
  const auto text = [language](std::optional<CivilDateTime> time) {
    return time ? FormatClockTime(*time, {.showSeconds = false, .use24Hour = true})
                : std::string(Tr(language, "no time that day"));
  };
  const Zmanim today = ZmanimOn(times_.placeOn(day), day, kinds, customs_);
  std::optional<CivilDateTime> begins = today.Time(Zman::fastBegins);
  const char* when = TrFormat(language, "Fast begins at %s, ends at %s.");
  if (kinds.eveningFastEnds) {
    // It began at sunset the evening before.
    const CivilDateTime eve = day - kOneDay;
    if (const std::optional<HebrewDate> before = calendar_.CivilToHebrew(eve)) {
      begins = ZmanimOn(times_.placeOn(eve), eve, OccasionalZmanimOn(*before, evening.today))
                   .Time(Zman::fastBegins);
    }
    when = TrFormat(language, "Fast begins the evening before at %s, ends at %s.");
  }
  return Format(when, text(begins).c_str(), text(today.Time(Zman::fastEnds)).c_str());
}

ExportPlanner::Covered ExportPlanner::PlanHoliday(const Evening& evening, CivilDateTime day,
                                                  std::vector<Appointment>& out) {
  Covered covered;
  const std::string fast = FastDescription(evening, day);
  const HebrewDate& hebrew = evening.today;
  const SubjectTexts title = HolidaySubject(hebrew);
  const bool yomTov = IsYomTov(hebrew);
  const bool full = options_.fullLengthYomTov && !options_.candleItems;
  // Without a sunset the holiday keeps its day as an all-day item instead of an invented time.
  if (yomTov && Wants(ItemKind::yomTov)) {
    if (auto block = full ? DayBlock(evening, day, AppointmentKind::yomTov, title) : std::nullopt) {
      out.push_back(std::move(*block));
      covered.day = true;
    } else {
      out.push_back(AllDay(day, AppointmentKind::yomTov, title, {}, false));
    }
    std::string& description = out.back().description;
    if (!fast.empty()) description = description.empty() ? fast : fast + "\n" + description;
    out.back().category = ItemKind::yomTov;
  }
  bool eveTakesTitle = false;
  if (evening.candles != CandleLighting::none &&
      IsYomTovOn(calendar_.Schedule(), evening.tomorrow->month, evening.tomorrow->day)) {
    // The eve of a weekday keeps its own name ("Erev Sukkot"); the evening that ends Shabbat or
    // a first day is named for the day it begins ("Rosh Hashana - day 2").
    // A day of a kind left out leaves the eve the name of the day it begins.
    eveTakesTitle =
        !evening.todayIsHoly && !title.english.empty() && Wants(HolidayItemKind(hebrew));
    const SubjectTexts subject = eveTakesTitle ? title : HolidaySubject(*evening.tomorrow);
    const ItemKind kind = ItemKind::yomTov;
    // With candle lighting an item of its own, the reminder is that item's.
    const bool reminder = options_.setReminder && !evening.todayIsHoly && !options_.candleItems;
    const std::size_t before = out.size();
    if (!Wants(kind)) {
      // Left out, the eve covers nothing, so that Shabbat's own evening can stand for it.
    } else if (auto block = full ? EveningBlock(day, evening.candles, AppointmentKind::holidayEve,
                                                subject, reminder)
                                 : std::nullopt) {
      out.push_back(std::move(*block));
      covered.evening = true;
    } else if (!evening.todayIsHoly && (eveTakesTitle || !options_.candleItems)) {
      // A holy day's own all-day item stands for its evening; the next day has its own. Beside
      // an item of candle lighting, which names what it begins, an eve is an item only by its
      // own name ("Erev Sukkot").
      Appointment item = AllDay(day, AppointmentKind::holidayEve, subject, {}, reminder);
      if (reminder) {
        const auto lit = CandleLightingTime(evening.candles, times_.dayTimes(day.Date()), customs_);
        item.alarm = lit ? WholeSecond(*lit - kReminderLead) : WholeSecond(day + kMorning);
      }
      out.push_back(std::move(item));
    }
    if (out.size() > before) out.back().category = kind;
  }
  // A plain day of the Omer has no title of its own: PlanOmer counts it.
  if (!yomTov && !eveTakesTitle && FindHolidayRow(hebrew.holidayRow) &&
      HolidayItemKind(hebrew) != ItemKind::omer && Wants(HolidayItemKind(hebrew))) {
    out.push_back(AllDay(day, AppointmentKind::holiday, title, kMorning, false));
    out.back().description = fast;
    out.back().category = HolidayItemKind(hebrew);
  }
  // Rosh Hodesh is an item of its own, also where the day has a title (the Omer, Hanukkah).
  if (IsRoshHodeshOfMonth(hebrew) && Wants(ItemKind::roshHodesh)) {
    out.push_back(
        AllDay(day, AppointmentKind::holiday, RoshHodeshSubject(hebrew), kMorning, false));
    out.back().category = ItemKind::roshHodesh;
  }
  if (Wants(ItemKind::omer)) PlanOmer(evening, day, out);
  return covered;
}

void ExportPlanner::PlanShabbat(const Evening& evening, CivilDateTime day, Covered covered,
                                std::vector<Appointment>& out) {
  if (!Wants(ItemKind::candles)) {
    // Without the Shabbat items, a Shabbat with a name of its own still has it, all day.
    if (evening.today.weekday != kShabbat || !Wants(ItemKind::specialShabbat)) return;
    const auto special = [&](Language language) {
      return std::string(SpecialShabbatText(language, evening.today, calendar_));
    };
    if (special(Language::english).empty()) return;
    out.push_back(AllDay(day, AppointmentKind::holiday,
                         {special(Language::english), special(options_.language)}, kMorning,
                         false));
    out.back().category = ItemKind::specialShabbat;
    return;
  }
  if (options_.candleItems) {
    PlanCandleMoments(evening, day, out);
    return;
  }
  std::optional<Appointment> block;
  if (evening.tomorrow && evening.tomorrow->weekday == kShabbat && !covered.evening) {
    block = EveningBlock(day, evening.candles, AppointmentKind::shabbatEve,
                         ShabbatSubject(*evening.tomorrow),
                         options_.setReminder && !evening.todayIsHoly);
  } else if (evening.today.weekday == kShabbat && !covered.day) {
    block = DayBlock(evening, day, AppointmentKind::shabbatDay, ShabbatSubject(evening.today));
  }
  if (block) {
    block->category = ItemKind::candles;
    out.push_back(std::move(*block));
  }
}

SubjectTexts ExportPlanner::HolyDaySubject(const HebrewDate& day) const {
  // Without the Omer's count, so that a choice of the Omer leaves these items as they are.
  return day.weekday == kShabbat ? ShabbatSubject(day) : HolidaySubject(day, false);
}

void ExportPlanner::PlanCandleMoments(const Evening& evening, CivilDateTime day,
                                      std::vector<Appointment>& out) {
  const Language language = options_.language;
  const HebrewDate& today = evening.today;
  // Shabbat's own item, unless the day's Yom Tov item stands for it.
  if (today.weekday == kShabbat && !(IsYomTov(today) && Wants(ItemKind::yomTov))) {
    out.push_back(AllDay(day, AppointmentKind::shabbatDay, ShabbatSubject(today), kMorning, false));
    out.back().category = ItemKind::candles;
  }
  if (evening.candles != CandleLighting::none) {
    const auto lit = CandleLightingTime(evening.candles, times_.dayTimes(day.Date()), customs_);
    if (!lit) return;
    const bool shabbat = evening.tomorrow->weekday == kShabbat;
    out.push_back(Moment(day, shabbat ? AppointmentKind::shabbatEve : AppointmentKind::holidayEve,
                         TextOf(kCandleLighting, language), *lit,
                         options_.setReminder && !evening.todayIsHoly));
    out.back().description = HolyDaySubject(*evening.tomorrow).shown;
    out.back().category = ItemKind::candles;
  } else if (evening.todayIsHoly) {
    // Named for the day that ends, Shabbat where it is Shabbat: the moment Havdalah may be said.
    const HolyDayEnd ends = HolyDayEndOn(times_.dayTimes(day.Date()), customs_);
    if (!ends.time) return;
    const bool shabbat = today.weekday == kShabbat;
    out.push_back(Moment(day, shabbat ? AppointmentKind::shabbatDay : AppointmentKind::yomTov,
                         TextOf(shabbat ? kShabbatEnds : kYomTovEnds, language), *ends.time,
                         false));
    // Where the minutes stood in for the degrees, the item says why, as the day view does.
    out.back().description = HolyDaySubject(today).shown;
    if (std::string note = HolyDayEndNote(ends, customs_, language); !note.empty())
      out.back().description.append("\n").append(note);
    out.back().category = ItemKind::candles;
  }
}

void ExportPlanner::PlanHanukkah(const Evening& evening, CivilDateTime day,
                                 std::vector<Appointment>& out) const {
  const int kislevLength =
      calendar_.MonthLength(HebrewDate::FromParts(evening.today.year, kKislev, 1));
  const int candles = HanukkahCandlesOnEvening(evening.today, kislevLength);
  if (candles == 0) return;
  const bool shabbat = evening.today.weekday == kShabbat;
  const auto lit = HanukkahLightingTime(evening.candles, shabbat, times_.dayTimes(day.Date()),
                                        customs_, hanukkah_);
  if (!lit) return;
  const auto subject = [candles](Language language) {
    if (candles == 1) return std::string(Tr(language, "Hanukkah: first candle"));
    return Filled(TrPlural(language, "Hanukkah: %d candle", "Hanukkah: %d candles", candles),
                  candles);
  };
  const std::string_view when =
      shabbat                                         ? N_("Lit once Shabbat has ended.")
      : evening.candles == CandleLighting::shabbatEve ? N_("Lit before the Shabbat candles.")
      : hanukkah_ == HanukkahLightingCustom::sunset   ? N_("Lit at sunset.")
                                                      : N_("Lit at nightfall.");
  out.push_back(Moment(day, AppointmentKind::holiday,
                       {subject(Language::english), subject(options_.language)}, *lit, false));
  out.back().description = Tr(options_.language, when);
  out.back().category = ItemKind::candles;
}

void ExportPlanner::PlanKiddushLevana(const HebrewDate& hebrew, CivilDateTime day,
                                      std::vector<Appointment>& out) const {
  if (!times_.placeOn) return;
  // The window opens 3 or 7 days after the molad, which is at most a day before the month
  // begins: always within the month.
  const std::optional<MonthMoon> moon = MoonOfMonth(hebrew.year, hebrew.month);
  if (!moon) return;
  const KiddushLevanaWindow window = KiddushLevanaOf(moon->molad, levana_);
  const CurrentPlace place = times_.placeOn(day);
  CivilDateTime from = EarliestShown(OnClockOf(UniversalTimeOf(window.from), place), Whole::minute);
  const CivilDateTime until =
      LatestShown(OnClockOf(UniversalTimeOf(window.until), place), Whole::minute);
  if (from.Date().Days() != day.Days()) return;
  // The blessing is said at night: a first moment by day opens that day's evening, at nightfall.
  if (from - day >= kNightTurns) {
    const auto nightfall = times_.dayTimes(day).Time(DayEvent::dusk);
    if (nightfall && *nightfall > from && *nightfall < until) from = *nightfall;
  }
  const Language language = options_.language;
  out.push_back(
      Timed(day, AppointmentKind::holiday, TextOf(kKiddushLevana, language), from, until, false));
  out.back().freeTime = true;
  out.back().description =
      Filled(TrFormat(language, "The blessing of the new moon of %s, from %s until %s."),
             std::string(HebrewMonthName(language, moon->month, moon->year)),
             DateAndTime(from, language), DateAndTime(until, language));
  out.back().category = ItemKind::moon;
}

CivilDateTime ExportPlanner::AllDayReminder(CivilDateTime day,
                                            std::optional<CivilDateTime> dayBegins) const {
  if (!options_.reminderEveningBefore) return WholeSecond(day + kMorning);
  const CivilDateTime evening = day - kOneDay + kEveningBefore;
  return WholeSecond(dayBegins && *dayBegins > evening ? *dayBegins : evening);
}

void ExportPlanner::PlanPersonalDates(const HebrewDate& hebrew, CivilDateTime day,
                                      std::vector<Appointment>& out) {
  // No reminder rings on Shabbat or Yom Tov.
  const bool reminder = options_.setReminder && !IsYomTov(hebrew) && hebrew.weekday != kShabbat;
  // The reminder of the evening before waits for a Shabbat or Yom Tov of that evening to end.
  std::optional<CivilDateTime> dayBegins;
  if (reminder) {
    const CivilDateTime eve = day - kOneDay;
    if (const std::optional<HebrewDate> before = calendar_.CivilToHebrew(eve);
        before && IsHolyDay(*before, calendar_.Schedule())) {
      dayBegins = EveningStart(CandleLightingOf(*before, hebrew, calendar_.Schedule()),
                               IsHolyDay(*before, calendar_.Schedule()),
                               times_.dayTimes(eve.Date()), customs_);
    }
  }
  TimeSpan timeOfDay = kMorning;
  std::size_t position = 0;
  while (const PersonalDate* date = personalDates_.FindNextOnDay(hebrew, position)) {
    const SubjectTexts subject{PersonalDateSubject(*date, hebrew.year),
                               PersonalDateSubject(*date, hebrew.year, options_.language)};
    Appointment item = AllDay(day, AppointmentKind::personal, subject, timeOfDay, reminder);
    item.description = date->notes;
    item.category = ItemKind::personal;
    if (reminder) item.alarm = AllDayReminder(day, dayBegins);
    out.push_back(std::move(item));
    timeOfDay = timeOfDay + kPersonalDateStep;
  }
}

std::vector<Appointment> ExportPlanner::PlanDay(CivilDateTime day) {
  day = day.Date();
  std::vector<Appointment> out;
  const std::optional<HebrewDate> today = calendar_.CivilToHebrew(day);
  if (!today) return out;
  const HebrewDate& hebrew = *today;
  const std::optional<HebrewDate> next = calendar_.CivilToHebrew(day + kOneDay);
  // The calendar's last day has no next day: its evening begins nothing.
  const Evening evening{.today = hebrew,
                        .tomorrow = next,
                        .candles = next ? CandleLightingOf(hebrew, *next, calendar_.Schedule())
                                        : CandleLighting::none,
                        .todayIsHoly = IsHolyDay(hebrew, calendar_.Schedule())};
  if (options_.exportAllDays) {
    const SubjectTexts subject{HebrewDateText(hebrew), HebrewDateText(options_.language, hebrew)};
    out.push_back(AllDay(day, AppointmentKind::hebrewDate, subject, kMorning, false));
  }
  const Covered covered = options_.exportHolidays ? PlanHoliday(evening, day, out) : Covered{};
  if (options_.exportShabbats && Wants(ItemKind::candles)) PlanHanukkah(evening, day, out);
  if (options_.exportShabbats) PlanShabbat(evening, day, covered, out);
  if (options_.exportPersonalDates && Wants(ItemKind::personal))
    PlanPersonalDates(hebrew, day, out);
  if (Wants(ItemKind::learning)) PlanLearning(day, out);
  if (Wants(ItemKind::moon)) {
    PlanMoon(day, out);
    PlanKiddushLevana(hebrew, day, out);
  }
  // Every item says which day it is and where its times are from; the day's own items, its
  // readings.
  const std::string date = HebrewDateText(options_.language, hebrew);
  std::string readings = ReadingsText(options_.language, hebrew, calendar_);
  if (readings.ends_with(' ')) readings.pop_back();
  if (!readings.empty()) readings = Filled(TrFormat(options_.language, "Readings: %s"), readings);
  for (Appointment& item : out) {
    item.location = times_.place;
    if (item.kind == AppointmentKind::hebrewDate) continue;
    if (!readings.empty() && CarriesReadings(item))
      item.description += (item.description.empty() ? "" : "\n") + readings;
    item.description += (item.description.empty() ? "" : "\n") + date;
  }
  return out;
}

}  // namespace orelin
