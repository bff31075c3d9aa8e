/*
 * Drives the course data command through the application facade: each test sends notifications and
 * then checks the bindings, the proxies and the data they leave behind. The facade comes from
 * getInstance(), so it is reset after each test to keep registrations from leaking into the next.
 * START_UP has to be sent before holdCourse(), because the data proxy doesn't exist until then.
 */
#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/control/data/CourseDataCommand.h"
#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Command.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/course/pub/CourseServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <gtest/gtest.h>

namespace vx::attendee::courseOverview {
namespace {

using flashproxy::course::CourseActivitySummaryFDTO;
using flashproxy::course::CourseInitDataFDTO;
using flashproxy::course::StudentActivityStateFDTO;
using flashproxy::course::StudentCourseStateFDTO;
using infra::InfraModelProxiesNames;
using Names = CourseOverviewNotificationNames;
using StudentConstants = flashproxy::student::StudentServiceInterfaceConstants;
using CourseConstants = flashproxy::course::CourseServiceInterfaceConstants;

// The course data command starts up without a view of its own.
QWidget* const noModule = nullptr;

// Builds a state with a single passed activity. A test that needs more appends the list of a
// second one.
std::shared_ptr<StudentCourseStateFDTO> passing(double activityId)
{
    auto state = std::make_shared<StudentCourseStateFDTO>();
    auto entry = std::make_shared<StudentActivityStateFDTO>();
    entry->activityId = activityId;
    entry->studentActivityState = QStringLiteral("PASS");
    state->studentActivitiesStatesList = {entry};
    return state;
}

// Wraps a record the way a server push carries it, so the command has to unwrap and cast it before
// use.
std::shared_ptr<flashproxy::ServerMessage> pushOf(const std::shared_ptr<flashproxy::FlashDTO>& data)
{
    auto message = std::make_shared<flashproxy::ServerMessage>();
    message->flashDTO = platform::amf::Value(data);
    return message;
}

// A facade on which the course module's start-up reaches the data command,
// as the module's macro command makes it.
class CourseDataLifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        facade = infra::ApplicationFacade::getInstance();
        // The command binds only the names in boundNames(), so these two must be bound here for it
        // to be reached at all.
        for (const QString& name : QStringList{Names::START_UP, Names::UNREGISTER})
            facade->registerCommand(name, platform::mvc::CommandClass::of<CourseDataCommand>());
    }
    void TearDown() override { facade->resetFacade(); }

    std::shared_ptr<CourseDataProxyI> data() const
    {
        return facade->retrieveProxyAs<CourseDataProxyI>(InfraModelProxiesNames::COURSE_DATA_PROXY);
    }
    // Puts two webcasts, 1 and 2, directly under the tree's root with no state, so the count of
    // complete activities starts at 0 and can rise to 2.
    void holdCourse()
    {
        auto init = std::make_shared<CourseInitDataFDTO>();
        init->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
        init->locationDetails->localtionPK = QStringLiteral("course-1");
        init->courseStructureSummary = std::make_shared<flashproxy::course::CourseStructureSummaryFDTO>();
        for (double id : {1.0, 2.0}) {
            auto activity = std::make_shared<CourseActivitySummaryFDTO>();
            activity->activityId = id;
            activity->type = QStringLiteral("WEBCAST");
            init->courseStructureSummary->activityList.append(activity);
        }
        data()->setCourseInitData(init);
    }
    bool allBound() const
    {
        return std::all_of(CourseDataCommand::boundNames().begin(), CourseDataCommand::boundNames().end(),
                           [this](const QString& n) { return facade->hasCommand(n); });
    }
    // Not the opposite of allBound(): if only some of the names were bound, both would be false,
    // so a half-finished registration or removal fails either check.
    bool noneBound() const
    {
        return std::none_of(CourseDataCommand::boundNames().begin(), CourseDataCommand::boundNames().end(),
                            [this](const QString& n) { return facade->hasCommand(n); });
    }

    std::shared_ptr<infra::ApplicationFacade> facade;
};

TEST_F(CourseDataLifecycle, TheFirstStartUpRegistersTheDataTheStubAndTheFourBindings)
{
    // The exact list is checked first, because allBound() goes through the same list and wouldn't
    // notice a name missing from it.
    EXPECT_EQ(CourseDataCommand::boundNames(),
              (QStringList{StudentConstants::CourseStateChangedNotification, Names::COURSE_STATE_CHANGED,
                           Names::UNREGISTER_COURSE_DATA, CourseConstants::WebcastActivityIndicationChangedNotification}));
    facade->sendNotification(Names::START_UP, noModule);
    EXPECT_TRUE(allBound());
    ASSERT_NE(data(), nullptr);
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::COURSE_SERVICE_PROXY));
}

TEST_F(CourseDataLifecycle, TheDataOutlivesThePageAndALaterStartUpReusesIt)
{
    facade->sendNotification(Names::START_UP, noModule);
    holdCourse();
    const auto held = data();
    facade->sendNotification(Names::UNREGISTER);
    facade->sendNotification(Names::START_UP, noModule);
    // The same object has to come back, not an equal one: a second proxy would have lost the
    // course that holdCourse() set.
    EXPECT_EQ(data(), held);
    ASSERT_NE(held->courseInitData(), nullptr);
    EXPECT_TRUE(allBound());
}

TEST_F(CourseDataLifecycle, LeavingTheCourseDropsTheDataAndBindingsButNotTheStub)
{
    facade->sendNotification(Names::START_UP, noModule);
    holdCourse();
    // Holding the old proxy keeps it alive after the facade lets go of it. Its count can still be
    // read, and a new proxy can't take over its address, which makes the later comparison of
    // pointers meaningful.
    const auto held = data();
    facade->sendNotification(Names::UNREGISTER_COURSE_DATA);
    EXPECT_EQ(data(), nullptr);
    EXPECT_TRUE(noneBound());
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::COURSE_SERVICE_PROXY));

    // Course states reach no command until a course module starts again.
    facade->sendNotification(Names::COURSE_STATE_CHANGED, passing(1));
    // The old proxy still has its course and its tree, so a state that reached it would have
    // raised this count to 1.
    EXPECT_EQ(held->numOfCompleteActivities(), 0);
    facade->sendNotification(Names::START_UP, noModule);
    EXPECT_NE(data(), held);
    // A fresh proxy has no course until setCourseInitData() is called on it.
    EXPECT_EQ(data()->courseInitData(), nullptr);
}

TEST_F(CourseDataLifecycle, OwnAndPushedStatesReachTheDataBeforeAnyLaterListener)
{
    facade->sendNotification(Names::START_UP, noModule);
    holdCourse();
    // A mediator registers after the command's bindings, as the page's does.
    QList<qint32> seen;
    // Each observer notes the count it finds at the moment it is called. If it ran before the
    // command, the counts would lag one step behind and come out as 0, 1 instead of 1, 2.
    for (const QString& name : QStringList{Names::COURSE_STATE_CHANGED, StudentConstants::CourseStateChangedNotification})
        facade->registerObserver(name, this, [&](const auto&) { seen.append(data()->numOfCompleteActivities()); });

    facade->sendNotification(Names::COURSE_STATE_CHANGED, passing(1));
    // This state repeats activity 1 and adds activity 2. The count is taken afresh from the tree,
    // so the result is 2 and not 3.
    auto both = passing(1);
    both->studentActivitiesStatesList.append(passing(2)->studentActivitiesStatesList);
    facade->sendNotification(StudentConstants::CourseStateChangedNotification, pushOf(both));
    EXPECT_EQ(seen, (QList<qint32>{1, 2}));
    EXPECT_EQ(data()->courseInitData()->studentCourseState, both);
    // The observers refer to the local list, so they are removed before it goes out of scope.
    // TearDown() would come too late, as it runs after the test's body.
    for (const QString& name : QStringList{Names::COURSE_STATE_CHANGED, StudentConstants::CourseStateChangedNotification})
        facade->removeObserver(name, this);
}

TEST_F(CourseDataLifecycle, APushedIndicationReachesTheTree)
{
    facade->sendNotification(Names::START_UP, noModule);
    holdCourse();
    int announced = 0;
    // Counts the announcements, so that both a missing one and a repeated one would fail the test.
    facade->registerObserver(Names::WEBCAST_ACTIVITY_INDICATION_UPDATED, this, [&](const auto&) { ++announced; });
    auto indication = std::make_shared<flashproxy::course::WebcastActivityIndicationFDTO>();
    indication->activityId = 2;
    indication->webcastActivityIndicationType = QStringLiteral("UPCOMING");
    facade->sendNotification(CourseConstants::WebcastActivityIndicationChangedNotification, pushOf(indication));
    EXPECT_EQ(announced, 1);
    // Activity 2 is the second child of the root, hence index 1. The node has to hold the pushed
    // record itself, not a copy.
    EXPECT_EQ(data()->activitiesTreeRoot()->children.at(1)->webcastActivityIndication, indication);
    facade->removeObserver(Names::WEBCAST_ACTIVITY_INDICATION_UPDATED, this);
}

} // namespace
} // namespace vx::attendee::courseOverview
