#include "attendee/webcast/infra/view/components/VideoContainer.h"

#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/OSMFCuePointEvent.h"
#include "attendee/webcast/infra/view/components/P2PEvent.h"
#include "platform/rtmp/NetConnection.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/VideoEvents.h"
#include "player/PlayerI.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

namespace fw = player::MediaFrameworkEvents;
using player::VideoEvents;

QString latin(const char* text) { return QString::fromLatin1(text); }

// A container with its own player on the virtual clock, recording the
// container's events by type (with the P2P flag for IS_P2P_EVENT).
struct Fixture {
    vx::test::ScopedVirtualClock clock;
    QWidget parent;
    VideoContainer* container = new VideoContainer(&parent);
    QStringList seen;

    Fixture()
    {
        container->resize(320, 180);
        for (const QString& type :
             {VideoContainer::MEDIA_PLAYER_READY, VideoContainer::BUFFRING_ON, VideoContainer::BUFFRING_OFF, VideoContainer::BUFFER_EMPTY,
              VideoContainer::BUFFER_FULL, VideoContainer::STREAM_PAUSED, latin(VideoEvents::CAN_SEEK_CHANGED),
              latin(VideoEvents::COMPLETE), latin(fw::CURRENT_TIME_CHANGE), latin(fw::NET_STATUS), latin(fw::PLUGIN_LOAD),
              latin(fw::MEDIA_ERROR), OSMFCuePointEvent::OSMF_CUE_POINT_EVENT})
            container->addEventListener(type, nullptr, [this](platform::ui::Event& e) { seen << e.type(); });
        container->addEventListener(P2PEvent::IS_P2P_EVENT, nullptr, [this](platform::ui::Event& e) {
            seen << (static_cast<P2PEvent&>(e).isP2P ? QStringLiteral("p2p:true") : QStringLiteral("p2p:false"));
        });
    }
    void fromPlayer(const char* type, std::any body = {})
    {
        container->player()->events().dispatchEvent(latin(type), false, std::move(body));
    }
    void status(const QString& code)
    {
        fromPlayer(fw::NET_STATUS, platform::rtmp::NetStatusEvent::make(QStringLiteral("status"), code));
    }
};

// Each status code of the stream becomes the container's own event, and the
// status itself is passed on afterwards.
TEST(VideoContainerTest, StreamStatusCodesBecomeContainerEvents)
{
    const struct {
        const char* code;
        QStringList expected;
    } cases[] = {
        {"NetStream.MulticastStream.Reset", {"p2p:true", "netStatus"}},
        {"NetStream.Play.Start", {"p2p:false", "netStatus"}},
        {"NetStream.Play.Stop", {"STREAM_PAUSED", "netStatus"}},
        {"NetStream.Pause.Notify", {"STREAM_PAUSED", "netStatus"}},
        {"NetStream.Buffer.Empty", {"BUFFER_EMPTY", "netStatus"}},
        {"NetStream.Seek.Notify", {"netStatus"}},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.container->init();
        f.seen.clear();
        f.status(latin(c.code));
        EXPECT_EQ(f.seen, c.expected) << c.code;
    }
}

// A reconnection counts as buffering: the indicator shows, and both
// BUFFRING_ON and BUFFER_EMPTY go out; buffering's end hides it again. Its
// notice says that the video failed and is tried again, whole within the
// video, until the stream plays; then buffering says only that.
TEST(VideoContainerTest, ReconnectionShowsTheBufferingIndicator)
{
    Fixture f;
    f.parent.show();
    f.container->init();
    f.seen.clear();
    auto* notice = qobject_cast<QLabel*>(f.container->bufferAlert());
    ASSERT_TRUE(notice);
    f.fromPlayer(VideoEvents::RECONNECTING);
    EXPECT_EQ(f.seen, (QStringList{"BUFFRING_ON", "BUFFER_EMPTY"}));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), VideoContainer::reconnectingMessage());
    EXPECT_TRUE(f.container->rect().contains(notice->geometry())) << "the notice shows whole";
    f.fromPlayer(fw::BUFFERING_CHANGE, false);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(f.seen.last(), "BUFFRING_OFF");
    f.fromPlayer(VideoEvents::STREAM_CREATED);
    f.fromPlayer(fw::BUFFERING_CHANGE, true);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), VideoContainer::bufferingMessage());
}

// Two starts load the plug-in twice but subscribe once: one player event
// still gives one container event.
TEST(VideoContainerTest, SecondInitRaisesPluginLoadedAgainWithoutDoubleSubscriptions)
{
    Fixture f;
    f.container->init();
    f.container->init();
    EXPECT_EQ(f.seen.count(latin(fw::PLUGIN_LOAD)), 2);
    f.seen.clear();
    f.status(QStringLiteral("NetStream.Buffer.Empty"));
    EXPECT_EQ(f.seen, (QStringList{"BUFFER_EMPTY", "netStatus"}));
}

// Only the second time update ever goes on.
TEST(VideoContainerTest, ForwardsOnlyTheSecondTimeUpdate)
{
    Fixture f;
    f.container->init();
    for (double t : {0.1, 0.2, 0.3, 0.4})
        f.fromPlayer(fw::CURRENT_TIME_CHANGE, t);
    EXPECT_EQ(f.seen.count(latin(fw::CURRENT_TIME_CHANGE)), 1);
}

// Can-seek keeps its value before the event; completion hides the indicator
// and is followed by BUFFRING_OFF; markers go out as cue-point events.
TEST(VideoContainerTest, CanSeekCompletionAndMarkers)
{
    Fixture f;
    f.container->init();
    f.seen.clear();
    f.container->addEventListener(latin(VideoEvents::CAN_SEEK_CHANGED), nullptr,
                                  [&](platform::ui::Event&) { EXPECT_TRUE(f.container->canSeek()); });
    f.fromPlayer(fw::CAN_SEEK_CHANGE, true);
    f.fromPlayer(fw::COMPLETE);
    player::CuePoint cue;
    cue.name = QStringLiteral("slide");
    cue.time = 5;
    QString received;
    f.container->addEventListener(OSMFCuePointEvent::OSMF_CUE_POINT_EVENT, nullptr, [&](platform::ui::Event& e) {
        received = static_cast<OSMFCuePointEvent&>(e).cuePoint.name;
    });
    f.fromPlayer(fw::MARKER_TIME_REACHED, cue);
    EXPECT_EQ(f.seen, (QStringList{"canSeekChanged_Events.VideoEvents", "complete_Events.VideoEvents", "BUFFRING_OFF",
                                   "OSMF_CUE_POINT_EVENT"}));
    EXPECT_EQ(received, "slide");
}

TEST(VideoContainerTest, AudioImageFillsBothPanelsOrRestoresTheDefaults)
{
    Fixture f;
    f.container->setAudioImage(QStringLiteral("http://host/a.png"));
    EXPECT_EQ(f.container->phoneImageSource(), "http://host/a.png");
    EXPECT_EQ(f.container->microphoneImageSource(), "http://host/a.png");
    f.container->setAudioImage(QString());
    EXPECT_EQ(f.container->phoneImageSource(), WebcastTemplateConstants::DEFAULT_PHONE_IMAGE);
    EXPECT_EQ(f.container->microphoneImageSource(), WebcastTemplateConstants::DEFAULT_MICROPHONE_IMAGE);
}

// A double click bubbles DOUBLE_TAP_VIDEO up to the screen.
TEST(VideoContainerTest, DoubleClickBubblesDoubleTap)
{
    vx::test::ScopedVirtualClock clock;
    platform::ui::Component screen;
    auto* container = new VideoContainer(&screen);
    int taps = 0;
    screen.addEventListener(VideoContainer::DOUBLE_TAP_VIDEO, nullptr, [&](platform::ui::Event&) { ++taps; });
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(container, &click);
    EXPECT_EQ(taps, 1);
}

// Live desktop sharing covers the video; its end shows the background again
// only while the video is stopped for bandwidth.
TEST(VideoContainerTest, DesktopShareMessageCoversTheVideo)
{
    Fixture f;
    f.parent.show();
    f.container->setIsLiveDesktopShare(true);
    EXPECT_TRUE(f.container->desktopSharingMessage()->isVisible());
    EXPECT_TRUE(f.container->hiddenVideoBackgroundImage()->isVisible());
    f.container->setIsLiveDesktopShare(false);
    EXPECT_FALSE(f.container->desktopSharingMessage()->isVisible());
    EXPECT_FALSE(f.container->hiddenVideoBackgroundImage()->isVisible());
}

} // namespace
} // namespace vx::attendee::webcast
