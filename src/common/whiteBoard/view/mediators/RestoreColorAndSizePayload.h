#pragma once

namespace vx::common::whiteBoard {

// A tool's own colour and size, for a tool bar to show.
struct RestoreColorAndSizePayload {
    RestoreColorAndSizePayload(double color, double size) : color(color), size(size) {}
    double color = 0; // 0xRRGGBB
    double size = 0;
};

} // namespace vx::common::whiteBoard
