/*
 * Feeds the button animation one tick at a time and compares the pictures and repaint flags it
 * answers with. No timer or window takes part: a tick is a plain call carrying two inputs, whether
 * the shown date is today and whether animations are on. Each test starts a new animation, because
 * the answer depends on the ticks that came before.
 */
#include "app/button_animation.h"

#include <gtest/gtest.h>

#include <vector>

namespace orelin {
namespace {

TEST(ButtonAnimationTest, TodayTurnsThroughTenFramesWhileTheShownDateIsToday) {
  ButtonAnimation animation;
  std::vector<int> today;
  std::vector<int> jewishDate;
  // Twelve ticks go past the ten frames, so the return to the start is covered as well: today's
  // picture runs from 159 to 168 and then begins again at 159.
  for (int tick = 0; tick < 12; ++tick) {
    const AnimationStep step = animation.Tick({.shownDateIsToday = true, .animations = true});
    today.push_back(static_cast<int>(step.todayPicture));
    jewishDate.push_back(static_cast<int>(step.jewishDatePicture));
    EXPECT_TRUE(step.repaintToday);
    EXPECT_TRUE(step.repaintJewishDate);
  }
  EXPECT_EQ(today, (std::vector<int>{159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 159, 160}));
  // Three pictures repeat three times, the tenth tick shows 173, and the run begins again at 174.
  EXPECT_EQ(jewishDate,
            (std::vector<int>{174, 175, 176, 174, 175, 176, 174, 175, 176, 173, 174, 175}));
}

TEST(ButtonAnimationTest, AnotherDayBlinksTheTodayButton) {
  ButtonAnimation animation;
  std::vector<int> today;
  // The blink starts with 196 and swaps with 195 on each tick.
  for (int tick = 0; tick < 4; ++tick)
    today.push_back(static_cast<int>(
        animation.Tick({.shownDateIsToday = false, .animations = true}).todayPicture));
  EXPECT_EQ(today, (std::vector<int>{196, 195, 196, 195}));
}

TEST(ButtonAnimationTest, DayArrowsFlashEveryFourthTickAndHagArrowsEveryEighth) {
  ButtonAnimation animation;
  // An empty value means the step names no arrow pictures at all, which differs from naming the
  // unlit ones.
  struct Expected {
    std::optional<ArrowPictures> day;
    std::optional<ArrowPictures> hag;
  };
  const auto unlitDay = ButtonAnimation::kDayArrows;
  const auto litDay = ButtonAnimation::kDayArrowsLit;
  const auto unlitHag = ButtonAnimation::kHagArrows;
  const auto litHag = ButtonAnimation::kHagArrowsLit;
  // Counting from 0, the day arrows light on ticks 2, 6 and 10 and the hag arrows on ticks 4 and
  // 12, each going out one tick later. The two never change on the same tick.
  const Expected ticks[] = {
      {{}, {}},        // 0
      {{}, {}},        // 1
      {litDay, {}},    // 2
      {unlitDay, {}},  // 3: back after one tick
      {{}, litHag},    // 4
      {{}, unlitHag},  // 5
      {litDay, {}},    // 6
      {unlitDay, {}},  // 7
      {{}, {}},        // 8
      {{}, {}},        // 9
      {litDay, {}},    // 10
      {unlitDay, {}},  // 11
      {{}, litHag},    // 12
  };
  for (std::size_t t = 0; t < std::size(ticks); ++t) {
    const AnimationStep step = animation.Tick({.shownDateIsToday = false, .animations = true});
    EXPECT_EQ(step.dayArrows, ticks[t].day) << "tick " << t;
    EXPECT_EQ(step.hagArrows, ticks[t].hag) << "tick " << t;
  }
  // Pins the picture numbers too, since the table above compares the constants only with
  // themselves.
  EXPECT_EQ(litDay, (ArrowPictures{PictureId{170}, PictureId{154}, PictureId{156}}));
  EXPECT_EQ(litHag, (ArrowPictures{PictureId{169}, PictureId{155}, PictureId{158}}));
}

TEST(ButtonAnimationTest, WithAnimationsOffEverythingRestsOnTheFirstFrame) {
  ButtonAnimation animation;
  struct Tick {
    bool today;
    int picture;
    bool repaint;
  };
  // With animations off, a repaint is asked for only when "is today" differs from the tick before;
  // the very first tick counts as a change.
  const Tick ticks[] = {
      {true, 159, true},    // became today
      {true, 159, false},   // nothing changed: no repaint
      {true, 159, false},   //
      {false, 196, true},   // another day is shown
      {false, 196, false},  //
      {true, 159, true},    // back to today
  };
  for (const Tick& tick : ticks) {
    const AnimationStep step =
        animation.Tick({.shownDateIsToday = tick.today, .animations = false});
    EXPECT_EQ(static_cast<int>(step.todayPicture), tick.picture);
    EXPECT_EQ(step.repaintToday, tick.repaint);
    EXPECT_FALSE(step.repaintJewishDate);
    EXPECT_FALSE(step.dayArrows);
    EXPECT_FALSE(step.hagArrows);
  }
  // Ticks with animations off are not counted.
  EXPECT_EQ(animation.TickCount(), 0);
}

TEST(ButtonAnimationTest, TurningAnimationsOffMidwayPutsOutLitArrowsNoMore) {
  ButtonAnimation animation;
  for (int tick = 0; tick < 3; ++tick)
    animation.Tick({.shownDateIsToday = true, .animations = true});  // the day arrows are lit now
  // The third tick (number 2) lit the day arrows. This tick leaves them alone and is not counted,
  // so the next one with animations on is number 3, the one that puts them out.
  const AnimationStep off = animation.Tick({.shownDateIsToday = true, .animations = false});
  EXPECT_EQ(off.todayPicture, PictureId{159});
  EXPECT_FALSE(off.dayArrows);
  // Once animations are back, the first tick puts the lit arrows out.
  EXPECT_EQ(animation.Tick({.shownDateIsToday = true, .animations = true}).dayArrows,
            ButtonAnimation::kDayArrows);
}

}  // namespace
}  // namespace orelin
