#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "proxy/flashproxy/features/job/pub/handlers/JobServiceInterfaceHandlers.h"

namespace vx::attendee::briefcase {

// The briefcase's feature command, so far for jobs: it opens the job popup
// of the current location and sends a job to the briefcase. The briefcase
// window and its conversations are not built yet.
class BriefcaseAttendeeCommand : public infra::BaseSimpleCommand,
                                 public flashproxy::job::SendJobToBriefcaseHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.briefcase.control.BriefcaseAttendeeCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}

    // The briefcase window shows the job when the server pushes its addition.
    void sendJobToBriefcaseHandleReturn(const std::shared_ptr<flashproxy::job::JobFDTO>&) override {}

private:
    void showJobView(const platform::mvc::Notification& notification);
    void addJobToBriefcase(const platform::mvc::Notification& notification);
};

// Puts the briefcase feature into the client.
void registerBriefcase();

} // namespace vx::attendee::briefcase
