#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace orelin {

// The program's key below the user's root, written with a closing backslash: a section's path
// is "%s\%s" of this and the section's name, so two backslashes stand before the section.
inline constexpr std::string_view kProgramKeyBase = "Software\\Quenvale\\Orelin\\";
// The class string of the keys that the settings records create.
inline constexpr std::string_view kSettingsKeyClass = "QVX";
// The registry type of every value written (REG_BINARY).
inline constexpr std::int32_t kBinaryValueType = 3;

// "Software\Quenvale\Orelin\\Options" for the section "Options".
std::string SectionKeyPath(std::string_view section);

// How a value's name is looked up. The registry's own rule ignores ASCII case; a key whose value
// names are the user's own text (the kinds of personal dates, by file name) compares them
// exactly, so that "mom.hdate" and "Mom.hdate" are two values.
enum class NameMatch : std::uint8_t { ignoringCase, exact };

// The keys of a part of the registry and their values, as read at one moment in one query, so
// that a record of many values costs one trip to the database. Lookups follow the registry's
// rules: paths and value names compare without regard to ASCII case.
class RegistrySnapshot {
 public:
  struct Value {
    std::string key;
    std::string name;
    std::vector<std::byte> data;
  };

  RegistrySnapshot() = default;
  RegistrySnapshot(std::vector<std::string> keys, std::vector<Value> values)
      : keys_(std::move(keys)), values_(std::move(values)) {}

  bool KeyExists(std::string_view key) const;
  // As RegistryStore::QueryValue and QueryInto, over the values read.
  std::optional<std::vector<std::byte>> QueryValue(std::string_view key,
                                                   std::string_view name) const;
  bool QueryInto(std::string_view key, std::string_view name, std::span<std::byte> buffer) const;
  // Every value read, for a reader that indexes many of them itself (one per personal date)
  // rather than looking each up.
  const std::vector<Value>& Values() const { return values_; }

 private:
  const Value* Find(std::string_view key, std::string_view name) const;

  std::vector<std::string> keys_;
  std::vector<Value> values_;
};

// Why a settings file cannot be read as a settings database: what it is, and SQLite's own words
// where SQLite found the fault.
struct RegistryDamage {
  enum class Kind {
    notRegularFile,  // a folder, a FIFO, a device
    notADatabase,    // no SQLite database at all (random bytes)
    otherDatabase,   // a database of another program
    damaged,         // a settings database with a fault (cut short, a corrupted page)
  };
  Kind kind;
  std::string reason;  // SQLite's words; empty when SQLite was not asked
};

// The per-user registry: keys named by their path below the user's root, each with a class
// string and named values (a type and raw bytes). It lives in one SQLite database file, which
// the window and the command line may use at the same time.
//
// Failures are answers, never exceptions: a missing, unreadable or foreign file reads as an
// empty registry, and a write to it answers false and leaves the file as it was. Reading never
// creates the file; the first write creates it and its folder.
class RegistryStore {
 public:
  explicit RegistryStore(std::filesystem::path file);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  const std::filesystem::path& File() const { return file_; }

  // Whether another program holds the database so long (longer than the busy timeout: 10 s,
  // or ORELIN_SETTINGS_BUSY_TIMEOUT_MS) that it cannot be read now. A reader that finds it so
  // must not take the defaults it would read for the settings.
  bool IsBusy() const;
  // Why the file is no settings database that can be read: nothing for a sound one, an empty
  // file or none at all (a new database), and for one that is busy (see IsBusy). It reads the
  // whole database once (SQLite's quick check), so a reader asks it once, at its start; a
  // reader that hears of damage must not take the defaults it would read for the settings, and
  // nothing must be written over the file.
  std::optional<RegistryDamage> Damage() const;
  // Whether a read through this store found the database busy so (its answer was then empty,
  // not the truth).
  bool FoundBusy() const { return busy_; }
  // Starts counting afresh, for a reader that reads again (the window's next refresh).
  void ForgetFoundBusy() { busy_ = false; }

  // Keys by their whole path. Paths and value names compare without regard to ASCII case, so a
  // name written in other capitals finds the same key or value.
  bool KeyExists(std::string_view key) const;
  // The paths of the keys whose path is the parent's, a backslash and more, in no set order.
  std::vector<std::string> KeysBelow(std::string_view parent) const;
  // Creates the key with its class string, or opens it when it exists (keeping its class);
  // true when the key exists afterwards.
  bool CreateKey(std::string_view key, std::string_view className);
  // Deletes the key with its values (not the keys below it); false when it is missing or the
  // write failed.
  bool DeleteKey(std::string_view key);
  // Sets a value of an existing key to the bytes, typed REG_BINARY; false when the key is
  // missing or the write failed.
  // A value found under the name rule keeps the name it was stored by.
  bool SetValue(std::string_view key, std::string_view name, std::span<const std::byte> bytes,
                NameMatch match = NameMatch::ignoringCase);
  // Removes a value; true when it is gone afterwards (also when there was none).
  bool DeleteValue(std::string_view key, std::string_view name,
                   NameMatch match = NameMatch::ignoringCase);
  // The stored bytes of a value, of whatever length; nothing when the key or value is missing.
  std::optional<std::vector<std::byte>> QueryValue(std::string_view key, std::string_view name,
                                                   NameMatch match = NameMatch::ignoringCase) const;
  // Copies the stored bytes into the front of the buffer when they fit; a missing key or
  // value, or a value longer than the buffer, leaves the buffer as it was and answers false.
  bool QueryInto(std::string_view key, std::string_view name, std::span<std::byte> buffer) const;
  // The key and every key below it, with their values, in one query; empty when the database
  // cannot be read.
  RegistrySnapshot ReadTree(std::string_view key) const;

  // Runs work as one transaction: every change it makes is kept when it answers true and the
  // commit succeeds, none otherwise. Calls inside work join the same transaction. Meant for a
  // read followed by a write that no other program may come between.
  bool InTransaction(const std::function<bool()>& work);

  // The values of a section ("Options", "Minhag"). A write creates the section's key with the
  // class "QVX" and sets the value in one transaction; a read is QueryInto on the section's key.
  bool WriteValue(std::string_view section, std::string_view name, std::span<const std::byte> data,
                  NameMatch match = NameMatch::ignoringCase);
  bool ReadValue(std::string_view section, std::string_view name,
                 std::span<std::byte> buffer) const;
  // The same for a 32-bit little-endian int and an 8-byte IEEE double.
  bool WriteInt(std::string_view section, std::string_view name, std::int32_t value,
                NameMatch match = NameMatch::ignoringCase);
  bool ReadInt(std::string_view section, std::string_view name, std::int32_t& value) const;
  bool WriteDouble(std::string_view section, std::string_view name, double value);
  bool ReadDouble(std::string_view section, std::string_view name, double& value) const;

 private:
  // The open database: nullptr when it cannot be had. Reading does not create the file;
  // writing does, and also needs the file to be this program's database or an empty one.
  sqlite3* Database(bool forWriting) const;
  bool PrepareForWriting() const;
  // Records a read that could not get the database.
  void NoteRead(int status) const;
  bool SetSchemaVersion() const;
  bool Execute(const char* sql) const;
  // The first column of the first row of a query; nothing when it fails.
  std::optional<std::int64_t> QueryNumber(const char* sql) const;
  // The prepared query of ReadTree; nullptr when the database cannot be read.
  sqlite3_stmt* TreeQuery() const;

  std::filesystem::path file_;
  mutable sqlite3* db_ = nullptr;
  mutable sqlite3_stmt* treeQuery_ = nullptr;
  mutable bool writable_ = false;
  mutable bool busy_ = false;
  int transactionDepth_ = 0;
};

// Fixed-size values of a key: a 32-bit little-endian int and an 8-byte IEEE double, read by the
// rules of QueryInto (a shorter stored value replaces only the first bytes of the field).
bool QueryInt(const RegistryStore& store, std::string_view key, std::string_view name,
              std::int32_t& value);
bool QueryDouble(const RegistryStore& store, std::string_view key, std::string_view name,
                 double& value);
bool QueryInt(const RegistrySnapshot& snapshot, std::string_view key, std::string_view name,
              std::int32_t& value);
bool QueryDouble(const RegistrySnapshot& snapshot, std::string_view key, std::string_view name,
                 double& value);
bool SetInt(RegistryStore& store, std::string_view key, std::string_view name, std::int32_t value);
bool SetDouble(RegistryStore& store, std::string_view key, std::string_view name, double value);

// The little-endian byte forms of the registry's values.
std::array<std::byte, 4> IntBytes(std::int32_t value);
std::array<std::byte, 8> DoubleBytes(double value);
// Reads a value over its previous bytes: a shorter stored value replaces only its first bytes.
std::int32_t IntFromBytes(std::span<const std::byte> bytes, std::int32_t previous = 0);
double DoubleFromBytes(std::span<const std::byte> bytes, double previous = 0.0);

// Text as the registry keeps it: UTF-16LE code units and a terminating zero. Text that is not
// valid UTF-8 has its bad bytes replaced by U+FFFD.
std::vector<std::byte> TextBytes(std::string_view utf8);
// The text of a stored string up to its first zero (or its end), whatever its length; an odd
// last byte is ignored and an unpaired surrogate becomes U+FFFD.
std::string TextFromBytes(std::span<const std::byte> bytes);

}  // namespace orelin
