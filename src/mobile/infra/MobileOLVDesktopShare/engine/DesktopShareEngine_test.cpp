// The desktop-sharing viewer on the real browser engine, against the sample
// server's viewer page.
#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/WebcastCuePointsProxy.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopShareCommand.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopShareStageWebView.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharingMediator.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Event.h"
#include "platform/web/engine/WebEngineStageWebView.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "SampleServer.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/SpinUntil.h"
#include "testsupport/TestContext.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace vx::mobile {
namespace {

using attendee::webcast::KestrovaWebcastNotificationNames;
using attendee::webcast::WebcastPeerHooks;
using attendee::webcast::WebcastSubCommands;
using platform::web::StageWebView;
using platform::web::StageWebViews;

class DesktopShareEngineTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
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
        context->get<StageWebViews>().setFactory(
            [] { return std::make_unique<platform::web::WebEngineStageWebView>(); });
        // The viewer's part of the webcast location's start-up, as the
        // location starts it.
        registerDesktopShare(facade->context());
        const auto command = facade->context().get<WebcastSubCommands>().find(WebcastSubCommands::OLVDesktopShare);
        facade->registerCommand(KestrovaWebcastNotificationNames::START_UP, command);
        facade->sendNotification(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(nullptr));
        stage.resize(1200, 800);
        stage.show();
        infra::PopupCommand::setPopupHost(&stage);
    }
    void TearDown() override
    {
        facade->resetFacade();
        freshViewer();
        infra::PopupCommand::setPopupHost(nullptr);
    }
    // The hook the webcast finds under the name.
    void hook(const QString& name, const QString& value)
    {
        const auto* found = facade->retrieveProviderAs<WebcastPeerHooks::Hook>(name);
        ASSERT_NE(found, nullptr) << qPrintable(name);
        (*found)(value);
    }
    // A viewer without a page in place of the context's; its web view goes.
    void freshViewer() { context->put(std::make_shared<MobileOLVDesktopShareStageWebView>()); }
    StageWebView& web() { return MobileOLVDesktopShareStageWebView::of(*context).stageWebView(); }
    bool titled(const QString& title)
    {
        return test::spinUntil([&] { return web().title() == title; });
    }

    // A server time as a stream's cue point carries it.
    static player::CuePoint serverNowTime(double time)
    {
        auto parameters = std::make_shared<platform::amf::Object>();
        parameters->dynamic = true;
        parameters->setMember(QStringLiteral("serverNowTime"), platform::amf::Value(time));
        player::CuePoint cue;
        cue.type = QStringLiteral("event");
        cue.name = QStringLiteral("ServerNowTime");
        cue.parameters = platform::amf::Value(parameters);
        return cue;
    }
    QString viewerAddress() const
    {
        return server.baseUrl() + QStringLiteral("/static/webcasts/desktopshare/viewer.html?session=7");
    }

    // The facade's context for this test: the real engine's web views.
    vx::testsupport::TestContext context;
    std::shared_ptr<infra::ApplicationFacade> facade = infra::ApplicationFacade::getInstance();
    sampleserver::SampleServer server;
    QWidget stage;
};

// Each live state hands the address over again: the page loads once, then
// follows every server time in its own address, never reloading; a time that
// is not a number never reaches it.
TEST_F(DesktopShareEngineTest, LoadsOnceAndFollowsServerTime)
{
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        freshViewer();
        platform::runtime::RunningDevice::setIsPhone(phone);
        int pageLoads = 0;
        QObject::connect(&web(), &StageWebView::loadStarted, &stage, [&] { ++pageLoads; });
        const QString viewer = viewerAddress();
        hook(WebcastPeerHooks::INITIALIZE_OLV_DESKTOP_SHARE, viewer);
        hook(WebcastPeerHooks::INITIALIZE_OLV_DESKTOP_SHARE, viewer);
        ASSERT_TRUE(titled(QStringLiteral("Desktop share viewer")));

        hook(WebcastPeerHooks::SET_DESKTOP_SHARE_SYNC, QStringLiteral("1700000000123"));
        ASSERT_TRUE(titled(QStringLiteral("ssc=1700000000123 changes=1")));
        hook(WebcastPeerHooks::INITIALIZE_OLV_DESKTOP_SHARE, viewer);
        hook(WebcastPeerHooks::SET_DESKTOP_SHARE_SYNC, QStringLiteral("1\";document.title='spliced';\""));
        hook(WebcastPeerHooks::SET_DESKTOP_SHARE_SYNC, QStringLiteral("1700000002123"));
        ASSERT_TRUE(titled(QStringLiteral("ssc=1700000002123 changes=2")));

        EXPECT_EQ(pageLoads, 1);
        const QString page = phone ? viewer + QStringLiteral("&zoom=85") : viewer;
        EXPECT_EQ(web().location().toString(), page + QStringLiteral("#ssc=1700000002123"));
        // Preloaded out of sight, over the application.
        EXPECT_EQ(web().stage(), &stage);
        EXPECT_TRUE(web().viewPort().isEmpty());
    }
}

// The webcast's own model and cue points drive it: every live state hands
// the viewer address over, the stream's server times follow.
TEST_F(DesktopShareEngineTest, WebcastModelAndCuePointsDriveTheViewer)
{
    using namespace attendee::webcast;
    auto model = std::make_shared<KestrovaWebcastProxy>();
    facade->registerProxy(model);
    platform::ui::EventDispatcher source;
    auto cuePoints = WebcastCuePointsProxy::create(&source);
    facade->registerProxy(cuePoints);
    int pageLoads = 0;
    QObject::connect(&web(), &StageWebView::loadStarted, &stage, [&] { ++pageLoads; });

    auto live = std::make_shared<flashproxy::event::LiveStateFDTO>();
    live->status = QStringLiteral("STARTED");
    live->mediaType = QStringLiteral("APPDEMO_OLV");
    live->desktopShareUrl = viewerAddress();
    model->setLiveState(live);
    model->setLiveState(live);
    ASSERT_TRUE(titled(QStringLiteral("Desktop share viewer")));
    cuePoints->processCuePointObject(serverNowTime(1700000000123.0));
    ASSERT_TRUE(titled(QStringLiteral("ssc=1700000000123 changes=1")));
    model->setLiveState(live);
    cuePoints->processCuePointObject(serverNowTime(1700000004123.0));
    ASSERT_TRUE(titled(QStringLiteral("ssc=1700000004123 changes=2")));
    EXPECT_EQ(pageLoads, 1);
}

} // namespace
} // namespace vx::mobile
