#pragma once

#include <memory>

namespace vx::infra {

// The common base of every handler interface of a remote operation. An object
// that implements several handler interfaces holds one RemoteHandler, so the
// channel keeps it alive through one pointer until its answer is handled.
class RemoteHandler {
public:
    virtual ~RemoteHandler();
};
using RemoteHandlerPtr = std::shared_ptr<RemoteHandler>;

// A handler pointer to an object of the caller's own, for passing itself.
template <class H, class Self>
std::shared_ptr<H> handlerOf(Self* self)
{
    return std::dynamic_pointer_cast<H>(self->shared_from_this());
}

} // namespace vx::infra
