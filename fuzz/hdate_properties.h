#pragma once

#include <string>
#include <string_view>

#include "personal/hdate_codec.h"
#include "platform/utf.h"

namespace orelin {

// What must hold for any bytes given to the .hdate reader: what it reads is well-formed text,
// and writing it gives a file that reads back to the same content and writes again to the same
// bytes. Answers what failed, or an empty text. Crashes and overflows are for the sanitizers.
inline std::string HdateCodecViolation(std::string_view bytes) {
  const std::optional<HdateContent> content = DecodeHdate(bytes);
  if (!content) return {};
  if (!IsWellFormedUtf8(content->name) || !IsWellFormedUtf8(content->notes)) {
    return "a string read is not well-formed UTF-8";
  }
  const std::string written = EncodeHdate(*content);
  const std::optional<HdateContent> again = DecodeHdate(written);
  if (!again) return "a file written from what was read cannot be read";
  if (*again != *content) return "a file written from what was read reads differently";
  if (EncodeHdate(*again) != written) return "writing the same content twice differs";
  return {};
}

}  // namespace orelin
