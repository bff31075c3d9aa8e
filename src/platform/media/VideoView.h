// Shows a player's pictures: the latest one, scaled to fit the view with its
// aspect kept, on the style's background.
#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/StageHost.h"
#include "platform/ui/style/Palette.h"

#include <QColor>
#include <QImage>
#include <QPointer>

namespace vx::platform::media {

class MediaPlayer;

struct VideoViewStyle {
    QColor background = ui::toolkitPalette().videoBackground; // around a picture of another aspect, and before the first

    static const VideoViewStyle& standard();
};

class VideoView : public ui::Component, public ui::DrawnInPlace {
    Q_OBJECT
public:
    explicit VideoView(QWidget* parent = nullptr, const VideoViewStyle& style = VideoViewStyle::standard());
    ~VideoView() override;

    // Shows this player's pictures from now on; nothing stops showing them.
    void setPlayer(MediaPlayer* player);
    MediaPlayer* player() const;
    void setFrame(const QImage& frame);
    const QImage& frame() const { return _frame; }
    // Smooth scaling, at a price in drawing time.
    void setSmoothing(bool on);
    bool smoothing() const { return _smoothing; }
    // Where the picture lands in the view.
    QRect frameRect() const;
    // The picture's size fitted into the area, aspect kept, centred.
    static QRect fit(QSize picture, QRect area);

    void drawInPlace(QPainter& painter, const QRect& part) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const VideoViewStyle& _st;
    QPointer<MediaPlayer> _player;
    QMetaObject::Connection _connection;
    QImage _frame;
    bool _smoothing = false;
};

} // namespace vx::platform::media
