/*
 * Checks that Notify reaches the innermost live ScopedNotifier and that the end of its scope
 * brings the outer one back.
 */
#include "platform/notifier.h"

#include <gtest/gtest.h>

namespace orelin {
namespace {

TEST(Notifier, ScopedNotifierRecordsAndRestores) {
  RecordingNotifier outer;
  ScopedNotifier outerScope(outer);
  {
    RecordingNotifier inner;
    ScopedNotifier innerScope(inner);
    Notify("Parasha Pair Not Found", "ERROR");
    ASSERT_EQ(inner.messages.size(), 1u);
    EXPECT_EQ(inner.messages[0], (RecordingNotifier::Message{"Parasha Pair Not Found", "ERROR"}));
  }
  Notify("Internal Error", "Orelin");
  // A count of one also shows that the inner message never reached outer.
  ASSERT_EQ(outer.messages.size(), 1u);
  EXPECT_EQ(outer.messages[0].text, "Internal Error");
}

}  // namespace
}  // namespace orelin
