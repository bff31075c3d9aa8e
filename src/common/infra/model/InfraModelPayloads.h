#pragma once

// The records the infra model's notifications carry, declared for their names.

#include <memory>

namespace vx::infra {
struct SoftErrorPayload;
}

namespace vx::flashproxy {
struct OperationNotAuthorizedException;
}
