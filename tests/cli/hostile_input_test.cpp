// What orelin-cli does with output it cannot write, and with settings, cities and files that
// another program or a damaged disk may have left: it says so, and never makes up a result.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <span>

#include "cli/cli_test_support.h"
#include "cli/output.h"
#include "places/cities.h"
#include "settings/registry_store.h"
#include "support/held_database.h"

namespace orelin::cli {
namespace {

// NaN compares false with every number, so a range check written as "below the lowest or above the
// highest" lets it through. That is why it is tried apart from the infinities.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Text in ordinary letters passes unchanged, Hebrew included. A backslash is doubled, so that an
// escape cannot be confused with the same characters typed by someone. CR LF, LF and a lone CR
// each become one \n.
TEST(Escaped, WritesEveryControlCharacterVisibly) {
  struct Case {
    std::string text, escaped;
  };
  // Some literals are split because a hex escape in C++ takes as many hex digits as follow:
  // "\x9B2J" would be read as \x9B2. The text with a NUL is given its length, 3 + 1 + 3 = 7, since
  // a plain literal would end at the NUL.
  const std::vector<Case> cases = {
      {"plain, \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "plain, \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
      {"a\nb\r\nc\rd", "a\\nb\\nc\\nd"},
      {"tab\there \\ back", "tab\\there \\\\ back"},
      {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"del\x7f", "del\\x7f"},
      {"csi \xC2\x9B"
       "2J, but \xC2\xA0 stays",
       "csi \\u009b2J, but \xC2\xA0 stays"},
      // An 8-bit CSI alone is no UTF-8: the byte itself is told.
      {"raw \x9B"
       "2J",
       "raw \\x9b2J"},
      {"right\xE2\x80\xAEleft", "right\\u202eleft"},
      {"line\xE2\x80\xA8para\xE2\x80\xA9", "line\\u2028para\\u2029"},
      {"\xE2\x81\xA6isolate\xE2\x81\xA9 \xE2\x80\x8Fmark \xD8\x9C",
       "\\u2066isolate\\u2069 \\u200fmark \\u061c"},
      {"cut \xE2\x80", "cut \\xe2\\x80"},
      {"\xEF\xBB\xBFJerusalem", "\\ufeffJerusalem"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Escaped(c.text), c.escaped) << c.escaped;
}

TEST(JsonString, EscapesWhatJsonAndATerminalNeed) {
  struct Case {
    std::string text, json;
  };
  const std::vector<Case> cases = {
      {"say \"hi\" \\ there", "\"say \\\"hi\\\" \\\\ there\""},
      {"a\nb\tc\x1b\x7f", "\"a\\nb\\tc\\u001b\\u007f\""},
      {"c1 \xC2\x9B and \xE2\x80\xAE and \xE2\x80\xA8", "\"c1 \\u009b and \\u202e and \\u2028\""},
      {"raw \x9B", "\"raw \\ufffd\""},
      {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JsonString(c.text), c.json) << c.json;
}

// Every command's output goes to a device that is always full.
TEST(OutputThatCannotBeWritten, FailsWithExitCodeOne) {
  // Opening /dev/full succeeds and writing to it fails. Short output may sit in the stream's
  // buffer until it is flushed, so the command has to flush and look at the stream before it
  // settles on an exit code.
  const TempFolder folder;
  const std::string registry = (folder / "r.sqlite3").string();
  const std::vector<std::vector<std::string>> cases = {
      {"calendar", "2000-01-01", "2000-12-31"},
      {"day", "2024-10-04"},
      {"times", "2000-06-21", "--to", "2000-07-21"},
      {"cities"},
      {"settings"},
      {"--help"},
      {"dates", "--help"},
  };
  // Copied rather than taken by reference, because the global options are put in front of it.
  for (auto args : cases) {
    args.insert(args.begin(), {"--registry", registry, "--documents", folder.Path().string()});
    std::ofstream full("/dev/full");
    ASSERT_TRUE(full.is_open());
    std::ostringstream err;
    // The four strings inserted above fill places 0 to 3, so args[4] is the command itself.
    EXPECT_EQ(RunCli(args, full, err), kExitFailure) << args[4];
    EXPECT_NE(err.str().find("the output could not be written"), std::string::npos) << err.str();
  }
}

// Gives a test direct access to the registry that Run reads, so it can store values the commands
// themselves would refuse.
class StoredValuesTest : public CliWithOwnFiles {
 protected:
  // Initialised after the base class, so the registry path it needs is already set.
  RegistryStore store{registry};
};

TEST_F(StoredValuesTest, OutOfRangeSettingsReadAsTheirDefaultsAndAreMarked) {
  // Taken before anything is stored, so this is the output of the plain defaults that the damaged
  // runs must repeat.
  const CliResult defaults = Run({"day", "2024-06-21", "--view", "times"});
  ASSERT_EQ(defaults.code, kExitOk) << defaults.err;
  // Two of the values, 1e308 and -1, are ordinary finite numbers: a check for NaN and infinity
  // alone would not catch them.
  for (const double bad : {kNaN, kInfinity, -kInfinity, 1e308, -1.0}) {
    for (const char* name : {"MinhaBegin", "ShemaBegin", "ShemaEnd", "MusafEnd"}) {
      ASSERT_TRUE(store.WriteDouble("Minhag", name, bad));
    }
    // Integers cannot hold NaN or infinity, so each round picks one of two bad numbers. Infinity
    // and 1e308 give 1,000,000; the rest give -5, NaN among them because NaN > 0 is false.
    ASSERT_TRUE(store.WriteInt("Minhag", "DawnBegin", bad > 0 ? 1'000'000 : -5));
    ASSERT_TRUE(store.WriteInt("Options", "FontSize", std::numeric_limits<std::int32_t>::max()));
    ASSERT_TRUE(store.WriteInt("Options", "Seconds", 7));

    const CliResult times = Run({"day", "2024-06-21", "--view", "times"});
    EXPECT_EQ(times.code, kExitOk) << times.err;
    EXPECT_EQ(times.out, defaults.out) << bad;
    const auto shown = Lines(Run({"settings"}).out);
    for (const std::string& line : shown) {
      // These are the seven names written above. Adding a name there means adding it here.
      const bool damaged = line.starts_with("MinhaBegin") || line.starts_with("ShemaBegin") ||
                           line.starts_with("ShemaEnd") || line.starts_with("MusafEnd") ||
                           line.starts_with("DawnBegin") || line.starts_with("FontSize") ||
                           line.starts_with("Seconds");
      // Compares both ways: a damaged setting must carry the mark, and a sound one must not.
      EXPECT_EQ(line.find("out of range") != std::string::npos, damaged) << line << ' ' << bad;
    }
    // The full line shows that the listing gives the default in use, 9.5, and not the stored
    // number.
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "MinhaBegin\t9.5\t(the stored value is out of range; the default is used)"),
              shown.end());
  }
}

TEST_F(StoredValuesTest, ACurrentCityThatIsNoCityFallsBackToPaloAltoAndSaysSo) {
  const CliResult palo = Run({"day", "2024-07-01", "--view", "times"});
  // The last value, 492, is the index the first user city would get, so it is just past the end of
  // the list while no city has been added.
  for (const std::uint32_t stored : {0xFFFFFFFFu, 100000u, 492u}) {
    ASSERT_TRUE(SaveLastCityIndex(store, stored));
    const CliResult city = Run({"city"});
    EXPECT_EQ(city.code, kExitOk);
    // The notice goes to standard error and the exit code stays 0, so a script reading standard
    // output still gets a proper city line.
    EXPECT_EQ(city.out, "1\tPalo Alto, CA\n");
    EXPECT_NE(city.err.find("was not found"), std::string::npos) << city.err;
    // A real city with its daylight saving rule, not the bare defaults.
    const CliResult day = Run({"day", "2024-07-01", "--view", "times"});
    EXPECT_EQ(day.out, palo.out);
    EXPECT_NE(day.out.find("Day Light Saving Time"), std::string::npos);
    EXPECT_NE(Run({"times", "2024-07-01"}).out.find("dst\t1"), std::string::npos);
  }
}

TEST_F(StoredValuesTest, AUserCityWithControlCharactersIsShownSafely) {
  // Holds an ESC sequence, a line break, a right-to-left override, a byte order mark and a BEL.
  // The country is split after \x07 because the "ae" that follows would be read as more hex
  // digits.
  const auto index = AddUserCity(store, {31.78, 35.22, 135, "Evil\x1b[2J\nCity\xE2\x80\xAE",
                                         "\xEF\xBB\xBFIsr\x07"
                                         "ael"});
  ASSERT_TRUE(index);
  ASSERT_TRUE(SaveLastCityIndex(store, *index));
  EXPECT_EQ(Run({"city"}).out, "492\tEvil\\x1b[2J\\nCity\\u202e\n");
  // The listing has one city to a line with tabs between its columns, so a raw line break in a
  // name would forge a second row. The record was given no zone name: the one shown goes with its
  // zone index, 135.
  EXPECT_EQ(
      Lines(Run({"cities"}).out).back(),
      "492\tEvil\\x1b[2J\\nCity\\u202e\t\\ufeffIsr\\x07ael\t31.78\t35.22\t135\tAsia/Jerusalem");
  const CliResult times = Run({"times", "2024-07-01"});
  EXPECT_EQ(Lines(times.out)[0], "city\tEvil\\x1b[2J\\nCity\\u202e");
  const CliResult day = Run({"day", "2024-07-01"});
  EXPECT_EQ(day.out.find('\x1b'), std::string::npos);
  EXPECT_NE(day.out.find("\n== Times View\nEvil\\x1b[2J\\nCity\\u202e\n"), std::string::npos)
      << day.out;
}

// A current city whose stored values cannot give its times stands aside as one that is not
// there, and the user hears why: its name must not carry another place's times.
TEST_F(StoredValuesTest, ADamagedCurrentCityIsToldAndPaloAltoStandsIn) {
  // The baseline comes from the fixture's registry, which has no current city stored and no zone
  // rules set.
  const CliResult palo = Run({"times", "2024-07-01"});
  struct Case {
    const char* what;
    CityRecord city;
    // Stored as ZoneRules. It decides which zone field matters: the row with 9999 fails under the
    // table's rules (0), while under 1 the zone name is looked at, and a sound index such as 135
    // does not make up for a bad name.
    std::int32_t zoneRules;
    const char* why;
  };
  const Case cases[] = {
      {"latitude NaN", {kNaN, 35.0, 135, "Home", "X"}, 1, "latitude"},
      {"longitude infinite", {31.0, kInfinity, 135, "Home", "X"}, 1, "longitude"},
      {"latitude off the globe", {91.0, 35.0, 135, "Home", "X"}, 1, "latitude"},
      {"a zone name outside the database",
       {31.0, 35.0, 135, "Home", "X", "../../etc/passwd"},
       1,
       "time zone"},
      {"an unknown zone name", {31.0, 35.0, 135, "Home", "X", "Mars/Olympus_Mons"}, 1, "time zone"},
      {"a bad zone index under the table's rules",
       {31.78, 35.22, 9999, "Home", "X"},
       0,
       "time zone index"},
      {"a bad zone index and no zone name", {31.78, 35.22, -7, "Home", "X"}, 1, "time zone index"},
  };
  for (const Case& c : cases) {
    // A fresh registry for each case, so that no city or ZoneRules of an earlier one is left over.
    TempFolder own;
    const std::string file = (own / "r.sqlite3").string();
    RegistryStore damaged(file);
    // AddUserCity takes the damaged record as it is, so the damage has to be noticed by whoever
    // reads the city.
    const auto index = AddUserCity(damaged, c.city);
    ASSERT_TRUE(index) << c.what;
    ASSERT_TRUE(SaveLastCityIndex(damaged, *index));
    ASSERT_TRUE(damaged.WriteInt("Options", "ZoneRules", c.zoneRules));
    // Does for this case's registry what Run does for the fixture's. The arguments come by value
    // because the global options are inserted into them.
    const auto run = [&](std::vector<std::string> args) {
      args.insert(args.begin(), {"--registry", file, "--documents", documents.Path().string()});
      return RunCommand(args);
    };
    const CliResult city = run({"city"});
    EXPECT_EQ(city.out, "1\tPalo Alto, CA\n") << c.what;
    EXPECT_NE(city.err.find("The city \"Home\" is damaged"), std::string::npos) << city.err;
    EXPECT_NE(city.err.find(c.why), std::string::npos) << city.err;
    const CliResult times = run({"times", "2024-07-01"});
    EXPECT_EQ(times.code, kExitOk) << c.what;
    EXPECT_NE(times.err.find("is damaged"), std::string::npos) << c.what;
    // The baseline was not made under the table's rules, so the case with ZoneRules 0 is left out
    // of this comparison: its times may rightly differ.
    if (c.zoneRules == 1) {
      EXPECT_EQ(times.out, palo.out) << c.what;
    }
  }
  // A sound city is no damaged one.
  const auto sound = AddUserCity(store, {31.78, 35.22, 135, "Home", "Israel", "Asia/Jerusalem"});
  // The counterpart of the cases above: a whole record must raise no warning, so standard error is
  // expected empty.
  ASSERT_TRUE(sound);
  ASSERT_TRUE(SaveLastCityIndex(store, *sound));
  const CliResult city = Run({"city"});
  EXPECT_EQ(city.err, "");
  EXPECT_EQ(city.out, std::to_string(*sound) + "\tHome\n");
}

// A coordinate row deleted, emptied or cut short (one byte read into a double gives 3.2e-322)
// would read as 0 and put the city in the Gulf of Guinea: the city is damaged, and says why.
TEST_F(StoredValuesTest, ACityWithAMissingOrShortCoordinateIsDamagedNotAtZeroZero) {
  const CliResult palo = Run({"times", "2024-07-01"});
  struct Case {
    const char* name;
    // An empty string differs from nothing: the row is then there, with no bytes in it.
    std::optional<std::string> bytes;  // nothing: the row is deleted
    const char* why;
  };
  // A double takes 8 bytes. The single byte 0x40 is 64 units of the smallest double, 64 x
  // 4.94e-324, or about 3.2e-322. The last case is one byte short, so a check for an empty or
  // one-byte value would miss it; it starts with NULs and needs its length given.
  const Case cases[] = {
      {"Latitude", std::nullopt, "its latitude is missing or cut short"},
      {"Longitude", std::nullopt, "its longitude is missing or cut short"},
      {"Latitude", "", "its latitude is missing or cut short"},
      {"Latitude", "\x40", "its latitude is missing or cut short"},
      {"Longitude", std::string("\0\0\0\0\0\x80\x41", 7), "its longitude is missing or cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + (c.bytes ? std::to_string(c.bytes->size()) : "none"));
    TempFolder own;
    const std::string file = (own / "r.sqlite3").string();
    RegistryStore damaged(file);
    const auto index =
        AddUserCity(damaged, {31.78, 35.22, 135, "Home", "Israel", "Asia/Jerusalem"});
    ASSERT_TRUE(index);
    ASSERT_TRUE(SaveLastCityIndex(damaged, *index));
    // Turns the list index into the number in the city's key. An index of CityCount() + 1 gives
    // 5000, the next one 5001. A wrong number here would damage some other key and leave the city
    // sound.
    const std::string key = UserCityKey(*index - CityCount() + 4999);
    if (c.bytes) {
      // Raw bytes are stored because WriteDouble takes a whole double and could not leave a value
      // cut short. The span points into the case's own string, which outlives the call.
      ASSERT_TRUE(damaged.SetValue(key, c.name, std::as_bytes(std::span(*c.bytes))));
    } else {
      ASSERT_TRUE(damaged.DeleteValue(key, c.name));
    }
    const auto run = [&](std::vector<std::string> args) {
      args.insert(args.begin(), {"--registry", file, "--documents", documents.Path().string()});
      return RunCommand(args);
    };
    const CliResult city = run({"city"});
    EXPECT_EQ(city.out, "1\tPalo Alto, CA\n");
    // Compared whole: the message must name the city, the reason and the city that stands in.
    EXPECT_EQ(city.err, std::string("orelin-cli: The city \"Home\" is damaged (") + c.why +
                            "); Palo Alto, CA stands in.\n");
    EXPECT_EQ(run({"times", "2024-07-01"}).out, palo.out);
    const CliResult cities = run({"cities"});
    // The listing adds the index, since several cities may share a name and the user needs to know
    // which one to mend.
    EXPECT_EQ(cities.err, "orelin-cli: The city \"Home\" (list index " + std::to_string(*index) +
                              ") is damaged (" + c.why +
                              "); while it is, Palo Alto, CA stands in for it.\n");
  }
}

// A settings file that is damaged, or no settings database at all, is said to be so, and left
// as it is: no reader takes the defaults (Palo Alto's candle lighting) for the user's settings.
TEST_F(StoredValuesTest, ADamagedOrForeignSettingsFileIsSaidSoAndLeftAsItIs) {
  // A database of several pages: the customs and some cities of the user's.
  ASSERT_TRUE(store.WriteInt("Minhag", "CandleLighting", 40));
  // The cities are there for their bulk, so that the file grows past one page and can be cut or
  // corrupted beyond its first.
  for (int i = 0; i < 80; ++i) {
    ASSERT_TRUE(AddUserCity(store, {31.78, 35.22, 135, "City " + std::to_string(i), "Israel"}));
  }
  const std::string sound = FileBytes(registry);
  // Makes sure of the size the cases below rely on: the cut to 4096 bytes and the overwritten
  // second page must both fall inside the database.
  ASSERT_GT(sound.size(), 4u * 4096u);
  // The first page, with the file's header, stays whole, so the file still looks like a database
  // and the damage shows when the second page is read. The pattern is the same in every run: the
  // byte at 4104 becomes 4104 x 31 modulo 256, or 0xF8.
  std::string corrupted = sound;
  for (std::size_t at = 4096 + 8; at < 2 * 4096; ++at)
    corrupted[at] = static_cast<char>(at * 31);
  const std::string damaged = "is damaged (";
  const std::string foreign = "is not a settings database (";
  struct Case {
    const char* what;
    // Puts the bad file at the path it is given. Left empty, it means that "what" is itself the
    // path to use, as for /dev/zero.
    std::function<void(const std::filesystem::path&)> make;
    std::string message;
  };
  // The inner function keeps its own copy of the text, because it is called long after this
  // parameter is gone.
  const auto bytes = [](std::string text) {
    return [text](const std::filesystem::path& file) { WriteBytes(file, text); };
  };
  // The expected text for damage stops at the bracket, as the reason after it may vary. Neither
  // the FIFO nor /dev/zero may be read to find out what it is: opening a FIFO can wait for a
  // writer without end, and /dev/zero has no end.
  const Case cases[] = {
      {"random bytes", [](const auto& file) { WriteRandomFile(file, 20000); },
       foreign + "file is not a database)"},
      {"cut to 4096 bytes", bytes(sound.substr(0, 4096)), damaged},
      {"cut to 100 bytes", bytes(sound.substr(0, 100)), damaged},
      {"a corrupted page", bytes(corrupted), damaged},
      {"another program's database",
       [](const auto& file) {
         // Made with SQLite directly, so it is a valid database and only its tables can tell that
         // it belongs to another program.
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE songs (title TEXT)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       foreign + "another program's database)"},
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); },
       foreign + "not a regular file)"},
      {"a FIFO", [](const auto& file) { ::mkfifo(file.c_str(), 0600); },
       foreign + "not a regular file)"},
      {"/dev/zero", {}, foreign + "not a regular file)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder own;
    const std::filesystem::path file = c.make ? own / "registry.sqlite3" : c.what;
    if (c.make) c.make(file);
    // Read for regular files alone, because reading the FIFO or /dev/zero here would hang the test
    // itself.
    const std::string before = std::filesystem::is_regular_file(file) ? FileBytes(file) : "";
    // Three readers and a writer run one after another on the same file. "city set" is the one
    // that would change the file if it did not check it first.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"times", "2024-07-01"}, {"city"}, {"settings"}, {"city", "set", "191"}}) {
      std::vector<std::string> line = {"--registry", file.string(), "--documents",
                                       documents.Path().string()};
      line.insert(line.end(), args.begin(), args.end());
      const CliResult result = RunCommand(line);
      EXPECT_EQ(result.code, kExitFailure) << args[0];
      EXPECT_EQ(result.out, "") << args[0];
      EXPECT_TRUE(result.err.starts_with("orelin-cli: "));
      EXPECT_NE(result.err.find(file.string() + " " + c.message), std::string::npos) << result.err;
      EXPECT_NE(result.err.find("Orelin left it as it is."), std::string::npos) << result.err;
    }
    if (std::filesystem::is_regular_file(file)) {
      // Checked after the four runs, so a change made by one of them is caught.
      EXPECT_EQ(FileBytes(file), before);
    }
  }
}

// A database that another program holds locked past the busy timeout is an error, never the
// defaults: nothing is printed and nothing is written.
TEST_F(StoredValuesTest, ABusySettingsDatabaseFailsEveryReaderWithoutGuessing) {
  ASSERT_TRUE(store.WriteInt("Minhag", "CandleLighting", 40));
  const std::string ics = (documents / "Orelin.ics").string();
  // Keeps the database locked until the test ends, so the commands below, apart from convert,
  // cannot read their settings.
  HeldDatabase held(registry);
  ASSERT_TRUE(held.Held());
  // Both kinds are here: commands that read settings, and "omer --tick", which also wants to store
  // something.
  const std::vector<std::vector<std::string>> cases = {
      {"settings"},
      {"times", "2024-07-01"},
      {"day", "2024-07-01"},
      {"export", "--ics", ics, "2024-07-01", "2024-07-31"},
      {"city"},
      {"omer", "5785", "--tick", "3"},
  };
  for (const auto& args : cases) {
    const CliResult result = Run(args);
    EXPECT_EQ(result.code, kExitFailure) << args[0];
    EXPECT_EQ(result.out, "") << args[0];
    EXPECT_NE(result.err.find("the settings database is busy"), std::string::npos) << result.err;
  }
  // The export must fail before it creates its file, or the user would be left with an empty or
  // guessed calendar.
  EXPECT_FALSE(std::filesystem::exists(ics));
  // convert reads no settings.
  EXPECT_EQ(Run({"convert", "2024-07-01"}).code, kExitOk);
}

// Read-only fields keep whatever is stored, but a listing shows a damaged one as its default,
// marked, never as "nan", "inf" or the lowest int.
TEST_F(StoredValuesTest, DamagedReadOnlyFieldsAreListedSanely) {
  struct Case {
    double shaharit;
    std::int32_t fullScreen;
  };
  // The numbers for FullScreen, the lowest int, 7 and -1, are neither of its two sound values, 0
  // and 1.
  for (const Case c : {Case{kNaN, std::numeric_limits<std::int32_t>::min()}, Case{kInfinity, 7},
                       Case{-kInfinity, -1}}) {
    ASSERT_TRUE(store.WriteDouble("Minhag", "ShaharitBegin", c.shaharit));
    ASSERT_TRUE(store.WriteInt("Options", "FullScreen", c.fullScreen));
    const std::vector<std::string> lines = Lines(Run({"settings"}).out);
    const auto has = [&](const std::string& line) {
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // The mark differs from that of an editable setting: no default is said to be in use, because
    // nothing uses the field.
    EXPECT_TRUE(has("ShaharitBegin\t45\t(the stored value is out of range; nothing uses it)"))
        << c.shaharit;
    EXPECT_TRUE(has("FullScreen\t1\t(the stored value is out of range; nothing uses it)"))
        << c.fullScreen;
  }
  // Sound values that differ from the defaults, 30 against 45 and 0 against 1, show that the
  // listing reads the store and leaves the mark off.
  ASSERT_TRUE(store.WriteDouble("Minhag", "ShaharitBegin", 30));
  ASSERT_TRUE(store.WriteInt("Options", "FullScreen", 0));
  const std::vector<std::string> lines = Lines(Run({"settings"}).out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ShaharitBegin\t30"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "FullScreen\t0"), lines.end());
}

// A change that was stored stays stored when its output cannot be written, and the message
// says so: the user must not try again and make it twice.
TEST_F(StoredValuesTest, AChangeStoredBeforeItsOutputFailedIsToldAsStored) {
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{"omer", "5785", "--tick", "4"}, "the tick was stored all the same"},
      {{"dates", "add", "2024-03-01", "Aunt"}, "the date was saved all the same"},
      {{"city", "add", "--name", "Home", "--country", "Israel", "--lat", "31.78", "--lon", "35.22",
        "--zone", "135"},
       "the city was added all the same"},
  };
  // The three changes go into the fixture's registry one after another, so the runs after the loop
  // can look for them.
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), {"--registry", registry, "--documents", documents.Path().string()});
    // Opened anew for each command, since a stream that has failed stays failed and would refuse
    // the next output for the wrong reason.
    std::ofstream full("/dev/full");
    ASSERT_TRUE(full.is_open());
    std::ostringstream err;
    EXPECT_EQ(RunCli(args, full, err), kExitFailure) << c.said;
    EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
  }
  // A ticked day ends in a tab and a 1, so one such line proves that the tick was stored although
  // the run failed.
  EXPECT_NE(Run({"omer", "5785"}).out.find("\t1\n"), std::string::npos);
  EXPECT_NE(Run({"dates"}).out.find("Aunt"), std::string::npos);
  // Output that fails with nothing stored says nothing of a change.
  std::ofstream full("/dev/full");
  std::ostringstream err;
  EXPECT_EQ(RunCli({"--registry", registry, "settings"}, full, err), kExitFailure);
  EXPECT_EQ(err.str().find("all the same"), std::string::npos) << err.str();
}

TEST(ArgumentErrors, SayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // An option is refused the second time even when both uses agree, as with --24h. After a lone
  // "--" the next word is taken as the command, so --help there is an unknown command and no
  // request for help.
  const std::vector<Case> cases = {
      {{"day", "--view", "times", "--view", "main"}, "--view is given twice"},
      {{"times", "2000-01-01", "--24h", "--24h"}, "--24h is given twice"},
      {{"--registry", "a", "--registry", "b", "cities"}, "--registry is given twice"},
      {{"--", "--help"}, "unknown command: '--help'"},
      // An argument quoted in the message sends no line break, ESC or bidi control through.
      {{"bad\x1b]0;x\x07\nforged line\xE2\x80\xAE"},
       "unknown command: 'bad\\x1b]0;x\\x07\\nforged line\\u202e'"},
      {{"--bogus\r\n\xC2\x9B"}, "unknown option: '--bogus\\n\\u009b'"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCommand(c.args);
    EXPECT_EQ(result.code, kExitUsage) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // One line break, the message's own, although two of the arguments contain some: a quoted
    // argument must not be able to add a line that looks like a message of the program.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
  // A lone "--" ends the global options.
  const CliResult calendar = RunCommand({"--", "calendar", "2000-09-30", "2000-09-30"});
  EXPECT_EQ(calendar.code, kExitOk) << calendar.err;
  // The range begins and ends on the same day, and both ends count, so one line is expected.
  EXPECT_EQ(Lines(calendar.out).size(), 1u);
}

}  // namespace
}  // namespace orelin::cli
