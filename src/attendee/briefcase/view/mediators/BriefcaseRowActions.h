#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vx::flashproxy::office {
class OfficeServiceInterface;
}
namespace vx::platform::ui {
class Event;
}

namespace vx::attendee::briefcase {

class BriefcaseViewMediator;

// Hands every row's action to the feature that owns it (view a file or its
// description, rate, view a job, a message, a profile or a course, invite to
// chat, remove a row through the office service) and answers the window's
// download-all or export button for the tab shown.
class BriefcaseRowActions {
public:
    explicit BriefcaseRowActions(BriefcaseViewMediator& owner) : _owner(owner) { }

    // Starts listening to the rows' events, once at set-up.
    void listenToRows();
    void getAllClicked();

private:
    void listen(const QString& type, std::function<void(platform::ui::Event&)> handler);
    void listenToJobRows();
    void listenToMessageRows();
    void listenToContactRows();
    void listenToCourseRows();
    std::shared_ptr<flashproxy::office::OfficeServiceInterface> officeService();

    BriefcaseViewMediator& _owner;
};

} // namespace vx::attendee::briefcase
