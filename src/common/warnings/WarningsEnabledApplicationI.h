#pragma once

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::common::warnings {

// An application that shows connection warnings: the frames implement it to
// hand over the warning icon they place.
class WarningsEnabledApplicationI {
public:
    virtual ~WarningsEnabledApplicationI() = default;
    // A WarningsView, or none while the frame has not made it.
    virtual QWidget* warningsView() const = 0;
};

} // namespace vx::common::warnings
