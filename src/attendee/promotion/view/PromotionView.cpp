#include "attendee/promotion/view/PromotionView.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "player/OSMFPlayer.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee::promotion {

namespace {

// The border drawn over the player, so that the video never covers it.
class BoardBorder : public QWidget {
public:
    explicit BoardBorder(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("videoMasker"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(infra::attendeePalette().windowBorder, PromotionView::BORDER);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        const qreal half = PromotionView::BORDER / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
};

} // namespace

PromotionView::PromotionView(QWidget* parent)
    : Component(parent), _player(new player::OSMFPlayer(this)), _videoMasker(new BoardBorder(this))
{
    setObjectName(QStringLiteral("promotion"));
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
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    dispatchEvent(QString::fromLatin1(CLICK));
}

} // namespace vx::attendee::promotion
