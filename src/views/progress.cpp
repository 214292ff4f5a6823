/*
 * Keeps a step count within its range and calls the change callback after each update;
 * ProgressScope ties Begin and End to its own lifetime, so an early return still ends the run.
 */
#include "views/progress.h"

#include <algorithm>

namespace orelin {

void ProgressModel::Begin(int steps) {
  steps_ = std::max(steps, 0);
  position_ = 0;
  running_ = true;
  Changed();
}

void ProgressModel::Step() {
  position_ = std::min(position_ + 1, steps_);
  Changed();
}

void ProgressModel::MoveTo(int position) {
  position_ = std::clamp(position, 0, steps_);
  Changed();
}

void ProgressModel::End() {
  running_ = false;
  Changed();
}

double ProgressModel::Fraction() const {
  // Zero steps would divide by zero; otherwise 3 of 4 steps gives 0.75.
  return steps_ == 0 ? 0.0 : static_cast<double>(position_) / steps_;
}

void ProgressModel::Changed() const {
  if (changed_) changed_();
}

ProgressScope::ProgressScope(ProgressSink* sink, int steps) : sink_(sink) {
  if (sink_) sink_->Begin(steps);
}

ProgressScope::~ProgressScope() {
  if (sink_) sink_->End();
}

bool ProgressScope::Step() {
  if (!sink_) return true;
  sink_->Step();
  return !sink_->StopRequested();
}

}  // namespace orelin
