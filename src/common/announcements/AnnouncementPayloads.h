#pragma once

// What the announcements' notifications carry, declared for their names.

#include <QList>
#include <QPoint>
#include <memory>
#include <optional>

namespace vx::flashproxy {
struct LinkFDTO;
}

namespace vx::flashproxy::messageboard {
struct MessageFDTO;
}

namespace vx::common::announcements {

using Announcement = std::shared_ptr<flashproxy::messageboard::MessageFDTO>;

// An announcement and where its window stands (tablets; none: it waits).
struct ShowAnnouncementNotificationPayload {
    explicit ShowAnnouncementNotificationPayload(Announcement announcement, std::optional<QPoint> point = std::nullopt)
        : announcement(std::move(announcement)), point(point)
    {
    }
    Announcement announcement;
    std::optional<QPoint> point;
};

using ShowAnnouncementPositions = QList<std::shared_ptr<ShowAnnouncementNotificationPayload>>;

} // namespace vx::common::announcements
