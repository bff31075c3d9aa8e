#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/control/MainAttendeeCommand.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "common/infra/ApplicationFacade.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include <QTextDocument>
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "testsupport/ScopedDevice.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using flashproxy::LocationTypeConstants;
using infra::ChangeLocationPayload;

// A facade with the main command's bindings and a main application proxy;
// arrivals go through LOCATION_CHANGED as the location modules send it.
class LocationBookkeeping : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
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
        facade->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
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
    facade->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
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
    facade->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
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

// A webcast's details open in the one details popup, titled with its name as
// text: markup in the name shows as its characters and never becomes markup.
TEST_F(LocationBookkeeping, DetailsPopupTitleIsTheEscapedName)
{
    std::shared_ptr<infra::PopupNotificationPayload> opened;
    facade->registerObserver(infra::InfraControlNotificationNames::OPEN_POPUP, this,
                             [&](const std::shared_ptr<infra::PopupNotificationPayload>& popup) {
                                 opened = popup;
                             });
    auto webcast = std::make_shared<flashproxy::webcastsummary::WebcastHallLinkFDTO>();
    webcast->webcastPK = QStringLiteral("W1");
    webcast->name = std::make_shared<flashproxy::MultilingualTextFDTO>();
    webcast->name->displayName = QStringLiteral("<img src=x onerror=alert(1)> R&D <b>now</b>");
    facade->sendNotification(AttendeeNotificationNames::SHOW_WEBCAST_MORE_DETAILS, webcast);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->mediatorClassName, AttendeeMediatorNames::WEBCAST_MORE_DETAILS_MEDIATOR);
    // The webcast, as the popup layer hands it to the details' mediator.
    using Webcast = std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>;
    EXPECT_EQ(infra::MediatorClass::dataFor<Webcast>(opened->mediatorClassName, opened->data), webcast);
    EXPECT_TRUE(Qt::mightBeRichText(opened->title));
    QTextDocument shown;
    shown.setHtml(opened->title);
    EXPECT_EQ(shown.toPlainText(), webcast->name->displayName);
    EXPECT_FALSE(opened->title.contains(QStringLiteral("<img")));
}

} // namespace
} // namespace vx::attendee
