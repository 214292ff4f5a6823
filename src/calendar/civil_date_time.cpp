#include "calendar/civil_date_time.h"

#include <algorithm>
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

constexpr std::int64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};

// Writes the number as printf's "%0*d" writes it: at least `width` characters, the sign first,
// then zeros before the digits.
char* WriteZeroPadded(char* out, std::int64_t value, int width) {
  if (value >= 0 && value < kPowersOfTen[width]) {
    // The common case, a number of the width: its digits from the last.
    for (int i = width - 1; i >= 0; --i, value /= 10)
      out[i] = static_cast<char>('0' + value % 10);
    return out + width;
  }
  char digits[24];
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const int length = static_cast<int>(end - digits) + (value < 0 ? 1 : 0);
  if (value < 0) *out++ = '-';
  for (int i = length; i < width; ++i)
    *out++ = '0';
  return std::copy(digits, end, out);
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
  return WeekdayOfDay(Round().date);
}

int WeekdayOfDay(std::int64_t day) {
  // Day 0 was a Saturday (7).
  return static_cast<int>((day % 7 + 13) % 7) + 1;
}

CivilDateTime CivilDateTime::Date() const {
  // An instant belongs to the day it has reached, also in the last half second before
  // midnight, where its parts already round to the next day. A value a few microseconds short
  // of midnight is the arithmetic's error on midnight itself (the clock counts milliseconds).
  constexpr double kMidnightTolerance = 1e-9;  // days, about 86 microseconds
  return CivilDateTime(std::floor(days_ + kMidnightTolerance), status_);
}

std::string CivilDateTime::ShortDateText() const {
  char text[kDateTextSize];
  return std::string(text, WriteDateText(Round().date, text));
}

char* WriteDateText(std::int64_t day, char* out) {
  // Written digit by digit: long listings print it for every line.
  const CivilDay civil = CivilFromDays(day + kCivilEpochFromUnix);
  out = WriteZeroPadded(out, civil.year, 4);
  *out++ = '-';
  out = WriteZeroPadded(out, civil.month, 2);
  *out++ = '-';
  return WriteZeroPadded(out, civil.day, 2);
}

}  // namespace orelin
