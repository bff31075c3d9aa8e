/*
 * Turns events from the briefcase's rows into notifications or office service calls. The listeners
 * sit on the items list and not on single rows, so a handler finds its record either in the event
 * itself or through the row that is the event's target. Service calls name the mediator as the
 * handler, which means their answers arrive in its HandleReturn methods and not here. Nothing is
 * removed from a list at the press: the row goes when the confirmed removal reaches
 * BriefcaseLists. Besides the owner reference no state is held.
 */
#include "attendee/briefcase/view/mediators/BriefcaseRowActions.h"

#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/briefcase/view/components/BriefcaseView.h"
#include "attendee/briefcase/view/mediators/BriefcaseListing.h"
#include "attendee/briefcase/view/mediators/BriefcaseViewMediator.h"
#include "attendee/briefcase/view/renderers/BriefcaseRows.h"
#include "attendee/files/FilesNotificationNames.h"
#include "attendee/files/view/components/events/FilesEvent.h"
#include "attendee/files/view/components/events/JobsEvent.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/FileViewing.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/CallLater.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterface.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"

#include <QAbstractItemModel>

namespace vx::attendee::briefcase {

using infra::InfraModelProxiesNames;
using platform::ui::Event;

namespace {

// Compared with the course's state to pick the view that the course page opens on.
const QString STARTED = QStringLiteral("STARTED");
const QString COURSE = QStringLiteral("COURSE");
// The course page's views, carried as the activity id of the location change.
constexpr double OVERVIEW = -1;
constexpr double ACTIVITIES = 0;

} // namespace

// Needs a live view, because listen uses it unchecked; setupUnprivileged tests for one before
// calling this. A second call would add a second set of listeners.
void BriefcaseRowActions::listenToRows()
{
    listen(files::FilesEvent::VIEW_FILE_EVENT, [this](Event& e) {
        e.stopPropagation();
        // The cast gives null if an event of another class arrives under this type. The event is
        // then still stopped, but nothing is opened.
        const auto* event = dynamic_cast<const files::FilesEvent*>(&e);
        if (event && event->file)
            attendee::viewFile(*_owner.facade(), infra::handlerOf<flashproxy::files::ViewFileHandlerInterface>(&_owner),
                               event->file->id, event->file->holderPK);
    });
    listen(files::FilesEvent::VIEW_DESCRIPTION_EVENT, [this](Event& e) {
        e.stopPropagation();
        if (const auto* event = dynamic_cast<const files::FilesEvent*>(&e); event && event->file)
            _owner.sendNotification(files::FilesNotificationNames::SHOW_FILE_DESCRIPTION, event->file);
    });
    // The delete event carries no file, so the file comes from the row that sent it. The answer
    // returns to the mediator's removeFileFromBriefcaseHandleReturn with the id to take off the
    // list.
    listen(FileViewItemRenderer::DELETE_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<FileViewItemRenderer*>(e.target());
        if (const auto service = officeService(); service && row && row->file())
            service->removeFileFromBriefcase(
                infra::handlerOf<flashproxy::office::RemoveFileFromBriefcaseHandlerInterface>(&_owner),
                row->file()->id);
    });
    // The event belongs to its dispatch and is passed by reference, so the notification carries a
    // clone that it can own for as long as it is needed.
    listen(RatingEvent::RATING_EVENT, [this](Event& e) {
        e.stopPropagation();
        if (const auto* vote = dynamic_cast<const RatingEvent*>(&e))
            _owner.sendNotification(files::FilesNotificationNames::RATE_FILE,
                                    std::shared_ptr<RatingEvent>(vote->clone()));
    });
    listenToJobRows();
    listenToMessageRows();
    listenToContactRows();
    listenToCourseRows();
}

// One listener per event type serves all rows, including those created later as the list changes.
// The mediator's weak pointer goes along as the listener's owner, which requires the mediator to
// be held by a shared pointer by now.
void BriefcaseRowActions::listen(const QString& type, std::function<void(Event&)> handler)
{
    BriefcaseView* view = _owner.briefcaseView();
    view->itemsList()->addEventListener(type, _owner.weak_from_this(), _owner.guarded(std::move(handler)));
}

// Looked up again at each press, not kept. The result may be null, so the handlers test it before
// use.
std::shared_ptr<flashproxy::office::OfficeServiceInterface> BriefcaseRowActions::officeService()
{
    return _owner.facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(
        InfraModelProxiesNames::OFFICE_PROXY);
}

// Viewing takes the job from the event, while deleting takes it from the row, so the two handlers
// have different things to check.
void BriefcaseRowActions::listenToJobRows()
{
    listen(files::JobsEvent::VIEW_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* event = dynamic_cast<const files::JobsEvent*>(&e);
        // The payload names the briefcase view along with the job, as the message view's payload
        // does.
        if (event && event->job)
            _owner.sendNotification(BriefcaseNotificationNames::SHOW_JOB_VIEW,
                                    std::make_shared<ShowJobViewNotificationPayload>(
                                        ShowJobViewNotificationPayload{event->job, true, _owner.briefcaseView()}));
    });
    listen(JobItemRenderer::DELETE_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<JobItemRenderer*>(e.target());
        if (const auto service = officeService(); service && row && row->job())
            service->removeJobFromBriefcase(
                infra::handlerOf<flashproxy::office::RemoveJobFromBriefcaseHandlerInterface>(&_owner), row->job()->id);
    });
}

void BriefcaseRowActions::listenToMessageRows()
{
    listen(ConversationItemRenderer::VIEW_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<ConversationItemRenderer*>(e.target());
        if (row && row->data())
            _owner.sendNotification(BriefcaseNotificationNames::VIEW_MESSAGE,
                                    std::make_shared<ViewMessageNotificationPayload>(
                                        ViewMessageNotificationPayload{row->data(), _owner.briefcaseView()}));
    });
    // A conversation is removed as a whole by its conversationId, the same key that a push uses to
    // find its row.
    listen(ConversationItemRenderer::DELETE_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<ConversationItemRenderer*>(e.target());
        if (const auto service = officeService(); service && row && row->data())
            service->removeMessage(infra::handlerOf<flashproxy::office::RemoveMessageHandlerInterface>(&_owner),
                                   row->data()->conversationId);
    });
}

// A contact row holds a wrapper around the contact, so both levels are checked before the contact
// is used.
void BriefcaseRowActions::listenToContactRows()
{
    listen(ContactItemRenderer::VIEW_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<ContactItemRenderer*>(e.target());
        if (row && row->data() && row->data()->contact)
            _owner.sendNotification(
                common::profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW,
                std::make_shared<common::profile::ShowProfileViewNotificationPayload>(row->data()->contact->session));
    });
    listen(ContactItemRenderer::CHAT_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<ContactItemRenderer*>(e.target());
        if (!row || !row->data() || !row->data()->contact)
            return;
        const auto& contact = row->data()->contact;
        // The session alone is enough to invite. The name is filled in just when the user's info
        // is there: first name "A" and last name "B" give "A B", and without the info userName
        // keeps its initial value.
        auto body = std::make_shared<common::chat::ShowChatInviteUserWindowPayload>();
        body->userSession = contact->session;
        if (contact->userInfo)
            body->userName = contact->userInfo->firstName + QLatin1Char(' ') + contact->userInfo->lastName;
        _owner.sendNotification(common::chat::ChatNotificationNames::SHOW_CHAT_INVITE_USER_WINDOW, body);
    });
    listen(ContactItemRenderer::DELETE_EVENT, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<ContactItemRenderer*>(e.target());
        // The pointer is copied out of the row here, so the checks below work on one value. The
        // contact's key sits in its userInfo, and without that there is nothing to send to the
        // service.
        const auto contact = row && row->data() ? row->data()->contact : nullptr;
        if (const auto service = officeService(); service && contact && contact->userInfo)
            service->removeContact(infra::handlerOf<flashproxy::office::RemoveContactHandlerInterface>(&_owner),
                                   contact->userInfo->userPk);
    });
}

void BriefcaseRowActions::listenToCourseRows()
{
    // The course row's continue goes on up the parent chain.
    listen(CourseBriefcaseItemRenderer::CONTINUE_EVENT, [this](Event& e) {
        // Row and course are checked together: a target that is not a course row gives a null
        // course, and the handler leaves without doing anything.
        const auto* row = qobject_cast<CourseBriefcaseItemRenderer*>(e.target());
        const auto course = row ? row->data() : nullptr;
        if (!course)
            return;
        // A course with an external address opens in the browser and ends here: the location does
        // not change and this handler leaves the popup open.
        if (!course->courseExternalUrl.isEmpty()) {
            _owner.sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK,
                                    _owner.addDynamicUrl(course->courseExternalUrl));
            return;
        }
        // The payload is complete before the delayed call and is captured by shared pointer, so
        // that call needs neither the row nor its course, which may be gone by then.
        auto change = std::make_shared<infra::ChangeLocationPayload>(course->coursePK, COURSE, course->nodeId);
        // A course in state STARTED gets activity id 0 and opens on its activities; any other
        // state, an empty one included, gets -1 and opens on the overview.
        change->activityId = course->courseState == STARTED ? ACTIVITIES : OVERVIEW;
        // After the press has been handled: closing takes the pressed row away.
        platform::ui::callLater(_owner.briefcaseView(), _owner.guarded([this, change] {
            _owner.sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, change);
            _owner.closePopupHandler();
        }));
    });
    // Unlike continue, this event stops at the list, and the popup gets just the course's credit
    // list, not the course.
    listen(CourseBriefcaseItemRenderer::SHOW_MULTI_CREDITS_CLICKED, [this](Event& e) {
        e.stopPropagation();
        const auto* row = qobject_cast<CourseBriefcaseItemRenderer*>(e.target());
        if (row && row->data())
            _owner.sendNotification(AttendeeNotificationNames::SHOW_MULTI_CREDITS_POPUP, row->data()->creditTypesList);
    });
}

// The same button serves two tabs, so the tab selected at the moment of the click decides the
// call. For the other tabs, or with none selected, a click does nothing. Both answers come back to
// the mediator as a link, which it opens in the browser.
void BriefcaseRowActions::getAllClicked()
{
    const auto office = _owner.facade()->retrieveProxyAs<flashproxy::office::OfficeServiceInterface>(
        InfraModelProxiesNames::OFFICE_PROXY);
    if (!office)
        return;
    const QString type = _owner.selectedTabType();
    if (type == FILES)
        office->downloadAllFiles(infra::handlerOf<flashproxy::office::DownloadAllFilesHandlerInterface>(&_owner));
    else if (type == BUSINESS_CARDS)
        office->exportContacts(infra::handlerOf<flashproxy::office::ExportContactsHandlerInterface>(&_owner));
}

} // namespace vx::attendee::briefcase
