/*
 * Brings the course page in line with a student course state, whether it comes with the course
 * answer, from a server message or after recorded progress. applyCourseState() drives the rest: it
 * refreshes the named activity rows, lets currentActivityRule() pick the current activity, may
 * change tab through switchTo(), and ends with the live mark. The activity tree must already be in
 * the activities view, because rows are looked up there. The expired flag is a static of the row
 * renderer, so it is shared by all rows and read by the rule as well.
 */
#include "attendee/courseOverview/view/mediators/CourseOverviewCourseState.h"

#include "attendee/courseOverview/view/CourseOverviewConstants.h"
#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "attendee/courseOverview/view/components/CourseOverviewFooters.h"
#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"
#include "attendee/courseOverview/view/components/CourseOverviewView.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewModuleMediator.h"
#include "attendee/courseOverview/view/renderers/CourseActivityItemRenderer.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::courseOverview {

using C = CourseOverviewConstants;
using Node = CourseOverviewCourseState::Node;

namespace {

// Gives a null string for a missing node or state record, which matches none of the states
// compared below, so such a node is passed over.
QString stateOf(const Node& node)
{
    return node && node->studentActivityState ? node->studentActivityState->studentActivityState : QString();
}

// The first node of the id under root, in pre-order, and its parent.
bool findNode(const Node& parent, double id, Node& found, Node& foundParent)
{
    if (!parent)
        return false;
    // Children are compared, not the node passed in, so the root itself is never found. With root
    // R holding A (1) and B (2), and B holding C (3), id 3 gives C with parent B; had A held a 3
    // too, A's would win.
    for (const auto& child : parent->children) {
        if (!child)
            continue;
        if (child->activityId == id) {
            found = child;
            foundParent = parent;
            return true;
        }
        if (findNode(child, id, found, foundParent))
            return true;
    }
    return false;
}

} // namespace

void CourseOverviewCourseState::applyCourseState(const State& state)
{
    CourseOverviewView* page = _owner.courseOverview();
    const auto data = _owner.initData();
    if (!page || !state || !data)
        return;
    // A state naming another course is dropped, so a late message cannot change this page; a state
    // with an empty coursePK is taken as meant for this course.
    const QString course = data->locationDetails ? data->locationDetails->localtionPK : QString();
    if (!state->coursePK.isEmpty() && state->coursePK != course)
        return;
    page->updateCertificateTabName(state->completionState == QLatin1String("NO_CREDIT_TYPES"));
    // Read before setCourseState() overwrites it, as the tab switch below compares the old state
    // with the new one.
    const QString previous = page->courseState();
    page->detailsView()->isEnrolled = state->enrolledToCourse;
    const QString now = state->studentCourseState.isEmpty() ? flashproxy::StudentCourseStateConstants::NOT_STARTED
                                                            : state->studentCourseState;
    page->setCourseState(now);
    CourseOverviewActivitiesView* activities = page->activitiesView();
    const Node root = activities->root();
    // The course counts as available only if its state allows it and there is at least one
    // activity to show.
    page->setIsCourseAvailable(now != QLatin1String("NOT_AVAILABLE") && now != QLatin1String("NOT_QUALIFIED") && root
                               && !root->children.isEmpty());
    // Set before the rows are refreshed and the rule is run, because currentActivityRule() picks
    // nothing in an expired course.
    CourseActivityItemRenderer::isCourseExpired = now == QLatin1String("EXPIRED");
    page->certificateView()->updateCourseState(state);
    for (const auto& entry : state->studentActivitiesStatesList) {
        if (!entry)
            continue;
        Node node;
        Node parent;
        if (findNode(root, entry->activityId, node, parent)) {
            activities->refreshRow(node);
            currentActivityRule(node, parent);
        }
    }
    // Tabs switch only on a real change between two known states, and the first time this point is
    // reached only clears _isFirst. After that, NOT_STARTED to STARTED opens the activities and
    // STARTED to PASS the certificate, while a repeated PASS moves nothing.
    if (!previous.isEmpty() && !state->studentCourseState.isEmpty()) {
        if (_owner._isFirst)
            _owner._isFirst = false;
        else if (now != previous && now == QLatin1String("STARTED"))
            switchTo(C::ACTIVITIES_STATE);
        else if (now != previous && now == QLatin1String("PASS"))
            switchTo(C::CERTIFICATE_STATE);
    }
    // Expiry concerns rows the state did not name as well, and the loop above refreshed just the
    // named ones.
    if (CourseActivityItemRenderer::isCourseExpired)
        activities->refreshAll();
    if (const auto proxy = _owner.courseData()) {
        page->detailsView()->footerView()->setProgress(proxy->numOfCompleteActivities(), proxy->numOfActivities());
        activities->footerView()->setProgress(proxy->numOfCompleteActivities(), proxy->numOfActivities());
    }
    updateLiveMark();
}

void CourseOverviewCourseState::switchTo(const QString& state)
{
    CourseOverviewView* page = _owner.courseOverview();
    if (!page)
        return;
    const auto& sections = page->sectionsList();
    for (int i = 0; i < sections.size(); ++i) {
        if (sections[i].state != state)
            continue;
        // A tab already shown is not selected again, so its change handler does not run twice.
        if (page->selectedIndex() != i) {
            page->setSelectedIndex(i);
            page->sectionsListChangeHandler();
        }
        break;
    }
    // While the course is still being filled in, the completion text is set here, even if the
    // certificate tab was already selected.
    if (state == C::CERTIFICATE_STATE && !_owner._isStartDone)
        completionText();
}

// Walks down through open nodes (NOT_STARTED or STARTED) and makes each open leaf the current
// activity in turn, so the last one met stays. Under a STARTED node with leaves PASS, STARTED and
// NOT_STARTED, the third ends up current. A node in another state is skipped with everything below
// it, and the previous choice is kept.
void CourseOverviewCourseState::currentActivityRule(const Node& node, const Node& parent)
{
    CourseOverviewView* page = _owner.courseOverview();
    if (!page || !node || CourseActivityItemRenderer::isCourseExpired)
        return;
    const QString state = stateOf(node);
    if (state != QLatin1String("NOT_STARTED") && state != QLatin1String("STARTED"))
        return;
    CourseOverviewActivitiesView* activities = page->activitiesView();
    if (!node->children.isEmpty()) {
        for (const Node& child : node->children)
            currentActivityRule(child, node);
    } else {
        activities->currentActivity = node;
        activities->currentActivityParent = parent;
    }
    if (page->pageState() == C::ACTIVITIES_STATE)
        activities->ensureCurrentActivityIsVisible();
}

void CourseOverviewCourseState::updateLiveMark()
{
    CourseOverviewView* page = _owner.courseOverview();
    const auto data = _owner.courseData();
    if (!page)
        return;
    // The mark is set before updateSections() so that the sections are updated with the new value;
    // without course data it is off.
    page->isNowLive = data && dfsIsLive(data->activitiesTreeRoot());
    page->updateSections();
}

void CourseOverviewCourseState::completionText()
{
    CourseOverviewView* page = _owner.courseOverview();
    const auto data = _owner.initData();
    if (!page)
        return;
    // Binding to a const reference keeps the temporary pointer made by the conditional alive until
    // the end of the method.
    const auto& meta = data ? data->courseMetaData : nullptr;
    page->certificateView()->setCompletionText(meta && meta->completionText ? meta->completionText->displayName
                                                                            : QString());
}

// Depth-first search that stops at the first live webcast; a webcast that is not live still has
// its children searched.
bool CourseOverviewCourseState::dfsIsLive(const Node& node)
{
    if (!node)
        return false;
    if (node->type == QLatin1String("WEBCAST") && node->webcastActivityIndication
        && node->webcastActivityIndication->webcastActivityIndicationType == QLatin1String("LIVE"))
        return true;
    for (const Node& child : node->children)
        if (dfsIsLive(child))
            return true;
    return false;
}

} // namespace vx::attendee::courseOverview
