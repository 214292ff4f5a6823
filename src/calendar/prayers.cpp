#include "calendar/prayers.h"

#include <array>

#include "calendar/holiday_table.h"
#include "calendar/moon.h"
#include "platform/texts.h"

namespace orelin {
namespace {

// What the rules ask of a day.
struct DayFacts {
  HebrewDate date;
  CalendarSchedule schedule = CalendarSchedule::diaspora;
  bool leapYear = false;
  int hanukkahDay = 0;  // 1-8, 0 outside Hanukkah
};

bool In(const DayFacts& d, int month, int firstDay, int lastDay) {
  return d.date.month == month && d.date.day >= firstDay && d.date.day <= lastDay;
}
bool Diaspora(const DayFacts& d) {
  return d.schedule == CalendarSchedule::diaspora;
}
// The month of Purim: Adar, or Adar II in a leap year.
int PurimMonth(const DayFacts& d) {
  return d.leapYear ? kVeAdar : kAdar;
}
bool TitleStartsWith(const DayFacts& d, std::string_view start) {
  return HolidayTitle(d.date).starts_with(start);
}
bool IsFast(const DayFacts& d) {
  const HolidayEntry* row = FindHolidayRow(d.date.holidayRow);
  return row && (row->flags & HolidayFlag::fast) != 0;
}
// The national days fall where the calendar places them, moved off Shabbat as Israeli law has it.
bool IsYomHaAtzmaut(const DayFacts& d) {
  return TitleStartsWith(d, "Yom HaAtzmaut");
}
bool IsYomYerushalayim(const DayFacts& d) {
  return TitleStartsWith(d, "Yom Yerushalayim");
}
bool IsTishaBeAv(const DayFacts& d) {
  return TitleStartsWith(d, "Fast Of Av");
}

using DayTest = bool (*)(const DayFacts&);

// A day without Tachanun; `eveToo` when it is also left out at Minha of the day before.
struct TachanunRule {
  std::string_view name;
  DayTest holds;
  bool eveToo;
};

constexpr std::array<TachanunRule, 18> kNoTachanun = {{
    {N_("Shabbat"), [](const DayFacts& d) { return d.date.weekday == kShabbat; }, true},
    {N_("Rosh Hodesh"), [](const DayFacts& d) { return d.date.isRoshHodesh; }, true},
    {N_("Rosh Hashana"), [](const DayFacts& d) { return In(d, kTishri, 1, 2); }, true},
    // Erev Rosh Hashana and Erev Yom Kippur leave it out at Shaharit only: the afternoon before
    // them is a plain one.
    {N_("Erev Rosh Hashana"), [](const DayFacts& d) { return In(d, kElul, 29, 29); }, false},
    {N_("Erev Yom Kippur"), [](const DayFacts& d) { return In(d, kTishri, 9, 9); }, false},
    {N_("from Yom Kippur to the end of Tishri"),
     [](const DayFacts& d) { return In(d, kTishri, 10, 30); }, false},
    {N_("Hanukkah"), [](const DayFacts& d) { return d.hanukkahDay > 0; }, true},
    {N_("Tu BiShvat"), [](const DayFacts& d) { return In(d, kShevat, 15, 15); }, true},
    {N_("Purim Katan"), [](const DayFacts& d) { return d.leapYear && In(d, kAdar, 14, 15); }, true},
    {N_("Purim"), [](const DayFacts& d) { return In(d, PurimMonth(d), 14, 15); }, true},
    {N_("the month of Nisan"), [](const DayFacts& d) { return d.date.month == kNisan; }, true},
    {N_("Pessah Sheni"), [](const DayFacts& d) { return In(d, kIyar, 14, 14); }, true},
    {N_("Lag BaOmer"), [](const DayFacts& d) { return In(d, kIyar, 18, 18); }, true},
    // The Chief Rabbinate of Israel's rule, on the day each is kept (moved as Israeli law moves
    // it). The Diaspora calendar keeps the same rule, as the Diaspora communities that say Hallel
    // on these days do; those that say Tachanun on them have no national day in their calendar.
    {N_("Yom HaAtzmaut"), IsYomHaAtzmaut, true},
    {N_("Yom Yerushalayim"), IsYomYerushalayim, true},
    {N_("from Rosh Hodesh Sivan to the 12th"),
     [](const DayFacts& d) { return In(d, kSivan, 1, 12); }, true},
    {N_("Tisha BeAv"), IsTishaBeAv, true},
    {N_("Tu BeAv"), [](const DayFacts& d) { return In(d, kAv, 15, 15); }, true},
}};

const TachanunRule* NoTachanunRuleOf(const DayFacts& d) {
  for (const TachanunRule& rule : kNoTachanun) {
    if (rule.holds(d)) return &rule;
  }
  return nullptr;
}

TachanunAnswer ShaharitTachanun(const DayFacts& today) {
  const TachanunRule* rule = NoTachanunRuleOf(today);
  return rule ? TachanunAnswer{.said = false, .rule = rule->name} : TachanunAnswer{};
}

TachanunAnswer MinhaTachanun(const DayFacts& today, const DayFacts& tomorrow) {
  if (const TachanunRule* rule = NoTachanunRuleOf(today))
    return {.said = false, .rule = rule->name};
  for (const TachanunRule& rule : kNoTachanun) {
    if (rule.eveToo && rule.holds(tomorrow)) return {.said = false, .rule = rule.name, .eve = true};
  }
  return {};
}

// The days of Hallel, whole ones first: Rosh Hodesh Tevet falls in Hanukkah.
struct HallelRule {
  std::string_view name;
  DayTest holds;
  Hallel hallel;
};

constexpr std::array<HallelRule, 8> kHallelDays = {{
    {N_("Sukkot and Shemini Atzeret"),
     [](const DayFacts& d) { return In(d, kTishri, 15, Diaspora(d) ? 23 : 22); }, Hallel::whole},
    {N_("the first days of Pessah"),
     [](const DayFacts& d) { return In(d, kNisan, 15, Diaspora(d) ? 16 : 15); }, Hallel::whole},
    {N_("Shavuot"), [](const DayFacts& d) { return In(d, kSivan, 6, Diaspora(d) ? 7 : 6); },
     Hallel::whole},
    {N_("Hanukkah"), [](const DayFacts& d) { return d.hanukkahDay > 0; }, Hallel::whole},
    {N_("Yom HaAtzmaut"), IsYomHaAtzmaut, Hallel::whole},
    {N_("Yom Yerushalayim"), IsYomYerushalayim, Hallel::whole},
    // The sea closed over the Egyptians on the seventh day: no whole joy at their fall.
    {N_("the last days of Pessah"),
     [](const DayFacts& d) { return In(d, kNisan, Diaspora(d) ? 17 : 16, Diaspora(d) ? 22 : 21); },
     Hallel::half},
    // Rosh Hashana is a day of judgement, not of Hallel.
    {N_("Rosh Hodesh"),
     [](const DayFacts& d) { return d.date.isRoshHodesh && d.date.month != kTishri; },
     Hallel::half},
}};

bool IsFestivalOrRoshHodesh(const DayFacts& d) {
  return d.date.isRoshHodesh || In(d, kTishri, 1, 2) || In(d, kTishri, 10, 10) ||
         In(d, kTishri, 15, Diaspora(d) ? 23 : 22) || In(d, kNisan, 15, Diaspora(d) ? 22 : 21) ||
         In(d, kSivan, 6, Diaspora(d) ? 7 : 6);
}

bool IsAlHaNissimDay(const DayFacts& d) {
  return d.hanukkahDay > 0 || In(d, PurimMonth(d), 14, 14);
}

// The ten days of repentance (not on Shabbat, nor on the festive Erev Yom Kippur; Yom Kippur on
// Shabbat says it at Ne'ila) and the public fasts but Tisha BeAv.
bool IsAvinuMalkeinuDay(const DayFacts& d) {
  if (In(d, kTishri, 10, 10)) return true;
  if (d.date.weekday == kShabbat) return false;
  if (In(d, kTishri, 1, 8)) return true;
  return IsFast(d) && !IsTishaBeAv(d) && !In(d, kNisan, 14, 14);
}

// From Musaf of Shemini Atzeret to Musaf of the first day of Pessah.
bool IsWinterAtShaharit(const DayFacts& d) {
  if (d.date.month == kTishri) return d.date.day > 22;
  if (d.date.month == kNisan) return d.date.day <= 15;
  return d.date.month < kNisan;
}

int DayOfHanukkah(const HebrewDate& date, int kislevLength) {
  if (date.month == kKislev && date.day >= 25) return date.day - 24;
  if (date.month == kTevet) {
    const int day = date.day + kislevLength - 24;
    return day <= 8 ? day : 0;
  }
  return 0;
}

std::optional<DayFacts> FactsOf(const HebrewCalendar& calendar, CivilDateTime day) {
  const std::optional<HebrewDate> date = calendar.CivilToHebrew(day);
  if (!date) return std::nullopt;
  const int kislevLength = calendar.MonthLength(HebrewDate::FromParts(date->year, kKislev, 1));
  return DayFacts{.date = *date,
                  .schedule = calendar.Schedule(),
                  .leapYear = IsHebrewLeapYear(date->year),
                  .hanukkahDay = DayOfHanukkah(*date, kislevLength)};
}

// Before 15 Nisan: the last weekday Amidah that asks for rain is Minha of Erev Pessah.
bool BeforePessah(const HebrewDate& date) {
  return date.month < kNisan || (date.month == kNisan && date.day <= 14);
}

}  // namespace

CivilDateTime DiasporaTalUMatarEvening(int civilYear) {
  const bool beforeJulianLeapYear = (civilYear + 1) % 4 == 0;
  return FromJulianCalendar(civilYear, 11, beforeJulianLeapYear ? 22 : 21);
}

std::optional<CivilDateTime> SelichotFirstNight(int hebrewYear) {
  if (!CanWorkOutYear(hebrewYear)) return std::nullopt;
  const std::optional<CivilDateTime> roshHashana =
      DatesOnlyCalendar().HebrewToCivil(HebrewDate::FromParts(hebrewYear, kTishri, 1));
  if (!roshHashana) return std::nullopt;
  const int weekday = roshHashana->DayOfWeek();
  CivilDateTime saturday = *roshHashana - TimeSpan(weekday == kShabbat ? 7.0 : weekday);
  // The days from the Sunday after it to Erev Rosh Hashana.
  if ((*roshHashana - saturday).Days() - 1 < 4) saturday -= TimeSpan(7.0);
  return saturday;
}

int HanukkahCandlesOnEvening(const HebrewDate& date, int kislevLength) {
  if (IsErevHanukkah(date)) return 1;
  const int day = DayOfHanukkah(date, kislevLength);
  return day >= 1 && day <= 7 ? day + 1 : 0;
}

std::optional<DayPrayers> PrayersOfDay(const HebrewCalendar& calendar, CivilDateTime day) {
  day = day.Date();
  const std::optional<DayFacts> today = FactsOf(calendar, day);
  const std::optional<DayFacts> tomorrow = FactsOf(calendar, day + TimeSpan(1.0));
  if (!today || !tomorrow) return std::nullopt;
  const HebrewDate& date = today->date;

  DayPrayers prayers;
  prayers.shaharit = ShaharitTachanun(*today);
  prayers.minha = MinhaTachanun(*today, *tomorrow);
  for (const HallelRule& rule : kHallelDays) {
    if (rule.holds(*today)) {
      prayers.hallel = rule.hallel;
      prayers.hallelRule = rule.name;
      break;
    }
  }
  prayers.yaalehVeYavo = IsFestivalOrRoshHodesh(*today);
  prayers.alHaNissim = IsAlHaNissimDay(*today);
  prayers.avinuMalkeinu = IsAvinuMalkeinuDay(*today);
  prayers.praise = IsWinterAtShaharit(*today) ? RainPraise::mashivHaRuach : RainPraise::moridHaTal;
  prayers.praiseChangesAtMusaf = In(*today, kTishri, 22, 22) || In(*today, kNisan, 15, 15);

  if (calendar.Schedule() == CalendarSchedule::israel) {
    const bool fromSeventhOfHeshvan =
        date.month > kHeshvan || (date.month == kHeshvan && date.day >= 7);
    prayers.talUMatar = fromSeventhOfHeshvan && BeforePessah(date);
    prayers.talUMatarFromTonight = In(*today, kHeshvan, 6, 6);
  } else {
    const int autumnYear = day.Month() >= 9 ? day.Year() : day.Year() - 1;
    const CivilDateTime evening = DiasporaTalUMatarEvening(autumnYear);
    prayers.talUMatar = day > evening && BeforePessah(date);
    prayers.talUMatarFromTonight = day == DiasporaTalUMatarEvening(day.Year());
  }

  // Selichot begin in Elul, before the Rosh Hashana of the year after.
  const std::optional<CivilDateTime> selichot = SelichotFirstNight(date.year + 1);
  prayers.selichotTonight = selichot && *selichot == day;
  const std::optional<CivilDateTime> birkatHaChama = BirkatHaChamaInYear(day.Year());
  prayers.birkatHaChama = birkatHaChama && *birkatHaChama == day;
  const int kislevLength = calendar.MonthLength(HebrewDate::FromParts(date.year, kKislev, 1));
  prayers.hanukkahCandlesTonight = HanukkahCandlesOnEvening(date, kislevLength);
  return prayers;
}

}  // namespace orelin
