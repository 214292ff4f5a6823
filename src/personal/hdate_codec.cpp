#include "personal/hdate_codec.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/utf.h"

namespace orelin {
namespace {

constexpr std::uint32_t kStatusValid = 0;
constexpr std::uint32_t kStatusInvalid = 1;

// Lengths: one byte below 255; 255 then 16 bits below 0xFFFE; 255, 0xFFFF then 32 bits. The
// 16-bit value 0xFFFE in place of a length marks a UTF-16 string.
constexpr std::uint8_t kLongerLength = 0xFF;
constexpr std::uint16_t kUnicodeMark = 0xFFFE;
constexpr std::uint16_t kLongestLength = 0xFFFF;
constexpr std::uint32_t kLengthLimit = 0xFFFFFFFF;  // itself an escape in later readers

// The .hdate form counts a day before 30 December 1899 with a negative whole part but a positive
// time of day (-1.25 is 29 December 1899, 06:00); CivilDateTime counts days linearly (-0.75).
// Both forms agree from day 0 on.
double LinearFromHdate(double stored) {
  if (stored >= 0.0) return stored;
  const double whole = std::trunc(stored);
  return whole + (whole - stored);
}

double HdateFromLinear(double days) {
  if (days >= 0.0) return days;
  const double whole = std::floor(days);
  const double time = days - whole;
  if (time == 0.0) return days;
  // A time a hair before midnight can round up to a whole day.
  if (time >= 1.0) return whole + 1.0;
  return whole - time;
}

class ByteWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value));
    U16(static_cast<std::uint16_t>(value >> 16));
  }
  void U64(std::uint64_t value) {
    U32(static_cast<std::uint32_t>(value));
    U32(static_cast<std::uint32_t>(value >> 32));
  }

  void String(std::string_view utf8) {
    const std::u16string units = Utf16FromUtf8(utf8);
    if (units.size() >= kLengthLimit) throw std::length_error("string too long for a .hdate file");
    U8(kLongerLength);
    U16(kUnicodeMark);
    const auto length = static_cast<std::uint32_t>(units.size());
    if (length < kLongerLength) {
      U8(static_cast<std::uint8_t>(length));
    } else if (length < kUnicodeMark) {
      U8(kLongerLength);
      U16(static_cast<std::uint16_t>(length));
    } else {
      U8(kLongerLength);
      U16(kLongestLength);
      U32(length);
    }
    for (const char16_t unit : units)
      U16(unit);
  }

  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Reads little-endian values from the front of the bytes; every read fails once past the end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size(); }

  bool U8(std::uint8_t& value) {
    if (bytes_.empty()) return false;
    value = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return true;
  }
  bool U16(std::uint16_t& value) {
    std::uint8_t low, high;
    if (!U8(low) || !U8(high)) return false;
    value = static_cast<std::uint16_t>(low | high << 8);
    return true;
  }
  bool U32(std::uint32_t& value) {
    std::uint16_t low, high;
    if (!U16(low) || !U16(high)) return false;
    value = low | static_cast<std::uint32_t>(high) << 16;
    return true;
  }
  bool U64(std::uint64_t& value) {
    std::uint32_t low, high;
    if (!U32(low) || !U32(high)) return false;
    value = low | static_cast<std::uint64_t>(high) << 32;
    return true;
  }

  // A length, after at most one Unicode mark; `wide` tells whether the mark came.
  bool Length(std::uint32_t& length, bool& wide) {
    std::uint8_t first;
    if (!U8(first)) return false;
    if (first < kLongerLength) {
      length = first;
      return true;
    }
    std::uint16_t second;
    if (!U16(second)) return false;
    if (second == kUnicodeMark) {
      if (wide) return false;
      wide = true;
      return Length(length, wide);
    }
    if (second < kLongestLength) {
      length = second;
      return true;
    }
    return U32(length);
  }

  bool String(std::string& utf8) {
    std::uint32_t length = 0;
    bool wide = false;
    if (!Length(length, wide)) return false;
    // Checked against what is left before anything is sized by it.
    const std::uint64_t size = std::uint64_t{length} * (wide ? 2 : 1);
    if (size > Remaining()) return false;
    const std::string_view body = bytes_.substr(0, static_cast<std::size_t>(size));
    bytes_.remove_prefix(static_cast<std::size_t>(size));
    utf8 = wide ? Utf8FromUtf16LE(body) : Utf8FromLatin1(body);
    return true;
  }

 private:
  std::string_view bytes_;
};

}  // namespace

std::string EncodeHdate(const HdateContent& content) {
  ByteWriter out;
  out.U32(content.date.IsValid() ? kStatusValid : kStatusInvalid);
  out.U64(std::bit_cast<std::uint64_t>(HdateFromLinear(content.date.Days())));
  out.String(content.name);
  out.String(content.notes);
  return out.Take();
}

std::optional<HdateContent> DecodeHdate(std::string_view bytes) {
  ByteReader in(bytes);
  std::uint32_t status = 0;
  std::uint64_t dateBits = 0;
  if (!in.U32(status) || !in.U64(dateBits)) return std::nullopt;
  if (status != kStatusValid && status != kStatusInvalid) return std::nullopt;
  const double stored = std::bit_cast<double>(dateBits);
  if (!std::isfinite(stored)) return std::nullopt;
  const double days = LinearFromHdate(stored);
  if (days < kFirstHdateDay || days >= kEndHdateDay) return std::nullopt;

  HdateContent content;
  content.date = CivilDateTime(
      days, status == kStatusValid ? CivilDateTime::Status::valid : CivilDateTime::Status::invalid);
  if (!in.String(content.name) || !in.String(content.notes)) return std::nullopt;
  if (in.Remaining() != 0) return std::nullopt;
  return content;
}

}  // namespace orelin
