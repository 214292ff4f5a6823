/*
 * Keeps a fixed table of time zones with yearly clock-change rules and turns a zone and a date
 * into a daylight-time answer or display text. A caller looks a zone up by index and gets its own
 * copy; IsDaylightTime then has TransitionDate work out the two change days of the date's year,
 * stores them in that copy and compares the date with them. ZoneCaption and RuleText both go
 * through IsDaylightTime, so they update the zone they are given too. A second table, kept in step
 * with the first by compile-time checks, links each index to a zone of the time-zone database.
 */
#include "places/time_zones.h"

#include "calendar/hebrew_numbers.h"
#include "platform/format.h"

namespace orelin {
namespace {

// The occurrence-th counted day of a month: Rule(5, 1, 10) is the fifth Sunday counted from
// 1 October. Masks are plain numbers: 40 is Wednesday and Friday, 20 Tuesday and Thursday.
constexpr TransitionRule Rule(std::uint32_t occurrence, std::uint32_t weekdayMask,
                              std::uint32_t month) {
  // The arguments come in spoken order, occurrence first, while the struct starts with the mask,
  // so the order is changed here. The date is a placeholder until IsDaylightTime fills it in for a
  // particular year.
  return {weekdayMask, month, occurrence, CivilDateTime()};
}

// The rule fields of a zone without daylight time: never looked at.
constexpr TransitionRule kNoRule = Rule(0, 1, 0);

// Offsets in minutes east of UTC.
constexpr std::array<TimeZoneRule, kTimeZoneCount + 1> kTimeZones = {{
    {1, -660, "Samoa Standard Time", "Samoa Daylight Time", false, kNoRule, kNoRule},
    {2, -600, "Hawaiian Standard Time", "Hawaiian Daylight Time", false, kNoRule, kNoRule},
    {3, -540, "Alaskan Standard Time", "Alaskan Daylight Time", true, Rule(5, 1, 10),
     Rule(1, 1, 4)},
    {4, -480, "Pacific Standard Time", "Pacific Daylight Time", true, Rule(5, 1, 10),
     Rule(1, 1, 4)},
    {10, -420, "Mountain Standard Time", "Mountain Daylight Time", true, Rule(5, 1, 10),
     Rule(1, 1, 4)},
    {15, -420, "US Mountain Standard Time", "US Mountain Daylight Time", false, kNoRule, kNoRule},
    {20, -360, "Central Standard Time", "Central Daylight Time", true, Rule(5, 1, 10),
     Rule(1, 1, 4)},
    {25, -360, "Canada Central Standard Time", "Canada Central Daylight Time", false, kNoRule,
     kNoRule},
    {30, -360, "Mexico Standard Time", "Mexico Daylight Time", true, Rule(5, 1, 10), Rule(1, 1, 4)},
    {33, -360, "Central America Standard Time", "Central America Daylight Time", false, kNoRule,
     kNoRule},
    {35, -300, "Eastern Standard Time", "Eastern Daylight Time", true, Rule(5, 1, 10),
     Rule(1, 1, 4)},
    {40, -300, "US Eastern Standard Time", "US Eastern Daylight Time", false, kNoRule, kNoRule},
    {45, -300, "SA Pacific Standard Time", "SA Pacific Daylight Time", false, kNoRule, kNoRule},
    {50, -240, "Atlantic Standard Time", "Atlantic Daylight Time", true, Rule(5, 1, 10),
     Rule(1, 1, 4)},
    {55, -240, "SA Western Standard Time", "SA Western Daylight Time", false, kNoRule, kNoRule},
    {56, -240, "Pacific SA Standard Time", "Pacific SA Daylight Time", true, Rule(2, 40, 3),
     Rule(2, 40, 10)},
    {60, -210, "Newfoundland Standard Time", "Newfoundland Daylight Time", true, Rule(5, 1, 10),
     Rule(1, 1, 4)},
    {65, -180, "E. South America Standard Time", "E. South America Daylight Time", true,
     Rule(2, 1, 2), Rule(3, 1, 10)},
    {70, -180, "SA Eastern Standard Time", "SA Eastern Daylight Time", false, kNoRule, kNoRule},
    {73, -180, "Greenland Standard Time", "Greenland Daylight Time", true, Rule(5, 1, 10),
     Rule(1, 1, 4)},
    {75, -120, "Mid-Atlantic Standard Time", "Mid-Atlantic Daylight Time", true, Rule(5, 1, 9),
     Rule(5, 1, 3)},
    {80, -60, "Azores Standard Time", "Azores Daylight Time", true, Rule(5, 1, 9), Rule(5, 1, 3)},
    {83, -60, "Cape Verde Standard Time", "Cape Verde Daylight Time", false, kNoRule, kNoRule},
    {85, 0, "GMT", "British Summer Time", true, Rule(5, 1, 10), Rule(5, 1, 3)},
    {90, 0, "GMT Standard Time", "GMT DST", false, kNoRule, kNoRule},
    {95, 60, "Central Europe Standard Time", "Central Europe Daylight Time", true, Rule(5, 1, 10),
     Rule(5, 1, 3)},
    {100, 60, "Central European Standard Time", "Central European Daylight Time", true,
     Rule(5, 1, 10), Rule(5, 1, 3)},
    {105, 60, "Romance Standard Time", "Romance Daylight Time", true, Rule(5, 1, 10),
     Rule(5, 1, 3)},
    {110, 60, "W. Europe Standard Time", "W. Europe Daylight Time", true, Rule(5, 1, 10),
     Rule(5, 1, 3)},
    {113, 60, "West Central Africa Standard Time", "West Central Africa Daylight Time", false,
     kNoRule, kNoRule},
    {115, 120, "E. Europe Standard Time", "E. Europe Daylight Time", true, Rule(5, 1, 9),
     Rule(5, 1, 3)},
    {120, 120, "Egypt Standard Time", "Egypt Daylight Time", true, Rule(5, 8, 9), Rule(1, 20, 5)},
    {125, 120, "FLE Standard Time", "FLE Daylight Time", true, Rule(5, 1, 10), Rule(5, 1, 3)},
    {130, 120, "GTB Standard Time", "GTB Daylight Time", true, Rule(5, 1, 10), Rule(5, 1, 3)},
    {135, 120, "Israel Standard Time", "Israel Daylight Time", false, kNoRule, kNoRule},
    {140, 120, "South Africa Standard Time", "South Africa Daylight Time", false, kNoRule, kNoRule},
    {145, 180, "Russian Standard Time", "Russian Daylight Time", true, Rule(5, 1, 10),
     Rule(5, 1, 3)},
    {150, 180, "Arab Standard Time", "Arab Daylight Time", false, kNoRule, kNoRule},
    {155, 180, "East Africa Standard Time", "East Africa Daylight Time", false, kNoRule, kNoRule},
    {158, 180, "Arabic Standard Time", "Arabic Daylight Time", true, Rule(1, 1, 10), Rule(1, 1, 4)},
    {160, 210, "Iran Standard Time", "Iran Daylight Time", true, Rule(4, 4, 9), Rule(1, 1, 3)},
    {165, 240, "Arabian Standard Time", "Arabian Daylight Time", false, kNoRule, kNoRule},
    {170, 240, "Caucasus Standard Time", "Caucasus Daylight Time", true, Rule(5, 1, 10),
     Rule(5, 1, 3)},
    {175, 270, "Afghanistan Standard Time", "Afghanistan Daylight Time", false, kNoRule, kNoRule},
    {180, 300, "Yekaterinburg Standard Time", "Yekaterinburg Daylight Time", true, Rule(5, 1, 10),
     Rule(5, 1, 3)},
    {185, 300, "West Asia Standard Time", "West Asia Daylight Time", false, kNoRule, kNoRule},
    {190, 330, "India Standard Time", "India Daylight Time", false, kNoRule, kNoRule},
    {193, 345, "Nepal Standard Time", "Nepal Daylight Time", false, kNoRule, kNoRule},
    {195, 360, "Central Asia Standard Time", "Central Asia Daylight Time", false, kNoRule, kNoRule},
    {200, 360, "Sri Lanka Standard Time", "Sri Lanka Daylight Time", false, kNoRule, kNoRule},
    {201, 360, "N. Central Asia Standard Time", "N. Central Asia Daylight Time", true,
     Rule(5, 1, 10), Rule(5, 1, 3)},
    {203, 390, "Myanmar Standard Time", "Myanmar Asia Daylight Time", false, kNoRule, kNoRule},
    {205, 420, "SE Asia Standard Time", "SE Asia Daylight Time", false, kNoRule, kNoRule},
    {207, 420, "North Asia Standard Time", "North Asia Daylight Time", true, Rule(5, 1, 10),
     Rule(5, 1, 3)},
    {210, 480, "China Standard Time", "China Daylight Time", false, kNoRule, kNoRule},
    {215, 480, "Malay Standard Time", "Malay Daylight Time", false, kNoRule, kNoRule},
    {220, 480, "Taipei Standard Time", "Taipei Daylight Time", false, kNoRule, kNoRule},
    {225, 480, "West Australia Standard Time", "West Australia Daylight Time", false, kNoRule,
     kNoRule},
    {227, 480, "North Asia East Standard Time", "North Asia East Daylight Time", true,
     Rule(5, 1, 10), Rule(5, 1, 3)},
    {230, 540, "Korea Standard Time", "Korea Daylight Time", false, kNoRule, kNoRule},
    {235, 540, "Tokyo Standard Time", "Tokyo Daylight Time", false, kNoRule, kNoRule},
    {240, 540, "Yakutsk Standard Time", "Yakutsk Daylight Time", true, Rule(5, 1, 10),
     Rule(5, 1, 3)},
    {245, 570, "AUS Central Standard Time", "AUS Central Daylight Time", false, kNoRule, kNoRule},
    {250, 570, "Cen. Australia Standard Time", "Cen. Australia Daylight Time", true, Rule(5, 1, 3),
     Rule(5, 1, 10)},
    {255, 600, "Sydney Standard Time", "Sydney Daylight Time", true, Rule(5, 1, 3), Rule(5, 1, 10)},
    {260, 600, "E Australia Standard Time", "E Australia Daylight Time", false, kNoRule, kNoRule},
    {265, 600, "Tasmania Standard Time", "Tasmania Daylight Time", true, Rule(5, 1, 3),
     Rule(1, 1, 10)},
    {270, 600, "Vladivostok Standard Time", "Vladivostok Daylight Time", true, Rule(5, 1, 10),
     Rule(5, 1, 3)},
    {275, 600, "West Pacific Standard Time", "West Pacific Daylight Time", false, kNoRule, kNoRule},
    {280, 660, "Central Pacific Standard Time", "Central Pacific Daylight Time", false, kNoRule,
     kNoRule},
    {285, 720, "Fiji Standard Time", "Fiji Daylight Time", false, kNoRule, kNoRule},
    {290, 720, "New Zealand Standard Time", "New Zealand Daylight Time", true, Rule(3, 1, 3),
     Rule(1, 1, 10)},
    {0, 0, "", "", false, kNoRule, kNoRule},
}};

// Compares each pair of rows, the terminator included. A repeated index would hide the later zone
// from FindTimeZone, which returns the first match, and a second 0 would end its search early.
constexpr bool IndicesAreDistinct() {
  for (std::size_t i = 0; i < kTimeZones.size(); ++i) {
    for (std::size_t j = i + 1; j < kTimeZones.size(); ++j) {
      if (kTimeZones[i].index == kTimeZones[j].index) return false;
    }
  }
  return true;
}
// FindTimeZone stops at this row, so index 0 can't belong to a real zone.
static_assert(kTimeZones.back().index == 0, "the table ends with index 0");
static_assert(IndicesAreDistinct());
// Pins the last real zone to the place just before the terminator. A new zone added at the end
// needs this number changed, kTimeZoneCount raised and a row in kRepresentativeZoneNames.
static_assert(kTimeZones[kTimeZoneCount - 1].index == 290);

// For each zone of the table, in its order, the zone of the time-zone database whose law the
// places of that zone keep today (after the Unicode CLDR mapping of these zone names).
struct ZoneNameRow {
  // The same number as TimeZoneRule::index, at the same position in both tables.
  std::int32_t index;
  std::string_view name;
};
// Unlike kTimeZones this array has no terminating row, so its loops run over its full length.
constexpr std::array<ZoneNameRow, kTimeZoneCount> kRepresentativeZoneNames = {{
    {1, "Pacific/Pago_Pago"},     {2, "Pacific/Honolulu"},     {3, "America/Anchorage"},
    {4, "America/Los_Angeles"},   {10, "America/Denver"},      {15, "America/Phoenix"},
    {20, "America/Chicago"},      {25, "America/Regina"},      {30, "America/Mexico_City"},
    {33, "America/Guatemala"},    {35, "America/New_York"},    {40, "America/Indiana/Indianapolis"},
    {45, "America/Bogota"},       {50, "America/Halifax"},     {55, "America/La_Paz"},
    {56, "America/Santiago"},     {60, "America/St_Johns"},    {65, "America/Sao_Paulo"},
    {70, "America/Cayenne"},      {73, "America/Nuuk"},        {75, "Atlantic/South_Georgia"},
    {80, "Atlantic/Azores"},      {83, "Atlantic/Cape_Verde"}, {85, "Europe/London"},
    {90, "Atlantic/Reykjavik"},   {95, "Europe/Budapest"},     {100, "Europe/Warsaw"},
    {105, "Europe/Paris"},        {110, "Europe/Berlin"},      {113, "Africa/Lagos"},
    {115, "Europe/Bucharest"},    {120, "Africa/Cairo"},       {125, "Europe/Helsinki"},
    {130, "Europe/Athens"},       {135, "Asia/Jerusalem"},     {140, "Africa/Johannesburg"},
    {145, "Europe/Moscow"},       {150, "Asia/Riyadh"},        {155, "Africa/Nairobi"},
    {158, "Asia/Baghdad"},        {160, "Asia/Tehran"},        {165, "Asia/Dubai"},
    {170, "Asia/Yerevan"},        {175, "Asia/Kabul"},         {180, "Asia/Yekaterinburg"},
    {185, "Asia/Tashkent"},       {190, "Asia/Kolkata"},       {193, "Asia/Kathmandu"},
    {195, "Asia/Dhaka"},          {200, "Asia/Colombo"},       {201, "Asia/Novosibirsk"},
    {203, "Asia/Yangon"},         {205, "Asia/Bangkok"},       {207, "Asia/Krasnoyarsk"},
    {210, "Asia/Shanghai"},       {215, "Asia/Singapore"},     {220, "Asia/Taipei"},
    {225, "Australia/Perth"},     {227, "Asia/Irkutsk"},       {230, "Asia/Seoul"},
    {235, "Asia/Tokyo"},          {240, "Asia/Yakutsk"},       {245, "Australia/Darwin"},
    {250, "Australia/Adelaide"},  {255, "Australia/Sydney"},   {260, "Australia/Brisbane"},
    {265, "Australia/Hobart"},    {270, "Asia/Vladivostok"},   {275, "Pacific/Port_Moresby"},
    {280, "Pacific/Guadalcanal"}, {285, "Pacific/Fiji"},       {290, "Pacific/Auckland"},
}};

// Compares the tables position by position, so a zone inserted or moved in one must be inserted or
// moved in the other. Once this holds, an index that FindTimeZone knows also has a row in
// kRepresentativeZoneNames.
constexpr bool NamesFollowTheTable() {
  for (std::size_t i = 0; i < kTimeZoneCount; ++i) {
    if (kRepresentativeZoneNames[i].index != kTimeZones[i].index) return false;
  }
  return true;
}
static_assert(NamesFollowTheTable());

// Sunday comes first, so the entry for a weekday is at weekday - 1. Each text carries its own
// comma and blank, so RuleText can join several without separators: mask 40 gives "We., Fr., ".
constexpr std::array<std::string_view, kDaysInWeek> kDayAbbreviations = {
    "Su., ", "Mo., ", "Tu., ", "We., ", "Th., ", "Fr., ", "Sa., "};
// Bits 0 to 6, one for each weekday. A mask with none of them set counts as empty, whatever its
// higher bits hold.
constexpr std::uint32_t kAllWeekdays = 0x7F;

// Weekdays run from 1 for Sunday to 7 for Saturday, hence the shift by weekday - 1; a weekday of 0
// would shift by a negative amount, which is undefined. With mask 40, Wednesday (4) gives 40 >> 3
// = 5, whose low bit is set, and Thursday (5) gives 40 >> 4 = 2, whose low bit is clear.
bool Counts(const TransitionRule& rule, int weekday) {
  return (rule.weekdayMask >> (weekday - 1) & 1) != 0;
}

}  // namespace

const std::array<TimeZoneRule, kTimeZoneCount + 1>& TimeZoneTable() {
  return kTimeZones;
}

// Returns a copy because IsDaylightTime writes change dates into the zone it is given, and the
// shared table is constant. The names in the copy still point at string literals, so they stay
// valid after the copy is gone.
std::optional<TimeZoneRule> FindTimeZone(std::int32_t index) {
  for (const TimeZoneRule& zone : kTimeZones) {
    // Tested before the comparison, so asking for index 0 finds nothing instead of the terminating
    // row.
    if (zone.index == 0) break;
    if (zone.index == index) return zone;
  }
  return std::nullopt;
}

// The result views a string literal and can be kept for as long as the program runs. Index 0 has
// no row here and gives the empty view, like an unknown index.
std::string_view RepresentativeZoneName(std::int32_t index) {
  for (const ZoneNameRow& row : kRepresentativeZoneNames) {
    if (row.index == index) return row.name;
  }
  return {};
}

// The factor is one sixtieth. Offsets needn't be whole hours: 345 minutes give 5.75 and -210 give
// -3.5.
double UtcOffsetHours(const TimeZoneRule& zone) {
  return zone.utcOffsetMinutes * 0.016666666666666666;
}

// Walks forward from the first of the month, counting down the occurrences. For the fifth Sunday
// of October 2003 it counts the 5th, 12th, 19th and 26th, jumps to 1 November and so answers the
// 26th; in 2004 the fifth Sunday exists and the answer is the 31st.
CivilDateTime TransitionDate(const TransitionRule& rule, int year) {
  CivilDateTime day = CivilDateTime::FromParts(year, static_cast<int>(rule.month), 1);
  std::uint32_t left = rule.occurrence;
  // An occurrence of 0 has to leave here, since the unsigned countdown below would wrap round
  // instead of reaching 0. A year or month that makes no valid date comes back as that invalid
  // day.
  if (left == 0 || (rule.weekdayMask & kAllWeekdays) == 0 || !day.IsValid()) return day;
  // A starting value until the first match. With at least one weekday in the mask, a counted day
  // turns up within the first seven days and replaces it.
  CivilDateTime lastCounted = day;
  for (;;) {
    // "The fifth Sunday" of the rules means the last one: a count that runs out of the month
    // stays on the last counted day in it.
    if (day.Month() != static_cast<int>(rule.month)) return lastCounted;
    if (Counts(rule, day.DayOfWeek())) {
      if (--left == 0) return day;
      lastCounted = day;
      // Six days, not one, so that a mask with two weekdays doesn't count both in the same week.
      // With mask 40 in March 2004, Wednesday the 3rd is the first; the jump lands on Tuesday the
      // 9th, past Friday the 5th, and Wednesday the 10th is the second.
      day += TimeSpan(6);
    } else {
      day += TimeSpan(1);
    }
  }
}

// Besides answering, this leaves the two change days of the date's year in the zone, replacing
// those of an earlier call. One zone object therefore must not be shared between threads without a
// lock. A zone without daylight time returns at once and its dates stay untouched.
bool IsDaylightTime(TimeZoneRule& zone, CivilDateTime date) {
  if (!zone.hasDaylightTime) return false;
  const int year = date.Year();
  const CivilDateTime standard = TransitionDate(zone.standardStart, year);
  const CivilDateTime daylight = TransitionDate(zone.daylightStart, year);
  zone.standardStart.date = standard;
  zone.daylightStart.date = daylight;
  // Northern zones switch to daylight time before standard time in the year, southern ones after.
  bool answer = date >= daylight;
  // Covers the start of a southern year, when summer carries over from the year before. Sydney in
  // 2004 changes on 28 March and 31 October, so 15 January lies before both days and is daylight
  // time, while 1 June fails the second test and is standard time.
  if (!answer) answer = date < daylight && date < standard && daylight > standard;
  // Ends the northern summer, since the first test stays true until 31 December. In the southern
  // order standard time starts earlier in the year than daylight time, so this leaves the answer
  // alone.
  if (date >= standard && standard > daylight) answer = false;
  return answer;
}

std::string OffsetLabel(const TimeZoneRule& zone) {
  return OffsetLabelOfHours(UtcOffsetHours(zone));
}

// One decimal is kept, so 5.75 hours read "GMT+5.8". A negative number brings its own minus sign,
// which is why just the positive format spells out a sign.
std::string OffsetLabelOfHours(double hours) {
  if (hours > 0) return Format("GMT+%.1f", hours);
  if (hours < 0) return Format("GMT%.1f", hours);
  return "";
}

// The label is empty at offset 0 but the blank stays, so the caption of zone 85 in summer is "
// British Summer Time". The call to IsDaylightTime also stores the year's change days in the zone.
std::string ZoneCaption(TimeZoneRule& zone, CivilDateTime date) {
  const std::string_view name = IsDaylightTime(zone, date) ? zone.daylightName : zone.standardName;
  return OffsetLabel(zone) + " " + std::string(name);
}

// Words the rule itself, not the day it falls on, so the date doesn't alter the text. An
// occurrence of 5 reads "5th" even in a month where TransitionDate settles on the fourth such
// weekday.
std::string RuleText(TimeZoneRule& zone, ZoneRuleChoice choice, CivilDateTime date) {
  // Called for its side effect: the zone leaves with the change days of the date's year filled in.
  // The answer itself is not needed.
  IsDaylightTime(zone, date);
  if (!zone.hasDaylightTime) return "No DST period";
  const bool standard = choice == ZoneRuleChoice::standardTime;
  const TransitionRule& rule = standard ? zone.standardStart : zone.daylightStart;
  const std::string name(standard ? zone.standardName : zone.daylightName);
  std::string days;
  // Goes through the week from Sunday, so the days of a mask are listed in week order.
  for (int weekday = kSunday; weekday <= kShabbat; ++weekday) {
    if (Counts(rule, weekday)) days += kDayAbbreviations[weekday - 1];
  }
  return Format("%s starts on %u%s %s of %u%s month", name.c_str(), rule.occurrence,
                rule.occurrence == 1 ? "st" : "th", days.c_str(), rule.month,
                rule.month == 1 ? "st" : "th");
}

// Takes a name and a day instead of a zone, so it can word a change however its day was found. The
// casts match the %u in the format, which prints no leading zeros.
std::string TransitionDateText(std::string_view name, CivilDateTime date) {
  return std::string(name) + Format(" starts %u/%u/%u", static_cast<unsigned>(date.Month()),
                                    static_cast<unsigned>(date.Day()),
                                    static_cast<unsigned>(date.Year()));
}

}  // namespace orelin
