#pragma once

#include "common/infra/view/style/AttendeePalette.h"

#include <QColor>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QSizeF>
#include <QMargins>
#include <optional>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

namespace vx::common::whiteBoard {

// Something the board shows: a vector shape or a text label, named by its
// action's shape id (the object name), placed and turned in board units.
class DisplayObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QPointF position() const { return _position; }
    void setPosition(QPointF position);
    // Degrees, clockwise, about the position.
    qreal rotation() const { return _rotation; }
    void setRotation(qreal degrees);

    void paint(QPainter& painter) const;
    // What painting it costs, in points of its outlines.
    virtual int pointCount() const { return 1; }

signals:
    void changed();

protected:
    virtual void paintContent(QPainter& painter) const = 0;

private:
    QPointF _position;
    qreal _rotation = 0;
};

// A shape drawn with line styles, fills and path commands, in the manner of
// a vector drawing surface: each command draws with the line style and fill
// in force when it is given.
class VectorShape : public DisplayObject {
    Q_OBJECT
public:
    struct Piece {
        QPainterPath path;
        std::optional<QPen> pen;
        std::optional<QColor> fill;
    };

    using DisplayObject::DisplayObject;

    void clear();
    void lineStyle(qreal width, QColor color);
    void beginFill(QColor color);
    void endFill();
    void moveTo(qreal x, qreal y);
    void lineTo(qreal x, qreal y);
    // Negative extents reach left or up from (x, y).
    void drawRect(qreal x, qreal y, qreal width, qreal height);
    void drawRoundRect(qreal x, qreal y, qreal width, qreal height, qreal ellipseWidth, qreal ellipseHeight);
    void drawEllipse(qreal x, qreal y, qreal width, qreal height);
    void drawCircle(qreal x, qreal y, qreal radius);

    // Multiplies its colours with what lies beneath, as a highlighter does.
    bool isMultiply() const { return _multiply; }
    void setMultiply(bool multiply);

    // What it draws, the path still open included.
    QList<Piece> pieces() const;
    // The line style in force (none before the first).
    const std::optional<QPen>& pen() const { return _pen; }
    // The area the shape covers in its own frame.
    QRectF bounds() const;
    int pointCount() const override;

protected:
    void paintContent(QPainter& painter) const override;

private:
    void closePath();
    void add(QPainterPath path);

    QList<Piece> _pieces;
    std::optional<QPen> _pen;
    std::optional<QColor> _fill;
    QPainterPath _open;
    bool _hasOpen = false;
    bool _multiply = false;
};

// A text the board shows, with its colour, font and padding.
class TextLabel : public DisplayObject {
    Q_OBJECT
public:
    using DisplayObject::DisplayObject;

    const QString& text() const { return _text; }
    void setText(const QString& text);
    QColor color() const { return _color; }
    void setColor(QColor color);
    int fontSize() const { return _fontSize; }
    void setFontSize(int size);
    const QString& fontFamily() const { return _fontFamily; }
    void setFontFamily(const QString& family);
    QMargins padding() const { return _padding; }
    void setPadding(QMargins padding);
    // An empty size lets the text run as long as it is.
    QSizeF size() const { return _size; }
    void setSize(QSizeF size);

protected:
    void paintContent(QPainter& painter) const override;

private:
    QString _text;
    QColor _color = infra::attendeePalette().whiteBoardInk;
    int _fontSize = 12;
    QString _fontFamily;
    QMargins _padding;
    QSizeF _size;
};

} // namespace vx::common::whiteBoard
