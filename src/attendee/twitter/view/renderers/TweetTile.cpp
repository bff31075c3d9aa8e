/*
 * Paints the hover ground of a text-only tweet row: the enter and leave handlers flip one flag and
 * ask for a repaint, which reads it.
 */
#include "attendee/twitter/view/renderers/TweetTile.h"

#include "attendee/twitter/view/components/TwitterStyle.h"

#include <QPainter>

namespace vx::attendee::twitter {

TweetTile::TweetTile(QWidget* parent) : TwitterItemRenderer(parent)
{
    setObjectName(QStringLiteral("TweetTile"));
}

void TweetTile::paintEvent(QPaintEvent* event)
{
    // This block ends its painter before the base opens another, since a widget takes one active
    // painter at a time.
    if (_hovered) {
        QPainter painter(this);
        painter.fillRect(rect(), TwitterStyle::standard().tileHover);
    }
    TwitterItemRenderer::paintEvent(event);
}

void TweetTile::enterEvent(QEnterEvent* event)
{
    TwitterItemRenderer::enterEvent(event);
    _hovered = true;
    update();
}

void TweetTile::leaveEvent(QEvent* event)
{
    TwitterItemRenderer::leaveEvent(event);
    _hovered = false;
    update();
}

} // namespace vx::attendee::twitter
