#include <ostream>
#include <string>

#include "calendar/hebrew_calendar.h"
#include "calendar/holiday_table.h"
#include "calendar/torah_readings.h"
#include "cli/cli.h"
#include "cli/commands.h"

namespace orelin::cli {
namespace {

constexpr long kMaxDays = 1'300'000;

int RunCalendar(Arguments& args, CliContext& context) {
  const CivilDateTime from = RequireIsoDate(args.RequirePositional("FROM date"));
  const CivilDateTime to = RequireIsoDate(args.RequirePositional("TO date"));
  args.RequireNoneLeft();
  if (to < from)
    throw UsageError("FROM " + from.ShortDateText() + " is after TO " + to.ShortDateText());
  const long dayCount = (to - from).WholeDays() + 1L;
  if (dayCount > kMaxDays) {
    throw UsageError("the range has " + std::to_string(dayCount) + " days; at most " +
                     std::to_string(kMaxDays) + " are allowed");
  }
  // Past its last year the calendar can still work out a year here and there, but not the ones
  // between, so every day is checked before anything is printed.
  const HebrewCalendar calendar;
  for (long i = 0; i < dayCount; ++i) {
    const CivilDateTime date = from + TimeSpan(static_cast<double>(i));
    if (calendar.CivilToHebrew(date).year == 0) {
      throw UsageError(date.ShortDateText() + " is outside the years the calendar covers");
    }
  }

  std::ostream& out = context.out;
  std::string readings;
  for (long i = 0; i < dayCount; ++i) {
    const CivilDateTime date = from + TimeSpan(static_cast<double>(i));
    const HebrewDate hebrew = calendar.CivilToHebrew(date);
    readings.clear();
    // Each name comes with a blank after it; the column separates them only.
    if (ReadingsText(hebrew, readings)) readings.pop_back();
    out << date.ShortDateText() << '\t' << hebrew.weekday << '\t' << unsigned{hebrew.day} << '\t'
        << unsigned{hebrew.month} << '\t' << hebrew.year << '\t' << (hebrew.isRoshHodesh ? 1 : 0)
        << '\t' << HolidayTitle(hebrew) << '\t' << readings << '\n';
  }
  return kExitOk;
}

}  // namespace

const Command kCalendarCommand = {
    "calendar",
    "the Hebrew date of every day of a range",
    "Usage: orelin-cli calendar FROM TO\n"
    "\n"
    "Prints one line per civil day from FROM to TO (both YYYY-MM-DD, at most 1,300,000 days),\n"
    "tab-separated:\n"
    "  date  weekday(1-7, 1 = Sunday)  hebrew-day  hebrew-month(1-13)  hebrew-year\n"
    "  rosh-hodesh(0/1)  holiday-title  readings\n"
    "Hebrew months: 1 Tishri ... 6 Adar (Adar I), 7 VeAdar (Adar II), 8 Nisan ... 13 Elul.\n"
    "The readings are the names of the day's Torah readings, separated by single blanks.\n"
    "Holidays and readings follow the Diaspora calendar; an empty column means none.\n"
    "\n"
    "Example: orelin-cli calendar 2000-09-29 2000-10-02\n",
    RunCalendar,
};

}  // namespace orelin::cli
