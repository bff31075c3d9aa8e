// The monitoring popup against the sample server and its event: the venue and the counts over
// loopback, the visible feature registered, and the map address the popup builds.
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/SpinUntil.h"

#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/monitoring/control/MonitoringAttendeeCommand.h"
#include "attendee/monitoring/view/components/MonitoringView.h"
#include "attendee/monitoring/view/mediators/MonitoringViewMediator.h"
#include "attendee/monitoring/view/renderers/MonitoringItemRenderer.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/EntityPK.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/helper/impl/FlashClientConnectionProxy.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "testsupport/ScopedDevice.h"

#include <QTest>

namespace vx::attendee::monitoring::test {
namespace {

// Runs the popup's view and mediator with the real service proxies against the loopback server.
// Only registerProxies of the command is called, so no notification opens the popup here; the test
// creates the mediator itself.
class MonitoringLoopbackTest : public flashproxy::test::StubTest {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    void SetUp() override
    {
        StubTest::SetUp();
        // A fatal assertion in the base setup only leaves that function, so without this check the
        // setup would go on without a working server.
        if (HasFatalFailure())
            return;
        platform::runtime::RunningDevice::setIsPhone(false);
        QString error;
        // A fatal failure here keeps the test body from running; the loader's error text is
        // printed with it.
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        infra::SessionRecord session;
        session.insert(QStringLiteral("kestrovaDynamicURL"), server.baseUrl());
        // The 12 in this key and the eventId 345 come back in the expected map address as eid=12
        // and seid=345.
        session.insert(QStringLiteral("locationPK"), QStringLiteral("LOC_MAIN_HALL(12,1,0)"));
        session.insert(QStringLiteral("eventId"), 345);
        session.insert(QStringLiteral("venuePK"), QStringLiteral("VENUE_1"));
        session.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        facade->registerProxy(std::make_shared<flashproxy::helper::FlashClientConnectionProxy>());
        auto main = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        // The main model has to be initialised before the mediator exists, because the popup asks
        // for nothing until that model is ready.
        static_cast<flashproxy::exhibition::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(
            std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>());
        std::make_shared<MonitoringAttendeeCommand>()->registerProxies();
        hear(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, opened);
    }
    void TearDown() override
    {
        StubTest::TearDown();
    }

    // The addresses handed to the browser, in order.
    QStringList opened;
};

TEST_F(MonitoringLoopbackTest, BuildsFromTheSampleEventAndBuildsTheMapAddress)
{
    // The view has no parent, so the test deletes it itself, after the mediator has been removed.
    auto* view = new MonitoringView;
    view->initialize();
    const auto mediator = MonitoringViewMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), view);
    // Built means that both the venue and the counts have come back over the connection, so the
    // labels and rows must not be read earlier.
    ASSERT_TRUE(vx::test::spinUntil([&] { return mediator->isBuilt(); }));
    EXPECT_EQ(view->totalVisitors()->text(), QStringLiteral("47"));
    EXPECT_EQ(view->totalStakeHolders()->text(), QStringLiteral("6"));
    auto* flat = view->flatList();
    QStringList rows;
    for (int i = 0; i < flat->length(); ++i) {
        const auto node = std::dynamic_pointer_cast<personalMap::HierarchyEntryNode>(flat->nodeAt(i));
        const auto c = view->renderer()->content(*node, flat->getItemDepth(node));
        // Each row becomes one text such as "LOUNGE(1,4,0) 0/0": key, visitors, stakeholders.
        rows << node->entry()->entryPK + u' ' + c.visitorsCount + u'/' + c.stakeHoldersCount;
    }
    EXPECT_TRUE(rows.contains(QStringLiteral("LIVE_WEBCAST(1,5,345) 30/3"))) << qPrintable(rows.join(u','));
    EXPECT_TRUE(rows.contains(QStringLiteral("LOUNGE(1,4,0) 0/0"))) << qPrintable(rows.join(u','));

    // The registration travels to the server on its own, so its arrival is awaited; exactly one
    // call is expected.
    ASSERT_TRUE(vx::test::spinUntil([&] { return callsOf(QStringLiteral("registerVisibleFeature")) == 1; }));
    for (const auto& m : server.messages()) {
        if (m.operation == QLatin1String("registerVisibleFeature")) {
            // Fatal, because the next two lines index into the arguments.
            ASSERT_EQ(m.arguments.size(), 2);
            EXPECT_EQ(m.arguments[0].toString(), QStringLiteral("VENUE_1"));
            EXPECT_EQ(m.arguments[1].toString(), QStringLiteral("MonitoringToolServiceInterface"));
        }
    }

    QTest::mouseClick(view->showOnMapGroup(), Qt::LeftButton, {}, QPoint(2, 2));
    // Compared straight after the click with no waiting, so the address must be sent while the
    // click is handled.
    EXPECT_EQ(opened, QStringList{server.baseUrl() + QStringLiteral("/globe/visitorsLocation.jsp?eid=12&seid=345")});

    // Removing the mediator sends the unregister call; it is awaited while the server still runs.
    facade->removeMediator(mediator->getMediatorName());
    ASSERT_TRUE(vx::test::spinUntil([&] { return callsOf(QStringLiteral("unregisterVisibleFeature")) == 1; }));
    delete view;
}

} // namespace
} // namespace vx::attendee::monitoring::test
