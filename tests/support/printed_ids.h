#pragma once

#include <ostream>

#include "views/control_ids.h"

namespace orelin {

// The tests' messages and gtest's reports of a mismatch show a template or a control by its
// number.
inline std::ostream& operator<<(std::ostream& out, TemplateId id) {
  return out << static_cast<int>(id);
}
inline std::ostream& operator<<(std::ostream& out, ControlId id) {
  return out << static_cast<int>(id);
}

}  // namespace orelin
