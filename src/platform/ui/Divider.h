#pragma once

#include <QColor>
#include <QWidget>

namespace vx::platform::ui {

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
    int _thickness = 1;
};

} // namespace vx::platform::ui
