/*
 * Pins down how an Outcome is read: it tests true and yields its value, or tests false and gives a
 * reason in words, with Outcome<> for commands that have no value to return.
 */
#include "platform/outcome.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orelin {
namespace {

TEST(OutcomeTest, HoldsAValueOrTheReasonWhyNot) {
  const Outcome<int> answered = 7;
  ASSERT_TRUE(answered);
  EXPECT_EQ(*answered, 7);
  EXPECT_EQ(answered.Reason(), "");

  const Outcome<int> failed = Outcome<int>::Failed("the year cannot be worked out");
  EXPECT_FALSE(failed);
  EXPECT_FALSE(failed.has_value());
  EXPECT_EQ(failed.Reason(), "the year cannot be worked out");
  // Asking a failure for its value throws; the cast drops the result, since only the throw
  // matters.
  EXPECT_THROW(static_cast<void>(failed.value()), std::bad_optional_access);
}

TEST(OutcomeTest, AValueThatOnlyMovesIsTakenOut) {
  Outcome<std::unique_ptr<std::string>> made = std::make_unique<std::string>("Orelin.ics");
  ASSERT_TRUE(made);
  // The first star reaches the pointer, the second its string.
  EXPECT_EQ(**made, "Orelin.ics");
  // A unique_ptr cannot be copied, so the outcome must be moved from for its value to come out.
  const std::unique_ptr<std::string> taken = std::move(made).value();
  EXPECT_EQ(*taken, "Orelin.ics");
}

TEST(OutcomeTest, ACommandIsDoneOrSaysWhyNot) {
  // Built with no arguments it means success, unlike an empty std::optional.
  const Outcome<> done;
  EXPECT_TRUE(done);
  EXPECT_EQ(done.Reason(), "");
  const Outcome<> refused = Outcome<>::Failed("a password cannot hold a line break.");
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.Reason(), "a password cannot hold a line break.");
  // A failure may have nothing to add, and is a failure still.
  EXPECT_FALSE(Outcome<>::Failed(""));
}

}  // namespace
}  // namespace orelin
