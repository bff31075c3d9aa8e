/*
 * Moves the given name and data into the proxy's own members.
 */
#include "platform/mvc/Proxy.h"

namespace vx::platform::mvc {

Proxy::Proxy(QString proxyName, std::any data) : _proxyName(std::move(proxyName)), _data(std::move(data)) {}

} // namespace vx::platform::mvc
