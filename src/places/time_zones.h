#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_date_time.h"

namespace orelin {

// A yearly transition of the kind "n-th counted weekday of a month".
struct TransitionRule {
  std::uint32_t weekdayMask = 1;  // bit 0 = Sunday ... bit 6 = Saturday
  std::uint32_t month = 0;        // 1-12
  std::uint32_t occurrence = 0;   // 1-5
};

// One time zone and its daylight-saving rule. The shift of daylight time is always one hour.
struct TimeZoneRule {
  std::int32_t index = 0;         // what cities and the registry store; 0 ends the table
  double utcOffsetMinutes = 0.0;  // standard time, minutes east of UTC
  std::string_view standardName;
  std::string_view daylightName;
  bool hasDaylightTime = false;
  TransitionRule standardStart;  // daylight time ends
  TransitionRule daylightStart;
};

inline constexpr std::size_t kTimeZoneCount = 72;

// The zones in their fixed order, then the terminating row with index 0.
const std::array<TimeZoneRule, kTimeZoneCount + 1>& TimeZoneTable();

// A copy of the zone with this index; nothing for 0 or an index no zone carries.
std::optional<TimeZoneRule> FindTimeZone(std::int32_t index);

// The zone of the time-zone database that stands for a zone of the table ("Asia/Jerusalem" for
// 135); empty for an index the table does not have.
std::string_view RepresentativeZoneName(std::int32_t index);

// The standard offset in hours east of UTC.
double UtcOffsetHours(const TimeZoneRule& zone);

// The day the rule gives in a civil year (100-9999), at 00:00. Counting starts on the first of
// the month; after each counted day it jumps six days and steps on to the next counted day. A
// count that would leave the month gives the last counted day in it, so occurrence 5 is the
// last such weekday of the month. Occurrence 0, or a mask with no weekday, gives the first of
// the month.
CivilDateTime TransitionDate(const TransitionRule& rule, int year);

// The two days the clocks of a zone with daylight time change in a civil year, at 00:00.
struct YearTransitions {
  CivilDateTime standardStart;  // daylight time ends
  CivilDateTime daylightStart;
  friend bool operator==(const YearTransitions&, const YearTransitions&) = default;
};
// Nothing for a zone without daylight time.
std::optional<YearTransitions> TransitionsInYear(const TimeZoneRule& zone, int year);

// Whether daylight time is in force on the date (the whole transition day counts as switched);
// false for a zone without DST.
bool IsDaylightTime(const TimeZoneRule& zone, CivilDateTime date);

// "GMT+5.8", "GMT-3.5"; empty for an offset of 0.
std::string OffsetLabel(const TimeZoneRule& zone);
// The same label of an offset in hours east of UTC.
std::string OffsetLabelOfHours(double hours);

// The offset label, a blank and the zone's name in force on the date:
// "GMT-8.0 Pacific Daylight Time".
std::string ZoneCaption(const TimeZoneRule& zone, CivilDateTime date);

enum class ZoneRuleChoice : std::uint8_t { standardTime, daylightTime };

// "Pacific Standard Time starts on 5th Su.,  of 10th month", or "No DST period".
std::string RuleText(const TimeZoneRule& zone, ZoneRuleChoice choice);

// "Pacific Daylight Time starts 4/4/2004" (month/day/year).
std::string TransitionDateText(std::string_view name, CivilDateTime date);

}  // namespace orelin
