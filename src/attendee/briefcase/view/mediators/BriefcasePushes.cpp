/*
 * Applies one pushed record at a time to the list collections that the mediator owns. A typical
 * method unwraps the record, looks up its row by key, and then either puts a new row at the top or
 * changes the listed one in place and reports it with itemUpdated. No state is kept here: the
 * lists, the view and the unread counter are reached through the owner, and wrapping a row is left
 * to its BriefcaseLists. The mediator calls these methods from its notification table, after
 * checking that its view still exists.
 */
#include "attendee/briefcase/view/mediators/BriefcasePushes.h"

#include "attendee/briefcase/view/components/BriefcaseView.h"
#include "attendee/briefcase/view/mediators/BriefcaseListing.h"
#include "attendee/briefcase/view/mediators/BriefcaseLists.h"
#include "attendee/briefcase/view/mediators/BriefcaseViewMediator.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::briefcase {

using platform::collections::itemObject;
using platform::collections::objectItem;

namespace {

// Gives null both for a null message and for a message carrying a record of another type, so
// callers need a single check.
template <typename T>
std::shared_ptr<T> pushed(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    return message ? std::dynamic_pointer_cast<T>(message->flashDTO.record()) : nullptr;
}

} // namespace

void BriefcasePushes::contactAdded(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    const auto contact = pushed<ContactFDTO>(message);
    if (!contact || !_owner._contacts)
        return;
    // The key is read from the wrapped item, so the row is built before the lookup.
    const QVariant item = _owner._lists->wrapContact(contact);
    // One entry per person: a contact added again replaces its entry.
    const QString key = contactKey(item);
    // A contact without a key cannot be matched with a listed one. It takes index -1 and goes in
    // as a new row at the top, while a match at index 3 is replaced at index 3 and does not move
    // up.
    const int index = key.isEmpty() ? -1 : getObjectArrayIndex<QString>(_owner._contacts.get(), key, contactKey);
    if (index >= 0)
        _owner._contacts->setItemAt(item, index);
    else
        _owner._contacts->addItemAt(item, 0);
    // The list now holds at least one contact, so the export button can show, but just while its
    // own tab is open. For another tab, onTabBarChange decides this from the list's length on the
    // next switch.
    if (_owner.selectedTabType() == BUSINESS_CARDS)
        _owner.briefcaseView()->changeButtonAreaVisibility(true);
}

void BriefcasePushes::fileAdded(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    // A file already listed under the same id is dropped, unlike a contact, which replaces its
    // row.
    const auto file = pushed<FileFDTO>(message);
    if (!file || !_owner._files || getObjectArrayIndex<double>(_owner._files.get(), file->id, fileKey) >= 0)
        return;
    _owner._files->addItemAt(_owner._lists->wrapFile(file), 0);
    if (_owner.selectedTabType() == FILES)
        _owner.briefcaseView()->changeButtonAreaVisibility(true);
}

void BriefcasePushes::jobAdded(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    const auto job = pushed<JobFDTO>(message);
    if (!job || !_owner._jobs || getObjectArrayIndex<double>(_owner._jobs.get(), job->id, jobKey) >= 0)
        return;
    // The wrapper is stored as its base type ContentListRecord, the type applicationLeft asks the
    // item for before casting down to JobWrapperData.
    _owner._jobs->addItemAt(objectItem(std::shared_ptr<ContentListRecord>(std::make_shared<JobWrapperData>(job))), 0);
}

void BriefcasePushes::applicationLeft(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    const auto job = pushed<JobFDTO>(message);
    const int index = job ? getObjectArrayIndex<double>(_owner._jobs.get(), job->id, jobKey) : -1;
    if (index < 0)
        return;
    // Just the application date is copied into the listed job, so the row keeps its record and its
    // place. Every entry of this list has to be a JobWrapperData for the cast to hold.
    const QVariant item = _owner._jobs->getItemAt(index);
    std::dynamic_pointer_cast<JobWrapperData>(itemObject<ContentListRecord>(item))->job->applicationDate =
        job->applicationDate;
    _owner._jobs->itemUpdated(item);
}

void BriefcasePushes::conversationPushed(const std::shared_ptr<flashproxy::ServerMessage>& message, bool added)
{
    const auto conversation = pushed<ConversationFDTO>(message);
    if (!conversation || !_owner._messages)
        return;
    const int index =
        getObjectArrayIndex<double>(_owner._messages.get(), conversation->conversationId, conversationKey);
    // A listed conversation keeps its object, its position and the sender's picture completed
    // earlier; the read mark and the messages are taken over.
    if (index >= 0) {
        const QVariant item = _owner._messages->getItemAt(index);
        const auto listed = itemObject<ConversationFDTO>(item);
        listed->read = conversation->read;
        listed->messages = conversation->messages;
        _owner._messages->itemUpdated(item);
    } else if (added) {
        _owner._lists->completeSenderPicture(conversation);
        _owner._messages->addItemAt(objectItem(conversation), 0);
    }
    // Recounted on either path, since a viewed conversation lowers the count and a new message can
    // raise it.
    _owner.updateUnreadMessagesCounter();
}

void BriefcasePushes::courseAdded(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    const auto course = pushed<BriefcaseCourseFDTO>(message);
    if (!course)
        return;
    // With courses already listed, the new one gets its full image address here and goes on top.
    // The first course takes the other path through addCourses, with its address still as pushed
    // and without selecting a tab.
    if (_owner._courses && _owner._courses->length() > 0) {
        course->courseImageUrl = _owner.addStaticUrl(course->courseImageUrl);
        _owner._courses->addItemAt(objectItem(course), 0);
    } else {
        _owner._lists->addCourses({course}, false);
    }
}

void BriefcasePushes::fileRatingUpdated(const std::shared_ptr<FileFDTO>& rated)
{
    const int index = rated ? getObjectArrayIndex<double>(_owner._files.get(), rated->id, fileKey) : -1;
    if (index < 0)
        return;
    // The rating lives on the wrapped file, so it is changed there and the row is told to redraw
    // through itemUpdated.
    const QVariant item = _owner._files->getItemAt(index);
    std::dynamic_pointer_cast<FileWrapperData>(itemObject<ContentListRecord>(item))->file->ratingInfo =
        rated->ratingInfo;
    _owner._files->itemUpdated(item);
}

} // namespace vx::attendee::briefcase
