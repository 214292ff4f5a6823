#include "settings/registry_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/utf.h"

namespace orelin {
namespace {

// Marks the database as this program's registry, so that a write never changes a database that
// belongs to something else.
constexpr int kApplicationId = 0x4F52454C;  // "OREL"
// How long a statement waits for the other program to finish its write.
constexpr int kBusyTimeoutMs = 10'000;
// Replaces that wait, in milliseconds (0 to an hour), so that a test of a database held by
// another program need not wait ten seconds.
constexpr const char* kBusyTimeoutVariable = "ORELIN_SETTINGS_BUSY_TIMEOUT_MS";

int BusyTimeoutMs() {
  const char* text = std::getenv(kBusyTimeoutVariable);
  if (!text || !*text) return kBusyTimeoutMs;
  int value = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, value);
  if (error != std::errc() || stop != end || value < 0 || value > 3'600'000) return kBusyTimeoutMs;
  return value;
}

bool IsBusyCode(int code) {
  return (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED;
}

constexpr const char* kCreateSchema =
    "CREATE TABLE IF NOT EXISTS registry_keys ("
    "  path TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,"
    "  class TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS registry_values ("
    "  key_path TEXT NOT NULL COLLATE NOCASE,"
    "  name TEXT NOT NULL COLLATE BINARY,"
    "  type INTEGER NOT NULL,"
    "  data BLOB NOT NULL,"
    "  PRIMARY KEY (key_path, name));";

// The first databases kept value names without case in their primary key, so that two names
// differing only in case could not both be stored (the kinds of "mom.hdate" and "Mom.hdate").
// Their values are copied whole into the table of exact names; the names themselves, and every
// lookup that ignores case, stay as they were.
constexpr int kExactNamesVersion = 1;
constexpr const char* kExactNamesMigration =
    "CREATE TABLE registry_values_exact ("
    "  key_path TEXT NOT NULL COLLATE NOCASE,"
    "  name TEXT NOT NULL COLLATE BINARY,"
    "  type INTEGER NOT NULL,"
    "  data BLOB NOT NULL,"
    "  PRIMARY KEY (key_path, name));"
    "INSERT INTO registry_values_exact SELECT key_path, name, type, data FROM registry_values;"
    "DROP TABLE registry_values;"
    "ALTER TABLE registry_values_exact RENAME TO registry_values;";

// The SQL comparison of a value's name under each rule.
const char* NameIs(NameMatch match) {
  return match == NameMatch::exact ? "name = ?2 COLLATE BINARY" : "name = ?2 COLLATE NOCASE";
}

// One prepared statement; names and bytes are always bound as parameters, never spliced into
// the SQL text. An empty statement (no database, or a table that is not there) does nothing.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (db && (status_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) != SQLITE_OK) {
      sqlite3_finalize(stmt_);
      stmt_ = nullptr;
    }
  }
  // A statement the store keeps prepared: it is reset when done with, which also ends its read.
  explicit Statement(sqlite3_stmt* kept) : stmt_(kept), kept_(true) {}
  ~Statement() {
    if (!kept_) {
      sqlite3_finalize(stmt_);
    } else if (stmt_) {
      sqlite3_reset(stmt_);
      sqlite3_clear_bindings(stmt_);
    }
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int column, std::string_view text) {
    if (stmt_) {
      sqlite3_bind_text64(stmt_, column, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return *this;
  }
  Statement& Bind(int column, std::span<const std::byte> bytes) {
    // An empty span may have no address, which SQLite would take for NULL.
    static constexpr char kNothing = 0;
    const void* data = bytes.empty() ? static_cast<const void*>(&kNothing) : bytes.data();
    if (stmt_) sqlite3_bind_blob64(stmt_, column, data, bytes.size(), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int column, std::int64_t value) {
    if (stmt_) sqlite3_bind_int64(stmt_, column, value);
    return *this;
  }

  // SQLITE_ROW, SQLITE_DONE or an error.
  int Step() {
    if (!stmt_) return SQLITE_ERROR;
    status_ = sqlite3_step(stmt_);
    return status_;
  }
  // Whether preparing or the last step could not get the database from another program.
  bool FoundBusy() const { return IsBusyCode(status_); }
  bool Run() { return Step() == SQLITE_DONE; }

  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
  }
  bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
  std::vector<std::byte> Blob(int column) const {
    const auto* data = static_cast<const std::byte*>(sqlite3_column_blob(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    return data ? std::vector<std::byte>(data, data + size) : std::vector<std::byte>();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool kept_ = false;
  int status_ = SQLITE_OK;
};

std::uint64_t LittleEndianValue(std::span<const std::byte> bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = bytes.size(); i-- > 0;)
    value = value << 8 | std::to_integer<unsigned>(bytes[i]);
  return value;
}

template <std::size_t N>
std::array<std::byte, N> LittleEndianBytes(std::uint64_t value) {
  std::array<std::byte, N> bytes{};
  for (auto& byte : bytes) {
    byte = static_cast<std::byte>(value & 0xFF);
    value >>= 8;
  }
  return bytes;
}

// Copies as many stored bytes as the field holds over the field's own bytes.
template <std::size_t N>
std::array<std::byte, N> Overlay(std::array<std::byte, N> field,
                                 std::span<const std::byte> stored) {
  std::copy_n(stored.begin(), std::min(stored.size(), N), field.begin());
  return field;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The fixed-size readers over either source: the store, or values read before.
template <class Source>
bool QueryIntIn(const Source& source, std::string_view key, std::string_view name,
                std::int32_t& value) {
  auto bytes = IntBytes(value);
  if (!source.QueryInto(key, name, bytes)) return false;
  value = IntFromBytes(bytes);
  return true;
}

template <class Source>
bool QueryDoubleIn(const Source& source, std::string_view key, std::string_view name,
                   double& value) {
  auto bytes = DoubleBytes(value);
  if (!source.QueryInto(key, name, bytes)) return false;
  value = DoubleFromBytes(bytes);
  return true;
}

// Copies stored bytes into the front of the buffer when they fit.
bool CopyInto(const std::optional<std::vector<std::byte>>& stored, std::span<std::byte> buffer) {
  if (!stored || stored->size() > buffer.size()) return false;
  std::copy(stored->begin(), stored->end(), buffer.begin());
  return true;
}

}  // namespace

bool RegistrySnapshot::KeyExists(std::string_view key) const {
  return std::any_of(keys_.begin(), keys_.end(),
                     [&](const std::string& path) { return SameIgnoringAsciiCase(path, key); });
}

const RegistrySnapshot::Value* RegistrySnapshot::Find(std::string_view key,
                                                      std::string_view name) const {
  for (const Value& value : values_) {
    if (SameIgnoringAsciiCase(value.key, key) && SameIgnoringAsciiCase(value.name, name)) {
      return &value;
    }
  }
  return nullptr;
}

std::optional<std::vector<std::byte>> RegistrySnapshot::QueryValue(std::string_view key,
                                                                   std::string_view name) const {
  const Value* value = Find(key, name);
  if (!value) return std::nullopt;
  return value->data;
}

bool RegistrySnapshot::QueryInto(std::string_view key, std::string_view name,
                                 std::span<std::byte> buffer) const {
  return CopyInto(QueryValue(key, name), buffer);
}

std::string SectionKeyPath(std::string_view section) {
  std::string path(kProgramKeyBase);
  path += '\\';
  path += section;
  return path;
}

RegistryStore::RegistryStore(std::filesystem::path file) : file_(std::move(file)) {}

RegistryStore::~RegistryStore() {
  sqlite3_finalize(treeQuery_);
  sqlite3_close_v2(db_);
}

sqlite3_stmt* RegistryStore::TreeQuery() const {
  // The keys, as rows without a name, then the values, read as QueryValue reads them (also a
  // value whose key another program left out). The paths after "key\" and before "key]" are
  // every key below it (']' follows '\'), a range the index of the paths can serve.
  constexpr const char* kSql =
      "SELECT path, NULL, NULL FROM registry_keys "
      "WHERE path = ?1 OR (path > ?2 AND path < ?3) "
      "UNION ALL SELECT key_path, name, data FROM registry_values "
      "WHERE key_path = ?1 OR (key_path > ?2 AND key_path < ?3)";
  // Kept prepared: the day views read their settings at every refresh, and parsing the query
  // would cost more than running it.
  sqlite3* db = Database(false);
  if (!treeQuery_ && db) {
    const int status =
        sqlite3_prepare_v3(db, kSql, -1, SQLITE_PREPARE_PERSISTENT, &treeQuery_, nullptr);
    if (status != SQLITE_OK) {
      NoteRead(status);
      sqlite3_finalize(treeQuery_);
      treeQuery_ = nullptr;
    }
  }
  return treeQuery_;
}

sqlite3* RegistryStore::Database(bool forWriting) const {
  if (!db_) {
    std::error_code error;
    if (!forWriting && !std::filesystem::exists(file_, error)) return nullptr;
    // A folder, a FIFO or a device is never opened: a read could wait for ever, and a write
    // would go into the device.
    if (struct stat status{}; ::stat(file_.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
      return nullptr;
    }
    if (forWriting && file_.has_parent_path()) {
      std::filesystem::create_directories(file_.parent_path(), error);
    }
    const int flags = SQLITE_OPEN_READWRITE | (forWriting ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      sqlite3_close_v2(db_);
      db_ = nullptr;
      return nullptr;
    }
    sqlite3_busy_timeout(db_, BusyTimeoutMs());
  }
  if (forWriting && !writable_) writable_ = PrepareForWriting();
  return !forWriting || writable_ ? db_ : nullptr;
}

void RegistryStore::NoteRead(int status) const {
  if (IsBusyCode(status)) busy_ = true;
}

bool RegistryStore::IsBusy() const {
  if (!Database(false)) return false;
  // A read of the schema needs the same lock as every read of a value.
  Statement probe(db_, "SELECT count(*) FROM sqlite_master");
  probe.Step();
  NoteRead(probe.FoundBusy() ? SQLITE_BUSY : SQLITE_OK);
  return probe.FoundBusy();
}

std::optional<RegistryDamage> RegistryStore::Damage() const {
  using Kind = RegistryDamage::Kind;
  struct stat status {};
  if (::stat(file_.c_str(), &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode)) return RegistryDamage{Kind::notRegularFile, ""};
  if (status.st_size == 0 || !Database(false)) return std::nullopt;
  {
    Statement check(db_, "PRAGMA quick_check");
    const int step = check.Step();
    if (check.FoundBusy()) return std::nullopt;
    if (step != SQLITE_ROW) {
      const bool noDatabase = (sqlite3_extended_errcode(db_) & 0xFF) == SQLITE_NOTADB;
      return RegistryDamage{noDatabase ? Kind::notADatabase : Kind::damaged, sqlite3_errmsg(db_)};
    }
    if (const std::string verdict = check.Text(0); verdict != "ok") {
      return RegistryDamage{Kind::damaged, verdict};
    }
  }
  const auto tables = QueryNumber("SELECT count(*) FROM sqlite_master");
  if (QueryNumber("PRAGMA application_id") != kApplicationId && tables.value_or(0) > 0) {
    return RegistryDamage{Kind::otherDatabase, ""};
  }
  return std::nullopt;
}

bool RegistryStore::Execute(const char* sql) const {
  return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<std::int64_t> RegistryStore::QueryNumber(const char* sql) const {
  // The statement ends here: a statement left open would hold a read lock, and a connection that
  // holds one cannot wait for the other program's write to end.
  Statement query(db_, sql);
  if (query.Step() != SQLITE_ROW) return std::nullopt;
  return query.Int(0);
}

bool RegistryStore::PrepareForWriting() const {
  constexpr const char* kCountTables = "SELECT count(*) FROM sqlite_master";
  // A file that is no database fails here, before anything could be written to it.
  if (!QueryNumber(kCountTables) || !Execute("BEGIN IMMEDIATE")) return false;
  // Looked at again inside the transaction: the other program may have just made the schema.
  const auto tables = QueryNumber(kCountTables);
  const auto application = QueryNumber("PRAGMA application_id");
  bool ours = application == kApplicationId;
  if (!ours && application == 0 && tables == 0) {
    const std::string setId = "PRAGMA application_id = " + std::to_string(kApplicationId);
    ours = Execute(kCreateSchema) && Execute(setId.c_str()) && SetSchemaVersion();
  }
  if (ours && QueryNumber("PRAGMA user_version").value_or(0) < kExactNamesVersion) {
    ours = Execute(kExactNamesMigration) && SetSchemaVersion();
  }
  if (ours && Execute("COMMIT")) return true;
  Execute("ROLLBACK");
  return false;
}

bool RegistryStore::SetSchemaVersion() const {
  const std::string sql = "PRAGMA user_version = " + std::to_string(kExactNamesVersion);
  return Execute(sql.c_str());
}

bool RegistryStore::InTransaction(const std::function<bool()>& work) {
  if (transactionDepth_ > 0) return work();
  if (!Database(true) || !Execute("BEGIN IMMEDIATE")) return false;
  ++transactionDepth_;
  bool done = false;
  try {
    done = work();
  } catch (...) {
    --transactionDepth_;
    Execute("ROLLBACK");
    throw;
  }
  --transactionDepth_;
  if (done && Execute("COMMIT")) return true;
  Execute("ROLLBACK");
  return false;
}

std::vector<std::string> RegistryStore::KeysBelow(std::string_view parent) const {
  const std::string prefix = std::string(parent) + '\\';
  // A comparison of the path's start rather than LIKE, whose wildcards a key name may hold.
  Statement query(
      Database(false),
      "SELECT path FROM registry_keys WHERE substr(path, 1, length(?1)) = ?1 COLLATE NOCASE "
      "AND length(path) > length(?1)");
  query.Bind(1, prefix);
  std::vector<std::string> paths;
  while (query.Step() == SQLITE_ROW)
    paths.push_back(query.Text(0));
  NoteRead(query.FoundBusy() ? SQLITE_BUSY : SQLITE_OK);
  return paths;
}

bool RegistryStore::KeyExists(std::string_view key) const {
  Statement query(Database(false), "SELECT 1 FROM registry_keys WHERE path = ?1");
  const bool found = query.Bind(1, key).Step() == SQLITE_ROW;
  NoteRead(query.FoundBusy() ? SQLITE_BUSY : SQLITE_OK);
  return found;
}

bool RegistryStore::CreateKey(std::string_view key, std::string_view className) {
  return InTransaction([&] {
    Statement insert(db_,
                     "INSERT INTO registry_keys (path, class) VALUES (?1, ?2) "
                     "ON CONFLICT (path) DO NOTHING");
    return insert.Bind(1, key).Bind(2, className).Run();
  });
}

bool RegistryStore::DeleteKey(std::string_view key) {
  return InTransaction([&] {
    if (!KeyExists(key)) return false;
    Statement values(db_, "DELETE FROM registry_values WHERE key_path = ?1");
    Statement path(db_, "DELETE FROM registry_keys WHERE path = ?1");
    return values.Bind(1, key).Run() && path.Bind(1, key).Run();
  });
}

bool RegistryStore::SetValue(std::string_view key, std::string_view name,
                             std::span<const std::byte> bytes, NameMatch match) {
  return InTransaction([&] {
    if (!KeyExists(key)) return false;
    // A value found under the rule keeps the name it was stored by; only a new one is added.
    const std::string update =
        std::string("UPDATE registry_values SET type = ?3, data = ?4 WHERE key_path = ?1 AND ") +
        NameIs(match);
    Statement change(db_, update.c_str());
    if (!change.Bind(1, key)
             .Bind(2, name)
             .Bind(3, std::int64_t{kBinaryValueType})
             .Bind(4, bytes)
             .Run()) {
      return false;
    }
    if (sqlite3_changes(db_) > 0) return true;
    Statement insert(db_,
                     "INSERT INTO registry_values (key_path, name, type, data) "
                     "VALUES (?1, ?2, ?3, ?4)");
    return insert.Bind(1, key)
        .Bind(2, name)
        .Bind(3, std::int64_t{kBinaryValueType})
        .Bind(4, bytes)
        .Run();
  });
}

bool RegistryStore::DeleteValue(std::string_view key, std::string_view name, NameMatch match) {
  if (!QueryValue(key, name, match)) return true;
  return InTransaction([&] {
    const std::string sql =
        std::string("DELETE FROM registry_values WHERE key_path = ?1 AND ") + NameIs(match);
    Statement remove(db_, sql.c_str());
    return remove.Bind(1, key).Bind(2, name).Run();
  });
}

std::optional<std::vector<std::byte>> RegistryStore::QueryValue(std::string_view key,
                                                                std::string_view name,
                                                                NameMatch match) const {
  const std::string sql =
      std::string("SELECT data FROM registry_values WHERE key_path = ?1 AND ") + NameIs(match);
  Statement query(Database(false), sql.c_str());
  if (query.Bind(1, key).Bind(2, name).Step() != SQLITE_ROW) {
    NoteRead(query.FoundBusy() ? SQLITE_BUSY : SQLITE_OK);
    return std::nullopt;
  }
  return query.Blob(0);
}

bool RegistryStore::WriteValue(std::string_view section, std::string_view name,
                               std::span<const std::byte> data, NameMatch match) {
  const std::string key = SectionKeyPath(section);
  return InTransaction(
      [&] { return CreateKey(key, kSettingsKeyClass) && SetValue(key, name, data, match); });
}

bool RegistryStore::QueryInto(std::string_view key, std::string_view name,
                              std::span<std::byte> buffer) const {
  return CopyInto(QueryValue(key, name), buffer);
}

RegistrySnapshot RegistryStore::ReadTree(std::string_view key) const {
  Statement query(TreeQuery());
  query.Bind(1, key).Bind(2, std::string(key) + '\\').Bind(3, std::string(key) + ']');
  std::vector<std::string> keys;
  std::vector<RegistrySnapshot::Value> values;
  while (query.Step() == SQLITE_ROW) {
    if (query.IsNull(1)) {
      keys.push_back(query.Text(0));
    } else {
      values.push_back({query.Text(0), query.Text(1), query.Blob(2)});
    }
  }
  NoteRead(query.FoundBusy() ? SQLITE_BUSY : SQLITE_OK);
  return RegistrySnapshot(std::move(keys), std::move(values));
}

bool RegistryStore::ReadValue(std::string_view section, std::string_view name,
                              std::span<std::byte> buffer) const {
  return QueryInto(SectionKeyPath(section), name, buffer);
}

bool RegistryStore::WriteInt(std::string_view section, std::string_view name, std::int32_t value,
                             NameMatch match) {
  return WriteValue(section, name, IntBytes(value), match);
}

bool RegistryStore::ReadInt(std::string_view section, std::string_view name,
                            std::int32_t& value) const {
  return QueryInt(*this, SectionKeyPath(section), name, value);
}

bool RegistryStore::WriteDouble(std::string_view section, std::string_view name, double value) {
  return WriteValue(section, name, DoubleBytes(value));
}

bool RegistryStore::ReadDouble(std::string_view section, std::string_view name,
                               double& value) const {
  return QueryDouble(*this, SectionKeyPath(section), name, value);
}

bool QueryInt(const RegistryStore& store, std::string_view key, std::string_view name,
              std::int32_t& value) {
  return QueryIntIn(store, key, name, value);
}

bool QueryDouble(const RegistryStore& store, std::string_view key, std::string_view name,
                 double& value) {
  return QueryDoubleIn(store, key, name, value);
}

bool QueryInt(const RegistrySnapshot& snapshot, std::string_view key, std::string_view name,
              std::int32_t& value) {
  return QueryIntIn(snapshot, key, name, value);
}

bool QueryDouble(const RegistrySnapshot& snapshot, std::string_view key, std::string_view name,
                 double& value) {
  return QueryDoubleIn(snapshot, key, name, value);
}

bool SetInt(RegistryStore& store, std::string_view key, std::string_view name, std::int32_t value) {
  return store.SetValue(key, name, IntBytes(value));
}

bool SetDouble(RegistryStore& store, std::string_view key, std::string_view name, double value) {
  return store.SetValue(key, name, DoubleBytes(value));
}

std::array<std::byte, 4> IntBytes(std::int32_t value) {
  return LittleEndianBytes<4>(static_cast<std::uint32_t>(value));
}

std::array<std::byte, 8> DoubleBytes(double value) {
  return LittleEndianBytes<8>(std::bit_cast<std::uint64_t>(value));
}

std::int32_t IntFromBytes(std::span<const std::byte> bytes, std::int32_t previous) {
  const auto field = Overlay(IntBytes(previous), bytes);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndianValue(field)));
}

double DoubleFromBytes(std::span<const std::byte> bytes, double previous) {
  const auto field = Overlay(DoubleBytes(previous), bytes);
  return std::bit_cast<double>(LittleEndianValue(field));
}

std::vector<std::byte> TextBytes(std::string_view utf8) {
  std::u16string units = Utf16FromUtf8(utf8);
  units += u'\0';
  std::vector<std::byte> bytes;
  bytes.reserve(units.size() * 2);
  for (const char16_t unit : units) {
    bytes.push_back(static_cast<std::byte>(unit & 0xFF));
    bytes.push_back(static_cast<std::byte>(unit >> 8));
  }
  return bytes;
}

std::string TextFromBytes(std::span<const std::byte> bytes) {
  std::size_t end = 0;
  while (end + 1 < bytes.size() && (bytes[end] != std::byte{0} || bytes[end + 1] != std::byte{0})) {
    end += 2;
  }
  return Utf8FromUtf16LE({reinterpret_cast<const char*>(bytes.data()), end});
}

}  // namespace orelin
