/*
 * Checks the Hebrew sentence for a day of the Omer, first word for word on chosen days, then by
 * its shape on all 49, and last that numbers outside the count give an empty text.
 */
#include "calendar/omer_count.h"

#include <gtest/gtest.h>

#include <string>

namespace orelin {
namespace {

// The counts as the prayer books print them (Ashkenazi wording, without vowel points).
TEST(OmerCountInHebrewTest, SaysTheCountWithTheGrammarOfItsNumbers) {
  struct Case {
    int day;
    std::string_view said;
  };
  // The days sit where the wording changes: plural "days" up to 10 but singular from 11, weeks
  // named from 7, and no remaining days on whole weeks. Day 33 is 4 * 7 + 5, so four weeks and
  // five days; day 49 is 7 * 7 and ends with the weeks.
  const Case cases[] = {
      {1, "היום יום אחד לעומר"},
      {2, "היום שני ימים לעומר"},
      {3, "היום שלושה ימים לעומר"},
      {7, "היום שבעה ימים שהם שבוע אחד לעומר"},
      {8, "היום שמונה ימים שהם שבוע אחד ויום אחד לעומר"},
      {9, "היום תשעה ימים שהם שבוע אחד ושני ימים לעומר"},
      {10, "היום עשרה ימים שהם שבוע אחד ושלושה ימים לעומר"},
      {11, "היום אחד עשר יום שהם שבוע אחד וארבעה ימים לעומר"},
      {14, "היום ארבעה עשר יום שהם שני שבועות לעומר"},
      {20, "היום עשרים יום שהם שני שבועות ושישה ימים לעומר"},
      {21, "היום אחד ועשרים יום שהם שלושה שבועות לעומר"},
      {22, "היום שנים ועשרים יום שהם שלושה שבועות ויום אחד לעומר"},
      {33, "היום שלושה ושלושים יום שהם ארבעה שבועות וחמישה ימים לעומר"},
      {49, "היום תשעה וארבעים יום שהם שבעה שבועות לעומר"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OmerCountInHebrew(c.day), c.said) << c.day;
}

TEST(OmerCountInHebrewTest, EveryDayIsSaidAndNoOtherIs) {
  for (int day = 1; day <= 49; ++day) {
    const std::string said = OmerCountInHebrew(day);
    EXPECT_TRUE(said.starts_with("היום ") && said.ends_with(" לעומר")) << day;
    // No number word is left out or doubled.
    EXPECT_EQ(said.find("  "), std::string::npos) << day;
  }
  // 0 and 50 are the nearest numbers outside the range, so a bound that is off by one fails here.
  for (const int day : {-1, 0, 50, 100})
    EXPECT_EQ(OmerCountInHebrew(day), "") << day;
}

}  // namespace
}  // namespace orelin
