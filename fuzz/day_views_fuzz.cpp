// libFuzzer target for the day views of any city, zone, customs and covered day.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "day_views_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string violation =
      orelin::DayViewsViolation({reinterpret_cast<const char*>(data), size});
  if (!violation.empty()) {
    std::fprintf(stderr, "%s\n", violation.c_str());
    std::abort();
  }
  return 0;
}
