#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/ui/Component.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using flashproxy::LocationTypeConstants;

class Probe : public MainApplicationProxyUsingMediator {
    VX_QUALIFIED_CLASS("com.kestrova.test.Probe")
public:
    explicit Probe(QWidget* view)
        : MainApplicationProxyUsingMediator(infra::EntityPK(QStringLiteral("GLOBAL_PK")), QStringLiteral("com.kestrova.test.Probe"), view)
    {
    }
    using MainApplicationProxyUsingMediator::isSupportedOnPhone;
    int inits = 0;

protected:
    void init(platform::ui::Event*) override { ++inits; }
    void setupPrivileged() override {}
    void setupUnprivileged() override {}
};

class VenueDataMediator : public ::testing::Test {
protected:
    void SetUp() override
    {
        mobile::MobileAccessLayer::manager().reset();
        facade = infra::ApplicationFacade::getInstance();
        proxy = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(proxy);
        view = new platform::ui::Component;
    }
    void TearDown() override
    {
        facade->resetFacade();
        delete view;
        mobile::MobileAccessLayer::manager().reset();
    }
    std::shared_ptr<Probe> make()
    {
        auto probe = infra::BaseMediator::construct<Probe>(view);
        facade->registerMediator(probe);
        return probe;
    }
    void venueDataArrives()
    {
        std::shared_ptr<flashproxy::exhibition::InitializeTrovHandlerInterface> handler = proxy;
        handler->initializeTrovHandleReturn(std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>());
    }
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<AttendeeMainApplicationProxy> proxy;
    platform::ui::Component* view = nullptr;
};

// A view created before the venue data starts the mediator when the data arrives, once.
TEST_F(VenueDataMediator, WaitsForTheVenueData)
{
    view->initialize();
    auto probe = make();
    EXPECT_EQ(probe->inits, 0);
    venueDataArrives();
    EXPECT_EQ(probe->inits, 1);
}

// Data that arrives before the view exists is missed; the view's creation starts the mediator instead.
TEST_F(VenueDataMediator, WaitsForTheView)
{
    auto probe = make();
    venueDataArrives();
    EXPECT_EQ(probe->inits, 0);
    view->initialize();
    EXPECT_EQ(probe->inits, 1);
}

// With the view created and the data present, the mediator starts inside its construction.
TEST_F(VenueDataMediator, StartsAtOnceWhenBothAreReady)
{
    venueDataArrives();
    view->initialize();
    auto probe = make();
    EXPECT_EQ(probe->inits, 1);
}

// A location view's load error sends the attendee back to the last location as a back request; without one nothing is sent.
TEST_F(VenueDataMediator, LocationErrorGoesBack)
{
    auto probe = make();
    int changes = 0;
    std::shared_ptr<infra::ChangeLocationPayload> sent;
    facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, this, [&](const platform::mvc::Notification& n) {
        ++changes;
        sent = n.bodyAs<std::shared_ptr<infra::ChangeLocationPayload>>();
    });
    platform::ui::Event error(MainApplicationProxyUsingMediator::MOBILE_LOCATION_ERROR);
    view->dispatchEvent(error);
    EXPECT_EQ(changes, 0);

    proxy->setLocationPK(QStringLiteral("B"));
    proxy->setLocationType(LocationTypeConstants::BOOTH);
    proxy->setNodeId(3);
    proxy->pushCurrentLocationToPrevious();
    view->dispatchEvent(error);
    ASSERT_EQ(changes, 1);
    EXPECT_EQ(sent->locationPK, QStringLiteral("B"));
    EXPECT_TRUE(sent->isBackRequest);
}

// Moderated chat counts as a webcast on tablets only; the phone-supported set leaves out booths, courses and job centres.
TEST_F(VenueDataMediator, LocationTypeTests)
{
    auto probe = make();
    mobile::DeviceFacts::setIsPhone(true);
    EXPECT_FALSE(probe->isWebcastByType(LocationTypeConstants::MODERATED_CHAT));
    EXPECT_TRUE(probe->isWebcastByType(LocationTypeConstants::K31_EXTERNAL_WEBCAST));
    mobile::DeviceFacts::setIsPhone(false);
    EXPECT_TRUE(probe->isWebcastByType(LocationTypeConstants::MODERATED_CHAT));
    for (const QString& type : {LocationTypeConstants::K31_EXTERNAL_WEBCAST, LocationTypeConstants::JOB_CENTER,
                                LocationTypeConstants::BOOTH, LocationTypeConstants::COURSE})
        EXPECT_FALSE(Probe::isSupportedOnPhone(type)) << type.toStdString();
    EXPECT_TRUE(Probe::isSupportedOnPhone(LocationTypeConstants::EXTERNAL_WEBCAST));
}

} // namespace
} // namespace vx::attendee
