#include "attendee/infra/view/skins/ColorableButtonSkins.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/skins/GroupOpacity.h"

#include <QFontMetrics>
#include <QPainter>

namespace vx::attendee {

using namespace platform::ui;

ColorableSkinBase::ColorableSkinBase(const ColorableButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _label(new TextPart(this))
{
    registerPart(QStringLiteral("labelDisplay"), _label);
}

ColorableSkinBase::Layers ColorableSkinBase::currentLayers() const
{
    QString state = skinState();
    if (state.endsWith(QLatin1String("AndSelected")))
        state.chop(int(qstrlen("AndSelected")));
    Layers layers{.base = QColor::fromRgb(hostBackgroundColor() & 0xFFFFFF),
                  .firstFill = _st.firstFill,
                  .secondFill = _st.secondFill};
    if (state == QLatin1String("over")) {
        layers.overlay = _st.hover;
    } else if (state == QLatin1String("down")) {
        layers.overlay = _st.pressed;
        layers.firstFill = _st.firstFillDown;
        layers.secondFill = _st.secondFillDown;
    } else if (state == QLatin1String("disabled")) {
        layers.opacity = _st.disabledOpacity;
    }
    return layers;
}

QSize ColorableSkinBase::sizeHint() const
{
    const QFontMetrics metrics(_st.font);
    return QSize(metrics.horizontalAdvance(_label->text()) + _st.padding.left() + _st.padding.right(),
                 metrics.height() + _st.padding.top() + _st.padding.bottom())
        .expandedTo(_st.minimumSize);
}

QSize ColorableSkinBase::minimumSizeHint() const
{
    return _st.minimumSize;
}

void ColorableSkinBase::paintEvent(QPaintEvent*)
{
    const Layers layers = currentLayers();
    paintAtOpacity(this, layers.opacity, [&](QPainter& p) { paintLayers(p, layers); });
}

void ColorableSkinBase::paintLayers(QPainter& p, const Layers& layers) const
{
    p.setPen(Qt::NoPen);

    const QRectF outer(rect());
    p.setBrush(_st.frame);
    p.drawRoundedRect(outer, _st.radius, _st.radius);
    const QRectF inner = outer.adjusted(_st.frameWidth, _st.frameWidth, -_st.frameWidth, -_st.frameWidth);
    p.setBrush(layers.base);
    p.drawRect(inner);
    QRectF upper = inner;
    upper.setHeight(inner.height() / 2);
    const QRectF lower = inner.adjusted(0, upper.height(), 0, 0);
    p.setBrush(layers.secondFill);
    p.drawRect(upper);
    p.setBrush(layers.firstFill);
    p.drawRect(lower);
    if (layers.overlay.isValid()) {
        p.setBrush(layers.overlay);
        p.drawRect(inner);
    }

    const QString& text = _label->text();
    if (text.isEmpty())
        return;
    p.setFont(_st.font);
    p.setPen(_st.label);
    const QRectF content = outer.marginsRemoved(_st.padding);
    p.drawText(content, Qt::AlignCenter,
               QFontMetrics(_st.font).elidedText(text, Qt::ElideRight, int(content.width())));
}

uint ColorableButtonSkin::hostBackgroundColor() const
{
    const auto* host = qobject_cast<const ButtonAttendee*>(hostComponent());
    return host ? host->backgroundColor() : 0;
}

uint ColorableToggleButtonSkin::hostBackgroundColor() const
{
    const auto* host = qobject_cast<const ToggleButtonAttendee*>(hostComponent());
    return host ? host->backgroundColor() : 0;
}

uint ColorableCalloutButtonSkin::hostBackgroundColor() const
{
    const auto* host = qobject_cast<const ButtonAttendee*>(hostComponent());
    if (host && (host->backgroundColor() & 0xFFFFFF) != 0)
        _applied = host->backgroundColor() & 0xFFFFFF;
    return _applied;
}

} // namespace vx::attendee
