/*
 * Runs the command-line program in English, Hebrew and French and compares what it prints. Most
 * tests walk a table of cases: each case's arguments go to Run, usually behind a --language
 * option, and the expected line is searched for in the output. The others check where the language
 * comes from, using settings that one Run stores and later ones in the same test read back, so
 * their steps depend on order. The fixture holds LC_ALL at C meanwhile, since the desktop's own
 * language would otherwise decide the runs that name none.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "cli/cli_test_support.h"
#include "cli/commands.h"

namespace orelin::cli {
namespace {

// Sets a variable of the environment for the life of the object, and puts back what was there.
class ScopedVariable {
 public:
  // Copies the old value into a string before changing anything, because setenv and unsetenv may
  // invalidate the pointer getenv returned. A null value removes the variable for the object's
  // life. Only the pointer to the name is kept, so the name must outlive the object, as a literal
  // does.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      // The final 1 lets setenv replace an existing value; with 0 a variable that is already set
      // would keep its old one.
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Objects for the same variable may nest, since they are destroyed in reverse order: an inner
  // he_IL.UTF-8 gives way to the fixture's C, and the fixture then puts back what the process
  // started with.
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty when the variable did not exist, which differs from existing with an empty value: the
  // first is unset again, the second is set back to "".
  std::optional<std::string> old_;
};

// GoogleTest builds a new fixture for each test, so LC_ALL is set before the test body starts and
// restored after it ends, even when an ASSERT leaves the body early.
class LanguageTest : public CliWithOwnFiles {
 protected:
  // An English desktop, so that only the option and the setting choose Hebrew.
  ScopedVariable lcAll{"LC_ALL", "C"};
};

// The same command in both languages: the texts for people change, the machine-readable
// columns do not.
TEST_F(LanguageTest, CommandsWriteTheirTextsInTheLanguage) {
  struct Case {
    std::vector<std::string> args;
    std::string english;  // a line of the English output
    std::string hebrew;   // the same line in Hebrew
  };
  // A tab at the end of an expected line stands for an empty last column and must stay. On
  // 2025-05-03 the special Shabbat is empty, while on 2025-03-08 it is the holiday column that is
  // empty, hence the two tabs in a row.
  const Case cases[] = {
      {{"convert", "2026-12-15"},
       "5787\t4\t5\tYom Shlishi, Tevet 5, 5787",
       "5787\t4\t5\tיום שלישי, ה׳ טבת תשפ״ז"},
      {{"calendar", "2025-05-03", "2025-05-03"},
       "2025-05-03\t7\t5\t9\t5785\t0\tOmer 20\tTazria Metzora\t",
       "2025-05-03\t7\t5\t9\t5785\t0\tכ׳ לעומר\tתזריע-מצורע\t"},
      {{"calendar", "2025-03-08", "2025-03-08"},
       "2025-03-08\t7\t8\t6\t5785\t0\t\tTetsave\tShabbat Zachor",
       "2025-03-08\t7\t8\t6\t5785\t0\t\tתצוה\tשבת זכור"},
      {{"report", "5785", "--hagim-only"},
       "Date\tHag\tParasha\tHebrew Date",
       "תאריך\tחג\tפרשה\tתאריך עברי"},
      {{"report", "5785", "--hagim-only"},
       "Th 10/03/2024\tRosh Hashana - day 1 (R.H.)\tVayera PinHas\tTishri 1",
       "ה׳ 03/10/2024\tראש השנה - יום א׳ (ר״ח)\tוירא, פינחס\tא׳ תשרי"},
      {{"omer", "5785"},
       "2025-04-13\t1 day\tNothing\tPessah - day 1\t0",
       "2025-04-13\tהיום יום אחד לעומר\tאין\tפסח - יום א׳\t0"},
      {{"day", "2025-04-13", "--view", "events"},
       "[in n days] Hag Name or Event",
       "[בעוד ימים] חג או אירוע"},
      {{"day", "2025-04-13"}, "== Times View", "== זמני היום"},
  };
  for (const Case& c : cases) {
    // Reads args[1], so every case here needs at least two arguments.
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const CliResult english = Run(c.args);
    std::vector<std::string> hebrewArgs = {"--language", "he"};
    hebrewArgs.insert(hebrewArgs.end(), c.args.begin(), c.args.end());
    const CliResult hebrew = Run(hebrewArgs);
    ASSERT_EQ(english.code, kExitOk) << english.err;
    ASSERT_EQ(hebrew.code, kExitOk) << hebrew.err;
    // The added newline ties the match to the end of a line, so extra text or columns after the
    // expected ones fail. The start is not tied.
    EXPECT_NE(english.out.find(c.english + "\n"), std::string::npos) << english.out;
    EXPECT_NE(hebrew.out.find(c.hebrew + "\n"), std::string::npos) << hebrew.out;
    // A translation may change words but not add or drop lines.
    EXPECT_EQ(Lines(english.out).size(), Lines(hebrew.out).size());
  }
}

// French writes the day before the month, its clock on 24 hours and its readings parted by
// commas, with the names of French Jewish calendars.
TEST_F(LanguageTest, FrenchWritesItsOwnFormsOfDatesClocksAndReadings) {
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  // The Omer row shows the split into weeks: 9 days are 7 + 2, one week and two days, and the next
  // column's 8 are 7 + 1. The clock row needs 20:32:59, with no 12-hour form.
  const Case cases[] = {
      {{"convert", "2026-12-15"}, "5787\t4\t5\tMardi, 5 Tévet 5787"},
      {{"calendar", "2025-05-03", "2025-05-03"},
       "2025-05-03\t7\t5\t9\t5785\t0\tOmer 20\tTazria-Metsora\t"},
      {{"report", "5785", "--hagim-only"},
       "Je 03/10/2024\tRoch Hachana - jour 1 (R.H.)\tVayéra, Pin'has\t1 Tichri"},
      {{"omer", "5785"},
       "2025-04-21\t9 jours, soit 1 semaine et 2 jours\t8 jours, soit 1 semaine et 1 jour\tOmer "
       "8\t0"},
      {{"day", "2025-04-13", "--view", "main"}, "Fin du Chabbat après 20:32:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    std::vector<std::string> args = {"--language", "fr"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult french = Run(args);
    ASSERT_EQ(french.code, kExitOk) << french.err;
    EXPECT_NE(french.out.find(c.line + "\n"), std::string::npos) << french.out;
  }
}

// The caption is Hebrew while the keys and the ISO date keep their form, so a script can read the
// output in either language.
TEST_F(LanguageTest, JsonKeysAndDatesStayAsTheyAre) {
  const CliResult hebrew = Run({"--language", "he", "day", "2025-04-13", "--json"});
  ASSERT_EQ(hebrew.code, kExitOk) << hebrew.err;
  // The doubled backslash expects the two characters \n, the JSON escape, and not a real line
  // break.
  EXPECT_TRUE(hebrew.out.starts_with(
      "{\"date\": \"2025-04-13\", \"caption\": \"יום ראשון, ט״ו ניסן תשפ״ה\\n"))
      << hebrew.out;
  for (const std::string_view key : {"\"main\": [", "\"events\": [{\"days\": 0, \"text\": ",
                                     "\"times\": [", "\"notes\": [", "\"notesIcon\": "})
    EXPECT_NE(hebrew.out.find(key), std::string::npos) << key;
}

// The option, else the setting, else the desktop.
TEST_F(LanguageTest, TheOptionOverridesTheSettingWhichOverridesTheDesktop) {
  const std::vector<std::string> convert = {"convert", "2026-12-15"};
  // Looks for the month name Tevet in Hebrew, which works because 2026-12-15 is 5 Tevet 5787.
  const auto isHebrew = [](const CliResult& result) {
    return result.out.find("טבת") != std::string::npos;
  };
  {
    ScopedVariable desktop("LC_ALL", "he_IL.UTF-8");
    EXPECT_TRUE(isHebrew(Run(convert)));
    ASSERT_EQ(Run({"settings", "set", "Language", "en"}).code, kExitOk);
    EXPECT_FALSE(isHebrew(Run(convert)));
  }
  // The desktop is back at C here, so Hebrew can come only from the setting, which replaces the en
  // stored above.
  ASSERT_EQ(Run({"settings", "set", "Language", "he"}).code, kExitOk);
  EXPECT_TRUE(isHebrew(Run(convert)));
  std::vector<std::string> english = {"--language", "en"};
  english.insert(english.end(), convert.begin(), convert.end());
  EXPECT_FALSE(isHebrew(Run(english)));
}

TEST_F(LanguageTest, BadLanguagesAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // A missing value is reported as an empty one, and a second --language is refused even though
  // both values are valid.
  const Case cases[] = {
      {{"--language", "de", "convert", "2026-12-15"},
       "orelin-cli: --language takes en (English) or he (Hebrew), not 'de'\n"},
      {{"--language"}, "orelin-cli: --language takes en (English) or he (Hebrew), not ''\n"},
      {{"--language", "he", "--language", "en", "convert", "2026-12-15"},
       "orelin-cli: --language is given twice\n"},
      {{"settings", "set", "Language", "iw"},
       "orelin-cli: Language takes en, he or \"\" (follow the desktop), not 'iw'\n"},
  };
  for (const Case& c : cases) {
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.code, kExitUsage) << c.args[0];
    // Compares the whole error text, while standard output must stay empty: a refused run prints
    // no partial result.
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(LanguageTest, SettingsShowSetAndResetTheLanguage) {
  // Runs the settings command anew on each call, so it sees what was stored last. The "(none)"
  // result tells a missing line from a language that is listed but empty.
  const auto languageLine = [&] {
    for (const std::string& line : Lines(Run({"settings"}).out))
      if (line.starts_with("Language\t")) return line;
    return std::string("(none)");
  };
  EXPECT_EQ(languageLine(), "Language\t");
  // The name is given in lower case on purpose: it is accepted, and the listing still writes
  // Language.
  ASSERT_EQ(Run({"settings", "set", "language", "he"}).code, kExitOk);
  EXPECT_EQ(languageLine(), "Language\the");
  ASSERT_EQ(Run({"settings", "set", "Language", ""}).code, kExitOk);
  EXPECT_EQ(languageLine(), "Language\t");
  // Stores a value first, so that the reset has something to clear.
  ASSERT_EQ(Run({"settings", "set", "Language", "en"}).code, kExitOk);
  ASSERT_EQ(Run({"settings", "reset"}).code, kExitOk);
  EXPECT_EQ(languageLine(), "Language\t");
}

}  // namespace
}  // namespace orelin::cli
