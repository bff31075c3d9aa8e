#pragma once

#include "platform/ui/Component.h"

#include <QColor>
#include <QRect>
#include <functional>

class QPainter;

namespace vx::platform::ui {

// A widget whose whole look is one paint function: a band, a scrim, a frame,
// the rare drawing no other piece makes. The function is given the painter
// and the widget's rect on every paint; what it reads (a style, a state held
// by the owner) it reads then, so the owner asks for a repaint with update()
// when that changes.
class PaintedWidget : public Component {
    Q_OBJECT
public:
    using Paint = std::function<void(QPainter&, const QRect&)>;

    explicit PaintedWidget(Paint paint, QWidget* parent = nullptr);

    // A box of one colour over its whole rect: a band, a rule its owner
    // places and turns, a veil (a colour with alpha).
    static PaintedWidget* filled(const QColor& colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint _paint;
};

} // namespace vx::platform::ui
