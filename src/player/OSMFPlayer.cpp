#include "player/OSMFPlayer.h"

#include "platform/logging/Log.h"

#include "player/Events/MulticastBroadcastingEvent.h"
#include "player/multicast/MulticastNetLoaderExtended.h"
#include "player/multicast/PeerGroup.h"
#include "player/loaders/CustomImageLoader.h"
#include "player/mediaElementFactory/MediaFactory.h"
#include "platform/media/SerialElements.h"

#include "platform/media/MediaElement.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoView.h"
#include "platform/rtmp/NetStream.h"
#include "platform/runtime/Scheduler.h"
#include "player/Events/CdnTypeConstants.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/TimeChangeEvent.h"
#include "player/Events/VideoEvents.h"
#include "player/Utils/BWCalculator.h"
#include "player/mediaElementFactory/MediaElementFactory.h"

#include <QEvent>
#include <QNetworkAccessManager>

#include <algorithm>

namespace vx::player {

namespace {
// Failures a viewer sees only as a picture that does not come, logged even
// where no webcast gave the player its logger.
const platform::logging::Logger& warnings()
{
    static const platform::logging::Logger l = platform::logging::Log::getLogger(QStringLiteral("vx.player.OSMFPlayer"));
    return l;
}
} // namespace


using platform::media::LoadState;
using platform::media::MediaPlayer;
using platform::media::MediaPlayerState;
namespace fw = MediaFrameworkEvents;

PlayerI::~PlayerI() = default;

OSMFPlayer::OSMFPlayer(QWidget* parent)
    : MediaContainerUIComponent(parent),
      _network(std::make_unique<QNetworkAccessManager>()),
      _mediaPlayer(std::make_unique<MediaPlayer>())
{
    _reconnectTimer = platform::runtime::scheduler().createTimer([this] {
        if (_reconnectSubscribed)
            onReconnectTick();
    });
    _loadTraitTimer = platform::runtime::scheduler().createTimer([this] {
        if (_loadTraitSubscribed)
            onLoadWatchdog();
    });
    _netGroupTimer = platform::runtime::scheduler().createTimer([this] { collectGroupStatistics(); });
    auto* view = new platform::media::VideoView(this);
    view->setPlayer(_mediaPlayer.get());
    setContainer(view);
    _factory = std::make_unique<MediaElementFactory>(*this, *_network);
}

OSMFPlayer::~OSMFPlayer()
{
    _reconnectTimer.reset();
    _loadTraitTimer.reset();
    _netGroupTimer.reset();
    _multicastLoader = nullptr;
    unsubscribeMediaPlayer();
    if (_element) {
        disconnect(_element.get(), nullptr, this, nullptr);
        _element.reset();
    }
    // The media player's destructor ends its decode thread.
    _mediaPlayer.reset();
}

namespace {

// Stream addresses carry access tokens in their queries: logs get the address without them.
QString loggable(const QString& url)
{
    const qsizetype query = url.indexOf(QLatin1Char('?'));
    return query < 0 ? url : url.left(query) + QStringLiteral("?…");
}

} // namespace

void OSMFPlayer::debug(const QString& line) const
{
    if (_logger)
        _logger->debug(line);
}

void OSMFPlayer::raise(const char* type)
{
    VideoEvents e(QString::fromLatin1(type));
    dispatchEvent(e);
}

template <typename T> void OSMFPlayer::pass(const char* type, T body)
{
    platform::ui::Event e(QString::fromLatin1(type), false, std::any(std::move(body)));
    dispatchEvent(e);
}

void OSMFPlayer::raisePluginLoaded()
{
    platform::ui::Event e(QString::fromLatin1(fw::PLUGIN_LOAD));
    dispatchEvent(e);
}

void OSMFPlayer::loadPlugin(const QString& kind)
{
    debug(QStringLiteral("loadPlugin: ") + kind);
    _factory->loadPlugins();
}

MediaFactory* OSMFPlayer::mediaFactory() const { return _factory->mediaFactory(); }

// Sources.

void OSMFPlayer::setTargetUrl(const QString& url)
{
    _isKilled = false;
    _multicastInfo.reset();
    debug(QStringLiteral("Source is: ") + loggable(url));
    _url = url;
    createMediaAndStart();
}

void OSMFPlayer::setSource(const QString& text)
{
    debug(QStringLiteral("setting source to: ") + loggable(text));
    if (!text.isEmpty() && text != _url) {
        setTargetUrl(text);
    } else if (!text.isEmpty()) {
        if (_mediaPlayer->canPlay() && _mediaPlayer->autoPlay())
            _mediaPlayer->play();
    } else {
        _url.clear();
        if (_mediaPlayer->state() == MediaPlayerState::Playing || _mediaPlayer->buffering())
            _mediaPlayer->stop();
    }
}

void OSMFPlayer::setMulticastInfo(const QStringList& serversURL, const QString& groupSpec, const QString& streamName,
                                  const QString& originalUrl, const std::optional<QString>& securityToken)
{
    _url.clear();
    _isKilled = false;
    _multicastInfo = MulticastInfo{serversURL, groupSpec, streamName, originalUrl, securityToken, 0};
    debug(QStringLiteral("multicast info: ") + _multicastInfo->dump());
    createMediaAndStart();
}

void OSMFPlayer::setSerialElement(const QList<SerialElementItem>& items)
{
    _multicastInfo.reset();
    _url.clear();
    _serialElement = items;
    debug(QStringLiteral("serial list of ") + QString::number(items.size()) + QStringLiteral(" entries"));
    createMediaAndStart();
}

platform::media::MediaElement* OSMFPlayer::currenMediaElementInSerialElement() const
{
    auto* serial = qobject_cast<platform::media::SerialElement*>(_element.get());
    return serial ? serial->currentChild() : nullptr;
}

std::unique_ptr<platform::media::MediaElement> OSMFPlayer::buildSerialElement()
{
    auto serial = std::make_unique<platform::media::SerialElement>();
    const std::unique_ptr<MediaFactory> media = MediaFactory::makeDefault(*_network);
    for (const SerialElementItem& item : _serialElement) {
        for (int i = 0; i < item.loops; ++i) {
            std::unique_ptr<platform::media::MediaElement> child;
            if (item.type == QLatin1String("IMAGE")) {
                auto image = std::make_unique<platform::media::ImageElement>(item.path, std::make_unique<CustomImageLoader>(*_network));
                image->setSmoothing(true);
                child = std::move(image);
                if (item.delay > 0)
                    child = std::make_unique<platform::media::DurationElement>(item.delay, std::move(child));
            } else {
                child = media->createMediaElement(URLResource{item.path});
            }
            if (child)
                serial->append(std::move(child));
        }
    }
    connect(serial.get(), &platform::media::SerialElement::currentChildChanged, this, [this] {
        platform::ui::Event e(QString::fromLatin1(fw::CURRENT_CHILD_CHANGE));
        dispatchEvent(e);
    });
    return serial;
}

void OSMFPlayer::createMediaAndStart()
{
    debug(QStringLiteral("createMediaAndStart"));
    resetPlayer();
    const bool multicast = multicastInForce();
    if (multicast) {
        auto loader = std::make_unique<MulticastNetLoaderExtended>(_multicastInfo->connectionAddress(), _multicastInfo->groupSpec,
                                                                   _multicastInfo->streamName, *_peerGroups);
        _multicastLoader = loader.get();
        connect(_multicastLoader, &MulticastNetLoaderExtended::netStatus, this, &OSMFPlayer::onMulticastStatus);
        _element = std::move(loader);
        debug(QStringLiteral("p2p media element"));
    } else if (!_url.isEmpty()) {
        _element = _factory->createMediaElement(_url, _cdnType, _isLive);
    } else if (!_serialElement.isEmpty()) {
        _element = buildSerialElement();
    }
    subscribeMediaPlayer();
    if (!_element) {
        if (!_url.isEmpty())
            warnings().warn("the stream {0} (delivery {1}) cannot start: nothing here plays it", loggable(_url), _cdnType);
        // Nothing plays: the media player lets go of the last source.
        _mediaPlayer->close();
        return;
    }
    debug(QStringLiteral("media element created successfuly"));
    connect(_element.get(), &platform::media::MediaElement::loadStateChanged, this, &OSMFPlayer::onLoadState);
    if (multicast) {
        connect(_element.get(), &platform::media::MediaElement::mediaError, this, [this](const QString& message) {
            if (_logger)
                _logger->error(QStringLiteral("multicast media error: ") + message);
            reconnectOnError();
        });
        _loadTraitSubscribed = true;
        _loadTraitTimer->start(LOAD_TRAIT_TIMER, true);
        debug(QStringLiteral("Strated load trait timer"));
    } else {
        connect(_element.get(), &platform::media::MediaElement::mediaError, this, &OSMFPlayer::onMediaError);
    }
    debug(QStringLiteral("Added load trait listener and loadTrait = ") + loggable(_element->url()));
    const bool serial = !multicast && _url.isEmpty() && _element;
    if (!_isLive && !multicast && !serial) {
        newTimeline(true);
        raise(VideoEvents::TIMELINE_METADATA_READY);
    } else {
        // A live stream's timeline is made of the cue points it carries.
        _timeline.reset();
        _embeddedTimeline = true;
    }
    applyVideoEnhancements();
    if (_element)
        _element->load(*_mediaPlayer);
}

void OSMFPlayer::newTimeline(bool subscribed)
{
    _timeline = std::make_unique<TimelineMetadata>();
    _timelineSubscribed = subscribed;
    _embeddedTimeline = false;
    _lastTime = -1;
}

void OSMFPlayer::resetPlayer()
{
    if (_element)
        _netGroupTimer->stop();
    if (_multicastLoader) {
        // The loader may be reporting the status that dropped it: it goes
        // once that report has returned.
        disconnect(_multicastLoader, nullptr, this, nullptr);
        _multicastLoader = nullptr;
        _element->unload();
        _element.release()->deleteLater();
    }
    if (_bwCalc) {
        _bwCalc->removeEventListener(_bwListener);
        _bwCalc.reset();
    }
    if (_element) {
        disconnect(_element.get(), nullptr, this, nullptr);
        _element->unload();
        _element.reset();
    }
}

// The media player.

void OSMFPlayer::subscribeMediaPlayer()
{
    unsubscribeMediaPlayer();
    debug(QStringLiteral("subscribing to the media player"));
    MediaPlayer* mp = _mediaPlayer.get();
    _playerConnections = {
        connect(mp, &MediaPlayer::canPlayChanged, this, [this](bool on) {
            if (on)
                raise(VideoEvents::MEDIA_PLAYER_READY);
        }),
        connect(mp, &MediaPlayer::canSeekChanged, this, [this](bool on) { pass(fw::CAN_SEEK_CHANGE, on); }),
        connect(mp, &MediaPlayer::mediaError, this, &OSMFPlayer::onMediaError),
        // A broken transfer of an address is resumed under the same rules as a dropped stream.
        connect(mp, &MediaPlayer::transferBreaks, this, [this](const QString& why) {
            if (_logger)
                _logger->error(QStringLiteral("transfer broken: ") + why);
            countTransferSilence();
            reconnectOnError();
        }),
        connect(mp, &MediaPlayer::currentTimeChanged, this, &OSMFPlayer::onCurrentTime),
        connect(mp, &MediaPlayer::complete, this, [this] {
            platform::ui::Event e(QString::fromLatin1(fw::COMPLETE));
            dispatchEvent(e);
            if (_loop) {
                _mediaPlayer->seek(0);
                _mediaPlayer->play();
            } else if (multicastInForce() && _mediaPlayer->canPlay()) {
                _mediaPlayer->play();
            }
        }),
        connect(mp, &MediaPlayer::bufferingChanged, this, [this](bool on) {
            // A dropped stream ends the media player's buffering, but the
            // attendee still waits while a reconnection is pending.
            _buffering = on || reconnectScheduled();
            pass(fw::BUFFERING_CHANGE, on);
            if (_bwCalc && _bwCalc->isChecking) {
                if (on)
                    _bwCalc->reportBufferStart();
                else
                    _bwCalc->reportBufferEnd();
            }
        }),
        connect(mp, &MediaPlayer::mediaSizeChanged, this, [this](QSize size) {
            if (_maintainOriginalSize)
                resize(size);
            pass(fw::MEDIA_SIZE_CHANGE, size);
        }),
        connect(mp, &MediaPlayer::stateChanged, this, &OSMFPlayer::onMediaPlayerState),
        connect(mp, &MediaPlayer::dataMessage, this, &OSMFPlayer::onDataMessage),
        connect(mp, &MediaPlayer::netStatus, this, [this](const QString& code, const QString& level) {
            // With a net stream the server's codes are passed on; the ones of
            // pausing here are the player's own.
            const bool local = code == QLatin1String("NetStream.Pause.Notify") || code == QLatin1String("NetStream.Unpause.Notify");
            if (!_netStream || local)
                onNetStatus(platform::rtmp::NetStatusEvent::make(level, code));
        }),
    };
}

void OSMFPlayer::unsubscribeMediaPlayer()
{
    if (_playerConnections.isEmpty())
        return;
    for (const auto& c : std::as_const(_playerConnections))
        disconnect(c);
    _playerConnections.clear();
    debug(QStringLiteral("unsubscribed from the media player"));
}

void OSMFPlayer::onMediaPlayerState(MediaPlayerState state)
{
    const QString word = platform::media::stateWord(state);
    pass(fw::MEDIA_PLAYER_STATE_CHANGE, word);
    debug(QStringLiteral("#### player state: ") + word + QStringLiteral(" ####"));
    if (state != MediaPlayerState::Playing)
        return;
    _reconnectAttempt = 0;
    _slowReconnection = false;
    raise(VideoEvents::STREAM_CREATED);
    if (multicastInForce())
        startGroupStatistics();
    startBandwidthWatch();
}

void OSMFPlayer::onMediaError(const QString& message)
{
    pass(fw::MEDIA_ERROR, message);
    if (_logger)
        _logger->error(QStringLiteral("media error: ") + message);
    if (_mediaPlayer->errorRefused())
        giveUpRefusedSource();
    else
        reconnectOnError();
}

// Loading and the net stream.

void OSMFPlayer::onLoadState(LoadState state)
{
    // The element enters loading as it starts: the watchdog waits for what follows.
    if (state != LoadState::Loading)
        stopLoadWatchdog();
    debug(QStringLiteral("Got new load event with state: ") + platform::media::loadStateWord(state));
    switch (state) {
    case LoadState::LoadError:
        reconnectOnError();
        return;
    case LoadState::Loading:
        debug(QStringLiteral("Still loading, waiting for next event"));
        return;
    case LoadState::Uninitialized:
        debug(QStringLiteral("Uninitialized, waiting for next event"));
        return;
    case LoadState::Unloading:
        debug(QStringLiteral("Media is unloading"));
        return;
    case LoadState::Ready:
        debug(QStringLiteral("Media is ready to play"));
        if (_element && _element->isNetStreamed())
            takeNetStream();
        if (multicastInForce())
            startGroupStatistics();
        return;
    }
}

void OSMFPlayer::takeNetStream()
{
    platform::rtmp::NetStream* stream = _element->netStream();
    if (!stream) {
        debug(QStringLiteral("netsream is NULL!!! trying to recover"));
        reconnectOnError();
        return;
    }
    if (auto* nc = _element->netConnection())
        _netConnection = nc;
    setNetStream(stream);
    debug(QStringLiteral("net connection: ") + (_netConnection ? _netConnection->uri() : QString()) + QStringLiteral(", net stream taken"));
    if (_isKilled) {
        stream->pause();
        stream->close();
        setNetStream(nullptr);
        return;
    }
    raise(VideoEvents::STREAM_CREATED);
}

void OSMFPlayer::setNetStream(platform::rtmp::NetStream* stream)
{
    if (_netStreamConnection)
        disconnect(_netStreamConnection);
    if (_netStream && _netStream->client())
        _netStream->client()->removeMethod(QStringLiteral("onTimeChange"));
    _netStream = stream;
    if (!stream)
        return;
    _netStreamConnection = connect(stream, &platform::rtmp::NetStream::netStatus, this, &OSMFPlayer::onNetStatus);
    QPointer<OSMFPlayer> self(this);
    platform::rtmp::clientOf(*stream)->setMethod(QStringLiteral("onTimeChange"), [self](const QList<platform::amf::Value>& args) {
        if (self) {
            TimeChangeEvent e(TimeChangeObject::fromInfo(args.value(0)));
            self->dispatchEvent(e);
        }
        return platform::amf::Value();
    });
}

void OSMFPlayer::onNetStatus(const platform::rtmp::NetStatusEvent& event)
{
    const QString code = event.code();
    debug(QStringLiteral("NetStatusEvent: ") + code);
    pass(fw::NET_STATUS, event);
    if ((code == QLatin1String("NetStream.Play.Stop") || code == QLatin1String("NetStream.Pause.Notify")) && _isLive && !_isKilled
        && !_stopping && _mediaPlayer->canPlay()) {
        debug(QStringLiteral("This is a live stream so we force play"));
        _mediaPlayer->play();
    }
}

double OSMFPlayer::bufferTimeMax() const { return _netStream ? _netStream->bufferTimeMax() : 0; }

void OSMFPlayer::setBufferTimeMax(double seconds)
{
    if (_netStream)
        _netStream->setBufferTimeMax(seconds);
}

// Cue points.

void OSMFPlayer::onCurrentTime(double seconds)
{
    pass(fw::CURRENT_TIME_CHANGE, seconds);
    // A reconnection that the media player rode out without buffering (a
    // broken transfer resumed before what came earlier had played) never
    // ends its buffering itself: time moving again does.
    if (_buffering && seconds > _lastTime && !reconnectScheduled() && !_mediaPlayer->buffering()) {
        _buffering = false;
        pass(fw::BUFFERING_CHANGE, false);
    }
    if (!_timeline || !_timelineSubscribed || _embeddedTimeline) {
        _lastTime = seconds;
        return;
    }
    const double from = _lastTime;
    _lastTime = seconds;
    if (seconds < from)
        return; // a seek back: nothing is reached on the way
    const QList<CuePoint> markers = _timeline->markers();
    for (const CuePoint& m : markers)
        if (m.time > from && m.time <= seconds)
            markerReached(m);
}

void OSMFPlayer::onDataMessage(const QString& name, const platform::amf::Value& value)
{
    if (name != QLatin1String("onCuePoint") || !_embeddedTimeline)
        return;
    const CuePoint marker = CuePoint::fromInfo(value);
    if (!_timeline) {
        newTimeline(true);
        _embeddedTimeline = true;
        raise(VideoEvents::TIMELINE_METADATA_READY);
        applyVideoEnhancements();
    }
    // A stream may carry the same cue point again: the application hears it once.
    if (_timeline->contains(marker))
        return;
    _timeline->addMarker(marker);
    if (_timelineSubscribed) {
        debug(QStringLiteral("marker added at ") + QString::number(marker.time));
        pass(fw::MARKER_ADD, marker);
        markerReached(marker);
    }
}

void OSMFPlayer::markerReached(const CuePoint& marker)
{
    if (multicastInForce() && marker.time == 0) {
        debug(QStringLiteral("marker at time 0 of a multicast stream, not passed on"));
        return;
    }
    const qint64 now = platform::runtime::scheduler().currentTimeMs();
    if (_lastMarker && _lastMarker->sameMarker(marker) && now - _lastMarkerAtMs < CUE_POINT_REPEAT_WINDOW_MS) {
        debug(QStringLiteral("cue point already served, ignoring."));
        return;
    }
    _lastMarker = marker;
    _lastMarkerAtMs = now;
    debug(QStringLiteral("marker time reached: ") + QString::number(marker.time));
    pass(fw::MARKER_TIME_REACHED, marker);
}

void OSMFPlayer::addCuePoints(const QList<CuePoint>& cuePoints)
{
    if (!_timeline)
        return;
    _timelineSubscribed = false;
    clearInjectedCuePoints();
    for (const CuePoint& c : cuePoints)
        if (!c.isEmpty())
            _timeline->addMarker(c);
    _timelineSubscribed = true;
}

void OSMFPlayer::clearInjectedCuePoints()
{
    if (!_timeline)
        return;
    debug(QStringLiteral("removing cue points"));
    const QList<CuePoint> removed = _timeline->markers();
    _timeline->clear();
    if (_timelineSubscribed)
        for (const CuePoint& m : removed)
            pass(fw::MARKER_REMOVE, m);
}

QList<CuePoint> OSMFPlayer::cuePoints() const { return _timeline ? _timeline->markers() : QList<CuePoint>(); }

// Reconnection.

bool OSMFPlayer::reconnectScheduled() const { return _reconnectTimer && _reconnectTimer->isActive(); }

void OSMFPlayer::reconnectOnError()
{
    if (_isKilled)
        return;
    if (_failedAfterMaxReconnectionAttempts) {
        _failedAfterMaxReconnectionAttempts = false;
        _reconnectAttempt = 0;
        raise(VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS);
        // The attendee has been told; the stream may still come back.
        if (!_isKilled) {
            warnings().warn("the stream {0} is still tried every {1} ms", loggable(_url), SLOW_RECONNECTION_TIMER);
            _slowReconnection = true;
            scheduleReconnect(SLOW_RECONNECTION_TIMER);
        }
        return;
    }
    if (_slowReconnection) {
        _buffering = true;
        raise(VideoEvents::RECONNECTING);
        scheduleReconnect(SLOW_RECONNECTION_TIMER);
        return;
    }
    if (_reconnectAttempt < MAX_RECONNECTION_ATTEMPTS) {
        // Said once a series: the viewer sees only the buffering notice.
        if (_reconnectAttempt == 0 && !_reconnectTimer->isActive())
            warnings().warn("the stream {0} failed: trying again every {1} ms, up to {2} times", loggable(_url),
                            RECONNECTION_TIMER, MAX_RECONNECTION_ATTEMPTS);
        _buffering = true;
        raise(VideoEvents::RECONNECTING);
        scheduleReconnect(RECONNECTION_TIMER);
        return;
    }
    _failedAfterMaxReconnectionAttempts = true;
    warnings().warn("the stream {0} did not come back after {1} attempts", loggable(_url), _reconnectAttempt);
    raise(VideoEvents::UNRECOVERABLE_ERROR);
    // A transfer still broken waits for nothing more: it fails as a dropped stream does.
    if (_mediaPlayer->transferBroken())
        _mediaPlayer->reportSourceError(QStringLiteral("The transfer broke and could not be resumed"),
                                        QStringLiteral("NetStream.Play.Failed"));
}

void OSMFPlayer::giveUpRefusedSource()
{
    if (_isKilled)
        return;
    // Asking again would only fetch the same again: the attendee is told at
    // once, and nothing more is asked until a caller starts a source.
    _reconnectTimer->stop();
    _reconnectSubscribed = false;
    _reconnectAttempt = 0;
    _failedAfterMaxReconnectionAttempts = false;
    _slowReconnection = false;
    _buffering = false;
    warnings().warn("the stream {0} serves what was refused: it is not tried again", loggable(_url));
    raise(VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS);
}

void OSMFPlayer::scheduleReconnect(int delayMs)
{
    _reconnectSubscribed = true;
    // A timer already running keeps its schedule.
    if (!_reconnectTimer->isActive())
        _reconnectTimer->start(delayMs, true);
}

void OSMFPlayer::countTransferSilence()
{
    // An attempt whose transfer then stayed silent until it was given up has
    // spent that time of the attempts' budget: each interval of it counts as
    // an attempt, so that a transfer stalling on every resume fails within
    // the time the attempts take, not after that many silences.
    const int silent = _mediaPlayer->brokenTransferSilenceMs();
    if (_reconnectAttempt == 0 || silent <= 0 || _slowReconnection)
        return;
    _reconnectAttempt = std::min(MAX_RECONNECTION_ATTEMPTS,
                                 _reconnectAttempt + (silent + RECONNECTION_TIMER / 2) / RECONNECTION_TIMER);
}

void OSMFPlayer::onReconnectTick()
{
    ++_reconnectAttempt;
    debug(QStringLiteral("reconnect attempt ") + QString::number(_reconnectAttempt) + QStringLiteral(" of ")
          + QString::number(MAX_RECONNECTION_ATTEMPTS));
    _reconnectTimer->stop();
    _reconnectSubscribed = false;
    // An address whose transfer broke goes on from where it stopped.
    if (_mediaPlayer->transferBroken()) {
        debug(QStringLiteral("resuming the broken transfer"));
        // What is left of the attempts' time is all the resumed transfer may stay silent.
        const int left = (MAX_RECONNECTION_ATTEMPTS - _reconnectAttempt) * RECONNECTION_TIMER;
        _mediaPlayer->resumeTransfer(_slowReconnection ? -1 : std::max(left, RECONNECTION_TIMER));
        return;
    }
    createMediaAndStart();
}

// The load watchdog of a multicast source.

void OSMFPlayer::stopLoadWatchdog()
{
    _loadTraitTimer->stop();
    _loadTraitSubscribed = false;
}

void OSMFPlayer::onLoadWatchdog()
{
    if (_element)
        disconnect(_element.get(), &platform::media::MediaElement::loadStateChanged, this, &OSMFPlayer::onLoadState);
    stopLoadWatchdog();
    debug(QStringLiteral("No load event yet, so trying to reconnect"));
    reconnectOnError();
}

// Multicast.

void OSMFPlayer::onMulticastStatus(const QString& code)
{
    if (code == QLatin1String(PeerGroup::CONNECT_SUCCESS)) {
        _isNetworkOK = true;
    } else if (code == QLatin1String(PeerGroup::CONNECT_REJECTED)) {
        resetPlayer();
        MulticastBroadcastingEvent e(QString::fromLatin1(MulticastBroadcastingEvent::P2P_REJECTED));
        dispatchEvent(e);
    } else if (code == QLatin1String(platform::rtmp::NetStatusCode::ConnectClosed)) {
        if (_isNetworkOK && _multicastInfo) {
            if (++_multicastInfo->currentServerIndex >= _multicastInfo->serversURL.size()) {
                _multicastInfo->currentServerIndex = 0;
                debug(QStringLiteral("multicast servers loop restarts"));
                return;
            }
        }
        // Another server, or the same one before any group was joined: at once, no attempt counted.
        QMetaObject::invokeMethod(this, [this] { createMediaAndStart(); }, Qt::QueuedConnection);
    } else if (code == QLatin1String("NetConnection.Connect.NetworkChange")) {
        _isNetworkOK = false;
    } else if (code == QLatin1String(PeerGroup::CONNECT_FAILED)) {
        debug(code + QStringLiteral(" - Trying to reconnect after P2P failed connection"));
        reconnectOnError();
    }
}

bool OSMFPlayer::groupStatisticsRunning() const { return _netGroupTimer->isActive(); }

void OSMFPlayer::startGroupStatistics()
{
    if (!_netGroupTimer->isActive())
        _netGroupTimer->start(NET_GROUP_TIMER, true);
}

void OSMFPlayer::collectGroupStatistics()
{
    PeerGroup* group = _multicastLoader ? _multicastLoader->netGroup() : nullptr;
    if (!group)
        return;
    auto data = std::make_shared<platform::amf::Object>();
    data->dynamic = true;
    data->setMember(QStringLiteral("estimatedMemberCount"), QString::number(qRound64(group->estimatedMemberCount())));
    data->setMember(QStringLiteral("neighborCount"), group->neighborCount());
    data->setMember(QStringLiteral("bufferLength"), _mediaPlayer->bufferLength());
    if (const auto info = group->streamInfo(); info && _netStream) {
        data->setMember(QStringLiteral("receiveDataBytesPerSecond"), info->receiveDataBytesPerSecond);
        data->setMember(QStringLiteral("sendDataBytesPerSecond"), info->sendDataBytesPerSecond);
        data->setMember(QStringLiteral("bytesPushedFromPeers"), info->bytesPushedFromPeers);
        data->setMember(QStringLiteral("bytesPushedToPeers"), info->bytesPushedToPeers);
        data->setMember(QStringLiteral("bytesReceivedFromIPMulticast"), info->bytesReceivedFromIPMulticast);
        data->setMember(QStringLiteral("bytesReceivedFromServer"), info->bytesReceivedFromServer);
        data->setMember(QStringLiteral("bytesRequestedByPeers"), info->bytesRequestedByPeers);
        data->setMember(QStringLiteral("bytesRequestedFromPeers"), info->bytesRequestedFromPeers);
    }
    platform::media::MediaElement* trait = _multicastLoader->netLoadTrait();
    MulticastBroadcastingEvent e(QString::fromLatin1(MulticastBroadcastingEvent::DATA_COLLECTED), false, data,
                                 trait ? trait->netConnection() : nullptr);
    dispatchEvent(e);
}

// Bandwidth watch.

void OSMFPlayer::startBandwidthWatch()
{
    if (_bwCalc || _cdnType == QLatin1String(CdnTypeConstants::HTTP) || multicastInForce())
        return;
    debug(QStringLiteral("#### start BW check ####"));
    setBwCalc(std::make_shared<BWCalculator>());
    _bwCalc->startCheck();
}

void OSMFPlayer::setBwCalc(std::shared_ptr<BWCalculator> calculator)
{
    if (_bwCalc)
        _bwCalc->removeEventListener(_bwListener);
    _bwCalc = std::move(calculator);
    if (!_bwCalc)
        return;
    _bwListener = _bwCalc->addEventListener(QString::fromLatin1(BWDetectionEvent::FPS_RESULT), this,
                                            [this](platform::ui::Event& e) {
                                                auto& result = static_cast<BWDetectionEvent&>(e);
                                                debug(QStringLiteral("bandwidth result: ") + result.bwResult);
                                                BWDetectionEvent copy = result.clone();
                                                dispatchEvent(copy);
                                            });
}

// Controls.

void OSMFPlayer::play()
{
    if (_isKilled)
        return;
    debug(QStringLiteral("play"));
    _mediaPlayer->play();
    if (_bwCalc)
        _bwCalc->startCheck();
}

void OSMFPlayer::pause()
{
    debug(QStringLiteral("pause"));
    if (_bwCalc)
        _bwCalc->stopCheck();
    _mediaPlayer->pause();
}

void OSMFPlayer::stop()
{
    debug(QStringLiteral("stop"));
    if (!_mediaPlayer->canPlay())
        return;
    _stopping = true;
    _mediaPlayer->stop();
    _stopping = false;
}

void OSMFPlayer::seek(double seconds)
{
    debug(QStringLiteral("seek: ") + QString::number(seconds));
    _lastTime = seconds;
    _mediaPlayer->seek(seconds);
}

void OSMFPlayer::close() { debug(QStringLiteral("Close function called")); }

void OSMFPlayer::killStream(platform::ui::Event*, bool force)
{
    debug(QStringLiteral("kill stream called"));
    if (streamProtectionOverride)
        return;
    if (!_videoDisplayMode && !force)
        return;
    debug(QStringLiteral("Player removed from stage"));
    if (_mediaPlayer->state() == MediaPlayerState::Playing || _mediaPlayer->buffering()) {
        _stopping = true;
        _mediaPlayer->close();
        _stopping = false;
        _buffering = false;
    }
    unsubscribeMediaPlayer();
    if (_netStream) {
        if (_cdnType != QLatin1String(CdnTypeConstants::HTTP))
            _netStream->play(QString(), -2, -1, true);
        _netStream->close();
        setNetStream(nullptr);
    }
    _url.clear();
    _reconnectTimer->stop();
    _reconnectSubscribed = false;
    resetPlayer();
    // Nothing of the old source goes on decoding.
    _mediaPlayer->close();
    _isKilled = true;
}

bool OSMFPlayer::componentEvent(QEvent* event)
{
    if (event->type() == QEvent::ParentChange && !parentWidget() && _videoDisplayMode)
        killStream();
    return MediaContainerUIComponent::componentEvent(event);
}

// Properties handed to the media player.

QString OSMFPlayer::state() const { return platform::media::stateWord(_mediaPlayer->state()); }
double OSMFPlayer::currentTime() const { return _mediaPlayer->currentTime(); }
double OSMFPlayer::duration() const { return _mediaPlayer->duration(); }
void OSMFPlayer::setVolume(double volume) { _mediaPlayer->setVolume(volume); }
double OSMFPlayer::volume() const { return _mediaPlayer->volume(); }
void OSMFPlayer::setMuted(bool muted) { _mediaPlayer->setMuted(muted); }
bool OSMFPlayer::muted() const { return _mediaPlayer->muted(); }
bool OSMFPlayer::playing() const { return _mediaPlayer->state() == MediaPlayerState::Playing; }
void OSMFPlayer::setAutoPlay(bool on) { _mediaPlayer->setAutoPlay(on); }
bool OSMFPlayer::autoPlay() const { return _mediaPlayer->autoPlay(); }

void OSMFPlayer::setBufferTime(double seconds)
{
    _bufferTime = seconds;
    _mediaPlayer->setBufferTime(seconds);
}

int OSMFPlayer::videoHeight() const { return _mediaPlayer->videoSize().height(); }
int OSMFPlayer::videoWidth() const { return _mediaPlayer->videoSize().width(); }

void OSMFPlayer::setSmoothing(bool on)
{
    _smoothing = on;
    applyVideoEnhancements();
}

void OSMFPlayer::applyVideoEnhancements()
{
    debug(QStringLiteral("applyVideoEnhancements"));
    if (container())
        container()->setSmoothing(_smoothing);
}

} // namespace vx::player
