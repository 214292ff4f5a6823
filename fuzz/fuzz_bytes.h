#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orelin {

// Fuzz input read as a stream of choices; once the bytes run out every choice is the first.
class FuzzBytes {
 public:
  explicit FuzzBytes(std::string_view bytes) : bytes_(bytes) {}

  // A number in [0, 2^32), little-endian.
  std::uint32_t Word() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
      value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return value;
  }
  // One of 0 ... count - 1 (count > 0).
  std::uint32_t Below(std::uint32_t count) { return Word() % count; }
  bool Flag() { return (Byte() & 1) != 0; }
  // A number in [low, high], both ends included.
  double Between(double low, double high) {
    return low + (high - low) * (static_cast<double>(Word()) / 4294967295.0);
  }

 private:
  std::uint8_t Byte() {
    if (bytes_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte;
  }

  std::string_view bytes_;
};

}  // namespace orelin
