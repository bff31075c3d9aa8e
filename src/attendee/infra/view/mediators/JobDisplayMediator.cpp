/*
 * Runs the job view from a payload that may carry a job: the view's Apply event sends an
 * application through the jobs service, and its briefcase event passes the job on as a
 * notification. The factory functions build and register the mediator, init hands the job to the
 * view, and one of the two setup methods decides whether the view's events act or are refused. The
 * service answers through the leaveApplicationHandle methods, of which only the successful return
 * closes the popup. Notifications go through one static table, which falls back to the base class.
 */
#include "attendee/infra/view/mediators/JobDisplayMediator.h"

#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/files/view/components/events/JobsEvent.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/JobDisplay.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/PopupPlacementStyle.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/job/pub/JobServiceInterface.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

namespace vx::attendee {

using files::JobsEvent;
using platform::ui::Event;
using vx::infra::caption;

// The payload may be null, or carry no item; _job is then null, and apply and addToBriefcase
// return without doing anything.
JobDisplayMediator::JobDisplayMediator(infra::EntityPK pk, JobDisplay* view, QWidget* container, bool isPopup,
                                       Payload payload)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup),
      _job(payload ? payload->item : nullptr)
{
}

std::shared_ptr<JobDisplayMediator> JobDisplayMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                               bool isPopup, const Payload& payload)
{
    // The view starts without a parent. It gets one here only when it is embedded in a container;
    // for a popup, or without a container, it is passed on unparented and not yet shown.
    auto* view = new JobDisplay;
    // A job already in the briefcase, or a list without one, offers Apply only.
    view->isDisplayingBriefcaseButton = payload && payload->item && !payload->item->inBriefcase
                                        && payload->isBriefcaseEnabled;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, payload);
}

std::shared_ptr<JobDisplayMediator> JobDisplayMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                             JobDisplay* view, QWidget* container,
                                                                             bool isPopup, const Payload& payload)
{
    // The mediator has to be owned by a shared_ptr before its listeners are set up, because
    // weak_from_this yields an empty pointer otherwise.
    return registered(construct<JobDisplayMediator>(pk, view, container, isPopup, payload));
}

JobDisplay* JobDisplayMediator::jobDisplay() const
{
    // Null when the view is missing or is not a JobDisplay, so callers check the result before
    // they use it.
    return qobject_cast<JobDisplay*>(view());
}

void JobDisplayMediator::init(Event*)
{
    // A null job is passed on as well, and initDone is called even when there is no display.
    if (JobDisplay* display = jobDisplay())
        display->setJob(_job);
    initDone();
}

void JobDisplayMediator::setupPrivileged()
{
    JobDisplay* display = jobDisplay();
    if (!display)
        return;
    // A weak pointer names this mediator as the listeners' owner without keeping it alive; a
    // shared one held by the view's listeners would prolong its life.
    const std::weak_ptr<void> owner = weak_from_this();
    display->addEventListener(JobsEvent::APPLY_EVENT, owner, guarded([this](Event&) { apply(); }));
    display->addEventListener(JobsEvent::SEND_TO_BRIEFCASE_EVENT, owner, guarded([this](Event&) { addToBriefcase(); }));
}

void JobDisplayMediator::setupUnprivileged()
{
    JobDisplay* display = jobDisplay();
    if (!display)
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    // Both events get the same refusal, so neither apply nor addToBriefcase can be reached from
    // the view in this setup.
    for (const QString& type : {JobsEvent::APPLY_EVENT, JobsEvent::SEND_TO_BRIEFCASE_EVENT})
        display->addEventListener(type, owner, guarded([this](Event&) { notAuthorizedHandler(); }));
}

void JobDisplayMediator::apply()
{
    if (!_job)
        return;
    // The ticked qualifications, in the job's order; an empty list, never none.
    QList<double> ticked;
    // Null entries and unticked ones are skipped. With ids 4 (ticked), 7 (not ticked) and 9
    // (ticked), the list becomes 4, 9; with nothing ticked it stays empty and the application is
    // still sent.
    for (const auto& qualification : _job->qualifications)
        if (qualification && qualification->selected)
            ticked << qualification->id;
    // Without a registered jobs service nothing is sent and the popup stays as it is. Otherwise
    // this mediator is passed as the handler, so the outcome arrives later in one of the
    // leaveApplicationHandle methods.
    if (const auto jobs = facade()->retrieveProxyAs<flashproxy::job::JobServiceInterface>(
            infra::InfraModelProxiesNames::JOBS_PROXY))
        jobs->leaveApplication(infra::handlerOf<flashproxy::job::LeaveApplicationHandlerInterface>(this), _job->id,
                               ticked, _job->holderPK);
}

void JobDisplayMediator::leaveApplicationHandleReturn(const std::shared_ptr<flashproxy::job::JobFDTO>&)
{
    // The rows learn of the application from the server's push.
    closePopupHandler();
}

void JobDisplayMediator::leaveApplicationHandleCVNotUploadedException(
    const std::shared_ptr<flashproxy::CVNotUploadedException>& exception)
{
    // A null exception still leads to the question, only with an empty description and an empty
    // page address.
    infra::BaseConfirmationWindowData texts;
    texts.title = caption("attendee.information.panel.job.missing.resume.title", "Missing CV");
    texts.description = exception ? exception->displayMessage : QString();
    texts.confirmBtnText = caption("attendee.information.panel.job.missing.resume.create", "Create CV");
    texts.denyBtnText = caption("attendee.information.panel.job.missing.resume.cancel", "Cancel");
    // The CV page opens outside; the job stays open to apply again later.
    const QString page = exception ? addDynamicUrl(exception->uploadCVUrl) : QString();
    sendConfirmNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, page, {}, texts);
}

void JobDisplayMediator::leaveApplicationHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    // A refusal the attendee must hear of (the job closed); the job stays open.
    auto alert = std::make_shared<infra::AlertWindowNotificationPayload>();
    // The server's own text wins when there is one; a null exception or an empty message falls
    // back to the caption, so the alert is not left blank.
    alert->message = exception && !exception->displayMessage.isEmpty()
                         ? exception->displayMessage
                         : caption("attendee.information.panel.job.apply.refused", "Your application could not be sent.");
    sendNotification(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, alert);
}

void JobDisplayMediator::addToBriefcase()
{
    if (!_job)
        return;
    // The popup closes right after the notification is sent, without waiting for a result, whereas
    // apply leaves it open until the service has answered.
    sendNotification(briefcase::BriefcaseNotificationNames::ADD_JOB_TO_BRIEFCASE, _job);
    closePopupHandler();
}

const platform::mvc::NotificationTable<JobDisplayMediator>& JobDisplayMediator::notifications()
{
    using Self = JobDisplayMediator;
    using Notification = platform::mvc::Notification;
    // The fallback names the base class explicitly. A plain self.execute(n) would be a virtual
    // call back into this class's execute, which dispatches to this table again and would recurse
    // without end.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(AttendeeNotificationNames::NETWORKING_POSITION_CHANGED, &Self::followNetworkingBar)
            .otherwise([](Self& self, const Notification& n) { self.MainApplicationProxyUsingMediator::execute(n); });
    return table;
}

QStringList JobDisplayMediator::listNotificationInterests() const
{
    // The base's names must stay in the list: among them is the one announcing that the main
    // application proxy is initialized, which can start init when the view was ready first.
    return MainApplicationProxyUsingMediator::listNotificationInterests() << notifications().names(*this);
}

void JobDisplayMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

// The window keeps beside the networking bar.
void JobDisplayMediator::followNetworkingBar()
{
    const auto main = mainApplicationProxy();
    // An embedded view has no window of its own to move, so the bar's position matters to popups
    // only.
    if (!main || !_isPopup)
        return;
    try {
        QWidget* window = titleWindow()->widget();
        // Only the horizontal position follows the bar; y is kept. The coordinate is cut to a
        // whole number before the offset is added: at x 300.7 with an offset of 20, the window
        // moves to 320.
        window->move(int(main->networkingCoordinates().x()) + infra::PopupPlacementStyle::standard().besideNetworkingBar,
                     window->y());
    } catch (const std::logic_error&) {
        // Not in its window (yet): nothing to move.
    }
}

} // namespace vx::attendee
