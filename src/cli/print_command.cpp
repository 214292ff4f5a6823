/*
 * Composes a print job, either a run of civil months or the report of one Hebrew year, and hands
 * it to the PDF writer of the context. RunPrint first takes every argument, then follows one of
 * two branches that exclude each other, each checking its own combination of arguments before it
 * does any costly work. The helpers turn typed text into a checked month or paper and throw a
 * UsageError otherwise. Failures that are not the user's typing are reported through Complain and
 * end with kExitFailure. Only after a successful write are the file's name and the number of
 * months printed.
 */
#include <ostream>
#include <string>
#include <string_view>

#include "cli/calendar_choice.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/hebrew_input.h"
#include "cli/output.h"
#include "personal/personal_date_store.h"
#include "platform/texts.h"
#include "settings/registry_store.h"
#include "views/print_job.h"

namespace orelin::cli {
namespace {

// A range longer than ten years is no calendar to print but a mistyped year.
constexpr int kMostMonths = 120;

// Accepts ASCII digits only. An empty text, a sign or a blank is refused, though std::stoi would
// let a leading sign or blank pass.
bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "2025-04": a civil month of the years the calendar covers.
CivilMonth RequireMonth(std::string_view text, Language language) {
  const std::string quoted = "'" + std::string(text) + "'";
  // The length is tested first, so the index and the substrings that follow lie inside the text.
  // "2025-4" fails on its length, "2025/04" on its fifth character.
  if (text.size() != 7 || text[4] != '-' || !IsDigits(text.substr(0, 4)) ||
      !IsDigits(text.substr(5))) {
    throw UsageError(
        Filled(TrFormat(language, "a month is written %s, not %s"), "YYYY-MM", quoted));
  }
  // Four and two plain digits always fit an int, so std::stoi cannot throw here.
  const CivilMonth month{std::stoi(std::string(text.substr(0, 4))),
                         std::stoi(std::string(text.substr(5)))};
  if (month.month < 1 || month.month > 12) {
    throw UsageError(Filled(TrFormat(language, "no such month: %s"), quoted));
  }
  // A month passes when at least one of its days is covered, so the first and last months may be
  // covered in part. `after` is the first day of the following month: when it is not later than
  // the first covered day, the whole month lies too early.
  const CoveredDayRange covered = CoveredDays();
  const CivilDateTime first = CivilDateTime::FromParts(month.year, month.month, 1);
  const CivilMonth next = StepMonth(month, 1);
  const CivilDateTime after = CivilDateTime::FromParts(next.year, next.month, 1);
  if (!first.IsValid() || !after.IsValid() || after <= covered.first || first > covered.last) {
    throw UsageError(
        Filled(TrFormat(language, "%s lies outside the days the calendar covers (%s to %s)"),
               quoted, covered.first.ShortDateText(), covered.last.ShortDateText()));
  }
  return month;
}

// Numbers months without a gap across years, so that a difference counts months: 2025-04 gives
// 2025 * 12 + 3 = 24303, and 2025-12 and 2026-01 are neighbours.
int MonthIndex(CivilMonth month) {
  return month.year * 12 + month.month - 1;
}

Paper TakePaper(Arguments& args) {
  const std::optional<std::string> name = args.TakeOption("--paper");
  // The desktop's paper is used only when the option is absent; an unknown name is an error and
  // does not fall back to it.
  if (!name) return DesktopPaper();
  const std::optional<Paper> paper = PaperOfName(*name);
  if (!paper) {
    throw UsageError(Filled(TrFormat(args.language(), "%s is %s or %s, not '%s'"), "--paper", "a4",
                            "letter", *name));
  }
  return *paper;
}

int RunPrint(Arguments& args, CliContext& context) {
  const Language language = context.language;
  const RegistryStore registry(context.registryFile);
  const std::optional<std::string> file = args.TakeOption("--pdf");
  const std::optional<std::string> reportYear = args.TakeOption("--report");
  const std::optional<std::string> to = args.TakeOption("--to");
  const bool hagimOnly = args.TakeFlag("--hagim-only");
  const bool parashiotOnly = args.TakeFlag("--parashiot-only");
  const Paper paper = TakePaper(args);
  const MinhagSettings minhag = TakeCustoms(args, registry);
  // Optional at this point, because --report takes the place of a month; the branches below decide
  // which of the two is required.
  const std::optional<std::string> from = args.TakePositional();
  args.RequireNoneLeft();
  // An empty file name counts as a missing one.
  if (!file || file->empty())
    throw UsageError(Filled(TrFormat(language, "missing %s"), "--pdf FILE"));

  PrintJob job;
  job.paper = paper;
  // Tells whether this build can write a PDF, and complains when it cannot. Both branches ask only
  // after their usage checks, so a mistyped command gets its usage error in any build, and before
  // composing, so no pages are worked out in vain.
  const auto requirePrinting = [&context] {
    if (context.writePdf) return true;
    Complain(context, TrFormat(context.language, "this %s was built without printing"),
             "orelin-cli");
    return false;
  };
  if (reportYear) {
    if (from || to) {
      throw UsageError(
          Filled(TrFormat(language, "%s prints a Hebrew year: no month goes with it"), "--report"));
    }
    const int year = RequireHebrewYear(*reportYear, language);
    if (!requirePrinting()) return kExitFailure;
    // The report covers the year that begins on this 1 Tishri. The filters have to be set before
    // ReportDocumentOf reads the model, or the document would show the unfiltered rows.
    YearReportModel report(HebrewDate::FromParts(year, kTishri, 1), CalendarOf(minhag),
                           context.language);
    report.SetHagimOnly(hagimOnly);
    report.SetParashiotOnly(parashiotOnly);
    job.report = ReportDocumentOf(report);
  } else {
    if (!from) {
      throw UsageError(
          Filled(TrFormat(language, "missing the month %s (or %s)"), "YYYY-MM", "--report YEAR"));
    }
    // The filters act on the report alone, so with months they are refused, not silently ignored.
    if (hagimOnly || parashiotOnly) {
      throw UsageError(Filled(TrFormat(language, "%s and %s go with %s"), "--hagim-only",
                              "--parashiot-only", "--report"));
    }
    const CivilMonth first = RequireMonth(*from, language);
    const CivilMonth last = to ? RequireMonth(*to, language) : first;
    // Both ends count: 2025-04 to 2025-06 is 24305 - 24303 + 1 = 3. Without --to both ends are the
    // same month and the count is 1; a --to before the first month gives 0 or less.
    const int count = MonthIndex(last) - MonthIndex(first) + 1;
    if (count < 1) {
      throw UsageError(Filled(TrFormat(language, "%s %s comes before %s"), "--to", *to, *from));
    }
    // Exactly 120 is still allowed: 2025-01 to 2034-12 passes, 2025-01 to 2035-01 makes 121 and is
    // refused.
    if (count > kMostMonths) {
      throw UsageError(Filled(TrFormat(language, "at most %s months at once, not %s"),
                              std::to_string(kMostMonths), std::to_string(count)));
    }
    if (!requirePrinting()) return kExitFailure;
    ReportDamagedCurrentCity(registry, context);
    MonthSource source = MonthSourceOf(registry);
    // The customs taken with the arguments replace those of the source, so that --israel or
    // --diaspora holds for the pages too.
    source.minhag = minhag;
    source.language = context.language;
    // The source keeps only a pointer to this store, so the store must live until the last month
    // is composed.
    PersonalDateStore personalDates(context.documentsFolder);
    source.personalDates = &personalDates;
    for (int i = 0; i < count; ++i) {
      const CivilMonth month = StepMonth(first, i);
      // A month for which ComposeMonth gives no page is left out, so the job can hold fewer pages
      // than `count`.
      if (std::optional<MonthPage> page = ComposeMonth(month.year, month.month, source))
        job.months.push_back(std::move(*page));
    }
  }

  if (const Outcome<> written = context.writePdf(job, *file, language); !written) {
    Complain(context, TrFormat(language, "%s could not be written: %s"), Escaped(*file),
             Escaped(written.Reason()));
    return kExitFailure;
  }
  // Counts the pages in the job, not the months asked for. It is 0 for a report, which leaves the
  // bare file name on the line.
  const std::size_t sheets = job.report ? 0 : job.months.size();
  context.out << Escaped(*file);
  if (sheets) {
    // The number goes in twice: TrPlural needs it to choose the wording, Filled to put it in place
    // of %d.
    context.out << ": "
                << Filled(
                       TrPlural(language, "%d month", "%d months", static_cast<long long>(sheets)),
                       static_cast<int>(sheets));
  }
  context.out << '\n';
  return kExitOk;
}

}  // namespace

const Command kPrintCommand = {
    "print",
    N_("months as wall-calendar pages, or the year report, in a PDF file"),
    N_("Usage: orelin-cli print YYYY-MM [--to YYYY-MM] --pdf FILE [OPTIONS]\n"
       "       orelin-cli print --report YEAR --pdf FILE [--hagim-only] [--parashiot-only]\n"
       "                        [OPTIONS]\n"
       "\n"
       "Writes civil months as pages of a wall calendar, one landscape sheet each, from month\n"
       "YYYY-MM to the month of --to (at most 120): each day's square holds the civil and the\n"
       "Hebrew day, the holidays and fasts, Rosh Hodesh, the day of the Omer, candle lighting\n"
       "on the evenings before Shabbat and Yom Tov, the portion and the end of each Shabbat,\n"
       "and the personal dates of the documents folder. The times are those of the current city\n"
       "and its time zone, with the customs of the settings (candle lighting minutes before\n"
       "sunset, the end of Shabbat minutes after it), which the foot of each page names.\n"
       "With --report, the all-year report of Hebrew year YEAR instead, filtered as the report\n"
       "command's flags say, on as many portrait sheets as it needs.\n"
       "  --pdf FILE            the PDF file to write (replaced whole, or left as it was)\n"
       "  --paper a4|letter     the paper (default: the locale's: Letter in the United States,\n"
       "                        Canada, Mexico and their neighbours, else A4)\n"
       "  --israel | --diaspora the calendar for this run (default: the bIsDiaspora setting)\n"
       "Prints the file's name, and for months how many.\n"
       "\n"
       "Example: orelin-cli print 2025-04 --to 2025-06 --pdf spring.pdf --paper a4\n"),
    RunPrint,
};

}  // namespace orelin::cli
