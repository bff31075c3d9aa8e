#pragma once

// The records the agenda's notifications carry, declared for their names.

#include <memory>

namespace vx::flashproxy {
struct FailureException;
}
