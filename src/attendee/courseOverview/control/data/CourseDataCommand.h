#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/course/pub/handlers/CourseServiceInterfaceListeners.h"
#include "proxy/flashproxy/features/student/pub/handlers/StudentServiceInterfaceListeners.h"

namespace vx::attendee::courseOverview {

// Keeps the course data for as long as the attendee stays in course
// locations: registers it at the course module's first start-up, applies
// every course state (the page's own and the pushed ones) and the pushed
// webcast indications to it, and drops it when the attendee leaves for a
// location of another type. The course module's macro command runs it
// before the page's command, so the data is current before the page reads it.
class CourseDataCommand : public infra::BaseSimpleCommand,
                          public flashproxy::student::CourseStateChangedListenerInterface,
                          public flashproxy::course::WebcastActivityIndicationChangedListenerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.courseOverview.control.CourseDataCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;
    void registerCommands() override;
    void registerProxies() override;
    void registerMediators(QWidget*) override {}
    void unregister() override;

    void handleCourseStateChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& data) override;
    void handleWebcastActivityIndicationChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::course::WebcastActivityIndicationFDTO>& data) override;

    // The names bound to the command while the course data lives, in order.
    static const QStringList& boundNames();

private:
    // The module's start-up and unregistering (run by its macro command) and
    // the bound names, each with its answer.
    static const platform::mvc::NotificationTable<CourseDataCommand>& notifications();
};

} // namespace vx::attendee::courseOverview
