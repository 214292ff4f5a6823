/*
 * Prints the city list on the output, one tab-separated line a city, and tells of damaged entries
 * on the error stream, so that a pipe reading the list gets no warnings mixed in. The registry is
 * only read: the store is const and supplies what ListCities needs besides the language.
 */
#include <ostream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "places/cities.h"
#include "platform/texts.h"

namespace orelin::cli {
namespace {

int RunCities(Arguments& args, CliContext& context) {
  args.RequireNoneLeft();
  const RegistryStore store(context.registryFile);
  for (const auto& [listIndex, city, damage, shownName] : ListCities(store, context.language)) {
    // Names go through Escaped because cities may be the user's own. NumberText keeps the
    // coordinates as short as they can be while reading back as the same number.
    context.out << listIndex << '\t' << Escaped(shownName) << '\t'
                << Escaped(CountryNameIn(context.language, city.country)) << '\t'
                << NumberText(city.latitude) << '\t' << NumberText(city.longitude) << '\t'
                << city.zoneIndex << '\t' << CityZoneName(city) << '\n';
    // Damage does not end the run: the city's line is already out, the loop goes on to the next
    // one, and the exit code stays kExitOk.
    if (!damage.empty()) {
      context.err << "orelin-cli: "
                  << Escaped(Filled(TrFormat(context.language,
                                             "The city \"%s\" (list index %d) is damaged (%s); "
                                             "while it is, %s stands in for it."),
                                    city.name, static_cast<int>(listIndex), damage,
                                    CityNameIn(context.language, DefaultCity())))
                  << '\n';
    }
  }
  return kExitOk;
}

}  // namespace

// The list indices 491 and 492 are typed into this help text, whereas the city command works out
// the first added index as CityCount() + 1. A change in the number of built-in cities must be made
// here by hand, in the translations too.
const Command kCitiesCommand = {
    "cities",
    N_("every city of the list, with its coordinates and time zone"),
    N_("Usage: orelin-cli cities\n"
       "\n"
       "Prints every city that the city list offers, the built-in ones first (list indices 1 to\n"
       "491), then the ones you added (492 on), one line each, tab-separated:\n"
       "  list-index  name  country  latitude  longitude  zone  time-zone\n"
       "Degrees north and east are positive; zone is the index of the city's zone in the\n"
       "built-in table (orelin-cli city --help lists them), time-zone its zone in the system's\n"
       "time-zone database (Asia/Jerusalem), whose clock the day times follow.\n"
       "\n"
       "Example: orelin-cli cities | grep Israel\n"),
    RunCities,
};

}  // namespace orelin::cli
