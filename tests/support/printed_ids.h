#pragma once

#include <ostream>

#include "app/resource_ids.h"

namespace orelin {

// The tests' messages and gtest's reports of a mismatch show a template by its number.
inline std::ostream& operator<<(std::ostream& out, TemplateId id) {
  return out << static_cast<int>(id);
}

}  // namespace orelin
