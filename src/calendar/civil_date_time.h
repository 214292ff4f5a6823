#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/saturating_cast.h"

namespace orelin {

// A signed length of time in days; the fraction is the part of a day.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(double days) : days_(days) {}

  static constexpr TimeSpan FromParts(long days, int hours, int minutes, int seconds) {
    return TimeSpan(static_cast<double>(days) +
                    (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0);
  }

  constexpr double Days() const { return days_; }
  // The span as a signed 32-bit count of days, truncated toward zero.
  std::int32_t WholeDays() const { return SaturatingCast<std::int32_t>(days_); }
  // Hours (0-23), minutes and seconds of the span's time of day, rounded to the second; they
  // carry the span's sign.
  int Hours() const { return TimeOfDaySeconds() / 3600; }
  int Minutes() const { return TimeOfDaySeconds() / 60 % 60; }
  int Seconds() const { return TimeOfDaySeconds() % 60; }

  constexpr TimeSpan operator-() const { return TimeSpan(-days_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(days_ + other.days_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(days_ - other.days_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int TimeOfDaySeconds() const;
  double days_ = 0.0;
};

// A local civil date and time: days since 30 December 1899 00:00 in the proleptic Gregorian
// calendar, the fraction being the time of day, with a valid/invalid status. Arithmetic is
// linear in days; years 100-9999 can be formed from parts.
class CivilDateTime {
 public:
  enum class Status : std::uint8_t { valid, invalid };

  constexpr CivilDateTime() = default;
  constexpr explicit CivilDateTime(double days, Status status = Status::valid)
      : days_(days), status_(status) {}

  // From parts (month 1-12); a date or time that does not exist gives an invalid value.
  static CivilDateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                 int second = 0);
  static CivilDateTime FromLocalTime(LocalTimePoint time);
  // The current local date and time of the clock.
  static CivilDateTime Now();

  constexpr double Days() const { return days_; }
  constexpr Status GetStatus() const { return status_; }
  constexpr bool IsValid() const { return status_ == Status::valid; }

  // Parts of the value, read after rounding it to the nearest second.
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // 1 = Sunday ... 7 = Saturday (Shabbat).
  int DayOfWeek() const;

  // Midnight at the start of the day the value has reached (its floor, not its rounded parts).
  CivilDateTime Date() const;
  // The date as plain numeric text, YYYY-MM-DD; display in the user's own form is the front
  // end's affair.
  std::string ShortDateText() const;

  constexpr CivilDateTime operator+(TimeSpan span) const {
    return CivilDateTime(days_ + span.Days(), status_);
  }
  constexpr CivilDateTime operator-(TimeSpan span) const {
    return CivilDateTime(days_ - span.Days(), status_);
  }
  constexpr TimeSpan operator-(CivilDateTime other) const { return TimeSpan(days_ - other.days_); }
  CivilDateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  CivilDateTime& operator-=(TimeSpan span) { return *this = *this - span; }

  // Order compares the day counts alone; equality also asks for the same status.
  constexpr bool operator<(CivilDateTime other) const { return days_ < other.days_; }
  constexpr bool operator>(CivilDateTime other) const { return days_ > other.days_; }
  constexpr bool operator<=(CivilDateTime other) const { return days_ <= other.days_; }
  constexpr bool operator>=(CivilDateTime other) const { return days_ >= other.days_; }
  constexpr bool operator==(const CivilDateTime&) const = default;

 private:
  struct Parts {
    int year, month, day, hour, minute, second;
  };
  struct RoundedDay {
    std::int64_t date;  // whole days since day 0
    int seconds;        // [0, 86399]
  };
  RoundedDay Round() const;
  Parts Split() const;

  double days_ = 0.0;
  Status status_ = Status::valid;
};

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar, and back: Howard Hinnant's
// days_from_civil and civil_from_days ("chrono-Compatible Low-Level Date Algorithms", 2013). The
// year is taken to begin on 1 March, so that the leap day ends it, and the days are counted in
// eras of 400 years, 146097 days each, so that every era repeats the first.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);             // [0, 399]
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct CivilDay {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

constexpr CivilDay CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);                // [0, 146096]
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const unsigned mp = (5 * doy + 2) / 153;                                     // [0, 11]
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;                             // [1, 31]
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;                                // [1, 12]
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Day 0 of a CivilDateTime, 30 December 1899, counted from 1970-01-01.
inline constexpr std::int64_t kCivilEpochFromUnix = DaysFromCivil(1899, 12, 30);
static_assert(kCivilEpochFromUnix == -25569);

// The weekday (1 = Sunday ... 7 = Saturday) of a whole count of days as CivilDateTime counts
// them.
int WeekdayOfDay(std::int64_t day);

// Writes the date of a whole count of days as CivilDateTime counts them, as ShortDateText
// writes it (YYYY-MM-DD), with no floating-point day to split, into room for kDateTextSize
// characters; answers the end of the text.
inline constexpr std::size_t kDateTextSize = 32;
char* WriteDateText(std::int64_t day, char* out);

}  // namespace orelin
