#pragma once

#include <QString>

#include <memory>

namespace vx::flashproxy {
struct DateFDTO;
}
namespace vx::flashproxy::course {
struct AssetActivityFDTO;
struct CourseActivitySummaryFDTO;
struct PageActivityFDTO;
} // namespace vx::flashproxy::course

namespace vx::attendee::courseOverview {

class CourseOverviewModuleMediator;

// Opens activities: the tapped one after asking whether it is open yet, the
// next one a finished activity asks for, and the one the server names on
// continue; opens each by its type, and records the progress of the
// activities the client itself shows.
class CourseActivityLauncher {
public:
    explicit CourseActivityLauncher(CourseOverviewModuleMediator& owner) : _owner(owner) { }

    using Node = std::shared_ptr<flashproxy::course::CourseActivitySummaryFDTO>;

    void activityTapped();
    // The future-date question's end: answered (with a date or none) or not.
    void futureDateAnswered(const Node& node, const std::shared_ptr<flashproxy::DateFDTO>& date, bool answered);
    void launch(const QString& type, double activityId, const QString& locationPK);
    void handleNextActivity();
    void continueCourse();
    // The server's answers for an opened activity.
    void documentOpened(const std::shared_ptr<flashproxy::course::AssetActivityFDTO>& result);
    void pageOpened(const std::shared_ptr<flashproxy::course::PageActivityFDTO>& result);
    void videoOpened(const std::shared_ptr<flashproxy::course::AssetActivityFDTO>& result);

private:
    class FutureDateCall;

    void recordProgress(double activityId);

    CourseOverviewModuleMediator& _owner;
};

} // namespace vx::attendee::courseOverview
