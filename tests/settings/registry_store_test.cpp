/*
 * Checks a store that keeps registry-like keys and binary values in a SQLite file, and the
 * conversion between UTF-8 and the UTF-16 bytes of its texts. Most tests write through a
 * RegistryStore, then look at the result through the store's own reads, through a new store on the
 * same file, or through DumpDatabase, which shows the rows themselves. Reads fill a field the
 * caller has already set, so the tests start from a recognisable value and check whether it was
 * kept. Further tests cover files the store must refuse, a database locked by someone else, and
 * two processes writing at once.
 */
#include "settings/registry_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utf.h"
#include "support/child_processes.h"
#include "support/held_database.h"
#include "support/registry_dump.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

// Takes ints so that a test can write 0xE9 or 'A' without a cast for each; std::byte accepts
// neither by itself.
std::vector<std::byte> Bytes(std::initializer_list<int> values) {
  std::vector<std::byte> bytes;
  for (const int value : values)
    bytes.push_back(static_cast<std::byte>(value));
  return bytes;
}

class RegistryStoreTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // The "Orelin" folder does not exist at first, so a first write has to make the folder as well
  // as the database. This member is built from `folder` and must stay declared after it.
  std::filesystem::path file = folder / "Orelin" / "registry.sqlite3";
};

TEST_F(RegistryStoreTest, SectionPathsCarryTwoBackslashesBeforeTheSection) {
  // In the C++ literal each backslash is doubled, so the four before the section stand for two in
  // the path.
  EXPECT_EQ(SectionKeyPath("Options"), "Software\\Quenvale\\Orelin\\\\Options");
  EXPECT_EQ(SectionKeyPath("Minhag"), "Software\\Quenvale\\Orelin\\\\Minhag");
}

TEST_F(RegistryStoreTest, WritesBinaryValuesUnderTheComposedKeyWithItsClass) {
  RegistryStore store(file);
  ASSERT_TRUE(store.WriteInt("Options", "FontSize", 120));
  ASSERT_TRUE(store.WriteDouble("Minhag", "ShemaEnd", 3.5));
  // A key shows in the dump as path|class, a value as path|name|type|size in bytes. The lines come
  // in sorted order, which is why FontSize stands before its own key's QVX line.
  const std::vector<std::string> expected = {
      "Software\\Quenvale\\Orelin\\\\Minhag|QVX",
      "Software\\Quenvale\\Orelin\\\\Minhag|ShemaEnd|3|8",
      "Software\\Quenvale\\Orelin\\\\Options|FontSize|3|4",
      "Software\\Quenvale\\Orelin\\\\Options|QVX",
  };
  EXPECT_EQ(DumpDatabase(file), expected);

  // Numbers are stored with the lowest byte first: 120 is 0x78 followed by three zeros, and 3.5
  // has the bits 0x400C000000000000, so its last two bytes are 0x0C and 0x40.
  EXPECT_EQ(store.QueryValue(SectionKeyPath("Options"), "FontSize"), Bytes({120, 0, 0, 0}));
  EXPECT_EQ(store.QueryValue(SectionKeyPath("Minhag"), "ShemaEnd"),
            Bytes({0, 0, 0, 0, 0, 0, 0x0C, 0x40}));
}

TEST_F(RegistryStoreTest, ValuesSurviveAnotherStoreObjectAndKeepTheirBits) {
  // The values are compared by their bits further down, because -0.0 == 0.0 would hide a lost
  // sign, and 1/3 shows any rounding on the way through the file.
  const std::vector<double> doubles = {0.0, -0.0, 9.5, 1.0 / 3.0, -122.142, 1e300};
  {
    RegistryStore store(file);
    for (std::size_t i = 0; i < doubles.size(); ++i) {
      ASSERT_TRUE(store.WriteDouble("Test", "D" + std::to_string(i), doubles[i]));
    }
    ASSERT_TRUE(store.WriteInt("Test", "Negative", -2));
  }
  const RegistryStore store(file);
  for (std::size_t i = 0; i < doubles.size(); ++i) {
    double value = 7.0;
    ASSERT_TRUE(store.ReadDouble("Test", "D" + std::to_string(i), value));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(doubles[i]));
  }
  std::int32_t value = 0;
  ASSERT_TRUE(store.ReadInt("Test", "Negative", value));
  EXPECT_EQ(value, -2);
}

TEST_F(RegistryStoreTest, ReadingKeepsTheFieldUnlessTheStoredValueFits) {
  struct Case {
    const char* what;
    std::vector<std::byte> stored;  // empty: nothing stored
    bool read;
    std::int32_t expected;  // read over 0x11223344
  };
  // A shorter value overwrites the field from its lowest byte and leaves the rest. The field
  // 0x11223344 lies in memory as 44 33 22 11, so AA BB turns it into 0x1122BBAA. One byte too many
  // and the field is not touched at all.
  const std::vector<Case> cases = {
      {"missing", {}, false, 0x11223344},
      {"exact", Bytes({0x78, 0x56, 0x34, 0x12}), true, 0x12345678},
      {"two bytes fill the low half", Bytes({0xAA, 0xBB}), true, 0x1122BBAA},
      {"one byte", Bytes({0x01}), true, 0x11223301},
      {"five bytes are too long", Bytes({1, 2, 3, 4, 5}), false, 0x11223344},
  };
  RegistryStore store(file);
  for (const Case& c : cases) {
    if (!c.stored.empty()) {
      ASSERT_TRUE(store.WriteValue("Sizes", c.what, c.stored));
    }
    std::int32_t value = 0x11223344;
    EXPECT_EQ(store.ReadInt("Sizes", c.what, value), c.read) << c.what;
    EXPECT_EQ(value, c.expected) << c.what;
  }
  ASSERT_TRUE(store.WriteValue("Sizes", "nine bytes", std::vector<std::byte>(9)));
  double value = 2.5;
  EXPECT_FALSE(store.ReadDouble("Sizes", "nine bytes", value));
  EXPECT_EQ(value, 2.5);
  // The field still holds 2.5 (0x4004000000000000) from the refused read above. The four bytes
  // stored under "exact" replace its low half and give 0x4004000012345678.
  ASSERT_TRUE(store.ReadDouble("Sizes", "exact", value));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(value), 0x4004000012345678u);
}

TEST_F(RegistryStoreTest, ReadingNeverCreatesTheFile) {
  // A store on a missing file can be made and asked without trouble; the misses are ordinary
  // answers. The folder above the file must not appear either.
  const RegistryStore store(file);
  std::int32_t value = 80;
  EXPECT_FALSE(store.ReadInt("Options", "FontSize", value));
  EXPECT_FALSE(store.KeyExists(SectionKeyPath("Options")));
  EXPECT_EQ(value, 80);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

TEST_F(RegistryStoreTest, NamesAndPathsAreDataNotSql) {
  RegistryStore store(file);
  // Each text serves as section and as value name, so it passes through both the path and the
  // name. Quotes, a semicolon, percent signs, a backslash and letters outside ASCII must come back
  // unchanged.
  const std::vector<std::string> names = {"x'); DROP TABLE registry_values; --", "\"quoted\"",
                                          "semi;colon", "%s\\%s", "naïve ✓"};
  for (const std::string& name : names) {
    ASSERT_TRUE(store.WriteInt(name, name, 7)) << name;
  }
  for (const std::string& name : names) {
    std::int32_t value = 0;
    EXPECT_TRUE(store.ReadInt(name, name, value)) << name;
    EXPECT_EQ(value, 7) << name;
  }
  // Each of the five names leaves one key row and one value row, ten in all. Fewer would mean that
  // two names had run together or a row was lost.
  EXPECT_EQ(DumpDatabase(file).size(), 2 * names.size());
}

TEST_F(RegistryStoreTest, NamesIgnoreAsciiCase) {
  RegistryStore store(file);
  ASSERT_TRUE(store.WriteInt("Options", "FontSize", 100));
  // The second write finds the first one's key and value in spite of the other spelling and
  // replaces 100 by 110, so the dump holds one key and one value.
  ASSERT_TRUE(store.WriteInt("OPTIONS", "fontsize", 110));
  std::int32_t value = 0;
  ASSERT_TRUE(store.ReadInt("options", "FONTSIZE", value));
  EXPECT_EQ(value, 110);
  EXPECT_EQ(DumpDatabase(file).size(), 2u);
}

// Names that are the user's own text are told apart by case, beside names kept by the
// registry's rule, in a database made by the first version (value names without case in its
// key): its rows are still found by their exact names, and the first write makes room for the
// other case.
TEST_F(RegistryStoreTest, ExactNamesAreToldApartByCaseAlsoInAnOldDatabase) {
  std::filesystem::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Builds the old layout by hand. Its primary key compares names without case, so "Mom.hdate" and
  // "mom.hdate" would count as one row here. The blobs are little-endian ints: x'02000000' is 2
  // and x'50000000' is 80.
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA application_id = 1330791756;"
                         "CREATE TABLE registry_keys (path TEXT NOT NULL PRIMARY KEY COLLATE "
                         "NOCASE, class TEXT NOT NULL);"
                         "CREATE TABLE registry_values (key_path TEXT NOT NULL COLLATE NOCASE, "
                         "name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data BLOB "
                         "NOT NULL, PRIMARY KEY (key_path, name));"
                         "INSERT INTO registry_keys VALUES ('K', 'QVX');"
                         "INSERT INTO registry_values VALUES ('K', 'Mom.hdate', 3, x'02000000');"
                         "INSERT INTO registry_values VALUES ('K', 'FontSize', 3, x'50000000');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  RegistryStore store(file);
  // NameMatch::exact applies to the value's name alone; the key path is still found as "k".
  EXPECT_EQ(store.QueryValue("k", "Mom.hdate", NameMatch::exact), Bytes({2, 0, 0, 0}));
  EXPECT_FALSE(store.QueryValue("K", "mom.hdate", NameMatch::exact).has_value());
  // This write needs a table whose key tells the two spellings apart. The rows already there have
  // to come through the change, which the next two reads check, and deleting one spelling must
  // leave the other.
  ASSERT_TRUE(store.SetValue("K", "mom.hdate", Bytes({1, 0, 0, 0}), NameMatch::exact));
  EXPECT_EQ(store.QueryValue("K", "Mom.hdate", NameMatch::exact), Bytes({2, 0, 0, 0}));
  EXPECT_EQ(store.QueryValue("K", "mom.hdate", NameMatch::exact), Bytes({1, 0, 0, 0}));
  ASSERT_TRUE(store.DeleteValue("K", "mom.hdate", NameMatch::exact));
  EXPECT_EQ(store.QueryValue("K", "Mom.hdate", NameMatch::exact), Bytes({2, 0, 0, 0}));

  // The registry's own names still ignore case, and keep the name they were stored by.
  ASSERT_TRUE(store.SetValue("K", "FONTSIZE", Bytes({100, 0, 0, 0})));
  EXPECT_EQ(store.QueryValue("K", "fontsize"), Bytes({100, 0, 0, 0}));
  EXPECT_EQ(store.QueryValue("K", "FontSize", NameMatch::exact), Bytes({100, 0, 0, 0}));
  ASSERT_TRUE(store.DeleteValue("K", "fontSIZE"));
  EXPECT_FALSE(store.QueryValue("K", "FontSize").has_value());
  // What remains is the row of key K and that of "Mom.hdate".
  EXPECT_EQ(DumpDatabase(file).size(), 2u);
}

// A database another program holds past the busy timeout is told from an empty one: the reads
// answer nothing, and the store says why, so that no caller takes the defaults for the truth.
TEST_F(RegistryStoreTest, ADatabaseHeldByAnotherProgramIsBusyNotEmpty) {
  {
    RegistryStore store(file);
    ASSERT_TRUE(store.WriteInt("Options", "FontSize", 120));
    EXPECT_FALSE(store.IsBusy());
  }
  HeldDatabase held(file);
  ASSERT_TRUE(held.Held());
  // A new store is used for each of the following checks, so a busy mark set by one read can't
  // pass for the result of another. FoundBusy() is false until a read has met the lock, while
  // IsBusy() answers on a store that has read nothing yet.
  const RegistryStore store(file);
  EXPECT_FALSE(store.FoundBusy());
  std::int32_t value = 80;
  EXPECT_FALSE(store.ReadInt("Options", "FontSize", value));
  EXPECT_EQ(value, 80);
  EXPECT_TRUE(store.FoundBusy());
  const RegistryStore tree(file);
  EXPECT_TRUE(tree.ReadTree(SectionKeyPath("Options")).Values().empty());
  EXPECT_TRUE(tree.FoundBusy());
  EXPECT_TRUE(RegistryStore(file).IsBusy());
  // A missing file is no busy one.
  EXPECT_FALSE(RegistryStore(folder / "none.sqlite3").IsBusy());
}

TEST_F(RegistryStoreTest, ATreeIsTheKeyAndTheKeysBelowItAsTheStoreReadsThem) {
  RegistryStore store(file);
  const std::vector<std::byte> one = Bytes({1});
  // The last three keys are near misses that begin like "A\Cities" or stop short of it. In ASCII
  // '[' comes directly before the backslash, so a range of paths that starts one character too
  // early would take in "A\Cities[".
  for (const char* key : {"A\\Cities", "a\\CITIES\\City_5000", "A\\Cities\\Empty", "A\\Cities2",
                          "A\\Cities[", "A\\Citie"}) {
    ASSERT_TRUE(store.CreateKey(key, "QVX"));
    // This key stays without values: the tree must know it from its key row, not from values found
    // under it.
    if (std::string_view(key) != "A\\Cities\\Empty") {
      ASSERT_TRUE(store.SetValue(key, "v", one));
    }
  }
  ASSERT_TRUE(store.SetValue("a\\CITIES\\City_5000", "Name", Bytes({2, 3})));

  const RegistrySnapshot tree = store.ReadTree("A\\Cities");
  EXPECT_TRUE(tree.KeyExists("a\\cities"));
  EXPECT_TRUE(tree.KeyExists("A\\Cities\\city_5000"));
  EXPECT_TRUE(tree.KeyExists("A\\Cities\\Empty"));
  for (const char* outside : {"A\\Cities2", "A\\Cities[", "A\\Citie"}) {
    EXPECT_FALSE(tree.KeyExists(outside)) << outside;
    EXPECT_FALSE(tree.QueryValue(outside, "v")) << outside;
  }
  for (const char* key : {"A\\Cities", "A\\Cities\\City_5000"}) {
    // The snapshot must give the same answers as the store, including names looked up in another
    // case.
    EXPECT_EQ(tree.QueryValue(key, "V"), store.QueryValue(key, "v")) << key;
  }
  // The rules of QueryInto: a value longer than the field leaves it as it was.
  std::array<std::byte, 1> field{};
  EXPECT_FALSE(tree.QueryInto("A\\Cities\\City_5000", "Name", field));
  EXPECT_EQ(field[0], std::byte{0});
  EXPECT_TRUE(tree.QueryInto("A\\Cities\\City_5000", "v", field));
  EXPECT_EQ(field[0], std::byte{1});
  // A file that is not there is an empty tree.
  EXPECT_FALSE(RegistryStore(folder / "none.sqlite3").ReadTree("A").KeyExists("A"));
}

TEST_F(RegistryStoreTest, SetValueNeedsAnExistingKey) {
  RegistryStore store(file);
  // Unlike WriteInt and WriteValue, which make the section's key themselves, SetValue fails when
  // the key is missing. Callers have to use CreateKey first.
  EXPECT_FALSE(store.SetValue("Software\\Nowhere", "x", Bytes({1})));
  ASSERT_TRUE(store.CreateKey("Software\\Somewhere", "Special"));
  ASSERT_TRUE(store.CreateKey("Software\\Somewhere", "Other"));  // opens, keeps the class
  EXPECT_TRUE(store.SetValue("Software\\Somewhere", "x", Bytes({1})));
  EXPECT_TRUE(store.KeyExists("Software\\Somewhere"));
  EXPECT_EQ(DumpDatabase(file),
            (std::vector<std::string>{"Software\\Somewhere|Special", "Software\\Somewhere|x|3|1"}));
}

TEST_F(RegistryStoreTest, DeletingAKeyTakesItsValuesAndNoOtherKey) {
  RegistryStore store(file);
  ASSERT_TRUE(store.WriteInt("Options", "FontSize", 120));
  ASSERT_TRUE(store.WriteInt("Minhag", "DawnBegin", 60));
  // The section is named in lower case here, so deleting follows the same rule for case as
  // reading. Deleting it a second time gives false because nothing is left to delete.
  EXPECT_TRUE(store.DeleteKey(SectionKeyPath("options")));
  EXPECT_FALSE(store.KeyExists(SectionKeyPath("Options")));
  const std::vector<std::string> expected = {
      "Software\\Quenvale\\Orelin\\\\Minhag|DawnBegin|3|4",
      "Software\\Quenvale\\Orelin\\\\Minhag|QVX",
  };
  EXPECT_EQ(DumpDatabase(file), expected);
  EXPECT_FALSE(store.DeleteKey(SectionKeyPath("Options")));
}

TEST_F(RegistryStoreTest, ATransactionKeepsAllOrNothing) {
  RegistryStore store(file);
  ASSERT_TRUE(store.WriteInt("T", "kept", 1));
  // Both writes succeed and the action still returns false, so it is the result of the action that
  // decides. Rolling back must restore the old 1 and also remove the new value.
  EXPECT_FALSE(store.InTransaction(
      [&] { return store.WriteInt("T", "kept", 2) && store.WriteInt("T", "new", 3) && false; }));
  std::int32_t kept = 0, fresh = 0;
  EXPECT_TRUE(store.ReadInt("T", "kept", kept));
  EXPECT_EQ(kept, 1);
  EXPECT_FALSE(store.ReadInt("T", "new", fresh));

  EXPECT_TRUE(store.InTransaction([&] { return store.WriteInt("T", "new", 3); }));
  EXPECT_TRUE(store.ReadInt("T", "new", fresh));
  EXPECT_EQ(fresh, 3);
}

// A file that is not this program's database reads as empty, refuses every write and is never
// changed.
class ForeignFileTest : public RegistryStoreTest {
 protected:
  // Tries reads, writes and a transaction on the file and compares its bytes before and after. The
  // inner block destroys the store first, so a change made while closing would be noticed too.
  void ExpectUntouchedAfterUse(const std::filesystem::path& path) {
    const std::string before = FileBytes(path);
    {
      RegistryStore store(path);
      std::int32_t value = 80;
      EXPECT_FALSE(store.ReadInt("Options", "FontSize", value));
      EXPECT_EQ(value, 80);
      EXPECT_FALSE(store.WriteInt("Options", "FontSize", 100));
      EXPECT_FALSE(store.CreateKey("Software\\X", "QVX"));
      // The action itself would succeed, so the false has to come from the store refusing to run a
      // transaction on this file.
      EXPECT_FALSE(store.InTransaction([] { return true; }));
      EXPECT_FALSE(store.KeyExists(SectionKeyPath("Options")));
    }
    EXPECT_EQ(FileBytes(path), before);
  }
};

TEST_F(ForeignFileTest, RandomBytes) {
  const auto path = folder / "random.sqlite3";
  WriteRandomFile(path, 4096);
  ExpectUntouchedAfterUse(path);
}

TEST_F(ForeignFileTest, TextThatLooksLikeNothing) {
  const auto path = folder / "notes.txt";
  // One character away from the "SQLite format 3" with which a real database begins.
  std::ofstream(path) << "SQLite format 2\nnot a database at all\n";
  ExpectUntouchedAfterUse(path);
}

TEST_F(ForeignFileTest, AnotherProgramsDatabase) {
  const auto path = folder / "other.sqlite3";
  sqlite3* db = nullptr;
  // This is a valid SQLite database, so SQLite opens it without complaint and the store has to
  // recognise by itself that it isn't its own.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE music (title TEXT); INSERT INTO music VALUES ('a')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ExpectUntouchedAfterUse(path);
}

TEST_F(ForeignFileTest, AFolderInPlaceOfTheFile) {
  const auto path = folder / "folder.sqlite3";
  std::filesystem::create_directories(path);
  RegistryStore store(path);
  std::int32_t value = 80;
  EXPECT_FALSE(store.ReadInt("Options", "FontSize", value));
  EXPECT_FALSE(store.WriteInt("Options", "FontSize", 100));
  // A folder has no bytes to compare, so this test goes without the shared helper and checks that
  // the folder is still there.
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(RegistryStoreTest, AnEmptyFileBecomesTheRegistry) {
  std::filesystem::create_directories(file.parent_path());
  // Leaves a file of zero bytes, which SQLite takes for a new database. In contrast to the foreign
  // files above, nothing in it could be lost, so the write is accepted.
  std::ofstream{file};
  RegistryStore store(file);
  EXPECT_TRUE(store.WriteInt("Options", "FontSize", 100));
}

TEST_F(RegistryStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
  constexpr int kWrites = 40;
  // Both start on a missing file, so they also race to make the database.
  ASSERT_TRUE(RunInChildProcesses(2, [&](int process) {
    RegistryStore store(file);
    const std::string section = process == 0 ? "Options" : "Minhag";
    bool all = true;
    for (int i = 0; i < kWrites; ++i) {
      // Process 0 writes 0 to 39 and process 1 writes 1000 to 1039, so a value that landed in the
      // wrong section shows by its number. The &= keeps the loop going after a failed write, yet
      // still reports it.
      all &= store.WriteInt(section, "Value" + std::to_string(i), process * 1000 + i);
      all &= store.WriteInt("Shared", "Last" + std::to_string(process), i);
    }
    return all;
  }));
  const RegistryStore store(file);
  for (int process = 0; process < 2; ++process) {
    const std::string section = process == 0 ? "Options" : "Minhag";
    for (int i = 0; i < kWrites; ++i) {
      std::int32_t value = -1;
      EXPECT_TRUE(store.ReadInt(section, "Value" + std::to_string(i), value));
      EXPECT_EQ(value, process * 1000 + i);
    }
    // Both processes wrote to "Shared", each under its own name and over its own earlier value, so
    // the last of the 40 writes, 39, must have won.
    std::int32_t last = -1;
    EXPECT_TRUE(store.ReadInt("Shared", "Last" + std::to_string(process), last));
    EXPECT_EQ(last, kWrites - 1);
  }
}

TEST(RegistryText, IsUtf16LittleEndianWithATerminatingZero) {
  EXPECT_EQ(TextBytes("Ab"), Bytes({'A', 0, 'b', 0, 0, 0}));
  EXPECT_EQ(TextBytes(""), Bytes({0, 0}));
  EXPECT_EQ(TextBytes("Malé"), Bytes({'M', 0, 'a', 0, 'l', 0, 0xE9, 0, 0, 0}));
  // Outside the basic plane: a surrogate pair.
  EXPECT_EQ(TextBytes("\U0001F54E"), Bytes({0x3D, 0xD8, 0x4E, 0xDD, 0, 0}));
}

TEST(RegistryText, ReadsBackWhatever) {
  struct Case {
    const char* what;
    std::vector<std::byte> bytes;
    std::string text;
  };
  // Reading stops at the first zero unit or at the end of the bytes, and drops a single byte left
  // over. Half a surrogate pair becomes U+FFFD, and the text after it is kept.
  const std::vector<Case> cases = {
      {"with zero", Bytes({'O', 0, 'k', 0, 0, 0, 'x', 0}), "Ok"},
      {"without zero", Bytes({'O', 0, 'k', 0}), "Ok"},
      {"odd last byte", Bytes({'O', 0, 'k'}), "O"},
      {"empty", {}, ""},
      {"accented", Bytes({0xE9, 0, 0, 0}), "é"},
      {"pair", Bytes({0x3D, 0xD8, 0x4E, 0xDD}), "\U0001F54E"},
      {"lone high surrogate", Bytes({0x3D, 0xD8, 'a', 0}), "\uFFFDa"},
      {"lone low surrogate", Bytes({0x4E, 0xDD}), "\uFFFD"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextFromBytes(c.bytes), c.text) << c.what;

  const std::string longName(1000, 'n');
  EXPECT_EQ(TextFromBytes(TextBytes(longName)), longName);
  EXPECT_EQ(TextFromBytes(TextBytes("Reykjavík, Yaoundé, Bogotá")), "Reykjavík, Yaoundé, Bogotá");
}

TEST(RegistryText, BadUtf8IsRefusedOrReplaced) {
  // In order: a sequence cut short, an overlong form, an encoded surrogate, a code point above
  // U+10FFFF, and a byte that UTF-8 never uses.
  for (const std::string bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xFFz"}) {
    EXPECT_FALSE(IsWellFormedUtf8(bad)) << bad;
  }
  EXPECT_EQ(TextFromBytes(TextBytes("a\xFFz")), "a\uFFFDz");
  EXPECT_EQ(Utf16FromUtf8("Malé"), std::u16string(u"Malé"));
}

}  // namespace
}  // namespace orelin
