/*
 * Paints the backgrounds and text panes of the templates. Each class hands its base a paint
 * function that reads the members at paint time, so a setter only stores its value and calls
 * update(). None of them takes mouse events.
 */
#include "attendee/webcast/infra/view/templates/TemplateFills.h"

#include "attendee/webcast/infra/view/templates/WebcastTemplateStyle.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"

#include <QPainter>

namespace vx::attendee::webcast {

SolidColorFill::SolidColorFill(QColor colour, QWidget* parent)
    : PaintedWidget([this](QPainter& p, const QRect& r) { p.fillRect(r, _colour); }, parent), _colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SolidColorFill::setColor(QColor colour)
{
    // The alpha passed in is dropped: a fill at alpha 0.5 given an opaque red becomes red at 0.5.
    // Only setAlpha changes it.
    colour.setAlphaF(_colour.alphaF());
    _colour = colour;
    update();
}

void SolidColorFill::setAlpha(qreal alpha)
{
    _colour.setAlphaF(float(alpha));
    update();
}

BitmapFill::BitmapFill(QWidget* parent)
    : PaintedWidget([this](QPainter& p, const QRect& r) { paintFill(p, r); }, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BitmapFill::setSource(const QImage& image)
{
    _image = image;
    update();
}

void BitmapFill::setFillMode(FillMode mode)
{
    _mode = mode;
    update();
}

void BitmapFill::paintFill(QPainter& p, const QRect& r) const
{
    if (_image.isNull())
        return;
    switch (_mode) {
    case FillMode::Repeat:
        p.drawTiledPixmap(r, QPixmap::fromImage(_image));
        break;
    case FillMode::Scale:
        // Stretches the picture to the whole rectangle without keeping its proportions: 100 by 100
        // drawn into 200 by 100 comes out twice as wide.
        p.drawImage(r, _image);
        break;
    case FillMode::Clip:
    case FillMode::None:
        p.drawImage(QPoint(0, 0), _image);
        break;
    }
}

// The explicit hide() keeps the pane hidden when its parent is shown, until it is shown itself.
TextOverlay::TextOverlay(const QString& name, const QString& text, QWidget* parent)
    : PaintedWidget([this](QPainter& p, const QRect& r) { paintText(p, r); }, parent), _text(text)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TextOverlay::paintText(QPainter& p, const QRect& r) const
{
    p.fillRect(r, infra::attendeePalette().templateToolTipGround);
    p.setPen(infra::attendeePalette().templateToolTipText);
    p.setFont(WebcastTemplateStyle::standard().tipFont);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, _text);
}

} // namespace vx::attendee::webcast
