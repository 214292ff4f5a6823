#include "views/print_job.h"

#include <algorithm>
#include <cstdlib>

#include "calendar/hebrew_calendar.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/holiday_table.h"
#include "platform/texts.h"
#include "views/day_views.h"
#include "views/moon_prayer_rows.h"

namespace orelin {
namespace {

// The countries whose locales print on Letter paper (ISO 3166 codes).
constexpr std::array<std::string_view, 15> kLetterCountries = {
    "US", "CA", "MX", "CL", "CO", "CR", "DO", "GT", "NI", "PA", "PE", "PH", "PR", "SV", "VE"};

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

// "en_US.UTF-8@euro" -> "US"; empty when the locale names no country.
std::string_view CountryOf(std::string_view locale) {
  // In "en_US.UTF-8@euro" the text after the underscore is "US.UTF-8@euro", cut at the first dot
  // or at sign. With neither present, find_first_of gives npos and the whole rest is kept.
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return {};
  std::string_view country = locale.substr(underscore + 1);
  return country.substr(0, country.find_first_of(".@"));
}

// Drops trailing spaces only; leading ones stay. The result is a view into the caller's text, so
// that text must outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<Paper> PaperOfName(std::string_view name) {
  if (name == "a4") return Paper::a4;
  if (name == "letter") return Paper::letter;
  return std::nullopt;
}

Paper PaperOfLocale(const char* lcAll, const char* lcPaper, const char* lang) {
  // The first variable that is set decides alone, even when it names no country: LC_ALL "C" with
  // LANG "en_US" gives A4. An empty variable counts as unset.
  const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcPaper) ? lcPaper : IsSet(lang) ? lang : "";
  const std::string_view country = CountryOf(locale);
  return std::find(kLetterCountries.begin(), kLetterCountries.end(), country) !=
                 kLetterCountries.end()
             ? Paper::letter
             : Paper::a4;
}

Paper DesktopPaper() {
  return PaperOfLocale(std::getenv("LC_ALL"), std::getenv("LC_PAPER"), std::getenv("LANG"));
}

// On paper the Hag column is wide enough to name the month a Rosh Hodesh begins, where the
// screen only marks the day; the first of Tishri is Rosh Hashana, named once.
std::string PrintedHagText(const HebrewDate& day, Language language) {
  std::string text(HolidayTitle(language, day));
  if (!day.isRoshHodesh || (day.month == kTishri && day.day == 1)) return text;
  int month = day.month;
  // The thirtieth is the first day of the month after: Adar of a common year goes to Nisan.
  if (day.day == 30) month = month == kAdar && !IsHebrewLeapYear(day.year) ? kNisan : month + 1;
  const std::string roshHodesh =
      Filled(TrFormat(language, "Rosh Hodesh %s"), MonthNameIn(language, month, day.year));
  return text.empty() ? roshHodesh : text + ", " + roshHodesh;
}

ReportDocument ReportDocumentOf(const YearReportModel& report) {
  ReportDocument document;
  const Language language = report.TextLanguage();
  // The year as the report's dates write it, in Hebrew letters with its thousands.
  document.title = Filled(TrFormat(language, "Hebrew year %s"),
                          FormOf(language).hebrewNumerals ? HebrewYearNumeralLong(report.Year())
                                                          : std::to_string(report.Year()));
  const std::array<std::string, kReportColumnCount> headings = report.Headings();
  for (std::size_t c = 0; c < kReportColumnCount; ++c)
    document.headings[c] = std::string(Trimmed(headings[c]));
  document.rows.reserve(report.Rows().size());
  for (std::size_t row = 0; row < report.Rows().size(); ++row) {
    std::array<std::string, kReportColumnCount> texts = report.RowTexts(row);
    for (std::string& text : texts)
      text = std::string(Trimmed(text));
    for (std::size_t c = 0; c < kReportColumnCount; ++c) {
      if (report.Layout().columns[c] == ReportColumn::hag)
        texts[c] = PrintedHagText(report.Rows()[row].hebrew, language);
    }
    document.rows.push_back(std::move(texts));
  }
  return document;
}

}  // namespace orelin
