#include "platform/runtime/ApplicationDescriptor.h"

#include <QCoreApplication>

#ifndef VX_APP_VERSION
#define VX_APP_VERSION "0.0.0"
#endif

namespace vx::platform::runtime {

ApplicationDescriptor& ApplicationDescriptor::current()
{
    static ApplicationDescriptor descriptor{
        QStringLiteral("com.kestrova.mobile.attendee"),
        QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral(VX_APP_VERSION)
                                                         : QCoreApplication::applicationVersion()};
    return descriptor;
}

} // namespace vx::platform::runtime
