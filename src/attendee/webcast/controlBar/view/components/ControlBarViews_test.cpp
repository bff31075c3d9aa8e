/*
 * Drives the control bars, the bitrate badge, the volume control, the caption and button skins and
 * the progress bar directly, with no surrounding application, and compares what they show and
 * which events they raise. Input goes in through the same methods the real taps use (tapChapter,
 * tapSubtitle, dragTo), or as events dispatched on the inner progress bar. Output is read back
 * from states, skin class names, texts and an ordered log of events. Timers are stepped by a
 * virtual clock, so a text or glyph that a tick refreshes has to be checked after the clock has
 * moved on by that tick.
 */
#include "attendee/webcast/controlBar/view/components/ControlBarParts.h"
#include "attendee/webcast/controlBar/view/components/ControlsBarBase.h"
#include "attendee/webcast/controlBar/view/components/MobileProgressBar.h"
#include "attendee/webcast/controlBar/view/skins/ControlBarSkins.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "common/infra/view/components/ProgressBar.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/List.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEvent>
#include <QSlider>

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

using platform::ui::Event;

// Records the bar's events in the order they came.
struct EventLog {
    // The listeners keep the log's address, so the log has to stay where it is for as long as the
    // watched component may raise these events.
    void watch(platform::ui::Component* c, const QStringList& types)
    {
        // The type is captured by copy, because the loop's reference is gone by the time the event
        // comes.
        for (const QString& t : types) c->addEventListener(t, nullptr, [this, t](Event&) { seen << t; });
    }
    QStringList seen;
};

// The list also holds events a given bar is expected not to raise, so that an unwanted one turns
// up as an extra entry in the log and fails the comparison.
const QStringList BAR_EVENTS = {ControlBarConstants::PLAY_PAUSE_CLICKED, ControlBarConstants::CHAPTERS_OPENED,
                                ControlBarConstants::CHAPTERS_CLOSED,    ControlBarConstants::CHAPTER_SELECTED,
                                ControlBarConstants::SUBTITLES_SELECTED, ControlBarConstants::USER_MENU_ACTION,
                                ControlBarConstants::SUBS_OPENED,        ControlBarConstants::SUBS_CLOSED,
                                ControlBarConstants::SEEK_BUSY,          ControlBarConstants::SEEK_FREE};

// The type matters as much as the name: it decides whether the bar shows the name as the row's
// label or leaves the row blank.
TimeLineMarkDataObjectPtr chapter(const QString& type, const QString& name, double ms)
{
    auto c = std::make_shared<TimeLineMarkDataObject>();
    c->internalType = type;
    c->displayName = name;
    c->timestamp = ms;
    return c;
}

// Only the display name is filled in, which is all that the bar's list shows of a subtitle.
SubtitlesItemPtr subtitle(const QString& name)
{
    auto s = std::make_shared<flashproxy::media::SubtitlesItemFDTO>();
    s->displayName = name;
    return s;
}

// Both members are in place before a test body builds its first bar, and go away after the bars
// declared in that body. This matters because the bar picks skins by device while it creates its
// children.
class ControlBarViews : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    vx::test::ScopedVirtualClock clock;
};

// Both bars follow the progress bar: "playing" never moves a live bar,
// "paused" always does; leaving Playing or Paused takes the skin off again.
TEST_F(ControlBarViews, StatesFollowTheProgressBar)
{
    for (const bool phone : {false, true}) {
        // Set before the bar is built: the chapters and fullscreen skins are chosen once, in
        // createChildren, and a later change of device would not replace them.
        platform::runtime::RunningDevice::setIsPhone(phone);
        std::unique_ptr<ControlsBarBase> bar;
        if (phone) bar = std::make_unique<PhoneControlsBar>();
        else bar = std::make_unique<MobileControlsBar>();
        bar->resize(900, 80);
        bar->initialize();
        auto* progress = bar->progressBar()->component();
        EXPECT_EQ(bar->currentState(), ControlBarConstants::NO_CONTROLS);
        // The bar is initialized but not shown here, so isVisible would be false for its children
        // whatever the state. isHidden reports the bar's own choice instead.
        EXPECT_TRUE(bar->playPauseBtn()->isHidden());
        EXPECT_TRUE(bar->chaptersCallout()->isHidden());
        EXPECT_TRUE(bar->divider()->isHidden());

        bar->setWebcastMode(ControlBarConstants::LIVE);
        progress->dispatchEvent(ControlBarConstants::PLAYING_EVENT);
        EXPECT_EQ(bar->currentState(), ControlBarConstants::NO_CONTROLS) << phone;
        // The pause has to get through even though the mode is still live; it also leaves the bar
        // in a state from which the next "playing" is a real change.
        progress->dispatchEvent(ControlBarConstants::PAUSED_EVENT);
        EXPECT_EQ(bar->currentState(), ControlBarConstants::PAUSED) << phone;

        bar->setWebcastMode(ControlBarConstants::ON_DEMAND);
        progress->dispatchEvent(ControlBarConstants::PLAYING_EVENT);
        EXPECT_EQ(bar->currentState(), ControlBarConstants::PLAYING);
        EXPECT_FALSE(bar->playPauseBtn()->isHidden());
        EXPECT_EQ(bar->divider()->isHidden(), phone) << "only the tablet has the divider";
        // The two pause skins share a class name and differ only by namespace, so the full name is
        // needed to tell the phone's from the tablet's.
        const QString pause = phone ? QStringLiteral("vx::attendee::webcast::phone::MobilePauseButtonSkin")
                                    : QStringLiteral("vx::attendee::webcast::MobilePauseButtonSkin");
        EXPECT_EQ(bar->playPauseBtn()->skinClass().name(), pause);

        // Set from code, not by the progress bar: the skin and the visibility hang on the state
        // alone, whoever sets it.
        bar->setCurrentState(ControlBarConstants::NO_CONTROLS);
        EXPECT_TRUE(bar->playPauseBtn()->skinClass().isNull());
        EXPECT_TRUE(bar->playPauseBtn()->isHidden());
    }
}

// A chapter pick raises the selection, then the callout's closing; a
// selection made from code raises nothing; only slide, demo and poll
// chapters are labelled.
TEST_F(ControlBarViews, ChaptersAndSubtitles)
{
    MobileControlsBar bar;
    bar.resize(900, 80);
    bar.show();
    EventLog log;
    log.watch(&bar, BAR_EVENTS);
    // The middle chapter is of a type that gets no label, although it has a name of its own.
    bar.setChapters({chapter("SlideTimelineMark", "Intro", 0), chapter("BookmarkTimelineMark", "Mark", 5000),
                     chapter("PollTimelineMark", "Poll", 9000)});
    // The unlabelled chapter keeps its row with an empty text. Were it left out, row 1 would be
    // "Poll", and a tap on it would pick the wrong chapter.
    const auto* model = bar.chaptersList()->model();
    EXPECT_EQ(model->index(0, 0).data().toString(), "Intro");
    EXPECT_EQ(model->index(1, 0).data().toString(), "");
    EXPECT_EQ(model->index(2, 0).data().toString(), "Poll");

    // This adds nothing to the log, which is why the log compared below starts with the opening of
    // the callout.
    bar.setSelectedChapterIndex(0);
    bar.chaptersCallout()->openDropDown();
    bar.tapChapter(2);
    EXPECT_EQ(log.seen, QStringList({ControlBarConstants::CHAPTERS_OPENED, ControlBarConstants::CHAPTER_SELECTED,
                                     ControlBarConstants::CHAPTERS_CLOSED}));
    EXPECT_EQ(bar.selectedChapterItem()->displayName, "Poll");

    log.seen.clear();
    bar.setSubtitles({subtitle("None"), subtitle("Deutsch")});
    bar.captionsCallout()->openDropDown();
    // Selecting row 1 from code first makes the tap on row 1 a repeated pick, which tapSubtitle
    // drops.
    bar.setSelectedSubtitleIndex(1);
    bar.tapSubtitle(1);
    EXPECT_TRUE(log.seen.isEmpty()) << "the tablet reports neither its callout nor a repeated pick";
    bar.tapSubtitle(0);
    EXPECT_EQ(log.seen, QStringList{ControlBarConstants::SUBTITLES_SELECTED});
    EXPECT_TRUE(bar.captionsCallout()->isOpen()) << "open until the selection is read";
    // An index of -1 clears the selection, so the read gives a null item; the same read still
    // closes the callout, as the last check shows.
    bar.setSelectedSubtitleIndex(-1);
    EXPECT_EQ(bar.selectedSubtitleItem(), nullptr);
    EXPECT_FALSE(bar.captionsCallout()->isOpen());
}

// The same user-menu row twice is two actions, each with its item readable.
TEST_F(ControlBarViews, UserMenuRowTwice)
{
    MobileControlsBar bar;
    bar.resize(900, 80);
    bar.show();
    bar.setUserMenuDataProvider({{"Files", UserMenuActionConstants::SHOW_FILES, {}},
                                 {"Summary", UserMenuActionConstants::SHOW_SUMMARY, {}}});
    // The label is read inside the listener on purpose: the selected item exists only while the
    // action event is being dispatched, and the last check finds it gone.
    QStringList actions;
    bar.addEventListener(ControlBarConstants::USER_MENU_ACTION, nullptr,
                         [&](Event&) { actions << bar.selectedContentMenuItem()->label; });
    bar.contentCallout()->openDropDown();
    bar.tapUserMenu(1);
    EXPECT_FALSE(bar.contentCallout()->isOpen());
    // The callout is closed by now. The second tap counts all the same, because the first one
    // cleared the selected row when it was done.
    bar.tapUserMenu(1);
    EXPECT_EQ(actions, QStringList({"Summary", "Summary"}));
    EXPECT_FALSE(bar.selectedContentMenuItem().has_value());
}

// The phone bar says when the attendee works with it; it has no menu.
TEST_F(ControlBarViews, PhoneReportsWork)
{
    platform::runtime::RunningDevice::setIsPhone(true);
    PhoneControlsBar bar;
    bar.resize(600, 80);
    bar.show();
    EventLog log;
    log.watch(&bar, BAR_EVENTS);
    bar.setSubtitles({subtitle("None"), subtitle("English")});
    bar.captionsCallout()->openDropDown();
    // Called for its side effect, with the result dropped: reading the selection closes the
    // callout, which is where SUBS_CLOSED in the expected log comes from.
    bar.selectedSubtitleItem();
    auto* progress = bar.progressBar()->component();
    progress->dispatchEvent(ControlBarConstants::SEEK_BUSY);
    progress->dispatchEvent(ControlBarConstants::SEEK_FREE);
    EXPECT_EQ(log.seen, QStringList({ControlBarConstants::SUBS_OPENED, ControlBarConstants::SUBS_CLOSED,
                                     ControlBarConstants::SEEK_BUSY, ControlBarConstants::SEEK_FREE}));
    // The phone bar answers these menu getters with null or no value rather than with hidden
    // widgets, so callers have to check the result.
    EXPECT_EQ(bar.qnaBtn(), nullptr);
    EXPECT_EQ(bar.menuButtons(), nullptr);
    EXPECT_FALSE(bar.selectedContentMenuItem().has_value());
    EXPECT_TRUE(qobject_cast<PhoneCaptionButtonSkin*>(bar.captionsCallout()->skin()));
    bar.setCaptionButtonON(true);
    EXPECT_EQ(static_cast<PhoneCaptionButtonSkin*>(bar.captionsCallout()->skin())->shownPictures(),
              QStringList{PhoneCaptionButtonSkin::CC_SELECTED});
}

// The value is the full constant with its suffix, the text what the label is to show without it:
// "1080p" plus SUFFIX becomes "1080p", and the audio constant becomes "Audio Only".
struct BadgeCase {
    QString value;
    QString text;
    bool hd;
};

TEST_F(ControlBarViews, BitrateBadge)
{
    MultiBitRateDisplay badge;
    // The order switches the HD mark on, off, on and off again on one badge, so setBitrate is seen
    // to hide the mark as well as to show it.
    const QList<BadgeCase> cases = {{MultiBitRateDisplay::BITRATE_1080P, "1080p", true},
                                    {MultiBitRateDisplay::BITRATE_480P, "480p", false},
                                    {MultiBitRateDisplay::BITRATE_720P, "720p", true},
                                    {MultiBitRateDisplay::AUDIO_ONLY, "Audio Only", false}};
    for (const auto& c : cases) {
        badge.setBitrate(c.value);
        EXPECT_EQ(badge.bitrateLabel()->text(), c.text);
        EXPECT_EQ(!badge.hdLabel()->isHidden(), c.hd) << qPrintable(c.text);
    }
}

// Mute and un-mute return to the level dragged to; away from the control it
// asks to be hidden every second.
TEST_F(ControlBarViews, VolumeSlider)
{
    VolumeSlider volume;
    QList<double> levels;
    int hides = 0;
    volume.addEventListener(VolumeEvent::SET_VOLUME, nullptr,
                            [&](Event& e) { levels << static_cast<VolumeEvent&>(e)._volume; });
    volume.addEventListener(VolumeEvent::HIDE_VOLUME, nullptr, [&](Event&) { ++hides; });
    volume.initialize();
    EXPECT_EQ(volume.currentState(), VolumeSlider::HIDDEN_STATE);
    volume.dragTo(7);
    volume.icon()->click();
    EXPECT_EQ(volume.currentState(), VolumeSlider::MUTE_STATE);
    volume.icon()->click();
    EXPECT_EQ(volume.currentState(), VolumeSlider::AUDIBLE_STATE);
    // The first recorded level is skipped. The other three are the drag to 7 of 10 (0.7), the mute
    // (0.0) and the un-mute, which goes back to 0.7.
    EXPECT_EQ(levels.mid(1), QList<double>({0.7, 0.0, 0.7}));
    // With 0 as the level dragged to, there is nothing louder to return to: the icon still ends at
    // 0.0, and the state that comes back after hiding is mute.
    volume.dragTo(0);
    volume.icon()->click();
    EXPECT_EQ(levels.last(), 0.0);
    volume.setCurrentState(VolumeSlider::HIDDEN_STATE);
    volume.goTolLastVisibleState();
    EXPECT_EQ(volume.currentState(), VolumeSlider::MUTE_STATE);

    // A hand-made leave event stands for the pointer moving away, which starts the rolling
    // one-second timer.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&volume, &leave);
    clock.advance(999);
    EXPECT_EQ(hides, 0);
    // 999 ms and 2001 ms make 3000 ms, so requests at 1000, 2000 and 3000 ms give three. The check
    // at 999 ms shows that none comes early.
    clock.advance(2001);
    EXPECT_EQ(hides, 3);
}

// The tablet caption skin draws two pictures per look; the phone skin one,
// and its pressed picture while held down.
TEST_F(ControlBarViews, CaptionSkins)
{
    MobileCaptionButtonSkin tablet;
    EXPECT_EQ(tablet.shownPictures(), QStringList({MobileCaptionButtonSkin::ICON_CC, MobileCaptionButtonSkin::ICON_CC_TXT}));
    // Selected is set before the skin state changes, so the check also shows that going to
    // "disabled" keeps the "on" pictures.
    tablet.setSelected(true);
    tablet.setSkinState(QStringLiteral("disabled"));
    EXPECT_EQ(tablet.shownPictures(),
              QStringList({MobileCaptionButtonSkin::ICON_CC_ON, MobileCaptionButtonSkin::ICON_CC_TXT_ON}));
    PhoneCaptionButtonSkin phoneSkin;
    phoneSkin.setSkinState(QStringLiteral("down"));
    EXPECT_EQ(phoneSkin.shownPictures(), QStringList{PhoneCaptionButtonSkin::CC_ICON_PRESSED});
    phoneSkin.setSkinState(QStringLiteral("up"));
    EXPECT_EQ(phoneSkin.shownPictures(), QStringList{PhoneCaptionButtonSkin::CC_ICON});
    // The callout button looks for its callout factory under this part name, so the skin has to
    // offer it.
    EXPECT_TRUE(phoneSkin.part(QStringLiteral("dropDown")));

    // Built with a single picture, the skin still has to switch to its second image and group when
    // pressed.
    StateImageButtonSkin play(QStringLiteral("p.png"));
    play.setSkinState(QStringLiteral("down"));
    EXPECT_EQ(play.shownElements(), QStringList({"bitmapimage2", "group2"}));
    MobileMinimizeScreenButtonSkin minimize;
    minimize.setSkinState(QStringLiteral("down"));
    EXPECT_EQ(minimize.shownPicture().name(), mobile::PhoneAssets::minimize_icon_pressed().name());
}

// The recording's texts below and above an hour; the live clock's first
// text a second after the set-up.
TEST_F(ControlBarViews, ProgressBarTexts)
{
    // Declared before the bar, so it is destroyed after it; the payload hands the bar the player's
    // plain address.
    platform::media::MediaPlayer player;
    MobileProgressBar bar;
    bar.resize(600, 40);
    bar.initialize();
    // 3599000 ms is 59 min 59 s, the last length written without hours. One second more, 3600000
    // ms, adds the hours field to both the position and the length.
    const QList<std::pair<double, QString>> cases = {{3599000, "00:00 / 59:59"}, {3600000, "00:00:00 / 01:00:00"}};
    for (const auto& [end, text] : cases) {
        bar.setMediaPlayer(std::make_shared<MediaPlayerNotificationPayload>(&player, 0, end, false));
        // The text is refreshed by the tick, so the new payload is not visible in it until one
        // tick has passed.
        clock.advance(MobileProgressBar::RECORDING_TICK_MS);
        EXPECT_EQ(bar.durationText(), text);
    }
    // 5000 ms have already elapsed, and the first tick comes a second later, hence "00:00:06". A
    // live stream has no slider to drag, so that group is hidden.
    bar.setMediaPlayer(std::make_shared<MediaPlayerNotificationPayload>(&player), QDateTime::currentDateTimeUtc(), 5000);
    EXPECT_TRUE(bar.progressSliderGroup()->isHidden());
    clock.advance(1000);
    EXPECT_EQ(bar.durationText(), "00:00:06");
    // Without a positive elapsed time the clock counts from the start.
    bar.setMediaPlayer(nullptr, QDateTime::fromMSecsSinceEpoch(clock.currentTimeMs() - 65000), 0);
    // The start lies 65 s back and one more second passes: 66 s, written as "00:01:06".
    clock.advance(1000);
    EXPECT_EQ(bar.durationText(), "00:01:06");
}

// A recording whose transfer stops halfway buffers once what came has
// played: the button keeps the playing state's pause glyph, since the
// person has not paused; paused there, it shows play.
TEST_F(ControlBarViews, ButtonShowsPauseWhileARecordingBuffers)
{
    namespace mt = platform::media::test;
    using platform::media::MediaPlayerState;
    // "+faststart" puts the file's index at its front; with the index at the end, a player that
    // gets only the first half could not start at all.
    ASSERT_FALSE(mt::makeClip("clip.mp4", {"-c:v", "libx264", "-g", "25", "-c:a", "aac", "-movflags", "+faststart"}).isEmpty());
    mt::FileServer server(mt::clipDirectory());
    server.cutName = QStringLiteral("clip.mp4");
    // Half the size is measured from the clip just made, because the encoder's output size is not
    // known beforehand.
    server.cutAt = QFile(QDir(mt::clipDirectory()).filePath(server.cutName)).size() / 2;
    server.cuts = 1;
    server.cutsHeld = true; // the transfer stays open and silent
    platform::media::MediaPlayer player;
    player.setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
    MobileControlsBar bar;
    bar.resize(900, 80);
    bar.initialize();
    bar.setWebcastMode(ControlBarConstants::ON_DEMAND);
    // The bar gets the player before the address is opened, so it follows the player from its
    // first state on.
    bar.progressBar()->setMediaPlayer(std::make_shared<MediaPlayerNotificationPayload>(&player, 0, 2000, true));
    player.openAddress(server.url(QStringLiteral("clip.mp4")));
    const std::string pause = "vx::attendee::webcast::MobilePauseButtonSkin";
    const std::string play = "vx::attendee::webcast::MobilePlayButtonSkin";
    // Converted to std::string so that a failed comparison prints readable names.
    const auto glyph = [&] { return bar.playPauseBtn()->skinClass().name().toStdString(); };
    ASSERT_TRUE(mt::playUntil(clock, player, [&] { return player.state() == MediaPlayerState::Playing && player.canSeek(); }));
    // The bar looks at the player on its recording tick, so each glyph check is preceded by one
    // tick after the player's state has changed.
    clock.advance(MobileProgressBar::RECORDING_TICK_MS);
    EXPECT_EQ(glyph(), pause);
    ASSERT_TRUE(mt::playUntil(clock, player, [&] { return player.state() == MediaPlayerState::Buffering; }));
    clock.advance(MobileProgressBar::RECORDING_TICK_MS);
    // Checked again after the tick: had the player gone back to Playing meanwhile, the pause glyph
    // below would prove nothing about buffering.
    ASSERT_EQ(player.state(), MediaPlayerState::Buffering);
    EXPECT_EQ(bar.currentState(), ControlBarConstants::PLAYING);
    EXPECT_EQ(glyph(), pause);
    // The same stalled player, now paused by choice, has to change the glyph. This separates
    // "waiting for data" from "paused by the person".
    player.pause();
    clock.advance(MobileProgressBar::RECORDING_TICK_MS);
    EXPECT_EQ(glyph(), play);
    server.dropCuts();
}

// Limited, a release beyond the furthest point watched seeks nowhere and one
// at or before it seeks there (trimmed: from the trim start); a streamless
// clock asks for a report every 30 ticks.
TEST_F(ControlBarViews, LimitedSeekingAndReports)
{
    platform::media::MediaPlayer player;
    MobileProgressBar bar;
    bar.resize(600, 40);
    bar.initialize();
    // The recording is trimmed to the stretch from 30 s to 630 s, so positions on the bar count
    // from 30 s into the media.
    bar.setMediaPlayer(std::make_shared<MediaPlayerNotificationPayload>(&player, 30000, 630000, false));
    clock.advance(MobileProgressBar::RECORDING_TICK_MS);
    bar.setIsLimited(true);
    // The limit is a position on the bar in milliseconds: 200000 lies beyond 60000 and is refused,
    // 50000 lies below it and is accepted.
    bar.setMaxLimited(60000);
    QList<double> seeks;
    int reports = 0;
    bar.addEventListener(WebcastSeekEvent::SEEK, nullptr,
                         [&](Event& e) { seeks << static_cast<WebcastSeekEvent&>(e).seekTo; });
    bar.addEventListener(ControlBarConstants::UPDATE_PROGRESS, nullptr, [&](Event&) { ++reports; });
    bar.beginDrag();
    bar.dragTo(200000);
    bar.endDrag();
    EXPECT_TRUE(seeks.isEmpty());
    bar.beginDrag();
    bar.dragTo(50000);
    bar.endDrag();
    // 50000 ms on the bar plus the 30000 ms trim start is 80000 ms, and the event carries seconds:
    // 80.
    EXPECT_EQ(seeks, QList<double>{80});

    bar.setStreamlessMediaPlayer(0);
    // One tick short of the thirty, to show that the first report does not come early.
    clock.advance(29 * MobileProgressBar::LIVE_TICK_MS);
    EXPECT_EQ(reports, 0);
    clock.advance(MobileProgressBar::LIVE_TICK_MS);
    EXPECT_EQ(reports, 1);
    // The clock started at 0 and has counted 29 ticks and then one more, so it stands at 30 s.
    EXPECT_EQ(bar.durationText(), "00:00:30");
}

} // namespace
} // namespace vx::attendee::webcast
