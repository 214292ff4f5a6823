/*
 * Checks the search for the next row containing a text, which ignores case and wraps round to the
 * first row.
 */
#include "views/text_search.h"

#include <gtest/gtest.h>

#include <vector>

namespace orelin {
namespace {

TEST(TextSearchTest, FindsTheNextRowGoingRoundInAnyCase) {
  const std::vector<std::string> rows = {"Sa 10/05/2024 Haazinu", "Sa 10/12/2024",
                                         "Sa 10/19/2024 Hol HaMoed", "Sa 10/26/2024 Bereshit"};
  const auto textOf = [&rows](std::size_t row) { return rows[row]; };
  EXPECT_EQ(FindNextRow(rows.size(), 0, textOf, "bereshit"), 3u);
  // The starting row is itself searched: row 1 is found, not row 2.
  EXPECT_EQ(FindNextRow(rows.size(), 1, textOf, "Sa"), 1u);
  EXPECT_EQ(FindNextRow(rows.size(), 3, textOf, "HAAZINU"), 0u);  // round past the last
  EXPECT_EQ(FindNextRow(rows.size(), 0, textOf, "Noah"), std::nullopt);
  // An empty text matches no row, instead of every row.
  EXPECT_EQ(FindNextRow(rows.size(), 0, textOf, ""), std::nullopt);
  EXPECT_EQ(FindNextRow(0, 0, textOf, "Sa"), std::nullopt);
}

}  // namespace
}  // namespace orelin
