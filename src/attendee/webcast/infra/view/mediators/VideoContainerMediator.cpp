#include "attendee/webcast/infra/view/mediators/VideoContainerMediator.h"

#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/TimelineToCuePoints.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/model/report/WebcastReportProxyI.h"
#include "attendee/webcast/infra/view/components/P2PEvent.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/utils/NumberUtils.h"
#include "common/infra/utils/ProtocolUtil.h"
#include "platform/media/MediaPlayer.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/ui/Component.h"
#include "player/Events/CdnTypeConstants.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/MulticastBroadcastingEvent.h"
#include "player/Events/VideoEvents.h"
#include "player/PlayerI.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/event/pub/EventServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureServiceInterface.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/features/webcastimageholder/pub/WebcastImageRecords.h"
#include "proxy/flashproxy/features/webcastimageholder/pub/WebcastImageServiceInterface.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QSysInfo>

#include <utility>

namespace vx::attendee::webcast {

using Names = KestrovaWebcastNotificationNames;
using infra::InfraControlNotificationNames;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using platform::ui::Event;
using player::VideoEvents;
namespace fw = player::MediaFrameworkEvents;

namespace {

QString latin(const char* text) { return QString::fromLatin1(text); }

using vx::infra::caption;

} // namespace

VideoContainerMediator::VideoContainerMediator(infra::EntityPK pk, VideoContainerI* container)
    : BaseMediator(std::move(pk), NAME, container ? container->component() : nullptr), _container(container),
      _containerObject(container ? container->component() : nullptr)
{
}

VideoContainerMediator::~VideoContainerMediator() = default;

std::shared_ptr<VideoContainerMediator> VideoContainerMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                   VideoContainerI* container)
{
    return registered(construct<VideoContainerMediator>(pk, container));
}

void VideoContainerMediator::registerFactory()
{
    WebcastViewFactories::instance().videoContainer = [](const infra::EntityPK& key, KestrovaWebcastMainI& main)
        -> std::shared_ptr<platform::mvc::Mediator> {
        auto* container = dynamic_cast<VideoContainerI*>(main.videoContainer());
        if (!container)
            return WebcastViewFactories::registerPlaceholder(KestrovaWebcastMediatorNames::VIDEO_CONTAINER_MEDIATOR, key, main.videoContainer());
        return createUsingComponent(key, container);
    };
}

const platform::mvc::NotificationTable<VideoContainerMediator>& VideoContainerMediator::notifications()
{
    using Self = VideoContainerMediator;
    using flashproxy::event::EventServiceInterfaceConstants;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(InfraControlNotificationNames::RECOVER_FROM_DISCONNECTION, &Self::recover)
            .on(Names::WEBCAST_SEEK_NOTIFICATION, [](Self& self, const Notification& n) { self.seek(n.bodyAs<double>()); })
            .on(Names::START_WEBCAST, &Self::start)
            .on(Names::SET_VOLUME,
                [](Self& self, const Notification& n) {
                    if (auto* player = self._container ? self._container->player() : nullptr)
                        player->setVolume(n.bodyAs<double>());
                })
            .on(Names::STOP_ALL_STREAMS_ON_UNLOAD,
                [](Self& self) {
                    if (self._container)
                        self._container->stop();
                })
            .on(Names::CHANGE_AUDIO_ALERTS_VISIBILITY,
                [](Self& self, const Notification& n) { self.changeAudioAlerts(n.bodyAs<QString>()); })
            .on(Names::SET_AUDIO_IMAGE, [](Self& self, const Notification& n) { self.chooseAudioImage(n.bodyAs<double>()); })
            .on(Names::UPDATE_LIVE_STREAM, [](Self& self, const Notification& n) { self.updateLiveStream(n.bodyAs<bool>()); })
            .on(ControlBarNotificationNames::PLAY_PAUSE_CLICK, &Self::playPause)
            .on(WebcastSlidesNotificationNames::FIRST_SLIDE_LOADED, &Self::firstSlideLoaded)
            .on(EventServiceInterfaceConstants::P2PStateChangedNotification,
                [](Self& self, const Notification& n) {
                    const auto message = n.bodyAs<std::shared_ptr<flashproxy::ServerMessage>>();
                    if (message)
                        self.handleP2PStateChangedMessage(
                            message, std::dynamic_pointer_cast<flashproxy::event::P2PStateFDTO>(message->flashDTO.record()));
                })
            .on(Names::STOP_VIDEO,
                [](Self& self, const Notification& n) {
                    self.stopVideo(n.getBody().has_value() && n.bodyAs<bool>());
                })
            .on(Names::CHANGE_LIVE_DESKTOP_SHARE_VISIBILITY,
                [](Self& self, const Notification& n) {
                    if (self._container)
                        self._container->setIsLiveDesktopShare(n.bodyAs<bool>());
                })
            .on(InfraControlNotificationNames::DISCONNECT,
                [](Self& self) {
                    if (const auto report = self.facade()->retrieveProxyAs<WebcastReportProxyI>(
                            InfraModelProxiesNames::WEBCAST_REPORT_PROXY))
                        report->sendMessageToServer();
                })
            .on(WebcastVideoNotificationNames::YOUTUBE_PLAYER_STARTED,
                [](Self& self) {
                    if (!self._container)
                        return;
                    if (auto* player = self._container->player())
                        player->pause();
                    self._container->setVideoVisible(false);
                })
            // The answer of the "Streaming:" confirmation: try the stream again.
            .on(Names::TRY_IOS_VIDEO_AGAIN,
                [](Self& self) {
                    if (!self._streamingConfirmationOpen)
                        return;
                    self._streamingConfirmationOpen = false;
                    self.recover();
                });
    return table;
}

QStringList VideoContainerMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void VideoContainerMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

std::shared_ptr<KestrovaWebcastProxyInterface> VideoContainerMediator::model() const
{
    return facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
}

void VideoContainerMediator::init(Event*)
{
    if (_container)
        _container->setLogger(logger());
    initDone();
}

void VideoContainerMediator::setupUnprivileged()
{
    subscribe();
    if (_container)
        _container->init();
    start();
}

void VideoContainerMediator::onRemove()
{
    unsubscribe();
    logger().debug(QStringLiteral("removing VideoContainerMediator"));
    if (_container && _containerObject) {
        _container->stop();
        if (auto* player = _container->player())
            player->killStream(nullptr, true);
        _container->setNetStream(nullptr);
    }
    BaseMediator::onRemove();
}

void VideoContainerMediator::subscribe()
{
    if (!_container)
        return;
    using Self = VideoContainerMediator;
    auto* view = _container->component();
    const std::weak_ptr<void> owner = shared_from_this();
    const auto on = [&](const QString& type, std::function<void(Self&, Event&)> call) {
        _listeners.push_back(view->addEventListener(type, owner, [this, call](Event& e) { call(*this, e); }));
    };
    on(latin(VideoEvents::UNRECOVERABLE_ERROR), [](Self& s, Event&) { s.recover(); });
    on(VideoContainer::MEDIA_PLAYER_READY, [](Self& s, Event&) { s.announceMediaPlayer(); });
    on(latin(VideoEvents::TIMELINE_METADATA_READY), [](Self& s, Event&) { s.injectCuePoints(); });
    on(latin(VideoEvents::CAN_SEEK_CHANGED), [](Self& s, Event&) { s.onCanSeekChanged(); });
    on(latin(player::MulticastBroadcastingEvent::DATA_COLLECTED), [](Self& s, Event& e) { s.onDataCollected(e); });
    on(latin(player::MulticastBroadcastingEvent::P2P_REJECTED),
       [](Self& s, Event&) { s.sendNotification(Names::RETRY_MULTICAST); });
    on(P2PEvent::IS_P2P_EVENT, [](Self& s, Event& e) { s.onP2P(static_cast<P2PEvent&>(e).isP2P); });
    on(latin(VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS),
       [](Self& s, Event&) { s.sendNotification(Names::ERROR_AFTER_MAX_RECONNECT_ATTEMPTS); });
    on(latin(VideoEvents::COMPLETE), [](Self& s, Event&) { s.onComplete(); });
    on(latin(fw::CURRENT_TIME_CHANGE), [](Self& s, Event&) { s.onFirstTimeUpdate(); });
    on(latin(fw::MEDIA_ERROR), [](Self& s, Event& e) { s.onMediaError(e.dataAs<QString>()); });
    on(latin(VideoEvents::STREAM_CREATED), [](Self& s, Event&) { s.onStreamCreated(); });
    on(latin(fw::PLUGIN_LOAD), [](Self& s, Event&) { s.sendNotification(WebcastVideoNotificationNames::PLUGIN_LOADED); });
    on(VideoContainer::BUFFER_EMPTY, [](Self& s, Event&) {
        if (const auto m = s.model())
            m->setIsBufferEmpty(true);
    });
    on(VideoContainer::BUFFER_FULL, [](Self& s, Event&) {
        if (const auto m = s.model())
            m->setIsBufferEmpty(false);
    });
    on(VideoContainer::DOUBLE_TAP_VIDEO, [](Self& s, Event& e) {
        const auto m = s.model();
        if (!m || !m->activity())
            s.sendNotification(WebcastVideoNotificationNames::ON_CONTENT_DOUBLE_TAP, std::any(e.type()));
    });
    on(latin(fw::NET_STATUS), [](Self& s, Event& e) { s.onNetStatus(e); });
    on(latin(fw::MEDIA_PLAYER_STATE_CHANGE),
       [](Self& s, Event& e) { s.report(e.dataAs<QString>(), WebcastReportConstants::LOGGING_EVENT_TYPE_PLAYER, false); });
}

void VideoContainerMediator::unsubscribe()
{
    if (_container && _containerObject)
        for (const platform::ui::ListenerId id : _listeners)
            _container->component()->removeEventListener(id);
    _listeners.clear();
}

bool VideoContainerMediator::isMultiBitrate() const
{
    const auto m = model();
    return m && m->metaData() && m->metaData()->webcastMultiBitrateEnabled;
}

QString VideoContainerMediator::format(const QString& url) const
{
    const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    return infra::ProtocolUtil::protocolFormatter(url, vars && vars->isSecureUrl(), &logger());
}

void VideoContainerMediator::setCdnType(const QString& kind)
{
    if (auto* player = _container ? _container->player() : nullptr)
        player->setCdnType(kind);
}

void VideoContainerMediator::sendDeliveryIndication(bool visible, const QString& type)
{
    auto payload = std::make_shared<ChangeDeliveryIndicationNotificationPayload>();
    payload->visible = visible;
    payload->type = type;
    sendNotification(Names::CHANGE_DELIVERY_INDICATION_VISIBILITY, payload);
}

// Start.

void VideoContainerMediator::start()
{
    const auto m = model();
    if (!m || !m->isWebcastSupported() || !_container)
        return;
    if (!_isInitDone) {
        const std::weak_ptr<void> weak = shared_from_this();
        _container->component()->callLater([this, weak] {
            if (!weak.expired())
                start();
        });
        return;
    }
    sendDeliveryIndication(false, QString());
    if (m->slidesOnlyWebcast())
        return;
    auto* player = _container->player();
    const auto lecture = m->lectureInit();
    if (const auto archive = m->archiveState()) {
        player->setIsLive(false);
        setCdnType(isMultiBitrate() ? latin(player::CdnTypeConstants::HTTP) : archive->cdnType);
        if (lecture && lecture->externalWebcastInfo)
            return;
        const bool wait = m->hasSlides() && _pendingSlideLoadMediaURL.isEmpty() && !m->slideBridgeReady();
        chooseAddress(false, archive->mediaUrl, archive->kontikiInfo, wait);
        return;
    }
    if (const auto live = m->liveState()) {
        player->setIsLive(true);
        setCdnType(isMultiBitrate() ? latin(player::CdnTypeConstants::HTTP) : live->cdnType);
        // A start never joins the multicast group; the lifecycle asks for it.
        if (live->p2pstate)
            _container->playVideo(format(live->mediaUrl));
        else
            chooseAddress(true, live->mediaUrl, live->kontikiInfo, false, nullptr, live->octoshapeInfo);
    }
}

void VideoContainerMediator::playOrHold(const QString& url, bool waitForSlides,
                                        const std::shared_ptr<flashproxy::event::P2PStateFDTO>& p2p)
{
    _trimSeekDone = false;
    if (waitForSlides) {
        _pendingSlideLoadMediaURL = url;
        return;
    }
    _container->playVideo(format(url), p2p);
}

void VideoContainerMediator::chooseAddress(bool live, const QString& mediaUrl,
                                           const std::shared_ptr<flashproxy::event::KontikiInfoFDTO>& kontiki,
                                           bool waitForSlides, const std::shared_ptr<flashproxy::event::P2PStateFDTO>& p2p,
                                           const std::shared_ptr<flashproxy::event::OctoshapeInfoFDTO>& octoshape)
{
    const auto m = model();
    const auto lecture = m ? m->lectureInit() : nullptr;
    if (lecture && lecture->kontikiEnable && kontiki) {
        const auto app =
            facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
        // Nothing in this client runs the enterprise client's check.
        if (!app || !app->isKontikiCheckDone())
            return;
        if (app->isKontikiInstalled() && kontikiVersionPasses(kontiki)) {
            // The runtime is this client itself, never older than the minimum.
            m->setIsKontiki(true);
            _trimSeekDone = false;
            if (waitForSlides)
                _pendingSlideLoadMediaURL = kontiki->url;
            else
                _container->playVideo(kontiki->url);
            sendDeliveryIndication(true, WebcastTemplateConstants::KONTIKI);
            m->setDeliveryType(WebcastTemplateConstants::KONTIKI);
            if (!live)
                announceMediaPlayer();
            return;
        }
        m->setIsKontiki(false);
        m->setDeliveryType(QString());
        if (app->isKontikiInstalled()) {
            notSupported();
        } else if (kontiki->allowCDNFallback) {
            if (!waitForSlides)
                _pendingSlideLoadMediaURL.clear();
            playOrHold(mediaUrl, waitForSlides, p2p);
        } else {
            notSupported();
        }
        return;
    }
    if (m)
        m->setIsKontiki(false);
    if (octoshape) {
        if (octoshape->allowCDNFallback) {
            _trimSeekDone = false;
            _container->playVideo(format(mediaUrl));
        } else {
            notSupported();
        }
        return;
    }
    playOrHold(mediaUrl, waitForSlides, p2p);
}

bool VideoContainerMediator::kontikiVersionPasses(const std::shared_ptr<flashproxy::event::KontikiInfoFDTO>& kontiki) const
{
    const auto app =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const double installed = infra::NumberUtils::getVersionFromString(app ? app->kontikiInstalledVersion() : QString());
    double required = infra::NumberUtils::getVersionFromString(kontiki->clientVersion);
    if (QSysInfo::prettyProductName().contains(QLatin1String("Mac")))
        required = std::max(required, 8.3);
    return installed >= required;
}

void VideoContainerMediator::isKontikiInstalled(bool installed, const QString& version)
{
    const auto app =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    if (!app)
        return;
    app->setIsKontikiInstalled(installed);
    app->setKontikiInstalledVersion(version);
    app->setIsKontikiCheckDone(true);
}

void VideoContainerMediator::notSupported()
{
    auto alert = std::make_shared<infra::AlertWindowNotificationPayload>();
    alert->message = caption("mobile.webcast.not.supported", "Sorry. This webcast is currently not supported on this device.");
    alert->label = caption("mobile.webcast.not.supported.confirm", "Confirm");
    alert->icon = false;
    sendNotification(InfraControlNotificationNames::OPEN_ALERT_WINDOW, alert);
    _pendingSlideLoadMediaURL.clear();
    hideSlidesWhenReady();
    if (const auto m = model())
        m->setIsWebcastSupported(false);
}

void VideoContainerMediator::hideSlidesWhenReady()
{
    const auto m = model();
    if (!m)
        return;
    if (m->slideBridgeReady()) {
        sendNotification(Names::HIDE_SLIDES);
        return;
    }
    const std::weak_ptr<void> weak = shared_from_this();
    if (_container && _containerObject)
        _container->component()->callLater([this, weak] {
            if (!weak.expired())
                hideSlidesWhenReady();
        });
}

void VideoContainerMediator::firstSlideLoaded()
{
    if (_pendingSlideLoadMediaURL.isEmpty() || !_container)
        return;
    const QString url = std::exchange(_pendingSlideLoadMediaURL, QString());
    if (isMultiBitrate()) {
        setCdnType(latin(player::CdnTypeConstants::HTTP));
        _container->playVideo(url);
    } else {
        _container->playVideo(format(url));
    }
}

void VideoContainerMediator::updateLiveStream(bool multicast)
{
    const auto m = model();
    const auto live = m ? m->liveState() : nullptr;
    if (!live || !_container)
        return;
    auto* player = _container->player();
    if (multicast) {
        _container->playVideo(format(live->mediaUrl), live->p2pstate);
        return;
    }
    if (player->cdnType() != latin(player::CdnTypeConstants::OCTOSHAPE))
        player->setCdnType(live->cdnType);
    const QString target = player->targetUrl();
    if (!target.isEmpty()) {
        player->setSource(QString());
        player->setSource(target);
    }
}

// Playback.

void VideoContainerMediator::playPause()
{
    auto* player = _container ? _container->player() : nullptr;
    auto* media = _container ? _container->mediaPlayer() : nullptr;
    if (!player)
        return;
    if (player->playing()) {
        player->pause();
        return;
    }
    const auto m = model();
    const auto archive = m ? m->archiveState() : nullptr;
    if (archive && media && media->currentTime() == 0 && archive->actualStartTime > 0)
        sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, archive->actualStartTime / 1000);
    sendNotification(InfraControlNotificationNames::STOP_INACTIVITY_TIMER);
    player->play();
}

void VideoContainerMediator::seek(double seconds)
{
    auto* player = _container ? _container->player() : nullptr;
    auto* media = _container ? _container->mediaPlayer() : nullptr;
    if (player && media && media->canSeek())
        player->seek(seconds);
    const auto m = model();
    if (!m || !m->archiveState())
        return;
    const auto mark = m->getLatestAudioImageByTimestamp(seconds * 1000);
    chooseAudioImage(mark ? mark->imageId : 0);
}

void VideoContainerMediator::chooseAudioImage(double imageId)
{
    if (imageId == _lastWebcastImageId || !_container)
        return;
    _lastWebcastImageId = imageId;
    if (imageId == 0) {
        _container->setAudioImage(QString());
        return;
    }
    if (const auto images = facade()->retrieveProxyAs<flashproxy::webcastimageholder::WebcastImageServiceInterface>(
            InfraModelProxiesNames::WEBCAST_IMAGE_SERVICE_PROXY))
        images->getWebcastImage(infra::handlerOf<flashproxy::webcastimageholder::GetWebcastImageHandlerInterface>(this), imageId);
}

void VideoContainerMediator::getWebcastImageHandleReturn(
    const std::shared_ptr<flashproxy::webcastimageholder::WebcastImageFDTO>& result)
{
    if (result && _container && _containerObject)
        _container->setAudioImage(addStaticUrl(result->imageUrl));
}

void VideoContainerMediator::changeAudioAlerts(const QString& mediaType)
{
    if (!_container)
        return;
    const bool microphone = mediaType == QLatin1String("AUDIO");
    const bool phone = mediaType == QLatin1String("PHONE") || mediaType == QLatin1String("RES_PHONE");
    _container->microphoneAlert()->setVisible(microphone);
    _container->phoneAlert()->setVisible(phone);
    if (auto* view = dynamic_cast<QWidget*>(_container->player()))
        view->setVisible(!microphone && !phone);
    sendNotification(Names::CALCULATE_VIDEO_VISIBILITY);
}

// Once per stream, on its first "can seek": a course activity resumes where
// the attendee left it, a trimmed recording starts at its trimmed start.
void VideoContainerMediator::onCanSeekChanged()
{
    const auto m = model();
    const auto archive = m ? m->archiveState() : nullptr;
    if (!archive || _trimSeekDone || !_container || !_container->canSeek())
        return;
    _trimSeekDone = true;
    const auto activity = m->activity();
    const auto state = activity ? activity->studentCourseActivityStateObj : nullptr;
    if (state && state->activityProgressRawData > 100 && state->studentActivityState != QLatin1String("PASS")) {
        sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, double(state->activityProgressRawData) / 1000);
    } else if (archive->actualStartTime > 0 && !m->isKontiki()) {
        sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, archive->actualStartTime / 1000);
    }
}

void VideoContainerMediator::onFirstTimeUpdate()
{
    if (std::exchange(_timeUpdateHandled, true))
        return;
    const auto m = model();
    const auto archive = m ? m->archiveState() : nullptr;
    if (m && m->isKontiki() && archive && archive->actualStartTime > 0) {
        logger().debug(QStringLiteral("Handling trimming for Kontiki"));
        sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, 1.0 / 1000);
    }
}

// The recording's marks become the player's cue points. Kontiki's trimmed
// delivery never plays in this client, so the marks go in as they are.
void VideoContainerMediator::injectCuePoints()
{
    const auto m = model();
    const auto archive = m ? m->archiveState() : nullptr;
    if (!archive || !_container || !_container->player())
        return;
    const auto marks = archive->timeline ? archive->timeline->timelineMarkList : QList<std::shared_ptr<flashproxy::FlashDTO>>();
    _container->player()->addCuePoints(TimelineToCuePoints::convert(marks));
}

void VideoContainerMediator::announceMediaPlayer()
{
    const auto m = model();
    if (!m || !_container)
        return;
    const auto archive = m->archiveState();
    std::shared_ptr<MediaPlayerNotificationPayload> payload;
    if (archive && !m->isKontiki()) {
        payload = std::make_shared<MediaPlayerNotificationPayload>(_container->mediaPlayer(), archive->actualStartTime,
                                                                   archive->actualEndTime, m->fullPlayback());
    } else {
        if (m->isKontiki())
            logger().debug(QStringLiteral("No trimming for Kontiki"));
        payload = std::make_shared<MediaPlayerNotificationPayload>(_container->mediaPlayer());
    }
    m->setMediaPlayerPayload(payload);
    sendNotification(Names::MEDIA_PLAYER_CREATED, payload);
}

void VideoContainerMediator::onStreamCreated()
{
    const auto m = model();
    if (!m || !_container)
        return;
    const auto archive = m->archiveState();
    if (!m->isStreamCreated() && archive) {
        auto payload = std::make_shared<MediaPlayerNotificationPayload>(_container->mediaPlayer(), archive->actualStartTime,
                                                                        archive->actualEndTime, m->fullPlayback());
        m->setMediaPlayerPayload(payload);
        sendNotification(Names::MEDIA_PLAYER_CREATED, payload);
    }
    m->setIsStreamCreated(true);
    sendNotification(Names::CALCULATE_VIDEO_VISIBILITY);
}

void VideoContainerMediator::onComplete()
{
    sendNotification(Names::FULLSCREEN, false);
    sendNotification(InfraControlNotificationNames::START_INACTIVITY_TIMER);
    const auto m = model();
    if (!m || !m->archiveState())
        return;
    sendNotification(Names::STOP_VIDEO);
    const auto activity = m->activity();
    const auto state = activity ? activity->studentCourseActivityStateObj : nullptr;
    const auto lecture = m->lectureInit();
    if (state && state->studentActivityState == QLatin1String("STARTED") && lecture && lecture->hasAttestationPolls)
        sendNotification(Names::WEBCAST_ACTIVITY_NOT_COMPLETED);
}

void VideoContainerMediator::stopVideo(bool kill)
{
    logger().debug(QStringLiteral("Stopping video"));
    if (!_container)
        return;
    _container->stop();
    if (kill && _container->player())
        _container->player()->killStream(nullptr, true);
}

// The playback report.

void VideoContainerMediator::report(const QString& text, const QString& type, bool now)
{
    const auto report =
        facade()->retrieveProxyAs<WebcastReportProxyI>(InfraModelProxiesNames::WEBCAST_REPORT_PROXY);
    if (report && _container)
        report->createLoggingObject(text, type, _container->player(), _container->netStream(), now);
}

void VideoContainerMediator::onNetStatus(const Event& event)
{
    const auto status = event.dataAs<platform::rtmp::NetStatusEvent>();
    const QString code = status.code();
    const bool now = code == QLatin1String("NetStream.Buffer.Empty") || status.level() != QLatin1String("status")
                     || code.contains(QLatin1String("Closed"));
    report(code, WebcastReportConstants::LOGGING_EVENT_TYPE_NET, now);
}

// Errors and recovery.

void VideoContainerMediator::onMediaError(const QString& message)
{
    report(QStringLiteral("MediaError ") + message, WebcastReportConstants::LOGGING_EVENT_TYPE_NET, true);
    const auto m = model();
    if (!m || !_container)
        return;
    const auto live = m->liveState();
    if (isMultiBitrate()) {
        if (_isMBRSecondaryTrialCounter >= MBR_ERRORS_BEFORE_CONFIRMATION) {
            openStreamingConfirmation();
            return;
        }
        if (live && !live->mbrSecMediaURL.isEmpty() && live->mbrSecMediaURL != _container->player()->targetUrl()) {
            setCdnType(latin(player::CdnTypeConstants::HTTP));
            _container->playVideo(live->mbrSecMediaURL);
            logger().warn(QStringLiteral("!*!*! Using Secondary media URL !*!*!"));
        }
        ++_isMBRSecondaryTrialCounter;
    }
    if (live && live->octoshapeInfo) {
        m->setDeliveryType(QString());
        if (live->octoshapeInfo->allowCDNFallback) {
            logger().info(QStringLiteral("Octoshape CDN Fallback"));
            sendDeliveryIndication(false, QString());
            setCdnType(live->cdnType);
            chooseAddress(true, live->mediaUrl, live->kontikiInfo, false);
        } else {
            notSupported();
        }
    }
}

// One confirmation at a time; its confirmation tries the stream again.
void VideoContainerMediator::openStreamingConfirmation()
{
    if (_streamingConfirmationOpen)
        return;
    _streamingConfirmationOpen = true;
    infra::BaseConfirmationWindowData data;
    data.title = caption("lecture.webcast.not.supported.title", "Streaming:");
    data.description = caption("lecture.webcast.stream.unable.to.connect", "Unable to connect to the stream.");
    data.confirmBtnText = caption("lecture.webcast.not.unable.to.connect.try.again", "Try Again");
    data.displayDenyButton = false;
    const std::weak_ptr<void> weak = shared_from_this();
    sendConfirmNotification(Names::TRY_IOS_VIDEO_AGAIN, true, {}, data, [this, weak] {
        if (!weak.expired())
            _streamingConfirmationOpen = false;
    });
}

void VideoContainerMediator::recover()
{
    logger().info(QStringLiteral("Starting Recovery attempt"));
    const auto app =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto lectures =
        facade()->retrieveProxyAs<flashproxy::lecture::LectureServiceInterface>(InfraModelProxiesNames::LECTURE_PROXY);
    if (!app || !lectures)
        return;
    const QString key = !app->subLocationPK().isEmpty() ? app->subLocationPK() : app->locationPK();
    lectures->initLecture(infra::handlerOf<flashproxy::lecture::InitLectureHandlerInterface>(this), key);
}

void VideoContainerMediator::initLectureHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result)
{
    const auto m = model();
    if (!m || !result || !_container || !_containerObject)
        return;
    m->setLectureInit(result);
    auto* player = _container->player();
    if (const auto live = m->liveState()) {
        if (m->slidesOnlyWebcast())
            return;
        player->killStream(nullptr, true);
        sendNotification(Names::UPDATE_WEBCAST_ELEMENTS_STATE);
        chooseAddress(true, live->mediaUrl, live->kontikiInfo, false, live->p2pstate, live->octoshapeInfo);
    } else if (const auto archive = m->archiveState()) {
        if (_container->canSeek() && _container->mediaPlayer()) {
            seek(_container->mediaPlayer()->currentTime());
        } else {
            player->killStream(nullptr, true);
            chooseAddress(false, archive->mediaUrl, archive->kontikiInfo, false);
        }
    }
}

// Multicast.

void VideoContainerMediator::onP2P(bool isP2P)
{
    const auto m = model();
    if (!m)
        return;
    m->setIsP2P(isP2P);
    sendDeliveryIndication(isP2P, WebcastTemplateConstants::P2P);
    if (isP2P)
        m->setDeliveryType(WebcastTemplateConstants::P2P);
}

void VideoContainerMediator::onDataCollected(Event& event)
{
    auto& multicast = static_cast<player::MulticastBroadcastingEvent&>(event);
    if (!multicast.multicastData)
        return;
    const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    multicast.multicastData->setMember(QStringLiteral("sessionSuffix"), platform::amf::Value(vars ? vars->sessionSuffix() : 0.0));
    const std::shared_ptr<platform::amf::Object> data = multicast.multicastData;
    if (multicast.netConnection) {
        QList<platform::amf::Value> args;
        args.append(platform::amf::Value(data));
        multicast.netConnection->call(QStringLiteral("sendMulticastData"), nullptr, args);
    }
    if (const auto m = model())
        m->setMulticastData(platform::amf::Value(data));
    sendNotification(Names::UPDATE_MULTICAST_DATA);
}

void VideoContainerMediator::handleP2PStateChangedMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                          const std::shared_ptr<flashproxy::event::P2PStateFDTO>& state)
{
    const auto m = model();
    const auto live = m ? m->liveState() : nullptr;
    if (!live || !_container)
        return;
    live->p2pstate = state;
    _container->playVideo(format(live->mediaUrl), state);
}

} // namespace vx::attendee::webcast
