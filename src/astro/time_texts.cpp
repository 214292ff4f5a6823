#include "astro/time_texts.h"

#include <cmath>

namespace orelin {
namespace {

constexpr int kSecondsPerDay = 86400;

// A second of the day (0-86399) moved to the nearest whole minute, past midnight to 00:00.
int RoundedToMinute(int secondOfDay) {
  return (secondOfDay + 30) / 60 * 60 % kSecondsPerDay;
}

// 0-99 as two digits.
void AppendTwoDigits(std::string& text, int value) {
  text += static_cast<char>('0' + value / 10);
  text += static_cast<char>('0' + value % 10);
}

// "mm" or "mm:ss" of a second of the day.
void AppendMinutesAndSeconds(std::string& text, int secondOfDay, bool showSeconds) {
  AppendTwoDigits(text, secondOfDay / 60 % 60);
  if (showSeconds) {
    text += ':';
    AppendTwoDigits(text, secondOfDay % 60);
  }
}

}  // namespace

std::string FormatClockTime(CivilDateTime time, TimeStyle style) {
  const bool showSeconds = style.showSeconds;
  const bool use24Hour = style.use24Hour;
  int second = time.Hour() * 3600 + time.Minute() * 60 + time.Second();
  if (!showSeconds) second = RoundedToMinute(second);
  const int hour = second / 3600;

  std::string text;
  if (use24Hour) {
    AppendTwoDigits(text, hour);
  } else {
    // Midnight's hour is 12 on a 12-hour clock face, as noon's is.
    text = std::to_string(hour == 0 ? 12 : hour <= 12 ? hour : hour - 12);
  }
  text += ':';
  AppendMinutesAndSeconds(text, second, showSeconds);
  if (!use24Hour) text += hour >= 12 ? style.afterNoon : style.beforeNoon;
  return text;
}

std::string FormatSpanTime(TimeSpan span, TimeStyle style) {
  const bool showSeconds = style.showSeconds;
  const TimeSpan magnitude(std::fabs(span.Days()));
  int second = magnitude.Hours() * 3600 + magnitude.Minutes() * 60 + magnitude.Seconds();
  if (!showSeconds) second = RoundedToMinute(second);

  // A span that shows as zero carries no sign.
  std::string text = span.Days() < 0 && second != 0 ? "-" : "";
  AppendTwoDigits(text, second / 3600);
  text += ':';
  AppendMinutesAndSeconds(text, second, showSeconds);
  return text;
}

}  // namespace orelin
