// The HLS player over a recording extension context (what it asks of the
// native side, and how it reads the native reports), and over our own HLS
// playback with a clip from the loopback file server.
#include "player/hls/HLSPlayer.h"

#include "platform/logging/Log.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/media/VideoView.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/ui/PopupManager.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/VideoEvents.h"
#include "player/hls/HLSEvents.h"
#include "player/hls/HLSMediaPlayer.h"
#include "player/hls/HLSPlayerExtension.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

namespace vx::player {
namespace {

namespace fw = MediaFrameworkEvents;
namespace mt = platform::media::test;
using platform::media::NativeUnits;

// One request as the native side received it. Arguments keep the type they were sent with, so a
// test can tell the text "7" from the number 7.0.
struct Call {
    QString function;
    QVariantList arguments;
};

// Stands in for the native side: it stores each call and answers nothing. Reports come only when a
// test calls report(), which raises the same status signal the bridge forwards.
class RecordingContext : public platform::media::ExtensionContext {
public:
    explicit RecordingContext(QList<Call>& calls) : _calls(calls) {}
    void call(const QString& function, const QVariantList& arguments) override { _calls.append({function, arguments}); }
    void report(const char* code, const QString& level) { emit status(QString::fromLatin1(code), level); }

private:
    // Borrowed from the Stage, so the list has to outlive this context.
    QList<Call>& _calls;
};

// A stage with the one player over a recording context, on the virtual clock.
struct Stage {
    // Declared first, so it is in place before the widgets and the player are built and is the
    // last member to go.
    vx::test::ScopedVirtualClock clock;
    std::unique_ptr<platform::ui::Component> app = std::make_unique<platform::ui::Component>();
    QList<Call> calls;
    // Borrowed: the bridge owns the context, and the pointer is good only while app lives.
    RecordingContext* native = nullptr;
    HLSPlayer* player = nullptr;
    QStringList heard; // player events: type, or type=body for state words

    // The default of 160 dpi and factor 1 leaves stage pixels unchanged, so most expectations can
    // use the numbers a test sets.
    explicit Stage(NativeUnits units = NativeUnits::ofScreen(160, 1), bool noPopupCorrection = false)
    {
        app->resize(1000, 800);
        // The creator runs only if no bridge is alive. The previous Stage must therefore have
        // destroyed its app, or native would stay null here.
        auto* bridge = HLSPlayerExtension::instance(app.get(), [this](QWidget*) {
            auto c = std::make_unique<RecordingContext>(calls);
            // The raw pointer is taken before ownership moves to the bridge with the return.
            native = c.get();
            return c;
        });
        player = HLSPlayer::getInstance(app.get(), false, noPopupCorrection, units, bridge);
        for (const char* t : {VideoEvents::MEDIA_PLAYER_STATE_CHANGE, VideoEvents::MEDIA_PLAYER_READY,
                              VideoEvents::STREAM_CREATED, fw::CAN_SEEK_CHANGE, fw::COMPLETE, fw::MEDIA_ERROR,
                              HLSPlayer::PLAYABLE, IOSCuePointEvent::MARKER_REACHED}) {
            const QString type = QString::fromLatin1(t);
            player->addEventListener(type, nullptr, [this, type](platform::ui::Event& e) {
                // Cue point events are told apart by their class and logged with the cue's name,
                // so a cue "a" ends in "=a". The other types in this list are logged by type
                // alone.
                if (auto* c = dynamic_cast<IOSCuePointEvent*>(&e))
                    heard << type + u'=' + c->cuePoint.name;
                else
                    heard << type;
            });
        }
        // State and status events carry a body, which is logged after a short prefix, for example
        // "state=playing".
        player->addEventListener(QString::fromLatin1(fw::MEDIA_PLAYER_STATE_CHANGE), nullptr,
                                 [this](platform::ui::Event& e) { heard << QStringLiteral("state=") + e.dataAs<QString>(); });
        player->addEventListener(QString::fromLatin1(fw::NET_STATUS), nullptr, [this](platform::ui::Event& e) {
            heard << QStringLiteral("status=") + e.dataAs<platform::rtmp::NetStatusEvent>().code();
        });
    }
    // Destroys the widget tree, and with it the bridge and its context, while calls, heard and the
    // clock still exist. Left to member order, calls would go before app, and the context would
    // hold a reference to a destroyed list.
    ~Stage() { app.reset(); }
    HLSMediaPlayer& media() { return *player->hlsMediaPlayer(); }
    QStringList functions() const
    {
        QStringList out;
        for (const Call& c : calls)
            out << c.function;
        return out;
    }
    QList<Call> callsOf(const QString& function) const
    {
        QList<Call> out;
        for (const Call& c : calls)
            if (c.function == function)
                out << c;
        return out;
    }
    void report(const char* code, const QString& level) { native->report(code, level); }
};

// Starting an address: "loadURL" with the place, size and trim, then "play",
// and the contract's three events in order.
TEST(HLSPlayerTest, StartsAnAddressOnTheNativeSide)
{
    Stage s;
    // Place, size and trim are set before the address, because setting the address is what sends
    // them.
    s.player->move(10, 20);
    s.player->resize(400, 300);
    s.player->setTrim(7);
    s.player->setTargetUrl(QStringLiteral("https://cdn.example/a.m3u8"));
    // The view is not shown in this test, so no "setRect" is expected beside the two calls.
    ASSERT_EQ(s.functions(), (QStringList{"loadURL", "play"}));
    // The trim of 7 is the last argument, as the start position. playURL() turns all its numbers
    // into text, so the comparison is with strings.
    EXPECT_EQ(s.calls[0].arguments,
              (QVariantList{"https://cdn.example/a.m3u8", "10", "20", "400", "300", "7"}));
    EXPECT_EQ(s.player->targetUrl(), "https://cdn.example/a.m3u8");
    EXPECT_EQ(s.heard, (QStringList{VideoEvents::MEDIA_PLAYER_STATE_CHANGE, VideoEvents::MEDIA_PLAYER_READY,
                                    VideoEvents::STREAM_CREATED}));
    EXPECT_EQ(s.player->cdnType(), "HLS");
}

// The mask: the view's rectangle and one hole per popup over it, then one per
// pair of overlapping holes; a popup that shows a location player cuts none;
// nothing is sent while the view is hidden, and hiding sends zeros.
TEST(HLSPlayerTest, CutsHolesWherePopupsCoverTheView)
{
    // popups and ignored are read with the same index and must be equally long. The order of holes
    // matters: first the popups' own holes in the order added, then the overlaps pair by pair.
    struct Case {
        const char* name;
        QList<QRect> popups;
        QList<bool> ignored;
        QList<QRect> holes;
    };
    // The view spans 100 to 500 across and 100 to 400 down. A popup at 50,50 of 100 by 102 counts
    // as 100 by 100 and ends at 150, so its hole is 100,100 with size 50 by 50. Four popups that
    // all overlap give 4 holes and 6 pairs, ten in all.
    const QRect video(100, 100, 400, 300); // stage pixels, below 240 dpi and factor 1: native units alike
    // Popup heights lose the correction of 2.
    const Case cases[] = {
        {"none", {}, {}, {}},
        {"one outside", {{600, 500, 50, 52}}, {false}, {}},
        {"one over a corner", {{50, 50, 100, 102}}, {false}, {{100, 100, 50, 50}}},
        {"two overlapping", {{50, 50, 200, 202}, {150, 150, 200, 202}}, {false, false},
         {{100, 100, 150, 150}, {150, 150, 200, 200}, {150, 150, 100, 100}}},
        {"ignored", {{50, 50, 100, 102}}, {true}, {}},
        {"four over each other",
         {{100, 100, 100, 102}, {120, 120, 100, 102}, {140, 140, 100, 102}, {160, 160, 100, 102}},
         {false, false, false, false},
         {{100, 100, 100, 100}, {120, 120, 100, 100}, {140, 140, 100, 100}, {160, 160, 100, 100},
          {120, 120, 80, 80}, {140, 140, 60, 60}, {160, 160, 40, 40}, {140, 140, 80, 80}, {160, 160, 60, 60},
          {160, 160, 80, 80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stage for each case starts with an empty call list and without the popups of the
        // case before.
        Stage s;
        s.player->setGeometry(video);
        // The mark is found through a chain of properties: the popup's "content", that object's
        // "player", and the player's "ignorePopupForIOS". The test builds the chain from plain
        // QObjects.
        QObject location;
        location.setProperty("ignorePopupForIOS", true);
        QObject content;
        content.setProperty("player", QVariant::fromValue(&location));
        auto* manager = platform::ui::PopupManager::of(s.app.get());
        for (qsizetype i = 0; i < c.popups.size(); ++i) {
            auto* popup = new platform::ui::Component;
            if (c.ignored[i])
                popup->setProperty("content", QVariant::fromValue(&content));
            manager->addPopup(popup);
            // Set after the popup is added, so the rectangle from the case is the last one
            // applied.
            popup->setGeometry(c.popups[i]);
        }
        // Asks for an update outright, to show that the hidden view holds the call back and not
        // merely a timer that has not fired.
        s.player->updateMask();
        EXPECT_TRUE(s.calls.isEmpty()) << "the view is hidden";
        s.player->setVideoVisible(true);
        // Showing the view sends the rectangle at once: the clock has not been advanced.
        ASSERT_EQ(s.functions(), QStringList{"setRect"});
        EXPECT_EQ(s.calls[0].arguments.mid(0, 4), (QVariantList{"100", "100", "400", "300"}));
        // The holes travel as a typed list inside the fifth argument, while the four numbers
        // before it are text.
        EXPECT_EQ(s.calls[0].arguments[4].value<QList<QRect>>(), c.holes);
        s.calls.clear();
        s.player->setVideoVisible(false);
        ASSERT_EQ(s.functions(), QStringList{"setRect"});
        EXPECT_EQ(s.calls[0].arguments.mid(0, 4), (QVariantList{"0", "0", "0", "0"}));
        EXPECT_TRUE(s.calls[0].arguments[4].value<QList<QRect>>().isEmpty());
    }
}

// On a dense screen a coordinate is halved and a size halved and scaled; the
// 10 ms timer keeps the rectangle in step with a view that moves.
TEST(HLSPlayerTest, PlacesTheViewInNativeUnitsAndFollowsIt)
{
    // 320 dpi takes the halving path, and the factor of 1.5 applies to sizes only. The second
    // argument switches the popup height correction off.
    Stage s(NativeUnits::ofScreen(320, 1.5), true);
    s.player->setGeometry(101, 51, 400, 300);
    s.player->setVideoVisible(true);
    ASSERT_FALSE(s.calls.isEmpty());
    // 101 and 51 halve to 50.5 and 25.5, which are sent as 51 and 26. The size becomes 400 / 2 *
    // 1.5 = 300 and 300 / 2 * 1.5 = 225.
    EXPECT_EQ(s.calls.back().arguments.mid(0, 4), (QVariantList{"51", "26", "300", "225"}));
    s.player->move(201, 51);
    // Cleared after the move, so whatever is recorded next comes from the timer and not from the
    // move itself.
    s.calls.clear();
    s.clock.advance(HLSPlayer::MASK_INTERVAL_MS);
    // Stops the test here if nothing was sent, since back() must not be called on an empty list.
    ASSERT_FALSE(s.calls.isEmpty());
    // Only x has changed: 201 / 2 = 100.5, sent as 101.
    EXPECT_EQ(s.calls.back().arguments.mid(0, 4), (QVariantList{"101", "26", "300", "225"}));
}

// Native reports: what each does to the media player and which events it
// raises where.
TEST(HLSPlayerTest, ReadsTheNativeReports)
{
    Stage s;
    // Events raised on the media player are kept apart from s.heard, which holds those raised on
    // the player. The same type can occur on either, and the test checks which one it was.
    QStringList onMedia;
    for (const char* t : {fw::CAN_SEEK_CHANGE, fw::SWITCHING_CHANGE, HLSMediaPlayer::PLAYING_EVENT}) {
        const QString type = QString::fromLatin1(t);
        // The type is captured by value because the loop's string is gone by the time the event
        // arrives.
        s.media().addEventListener(type, nullptr, [&onMedia, type](platform::ui::Event&) { onMedia << type; });
    }
    s.report(HLSEvents::MEDIA_HEIGHT_CHANGED, QStringLiteral("360"));
    EXPECT_EQ(s.media().mediaHeight, 360);
    EXPECT_EQ(onMedia, QStringList{fw::SWITCHING_CHANGE});

    onMedia.clear();
    // The level text carries the value, so "100" has to be read as the number 100.
    s.report(HLSEvents::DURATION_UPDATED_EVENT, QStringLiteral("100"));
    EXPECT_EQ(s.player->duration(), 100);
    EXPECT_EQ(onMedia, QStringList{fw::CAN_SEEK_CHANGE});
    EXPECT_FALSE(s.heard.contains(fw::CAN_SEEK_CHANGE)) << "a duration tells the media player, not the player";

    onMedia.clear();
    s.heard.clear();
    s.calls.clear();
    // One PLAYING report has three effects, checked in turn: an event on the media player, a state
    // and a can-seek change on the player, and a "play" sent back to the native side.
    s.report(HLSEvents::STATE_CHANGED_EVENT, QStringLiteral("PLAYING"));
    EXPECT_EQ(onMedia, QStringList{HLSMediaPlayer::PLAYING_EVENT});
    EXPECT_EQ(s.heard, (QStringList{"state=playing", fw::CAN_SEEK_CHANGE}));
    EXPECT_EQ(s.functions(), QStringList{"play"});
    s.heard.clear();
    s.report(HLSEvents::STATE_CHANGED_EVENT, QStringLiteral("PLAYING"));
    EXPECT_EQ(s.heard, QStringList{"state=playing"}) << "can-seek changes once per address";

    s.heard.clear();
    // Six reports are sent before one comparison, so the order of the whole list is checked.
    // STALLED and the info text add nothing to it, while EXITED and PLAYBACK_ERROR add two entries
    // each.
    s.report(HLSEvents::LOAD_STATE_CHANGED_EVENT, QStringLiteral("PLAYABLE"));
    s.report(HLSEvents::LOAD_STATE_CHANGED_EVENT, QStringLiteral("STALLED"));
    s.report(HLSEvents::STATE_CHANGED_EVENT, QStringLiteral("EXITED"));
    s.report(HLSEvents::STATE_CHANGED_EVENT, QStringLiteral("PLAYBACK_ERROR"));
    s.report(HLSEvents::CUE_POINT_EVENT, QStringLiteral(R"({"time": 3, "name": "slide2", "parameters": {"n": 2}})"));
    s.report(HLSEvents::INFO_EVENT, QStringLiteral("native says hello"));
    EXPECT_EQ(s.heard, (QStringList{HLSPlayer::PLAYABLE, "state=uninitialized", "status=NetConnection.Connect.Closed",
                                    "state=playbackError", fw::MEDIA_ERROR,
                                    QString::fromLatin1(IOSCuePointEvent::MARKER_REACHED) + "=slide2"}));
    // The log is static and may hold lines from other tests, so only its end is compared. Each
    // line is stored with a newline in front.
    EXPECT_TRUE(HLSMediaPlayer::nativeLog.endsWith("\nnative says hello"));
    EXPECT_EQ(s.media()._currentState, "PLAYBACK_ERROR");
}

// The native log keeps its newest whole lines within its bound, however many
// lines the native side sends and however long one is.
TEST(HLSPlayerTest, KeepsTheNativeLogToItsBound)
{
    Stage s;
    // A reference, not a copy, so every check below reads the log as it is then.
    const QString& log = HLSMediaPlayer::nativeLog;
    const QString line(100, u'x');
    // Each report is 100 letters and a number of one to four digits. With their newlines the 5000
    // lines come to about 524,000 characters.
    for (int i = 0; i < 5000; ++i)
        s.report(HLSEvents::INFO_EVENT, line + QString::number(i));
    EXPECT_LE(log.size(), HLSMediaPlayer::MAX_NATIVE_LOG_CHARS);
    // Dropping whole lines can leave the log somewhat under its bound. Two line lengths, 200
    // characters, are allowed for that, as a stored line takes at most 105.
    EXPECT_GT(log.size(), HLSMediaPlayer::MAX_NATIVE_LOG_CHARS - 2 * line.size()) << "the newest lines are kept";
    // A cut in the middle of a line would leave the log starting with a letter instead of the
    // newline.
    EXPECT_TRUE(log.startsWith(u'\n' + line)) << "whole lines";
    EXPECT_TRUE(log.endsWith(u'\n' + line + "4999"));

    s.report(HLSEvents::INFO_EVENT, QString(10'000'000, u'y'));
    EXPECT_LE(log.size(), HLSMediaPlayer::MAX_NATIVE_LOG_CHARS);
    EXPECT_TRUE(log.endsWith(u'\n' + QString(platform::logging::Log::MAX_MESSAGE_CHARS, u'y')));
    EXPECT_TRUE(log.contains(line + "4999\n"));
}

// The end of media: a "COMPLETE" state ends an on-demand address only near
// its end; a time report equal to the duration ends it too; the end rewinds
// to the trim, pauses, and plays again when looping.
TEST(HLSPlayerTest, EndsTheMediaNearItsEnd)
{
    // code picks the report that may end the media: a state change sends "COMPLETE" after time was
    // reported, and a time change sends time itself. ends is the expected outcome.
    struct Case {
        const char* name;
        bool live;
        double time;
        const char* code;
        bool loop;
        bool ends;
    };
    // With a duration of 100, the times 94 and 96 leave 6 and 4 seconds, one on each side of the
    // limit for an on-demand address. The live case repeats 96 and must not end.
    const Case cases[] = {
        {"complete 6 s before the end", false, 94, HLSEvents::STATE_CHANGED_EVENT, false, false},
        {"complete 4 s before the end", false, 96, HLSEvents::STATE_CHANGED_EVENT, false, true},
        {"complete of a live address", true, 96, HLSEvents::STATE_CHANGED_EVENT, false, false},
        {"time at the duration", false, 100, HLSEvents::TIME_CHANGED_EVENT, false, true},
        {"time at the duration, looping", false, 100, HLSEvents::TIME_CHANGED_EVENT, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        s.player->setIsLive(c.live);
        s.player->setTrim(2);
        s.player->setLoop(c.loop);
        s.report(HLSEvents::DURATION_UPDATED_EVENT, QStringLiteral("100"));
        const bool byTime = c.code == QLatin1String(HLSEvents::TIME_CHANGED_EVENT);
        // For an ending by time the playhead is first put at 50, so that the later report of 100
        // is the one that reaches the duration.
        s.report(HLSEvents::TIME_CHANGED_EVENT, QString::number(byTime ? 50 : c.time));
        // Setup traffic is dropped here, so index 0 below is the first thing the ending itself
        // causes.
        s.calls.clear();
        s.heard.clear();
        s.report(c.code, byTime ? QString::number(c.time) : QStringLiteral("COMPLETE"));
        if (!c.ends) {
            EXPECT_FALSE(s.heard.contains(fw::COMPLETE));
            // Without an ending there is no rewind either: the time stays where it was reported.
            EXPECT_EQ(s.player->currentTime(), c.time);
            continue;
        }
        // Only the first two entries are fixed, since looping goes on to play and may add more.
        EXPECT_EQ(s.heard.mid(0, 2), (QStringList{fw::COMPLETE, "state=ready"}));
        // The rewind goes to the trim of 2, not to 0.
        EXPECT_EQ(s.player->currentTime(), 2);
        ASSERT_GE(s.calls.size(), 2);
        EXPECT_EQ(s.calls[0].function, "seekTo");
        // A double, because seekTo() hands the number over without making it text.
        EXPECT_EQ(s.calls[0].arguments, QVariantList{2.0});
        EXPECT_EQ(s.calls[1].function, "pauseStream");
        EXPECT_EQ(s.player->playing(), c.loop);
        // Looping must finish with "play" after the pause. Without looping the last call must be
        // something else.
        EXPECT_EQ(s.functions().endsWith("play"), c.loop);
    }
}

// The progress watch: six ticks without a new time report buffering, a new
// time clears it; a live address still after 151 ticks is loaded again.
TEST(HLSPlayerTest, WatchesProgressForBufferingAndRestartsAStalledLiveAddress)
{
    Stage s;
    s.player->setIsLive(true);
    s.player->setTargetUrl(QStringLiteral("https://cdn.example/live.m3u8"));
    QList<bool> buffering;
    s.player->addEventListener(QString::fromLatin1(fw::BUFFERING_CHANGE), nullptr,
                               [&](platform::ui::Event& e) { buffering << e.dataAs<bool>(); });
    // Ten ticks would be enough to count as buffering, but counting starts only with the first
    // time report.
    s.clock.advance(10 * HLSMediaPlayer::UPDATE_INTERVAL_MS);
    EXPECT_TRUE(buffering.isEmpty()) << "no time report yet: nothing counts";
    s.report(HLSEvents::TIME_CHANGED_EVENT, QStringLiteral("1"));
    // The first of these ticks sees the new time 1 and the other five see no change, so the count
    // is still short of six.
    s.clock.advance(6 * HLSMediaPlayer::UPDATE_INTERVAL_MS);
    EXPECT_TRUE(buffering.isEmpty());
    // The seventh tick is the sixth without a new time, and buffering is reported.
    s.clock.advance(HLSMediaPlayer::UPDATE_INTERVAL_MS);
    EXPECT_EQ(buffering, QList<bool>{true});
    EXPECT_TRUE(s.player->hlsMediaPlayer()->buffering());
    s.report(HLSEvents::TIME_CHANGED_EVENT, QStringLiteral("1.5"));
    // One tick with the new time 1.5 is enough to clear it. This tick also restarts the count for
    // the stall check below.
    s.clock.advance(HLSMediaPlayer::UPDATE_INTERVAL_MS);
    EXPECT_EQ(buffering, (QList<bool>{true, false}));

    // Drops the first "loadURL", sent when the address was set, so only a reload can be found
    // afterwards.
    s.calls.clear();
    // 150 still ticks must not reload the address. The single tick that follows is number 151 and
    // does.
    s.clock.advance(150 * HLSMediaPlayer::UPDATE_INTERVAL_MS);
    EXPECT_TRUE(s.callsOf("loadURL").isEmpty());
    s.clock.advance(HLSMediaPlayer::UPDATE_INTERVAL_MS);
    ASSERT_EQ(s.callsOf("loadURL").size(), 1);
    EXPECT_EQ(s.callsOf("loadURL")[0].arguments[0], "https://cdn.example/live.m3u8");
}

// Cue points are reported by the forward scan from the last one reported; a
// list out of time order stops the scan at the first one ahead; a seek starts
// again from the top; a live player reports none.
TEST(HLSPlayerTest, ReportsCuePointsByPlayingTime)
{
    auto cue = [](const char* name, double time) {
        CuePoint c;
        c.type = QStringLiteral("event");
        c.name = QString::fromLatin1(name);
        c.time = time;
        return c;
    };
    Stage s;
    // "c" at 10 stands before "b" at 5 on purpose: the list is kept in the given order, giving a
    // index 0, c index 1 and b index 2.
    s.player->addCuePoints({cue("a", 2), cue("c", 10), cue("b", 5)});
    // Reports a time, runs one progress tick by hand instead of advancing the clock, and returns
    // the names of the cue points heard.
    auto reachedAt = [&](double t) {
        s.heard.clear();
        s.report(HLSEvents::TIME_CHANGED_EVENT, QString::number(t));
        s.media().onProgressTick();
        QStringList names;
        for (const QString& h : s.heard)
            if (h.startsWith(QLatin1String(IOSCuePointEvent::MARKER_REACHED)))
                names << h.section(u'=', 1);
        return names;
    };
    EXPECT_EQ(reachedAt(1.5), QStringList{});
    // The window runs from 1.2 to 2.2 and holds a at 2.
    EXPECT_EQ(reachedAt(2.2), QStringList{"a"});
    // Index 0 is also the starting value, so it cannot show that the first cue point was already
    // told.
    EXPECT_EQ(reachedAt(2.8), QStringList{"a"}) << "index 0 is told again while in the window";
    EXPECT_EQ(reachedAt(5.5), QStringList{}) << "c stops the scan before b";
    // The scan passes a, which lies before 9.5, takes c and moves the index to 1. b is passed as
    // too old.
    EXPECT_EQ(reachedAt(10.5), (QStringList{"c"}));
    // The scan now starts at c and finds it again, but the index stays at 1, so nothing is sent.
    EXPECT_EQ(reachedAt(10.7), QStringList{}) << "the same index again is not told";
    // The seek puts the index back to 0. Otherwise the scan would start at c, which lies ahead of
    // 2.5, and a would be missed.
    s.player->seek(2);
    EXPECT_EQ(reachedAt(2.5), QStringList{"a"});

    s.player->setIsLive(true);
    // a at 2 is still inside the window from 1.6 to 2.6, so the empty result is due to the live
    // setting alone.
    EXPECT_EQ(reachedAt(2.6), QStringList{});
}

// Playing, pausing, stopping and seeking as the native side sees them.
TEST(HLSPlayerTest, DrivesTheNativePlayer)
{
    Stage s;
    s.player->play();
    EXPECT_TRUE(s.player->playing());
    EXPECT_TRUE(s.media().progressWatchRunning());
    s.player->pause();
    EXPECT_FALSE(s.player->playing());
    EXPECT_FALSE(s.media().progressWatchRunning());
    // Looping is switched on first so that the check after stop() can show it was cleared.
    s.player->setLoop(true);
    s.heard.clear();
    s.player->stop();
    EXPECT_FALSE(s.player->playing());
    EXPECT_FALSE(s.player->loop());
    EXPECT_TRUE(s.media().stopped());
    s.calls.clear();
    s.player->seek(12.5);
    // Seeking from the stopped state also starts playback, which is why "play" follows.
    EXPECT_EQ(s.functions(), (QStringList{"seekTo", "play"}));
    EXPECT_EQ(s.calls[0].arguments, QVariantList{12.5});
    EXPECT_TRUE(s.heard.contains("status=NetStream.Seek.Complete"));
    EXPECT_TRUE(s.player->playing());
}

// Our own HLS playback behind the extension: an HLS clip from the loopback
// server plays in the view, and its reports reach the player's users.
TEST(HLSPlayerTest, PlaysAnHlsClipThroughOurOwnPlayback)
{
    // The clip is cut into segments of one second. A key frame every 25 frames provides the
    // cutting points, as a segment can only begin at one.
    const QString clip = mt::makeClip("hls-native.m3u8", {"-c:v", "libx264", "-g", "25", "-c:a", "aac", "-f", "hls",
                                                          "-hls_time", "1", "-hls_playlist_type", "vod"});
    ASSERT_FALSE(clip.isEmpty());
    mt::FileServer server(mt::clipDirectory());
    vx::test::ScopedVirtualClock clock;
    auto app = std::make_unique<platform::ui::Component>();
    app->resize(800, 600);
    const NativeUnits units = NativeUnits::ofScreen(160, 1);
    platform::media::HlsPlaybackView* native = nullptr;
    // Builds the view by hand instead of through standardContext(), so the units do not depend on
    // the machine's screen and the test keeps a pointer to the view.
    auto* bridge = HLSPlayerExtension::instance(app.get(), [&](QWidget* stage) {
        auto v = std::make_unique<platform::media::HlsPlaybackView>(stage, units);
        native = v.get();
        return v;
    });
    ASSERT_TRUE(native);
    // Replaced before an address is set, so no sound is played at any point of the test.
    native->player()->setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
    HLSPlayer* player = HLSPlayer::getInstance(app.get(), false, false, units, bridge);
    QStringList states;
    int canSeek = 0;
    bool complete = false;
    player->addEventListener(QString::fromLatin1(fw::MEDIA_PLAYER_STATE_CHANGE), nullptr,
                             [&](platform::ui::Event& e) { states << e.dataAs<QString>(); });
    player->addEventListener(QString::fromLatin1(fw::CAN_SEEK_CHANGE), nullptr, [&](platform::ui::Event&) { ++canSeek; });
    player->addEventListener(QString::fromLatin1(fw::COMPLETE), nullptr, [&](platform::ui::Event&) { complete = true; });
    player->setGeometry(40, 30, 320, 180);
    player->setVideoVisible(true);
    EXPECT_EQ(native->view()->geometry(), QRect(40, 30, 320, 180));
    // isVisibleTo() is asked because app itself is never shown, and isVisible() would be false for
    // all its children.
    EXPECT_TRUE(native->view()->isVisibleTo(app.get()));

    player->setTargetUrl(server.url(QStringLiteral("hls-native.m3u8")).toString());
    // Playback runs until the player reports completion, so everything below looks at the state
    // after the end.
    ASSERT_TRUE(mt::playUntil(clock, *native->player(), [&] { return complete; }));
    EXPECT_EQ(states.mid(0, 1), QStringList{"playing"});
    EXPECT_EQ(canSeek, 1);
    // The container's length need not be exactly two seconds, hence the tolerance.
    EXPECT_NEAR(player->duration(), 2.0, 0.15);
    EXPECT_EQ(player->hlsMediaPlayer()->mediaHeight, mt::kHeight);
    EXPECT_EQ(player->currentTime(), 0) << "the end rewinds to the trim";
    EXPECT_FALSE(player->playing());
    const QImage reference(mt::referencePicture());
    const QImage shown = native->player()->currentFrame();
    ASSERT_FALSE(shown.isNull());
    // The video coding loses detail, so one probe pixel is compared for closeness and not for
    // equality.
    EXPECT_TRUE(mt::near(shown.pixel(mt::kProbeX, mt::kProbeY), reference.pixel(mt::kProbeX, mt::kProbeY)));

    player->setVideoVisible(false);
    EXPECT_FALSE(native->view()->isVisibleTo(app.get()));
}

} // namespace
} // namespace vx::player
