#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/ui/Component.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/location/impl/LocationServiceProxy.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "testsupport/ScopedDevice.h"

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
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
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
    facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, this,
                             [&](const std::shared_ptr<infra::ChangeLocationPayload>& change) {
                                 ++changes;
                                 sent = change;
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

class ProbeModule : public platform::ui::Component {
    Q_OBJECT
public:
    using Component::Component;
};

// A location module's mediator that records where it went in.
class ProbeModuleMediator : public LocationModuleMediator<ProbeModuleMediator, ProbeModule> {
    VX_QUALIFIED_CLASS("com.kestrova.test.ProbeModuleMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using LocationModuleMediator::LocationModuleMediator;

    QStringList entered;
    const flashproxy::location::LocationServiceInterface* service = nullptr;

protected:
    void enterLocation(flashproxy::location::LocationServiceInterface& s,
                       const infra::ChangeLocationPayload& location) override
    {
        entered << location.locationPK;
        service = &s;
    }
    void setupPrivileged() override {}
    void setupUnprivileged() override {}
};

// The venue data's fixture, with a module that gives the location it was
// made for and the location service to enter it.
class LocationModuleEntry : public VenueDataMediator {
protected:
    static std::shared_ptr<infra::ChangeLocationPayload> lounge(const QString& locationPK)
    {
        return std::make_shared<infra::ChangeLocationPayload>(locationPK, LocationTypeConstants::LOUNGE, 4);
    }
    void moduleGives(const QString& locationPK)
    {
        facade->sendNotification(AttendeeNotificationNames::ENTER_LOCATION, lounge(locationPK));
    }
    std::shared_ptr<flashproxy::location::LocationServiceProxy> serviceRegistered()
    {
        auto stub = std::make_shared<flashproxy::location::LocationServiceProxy>();
        facade->registerProxy(stub);
        return stub;
    }
    std::shared_ptr<ProbeModuleMediator> startedOverAModule()
    {
        auto* module = new ProbeModule(&stage);
        module->initialize();
        return ProbeModuleMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), module);
    }

    QWidget stage;
};

// With the module's location and the service both there, the mediator goes
// in once, with that location, whatever starts it again later or another
// location given after it; the navigation's pending location of the main
// proxy is not where it looks.
TEST_F(LocationModuleEntry, EntersOnceWithTheModulesLocation)
{
    const auto stub = serviceRegistered();
    proxy->setPendingChangeLocation(lounge(QStringLiteral("LOUNGE_9")));
    auto mediator = startedOverAModule();
    moduleGives(QStringLiteral("LOUNGE_1"));
    EXPECT_TRUE(mediator->entered.isEmpty()) << "not before its start";
    venueDataArrives();
    EXPECT_EQ(mediator->entered, QStringList{QStringLiteral("LOUNGE_1")});
    EXPECT_EQ(mediator->service, stub.get());

    moduleGives(QStringLiteral("LOUNGE_2"));
    venueDataArrives();
    EXPECT_EQ(mediator->entered, QStringList{QStringLiteral("LOUNGE_1")});
}

// A module that starts its mediators late (once its picture has loaded)
// gives its location after the mediator started: it goes in then.
TEST_F(LocationModuleEntry, EntersAsTheLocationComesAfterTheStart)
{
    serviceRegistered();
    venueDataArrives();
    auto mediator = startedOverAModule();
    EXPECT_TRUE(mediator->entered.isEmpty());
    moduleGives(QStringLiteral("LOUNGE_1"));
    EXPECT_EQ(mediator->entered, QStringList{QStringLiteral("LOUNGE_1")});
}

struct MissingPiece {
    const char* name;
    bool location;
    bool service;
};

class LocationModuleMissing : public LocationModuleEntry, public ::testing::WithParamInterface<MissingPiece> {};

// Without the module's location or the service nothing is asked, and the
// start after the missing piece has come goes in: a start that found nothing
// does not count as the one entry.
TEST_P(LocationModuleMissing, WaitsForTheMissingPiece)
{
    if (GetParam().service)
        serviceRegistered();
    auto mediator = startedOverAModule();
    if (GetParam().location)
        moduleGives(QStringLiteral("LOUNGE_1"));
    venueDataArrives();
    EXPECT_TRUE(mediator->entered.isEmpty());

    if (!GetParam().location)
        moduleGives(QStringLiteral("LOUNGE_1"));
    if (!GetParam().service)
        serviceRegistered();
    venueDataArrives();
    EXPECT_EQ(mediator->entered, QStringList{QStringLiteral("LOUNGE_1")});
}

INSTANTIATE_TEST_SUITE_P(, LocationModuleMissing,
                         ::testing::Values(MissingPiece{"NoLocation", false, true},
                                           MissingPiece{"NoService", true, false},
                                           MissingPiece{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// create makes the module, puts it on the container unless it is a popup, and
// registers the mediator over it under its name and key.
TEST_F(LocationModuleEntry, CreateMakesTheModuleAndRegisters)
{
    stage.show();
    const infra::EntityPK key(QStringLiteral("GLOBAL_PK"));
    const QString registeredName = ProbeModuleMediator::NAME + QStringLiteral("GLOBAL_PK");
    for (const bool isPopup : {false, true}) {
        SCOPED_TRACE(isPopup ? "popup" : "on the container");
        auto mediator = ProbeModuleMediator::create(key, &stage, isPopup);
        ProbeModule* module = mediator->module();
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->parentWidget(), isPopup ? nullptr : &stage);
        EXPECT_EQ(module->isVisible(), !isPopup);
        EXPECT_EQ(facade->retrieveMediator(registeredName), mediator);
        facade->removeMediator(registeredName);
        delete module;
    }
}

} // namespace
} // namespace vx::attendee

#include "MainApplicationProxyUsingMediator_test.moc"
