// libFuzzer target for the command line's argument handling: the words are the input's bytes
// split at NUL.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cli_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string violation = orelin::CliViolation({reinterpret_cast<const char*>(data), size});
  if (!violation.empty()) {
    std::fprintf(stderr, "%s\n", violation.c_str());
    std::abort();
  }
  return 0;
}
