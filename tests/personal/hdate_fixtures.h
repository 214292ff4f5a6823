#pragma once

#include <initializer_list>
#include <string>

namespace orelin {

// Bytes written out by hand, apart from the codec they test.
inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (const int b : bytes)
    s.push_back(static_cast<char>(b));
  return s;
}

// The date field: status 0 (valid), then 45219.0 = 20 October 2023 (5 Heshvan 5784).
inline const std::string kValidOctober20 =
    Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x60, 0x14, 0xE6, 0x40});
// Marks a string as UTF-16.
inline const std::string kMark = Bytes({0xFF, 0xFE, 0xFF});
// An empty string in the .hdate byte form.
inline const std::string kEmptyString = kMark + Bytes({0x00});

// A file in the .hdate byte form: 20 October 2023, "Mom" and empty notes.
inline const std::string kShortFile =
    kValidOctober20 + kMark + Bytes({0x03, 'M', 0, 'o', 0, 'm', 0}) + kEmptyString;

}  // namespace orelin
