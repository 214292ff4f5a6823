/*
 * Checks how a paper size is chosen and how a year report becomes a document for printing. The
 * paper functions take the locale variables and the name as arguments, so no case depends on the
 * environment of the machine. The document tests fill a YearReportModel first and then compare
 * what ReportDocumentOf returns with the model's own rows and headings, which carry padding that
 * the document must not have.
 */
#include "views/print_job.h"

#include <gtest/gtest.h>

namespace orelin {
namespace {

TEST(PaperTest, LocalesOfTheAmericasThatUseLetterGetLetterEveryOtherA4) {
  struct Case {
    const char* lcAll;
    const char* lcPaper;
    const char* lang;
    Paper paper;
  };
  const Case cases[] = {
      {nullptr, nullptr, "en_US.UTF-8", Paper::letter},
      {nullptr, nullptr, "fr_CA.UTF-8", Paper::letter},
      {nullptr, nullptr, "es_MX", Paper::letter},
      {nullptr, nullptr, "en_GB.UTF-8", Paper::a4},
      {nullptr, nullptr, "he_IL.UTF-8", Paper::a4},
      {nullptr, nullptr, "de_DE.UTF-8@euro", Paper::a4},
      // The paper's own variable outranks the language's, and LC_ALL both.
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", Paper::a4},
      {nullptr, "en_US.UTF-8", "he_IL.UTF-8", Paper::letter},
      {"en_GB.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Paper::a4},
      // Empty variables count as unset; a locale without a country is A4.
      {"", "", "en_US.UTF-8", Paper::letter},
      {nullptr, nullptr, "C.UTF-8", Paper::a4},
      {nullptr, nullptr, "POSIX", Paper::a4},
      {nullptr, nullptr, nullptr, Paper::a4},
      // A country code is matched whole, not by its first letters.
      {nullptr, nullptr, "en_USX", Paper::a4},
  };
  for (const Case& c : cases) {
    // A null variable prints as a dash, because streaming a null const char* is undefined
    // behaviour.
    EXPECT_EQ(PaperOfLocale(c.lcAll, c.lcPaper, c.lang), c.paper)
        << (c.lcAll ? c.lcAll : "-") << ' ' << (c.lcPaper ? c.lcPaper : "-") << ' '
        << (c.lang ? c.lang : "-");
  }
}

TEST(PaperTest, NamesAreTheTwoOfTheCommandLine) {
  // Names match in exact case, so "A4" gives no paper instead of a silent default.
  EXPECT_EQ(PaperOfName("a4"), Paper::a4);
  EXPECT_EQ(PaperOfName("letter"), Paper::letter);
  EXPECT_EQ(PaperOfName("A4"), std::nullopt);
  EXPECT_EQ(PaperOfName(""), std::nullopt);
}

TEST(ReportDocumentTest, TakesTheRowsInTheLayoutsOrderWithoutTheirPadding) {
  YearReportModel report(HebrewDate::FromParts(5785, kTishri, 1),
                         HebrewCalendar(CalendarSchedule::diaspora));
  // Build() is not called here: once the two filters are set, the report is expected to hold its
  // rows.
  report.SetHagimOnly(true);
  report.SetParashiotOnly(false);
  const ReportDocument document = ReportDocumentOf(report);
  EXPECT_EQ(document.title, "Hebrew year 5785");
  EXPECT_EQ(document.headings[0], "Date");
  EXPECT_EQ(document.headings[1], "Hag");
  ASSERT_EQ(document.rows.size(), report.Rows().size());
  // Stops the test before rows[0] is read from an empty vector.
  ASSERT_FALSE(document.rows.empty());
  EXPECT_EQ(document.rows[0][0], "Th 10/03/2024");
  EXPECT_EQ(document.rows[0][1], "Rosh Hashana - day 1 (R.H.)");
  // The readings column's trailing blank is gone.
  EXPECT_EQ(document.rows[0][2], "Vayera PinHas");
}

TEST(ReportDocumentTest, AHebrewReportIsTitledAndHeadedInHebrew) {
  YearReportModel report(HebrewDate::FromParts(5785, kTishri, 1),
                         HebrewCalendar(CalendarSchedule::diaspora), Language::hebrew);
  report.Build();
  const ReportDocument document = ReportDocumentOf(report);
  EXPECT_EQ(document.title, "שנת ה׳תשפ״ה");
  EXPECT_EQ(document.headings[0], "תאריך");
  const std::array<std::string, kReportColumnCount> headings = report.Headings();
  for (std::size_t c = 0; c < kReportColumnCount; ++c) {
    // A Latin capital would betray a heading left in English.
    EXPECT_EQ(document.headings[c].find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos)
        << document.headings[c];
    // The model's heading may end in padding, so the document's has to be only its beginning.
    EXPECT_TRUE(headings[c].starts_with(document.headings[c])) << headings[c];
  }
}

}  // namespace
}  // namespace orelin
