#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/job/pub/handlers/JobServiceInterfaceHandlers.h"

#include <any>

namespace vx::attendee {

class JobDisplay;

// The job popup: Apply sends the ticked qualifications with the job; the
// server's missing-CV answer asks whether to create a CV, which opens the
// platform's CV page outside and leaves the popup open. Add to Briefcase
// hands the job to the briefcase. Guests get the refusal for both.
class JobDisplayMediator : public MainApplicationProxyUsingMediator,
                           public flashproxy::job::LeaveApplicationHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::JOB_DISPLAY_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using Payload = std::shared_ptr<ShowJobViewNotificationPayload>;

    JobDisplayMediator(infra::EntityPK pk, JobDisplay* view, QWidget* container, bool isPopup, Payload payload);

    static std::shared_ptr<JobDisplayMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                      bool isPopup = false, const Payload& payload = nullptr);
    static std::shared_ptr<JobDisplayMediator> createUsingComponent(const infra::EntityPK& pk, JobDisplay* view,
                                                                    QWidget* container, bool isPopup,
                                                                    const Payload& payload);

    JobDisplay* jobDisplay() const;
    const std::shared_ptr<flashproxy::job::JobFDTO>& job() const { return _job; }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void leaveApplicationHandleReturn(const std::shared_ptr<flashproxy::job::JobFDTO>& result) override;
    void leaveApplicationHandleCVNotUploadedException(
        const std::shared_ptr<flashproxy::CVNotUploadedException>& exception) override;
    void leaveApplicationHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    // Each name the popup answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<JobDisplayMediator>& notifications();
    void followNetworkingBar();
    void apply();
    void addToBriefcase();

    std::shared_ptr<flashproxy::job::JobFDTO> _job;
};

} // namespace vx::attendee
