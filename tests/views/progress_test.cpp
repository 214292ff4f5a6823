/*
 * Checks the counter behind a progress bar and the scope object that starts it, steps it and ends
 * it when destroyed.
 */
#include "views/progress.h"

#include <gtest/gtest.h>

namespace orelin {
namespace {

TEST(ProgressModelTest, ZeroStepsShowAnEmptyBarAndExtraStepsLeaveItFull) {
  ProgressModel progress;
  progress.Begin(0);
  progress.Step();
  EXPECT_EQ(progress.Fraction(), 0.0);
  EXPECT_EQ(progress.Position(), 0);

  progress.Begin(4);
  EXPECT_EQ(progress.Position(), 0);
  for (int i = 0; i < 3; ++i)
    progress.Step();
  EXPECT_DOUBLE_EQ(progress.Fraction(), 0.75);
  // Three steps and five more make eight, but the position stops at the total of four.
  for (int i = 0; i < 5; ++i)
    progress.Step();
  EXPECT_EQ(progress.Position(), 4);
  EXPECT_EQ(progress.Fraction(), 1.0);

  // A negative total is taken as zero.
  progress.Begin(-3);
  EXPECT_EQ(progress.Steps(), 0);
}

TEST(ProgressModelTest, InputIsKeptOutWhileALoopRunsAndEveryChangeIsTold) {
  ProgressModel progress;
  int changes = 0;
  progress.SetChanged([&] { ++changes; });
  EXPECT_FALSE(progress.KeepsInputOut());
  {
    ProgressScope scope(&progress, 2);
    EXPECT_TRUE(progress.KeepsInputOut());
    EXPECT_TRUE(progress.IsRunning());
    scope.Step();
    scope.Step();
    scope.Step();
    EXPECT_TRUE(progress.KeepsInputOut());
  }
  EXPECT_FALSE(progress.KeepsInputOut());
  EXPECT_EQ(progress.Fraction(), 1.0);  // the bar stays full at the end, never restarts
  // Five fits one call for the start, one for each of the three steps and one for the scope's end.
  EXPECT_EQ(changes, 5);

  ProgressScope nothing(nullptr, 3);  // a loop without a display
  nothing.Step();
}

}  // namespace
}  // namespace orelin
