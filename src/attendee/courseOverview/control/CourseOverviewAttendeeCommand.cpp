/*
 * Runs the course page's workflow: it answers the page's notifications by opening a popup or
 * dialog, or by calling the student service. The command is itself the handler of those calls, so
 * replies and refusals come back to its HandleReturn and exception methods, which send the new
 * course state on as COURSE_STATE_CHANGED or show an alert. The same class also sets up the page's
 * commands, proxies and mediator and takes commands and mediator down again. Names it has no entry
 * for go to its base, ModuleCommand.
 */
#include "attendee/courseOverview/control/CourseOverviewAttendeeCommand.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/model/CourseDataProxy.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewModuleMediator.h"
#include "attendee/courseOverview/view/modules/CourseOverviewModule.h"
#include "attendee/courseOverview/view/popups/CourseClaimCredits.h"
#include "attendee/courseOverview/view/popups/CourseEntryPopups.h"
#include "attendee/courseOverview/view/popups/CourseRoleSelection.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/student/impl/StudentServiceProxy.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterface.h"
#include "proxy/flashproxy/infra/ServiceProxiesNames.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

namespace vx::attendee::courseOverview {

using platform::mvc::Notification;
using Names = CourseOverviewNotificationNames;
using Student = flashproxy::student::StudentServiceInterface;

namespace {

using infra::caption;

// Wraps a caption in markup that sets its size in pixels. The caption is escaped, so an ampersand
// or angle bracket in it shows as typed.
QString richTitle(const QString& text, int size)
{
    // The text goes in last because each arg() scans the result of the one before: a caption
    // containing "%1" stays as it is, where an earlier place in the chain would have it filled.
    return QStringLiteral("<p><span style=\"font-size:%1px\">%2</span></p>").arg(size).arg(text.toHtmlEscaped());
}

} // namespace

// START_UP and UNREGISTER go to the base and are not in pageNotifications(); execute() hands them
// on through its fallback.
CourseOverviewAttendeeCommand::CourseOverviewAttendeeCommand() : ModuleCommand(Names::START_UP, Names::UNREGISTER) {}

// The one list that registerCommands() and unregister() both walk, so what is added is also
// removed. A new entry in the table of execute() needs its name here too, or this class is not
// registered for it.
const QStringList& CourseOverviewAttendeeCommand::pageNotifications()
{
    static const QStringList names{Names::SHOW_PRELIMINARIES,    Names::SHOW_PREREQUISITES, Names::SHOW_ENROLLED,
                                   Names::AGREE_AND_START_COURSE, Names::START_COURSE,       Names::SHOW_EXCEPTION_ALERT,
                                   Names::SHOW_ROLE_SELECTION,   Names::SHOW_CLAIM_CREDITS, Names::SHOW_NO_CERTIFICATE_MESSAGE,
                                   Names::SHOW_AVAILABLE_FROM_POPUP};
    return names;
}

// Picks the handler by the notification's name; a handler's second parameter is the type its body
// must have.
void CourseOverviewAttendeeCommand::execute(const Notification& notification)
{
    using Self = CourseOverviewAttendeeCommand;
    // Captures nothing and takes the command as an argument, because the table below keeps copies
    // of it for longer than this call lasts.
    const auto student = [](Self& self) {
        return self.facade()->retrieveProxyAs<Student>(flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY);
    };
    // Built on the first call and shared by all later ones, whichever command object runs them.
    // Handlers must therefore work on the self they are given: a captured this or a reference to a
    // local would outlive its object.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_PREREQUISITES,
                [](Self& self, const Prerequisites& prerequisites) {
                    // The list is copied into shared ownership, so the popup does not depend on
                    // the notification's body staying alive.
                    self.popup(AttendeeMediatorNames::PREREQUISITES_MEDIATOR,
                               infra::MediatorClass::of<PrerequisitesViewMediator>(),
                               richTitle(caption("attendee.course.overview.prerequisites.popup.title", "Course Prerequisite"),
                                         CoursePopupStyle::standard().titleSize),
                               std::make_shared<Prerequisites>(prerequisites));
                })
            .on(Names::SHOW_PRELIMINARIES,
                [](Self& self, const QString& text) {
                    self.popup(AttendeeMediatorNames::PRELIMINARIES_MEDIATOR,
                               infra::MediatorClass::of<PreliminariesViewMediator>(),
                               caption("attendee.course.overview.preliminaries.title", "Confirm Participation"),
                               std::make_shared<QString>(text));
                })
            .on(Names::SHOW_ENROLLED,
                [student](Self& self) {
                    // The reply arrives in enrollCourseHandleReturn, a refusal in
                    // enrollCourseHandleOperationNotAllowedException. Without a student service no
                    // call is made.
                    if (const auto s = student(self))
                        s->enrollCourse(infra::handlerOf<flashproxy::student::EnrollCourseHandlerInterface>(&self));
                })
            .on(Names::START_COURSE,
                [student](Self& self) {
                    if (const auto s = student(self))
                        s->startCourse(infra::handlerOf<flashproxy::student::StartCourseHandlerInterface>(&self));
                })
            .on(Names::AGREE_AND_START_COURSE,
                [student](Self& self) {
                    // A separate service call with its own handler interface, though its reply
                    // ends in started() just as that of START_COURSE does.
                    if (const auto s = student(self))
                        s->agreeAndStartCourse(
                            infra::handlerOf<flashproxy::student::AgreeAndStartCourseHandlerInterface>(&self));
                })
            .on(Names::SHOW_EXCEPTION_ALERT,
                [](Self& self, const QString& message) { self.alert(message); })
            .on(Names::SHOW_ROLE_SELECTION,
                [](Self& self) {
                    // Sent by started() as well, when the course state asks for a role.
                    self.popup(AttendeeMediatorNames::COURSE_ROLE_SELECTION_MEDIATOR,
                               infra::MediatorClass::of<CourseRoleSelectionViewMediator>(),
                               richTitle(caption("attendee.course.overview.role.selection.title", "Select Role"),
                                         CoursePopupStyle::standard().largeTitleSize));
                })
            .on(Names::SHOW_CLAIM_CREDITS,
                [](Self& self) {
                    self.popup(AttendeeMediatorNames::COURSE_CLAIM_CREDITS_MEDIATOR,
                               infra::MediatorClass::of<CourseClaimCreditsViewMediator>(),
                               richTitle(caption("attendee.course.overview.claim.credits.title", "Claim Credits"),
                                         CoursePopupStyle::standard().largeTitleSize));
                })
            .on(Names::SHOW_NO_CERTIFICATE_MESSAGE, &Self::noCertificate)
            .on(Names::SHOW_AVAILABLE_FROM_POPUP, &Self::scheduledActivity)
            .otherwise([](Self& self, const Notification& n) { self.ModuleCommand::execute(n); });
    // The table's fallback names ModuleCommand::execute in full; a plain execute() would come back
    // to this table without end.
    table.dispatch(*this, notification);
}

// Registers this same class for each page name. A name that already has a command keeps it, so a
// repeated start changes nothing.
void CourseOverviewAttendeeCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<CourseOverviewAttendeeCommand>();
    for (const QString& name : pageNotifications())
        if (!facade()->hasCommand(name))
            facade()->registerCommand(name, self);
}

// Adds each proxy only when it is absent, and unregister() leaves both in place: a page opened
// again finds the proxies, and what they hold, from before.
void CourseOverviewAttendeeCommand::registerProxies()
{
    registerProxyWhenAbsent<flashproxy::student::StudentServiceProxy>(flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY);
    registerProxyWhenAbsent<CourseDataProxy>(infra::InfraModelProxiesNames::COURSE_DATA_PROXY);
}

// A view that is not a CourseOverviewModule gets no mediator. The key is globalPK(), which
// unregister() needs again to find the mediator.
void CourseOverviewAttendeeCommand::registerMediators(QWidget* view)
{
    if (auto* module = qobject_cast<CourseOverviewModule*>(view))
        CourseOverviewModuleMediator::createUsingComponent(infra::EntityPK(globalPK()), module);
}

void CourseOverviewAttendeeCommand::unregister()
{
    // The mediator's name is the constant followed directly by the key: for a globalPK() of "7" it
    // ends in "7". It has to match the name the mediator was registered under, or the mediator
    // stays.
    facade()->removeMediator(AttendeeMediatorNames::COURSE_OVERVIEW_MEDIATOR + globalPK());
    for (const QString& name : pageNotifications())
        facade()->removeCommand(name);
}

// Collects one popup's mediator, title and data into a shared payload for createPopup().
void CourseOverviewAttendeeCommand::popup(const QString& mediatorName, infra::MediatorClass mediator, const QString& title,
                                          std::any data)
{
    // The location is looked up at each call; without the main application proxy the key falls
    // back to globalPK().
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    // Keyed by the course location: one of each per course, closed with its popups.
    payload->pk = infra::EntityPK(main ? main->locationPK() : globalPK());
    payload->mediatorClass = std::move(mediator);
    payload->mediatorClassName = mediatorName;
    payload->title = title;
    // std::any gives its content back only as the exact type put in: a shared_ptr to Prerequisites
    // or to QString here, not the bare value.
    payload->data = std::move(data);
    createPopup(payload);
}

// An empty message opens no window. The exception handlers rely on this when they pass an empty
// string for a null exception.
void CourseOverviewAttendeeCommand::alert(const QString& message)
{
    if (!message.isEmpty())
        createAlertWindow(message);
}

// Fills the date into the caption's {0}: a display name of "Monday" reads "accessible on: Monday".
// A null date leaves that place empty and the dialog still opens. The caption itself is not
// escaped, since it carries line breaks as markup.
void CourseOverviewAttendeeCommand::scheduledActivity(const std::shared_ptr<flashproxy::DateFDTO>& date)
{
    auto payload = std::make_shared<infra::DialogWindowNotificationPayload>();
    // The server's date text is spliced into markup: escaped.
    payload->content = QStringLiteral("<br/>")
                       + caption("attendee.course.overview.scheduled.activity.available.on.please.come.back",
                                 "This activity will be accessible on: {0}<br/>Please come back to complete it on this date.")
                             .replace(QStringLiteral("{0}"), date ? date->dateDisplayName.toHtmlEscaped() : QString());
    payload->popupButtons = {infra::DialogWindowButtonObject{{}, caption("common.infra.ok", "OK"), {}, {}}};
    payload->width = CoursePopupStyle::standard().scheduledDialog.width();
    payload->height = CoursePopupStyle::standard().scheduledDialog.height();
    payload->title = caption("attendee.course.overview.scheduled.activity.title", "Scheduled Activity");
    payload->showMinimizeIcon = true;
    payload->showTitle = true;
    sendNotification(infra::InfraControlNotificationNames::OPEN_DIALOG_WINDOW, payload);
}

void CourseOverviewAttendeeCommand::noCertificate()
{
    auto payload = std::make_shared<infra::DialogWindowNotificationPayload>();
    // The first argument is the dictionary key and is matched letter by letter; if it is changed
    // here alone, the entry is no longer found and the default text shows.
    payload->content = caption("attendee.course.overview.no.cretificate.popup.message",
                               "<br/>No Certificate has been made available for this course.");
    payload->popupButtons = {
        infra::DialogWindowButtonObject{{}, caption("attendee.course.overview.no.cretificate.popup.button", "Close"), {}, {}}};
    // Only the width is set, unlike in scheduledActivity(); the height keeps the payload's
    // default.
    payload->width = CoursePopupStyle::standard().noCertificateWidth;
    payload->title = caption("attendee.course.overview.no.cretificate.popup.title", "No Available Certificate");
    payload->showMinimizeIcon = false;
    payload->showTitle = false;
    sendNotification(infra::InfraControlNotificationNames::OPEN_DIALOG_WINDOW, payload);
}

// Common end of both ways to start a course. A null result changes nothing and asks for no role.
void CourseOverviewAttendeeCommand::started(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result)
{
    if (!result)
        return;
    // The state goes out before the role popup is asked for, so that the popup opens on a course
    // whose new state has already been announced.
    sendNotification(Names::COURSE_STATE_CHANGED, result);
    if (result->shouldSelectRole)
        sendNotification(Names::SHOW_ROLE_SELECTION);
}

void CourseOverviewAttendeeCommand::startCourseHandleReturn(
    const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result)
{
    started(result);
}

void CourseOverviewAttendeeCommand::agreeAndStartCourseHandleReturn(
    const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result)
{
    started(result);
}

// Confirms the enrolment with a popup and then announces the state. Unlike started(), it does not
// look at shouldSelectRole: the role is asked for when the course starts. A null result shows no
// confirmation.
void CourseOverviewAttendeeCommand::enrollCourseHandleReturn(
    const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& result)
{
    if (!result)
        return;
    popup(AttendeeMediatorNames::ENROLLED_MEDIATOR, infra::MediatorClass::of<EnrolledViewMediator>(),
          richTitle(caption("attendee.course.overview.enrolled.popup.title", "Enrolled"), CoursePopupStyle::standard().titleSize));
    sendNotification(Names::COURSE_STATE_CHANGED, result);
}

// A refusal shows the server's display message and sends no COURSE_STATE_CHANGED, so the course
// state stays as it was. A null exception or an empty message shows nothing.
void CourseOverviewAttendeeCommand::startCourseHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    alert(exception ? exception->displayMessage : QString());
}

void CourseOverviewAttendeeCommand::agreeAndStartCourseHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    alert(exception ? exception->displayMessage : QString());
}

// The Enrolled popup opens only in enrollCourseHandleReturn, so a refused enrolment shows the
// alert alone.
void CourseOverviewAttendeeCommand::enrollCourseHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    alert(exception ? exception->displayMessage : QString());
}

} // namespace vx::attendee::courseOverview
