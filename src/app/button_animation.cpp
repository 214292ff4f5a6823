/*
 * Turns each timer tick into pictures and repaint flags for the caller to apply, choosing them
 * from the current frame before advancing it.
 */
#include "app/button_animation.h"

namespace orelin {

AnimationStep ButtonAnimation::Tick(const AnimationState& state) {
  const bool shownDateIsToday = state.shownDateIsToday;
  const bool animations = state.animations;
  AnimationStep step;
  // Undoes the advance made by the previous tick, so the frame shown stays 0 while animations are
  // off.
  if (!animations) frame_ = 0;
  if (shownDateIsToday) {
    step.todayPicture = PictureAfter(res::kTodayFirstFrame, frame_);
  } else {
    step.todayPicture = frame_ % 2 == 0 ? res::kNotTodayCalmBitmap : res::kNotTodayBrightBitmap;
  }
  step.jewishDatePicture = kJewishDateFrames[static_cast<std::size_t>(frame_)];
  frame_ = (frame_ + 1) % kFrameCount;

  if (animations) {
    step.repaintToday = true;
  } else if (shownDateIsToday != wasToday_) {
    step.repaintToday = true;
    wasToday_ = shownDateIsToday;
  }

  if (animations) {
    step.repaintJewishDate = true;
    // Resetting comes before lighting, so a lit pair lasts one animated tick: the day arrows light
    // at counts 2, 6, 10 and go back at 3, 7, 11.
    if (hagArrowsLit_) {
      step.hagArrows = kHagArrows;
      hagArrowsLit_ = false;
    }
    if (dayArrowsLit_) {
      step.dayArrows = kDayArrows;
      dayArrowsLit_ = false;
    }
    if (ticks_ % 4 == 2) {
      step.dayArrows = kDayArrowsLit;
      dayArrowsLit_ = true;
    }
    if (ticks_ % 8 == 4) {
      step.hagArrows = kHagArrowsLit;
      hagArrowsLit_ = true;
    }
    ++ticks_;
  }
  return step;
}

}  // namespace orelin
