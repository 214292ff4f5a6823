/*
 * Checks the choice of paper and the table handed to the printer. The paper comes from three
 * locale variables in order of rank, or from a name. The table is made from a year report: its
 * title, headings and rows follow the report's layout and language, with padding cut and Rosh
 * Hodesh months written out. Document rows stand in the same order as the report's rows, so an
 * index found in one serves for the other.
 */
#include "views/print_job.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orelin {
namespace {

TEST(PaperTest, LocalesOfTheAmericasThatUseLetterGetLetterEveryOtherA4) {
  struct Case {
    const char* lcAll;
    const char* lcPaper;
    const char* lang;
    Paper paper;
  };
  // The first variable that is set decides alone. In the row with en_GB first and en_US twice
  // after it, the later two are never consulted and the answer is A4. Encoding and modifier after
  // the country do not matter, and es_MX shows that they may be absent.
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
    EXPECT_EQ(PaperOfLocale(c.lcAll, c.lcPaper, c.lang), c.paper)
        << (c.lcAll ? c.lcAll : "-") << ' ' << (c.lcPaper ? c.lcPaper : "-") << ' '
        << (c.lang ? c.lang : "-");
  }
}

TEST(PaperTest, NamesAreTheTwoOfTheCommandLine) {
  // Names are matched exactly, so a capital A4 is no paper. An unknown name gives no value instead
  // of falling back to a default, which lets a caller tell it from a valid choice.
  EXPECT_EQ(PaperOfName("a4"), Paper::a4);
  EXPECT_EQ(PaperOfName("letter"), Paper::letter);
  EXPECT_EQ(PaperOfName("A4"), std::nullopt);
  EXPECT_EQ(PaperOfName(""), std::nullopt);
}

TEST(ReportDocumentTest, TakesTheRowsInTheLayoutsOrderWithoutTheirPadding) {
  YearReportModel report(HebrewDate::FromParts(5785, kTishri, 1),
                         HebrewCalendar(CalendarSchedule::diaspora));
  // With holidays on and readings not required, the first row is Rosh Hashana. No Build call is
  // made here: the setters are followed directly by the document, and its rows are asserted to be
  // present.
  report.SetHagimOnly(true);
  report.SetParashiotOnly(false);
  const ReportDocument document = ReportDocumentOf(report);
  EXPECT_EQ(document.title, "Hebrew year 5785");
  EXPECT_EQ(document.headings[0], "Date");
  EXPECT_EQ(document.headings[1], "Hag");
  ASSERT_EQ(document.rows.size(), report.Rows().size());
  // Two empty lists would also be equal in size, so this is checked apart before the first row is
  // read.
  ASSERT_FALSE(document.rows.empty());
  EXPECT_EQ(document.rows[0][0], "Th 10/03/2024");
  EXPECT_EQ(document.rows[0][1], "Rosh Hashana - day 1");
  // The readings column's trailing blank is gone.
  EXPECT_EQ(document.rows[0][2], "Vayera PinHas");
}

// Paper names the month a Rosh Hodesh begins, on both of its days, beside a holiday that falls
// on it; the screen's report keeps its mark.
TEST(ReportDocumentTest, ARoshHodeshRowNamesItsMonth) {
  struct Case {
    int year;
    Language language;
    const char* hebrewDate;  // the row's Hebrew Date, as the report writes it
    const char* hag;
  };
  // A 30th belongs to the month that ends but announces the next one, so Tishri 30 and Heshvan 1
  // both name Heshvan. In 5784, a leap year, Adar 30 leads to Adar II, while in 5785 Shevat 30
  // leads to plain Adar. Where a holiday shares the day, it comes first, then a comma.
  const Case cases[] = {
      {5785, Language::english, "Tishri 30", "Rosh Hodesh Heshvan"},
      {5785, Language::english, "Heshvan 1", "Rosh Hodesh Heshvan"},
      {5785, Language::english, "Kislev 30", "Chanuka - day 6, Rosh Hodesh Tevet"},
      {5785, Language::english, "Shevat 30", "Rosh Hodesh Adar"},
      {5784, Language::english, "Adar 30", "Rosh Hodesh Adar II"},
      {5785, Language::english, "Tishri 1", "Rosh Hashana - day 1"},
      {5785, Language::hebrew, "ל׳ תשרי", "ראש חודש חשון"},
  };
  for (const Case& c : cases) {
    YearReportModel report(HebrewDate::FromParts(c.year, kTishri, 1),
                           HebrewCalendar(CalendarSchedule::israel), c.language);
    report.SetParashiotOnly(false);
    const ReportDocument document = ReportDocumentOf(report);
    const ReportLayout& layout = report.Layout();
    // The layout decides where a column stands, so both columns are looked up by kind and not by a
    // fixed index.
    std::size_t dateColumn = 0;
    std::size_t hagColumn = 0;
    for (std::size_t i = 0; i < kReportColumnCount; ++i) {
      if (layout.columns[i] == ReportColumn::hebrewDate) dateColumn = i;
      if (layout.columns[i] == ReportColumn::hag) hagColumn = i;
    }
    const auto row = std::find_if(document.rows.begin(), document.rows.end(),
                                  [&](const auto& r) { return r[dateColumn] == c.hebrewDate; });
    ASSERT_NE(row, document.rows.end()) << c.hebrewDate;
    EXPECT_EQ((*row)[hagColumn], c.hag) << c.hebrewDate;
    // The position in the document is also the position in the report, which lets the same day be
    // checked on screen, where the month must not be spelled out.
    const auto screenRow = static_cast<std::size_t>(row - document.rows.begin());
    EXPECT_EQ(report.Rows()[screenRow].hag.find("Rosh Hodesh"), std::string::npos);
  }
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
    EXPECT_EQ(document.headings[c].find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos)
        << document.headings[c];
    // The screen's heading may run on past the printed one, but must begin with it.
    EXPECT_TRUE(headings[c].starts_with(document.headings[c])) << headings[c];
  }
}

}  // namespace
}  // namespace orelin
