// The sample event's on-demand webcast played for real: its lecture record
// from the sample server, its clip (made by ffmpeg) from the server's static
// content, decoded and timed on the virtual clock, its timeline's cue points
// reaching the video container at their times.
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/OSMFCuePointEvent.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/infra/view/mediators/OnDemandEventTestSupport.h"
#include "attendee/webcast/infra/view/mediators/VideoContainerMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "player/OSMFPlayer.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/impl/LectureServiceProxy.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace vx::attendee::webcast {
namespace {

namespace mt = platform::media::test;
// One key serves as the application's location, the lecture request and the mediator's entity, so
// all three name the same webcast.
const QString ON_DEMAND = QStringLiteral("ON_DEMAND_WEBCAST(1,7,346)");

// The server and facade used in the test come from the base fixture.
class VideoContainerPlaybackTest : public flashproxy::test::StubTest {};

TEST_F(VideoContainerPlaybackTest, OnDemandWebcastPlaysItsClipAndItsCuePointsFire)
{
    vx::test::ScopedDevice device;
    // The faststart flag moves the MP4 index to the front of the file, so a player can begin
    // before it has read to the end; -g 25 puts a keyframe at least every 25 frames.
    const QString clip = mt::makeClip("webcast-ondemand.mp4", {"-c:v", "libx264", "-g", "25", "-c:a", "aac", "-movflags", "+faststart"});
    ASSERT_FALSE(clip.isEmpty());
    QTemporaryDir event;
    // Work on a copy, because the clip is added to the event's static folder and the shared sample
    // must stay as it is.
    ASSERT_TRUE(test::copyEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), event.path()));
    const QString target = QDir(event.path()).filePath(QStringLiteral("static/webcasts/ondemand.mp4"));
    // QFile::copy neither creates folders nor overwrites, so the path is made first and the copy
    // fails if the event already holds a file of that name.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    ASSERT_TRUE(QFile::copy(clip, target));

    vx::test::ScopedVirtualClock clock;
    platform::runtime::RunningDevice::setIsPhone(false);
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << qPrintable(error);
    infra::SessionRecord session;
    session.insert(QStringLiteral("kestrovaStaticURL"), server.baseUrl() + QStringLiteral("/static"));
    facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
    auto application = std::make_shared<AttendeeMainApplicationProxy>();
    application->setLocationPK(ON_DEMAND);
    facade->registerProxy(application);
    auto model = std::make_shared<KestrovaWebcastProxy>();
    facade->registerProxy(model);
    auto lectures = std::make_shared<flashproxy::lecture::LectureServiceProxy>();
    facade->registerProxy(lectures);

    auto answer = std::make_shared<test::LectureAnswer>();
    lectures->initLecture(answer, ON_DEMAND);
    // The lecture arrives asynchronously. If the wait gives up, the assertion ends the test before
    // a null lecture reaches the model.
    ASSERT_TRUE(flashproxy::test::pumpOn(clock, [&] { return answer->lecture != nullptr; }));
    model->setLectureInit(answer->lecture);
    const auto archive = model->archiveState();
    ASSERT_TRUE(archive);
    ASSERT_TRUE(archive->mediaUrl.startsWith(server.baseUrl()));
    // A chapter inside the short clip, beside the sample's own marks.
    auto chapter = std::make_shared<flashproxy::broadcast::SlideTimelineMarkFDTO>();
    // The timestamp is in milliseconds and the cue time in seconds, so 1000 here is the 1.0
    // searched for at the end.
    chapter->type = QStringLiteral("SlideTimelineMark");
    chapter->slideIndex = 1;
    chapter->timestamp = 1000;
    chapter->chapterName = QStringLiteral("Inside the clip");
    // Index 1 needs at least one mark already in the list. The insertion has to precede the
    // mediator, since injectCuePoints reads the list at the moment it runs.
    archive->timeline->timelineMarkList.insert(1, chapter);
    model->setSlideBridgeReady(true);

    QWidget host;
    auto* container = new VideoContainer(&host);
    container->initialize();
    auto* player = static_cast<player::OSMFPlayer*>(container->player());
    player->mediaPlayer()->setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
    QList<std::pair<double, double>> reached; // cue time, media time
    // Listening starts before the mediator exists, so events sent while cue points are being added
    // are recorded as well, each with the media time at which it came.
    container->addEventListener(OSMFCuePointEvent::OSMF_CUE_POINT_EVENT, nullptr, [&](platform::ui::Event& e) {
        const auto& cue = static_cast<OSMFCuePointEvent&>(e).cuePoint;
        reached.append({cue.time, player->currentTime()});
    });
    QList<std::shared_ptr<MediaPlayerNotificationPayload>> created;
    // Registered ahead of the mediator too, or an announcement made during its creation would be
    // missed.
    facade->registerObserver(KestrovaWebcastNotificationNames::MEDIA_PLAYER_CREATED, this,
                             [&](const std::shared_ptr<MediaPlayerNotificationPayload>& p) { created << p; });
    auto mediator = VideoContainerMediator::createUsingComponent(infra::EntityPK(ON_DEMAND), container);

    // Checked without any wait: the player must have its address by the time the mediator's
    // creation returns.
    EXPECT_EQ(player->targetUrl(), archive->mediaUrl);
    auto& media = *player->mediaPlayer();
    ASSERT_TRUE(vx::test::spinUntil([&] { return media.state() != platform::media::MediaPlayerState::Uninitialized; }, &clock));
    player->play();
    // Playing to 1.5 s leaves half a second after the chapter at 1.0 s for its cue to arrive.
    ASSERT_TRUE(mt::playUntil(clock, media, [&] { return media.currentTime() >= 1.5; }));
    EXPECT_FALSE(created.isEmpty()) << "the media player is announced";
    // Its addition comes first, at the start; its arrival last, at its time.
    const auto inside = std::find_if(reached.rbegin(), reached.rend(), [](const auto& r) { return r.first == 1.0; });
    // The search runs backwards: with {1.0, 0.0} and later {1.0, 1.02} recorded, it finds the
    // second pair.
    ASSERT_NE(inside, reached.rend()) << "the chapter inside the clip reaches the container";
    // An event from the cue's addition at media time 0 fails this lower bound, so only a cue
    // reached by playing passes.
    EXPECT_GE(inside->second, 0.9);
    EXPECT_LE(inside->second, 1.3);

    // The mediator leaves the facade while the container and the locals captured by the listeners
    // still exist.
    facade->removeMediator(mediator->getMediatorName());
}

} // namespace
} // namespace vx::attendee::webcast
