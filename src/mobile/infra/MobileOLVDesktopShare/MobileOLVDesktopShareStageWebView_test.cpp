#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/PopupPayloads.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopShareCommand.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopShareStageWebView.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharingMediator.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharingNotificationNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/web/RecordingStageWebView.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/TestContext.h"

#include <gtest/gtest.h>

namespace vx::mobile {
namespace {

using platform::runtime::RunningDevice;
using platform::web::RecordingStageWebView;

// A fresh viewer on a recording web view, on a tablet unless a case says
// phone, in a context of the test's own (the facade's too).
class StageWebViewTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    vx::testsupport::TestContext context;
    StageWebViewTest()
    {
        context->get<platform::web::StageWebViews>().setFactory(
            [] { return std::make_unique<RecordingStageWebView>(); });
    }
    // A new viewer in place of the one the case used so far.
    void freshViewer() { context->put(std::make_shared<MobileOLVDesktopShareStageWebView>()); }
    MobileOLVDesktopShareStageWebView& viewer() { return MobileOLVDesktopShareStageWebView::of(*context); }
    RecordingStageWebView& web() { return static_cast<RecordingStageWebView&>(viewer().stageWebView()); }
    QStringList loads()
    {
        QStringList list;
        for (const QUrl& url : web().loads)
            list << url.toString(QUrl::FullyEncoded);
        return list;
    }
};

struct AddressCase {
    const char* name;
    bool phone;
    const char* given;
    const char* loaded;
};

// The page address: unchanged on a tablet; on a phone the zoom joins the
// query, or starts one, and never lands in the fragment.
TEST_F(StageWebViewTest, PageAddressPerDevice)
{
    const AddressCase cases[] = {
        {"tablet keeps the address", false, "https://share.example/olv/viewer.html?session=7",
         "https://share.example/olv/viewer.html?session=7"},
        {"phone joins the query", true, "https://share.example/olv/viewer.html?session=7",
         "https://share.example/olv/viewer.html?session=7&zoom=85"},
        {"phone without a query starts one", true, "http://share.example/olv/viewer.html",
         "http://share.example/olv/viewer.html?zoom=85"},
        {"phone keeps the fragment after the query", true, "https://share.example/viewer#top",
         "https://share.example/viewer?zoom=85#top"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshViewer();
        RunningDevice::setIsPhone(c.phone);
        viewer().initializeOLVDesktopShare(QString::fromLatin1(c.given));
        EXPECT_EQ(loads(), QStringList{QString::fromLatin1(c.loaded)});
        EXPECT_EQ(viewer().pageAddress().toString(QUrl::FullyEncoded), QString::fromLatin1(c.loaded));
        // Preloaded out of sight.
        EXPECT_TRUE(web().viewPort().isEmpty());
    }
}

// Only web pages load in the viewer: no script, file, data or other scheme,
// and no address without a scheme and host.
TEST_F(StageWebViewTest, OnlyHttpAndHttpsAddressesLoad)
{
    for (const char* refused : {"javascript:alert(document.cookie)", "file:///etc/passwd", "data:text/html,<b>x</b>",
                                "ftp://share.example/viewer", "mailto:someone@share.example", "viewer.html",
                                "http:///no-host", ""}) {
        SCOPED_TRACE(refused);
        viewer().initializeOLVDesktopShare(QString::fromLatin1(refused));
        EXPECT_TRUE(web().loads.isEmpty());
        EXPECT_TRUE(viewer().pageAddress().isEmpty());
    }
    // A refused address does not count as loaded: a good one after it loads.
    viewer().initializeOLVDesktopShare(QStringLiteral("HTTPS://share.example/viewer"));
    EXPECT_EQ(web().loads.size(), 1);
}

// Every live state hands the address over again; the page loads once per
// different address, on a phone too.
TEST_F(StageWebViewTest, SameAddressLoadsOnce)
{
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        freshViewer();
        RunningDevice::setIsPhone(phone);
        const QString first = QStringLiteral("https://share.example/viewer?s=1");
        viewer().initializeOLVDesktopShare(first);
        viewer().initializeOLVDesktopShare(first);
        viewer().initializeOLVDesktopShare(QString());
        viewer().initializeOLVDesktopShare(first);
        EXPECT_EQ(web().loads.size(), 1);
        viewer().initializeOLVDesktopShare(QStringLiteral("https://share.example/viewer?s=2"));
        EXPECT_EQ(web().loads.size(), 2);
    }
}

// The server time reaches the page as the fragment of the page's own
// address (with the phone's zoom), set through the view.
TEST_F(StageWebViewTest, SyncMovesThePageToItsOwnAddressWithTheTime)
{
    RunningDevice::setIsPhone(true);
    viewer().initializeOLVDesktopShare(QStringLiteral("https://share.example/viewer?s=1"));
    viewer().setSync(QStringLiteral("1700000000123"));
    viewer().setSync(QStringLiteral("1700000002123"));
    EXPECT_EQ(loads(), QStringList({"https://share.example/viewer?s=1&zoom=85",
                                    "https://share.example/viewer?s=1&zoom=85#ssc=1700000000123",
                                    "https://share.example/viewer?s=1&zoom=85#ssc=1700000002123"}));
    EXPECT_EQ(viewer().syncValue(), QStringLiteral("1700000002123"));
}

// A server time that is not digits alone never reaches the page: it could
// otherwise change the page's address or run in it.
TEST_F(StageWebViewTest, SyncTakesDigitsOnly)
{
    viewer().initializeOLVDesktopShare(QStringLiteral("https://share.example/viewer"));
    viewer().setSync(QStringLiteral("42"));
    for (const char* bad : {"42\";alert(1);\"", "\"+document.cookie+\"", "12#x", "-5", "1.5e3", " 42", "42 ", "",
                            "\xd9\xa4\xd9\xa2"}) {
        SCOPED_TRACE(bad);
        viewer().setSync(QString::fromUtf8(bad));
        EXPECT_EQ(web().loads.size(), 2);
        EXPECT_EQ(viewer().syncValue(), QStringLiteral("42"));
    }
}

// Server times come in any live webcast; without a viewer page nothing loads.
TEST_F(StageWebViewTest, SyncWithoutPageLoadsNothing)
{
    viewer().setSync(QStringLiteral("1700000000123"));
    EXPECT_TRUE(web().loads.isEmpty());
    EXPECT_EQ(viewer().syncValue(), QStringLiteral("1700000000123"));
    // The page loaded later starts plain; the next time reaches it.
    viewer().initializeOLVDesktopShare(QStringLiteral("https://share.example/viewer"));
    EXPECT_EQ(loads(), QStringList{"https://share.example/viewer"});
}

// The viewer joins the webcast location's start-up; while the location stays,
// the webcast finds the popup's class and the hooks by which its model and cue
// points drive the viewer, and after it leaves none of them.
TEST_F(StageWebViewTest, TheLocationsStartUpConnectsTheWebcast)
{
    using namespace attendee::webcast;
    const auto facade = infra::ApplicationFacade::getInstance();
    platform::mvc::ClientContext built;
    registerDesktopShare(built);
    const auto command = built.get<WebcastSubCommands>().find(WebcastSubCommands::OLVDesktopShare);
    ASSERT_EQ(command.name(), QString::fromLatin1(MobileOLVDesktopShareCommand::QUALIFIED_NAME));
    for (const QString& name :
         {KestrovaWebcastNotificationNames::START_UP.name(), KestrovaWebcastNotificationNames::UNREGISTER.name()})
        facade->registerCommand(name, command);
    facade->sendNotification(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(nullptr));
    const auto* popup =
        facade->retrieveProviderAs<infra::MediatorClass>(KestrovaWebcastMediatorNames::MOBILE_OLV_DESKTOP_SHARING_MEDIATOR);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), MobileOLVDesktopSharingMediator::NAME);
    const auto* initialize = facade->retrieveProviderAs<WebcastPeerHooks::Hook>(WebcastPeerHooks::INITIALIZE_OLV_DESKTOP_SHARE);
    const auto* sync = facade->retrieveProviderAs<WebcastPeerHooks::Hook>(WebcastPeerHooks::SET_DESKTOP_SHARE_SYNC);
    ASSERT_TRUE(initialize && sync);
    (*initialize)(QStringLiteral("https://share.example/viewer"));
    (*sync)(QStringLiteral("99"));
    EXPECT_EQ(loads(), QStringList({"https://share.example/viewer", "https://share.example/viewer#ssc=99"}));
    facade->sendNotification(KestrovaWebcastNotificationNames::UNREGISTER);
    for (const QString& name : QStringList{KestrovaWebcastMediatorNames::MOBILE_OLV_DESKTOP_SHARING_MEDIATOR,
                                WebcastPeerHooks::INITIALIZE_OLV_DESKTOP_SHARE, WebcastPeerHooks::SET_DESKTOP_SHARE_SYNC})
        EXPECT_FALSE(facade->hasProvider(name)) << qPrintable(name);
    facade->resetFacade();
}

// The viewer registers under the name the webcast core looks it up by.
TEST(DesktopSharingNames, TheViewerIsFoundByTheWebcastsName)
{
    using namespace attendee::webcast;
    EXPECT_EQ(KestrovaWebcastMediatorNames::MOBILE_OLV_DESKTOP_SHARING_MEDIATOR, MobileOLVDesktopSharingMediator::NAME);
}

} // namespace
} // namespace vx::mobile
