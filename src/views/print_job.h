#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "views/month_view.h"
#include "views/year_report.h"

namespace orelin {

enum class Paper { a4, letter };

// "a4" or "letter"; nothing for any other name.
std::optional<Paper> PaperOfName(std::string_view name);

// The paper of a locale: Letter where the locale's country uses it (the United States, Canada,
// Mexico, Chile, Colombia, the Philippines and their neighbours in the Americas), else A4. The
// variables are read in POSIX order of precedence (LC_ALL, then LC_PAPER, then LANG); null
// pointers stand for unset variables.
Paper PaperOfLocale(const char* lcAll, const char* lcPaper, const char* lang);
// The same over this process's environment.
Paper DesktopPaper();

// The year report as printed pages take it: a title, the column headings and the rows.
struct ReportDocument {
  std::string title;
  std::array<std::string, kReportColumnCount> headings;
  std::vector<std::array<std::string, kReportColumnCount>> rows;
};

// The built report's rows in its layout's column order, under its headings.
ReportDocument ReportDocumentOf(const YearReportModel& report);

// What goes to paper: month pages (one sheet each, in landscape) or the year report (as many
// portrait sheets as its rows need).
struct PrintJob {
  Paper paper = Paper::a4;
  std::vector<MonthPage> months;
  std::optional<ReportDocument> report;
};

}  // namespace orelin
