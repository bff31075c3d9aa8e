/*
 * Brings the webcast's video back after a failure. A media error is first met with another address
 * for the same lecture, and repeated multi-bitrate errors end in a "Try Again" confirmation. That
 * confirmation leads through tryAgain() to recover(), which asks the lecture service for a fresh
 * lecture. lectureRenewed() then puts the result into the model and starts the live or recorded
 * stream from it, using VideoStreamChoice for the address and VideoPlayback for the position.
 */
#include "attendee/webcast/infra/view/mediators/VideoRecovery.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/model/report/WebcastReportProxyI.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/infra/view/mediators/VideoContainerMediator.h"
#include "attendee/webcast/infra/view/mediators/VideoPlayback.h"
#include "attendee/webcast/infra/view/mediators/VideoPlaybackReport.h"
#include "attendee/webcast/infra/view/mediators/VideoStreamChoice.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/media/MediaPlayer.h"
#include "platform/mvc/Facade.h"
#include "player/Events/CdnTypeConstants.h"
#include "player/PlayerI.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureServiceInterface.h"

namespace vx::attendee::webcast {

using Names = KestrovaWebcastNotificationNames;
using infra::InfraModelProxiesNames;
using vx::infra::caption;

void VideoRecovery::onMediaError(const QString& message)
{
    // Reported ahead of the check below, so that the error is logged even when there is no webcast
    // model.
    _owner._report->report(QStringLiteral("MediaError ") + message, WebcastReportConstants::LOGGING_EVENT_TYPE_NET, true);
    const auto m = _owner.model();
    auto* container = _owner._container;
    if (!m || !container)
        return;
    auto& streams = *_owner._streams;
    const auto live = m->liveState();
    if (streams.isMultiBitrate()) {
        // The counter starts at 0 and is not set back in this class. With a limit of 3, the errors
        // that find 0, 1 and 2 may switch to the secondary address, and the one that finds 3 opens
        // the confirmation, as does each one after it.
        if (_isMBRSecondaryTrialCounter >= VideoContainerMediator::MBR_ERRORS_BEFORE_CONFIRMATION) {
            openStreamingConfirmation();
            return;
        }
        // A secondary address that is already the player's target is not started again, but the
        // error still counts.
        if (live && !live->mbrSecMediaURL.isEmpty() && live->mbrSecMediaURL != container->player()->targetUrl()) {
            streams.setCdnType(QString::fromLatin1(player::CdnTypeConstants::HTTP));
            container->playVideo(live->mbrSecMediaURL);
            _owner.logger().warn(QStringLiteral("!*!*! Using Secondary media URL !*!*!"));
        }
        ++_isMBRSecondaryTrialCounter;
    }
    if (live && live->octoshapeInfo) {
        m->setDeliveryType(QString());
        if (live->octoshapeInfo->allowCDNFallback) {
            _owner.logger().info(QStringLiteral("Octoshape CDN Fallback"));
            streams.sendDeliveryIndication(false, QString());
            streams.setCdnType(live->cdnType);
            // No Octoshape info is passed on, so chooseAddress() does not enter its Octoshape
            // branch again.
            streams.chooseAddress(true, live->mediaUrl, live->kontikiInfo, false);
        } else {
            streams.notSupported();
        }
    }
}

// One confirmation at a time; its confirmation tries the stream again.
void VideoRecovery::openStreamingConfirmation()
{
    if (_streamingConfirmationOpen)
        return;
    // Set before the window is asked for, so that errors arriving while it is open do not stack up
    // further windows.
    _streamingConfirmationOpen = true;
    infra::BaseConfirmationWindowData data;
    data.title = caption("lecture.webcast.not.supported.title", "Streaming:");
    data.description = caption("lecture.webcast.stream.unable.to.connect", "Unable to connect to the stream.");
    data.confirmBtnText = caption("lecture.webcast.not.unable.to.connect.try.again", "Try Again");
    data.displayDenyButton = false;
    // The callback holds a bare pointer to this object, so it touches the flag only while the
    // mediator is still alive.
    const std::weak_ptr<void> weak = _owner.shared_from_this();
    _owner.sendConfirmNotification(Names::TRY_IOS_VIDEO_AGAIN, true, {}, data, [this, weak] {
        if (!weak.expired())
            _streamingConfirmationOpen = false;
    });
}

void VideoRecovery::tryAgain()
{
    // A "Try Again" without an open confirmation is ignored. Clearing the flag before recover()
    // makes a repeated one harmless as well.
    if (!_streamingConfirmationOpen)
        return;
    _streamingConfirmationOpen = false;
    recover();
}

void VideoRecovery::recover()
{
    _owner.logger().info(QStringLiteral("Starting Recovery attempt"));
    const auto app = _owner.facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto lectures =
        _owner.facade()->retrieveProxyAs<flashproxy::lecture::LectureServiceInterface>(InfraModelProxiesNames::LECTURE_PROXY);
    if (!app || !lectures)
        return;
    // The sub-location's key wins when there is one; the location's key is the fallback.
    const QString key = !app->subLocationPK().isEmpty() ? app->subLocationPK() : app->locationPK();
    lectures->initLecture(infra::handlerOf<flashproxy::lecture::InitLectureHandlerInterface>(&_owner), key);
}

void VideoRecovery::lectureRenewed(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result)
{
    const auto m = _owner.model();
    auto* container = _owner.liveContainer();
    if (!m || !result || !container)
        return;
    // Stored before the live and archive states are read, so that the choice below is made with
    // the renewed lecture in place.
    m->setLectureInit(result);
    auto& streams = *_owner._streams;
    auto* player = container->player();
    if (const auto live = m->liveState()) {
        if (m->slidesOnlyWebcast())
            return;
        player->killStream(nullptr, true);
        _owner.sendNotification(Names::UPDATE_WEBCAST_ELEMENTS_STATE);
        // The renewed peer and Octoshape state go along here, unlike in the fallback of
        // onMediaError().
        streams.chooseAddress(true, live->mediaUrl, live->kontikiInfo, false, live->p2pstate, live->octoshapeInfo);
    } else if (const auto archive = m->archiveState()) {
        auto* media = container->mediaPlayer();
        // A stream that failed keeps saying it can seek, but a seek takes it nowhere.
        const bool alive = media && media->state() != platform::media::MediaPlayerState::PlaybackError;
        if (container->canSeek() && alive) {
            _owner._playback->seek(media->currentTime());
        } else {
            // The address plays from the start: the new stream goes on from
            // where the attendee was, which the kill forgets.
            const double place = media ? media->currentTime() : 0;
            player->killStream(nullptr, true);
            streams.chooseAddress(false, archive->mediaUrl, archive->kontikiInfo, false);
            // Must come after chooseAddress(), which can call newStream() and so set the place
            // back to 0. With a place of 125 seconds, newStream() writes 0 and this line then
            // writes 125. A place of 0 means the stream starts as a new one does.
            _owner._playback->goOnFrom(place);
        }
    }
}

} // namespace vx::attendee::webcast
