#include "attendee/conferenceHall/view/components/WebcastTypeButton.h"

#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QPainter>

namespace vx::attendee::conferenceHall {

const WebcastTypeButtonStyle& WebcastTypeButtonStyle::standard()
{
    static const WebcastTypeButtonStyle style = [] {
        WebcastTypeButtonStyle s;
        s.chat = platform::ui::Icon(platform::ui::Icon::assetPath(WebcastTypeButton::CHAT_ICON), s.glyph);
        s.speaker = platform::ui::Icon(platform::ui::Icon::assetPath(WebcastTypeButton::SPEAKER_ICON), s.glyph);
        return s;
    }();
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

// A speech bubble for chats, a speaker's head and shoulders for the rest, on
// the ground of the webcast's status.
void WebcastTypeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_rectColor);
    painter.drawRoundedRect(rect(), _st.radius, _st.radius);

    const qreal side = std::min(width(), height()) * _st.glyphShare;
    const QRectF box(QPointF(width() / 2.0 - side / 2, height() / 2.0 - side / 2), QSizeF(side, side));
    (_buttonIcon == CHAT_ICON ? _st.chat : _st.speaker).paint(painter, box);
}

} // namespace vx::attendee::conferenceHall
