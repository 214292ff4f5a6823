// libFuzzer target for the .hdate reader and writer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "hdate_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string violation =
      orelin::HdateCodecViolation({reinterpret_cast<const char*>(data), size});
  if (!violation.empty()) {
    std::fprintf(stderr, "%s\n", violation.c_str());
    std::abort();
  }
  return 0;
}
