/*
 * Prints the Omer rows of one Hebrew year as tab-separated lines, after ticking or unticking one
 * of them if asked. RunOmer takes the options and the year off the arguments and checks them all
 * before it builds the model. It then fills an OmerCalendarModel from the settings store, changes
 * and saves the tick, and lists the rows of that same model, so the printed marks include the
 * change. Wrong usage is thrown as a UsageError; a failed save goes to the error stream and ends
 * the run before any row is printed.
 */
#include <ostream>
#include <string>

#include "cli/calendar_choice.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/hebrew_input.h"
#include "cli/output.h"
#include "platform/texts.h"
#include "settings/registry_store.h"
#include "views/omer_calendar.h"

namespace orelin::cli {
namespace {

// The row of --tick or --untick, 1-50 as listed.
int RequireOmerRow(const std::string& text, Language language) {
  const std::optional<long> row = ParseInteger(text);
  // The empty result is tested first, so *row is read only when the text was a whole number; 0 and
  // 51 are both refused.
  if (!row || *row < 1 || *row > kOmerRowCount) {
    throw UsageError(
        Filled(TrFormat(language, "not a row of the Omer calendar: '%s' (expected 1 to %s)"), text,
               std::to_string(kOmerRowCount)));
  }
  return static_cast<int>(*row);
}

int RunOmer(Arguments& args, CliContext& context) {
  const std::optional<std::string> tick = args.TakeOption("--tick");
  const std::optional<std::string> untick = args.TakeOption("--untick");
  RegistryStore store(context.registryFile);
  const MinhagSettings minhag = TakeCustoms(args, store);
  const Language language = context.language;
  const int year = RequireHebrewYear(args.RequirePositional("YEAR"), language);
  args.RequireNoneLeft();
  if (tick && untick) {
    throw UsageError(Filled(TrFormat(language, "give %s or %s, not both"), "--tick", "--untick"));
  }
  // Stays empty when neither option is given, and the calendar is then printed without any write
  // to the settings.
  std::optional<int> row;
  if (tick) row = RequireOmerRow(*tick, language);
  if (untick) row = RequireOmerRow(*untick, language);

  OmerCalendarModel omer(store, HebrewDate::FromParts(year, kTishri, 1), CalendarOf(minhag),
                         context.language);
  omer.Fill();
  if (row) {
    // Rows are numbered from 1 on the command line and from 0 in the model: --tick 1 sets index 0
    // to true, --untick 50 sets index 49 to false.
    omer.SetTicked(*row - 1, tick.has_value());
    if (const Reply saved = omer.Save(); !saved.IsDone()) {
      context.err << "orelin-cli: " << Escaped(saved.message) << '\n';
      return kExitFailure;
    }
    context.stored = Tr(language, "the tick was stored");
  }
  for (const OmerRow& r : omer.Rows()) {
    context.out << r.date.ShortDateText() << '\t' << r.nightText << '\t' << r.dayText << '\t'
                << r.notes << '\t' << (r.ticked ? 1 : 0) << '\n';
  }
  return kExitOk;
}

}  // namespace

const Command kOmerCommand = {
    "omer",
    N_("the Omer calendar of a Hebrew year, with the nights ticked off"),
    N_("Usage: orelin-cli omer YEAR [--tick N | --untick N] [--israel | --diaspora]\n"
       "\n"
       "Prints the 50 days from 15 Nisan (Pessah) to the eve of Shavuot of Hebrew year YEAR, one\n"
       "line each, tab-separated:\n"
       "  date (YYYY-MM-DD)  the count said on the evening after the day  the count during the\n"
       "  day  the holiday  1 when ticked, else 0\n"
       "Counts read \"N day\" below a week and \"N day & W week\" with whole weeks; \"Nothing\" "
       "when\n"
       "there is none; in Hebrew (--language he) the count as it is said, \"אין\" for none.\n"
       "--tick N and --untick N tick or untick row N (1-50; row N counts night N on its evening)\n"
       "before printing. The ticks are kept per year in the settings, as the window keeps them.\n"
       "The holidays follow the calendar of the bIsDiaspora setting (see orelin-cli settings):\n"
       "the Diaspora's, with a second day of Pessah, or Israel's. --israel or --diaspora chooses\n"
       "one for this run.\n"
       "\n"
       "Example: orelin-cli omer 5785 --tick 1\n"),
    RunOmer,
};

}  // namespace orelin::cli
