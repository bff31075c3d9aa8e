#pragma once

#include <functional>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

namespace vx::platform::ui {

// Runs the call on the next frame (the next turn of the event loop) through
// the scheduler, unless the context object has been destroyed by then.
void callLater(const QObject* context, std::function<void()> call);

} // namespace vx::platform::ui
