#include "attendee/infra/view/components/player/PlayerControls.h"

#include "attendee/infra/view/components/player/HSlider.h"
#include "attendee/infra/view/components/player/PlayerComponentEvents.h"
#include "attendee/infra/view/components/player/VolumeSlider.h"
#include "attendee/infra/view/skins/player/PlayerControlSkins.h"
#include "mobile/infra/DeviceFacts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "player/Events/MediaFrameworkEvents.h"

#include "testsupport/Contrast.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QLayout>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using E = PlayerComponentEventNames;
namespace MF = player::MediaFrameworkEvents;
using platform::ui::SkinClass;

// A bar bound to a stand-in player that the test makes speak; what the bar
// raises is recorded by short name (seeks with their target).
struct Bar {
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    vx::test::ScopedVirtualClock clock;
    QWidget window;
    platform::ui::Component player;
    PlayerControls* bar = new PlayerControls(&window);
    QStringList raised;

    explicit Bar(const SkinClass& skin = {}, bool phone = false)
    {
        mobile::DeviceFacts::setIsPhone(phone);
        if (!skin.isNull())
            bar->setSkinClass(skin);
        window.resize(640, 360);
        bar->setGeometry(0, 320, 640, 40);
        for (const QString& t : {E::PLAY, E::PAUSE, E::STOP, E::MUTE, E::UNMUTE, E::ENTER_FULLSCREEN})
            bar->addEventListener(t, nullptr,
                                  [this](platform::ui::Event& e) { raised << e.type().section(QLatin1Char('_'), 0, 0); });
        bar->addEventListener(QString::fromLatin1(SeekPositionEvent::SEEK), nullptr, [this](platform::ui::Event& e) {
            raised << QStringLiteral("seek %1").arg(static_cast<SeekPositionEvent&>(e).value);
        });
        bar->addEventListener(E::CHANGE_VOLUME, nullptr, [this](platform::ui::Event& e) {
            raised << QStringLiteral("volume %1").arg(static_cast<ChangeVolumeEvent&>(e).volume);
        });
        bar->initialize();
        bar->setPlayer(&player);
        clock.runPending();
    }

    void state(const char* word) { player.dispatchEvent(QString::fromLatin1(MF::MEDIA_PLAYER_STATE_CHANGE), false, QString::fromLatin1(word)); }
    void time(double seconds) { player.dispatchEvent(QString::fromLatin1(MF::CURRENT_TIME_CHANGE), false, seconds); }
    void duration(double seconds)
    {
        SeekPositionEvent maximum(QString::fromLatin1(SeekPositionEvent::SET_MAXIMUM), seconds);
        player.dispatchEvent(maximum);
    }
};

// Which parts each strip carries, and what binding a player does to the
// mute button: a strip with a seek bar drops it.
TEST(PlayerControlsTest, StripsCarryTheirPartsAndBindingHidesMuteBesideASeekBar)
{
    struct Case {
        const char* name;
        SkinClass skin;
        bool seek, volume, stop, full, label, muteShownAfterBinding;
    };
    const Case cases[] = {
        {"standard", SkinClass(), true, true, false, true, true, false},
        {"greeting", SkinClass::of<GreetingPlayerControlsAttendeeSkin>(), true, false, true, false, false, false},
        {"jumbotron", SkinClass::of<JumbotronControlsAttendeeSkin>(), false, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        Bar b(c.skin);
        SCOPED_TRACE(c.name);
        ASSERT_NE(b.bar->playPauseBtn(), nullptr);
        EXPECT_EQ(b.bar->seekBar() != nullptr, c.seek);
        EXPECT_EQ(b.bar->volumeBar() != nullptr, c.volume);
        EXPECT_EQ(b.bar->stopBtn() != nullptr, c.stop);
        EXPECT_EQ(b.bar->fullscreenBtn() != nullptr, c.full);
        EXPECT_EQ(b.bar->durationProgressLabel() != nullptr, c.label);
        ASSERT_NE(b.bar->muteBtn(), nullptr);
        EXPECT_EQ(!b.bar->muteBtn()->isHidden(), c.muteShownAfterBinding);
    }
}

// Rolling over the jumbotron's mute button shows the hidden volume slider,
// and hides it the next time.
TEST(PlayerControlsTest, RollingOverMuteTogglesTheVolumeSlider)
{
    Bar b(SkinClass::of<JumbotronControlsAttendeeSkin>());
    VolumeSlider* volume = b.bar->volumeBar();
    ASSERT_EQ(volume->currentState(), VolumeSlider::HIDDEN_STATE);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(b.bar->muteBtn(), &enter);
    EXPECT_EQ(volume->currentState(), VolumeSlider::AUDIBLE_STATE);
    QCoreApplication::sendEvent(b.bar->muteBtn(), &enter);
    EXPECT_EQ(volume->currentState(), VolumeSlider::HIDDEN_STATE);
}

// The label shows elapsed and total time, with hours from one hour on.
TEST(PlayerControlsTest, TimeLabelShowsHoursFromOneHourOn)
{
    struct Case {
        double duration, time;
        const char* shown;
    };
    const Case cases[] = {
        {750, 65, "01:05 / 12:30"},
        {4350, 65, "00:01:05 / 01:12:30"},
        {3599, 1, "00:01 / 59:59"},
        {3600, 1, "00:00:01 / 01:00:00"},
    };
    for (const Case& c : cases) {
        Bar b;
        b.duration(c.duration);
        b.time(c.time);
        EXPECT_EQ(b.bar->durationProgressLabel()->text(), QString::fromLatin1(c.shown)) << c.duration;
        EXPECT_EQ(b.bar->seekBar()->dataTipFormatFunction(c.time * 1000), QString::fromLatin1(c.shown).section(" / ", 0, 0));
    }
}

// The time stands out from the dark strip it is drawn on.
TEST(PlayerControlsTest, TimeLabelIsReadableOnTheStrip)
{
    Bar b;
    b.window.show();
    b.duration(750);
    b.time(65);
    QCoreApplication::processEvents(); // laid out for the new text
    platform::ui::Label* label = b.bar->durationProgressLabel();
    ASSERT_TRUE(label && label->isVisible());
    ASSERT_GT(label->width(), 0);
    const QImage picture = b.bar->grab().toImage();
    const QRect area(label->mapTo(b.bar, QPoint()), label->size());
    EXPECT_GT(vx::test::contrastingPixels(picture, area, PlayerControlsStyle::standard().stripBackground, 4.5), 30);
}

// After "ready" the bar stands at 0: with a seek bar a press plays; without
// one the paused flag alone decides, so the same press pauses.
TEST(PlayerControlsTest, PlayPauseAfterReadyDependsOnTheSeekBar)
{
    Bar withSeek;
    withSeek.duration(10);
    withSeek.state("playing");
    withSeek.time(4);
    withSeek.bar->playPauseBtn()->click();
    withSeek.state("ready");
    EXPECT_TRUE(withSeek.bar->playPauseBtn()->isSelected());
    EXPECT_EQ(withSeek.bar->seekBar()->value(), 0);
    withSeek.bar->playPauseBtn()->click();
    EXPECT_EQ(withSeek.raised, (QStringList{"pause", "play"}));

    Bar without(SkinClass::of<JumbotronControlsAttendeeSkin>());
    without.state("playing");
    without.state("paused");
    EXPECT_TRUE(without.bar->isPaused());
    without.bar->playPauseBtn()->click();
    without.state("ready");
    EXPECT_FALSE(without.bar->isPaused());
    without.bar->playPauseBtn()->click();
    EXPECT_EQ(without.raised, (QStringList{"play", "pause"}));
}

// Media that has just begun plays at 0 on the bar: a press there pauses it,
// pressed where the button shows; the same press at 0 after the end plays.
// The player answers at once, as the real one does, and the button shows
// what the media does.
TEST(PlayerControlsTest, PlayPauseAtTheFirstSecondPauses)
{
    Bar b;
    b.bar->addEventListener(E::PAUSE, nullptr, [&b](platform::ui::Event&) { b.state("paused"); });
    b.bar->addEventListener(E::PLAY, nullptr, [&b](platform::ui::Event&) { b.state("playing"); });
    b.window.show();
    b.duration(120);
    b.state("playing");
    b.time(0);
    ASSERT_EQ(b.bar->seekBar()->value(), 0);
    const auto pressPlayPause = [&] {
        QWidget* button = b.bar->playPauseBtn();
        const QPoint at = button->mapTo(&b.window, button->rect().center());
        QWidget* target = b.window.childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&b.window, at));
    };
    pressPlayPause();
    EXPECT_EQ(b.raised, (QStringList{"pause"}));
    EXPECT_TRUE(b.bar->playPauseBtn()->isSelected()) << "paused: the play symbol";
    b.state("ready");
    pressPlayPause();
    EXPECT_EQ(b.raised, (QStringList{"pause", "play"}));
    EXPECT_FALSE(b.bar->playPauseBtn()->isSelected()) << "playing: the pause symbol";
}

// A held thumb ignores the media's time; letting go seeks once, to where it was let go.
TEST(PlayerControlsTest, DraggingIgnoresTimeAndReleasingSeeksOnce)
{
    Bar b;
    b.duration(100);
    b.time(10);
    HSlider* seek = b.bar->seekBar();
    const int thumb = seek->thumbRect().center().x();
    seek->pressAt(thumb);
    seek->dragTo(seek->width() - seek->thumbWidth / 2);
    for (int t = 11; t < 60; ++t)
        b.time(t);
    EXPECT_EQ(seek->value(), 100'000);
    seek->release();
    EXPECT_EQ(b.raised, (QStringList{"seek 100"}));
    b.time(61);
    EXPECT_EQ(seek->value(), 61'000);
}

// Silence from the slider selects mute without raising MUTE; sound unselects it.
TEST(PlayerControlsTest, VolumeZeroSelectsMuteWithoutRaisingIt)
{
    Bar b(SkinClass::of<JumbotronControlsAttendeeSkin>());
    b.bar->volumeBar()->setLevel(0);
    EXPECT_TRUE(b.bar->muteBtn()->isSelected());
    b.bar->volumeBar()->setLevel(4);
    EXPECT_FALSE(b.bar->muteBtn()->isSelected());
    EXPECT_EQ(b.raised, (QStringList{"volume 0", "volume 0.4"}));
    b.bar->muteBtn()->click();
    b.bar->muteBtn()->click();
    EXPECT_EQ(b.raised.mid(2), (QStringList{"mute", "unmute"}));
}

// The greeting strip hides its bar with the bar's background and keeps its
// stop button; strips that lack either part ignore the setting.
TEST(PlayerControlsTest, ShowingTheBarNeedsBothBarAndBackground)
{
    Bar greeting(SkinClass::of<GreetingPlayerControlsAttendeeSkin>());
    greeting.bar->setIsShowingControlsBar(false);
    EXPECT_TRUE(greeting.bar->controlsBar()->isHidden());
    EXPECT_TRUE(greeting.bar->controlsBarBackground()->isHidden());
    EXPECT_FALSE(greeting.bar->stopBtn()->isHidden());
    greeting.bar->stopBtn()->click();
    EXPECT_EQ(greeting.raised, QStringList{"stop"});

    Bar standard;
    standard.bar->setIsShowingControlsBar(false);
    EXPECT_FALSE(standard.bar->controlsBar()->isHidden());
}

// A phone never shows the full-screen button and gives the bar its left margin.
TEST(PlayerControlsTest, PhoneHasNoFullScreenButton)
{
    Bar phone({}, true);
    EXPECT_TRUE(phone.bar->fullscreenBtn()->isHidden());
    EXPECT_EQ(phone.bar->controlsBar()->layout()->contentsMargins().left(), 16);
    Bar tablet;
    EXPECT_FALSE(tablet.bar->fullscreenBtn()->isHidden());
    tablet.bar->fullscreenBtn()->click();
    EXPECT_EQ(tablet.raised, QStringList{"enter"});
}

// The button skins swap their symbol when selected, glow when hovered (the
// selected mute button twice) and fade when disabled.
TEST(PlayerControlsTest, ButtonSkinsFollowTheirState)
{
    MuteButtonAttendeeSkin mute;
    PlayPauseButtonAttendeeSkin play;
    struct Case {
        const char* state;
        PlayerGlyph muteGlyph;
        int muteGlow, playGlow;
        qreal opacity;
    };
    const Case cases[] = {
        {"up", PlayerGlyph::Sound, 0, 0, 1.0},
        {"over", PlayerGlyph::Sound, 1, 1, 1.0},
        {"down", PlayerGlyph::Sound, 0, 0, 1.0},
        {"overAndSelected", PlayerGlyph::Mute, 2, 1, 1.0},
        {"disabledAndSelected", PlayerGlyph::Mute, 0, 0, 0.5},
    };
    for (const Case& c : cases) {
        mute.setSkinState(QString::fromLatin1(c.state));
        play.setSkinState(QString::fromLatin1(c.state));
        EXPECT_EQ(mute.shownGlyph(), c.muteGlyph) << c.state;
        EXPECT_EQ(mute.glowPasses(), c.muteGlow) << c.state;
        EXPECT_EQ(play.glowPasses(), c.playGlow) << c.state;
        EXPECT_EQ(mute.skinOpacity(), c.opacity) << c.state;
    }
}

} // namespace
} // namespace vx::attendee
