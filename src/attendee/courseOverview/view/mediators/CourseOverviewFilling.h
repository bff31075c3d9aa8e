#pragma once

#include <memory>

namespace vx::flashproxy::course {
struct CourseActivitySummaryFDTO;
struct CourseInitDataFDTO;
} // namespace vx::flashproxy::course

namespace vx::attendee::courseOverview {

class CourseOverviewModuleMediator;

class CourseOverviewModule;
class CourseOverviewView;

// Fills the course page from the course's answer, part by part: the details
// with the first prerequisite, the activity list with its current activity,
// the social links and pictures, and the social-feed button in its Twitter or
// Yammer form.
class CourseOverviewFilling {
public:
    explicit CourseOverviewFilling(CourseOverviewModuleMediator& owner) : _owner(owner) { }

    using Node = std::shared_ptr<flashproxy::course::CourseActivitySummaryFDTO>;

    void showDetails(CourseOverviewModule* module, CourseOverviewView* page,
                     const flashproxy::course::CourseInitDataFDTO& init);
    void showActivities(CourseOverviewView* page, const flashproxy::course::CourseInitDataFDTO& init, const Node& root);
    void showLinksAndPictures(CourseOverviewModule* module, CourseOverviewView* page,
                              const flashproxy::course::CourseInitDataFDTO& init);
    void showSocialFeed(CourseOverviewView* page, const flashproxy::course::CourseInitDataFDTO& init);

private:
    CourseOverviewModuleMediator& _owner;
};

} // namespace vx::attendee::courseOverview
