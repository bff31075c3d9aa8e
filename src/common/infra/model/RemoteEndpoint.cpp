#include "common/infra/model/RemoteEndpoint.h"

namespace vx::infra {

RemoteEndpoint& RemoteEndpoint::current()
{
    static RemoteEndpoint endpoint;
    return endpoint;
}

} // namespace vx::infra
