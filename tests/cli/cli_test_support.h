#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/temp_folder.h"

namespace orelin::cli {

struct CliResult {
  int code;
  std::string out;
  std::string err;
};

inline CliResult RunCommand(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

// Lines of a text without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Runs orelin-cli on a settings database and a documents folder of its own, in temporary
// folders.
class CliWithOwnFiles : public ::testing::Test {
 protected:
  CliResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--registry", registry, "--documents", documents.Path().string()});
    return RunCommand(args);
  }
  TempFolder folder;
  std::string registry = (folder / "registry.sqlite3").string();
  TempFolder documents;
};

}  // namespace orelin::cli
