#pragma once

#include <QString>

#include <memory>

namespace vx::flashproxy::course {
struct CourseActivitySummaryFDTO;
struct StudentCourseStateFDTO;
} // namespace vx::flashproxy::course

namespace vx::attendee::courseOverview {

class CourseOverviewModuleMediator;

// Applies each course state to the page: the tab names, the availability,
// the rows it names with the current activity, the automatic tab switch after
// the first state, the footers' counts and the live mark.
class CourseOverviewCourseState {
public:
    explicit CourseOverviewCourseState(CourseOverviewModuleMediator& owner) : _owner(owner) { }

    using Node = std::shared_ptr<flashproxy::course::CourseActivitySummaryFDTO>;
    using State = std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>;

    void applyCourseState(const State& state);
    void switchTo(const QString& state);
    // Considers the node (under its parent) for the activities tab's current activity.
    void currentActivityRule(const Node& node, const Node& parent);
    void updateLiveMark();
    void completionText();
    // Whether the node or one below it is a live webcast.
    static bool dfsIsLive(const Node& node);

private:
    CourseOverviewModuleMediator& _owner;
};

} // namespace vx::attendee::courseOverview
