/*
 * Builds small activity trees in memory and checks what CourseDataProxy makes of them: the sibling
 * that comes next, the progress counts, and the effect of new course data, course states and
 * webcast indications. The helpers hand the proxy shared records, so a test can look at its own
 * pointers afterwards and see what the proxy wrote into them. Most tests use a bare proxy; the
 * Indications fixture registers one with the facade, because the outcome there is a notification.
 */
#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/model/CourseDataProxy.h"
#include "common/infra/ApplicationFacade.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vx::attendee::courseOverview {
namespace {

using flashproxy::course::CourseActivitySummaryFDTO;
using flashproxy::course::CourseInitDataFDTO;
using flashproxy::course::StudentActivityStateFDTO;
using flashproxy::course::StudentCourseStateFDTO;
using flashproxy::course::WebcastActivityIndicationFDTO;
using Node = std::shared_ptr<CourseActivitySummaryFDTO>;

// The location key is made from the id, so node 12 carries "loc-12", which the next-activity test
// computes again for its check. Without a state the node gets no state record at all, which is a
// different case from a record that says FAILED or STARTED.
Node node(double id, const QString& type, QList<Node> children = {}, const QString& state = {})
{
    auto n = std::make_shared<CourseActivitySummaryFDTO>();
    n->activityId = id;
    n->type = type;
    n->locationPK = QStringLiteral("loc-%1").arg(id);
    n->children = std::move(children);
    if (!state.isEmpty()) {
        n->studentActivityState = std::make_shared<StudentActivityStateFDTO>();
        n->studentActivityState->activityId = id;
        n->studentActivityState->studentActivityState = state;
    }
    return n;
}

// The key goes into localtionPK, by which the proxy tells whether it already holds this course.
// Two calls with one key therefore give the same course in different records, which the test of
// repeated data relies on.
std::shared_ptr<CourseInitDataFDTO> course(const QString& pk, QList<Node> activities)
{
    auto data = std::make_shared<CourseInitDataFDTO>();
    data->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
    data->locationDetails->localtionPK = pk;
    data->courseStructureSummary = std::make_shared<flashproxy::course::CourseStructureSummaryFDTO>();
    data->courseStructureSummary->activityList = std::move(activities);
    return data;
}

// One entry of a course state. The id decides which node of the tree receives it.
std::shared_ptr<StudentActivityStateFDTO> activityState(double id, const QString& state)
{
    auto s = std::make_shared<StudentActivityStateFDTO>();
    s->activityId = id;
    s->studentActivityState = state;
    return s;
}

// Lesson 1 (a = 11, b = 12), lesson 2 (c = 21), then a document (d = 3).
std::shared_ptr<CourseInitDataFDTO> twoLessons(const QString& pk = QStringLiteral("course-1"))
{
    // Of the six nodes four are leaves other than lessons (11, 12, 21 and 3), which is the total
    // the course state test expects.
    return course(pk, {node(1, "LESSON", {node(11, "VIDEO"), node(12, "DOCUMENT")}),
                       node(2, "LESSON", {node(21, "TEST")}), node(3, "DOCUMENT")});
}

// One activity to search from and the sibling expected after it. The type is compared only when
// there is such a sibling, so the NaN rows leave it empty.
struct NextCase {
    const char* name;
    double after;
    double expectedId; // NaN: no next activity
    const char* expectedType;
};

// Takes its rows from the table below the test; each row gets a proxy of its own, so no stored
// result passes from one to the next.
class NextActivity : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextActivity, StaysAmongTheSiblingsOfTheActivity)
{
    CourseDataProxy proxy;
    proxy.setCourseInitData(twoLessons());
    const auto next = proxy.getNextActivity(GetParam().after);
    // NaN is unequal even to itself, so the marker has to be asked for with isnan; a comparison
    // would never match.
    if (std::isnan(GetParam().expectedId)) {
        EXPECT_EQ(next, nullptr);
        EXPECT_EQ(proxy.getStoredNextActivity(), nullptr);
        return;
    }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->activityID, GetParam().expectedId);
    EXPECT_EQ(next->activityTYpe, QString::fromLatin1(GetParam().expectedType));
    EXPECT_EQ(next->locationPK, QStringLiteral("loc-%1").arg(GetParam().expectedId));
    EXPECT_FALSE(next->buttonEnabled);
    // The stored value is the very record returned, not an equal one.
    EXPECT_EQ(proxy.getStoredNextActivity(), next);
}

// Rows for both levels of the tree. After 12 the answer is none, although 21 follows it in reading
// order, because 21 belongs to the other lesson; after lesson 1 comes lesson 2 and not its first
// child 11. The last argument names the cases, and GoogleTest takes only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(
    Tree, NextActivity,
    ::testing::Values(NextCase{"firstOfLesson", 11, 12, "DOCUMENT"},
                      NextCase{"lastOfLessonDoesNotLeaveIt", 12, qQNaN(), ""},
                      NextCase{"lessonIsFollowedByLesson", 1, 2, "LESSON"},
                      NextCase{"onlyActivityOfLesson", 21, qQNaN(), ""},
                      NextCase{"lessonIsFollowedByTopLevelActivity", 2, 3, "DOCUMENT"},
                      NextCase{"lastTopLevel", 3, qQNaN(), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// An id that is not found leaves the stored value alone and returns it. On the first call nothing
// is stored yet, so the same rule gives null.
TEST(CourseData, AnUnknownIdKeepsTheLastFoundNextActivity)
{
    CourseDataProxy proxy;
    proxy.setCourseInitData(twoLessons());
    EXPECT_EQ(proxy.getNextActivity(99), nullptr);
    const auto found = proxy.getNextActivity(11);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(proxy.getNextActivity(99), found);
    // NaN equals no id, so it counts as unknown, even though the root's own id is NaN too.
    EXPECT_EQ(proxy.getNextActivity(qQNaN()), found);
    // The last of its lesson clears it: the search found its activity.
    EXPECT_EQ(proxy.getNextActivity(12), nullptr);
}

// Covers both ways of having no tree: no init data at all, and init data whose course structure
// was not filled in.
TEST(CourseData, WithoutATreeNothingIsFoundOrCounted)
{
    CourseDataProxy proxy;
    EXPECT_EQ(proxy.getNextActivity(1), nullptr);
    auto data = std::make_shared<CourseInitDataFDTO>();
    proxy.setCourseInitData(data);
    EXPECT_EQ(proxy.activitiesTreeRoot(), nullptr);
    EXPECT_EQ(proxy.numOfActivities(), 0);
    EXPECT_EQ(proxy.getNextActivity(1), nullptr);
}

// A tree with its expected counts: activities_ for the total, complete for the passed ones among
// them.
struct CountCase {
    const char* name;
    QList<Node> activities;
    qint32 activities_;
    qint32 complete;
};

class Counts : public ::testing::TestWithParam<CountCase> {};

// A node counts when it has no children and is not a lesson, at any depth; it is complete when its
// state is PASS.
TEST_P(Counts, CountLeavesThatAreNotLessonsAndThoseThatPassed)
{
    CourseDataProxy proxy;
    proxy.setCourseInitData(course(QStringLiteral("c"), GetParam().activities));
    EXPECT_EQ(proxy.numOfActivities(), GetParam().activities_);
    EXPECT_EQ(proxy.numOfCompleteActivities(), GetParam().complete);
}

// In nestedLessons the leaves are 3, 4, 5 and 6, so the total is 4; 3 and 6 have PASS while 4 has
// FAILED and 5 no state, so 2 are complete. A lesson without children is a leaf but still not
// counted, and neither is node 1 with its empty type, which leaves PAGE and SURVEY for a total of
// 2.
INSTANTIATE_TEST_SUITE_P(
    Trees, Counts,
    ::testing::Values(
        CountCase{"onlyLessonsSomeEmpty", {node(1, "LESSON"), node(2, "LESSON", {node(3, "LESSON")})}, 0, 0},
        CountCase{"nestedLessons",
                  {node(1, "LESSON", {node(2, "LESSON", {node(3, "VIDEO", {}, "PASS"), node(4, "TEST", {}, "FAILED")}),
                                      node(5, "CERTIFICATE")}),
                   node(6, "ASSET", {}, "PASS")},
                  4, 2},
        CountCase{"leafWithoutTypeOrState", {node(1, ""), node(2, "PAGE"), node(3, "SURVEY", {}, "STARTED")}, 2, 0},
        CountCase{"empty", {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CourseData, TheSameCourseAgainKeepsEverythingAnotherReplacesIt)
{
    CourseDataProxy proxy;
    const auto first = twoLessons();
    proxy.setCourseInitData(first);
    const auto root = proxy.activitiesTreeRoot();
    ASSERT_NE(root, nullptr);
    // The lists hold shared pointers, so equality here means the same nodes and not copies of
    // them.
    EXPECT_EQ(root->children, first->courseStructureSummary->activityList);
    EXPECT_TRUE(std::isnan(root->activityId));
    ASSERT_NE(proxy.getNextActivity(11), nullptr);

    // New records under the same key: the proxy must keep the first data, its tree and the stored
    // next activity.
    proxy.setCourseInitData(twoLessons());
    EXPECT_EQ(proxy.courseInitData(), first);
    EXPECT_EQ(proxy.activitiesTreeRoot(), root);
    ASSERT_NE(proxy.getStoredNextActivity(), nullptr);

    const auto other = course(QStringLiteral("course-2"), {node(7, "VIDEO", {}, "PASS")});
    proxy.setCourseInitData(other);
    EXPECT_EQ(proxy.courseInitData(), other);
    EXPECT_EQ(proxy.getStoredNextActivity(), nullptr);
    EXPECT_EQ(proxy.numOfActivities(), 1);
    EXPECT_EQ(proxy.numOfCompleteActivities(), 1);
    // Null shows that the value stored for the first course is gone; otherwise the unknown id
    // would have brought it back.
    EXPECT_EQ(proxy.getNextActivity(99), nullptr);
}

// Without a key there is nothing to compare, and two missing keys must not pass for a match, or
// the second data would be ignored.
TEST(CourseData, DataWithoutLocationDetailsIsNeverTheSameCourse)
{
    CourseDataProxy proxy;
    auto held = twoLessons();
    held->locationDetails.reset();
    proxy.setCourseInitData(held);
    auto again = twoLessons();
    again->locationDetails.reset();
    proxy.setCourseInitData(again);
    EXPECT_EQ(proxy.courseInitData(), again);
}

// Data and tree go at once, but the counts stay at 1 of 1.
TEST(CourseData, ClearingKeepsTheCountsUntilNewData)
{
    CourseDataProxy proxy;
    proxy.setCourseInitData(course(QStringLiteral("c"), {node(1, "VIDEO", {}, "PASS")}));
    proxy.setCourseInitData(nullptr);
    EXPECT_EQ(proxy.courseInitData(), nullptr);
    EXPECT_EQ(proxy.activitiesTreeRoot(), nullptr);
    EXPECT_EQ(proxy.numOfActivities(), 1);
    EXPECT_EQ(proxy.numOfCompleteActivities(), 1);
}

TEST(CourseData, ACourseStateReplacesTheStatesOfItsActivitiesInTheTree)
{
    CourseDataProxy proxy;
    const auto data = twoLessons();
    proxy.setCourseInitData(data);
    auto state = std::make_shared<StudentCourseStateFDTO>();
    const auto passed = activityState(12, "PASS");
    // Activities 11 and 12 pass, 21 fails and 404 is not in the tree, so 2 of 4 are complete.
    // Document 3 gets no entry and still belongs to the total.
    state->studentActivitiesStatesList = {activityState(11, "PASS"), passed, activityState(21, "FAILED"),
                                          activityState(404, "PASS")};
    proxy.updateCourseState(state);
    EXPECT_EQ(data->studentCourseState, state);
    EXPECT_EQ(proxy.numOfActivities(), 4);
    EXPECT_EQ(proxy.numOfCompleteActivities(), 2);
    // The entry itself goes into the server's own node.
    EXPECT_EQ(data->courseStructureSummary->activityList.at(0)->children.at(1)->studentActivityState, passed);

    // Applying it twice leaves the same result.
    proxy.updateCourseState(state);
    // Still 2 and not 4: the count does not add up over repeated states.
    EXPECT_EQ(proxy.numOfCompleteActivities(), 2);
}

// Neither a foreign course key nor a null entry stops the update: the state record is taken over,
// while the nodes and counts stay as they were.
TEST(CourseData, AStateOfUnknownActivitiesOnlyReplacesTheCourseState)
{
    CourseDataProxy proxy;
    const auto data = course(QStringLiteral("c"), {node(1, "VIDEO", {}, "PASS"), node(2, "PAGE")});
    proxy.setCourseInitData(data);
    auto state = std::make_shared<StudentCourseStateFDTO>();
    state->coursePK = QStringLiteral("another course");
    state->studentActivitiesStatesList = {activityState(8, "PASS"), nullptr};
    proxy.updateCourseState(state);
    EXPECT_EQ(data->studentCourseState, state);
    EXPECT_EQ(proxy.numOfActivities(), 2);
    EXPECT_EQ(proxy.numOfCompleteActivities(), 1);
}

TEST(CourseData, AStateWithoutCourseDataChangesNothing)
{
    CourseDataProxy proxy;
    proxy.updateCourseState(std::make_shared<StudentCourseStateFDTO>());
    EXPECT_EQ(proxy.courseInitData(), nullptr);
    EXPECT_EQ(proxy.numOfActivities(), 0);
}

// Registers the proxy and listens for the announcement, collecting the announced nodes in the
// order they arrive.
class Indications : public ::testing::Test {
protected:
    void SetUp() override
    {
        facade = infra::ApplicationFacade::getInstance();
        proxy = std::make_shared<CourseDataProxy>();
        facade->registerProxy(proxy);
        facade->registerObserver(CourseOverviewNotificationNames::WEBCAST_ACTIVITY_INDICATION_UPDATED, this,
                                 [this](const Node& node) { updated.append(node); });
    }
    // The observer's lambda holds this fixture, so it is removed before the fixture goes;
    // resetting the shared facade keeps the proxy from reaching the next test.
    void TearDown() override
    {
        facade->removeObserver(CourseOverviewNotificationNames::WEBCAST_ACTIVITY_INDICATION_UPDATED, this);
        facade->resetFacade();
    }
    // The handler takes the message and the typed record side by side, so one indication serves as
    // both.
    void push(double id, const QString& type)
    {
        auto indication = std::make_shared<WebcastActivityIndicationFDTO>();
        indication->activityId = id;
        indication->webcastActivityIndicationType = type;
        auto message = std::make_shared<flashproxy::ServerMessage>();
        message->flashDTO = platform::amf::Value(indication);
        proxy->handleWebcastActivityIndicationChangedMessage(message, indication);
    }

    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<CourseDataProxy> proxy;
    QList<Node> updated;
};

TEST_F(Indications, APushedIndicationGoesIntoItsActivityAndIsAnnounced)
{
    const auto webcast = node(22, "WEBCAST");
    // The webcast is the second child of a lesson, so the search has to go below the top level and
    // past a sibling to reach it.
    proxy->setCourseInitData(course(QStringLiteral("c"), {node(2, "LESSON", {node(21, "VIDEO"), webcast})}));
    push(22, QStringLiteral("LIVE"));
    ASSERT_EQ(updated.size(), 1);
    EXPECT_EQ(updated.first(), webcast);
    ASSERT_NE(webcast->webcastActivityIndication, nullptr);
    EXPECT_EQ(webcast->webcastActivityIndication->webcastActivityIndicationType, QStringLiteral("LIVE"));
}

// The first push comes before any course data, the second when the tree has 21 but not 22. Neither
// may be announced.
TEST_F(Indications, AnIndicationForAnUnknownActivityOrWithoutATreeIsDropped)
{
    push(22, QStringLiteral("LIVE"));
    proxy->setCourseInitData(course(QStringLiteral("c"), {node(21, "WEBCAST")}));
    push(22, QStringLiteral("UPCOMING"));
    EXPECT_TRUE(updated.isEmpty());
}

} // namespace
} // namespace vx::attendee::courseOverview
