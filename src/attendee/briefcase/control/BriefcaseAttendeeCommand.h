#pragma once

#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/job/pub/handlers/JobServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/office/pub/handlers/OfficeServiceInterfaceHandlers.h"

#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::flashproxy::job {
struct JobFDTO;
}

namespace vx::attendee {
struct ShowJobViewNotificationPayload;
}

namespace vx::attendee::briefcase {

struct ViewMessageNotificationPayload;

// The briefcase's feature command: it opens the briefcase window (not for a
// rehearsal visitor), a conversation's popup after telling the server it was
// viewed, the job popup of the current location, and sends a job to the
// briefcase.
class BriefcaseAttendeeCommand
    : public infra::NotificationTableCommand<BriefcaseAttendeeCommand, infra::BaseSimpleCommand>,
      public flashproxy::job::SendJobToBriefcaseHandlerInterface,
      public flashproxy::office::ViewMessageHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.briefcase.control.BriefcaseAttendeeCommand")
public:
    void registerProxies() override;
    void registerMediators(QWidget*) override {}

    // The briefcase window shows the job when the server pushes its addition.
    void sendJobToBriefcaseHandleReturn(const std::shared_ptr<flashproxy::job::JobFDTO>&) override {}
    void viewMessageHandleReturn(double) override {}

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<BriefcaseAttendeeCommand>& notifications();

    void showBriefcaseWindow();
    void viewMessage(const std::shared_ptr<ViewMessageNotificationPayload>& payload);
    void showJobView(const std::shared_ptr<ShowJobViewNotificationPayload>& payload);
    void addJobToBriefcase(const std::shared_ptr<flashproxy::job::JobFDTO>& job);
};

// Puts the briefcase feature into the client.
void registerBriefcase(platform::mvc::ClientContext& context);

} // namespace vx::attendee::briefcase
