#pragma once

#include "platform/ui/PaintedWidget.h"

#include <QColor>
#include <QImage>

namespace vx::attendee::webcast {

// A template's own background colour, behind everything it holds.
class SolidColorFill : public platform::ui::PaintedWidget {
public:
    explicit SolidColorFill(QColor colour, QWidget* parent = nullptr);

    QColor color() const { return _colour; }
    void setColor(QColor colour); // keeps the alpha
    qreal alpha() const { return _colour.alphaF(); }
    void setAlpha(qreal alpha);

private:
    QColor _colour;
};

// A template's own background picture: tiled, cut to the template or scaled
// to its width.
class BitmapFill : public platform::ui::PaintedWidget {
public:
    enum class FillMode { None, Repeat, Clip, Scale };

    explicit BitmapFill(QWidget* parent = nullptr);

    const QImage& source() const { return _image; }
    void setSource(const QImage& image);
    FillMode fillMode() const { return _mode; }
    void setFillMode(FillMode mode);

private:
    void paintFill(QPainter& p, const QRect& r) const;

    QImage _image;
    FillMode _mode = FillMode::None;
};

// A dark pane with a line of text over a template's content (buffering,
// desktop sharing); hidden at first, and taps pass through it.
class TextOverlay : public platform::ui::PaintedWidget {
public:
    TextOverlay(const QString& name, const QString& text, QWidget* parent);

private:
    void paintText(QPainter& p, const QRect& r) const;

    QString _text;
};

} // namespace vx::attendee::webcast
