/*
 * Composes the extra text rows of a civil day: its prayers, its moon and its Hanukkah candles. The
 * row builders append to one vector in the order the rows are shown, and each entry point returns
 * nothing when the calendar has no Hebrew date for the day. MoonAndPrayerRows takes the prayers
 * first, then goes through the two Hebrew months given by MonthsAround; KiddushLevanaRows makes
 * the same pass for the blessing's rows alone. HanukkahCandlesRowOn works out count and time and
 * leaves the wording to HanukkahCandlesRow. No state is kept between calls.
 */
#include "views/moon_prayer_rows.h"

#include <array>

#include "calendar/calendar_names.h"
#include "platform/texts.h"

namespace orelin {
namespace {

// The weekday goes in front because the local clock can put a molad on a neighbouring civil day.
std::string ClockText(CivilDateTime time, const MoonClock& clock, Language language) {
  return std::string(WeekdayIn(language, time.DayOfWeek())) + ' ' +
         FormatClockTime(time, clock.style);
}

// The months of a day's Hebrew month and the month after, whose moon the day may show.
std::array<std::optional<MonthMoon>, 2> MonthsAround(const HebrewDate& date) {
  // Adding 1 gives the next month except in two places. After Elul the year number changes too, so
  // Elul 5785 is paired with Tishri 5786. In a common year Adar is followed by Nisan, since the
  // number after Adar belongs to a month that only leap years have.
  const int month = date.month;
  int nextYear = date.year;
  int next = month + 1;
  if (month == kElul) {
    ++nextYear;
    next = kTishri;
  } else if (month == kAdar && !IsHebrewLeapYear(date.year)) {
    next = kNisan;
  }
  // Either entry may be empty, so callers test each one before use.
  return {MoonOfMonth(date.year, month), MoonOfMonth(nextYear, next)};
}

// Compares whole days, so the time of day on either side does not matter.
bool SameDay(CivilDateTime a, CivilDateTime b) {
  return a.Date().Days() == b.Date().Days();
}

// The blessing of the moon is said at night. Its first moment opens the night it falls in, or the
// coming one when it falls by day: a moment from 06:00 of a day to 06:00 of the next opens that
// day's evening. Its last moment closes the night it falls in, or the one before when it falls by
// day: a moment from 18:00 of a day to 18:00 of the next closes that day's evening.
bool OpensNightOf(CivilDateTime time, CivilDateTime day) {
  // A quarter of a day is 6 hours: 05:30 on the 11th becomes 23:30 on the 10th and opens the
  // evening of the 10th, while 14:00 on the 10th becomes 08:00 and opens that same evening.
  return SameDay(time - TimeSpan(0.25), day);
}
bool ClosesNightOf(CivilDateTime time, CivilDateTime day) {
  // Three quarters of a day is 18 hours: 03:12 on the 11th becomes 09:12 on the 10th, and 14:00 on
  // the 11th becomes 20:00 on the 10th, so both close the evening of the 10th; 19:00 on the 11th
  // stays with the 11th.
  return SameDay(time - TimeSpan(0.75), day);
}

// The first and last moments of the month's Kiddush Levana that fall in the night of the day.
void AddLevanaRows(const MonthMoon& moon, CivilDateTime day, Language language,
                   const MoonClock& clock, KiddushLevanaCustoms levana,
                   std::vector<std::string>& rows) {
  const auto local = [&](MoladTime time) { return OnClockOf(UniversalTimeOf(time), clock.place); };
  const KiddushLevanaWindow window = KiddushLevanaOf(moon.molad, levana);
  const Whole unit = clock.style.showSeconds ? Whole::second : Whole::minute;
  // The moment is first brought to the unit the clock writes, and that same value picks the night
  // and is printed, so a row never shows a time that disagrees with its day.
  if (const CivilDateTime from = EarliestShown(local(window.from), unit); OpensNightOf(from, day)) {
    rows.push_back(
        Filled(TrFormat(language, "Kiddush Levana from %s"), FormatClockTime(from, clock.style)));
  }
  if (const CivilDateTime until = LatestShown(local(window.until), unit);
      ClosesNightOf(until, day)) {
    rows.push_back(
        Filled(TrFormat(language, "Kiddush Levana until %s"), FormatClockTime(until, clock.style)));
  }
}

void AddPrayerRows(const DayPrayers& prayers, Language language, std::vector<std::string>& rows) {
  const auto T = [language](std::string_view english) {
    return std::string(Tr(language, english));
  };
  // Shabbat has no Tachanun, nor Friday's Minha, every week: the rows tell the other days.
  constexpr std::string_view kEveryWeek = "Shabbat";
  // One row at the most speaks of Tachanun: Minha is looked at only when Shaharit has it, since a
  // day without it in the morning is already told as a whole. The rules are compared in English,
  // before translation, so the test holds in every language.
  if (!prayers.shaharit.said) {
    if (prayers.shaharit.rule != kEveryWeek)
      rows.push_back(Filled(TrFormat(language, "No Tachanun (%s)"), T(prayers.shaharit.rule)));
  } else if (!prayers.minha.said && prayers.minha.rule != kEveryWeek) {
    rows.push_back(
        Filled(TrFormat(language, "No Tachanun at Minha (eve of %s)"), T(prayers.minha.rule)));
  }
  // N_ only marks the two texts as translatable; the lookup happens in TrFormat, on whichever was
  // chosen.
  if (prayers.hallel != Hallel::none) {
    rows.push_back(
        Filled(TrFormat(language, prayers.hallel == Hallel::whole ? N_("Whole Hallel (%s)")
                                                                  : N_("Half Hallel (%s)")),
               T(prayers.hallelRule)));
  }
  if (prayers.yaalehVeYavo) rows.push_back(T("Ya'aleh VeYavo"));
  if (prayers.alHaNissim) rows.push_back(T("Al HaNissim"));
  if (prayers.avinuMalkeinu) rows.push_back(T("Avinu Malkeinu"));
  // Here `praise` is the wording in use before Musaf, so the row names the other one, which takes
  // over from there.
  if (prayers.praiseChangesAtMusaf) {
    rows.push_back(T(prayers.praise == RainPraise::moridHaTal ? N_("Mashiv HaRuach from Musaf")
                                                              : N_("Morid HaTal from Musaf")));
  }
  if (prayers.talUMatarFromTonight) rows.push_back(T("Tal uMatar from Maariv tonight"));
  if (prayers.selichotTonight) rows.push_back(T("Selichot begin tonight"));
  if (prayers.birkatHaChama) rows.push_back(T("Birkat HaChama today"));
}

}  // namespace

std::vector<std::string> MoonAndPrayerRows(CivilDateTime day, const HebrewCalendar& calendar,
                                           Language language, const MoonClock& clock,
                                           KiddushLevanaCustoms levana, bool moon) {
  std::vector<std::string> rows;
  // The time of day is dropped first, because the day number is compared with the molad's below.
  day = day.Date();
  const std::optional<DayPrayers> prayers = PrayersOfDay(calendar, day);
  const std::optional<HebrewDate> date = calendar.CivilToHebrew(day);
  // Both lookups must succeed; a day with only one of them gets no rows at all.
  if (!prayers || !date) return rows;
  AddPrayerRows(*prayers, language, rows);
  if (!moon) return rows;

  const auto local = [&](MoladTime time) { return OnClockOf(UniversalTimeOf(time), clock.place); };
  // The following month matters as much as the day's own, since its announcement and Yom Kippur
  // Katan come before it begins. Inside the loop `moon` is a month and hides the flag of the same
  // name, which has been tested by now.
  for (const std::optional<MonthMoon>& moon : MonthsAround(*date)) {
    if (!moon) continue;
    const std::string month = MonthNameIn(language, moon->month, moon->year);
    if (moon->shabbatMevarchim && SameDay(*moon->shabbatMevarchim, day)) {
      rows.emplace_back(Tr(language, "Shabbat Mevarchim"));
      // The announcement is two rows, to fit the narrow views.
      const std::string announced = RoshHodeshAnnouncement(*moon, language);
      // Without a line break the position is npos, so the first substr takes the whole text and no
      // second row is added.
      const std::size_t lineBreak = announced.find('\n');
      rows.push_back(announced.substr(0, lineBreak));
      if (lineBreak != std::string::npos) rows.push_back(announced.substr(lineBreak + 1));
      rows.push_back(MoladText(*moon, language));
    }
    if (moon->yomKippurKatan && SameDay(*moon->yomKippurKatan, day)) {
      rows.push_back(Filled(TrFormat(language, "Yom Kippur Katan (before Rosh Hodesh %s)"), month));
    }
    // The day is matched on the molad's own day number, before any conversion to the place's
    // clock; the second row then gives the local moment.
    if (moon->molad.day == static_cast<std::int64_t>(day.Days())) {
      rows.push_back(MoladText(*moon, language));
      rows.push_back(
          Filled(TrFormat(language, "(%s here)"), ClockText(local(moon->molad), clock, language)));
    }
    // Asked for both months on every day, as the blessing's window is independent of the
    // announcement and the molad's day.
    AddLevanaRows(*moon, day, language, clock, levana, rows);
  }
  return rows;
}

std::vector<std::string> KiddushLevanaRows(CivilDateTime day, const HebrewCalendar& calendar,
                                           Language language, const MoonClock& clock,
                                           KiddushLevanaCustoms levana) {
  std::vector<std::string> rows;
  day = day.Date();
  const std::optional<HebrewDate> date = calendar.CivilToHebrew(day);
  if (!date) return rows;
  for (const std::optional<MonthMoon>& moon : MonthsAround(*date)) {
    // The same test of nights as in the full rows, so both lists name the same evenings.
    if (moon) AddLevanaRows(*moon, day, language, clock, levana, rows);
  }
  return rows;
}

std::string HanukkahCandlesRow(int candles, std::optional<std::string> time, Language language) {
  if (candles == 0) return {};
  // A missing time still gives a row, with these words where the clock time would stand.
  const std::string when = time ? *time : std::string(Tr(language, "no time today"));
  if (candles == 1) return Filled(TrFormat(language, "Hanukkah: first candle tonight at %s"), when);
  return Filled(TrFormat(language, "Hanukkah: light %d candles at %s"), candles, when);
}

std::string HanukkahCandlesRowOn(CivilDateTime day, const HebrewCalendar& calendar,
                                 const DayTimes& times, const CandleCustoms& customs,
                                 HanukkahLightingCustom custom, Language language,
                                 TimeStyle style) {
  const std::optional<HebrewDate> date = calendar.CivilToHebrew(day);
  if (!date) return {};
  // Hanukkah runs from Kislev into Tevet, and Kislev has 29 or 30 days, so the count on a date in
  // Tevet depends on this length: 1 Tevet is one day further into the feast when Kislev has 30.
  const int kislevLength = calendar.MonthLength(HebrewDate::FromParts(date->year, kKislev, 1));
  const int candles = HanukkahCandlesOnEvening(*date, kislevLength);
  // Evenings without candles leave here, before any lighting time is worked out.
  if (candles == 0) return {};
  const std::optional<CivilDateTime> lit = HanukkahLightingTime(
      CandleLightingOn(day, calendar), date->weekday == kShabbat, times, customs, custom);
  return HanukkahCandlesRow(
      candles, lit ? std::optional<std::string>(FormatClockTime(*lit, style)) : std::nullopt,
      language);
}

std::string_view MoonMarkOf(const MoonDay& moon) {
  // Either flag is enough, and a day with both still gets a single mark. The view points at a
  // string literal, so it stays valid after the return.
  return moon.molad || moon.mevarchim ? "\u263E" : "";
}

}  // namespace orelin
