#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orelin {

// The Hebrew of the program as it was when Hebrew had tables of its own (kept_hebrew/*.tsv):
// one row a line, its fields separated by tabs, with \n, \t and \\ written escaped.
inline std::vector<std::vector<std::string>> KeptHebrewRows(const std::string& name) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream file(std::filesystem::path(ORELIN_KEPT_HEBREW_DIR) / name);
  for (std::string line; std::getline(file, line);) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\t') {
        fields.emplace_back();
      } else if (line[i] == '\\' && i + 1 < line.size()) {
        const char next = line[++i];
        fields.back() += next == 'n' ? '\n' : next == 't' ? '\t' : next;
      } else {
        fields.back() += line[i];
      }
    }
    rows.push_back(std::move(fields));
  }
  return rows;
}

}  // namespace orelin
