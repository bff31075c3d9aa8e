/*
 * Paints a button from a style and fades between the looks of its states. A change of state takes
 * the look drawn at that moment as the start and the style's look for the new state as the goal,
 * then plays an effect that moves the progress from 0 to 1 and asks for a repaint at each step.
 * The current look follows from those three values alone. Label and icon are read from their
 * parts, but the skin measures and draws them itself.
 */
#include "platform/ui/ButtonSkin.h"

#include "platform/ui/Effect.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/StateLook.h"
#include "platform/ui/style/Palette.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vx::platform::ui {

namespace {

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    // With an invalid colour there is nothing to blend, so the result switches at the midpoint:
    // 0.49 still gives the first colour, 0.5 the second.
    if (!a.isValid() || !b.isValid())
        return t < 0.5 ? a : b;
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// The opacity blends along with the colours: from 1.0 to 0.5, a t of 0.5 gives 0.75.
ButtonLook mix(const ButtonLook& a, const ButtonLook& b, qreal t)
{
    return {mix(a.fillTop, b.fillTop, t), mix(a.fillBottom, b.fillBottom, t), mix(a.stroke, b.stroke, t),
            mix(a.text, b.text, t), a.opacity + (b.opacity - a.opacity) * t};
}

} // namespace

const ButtonLook& ButtonStyle::look(const QString& state) const
{
    static const QString selectedSuffix = QStringLiteral("AndSelected");
    if (state.endsWith(selectedSuffix)) {
        // "overAndSelected" is cut to "over", which picks the selected form to try. If that form
        // is not set, the call repeats with "over", which has no suffix left and so ends at the
        // plain looks. An unknown base tries the selected form of "up".
        const QString base = state.chopped(selectedSuffix.size());
        const std::optional<ButtonLook>* selected = base == QLatin1String("over")       ? &overAndSelected
                                                    : base == QLatin1String("down")     ? &downAndSelected
                                                    : base == QLatin1String("disabled") ? &disabledAndSelected
                                                                                        : &upAndSelected;
        return selected->has_value() ? **selected : look(base);
    }
    return lookOfState(state, up, over, down, disabled);
}

const ButtonStyle& ButtonStyle::standard()
{
    // Built on the first call and shared afterwards, so the font, the scaled sizes and the colours
    // are those in force at that moment.
    static const ButtonStyle style = [] {
        ButtonStyle st;
        st.font = textRamp().title(QFont::DemiBold);
        st.padding = scaled(QMargins(12, 6, 12, 6));
        st.radius = scaled(4);
        st.strokeWidth = scaled(1);
        st.iconSpacing = scaled(6);
        st.iconSize = scaled(QSize(16, 16));
        st.minimumSize = scaled(QSize(40, 24));
        st.transitionMs = 120;
        const Palette& c = toolkitPalette();
        st.up = {c.buttonTop, c.buttonBottom, c.buttonStroke, c.text, 1.0};
        st.over = {c.buttonOverTop, c.buttonOverBottom, c.buttonOverStroke, c.text, 1.0};
        st.down = {c.buttonOverBottom, c.buttonOverTop, c.buttonDownStroke, c.textPressed, 1.0};
        st.disabled = {c.buttonTop, c.buttonBottom, c.buttonStroke, c.text, 0.5};
        // A selected button looks pressed, hovered or not. Pressing it shows the hover look
        // instead, since the pressed look would make no visible difference.
        st.upAndSelected = st.down;
        st.overAndSelected = st.down;
        st.downAndSelected = st.over;
        st.disabledAndSelected = ButtonLook{st.down.fillTop, st.down.fillBottom, st.down.stroke, st.down.text, 0.5};
        return st;
    }();
    return style;
}

ButtonSkin::ButtonSkin(const ButtonStyle& style, QWidget* parent)
    : Skin(parent), _st(style), _label(new TextPart(this)), _icon(new IconPart(this)), _from(style.up), _to(style.up)
{
    registerPart(QStringLiteral("labelDisplay"), _label);
    registerPart(QStringLiteral("iconDisplay"), _icon);
}

ButtonSkin::~ButtonSkin() = default;

ButtonLook ButtonSkin::currentLook() const
{
    return _progress >= 1.0 ? _to : mix(_from, _to, _progress);
}

void ButtonSkin::finishAnimating()
{
    // The transition is null until the first change of state that blends.
    if (_transition && _transition->isPlaying())
        _transition->end();
    Skin::finishAnimating();
}

void ButtonSkin::skinStateChanged(const QString& oldState, const QString& newState)
{
    const ButtonLook target = _st.look(newState);
    // The first state a new skin gets is drawn at once.
    if (oldState.isEmpty() || _st.transitionMs <= 0) {
        // Both ends take the target, so the next change starts its fade from this look.
        _from = _to = target;
        _progress = 1.0;
        return;
    }
    // The drawn look must be taken before the goal and the progress are overwritten. If a fade
    // from opacity 1.0 to 0.5 is interrupted halfway, the next one starts at 0.75 and nothing
    // jumps.
    _from = currentLook();
    _to = target;
    _progress = 0.0;
    // One effect serves all later changes. It only runs the progress from 0 to 1, while the looks
    // to blend are in the members, so it can be played again as it is.
    if (!_transition) {
        _transition = Effect::value(0.0, 1.0, _st.transitionMs, [this](qreal t) {
            _progress = t;
            update();
        }, this);
    }
    _transition->play();
}

QSize ButtonSkin::sizeHint() const
{
    const QFontMetrics metrics(_st.font);
    int width = metrics.horizontalAdvance(_label->text());
    int height = metrics.height();
    if (!_icon->icon().isNull()) {
        // The spacing counts only between an icon and a label. At scale 1 in the standard style, a
        // label 50 wide with an icon needs 50 + 16 + 6, and with the padding 96.
        width += _st.iconSize.width() + (_label->text().isEmpty() ? 0 : _st.iconSpacing);
        height = std::max(height, _st.iconSize.height());
    }
    const QSize content(width + _st.padding.left() + _st.padding.right(),
                        height + _st.padding.top() + _st.padding.bottom());
    return content.expandedTo(_st.minimumSize);
}

QSize ButtonSkin::minimumSizeHint() const
{
    // A layout may make the button narrower than its label needs; painting then shortens the text.
    return _st.minimumSize;
}

void ButtonSkin::paintEvent(QPaintEvent*)
{
    const ButtonLook look = currentLook();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(look.opacity);

    // A pen is centred on its path, so the frame moves in by half the stroke. With a stroke of 2
    // on a skin 100 wide, the path runs from 1 to 99 and the line reaches 0 and 100; without this
    // its outer half would be cut off.
    const qreal half = _st.strokeWidth / 2.0;
    const QRectF frame = QRectF(rect()).adjusted(half, half, -half, -half);
    QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
    fill.setColorAt(0, look.fillTop);
    fill.setColorAt(1, look.fillBottom);
    p.setBrush(fill);
    p.setPen(_st.strokeWidth > 0 ? QPen(look.stroke, _st.strokeWidth) : Qt::NoPen);
    p.drawRoundedRect(frame, _st.radius, _st.radius);

    const QRect content = rect().marginsRemoved(_st.padding);
    const QString& text = _label->text();
    const QFontMetrics metrics(_st.font);
    const bool hasIcon = !_icon->icon().isNull();
    const int textWidth = std::min(metrics.horizontalAdvance(text), content.width());
    const int iconWidth = hasIcon ? _st.iconSize.width() + (text.isEmpty() ? 0 : _st.iconSpacing) : 0;
    // Icon and label are centred as one group: in a content width of 100, a label of 50 and an
    // icon of 16 with spacing 6 leave 28, so the group starts 14 in. A group too wide starts at
    // the left edge.
    int x = content.left() + std::max(0, (content.width() - textWidth - iconWidth) / 2);
    if (hasIcon) {
        const QRect iconRect(QPoint(x, content.center().y() - _st.iconSize.height() / 2), _st.iconSize);
        _icon->icon().paint(&p, iconRect);
        x += iconWidth;
    }
    if (!text.isEmpty()) {
        p.setFont(_st.font);
        p.setPen(look.text);
        // QRect::right() is the last pixel inside the rectangle, hence the 1 added to reach the
        // full remaining width.
        const QRect textRect(x, content.top(), content.right() - x + 1, content.height());
        // The full text is measured against the room left beside the icon, because textWidth was
        // capped at the whole content width.
        const bool fits = metrics.horizontalAdvance(text) <= textRect.width();
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                   fits ? text : metrics.elidedText(text, Qt::ElideRight, textRect.width()));
    }
}

} // namespace vx::platform::ui
