#include "platform/clock.h"

#include <ctime>
#include <utility>

namespace orelin {
namespace {

// The offset of local time from UTC at a UTC instant, as the C library's time zone gives it.
std::chrono::seconds LocalOffsetAt(std::chrono::sys_seconds utc) {
  using namespace std::chrono;
  const std::time_t seconds = system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&seconds, &local);
  const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
  const local_seconds wall =
      day + hours{local.tm_hour} + minutes{local.tm_min} + std::chrono::seconds{local.tm_sec};
  return wall.time_since_epoch() - utc.time_since_epoch();
}

// The year table asks for the time on every lookup, so this must be cheap: the coarse clock
// (a few milliseconds of resolution, plenty for telling which year was used last) and the
// offset worked out once a minute (offsets change only on whole minutes).
LocalTimePoint SystemLocalNow() {
  using namespace std::chrono;
  thread_local sys_time<minutes> cachedMinute{minutes{-1}};
  thread_local seconds cachedOffset{0};
  timespec coarse{};
  clock_gettime(CLOCK_REALTIME_COARSE, &coarse);
  const sys_time<milliseconds> now{seconds{coarse.tv_sec} +
                                   duration_cast<milliseconds>(nanoseconds{coarse.tv_nsec})};
  const auto minute = floor<minutes>(now);
  if (minute != cachedMinute) {
    cachedMinute = minute;
    cachedOffset = LocalOffsetAt(minute);
  }
  return LocalTimePoint{now.time_since_epoch() + cachedOffset};
}

ClockSource& Source() {
  static ClockSource source;
  return source;
}

}  // namespace

LocalTimePoint LocalNow() {
  const ClockSource& source = Source();
  return source ? source() : SystemLocalNow();
}

void SetClockSource(ClockSource source) {
  Source() = std::move(source);
}

}  // namespace orelin
