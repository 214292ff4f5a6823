#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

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

}  // namespace orelin::cli
