// The control bar mediator against the sample server on the virtual clock:
// the bar's states, menu and full-screen toggle, subtitles by the attendee's
// language, chapter seeks, and the course progress calls with their refusals.
#include "attendee/webcast/controlBar/view/mediators/ControlsBarMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/controlBar/model/RotationManager.h"
#include "attendee/webcast/controlBar/view/components/ControlBarParts.h"
#include "attendee/webcast/controlBar/view/components/ControlsBarBase.h"
#include "attendee/webcast/controlBar/view/components/MobileProgressBar.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/bootstrap/WebcastLoopbackTestSupport.h"
#include "common/forum/ForumNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "platform/media/MediaPlayer.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/event/impl/EventServiceProxy.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/features/student/impl/StudentServiceProxy.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include "testsupport/Tap.h"

#include <QListView>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace vx::attendee::webcast {
namespace {

using Names = KestrovaWebcastNotificationNames;
using flashproxy::media::SubtitlesItemFDTO;
using platform::mvc::Notification;

// Key from which start() builds the EntityPK of each mediator in these tests.
const QString KEY = QStringLiteral("LIVE_WEBCAST(1,12,350)");
// Service name under which the sample server is told to hold or refuse progress calls.
const QString STUDENT = QStringLiteral("StudentServiceInterface");

// Builds a caption track. Language and type together form the value the model keeps for a chosen
// track, so "de_DE" with "CC" becomes "de_DE_CC".
SubtitlesItemPtr track(const QString& language, const QString& name)
{
    auto s = std::make_shared<SubtitlesItemFDTO>();
    s->language = language;
    s->type = QStringLiteral("CC");
    s->displayName = name;
    return s;
}

// Registers the proxies and a model but builds no bar, so that each test can first shape the
// session, the archive and the activity which the mediator reads when it starts. Tests then call
// start(), and playerCreated() where they need playback.
class ControlsBarLoopback : public test::WebcastLoopbackTest {
protected:
    ControlsBarLoopback() : WebcastLoopbackTest(QStringLiteral("controlBarQueue")) {}

    void SetUp() override
    {
        // Comes first because the lines below use the facade and the server's address.
        WebcastLoopbackTest::SetUp();
        // The rotation manager is one instance for the whole process, so a landscape left by one
        // test would otherwise reach the next.
        RotationManager::instance().reset();
        session(false, QStringLiteral("de"), QStringLiteral("DE"));
        facade->registerProxy(std::make_shared<flashproxy::student::StudentServiceProxy>());
        facade->registerProxy(std::make_shared<flashproxy::event::EventServiceProxy>());
        model = std::make_shared<KestrovaWebcastProxy>();
        lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        lecture->qnaState = QStringLiteral("ENABLED");
        lecture->webcastSummary = std::make_shared<flashproxy::webcastsummary::WebcastSummaryFDTO>();
        // Differs from the German session above, so a German track may be chosen automatically
        // unless a test changes one of the two.
        lecture->webcastSummary->nativeLanguage = QStringLiteral("en_US");
        lecture->webcastSummary->webcastPK = QStringLiteral("W350");
        model->setLectureInit(lecture);
        facade->registerProxy(model);
        // These names feed the log that count() and the order checks read. FullScreenToggle skips
        // a fixed number of entries in it, so a further name that is sent on entering full screen
        // would shift its expectation.
        observe({Names::FULLSCREEN, Names::HIDE_TWITTER, WebcastQnaNotificationNames::HIDE_QNA,
                 WebcastQnaNotificationNames::SHOW_QNA, Names::ENABLE_SUBS, Names::DISABLE_SUBS,
                 Names::WEBCAST_SEEK_NOTIFICATION, ControlBarNotificationNames::PLAY_PAUSE_CLICK,
                 ControlBarPeerNames::SHOW_FILES, ControlBarPeerNames::COURSE_STATE_CHANGED,
                 common::forum::ForumNotificationNames::SHOW_FORUM,
                 Names::INTEGRATION_CLIENT_INSTALLATION_ERROR, infra::InfraControlNotificationNames::OPEN_DIALOG_WINDOW,
                 infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR});
    }
    void TearDown() override
    {
        // The mediator points at the bar without owning it, so it goes first. Its name is needed
        // for the removal, hence the reset comes after. A test that has already let go of its
        // mediator skips this step.
        if (mediator) facade->removeMediator(mediator->getMediatorName());
        mediator.reset();
        bar.reset();
        WebcastLoopbackTest::TearDown();
    }

    // May be called again in the middle of a test: the new proxy takes the place of the old one,
    // and a bar that is already standing works with the new session from then on.
    void session(bool guest, const QString& language, const QString& country)
    {
        infra::SessionRecord vars;
        vars.insert(QStringLiteral("rpcURL"), server.amfUrl());
        vars.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        vars.insert(QStringLiteral("isGuest"), guest ? QStringLiteral("true") : QStringLiteral("false"));
        vars.insert(QStringLiteral("language"), language);
        vars.insert(QStringLiteral("country"), country);
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(vars));
    }

    // Builds the bar, the tablet's unless another type is named, and then its mediator. Resetting
    // the bar destroys the previous one, so a test that starts more than once has to remove the
    // old mediator beforehand.
    template <class Bar = MobileControlsBar>
    Bar& start()
    {
        auto* made = new Bar;
        bar.reset(made);
        bar->resize(1000, 80);
        bar->show();
        mediator = ControlsBarMediator::createUsingComponent(infra::EntityPK(KEY), made);
        return *made;
    }

    // Times are in milliseconds. A negative start means full playback, as with the defaults;
    // onDemand(30000, 600000) gives a trimmed archive instead. Each call makes a new archive, so
    // subtitles or a podcast have to be set on it afterwards.
    void onDemand(double start = -2, double end = -1)
    {
        auto archive = std::make_shared<flashproxy::event::ArchiveStateFDTO>();
        archive->actualStartTime = start;
        archive->actualEndTime = end;
        model->setArchiveState(archive);
        model->setFullPlayback(start < 0);
    }

    // Announces the fixture's one player. Calling it again with another model state makes the bar
    // settle its mode and state anew.
    void playerCreated()
    {
        auto payload = std::make_shared<MediaPlayerNotificationPayload>(&player);
        facade->sendNotification(Names::MEDIA_PLAYER_CREATED, payload);
    }

    // Gives the model a started activity with the id 77, which comes back as the first argument of
    // each progress call. It has to be set before the player is announced, because the first
    // report goes out at that moment.
    void pendingActivity(qint32 raw = 0)
    {
        auto activity = std::make_shared<flashproxy::course::WebcastActivityFDTO>();
        activity->activityId = 77;
        activity->studentCourseActivityStateObj = std::make_shared<flashproxy::course::StudentActivityStateFDTO>();
        activity->studentCourseActivityStateObj->studentActivityState = QStringLiteral("STARTED");
        activity->studentCourseActivityStateObj->activityProgressRawData = raw;
        model->setActivity(activity);
    }

    // Counts from the last time the log was cleared, not from the start of the test. The cast lets
    // the result be compared with plain int literals.
    int count(const QString& name) const { return int(notificationNames().count(name)); }

    // Plays nothing here: the tests emit its signals themselves to stand for time passing or a
    // stream switching.
    platform::media::MediaPlayer player;
    std::shared_ptr<KestrovaWebcastProxy> model;
    std::shared_ptr<flashproxy::lecture::LectureInitFDTO> lecture;
    // Held by its base type so that the tablet's and the phone's bar both fit; start() returns the
    // concrete type for the tap helpers.
    std::unique_ptr<ControlsBarBase> bar;
    std::shared_ptr<ControlsBarMediator> mediator;
};

// An on-demand player puts the bar into Playing; a live one into NoControls,
// where muting the background video does nothing.
TEST_F(ControlsBarLoopback, StatesFollowTheWebcast)
{
    auto& tablet = start();
    // The archive has to be in the model before the player is announced, since the bar takes its
    // mode from it at that moment.
    onDemand();
    playerCreated();
    EXPECT_EQ(tablet.currentState(), ControlBarConstants::PLAYING);
    EXPECT_EQ(tablet.webcastMode(), ControlBarConstants::ON_DEMAND);
    EXPECT_TRUE(tablet.chaptersContainer()->isHidden()) << "no chapters, no control";
    // In Playing the mute goes through the play/pause control, so one click is expected.
    facade->sendNotification(AttendeeNotificationNames::MUTE_BACKGROUND_VIDEO, true);
    EXPECT_EQ(count(ControlBarNotificationNames::PLAY_PAUSE_CLICK), 1);

    // The archive is taken away as the live state comes in, so that the webcast counts as live and
    // no longer as on demand.
    model->setArchiveState(nullptr);
    model->setLiveState(std::make_shared<flashproxy::event::LiveStateFDTO>());
    playerCreated();
    EXPECT_EQ(tablet.currentState(), ControlBarConstants::NO_CONTROLS);
    EXPECT_EQ(tablet.webcastMode(), ControlBarConstants::LIVE);
    facade->sendNotification(AttendeeNotificationNames::MUTE_BACKGROUND_VIDEO, true);
    // The log was not cleared, so this is still the click from the on-demand half and the live
    // mute has added none.
    EXPECT_EQ(count(ControlBarNotificationNames::PLAY_PAUSE_CLICK), 1);

    facade->sendNotification(ControlBarNotificationNames::UPDATE_WEBCAST_RESTARTING_INDICATION, true);
    auto* progress = static_cast<MobileProgressBar*>(tablet.progressBar());
    EXPECT_EQ(progress->currentState(), WebcastProgresBarInterface::WEBCAST_RESTARTING_STATE);
    EXPECT_FALSE(progress->bufferingAnimation()->isHidden());
}

// Which entries the model offers, and which of the two menu controls should then be showing.
struct MenuCase {
    const char* name;
    bool forum, files, podcast;
    bool groupShown;
    QString oneLabel; // empty: the one-entry button hides
};

// None, one or several entries; a guest is served Files and Summary only;
// the podcast opens outside once and its download is reported.
TEST_F(ControlsBarLoopback, UserMenu)
{
    // No entry hides both controls, a single one gives its label to the plain button, and several
    // bring up the group instead.
    const QList<MenuCase> cases = {{"none", false, false, false, false, {}},
                                   {"files only", false, true, false, false, QStringLiteral("Files")},
                                   {"three", true, true, true, true, {}}};
    for (const auto& c : cases) {
        model->setForumPKString(c.forum ? QStringLiteral("F1") : QString());
        // One null file is enough for the Files entry, since it depends on the list having an
        // element and not on what the element holds.
        model->setFiles(c.files ? QList<std::shared_ptr<flashproxy::files::FileFDTO>>{nullptr} : QList<std::shared_ptr<flashproxy::files::FileFDTO>>{});
        auto archive = std::make_shared<flashproxy::event::ArchiveStateFDTO>();
        archive->podcastUrl = c.podcast ? QStringLiteral("podcasts/350.mp3") : QString();
        model->setArchiveState(archive);
        // start() destroys the bar of the previous case, so the mediator that points at it has to
        // go first.
        if (mediator) facade->removeMediator(mediator->getMediatorName());
        auto& tablet = start();
        EXPECT_EQ(!tablet.contentBtnGroup()->isHidden(), c.groupShown) << c.name;
        EXPECT_EQ(!tablet.contentOneOptionBtn()->isHidden(), !c.oneLabel.isEmpty()) << c.name;
        if (!c.oneLabel.isEmpty()) {
            EXPECT_EQ(tablet.contentOneOptionBtn()->label(), c.oneLabel) << c.name;
        }
    }
    // The bar of the last case is still standing with all three entries, which fixes the indexes
    // used in the taps below.
    auto& tablet = static_cast<MobileControlsBar&>(*bar);
    // The bar is not rebuilt for the guest, so this also shows that the right to open an entry is
    // checked at the tap and not when the menu is filled.
    session(true, QStringLiteral("de"), QStringLiteral("DE"));
    tablet.tapUserMenu(0); // Forum
    tablet.tapUserMenu(1); // Files
    tablet.tapUserMenu(2); // Podcast
    // Forum and Podcast are the two refused taps; Files goes through.
    EXPECT_EQ(count(infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR), 2);
    EXPECT_EQ(count(ControlBarPeerNames::SHOW_FILES), 1);
    EXPECT_EQ(count(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK), 0);

    EXPECT_EQ(count(common::forum::ForumNotificationNames::SHOW_FORUM), 0);

    session(false, QStringLiteral("de"), QStringLiteral("DE"));
    // The forum entry sends the one SHOW_FORUM that the lounge and the booths send.
    QStringList forumKeys;
    // The log tells that the notification was sent, and this observer reads the forum key out of
    // its payload. The address of the local list serves as the observer's identity.
    facade->registerObserver(common::forum::ForumNotificationNames::SHOW_FORUM, &forumKeys,
                             [&forumKeys](const std::shared_ptr<common::forum::ForumPreloadingPayload>& payload) {
                                 forumKeys << payload->forumPkString;
                             });
    tablet.tapUserMenu(0);
    ASSERT_EQ(count(common::forum::ForumNotificationNames::SHOW_FORUM), 1);
    EXPECT_EQ(forumKeys, QStringList{QStringLiteral("F1")});
    // The lambda refers to a local list, so the observer must not outlive this test.
    facade->removeObserver(common::forum::ForumNotificationNames::SHOW_FORUM, &forumKeys);
    QStringList links;
    hear(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, links);
    tablet.tapUserMenu(2);
    // The call travels to the loopback server, so the test has to keep the event loop turning
    // until it is logged.
    ASSERT_TRUE(pump([&] { return callsOf(QStringLiteral("downloadPodcast")) == 1; }));
    ASSERT_EQ(count(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK), 1);
    // The model holds a relative path and the link carries a full address, of which the end is the
    // known part.
    EXPECT_TRUE(links.last().endsWith(QStringLiteral("/podcasts/350.mp3")));
}

// Entering full screen closes Q&A and the social column and hides the menu
// row; leaving shows the row again; the Q&A toggle leaves full screen first.
TEST_F(ControlsBarLoopback, FullScreenToggle)
{
    auto& tablet = start();
    notifications.clear(); // the start's DISABLE_SUBS: no subtitles
    QList<bool> fullScreens;
    // The log is used here for names and their order, while this list collects the values sent
    // with FULLSCREEN.
    hear(Names::FULLSCREEN, fullScreens);
    ASSERT_FALSE(tablet.qnaBtn()->isHidden());
    static_cast<platform::ui::Button*>(tablet.fullscreenBtn())->click();
    // Full screen is announced before the side panels are told to close.
    ASSERT_EQ(notifications.first().getName(), Names::FULLSCREEN);
    EXPECT_EQ(fullScreens, QList<bool>{true});
    EXPECT_EQ(count(WebcastQnaNotificationNames::HIDE_QNA), 1);
    EXPECT_EQ(count(Names::HIDE_TWITTER), 1);
    EXPECT_TRUE(tablet.menuButtons()->isHidden());
    // The button shows what the next press will do, so in full screen it wears the minimize skin.
    EXPECT_EQ(tablet.fullscreenBtn()->skinClass().name(), "vx::attendee::webcast::MobileMinimizeScreenButtonSkin");
    EXPECT_FALSE(model->socialOpen());

    tablet.qnaBtn()->click();
    // The first three entries are FULLSCREEN, HIDE_QNA and HIDE_TWITTER from entering. What
    // follows must be these two in this order, since the panel opens after full screen has been
    // left.
    EXPECT_EQ(notificationNames().mid(3), QStringList({Names::FULLSCREEN, WebcastQnaNotificationNames::SHOW_QNA}));
    EXPECT_EQ(fullScreens, (QList<bool>{true, false}));
    EXPECT_FALSE(tablet.menuButtons()->isHidden());
    EXPECT_EQ(tablet.fullscreenBtn()->skinClass().name(), "vx::attendee::webcast::MobileMaximizeScreenButtonSkin");
    EXPECT_TRUE(model->qnaOpen());
}

// On a phone the orientation is full screen: turning to landscape gives the
// leave look without a tap; a tap turns the screen back without locking it.
TEST_F(ControlsBarLoopback, PhoneOrientation)
{
    // Set before start(), so that the bar and the mediator are both built for a phone.
    platform::runtime::RunningDevice::setIsPhone(true);
    auto& phone = start<PhoneControlsBar>();
    QList<bool> fullScreens;
    hear(Names::FULLSCREEN, fullScreens);
    // Stands for the device being turned: no button is pressed, and the skin has to follow the
    // orientation alone.
    RotationManager::instance().setOrientation(RotationManager::LANDSCAPE, true);
    EXPECT_EQ(phone.fullscreenBtn()->skinClass().name(), "vx::attendee::webcast::MinimizeScreenButtonSkin");
    static_cast<platform::ui::Button*>(phone.fullscreenBtn())->click();
    EXPECT_EQ(RotationManager::instance().orientation(), RotationManager::PORTRAIT);
    EXPECT_FALSE(RotationManager::instance().locked());
    EXPECT_EQ(phone.fullscreenBtn()->skinClass().name(), "vx::attendee::webcast::FullScreenButtonSkin");
    ASSERT_EQ(notificationNames().last(), Names::FULLSCREEN);
    EXPECT_FALSE(fullScreens.last());

    // The progress bar reports its own seeking through events, and the mediator passes them on to
    // the model as the busy flag.
    phone.progressBar()->component()->dispatchEvent(ControlBarConstants::SEEK_BUSY);
    EXPECT_TRUE(model->isControlBarBusy());
    phone.progressBar()->component()->dispatchEvent(ControlBarConstants::SEEK_FREE);
    EXPECT_FALSE(model->isControlBarBusy());
}

// A phone's webcast on a desktop: the bar's button, pressed where it is,
// turns it to landscape, and Escape turns it back as it leaves full screen;
// Escape in portrait leaves the orientation alone.
TEST_F(ControlsBarLoopback, PhoneEscapeTurnsBackFromLandscape)
{
    platform::runtime::RunningDevice::setIsPhone(true);
    auto& phone = start<PhoneControlsBar>();
    QWidget window;
    window.resize(1000, 200);
    // Releasing the pointer hands the bar to the window, which deletes it as its child; kept in
    // both places it would be deleted twice.
    bar.release()->setParent(&window);
    window.show();
    // Changing a widget's parent hides it, so the bar has to be shown again.
    phone.show();
    QList<bool> fullScreens;
    hear(Names::FULLSCREEN, fullScreens);
    // Gives an empty value when nothing was sent, so that a missing notification fails the
    // comparison instead of reading the last element of an empty list.
    const auto lastFullScreen = [&] {
        return fullScreens.isEmpty() ? std::optional<bool>() : std::optional<bool>(fullScreens.last());
    };
    QWidget* button = phone.fullscreenBtn();
    const QPoint at = button->mapTo(&window, button->rect().center());
    // Looks up what really lies under the middle of the button, so the test fails if another
    // widget covers it. The hit may be a part inside the button, which counts as well.
    QWidget* hit = window.childAt(at);
    ASSERT_TRUE(hit == button || button->isAncestorOf(hit));
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(&window, at));
    ASSERT_EQ(RotationManager::instance().orientation(), RotationManager::LANDSCAPE);
    ASSERT_EQ(lastFullScreen(), std::optional<bool>(true));

    // The key goes to the window and not to the bar, so this depends on the mediator watching the
    // window for Escape.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(RotationManager::instance().orientation(), RotationManager::PORTRAIT);
    EXPECT_EQ(lastFullScreen(), std::optional<bool>(false));
    EXPECT_EQ(phone.fullscreenBtn()->skinClass().name(), "vx::attendee::webcast::FullScreenButtonSkin");
    // Kept as the reference for the second press, which comes in portrait and must send nothing.
    const int sent = count(Names::FULLSCREEN);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(RotationManager::instance().orientation(), RotationManager::PORTRAIT);
    EXPECT_EQ(count(Names::FULLSCREEN), sent);
}

// The chosen index counts "None" as 0, so with the two tracks below 1 is English and 2 is German.
struct SubtitleCase {
    const char* name;
    QString language, country, native;
    int chosen; // -1: none
};

// The attendee's language and country pick the track, unless it is the
// webcast's own language; "None" comes first and switches subtitles off.
TEST_F(ControlsBarLoopback, SubtitlesByLanguage)
{
    // The German attendee gets the German track of an English webcast, nothing when the webcast
    // itself is German, and a French attendee finds no track in his language.
    const QList<SubtitleCase> cases = {{"German attendee", "de", "DE", "en_US", 2},
                                       {"native language", "de", "DE", "de_DE", -1},
                                       {"no track", "fr", "FR", "en_US", -1}};
    // Model and lecture are shared by the cases, so whatever an earlier case chose or set has to
    // be put back before the next start.
    for (const auto& c : cases) {
        notifications.clear();
        model->setSubtitles(QStringLiteral("NONE")); // a new visit
        session(false, c.language, c.country);
        lecture->webcastSummary->nativeLanguage = c.native;
        onDemand();
        // Set after onDemand(), which replaces the archive, and before start(), which fills the
        // list from it.
        model->archiveState()->subtitlesList = {track("en_US", "English"), track("de_DE", "Deutsch")};
        if (mediator) facade->removeMediator(mediator->getMediatorName());
        auto& tablet = start();
        // The two tracks and the "None" entry in front of them.
        ASSERT_EQ(tablet.subtitles().size(), 3) << c.name;
        EXPECT_EQ(tablet.subtitles().first()->displayName, "None");
        EXPECT_EQ(tablet.subtitles().first()->subtitlesId, ControlsBarMediator::NO_SUBTITLES_ID);
        EXPECT_FALSE(tablet.captionContainer()->isHidden());
        EXPECT_EQ(tablet.selectedSubtitleIndex(), c.chosen) << c.name;
        EXPECT_EQ(count(Names::ENABLE_SUBS), c.chosen > 0 ? 1 : 0) << c.name;
        EXPECT_EQ(model->subtitles(), c.chosen > 0 ? QStringLiteral("de_DE_CC") : QStringLiteral("NONE")) << c.name;
    }
    auto& tablet = static_cast<MobileControlsBar&>(*bar);
    // English is this webcast's own language and is still accepted here: that rule holds back the
    // automatic choice and not one made by hand.
    tablet.tapSubtitle(1);
    EXPECT_EQ(model->subtitles(), "en_US_CC");
    tablet.tapSubtitle(0);
    EXPECT_EQ(model->subtitles(), "NONE");
    // The log was last cleared when the French case began, so this one comes from the tap on
    // "None".
    EXPECT_EQ(count(Names::DISABLE_SUBS), 1);

    // The list empties: the control hides and subtitles go off once; the
    // mediator hears its own DISABLE_SUBS and sends nothing more.
    model->archiveState()->subtitlesList.clear();
    // The list was emptied in place, and this notification makes the mediator read it again.
    facade->sendNotification(ControlBarNotificationNames::UPDATE_CONTROLS);
    EXPECT_TRUE(tablet.captionContainer()->isHidden());
    // One from the tap on "None" and one from the emptied list; an answer to its own notification
    // would push the count higher.
    EXPECT_EQ(count(Names::DISABLE_SUBS), 2);
}

// The archive's start is in milliseconds, the expected seek in seconds.
struct ChapterCase {
    const char* name;
    double start;
    double expected;
};

TEST_F(ControlsBarLoopback, ChapterSeeks)
{
    // The mark lies at 90000 ms. Full playback seeks to 90 s; with a start of 30000 ms the sum is
    // 120000 ms, so 120 s.
    const QList<ChapterCase> cases = {{"full playback", -2, 90}, {"trimmed", 30000, 120}};
    QList<double> seeks;
    // Registered once for both cases, which is why the list is cleared inside the loop.
    hear(Names::WEBCAST_SEEK_NOTIFICATION, seeks);
    for (const auto& c : cases) {
        notifications.clear();
        seeks.clear();
        auto mark = std::make_shared<TimeLineMarkDataObject>();
        mark->internalType = QStringLiteral("SlideTimelineMark");
        mark->timestamp = 90000;
        onDemand(c.start, 600000);
        if (mediator) facade->removeMediator(mediator->getMediatorName());
        auto& tablet = start();
        playerCreated();
        // A blank mark takes row 0, so the tap on row 1 shows that the seek uses the tapped row's
        // mark.
        tablet.setChapters({std::make_shared<TimeLineMarkDataObject>(), mark});
        tablet.tapChapter(1);
        ASSERT_EQ(count(Names::WEBCAST_SEEK_NOTIFICATION), 1) << c.name;
        EXPECT_EQ(seeks, QList<double>{c.expected}) << c.name;
    }
}

// Takes milliseconds, while the player's time reports below are in seconds: slideAt(10000) is
// reached at 10.
TimeLineMarkDataObjectPtr slideAt(double ms)
{
    auto mark = std::make_shared<TimeLineMarkDataObject>();
    mark->internalType = QStringLiteral("SlideTimelineMark");
    mark->timestamp = ms;
    return mark;
}

// Opened at the start the list marks the first chapter and then follows the
// player, one chapter per time report; closing clears every mark.
TEST_F(ControlsBarLoopback, ChaptersFollowPlayback)
{
    onDemand();
    auto& tablet = start();
    playerCreated();
    const QList<TimeLineMarkDataObjectPtr> chapters = {slideAt(0), slideAt(10000), slideAt(20000)};
    tablet.setChapters(chapters);
    // Nothing has been reported by the player yet, so the list opens on the first chapter. The bar
    // counts as busy for as long as the list is open.
    tablet.chaptersCallout()->openDropDown();
    EXPECT_TRUE(chapters[0]->isSelected);
    EXPECT_TRUE(model->isControlBarBusy());
    // 25 s is already past the chapters at 10 s and 20 s, yet this report moves the mark to the
    // second one; the next report brings the third.
    emit player.currentTimeChanged(25);
    EXPECT_TRUE(chapters[1]->isSelected) << "one chapter per time report";
    EXPECT_FALSE(chapters[0]->isSelected);
    emit player.currentTimeChanged(26);
    EXPECT_TRUE(chapters[2]->isSelected);
    EXPECT_EQ(count(Names::WEBCAST_SEEK_NOTIFICATION), 0) << "marking from code never seeks";
    tablet.chaptersCallout()->closeDropDown();
    for (const auto& c : chapters) EXPECT_FALSE(c->isSelected);
    EXPECT_FALSE(model->isControlBarBusy());
}

// A press on the chapter playing, the one the list marks as chosen when it
// opens, goes back to its start and closes the list, as a press on any
// other chapter goes to that one's.
TEST_F(ControlsBarLoopback, PressOnTheChosenChapterGoesBackToItsStart)
{
    onDemand();
    auto& tablet = start();
    playerCreated();
    // The bar low in a screen, as a webcast holds it: its list opens above it.
    QWidget screen;
    screen.resize(1000, 600);
    tablet.setParent(&screen);
    // The bar is 80 high, so at 520 it ends at the lower edge of the 600 high screen.
    tablet.move(0, 520);
    screen.show();
    // The fixture still owns the bar, but the screen would delete it as its child. Declared after
    // the screen, this guard runs before the screen is destroyed and takes the bar out of it.
    const auto release = qScopeGuard([&] { tablet.setParent(nullptr); });
    const QList<TimeLineMarkDataObjectPtr> chapters = {slideAt(0), slideAt(10000), slideAt(20000)};
    tablet.setChapters(chapters);
    QList<double> seeks;
    hear(Names::WEBCAST_SEEK_NOTIFICATION, seeks);
    tablet.chaptersCallout()->openDropDown();
    // 14 s lies between the chapters at 10 s and 20 s, so one report is enough to mark the second.
    emit player.currentTimeChanged(14);
    ASSERT_TRUE(chapters[1]->isSelected);
    platform::ui::List* list = tablet.chaptersList();
    // The press has to land on the view that draws the rows, which sits inside the list component.
    QListView* rows = list->findChild<QListView*>();
    ASSERT_TRUE(rows);
    // Until the list's window is exposed, its rows may not have their final places.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rows->window()));
    const QRect chosen = rows->visualRect(rows->model()->index(1, 0));
    ASSERT_FALSE(chosen.isEmpty());
    // Makes sure that nothing lies over the row, so that the tap below really reaches it.
    ASSERT_EQ(vx::test::widgetAt(rows->viewport(), chosen.center()), rows->viewport());
    vx::test::tap(rows->viewport(), chosen.center());
    ASSERT_EQ(count(Names::WEBCAST_SEEK_NOTIFICATION), 1) << "the press on the chosen row asked nothing";
    // The chapter's start, 10 s, and not the 14 s the player has reached.
    EXPECT_EQ(seeks, QList<double>{10});
    EXPECT_FALSE(tablet.chaptersCallout()->isOpen());
}

struct BadgeCase {
    int height;
    QString badge;
};

// The stream's picture height picks the badge; only a multi-bitrate
// webcast shows it.
TEST_F(ControlsBarLoopback, BitrateBadge)
{
    onDemand();
    auto& tablet = start();
    playerCreated();
    // A size arrives while the model has no metadata yet, so the badge must stay hidden.
    emit player.mediaSizeChanged(QSize(1280, 720));
    EXPECT_TRUE(tablet.multiBitrateContainer()->isHidden());
    auto meta = std::make_shared<flashproxy::event::MetaDataFDTO>();
    meta->webcastMultiBitrateEnabled = true;
    // Set without announcing the player again: the next size report has to pick it up.
    model->setMetaData(meta);
    // The steps lie a little below the named heights, so 470 counts as 480p and 350 as 360p. 230
    // is the edge: it still gives 240p, and 229 is "Audio Only".
    const QList<BadgeCase> cases = {{1080, "1080p"}, {720, "720p"}, {470, "480p"}, {350, "360p"}, {230, "240p"},
                                    {229, "Audio Only"}};
    for (const auto& c : cases) {
        // The width stays the same throughout, so the height alone decides.
        emit player.mediaSizeChanged(QSize(640, c.height));
        EXPECT_EQ(tablet.multiBitrateDisplay()->bitrateLabel()->text(), c.badge) << c.height;
    }
    EXPECT_FALSE(tablet.multiBitrateContainer()->isHidden());
}

// A pending activity reports 0 at once, the furthest point on every
// progress event, and its last point on leaving; the busy indicator is off
// only for the call itself.
TEST_F(ControlsBarLoopback, CourseProgress)
{
    pendingActivity(0);
    onDemand();
    auto& tablet = start();
    playerCreated();
    // Sent once the server has answered the first report, so waiting for it makes the checks on
    // the busy indicator below run after the call.
    ASSERT_TRUE(pump([&] { return count(ControlBarPeerNames::COURSE_STATE_CHANGED) == 1; }));
    EXPECT_FALSE(busyShown);
    // The switch is shared by all remote calls, so leaving it off would take the busy indicator
    // from the others too.
    EXPECT_TRUE(infra::BaseRemoteProxy::displayBusyCursorOnRemoteCalls);
    auto* progress = static_cast<MobileProgressBar*>(tablet.progressBar());
    EXPECT_TRUE(progress->isLimited());

    // The furthest point is in milliseconds and is reported unchanged, as the check on the second
    // argument shows.
    progress->setMaxLimited(42000);
    progress->dispatchEvent(ControlBarConstants::UPDATE_PROGRESS, true);
    // The first of the two calls is the report of 0 sent when the player was announced.
    ASSERT_TRUE(pump([&] { return callsOf(QStringLiteral("updateActivityProgress")) == 2; }));
    sampleserver::LoggedMessage last;
    // The log holds other operations as well, so the loop keeps the latest progress call.
    for (const auto& m : server.messages())
        if (m.operation == QLatin1String("updateActivityProgress")) last = m;
    EXPECT_EQ(last.arguments.value(0).toDouble(), 77);
    EXPECT_EQ(last.arguments.value(1).toDouble(), 42000);

    // An answer that never comes leaves the switch as it was.
    server.setHold(STUDENT, QStringLiteral("updateActivityProgress"), true);
    progress->setMaxLimited(43000);
    // Leaving sends the last point, and the server holds back its answer.
    facade->removeMediator(mediator->getMediatorName());
    mediator.reset();
    // The held call shows that the request has arrived, though the mediator that sent it is
    // already gone.
    ASSERT_TRUE(pump([&] { return server.heldCount() == 1; }));
    EXPECT_TRUE(infra::BaseRemoteProxy::displayBusyCursorOnRemoteCalls);
}

// The name of the exception the server raises and the notification that should show it to the
// attendee.
struct RefusalCase {
    const char* name;
    QString exception;
    QString notification;
};

// A refusal is shown once and ends reporting for the visit.
TEST_F(ControlsBarLoopback, ProgressRefusals)
{
    const QList<RefusalCase> cases = {
        {"not allowed", QStringLiteral("OperationNotAllowedException"), Names::INTEGRATION_CLIENT_INSTALLATION_ERROR},
        {"late entry", QStringLiteral("LateEntryException"), infra::InfraControlNotificationNames::OPEN_DIALOG_WINDOW}};
    QStringList installationErrors;
    // Both lists are filled over the whole test, so the checks below read their last element.
    hear(Names::INTEGRATION_CLIENT_INSTALLATION_ERROR, installationErrors);
    QList<std::shared_ptr<infra::DialogWindowNotificationPayload>> dialogs;
    hear(infra::InfraControlNotificationNames::OPEN_DIALOG_WINDOW, dialogs);
    for (const auto& c : cases) {
        notifications.clear();
        // Calls are counted per case, so the log of the previous case must not add to them.
        server.clearLog();
        platform::amf::Value cause;
        // The text to show travels in the typed exception object. It differs from the fault's own
        // "refused", so the checks tell which of the two the attendee sees.
        if (c.exception == QLatin1String("LateEntryException")) {
            auto e = std::make_shared<flashproxy::LateEntryException>();
            e->displayMessage = QStringLiteral("Too late");
            cause = platform::amf::Value(e);
        } else {
            auto e = std::make_shared<flashproxy::OperationNotAllowedException>();
            e->displayMessage = QStringLiteral("Too late");
            cause = platform::amf::Value(e);
        }
        // In place before the player is announced, because the report sent at that moment is the
        // one to be refused.
        server.setFault(STUDENT, QStringLiteral("updateActivityProgress"),
                        sampleserver::ServerFault::exception(c.exception, QStringLiteral("refused"), cause));
        pendingActivity(0);
        onDemand();
        if (mediator) facade->removeMediator(mediator->getMediatorName());
        auto& tablet = start();
        playerCreated();
        ASSERT_TRUE(pump([&] { return count(c.notification) == 1; })) << c.name;
        // The two refusals are shown in different ways: this one sends the bare message, the late
        // entry opens a dialog with its own width and one button.
        if (c.notification == Names::INTEGRATION_CLIENT_INSTALLATION_ERROR) {
            EXPECT_EQ(installationErrors.last(), "Too late");
        } else {
            const auto dialog = dialogs.last();
            EXPECT_EQ(dialog->content, "Too late");
            EXPECT_EQ(dialog->width, 680);
            ASSERT_EQ(dialog->popupButtons.size(), 1);
            EXPECT_EQ(dialog->popupButtons.first().label, "OK");
            EXPECT_TRUE(dialog->popupButtons.first().notificationName.isEmpty());
        }
        EXPECT_TRUE(mediator->isUpdateProgressFailed());
        // A progress event and then leaving would each send a report; after a refusal neither may.
        tablet.progressBar()->component()->dispatchEvent(ControlBarConstants::UPDATE_PROGRESS, true);
        facade->removeMediator(mediator->getMediatorName());
        mediator.reset();
        // Gives a late call the time to go out and the network the time to settle, so the count
        // below cannot pass merely by being read too early.
        clock.advance(1000);
        ASSERT_TRUE(pump([&] { return platform::remoting::test::networkIdle(); }));
        // The one call is the refused one.
        EXPECT_EQ(callsOf(QStringLiteral("updateActivityProgress")), 1) << c.name;
    }
}

} // namespace
} // namespace vx::attendee::webcast
