/*
 * Turns the words of a command line into checked values: dates, numbers, day ranges, zone names
 * and elevations. An Arguments object owns the words, and its Take methods remove what they match,
 * so a word still there at the end is one no command asked for, which RequireNoneLeft reports.
 * Options have to be taken before positionals, and the check for leftovers comes last. The Parse
 * functions answer nothing for bad text; the Require functions and the typed options turn that
 * into a UsageError in the user's language.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calendar/hebrew_calendar.h"
#include "cli/output.h"
#include "places/cities.h"
#include "places/zone_database.h"
#include "platform/texts.h"

namespace orelin::cli {
namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects text that AllDigits has accepted. The callers pass at most four digits, so the value
// cannot overflow an int.
int ToInt(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

std::optional<CivilDateTime> ParseIsoDate(std::string_view text) {
  // The length is tested first, which keeps the reads at 4 and 7 inside the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::string_view year = text.substr(0, 4), month = text.substr(5, 2),
                         day = text.substr(8, 2);
  // from_chars would accept a minus sign, so a year such as "-123" has to be refused here.
  if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) return std::nullopt;
  const CivilDateTime date = CivilDateTime::FromParts(ToInt(year), ToInt(month), ToInt(day));
  if (!date.IsValid()) return std::nullopt;
  return date;
}

CivilDateTime RequireIsoDate(std::string_view text, Language language) {
  if (auto date = ParseIsoDate(text)) return *date;
  throw UsageError(Filled(
      TrFormat(language, "not a date: '%s' (expected %s, a day that exists, years 0100-9999)"),
      text, "YYYY-MM-DD"));
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  // from_chars knows no leading plus, so it is dropped here; `end` stays right because only the
  // front of the view moves. A lone "+" leaves an empty text, refused below.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [last, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12x" stops at the x and is refused. from_chars also reads
  // "inf" and "nan", which the finite test keeps out.
  if (text.empty() || error != std::errc() || last != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<long> ParseInteger(std::string_view text) {
  long value = 0;
  const char* end = text.data() + text.size();
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [last, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || last != end) return std::nullopt;
  return value;
}

std::string NumberText(double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, error == std::errc() ? end : text);
}

Arguments::Arguments(std::vector<std::string> words, Language language)
    : words_(std::move(words)), language_(language) {
  const auto marker = std::find(words_.begin(), words_.end(), "--");
  if (marker == words_.end()) return;
  // Words after the first "--" are kept apart, so the option searches never see them. They are
  // copied before the erase, which removes them together with the marker.
  positionalOnly_.assign(marker + 1, words_.end());
  words_.erase(marker, words_.end());
}

bool Arguments::HasHelp() const {
  return std::any_of(words_.begin(), words_.end(),
                     [](const std::string& w) { return w == "--help" || w == "-h"; });
}

bool Arguments::Has(std::string_view name) const {
  return std::find(words_.begin(), words_.end(), name) != words_.end();
}

bool Arguments::TakeFlag(std::string_view name) {
  const auto found = std::find(words_.begin(), words_.end(), name);
  if (found == words_.end()) return false;
  words_.erase(found);
  // The first occurrence is already gone, so one found now is a second.
  RequireOnce(name);
  return true;
}

void Arguments::RequireOnce(std::string_view name) const {
  if (Has(name)) throw UsageError(Filled(TrFormat(language_, "%s is given twice"), name));
}

std::optional<std::string> Arguments::TakeOption(std::string_view name) {
  const auto found = std::find(words_.begin(), words_.end(), name);
  if (found == words_.end()) return std::nullopt;
  if (found + 1 == words_.end()) {
    throw UsageError(Filled(TrFormat(language_, "%s needs a value"), name));
  }
  // The next word is the value even when it begins with a dash, which lets "--elevation -5" reach
  // the range check as a number. It is copied before the erase destroys it.
  std::string value = *(found + 1);
  words_.erase(found, found + 2);
  RequireOnce(name);
  return value;
}

std::vector<std::string> Arguments::TakeRepeatedOption(std::string_view name) {
  std::vector<std::string> values;
  // Each erase invalidates the iterators, so the search starts again from the front; the values
  // keep the order they were given in.
  for (auto found = std::find(words_.begin(), words_.end(), name); found != words_.end();
       found = std::find(words_.begin(), words_.end(), name)) {
    if (found + 1 == words_.end()) {
      throw UsageError(Filled(TrFormat(language_, "%s needs a value"), name));
    }
    values.push_back(*(found + 1));
    words_.erase(found, found + 2);
  }
  return values;
}

std::optional<double> Arguments::TakeNumberOption(std::string_view name) {
  const auto text = TakeOption(name);
  if (!text) return std::nullopt;
  if (auto value = ParseNumber(*text)) return value;
  throw UsageError(Filled(TrFormat(language_, "%s: not a number: '%s'"), name, *text));
}

std::optional<long> Arguments::TakeIntegerOption(std::string_view name) {
  const auto text = TakeOption(name);
  if (!text) return std::nullopt;
  if (auto value = ParseInteger(*text)) return value;
  throw UsageError(Filled(TrFormat(language_, "%s: not a whole number: '%s'"), name, *text));
}

// The value of an option not yet taken looks like a positional: with "--tz Asia/Jerusalem" still
// in the words, this would return the zone name. Words after "--" come last and are returned
// whatever they begin with.
std::optional<std::string> Arguments::TakePositional() {
  // A lone "-" or a negative number is a value, not an option.
  const auto found = std::find_if(words_.begin(), words_.end(), [](const std::string& w) {
    return w.size() < 2 || w[0] != '-' || ParseNumber(w).has_value();
  });
  if (found != words_.end()) {
    std::string word = *found;
    words_.erase(found);
    return word;
  }
  if (positionalOnly_.empty()) return std::nullopt;
  std::string word = positionalOnly_.front();
  positionalOnly_.erase(positionalOnly_.begin());
  return word;
}

std::string Arguments::RequirePositional(std::string_view what) {
  if (auto word = TakePositional()) return *word;
  // The names of the usage line (DATE, NAME) stay as they are written there.
  throw UsageError(Filled(TrFormat(language_, "missing %s"), Tr(language_, what)));
}

// Words before the "--" marker are reported ahead of those after it, and only the first leftover
// is named.
void Arguments::RequireNoneLeft() const {
  if (words_.empty() && !positionalOnly_.empty()) {
    throw UsageError(
        Filled(TrFormat(language_, "unexpected argument: '%s'"), positionalOnly_.front()));
  }
  if (words_.empty()) return;
  const std::string& first = words_.front();
  throw UsageError(Filled(first.size() > 1 && first[0] == '-'
                              ? TrFormat(language_, "unknown option: '%s'")
                              : TrFormat(language_, "unexpected argument: '%s'"),
                          first));
}

CivilDateTime RequireCoveredDay(CivilDateTime date, Language language) {
  if (!IsCoveredDay(date)) {
    throw UsageError(Filled(TrFormat(language, "%s is outside the years the calendar covers"),
                            date.ShortDateText()));
  }
  return date;
}

// A missing start means today and a missing end means a single day. Both ends are included in the
// coverage check before they are compared, and equal ends are accepted.
DayRange RequireDayRange(const std::optional<std::string>& dateText,
                         const std::optional<std::string>& toText, Language language) {
  const CivilDateTime from = RequireCoveredDay(
      dateText ? RequireIsoDate(*dateText, language) : CivilDateTime::Now().Date(), language);
  const CivilDateTime to =
      toText ? RequireCoveredDay(RequireIsoDate(*toText, language), language) : from;
  if (to < from) {
    throw UsageError(Filled(TrFormat(language, "%s %s is after %s %s"), "DATE",
                            from.ShortDateText(), "--to", to.ShortDateText()));
  }
  return {from, to};
}

std::optional<std::string> TakeZoneNameOption(Arguments& args) {
  auto name = args.TakeOption("--tz");
  if (name && !IsKnownZoneName(*name)) {
    throw UsageError(
        Filled(TrFormat(args.language(),
                        "%s: '%s' is not the zone of a place in the time-zone database "
                        "(names look like %s or %s)"),
               "--tz", Escaped(*name), "Asia/Jerusalem", "America/New_York"));
  }
  return name;
}

std::optional<double> TakeElevationOption(Arguments& args) {
  const std::optional<double> metres = args.TakeNumberOption("--elevation");
  // Both limits are themselves allowed. Without the option there is nothing to check, and the
  // empty result lets the caller tell that apart from an elevation of 0.
  if (metres && !(*metres >= 0.0 && *metres <= kHighestElevationMetres)) {
    throw UsageError(Filled(TrFormat(args.language(), "%s must lie from 0 to %s metres: %s"),
                            "--elevation", NumberText(kHighestElevationMetres),
                            NumberText(*metres)));
  }
  return metres;
}

}  // namespace orelin::cli
