#pragma once

#include <algorithm>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

namespace orelin {

namespace cli_fuzz {

// Keeps what is written up to a limit, then fails like a full disk: a command asked for years
// of output stops early instead of holding up the fuzzer.
class LimitedBuffer : public std::stringbuf {
 protected:
  int_type overflow(int_type c) override {
    if (str().size() >= kLimit) return traits_type::eof();
    return std::stringbuf::overflow(c);
  }

 private:
  static constexpr std::size_t kLimit = 1 << 20;
};

// The words of the command line: the bytes split at each NUL.
inline std::vector<std::string> Words(std::string_view bytes) {
  std::vector<std::string> words;
  while (!bytes.empty() && words.size() < 24) {
    const std::size_t end = std::min(bytes.find('\0'), bytes.size());
    words.emplace_back(bytes.substr(0, end));
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
  return words;
}

}  // namespace cli_fuzz

// What must hold for any words given to orelin-cli: the exit code is 0, 1 or 2; a failure says
// why on standard error; standard output never holds a control character other than the line
// break and the tab, whatever the words. The settings database and the documents folder are
// paths that can be neither read nor made, so nothing on the machine is changed; a word that
// names them again is refused as given twice.
inline std::string CliViolation(std::string_view bytes) {
  std::vector<std::string> args = {"--registry", "/dev/null/registry.sqlite3", "--documents",
                                   "/dev/null/documents"};
  for (std::string& word : cli_fuzz::Words(bytes))
    args.push_back(std::move(word));
  cli_fuzz::LimitedBuffer outBuffer;
  std::ostream out(&outBuffer);
  std::ostringstream err;
  const int code = cli::RunCli(args, out, err);
  if (code != cli::kExitOk && code != cli::kExitFailure && code != cli::kExitUsage) {
    return "exit code " + std::to_string(code);
  }
  if (code != cli::kExitOk && err.str().empty()) return "a failure without a message";
  for (const char c : outBuffer.str()) {
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
      return "a control character on standard output";
    }
  }
  return {};
}

}  // namespace orelin
