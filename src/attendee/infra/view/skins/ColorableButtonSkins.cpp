#include "attendee/infra/view/skins/ColorableButtonSkins.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/skins/GroupOpacity.h"
#include "common/infra/view/style/AttendeePalette.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QVariant>
#include <cmath>
#include <optional>

namespace vx::attendee {

using namespace platform::ui;

namespace {

// A `color` style as a number: numbers as they are, texts written in hex
// ("0x" or "#") or in decimal; none for anything else.
std::optional<uint> colorNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        uint number = 0;
        if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            number = text.mid(2).toUInt(&ok, 16);
        else if (text.startsWith(u'#'))
            number = text.mid(1).toUInt(&ok, 16);
        else
            number = text.toUInt(&ok, 10);
        return ok ? std::optional<uint>(number & 0xFFFFFF) : std::nullopt;
    }
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    return ok ? std::optional<uint>(uint(number) & 0xFFFFFF) : std::nullopt;
}

// The colour a `color` style names; a text that names none is black, as an
// unreadable colour style is.
QColor colorOf(const QVariant& value)
{
    if (const auto number = colorNumber(value))
        return QColor::fromRgb(*number);
    const QColor named = QColor::fromString(value.toString().trimmed());
    return named.isValid() ? QColor(named.rgb()) : infra::attendeePalette().colorableButtonBase;
}

} // namespace

ColorableSkinBase::ColorableSkinBase(const ColorableButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _label(new TextPart(this)), _labelColor(style.label)
{
    registerPart(QStringLiteral("labelDisplay"), _label);
}

ColorableSkinBase::Layers ColorableSkinBase::currentLayers() const
{
    QString state = skinState();
    if (state.endsWith(QLatin1String("AndSelected")))
        state.chop(int(qstrlen("AndSelected")));
    const QVariant color = hostComponent() ? hostComponent()->property("colorStyle") : QVariant();
    if (copiesLabelColor(color))
        _labelColor = colorOf(color);
    Layers layers{.base = QColor::fromRgb(hostBackgroundColor() & 0xFFFFFF),
                  .firstFill = _st.firstFill,
                  .secondFill = _st.secondFill,
                  .label = _labelColor};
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
    // The label's exact width, rounded up: a rounded-down one would cut its last pixels.
    const QFontMetricsF metrics(_st.font);
    return QSize(int(std::ceil(metrics.horizontalAdvance(_label->text()))) + _st.padding.left() + _st.padding.right(),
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
    p.setPen(layers.label);
    const QRectF content = outer.marginsRemoved(_st.padding);
    // Measured as sizeHint() measures, so that a button at its own size shows
    // its label whole.
    const bool fits = QFontMetricsF(_st.font).horizontalAdvance(text) <= content.width();
    p.drawText(content, Qt::AlignCenter | (fits ? Qt::TextDontClip : 0),
               fits ? text : QFontMetrics(_st.font).elidedText(text, Qt::ElideRight, int(content.width())));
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

bool ColorableCalloutButtonSkin::copiesLabelColor(const QVariant& color) const
{
    if (!color.isValid())
        return false;
    if (color.typeId() == QMetaType::QString && color.toString().isEmpty())
        return false;
    return colorNumber(color).value_or(1) != 0;
}

} // namespace vx::attendee
