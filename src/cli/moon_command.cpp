/*
 * Prints a tab-separated table of the months of a Hebrew year, with their molad and the dates and
 * times that depend on it. RunMoon reads the customs, the current city and the display options
 * once, and stops before any output if the registry was busy. For each month it then turns the
 * molad and the Kiddush Levana window into universal time and on to the city's clock.
 */
#include <ostream>
#include <string>

#include "calendar/moon.h"
#include "cli/calendar_choice.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/hebrew_input.h"
#include "cli/output.h"
#include "places/cities.h"
#include "platform/format.h"
#include "platform/texts.h"
#include "settings/registry_store.h"
#include "views/day_views.h"
#include "views/moon_prayer_rows.h"
#include "views/place_times.h"

namespace orelin::cli {
namespace {

// YYYY-MM-DD HH:MM (its seconds dropped), on the 24-hour clock whatever the language: a column
// for scripts.
std::string IsoMinute(CivilDateTime time) {
  // A time already on a whole minute passes through unchanged, so callers can round in their own
  // direction first.
  const CivilDateTime minute = LatestShown(time, Whole::minute);
  return Format("%s %02d:%02d", minute.ShortDateText().c_str(), minute.Hour(), minute.Minute());
}

// The dash keeps the column filled, so the later ones stay in their places for a script that
// splits on tabs.
std::string DateOrDash(const std::optional<CivilDateTime>& day) {
  return day ? day->ShortDateText() : "-";
}

int RunMoon(Arguments& args, CliContext& context) {
  RegistryStore registry(context.registryFile);
  const MinhagSettings minhag = TakeCustoms(args, registry);
  const int year = RequireHebrewYear(args.RequirePositional("YEAR"), context.language);
  args.RequireNoneLeft();
  ReportDamagedCurrentCity(registry, context);
  // CurrentCityOf returns a function, called at once here, so that the city is read before the
  // FoundBusy check below.
  const CityRecord city = CurrentCityOf(registry)();
  DisplayOptions options;
  options.Load(registry);
  if (registry.FoundBusy()) {
    context.err << SettingsBusyLine(registry.File(), context.language);
    return kExitFailure;
  }
  const KiddushLevanaCustoms levana = LevanaCustomsOf(minhag);
  for (const MonthMoon& moon : MoonOfYear(year)) {
    const CivilDateTime universal = UniversalTimeOf(moon.molad);
    // Made anew for each month because the place depends on the date, here the molad's day in
    // universal time. The zoneRules option picks the source of the clock rules.
    const CurrentPlace place = PlaceOfCity(
        city, universal.Date(), options.zoneRules ? ZoneRules::database : ZoneRules::builtInTable,
        SunriseHeightOf(minhag));
    // Captures this month's place by reference, so it belongs inside the loop, after place.
    const auto local = [&](MoladTime time) { return OnClockOf(UniversalTimeOf(time), place); };
    const KiddushLevanaWindow window = KiddushLevanaOf(moon.molad, levana);
    std::string roshHodesh = moon.roshHodesh.ShortDateText();
    // roshHodesh holds the first of the two days. The second joins it in the same column after a
    // comma, as in "2024-11-01,2024-11-02".
    if (moon.roshHodeshDays == 2)
      roshHodesh += "," + (moon.roshHodesh + TimeSpan(1.0)).ShortDateText();
    // The window is rounded inwards, so no printed minute lies outside it: a start at 18:10:20
    // shows as 18:11, an end at 04:05:50 as 04:05. Without EarliestShown, IsoMinute would drop the
    // start's seconds and show it too early.
    context.out << MonthNameIn(context.language, moon.month, moon.year) << '\t'
                << MoladText(moon, context.language) << '\t' << IsoMinute(local(moon.molad)) << '\t'
                << roshHodesh << '\t' << DateOrDash(moon.shabbatMevarchim) << '\t'
                << IsoMinute(EarliestShown(local(window.from), Whole::minute)) << '\t'
                << IsoMinute(LatestShown(local(window.until), Whole::minute)) << '\t'
                << DateOrDash(moon.yomKippurKatan) << '\n';
  }
  return kExitOk;
}

}  // namespace

// The help lists the columns in the order RunMoon writes them, so a change to either has to be
// made in both.
const Command kMoonCommand = {
    "moon",
    N_("each month's molad, Shabbat Mevarchim, Kiddush Levana and Yom Kippur Katan of a year"),
    N_("Usage: orelin-cli moon YEAR [--israel | --diaspora]\n"
       "\n"
       "Prints the months of Hebrew year YEAR, one line each, tab-separated:\n"
       "  the month  its molad as announced (Jerusalem mean time, to the part: 18 parts, "
       "chalakim,\n"
       "  to a minute)  the molad on the clock of the current city  Rosh Hodesh (one or two\n"
       "  dates)  Shabbat Mevarchim  Kiddush Levana from  and until (on the city's clock)\n"
       "  Yom Kippur Katan\n"
       "Dates are YYYY-MM-DD and times YYYY-MM-DD HH:MM on the 24-hour clock; \"-\" where a month "
       "has\n"
       "none: Tishri is not announced, and no Yom Kippur Katan is kept before Rosh Hodesh Tishri,\n"
       "Heshvan, Tevet and Iyar. It falls on the eve of Rosh Hodesh, on Thursday when that is a\n"
       "Friday or Shabbat. Kiddush Levana runs from 3 days after the molad (bLevanaSevenDays: 7)\n"
       "until half the mean month after it (bLevanaFifteenDays: 15 days); see orelin-cli "
       "settings.\n"
       "\n"
       "Example: orelin-cli moon 5785\n"),
    RunMoon,
};

}  // namespace orelin::cli
