#pragma once

#include <functional>

namespace orelin {

// Where a long loop reports how far it has got: it begins with the number of steps it will
// take, steps once per unit of work, and ends. The window shows a bar; tests and the command
// line may pass nothing. A loop that can stop halfway asks between its steps whether the user
// wants it to; a sink that offers no Cancel never does.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void Begin(int steps) = 0;
  virtual void Step() = 0;
  virtual void End() = 0;
  virtual bool StopRequested() const { return false; }
};

// The state of the "Please Wait..." bar: a range of 0 to a number of steps and a position within
// it. The bar is full at the last step and stays full after more; zero steps show an empty bar.
// While a loop runs the user's input must be kept out of the window, so that nothing re-enters
// the loop (a check box of the report clicked during a build would refill a half-filled list).
class ProgressModel : public ProgressSink {
 public:
  // Called after every change, so that the dialog repaints while the loop runs.
  void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  // Opens the bar with a range of 0 to `steps` (below 0 counts as 0); position 0.
  void Begin(int steps) override;
  // Advances by one step; past the range the position stays at its end.
  void Step() override;
  // Goes to a position counted elsewhere (a loop on another thread), kept within the range.
  void MoveTo(int position);
  // Closes the bar; input is let in again.
  void End() override;

  int Steps() const { return steps_; }
  int Position() const { return position_; }
  // The filled part of the bar, 0.0-1.0; 0 with zero steps.
  double Fraction() const;
  // Whether a loop runs: from Begin to End.
  bool IsRunning() const { return running_; }
  // Whether the window must keep user input out now.
  bool KeepsInputOut() const { return running_; }

 private:
  void Changed() const;

  int steps_ = 0;
  int position_ = 0;
  bool running_ = false;
  std::function<void()> changed_;
};

// Begins a loop on a sink (when there is one) and ends it when the scope ends, whatever way it
// ends.
class ProgressScope {
 public:
  ProgressScope(ProgressSink* sink, int steps);
  ~ProgressScope();
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;

  // Steps once; answers whether the loop should go on (no sink never stops it).
  bool Step();

 private:
  ProgressSink* sink_;
};

}  // namespace orelin
