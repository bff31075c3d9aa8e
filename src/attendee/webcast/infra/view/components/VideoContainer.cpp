/*
 * Wraps a media player in a widget and translates its events for the rest of the screen. init()
 * subscribes to the player once; after that each player event is raised under one of the
 * container's own names, forwarded as a copy, or rebuilt as a more specific event. The same
 * handlers drive the overlays above the picture: the buffering message, the desktop-sharing
 * message, the cover shown when video is stopped, and a statistics panel. _netStream follows the
 * player's current stream, and _videoStopped remembers the bandwidth advice so that the overlays
 * can be restored after desktop sharing.
 */
#include "attendee/webcast/infra/view/components/VideoContainer.h"

#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/OSMFCuePointEvent.h"
#include "attendee/webcast/infra/view/components/P2PEvent.h"
#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/media/MediaPlayer.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/MulticastBroadcastingEvent.h"
#include "player/Events/VideoEvents.h"
#include "player/OSMFPlayer.h"
#include "player/Utils/BWCalculator.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace vx::attendee::webcast {

namespace fw = player::MediaFrameworkEvents;
using platform::ui::Event;
using player::VideoEvents;

namespace {

QString latin(const char* text) { return QString::fromLatin1(text); }

QLabel* overlayLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setFont(PlayerMessageStyle::standard().font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; background: %2; padding: 8px;")
                             .arg(infra::styleSheetColour(infra::attendeePalette().playerMessageText),
                                  infra::styleSheetColour(infra::attendeePalette().playerMessageGround)));
    label->hide();
    return label;
}

} // namespace

VideoContainer::VideoContainer(QWidget* parent, player::PlayerI* player) : Component(parent)
{
    setObjectName(QStringLiteral("videoContainer"));
    // Key presses reach a widget only while it has focus, and the statistics shortcut depends on
    // them.
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, infra::attendeePalette().playerBackground);
    setPalette(black);
    if (!player) {
        // Without a player from outside the container makes its own and is its parent.
        auto* own = new player::OSMFPlayer(this);
        player = own;
    }
    _player = player;
    // Null when the player is not itself a widget; there is then no view to parent or resize.
    _playerView = dynamic_cast<QWidget*>(player);
    if (_playerView && _playerView->parentWidget() != this)
        _playerView->setParent(this);

    _hiddenVideoBackgroundImage = new QWidget(this);
    _hiddenVideoBackgroundImage->setObjectName(QStringLiteral("hiddenVideoBackgroundImage"));
    _hiddenVideoBackgroundImage->setAutoFillBackground(true);
    _hiddenVideoBackgroundImage->setPalette(black);
    _hiddenVideoBackgroundImage->hide();

    const auto panel = [this](const QString& name, infra::UserImageSmartLoader*& image) {
        auto* alert = new QWidget(this);
        alert->setObjectName(name);
        image = new infra::UserImageSmartLoader(alert);
        image->setStretch(false);
        alert->hide();
        return alert;
    };
    _phoneAlert = panel(QStringLiteral("phoneAlert"), _phoneImage);
    _microphoneAlert = panel(QStringLiteral("microphoneAlert"), _microphoneImage);
    _desktopSharingMessage = overlayLabel(this, tr("The presenter is sharing the desktop."));
    _bufferAlert = overlayLabel(this, bufferingMessage());
    _bufferAlert->setObjectName(QStringLiteral("bufferAlert"));
    _dataVis = overlayLabel(this, QString());
    _dataVis->setObjectName(QStringLiteral("dataVis"));
    _dataVis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Comes last because it writes to both image loaders, which panel() has just created.
    setAudioImage(QString());
}

VideoContainer::~VideoContainer() = default;

QWidget* VideoContainer::phoneAlert() { return _phoneAlert; }
QWidget* VideoContainer::microphoneAlert() { return _microphoneAlert; }
QWidget* VideoContainer::desktopSharingMessage() { return _desktopSharingMessage; }
QWidget* VideoContainer::bufferAlert() const { return _bufferAlert; }
QWidget* VideoContainer::dataVis() const { return _dataVis; }
QWidget* VideoContainer::hiddenVideoBackgroundImage() const { return _hiddenVideoBackgroundImage; }
QString VideoContainer::phoneImageSource() const { return _phoneImage->source(); }
QString VideoContainer::microphoneImageSource() const { return _microphoneImage->source(); }

platform::media::MediaPlayer* VideoContainer::mediaPlayer() { return _player ? _player->mediaPlayer() : nullptr; }

void VideoContainer::setNetStream(platform::rtmp::NetStream* stream) { _netStream = stream; }

void VideoContainer::init()
{
    if (!_player) {
        // Tries again later until there is a player. The QPointer turns null if the container is
        // destroyed in the meantime, and the retry then does nothing.
        callLater([self = QPointer<VideoContainer>(this)] {
            if (self)
                self->init();
        });
        return;
    }
    _player->setLogger(_logger);
    // A second init() must not add a second set of listeners, or every event would go out twice.
    if (!_subscribed) {
        _subscribed = true;
        subscribe();
    }
    // Loading comes after subscribing, so the PLUGIN_LOAD event it may lead to finds its listener.
    _player->loadPlugin();
}

void VideoContainer::subscribe()
{
    auto& events = _player->events();
    const auto on = [&](const QString& type, std::function<void(Event&)> call) {
        events.addEventListener(type, this, std::move(call));
    };
    // For events whose type and data say everything; those with fields of their own are handled
    // separately below.
    const auto pass = [&](const QString& type) { on(type, [this](Event& e) { forward(e); }); };

    on(latin(VideoEvents::MEDIA_PLAYER_READY), [this](Event&) { raise(MEDIA_PLAYER_READY); });
    on(latin(fw::BUFFERING_CHANGE), [this](Event& e) { setBuffering(e.dataAs<bool>()); });
    on(latin(VideoEvents::RECONNECTING), [this](Event&) {
        // A failed stream is no slow one: say so, and that it is tried again.
        setBufferMessage(reconnectingMessage());
        // This raises BUFFRING_ON, and BUFFER_EMPTY follows it. The reconnecting text stays in
        // place until STREAM_CREATED puts the buffering text back.
        setBuffering(true);
        raise(BUFFER_EMPTY);
    });
    on(latin(fw::CAN_SEEK_CHANGE), [this](Event& e) {
        _canSeek = e.dataAs<bool>();
        raise(latin(VideoEvents::CAN_SEEK_CHANGED));
    });
    on(latin(fw::COMPLETE), [this](Event&) {
        _bufferAlert->hide();
        raise(latin(VideoEvents::COMPLETE));
        raise(BUFFRING_OFF);
    });
    for (const char* marker : {fw::MARKER_ADD, fw::MARKER_REMOVE, fw::MARKER_TIME_REACHED})
        on(latin(marker), [this](Event& e) {
            // All three markers leave as the same event type with the cue point inside, so the
            // type alone does not tell a listener whether a marker was added, removed or reached.
            OSMFCuePointEvent cue(OSMFCuePointEvent::OSMF_CUE_POINT_EVENT, e.dataAs<player::CuePoint>());
            dispatchEvent(cue);
        });
    on(latin(fw::NET_STATUS), [this](Event& e) { onNetStatus(e); });
    on(latin(VideoEvents::STREAM_CREATED), [this](Event& e) {
        // The text is reset first, then listeners hear of the stream, and only then does the
        // container take up the new stream and refresh its statistics.
        setBufferMessage(bufferingMessage());
        forward(e);
        followStream();
    });
    for (const char* type : {fw::MEDIA_PLAYER_STATE_CHANGE, fw::MEDIA_ERROR, fw::PLUGIN_LOAD, VideoEvents::TIMELINE_METADATA_READY,
                             VideoEvents::UNRECOVERABLE_ERROR, VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS})
        pass(latin(type));
    for (const char* type : {player::MulticastBroadcastingEvent::DATA_COLLECTED, player::MulticastBroadcastingEvent::P2P_REJECTED})
        on(latin(type), [this](Event& e) {
            // clone() keeps the event's own class; forward() would reduce it to a plain Event. The
            // cast relies on these two types being raised with that class.
            player::MulticastBroadcastingEvent copy = static_cast<player::MulticastBroadcastingEvent&>(e).clone();
            dispatchEvent(copy);
        });
    // Only the second time update goes on, once in the container's life.
    _timeListener = events.addEventListener(latin(fw::CURRENT_TIME_CHANGE), this, [this](Event& e) {
        // The first update brings the counter to 1 and stops here. The second makes it 2, removes
        // the listener and is forwarded.
        if (++_timeUpdatesCounter > 1) {
            _player->events().removeEventListener(_timeListener);
            forward(e);
        }
    });
    on(latin(player::BWDetectionEvent::FPS_RESULT),
       [this](Event& e) { onFpsResult(static_cast<player::BWDetectionEvent&>(e).fpsResult); });
}

void VideoContainer::forward(const Event& event)
{
    // The copy carries type and data but never bubbles, whatever the player's event did.
    Event copy(event.type(), false, event.data());
    dispatchEvent(copy);
}

void VideoContainer::raise(const QString& type)
{
    Event e(type);
    dispatchEvent(e);
}

QString VideoContainer::bufferingMessage() { return tr("Buffering…"); }

QString VideoContainer::reconnectingMessage() { return tr("The video cannot be reached. Trying again…"); }

void VideoContainer::setBufferMessage(const QString& text)
{
    if (_bufferAlert->text() == text)
        return;
    _bufferAlert->setText(text);
    // The label is sized to its text, so a new text needs a new size and position.
    placeBufferAlert();
}

void VideoContainer::placeBufferAlert()
{
    const QRect all = rect();
    // The width limit has to be set before adjustSize(), because it decides where the text wraps.
    // A container 800 wide allows 700; the minimum of 1 covers a container without width.
    _bufferAlert->setMaximumWidth(std::max(1, all.width() * 7 / 8));
    _bufferAlert->adjustSize();
    _bufferAlert->move(all.center() - _bufferAlert->rect().center());
}

void VideoContainer::setBuffering(bool on)
{
    _bufferAlert->setVisible(on);
    // On the label, raise() is Qt's and lifts it above its siblings; the container's own
    // raise(type) below dispatches an event.
    if (on)
        _bufferAlert->raise();
    raise(on ? BUFFRING_ON : BUFFRING_OFF);
}

void VideoContainer::onNetStatus(Event& event)
{
    const auto status = event.dataAs<platform::rtmp::NetStatusEvent>();
    const QString code = status.code();
    if (code == QLatin1String("NetStream.MulticastStream.Reset") || code == QLatin1String("NetStream.Play.Start")) {
        // The flag is true for a multicast reset and false for an ordinary play start, so
        // listeners are also told when the stream is not peer-to-peer.
        P2PEvent p2p(P2PEvent::IS_P2P_EVENT, code == QLatin1String("NetStream.MulticastStream.Reset"));
        dispatchEvent(p2p);
    } else if (code == QLatin1String("NetStream.Play.Stop") || code == QLatin1String("NetStream.Pause.Notify")) {
        raise(STREAM_PAUSED);
    } else if (code == QLatin1String("NetStream.Buffer.Empty")) {
        raise(BUFFER_EMPTY);
    } else if (code == QLatin1String("NetStream.Buffer.Full")) {
        raise(BUFFER_FULL);
        // A full buffer alone does not end the buffering display: BUFFER_FULL goes out in any
        // case, BUFFRING_OFF only once the media player no longer reports buffering.
        if (mediaPlayer() && !mediaPlayer()->buffering()) {
            _bufferAlert->hide();
            raise(BUFFRING_OFF);
        }
    }
    // Every status goes on, including codes not handled above, and always after the container's
    // own events.
    forward(event);
}

// The bandwidth monitor's advice: 0 stops the video until the viewer brings
// it back; the stream has no frame-rate cap, so any other value keeps it on.
void VideoContainer::onFpsResult(double fps)
{
    // While the video is forced on, the monitor's advice is ignored altogether.
    if (_videoForced)
        return;
    const bool stop = fps <= 0;
    // During desktop sharing the alert is held back, but the stream is still told to stop and the
    // state is recorded.
    if (stop && !_desktopSharingMessage->isVisible() && BWAlert()) {
        BWAlert()->show();
        _hiddenVideoBackgroundImage->show();
    }
    if (_netStream)
        _netStream->receiveVideo(!stop);
    // setIsLiveDesktopShare() reads this when sharing ends to decide whether the alert and the
    // cover come back.
    _videoStopped = stop;
}

void VideoContainer::followStream()
{
    // A new stream replaces the old one here, so that receiveVideo() acts on the one now playing.
    setNetStream(_player ? _player->netStream() : nullptr);
    refreshStatistics();
}

void VideoContainer::setIsLiveDesktopShare(bool on)
{
    _desktopSharingMessage->setVisible(on);
    if (on) {
        _desktopSharingMessage->raise();
        // The cover hides the picture while the message is up, and the bandwidth alert gives way
        // to it.
        _hiddenVideoBackgroundImage->show();
        if (BWAlert())
            BWAlert()->hide();
    } else {
        // Back to what the last advice asked for: cover and alert show if the video is stopped,
        // otherwise both go.
        _hiddenVideoBackgroundImage->setVisible(_videoStopped);
        if (BWAlert())
            BWAlert()->setVisible(_videoStopped);
    }
}

void VideoContainer::stop()
{
    if (_player)
        _player->stop();
}

void VideoContainer::setLogger(std::optional<platform::logging::Logger> logger)
{
    // Kept as well as passed on, because init() hands it to the player again.
    _logger = std::move(logger);
    if (_player)
        _player->setLogger(_logger);
}

void VideoContainer::playVideo(const QString& url, const std::shared_ptr<flashproxy::event::P2PStateFDTO>& p2pState)
{
    if (!_player)
        return;
    if (p2pState) {
        std::optional<QString> token;
        // An empty token is passed on as no token at all.
        if (!p2pState->securityToken.isEmpty())
            token = p2pState->securityToken;
        _player->setMulticastInfo(p2pState->serversURL, p2pState->groupSec, p2pState->streamName, url, token);
    } else {
        _player->setTargetUrl(url);
    }
}

void VideoContainer::setAudioImage(const QString& url)
{
    // A given address serves both pictures; without one each falls back to its own default.
    _phoneImage->setSource(url.isEmpty() ? WebcastTemplateConstants::DEFAULT_PHONE_IMAGE : url);
    _microphoneImage->setSource(url.isEmpty() ? WebcastTemplateConstants::DEFAULT_MICROPHONE_IMAGE : url);
}

void VideoContainer::toggleStatistics()
{
    // The figures are taken at this moment and when a stream is created; they do not update while
    // the panel stays open.
    followStream();
    _dataVis->setVisible(!_dataVis->isVisible());
    if (_dataVis->isVisible())
        _dataVis->raise();
}

// Diagnostics only: the address without its query, which carries tokens.
void VideoContainer::refreshStatistics()
{
    if (!_player)
        return;
    // Keeps what stands before the first question mark: "live?t=1" becomes "live".
    const QString url = _player->targetUrl().section(QLatin1Char('?'), 0, 0);
    const auto* mp = mediaPlayer();
    // Without a media player the buffer length and frame rate read 0.0.
    _dataVis->setText(tr("url: %1\nbuffer length: %2 s\nbuffer time: %3 s\nfps: %4")
                          .arg(url)
                          .arg(mp ? mp->bufferLength() : 0.0, 0, 'f', 1)
                          .arg(_player->bufferTime(), 0, 'f', 1)
                          .arg(mp ? mp->currentFps() : 0.0, 0, 'f', 1));
}

void VideoContainer::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    const QRect all = rect();
    for (QWidget* w : {static_cast<QWidget*>(_playerView.data()), _hiddenVideoBackgroundImage, _phoneAlert, _microphoneAlert})
        if (w)
            w->setGeometry(all);
    _phoneImage->setGeometry(_phoneAlert->rect());
    _microphoneImage->setGeometry(_microphoneAlert->rect());
    // An eighth is taken off each side and a third off top and bottom: in 800 by 600 the message
    // is 600 by 200, starting at 100, 200.
    _desktopSharingMessage->setGeometry(all.adjusted(all.width() / 8, all.height() / 3, -all.width() / 8, -all.height() / 3));
    placeBufferAlert();
    // The top left quarter of the container.
    _dataVis->setGeometry(all.adjusted(0, 0, -all.width() / 2, -all.height() / 2));
}

void VideoContainer::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // This event bubbles, unlike those sent by raise() and forward(), so ancestors can listen for
    // it too.
    Event e(DOUBLE_TAP_VIDEO, true);
    dispatchEvent(e);
}

void VideoContainer::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    Component::mousePressEvent(event);
}

void VideoContainer::keyPressEvent(QKeyEvent* event)
{
    // Only Ctrl is tested for, so the shortcut also works with further modifiers held. Other keys
    // go to the base class.
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_V) {
        toggleStatistics();
        event->accept();
        return;
    }
    Component::keyPressEvent(event);
}

} // namespace vx::attendee::webcast
