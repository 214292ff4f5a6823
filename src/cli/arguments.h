#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date_time.h"
#include "platform/language.h"

namespace orelin::cli {

// Bad input from the user: reported in one line, exit code 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A date written YYYY-MM-DD, or nothing when the text is not such a date.
std::optional<CivilDateTime> ParseIsoDate(std::string_view text);
// The same, throwing a UsageError that names what was expected, in the language.
CivilDateTime RequireIsoDate(std::string_view text, Language language);
std::optional<double> ParseNumber(std::string_view text);
std::optional<long> ParseInteger(std::string_view text);
// The shortest text that reads back as the same number ("9.5", "-122.142", "45").
std::string NumberText(double value);

// A command's own arguments: options (--name or --name VALUE) and positional words, taken in
// turn; whatever is left over when the command is done is an error. After a lone "--" every
// word is positional, so that a name may begin with "-". Its errors, and those of the commands
// that take them, are told in the language of the run.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words, Language language = Language::english);

  Language language() const { return language_; }

  bool HasHelp() const;
  // Whether an option or flag is given (it stays to be taken).
  bool Has(std::string_view name) const;
  // Removes a flag and answers whether it was given.
  bool TakeFlag(std::string_view name);
  // Removes an option with its value; nothing when absent, a UsageError when the value is missing.
  std::optional<std::string> TakeOption(std::string_view name);
  // Removes every occurrence of an option that may be given more than once, with its values,
  // in the order given; a UsageError when a value is missing.
  std::vector<std::string> TakeRepeatedOption(std::string_view name);
  std::optional<double> TakeNumberOption(std::string_view name);
  std::optional<long> TakeIntegerOption(std::string_view name);
  // Removes and answers the next positional word, if any.
  std::optional<std::string> TakePositional();
  std::string RequirePositional(std::string_view what);
  // Throws a UsageError for the first argument nobody took.
  void RequireNoneLeft() const;

 private:
  // A UsageError when the option is still there after one was taken.
  void RequireOnce(std::string_view name) const;

  std::vector<std::string> words_;
  std::vector<std::string> positionalOnly_;  // the words after "--"
  Language language_;
};

// The date itself when the calendar covers its day, else a UsageError that says so.
CivilDateTime RequireCoveredDay(CivilDateTime date, Language language);

// The days of a command's "[DATE] [--to DATE2]": DATE (today when it is not given) to DATE2 (DATE
// itself when not given), both covered by the calendar; a UsageError when DATE2 comes first.
struct DayRange {
  CivilDateTime from;
  CivilDateTime to;
};
DayRange RequireDayRange(const std::optional<std::string>& dateText,
                         const std::optional<std::string>& toText, Language language);

// Removes --tz with its value, a zone of the time-zone database that is the clock of a place;
// nothing when absent. A UsageError names any other value: the machine's own zone ("localtime"),
// the database's technical files ("posixrules", "Factory"), paths, unknown names.
std::optional<std::string> TakeZoneNameOption(Arguments& args);

// Removes --elevation with its value, metres above sea level from 0 to 9000; nothing when
// absent. A UsageError names a value that is no such height.
std::optional<double> TakeElevationOption(Arguments& args);

}  // namespace orelin::cli
