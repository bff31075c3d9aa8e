/*
 * Drives a WebcastLayoutMediator through facade notifications, direct handler calls and a
 * component event, then checks what reached a fake main view, the proxy model and two observers. A
 * test first puts state into the model and then sends the notification that makes the mediator
 * read it, so the order of those two steps matters. The subtitle view, labels and groups in the
 * fake are real widgets whose text and visibility are read back, while other calls are recorded in
 * plain members or ignored. Timers run on a virtual clock, which lets the highlight test step
 * through its second without waiting.
 */
#include "attendee/webcast/infra/view/mediators/WebcastLayoutMediator.h"

#include "attendee/infra/view/components/WebcastMoreDetails.h"
#include "attendee/infra/view/mediators/WebcastMoreDetailsMediator.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/interfaces/WebcastLayoutI.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/webcast/infra/view/components/SubtitleView.h"
#include "attendee/webcast/infra/view/templates/BaseWebcastTemplate.h"
#include "attendee/webcast/infra/view/templates/PrePostWebcast.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/view/components/StatusAlertsStrip.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

using Names = KestrovaWebcastNotificationNames;
using T = WebcastTemplateConstants;

// A pre- or post-webcast screen that counts its refreshes.
class CountingPrePost : public BaseWebcastTemplate, public PrePostWebcastI {
public:
    // Ignores the proxy it is handed: the tests check the model separately and need just the
    // number of calls, which tells one refresh from two.
    void prePostChanged(const std::shared_ptr<KestrovaWebcastProxyInterface>&) override { ++changes; }
    int changes = 0;
};

// A main view with the parts the reactions touch; the others it lacks.
class FakeLayout : public platform::ui::Component, public WebcastLayoutI {
public:
    // The widgets are parented to the view, so Qt deletes them with it and the raw pointers kept
    // below need no cleanup.
    FakeLayout()
    {
        subtitles = new SubtitleView(this);
        strip = new infra::StatusAlertsStrip(this);
        header = new QWidget(this);
        footer = new QWidget(this);
        name = new platform::ui::Label(this);
        icon = new QWidget(this);
        label = new platform::ui::Label(this);
        // A child created under a parent that is not yet shown counts as visible to that parent
        // until it is hidden. Hiding these four here means that a later isVisibleTo() check can
        // succeed only if something showed them again.
        header->hide();
        footer->hide();
        icon->hide();
        label->hide();
    }
    // The same object serves as component and as layout interface, so an event dispatched on the
    // view is raised on the very component the mediator gets from here.
    platform::ui::Component* layoutComponent() override { return this; }
    // Returns whatever a test put in shown; null stands for a layout with no template on screen.
    BaseWebcastTemplate* templateSkin() const override { return shown; }
    // Null marks a part this layout lacks. The reactions that the tests trigger have to get by
    // without it.
    SwitchStateButton* switchButton() override { return nullptr; }
    WebcastInformationContainer* webcastInformationContainer() override { return nullptr; }
    WebcastSponsorCrossFadeHorizontal* sponsors() override { return nullptr; }
    WebcastPromoAd* webcastPromoAd() override { return nullptr; }
    SubtitleView* subtitleView() override { return subtitles; }
    platform::ui::Label* activityNameLabel() const override { return name; }
    QWidget* activityHeaderGroup() const override { return header; }
    QWidget* activityFooterGroup() const override { return footer; }
    QWidget* activityCompleteIcon() const override { return icon; }
    platform::ui::Label* activityCompleteLabel() const override { return label; }
    infra::StatusAlertsStrip* statusAlertsStrip() override { return strip; }
    void setCurrentState(const QString& state) override { states << state; }
    void setSpeakers(const QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>>&, const QString&) override {}
    void setTemplate(const QString& t) override { templates << t; }
    void dispatchFullScreen(bool) override {}
    void dispatchPromotionEnabled() override {}
    void showTwitter() override {}
    void hideTwitter() override {}
    void showYammer() override {}
    void hideYammer() override {}
    void showQnA() override {}
    void hideQnA() override {}
    // Keeps the last value alone, so a test reads whether the highlight is on now, not how often
    // it was switched.
    void setSlideNotificationVisible(bool visible) override { highlight = visible; }

    // Not owned. A test that points it at a local object has to clear it before that object goes
    // out of scope.
    BaseWebcastTemplate* shown = nullptr;
    SubtitleView* subtitles;
    infra::StatusAlertsStrip* strip;
    QWidget* header;
    QWidget* footer;
    platform::ui::Label* name;
    QWidget* icon;
    platform::ui::Label* label;
    QStringList states;
    QStringList templates;
    bool highlight = false;
};

// Members are destroyed in reverse order of declaration: the fixture's mediator pointer goes
// before the view and the model, and the clock and the device setting go last, after the objects
// that may still use them.
struct WebcastLayoutMediatorTest : ::testing::Test {
    vx::test::ScopedDevice device; // put back when the test ends
    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<infra::ApplicationFacade> facade = infra::ApplicationFacade::getInstance();
    std::shared_ptr<KestrovaWebcastProxy> model = std::make_shared<KestrovaWebcastProxy>();
    FakeLayout view;
    std::shared_ptr<WebcastLayoutMediator> mediator;
    // Keeps whole notifications in the order they arrive, so that a test can check a sequence of
    // names; shownSpeakers keeps just the typed body.
    QList<platform::mvc::Notification> sent;
    QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>> shownSpeakers;

    // The proxy is registered and the view initialized before the mediator is created, so the
    // mediator finds both ready. It is also created with the phone flag off in each test; a test
    // that needs a phone switches the flag afterwards and so relies on the flag being read when
    // the notification arrives.
    void SetUp() override
    {
        // The access layer is reached through a static accessor, so state left by an earlier test
        // could otherwise carry over into this one.
        mobile::MobileAccessLayer::manager().reset();
        platform::runtime::RunningDevice::setIsPhone(false);
        facade->registerProxy(model);
        view.initialize();
        mediator = WebcastLayoutMediator::createUsingComponent(infra::EntityPK(QStringLiteral("LIVE_WEBCAST(1,5,345)")), &view);
        // SHOW_SPEAKER is observed twice: here for its name and its place in the sequence, and
        // below for the speaker it carries.
        for (const QString& name : QStringList{WebcastMoreDetailsMediator::CLOSE_SPEAKER, WebcastMoreDetailsMediator::SHOW_SPEAKER})
            facade->registerObserver(name, this, [this](const platform::mvc::Notification& n) { sent << n; });
        // The address of the list serves as the observer's owner, which keeps this registration
        // distinct from the one made under this. The lambda takes the speaker itself instead of
        // the notification.
        facade->registerObserver(WebcastMoreDetailsMediator::SHOW_SPEAKER, &shownSpeakers,
                                 [this](const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker) {
                                     shownSpeakers << speaker;
                                 });
    }
    void TearDown() override
    {
        // The facade is a shared instance that outlives the fixture, and the observers registered
        // in SetUp() capture this. Resetting it here happens while the fixture's members still
        // exist.
        facade->resetFacade();
    }
    // Builds a cue whose text is stored under the track's own name: cue("SHOW_SUBTITLE", "en",
    // "Welcome") gives an object with action = SHOW_SUBTITLE and en = Welcome. The receiver
    // therefore finds the text by looking up the selected track as a member.
    static platform::amf::Value cue(const QString& action, const QString& track, const QString& text)
    {
        auto o = std::make_shared<platform::amf::Object>();
        o->setMember(QStringLiteral("action"), platform::amf::Value(action));
        o->setMember(track, platform::amf::Value(text));
        return platform::amf::Value(o);
    }
};

// A cue for the selected track shows or blanks the line; a cue for another
// track, or one without text, leaves the line as it is.
TEST_F(WebcastLayoutMediatorTest, SubtitleCuesOfTheSelectedTrackOnly)
{
    // The selection has to be in the model before the first cue, since it decides which member of
    // the cue counts.
    model->setSubtitles(QStringLiteral("en"));
    struct Case {
        QString action, track, text, line;
    };
    // The cases run in order against one view, so each expected line depends on the cases before
    // it. The second, third and fourth expect "Welcome" because the first put it there and they
    // must not disturb it; reordering them changes what they prove.
    const QList<Case> cases = {
        {QStringLiteral("SHOW_SUBTITLE"), QStringLiteral("en"), QStringLiteral("Welcome"), QStringLiteral("Welcome")},
        {QStringLiteral("SHOW_SUBTITLE"), QStringLiteral("en"), QString(), QStringLiteral("Welcome")},
        {QStringLiteral("SHOW_SUBTITLE"), QStringLiteral("fr"), QStringLiteral("Bienvenue"), QStringLiteral("Welcome")},
        {QStringLiteral("HIDE_SUBTITLE"), QStringLiteral("fr"), QStringLiteral("Bienvenue"), QStringLiteral("Welcome")},
        {QStringLiteral("HIDE_SUBTITLE"), QStringLiteral("en"), QStringLiteral("Welcome"), QStringLiteral(" ")},
        {QStringLiteral("SHOW_SUBTITLE"), QStringLiteral("en"), QStringLiteral("Next"), QStringLiteral("Next")},
    };
    for (const Case& c : cases) {
        facade->sendNotification(Names::HANDLE_SUBTITLES_CUE_POINT, cue(c.action, c.track, c.text));
        EXPECT_EQ(view.subtitles->line0(), c.line) << c.action.toStdString() << " " << c.track.toStdString();
    }
    // Goes out without a body and has to blank the line whatever the track; the last case left
    // "Next" there, so the change can be seen. A blank line is a single space, not an empty
    // string.
    facade->sendNotification(Names::HIDE_SUBS);
    EXPECT_EQ(view.subtitles->line0(), " ");
}

// A seek shows the latest subtitle at or before the new position, shifted
// by the recording's start in a Kontiki playback; before the first mark the
// line is blanked.
TEST_F(WebcastLayoutMediatorTest, SeekShowsTheSubtitleOfTheNewPosition)
{
    model->setSubtitles(QStringLiteral("en"));
    // The recording starts at 5000 ms and its marks lie on either side, at 4000 and 6000 ms.
    // Adding the start or leaving it out therefore leads to different marks for the same seek.
    auto archive = std::make_shared<flashproxy::event::ArchiveStateFDTO>();
    archive->actualStartTime = 5000;
    archive->timeline = std::make_shared<flashproxy::media::TimelineMarkHolderFDTO>();
    for (const auto& [at, text] : QList<std::pair<double, QString>>{{4000, QStringLiteral("First")}, {6000, QStringLiteral("Second")}}) {
        auto mark = std::make_shared<flashproxy::broadcast::SubtitlesTimelineMarkFDTO>();
        mark->timestamp = at;
        mark->actionType = QStringLiteral("SHOW_SUBTITLE");
        mark->subtitleKey = QStringLiteral("en");
        mark->subtitleText = text;
        archive->timeline->timelineMarkList.append(mark);
    }
    model->setArchiveState(archive);
    struct Case {
        bool kontiki;
        double seconds;
        QString line;
    };
    // The seek comes in seconds and the marks are in milliseconds. With Kontiki, 0.5 s becomes 500
    // + 5000 = 5500, past 4000 but short of 6000, so "First" shows; without it, 7 s is 7000 and
    // "Second" shows. From the second case on, each expected line differs from the one before, so
    // none can pass on text left over from the previous seek.
    const QList<Case> cases = {
        {true, 0.5, QStringLiteral("First")},   // 5500 ms
        {true, 1.2, QStringLiteral("Second")},  // 6200 ms
        {false, 4.5, QStringLiteral("First")},  // 4500 ms
        {false, 0, QStringLiteral(" ")},        // before any mark
        {false, 7, QStringLiteral("Second")},
    };
    for (const Case& c : cases) {
        // Set ahead of each seek, because one mediator handles all the cases and the shift must
        // follow the model's current value.
        model->setIsKontiki(c.kontiki);
        facade->sendNotification(Names::WEBCAST_SEEK_NOTIFICATION, c.seconds);
        EXPECT_EQ(view.subtitles->line0(), c.line) << c.kontiki << " " << c.seconds;
    }
}

// A course activity shows its header and footer with its name; the
// completion mark only once passed. Without an activity nothing shows.
TEST_F(WebcastLayoutMediatorTest, CourseActivityDisplay)
{
    // Sent while the model has no activity. The header was hidden by the view's constructor and
    // has to stay so.
    facade->sendNotification(Names::UPDATE_ACTIVITY_DISPLAY);
    EXPECT_FALSE(view.header->isVisibleTo(&view));
    // PASS stands between the other two on purpose of the check: the view is shared, so the FAIL
    // turn also proves that the completion mark is hidden again after having been shown.
    for (const char* state : {"IN_PROGRESS", "PASS", "FAIL"}) {
        auto activity = std::make_shared<flashproxy::course::WebcastActivityFDTO>();
        activity->name = std::make_shared<flashproxy::MultilingualTextFDTO>();
        activity->name->displayName = QStringLiteral("Module 1");
        activity->studentCourseActivityStateObj = std::make_shared<flashproxy::course::StudentActivityStateFDTO>();
        activity->studentCourseActivityStateObj->studentActivityState = QString::fromLatin1(state);
        model->setActivity(activity);
        facade->sendNotification(Names::UPDATE_ACTIVITY_DISPLAY);
        // isVisibleTo() asks whether the widget would show if the view did. The view is never
        // shown on a screen here, so isVisible() would be false in every case.
        EXPECT_TRUE(view.header->isVisibleTo(&view)) << state;
        EXPECT_TRUE(view.footer->isVisibleTo(&view)) << state;
        EXPECT_EQ(view.name->text(), "Module 1");
        const bool passed = QLatin1String(state) == QLatin1String("PASS");
        EXPECT_EQ(view.icon->isVisibleTo(&view), passed) << state;
        EXPECT_EQ(view.label->isVisibleTo(&view), passed) << state;
    }
}

// Pushed pre- and post-webcast texts reach both summaries and the screen
// shown, once; without a summary in the model they are dropped.
TEST_F(WebcastLayoutMediatorTest, PushedTextsRefreshThePrePostScreen)
{
    // Declared in the test and lent to the view by raw pointer, so it dies before the fixture's
    // view does.
    CountingPrePost screen;
    view.shown = &screen;
    auto update = std::make_shared<flashproxy::webcastsummary::WebcastPrePostTextUpdateFDTO>();
    update->preText = std::make_shared<flashproxy::MultilingualTextFDTO>();
    update->preText->displayName = QStringLiteral("Starting soon");
    // Calls the handler directly, without a sender. The model has no summary at this point, so the
    // push must leave the screen alone.
    mediator->handlePrePostTextUpdatedMessage(nullptr, update);
    EXPECT_EQ(screen.changes, 0) << "no summary yet";

    // The model now holds two separate summary objects, one inside the lecture's init data and one
    // of its own. Both are checked below, because updating one would not change the other.
    auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
    lecture->webcastSummary = std::make_shared<flashproxy::webcastsummary::WebcastSummaryFDTO>();
    model->setLectureInit(lecture);
    model->setWebcastSummary(std::make_shared<flashproxy::webcastsummary::WebcastSummaryFDTO>());
    mediator->handlePrePostTextUpdatedMessage(nullptr, update);
    EXPECT_EQ(screen.changes, 1);
    // Compares pointers, not wording: the summary has to refer to the very text object that was
    // pushed.
    EXPECT_EQ(model->webcastSummary()->preText, update->preText);
    EXPECT_EQ(lecture->webcastSummary->preText, update->preText);

    // A new schedule refreshes the same screen. The count going from 1 to 2 shows exactly one
    // refresh for this message too.
    auto schedule = std::make_shared<flashproxy::event::WebcastScheduleUpdateFDTO>();
    schedule->schedule = std::make_shared<flashproxy::event::WebcastScheduleFDTO>();
    mediator->handleWebcastScheduleChangedMessage(nullptr, schedule);
    EXPECT_EQ(model->schedule(), schedule->schedule);
    EXPECT_EQ(screen.changes, 2);
    // Clears the borrowed pointer before screen is destroyed, since the view and the mediator live
    // on until the fixture is torn down.
    view.shown = nullptr;
}

// A speaker card closes an open speaker popup, then opens its speaker's.
TEST_F(WebcastLayoutMediatorTest, SpeakerCardOpensTheSpeaker)
{
    auto speaker = std::make_shared<flashproxy::event::SpeakerFDTO>();
    view.dispatchEvent(WebcastMoreDetails::SPEAKER_CLICKED, true, speaker);
    // Stops the test here if the count is wrong, because the next lines index both entries.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].getName(), WebcastMoreDetailsMediator::CLOSE_SPEAKER);
    EXPECT_EQ(sent[1].getName(), WebcastMoreDetailsMediator::SHOW_SPEAKER);
    // List equality compares the shared pointers, so this asks for the same speaker object,
    // delivered once.
    EXPECT_EQ(shownSpeakers, QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>>{speaker});
}

// On a phone a slide that arrives with the video in the centre shows the
// highlight for a second, and one within that second starts it anew; with
// the slides in the centre, or in the single-content layout, none shows.
TEST_F(WebcastLayoutMediatorTest, PhoneSlideHighlightLastsASecondAfterTheLastSlide)
{
    // The mediator already exists by now, having been built with the flag off in SetUp().
    platform::runtime::RunningDevice::setIsPhone(true);
    model->setSwitchState(T::VIDEO_IN_CENTER);
    facade->sendNotification(WebcastPeerNames::LOAD_SLIDE, std::make_shared<SlideLoadRequest>());
    EXPECT_TRUE(view.highlight);
    // The second slide arrives at 500 ms, which moves the end of the highlight from 1000 to 1500
    // ms. At 1400 ms it is still on, which a timer that was not restarted would fail, and the last
    // 100 ms bring it to its end.
    clock.advance(500);
    facade->sendNotification(WebcastPeerNames::LOAD_SLIDE, std::make_shared<SlideLoadRequest>());
    clock.advance(900);
    EXPECT_TRUE(view.highlight) << "1400 ms after the first, 900 after the second";
    clock.advance(100);
    EXPECT_FALSE(view.highlight);

    // The highlight is already off here, so a false result below means that the new slide did not
    // raise it.
    model->setSwitchState(T::SLIDES_IN_CENTER);
    facade->sendNotification(WebcastPeerNames::LOAD_SLIDE, std::make_shared<SlideLoadRequest>());
    EXPECT_FALSE(view.highlight);

    // The video goes back to the centre so that the single-content layout is the one thing left
    // that can hold the highlight back.
    model->setSwitchState(T::VIDEO_IN_CENTER);
    model->setSlidesOnlyWebcast(true);
    facade->sendNotification(Names::SET_INITIAL_TEMPLATE);
    // Confirms the premise first: if another template had been chosen, the last check would say
    // nothing about the single-content layout.
    ASSERT_EQ(mediator->currentTemplate(), T::SINGLE_CONTENT);
    facade->sendNotification(WebcastPeerNames::LOAD_SLIDE, std::make_shared<SlideLoadRequest>());
    EXPECT_FALSE(view.highlight);
}

} // namespace
} // namespace vx::attendee::webcast
