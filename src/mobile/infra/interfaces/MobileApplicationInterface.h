#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::mobile {

// A device frame (phone or tablet) as the access layer sees it.
class MobileApplicationInterface {
public:
    virtual ~MobileApplicationInterface() = default;

    // The frame's widget; the access layer puts it into the frame holder.
    virtual QWidget* frameView() = 0;
    // Whether the frame creates its content only when asked (the start-up asks).
    virtual void setCreationDeferred(bool deferred) = 0;
    virtual void setCurrentState(const QString& state) = 0;
    // The frame's help screen view, or none.
    virtual QWidget* helpScreenView() { return nullptr; }
};

} // namespace vx::mobile
