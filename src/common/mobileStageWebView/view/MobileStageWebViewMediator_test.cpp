// The web view panel's mediator over recording web views: showing and
// hiding pages, the quiz page's bridge, the inactivity timer and the
// open-in-browser control.
#include "common/mobileStageWebView/view/MobileStageWebViewMediator.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/helpScreen/HelpScreenConstants.h"
#include "common/helpScreen/HelpScreenNotificationNames.h"
#include "common/helpScreen/view/components/HelpScreenView.h"
#include "common/helpScreen/view/mediators/HelpScreenViewMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/CachedGetFileMethodProxy.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/model/proxies/InitInfoProxy.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/mobileStageWebView/MobileStageWebviewNotificationNames.h"
#include "common/mobileStageWebView/control/MobileStageWebViewCommand.h"
#include "common/mobileStageWebView/view/MobileStageWebView.h"
#include "common/mobileStageWebView/view/MobileStageWebViewStyle.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/ClientContext.h"
#include "platform/ui/Effect.h"
#include "platform/web/RecordingStageWebView.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QTest>

namespace vx::common::mobileStageWebView {
namespace {

using attendee::quizSurvey::ShowQuizSurveyPayload;
using infra::InfraControlNotificationNames;
using Names = MobileStageWebviewNotificationNames;
using platform::web::RecordingStageWebView;
using Call = RecordingStageWebView::PageCall;

const QString DYNAMIC = QStringLiteral("https://dyn.example");
const QString PAGE = QStringLiteral("https://pages.example/course/page1.html");
const QString CALCULATE = attendee::webcast::KestrovaWebcastNotificationNames::CALCULATE_VIDEO_VISIBILITY;
const QString GO_TO_NEXT = attendee::courseOverview::CourseOverviewNotificationNames::GO_TO_NEXT_ACTIVITY;

QString message(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The panel in a shown frame, made by the command as the start-up runs it,
// over a session with its keys; slides end at once unless a test says so.
class StageWebViewTest : public infra::test::PopupFixture {
protected:
    StageWebViewTest()
    {
        platform::ui::Effect::setZeroDuration(true);
        infra::SessionRecord session;
        session.insert(QStringLiteral("kestrovaDynamicURL"), DYNAMIC);
        session.insert(QStringLiteral("ticket"), QStringLiteral("TICKET-1"));
        session.insert(QStringLiteral("userPK"), QStringLiteral("UserPK(5)"));
        session.insert(QStringLiteral("language"), QStringLiteral("en"));
        session.insert(QStringLiteral("country"), QStringLiteral("US"));
        session.insert(QStringLiteral("eventPK"), QStringLiteral("EVT_1"));
        session.insert(QStringLiteral("locationPK"), QStringLiteral("AreaPK(777,1,2144)"));
        session.insert(QStringLiteral("sessionSuffix"), QStringLiteral("3"));
        session.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        auto info = std::make_shared<flashproxy::InitInfo>();
        info->clientId = QStringLiteral("CLIENT-9");
        facade->registerProxy(std::make_shared<infra::InitInfoProxy>(info));
        mobile::MobileAccessLayer::manager().jSessionID() = QStringLiteral("JSESSION-4");
        panel = new MobileStageWebView(&frame);
        panel->initialize();
        MobileStageWebViewCommand command;
        command.registerProxies();
        mediator = MobileStageWebViewMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), panel);
        for (const QString& name : QStringList{CALCULATE, GO_TO_NEXT, Names::HIDE_WEB_VIEW,
                                    InfraControlNotificationNames::START_INACTIVITY_TIMER,
                                    InfraControlNotificationNames::STOP_INACTIVITY_TIMER})
            record(name);
    }

    RecordingStageWebView* web() const { return static_cast<RecordingStageWebView*>(mediator->nativeWeb()); }
    int count(const QString& name) const { return int(sent.count(name)); }
    bool active() const { return panel->currentState() == MobileStageWebView::ACTIVE; }
    void survey(bool isQuiz = true, double activityId = 41) { send(Names::SHOW_SURVEY, ShowQuizSurveyPayload(isQuiz, activityId)); }
    // The page writes a message into its title; the poll reads it within a second.
    void pageSays(const QString& title)
    {
        web()->setTitle(title);
        clock.advance(MobileStageWebViewMediator::POLL_MS);
    }
    // The open-in-browser control, pressed where it stands on the screen.
    void pressOpenInBrowser()
    {
        QWidget* control = panel->openInBrowserBtn();
        QWidget* top = control->window();
        const QPoint at = control->mapTo(top, control->rect().center());
        QWidget* hit = top->childAt(at);
        ASSERT_TRUE(hit && (hit == control || control->isAncestorOf(hit)));
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, at));
    }
    QStringList callNames() const
    {
        QStringList names;
        for (const Call& call : web()->calls)
            names << call.name + (call.arguments.isEmpty() ? QString() : QLatin1Char(' ') + call.arguments.at(0).toString());
        return names;
    }

    platform::web::ScopedRecordingWebViews views{facade->context().get<platform::web::StageWebViews>()};
    QPointer<MobileStageWebView> panel;
    std::shared_ptr<MobileStageWebViewMediator> mediator;
};

// The names other features send are the panel's own values.
TEST_F(StageWebViewTest, NamesAreThePanelsOwn)
{
    EXPECT_EQ(Names::SHOW_WEB_VIEW, QStringLiteral("SHOW_WEB_VIEWcom.kestrova.common.mobileStageWebView"));
    EXPECT_EQ(Names::HIDE_WEB_VIEW, QStringLiteral("HIDE_WEB_VIEWcom.kestrova.common.mobileStageWebView"));
    EXPECT_EQ(Names::SHOW_SURVEY, QStringLiteral("SHOW_SURVEYcom.kestrova.common.mobileStageWebView"));
    EXPECT_EQ(mediator->getMediatorName(), MobileStageWebViewMediator::NAME + QStringLiteral("GLOBAL_PK"));
    EXPECT_TRUE(facade->hasProxy(infra::InfraModelProxiesNames::CACHED_GET_FILE_PROXY));
}

// Shown while hidden, the panel slides in and the page loads at the end of
// the slide, under the header, over the whole stage; shown again, the new
// address loads at once in the same view. Every show and hide tells the
// webcast and the access layer.
TEST_F(StageWebViewTest, ShowsAPageAfterTheSlideAndTheNextAtOnce)
{
    EXPECT_FALSE(panel->isVisibleTo(&frame));
    EXPECT_EQ(panel->x(), frame.width());
    send(Names::SHOW_WEB_VIEW, PAGE);
    ASSERT_TRUE(active());
    ASSERT_NE(web(), nullptr);
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    EXPECT_EQ(panel->size(), frame.size());
    EXPECT_EQ(web()->loads, QList<QUrl>{QUrl(PAGE)});
    const int top = MobileStageWebViewStyle::standard().headerHeight;
    EXPECT_EQ(web()->viewPort(), QRect(0, top, frame.width(), frame.height() - top));
    EXPECT_EQ(web()->stage(), &frame);
    EXPECT_TRUE(mobile::MobileAccessLayer::manager().webViewVisible);
    EXPECT_EQ(count(CALCULATE), 1);

    RecordingStageWebView* first = web();
    send(Names::SHOW_WEB_VIEW, PAGE + QStringLiteral("?second"));
    EXPECT_EQ(web(), first);
    EXPECT_EQ(web()->loads.size(), 2);
    EXPECT_EQ(web()->loads.last(), QUrl(PAGE + QStringLiteral("?second")));
    EXPECT_EQ(count(CALCULATE), 2);

    panel->closeButton()->click();
    EXPECT_EQ(count(Names::HIDE_WEB_VIEW), 1);
    EXPECT_FALSE(active());
    EXPECT_EQ(mediator->nativeWeb(), nullptr);
    EXPECT_FALSE(mobile::MobileAccessLayer::manager().webViewVisible);
    EXPECT_EQ(count(CALCULATE), 3);
    EXPECT_EQ(panel->x(), frame.width());
    EXPECT_FALSE(panel->isVisibleTo(&frame));
    // Hidden plain pages leave the inactivity timer alone.
    EXPECT_EQ(count(InfraControlNotificationNames::START_INACTIVITY_TIMER), 0);
}

// The page is drawn above the whole stage, so while the help overlay shows
// (on a first start into an external webcast, before or after the page
// opened) the page is taken away and the overlay lies on top; a tap on the
// overlay hides it and the page comes back over the panel.
TEST_F(StageWebViewTest, HelpOverlayLiesAboveThePage)
{
    auto* help = new helpScreen::HelpScreenView(&frame);
    help->initialize();
    help->setGeometry(frame.rect());
    helpScreen::HelpScreenViewMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), help);
    QImage picture(400, 300, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    const helpScreen::HelpScreenPages pages{helpScreen::HelpScreenItemData(picture)};
    const int top = MobileStageWebViewStyle::standard().headerHeight;
    const QRect underHeader(0, top, frame.width(), frame.height() - top);
    const auto tapHelp = [&] {
        QWidget* pages = help->pagedList()->view()->viewport();
        QWidget* top = frame.window();
        const QPoint at = pages->mapTo(top, pages->rect().center());
        QWidget* hit = top->childAt(at);
        ASSERT_EQ(hit, pages) << "the help overlay lies on top, not " << (hit ? hit->metaObject()->className() : "nothing") << " " << (hit ? qPrintable(hit->objectName()) : "");
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, at));
        frames();
    };
    for (const bool helpFirst : {false, true}) {
        SCOPED_TRACE(helpFirst ? "help, then the page" : "the page, then help");
        if (!helpFirst) {
            send(Names::SHOW_WEB_VIEW, PAGE);
            ASSERT_NE(web(), nullptr);
            EXPECT_EQ(web()->viewPort(), underHeader);
        }
        send(helpScreen::HelpScreenNotificationNames::SHOW_HELP_SCREEN, pages);
        frames();
        ASSERT_EQ(help->currentState(), helpScreen::HelpScreenConstants::DISPLAYED_STATE);
        if (helpFirst)
            send(Names::SHOW_WEB_VIEW, PAGE);
        ASSERT_NE(web(), nullptr);
        EXPECT_EQ(web()->loads.last(), QUrl(PAGE));
        EXPECT_TRUE(web()->viewPort().isEmpty()) << "the page would cover the help";
        tapHelp();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(help->currentState(), helpScreen::HelpScreenConstants::HIDDEN_STATE);
        EXPECT_EQ(web()->viewPort(), underHeader);
        send(Names::HIDE_WEB_VIEW);
        frames();
    }
}

// Two addresses before the slide ends: only the second loads; an address
// the gate refuses, or that is no web page, never loads nor shows the panel.
TEST_F(StageWebViewTest, OnlyTheLastAddressBeforeTheSlideEndsLoads)
{
    send(Names::SHOW_WEB_VIEW, QStringLiteral("javascript:alert(1)"));
    EXPECT_FALSE(active());
    EXPECT_EQ(count(CALCULATE), 0);

    platform::ui::Effect::setZeroDuration(false);
    send(Names::SHOW_WEB_VIEW, PAGE);
    send(Names::SHOW_WEB_VIEW, PAGE + QStringLiteral("?second"));
    EXPECT_EQ(mediator->nativeWeb(), nullptr);
    clock.advance(MobileStageWebViewStyle::standard().slideMs + 100);
    ASSERT_NE(web(), nullptr);
    EXPECT_EQ(web()->loads, QList<QUrl>{QUrl(PAGE + QStringLiteral("?second"))});

    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "mailto:a@example.com"}) {
        send(Names::SHOW_WEB_VIEW, QString::fromLatin1(refused));
        EXPECT_EQ(web()->loads.size(), 1) << refused;
    }
}

// Notifications that come before the panel exists, or a hide while hidden:
// nothing breaks; the hide still forgets the remembered call and tells the
// webcast.
TEST_F(StageWebViewTest, HideWhileHiddenForgetsTheRememberedCall)
{
    const auto cached = facade->retrieveProxyAs<infra::CachedGetFileMethodProxyI>(
        infra::InfraModelProxiesNames::CACHED_GET_FILE_PROXY);
    int calls = 0;
    cached->cacheMethod([&] { ++calls; });
    send(Names::HIDE_WEB_VIEW);
    EXPECT_FALSE(active());
    EXPECT_EQ(count(CALCULATE), 1);
    cached->callLastMethod();
    EXPECT_EQ(calls, 1);
}

// "Open in browser" after a page that no remembered get-file call led to
// opens the page shown, and the remembered call is not made again; while
// the flag is set further pages go outside too and the panel stays; hiding
// clears the flag.
TEST_F(StageWebViewTest, OpenInBrowserOpensThePageShown)
{
    const auto cached = facade->retrieveProxyAs<infra::CachedGetFileMethodProxyI>(
        infra::InfraModelProxiesNames::CACHED_GET_FILE_PROXY);
    int fileCalls = 0;
    cached->cacheMethod([&] { ++fileCalls; });
    send(Names::SHOW_WEB_VIEW, PAGE);
    pressOpenInBrowser();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].url, PAGE);
    EXPECT_EQ(fileCalls, 1); // not replayed
    EXPECT_TRUE(mediator->openExternally());
    EXPECT_TRUE(active());

    send(Names::SHOW_WEB_VIEW, PAGE + QStringLiteral("?next"));
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[1].url, PAGE + QStringLiteral("?next"));
    EXPECT_EQ(web()->loads.size(), 1);

    send(Names::HIDE_WEB_VIEW);
    EXPECT_FALSE(mediator->openExternally());
    send(Names::SHOW_WEB_VIEW, PAGE);
    EXPECT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(web()->loads.size(), 1);
}

// A course page's address may serve once: "Open in browser" makes the call
// that led to the page again, and the page of its answer opens outside while
// the panel keeps the page it shows; each press asks anew. Once another call
// is remembered, the page shown opens as it is.
TEST_F(StageWebViewTest, OpenInBrowserAsksAgainForACoursePage)
{
    const auto cached = facade->retrieveProxyAs<infra::CachedGetFileMethodProxyI>(
        infra::InfraModelProxiesNames::CACHED_GET_FILE_PROXY);
    int pageCalls = 0;
    // As the course page does: its answer names the page, then shows it.
    const auto answer = [&] {
        const QString page = PAGE + QStringLiteral("?once=") + QString::number(++pageCalls);
        cached->setLastMethodPage(page);
        send(Names::SHOW_WEB_VIEW, page);
    };
    cached->cacheMethod(answer);
    ASSERT_TRUE(active());
    ASSERT_EQ(web()->loads, QList<QUrl>{QUrl(PAGE + QStringLiteral("?once=1"))});

    pressOpenInBrowser();
    EXPECT_EQ(pageCalls, 2);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].url, PAGE + QStringLiteral("?once=2"));
    EXPECT_EQ(web()->loads.size(), 1);
    EXPECT_TRUE(active());

    pressOpenInBrowser();
    EXPECT_EQ(pageCalls, 3);
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[1].url, PAGE + QStringLiteral("?once=3"));

    int fileCalls = 0;
    cached->cacheMethod([&] { ++fileCalls; });
    pressOpenInBrowser();
    EXPECT_EQ(fileCalls, 1);
    EXPECT_EQ(pageCalls, 3);
    ASSERT_EQ(browser.opened.size(), 3);
    EXPECT_EQ(browser.opened[2].url, PAGE + QStringLiteral("?once=1"));

    // Hidden, the call is forgotten with the page it led to.
    send(Names::HIDE_WEB_VIEW);
    EXPECT_TRUE(cached->lastMethodPage().isEmpty());
}

// The quiz page: the log-off stops, the page loads from the dynamic content
// address, and its first message is answered with the configuration and
// the payload, then acknowledged; the same title again is acknowledged only.
TEST_F(StageWebViewTest, QuizPageIsConfiguredOnceAndAcknowledgedEveryTick)
{
    survey(true, 41);
    EXPECT_EQ(count(InfraControlNotificationNames::STOP_INACTIVITY_TIMER), 1);
    ASSERT_NE(web(), nullptr);
    ASSERT_EQ(web()->loads.size(), 1);
    const QString quiz = web()->loads[0].toString();
    EXPECT_TRUE(quiz.startsWith(DYNAMIC + QStringLiteral("/Html5SurveyQuiz/#/?rand=0."))) << quiz.toStdString();
    EXPECT_TRUE(panel->surveyMode());
    EXPECT_FALSE(panel->openInBrowserBtn()->isVisibleTo(panel));

    clock.advance(MobileStageWebViewMediator::POLL_MS); // no title yet
    EXPECT_TRUE(web()->calls.isEmpty());

    pageSays(message({{"method", "pendingInit"}}));
    ASSERT_EQ(callNames(), (QStringList{"invokeJS configure", "invokeJS preInit", "dataAck"}));
    for (int i : {0, 1})
        EXPECT_EQ(web()->calls[i].origin, DYNAMIC);
    const QJsonObject config = QJsonDocument::fromJson(web()->calls[0].arguments.at(1).toString().toUtf8()).object();
    const QJsonObject expected{{"jSessionID", "JSESSION-4"}, {"clientID", "CLIENT-9"}, {"endPoint", DYNAMIC},
                               {"eid", 777},                {"ticket", "TICKET-1"},   {"locale", "en_US"},
                               {"userPk", "UserPK(5)"},     {"locationPk", ""},       {"sessionSufffix", 3},
                               {"visitorViewMode", false},  {"subEnvPk", "EVT_1"}};
    EXPECT_EQ(config, expected);
    EXPECT_EQ(web()->calls[1].arguments.at(1).toString(), QStringLiteral("{\"activityId\":41,\"isQuiz\":true}"));

    clock.advance(MobileStageWebViewMediator::POLL_MS);
    clock.advance(MobileStageWebViewMediator::POLL_MS);
    EXPECT_EQ(callNames(), (QStringList{"invokeJS configure", "invokeJS preInit", "dataAck", "dataAck", "dataAck"}));

    // Not JSON, or a method nobody knows: acknowledged, nothing else.
    pageSays(QStringLiteral("Loading…"));
    pageSays(message({{"method", "somethingElse"}}));
    EXPECT_EQ(web()->calls.size(), 7);
    EXPECT_EQ(web()->calls.last().name, QStringLiteral("dataAck"));
}

// A page that is not on the dynamic content origin (the quiz page moved
// elsewhere) is acknowledged but gets neither the session's keys nor the
// payload.
TEST_F(StageWebViewTest, PageOfAnotherOriginGetsNoKeys)
{
    survey();
    const auto elsewhere = platform::runtime::AddressGate::admit(QStringLiteral("https://elsewhere.example/quiz"));
    web()->loadURL(*elsewhere);
    pageSays(message({{"method", "pendingInit"}}));
    EXPECT_EQ(callNames(), QStringList{"dataAck"});
    // Same host, another port: another origin.
    web()->loadURL(*platform::runtime::AddressGate::admit(QStringLiteral("https://dyn.example:8443/Html5SurveyQuiz/")));
    pageSays(message({{"method", "pendingInit"}, {"n", 2}}));
    EXPECT_EQ(callNames(), (QStringList{"dataAck", "dataAck"}));
}

// The three ways out of the quiz page all end the survey and restart the
// inactivity timer once: the page's close message, its next-activity
// message and the close control. None acknowledges at the tick that hid.
TEST_F(StageWebViewTest, EveryWayOutOfTheQuizRestartsTheInactivityTimer)
{
    const struct {
        const char* name;
        std::function<void()> leave;
        int hides; // HIDE_WEB_VIEW posted
        bool next;
    } ways[] = {
        {"close message", [this] { pageSays(message({{"method", "closePopupHandler"}})); }, 1, false},
        {"next activity",
         [this] {
             pageSays(message({{"method", "sendNotification"},
                                 {"data", QJsonObject{{"name", "GO_TO_NEXT_ACTIVITY"}, {"body", 41}}}}));
         },
         0, true},
        {"close control", [this] { panel->closeButton()->click(); }, 1, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        sent.clear();
        survey();
        ASSERT_NE(web(), nullptr);
        way.leave();
        EXPECT_FALSE(active());
        EXPECT_EQ(mediator->nativeWeb(), nullptr);
        EXPECT_FALSE(mediator->isPolling());
        EXPECT_EQ(count(InfraControlNotificationNames::START_INACTIVITY_TIMER), 1);
        EXPECT_EQ(count(Names::HIDE_WEB_VIEW), way.hides);
        EXPECT_EQ(count(GO_TO_NEXT), way.next ? 1 : 0);
        // Polling stopped with the hide: later ticks do nothing.
        clock.advance(3 * MobileStageWebViewMediator::POLL_MS);
        EXPECT_EQ(count(InfraControlNotificationNames::START_INACTIVITY_TIMER), 1);
    }
}

// The next-activity message hands on the page's activity id; one without a
// readable id hides all the same and sends nothing on; another name does
// nothing but the acknowledgement.
TEST_F(StageWebViewTest, NextActivityCarriesThePagesId)
{
    std::optional<double> body;
    facade->registerObserver(attendee::courseOverview::CourseOverviewNotificationNames::GO_TO_NEXT_ACTIVITY, this,
                             [&](double id) { body = id; });
    survey();
    pageSays(message({{"method", "sendNotification"}, {"data", QJsonObject{{"name", "OTHER"}, {"body", 1}}}}));
    EXPECT_TRUE(active());
    EXPECT_EQ(callNames(), QStringList{"dataAck"});
    pageSays(message({{"method", "sendNotification"}, {"data", QJsonObject{{"name", "GO_TO_NEXT_ACTIVITY"}, {"body", "52"}}}}));
    EXPECT_EQ(body, 52.0);

    body.reset();
    survey();
    pageSays(message({{"method", "sendNotification"}, {"data", QJsonObject{{"name", "GO_TO_NEXT_ACTIVITY"}}}}));
    EXPECT_FALSE(active());
    EXPECT_FALSE(body.has_value());
}

// "restartMe" loads the reload page without an acknowledgement and polling
// goes on; a second quiz while one is shown loads an empty page first, so
// that the new address (differing in its fragment alone) loads anew, and
// keeps one poll.
TEST_F(StageWebViewTest, RestartAndSecondQuizReload)
{
    survey();
    pageSays(message({{"method", "restartMe"}}));
    EXPECT_TRUE(web()->calls.isEmpty());
    EXPECT_EQ(web()->loads.last(), QUrl(DYNAMIC + QStringLiteral("/Html5SurveyQuiz/reloadQuiz.html")));
    EXPECT_TRUE(mediator->isPolling());
    clock.advance(MobileStageWebViewMediator::POLL_MS);
    EXPECT_EQ(callNames(), QStringList{"dataAck"});

    web()->steps.clear();
    web()->calls.clear();
    survey(false, 7);
    ASSERT_EQ(web()->steps.size(), 2);
    EXPECT_EQ(web()->steps[0], QStringLiteral("load about:blank"));
    EXPECT_TRUE(web()->steps[1].startsWith(QStringLiteral("load ") + DYNAMIC + QStringLiteral("/Html5SurveyQuiz/#/?rand=")));
    clock.advance(MobileStageWebViewMediator::POLL_MS);
    EXPECT_EQ(callNames(), QStringList{"dataAck"}); // one tick handler
    // A plain page after the quiz: the survey is not over until the panel hides.
    send(Names::SHOW_WEB_VIEW, PAGE);
    EXPECT_FALSE(panel->surveyMode());
    send(Names::HIDE_WEB_VIEW);
    EXPECT_EQ(count(InfraControlNotificationNames::START_INACTIVITY_TIMER), 1);
}

} // namespace
} // namespace vx::common::mobileStageWebView
