#pragma once

#include "platform/ui/Component.h"

namespace vx::platform::ui {

// A small control that paints itself from its own state (a tab row, a page
// dot, a crumb): it knows whether the pointer is over it, asks for a repaint
// when that changes, and turns a left button released on it into tap().
// Presses go on to the parent as usual, so a list or strip under it still
// sees them.
class TapArea : public Component {
    Q_OBJECT
public:
    explicit TapArea(QWidget* parent = nullptr);

    bool isHovered() const { return _hovered; }
    // What a tap does, also for tests.
    virtual void tap() = 0;

protected:
    // The pointer came or went; by default a repaint.
    virtual void hoverChanged();

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool _hovered = false;
};

} // namespace vx::platform::ui
