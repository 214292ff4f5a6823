#include "calendar/hebrew_numerals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/hebrew_calendar.h"
#include "support/hebrew_letters.h"

namespace orelin {
namespace {

// Hebrew letters with exactly one mark: a geresh last after a single letter, or gershayim
// before the last letter.
::testing::AssertionResult IsMarkedNumeral(const std::string& text) {
  // Positions are counted in code points, since a Hebrew letter takes two bytes in UTF-8.
  const std::vector<char32_t> points = CodePoints(text);
  if (points.size() < 2) return ::testing::AssertionFailure() << '"' << text << "\" is too short";
  int marks = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const char32_t point = points[i];
    if (point >= 0x05D0 && point <= 0x05EA) continue;  // alef to tav
    // With three points gershayim may stand only at index 1, with four only at index 2. A year
    // with its thousands' letter in front of other letters does not pass, because its geresh is
    // not last.
    const bool placed = (point == kGeresh && points.size() == 2 && i == 1) ||
                        (point == kGershayim && points.size() > 2 && i == points.size() - 2);
    if (!placed) return ::testing::AssertionFailure() << '"' << text << "\" has a stray character";
    ++marks;
  }
  // Only one position can hold a mark, so what this catches is a text of letters alone.
  if (marks != 1) return ::testing::AssertionFailure() << '"' << text << "\" lacks its mark";
  return ::testing::AssertionSuccess();
}

// 15 and 16 are written 9 + 6 and 9 + 7 instead of 10 + 5 and 10 + 6, also after a hundred as in
// 115. Hundreds above 400 are added up: 999 is 400 + 400 + 100 + 90 + 9.
TEST(HebrewNumeral, WritesLettersWithGereshOrGershayim) {
  struct Case {
    int number;
    const char* text;
  };
  // Forms as printed in Hebrew calendars and on the title pages of books.
  const Case cases[] = {
      {1, "א׳"},     {9, "ט׳"},     {10, "י׳"},    {11, "י״א"},     {15, "ט״ו"},
      {16, "ט״ז"},   {17, "י״ז"},   {20, "כ׳"},    {29, "כ״ט"},     {30, "ל׳"},
      {100, "ק׳"},   {115, "קט״ו"}, {116, "קט״ז"}, {400, "ת׳"},     {500, "ת״ק"},
      {770, "תש״ע"}, {800, "ת״ת"},  {900, "תת״ק"}, {999, "תתקצ״ט"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HebrewNumeral(c.number), c.text) << c.number;
    EXPECT_TRUE(IsMarkedNumeral(c.text)) << "the expected text itself";
  }
}

TEST(HebrewNumeral, NumbersWithoutAFormAreEmpty) {
  for (int number : {0, -1, -15, 1000, 5787})
    EXPECT_EQ(HebrewNumeral(number), "") << number;
}

TEST(HebrewYearNumeral, WritesTheYearWithoutAndWithItsThousands) {
  struct Case {
    int year;
    const char* text;
    const char* longText;
  };
  const Case cases[] = {
      {5700, "ת״ש", "ה׳ת״ש"},
      {5715, "תשט״ו", "ה׳תשט״ו"},
      {5770, "תש״ע", "ה׳תש״ע"},
      {5785, "תשפ״ה", "ה׳תשפ״ה"},
      {5787, "תשפ״ז", "ה׳תשפ״ז"},
      {5800, "ת״ת", "ה׳ת״ת"},
      {5818, "תתי״ח", "ה׳תתי״ח"},
      {5999, "תתקצ״ט", "ה׳תתקצ״ט"},
      // Outside the 5000s the usual form keeps its thousands too.
      {4818, "ד׳תתי״ח", "ד׳תתי״ח"},
      {3761, "ג׳תשס״א", "ג׳תשס״א"},
      {4999, "ד׳תתקצ״ט", "ד׳תתקצ״ט"},
      {6001, "ו׳א׳", "ו׳א׳"},
      {6015, "ו׳ט״ו", "ו׳ט״ו"},
      {1001, "א׳א׳", "א׳א׳"},
      // Nothing lies below the thousands: the thousands' letter alone, in both forms.
      {5000, "ה׳", "ה׳"},
      {6000, "ו׳", "ו׳"},
      {1000, "א׳", "א׳"},
      // A year below a thousand has no thousands to write.
      {999, "תתקצ״ט", "תתקצ״ט"},
      {1, "א׳", "א׳"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HebrewYearNumeral(c.year), c.text) << c.year;
    EXPECT_EQ(HebrewYearNumeralLong(c.year), c.longText) << c.year;
  }
}

TEST(HebrewYearNumeral, YearsWithoutAFormAreEmpty) {
  for (int year : {0, -5787, 10000}) {
    EXPECT_EQ(HebrewYearNumeral(year), "") << year;
    EXPECT_EQ(HebrewYearNumeralLong(year), "") << year;
  }
}

TEST(HebrewYearNumeral, EveryCoveredYearIsAMarkedNumeral) {
  const CoveredDayRange covered = CoveredDays();
  ASSERT_LT(covered.firstYear, covered.lastYear);
  for (int year = covered.firstYear; year <= covered.lastYear; ++year) {
    const std::string text = HebrewYearNumeral(year);
    const std::string longText = HebrewYearNumeralLong(year);
    const std::string below = HebrewNumeral(year % 1000);
    if (year / 1000 == 5 && year % 1000 != 0) {
      // The 5000s drop their thousands, and only there.
      ASSERT_TRUE(IsMarkedNumeral(text)) << year;
      ASSERT_EQ(longText, "ה׳" + text) << year;
    } else {
      ASSERT_EQ(text, longText) << year;
      ASSERT_TRUE(
          IsMarkedNumeral(below.empty() ? text : text.substr(0, text.size() - below.size())))
          << year;
      ASSERT_TRUE(text.ends_with(below)) << year;
    }
  }
}

TEST(HebrewNumeral, EveryDayOfAMonthIsAMarkedNumeral) {
  for (int day = 1; day <= 30; ++day)
    EXPECT_TRUE(IsMarkedNumeral(HebrewNumeral(day))) << day;
}

}  // namespace
}  // namespace orelin
