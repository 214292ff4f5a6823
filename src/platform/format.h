#pragma once

#include <cstdio>
#include <string>

namespace orelin {

// The text that printf would write for `format` and `args`, cut at 255 characters as the rows
// and zone texts that use it always were.
template <class... Args>
std::string Format(const char* format, Args... args) {
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

}  // namespace orelin
