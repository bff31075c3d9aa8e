#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/control/MainAttendeeCommand.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using flashproxy::LocationTypeConstants;
using infra::ChangeLocationPayload;

// A facade with the main command's bindings and a main application proxy;
// arrivals go through LOCATION_CHANGED as the location modules send it.
class LocationBookkeeping : public ::testing::Test {
protected:
    void SetUp() override
    {
        mobile::MobileAccessLayer::manager().reset();
        facade = infra::ApplicationFacade::getInstance();
        proxy = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(proxy);
        auto command = std::make_shared<MainAttendeeCommand>();
        command->initializeNotifier(facade);
        command->registerCommands();
        facade->registerObserver(QStringLiteral("unregister_course_data_com.kestrova.attendee.courseOverview.CourseOverviewNotificationNames"),
                                 this, [this](const auto&) { ++courseUnregistrations; });
    }
    void TearDown() override
    {
        facade->resetFacade();
        mobile::MobileAccessLayer::manager().reset();
    }

    void arrive(const QString& pk, const QString& type, double nodeId, bool back = false)
    {
        auto change = std::make_shared<ChangeLocationPayload>(pk, type, nodeId);
        change->isBackRequest = back;
        proxy->setPendingChangeLocation(change);
        facade->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED);
    }
    void goBack()
    {
        const auto top = proxy->lastLocation();
        ASSERT_NE(top, nullptr);
        arrive(top->locationPK, top->locationType, top->nodeId, true);
    }
    // The keys on the stack, bottom first; emptied in the process.
    QStringList drainStack()
    {
        QStringList keys;
        while (const auto entry = proxy->popLastLocation())
            keys.prepend(entry->locationPK);
        return keys;
    }

    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<AttendeeMainApplicationProxy> proxy;
    int courseUnregistrations = 0;
};

// Visiting A, B and C leaves [empty, A, B]; going back to B pops it and B becomes current with the pending change cleared.
TEST_F(LocationBookkeeping, ForwardMovesPushAndABackRequestPops)
{
    arrive(QStringLiteral("A"), LocationTypeConstants::MAIN_HALL, 1);
    arrive(QStringLiteral("B"), LocationTypeConstants::BOOTH, 2);
    arrive(QStringLiteral("C"), LocationTypeConstants::LOUNGE, 3);
    goBack();
    EXPECT_EQ(proxy->locationPK(), QStringLiteral("B"));
    EXPECT_EQ(proxy->locationType(), LocationTypeConstants::BOOTH);
    EXPECT_EQ(proxy->nodeId(), 2);
    EXPECT_EQ(proxy->pendingChangeLocation(), nullptr);
    EXPECT_EQ(drainStack(), (QStringList{QString(), QStringLiteral("A")}));
}

// A back request with an empty stack is handled like a forward move: the current location is pushed.
TEST_F(LocationBookkeeping, BackRequestOnEmptyStackPushes)
{
    arrive(QStringLiteral("A"), LocationTypeConstants::MAIN_HALL, 1, true);
    EXPECT_EQ(proxy->locationPK(), QStringLiteral("A"));
    EXPECT_EQ(drainStack(), QStringList{QString()});
}

// The copied change carries activity and sub-location; leaving a course for another type unregisters its data once, course to course does not.
TEST_F(LocationBookkeeping, CopiesTheChangeAndUnregistersCourseDataOnLeavingCourses)
{
    auto course = std::make_shared<ChangeLocationPayload>(QStringLiteral("K"), LocationTypeConstants::COURSE, 4);
    course->activityId = 9;
    course->subLocationPK = QStringLiteral("W");
    proxy->setPendingChangeLocation(course);
    facade->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED);
    EXPECT_EQ(proxy->activityId(), 9);
    EXPECT_EQ(proxy->subLocationPK(), QStringLiteral("W"));

    arrive(QStringLiteral("K2"), LocationTypeConstants::COURSE, 5);
    EXPECT_EQ(courseUnregistrations, 0);
    arrive(QStringLiteral("M"), LocationTypeConstants::MAIN_HALL, 6);
    EXPECT_EQ(courseUnregistrations, 1);
}

// Without a pending change the current location is pushed and otherwise left as it is.
TEST_F(LocationBookkeeping, ArrivalWithoutPendingChangeOnlyPushes)
{
    arrive(QStringLiteral("A"), LocationTypeConstants::MAIN_HALL, 1);
    facade->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED);
    EXPECT_EQ(proxy->locationPK(), QStringLiteral("A"));
    EXPECT_EQ(drainStack(), (QStringList{QString(), QStringLiteral("A")}));
}

// The inactivity alert opens one alert window with the confirm label.
TEST_F(LocationBookkeeping, InactivityAlertOpensAnAlert)
{
    int alerts = 0;
    facade->registerObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this, [&](const auto&) { ++alerts; });
    facade->sendNotification(AttendeeNotificationNames::SHOW_INACTIVITY_ALERT);
    EXPECT_EQ(alerts, 1);
}

} // namespace
} // namespace vx::attendee
