#include "attendee/webcast/infra/view/templates/TemplateFills.h"

#include "attendee/webcast/infra/view/templates/WebcastTemplateStyle.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"

#include <QPainter>

namespace vx::attendee::webcast {

SolidColorFill::SolidColorFill(QColor colour, QWidget* parent) : QWidget(parent), _colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SolidColorFill::setColor(QColor colour)
{
    colour.setAlphaF(_colour.alphaF());
    _colour = colour;
    update();
}

void SolidColorFill::setAlpha(qreal alpha)
{
    _colour.setAlphaF(float(alpha));
    update();
}

void SolidColorFill::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), _colour);
}

BitmapFill::BitmapFill(QWidget* parent) : QWidget(parent)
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

void BitmapFill::paintEvent(QPaintEvent*)
{
    if (_image.isNull())
        return;
    QPainter p(this);
    switch (_mode) {
    case FillMode::Repeat:
        p.drawTiledPixmap(rect(), QPixmap::fromImage(_image));
        break;
    case FillMode::Scale:
        p.drawImage(rect(), _image);
        break;
    case FillMode::Clip:
    case FillMode::None:
        p.drawImage(QPoint(0, 0), _image);
        break;
    }
}

TextOverlay::TextOverlay(const QString& name, const QString& text, QWidget* parent) : QWidget(parent), _text(text)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TextOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), infra::attendeePalette().templateToolTipGround);
    p.setPen(infra::attendeePalette().templateToolTipText);
    p.setFont(WebcastTemplateStyle::standard().tipFont);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, _text);
}

} // namespace vx::attendee::webcast
