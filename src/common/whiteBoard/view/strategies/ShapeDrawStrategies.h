#pragma once

#include "common/infra/view/style/AttendeePalette.h"
#include "common/whiteBoard/view/strategies/BaseDrawStrategy.h"

namespace vx::common::whiteBoard {

// A straight line from the origin to the target.
class LineDrawStrategy : public BaseDrawStrategy {
public:
    explicit LineDrawStrategy(WhiteBoardView* canvas);

protected:
    void drawOnCanvas(QPointF pointer) override;
};

// The four outline shapes share one colour and one size.
class OutlineDrawStrategy : public BaseDrawStrategy {
public:
    using BaseDrawStrategy::BaseDrawStrategy;
    quint32 color() const override { return shapesColor; }
    void setColor(quint32 color) override { shapesColor = color; }
    double size() const override { return shapesSize; }
    void setSize(double size) override { shapesSize = size; }
};

// The rectangle spanned by the origin and the target.
class RectDrawStrategy : public OutlineDrawStrategy {
public:
    explicit RectDrawStrategy(WhiteBoardView* canvas);

protected:
    void drawOnCanvas(QPointF pointer) override;
};

// That rectangle with corners a quarter of its width wide and half its height high.
class RoundRectDrawStrategy : public OutlineDrawStrategy {
public:
    explicit RoundRectDrawStrategy(WhiteBoardView* canvas);

protected:
    void drawOnCanvas(QPointF pointer) override;
};

// The ellipse inscribed in that rectangle.
class EllipseDrawStrategy : public OutlineDrawStrategy {
public:
    explicit EllipseDrawStrategy(WhiteBoardView* canvas);

protected:
    void drawOnCanvas(QPointF pointer) override;
};

// The circle whose diameter runs from the origin to the target.
class CircleDrawStatergy : public OutlineDrawStrategy {
public:
    explicit CircleDrawStatergy(WhiteBoardView* canvas);

    double radius = 0;

protected:
    void drawOnCanvas(QPointF pointer) override;
};

// A filled rectangle multiplied with the slide, as a highlighter.
class MarkerDrawStrategy : public BaseDrawStrategy {
public:
    static inline const quint32 MARKER_COLOR = infra::attendeePalette().whiteBoardMarker.rgb() & RGB_MASK;
    explicit MarkerDrawStrategy(WhiteBoardView* canvas);

protected:
    void drawOnCanvas(QPointF pointer) override;
};

// A shaft with a filled triangular head whose tip is the target.
class ArrowDrawStrategy : public BaseDrawStrategy {
public:
    explicit ArrowDrawStrategy(WhiteBoardView* canvas);

protected:
    void drawOnCanvas(QPointF pointer) override;
};

} // namespace vx::common::whiteBoard
