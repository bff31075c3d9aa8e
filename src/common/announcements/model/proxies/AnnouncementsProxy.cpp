#include "common/announcements/model/proxies/AnnouncementsProxy.h"

#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::common::announcements {

using platform::collections::ListCollection;
using platform::collections::ObjectRef;

Announcement announcementOf(const QVariant& item)
{
    if (!item.canConvert<ObjectRef>())
        return nullptr;
    try {
        return item.value<ObjectRef>().as<flashproxy::messageboard::MessageFDTO>();
    } catch (const std::bad_any_cast&) {
        return nullptr;
    }
}

AnnouncementsProxy::AnnouncementsProxy() : BaseProxy(NAME) {}

AnnouncementsProxy::~AnnouncementsProxy() = default;

ListCollection* AnnouncementsProxy::announcements()
{
    if (!_announcements)
        _announcements = std::make_unique<ListCollection>();
    return _announcements.get();
}

Announcement AnnouncementsProxy::record(const Announcement& announcement)
{
    ListCollection* list = announcements();
    if (const Announcement listed = _byId.value(announcement->messageId)) {
        const int index = list->getItemIndex(platform::collections::objectItem(listed));
        if (index >= 0) {
            listed->messageDate = announcement->messageDate;
            list->itemUpdated(list->getItemAt(index), QStringLiteral("messageDate"));
            return listed;
        }
    }
    list->addItem(platform::collections::objectItem(announcement));
    _byId.insert(announcement->messageId, announcement);
    while (list->length() > MAX_KEPT) {
        if (const Announcement oldest = announcementOf(list->removeItemAt(0)))
            _byId.remove(oldest->messageId);
    }
    return announcement;
}

} // namespace vx::common::announcements
