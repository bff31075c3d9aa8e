#include "attendee/conferenceHall/view/components/WebcastTypeButton.h"

#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QPainter>
#include <QPainterPath>

namespace vx::attendee::conferenceHall {

const WebcastTypeButtonStyle& WebcastTypeButtonStyle::standard()
{
    static const WebcastTypeButtonStyle style;
    return style;
}

WebcastTypeButton::WebcastTypeButton(QWidget* parent, const WebcastTypeButtonStyle& style)
    : Component(parent), _st(style), _rectColor(style.notLive), _buttonIcon(SPEAKER_ICON)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

WebcastTypeButton::~WebcastTypeButton() = default;

void WebcastTypeButton::setType(const QString& locationType, const QString& eventStatus)
{
    _buttonIcon = locationType == flashproxy::LocationTypeConstants::MODERATED_CHAT ? CHAT_ICON : SPEAKER_ICON;
    _rectColor = eventStatus == flashproxy::EventStatusConstants::STARTED ? _st.live : _st.notLive;
    update();
}

// The two icons are drawn: a speech bubble for chats, a speaker's head and
// shoulders for the rest.
void WebcastTypeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_rectColor);
    painter.drawRoundedRect(rect(), _st.radius, _st.radius);

    const qreal side = std::min(width(), height()) * _st.glyphShare;
    const QRectF box(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    painter.setBrush(_st.glyph);
    if (_buttonIcon == CHAT_ICON) {
        QPainterPath bubble;
        bubble.addRoundedRect(box.adjusted(0, 0, 0, -side * 0.25), side * 0.2, side * 0.2);
        QPolygonF tail;
        tail << QPointF(box.left() + side * 0.2, box.bottom() - side * 0.3)
             << QPointF(box.left() + side * 0.15, box.bottom())
             << QPointF(box.left() + side * 0.45, box.bottom() - side * 0.3);
        bubble.addPolygon(tail);
        painter.drawPath(bubble.simplified());
    } else {
        painter.drawEllipse(QRectF(box.center().x() - side * 0.2, box.top(), side * 0.4, side * 0.4));
        painter.drawChord(QRectF(box.left(), box.top() + side * 0.5, side, side), 0, 180 * 16);
    }
}

} // namespace vx::attendee::conferenceHall
