#include "attendee/infra/view/components/player/PlayerComponent.h"

#include "attendee/infra/view/components/player/PlayerComponentEvents.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/infra/view/components/player/YoutubePlayer.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "mobile/infra/DeviceFacts.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/ui/Button.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/OSMFPlayer.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using E = PlayerComponentEventNames;
namespace MF = player::MediaFrameworkEvents;
namespace mt = platform::media::test;

// A component on the virtual clock that records the state words and
// maxima it raises.
struct Location {
    vx::test::ScopedVirtualClock clock;
    QWidget window;
    PlayerComponent* component = new PlayerComponent(&window);
    QStringList states;
    QList<double> maxima;
    int times = 0;

    Location()
    {
        window.resize(640, 360);
        component->resize(640, 360);
        component->addEventListener(QString::fromLatin1(MF::MEDIA_PLAYER_STATE_CHANGE), nullptr,
                                    [this](platform::ui::Event& e) { states << e.dataAs<QString>(); });
        component->addEventListener(QString::fromLatin1(MF::CURRENT_TIME_CHANGE), nullptr, [this](platform::ui::Event&) { ++times; });
        component->addEventListener(QString::fromLatin1(SeekPositionEvent::SET_MAXIMUM), nullptr,
                                    [this](platform::ui::Event& e) { maxima << static_cast<SeekPositionEvent&>(e).value; });
    }
    player::OSMFPlayer& player()
    {
        component->videoDisplay();
        return *component->existingPlayer();
    }
    platform::media::MediaPlayer& media() { return *player().mediaPlayer(); }
};

// A clip from a loopback server: play() before the media can play starts
// it once it can; the component re-raises the states and times and the
// duration once seeking is possible.
TEST(PlayerComponentTest, PlaysAClipFromLoopbackOnceItCan)
{
    const QString clip = mt::makeClip("location.mp4", {"-c:v", "libx264", "-g", "25", "-c:a", "aac", "-movflags", "+faststart"});
    ASSERT_FALSE(clip.isEmpty());
    mt::FileServer server(mt::clipDirectory());
    Location l;
    l.media().setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
    auto* sink = new platform::media::RecordingSink(l.media(), {mt::kProbeX, mt::kProbeY});
    // The default kind's factory makes nothing for a plain web address.
    l.component->setCdnType(QStringLiteral("HTTP"));
    l.component->setIsAutoPlay(false);
    l.component->setVideoSource(server.url("location.mp4").toString());
    EXPECT_EQ(l.component->internalSource, server.url("location.mp4").toString());
    l.component->play();
    EXPECT_TRUE(l.component->isPlayStartPending());
    ASSERT_TRUE(vx::test::spinUntil([&] { return l.media().canPlay(); }, nullptr));
    EXPECT_FALSE(l.component->isPlayStartPending());
    ASSERT_TRUE(mt::playUntil(l.clock, l.media(), [&] { return l.component->seekPosition() >= 1.0; }));
    EXPECT_TRUE(l.states.contains("playing"));
    EXPECT_EQ(l.component->status(), QStringLiteral("playing"));
    EXPECT_GT(l.times, 0);
    ASSERT_FALSE(l.maxima.isEmpty());
    EXPECT_NEAR(l.maxima.back(), 2.0, 0.2);
    ASSERT_FALSE(sink->frames.isEmpty());
    EXPECT_EQ(sink->frames.back().size, QSize(mt::kWidth, mt::kHeight));
}

// A source with a blank is refused and touches nothing; none hides the
// player and leaves its media; a picture hides the video and none shows it.
TEST(PlayerComponentTest, SourcesAndPictures)
{
    Location l;
    l.player().setCdnType(QStringLiteral("NONE"));
    l.component->setVideoSource(QStringLiteral("http://127.0.0.1:1/a.mp4"));
    l.component->setVideoSource(QStringLiteral("http://127.0.0.1:1/a b.mp4"));
    EXPECT_EQ(l.player().source(), QStringLiteral("http://127.0.0.1:1/a.mp4"));
    EXPECT_EQ(l.component->internalSource, QStringLiteral("http://127.0.0.1:1/a.mp4"));
    l.component->setVideoSource({});
    EXPECT_TRUE(l.player().isHidden());
    EXPECT_EQ(l.player().source(), QStringLiteral("http://127.0.0.1:1/a.mp4"));
    l.component->setVideoSource(QStringLiteral("http://127.0.0.1:1/a.mp4"));
    EXPECT_FALSE(l.player().isHidden());

    l.component->setImageSource(QStringLiteral("http://127.0.0.1:1/p.png"));
    EXPECT_TRUE(l.player().isHidden());
    EXPECT_FALSE(l.component->image()->isHidden());
    l.component->setImageSource({});
    EXPECT_FALSE(l.player().isHidden());
    EXPECT_TRUE(l.component->image()->isHidden());
}

// stop() and pause() cancel a pending start; stop() on a picture-only
// greeting reports "ready" and leaves the player alone.
TEST(PlayerComponentTest, StopAndPauseCancelAPendingStart)
{
    for (const bool viaPause : {false, true}) {
        Location l;
        l.player().setCdnType(QStringLiteral("NONE"));
        l.component->setVideoSource(QStringLiteral("http://127.0.0.1:1/a.mp4"));
        l.component->play();
        ASSERT_TRUE(l.component->isPlayStartPending());
        viaPause ? l.component->pause() : l.component->stop();
        EXPECT_FALSE(l.component->isPlayStartPending()) << viaPause;
    }
    Location l;
    l.component->isImageOnly = true;
    l.component->stop();
    EXPECT_EQ(l.states, QStringList{"ready"});
}

// Every control event has its effect until the controls disconnect; then none.
TEST(PlayerComponentTest, ObeysItsControlsUntilTheyDisconnect)
{
    Location l;
    FullyCustomizedPlayerControls controls;
    l.component->setControls(&controls);
    controls.dispatchEvent(E::MUTE);
    EXPECT_TRUE(l.component->isMute());
    controls.dispatchEvent(E::UNMUTE);
    EXPECT_FALSE(l.component->isMute());
    ChangeVolumeEvent volume(0.25);
    controls.dispatchEvent(volume);
    EXPECT_DOUBLE_EQ(l.component->volume(), 0.25);
    controls.dispatchEvent(E::ENTER_FULLSCREEN);
    EXPECT_TRUE(l.component->isFullScreen());
    controls.dispatchEvent(E::EXIT_FULLSCREEN);
    EXPECT_FALSE(l.component->isFullScreen());

    controls.dispatchEvent(E::DISCONNECT_FROM_CONTROLS);
    EXPECT_EQ(l.component->controls(), nullptr);
    controls.dispatchEvent(E::MUTE);
    controls.dispatchEvent(E::ENTER_FULLSCREEN);
    EXPECT_FALSE(l.component->isMute());
    EXPECT_FALSE(l.component->isFullScreen());
}

// ENTER_FULLSCREEN toggles; the media group goes to the top level and back;
// the bar comes back at the second place of its row.
TEST(PlayerComponentTest, FullScreenTogglesAndReturnsTheBarToSecondPlace)
{
    Location l;
    auto* row = new QWidget(&l.window);
    auto* layout = new QHBoxLayout(row);
    auto* bar = new PlayerControls;
    layout->addWidget(bar);
    layout->addWidget(new QWidget);
    layout->addWidget(new QWidget);
    l.component->setControls(bar);
    l.component->exitFullScreen();
    EXPECT_FALSE(l.component->isFullScreen());

    bar->dispatchEvent(E::ENTER_FULLSCREEN);
    ASSERT_TRUE(l.component->isFullScreen());
    EXPECT_EQ(l.component->visualElement()->parentWidget(), &l.window);
    EXPECT_EQ(bar->parentWidget(), l.component->fullScreenControlsContainer());
    EXPECT_TRUE(l.player().streamProtectionOverride);

    bar->dispatchEvent(E::ENTER_FULLSCREEN);
    EXPECT_FALSE(l.component->isFullScreen());
    EXPECT_EQ(l.component->visualElement()->parentWidget(), l.component->visualElementContainer());
    EXPECT_EQ(layout->indexOf(bar), 1);
    EXPECT_TRUE(l.player().streamProtectionOverride) << "the override is never cleared";
}

// Full screen, entered by the bar's button pressed where it shows, is left
// by Escape and by the same button pressed where full screen put it.
TEST(PlayerComponentTest, EscapeAndTheButtonLeaveFullScreen)
{
    Location l;
    auto* bar = new PlayerControls(&l.window);
    bar->setGeometry(0, 320, 640, 40);
    bar->initialize();
    l.component->setControls(bar);
    l.window.show();
    const auto pressFullScreen = [&] {
        QWidget* button = bar->fullscreenBtn();
        ASSERT_NE(button, nullptr);
        const QPoint at = button->mapTo(&l.window, button->rect().center());
        QWidget* target = l.window.childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&l.window, at));
    };
    pressFullScreen();
    ASSERT_TRUE(l.component->isFullScreen());
    QTest::keyClick(&l.window, Qt::Key_Escape);
    EXPECT_FALSE(l.component->isFullScreen());

    pressFullScreen();
    ASSERT_TRUE(l.component->isFullScreen());
    pressFullScreen();
    EXPECT_FALSE(l.component->isFullScreen());
}

// A virtual host shows neither background nor border; a phone no border.
TEST(PlayerComponentTest, VirtualHostAndPhoneLooks)
{
    struct Case {
        bool virtualHost, phone, background, border;
    };
    for (const Case& c : {Case{false, false, true, true}, Case{true, false, false, false}, Case{false, true, true, false}}) {
        mobile::DeviceFacts::setIsPhone(c.phone);
        Location l;
        if (c.virtualHost)
            l.component->setIsVirtualHost(true);
        l.component->initialize();
        EXPECT_EQ(!l.component->background()->isHidden(), c.background);
        EXPECT_EQ(!l.component->border()->isHidden(), c.border);
        EXPECT_EQ(l.component->existingPlayer(), nullptr) << "looks alone make no player";
    }
    mobile::DeviceFacts::setIsPhone(false);
}

// A killed component never starts the embedded video-site player again.
TEST(PlayerComponentTest, NoVideoSitePlayerAfterRemoval)
{
    Location l;
    l.component->removeYouTubePlayer();
    l.component->setYoutubeSource(QStringLiteral("abcdefghijk"));
    EXPECT_TRUE(l.component->youtubePlayer()->isHidden());
    EXPECT_TRUE(l.component->youtubePlayer()->youtubeClipURL().isEmpty());
}

} // namespace
} // namespace vx::attendee
