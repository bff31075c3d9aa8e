#pragma once

#include <memory>

namespace vx::flashproxy::course {
struct CourseMetaDataFDTO;
}

namespace vx::attendee::courseOverview {

class CourseOverviewModuleMediator;

// Answers the page's own events once the page is filled: begin and enrol
// behind the prerequisite test, continue, the certificate, the social links
// and feed, the credits link and the prerequisite's name.
class CourseOverviewPageEvents {
public:
    explicit CourseOverviewPageEvents(CourseOverviewModuleMediator& owner) : _owner(owner) { }

    // Starts listening to the page, once.
    void listen();

private:
    // The course's data once every prerequisite is passed; none otherwise,
    // and then the prerequisites are shown.
    std::shared_ptr<flashproxy::course::CourseMetaDataFDTO> metaDataOnceReady();
    void begin();
    void enroll();
    void prerequisiteLink();
    void socialFeed();

    CourseOverviewModuleMediator& _owner;
};

} // namespace vx::attendee::courseOverview
