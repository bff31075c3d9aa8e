// The quiz page's bridge on the real browser engine, against the sample
// server's stand-in for the platform's quiz page, which keeps what it was
// told in the state of the titles it writes.
#include "SampleServer.h"
#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/model/proxies/InitInfoProxy.h"
#include "common/mobileStageWebView/MobileStageWebviewNotificationNames.h"
#include "common/mobileStageWebView/view/MobileStageWebView.h"
#include "common/mobileStageWebView/view/MobileStageWebViewMediator.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/logging/Log.h"
#include "platform/mvc/ClientContext.h"
#include "platform/ui/Effect.h"
#include "platform/web/engine/WebEngineStageWebView.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"
#include "testsupport/SpinUntil.h"
#include "testsupport/ScopedDevice.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <gtest/gtest.h>

namespace vx::common::mobileStageWebView {
namespace {

using attendee::quizSurvey::ShowQuizSurveyPayload;
using Names = MobileStageWebviewNotificationNames;
using platform::web::StageWebView;
using platform::web::StageWebViews;

struct Logged : platform::logging::LogTarget {
    QStringList lines;
    void logEvent(const platform::logging::LogEvent& event) override { lines << event.message; }
};

class StageWebViewEngineTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    static void SetUpTestSuite()
    {
        // The engine's sandbox cannot start for root, as in containers; and
        // there is no GPU under the offscreen platform.
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    }
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        ASSERT_TRUE(server.listen());
        previous = facade->context().get<StageWebViews>().setFactory(
            [] { return std::make_unique<platform::web::WebEngineStageWebView>(); });
        platform::ui::Effect::setZeroDuration(true);
        platform::logging::Log::addTarget(logged);
        infra::SessionRecord session;
        session.insert(QStringLiteral("kestrovaDynamicURL"), server.baseUrl());
        session.insert(QStringLiteral("ticket"), QStringLiteral("TICKET-'\"\\-1"));
        session.insert(QStringLiteral("userPK"), QStringLiteral("UserPK(5)"));
        session.insert(QStringLiteral("language"), QStringLiteral("en"));
        session.insert(QStringLiteral("country"), QStringLiteral("US"));
        session.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        auto info = std::make_shared<flashproxy::InitInfo>();
        info->clientId = QStringLiteral("CLIENT-9");
        facade->registerProxy(std::make_shared<infra::InitInfoProxy>(info));
        // The shell's facts live in the context the test's facade points at.
        mobile::MobileAccessLayer::manager().useContext(facade->sharedContext());
        mobile::MobileAccessLayer::manager().jSessionID() = QStringLiteral("JSESSION-4");
        const auto& next = attendee::courseOverview::CourseOverviewNotificationNames::GO_TO_NEXT_ACTIVITY;
        facade->registerObserver(next, this, [this, &next](double id) {
            sent << next.name();
            nextActivity = id;
        });
        for (const QString& name : QStringList{Names::HIDE_WEB_VIEW, infra::InfraControlNotificationNames::START_INACTIVITY_TIMER})
            facade->registerObserver(name, this, [this](const platform::mvc::Notification& n) { sent << n.getName(); });
        stage.resize(1200, 800);
        stage.show();
        panel = new MobileStageWebView(&stage);
        panel->initialize();
        mediator = MobileStageWebViewMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), panel);
    }
    void TearDown() override
    {
        facade->resetFacade();
        mobile::MobileAccessLayer::manager().reset();
        platform::logging::Log::removeTarget(logged);
        platform::ui::Effect::setZeroDuration(false);
        facade->context().get<StageWebViews>().setFactory(std::move(previous));
    }

    // The state the page last wrote into its title.
    QJsonObject pageState() const
    {
        const StageWebView* web = mediator->nativeWeb();
        if (!web)
            return {};
        return QJsonDocument::fromJson(web->title().toUtf8()).object().value(QStringLiteral("state")).toObject();
    }
    bool pageStateIs(const std::function<bool(const QJsonObject&)>& condition)
    {
        return test::spinUntil([&] { return condition(pageState()); });
    }
    static bool configured(const QJsonObject& state)
    {
        return state.value(QStringLiteral("configured")).toBool() && state.value(QStringLiteral("acks")).toInt() >= 1;
    }
    void pageDoes(const char* function)
    {
        ASSERT_NE(mediator->nativeWeb(), nullptr);
        mediator->nativeWeb()->runPageFunction(QString::fromLatin1(function));
    }

    std::shared_ptr<infra::ApplicationFacade> facade = infra::ApplicationFacade::getInstance();
    sampleserver::SampleServer server;
    StageWebViews::Factory previous;
    std::shared_ptr<Logged> logged = std::make_shared<Logged>();
    QWidget stage;
    QPointer<MobileStageWebView> panel;
    std::shared_ptr<MobileStageWebViewMediator> mediator;
    QStringList sent;
    std::optional<double> nextActivity;
};

// The page asks to be set up and gets the session's configuration and the
// payload as the very JSON texts, quotes and backslashes intact; its
// acknowledgements follow; finishing hands the activity on, hides the panel
// and restarts the inactivity timer.
TEST_F(StageWebViewEngineTest, QuizPageIsSetUpAndFinishes)
{
    facade->sendNotification(Names::SHOW_SURVEY, ShowQuizSurveyPayload(true, 41));
    ASSERT_TRUE(pageStateIs(configured)) << mediator->nativeWeb()->title().toStdString();
    const QJsonObject state = pageState();
    const QJsonObject config = state.value(QStringLiteral("config")).toObject();
    // Numbers the session lacks go over as null.
    EXPECT_EQ(QJsonDocument(config).toJson(), QJsonDocument(mediator->configuration()).toJson());
    EXPECT_EQ(config.value(QStringLiteral("ticket")).toString(), QStringLiteral("TICKET-'\"\\-1"));
    EXPECT_EQ(config.value(QStringLiteral("endPoint")).toString(), server.baseUrl());
    EXPECT_EQ(config.value(QStringLiteral("jSessionID")).toString(), QStringLiteral("JSESSION-4"));
    EXPECT_EQ(config.value(QStringLiteral("clientID")).toString(), QStringLiteral("CLIENT-9"));
    EXPECT_EQ(state.value(QStringLiteral("payload")).toObject(), (QJsonObject{{"isQuiz", true}, {"activityId", 41}}));
    // Acknowledged every second while a title is there.
    const int acks = state.value(QStringLiteral("acks")).toInt();
    ASSERT_TRUE(pageStateIs([&](const QJsonObject& s) { return s.value(QStringLiteral("acks")).toInt() > acks; }));

    pageDoes("finish");
    ASSERT_TRUE(test::spinUntil([&] { return nextActivity.has_value(); }));
    EXPECT_EQ(*nextActivity, 41.0);
    EXPECT_EQ(mediator->nativeWeb(), nullptr);
    EXPECT_EQ(panel->currentState(), MobileStageWebView::OFFLINE);
    EXPECT_EQ(sent.count(infra::InfraControlNotificationNames::START_INACTIVITY_TIMER), 1);
    EXPECT_FALSE(mediator->isPolling());
}

// The quiz page loaded from another origin (here the same server named
// "localhost") asks to be set up too: it is acknowledged but learns nothing
// of the session.
TEST_F(StageWebViewEngineTest, PageOfAnotherOriginLearnsNothing)
{
    facade->sendNotification(Names::SHOW_SURVEY, ShowQuizSurveyPayload(false, 7));
    ASSERT_TRUE(pageStateIs(configured));
    const QString other = server.baseUrl().replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"))
                        + QStringLiteral("/Html5SurveyQuiz/");
    ASSERT_TRUE(mediator->nativeWeb()->loadURL(*platform::runtime::AddressGate::admit(other)));
    ASSERT_TRUE(pageStateIs([&](const QJsonObject& s) {
        return mediator->nativeWeb()->location().host() == QLatin1String("localhost")
            && s.value(QStringLiteral("acks")).toInt() >= 2;
    })) << mediator->nativeWeb()->title().toStdString();
    const QJsonObject state = pageState();
    EXPECT_FALSE(state.value(QStringLiteral("configured")).toBool());
    EXPECT_TRUE(state.value(QStringLiteral("config")).isNull());
    EXPECT_TRUE(state.value(QStringLiteral("payload")).isNull());
    EXPECT_FALSE(logged->lines.filter(QStringLiteral("not on the content origin")).isEmpty());
}

// Starting again loads the reload page, which comes back to the quiz page;
// polling went on, so the new page is set up anew. Closing hides the panel
// through HIDE_WEB_VIEW and restarts the inactivity timer.
TEST_F(StageWebViewEngineTest, QuizPageRestartsAndCloses)
{
    facade->sendNotification(Names::SHOW_SURVEY, ShowQuizSurveyPayload(true, 41));
    ASSERT_TRUE(pageStateIs(configured));
    const QString firstLoad = pageState().value(QStringLiteral("load")).toString();
    pageDoes("restart");
    ASSERT_TRUE(pageStateIs([&](const QJsonObject& s) {
        return configured(s) && s.value(QStringLiteral("load")).toString() != firstLoad;
    })) << mediator->nativeWeb()->title().toStdString();

    pageDoes("closeQuiz");
    ASSERT_TRUE(test::spinUntil([&] { return sent.contains(Names::HIDE_WEB_VIEW); }));
    EXPECT_EQ(mediator->nativeWeb(), nullptr);
    EXPECT_EQ(sent.count(infra::InfraControlNotificationNames::START_INACTIVITY_TIMER), 1);
    EXPECT_FALSE(nextActivity.has_value());
}

} // namespace
} // namespace vx::common::mobileStageWebView
