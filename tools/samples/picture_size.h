// The size of every sample picture, in pixels.
#pragma once

namespace samples {

constexpr int kPictureWidth = 480;
constexpr int kPictureHeight = 600;

}  // namespace samples
