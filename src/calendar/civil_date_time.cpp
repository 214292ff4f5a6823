#include "calendar/civil_date_time.h"

#include <charconv>
#include <cmath>

#include "platform/saturating_cast.h"

namespace orelin {
namespace {

constexpr int kSecondsPerDay = 86400;

constexpr bool IsGregorianLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int DaysInMonth(int year, int month) {
  constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsGregorianLeapYear(year) ? 29 : kLengths[month - 1];
}

// Appends the number as printf's "%0*d" writes it: at least `width` characters, the sign first,
// then zeros before the digits.
void AppendZeroPadded(std::string& text, int value, int width) {
  char digits[16];
  const auto magnitude = static_cast<unsigned>(value < 0 ? -static_cast<long long>(value) : value);
  char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const int length = static_cast<int>(end - digits) + (value < 0 ? 1 : 0);
  if (value < 0) text += '-';
  if (length < width) text.append(static_cast<std::size_t>(width - length), '0');
  text.append(digits, end);
}

}  // namespace

int TimeSpan::TimeOfDaySeconds() const {
  const double magnitude = std::fabs(days_);
  const double fraction = magnitude - std::floor(magnitude);
  const int seconds = SaturatingCast<int>(std::round(fraction * kSecondsPerDay)) % kSecondsPerDay;
  return days_ < 0 ? -seconds : seconds;
}

CivilDateTime CivilDateTime::FromParts(int year, int month, int day, int hour, int minute,
                                       int second) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    return CivilDateTime(0.0, Status::invalid);
  }
  const auto date = static_cast<double>(
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
      kCivilEpochFromUnix);
  return CivilDateTime(date + (hour * 3600 + minute * 60 + second) / double{kSecondsPerDay});
}

CivilDateTime CivilDateTime::FromLocalTime(LocalTimePoint time) {
  using namespace std::chrono;
  const auto day = floor<days>(time);
  const auto millisOfDay = (time - day).count();
  return CivilDateTime(static_cast<double>(day.time_since_epoch().count() - kCivilEpochFromUnix) +
                       static_cast<double>(millisOfDay) / (kSecondsPerDay * 1000.0));
}

CivilDateTime CivilDateTime::Now() {
  return FromLocalTime(LocalNow());
}

CivilDateTime::RoundedDay CivilDateTime::Round() const {
  // Far outside the calendar's years (or for NaN) the parts mean nothing, but they stay
  // defined: such a value reads as midnight of the nearest day a 32-bit count can hold.
  const double day = std::floor(days_);
  std::int64_t date = SaturatingCast<std::int32_t>(day);
  if (static_cast<double>(date) != day) return {date, 0};
  auto seconds = static_cast<int>(std::round((days_ - day) * kSecondsPerDay));  // [0, 86400]
  if (seconds >= kSecondsPerDay) {
    ++date;
    seconds -= kSecondsPerDay;
  }
  return {date, seconds};
}

CivilDateTime::Parts CivilDateTime::Split() const {
  const RoundedDay rounded = Round();
  const CivilDay civil = CivilFromDays(rounded.date + kCivilEpochFromUnix);
  return {static_cast<int>(civil.year), static_cast<int>(civil.month), static_cast<int>(civil.day),
          rounded.seconds / 3600,       rounded.seconds / 60 % 60,     rounded.seconds % 60};
}

int CivilDateTime::Year() const {
  return Split().year;
}
int CivilDateTime::Month() const {
  return Split().month;
}
int CivilDateTime::Day() const {
  return Split().day;
}
int CivilDateTime::Hour() const {
  return Split().hour;
}
int CivilDateTime::Minute() const {
  return Split().minute;
}
int CivilDateTime::Second() const {
  return Split().second;
}

int CivilDateTime::DayOfWeek() const {
  // Day 0 was a Saturday (7).
  return static_cast<int>((Round().date % 7 + 13) % 7) + 1;
}

CivilDateTime CivilDateTime::Date() const {
  // An instant belongs to the day it has reached, also in the last half second before
  // midnight, where its parts already round to the next day. A value a few microseconds short
  // of midnight is the arithmetic's error on midnight itself (the clock counts milliseconds).
  constexpr double kMidnightTolerance = 1e-9;  // days, about 86 microseconds
  return CivilDateTime(std::floor(days_ + kMidnightTolerance), status_);
}

std::string CivilDateTime::ShortDateText() const {
  // Written digit by digit: long listings print it for every line.
  const Parts parts = Split();
  std::string text;
  AppendZeroPadded(text, parts.year, 4);
  text += '-';
  AppendZeroPadded(text, parts.month, 2);
  text += '-';
  AppendZeroPadded(text, parts.day, 2);
  return text;
}

}  // namespace orelin
