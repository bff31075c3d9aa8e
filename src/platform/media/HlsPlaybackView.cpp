/*
 * Turns named calls into operations on one media player, and the player's signals into status
 * pairs of a code and a level. call() is the way in; the handlers wired by connectPlayer() are the
 * way back, and both sides answer through report(). The two meet in a few fields: loadURL sets the
 * start position and clears the time filter and the completion mark, and the signal handlers read
 * them. setRect() works on the view alone, turning native units into stage pixels before it places
 * and masks it.
 */
#include "platform/media/HlsPlaybackView.h"

#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoView.h"
#include "platform/runtime/DeviceProfile.h"

#include <QPainter>
#include <QRegion>
#include <QUrl>
#include <QWidget>

#include <cmath>

namespace vx::platform::media {

NativeUnits NativeUnits::current()
{
    // Halving is decided from the raw dpi, the factor from the ratio of the dpi to its density
    // class. If either number is not positive the factor falls back to 1, which also avoids a
    // division by zero.
    const runtime::DeviceProfile device = runtime::DeviceProfile::current();
    const int dpi = device.screenDPI;
    const int appDpi = runtime::DeviceProfile::standardDensityClass(dpi);
    return ofScreen(dpi, dpi > 0 && appDpi > 0 ? double(dpi) / appDpi : 1.0);
}

int NativeUnits::coordinate(double stage) const
{
    // Rounds up: on a halved screen a stage position of 101 is 50.5 and becomes 51.
    return int(std::ceil(halved ? stage / 2 : stage));
}

int NativeUnits::size(double stage) const
{
    return int(std::ceil(halved ? stage / 2 * factor : stage * factor));
}

double NativeUnits::stageSize(double native) const
{
    // A factor of zero or less counts as 1 to keep the division defined. Apart from rounding this
    // undoes size(): halved with a factor of 1.5, a stage size of 100 becomes 75, and 75 * 2 / 1.5
    // is 100 again.
    const double f = factor > 0 ? factor : 1;
    return halved ? native * 2 / f : native / f;
}

HlsPlaybackView::HlsPlaybackView(QWidget* stage, NativeUnits units)
    : _stage(stage)
    , _units(units)
    , _view(new VideoView(stage))
    , _player(std::make_unique<MediaPlayer>())
{
    _view->hide();
    // The view gets a plain pointer; the player stays owned by _player.
    _view->setPlayer(_player.get());
    _player->setAutoPlay(false);
    connectPlayer();
}

HlsPlaybackView::~HlsPlaybackView()
{
    _player.reset();
    // The QPointer is null if the view was already deleted elsewhere, and deleting null does
    // nothing.
    delete _view.data();
}

VideoView* HlsPlaybackView::view() const
{
    return _view;
}

void HlsPlaybackView::report(const char* code, const QString& level)
{
    emit status(QString::fromLatin1(code), level);
}

void HlsPlaybackView::connectPlayer()
{
    MediaPlayer* p = _player.get();
    connect(p, &MediaPlayer::stateChanged, this, [this](MediaPlayerState state) {
        switch (state) {
        case MediaPlayerState::Playing:
            _completed = false;
            report("STATE_CHANGED_EVENT", QStringLiteral("PLAYING"));
            break;
        case MediaPlayerState::Paused:
            report("STATE_CHANGED_EVENT", QStringLiteral("PAUSED"));
            break;
        case MediaPlayerState::Buffering:
            report("STATE_CHANGED_EVENT", QStringLiteral("BUFFERING"));
            break;
        case MediaPlayerState::PlaybackError:
            report("STATE_CHANGED_EVENT", QStringLiteral("PLAYBACK_ERROR"));
            break;
        case MediaPlayerState::Ready:
            // After the end, a Ready is kept back until Playing, seekTo or loadURL clears the
            // mark, so that COMPLETE is not followed by a READY.
            if (!_completed)
                report("STATE_CHANGED_EVENT", QStringLiteral("READY"));
            break;
        default:
            break;
        }
    });
    connect(p, &MediaPlayer::canPlayChanged, this, [this](bool canPlay) {
        // The start position waits for this moment because loadURL only stores it; zero or less
        // means no seek.
        if (!canPlay)
            return;
        report("LOAD_STATE_CHANGED_EVENT", QStringLiteral("PLAYABLE"));
        if (_startAt > 0)
            _player->seek(_startAt);
    });
    connect(p, &MediaPlayer::durationChanged, this, [this](double seconds) {
        if (seconds > 0)
            report("DURATION_UPDATED_EVENT", QString::number(seconds));
    });
    connect(p, &MediaPlayer::mediaSizeChanged, this,
            [this](QSize size) { report("MEDIA_HEIGHT_CHANGED", QString::number(size.height())); });
    connect(p, &MediaPlayer::currentTimeChanged, this, [this](double seconds) {
        // A negative _reportedTime means nothing was reported since the load, so the first time
        // passes. After a report at 2.0, 2.05 is left out and 2.15 goes through; the absolute
        // difference lets a jump backwards through as well.
        if (_reportedTime >= 0 && std::abs(seconds - _reportedTime) < kTimeReportStep)
            return;
        _reportedTime = seconds;
        report("TIME_CHANGED_EVENT", QString::number(seconds));
    });
    connect(p, &MediaPlayer::complete, this, [this] {
        _completed = true;
        setWantPlay(false);
        // Reported past the step filter, so that the final position arrives before COMPLETE even
        // when it is within a step of the last report.
        report("TIME_CHANGED_EVENT", QString::number(_player->currentTime()));
        report("STATE_CHANGED_EVENT", QStringLiteral("COMPLETE"));
    });
    connect(p, &MediaPlayer::mediaError, this,
            [this](const QString& message) { report("INFO_EVENT", QStringLiteral("error: ") + message); });
}

void HlsPlaybackView::setWantPlay(bool on)
{
    _wantPlay = on;
    _player->setAutoPlay(on);
}

void HlsPlaybackView::setRect(const QVariantList& a)
{
    if (!_view || !_stage || a.size() < 4)
        return;
    // Values are read through their string form, so numbers and numeric strings both work. Text
    // that is no number reads as 0, which for a width or height hides the view.
    const double x = a[0].toString().toDouble(), y = a[1].toString().toDouble();
    const double w = a[2].toString().toDouble(), h = a[3].toString().toDouble();
    if (w <= 0 || h <= 0) {
        _view->hide();
        return;
    }
    // Positions are only doubled, while sizes are also divided by the factor: halved with a factor
    // of 1.5, x 10 becomes 20 and a width of 300 becomes 400.
    const QRect area(int(_units.stageCoordinate(x)), int(_units.stageCoordinate(y)), int(std::lround(_units.stageSize(w))),
                     int(std::lround(_units.stageSize(h))));
    // The mask counts from the view's own corner, but holes come in stage positions, hence the
    // shift: with the view at (20, 40), a hole at (50, 60) is cut at (30, 20). Without a fifth
    // argument the list is empty and nothing is cut.
    QRegion shown(QRect(QPoint(0, 0), area.size()));
    for (const QRect& hole : a.value(4).value<QList<QRect>>()) {
        const QRect stageHole(int(_units.stageCoordinate(hole.x())), int(_units.stageCoordinate(hole.y())),
                              int(std::lround(_units.stageSize(hole.width()))),
                              int(std::lround(_units.stageSize(hole.height()))));
        shown -= stageHole.translated(-area.topLeft());
    }
    _view->setGeometry(area);
    _view->setMask(shown);
    _view->show();
    _view->raise();
}

void HlsPlaybackView::call(const QString& function, const QVariantList& a)
{
    if (function == u"setRect") {
        setRect(a);
    } else if (function == u"loadURL") {
        // value() gives an empty variant for a missing argument, so a short list means a start at
        // 0. All three fields are reset before the address is opened, so that signals of the new
        // address do not meet the state of the last one.
        _startAt = a.value(5).toString().toDouble();
        _reportedTime = -1;
        _completed = false;
        report("INFO_EVENT", QStringLiteral("loadURL ") + a.value(0).toString());
        _player->openAddress(QUrl(a.value(0).toString()));
    } else if (function == u"play") {
        // Asked before the address can play, it plays once it can.
        setWantPlay(true);
        _player->play();
    } else if (function == u"pauseStream") {
        setWantPlay(false);
        _player->pause();
    } else if (function == u"stop") {
        setWantPlay(false);
        _player->stop();
        // Reported here because the state handler passes over every state it does not list, and
        // stopped is not among them.
        report("STATE_CHANGED_EVENT", QStringLiteral("STOPPED"));
    } else if (function == u"seekTo") {
        // Leaving the end by a seek lets the next Ready be reported again.
        _completed = false;
        _player->seek(a.value(0).toDouble());
    } else if (function == u"refresh") {
        if (_view)
            _view->update();
    } else if (function == u"destroyNetStream") {
        setWantPlay(false);
        _player->close();
        report("STATE_CHANGED_EVENT", QStringLiteral("EXITED"));
    } else if (function == u"drawToBitmap") {
        const auto bitmap = a.value(0).value<std::shared_ptr<QImage>>();
        // The frame is stretched over the caller's whole image, which is painted in place. Without
        // an image or a current frame nothing is touched.
        if (bitmap && !bitmap->isNull() && !_player->currentFrame().isNull()) {
            QPainter p(bitmap.get());
            p.drawImage(bitmap->rect(), _player->currentFrame());
        }
    }
}

} // namespace vx::platform::media
