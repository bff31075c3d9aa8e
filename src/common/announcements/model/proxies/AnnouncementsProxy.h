#pragma once

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/announcements/AnnouncementNotificationNames.h"
#include "common/infra/model/proxies/BaseProxy.h"

#include <QHash>

namespace vx::platform::collections {
class ListCollection;
}

namespace vx::common::announcements {

// The announcements received since start-up, once per id, in order of first
// arrival (items are ObjectRef of MessageFDTO): the newest MAX_KEPT of them,
// so that a server sending without end takes bounded memory and list rows.
class AnnouncementsProxyI {
public:
    static constexpr int MAX_KEPT = 300;

    virtual ~AnnouncementsProxyI() = default;
    // Never none: made empty on first use.
    virtual platform::collections::ListCollection* announcements() = 0;
    // Appends a new id; for a known id takes the newer date onto the listed
    // entry and announces it as updated. Gives the listed entry.
    virtual Announcement record(const Announcement& announcement) = 0;
};

class AnnouncementsProxy : public infra::BaseProxy, public AnnouncementsProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.announcements.model.proxies.AnnouncementsProxy")
public:
    static inline const QString& NAME = infra::InfraModelProxiesNames::ANNOUNCEMENTS_PROXY;

    AnnouncementsProxy();
    ~AnnouncementsProxy() override;

    platform::collections::ListCollection* announcements() override;
    Announcement record(const Announcement& announcement) override;

private:
    std::unique_ptr<platform::collections::ListCollection> _announcements;
    // The listed entries by id, so that recording one costs no walk of the list.
    QHash<double, Announcement> _byId;
};

// The entry of a list item; none for another item.
Announcement announcementOf(const QVariant& item);

} // namespace vx::common::announcements
