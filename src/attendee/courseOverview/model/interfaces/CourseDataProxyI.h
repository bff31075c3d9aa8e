#pragma once

#include "proxy/flashproxy/features/course/pub/handlers/CourseServiceInterfaceListeners.h"

#include <memory>

namespace vx::flashproxy::course {
struct CourseActivitySummaryFDTO;
struct CourseInitDataFDTO;
struct CourseNextActivityInfoFDTO;
struct StudentCourseStateFDTO;
} // namespace vx::flashproxy::course

namespace vx::attendee::courseOverview {

// What the client knows of the course the attendee is in: its init data, the
// tree of its activities (the server's own nodes, changed in place), the two
// progress counts and the result of the last next-activity search. It
// outlives the course page, so that a course's webcast activity can ask for
// the activity after it and the page can reuse the data on its way back.
class CourseDataProxyI : public flashproxy::course::WebcastActivityIndicationChangedListenerInterface {
public:
    ~CourseDataProxyI() override = default;

    virtual std::shared_ptr<flashproxy::course::CourseInitDataFDTO> courseInitData() const = 0;
    // Data of the course already held (same location key) changes nothing;
    // anything else, none included, replaces the data, the tree and the
    // stored next activity.
    virtual void setCourseInitData(const std::shared_ptr<flashproxy::course::CourseInitDataFDTO>& data) = 0;
    // A node of our own whose children are the server's top-level activities;
    // none without an activity list.
    virtual std::shared_ptr<flashproxy::course::CourseActivitySummaryFDTO> activitiesTreeRoot() const = 0;
    virtual qint32 numOfActivities() const = 0;
    virtual qint32 numOfCompleteActivities() const = 0;
    // The sibling after the activity of the id, stored and returned; after
    // the last sibling none. An id not in the tree keeps the stored value.
    virtual std::shared_ptr<flashproxy::course::CourseNextActivityInfoFDTO> getNextActivity(double activityId) = 0;
    virtual std::shared_ptr<flashproxy::course::CourseNextActivityInfoFDTO> getStoredNextActivity() const = 0;
    virtual void updateCourseState(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& state) = 0;
};

} // namespace vx::attendee::courseOverview
