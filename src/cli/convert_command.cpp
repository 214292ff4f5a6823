/*
 * Converts one date from the command line between the civil and the Hebrew calendar and prints the
 * result as a single line. RunConvert picks the direction from --hebrew, and in both directions
 * refuses leftover words before it converts anything. Input it cannot use leaves as a UsageError,
 * which Dispatch turns into exit code 2.
 */
#include <ostream>

#include "calendar/calendar_names.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/hebrew_input.h"
#include "cli/output.h"
#include "platform/texts.h"

namespace orelin::cli {
namespace {

int RunConvert(Arguments& args, CliContext& context) {
  const HebrewCalendar calendar = DatesOnlyCalendar();
  if (args.TakeFlag("--hebrew")) {
    // Each word is taken in its own statement: C++ leaves the evaluation order of function
    // arguments open, and year, month and day must come off the line in that order.
    const std::string year = args.RequirePositional("YEAR");
    const std::string month = args.RequirePositional("MONTH");
    const std::string day = args.RequirePositional("DAY");
    args.RequireNoneLeft();
    const HebrewDate date = RequireHebrewDate(year, month, day, context.language);
    const std::optional<CivilDateTime> civil = calendar.HebrewToCivil(date);
    if (!civil) return kExitFailure;
    context.out << civil->ShortDateText() << '\n';
    return kExitOk;
  }
  const CivilDateTime date = RequireIsoDate(args.RequirePositional("DATE"), context.language);
  args.RequireNoneLeft();
  const std::optional<HebrewDate> converted = calendar.CivilToHebrew(date);
  if (!converted) {
    throw UsageError(
        Filled(TrFormat(context.language, "%s is outside the years the calendar covers"),
               date.ShortDateText()));
  }
  const HebrewDate& hebrew = *converted;
  // 2024-10-03 gives 5785, 1, 1 and the text. unsigned{} prints month and day as numbers even if
  // their type is character-sized.
  context.out << hebrew.year << '\t' << unsigned{hebrew.month} << '\t' << unsigned{hebrew.day}
              << '\t' << HebrewDateText(context.language, hebrew) << '\n';
  return kExitOk;
}

}  // namespace

// The final false is readsSettings: RunConvert opens no settings database, so Dispatch runs it
// even while that is locked or damaged.
const Command kConvertCommand = {
    "convert",
    N_("a civil date to its Hebrew date, or back with --hebrew"),
    N_("Usage: orelin-cli convert DATE\n"
       "       orelin-cli convert --hebrew YEAR MONTH DAY\n"
       "\n"
       "With DATE (YYYY-MM-DD), prints its Hebrew date, tab-separated:\n"
       "  hebrew-year  hebrew-month(1-13)  hebrew-day  text (\"Yom Hamishi, Tishri 1, 5785\";\n"
       "  in Hebrew, in Hebrew letters: \"יום שלישי, ה׳ טבת תשפ״ז\")\n"
       "With --hebrew, prints the civil date (YYYY-MM-DD) of the Hebrew date.\n"
       "Hebrew months: 1 Tishri ... 6 Adar (Adar I), 7 VeAdar (Adar II), 8 Nisan ... 13 Elul.\n"
       "A Hebrew date that does not exist (30 Heshvan in a year where Heshvan has 29 days, VeAdar "
       "in\n"
       "a common year) is an error. The calendar covers 0101-01-01 to 3429-09-20.\n"
       "\n"
       "Examples: orelin-cli convert 2024-10-03\n"
       "          orelin-cli convert --hebrew 5784 7 14\n"),
    RunConvert,
    false,
};

}  // namespace orelin::cli
