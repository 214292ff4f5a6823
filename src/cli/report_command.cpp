/*
 * Prints the year report of one Hebrew year as tab-separated text: a line of headings, then a line
 * for each row the filters leave. RunReport takes flags, customs and year from the arguments, sets
 * up a YearReportModel with them and copies its column texts to the output, cutting the trailing
 * blanks through Trimmed. Column order and wording come from the model, so this code knows only
 * the number of columns.
 */
#include <ostream>
#include <string>
#include <string_view>

#include "cli/calendar_choice.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/hebrew_input.h"
#include "settings/settings_records.h"
#include "views/year_report.h"

namespace orelin::cli {
namespace {

// A column text without the blanks that pad a heading or end the readings.
std::string_view Trimmed(std::string_view text) {
  // Returns a view into the caller's characters, so the text must outlive the result. Only
  // trailing blanks go; a text of nothing but blanks becomes empty.
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

int RunReport(Arguments& args, CliContext& context) {
  const bool hagimOnly = args.TakeFlag("--hagim-only");
  const bool parashiotOnly = args.TakeFlag("--parashiot-only");
  // The store is a temporary that ends with this statement; the customs are kept as a value of
  // their own.
  const MinhagSettings minhag = TakeCustoms(args, RegistryStore(context.registryFile));
  const int year = RequireHebrewYear(args.RequirePositional("YEAR"), context.language);
  args.RequireNoneLeft();

  YearReportModel report(HebrewDate::FromParts(year, kTishri, 1), CalendarOf(minhag),
                         context.language);
  // Both filters are set before the headings and rows are read, since the flags decide the order
  // of the columns as well as the choice of rows.
  report.SetHagimOnly(hagimOnly);
  report.SetParashiotOnly(parashiotOnly);

  std::ostream& out = context.out;
  const auto headings = report.Headings();
  // The tab goes before each column but the first, so an empty last column still has its tab and
  // every line has the same number of fields.
  for (std::size_t c = 0; c < kReportColumnCount; ++c)
    out << (c ? "\t" : "") << Trimmed(headings[c]);
  out << '\n';
  for (std::size_t row = 0; row < report.Rows().size(); ++row) {
    // Kept in a local for the whole row, because Trimmed only points into these texts.
    const auto texts = report.RowTexts(row);
    for (std::size_t c = 0; c < kReportColumnCount; ++c)
      out << (c ? "\t" : "") << Trimmed(texts[c]);
    out << '\n';
  }
  return kExitOk;
}

}  // namespace

const Command kReportCommand = {
    "report",
    N_("the all-year report of a Hebrew year: its days, holidays and Parashot"),
    N_("Usage: orelin-cli report YEAR [--hagim-only] [--parashiot-only] [--israel | --diaspora]\n"
       "\n"
       "Prints the days of Hebrew year YEAR, from 1 Tishri to the last of Elul, as the window's\n"
       "\"All Year Report\" lists them: a header line naming the columns, then one line per day,\n"
       "tab-separated. The date is weekday, month/day/year; a Rosh Hodesh adds \" (R.H.)\" to the\n"
       "holiday; the Parasha holds the day's readings separated by single blanks.\n"
       "  (no flag)         every day: Date, Hebrew Date, Parasha, Hag\n"
       "  --parashiot-only  the Shabbatot with a reading: Date, Parasha, Hag, Hebrew Date\n"
       "                    (the window's default)\n"
       "  --hagim-only      the listed holidays: Date, Hag, Parasha, Hebrew Date\n"
       "  both flags        the listed holidays that have a reading, in the Parasha order\n"
       "Holidays and readings follow the calendar of the bIsDiaspora setting (see orelin-cli\n"
       "settings): the Diaspora's, with second days of Yom Tov, or Israel's. --israel or\n"
       "--diaspora chooses one for this run.\n"
       "In Hebrew (--language he) the headings and texts are Hebrew, the date day/month/year,\n"
       "the Hebrew date in letters and the readings separated by a comma and a blank.\n"
       "\n"
       "Example: orelin-cli report 5785 --parashiot-only\n"),
    RunReport,
};

}  // namespace orelin::cli
