#include "common/whiteBoard/view/WhiteBoardShapes.h"

#include <QFont>
#include <QPainter>

namespace vx::common::whiteBoard {

namespace {
// A text given no box of its own is laid out in one wider and taller than
// any board.
constexpr qreal UNBOUNDED = 100000;

// Lines of a stroke drawn as one run.
constexpr int RUN_LINES = 2;

// A long outline is drawn in short runs: stroked as one path, every crossing
// of itself joins the fill and the cost grows with their square, while runs
// cost what they cover. An opaque round pen looks the same either way.
void strokeInRuns(QPainter& painter, const QPainterPath& path)
{
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        if (path.elementAt(i).isCurveTo()) {
            painter.drawPath(path);
            return;
        }
    }
    QPainterPath run;
    int lines = 0;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (lines > 0)
                painter.drawPath(run);
            run = QPainterPath(QPointF(e));
            lines = 0;
            continue;
        }
        run.lineTo(QPointF(e));
        if (++lines == RUN_LINES) {
            painter.drawPath(run);
            run = QPainterPath(QPointF(e));
            lines = 0;
        }
    }
    if (lines > 0)
        painter.drawPath(run);
}
} // namespace

void DisplayObject::setPosition(QPointF position)
{
    _position = position;
    emit changed();
}

void DisplayObject::setRotation(qreal degrees)
{
    _rotation = degrees;
    emit changed();
}

void DisplayObject::paint(QPainter& painter) const
{
    painter.save();
    painter.translate(_position);
    painter.rotate(_rotation);
    paintContent(painter);
    painter.restore();
}

void VectorShape::clear()
{
    _pieces.clear();
    _pen.reset();
    _fill.reset();
    _open = {};
    _hasOpen = false;
    emit changed();
}

void VectorShape::lineStyle(qreal width, QColor color)
{
    closePath();
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    _pen = pen;
}

void VectorShape::beginFill(QColor color)
{
    closePath();
    _fill = color;
}

void VectorShape::endFill()
{
    closePath();
    _fill.reset();
}

void VectorShape::moveTo(qreal x, qreal y)
{
    _open.moveTo(x, y);
    _hasOpen = true;
}

void VectorShape::lineTo(qreal x, qreal y)
{
    if (!_hasOpen)
        _open.moveTo(0, 0);
    _open.lineTo(x, y);
    _hasOpen = true;
    emit changed();
}

void VectorShape::drawRect(qreal x, qreal y, qreal width, qreal height)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, width, height).normalized());
    add(path);
}

void VectorShape::drawRoundRect(qreal x, qreal y, qreal width, qreal height, qreal ellipseWidth, qreal ellipseHeight)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, width, height).normalized(), qAbs(ellipseWidth) / 2, qAbs(ellipseHeight) / 2);
    add(path);
}

void VectorShape::drawEllipse(qreal x, qreal y, qreal width, qreal height)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, width, height).normalized());
    add(path);
}

void VectorShape::drawCircle(qreal x, qreal y, qreal radius)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), radius, radius);
    add(path);
}

void VectorShape::setMultiply(bool multiply)
{
    _multiply = multiply;
    emit changed();
}

QList<VectorShape::Piece> VectorShape::pieces() const
{
    QList<Piece> all = _pieces;
    if (_hasOpen)
        all.append({_open, _pen, _fill});
    return all;
}

QRectF VectorShape::bounds() const
{
    QRectF area;
    for (const Piece& piece : _pieces)
        area = area.united(piece.path.boundingRect());
    if (_hasOpen)
        area = area.united(_open.boundingRect());
    return area;
}

int VectorShape::pointCount() const
{
    int count = _hasOpen ? _open.elementCount() : 0;
    for (const Piece& piece : _pieces)
        count += piece.path.elementCount();
    return count;
}

void VectorShape::closePath()
{
    if (!_hasOpen)
        return;
    _pieces.append({_open, _pen, _fill});
    _open = {};
    _hasOpen = false;
}

void VectorShape::add(QPainterPath path)
{
    closePath();
    _pieces.append({std::move(path), _pen, _fill});
    emit changed();
}

void VectorShape::paintContent(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (_multiply)
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    const auto draw = [&](const QPainterPath& path, const std::optional<QPen>& pen, const std::optional<QColor>& fill) {
        painter.setPen(pen ? *pen : QPen(Qt::NoPen));
        painter.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
        if (!fill && pen && pen->color().alpha() == 255 && path.elementCount() > RUN_LINES)
            strokeInRuns(painter, path);
        else
            painter.drawPath(path);
    };
    for (const Piece& piece : _pieces)
        draw(piece.path, piece.pen, piece.fill);
    if (_hasOpen)
        draw(_open, _pen, _fill);
}

void TextLabel::setText(const QString& text)
{
    _text = text;
    emit changed();
}

void TextLabel::setColor(QColor color)
{
    _color = color;
    emit changed();
}

void TextLabel::setFontSize(int size)
{
    _fontSize = size;
    emit changed();
}

void TextLabel::setFontFamily(const QString& family)
{
    _fontFamily = family;
    emit changed();
}

void TextLabel::setPadding(QMargins padding)
{
    _padding = padding;
    emit changed();
}

void TextLabel::setSize(QSizeF size)
{
    _size = size;
    emit changed();
}

void TextLabel::paintContent(QPainter& painter) const
{
    QFont font(_fontFamily);
    font.setPixelSize(qMax(1, _fontSize));
    painter.setFont(font);
    painter.setPen(_color);
    const QPointF topLeft(_padding.left(), _padding.top());
    if (_size.isEmpty()) {
        painter.drawText(QRectF(topLeft, QSizeF(UNBOUNDED, UNBOUNDED)), Qt::AlignLeft | Qt::AlignTop, _text);
        return;
    }
    const QRectF box(topLeft, QSizeF(_size.width() - _padding.left() - _padding.right(),
                                     _size.height() - _padding.top() - _padding.bottom()));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, _text);
}

} // namespace vx::common::whiteBoard
