#include <cstdint>
#include <ostream>
#include <string>

#include "calendar/day_listing.h"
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

// Roughly 3,559 years of days. The help text below and its Hebrew counterpart state limits in
// words, so a change here has to be made there too.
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
  // between, so every day outside the covered ones is checked before anything is printed. The
  // covered days are one stretch: a range that begins and ends in it lies in it whole.
  if (!IsCoveredDay(from) || !IsCoveredDay(to)) {
    for (long i = 0; i < dayCount; ++i) {
      const CivilDateTime date = from + TimeSpan(static_cast<double>(i));
      if (!IsCoveredDay(date) && !calendar.CivilToHebrew(date)) {
        throw UsageError(Filled(TrFormat(language, "%s is outside the years the calendar covers"),
                                date.ShortDateText()));
      }
    }
  }

  // The lines are written in large blocks: formatting each field through the stream, or
  // appending it to a string, cost as much as working the days out.
  BlockWriter lines(context.out);
  const bool namesEachFollowedByBlank =
      FormOf(language).readingsForm == ReadingsForm::eachFollowedByBlank;
  // Every day of the range was found convertible above.
  ForEachListedDay(calendar, static_cast<std::int32_t>(from.Days()),
                   static_cast<std::int32_t>(to.Days()), [&](const ListedDay& day) {
                     const HebrewDate& hebrew = day.date;
                     lines.Commit(WriteDateText(day.civilDay, lines.Room(kDateTextSize)));
                     lines.Put('\t');
                     lines.PutNumber(hebrew.weekday);
                     lines.Put('\t');
                     lines.PutNumber(unsigned{hebrew.day});
                     lines.Put('\t');
                     lines.PutNumber(unsigned{hebrew.month});
                     lines.Put('\t');
                     lines.PutNumber(hebrew.year);
                     lines.Put(hebrew.isRoshHodesh ? "\t1\t" : "\t0\t");
                     lines.Put(HolidayTitle(language, hebrew));
                     lines.Put('\t');
                     if (!namesEachFollowedByBlank) {
                       lines.Put(ReadingsText(language, day.readings));
                     } else {
                       // The names of the readings, separated by single blanks.
                       bool first = true;
                       for (const std::uint8_t reading : day.readings) {
                         if (reading >= kReadingCount) continue;
                         if (!first) lines.Put(' ');
                         lines.Put(TrIn(language, "portion", ReadingNames[reading]));
                         first = false;
                       }
                     }
                     lines.Put('\t');
                     if (day.specialShabbat >= 0)
                       lines.Put(TrIn(language, "Shabbat",
                                      SpecialShabbatNames[std::size_t(day.specialShabbat)]));
                     lines.Put('\n');
                   });
  lines.Flush();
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
