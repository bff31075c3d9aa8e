// The RTMP tests wait through the project's one wait helper.
#pragma once

#include "testsupport/SpinUntil.h"

#include <functional>

namespace vx::platform::rtmp::test {

inline constexpr int HANG_BOUND_MS = vx::test::HANG_MS;

inline bool waitFor(const std::function<bool()>& done) { return vx::test::spinUntil(done); }

} // namespace vx::platform::rtmp::test
