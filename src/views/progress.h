#pragma once

#include <functional>

namespace orelin {

// Where a long loop reports how far it has got: it begins with the number of steps it will
// take, steps once per unit of work, and ends. The window shows a bar; tests and the command
// line may pass nothing.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void Begin(int steps) = 0;
  virtual void Step() = 0;
  virtual void End() = 0;
};

}  // namespace orelin
