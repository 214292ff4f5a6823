#pragma once

#include <chrono>
#include <functional>

namespace orelin {

// Local wall-clock time, as the system's clock shows it where the program runs; the calendar
// reads no zone of its own for "now".
using LocalTimePoint = std::chrono::local_time<std::chrono::milliseconds>;
using ClockSource = std::function<LocalTimePoint()>;

// The current local time, from the system clock unless a test installed its own source.
LocalTimePoint LocalNow();

// Installs a clock source; an empty function restores the system clock.
void SetClockSource(ClockSource source);

// A clock that stays where it is set and moves only when told; for tests and tools.
class ManualClock {
 public:
  explicit ManualClock(LocalTimePoint start) : now_(start) {}
  LocalTimePoint operator()() const { return now_; }
  void Set(LocalTimePoint now) { now_ = now; }
  void Advance(std::chrono::milliseconds by) { now_ += by; }

 private:
  LocalTimePoint now_;
};

}  // namespace orelin
