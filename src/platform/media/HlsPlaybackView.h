// The HLS player behind the native extension: a view over the stage that
// plays an HLS address through our media player and answers with the
// extension's status reports. Its rectangle and holes come in native units:
// on screens of 240 dpi or more a unit is two stage pixels, and sizes are
// also scaled by the screen's factor.
#pragma once

#include "platform/media/ExtensionContext.h"

#include <QImage>
#include <QPointer>
#include <QRect>

#include <memory>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::media {

class MediaPlayer;
class VideoView;

struct NativeUnits {
    bool halved = false; // a screen of 240 dpi or more
    double factor = 1;   // the runtime's density over the application's

    static NativeUnits ofScreen(int dpi, double factor) { return {dpi >= 240, factor}; }
    // The primary screen's.
    static NativeUnits current();
    int coordinate(double stage) const;
    int size(double stage) const;
    double stageCoordinate(double native) const { return halved ? native * 2 : native; }
    double stageSize(double native) const;
};

class HlsPlaybackView : public ExtensionContext {
    Q_OBJECT
public:
    // Time reports closer together than this are left out.
    static constexpr double kTimeReportStep = 0.1;

    HlsPlaybackView(QWidget* stage, NativeUnits units);
    ~HlsPlaybackView() override;

    // "setRect", "loadURL", "play", "pauseStream", "stop", "seekTo",
    // "refresh", "destroyNetStream" and "drawToBitmap"; others are ignored.
    void call(const QString& function, const QVariantList& arguments) override;

    // The view that shows the pictures; hidden until a rectangle places it.
    VideoView* view() const;
    MediaPlayer* player() const { return _player.get(); }

private:
    void report(const char* code, const QString& level);
    void setRect(const QVariantList& arguments);
    void connectPlayer();
    void setWantPlay(bool on);

    QPointer<QWidget> _stage;
    NativeUnits _units;
    QPointer<VideoView> _view;
    std::unique_ptr<MediaPlayer> _player;
    bool _wantPlay = false;
    double _startAt = 0;
    double _reportedTime = -1;
    bool _completed = false;
};

} // namespace vx::platform::media

Q_DECLARE_METATYPE(std::shared_ptr<QImage>)
