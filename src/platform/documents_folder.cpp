/*
 * Finds the user's documents and the program's configuration from environment variables and the
 * desktop's user-dirs.dirs file. An unset variable and an empty one count the same, and each
 * lookup then falls through to its next source. Nothing is cached or created: every call reads the
 * environment afresh, and the path it returns may not exist.
 */
#include "platform/documents_folder.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace orelin {
namespace {

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::path(".");
}

std::filesystem::path ConfigHome() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  return config && *config ? std::filesystem::path(config) : HomeFolder() / ".config";
}

// Reads XDG_DOCUMENTS_DIR="$HOME/Documents" from user-dirs.dirs; empty when absent.
std::filesystem::path DocumentsFromUserDirs() {
  std::ifstream file(ConfigHome() / "user-dirs.dirs");
  const std::string key = "XDG_DOCUMENTS_DIR=";
  for (std::string line; std::getline(file, line);) {
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    const std::string homeVariable = "$HOME";
    // With HOME=/home/u, "$HOME/Documents" becomes /home/u/Documents. The rest is appended as
    // text, because joining the absolute "/Documents" with the path operator would discard the
    // home folder.
    if (value.rfind(homeVariable, 0) == 0) {
      return HomeFolder().string() + value.substr(homeVariable.size());
    }
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

}  // namespace

std::filesystem::path DocumentsFolder() {
  const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
  if (documents && *documents) return documents;
  if (auto fromFile = DocumentsFromUserDirs(); !fromFile.empty()) return fromFile;
  return HomeFolder() / "Documents";
}

std::filesystem::path ConfigFolder() {
  return ConfigHome() / "Orelin";
}

}  // namespace orelin
