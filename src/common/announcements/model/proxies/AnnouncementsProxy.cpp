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
    for (int i = 0; i < list->length(); ++i) {
        const QVariant item = list->getItemAt(i);
        const Announcement listed = announcementOf(item);
        if (listed && listed->messageId == announcement->messageId) {
            listed->messageDate = announcement->messageDate;
            list->itemUpdated(item, QStringLiteral("messageDate"));
            return listed;
        }
    }
    list->addItem(platform::collections::objectItem(announcement));
    return announcement;
}

} // namespace vx::common::announcements
