/*
 * Decides which address the webcast's player gets and over which kind of delivery. start() takes
 * the archive or live state from the model and sends most cases through chooseAddress(), which
 * tries the enterprise client, then Octoshape, then the plain address. An address can be held in
 * _pendingSlideLoadMediaURL until firstSlideLoaded() plays it. When nothing can be played,
 * notSupported() tells the attendee and marks the webcast in the model, which stops later starts.
 * Methods for live changes and multicast statistics act on the stream already chosen.
 */
#include "attendee/webcast/infra/view/mediators/VideoStreamChoice.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/infra/view/mediators/VideoContainerMediator.h"
#include "attendee/webcast/infra/view/mediators/VideoPlayback.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/utils/NumberUtils.h"
#include "common/infra/utils/ProtocolUtil.h"
#include "platform/mvc/Facade.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/ui/Component.h"
#include "player/Events/CdnTypeConstants.h"
#include "player/Events/MulticastBroadcastingEvent.h"
#include "player/PlayerI.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"

#include <QSysInfo>

#include <algorithm>
#include <utility>

namespace vx::attendee::webcast {

using Names = KestrovaWebcastNotificationNames;
using infra::InfraControlNotificationNames;
using infra::InfraModelProxiesNames;
using vx::infra::caption;

namespace {

QString latin(const char* text) { return QString::fromLatin1(text); }

} // namespace

// Answers false as long as the model or its metadata is not there.
bool VideoStreamChoice::isMultiBitrate() const
{
    const auto m = _owner.model();
    return m && m->metaData() && m->metaData()->webcastMultiBitrateEnabled;
}

QString VideoStreamChoice::format(const QString& url) const
{
    const auto vars = _owner.facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    return infra::ProtocolUtil::protocolFormatter(url, vars && vars->isSecureUrl(), &_owner.logger());
}

void VideoStreamChoice::setCdnType(const QString& kind)
{
    auto* container = _owner._container;
    if (auto* player = container ? container->player() : nullptr)
        player->setCdnType(kind);
}

void VideoStreamChoice::sendDeliveryIndication(bool visible, const QString& type)
{
    auto payload = std::make_shared<ChangeDeliveryIndicationNotificationPayload>();
    payload->visible = visible;
    payload->type = type;
    _owner.sendNotification(Names::CHANGE_DELIVERY_INDICATION_VISIBILITY, payload);
}

// Does nothing without a model, a container or a supported webcast.
void VideoStreamChoice::start()
{
    const auto m = _owner.model();
    auto* container = _owner._container;
    if (!m || !m->isWebcastSupported() || !container)
        return;
    // Tries again through later() until the mediator is set up. The checks above run anew on each
    // try, so the retries end once the container is gone or the webcast is marked unsupported.
    if (!_owner._isInitDone) {
        _owner.later([this] { start(); });
        return;
    }
    // Each start begins with the indication hidden; chooseAddress() or onP2P() shows it again when
    // a special delivery is in use.
    sendDeliveryIndication(false, QString());
    if (m->slidesOnlyWebcast())
        return;
    auto* player = container->player();
    const auto lecture = m->lectureInit();
    // The archive state is looked at first, so it decides when the model has both states.
    if (const auto archive = m->archiveState()) {
        player->setIsLive(false);
        // Multi-bitrate streams go over HTTP, whatever kind the state names.
        setCdnType(isMultiBitrate() ? latin(player::CdnTypeConstants::HTTP) : archive->cdnType);
        if (lecture && lecture->externalWebcastInfo)
            return;
        // The recording is held back while its slides are still to come: it has slides, no address
        // is held yet and the slide bridge is not ready. Otherwise it plays at once.
        const bool wait = m->hasSlides() && _pendingSlideLoadMediaURL.isEmpty() && !m->slideBridgeReady();
        chooseAddress(false, archive->mediaUrl, archive->kontikiInfo, wait);
        return;
    }
    if (const auto live = m->liveState()) {
        player->setIsLive(true);
        setCdnType(isMultiBitrate() ? latin(player::CdnTypeConstants::HTTP) : live->cdnType);
        // A start never joins the multicast group; the lifecycle asks for it.
        if (live->p2pstate)
            container->playVideo(format(live->mediaUrl));
        else
            chooseAddress(true, live->mediaUrl, live->kontikiInfo, false, nullptr, live->octoshapeInfo);
    }
}

// Resets the seek state before the player gets the address, so that a stream that can seek right
// away still finds its resume or trim seek to be done. A held address is stored as given and is
// formatted when firstSlideLoaded() plays it; the peer state is not kept with it.
void VideoStreamChoice::playOrHold(const QString& url, bool waitForSlides,
                                   const std::shared_ptr<flashproxy::event::P2PStateFDTO>& p2p)
{
    _owner._playback->newStream();
    if (waitForSlides) {
        _pendingSlideLoadMediaURL = url;
        return;
    }
    _owner._container->playVideo(format(url), p2p);
}

// Callers must make sure that the owner has a container, since it is used here without a check.
// The first matching delivery wins and ends the method; the plain address is what remains.
void VideoStreamChoice::chooseAddress(bool live, const QString& mediaUrl,
                                      const std::shared_ptr<flashproxy::event::KontikiInfoFDTO>& kontiki,
                                      bool waitForSlides, const std::shared_ptr<flashproxy::event::P2PStateFDTO>& p2p,
                                      const std::shared_ptr<flashproxy::event::OctoshapeInfoFDTO>& octoshape)
{
    const auto m = _owner.model();
    const auto lecture = m ? m->lectureInit() : nullptr;
    auto* container = _owner._container;
    // The enterprise client is considered only if the lecture enables it and the state carries its
    // info.
    if (lecture && lecture->kontikiEnable && kontiki) {
        const auto app = _owner.facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
            InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
        // Nothing in this client runs the enterprise client's check.
        if (!app || !app->isKontikiCheckDone())
            return;
        if (app->isKontikiInstalled() && kontikiVersionPasses(kontiki)) {
            // The runtime is this client itself, never older than the minimum.
            m->setIsKontiki(true);
            _owner._playback->newStream();
            // The client's own address is used as it comes, without the protocol formatting the
            // plain address gets.
            if (waitForSlides)
                _pendingSlideLoadMediaURL = kontiki->url;
            else
                container->playVideo(kontiki->url);
            sendDeliveryIndication(true, WebcastTemplateConstants::KONTIKI);
            m->setDeliveryType(WebcastTemplateConstants::KONTIKI);
            if (!live)
                _owner._playback->announceMediaPlayer();
            return;
        }
        m->setIsKontiki(false);
        m->setDeliveryType(QString());
        // The check did not pass. An installed client with too low a version ends as not
        // supported, even if the fallback is allowed. With no client installed, allowCDNFallback
        // decides between the plain address and not supported.
        if (app->isKontikiInstalled()) {
            notSupported();
        } else if (kontiki->allowCDNFallback) {
            // An address left from an earlier choice would otherwise be started by the next first
            // slide, on top of the one played now.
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
    // No Octoshape stream is played here: its info either allows the plain address or ends
    // playback. This branch plays at once, whatever waitForSlides says.
    if (octoshape) {
        if (octoshape->allowCDNFallback) {
            _owner._playback->newStream();
            container->playVideo(format(mediaUrl));
        } else {
            notSupported();
        }
        return;
    }
    playOrHold(mediaUrl, waitForSlides, p2p);
}

bool VideoStreamChoice::kontikiVersionPasses(const std::shared_ptr<flashproxy::event::KontikiInfoFDTO>& kontiki) const
{
    const auto app = _owner.facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const double installed = infra::NumberUtils::getVersionFromString(app ? app->kontikiInstalledVersion() : QString());
    double required = infra::NumberUtils::getVersionFromString(kontiki->clientVersion);
    // Where the product name contains "Mac", the minimum is at least 8.3: a required 8.1 becomes
    // 8.3, so an installed 8.2 fails there and passes elsewhere, while a required 9.0 stays 9.0.
    if (QSysInfo::prettyProductName().contains(QLatin1String("Mac")))
        required = std::max(required, 8.3);
    return installed >= required;
}

void VideoStreamChoice::notSupported()
{
    auto alert = std::make_shared<infra::AlertWindowNotificationPayload>();
    alert->message = caption("mobile.webcast.not.supported", "Sorry. This webcast is currently not supported on this device.");
    alert->label = caption("mobile.webcast.not.supported.confirm", "Confirm");
    alert->icon = false;
    _owner.sendNotification(InfraControlNotificationNames::OPEN_ALERT_WINDOW, alert);
    // Emptied so that a slide loading later does not start the video that was just refused.
    _pendingSlideLoadMediaURL.clear();
    hideSlidesWhenReady();
    if (const auto m = _owner.model())
        m->setIsWebcastSupported(false);
}

// Slides can be hidden only once their bridge is ready, so this calls itself through later() until
// then. It gives up when the model or the live container is gone.
void VideoStreamChoice::hideSlidesWhenReady()
{
    const auto m = _owner.model();
    if (!m)
        return;
    if (m->slideBridgeReady()) {
        _owner.sendNotification(Names::HIDE_SLIDES);
        return;
    }
    if (_owner.liveContainer())
        _owner.later([this] { hideSlidesWhenReady(); });
}

void VideoStreamChoice::firstSlideLoaded()
{
    auto* container = _owner._container;
    if (_pendingSlideLoadMediaURL.isEmpty() || !container)
        return;
    // Taken out and emptied in one step before playing, so the next slide to load finds nothing
    // held and does not restart the video.
    const QString url = std::exchange(_pendingSlideLoadMediaURL, QString());
    if (isMultiBitrate()) {
        setCdnType(latin(player::CdnTypeConstants::HTTP));
        container->playVideo(url);
    } else {
        container->playVideo(format(url));
    }
}

void VideoStreamChoice::updateLiveStream(bool multicast)
{
    const auto m = _owner.model();
    const auto live = m ? m->liveState() : nullptr;
    auto* container = _owner._container;
    if (!live || !container)
        return;
    auto* player = container->player();
    // For multicast the live address is played again together with the peer state; the delivery
    // kind stays as it is.
    if (multicast) {
        container->playVideo(format(live->mediaUrl), live->p2pstate);
        return;
    }
    // A player already on Octoshape keeps that kind; any other takes the one of the live state.
    if (player->cdnType() != latin(player::CdnTypeConstants::OCTOSHAPE))
        player->setCdnType(live->cdnType);
    // Read before the source is emptied. Setting an empty source and then the same address gives
    // the player a change of source, although the address stays the same.
    const QString target = player->targetUrl();
    if (!target.isEmpty()) {
        player->setSource(QString());
        player->setSource(target);
    }
}

void VideoStreamChoice::playPeerState(const std::shared_ptr<flashproxy::event::P2PStateFDTO>& state)
{
    const auto m = _owner.model();
    const auto live = m ? m->liveState() : nullptr;
    if (!live || !_owner._container)
        return;
    // Kept in the live state, so that a later updateLiveStream(true) uses the pushed group too.
    live->p2pstate = state;
    _owner._container->playVideo(format(live->mediaUrl), state);
}

void VideoStreamChoice::onP2P(bool isP2P)
{
    const auto m = _owner.model();
    if (!m)
        return;
    m->setIsP2P(isP2P);
    // The indication follows both values, while the delivery type is written only when the peer
    // delivery is on.
    sendDeliveryIndication(isP2P, WebcastTemplateConstants::P2P);
    if (isP2P)
        m->setDeliveryType(WebcastTemplateConstants::P2P);
}

void VideoStreamChoice::onDataCollected(platform::ui::Event& event)
{
    // The cast is unchecked, so this handler may be bound only to events of the
    // MulticastBroadcastingEvent type.
    auto& multicast = static_cast<player::MulticastBroadcastingEvent&>(event);
    if (!multicast.multicastData)
        return;
    const auto vars = _owner.facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    // Added before the data is sent and stored, so the server and the model get the suffix as
    // well. Without session variables it is 0.
    multicast.multicastData->setMember(QStringLiteral("sessionSuffix"), platform::amf::Value(vars ? vars->sessionSuffix() : 0.0));
    const std::shared_ptr<platform::amf::Object> data = multicast.multicastData;
    if (multicast.netConnection) {
        QList<platform::amf::Value> args;
        args.append(platform::amf::Value(data));
        multicast.netConnection->call(QStringLiteral("sendMulticastData"), nullptr, args);
    }
    if (const auto m = _owner.model())
        m->setMulticastData(platform::amf::Value(data));
    // Sent last, when listeners can already read the new data from the model.
    _owner.sendNotification(Names::UPDATE_MULTICAST_DATA);
}

} // namespace vx::attendee::webcast
