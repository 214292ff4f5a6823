/*
 * Holds the command line to its Hebrew by comparing whole output lines, whole standard error or
 * the opening words of a help text. The first two tests go through RunProgram with a registry in a
 * temporary folder, which lets them choose the locale as well as the arguments. The later ones
 * call the fixture's Run, and set a command's Hebrew beside its English, or its English beside a
 * stored golden file. Command names, option names and setting keys are expected unchanged inside
 * the Hebrew text.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_test_support.h"
#include "cli/commands.h"
#include "cli/program_run.h"
#include "settings/registry_store.h"

namespace orelin::cli {
namespace {

// Hebrew letters run from alef (U+05D0, bytes D7 90) to tav (U+05EA, bytes D7 AA).
bool HasHebrew(const std::string& text) {
  // The lead byte D7 is enough to look for. In valid UTF-8 the later bytes of a character run from
  // 80 to BF, so D7 cannot turn up in the middle of another one: shin (D7 A9) matches, an em dash
  // (E2 80 94) does not.
  return text.find("\xD7") != std::string::npos;
}

// The command line as a program under --language he: its help, its errors (exit code 2, one
// Hebrew line on standard error, nothing on standard output), the failures the libraries below
// it tell, and its times.
TEST(HebrewCommandLineTest, HelpErrorsAndTimesAsAProgram) {
  TempFolder folder;
  // The cases share this registry, which works because none of them stores a setting: their order
  // does not matter.
  const std::string registry = (folder / "registry.sqlite3").string();
  struct Case {
    const char* why;
    std::vector<std::string> arguments;
    int code;
    // Each must equal a full line of the output, but their order and the lines between them are
    // not checked.
    std::vector<std::string> outLines;  // lines standard output holds
    std::string err;                    // standard error, whole
  };
  // A folder stands where the export is told to write its calendar file, so the run fails after
  // its arguments were accepted: exit code 1 and not 2.
  const std::string aFolder = (folder / "a folder").string();
  std::filesystem::create_directory(aFolder);
  // The place is given in full, so the expected times do not hang on the current city of the
  // settings. With this zone the date 2021-03-26 is already on summer time, hence the +03:00 in
  // the --iso case.
  const std::vector<std::string> place = {"--lat",   "31.7683", "--lon",
                                          "35.2137", "--tz",    "Asia/Jerusalem"};
  // Builds a whole command line: language, command, date, the place, then the case's own options.
  // A case can therefore add --to or --iso but shares the date and the coordinates.
  const auto times = [&](std::vector<std::string> more) {
    std::vector<std::string> arguments = {"--language", "he", "times", "2021-03-26"};
    arguments.insert(arguments.end(), place.begin(), place.end());
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  // The expected times fix the rounding too. Sunrise at 6:35:20 and sunset at 18:54:47 become
  // 06:35 and 18:55 without seconds. The day's length is 12:19, from the exact 12:19:27, and not
  // 12:20, the difference of the two rounded times.
  const Case cases[] = {
      {"the overview", {"--language", "he", "--help"}, kExitOk, {"פקודות:"}, ""},
      {"--language after --help still chooses",
       {"--help", "--language", "he"},
       kExitOk,
       {"קודי יציאה: 0 הושלם, 1 הפקודה נכשלה, 2 ארגומנטים או קלט שגויים."},
       ""},
      {"a command's help, --language after the command",
       {"times", "--help", "--language", "he"},
       kExitOk,
       {"המקום (בלי אף אחת מאלה, העיר הנוכחית של ההגדרות):"},
       ""},
      {"a date that does not exist",
       {"--language", "he", "convert", "2025-02-30"},
       kExitUsage,
       {},
       "orelin-cli: אינו תאריך: '2025-02-30' (נדרש YYYY-MM-DD, יום שקיים, בשנים 0100 עד "
       "9999)\n"},
      {"an unknown command",
       {"--language", "he", "frob"},
       kExitUsage,
       {},
       "orelin-cli: פקודה לא מוכרת: 'frob' (ראו orelin-cli --help)\n"},
      {"a mistake in the global options before --language",
       {"--frob", "--language", "he", "convert", "2025-01-01"},
       kExitUsage,
       {},
       "orelin-cli: אפשרות לא מוכרת: '--frob'\n"},
      {"a Hebrew date that does not exist, its month named in Hebrew",
       {"--language", "he", "convert", "--hebrew", "5784", "2", "30"},
       kExitUsage,
       {},
       "orelin-cli: אינו יום של חשון 5784: '30' (יש בו 29 ימים)\n"},
      {"an option's value out of range",
       {"--language", "he", "times", "2024-01-01", "--lat", "91", "--lon", "0", "--zone", "0"},
       kExitUsage,
       {},
       "orelin-cli: --lat צריך להיות בין -90 ל־90, לא 91\n"},
      {"a server address the command line refuses",
       {"--language", "he", "caldav", "calendars", "ftp://dav.example.org/"},
       kExitUsage,
       {},
       "orelin-cli: כתובת השרת צריכה להתחיל ב־http:// או ב־https://.\n"},
      {"a calendar file the export cannot write, told by the calendar's library",
       {"--language", "he", "export", "2024-11-01", "2024-11-02", "--ics", aFolder},
       kExitFailure,
       {},
       "orelin-cli: קובץ לוח השנה " + aFolder +
           " אינו קובץ רגיל, ולכן אורלין השאיר אותו כפי שהוא.\n"},
      {"the day times by their Hebrew labels, on the 24-hour clock",
       times({"--no-seconds"}),
       kExitOk,
       {"הנץ החמה\t06:35", "שקיעה\t18:55", "אורך היום\t12:19"},
       ""},
      {"the times of the opinions by the labels of the window",
       times({"--zmanim", "--no-seconds"}),
       kExitOk,
       {"סוף זמן קריאת שמע (גר״א)\t09:40", "צאת הכוכבים (72 דק׳, רבנו תם)\t20:07",
        "סוף זמן ביעור חמץ (גר״א)\t11:43"},
       ""},
      {"--12h still chooses the 12-hour clock",
       times({"--12h"}),
       kExitOk,
       {"הנץ החמה\t6:35:20 לפנה״צ", "שקיעה\t6:54:47 אחה״צ"},
       ""},
      {"--iso keeps the stable names scripts read",
       times({"--iso", "--zmanim"}),
       kExitOk,
       {"sunrise\t2021-03-26T06:35:20+03:00", "chatzot\t2021-03-26T12:45:03+03:00"},
       ""},
      {"a table's header",
       times({"--to", "2021-03-27", "--no-seconds"}),
       kExitOk,
       {"תאריך\tהנץ החמה\tשקיעה\tעלות השחר\tצאת הכוכבים\tזריחת הירח\tשקיעת הירח\tשעה "
        "זמנית\tאורך היום"},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The registry goes before the case's arguments because it is a global option, and these must
    // come ahead of the command.
    std::vector<std::string> arguments = {"--registry", registry};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProgramRun run = RunProgram(arguments, folder);
    EXPECT_EQ(run.code, c.code) << run.err;
    // An exact comparison, so the successful cases also prove that nothing was printed on standard
    // error.
    EXPECT_EQ(run.err, c.err);
    const std::vector<std::string> lines = Lines(run.out);
    for (const std::string& line : c.outLines)
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n"
                                                                          << run.out;
    // Refused input must leave standard output empty, so that a script reading it gets no partial
    // result.
    if (c.code == kExitUsage) {
      EXPECT_EQ(run.out, "");
    }
  }
}

// Help must be told whatever the settings database is: one that cannot be opened leaves the
// desktop's language, and one that says Hebrew is followed.
TEST(HebrewCommandLineTest, HelpNeverFailsOnTheSettingsDatabase) {
  TempFolder folder;
  // A folder in place of the database file cannot be opened as one, whatever rights the user
  // running the test has.
  const std::string unreadable = (folder / "a folder").string();
  std::filesystem::create_directory(unreadable);
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--registry", unreadable, "--help"},
        std::vector<std::string>{"--registry", unreadable, "dates", "--help"}}) {
    // The same arguments run under two locales. With no readable setting and no --language, the
    // locale is what decides between the Hebrew and the English help.
    const ProgramRun hebrew = RunProgram(arguments, folder, "he_IL.UTF-8");
    EXPECT_EQ(hebrew.code, kExitOk) << hebrew.err;
    EXPECT_TRUE(hebrew.out.starts_with("שימוש: orelin-cli")) << hebrew.out;
    const ProgramRun english = RunProgram(arguments, folder, "C");
    EXPECT_EQ(english.code, kExitOk) << english.err;
    EXPECT_TRUE(english.out.starts_with("Usage: orelin-cli")) << english.out;
  }
  const std::string registry = (folder / "registry.sqlite3").string();
  // Stored by one run of the program and read by the next, so the choice has to pass through the
  // database file. Without this step the check below would have no setting to follow.
  ASSERT_EQ(RunProgram({"--registry", registry, "settings", "set", "Language", "he"}, folder).code,
            kExitOk);
  const ProgramRun byTheSetting = RunProgram({"--registry", registry, "convert", "--help"}, folder);
  EXPECT_TRUE(byTheSetting.out.starts_with("שימוש: orelin-cli convert")) << byTheSetting.out;
}

// Every command's help has its Hebrew, which names every option the English one does: a
// translation that drops an option hides it from the reader.
TEST_F(CliWithOwnFiles, EveryHelpIsHebrewAndNamesEveryOption) {
  const std::regex option("--[a-z][a-z0-9-]*");
  const std::string englishOverview = Run({"--language", "en", "--help"}).out;
  const std::string hebrewOverview = Run({"--language", "he", "--help"}).out;
  std::set<std::string> commands;
  for (const std::string& line : Lines(englishOverview)) {
    // A command's line has two spaces, the name, and a text from column 15 on. A dash in the third
    // place marks an option and a space a continued line. For "  omer         ..." the next space
    // is at 6, so 6 - 2 = 4 letters are taken.
    if (line.starts_with("  ") && line.size() > 15 && line[2] != '-' && line[2] != ' ')
      commands.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  // Guards the parsing above: with an empty set the loop below would pass without checking
  // anything. A new command in the overview needs this number raised.
  ASSERT_EQ(commands.size(), 16u) << englishOverview;
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const CliResult english = Run({"--language", "en", command, "--help"});
    const CliResult hebrew = Run({"--language", "he", command, "--help"});
    ASSERT_EQ(hebrew.code, kExitOk);
    EXPECT_TRUE(hebrew.out.starts_with("שימוש: orelin-cli " + command)) << hebrew.out;
    EXPECT_NE(hebrew.out.find("\n\n"), std::string::npos);
    // The iterators point into english.out and option, so both must be named variables that
    // outlive them. The set drops the repeats of an option mentioned several times.
    std::set<std::string> named(
        std::sregex_token_iterator(english.out.begin(), english.out.end(), option), {});
    for (const std::string& name : named)
      EXPECT_NE(hebrew.out.find(name), std::string::npos) << name << " is missing";
    // The overview's line of the command, in Hebrew.
    const std::string start = "  " + command + std::string(13 - command.size(), ' ');
    // The name is padded to 13 columns as in the overview, "city" with nine spaces, so that a
    // mention of it in running text is not taken for its line. A name longer than 13 letters would
    // make the unsigned count wrap around and the string constructor throw.
    const auto line = hebrewOverview.find(start);
    ASSERT_NE(line, std::string::npos);
    EXPECT_TRUE(HasHebrew(hebrewOverview.substr(line, hebrewOverview.find('\n', line) - line)));
  }
}

// The English texts are those from before Hebrew was added, byte for byte: the overview and
// the helps put together from tables (the settings' fields, the zones).
TEST_F(CliWithOwnFiles, EnglishHelpIsAsItWas) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--help"}, "overview"},
      {{"settings", "--help"}, "settings"},
      {{"city", "--help"}, "city"},
      {{"times", "--help"}, "times"},
  };
  for (const auto& [arguments, name] : cases) {
    // English is asked for by option, so the result does not depend on the language of the desktop
    // running the test.
    std::vector<std::string> english = {"--language", "en"};
    english.insert(english.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(Run(english).out,
              FileBytes(std::filesystem::path(ORELIN_GOLDEN_DIR) / "help" / (name + ".txt")))
        << name;
  }
}

// The settings in Hebrew: the names and values stay, the marks of a refused value and what
// "set" accepts are Hebrew.
TEST_F(CliWithOwnFiles, SettingsMarksAndRefusalsInHebrew) {
  {
    // The inner block destroys the store before the command runs, so the test no longer has the
    // registry open then.
    RegistryStore store(registry);
    ASSERT_TRUE(store.WriteInt("Options", "FontSize", 5));
  }
  const CliResult shown = Run({"--language", "he", "settings"});
  ASSERT_EQ(shown.code, kExitOk) << shown.err;
  // The stored 5 is not shown. The listing gives the default, 80, with the mark beside it.
  EXPECT_NE(shown.out.find("FontSize\t80\t(הערך השמור מחוץ לטווח; ברירת המחדל בשימוש)\n"),
            std::string::npos)
      << shown.out;
  const CliResult refused = Run({"--language", "he", "settings", "set", "CandleLighting", "x"});
  EXPECT_EQ(refused.code, kExitUsage);
  EXPECT_EQ(refused.err, "orelin-cli: CandleLighting מקבל מספר שלם מ־0 עד 240, לא 'x'\n");
}

}  // namespace
}  // namespace orelin::cli
