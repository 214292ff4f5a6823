/*
 * Carries the three channels over into an opaque QColor.
 */
#pragma once

#include <QColor>

#include "platform/rgb_colour.h"

namespace orelin {

inline QColor ToQColor(RgbColour colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace orelin
