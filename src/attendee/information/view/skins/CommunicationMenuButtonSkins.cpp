/*
 * Paints the communication menu's button by hand: a rounded frame, the live mark when online, the
 * label text and a chevron. The online flag is fixed at construction, while the skin state changes
 * with use; together they choose colours, opacity and chevron. sizeHint and paintEvent walk
 * through the same row of widths from left to right, so a change of spacing has to be made in
 * both.
 */
#include "attendee/information/view/skins/CommunicationMenuButtonSkins.h"

#include "platform/ui/Icon.h"

#include <QPainter>

namespace vx::attendee::information {

// The style is held by reference and not copied, so it must outlive the skin.
CommunicationMenuButtonSkin::CommunicationMenuButtonSkin(bool online, const CommunicationMenuButtonStyle& style,
                                                         QWidget* parent)
    : Skin(parent), _online(online), _st(style), _label(new platform::ui::TextPart(this))
{
    registerPart(QStringLiteral("labelDisplay"), _label);
    // The text is drawn in paintEvent, so a change of the label shows only after a repaint.
    connect(_label, &platform::ui::TextPart::changed, this, [this] { update(); });
}

platform::ui::Icon CommunicationMenuButtonSkin::chevronDisplay() const
{
    return isSelectedState() ? _st.chevronDown : _st.chevronUp;
}

// Only an online button fades under the pointer; an offline one stays at full opacity in every
// state.
qreal CommunicationMenuButtonSkin::frameOpacity() const
{
    const bool over = skinState() == QLatin1String("over") || skinState() == QLatin1String("overAndSelected");
    return _online && over ? _st.overOpacity : 1.0;
}

QSize CommunicationMenuButtonSkin::sizeHint() const
{
    // The left padding also serves as the gap after the live mark and before the chevron. With
    // paddings of 10, a mark of 16, a text of 60 and a chevron of 12, the width is 128 online and
    // 102 offline.
    const QFontMetrics metrics(_st.font);
    const int live = _online ? _st.liveIcon + _st.padding.left() : 0;
    return {_st.padding.left() + live + metrics.horizontalAdvance(_label->text()) + _st.padding.left() + _st.chevron
                + _st.padding.right(),
            metrics.height() + _st.padding.top() + _st.padding.bottom()};
}

void CommunicationMenuButtonSkin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the rectangle shrinks by half the frame width to keep the
    // whole stroke inside the widget: a frame of 2 moves each side in by 1.
    const qreal half = _st.frameWidth / 2.0;
    const QRectF body = QRectF(rect()).adjusted(half, half, -half, -half);
    p.setOpacity(frameOpacity());
    p.setBrush(_st.fill);
    p.setPen(QPen(_online ? _st.onlineFrame : _st.offlineFrame, _st.frameWidth));
    p.drawRoundedRect(body, _st.radius, _st.radius);
    if (!_online) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(_st.offlineInner, 1));
        // The inner line follows the frame inside it: with a frame width of 2 it lies 2 further in
        // than the frame's path.
        p.drawRoundedRect(body.adjusted(half + 1, half + 1, -half - 1, -half - 1), _st.radius, _st.radius);
    }
    // Hovering fades the frame only; the mark, text and chevron are drawn at full opacity.
    p.setOpacity(1.0);
    qreal x = _st.padding.left();
    if (_online) {
        _st.liveMark.tinted(_st.live).paint(p, QRectF(x, (height() - _st.liveIcon) / 2.0, _st.liveIcon, _st.liveIcon));
        x += _st.liveIcon + _st.padding.left();
    }
    const QRectF chevron(width() - _st.padding.right() - _st.chevron, (height() - _st.chevron) / 2.0, _st.chevron,
                         _st.chevron);
    p.setFont(_st.font);
    p.setPen(_st.text);
    // The text gets what is left before the chevron. In a very narrow button that would be
    // negative, so it stops at zero.
    p.drawText(QRectF(x, 0, std::max<qreal>(0, chevron.left() - x), height()), Qt::AlignLeft | Qt::AlignVCenter,
               _label->text());
    chevronDisplay().tinted(_st.text).paint(p, chevron);
}

} // namespace vx::attendee::information
