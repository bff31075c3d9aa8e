/*
 * Drives a webcast's video for the mediator that owns it, and announces the media player to the
 * rest of the application. Container and model are fetched from the owner on every call, and
 * either may be missing. Play, pause and stop act directly on the player or container, while jumps
 * to a starting place go out as seek notifications. Recorded times are in milliseconds and seeks
 * in seconds, hence the factors of 1000. One-shot flags keep the starting jumps from repeating as
 * the player goes on reporting.
 */
#include "attendee/webcast/infra/view/mediators/VideoPlayback.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "attendee/webcast/infra/model/TimelineToCuePoints.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/infra/view/mediators/VideoAudioPictures.h"
#include "attendee/webcast/infra/view/mediators/VideoContainerMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "platform/media/MediaPlayer.h"
#include "player/PlayerI.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"

#include <utility>

namespace vx::attendee::webcast {

using Names = KestrovaWebcastNotificationNames;
using infra::InfraControlNotificationNames;

// A toggle: a playing video is paused and nothing else happens, so the seek and the timer
// notification below belong to starting only.
void VideoPlayback::playPause()
{
    auto* container = _owner._container;
    auto* player = container ? container->player() : nullptr;
    auto* media = container ? container->mediaPlayer() : nullptr;
    if (!player)
        return;
    if (player->playing()) {
        player->pause();
        return;
    }
    const auto m = _owner.model();
    const auto archive = m ? m->archiveState() : nullptr;
    // Only a video still at exactly 0 is sent to its trimmed start: an actualStartTime of 90000
    // asks for second 90, while one paused at 42 s resumes there.
    if (archive && media && media->currentTime() == 0 && archive->actualStartTime > 0)
        _owner.sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, archive->actualStartTime / 1000);
    // Pausing does not restart this timer; onComplete does.
    _owner.sendNotification(InfraControlNotificationNames::STOP_INACTIVITY_TIMER);
    player->play();
}

// The two halves are independent: when the stream cannot seek, the player stays put but the
// picture for the requested time is still chosen.
void VideoPlayback::seek(double seconds)
{
    auto* container = _owner._container;
    auto* player = container ? container->player() : nullptr;
    auto* media = container ? container->mediaPlayer() : nullptr;
    if (player && media && media->canSeek())
        player->seek(seconds);
    const auto m = _owner.model();
    if (!m || !m->archiveState())
        return;
    // Marks are looked up in milliseconds, so 12.5 s becomes 12500. With no mark found, the image
    // id passed on is 0.
    const auto mark = m->getLatestAudioImageByTimestamp(seconds * 1000);
    _owner._audioPictures->choose(mark ? mark->imageId : 0);
}

void VideoPlayback::stopVideo(bool kill)
{
    _owner.logger().debug(QStringLiteral("Stopping video"));
    auto* container = _owner._container;
    if (!container)
        return;
    container->stop();
    // Killing the stream is an extra step after the ordinary stop, and is skipped when the
    // container has no player.
    if (kill && container->player())
        container->player()->killStream(nullptr, true);
}

// Once per stream, on its first "can seek": a stream that replaces a failed
// one goes on from the attendee's place, a course activity resumes where the
// attendee left it, a trimmed recording starts at its trimmed start.
void VideoPlayback::onCanSeekChanged()
{
    const auto m = _owner.model();
    const auto archive = m ? m->archiveState() : nullptr;
    auto* container = _owner._container;
    // Leaving here does not set the flag, so a report that comes before the archive is known or
    // while seeking is impossible does not use up the one chance.
    if (!archive || _trimSeekDone || !container || !container->canSeek())
        return;
    // Set before any notification goes out, so a further report caused by the seek itself finds
    // the work done.
    _trimSeekDone = true;
    // Reading the place also clears it, so it serves one stream. It is already in seconds, and 0
    // means there is none; when present it wins over course progress and trimming.
    if (const double place = std::exchange(_placeToGoOnFrom, 0.0); place > 0) {
        _owner.sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, place);
        return;
    }
    const auto activity = m->activity();
    const auto state = activity ? activity->studentCourseActivityStateObj : nullptr;
    // Progress of 45250 resumes at 45.25 s. Progress of 100 ms or less, or a passed activity,
    // falls through to the trimmed start.
    if (state && state->activityProgressRawData > 100 && state->studentActivityState != QLatin1String("PASS")) {
        _owner.sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, double(state->activityProgressRawData) / 1000);
    } else if (archive->actualStartTime > 0 && !m->isKontiki()) {
        _owner.sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, archive->actualStartTime / 1000);
    }
}

void VideoPlayback::onFirstTimeUpdate()
{
    // The flag is set by the first call whatever follows, so a first update without an archive is
    // not retried on the next.
    if (std::exchange(_timeUpdateHandled, true))
        return;
    const auto m = _owner.model();
    const auto archive = m ? m->archiveState() : nullptr;
    // Here actualStartTime only decides whether to seek: a value of 90000 still sends 0.001 s, not
    // 90. onCanSeekChanged leaves Kontiki's trimmed start out.
    if (m && m->isKontiki() && archive && archive->actualStartTime > 0) {
        _owner.logger().debug(QStringLiteral("Handling trimming for Kontiki"));
        _owner.sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, 1.0 / 1000);
    }
}

// The recording's marks become the player's cue points. Kontiki's trimmed
// delivery never plays in this client, so the marks go in as they are.
void VideoPlayback::injectCuePoints()
{
    const auto m = _owner.model();
    const auto archive = m ? m->archiveState() : nullptr;
    auto* container = _owner._container;
    if (!archive || !container || !container->player())
        return;
    // An archive without a timeline gives an empty list, and the player is still called with the
    // result.
    const auto marks = archive->timeline ? archive->timeline->timelineMarkList : QList<std::shared_ptr<flashproxy::FlashDTO>>();
    container->player()->addCuePoints(TimelineToCuePoints::convert(marks));
}

void VideoPlayback::announceMediaPlayer()
{
    const auto m = _owner.model();
    auto* container = _owner._container;
    if (!m || !container)
        return;
    const auto archive = m->archiveState();
    std::shared_ptr<MediaPlayerNotificationPayload> payload;
    // Only a recording outside Kontiki carries its trimmed range and the full playback setting;
    // otherwise the payload holds the player alone.
    if (archive && !m->isKontiki()) {
        payload = std::make_shared<MediaPlayerNotificationPayload>(container->mediaPlayer(), archive->actualStartTime,
                                                                   archive->actualEndTime, m->fullPlayback());
    } else {
        if (m->isKontiki())
            _owner.logger().debug(QStringLiteral("No trimming for Kontiki"));
        payload = std::make_shared<MediaPlayerNotificationPayload>(container->mediaPlayer());
    }
    // Stored before the announcement, so an observer that asks the model finds the same payload it
    // was sent.
    m->setMediaPlayerPayload(payload);
    _owner.sendNotification(Names::MEDIA_PLAYER_CREATED, payload);
}

void VideoPlayback::onStreamCreated()
{
    const auto m = _owner.model();
    auto* container = _owner._container;
    if (!m || !container)
        return;
    const auto archive = m->archiveState();
    // Tested before the flag is set below, so the player is announced here for the first stream
    // only, and only with an archive.
    if (!m->isStreamCreated() && archive) {
        auto payload = std::make_shared<MediaPlayerNotificationPayload>(container->mediaPlayer(), archive->actualStartTime,
                                                                        archive->actualEndTime, m->fullPlayback());
        m->setMediaPlayerPayload(payload);
        _owner.sendNotification(Names::MEDIA_PLAYER_CREATED, payload);
    }
    // Set even without an archive, and ahead of the visibility request, so whoever handles that
    // request already sees the stream as created.
    m->setIsStreamCreated(true);
    _owner.sendNotification(Names::CALCULATE_VIDEO_VISIBILITY);
}

// Leaving full screen and restarting the inactivity timer happen for any video that ends; the
// steps after the archive check are for recordings.
void VideoPlayback::onComplete()
{
    _owner.sendNotification(Names::FULLSCREEN, false);
    _owner.sendNotification(InfraControlNotificationNames::START_INACTIVITY_TIMER);
    const auto m = _owner.model();
    if (!m || !m->archiveState())
        return;
    _owner.sendNotification(Names::STOP_VIDEO, false);
    const auto activity = m->activity();
    const auto state = activity ? activity->studentCourseActivityStateObj : nullptr;
    const auto lecture = m->lectureInit();
    // Sent only while the activity is still STARTED and the lecture has attestation polls; without
    // an activity or its state nothing more goes out.
    if (state && state->studentActivityState == QLatin1String("STARTED") && lecture && lecture->hasAttestationPolls)
        _owner.sendNotification(Names::WEBCAST_ACTIVITY_NOT_COMPLETED);
}

} // namespace vx::attendee::webcast
