/*
 * Routes the course module's start-up, its own course states and the server's pushes to the course
 * data proxy through a single table of handlers. The command keeps no state: the proxy sits in the
 * facade and is looked up again for each notification. Start-up adds the bindings and proxies, and
 * unregister() takes the bindings and the data proxy away, so the cycle can begin afresh with the
 * next start-up.
 */
#include "attendee/courseOverview/control/data/CourseDataCommand.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/model/CourseDataProxy.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/course/impl/CourseServiceProxy.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/course/pub/CourseServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::courseOverview {

using flashproxy::ServerMessage;
using flashproxy::course::StudentCourseStateFDTO;
using flashproxy::course::WebcastActivityIndicationFDTO;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using Names = CourseOverviewNotificationNames;

namespace {

// Gives null before the first start-up and after unregister(), which is why the handlers test the
// result before using it.
std::shared_ptr<CourseDataProxyI> courseData(const platform::mvc::Facade& facade)
{
    return facade.retrieveProxyAs<CourseDataProxyI>(InfraModelProxiesNames::COURSE_DATA_PROXY);
}

template <typename T>
std::shared_ptr<T> pushedOf(const std::shared_ptr<ServerMessage>& message)
{
    // The cast gives null when the record is of another type, so a handler sees either the record
    // it expects or null, never a wrongly typed one.
    return message ? std::dynamic_pointer_cast<T>(message->flashDTO.record()) : nullptr;
}

} // namespace

// START_UP and UNREGISTER are left out because the module's macro command passes them on. Were
// START_UP in this list, unregister() would remove its binding as well.
const QStringList& CourseDataCommand::boundNames()
{
    static const QStringList names{flashproxy::student::StudentServiceInterfaceConstants::CourseStateChangedNotification,
                                   Names::COURSE_STATE_CHANGED, Names::UNREGISTER_COURSE_DATA,
                                   flashproxy::course::CourseServiceInterfaceConstants::
                                       WebcastActivityIndicationChangedNotification};
    return names;
}

const platform::mvc::NotificationTable<CourseDataCommand>& CourseDataCommand::notifications()
{
    using Self = CourseDataCommand;
    // Built once, on the first call. The handlers take the command as a parameter instead of
    // capturing it, so the same table serves every instance.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::START_UP,
                [](Self& self) {
                    // A later start-up finds the bindings of the first one still in place.
                    if (!self.facade()->hasProxy(InfraModelProxiesNames::COURSE_DATA_PROXY)) {
                        // The data proxy stands as the mark for the whole set: unregister()
                        // removes it together with the bindings, so its absence means that both
                        // have to be registered.
                        self.registerCommands();
                        self.registerProxies();
                    }
                })
            // The course data outlives the course page.
            .on(Names::UNREGISTER, [](Self&) {})
            .on(Names::UNREGISTER_COURSE_DATA, &Self::unregister)
            .on(Names::COURSE_STATE_CHANGED,
                [](Self& self, const std::shared_ptr<StudentCourseStateFDTO>& state) {
                    // The page's own state arrives as a bare record, while the pushed one comes
                    // wrapped in a server message. Both end in updateCourseState(), so they change
                    // the data in the same way.
                    if (const auto data = courseData(*self.facade()))
                        data->updateCourseState(state);
                })
            .on(flashproxy::student::StudentServiceInterfaceConstants::CourseStateChangedNotification,
                [](Self& self, const std::shared_ptr<ServerMessage>& message) {
                    self.handleCourseStateChangedMessage(message, pushedOf<StudentCourseStateFDTO>(message));
                })
            .on(flashproxy::course::CourseServiceInterfaceConstants::WebcastActivityIndicationChangedNotification,
                [](Self& self, const std::shared_ptr<ServerMessage>& message) {
                    self.handleWebcastActivityIndicationChangedMessage(message,
                                                                      pushedOf<WebcastActivityIndicationFDTO>(message));
                })
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void CourseDataCommand::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void CourseDataCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<CourseDataCommand>();
    for (const QString& name : boundNames()) {
        // A name that already has a command keeps it, and only the missing ones are bound.
        if (!facade()->hasCommand(name))
            facade()->registerCommand(name, self);
    }
}

void CourseDataCommand::registerProxies()
{
    if (!facade()->hasProxy(InfraModelProxiesNames::COURSE_DATA_PROXY))
        facade()->registerProxy(std::make_shared<CourseDataProxy>());
    // The stub may be left over from an earlier course, since unregister() doesn't remove it. The
    // check keeps that one in place while a new data proxy is registered beside it.
    if (!facade()->hasProxy(InfraModelProxiesNames::COURSE_SERVICE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::course::CourseServiceProxy>());
}

void CourseDataCommand::unregister()
{
    // This also removes the binding of UNREGISTER_COURSE_DATA, the notification that leads here.
    // Later states and indications then find no command until the next start-up binds the names
    // again.
    for (const QString& name : boundNames())
        facade()->removeCommand(name);
    // The course service stub stays: it only turns pushes into notifications.
    facade()->removeProxy(InfraModelProxiesNames::COURSE_DATA_PROXY);
}

void CourseDataCommand::handleCourseStateChangedMessage(const std::shared_ptr<ServerMessage>&,
                                                        const std::shared_ptr<StudentCourseStateFDTO>& data)
{
    if (const auto model = courseData(*facade()))
        model->updateCourseState(data);
}

void CourseDataCommand::handleWebcastActivityIndicationChangedMessage(
    const std::shared_ptr<ServerMessage>& message, const std::shared_ptr<WebcastActivityIndicationFDTO>& data)
{
    // The proxy finds the activity in its tree and announces the change itself, so nothing is sent
    // from here.
    if (const auto model = courseData(*facade()))
        model->handleWebcastActivityIndicationChangedMessage(message, data);
}

} // namespace vx::attendee::courseOverview
