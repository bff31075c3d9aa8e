// The directory against the sample server and its event: its own venue tree and the now-live
// model over loopback, the path to the live webcast open, and a row tap moving the attendee.
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/SpinUntil.h"

#include "attendee/directory/control/DirectoryAttendeeCommand.h"
#include "attendee/directory/view/components/DirectoryView.h"
#include "attendee/directory/view/mediators/DirectoryViewMediator.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/nowLive/control/NowLiveAttendeeCommand.h"
#include "attendee/nowLive/model/NowLiveTestSupport.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/EntityPK.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/exhibition/impl/ExhibitionServiceProxy.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

namespace vx::attendee::directory::test {
namespace {

class DirectoryLoopbackTest : public flashproxy::test::StubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        if (HasFatalFailure())
            return;
        platform::runtime::RunningDevice::setIsPhone(false);
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        server.setAnswer(QStringLiteral("ExhibitionServiceInterface"), QStringLiteral("getLiveLocations"),
                         platform::amf::Value(nowLive::test::liveList(
                             {nowLive::test::webcast(QStringLiteral("LOC_WEBCAST_1"), QStringLiteral("LIVE_WEBCAST"), 5)},
                             {})));
        infra::SessionRecord session;
        session.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        main = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        main->setLocationPK(QStringLiteral("LOC_MAIN_HALL_1"));
        main->setNodeId(1);
        facade->registerProxy(std::make_shared<flashproxy::exhibition::ExhibitionServiceProxy>());
        std::make_shared<DirectoryAttendeeCommand>()->registerProxies();
        auto live = std::make_shared<nowLive::NowLiveAttendeeCommand>();
        live->registerProxies();
        live->registerCommands();
        observe({AttendeeNotificationNames::CHANGE_LOCATION});
    }
    void TearDown() override
    {
        StubTest::TearDown();
        platform::runtime::RunningDevice::reset();
    }
    std::shared_ptr<AttendeeMainApplicationProxy> main;
};

TEST_F(DirectoryLoopbackTest, OpensTheLiveWebcastAndMovesOnARowTap)
{
    auto* view = new DirectoryView;
    view->initialize();
    const auto mediator = DirectoryViewMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), view);
    static_cast<flashproxy::exhibition::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(
        std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>());
    ASSERT_TRUE(vx::test::spinUntil([&] { return view->flatList() && view->tree()->selectedItem(); }));
    auto* flat = view->flatList();
    int webcast = -1;
    QStringList keys;
    for (int i = 0; i < flat->length(); ++i) {
        keys << flat->nodeAt(i)->property(QStringLiteral("entryPK")).toString();
        if (keys.last() == QLatin1String("LOC_WEBCAST_1"))
            webcast = i;
    }
    EXPECT_EQ(keys.first(), QStringLiteral("LOC_MAIN_HALL_1"));
    ASSERT_GE(webcast, 0) << qPrintable(keys.join(u','));
    EXPECT_EQ(view->tree()->selectedItem()->property(QStringLiteral("entryPK")).toString(), QStringLiteral("LOC_MAIN_HALL_1"));
    EXPECT_TRUE(notifications.isEmpty());

    view->tree()->setSelectedIndex(webcast);
    ASSERT_EQ(notifications.size(), 1);
    const auto move = notifications[0].bodyAs<std::shared_ptr<infra::ChangeLocationPayload>>();
    EXPECT_EQ(move->locationPK, QStringLiteral("LOC_WEBCAST_1"));
    EXPECT_EQ(move->locationType, QStringLiteral("LIVE_WEBCAST"));
    EXPECT_EQ(move->nodeId, 5);
    facade->removeMediator(mediator->getMediatorName());
    delete view;
}

} // namespace
} // namespace vx::attendee::directory::test
