#include "platform/media/VideoView.h"

#include "platform/media/MediaPlayer.h"

#include <QPaintEvent>
#include <QPainter>

namespace vx::platform::media {

const VideoViewStyle& VideoViewStyle::standard()
{
    static const VideoViewStyle style;
    return style;
}

VideoView::VideoView(QWidget* parent, const VideoViewStyle& style)
    : Component(parent)
    , _st(style)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

VideoView::~VideoView() = default;

MediaPlayer* VideoView::player() const
{
    return _player;
}

void VideoView::setPlayer(MediaPlayer* player)
{
    disconnect(_connection);
    _player = player;
    _frame = player ? player->currentFrame() : QImage();
    if (player)
        _connection = connect(player, &MediaPlayer::videoFrame, this, [this](const QImage& frame) { setFrame(frame); });
    update();
}

void VideoView::setFrame(const QImage& frame)
{
    // A picture of the same size lands where the last one did: the bars
    // around it stay as drawn.
    const bool sameSize = !_frame.isNull() && frame.size() == _frame.size();
    _frame = frame;
    if (sameSize)
        update(frameRect());
    else
        update();
}

void VideoView::setSmoothing(bool on)
{
    if (on != _smoothing) {
        _smoothing = on;
        update();
    }
}

QRect VideoView::fit(QSize picture, QRect area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const QSize size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
}

QRect VideoView::frameRect() const
{
    return fit(_frame.size(), rect());
}

void VideoView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    drawInPlace(p, event->rect());
}

void VideoView::drawInPlace(QPainter& p, const QRect& part) const
{
    const QRect target = frameRect();
    // The bars around a picture of another aspect, where the part reaches them.
    if (!target.contains(part))
        for (const QRect& bar : QRegion(part).subtracted(target))
            p.fillRect(bar, _st.background);
    if (!target.isEmpty()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, _smoothing);
        p.drawImage(target, _frame);
    }
}

} // namespace vx::platform::media
