#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orelin {

// What the database file holds, read with SQLite directly: one "path|class" line per key and
// one "path|name|type|size" line per value.
inline std::vector<std::string> DumpDatabase(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::vector<std::string> lines;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    const char* sql =
        "SELECT path || '|' || class FROM registry_keys "
        "UNION ALL SELECT key_path || '|' || name || '|' || type || '|' || length(data) "
        "FROM registry_values ORDER BY 1";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
      }
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return lines;
}

}  // namespace orelin
