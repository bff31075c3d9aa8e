/*
 * Paints a repeating dot-and-gap pattern over a parent widget, and supplies two small holders for
 * other widgets. The line's setters store a value and go through changed(), which announces it and
 * asks for a repaint; painting then builds the tile afresh and uses it as a brush. An event filter
 * on the parent keeps the line as large as the parent. The holders do not depend on the line: one
 * clips what it is given, the other measures its children.
 */
#include "attendee/infra/view/components/DottedLine.h"

#include "common/infra/view/style/AttendeePalette.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace vx::attendee {

using namespace platform::ui;

DottedLine::DottedLine(QWidget* parent)
    : Component(parent), _dotColor(infra::attendeePalette().dottedLineDot),
      _spacerColor(infra::attendeePalette().dottedLineSpacer)
{
    // The line lies over its whole parent and would otherwise take the parent's clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The starting sizes of the dot's height and the gap follow the dot's
    // width once, here; later widths do not carry over.
    _dotHeight = _dotWidth;
    _spacerWidth = _dotWidth;
    _spacerHeight = _spacerWidth;
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

void DottedLine::setDotColor(const QColor& color) { _dotColor = color; changed(); }
void DottedLine::setDotAlpha(qreal alpha) { _dotAlpha = alpha; changed(); }
void DottedLine::setDotWidth(qreal width) { _dotWidth = width; changed(); }
void DottedLine::setDotHeight(qreal height) { _dotHeight = height; changed(); }
void DottedLine::setSpacerColor(const QColor& color) { _spacerColor = color; changed(); }
void DottedLine::setSpacerAlpha(qreal alpha) { _spacerAlpha = alpha; changed(); }
void DottedLine::setSpacerWidth(qreal width) { _spacerWidth = width; changed(); }
void DottedLine::setSpacerHeight(qreal height) { _spacerHeight = height; changed(); }
void DottedLine::setPadding(qreal padding) { _padding = padding; changed(); }
void DottedLine::setIsVertical(bool vertical) { _isVertical = vertical; changed(); }

void DottedLine::changed()
{
    dispatchEvent(QString::fromLatin1(LINE_PROPERTY_CHANGED), false);
    update();
}

// A vertical gap starts below the padding on both sides of the dot and the
// dot's length along the line, its height.
QPointF DottedLine::spacerOrigin() const
{
    // With padding 2 and dot height 3, a vertical dot covers 2 to 5 and the gap starts at 7.
    return _isVertical ? QPointF(0, 2 * _padding + _dotHeight) : QPointF(_dotWidth + 2 * _padding, 0);
}

QImage DottedLine::lineSegment() const
{
    const QPointF dotAt = _isVertical ? QPointF(0, _padding) : QPointF(_padding, 0);
    const QRectF dot(dotAt, QSizeF(_dotWidth, _dotHeight));
    const QRectF gap(spacerOrigin(), QSizeF(_spacerWidth, _spacerHeight));
    // The 1 x 1 square keeps the image from being empty when dot and gap have no size. Fractional
    // extents round up below: an end at 2.5 gives 3 pixels.
    const QRectF tile = dot.united(gap).united(QRectF(0, 0, 1, 1));
    QImage image(int(std::ceil(tile.right())), int(std::ceil(tile.bottom())), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QColor dotColor = _dotColor;
    // Replaces the alpha the colour came with, so only the separate alpha value counts.
    dotColor.setAlphaF(std::clamp(_dotAlpha, 0.0, 1.0));
    QColor spacerColor = _spacerColor;
    spacerColor.setAlphaF(std::clamp(_spacerAlpha, 0.0, 1.0));
    p.fillRect(dot, dotColor);
    p.fillRect(gap, spacerColor);
    return image;
}

void DottedLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // An image brush repeats in both directions, so the pattern fills the full width and height.
    p.fillRect(rect(), QBrush(lineSegment()));
}

bool DottedLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return Component::eventFilter(watched, event);
}

DynamicTub::DynamicTub(QWidget* parent) : Component(parent), _elementsContainer(new QWidget(this))
{
    _elementsContainer->setObjectName(QStringLiteral("elementsContainer"));
}

void DynamicTub::setElement(QWidget* element, int width, int height)
{
    setFixedSize(width, height);
    element->setParent(_elementsContainer);
    // setParent() hides a widget, so it has to be shown again.
    element->show();
}

void DynamicTub::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // The container is clipped to the holder: the mask of the held element.
    _elementsContainer->setGeometry(rect());
}

QSize GroupWithMeasurements::measuredSize() const
{
    // Hidden children do not count, and the size runs from the outermost child edges, not from
    // this widget's origin.
    return childrenRect().size();
}

} // namespace vx::attendee
