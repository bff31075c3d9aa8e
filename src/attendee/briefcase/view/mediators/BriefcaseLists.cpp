/*
 * Turns the server's answers into the collections behind the briefcase's tabs and takes single
 * entries out of them again. The state lives in the mediator, _owner: an answer skips null
 * records, replaces the matching collection there and has the mediator show it, for files,
 * messages and courses only while their tab is selected. The removal methods look an entry up by
 * key and change the collection in place. The messages' answer also sends the request for courses,
 * and coursesAnswered ends by calling initDone.
 */
#include "attendee/briefcase/view/mediators/BriefcaseLists.h"

#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/briefcase/view/components/BriefcaseView.h"
#include "attendee/briefcase/view/mediators/BriefcaseListing.h"
#include "attendee/briefcase/view/mediators/BriefcaseViewMediator.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/components/UnreadMessagesCounter.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/ButtonBar.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterface.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"

namespace vx::attendee::briefcase {

using infra::InfraModelProxiesNames;
using platform::collections::objectItem;
using Kind = BriefcaseView::RowKind;
using List = BriefcaseViewMediator::List;

namespace {

const QString USER = QStringLiteral("USER");

} // namespace

// Prepending reverses the server's order: A, B, C is listed as C, B, A.
void BriefcaseLists::messagesAnswered(const QList<std::shared_ptr<ConversationFDTO>>& result)
{
    QVariantList items;
    for (const auto& conversation : result) {
        if (!conversation)
            continue;
        completeSenderPicture(conversation);
        items.prepend(objectItem(conversation));
    }
    // The assignment destroys the previous collection, and the view holds only a bare pointer to
    // what it shows, so a list on display has to be shown again after being replaced.
    _owner._messages = std::make_unique<List>(items);
    // The counter stands over the tab bar whichever tab is selected, so it is updated outside the
    // check below.
    _owner.updateUnreadMessagesCounter();
    if (_owner.selectedTabType() == MESSAGES)
        _owner.show(_owner._messages.get(), Kind::Conversation);
    if (const auto student = _owner.facade()->retrieveProxyAs<flashproxy::student::StudentServiceInterface>(
            InfraModelProxiesNames::STUDENT_SERVICE_PROXY))
        student->getBriefcaseCourses(
            infra::handlerOf<flashproxy::student::GetBriefcaseCoursesHandlerInterface>(&_owner));
}

void BriefcaseLists::coursesAnswered(const QList<std::shared_ptr<BriefcaseCourseFDTO>>& result)
{
    addCourses(result, true);
    // Called here and not in addCourses, which returns early when there are no courses or no view.
    _owner.initDone();
}

void BriefcaseLists::addCourses(const QList<std::shared_ptr<BriefcaseCourseFDTO>>& courses, bool select)
{
    QVariantList items;
    for (const auto& course : courses) {
        if (!course)
            continue;
        // The address is completed in the shared record itself, so every other holder of that
        // record sees the change.
        course->courseImageUrl = _owner.addStaticUrl(course->courseImageUrl);
        items << objectItem(course);
    }
    // Without courses no tab is added, and a course list from an earlier call stays as it is.
    if (items.isEmpty())
        return;
    BriefcaseView* view = _owner.briefcaseView();
    if (!view)
        return;
    // The tab is added before anything is selected, so the selection below works on the complete
    // bar.
    _owner.addCoursesTab();
    _owner._courses = std::make_unique<List>(items);
    // A configured Courses tab shows the same list.
    if (_owner.selectedTabType() == COURSES)
        _owner.show(_owner._courses.get(), Kind::Course);
    if (select) {
        view->tabBar()->setSelectedIndex(0);
        // Called directly, so the content follows even if index 0 was already the selected one.
        _owner.onTabBarChange();
    }
}

void BriefcaseLists::filesAnswered(const QList<std::shared_ptr<FileFDTO>>& result)
{
    _owner._files = std::make_unique<List>();
    // Inserting each file at 0 reverses the server's order, as with messages; contacts and jobs
    // keep the order they arrive in.
    for (const auto& file : result)
        if (file)
            _owner._files->addItemAt(wrapFile(file), 0);
    if (_owner.selectedTabType() == FILES) {
        _owner.show(_owner._files.get(), Kind::File);
        // The button area is shown only when there is at least one file.
        _owner.briefcaseView()->changeButtonAreaVisibility(_owner._files->length() > 0);
    }
}

void BriefcaseLists::contactsAnswered(const QList<std::shared_ptr<ContactFDTO>>& result)
{
    const auto vars = infra::sessionVariables(*_owner.facade());
    const QString me = vars ? vars->userPK() : QString();
    QVariantList items;
    for (const auto& contact : result) {
        // The attendee's own card is left out. A contact without a session cannot be compared and
        // is kept.
        if (!contact || (contact->session && contact->session->userPk == me))
            continue;
        items << wrapContact(contact);
    }
    _owner._contacts = std::make_unique<List>(items);
    _owner.show(_owner._contacts.get(), Kind::Contact);
    _owner.briefcaseView()->changeButtonAreaVisibility(_owner._contacts->length() > 0);
}

// Each wrapper is stored under its base type because makeRow and jobKey both ask the item for a
// ContentListRecord.
void BriefcaseLists::jobsAnswered(const QList<std::shared_ptr<JobFDTO>>& result)
{
    QVariantList items;
    for (const auto& job : result)
        if (job)
            items << objectItem(std::shared_ptr<ContentListRecord>(std::make_shared<JobWrapperData>(job)));
    _owner._jobs = std::make_unique<List>(items);
    _owner.show(_owner._jobs.get(), Kind::Job);
}

void BriefcaseLists::fileRemoved(double id)
{
    // The index is also -1 while the files are not loaded, so past the check below the collection
    // is known to exist.
    const int index = getObjectArrayIndex<double>(_owner._files.get(), id, fileKey);
    if (index < 0)
        return;
    _owner._files->removeItemAt(index);
    // Removing the last file hides the button area, but only while the Files tab is selected,
    // since the area is shared by the tabs.
    if (BriefcaseView* view = _owner.briefcaseView(); view && _owner.selectedTabType() == FILES)
        view->changeButtonAreaVisibility(_owner._files->length() > 0);
}

void BriefcaseLists::contactRemoved(const QString& userPK)
{
    const int index = getObjectArrayIndex<QString>(_owner._contacts.get(), userPK, contactKey);
    if (index < 0)
        return;
    _owner._contacts->removeItemAt(index);
    if (BriefcaseView* view = _owner.briefcaseView(); view && _owner.selectedTabType() == BUSINESS_CARDS)
        view->changeButtonAreaVisibility(_owner._contacts->length() > 0);
    // Sent only after an entry was really removed from the loaded list, whether or not the view
    // exists.
    _owner.sendNotification(BriefcaseNotificationNames::CONTACT_REMOVED, userPK);
}

void BriefcaseLists::messageRemoved(double conversationId)
{
    const int index = getObjectArrayIndex<double>(_owner._messages.get(), conversationId, conversationKey);
    if (index < 0)
        return;
    _owner._messages->removeItemAt(index);
    // The removed conversation may have been an unread one, so the count is brought up to date.
    _owner.updateUnreadMessagesCounter();
}

// Unlike files and contacts, jobs leave the button area alone.
void BriefcaseLists::jobRemoved(double id)
{
    const int index = getObjectArrayIndex<double>(_owner._jobs.get(), id, jobKey);
    if (index >= 0)
        _owner._jobs->removeItemAt(index);
}

// The rating settings are read from the mediator when the file is wrapped, so they have to be in
// place before that.
QVariant BriefcaseLists::wrapFile(const std::shared_ptr<FileFDTO>& file) const
{
    std::shared_ptr<ContentListRecord> record = std::make_shared<FileWrapperData>(
        file, true, _owner._isRatingEnabled, true, _owner._isRatingVisible, false, false);
    return objectItem(record);
}

// The contact must not be null; contactsAnswered filters such entries out before calling. Its user
// info may be missing, and then no picture address is completed.
QVariant BriefcaseLists::wrapContact(const std::shared_ptr<ContactFDTO>& contact) const
{
    if (contact->userInfo)
        contact->userInfo->avatarUrl = _owner.addStaticUrl(contact->userInfo->avatarUrl);
    return objectItem(std::make_shared<ContactWrapperData>(contact, _owner._isChatEnabled));
}

// Only a sender of type USER with a complete chain of user info gets its picture address
// completed; for others the record stays as the server sent it.
void BriefcaseLists::completeSenderPicture(const std::shared_ptr<ConversationFDTO>& conversation) const
{
    const auto sender = conversation ? conversation->senderInfo : nullptr;
    if (sender && sender->senderType == USER && sender->userInfo && sender->userInfo->userInfo)
        sender->userInfo->userInfo->avatarUrl = _owner.addStaticUrl(sender->userInfo->userInfo->avatarUrl);
}

} // namespace vx::attendee::briefcase
