/*
 * Checks how typed numbers are read and written with the user's decimal separator. ReadNumberText
 * returns an entry with either a value or a message for the user, and an optional NumberRule adds
 * a range and a demand for whole numbers. NumberText goes the other way, and its text must read
 * back as the same number.
 */
#include "views/number_text.h"

#include <gtest/gtest.h>

namespace orelin {
namespace {

TEST(NumberTextTest, AcceptsTheLocaleSeparatorAndThePoint) {
  struct Case {
    const char* text;
    const char* separator;
    double expected;
  };
  // The separator is a text, not one character, because it can take more than one byte, as in the
  // last case. That literal is split in two since a hex escape takes in the hex digits after it,
  // and the 5 would become part of the escape.
  const Case cases[] = {
      {"31.7767", ",", 31.7767},
      {"31,7767", ",", 31.7767},
      {" -122.142 ", ".", -122.142},
      {"+35", ",", 35.0},
      {"0", ".", 0.0},
      {"12\xd9\xab"
       "5",
       "\xd9\xab", 12.5},
  };
  for (const Case& c : cases) {
    const NumberEntry entry = ReadNumberText(c.text, c.separator);
    // Stops before an empty value is read, and shows the message that was given instead.
    ASSERT_TRUE(entry.value) << c.text << ": " << entry.error;
    EXPECT_DOUBLE_EQ(*entry.value, c.expected) << c.text;
  }
}

TEST(NumberTextTest, RefusesWhatIsNoFiniteNumberWithAMessage) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "Please enter a number."},
      {"   ", "Please enter a number."},
      {"abc", "\"abc\" is not a number."},
      {"nan", "\"nan\" is not a number."},
      {"NaN", "\"NaN\" is not a number."},
      {"inf", "\"inf\" is too large; please enter a finite number."},
      {"-infinity", "\"-infinity\" is too large; please enter a finite number."},
      {"1e400", "\"1e400\" is not a number."},
      {"1.5.2", "\"1.5.2\" is not a number."},
      {"12,5", "\"12,5\" is not a number."},  // the locale here writes "."
      {"3 4", "\"3 4\" is not a number."},
  };
  for (const Case& c : cases) {
    const NumberEntry entry = ReadNumberText(c.text, ".");
    EXPECT_FALSE(entry.value) << c.text;
    EXPECT_EQ(entry.error, c.error) << c.text;
  }
  // Written out in digits, this is 10 to the power 400, beyond the largest double of about
  // 1.8e308. Only one word of the message is looked for, to avoid repeating the 401 digits.
  const NumberEntry huge = ReadNumberText("1" + std::string(400, '0'), ".");
  EXPECT_FALSE(huge.value);
  EXPECT_NE(huge.error.find("finite"), std::string::npos);
}

TEST(NumberTextTest, RangesIncludeTheirBoundsAndWholeNumbersRefuseFractions) {
  const NumberRule latitude{false, -90.0, 90.0};
  EXPECT_EQ(ReadNumberText("-90", ".", latitude).value, -90.0);
  EXPECT_EQ(ReadNumberText("90,0", ",", latitude).value, 90.0);
  EXPECT_EQ(ReadNumberText("90.5", ".", latitude).error,
            "Please enter a number between -90 and 90.");
  const NumberRule minutes{true, 0.0, 240.0};
  EXPECT_EQ(ReadNumberText("240", ".", minutes).value, 240.0);
  // Here 12.5 is within the range and fails for its fraction alone; -1 is whole and fails for the
  // range alone.
  EXPECT_EQ(ReadNumberText("12.5", ".", minutes).error, "Please enter a whole number.");
  EXPECT_EQ(ReadNumberText("-1", ".", minutes).error, "Please enter a number between 0 and 240.");
}

TEST(NumberTextTest, WritesNumbersWithTheLocaleSeparator) {
  EXPECT_EQ(NumberText(31.7767, ","), "31,7767");
  EXPECT_EQ(NumberText(-122.142, "."), "-122.142");
  EXPECT_EQ(NumberText(5785, ","), "5785");
  // Compared exactly: 0.1 has no exact binary form, so the text must hold enough digits to give
  // the same double back.
  EXPECT_EQ(ReadNumberText(NumberText(0.1, ","), ",").value, 0.1);
}

}  // namespace
}  // namespace orelin
