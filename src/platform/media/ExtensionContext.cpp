#include "platform/media/ExtensionContext.h"

namespace vx::platform::media {

ExtensionContext::~ExtensionContext() = default;

} // namespace vx::platform::media
