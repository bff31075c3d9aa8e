#pragma once

#include "common/infra/control/ModuleCommand.h"
#include "common/infra/control/PopupPayloads.h"
#include "proxy/flashproxy/features/student/pub/handlers/StudentServiceInterfaceHandlers.h"

#include <memory>

namespace vx::flashproxy {
struct DateFDTO;
}

namespace vx::attendee::courseOverview {

// The course page's command: wires the page while the course module is on
// stage, turns begin, agree and enrol into the student service's calls, and
// opens the course's popups, alerts and dialogs.
class CourseOverviewAttendeeCommand : public infra::ModuleCommand,
                                      public flashproxy::student::StartCourseHandlerInterface,
                                      public flashproxy::student::AgreeAndStartCourseHandlerInterface,
                                      public flashproxy::student::EnrollCourseHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.courseOverview.control.CourseOverviewAttendeeCommand")
public:
    CourseOverviewAttendeeCommand();
    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* view) override;
    void unregister() override;

    void startCourseHandleReturn(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result) override;
    void startCourseHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;
    void agreeAndStartCourseHandleReturn(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result) override;
    void agreeAndStartCourseHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;
    void enrollCourseHandleReturn(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result) override;
    void enrollCourseHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override;

    // The ten names bound to this command while the page is on stage.
    static const QStringList& pageNotifications();

private:
    void started(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result);
    void alert(const QString& message);
    void popup(const QString& mediatorName, infra::MediatorClass mediator, const QString& title, std::any data = {});
    void scheduledActivity(const std::shared_ptr<flashproxy::DateFDTO>& date);
    void noCertificate();
};

} // namespace vx::attendee::courseOverview
