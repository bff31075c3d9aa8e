#pragma once

// The records the whiteboard's notifications carry, declared for their names.

namespace vx::flashproxy::broadcast {
struct WhiteBoardFDTO;
}

namespace vx::common::whiteBoard {
// common/whiteBoard/view/mediators/RestoreColorAndSizePayload.h
struct RestoreColorAndSizePayload;
} // namespace vx::common::whiteBoard
