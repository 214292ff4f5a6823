/*
 * Shows, chooses, adds and deletes cities, with the registry file as the state that lasts from run
 * to run. The first positional word picks the path; each path takes its own arguments, has
 * RequireNoneLeft refuse the rest, and only then opens the store. Bad input leaves as a UsageError
 * before anything is written, while a failed write is told through Complain and returns
 * kExitFailure. The help text is put together in code, because it lists the rows of the time-zone
 * table.
 */
#include <algorithm>
#include <cmath>
#include <ostream>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "places/cities.h"
#include "places/time_zones.h"
#include "places/zone_database.h"
#include "platform/texts.h"
#include "platform/utf.h"

namespace orelin::cli {
namespace {

// The longest name the window's entry form takes, in UTF-16 code units.
constexpr std::size_t kMaxNameLength = 256;

void PrintCity(std::ostream& out, std::uint32_t listIndex, std::string_view name) {
  out << listIndex << '\t' << Escaped(name) << '\n';
}

// A name or country as typed: valid UTF-8, no control characters (they would break the
// tab-separated lists), 1 to 256 characters.
std::string RequireText(Arguments& args, std::string_view option) {
  const Language language = args.language();
  const auto text = args.TakeOption(option);
  if (!text) throw UsageError(Filled(TrFormat(language, "missing %s"), option));
  if (!IsWellFormedUtf8(*text)) {
    throw UsageError(Filled(TrFormat(language, "%s is not valid %s text"), option, "UTF-8"));
  }
  // Converted only to measure and inspect the text; the UTF-8 original is what is returned. The
  // limit counts UTF-16 units, so a character outside the Basic Multilingual Plane, such as most
  // emoji, counts as two: 128 of them fit, 129 do not.
  const std::u16string units = Utf16FromUtf8(*text);
  if (units.empty()) throw UsageError(Filled(TrFormat(language, "%s must not be empty"), option));
  if (units.size() > kMaxNameLength) {
    throw UsageError(Filled(TrFormat(language, "%s has %s characters; at most %s are allowed"),
                            option, std::to_string(units.size()), std::to_string(kMaxNameLength)));
  }
  // Tab (0x09) and line feed (0x0A) are among the units refused. Testing single units is enough,
  // as the halves of a surrogate pair lie at 0xD800 and above and cannot be mistaken for a control
  // character.
  const bool hasControl =
      std::any_of(units.begin(), units.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; });
  if (hasControl) {
    throw UsageError(Filled(TrFormat(language, "%s must not hold control characters"), option));
  }
  return *text;
}

// The limit holds for both signs and is itself allowed: with 90, both -90 and 90 pass and 90.5 is
// refused.
double RequireDegrees(Arguments& args, std::string_view option, double limit) {
  const auto value = args.TakeNumberOption(option);
  if (!value) throw UsageError(Filled(TrFormat(args.language(), "missing %s"), option));
  if (*value < -limit || *value > limit) {
    throw UsageError(Filled(TrFormat(args.language(), "%s must lie from %s to %s degrees: %s"),
                            option, NumberText(-limit), NumberText(limit), NumberText(*value)));
  }
  return *value;
}

std::optional<std::int32_t> TakeZone(Arguments& args) {
  const auto zone = args.TakeIntegerOption("--zone");
  if (!zone) return std::nullopt;
  // The range is tested before the cast, which could otherwise turn a wrong number into a valid
  // index: where long has 64 bits, 4294967431 would narrow to 135. Zero is refused because index 0
  // marks the end of the table, as the loop in CityHelp shows.
  if (*zone <= 0 || *zone > INT32_MAX || !FindTimeZone(static_cast<std::int32_t>(*zone))) {
    throw UsageError(
        Filled(TrFormat(args.language(), "%s: no time zone has index %s (%s lists them)"), "--zone",
               std::to_string(*zone), "orelin-cli city --help"));
  }
  return static_cast<std::int32_t>(*zone);
}

int ShowCurrentCity(Arguments& args, CliContext& context) {
  args.RequireNoneLeft();
  const RegistryStore store(context.registryFile);
  const ChosenCity current = LoadChosenCity(store, context.language);
  // Damage is told in preference to a missing city, so at most one of the two messages appears.
  // Either way a usable city is printed below and the exit code is kExitOk.
  if (!current.damage.empty()) {
    context.err << "orelin-cli: " << Escaped(current.damage) << '\n';
  } else if (!current.storedCityFound) {
    Complain(context,
             TrFormat(context.language,
                      "the stored current city (list index %s) was not found; city %s stands in"),
             std::to_string(current.storedIndex), std::to_string(current.listIndex));
  }
  PrintCity(context.out, current.listIndex, CityNameIn(context.language, current.city));
  return kExitOk;
}

}  // namespace

// Stands outside the unnamed namespace so that other source files can call it. It speaks only of
// damage; a stored city that was not found passes in silence here, unlike in ShowCurrentCity.
void ReportDamagedCurrentCity(const RegistryStore& registry, CliContext& context) {
  const ChosenCity current = LoadChosenCity(registry, context.language);
  if (!current.damage.empty()) context.err << "orelin-cli: " << Escaped(current.damage) << '\n';
}

namespace {

int SetCurrentCity(Arguments& args, CliContext& context) {
  const std::string text = args.RequirePositional("INDEX");
  args.RequireNoneLeft();
  RegistryStore store(context.registryFile);
  const auto index = ParseInteger(text);
  // The tests run left to right: the number must have parsed before it is read, and must fit 32
  // bits before it is narrowed, or 4294967297 would become city 1. Text that is no number, an
  // index out of range and an unused index all end as an empty city and share one message.
  const auto city = index && *index >= 1 && *index <= UINT32_MAX
                        ? GetCity(store, static_cast<std::uint32_t>(*index))
                        : std::nullopt;
  if (!city) {
    throw UsageError(
        Filled(TrFormat(context.language, "no city has the list index '%s' (%s lists them)"), text,
               "orelin-cli cities"));
  }
  // Reading *index needs no further test, since a city was found only if the number parsed.
  if (!ChooseCurrentCity(store, static_cast<std::uint32_t>(*index), *city)) {
    Complain(context, TrFormat(context.language, "the current city cannot be stored in %s"),
             Escaped(store.File().string()));
    return kExitFailure;
  }
  return kExitOk;
}

int AddCity(Arguments& args, CliContext& context) {
  CityRecord city;
  city.name = RequireText(args, "--name");
  city.country = RequireText(args, "--country");
  city.latitude = RequireDegrees(args, "--lat", 90);
  city.longitude = RequireDegrees(args, "--lon", 180);
  const std::optional<std::int32_t> zone = TakeZone(args);
  const std::optional<std::string> zoneName = TakeZoneNameOption(args);
  // One of the two is enough. This check must come before zoneIndex is worked out below, which
  // relies on a zone name whenever --zone is absent.
  if (!zone && !zoneName) {
    throw UsageError(Filled(TrFormat(context.language, "missing %s or %s"), "--zone", "--tz"));
  }
  city.zoneName = zoneName.value_or("");
  // With --zone 135 alone, 135 is stored with an empty zone name; with --tz alone, the index is
  // looked up from the name as of now; with both, each is stored as given.
  city.zoneIndex = zone ? *zone : *TableZoneFor(city.zoneName, CivilDateTime::Now());
  city.elevationMetres = TakeElevationOption(args).value_or(0.0);
  args.RequireNoneLeft();

  RegistryStore store(context.registryFile);
  // The starting value is a placeholder: it is replaced when AddUserCity succeeds, and is printed
  // only after the whole transaction has.
  std::uint32_t listIndex = 1;
  // The new city becomes current in the same transaction, or neither happens.
  const bool added = store.InTransaction([&] {
    const auto added = AddUserCity(store, city);
    if (added) listIndex = *added;
    // False from either step makes the transaction fail. The && also keeps ChooseCurrentCity from
    // running with the placeholder index when the city was not added.
    return added && ChooseCurrentCity(store, listIndex, city);
  });
  if (!added) {
    Complain(context, TrFormat(context.language, "Couldn't save city! (%s cannot be written)"),
             Escaped(store.File().string()));
    return kExitFailure;
  }
  context.stored = Tr(context.language, "the city was added");
  PrintCity(context.out, listIndex, city.name);
  return kExitOk;
}

int DeleteCity(Arguments& args, CliContext& context) {
  const std::string text = args.RequirePositional("INDEX");
  args.RequireNoneLeft();
  RegistryStore store(context.registryFile);
  const auto index = ParseInteger(text);
  // Existence is checked first and ownership afterwards, so an unknown index and a built-in city
  // get different messages. The range tests precede the cast for the same reason as in
  // SetCurrentCity.
  if (!index || *index < 1 || *index > UINT32_MAX ||
      !GetCity(store, static_cast<std::uint32_t>(*index))) {
    throw UsageError(
        Filled(TrFormat(context.language, "no city has the list index '%s' (%s lists them)"), text,
               "orelin-cli cities"));
  }
  const auto listIndex = static_cast<std::uint32_t>(*index);
  if (!IsUserCityIndex(listIndex)) {
    throw UsageError(
        Filled(TrFormat(context.language,
                        "city %s comes with Orelin and cannot be deleted; only the cities "
                        "you added (list index %s on) can be"),
               text, std::to_string(CityCount() + 1)));
  }
  if (!DeleteUserCity(store, listIndex)) {
    Complain(context, TrFormat(context.language, "the city cannot be deleted from %s"),
             Escaped(store.File().string()));
    return kExitFailure;
  }
  return kExitOk;
}

// Without an action the current city is shown, and ShowCurrentCity refuses any argument left over.
// Leftovers are not checked here, because each action still has its own options or words to take.
int RunCity(Arguments& args, CliContext& context) {
  const auto action = args.TakePositional();
  if (!action) return ShowCurrentCity(args, context);
  if (*action == "set") return SetCurrentCity(args, context);
  if (*action == "add") return AddCity(args, context);
  if (*action == "delete") return DeleteCity(args, context);
  throw UsageError(
      Filled(TrFormat(context.language, "unknown city action: '%s' (expected %s, %s or %s)"),
             *action, "set", "add", "delete"));
}

std::string CityHelp(Language language) {
  std::string help(Tr(
      language,
      "Usage: orelin-cli city\n"
      "       orelin-cli city set INDEX\n"
      "       orelin-cli city add --name NAME --country COUNTRY --lat DEGREES --lon DEGREES\n"
      "                           (--zone ZONE | --tz NAME | --zone ZONE --tz NAME)\n"
      "                           [--elevation METRES]\n"
      "       orelin-cli city delete INDEX\n"
      "\n"
      "Without an action, prints the current city: its list index and name, tab-separated\n"
      "(list index 1, Palo Alto, until another is chosen).\n"
      "\n"
      "set INDEX makes the city with that list index (see orelin-cli cities) the current one.\n"
      "A city in Israel sets bIsDiaspora to 0 (the Israel calendar), any other city to 1.\n"
      "\n"
      "delete INDEX deletes a city you added (the built-in ones cannot be deleted); when it was\n"
      "the current city, the city before it in the list becomes current.\n"
      "\n"
      "add stores a city of your own and makes it current (setting bIsDiaspora as set does);\n"
      "it prints the new list index and\n"
      "name. NAME and COUNTRY: up to 256 characters. Latitude -90 to 90 (north positive),\n"
      "longitude -180 to 180 (east positive). --tz NAME is the city's zone in the system's\n"
      "time-zone database (Australia/Lord_Howe), whose clock its times then follow; without it\n"
      "they follow a zone that stands for ZONE. Without --zone, the table zone of the same\n"
      "standard offset is stored for older readers. --elevation is the city's height above sea\n"
      "level, 0 (the default) to 9000 metres, from which its sunrise and sunset are seen when\n"
      "the setting bUseElevation is 1. ZONE is one of these time zones:\n"));
  // Each row becomes two blanks, the index, a tab and the standard name, then in parentheses the
  // offset, a note on daylight saving time where the zone has it, and the database zone that
  // stands for it. A row with an empty offset label is shown as GMT.
  for (const TimeZoneRule& zone : TimeZoneTable()) {
    if (zone.index == 0) break;
    help += "  " + std::to_string(zone.index) + "\t" + std::string(zone.standardName);
    const std::string label = OffsetLabel(zone);
    help += " (" + (label.empty() ? std::string("GMT") : label) +
            std::string(zone.hasDaylightTime ? Tr(language, ", with daylight saving time") : "") +
            "; " + std::string(RepresentativeZoneName(zone.index)) + ")\n";
  }
  help += Tr(
      language,
      "\nExample: orelin-cli city add --name \"Bnei Brak\" --country Israel --lat 32.08 "
      "--lon 34.83 --zone 135\n"
      "         orelin-cli city add --name \"Lord Howe Island\" --country Australia --lat -31.55 "
      "--lon 159.08 --tz Australia/Lord_Howe\n");
  return help;
}

// Defined ahead of kCityCommand because objects of one source file are initialised from top to
// bottom, and the command is built from this text. It is the English form only; CityHelp itself is
// handed over as well, so that the help can be made in another language.
const std::string kCityHelp = CityHelp(Language::english);

}  // namespace

const Command kCityCommand = {
    "city",    N_("show or choose the current city; add or delete cities of your own"),
    kCityHelp, RunCity,
    true,      CityHelp,
};

}  // namespace orelin::cli
