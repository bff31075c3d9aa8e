// The delivery kinds a player's cdnType takes; each value equals its name.
#pragma once

namespace vx::player::CdnTypeConstants {
inline constexpr auto AKAMAI = "AKAMAI";
inline constexpr auto OCTOSHAPE = "OCTOSHAPE";
inline constexpr auto DIRECT = "DIRECT";
inline constexpr auto HTTP = "HTTP";
inline constexpr auto PACNET = "PACNET";
inline constexpr auto LIMELIGHT = "LIMELIGHT";
} // namespace vx::player::CdnTypeConstants
