#include "attendee/infra/view/skins/AttendeeButtonSkins.h"

#include "attendee/infra/view/skins/GroupOpacity.h"
#include "platform/ui/Icon.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace vx::attendee {

using namespace platform::ui;

StackedButtonSkin::StackedButtonSkin(const StackedButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _label(new TextPart(this))
{
    registerPart(QStringLiteral("labelDisplay"), _label);
}

QSize StackedButtonSkin::sizeHint() const
{
    const QFontMetrics metrics(_st.font);
    // The label's exact width rounded up, and the stroke, which lies inside the body around the padded text.
    const int text = int(std::ceil(QFontMetricsF(_st.font).horizontalAdvance(_label->text())));
    const QSize content(text + _st.padding.left() + _st.padding.right() + _st.strokeWidth,
                        metrics.height() + _st.padding.top() + _st.padding.bottom() + _st.shadowOffset);
    return content.expandedTo(_st.minimumSize);
}

QSize StackedButtonSkin::minimumSizeHint() const
{
    return _st.minimumSize;
}

void StackedButtonSkin::paintEvent(QPaintEvent*)
{
    const StackedButtonLook& look = currentLook();
    paintAtOpacity(this, look.opacity, [&](QPainter& p) { paintLayers(p, look); });
}

void StackedButtonSkin::paintLayers(QPainter& p, const StackedButtonLook& look) const
{

    const qreal half = _st.strokeWidth / 2.0;
    const QRectF body = QRectF(rect()).adjusted(half, half, -half, -half - _st.shadowOffset);
    p.setPen(Qt::NoPen);
    p.setBrush(look.shadow);
    p.drawRoundedRect(body.translated(0, _st.shadowOffset), _st.radius, _st.radius);

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, look.stop1);
    fill.setColorAt(1, look.stop2);
    p.setBrush(fill);
    p.setPen(_st.strokeWidth > 0 ? QPen(look.stroke, _st.strokeWidth) : QPen(Qt::NoPen));
    p.drawRoundedRect(body, _st.radius, _st.radius);

    // The gloss covers the upper half of the body.
    QRectF gloss = body.adjusted(_st.glossInset, _st.glossInset, -_st.glossInset, 0);
    gloss.setHeight(body.height() / 2 - _st.glossInset);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, look.stop3);
    shine.setColorAt(1, look.stop4);
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    const qreal innerRadius = std::max(0, _st.radius - _st.glossInset);
    p.drawRoundedRect(gloss, innerRadius, innerRadius);

    const QString& text = _label->text();
    if (text.isEmpty())
        return;
    p.setFont(_st.font);
    p.setPen(look.label);
    const QRectF content = body.marginsRemoved(_st.padding);
    // Measured as sizeHint() measures, so that a button at its own size shows its label whole.
    const bool fits = QFontMetricsF(_st.font).horizontalAdvance(text) <= content.width();
    p.drawText(content, Qt::AlignCenter | (fits ? Qt::TextDontClip : 0),
               fits ? text : QFontMetrics(_st.font).elidedText(text, Qt::ElideRight, int(content.width())));
}

BigListArrowButtonSkin::BigListArrowButtonSkin(bool pointsLeft, const BigListArrowStyle& style, QWidget* parent)
    : Skin(parent), _pointsLeft(pointsLeft), _st(style)
{
    setSkinState(QStringLiteral("disabled"));
}

qreal BigListArrowButtonSkin::currentOpacity() const
{
    return skinState() == QLatin1String("disabled") ? _st.disabledOpacity : 1.0;
}

void BigListArrowButtonSkin::paintEvent(QPaintEvent*)
{
    paintAtOpacity(this, currentOpacity(), [this](QPainter& p) {
        p.fillRect(rect(), _st.background);
        // The chevron is a share of the height high; its file leaves room for the pen.
        const qreal side = height() * _st.heightShare + _st.strokeWidth;
        QRectF target(0, 0, side, side);
        target.moveCenter(QRectF(rect()).center());
        (_pointsLeft ? _st.left : _st.right).tinted(_st.arrow).paint(p, target);
    });
}

DropDownListButtonAttendeeSkin::DropDownListButtonAttendeeSkin(const DropDownListButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style)
{
}

void DropDownListButtonAttendeeSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height());
    QRectF target(0, 0, side, side);
    target.moveCenter(QRectF(rect()).center());
    _st.arrowIcon.tinted(_st.arrow).paint(p, target);
}

} // namespace vx::attendee
