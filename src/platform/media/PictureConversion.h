// Pictures from the video decoder into the RGB32 images the player hands out.
#pragma once

struct AVFrame;
class QImage;

namespace vx::platform::media {

// Writes an 8-bit planar picture with 4:2:0 or 4:4:4 chroma in limited range
// into `picture` (RGB32 of the frame's size) in BT.601 colours, the general
// converter's default. False for any other picture, which the caller
// converts the general way.
bool convertToRgb32(const AVFrame& frame, QImage& picture);

} // namespace vx::platform::media
