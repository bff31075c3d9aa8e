#pragma once

#include "platform/ui/Component.h"

#include <QColor>
#include <QImage>

namespace vx::attendee {

// A dotted rule covering its parent: one tile (a dot and a gap) repeated.
// Every setter redraws the line from a new tile.
class DottedLine : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* LINE_PROPERTY_CHANGED = "linePropertyChanged";

    explicit DottedLine(QWidget* parent = nullptr);

    void setDotColor(const QColor& color);
    void setDotAlpha(qreal alpha);
    void setDotWidth(qreal width);
    void setDotHeight(qreal height);
    void setSpacerColor(const QColor& color);
    void setSpacerAlpha(qreal alpha);
    void setSpacerWidth(qreal width);
    void setSpacerHeight(qreal height);
    void setPadding(qreal padding);
    void setIsVertical(bool vertical);

    // The tile, made anew from the current values.
    QImage lineSegment() const;
    // Where the tile puts the gap.
    QPointF spacerOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed();

    QColor _dotColor;
    qreal _dotAlpha = 1;
    qreal _dotWidth = 1;
    qreal _dotHeight = 1;
    QColor _spacerColor;
    qreal _spacerAlpha = 0;
    qreal _spacerWidth = 1;
    qreal _spacerHeight = 1;
    qreal _padding = 0;
    bool _isVertical = true;
};

// A holder of a fixed size for one or more elements, clipped to its size.
class DynamicTub : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr int DEFAULT_WIDTH = 119;
    static constexpr int DEFAULT_HEIGHT = 68;

    explicit DynamicTub(QWidget* parent = nullptr);

    // Sizes the holder (stage pixels) and adds the element to it.
    void setElement(QWidget* element, int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    QWidget* elementsContainer() const { return _elementsContainer; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* _elementsContainer;
};

// A group whose size is what it draws: its children's bounds, those that
// stick out included.
class GroupWithMeasurements : public platform::ui::Component {
    Q_OBJECT
public:
    using Component::Component;
    QSize measuredSize() const;
};

} // namespace vx::attendee
