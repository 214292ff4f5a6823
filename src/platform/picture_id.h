#pragma once

namespace orelin {

// The number of a picture (resources/images/, controls/image_resources.h), a type of its own so
// that no control's or command's number is taken for one. The screen models name the pictures
// they show by it and the buttons draw them by it; PictureId{} is no picture.
enum class PictureId : int {};

// The picture `step` places after `first`: a frame of an animation.
constexpr PictureId PictureAfter(PictureId first, int step) {
  return PictureId{static_cast<int>(first) + step};
}

}  // namespace orelin
