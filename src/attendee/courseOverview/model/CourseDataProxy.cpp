/*
 * Holds the current course's data and a tree of its activities, and writes incoming states and
 * webcast indications onto the tree's nodes. Those nodes are shared with the course data, so a
 * change made through the tree shows in both. Lookups by activity id go through dfs(), which hands
 * the visitor the node and its parent. The totals are recounted from the tree after a new course
 * or a new state.
 */
#include "attendee/courseOverview/model/CourseDataProxy.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::courseOverview {

using flashproxy::course::CourseActivitySummaryFDTO;
using flashproxy::course::CourseInitDataFDTO;
using flashproxy::course::CourseNextActivityInfoFDTO;
using flashproxy::course::StudentCourseStateFDTO;
using flashproxy::course::WebcastActivityIndicationFDTO;

namespace {

// Missing data or missing location details never count as the same course, so setCourseInitData()
// then replaces what it holds.
bool isSameCourse(const std::shared_ptr<CourseInitDataFDTO>& held, const std::shared_ptr<CourseInitDataFDTO>& next)
{
    return held && next && held->locationDetails && next->locationDetails &&
           held->locationDetails->localtionPK == next->locationDetails->localtionPK;
}

// Goes depth first and stops at the first match. It compares children only, never the node it was
// given, so the visitor always gets a real parent and the tree's root can't be found.
bool search(double activityId, const CourseDataProxy::Node& node, const CourseDataProxy::Visitor& visitor)
{
    for (const auto& child : node->children) {
        if (!child)
            continue;
        if (child->activityId == activityId) {
            visitor(child, node);
            return true;
        }
        if (search(activityId, child, visitor))
            return true;
    }
    return false;
}

} // namespace

CourseDataProxy::CourseDataProxy()
    : BaseProxy(infra::InfraModelProxiesNames::COURSE_DATA_PROXY)
{
}

void CourseDataProxy::setCourseInitData(const std::shared_ptr<CourseInitDataFDTO>& data)
{
    // Coming back from one of the course's webcast activities: keep what the
    // webcast may have searched for.
    if (isSameCourse(_courseInitData, data))
        return;
    _courseInitData = data;
    _activitiesTreeRoot.reset();
    if (data && data->courseStructureSummary) {
        // The root is ours; its children are the server's nodes themselves.
        _activitiesTreeRoot = std::make_shared<CourseActivitySummaryFDTO>();
        _activitiesTreeRoot->children = data->courseStructureSummary->activityList;
    }
    // The remembered next activity belongs to the previous course's tree, so it goes along with
    // that tree.
    _nextActivity.reset();
    if (data)
        countActivities();
}

bool CourseDataProxy::dfs(double activityId, const Node& root, const Visitor& visitor)
{
    return root && search(activityId, root, visitor);
}

std::shared_ptr<CourseNextActivityInfoFDTO> CourseDataProxy::getNextActivity(double activityId)
{
    dfs(activityId, _activitiesTreeRoot, [this](const Node& node, const Node& parent) {
        // Only the siblings: the search never leaves the lesson it is in.
        const auto& siblings = parent->children;
        const qsizetype index = siblings.indexOf(node);
        // With three siblings, the one at index 1 gives 2 < 3 and the last becomes next; for the
        // last itself 3 < 3 fails and there is no next activity.
        const Node next = index + 1 < siblings.size() ? siblings.at(index + 1) : nullptr;
        if (!next) {
            _nextActivity.reset();
            return;
        }
        auto info = std::make_shared<CourseNextActivityInfoFDTO>();
        info->activityID = next->activityId;
        info->activityTYpe = next->type;
        info->locationPK = next->locationPK;
        _nextActivity = info;
    });
    return _nextActivity;
}

void CourseDataProxy::updateCourseState(const std::shared_ptr<StudentCourseStateFDTO>& state)
{
    // A state needs a course to apply to, so one that arrives before the course data is dropped
    // and not kept for later.
    if (!_courseInitData)
        return;
    _courseInitData->studentCourseState = state;
    if (state) {
        // Only the activities listed in the state are touched: the others keep the state they had,
        // and an id that isn't in the tree is passed over.
        for (const auto& entry : state->studentActivitiesStatesList) {
            if (!entry)
                continue;
            dfs(entry->activityId, _activitiesTreeRoot,
                [&entry](const Node& node, const Node&) { node->studentActivityState = entry; });
        }
    }
    // Has to follow the loop, since the count reads the states just written to the nodes.
    countActivities();
}

void CourseDataProxy::handleWebcastActivityIndicationChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&, const std::shared_ptr<WebcastActivityIndicationFDTO>& data)
{
    if (!data)
        return;
    // The visitor runs only when the activity is found, so an unknown id announces nothing. The
    // node is updated before the notification goes out, so listeners already read the new
    // indication from it.
    dfs(data->activityId, _activitiesTreeRoot, [this, &data](const Node& node, const Node&) {
        node->webcastActivityIndication = data;
        sendNotification(CourseOverviewNotificationNames::WEBCAST_ACTIVITY_INDICATION_UPDATED, node);
    });
}

void CourseDataProxy::countActivities()
{
    using Types = flashproxy::CourseActivityTypeConstants;
    using States = flashproxy::StudentActivityStateConstants;
    // The walk adds to these fields, so without the reset each new state would count the same
    // activities again.
    _numOfActivities = 0;
    _numOfCompleteActivities = 0;
    // A std::function and not auto, because the lambda calls itself by name. For a lesson with two
    // webcasts, one of them passed, the walk ends with 2 activities and 1 complete.
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        for (const auto& child : node->children) {
            if (child)
                walk(child);
        }
        // A lesson never counts, empty or not; every other leaf of a type does.
        const bool isActivity = node != _activitiesTreeRoot && node->children.isEmpty() && !node->type.isEmpty() &&
                                node->type != Types::LESSON;
        if (!isActivity)
            return;
        ++_numOfActivities;
        if (node->studentActivityState && node->studentActivityState->studentActivityState == States::PASS)
            ++_numOfCompleteActivities;
    };
    if (_activitiesTreeRoot)
        walk(_activitiesTreeRoot);
}

} // namespace vx::attendee::courseOverview
