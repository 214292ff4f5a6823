#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace orelin {

// The texts of a catalog or template: each entry's context (empty for none), its English text
// and its translation (the first plural form for a text with plurals), escapes read.
struct CatalogEntry {
  std::string context;
  std::string english;
  std::string translated;   // the first form of a text with a count
  std::string plural = {};  // the English plural of a text with a count, else empty
};

inline std::string Unquoted(std::string_view quoted) {
  std::string text;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 2 < quoted.size()) {
      const char next = quoted[++i];
      text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    } else {
      text += quoted[i];
    }
  }
  return text;
}

inline std::vector<CatalogEntry> ReadCatalog(const std::filesystem::path& file) {
  std::vector<CatalogEntry> entries;
  std::ifstream in(file);
  CatalogEntry entry;
  std::string* last = nullptr;
  const auto flush = [&] {
    if (!entry.english.empty()) entries.push_back(entry);
    entry = {};
    last = nullptr;
  };
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) {
      flush();
    } else if (line.starts_with("msgctxt ")) {
      last = &(entry.context = Unquoted(line.substr(8)));
    } else if (line.starts_with("msgid ")) {
      last = &(entry.english = Unquoted(line.substr(6)));
    } else if (line.starts_with("msgid_plural ")) {
      last = &(entry.plural = Unquoted(line.substr(13)));
    } else if (line.starts_with("msgstr ") || line.starts_with("msgstr[0] ")) {
      last = &(entry.translated = Unquoted(line.substr(line.find(' ') + 1)));
    } else if (line.starts_with("msgstr[")) {
      last = nullptr;
    } else if (line.starts_with("\"") && last != nullptr) {
      *last += Unquoted(line);
    }
  }
  flush();
  return entries;
}

// The catalogs' template, po/orelin.pot.
inline std::filesystem::path TemplateFile() {
  return std::filesystem::path(ORELIN_PROJECT_DIR) / "po" / "orelin.pot";
}

}  // namespace orelin
