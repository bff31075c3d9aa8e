#pragma once

#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"

#include <functional>

namespace vx::attendee::courseOverview {

// The course data, registered under COURSE_DATA_PROXY. The tree's nodes are
// the init data's own activity records: states and indications are written
// into them, so every list that shows them sees the change.
class CourseDataProxy : public infra::BaseProxy, public CourseDataProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.courseOverview.model.CourseDataProxy")
public:
    using Node = std::shared_ptr<flashproxy::course::CourseActivitySummaryFDTO>;
    // A visitor of the depth-first search: the node found and its parent.
    using Visitor = std::function<void(const Node& node, const Node& parent)>;

    CourseDataProxy();

    std::shared_ptr<flashproxy::course::CourseInitDataFDTO> courseInitData() const override { return _courseInitData; }
    void setCourseInitData(const std::shared_ptr<flashproxy::course::CourseInitDataFDTO>& data) override;
    Node activitiesTreeRoot() const override { return _activitiesTreeRoot; }
    qint32 numOfActivities() const override { return _numOfActivities; }
    qint32 numOfCompleteActivities() const override { return _numOfCompleteActivities; }
    std::shared_ptr<flashproxy::course::CourseNextActivityInfoFDTO> getNextActivity(double activityId) override;
    std::shared_ptr<flashproxy::course::CourseNextActivityInfoFDTO> getStoredNextActivity() const override
    {
        return _nextActivity;
    }
    void updateCourseState(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& state) override;
    void handleWebcastActivityIndicationChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::course::WebcastActivityIndicationFDTO>& data) override;

    // Finds the first node of the id in pre-order below the root (the root
    // itself never matches, a match's children are not searched) and calls
    // the visitor with it and its parent. Whether one was found.
    static bool dfs(double activityId, const Node& root, const Visitor& visitor);

private:
    void countActivities();

    std::shared_ptr<flashproxy::course::CourseInitDataFDTO> _courseInitData;
    std::shared_ptr<flashproxy::course::CourseNextActivityInfoFDTO> _nextActivity;
    Node _activitiesTreeRoot;
    qint32 _numOfActivities = 0;
    qint32 _numOfCompleteActivities = 0;
};

} // namespace vx::attendee::courseOverview
