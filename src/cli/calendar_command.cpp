#include <charconv>
#include <ostream>
#include <string>

#include "calendar/hebrew_calendar.h"
#include "calendar/holiday_table.h"
#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"
#include "cli/calendar_choice.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "platform/texts.h"
#include "settings/settings_records.h"
#include "views/day_views.h"

namespace orelin::cli {
namespace {

constexpr long kMaxDays = 1'300'000;

int RunCalendar(Arguments& args, CliContext& context) {
  const HebrewCalendar calendar =
      CalendarOf(TakeCustoms(args, RegistryStore(context.registryFile)));
  const Language language = context.language;
  const CivilDateTime from = RequireIsoDate(args.RequirePositional(N_("FROM date")), language);
  const CivilDateTime to = RequireIsoDate(args.RequirePositional(N_("TO date")), language);
  args.RequireNoneLeft();
  if (to < from) {
    throw UsageError(Filled(TrFormat(language, "%s %s is after %s %s"), "FROM",
                            from.ShortDateText(), "TO", to.ShortDateText()));
  }
  const long dayCount = (to - from).WholeDays() + 1L;
  if (dayCount > kMaxDays) {
    throw UsageError(Filled(TrFormat(language, "the range has %s days; at most %s are allowed"),
                            std::to_string(dayCount), std::to_string(kMaxDays)));
  }
  // Past its last year the calendar can still work out a year here and there, but not the ones
  // between, so every day outside the covered ones is checked before anything is printed.
  for (long i = 0; i < dayCount; ++i) {
    const CivilDateTime date = from + TimeSpan(static_cast<double>(i));
    if (!IsCoveredDay(date) && !calendar.CivilToHebrew(date)) {
      throw UsageError(Filled(TrFormat(language, "%s is outside the years the calendar covers"),
                              date.ShortDateText()));
    }
  }

  // The lines are put together in a buffer and written in large pieces: formatting each field
  // through the stream cost as much as working the days out.
  constexpr std::size_t kFlushBytes = 1 << 16;
  std::string lines;
  lines.reserve(kFlushBytes + 1024);
  const auto number = [&lines](auto value) {
    char digits[16];
    lines.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  };
  std::string readings;
  for (long i = 0; i < dayCount; ++i) {
    const CivilDateTime date = from + TimeSpan(static_cast<double>(i));
    // Every day of the range was found convertible above.
    const HebrewDate hebrew = calendar.CivilToHebrew(date).value_or(kNoHebrewDate);
    readings.clear();
    // A list whose names each come with a blank after it: the column separates them only.
    if (AppendReadings(context.language, hebrew, readings, calendar) && readings.ends_with(' '))
      readings.pop_back();
    lines += date.ShortDateText();
    lines += '\t';
    number(hebrew.weekday);
    lines += '\t';
    number(unsigned{hebrew.day});
    lines += '\t';
    number(unsigned{hebrew.month});
    lines += '\t';
    number(hebrew.year);
    lines += hebrew.isRoshHodesh ? "\t1\t" : "\t0\t";
    lines += HolidayTitle(context.language, hebrew);
    lines += '\t';
    lines += readings;
    lines += '\t';
    lines += SpecialShabbatText(context.language, hebrew, calendar);
    lines += '\n';
    if (lines.size() >= kFlushBytes) {
      context.out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
      lines.clear();
    }
  }
  context.out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
  return kExitOk;
}

}  // namespace

const Command kCalendarCommand = {
    "calendar",
    N_("the Hebrew date of every day of a range"),
    N_("Usage: orelin-cli calendar [--israel | --diaspora] FROM TO\n"
       "\n"
       "Prints one line per civil day from FROM to TO (both YYYY-MM-DD, at most 1,300,000 days),\n"
       "tab-separated:\n"
       "  date  weekday(1-7, 1 = Sunday)  hebrew-day  hebrew-month(1-13)  hebrew-year\n"
       "  rosh-hodesh(0/1)  holiday-title  readings  special-shabbat\n"
       "Hebrew months: 1 Tishri ... 6 Adar (Adar I), 7 VeAdar (Adar II), 8 Nisan ... 13 Elul.\n"
       "The readings are the names of the day's Torah readings, separated by single blanks; in\n"
       "Hebrew (--language he) by a comma and a blank, two portions read together joined by a\n"
       "hyphen. The numeric columns are the same in every language.\n"
       "special-shabbat names a Shabbat that has a name of its own (\"Shabbat Zachor\").\n"
       "An empty column means none.\n"
       "\n"
       "Holidays and readings follow the calendar of the bIsDiaspora setting (see orelin-cli\n"
       "settings): the Diaspora's, with second days of Yom Tov, or Israel's. --israel or\n"
       "--diaspora chooses one for this run.\n"
       "\n"
       "Example: orelin-cli calendar 2000-09-29 2000-10-02\n"),
    RunCalendar,
};

}  // namespace orelin::cli
