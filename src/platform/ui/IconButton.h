#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/Icon.h"
#include "platform/ui/PressTracker.h"

#include <QColor>
#include <QSize>

namespace vx::platform::ui {

// How an icon button looks in one state.
struct IconLook {
    QColor tint;          // invalid: the icon keeps its own tints
    qreal opacity = 1.0;
};

// How an icon button looks; sizes already scaled.
struct IconButtonStyle {
    QSize size;      // the button's box, where it takes presses
    QSize iconSize;  // centred in the box; empty: the whole box
    IconLook up;
    IconLook over;
    IconLook down;
    IconLook disabled;
};

// An icon that is pressed: an arrow, a close cross, a mark on a bar. The
// pointer over it, a press on it and a disabled button each wear their own
// tint and opacity; a left button pressed and released on it emits clicked.
// It takes no keyboard focus, as Button does not.
class IconButton : public Component {
    Q_OBJECT
public:
    explicit IconButton(Icon icon, const IconButtonStyle& style, QWidget* parent = nullptr);

    const Icon& icon() const { return _icon; }
    void setIcon(const Icon& icon);
    const IconButtonStyle& style() const { return _st; }

    bool isOver() const { return _press.isOver(); }
    bool isDown() const { return _press.isDown(); }
    // "up", "over", "down" or "disabled", as a skinned button's states.
    QString lookState() const;
    const IconLook& look() const;

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Icon _icon;
    IconButtonStyle _st;
    PressTracker _press{*this, [this] { update(); }};
};

} // namespace vx::platform::ui
