#pragma once

#include <QString>

#define VX_FORUM_POSTFIX "_com.kestrova.common.forum.ForumNotificationNames"

namespace vx::common::forum {

struct ForumPreloadingPayload {
    QString forumPkString;
    QString forumName;
};

class ForumNotificationNames {
public:
    // Body: std::shared_ptr<ForumPreloadingPayload>.
    static inline const QString SHOW_FORUM = QStringLiteral("show_forum" VX_FORUM_POSTFIX);
};

} // namespace vx::common::forum
