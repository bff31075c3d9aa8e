/*
 * Turns a list of file records into rows and connects the events raised on those rows to the file
 * service and to application notifications. User actions arrive as events: viewing and sending to
 * the briefcase become service calls, while descriptions and ratings are passed on as
 * notifications. Results come back either through the handle-return methods or as notifications
 * dispatched from a static table, and both paths update the rows already listed, matching them by
 * file id. The privileged and unprivileged setups listen to the same view and briefcase events but
 * answer them differently.
 */
#include "attendee/infra/view/contentLists/FilesFacet.h"

#include "attendee/files/FilesNotificationNames.h"
#include "attendee/files/view/components/events/FilesEvent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "attendee/infra/model/FileViewing.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterface.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee {

using files::FilesEvent;
using files::FilesNotificationNames;
using flashproxy::files::FileFDTO;
using Office = flashproxy::office::OfficeServiceInterfaceConstants;

namespace {

const QString LITERATURE = QStringLiteral("LITERATURE");

// Yields null when there is no facade, so callers have to test the result before using it.
std::shared_ptr<flashproxy::files::FileServiceInterface> fileService(const std::shared_ptr<platform::mvc::Facade>& f)
{
    return f ? f->retrieveProxyAs<flashproxy::files::FileServiceInterface>(infra::InfraModelProxiesNames::FILES_PROXY)
             : nullptr;
}

// The cast gives null for an event of another type, so a listener's single null test covers both a
// wrong event and an event without a file.
std::shared_ptr<FileFDTO> fileOf(const platform::ui::Event& e)
{
    const auto* files = dynamic_cast<const FilesEvent*>(&e);
    return files ? files->file : nullptr;
}

} // namespace

void FilesAspect::wrap(const QList<std::any>& items)
{
    for (const auto& f : objectsOf<FileFDTO>(items)) {
        // Records that carry a video get no row here, so a later rating update for such an id
        // finds nothing to change in this list.
        if (f->videoDTO)
            continue;
        append(std::make_shared<FileWrapperData>(f, _isDeleteEnabled, _isRatingEnabled, _isAbstractEnabled,
                                                 _isRatingVisible, _isBriefcaseEnabled, _isSearchContentAllResults,
                                                 f->searchRelevancy, displayNameOf(f->title),
                                                 ratingSortOf(f->ratingInfo, _isRatingVisible)));
    }
}

// Both setups call this, which keeps descriptions available whether or not the user is privileged.
void FilesAspect::listenToDescriptions()
{
    listen(FilesEvent::VIEW_DESCRIPTION_EVENT, [this](platform::ui::Event& e) {
        if (const auto file = fileOf(e))
            sendNotification(FilesNotificationNames::SHOW_FILE_DESCRIPTION, file);
    });
}

void FilesAspect::setupPrivileged()
{
    ListItemBaseAspect::setupPrivileged();
    listen(FilesEvent::SEND_TO_BRIEFCASE_EVENT, [this](platform::ui::Event& e) {
        const auto file = fileOf(e);
        const auto service = fileService(facade());
        // The answer to this call arrives in sendFileToBriefcaseHandleReturn, and the row is left
        // alone until then.
        if (file && service)
            service->sendFileToBriefcase(infra::handlerOf<flashproxy::files::SendFileToBriefcaseHandlerInterface>(this),
                                         file->id, file->holderPK);
    });
    listen(FilesEvent::VIEW_FILE_EVENT, [this](platform::ui::Event& e) {
        if (const auto file = fileOf(e))
            viewFileById(file->id, file->holderPK);
    });
    listenToDescriptions();
    listen(RatingEvent::RATING_EVENT, [this](platform::ui::Event& e) {
        const auto* vote = dynamic_cast<const RatingEvent*>(&e);
        // Votes on other target types return before stopPropagation, so they carry on to whichever
        // listeners handle them.
        if (!vote || vote->targetType != LITERATURE)
            return;
        // The event belongs to the dispatcher and is only borrowed here, so the notification gets
        // its own clone, owned by the shared pointer.
        sendNotification(FilesNotificationNames::RATE_FILE, std::shared_ptr<RatingEvent>(vote->clone()));
        e.stopPropagation();
    });
}

void FilesAspect::setupUnprivileged()
{
    ListItemBaseAspect::setupUnprivileged();
    // Both actions end in the not-authorized handler, so neither reaches the file service from
    // here.
    listen(FilesEvent::SEND_TO_BRIEFCASE_EVENT, [this](platform::ui::Event& e) { notAuthorizedHandler(&e); });
    listen(FilesEvent::VIEW_FILE_EVENT, [this](platform::ui::Event& e) { notAuthorizedHandler(&e); });
    listenToDescriptions();
}

void FilesAspect::viewFileById(double id, const QString& holderPK)
{
    attendee::viewFile(*facade(), infra::handlerOf<flashproxy::files::ViewFileHandlerInterface>(this), id, holderPK);
}

const platform::mvc::NotificationTable<FilesAspect>& FilesAspect::notifications()
{
    using Self = FilesAspect;
    // Built once on first use and shared by all instances. The handlers therefore take the
    // instance as self and must not capture one.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Office::BriefcaseFileRemovedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // A missing message or a payload of another type both end up as null, and the
                    // notification is then ignored.
                    const auto removed =
                        message ? std::dynamic_pointer_cast<flashproxy::LongFDTO>(message->flashDTO.record()) : nullptr;
                    if (removed)
                        self.updateObject(&FileWrapperData::file, removed->longValue, false);
                })
            .on(Office::BriefcaseFileAddedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    const auto added = message ? std::dynamic_pointer_cast<FileFDTO>(message->flashDTO.record()) : nullptr;
                    // A push that only marks the file (its id and the mark, no title) marks the listed one: taken as
                    // the file, it would leave the row without its title, size and rating.
                    if (added)
                        self.updateObject(&FileWrapperData::file, added->id, true, added->title ? added : nullptr);
                })
            .on(FilesNotificationNames::FILE_RATING_UPDATED, [](Self& self, const std::shared_ptr<FileFDTO>& rated) {
                if (!rated)
                    return;
                // The r.file test in the predicate is also what allows record->file to be
                // dereferenced below without another check.
                const auto record = self.firstRecord<FileWrapperData>(
                    [&](const FileWrapperData& r) { return r.file && r.file->id == rated->id; });
                if (!record)
                    return;
                // Only the rating is copied, into the file object the row already holds, so its
                // other fields stay as they were. The sort value has to follow it: a rating of 4
                // sorts as 4, and a file without rating info sorts as 0.
                record->file->ratingInfo = rated->ratingInfo;
                record->searchRatingSort = rated->ratingInfo ? rated->ratingInfo->rating : 0;
                self.notifyViewOfUpdatedObject(record);
            });
    return table;
}

QStringList FilesAspect::listNotificationInterests() const
{
    // The table's names are added to the base class's, so a handler added to the table is
    // subscribed without a second list to maintain.
    return ListItemBaseAspect::listNotificationInterests() << notifications().names(*this);
}

void FilesAspect::execute(const platform::mvc::Notification& notification)
{
    // The base class handles the notification first, so the table's handlers run on whatever state
    // it leaves.
    ListItemBaseAspect::execute(notification);
    notifications().dispatch(*this, notification);
}

void FilesAspect::viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& result)
{
    // A null result sends nothing, so no view is asked to open a missing link.
    if (result)
        sendNotification(FilesNotificationNames::VIEW_FILE, result);
}

void FilesAspect::sendFileToBriefcaseHandleReturn(const std::shared_ptr<FileFDTO>& result)
{
    // The returned file reports its briefcase state.
    if (result)
        updateObject(&FileWrapperData::file, result->id, result->inBriefcase, result);
}

} // namespace vx::attendee
