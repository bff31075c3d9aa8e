/*
 * Connects the video container to the rest of the webcast. Application notifications come in
 * through one table and view events through listeners; most go on to helpers for stream choice,
 * playback, audio pictures, reporting and recovery, which are built with a reference back to this
 * mediator. Setup attaches the listeners, prepares the container and then starts the stream, and
 * removal detaches them before it stops playback. Service answers also arrive here and are handed
 * to a helper.
 */
#include "attendee/webcast/infra/view/mediators/VideoContainerMediator.h"

#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/components/P2PEvent.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/infra/view/mediators/VideoAudioPictures.h"
#include "attendee/webcast/infra/view/mediators/VideoPlayback.h"
#include "attendee/webcast/infra/view/mediators/VideoPlaybackReport.h"
#include "attendee/webcast/infra/view/mediators/VideoRecovery.h"
#include "attendee/webcast/infra/view/mediators/VideoStreamChoice.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Component.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/MulticastBroadcastingEvent.h"
#include "player/Events/VideoEvents.h"
#include "player/PlayerI.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/event/pub/EventServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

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

} // namespace

// A null container is accepted: the base then gets a null view, and subscribe and the container
// handlers below do nothing. The helpers are made while the mediator is still under construction,
// when shared_from_this does not work yet, so their constructors must not reach subscribe or
// later.
VideoContainerMediator::VideoContainerMediator(infra::EntityPK pk, VideoContainerI* container)
    : BaseMediator(std::move(pk), NAME, container ? container->component() : nullptr), _container(container),
      _containerObject(container ? container->component() : nullptr),
      _streams(std::make_unique<VideoStreamChoice>(*this)), _playback(std::make_unique<VideoPlayback>(*this)),
      _audioPictures(std::make_unique<VideoAudioPictures>(*this)), _report(std::make_unique<VideoPlaybackReport>(*this)),
      _recovery(std::make_unique<VideoRecovery>(*this))
{
}

// Defined here, where the helpers' headers are included, because a unique_ptr can only delete a
// complete type.
VideoContainerMediator::~VideoContainerMediator() = default;

std::shared_ptr<VideoContainerMediator> VideoContainerMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                   VideoContainerI* container)
{
    return registered(construct<VideoContainerMediator>(pk, container));
}

// Gives null both when the main view has no video container and when it holds one of another type,
// since the cast fails the same way; the caller has to check the result.
std::shared_ptr<VideoContainerMediator> VideoContainerMediator::createForMain(const infra::EntityPK& pk,
                                                                            KestrovaWebcastMainI& main)
{
    auto* container = dynamic_cast<VideoContainerI*>(main.videoContainer());
    return container ? createUsingComponent(pk, container) : nullptr;
}

const platform::mvc::NotificationTable<VideoContainerMediator>& VideoContainerMediator::notifications()
{
    using Self = VideoContainerMediator;
    using flashproxy::event::EventServiceInterfaceConstants;
    // Built on the first call and shared by every instance, so the entries capture nothing and get
    // their mediator as an argument. A captured this would tie all later mediators to the first
    // one.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(InfraControlNotificationNames::RECOVER_FROM_DISCONNECTION, [](Self& self) { self._recovery->recover(); })
            .on(Names::WEBCAST_SEEK_NOTIFICATION, [](Self& self, double seconds) { self._playback->seek(seconds); })
            .on(Names::START_WEBCAST, [](Self& self) { self._streams->start(); })
            .on(Names::SET_VOLUME,
                [](Self& self, double volume) {
                    if (auto* player = self._container ? self._container->player() : nullptr)
                        player->setVolume(volume);
                })
            .on(Names::STOP_ALL_STREAMS_ON_UNLOAD,
                [](Self& self) {
                    if (self._container)
                        self._container->stop();
                })
            .on(Names::CHANGE_AUDIO_ALERTS_VISIBILITY,
                [](Self& self, const QString& media) { self._audioPictures->changeAlerts(media); })
            .on(Names::SET_AUDIO_IMAGE, [](Self& self, double image) { self._audioPictures->choose(image); })
            .on(Names::UPDATE_LIVE_STREAM, [](Self& self, bool multicast) { self._streams->updateLiveStream(multicast); })
            .on(ControlBarNotificationNames::PLAY_PAUSE_CLICK, [](Self& self) { self._playback->playPause(); })
            .on(WebcastSlidesNotificationNames::FIRST_SLIDE_LOADED, [](Self& self) { self._streams->firstSlideLoaded(); })
            .on(EventServiceInterfaceConstants::P2PStateChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // A record of another type turns into null in the cast and is still passed on,
                    // so the handler's state argument can be null even though the message is not.
                    if (message)
                        self.handleP2PStateChangedMessage(
                            message, std::dynamic_pointer_cast<flashproxy::event::P2PStateFDTO>(message->flashDTO.record()));
                })
            .on(Names::STOP_VIDEO, [](Self& self, bool kill) { self._playback->stopVideo(kill); })
            .on(Names::CHANGE_LIVE_DESKTOP_SHARE_VISIBILITY,
                [](Self& self, bool visible) {
                    if (self._container)
                        self._container->setIsLiveDesktopShare(visible);
                })
            .on(InfraControlNotificationNames::DISCONNECT, [](Self& self) { self._report->flush(); })
            .on(WebcastVideoNotificationNames::YOUTUBE_PLAYER_STARTED,
                [](Self& self) {
                    if (!self._container)
                        return;
                    // The picture is hidden even when there is no player to pause.
                    if (auto* player = self._container->player())
                        player->pause();
                    self._container->setVideoVisible(false);
                })
            // The answer of the "Streaming:" confirmation: try the stream again.
            .on(Names::TRY_IOS_VIDEO_AGAIN, [](Self& self) { self._recovery->tryAgain(); });
    return table;
}

QStringList VideoContainerMediator::listNotificationInterests() const
{
    // The names come from the same table that execute dispatches through, so a new row there is
    // enough both to register for a notification and to handle it. The base class's own interests
    // stay in front.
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
    // Reported with or without a container, so a missing view does not hold up the end of
    // initialisation.
    initDone();
}

void VideoContainerMediator::setupUnprivileged()
{
    // Listeners go on before the container is initialised, so an event raised during init, such as
    // the player becoming ready, already finds its handler. The stream starts last, on a container
    // that has been set up.
    subscribe();
    if (_container)
        _container->init();
    _streams->start();
}

void VideoContainerMediator::onRemove()
{
    // Detached first, so that events raised by the stopping and killing below no longer reach the
    // helpers and cannot, for example, set off a recovery during removal.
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
    // Held weakly, so the listeners do not keep the mediator alive. shared_from_this needs an
    // owning shared_ptr, hence this runs from setup and not from the constructor.
    const std::weak_ptr<void> owner = shared_from_this();
    const auto on = [&](const QString& type, std::function<void(Self&, Event&)> call) {
        // The handler is copied into the listener because the local helper and its arguments end
        // with this method. The returned id is kept, as unsubscribe can only remove a listener by
        // it.
        _listeners.push_back(view->addEventListener(type, owner, [this, call](Event& e) { call(*this, e); }));
    };
    // Leads to the same recover call as the RECOVER_FROM_DISCONNECTION notification, so a failure
    // seen by the player and one announced by the application are treated alike.
    on(latin(VideoEvents::UNRECOVERABLE_ERROR), [](Self& s, Event&) { s._recovery->recover(); });
    on(VideoContainer::MEDIA_PLAYER_READY, [](Self& s, Event&) { s._playback->announceMediaPlayer(); });
    on(latin(VideoEvents::TIMELINE_METADATA_READY), [](Self& s, Event&) { s._playback->injectCuePoints(); });
    on(latin(VideoEvents::CAN_SEEK_CHANGED), [](Self& s, Event&) { s._playback->onCanSeekChanged(); });
    on(latin(player::MulticastBroadcastingEvent::DATA_COLLECTED), [](Self& s, Event& e) { s._streams->onDataCollected(e); });
    on(latin(player::MulticastBroadcastingEvent::P2P_REJECTED),
       [](Self& s, Event&) { s.sendNotification(Names::RETRY_MULTICAST); });
    // The cast is unchecked: whoever dispatches this event type must send a P2PEvent.
    on(P2PEvent::IS_P2P_EVENT, [](Self& s, Event& e) { s._streams->onP2P(static_cast<P2PEvent&>(e).isP2P); });
    on(latin(VideoEvents::ERROR_ON_MAX_RECONNECT_ATTEMPTS),
       [](Self& s, Event&) { s.sendNotification(Names::ERROR_AFTER_MAX_RECONNECT_ATTEMPTS); });
    on(latin(VideoEvents::COMPLETE), [](Self& s, Event&) { s._playback->onComplete(); });
    on(latin(fw::CURRENT_TIME_CHANGE), [](Self& s, Event&) { s._playback->onFirstTimeUpdate(); });
    on(latin(fw::MEDIA_ERROR), [](Self& s, Event& e) { s._recovery->onMediaError(e.dataAs<QString>()); });
    on(latin(VideoEvents::STREAM_CREATED), [](Self& s, Event&) { s._playback->onStreamCreated(); });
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
        // The tap is passed on unless the model reports an activity; with no model at all it goes
        // through as well.
        if (!m || !m->activity())
            s.sendNotification(WebcastVideoNotificationNames::ON_CONTENT_DOUBLE_TAP, e.type());
    });
    on(latin(fw::NET_STATUS), [](Self& s, Event& e) { s._report->onNetStatus(e); });
    on(latin(fw::MEDIA_PLAYER_STATE_CHANGE), [](Self& s, Event& e) {
        const QString state = e.dataAs<QString>();
        // A live stream back after the give-up makes the alert untrue; a
        // recording's alert stays until the attendee closes it.
        const auto m = s.model();
        if (state == QLatin1String("playing") && m && m->liveState())
            s.closeConnectionErrorAlert();
        // Runs for every state, whether or not an alert was closed above.
        s._report->onPlayerState(state);
    });
}

void VideoContainerMediator::closeConnectionErrorAlert()
{
    // The stream came back after the player gave up: its alert is no longer true.
    const QString name = infra::CommonInfraMediatorNames::ALERT_WINDOW + CONNECTION_ERROR_ALERT_KEY;
    // The alert is found by its window name plus the key, so closing it needs no stored pointer.
    // When none is open the lookup gives null and nothing is sent, which makes repeated "playing"
    // states harmless.
    if (const auto alert = facade()->retrieveMediatorAs<infra::PopableMediatorI>(name))
        sendNotification(InfraControlNotificationNames::REMOVE_POPUP, alert);
}

void VideoContainerMediator::unsubscribe()
{
    if (_container && _containerObject)
        for (const platform::ui::ListenerId id : _listeners)
            _container->component()->removeEventListener(id);
    // Emptied even when the view can no longer be reached, so a second call finds nothing to
    // remove and a later subscribe starts from an empty list.
    _listeners.clear();
}

QString VideoContainerMediator::pendingSlideLoadMediaURL() const
{
    return _streams->pendingSlideLoadMediaURL();
}

int VideoContainerMediator::mbrErrorCount() const
{
    return _recovery->mbrErrorCount();
}

bool VideoContainerMediator::isStreamingConfirmationOpen() const
{
    return _recovery->isStreamingConfirmationOpen();
}

void VideoContainerMediator::isKontikiInstalled(bool installed, const QString& version)
{
    const auto app =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    if (!app)
        return;
    // The done flag is set last, so code that waits for it finds the installed state and the
    // version already in place. Without the application proxy the result is dropped.
    app->setIsKontikiInstalled(installed);
    app->setKontikiInstalledVersion(version);
    app->setIsKontikiCheckDone(true);
}

// Queues a call on the view and drops it if the mediator has been destroyed by the time it runs;
// the weak pointer does not prolong its life. That lets helpers capture themselves in the call, as
// the mediator owns them. The container is not checked here, so the caller must know that it
// exists.
void VideoContainerMediator::later(std::function<void()> call)
{
    const std::weak_ptr<void> weak = shared_from_this();
    _container->component()->callLater([weak, call = std::move(call)] {
        if (!weak.expired())
            call();
    });
}

void VideoContainerMediator::getWebcastImageHandleReturn(
    const std::shared_ptr<flashproxy::webcastimageholder::WebcastImageFDTO>& result)
{
    _audioPictures->show(result);
}

// The renewed lecture goes to recovery alone; stream choice and playback are not told from here.
void VideoContainerMediator::initLectureHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result)
{
    _recovery->lectureRenewed(result);
}

// Only the state is used, and it may be null when the message carried a different record.
void VideoContainerMediator::handleP2PStateChangedMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                          const std::shared_ptr<flashproxy::event::P2PStateFDTO>& state)
{
    _streams->playPeerState(state);
}

} // namespace vx::attendee::webcast
