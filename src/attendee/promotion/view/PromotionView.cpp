/*
 * Shows the player inside a bordered panel and turns a left-button release within its bounds into
 * one CLICK event. Both children let mouse events through, so presses reach the board itself. Each
 * resize insets the player by the border width and lays the border widget over the full area,
 * raised above the player.
 */
#include "attendee/promotion/view/PromotionView.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/PaintedWidget.h"
#include "player/OSMFPlayer.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::promotion {

PromotionView::PromotionView(QWidget* parent)
    : Component(parent), _player(new player::OSMFPlayer(this)), _videoMasker(new platform::ui::PaintedWidget(
          // The border drawn over the player, so that the video never covers it.
          [](QPainter& p, const QRect& r) {
              QPen pen(infra::attendeePalette().windowBorder, PromotionView::BORDER);
              pen.setJoinStyle(Qt::MiterJoin);
              p.setPen(pen);
              // A pen is centred on its path, so insetting by half of the 2 pixels, that is 1,
              // keeps the whole stroke inside the widget.
              const qreal half = PromotionView::BORDER / 2.0;
              p.drawRect(QRectF(r).adjusted(half, half, -half, -half));
          },
          this))
{
    setObjectName(QStringLiteral("promotion"));
    _videoMasker->setObjectName(QStringLiteral("videoMasker"));
    _videoMasker->setAttribute(Qt::WA_TransparentForMouseEvents);
    _videoMasker->setAttribute(Qt::WA_NoSystemBackground);
    // The board takes the press, whatever the player shows.
    _player->setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(sizeHint());
}

PromotionView::~PromotionView() = default;

void PromotionView::setButtonMode(bool on)
{
    _buttonMode = on;
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void PromotionView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    _player->setGeometry(rect().adjusted(BORDER, BORDER, -BORDER, -BORDER));
    _videoMasker->setGeometry(rect());
    _videoMasker->raise();
}

void PromotionView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), infra::attendeePalette().promotionBackground);
}

void PromotionView::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press, even after the pointer has left it;
    // the bounds check lets the user cancel by dragging off.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    dispatchEvent(QString::fromLatin1(CLICK));
}

} // namespace vx::attendee::promotion
