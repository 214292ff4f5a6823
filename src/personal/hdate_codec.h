#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_date_time.h"

namespace orelin {

// The dates a file may hold, in days as CivilDateTime counts them: from 1 January 100 up to the
// end of 31 December 9999.
inline constexpr double kFirstHdateDay =
    static_cast<double>(DaysFromCivil(100, 1, 1) - kCivilEpochFromUnix);
inline constexpr double kEndHdateDay =
    static_cast<double>(DaysFromCivil(10000, 1, 1) - kCivilEpochFromUnix);

// What a .hdate file holds: the date, then the name, then the notes. The strings are UTF-8 here;
// the file holds them as UTF-16.
struct HdateContent {
  CivilDateTime date;
  std::string name;
  std::string notes;
  friend bool operator==(const HdateContent&, const HdateContent&) = default;
};

// The bytes of a .hdate file, in the .hdate byte form: no
// header; the date as a 32-bit status (0 valid, 1 invalid) and an 8-byte double of days since
// 30 December 1899 in the form's own count (see the .cpp); each string as the Unicode mark
// FF FE FF, its length in UTF-16 units (one byte below 255; else FF and 16 bits below 0xFFFE;
// else FF FF FF and 32 bits) and its UTF-16LE units. Everything is little-endian. A UTF-8
// sequence that is not well formed is written as U+FFFD. The date must lie in years 100-9999.
std::string EncodeHdate(const HdateContent& content);

// The content of a .hdate file, or nothing when the bytes are not exactly one such file: cut
// short, a length beyond the end, a status other than 0 or 1, a date that is no number or lies
// outside years 100-9999, or bytes after the notes. A string without the Unicode mark holds
// 8-bit characters (read as Latin-1); an unpaired UTF-16 surrogate reads as U+FFFD.
std::optional<HdateContent> DecodeHdate(std::string_view bytes);

}  // namespace orelin
