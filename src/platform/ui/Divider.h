#pragma once

#include <QColor>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace vx::platform::ui {

// One pixel at any scale: a rule's thickness.
inline constexpr int HAIRLINE = 1;

// A hairline along the bottom (or top) edge of a box: the rule a row paints
// under itself.
void paintRule(QPainter& painter, const QRectF& box, const QColor& colour, Qt::Edge edge = Qt::BottomEdge);

// A line across its box: the rule between rows, fields or sections. A
// hairline, one pixel at any scale, unless given a thickness; it takes the
// whole width (or height, standing) of its layout's cell.
class Divider final : public QWidget {
public:
    explicit Divider(const QColor& colour, QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

    QColor colour() const { return _colour; }
    void setColour(const QColor& colour);
    int thickness() const { return _thickness; }
    // In pixels as drawn: a style gives scaled sizes.
    void setThickness(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyThickness();

    QColor _colour;
    Qt::Orientation _orientation;
    int _thickness = HAIRLINE;
};

} // namespace vx::platform::ui
