#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

#define VX_ANNOUNCEMENT_POSTFIX "_com.kestrova.attendee.announcements.AnnouncementNotificationNames"

namespace vx::flashproxy::messageboard {
struct MessageFDTO;
}

namespace vx::common::announcements {

using Announcement = std::shared_ptr<flashproxy::messageboard::MessageFDTO>;

class AnnouncementNotificationNames {
public:
    // Body: std::shared_ptr<ShowAnnouncementNotificationPayload>.
    static inline const QString ANNOUNCEMENT_POSITION = QStringLiteral("announcement_position" VX_ANNOUNCEMENT_POSTFIX);
    // Body: ShowAnnouncementPositions, for the first two of the stack.
    static inline const QString ANNOUNCEMENTS_POSITION_CHANGED =
        QStringLiteral("announcements_position_changed" VX_ANNOUNCEMENT_POSTFIX);
    static inline const QString SHOW_ANNOUNCEMENT = QStringLiteral("show_announcement" VX_ANNOUNCEMENT_POSTFIX);
    // Body: the window's Announcement.
    static inline const QString REMOVE_ANNOUNCEMENT = QStringLiteral("remove_announcement" VX_ANNOUNCEMENT_POSTFIX);
    // No body.
    static inline const QString SHOW_ANNOUNCEMENTS_WINDOW =
        QStringLiteral("show_announcements_window" VX_ANNOUNCEMENT_POSTFIX);
    // Body: std::shared_ptr<flashproxy::LinkFDTO>, possibly null.
    static inline const QString VISIT_ANNOUNCEMENT = QStringLiteral("visit_announcement" VX_ANNOUNCEMENT_POSTFIX);
    // No body.
    static inline const QString STOP_TIMER = QStringLiteral("stop_timer" VX_ANNOUNCEMENT_POSTFIX);
    static inline const QString START_TIMER = QStringLiteral("start_timer" VX_ANNOUNCEMENT_POSTFIX);
};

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
