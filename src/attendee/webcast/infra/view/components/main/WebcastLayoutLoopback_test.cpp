// The tablet webcast screen end to end: the webcast module with its real main
// view, the layout and video container mediators, against the sample server
// on the virtual clock. The layout follows the webcast's template id and
// state, full screen is the window's, and the panels follow the notifications.
#include "attendee/webcast/bootstrap/WebcastLoopbackTestSupport.h"
#include "testsupport/Gallery.h"
#include "testsupport/SpinUntil.h"
#include "testsupport/TestContext.h"

#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/webcast/bootstrap/WebcastModule.h"
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"
#include "attendee/webcast/controlBar/control/ControlsBarCommand.h"
#include "attendee/webcast/controlBar/view/mediators/ControlsBarMediator.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/view/components/SwitchStateButton.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/infra/view/components/main/KestrovaWebcastMain.h"
#include "attendee/webcast/infra/view/mediators/VideoContainerMediator.h"
#include "attendee/webcast/infra/view/mediators/WebcastLayoutMediator.h"
#include "attendee/webcast/infra/view/templates/ExternalWebcast.h"
#include "attendee/webcast/infra/view/templates/PrePostWebcast.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "common/infra/view/components/StatusAlertsStrip.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Effect.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/eventsummary/pub/EventSummaryRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace vx::attendee::webcast {
namespace {

using Names = KestrovaWebcastNotificationNames;
using T = WebcastTemplateConstants;
using infra::InfraControlNotificationNames;
using infra::InfraModelProxiesNames;

const QString LIVE = QStringLiteral("LIVE_WEBCAST(1,5,345)");
const QString HALL = QStringLiteral("LOC_MAIN_HALL_1");

class WebcastLayoutLoopback : public test::WebcastLoopbackTest {
protected:
    WebcastLayoutLoopback() : WebcastLoopbackTest(QStringLiteral("queue-webcast-layout")) {}
    // What a case registers (the control bar only where it asks for it) goes
    // with the case.
    vx::testsupport::TestContext context;
    void SetUp() override
    {
        WebcastLoopbackTest::SetUp();
        if (HasFatalFailure())
            return;
        app = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(app);
        app->setLocationPK(HALL);
        registerWebcastMain(facade->context());
        observe({Names::FULLSCREEN, Names::UPDATE_WEBCAST_ELEMENTS_STATE, Names::CALCULATE_VIDEO_VISIBILITY,
                 Names::STOP_VIDEO, InfraControlNotificationNames::START_INACTIVITY_TIMER, WebcastPeerNames::SHOW_WEB_VIEW,
                 WebcastPeerNames::SHOW_OLV_POPUP, WebcastPeerNames::HIDE_OLV_POPUP});
        hear(Names::FULLSCREEN, heardFullScreens);
        facade->registerObserver(WebcastPeerNames::SHOW_WEB_VIEW, &webPages,
                                 [this](const QString& page) { webPages << page; });
        host.resize(1280, 800);
        host.show();
    }
    void TearDown() override
    {
        host.showNormal();
        if (module) {
            module->setParent(nullptr);
            delete module.data();
        }
        WebcastLoopbackTest::TearDown();
    }

    // Moves into the location as the navigation does and waits for the
    // lifecycle mediator, the last of the start-up chain.
    bool enter(const QString& key, const QString& type, double node)
    {
        const auto location = std::make_shared<infra::ChangeLocationPayload>(key, type, node);
        app->setPendingChangeLocation(location);
        // The location's module as the client makes it, with this main view.
        module = qobject_cast<WebcastModule*>(facade->context().get<infra::ModuleRegistry>().find(WebcastModule::NAME).create());
        if (!module)
            return false;
        module->setLocation(location);
        module->setParent(&host);
        module->resize(host.size());
        module->show();
        module->initialize();
        _key = key;
        return pump([&] { return facade->hasMediator(KestrovaWebcastMediatorNames::WEBCAST_MEDIATOR + key); });
    }
    KestrovaWebcastMain* view() const { return module ? dynamic_cast<KestrovaWebcastMain*>(module->mainUiComponent()) : nullptr; }
    std::shared_ptr<WebcastLayoutMediator> layout() const
    {
        return facade->retrieveMediatorAs<WebcastLayoutMediator>(KestrovaWebcastMediatorNames::WEBCAST_LAYOUT_MEDIATOR + _key);
    }
    std::shared_ptr<KestrovaWebcastProxyInterface> model() const
    {
        return facade->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    }
    int count(const QString& name) const { return int(notificationNames().count(name)); }
    // The full-screen requests among the notifications recorded since they were last cleared.
    QList<bool> fullScreens() const
    {
        return heardFullScreens.mid(heardFullScreens.size() - count(Names::FULLSCREEN));
    }
    QList<bool> heardFullScreens;
    bool inTemplate(QWidget* element) const
    {
        return view() && view()->templateSkin() && view()->templateSkin()->isAncestorOf(element);
    }

    std::shared_ptr<AttendeeMainApplicationProxy> app;
    // The pages the web view was asked to show, in order.
    QStringList webPages;
    QWidget host;
    QPointer<WebcastModule> module;
    QString _key;
};

// Each webcast of the sample event gets its layout: by template id while it
// plays (an id the table lacks, or none, gives the talking head), the pre-
// and post-webcast screens around it and the external-webcast screen, whose
// page opens in the in-app web view at once.
TEST_F(WebcastLayoutLoopback, TheTemplateFollowsTheTemplateIdAndTheWebcastState)
{
    struct Case {
        QString key;
        QString type;
        double node;
        QString layout;
    };
    const QList<Case> cases = {
        {LIVE, QStringLiteral("LIVE_WEBCAST"), 5, T::SIDE_BY_SIDE_WIDE_SLIDE},
        {QStringLiteral("ON_DEMAND_WEBCAST(1,7,346)"), QStringLiteral("ON_DEMAND_WEBCAST"), 7,
         T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO},
        {QStringLiteral("LIVE_WEBCAST(1,8,347)"), QStringLiteral("LIVE_WEBCAST"), 8, T::TALKING_HEAD},
        {QStringLiteral("LIVE_WEBCAST(1,9,348)"), QStringLiteral("LIVE_WEBCAST"), 9, T::PRE_WEBCAST},
        {QStringLiteral("LIVE_WEBCAST(1,10,349)"), QStringLiteral("LIVE_WEBCAST"), 10, T::POST_WEBCAST},
        {QStringLiteral("EXTERNAL_WEBCAST(1,11,350)"), QStringLiteral("EXTERNAL_WEBCAST"), 11, T::EXTERNAL_WEBCAST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        notifications.clear();
        webPages.clear();
        ASSERT_TRUE(enter(c.key, c.type, c.node));
        ASSERT_TRUE(layout());
        EXPECT_EQ(layout()->currentTemplate(), c.layout);
        EXPECT_EQ(view()->lastTemplate(), c.layout);
        BaseWebcastTemplate* shown = view()->templateSkin();
        ASSERT_TRUE(shown);
        if (c.layout == T::PRE_WEBCAST || c.layout == T::POST_WEBCAST) {
            EXPECT_TRUE(dynamic_cast<PrePostWebcastI*>(shown));
            // The video stops before the screen is set, and the attendee may idle.
            EXPECT_GE(count(Names::STOP_VIDEO), 1);
            EXPECT_GE(count(InfraControlNotificationNames::START_INACTIVITY_TIMER), 1);
            if (c.layout == T::POST_WEBCAST) {
                // The sample's finished webcast has no text of its own: the screen still says it is over.
                auto* post = dynamic_cast<PostWebcast*>(shown);
                ASSERT_TRUE(post);
                ASSERT_TRUE(pump([&] { return post->textGroup()->isVisible(); }));
                EXPECT_EQ(post->text(), QStringLiteral("<p>This webcast has ended.</p>"));
                EXPECT_FALSE(post->textGroup()->isHidden());
            }
        } else if (c.layout == T::EXTERNAL_WEBCAST) {
            EXPECT_TRUE(dynamic_cast<ExternalWebcast*>(shown));
            ASSERT_EQ(count(WebcastPeerNames::SHOW_WEB_VIEW), 1);
            ASSERT_EQ(webPages.size(), 1);
            const QString opened = webPages.first();
            EXPECT_TRUE(opened.startsWith(server.baseUrl())) << opened.toStdString();
            EXPECT_TRUE(opened.endsWith(QStringLiteral("/static/webcasts/external.html"))) << opened.toStdString();
            // Its text asks for the page again.
            shown->dispatchEvent(ExternalWebcast::OPEN_EXTARNAL_LINK, true);
            EXPECT_EQ(count(WebcastPeerNames::SHOW_WEB_VIEW), 2);
        } else {
            EXPECT_TRUE(inTemplate(view()->videoContainerView())) << "the video plays in the layout";
            EXPECT_TRUE(inTemplate(view()->slides()));
        }
        module->setParent(nullptr);
        delete module.data();
    }
}

// A slides-only webcast has no picture: its layout's video box shows
// nothing over the corner of the slide, in the layout and in full screen.
TEST_F(WebcastLayoutLoopback, ASlidesOnlyWebcastShowsNoVideoBoxOverItsSlides)
{
    ASSERT_TRUE(enter(QStringLiteral("LIVE_WEBCAST(1,8,347)"), QStringLiteral("LIVE_WEBCAST"), 8));
    ASSERT_TRUE(layout());
    ASSERT_TRUE(model()->slidesOnlyWebcast());
    ASSERT_EQ(view()->lastTemplate(), T::TALKING_HEAD);
    QWidget* video = view()->videoContainerView();
    // Seen from the layout itself.
    const auto shown = [&](QWidget* element) { return inTemplate(element) && element->isVisibleTo(view()->templateSkin()); };
    EXPECT_TRUE(shown(view()->slides()));
    EXPECT_TRUE(inTemplate(video));
    EXPECT_FALSE(shown(video));
    // Nor a switch offering to swap the slides with a picture there is not.
    EXPECT_TRUE(inTemplate(view()->switchButton()));
    EXPECT_FALSE(shown(view()->switchButton()));
    facade->sendNotification(Names::FULLSCREEN, true);
    ASSERT_EQ(view()->lastTemplate(), T::SINGLE_CONTENT_FULLSCREEN);
    EXPECT_FALSE(shown(video));
    facade->sendNotification(Names::FULLSCREEN, false);
    ASSERT_EQ(view()->lastTemplate(), T::TALKING_HEAD);
    EXPECT_TRUE(shown(view()->slides()));
    EXPECT_FALSE(shown(video));
}

// The places laid over the video for what may come later (the lucky draw)
// stay out of the way while empty: a press at the video's middle reaches
// the video, in the talking head and in the side-by-side layout.
struct WebcastCase {
    const char* key;
    const char* type;
    double node;
};
class VideoUnderOverlays : public WebcastLayoutLoopback, public ::testing::WithParamInterface<WebcastCase> {};

TEST_P(VideoUnderOverlays, APressAtTheVideoReachesTheVideo)
{
    // The tablet's whole stage, where the side-by-side video lies right of the slides.
    host.resize(2560, 1600);
    ASSERT_TRUE(enter(QString::fromLatin1(GetParam().key), QString::fromLatin1(GetParam().type), GetParam().node));
    QWidget* video = view()->videoContainerView();
    ASSERT_TRUE(pump([&] { return video->isVisible() && video->width() > 0; }));
    const QPoint middle = video->mapTo(&host, video->rect().center());
    ASSERT_TRUE(host.rect().contains(middle));
    QWidget* hit = host.childAt(middle);
    EXPECT_TRUE(hit == video || video->isAncestorOf(hit)) << "reaches " << (hit ? qPrintable(hit->objectName()) : "nothing");
}

INSTANTIATE_TEST_SUITE_P(Layouts, VideoUnderOverlays,
                         ::testing::Values(WebcastCase{"LIVE_WEBCAST(1,5,345)", "LIVE_WEBCAST", 5},
                                           WebcastCase{"ON_DEMAND_WEBCAST(1,7,346)", "ON_DEMAND_WEBCAST", 7}));

// Full screen: every layout shows the single-content full-screen template
// and the window goes full screen; the same request again changes nothing;
// the attendee leaving the window's full screen brings the layout back, and
// so does the request to leave, which is not heard back from the window.
TEST_F(WebcastLayoutLoopback, FullScreenIsTheWindowsAndTogglesTheTemplate)
{
    ASSERT_TRUE(enter(LIVE, QStringLiteral("LIVE_WEBCAST"), 5));
    QWidget* video = view()->videoContainerView();
    int placements = 0;
    view()->addEventListener(KestrovaWebcastMain::LAYOUT_READY, nullptr, [&](platform::ui::Event&) { ++placements; });
    for (int leaveBy = 0; leaveBy < 2; ++leaveBy) {
        SCOPED_TRACE(leaveBy == 0 ? "the attendee leaves the window's full screen" : "a request leaves full screen");
        notifications.clear();
        webPages.clear();
        placements = 0;
        facade->sendNotification(Names::FULLSCREEN, true);
        EXPECT_EQ(layout()->currentTemplate(), T::SIDE_BY_SIDE_WIDE_SLIDE_FULLSCREEN);
        EXPECT_EQ(view()->lastTemplate(), T::SINGLE_CONTENT_FULLSCREEN);
        EXPECT_TRUE(model()->isFullscreen());
        EXPECT_TRUE(host.isFullScreen());
        EXPECT_EQ(module->layoutState(), WebcastModule::FULLSCREEN);
        EXPECT_TRUE(inTemplate(video)) << "the same player moves into the full-screen template";
        EXPECT_EQ(count(Names::UPDATE_WEBCAST_ELEMENTS_STATE), 1);

        facade->sendNotification(Names::FULLSCREEN, true);
        EXPECT_EQ(placements, 1) << "a second request places nothing";
        EXPECT_EQ(count(Names::UPDATE_WEBCAST_ELEMENTS_STATE), 2);

        if (leaveBy == 0)
            host.showNormal();
        else
            facade->sendNotification(Names::FULLSCREEN, false);
        EXPECT_EQ(fullScreens(), (QList<bool>{true, true, false})) << "leaving is announced once";
        EXPECT_FALSE(host.isFullScreen());
        EXPECT_FALSE(model()->isFullscreen());
        EXPECT_EQ(layout()->currentTemplate(), T::SIDE_BY_SIDE_WIDE_SLIDE);
        EXPECT_EQ(view()->lastTemplate(), T::SIDE_BY_SIDE_WIDE_SLIDE);
        EXPECT_EQ(module->layoutState(), WebcastModule::NORMAL);
        EXPECT_TRUE(inTemplate(video));
    }
}

// The bar's full-screen button takes the window to full screen and, pressed
// again where full screen put it, back; Escape leaves full screen too.
TEST_F(WebcastLayoutLoopback, TheFullScreenButtonAndEscapeLeaveFullScreen)
{
    host.resize(2560, 1600);
    registerControlBar(facade->context());
    ASSERT_TRUE(enter(QStringLiteral("ON_DEMAND_WEBCAST(1,7,346)"), QStringLiteral("ON_DEMAND_WEBCAST"), 7));
    const auto press = [&] {
        // The module fills the window, whatever size full screen gives it.
        module->resize(host.size());
        QCoreApplication::processEvents();
        QWidget* button = nullptr;
        for (QWidget* b : host.findChildren<QWidget*>(QStringLiteral("fullscreenBtn")))
            if (b->isVisible())
                button = b;
        if (!button)
            return false;
        const QPoint at = button->mapTo(&host, button->rect().center());
        QWidget* hit = host.childAt(at);
        if (hit != button && !button->isAncestorOf(hit))
            return false;
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(&host, at));
        QCoreApplication::processEvents();
        return true;
    };
    ASSERT_TRUE(pump([&] { return view()->videoContainerView()->isVisible(); }));
    const QString normal = view()->lastTemplate();
    for (int leaveBy = 0; leaveBy < 2; ++leaveBy) {
        SCOPED_TRACE(leaveBy == 0 ? "the button again" : "Escape");
        ASSERT_TRUE(press());
        ASSERT_TRUE(host.isFullScreen());
        if (leaveBy == 0) {
            ASSERT_TRUE(press()) << "the button is found again in full screen";
        } else {
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &host;
            QTest::keyClick(focus, Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(host.isFullScreen());
        EXPECT_FALSE(model()->isFullscreen());
        EXPECT_EQ(view()->lastTemplate(), normal);
    }
    // Left by Escape, the button's next press goes full screen again.
    ASSERT_TRUE(press());
    EXPECT_TRUE(host.isFullScreen());
}

// A double click on the video is the double tap: full screen with the video
// in the centre, and a second one comes back.
TEST_F(WebcastLayoutLoopback, DoubleClickOnTheVideoTogglesFullScreen)
{
    ASSERT_TRUE(enter(LIVE, QStringLiteral("LIVE_WEBCAST"), 5));
    QWidget* video = view()->videoContainerView();
    ASSERT_TRUE(pump([&] { return video->isVisible() && video->width() > 0; }));
    QTest::mouseDClick(video, Qt::LeftButton, Qt::NoModifier, video->rect().center());
    EXPECT_TRUE(host.isFullScreen());
    EXPECT_EQ(view()->lastTemplate(), T::SINGLE_CONTENT_FULLSCREEN);
    EXPECT_EQ(view()->currentState(), T::VIDEO_IN_CENTER);
    ASSERT_TRUE(pump([&] { return video->isVisible() && video->width() > 0; })) << "placed in the full-screen layout";
    QTest::mouseDClick(video, Qt::LeftButton, Qt::NoModifier, video->rect().center());
    EXPECT_FALSE(host.isFullScreen());
    EXPECT_EQ(view()->lastTemplate(), T::SIDE_BY_SIDE_WIDE_SLIDE);
}

// Full screen during the pre-webcast screen keeps the screen, yet the view
// still announces it and the elements update follows.
TEST_F(WebcastLayoutLoopback, FullScreenBeforeTheWebcastKeepsThePreWebcastScreen)
{
    ASSERT_TRUE(enter(QStringLiteral("LIVE_WEBCAST(1,9,348)"), QStringLiteral("LIVE_WEBCAST"), 9));
    BaseWebcastTemplate* pre = view()->templateSkin();
    notifications.clear();
    webPages.clear();
    facade->sendNotification(Names::FULLSCREEN, true);
    EXPECT_EQ(view()->templateSkin(), pre);
    EXPECT_EQ(layout()->currentTemplate(), T::PRE_WEBCAST);
    EXPECT_EQ(module->layoutState(), WebcastModule::FULLSCREEN);
    EXPECT_EQ(count(Names::UPDATE_WEBCAST_ELEMENTS_STATE), 1);
}

// The switch button swaps slides and video on a click (the pointer passing
// over it does nothing); the model keeps the state.
TEST_F(WebcastLayoutLoopback, TheSwitchButtonSwapsTheCentreOnClick)
{
    ASSERT_TRUE(enter(LIVE, QStringLiteral("LIVE_WEBCAST"), 5));
    SwitchStateButton* button = view()->switchButton();
    model()->setSwitchState({});
    QTest::mouseMove(button, button->rect().center());
    EXPECT_TRUE(model()->switchState().isEmpty());
    const QStringList expected = {T::SLIDES_IN_CENTER, T::VIDEO_IN_CENTER, T::SLIDES_IN_CENTER};
    for (const QString& state : expected) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        EXPECT_EQ(model()->switchState(), state);
        EXPECT_EQ(view()->currentState(), state);
    }
}

// Panels on the notifications: the questions column opens and closes in
// the template, subtitles make room and give it back, and the status strip
// shows while sharing or paused; each panel change asks for the video's
// visibility again.
TEST_F(WebcastLayoutLoopback, PanelsFollowTheNotifications)
{
    ASSERT_TRUE(enter(LIVE, QStringLiteral("LIVE_WEBCAST"), 5));
    BaseWebcastTemplate* shown = view()->templateSkin();
    QWidget* qnaHolder = shown->payload().qnaHolder;
    ASSERT_TRUE(qnaHolder);
    notifications.clear();
    webPages.clear();

    facade->sendNotification(WebcastQnaNotificationNames::SHOW_QNA);
    EXPECT_TRUE(qnaHolder->isVisibleTo(shown));
    EXPECT_TRUE(model()->qnaOpen());
    EXPECT_TRUE(inTemplate(view()->qna()));
    const int afterShow = count(Names::CALCULATE_VIDEO_VISIBILITY);
    EXPECT_GE(afterShow, 1);
    facade->sendNotification(WebcastQnaNotificationNames::HIDE_QNA);
    EXPECT_FALSE(qnaHolder->isVisibleTo(shown));
    EXPECT_FALSE(model()->qnaOpen());
    EXPECT_GT(count(Names::CALCULATE_VIDEO_VISIBILITY), afterShow);

    facade->sendNotification(Names::ENABLE_SUBS);
    EXPECT_TRUE(model()->isSubtitlesOn());
    EXPECT_EQ(shown->subsBottom(), WebcastTemplateStyle::standard().subsHeight);
    facade->sendNotification(Names::DISABLE_SUBS);
    EXPECT_FALSE(model()->isSubtitlesOn());
    EXPECT_EQ(shown->subsBottom(), 0);

    infra::StatusAlertsStrip* strip = view()->statusAlertsStrip();
    facade->sendNotification(Names::CHANGE_LIVE_DESKTOP_SHARE_VISIBILITY, true);
    EXPECT_TRUE(strip->isVisibleTo(shown));
    EXPECT_EQ(shown->desktopShareStripHeight(), WebcastTemplateStyle::standard().desktopShareStripHeight);
    EXPECT_EQ(count(WebcastPeerNames::SHOW_OLV_POPUP), 1);
    // Sharing ends while paused: the strip stays, now for the pause.
    facade->sendNotification(Names::CHANGE_LIVE_DESKTOP_SHARE_VISIBILITY, false);
    facade->sendNotification(Names::CHANGE_PAUSE_VISIBILITY, true);
    EXPECT_EQ(count(WebcastPeerNames::HIDE_OLV_POPUP), 1);
    EXPECT_EQ(shown->desktopShareStripHeight(), 0);
    EXPECT_TRUE(strip->isPaused());
    EXPECT_TRUE(strip->isVisibleTo(shown));
    facade->sendNotification(Names::CHANGE_PAUSE_VISIBILITY, false);
    EXPECT_FALSE(strip->isVisibleTo(shown));
}

// The layout of a template id, on a tablet and on a phone, where a
// slides-only webcast always gets the single-content layout.
TEST_F(WebcastLayoutLoopback, TemplateIdAndDeviceChooseTheLayout)
{
    ASSERT_TRUE(enter(LIVE, QStringLiteral("LIVE_WEBCAST"), 5));
    struct Case {
        double id;
        bool slidesOnly;
        bool phone;
        QString layout;
    };
    const QList<Case> cases = {
        {26, false, false, T::SIDE_BY_SIDE_WIDE_SLIDE},
        {22, false, false, T::TALKING_HEAD},
        {44, false, false, T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO},
        {41, false, false, T::SIDE_BY_SIDE_NORMAL_SLIDE},
        {45, false, false, T::SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO},
        {29, false, false, T::SINGLE_CONTENT},
        {qQNaN(), false, false, T::TALKING_HEAD},
        {43, true, false, T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO},
        {43, true, true, T::SINGLE_CONTENT},
        {43, false, true, T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO},
    };
    const auto lecture = model()->lectureInit();
    ASSERT_TRUE(lecture && lecture->webcastTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("id %1 slides only %2 phone %3").arg(c.id).arg(c.slidesOnly).arg(c.phone).toStdString());
        lecture->webcastTemplate->templateId = c.id;
        model()->setSlidesOnlyWebcast(c.slidesOnly);
        platform::runtime::RunningDevice::setIsPhone(c.phone);
        facade->sendNotification(Names::SET_INITIAL_TEMPLATE);
        EXPECT_EQ(layout()->currentTemplate(), c.layout);
    }
}

// An external webcast's address is one encoded address component: decoded
// once and through the address gate, it goes to the tablet's web view or the
// phone's browser; an escape inside the page address stays an escape. Only
// web pages open: javascript: and file: addresses, encoded or not, and a
// missing address open nothing.
TEST_F(WebcastLayoutLoopback, TheExternalAddressIsDecodedOnceAndGated)
{
    ASSERT_TRUE(enter(QStringLiteral("EXTERNAL_WEBCAST(1,11,350)"), QStringLiteral("EXTERNAL_WEBCAST"), 11));
    const auto info = model()->lectureInit()->externalWebcastInfo;
    ASSERT_TRUE(info);
    platform::runtime::RecordingOutsideBrowser browser;
    platform::runtime::ScopedOutsideBrowser scopedBrowser(browser);
    struct Case {
        QString stored;
        QString opened; // empty: nothing opens
    };
    const QList<Case> cases = {
        {QStringLiteral("https%3A%2F%2Fevents.example%2Fpage%2520one"), QStringLiteral("https://events.example/page%20one")},
        {QStringLiteral("https%3A%2F%2Fevents.example%2Fp%253Fq"), QStringLiteral("https://events.example/p%3Fq")},
        {QStringLiteral("https://events.example/a%2520b"), QStringLiteral("https://events.example/a%2520b")},
        {QStringLiteral("javascript:alert(1)"), QString()},
        {QStringLiteral("javascript%3Aalert(document.cookie)"), QString()},
        {QStringLiteral("file:///etc/passwd"), QString()},
        {QStringLiteral("file%3A%2F%2F%2Fetc%2Fpasswd"), QString()},
        {QString(), QString()},
    };
    for (const bool phone : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((phone ? "phone " : "tablet ") + c.stored.toStdString());
            notifications.clear();
            webPages.clear();
            browser.opened.clear();
            info->externalEventUrl = c.stored;
            platform::runtime::RunningDevice::setIsPhone(phone);
            view()->templateSkin()->dispatchEvent(ExternalWebcast::OPEN_EXTARNAL_LINK, true);
            const QStringList opened = [&] {
                QStringList out = webPages;
                for (const auto& o : browser.opened)
                    out << o.url;
                return out;
            }();
            EXPECT_EQ(opened, c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
            if (!c.opened.isEmpty()) {
                EXPECT_EQ(count(WebcastPeerNames::SHOW_WEB_VIEW), phone ? 0 : 1);
                EXPECT_EQ(browser.opened.size(), phone ? 1 : 0);
            }
        }
    }
}

// The desktop-sharing alert puts the video in the centre and offers full
// screen: "Don't change" keeps the layout, accepting goes full screen; the
// alert's end brings back the switch state the model holds.
TEST_F(WebcastLayoutLoopback, DesktopSharingAlertOffersFullScreen)
{
    ASSERT_TRUE(enter(LIVE, QStringLiteral("LIVE_WEBCAST"), 5));
    QList<std::shared_ptr<infra::ConfirmationWindowNotificationPayload>> offers;
    facade->registerObserver(InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW, this,
                             [&](const std::shared_ptr<infra::ConfirmationWindowNotificationPayload>& offer) { offers << offer; });
    model()->setSwitchState(T::SLIDES_IN_CENTER);
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        offers.clear();
        facade->sendNotification(Names::CHANGE_DESKTOP_SHARE_ALERT_VISIBILITY, true);
        EXPECT_TRUE(model()->isDesktopShare());
        EXPECT_EQ(view()->currentState(), T::VIDEO_IN_CENTER);
        ASSERT_EQ(offers.size(), 1);
        EXPECT_EQ(offers[0]->viewData.confirmBtnText, "Go fullscreen");
        EXPECT_EQ(offers[0]->viewData.denyBtnText, "Don't change");
        if (accept) {
            facade->sendNotification(offers[0]->forwardNotification.getName(), offers[0]->forwardNotification.getBody());
            EXPECT_EQ(view()->lastTemplate(), T::SINGLE_CONTENT_FULLSCREEN);
            EXPECT_TRUE(host.isFullScreen());
        } else {
            if (offers[0]->denyFunctionHandler)
                offers[0]->denyFunctionHandler();
            EXPECT_EQ(view()->lastTemplate(), T::SIDE_BY_SIDE_WIDE_SLIDE);
            EXPECT_EQ(view()->currentState(), T::VIDEO_IN_CENTER);
        }
        facade->sendNotification(Names::CHANGE_DESKTOP_SHARE_ALERT_VISIBILITY, false);
        EXPECT_FALSE(model()->isDesktopShare());
        EXPECT_EQ(view()->currentState(), T::SLIDES_IN_CENTER);
    }
}

// The layouts as the attendee sees them on the sample event's live webcast,
// and the full-screen layout.
TEST_F(WebcastLayoutLoopback, Gallery)
{
    ASSERT_TRUE(enter(LIVE, QStringLiteral("LIVE_WEBCAST"), 5));
    const auto shoot = [&](const QString& name) {
        QCoreApplication::processEvents();
        clock.runPending();
        platform::ui::Effect::finishAll();
        QCoreApplication::processEvents();
        const QImage image = module->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString path = QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("webcast_layout_") + name + ".png");
        EXPECT_TRUE(image.save(path)) << path.toStdString();
    };
    for (const QString& name : {T::TALKING_HEAD, T::SIDE_BY_SIDE_WIDE_SLIDE, T::SIDE_BY_SIDE_NORMAL_SLIDE, T::SINGLE_CONTENT,
                                T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO, T::SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO,
                                T::TALKING_HEAD_FULLSCREN, T::SIDE_BY_SIDE_WIDE_SLIDE_FULLSCREEN,
                                T::SIDE_BY_SIDE_NORMAL_SLIDE_FULLSCREEN, T::PRE_WEBCAST, T::POST_WEBCAST, T::EXTERNAL_WEBCAST}) {
        view()->setTemplate(name);
        view()->setCurrentState(T::SLIDES_IN_CENTER);
        shoot(name.toLower());
    }
    view()->setTemplate(T::SIDE_BY_SIDE_WIDE_SLIDE);
    facade->sendNotification(Names::FULLSCREEN, true);
    ASSERT_EQ(view()->lastTemplate(), T::SINGLE_CONTENT_FULLSCREEN);
    shoot(QStringLiteral("fullscreen"));
}

} // namespace
} // namespace vx::attendee::webcast
