/*
 * Draws the position of a recording on a slider over a track, or a running clock for a live or
 * streamless webcast. setMediaPlayer or setStreamlessMediaPlayer picks the mode and starts one
 * timer, whose tick() refreshes the display. Player reports arrive in seconds and are stored in
 * _currentTime, while slider, track and limits work in milliseconds. A drag stops the timer, moves
 * the thumb locally and ends in a seek event for the owner; the player is not sought from here.
 * Widgets and timer are null until createChildren has run, so the mode setters call initialize()
 * first.
 */
#include "attendee/webcast/controlBar/view/components/MobileProgressBar.h"

#include "attendee/webcast/controlBar/view/skins/ControlBarStyle.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/utils/DateUtils.h"
#include "common/infra/view/components/ProgressBar.h"
#include "platform/media/MediaPlayer.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Label.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSlider>

#include <cmath>

namespace vx::attendee::webcast {

using infra::DateUtils;
using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::SkinClass;
using platform::ui::State;

MobileProgressBar::MobileProgressBar(QWidget* parent) : Component(parent)
{
    // Both states are declared up front because createChildren and setDisplayState switch to them
    // later.
    addState(State(NORMAL_STATE));
    addState(State(WEBCAST_RESTARTING_STATE));
    setObjectName(QStringLiteral("progressBar"));
}

// Defined here rather than in the header because the unique_ptr to Timer needs the complete type
// to delete it, and the header only forward-declares Timer.
MobileProgressBar::~MobileProgressBar() = default;

void MobileProgressBar::createChildren()
{
    const auto& st = ControlBarStyle::standard();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(st.spacing);
    _progressSliderGroup = new QWidget(this);
    _progressSliderGroup->setObjectName(QStringLiteral("progressSliderGroup"));
    _track = new infra::ProgressBar(_progressSliderGroup);
    _track->setObjectName(QStringLiteral("track"));
    // Created after the track, so the slider is stacked above it and receives the presses.
    _slider = new QSlider(Qt::Horizontal, _progressSliderGroup);
    _slider->setObjectName(QStringLiteral("slider"));
    _slider->setRange(0, int(_max));
    _slider->installEventFilter(this);
    _seekBlocker = new QWidget(_progressSliderGroup);
    _seekBlocker->setObjectName(QStringLiteral("seekBlocker"));
    // Mouse events pass through to the slider beneath, so this widget does not stop a drag by
    // itself; dragTo and endDrag apply the limit.
    _seekBlocker->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(_slider, &QSlider::sliderPressed, this, [this] { beginDrag(); });
    connect(_slider, &QSlider::sliderMoved, this, [this](int v) { dragTo(v); });
    connect(_slider, &QSlider::sliderReleased, this, [this] { endDrag(); });
    row->addWidget(_progressSliderGroup, 1);
    _buffering = new Label(QStringLiteral("…"), this);
    _buffering->setObjectName(QStringLiteral("bufferingAnimation"));
    _buffering->hide();
    row->addWidget(_buffering);
    _liveBroadcastIndicator = new Label(this);
    _liveBroadcastIndicator->setObjectName(QStringLiteral("liveBroadcastIndicator"));
    auto live = st.durationText;
    live.color = st.liveText;
    _liveBroadcastIndicator->setSkinClass(SkinClass::of<LabelSkin>(live));
    _liveBroadcastIndicator->hide();
    row->addWidget(_liveBroadcastIndicator);
    _durationView = new Label(this);
    _durationView->setObjectName(QStringLiteral("durationView"));
    _durationView->setSkinClass(SkinClass::of<LabelSkin>(st.durationText));
    _durationView->setMinimumWidth(st.durationWidth);
    row->addWidget(_durationView);
    // The timer is only created here; it starts ticking once one of the media player setters has
    // chosen an interval.
    _updater = platform::runtime::scheduler().createTimer([this] { tick(); });
    setCurrentState(NORMAL_STATE);
}

void MobileProgressBar::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // A resize can come before the children exist.
    if (!_progressSliderGroup) return;
    const int h = ControlBarStyle::standard().trackHeight;
    const QRect r = _progressSliderGroup->rect();
    // The track is centred vertically while the slider fills the whole group: in a group 40 high,
    // a track 6 high sits at y = 17, yet the full 40 stays touchable.
    _track->setGeometry(0, (r.height() - h) / 2, r.width(), h);
    _slider->setGeometry(r);
    adjustSeekBlocker();
}

// A filter runs before the slider's own handler, so SEEK_BUSY goes out ahead of beginDrag, and
// SEEK_FREE ahead of the seek sent by endDrag.
bool MobileProgressBar::eventFilter(QObject* watched, QEvent* event)
{
    // A press and a release on the slider's place tell the bar's owner that
    // the attendee works with it.
    if (watched == _slider && event->type() == QEvent::MouseButtonPress)
        dispatchEvent(ControlBarConstants::SEEK_BUSY);
    else if (watched == _slider && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (_slider->rect().contains(mouse->position().toPoint())) dispatchEvent(ControlBarConstants::SEEK_FREE);
    }
    return Component::eventFilter(watched, event);
}

// In milliseconds, and for a partial playback counted from _actualStartTime rather than from the
// start of the media.
double MobileProgressBar::sliderValue() const
{
    return _slider ? _slider->value() : 0;
}

// Slider group and live indicator exclude each other. The indicator's text depends on the current
// state, so this must run again when the state changes while the indicator is shown.
void MobileProgressBar::showSliderGroup(bool shown)
{
    _progressSliderGroup->setVisible(shown);
    _liveBroadcastIndicator->setVisible(!shown);
    if (!shown) _liveBroadcastIndicator->setText(currentState() == WEBCAST_RESTARTING_STATE
                                                     ? infra::CaptionDictionary::instance().translate(
                                                           QStringLiteral("webcast.restarting"), QStringLiteral("Restarting"))
                                                     : infra::CaptionDictionary::instance().translate(
                                                           QStringLiteral("webcast.live.broadcast"), QStringLiteral("Live")));
}

void MobileProgressBar::setStreamlessMediaPlayer(double elapsedMs)
{
    initialize();
    _streamLessWebcast = true;
    // Must stay at one second, since tick() adds a flat 1000 ms to the live clock.
    _tickMs = LIVE_TICK_MS;
    showSliderGroup(false);
    _isLive = true;
    _liveMillisecondsCounter = std::isnan(elapsedMs) ? 0 : elapsedMs;
    _updater->start(_tickMs, true);
}

void MobileProgressBar::setMediaPlayer(std::shared_ptr<MediaPlayerNotificationPayload> payload,
                                       std::optional<QDateTime> liveStart, double elapsedMs)
{
    initialize();
    _streamLessWebcast = false;
    _updater->stop();
    // Without a player in the payload the earlier player and its time connection stay in use.
    if (payload && payload->mediaPlayer) _mediaPlayer = payload->mediaPlayer;
    _isLive = liveStart.has_value();
    double start = elapsedMs;
    // The negated test also catches NaN, which a plain "elapsedMs <= 0" would let through.
    if (!(elapsedMs > 0) && liveStart && liveStart->isValid()) {
        // Without a positive elapsed time the clock counts from the start
        // date by the server's clock, never below 0.
        const double serverNow = double(platform::runtime::scheduler().currentTimeMs()) - _clockOffsetMs;
        // With a device clock 5000 ms ahead, a device time of 1000000 gives a server time of
        // 995000; a start at 900000 then yields 95000, shown as 95 seconds.
        start = serverNow - double(liveStart->toMSecsSinceEpoch());
    }
    if (_isLive) {
        _tickMs = LIVE_TICK_MS;
        showSliderGroup(false);
        _liveMillisecondsCounter = std::max(0.0, std::isnan(start) ? 0.0 : start);
    } else {
        _tickMs = RECORDING_TICK_MS;
        showSliderGroup(true);
        if (payload) {
            _fullPlayback = payload->fullPlayback;
            _actualStartTime = payload->actualStartTime;
            _actualEndTime = payload->actualEndTime;
        }
    }
    if (payload && payload->mediaPlayer) {
        // Drops the previous player's connection, otherwise two players would both write
        // _currentTime. On the first call the connection is empty and this does nothing.
        disconnect(_timeConnection);
        _timeConnection = connect(payload->mediaPlayer, &platform::media::MediaPlayer::currentTimeChanged, this,
                                  [this](double seconds) {
                                      _currentTime = seconds;
                                      _newTimeUpdate = true;
                                  });
    }
    _updater->start(_tickMs, true);
}

void MobileProgressBar::raiseUpdateProgress()
{
    dispatchEvent(ControlBarConstants::UPDATE_PROGRESS, true);
}

// Runs at each timer interval: first brings _currentTime up to date, then either advances the live
// clock and returns, or redraws slider, track and text for a recording.
void MobileProgressBar::tick()
{
    if (_isSeeking) return;
    // A streamless webcast has no player. In the other modes the QPointer turns null when the
    // player is destroyed, and the tick is skipped.
    if (!_streamLessWebcast && !_mediaPlayer) return;
    auto* player = _mediaPlayer.data();
    const bool runsOn = player && player->state() == platform::media::MediaPlayerState::Playing && !player->buffering();
    // A fresh player report wins over the own clock for one tick. With 800 ms ticks, a report of
    // 12.0 is shown as 12.0, and the next tick without a report shows 12.8 if the player is still
    // playing.
    if (_streamLessWebcast || (!_newTimeUpdate && runsOn))
        _currentTime += _tickMs / 1000.0;
    else
        _newTimeUpdate = false;
    if (_isLive || _streamLessWebcast) {
        _liveMillisecondsCounter += 1000;
        _durationView->setText(DateUtils::formatTime(_liveMillisecondsCounter));
        if (_isLimited && ++_limitedProgressIntervalUpdateCounter >= LIVE_PROGRESS_TICKS) {
            _limitedProgressIntervalUpdateCounter = 0;
            raiseUpdateProgress();
        }
        return;
    }
    // From here on the player is not null: the streamless case has returned above, and a missing
    // player ended the tick at the top.
    if (player->canSeek()) {
        // Buffering is playing held up by the network: the person has not paused.
        const auto state = player->state();
        const bool plays = state == platform::media::MediaPlayerState::Playing
                           || state == platform::media::MediaPlayerState::Buffering;
        dispatchEvent(plays ? ControlBarConstants::PLAYING_EVENT : ControlBarConstants::PAUSED_EVENT);
    }
    double value = 0;
    if (_fullPlayback) {
        _max = player->duration() * 1000;
        value = _currentTime * 1000;
    } else {
        // For a recording cut to 60000..180000 ms, a player time of 90 s gives a length of 120000
        // and a position of 30000. Positions before the cut are shown as 0.
        _max = _actualEndTime - _actualStartTime;
        value = std::max(0.0, _currentTime * 1000 - _actualStartTime);
    }
    // The maximum goes first, because setValue clamps to the current range; reading the value back
    // gives the clamped position used below.
    _slider->setMaximum(int(_max));
    _slider->setValue(int(value));
    value = _slider->value();
    // The test for a value above 0 keeps a player with no known length yet, where both numbers are
    // 0, from being stopped as if it had reached the end.
    if (value > 0 && value >= _max) {
        player->stop();
        emit player->bufferingChanged(false);
        if (_isLimited) {
            // Reaching the end counts the whole recording as watched and reports it at once,
            // without waiting for the counter.
            _maxLimited = _max;
            adjustSeekBlocker();
            raiseUpdateProgress();
        }
    } else if (_isLimited && value > _maxLimited) {
        // Only ticks that push the furthest point forward count towards the next report; replaying
        // a part already watched does not.
        _maxLimited = value;
        adjustSeekBlocker();
        if (++_limitedProgressIntervalUpdateCounter >= ControlBarConstants::UPDATE_PROGRESS_INTERVAL) {
            _limitedProgressIntervalUpdateCounter = 0;
            raiseUpdateProgress();
        }
    } else if (!_isLimited) {
        _maxLimited = _max;
    }
    _track->setProgress(value, _max);
    if (_maxLimited > 0 && _max > 0) _track->setMaxLimited(_maxLimited);
    // The total length picks the format, so both halves of the text match and the format does not
    // switch when the position passes an hour.
    const bool hours = _max >= DateUtils::MILLISECONDS_IN_HOUR;
    const auto format = hours ? &DateUtils::formatTime : &DateUtils::formatTimeNoHours;
    _durationView->setText(format(value) + QStringLiteral(" / ") + format(_max));
}

void MobileProgressBar::setMaxLimited(double value)
{
    _maxLimited = value;
    if (_track) {
        if (auto* bar = _track->limitedBar()) bar->show();
        _track->setMaxLimited(value);
    }
}

// Switching the limit on only sets the flag; the blocker is resized with the next new furthest
// point or resize. Switching it off takes effect here, by collapsing the blocker and extending the
// track's limited part to its full length.
void MobileProgressBar::setIsLimited(bool limited)
{
    _isLimited = limited;
    if (limited || !_seekBlocker) return;
    _seekBlocker->resize(0, _seekBlocker->height());
    if (_maxLimited > 0 && _slider->maximum() > 0) _track->setMaxLimited(_track->maximum());
}

void MobileProgressBar::adjustSeekBlocker()
{
    if (!_seekBlocker || !_track) return;
    // With 30000 of 120000 ms watched on a track 300 wide, the share is 0.25 and the limited width
    // 75, which leaves a blocker of 300 - 75 - 10 = 215 at the right edge. Without a limit or a
    // length the share is 1 and the width 0.
    const double share = _isLimited && _max > 0 ? std::clamp(_maxLimited / _max, 0.0, 1.0) : 1.0;
    const int limitedWidth = int(_track->width() * share);
    const int w = std::max(0, _track->width() - limitedWidth - 10);
    _seekBlocker->setGeometry(_progressSliderGroup->width() - w, 0, w, _progressSliderGroup->height());
}

void MobileProgressBar::setDisplayState(const QString& state)
{
    initialize();
    setCurrentState(state);
    const bool restarting = state == WEBCAST_RESTARTING_STATE;
    _buffering->setVisible(restarting);
    // isVisibleTo tells whether the indicator is shown within the bar even while the bar itself is
    // hidden. The call rewrites the text for the state set above.
    if (_liveBroadcastIndicator->isVisibleTo(this)) showSliderGroup(false);
}

QString MobileProgressBar::durationText() const
{
    return _durationView ? _durationView->text() : QString();
}

void MobileProgressBar::beginDrag()
{
    _updater->stop();
    // The flag is needed besides stopping the timer: setMediaPlayer may start it again during a
    // drag, and tick() must still leave the thumb alone.
    _isSeeking = true;
}

void MobileProgressBar::dragTo(double value)
{
    if (_slider->value() != int(value)) {
        // While the slider is pressed, setValue emits sliderMoved, which would call this method
        // again; the blocker prevents that.
        const QSignalBlocker block(_slider);
        _slider->setValue(int(value));
    }
    // The thumb is held back at the edge of what may be sought.
    if (_isLimited && _slider->value() > _maxLimited + 10) {
        const QSignalBlocker block(_slider);
        _slider->setValue(_slider->value() - 1);
    }
    _track->setProgress(_slider->value(), _slider->maximum());
}

void MobileProgressBar::endDrag()
{
    const double value = _slider->value();
    if (!_isLimited || value <= _maxLimited) {
        // The event carries seconds on the player's own time line, so a cut recording gets its
        // start added back: slider 30000 with a start of 60000 becomes 90 s. Past the limit no
        // event is sent, and the next tick returns the thumb to the playing position.
        WebcastSeekEvent seek(WebcastSeekEvent::SEEK, _fullPlayback ? value / 1000 : (_actualStartTime + value) / 1000);
        dispatchEvent(seek);
    }
    _isSeeking = false;
    _updater->start(_tickMs, true);
}

} // namespace vx::attendee::webcast
