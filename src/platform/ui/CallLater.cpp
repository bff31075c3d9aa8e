/*
 * Wraps the call with a QPointer to the context, so a context destroyed early, or null, drops it.
 */
#include "platform/ui/CallLater.h"

#include "platform/runtime/Scheduler.h"

#include <QObject>
#include <QPointer>

namespace vx::platform::ui {

void callLater(const QObject* context, std::function<void()> call)
{
    runtime::scheduler().callLater([guard = QPointer<const QObject>(context), call = std::move(call)] {
        if (guard)
            call();
    });
}

} // namespace vx::platform::ui
