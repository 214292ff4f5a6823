#pragma once

#include <array>
#include <optional>

#include "app/resource_ids.h"

namespace orelin {

// The pictures of a pair of arrow buttons: the backward one, the forward one and the forward
// one's pressed picture.
struct ArrowPictures {
  PictureId backward{};
  PictureId forward{};
  PictureId forwardPressed{};
  friend bool operator==(const ArrowPictures&, const ArrowPictures&) = default;
};

// What one tick of the half-second timer does to the picture buttons of the main window.
struct AnimationStep {
  PictureId todayPicture{};
  bool repaintToday = false;
  PictureId jewishDatePicture{};
  bool repaintJewishDate = false;
  std::optional<ArrowPictures> dayArrows;  // set when the "<" and ">" pictures change
  std::optional<ArrowPictures> hagArrows;  // set when the Hag arrows' pictures change
};

// What a tick of the animation depends on.
struct AnimationState {
  bool shownDateIsToday = false;
  bool animations = true;  // the "Animations" option
};

// The button animation: ten frames of the "Today" button (a turning sun on today, a blinking
// invitation on any other day), the "Jewish Date >" arrow walking, and the day and Hag arrows
// flashing every fourth and eighth tick. With animations off everything rests on frame 0 and
// the "Today" button is repainted only when the shown date becomes or stops being today.
class ButtonAnimation {
 public:
  static constexpr int kFrameCount = 10;
  static constexpr PictureId kWalk = res::kJewishDateFirstFrame;
  static constexpr std::array<PictureId, kFrameCount> kJewishDateFrames = {kWalk,
                                                                           PictureAfter(kWalk, 1),
                                                                           PictureAfter(kWalk, 2),
                                                                           kWalk,
                                                                           PictureAfter(kWalk, 1),
                                                                           PictureAfter(kWalk, 2),
                                                                           kWalk,
                                                                           PictureAfter(kWalk, 1),
                                                                           PictureAfter(kWalk, 2),
                                                                           res::kJewishDateBitmap};
  static constexpr ArrowPictures kDayArrows{res::kPreviousDayBitmap, res::kNextDayBitmap,
                                            res::kNextDayPressedBitmap};
  static constexpr ArrowPictures kDayArrowsLit{res::kPreviousDayLitBitmap, res::kNextDayLitBitmap,
                                               res::kNextDayPressedBitmap};
  static constexpr ArrowPictures kHagArrows{res::kPreviousHagBitmap, res::kNextHagBitmap,
                                            res::kNextHagPressedBitmap};
  static constexpr ArrowPictures kHagArrowsLit{res::kPreviousHagLitBitmap, res::kNextHagLitBitmap,
                                               res::kNextHagPressedBitmap};

  AnimationStep Tick(const AnimationState& state);

  int Frame() const { return frame_; }
  int TickCount() const { return ticks_; }

 private:
  int frame_ = 0;  // [0, 9]
  int ticks_ = 0;
  bool dayArrowsLit_ = false;
  bool hagArrowsLit_ = false;
  bool wasToday_ = false;
};

}  // namespace orelin
