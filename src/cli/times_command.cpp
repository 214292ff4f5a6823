#include <array>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "cli/cli.h"
#include "cli/commands.h"

namespace orelin::cli {
namespace {

// Where the times are computed and whether daylight saving time is in force on a date.
struct Place {
  double latitude = 0.0;    // degrees, north positive
  double longitude = 0.0;   // degrees, east positive
  double zoneOffset = 0.0;  // standard offset from universal time, hours, east positive
  std::function<bool(CivilDateTime)> isDaylightTime;
};

// How the day times are computed and written; the defaults are those of the settings.
struct TimesOptions {
  bool showSeconds = true;
  bool use24Hour = false;
  bool iso = false;
  int dawnMinutes = 72;  // before sunrise; 0 for civil dawn
  int duskMinutes = 24;  // after sunset; 0 for civil dusk
  bool hebrewHourFromDawn = false;
};

constexpr std::array<std::string_view, 8> kColumns = {
    "sunrise", "sunset", "dawn", "dusk", "moonrise", "moonset", "hebrew-hour", "day-length"};

std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

double RequireNumberIn(Arguments& args, std::string_view option, std::string_view unit, double low,
                       double high) {
  const std::optional<double> value = args.TakeNumberOption(option);
  if (!value) throw UsageError("missing " + std::string(option) + ' ' + std::string(unit));
  if (*value < low || *value > high) {
    throw UsageError(std::string(option) + " must lie between " + NumberText(low) + " and " +
                     NumberText(high) + ", not " + NumberText(*value));
  }
  return *value;
}

// The place given by its coordinates, its zone and, with --dst, daylight saving time on every
// day. Further sources of a place (a city of the table, the current city of the settings) are
// chosen here.
Place TakePlace(Arguments& args) {
  Place place;
  place.latitude = RequireNumberIn(args, "--lat", "DEG", -90.0, 90.0);
  place.longitude = RequireNumberIn(args, "--lon", "DEG", -180.0, 180.0);
  place.zoneOffset = RequireNumberIn(args, "--zone", "HOURS", -12.0, 14.0);
  place.isDaylightTime = [dst = args.TakeFlag("--dst")](CivilDateTime) { return dst; };
  return place;
}

// One of two opposite flags, or the default when neither is given.
bool TakeEitherFlag(Arguments& args, std::string_view yes, std::string_view no, bool otherwise) {
  const bool saidYes = args.TakeFlag(yes);
  const bool saidNo = args.TakeFlag(no);
  if (saidYes && saidNo) {
    throw UsageError(std::string(yes) + " and " + std::string(no) + " exclude each other");
  }
  return saidYes || (!saidNo && otherwise);
}

int TakeMinutes(Arguments& args, std::string_view option, int otherwise) {
  const std::optional<long> minutes = args.TakeIntegerOption(option);
  if (!minutes) return otherwise;
  if (*minutes < 0 || *minutes > 240) {
    throw UsageError(std::string(option) + " must lie between 0 and 240 minutes, not " +
                     std::to_string(*minutes));
  }
  return static_cast<int>(*minutes);
}

TimesOptions TakeTimesOptions(Arguments& args) {
  TimesOptions options;
  options.showSeconds = TakeEitherFlag(args, "--seconds", "--no-seconds", options.showSeconds);
  options.use24Hour = TakeEitherFlag(args, "--24h", "--12h", options.use24Hour);
  options.iso = args.TakeFlag("--iso");
  options.dawnMinutes = TakeMinutes(args, "--dawn-minutes", options.dawnMinutes);
  options.duskMinutes = TakeMinutes(args, "--dusk-minutes", options.duskMinutes);
  options.hebrewHourFromDawn = args.TakeFlag("--hebrew-hour-from-dawn");
  return options;
}

// The values of the columns, in their order.
std::array<std::string, kColumns.size()> DayValues(CivilDateTime date, const Place& place,
                                                   const TimesOptions& options) {
  const DayTimes times(place.latitude, place.longitude, date, place.zoneOffset,
                       place.isDaylightTime(date), options.hebrewHourFromDawn, options.dawnMinutes,
                       options.duskMinutes);
  const auto clock = [&](CivilDateTime time) {
    if (options.iso) return time.ShortDateText() + 'T' + FormatClockTime(time, true, true);
    return FormatClockTime(time, options.showSeconds, options.use24Hour);
  };
  return {clock(times.sunrise),
          clock(times.sunset),
          clock(times.dawn),
          clock(times.dusk),
          clock(times.moonrise),
          clock(times.moonset),
          FormatSpanTime(times.hebrewHour, options.showSeconds),
          FormatSpanTime(times.dayLength, options.showSeconds)};
}

int RunTimes(Arguments& args, CliContext& context) {
  const Place place = TakePlace(args);
  const TimesOptions options = TakeTimesOptions(args);
  const std::optional<std::string> toText = args.TakeOption("--to");
  const CivilDateTime from = RequireIsoDate(args.RequirePositional("DATE"));
  args.RequireNoneLeft();

  std::ostream& out = context.out;
  if (!toText) {
    const auto values = DayValues(from, place, options);
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      out << kColumns[i] << '\t' << values[i] << '\n';
    }
    return kExitOk;
  }

  const CivilDateTime to = RequireIsoDate(*toText);
  if (to < from) {
    throw UsageError("DATE " + from.ShortDateText() + " is after --to " + to.ShortDateText());
  }
  out << "date";
  for (const std::string_view column : kColumns)
    out << '\t' << column;
  out << '\n';
  const long dayCount = (to - from).WholeDays() + 1L;
  for (long i = 0; i < dayCount; ++i) {
    const CivilDateTime date = from + TimeSpan(static_cast<double>(i));
    out << date.ShortDateText();
    for (const std::string& value : DayValues(date, place, options))
      out << '\t' << value;
    out << '\n';
  }
  return kExitOk;
}

}  // namespace

const Command kTimesCommand = {
    "times",
    "sunrise, sunset, dawn, dusk, moon rise and set, and the Hebrew hour of a place",
    "Usage: orelin-cli times DATE --lat DEG --lon DEG --zone HOURS [--dst] [--to DATE2]\n"
    "                        [--seconds|--no-seconds] [--24h|--12h] [--iso]\n"
    "                        [--dawn-minutes N] [--dusk-minutes N] [--hebrew-hour-from-dawn]\n"
    "\n"
    "Prints the day times of DATE (YYYY-MM-DD) at a place, one \"name<TAB>value\" line each:\n"
    "  sunrise  sunset  dawn  dusk  moonrise  moonset  hebrew-hour  day-length\n"
    "With --to DATE2, a tab-separated table instead: a header line, then one line per day\n"
    "from DATE to DATE2, starting with the date.\n"
    "\n"
    "The place:\n"
    "  --lat DEG           latitude, -90 to 90, north positive\n"
    "  --lon DEG           longitude, -180 to 180, east positive\n"
    "  --zone HOURS        standard offset of the time zone from universal time, -12 to 14,\n"
    "                      east positive (2 for Jerusalem, -5 for New York)\n"
    "  --dst               daylight saving time is in force: every time one hour later\n"
    "The customs:\n"
    "  --dawn-minutes N    dawn N minutes before sunrise, 0 to 240 (default 72; 0 is civil\n"
    "                      dawn, the sun 6 degrees below the horizon)\n"
    "  --dusk-minutes N    dusk N minutes after sunset, 0 to 240 (default 24; 0 is civil dusk)\n"
    "  --hebrew-hour-from-dawn\n"
    "                      the Hebrew hour is a twelfth of dawn to dusk, not of sunrise to\n"
    "                      sunset\n"
    "The texts:\n"
    "  --seconds, --no-seconds\n"
    "                      with seconds (the default) or rounded to the nearest minute\n"
    "  --12h, --24h        5:33:56a (the default) or 05:33:56\n"
    "  --iso               the six times as local date-times, 2000-06-21T05:33:56\n"
    "\n"
    "A time the sun or the moon does not reach that day (midnight sun, polar night, a moon\n"
    "that only rises or only sets) reads 00:00:00 of the day (01:00:00 with --dst).\n"
    "\n"
    "Example: orelin-cli times 2000-06-21 --lat 31.7683 --lon 35.2137 --zone 2 --dst\n",
    RunTimes,
};

}  // namespace orelin::cli
