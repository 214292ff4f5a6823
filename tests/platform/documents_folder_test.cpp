/*
 * Checks where the documents and configuration folders are found, each case under an environment
 * of its own. SetUp saves the variables concerned, points HOME at a folder under the temporary
 * directory and clears the XDG ones; TearDown restores them and deletes that folder, so no case
 * sees another's files.
 */
#include "platform/documents_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace orelin {
namespace {

namespace fs = std::filesystem;

// Each case sets the environment of a fresh home folder.
class DocumentsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = fs::temp_directory_path() / ("orelin-home-" + std::to_string(::getpid()));
    fs::create_directories(home / ".config");
    // Saving comes before the changes below, or TearDown would restore the test's own values.
    Save("HOME");
    Save("XDG_CONFIG_HOME");
    Save("XDG_DOCUMENTS_DIR");
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    fs::remove_all(home);
  }
  void Save(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  fs::path home;
  // An empty optional marks a variable that was not set; TearDown unsets it rather than leaving it
  // as an empty string.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DocumentsFolderTest, FallsBackToDocumentsInHome) {
  EXPECT_EQ(DocumentsFolder(), home / "Documents");
  EXPECT_EQ(ConfigFolder(), home / ".config" / "Orelin");
}

TEST_F(DocumentsFolderTest, ReadsUserDirsFile) {
  // The unnamed stream closes at the end of this statement, so the text is on disk before
  // DocumentsFolder reads it.
  std::ofstream(home / ".config" / "user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  EXPECT_EQ(DocumentsFolder(), fs::path(home.string() + "/Dokumente"));
}

TEST_F(DocumentsFolderTest, EnvironmentWins) {
  setenv("XDG_DOCUMENTS_DIR", "/srv/docs", 1);
  setenv("XDG_CONFIG_HOME", "/srv/config", 1);
  EXPECT_EQ(DocumentsFolder(), fs::path("/srv/docs"));
  EXPECT_EQ(ConfigFolder(), fs::path("/srv/config/Orelin"));
}

}  // namespace
}  // namespace orelin
