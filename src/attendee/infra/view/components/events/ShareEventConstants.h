#pragma once

#include <QString>

#define VX_SHARE_EVENT_POSTFIX "_com.kestrova.attendee.infra.view.components.events.ShareEventConstants"

namespace vx::attendee {

// The events of the share list's rows, which bubble out of the networking
// view to its mediator. Nothing sends or hears WECHAT_EVENT.
class ShareEventConstants {
public:
    static inline const QString FACEBOOK_EVENT = QStringLiteral("facebook_event" VX_SHARE_EVENT_POSTFIX);
    static inline const QString TWITTER_EVENT = QStringLiteral("twitter_event" VX_SHARE_EVENT_POSTFIX);
    static inline const QString WEIBO_EVENT = QStringLiteral("weibo_event" VX_SHARE_EVENT_POSTFIX);
    static inline const QString WECHAT_EVENT = QStringLiteral("wechat_event" VX_SHARE_EVENT_POSTFIX);
    static inline const QString LINKEDIN_EVENT = QStringLiteral("linkedin_event" VX_SHARE_EVENT_POSTFIX);
    static inline const QString MAIL_EVENT = QStringLiteral("mail_event" VX_SHARE_EVENT_POSTFIX);
    static inline const QString GOOGLE_PLUS_EVENT = QStringLiteral("google_plus_event" VX_SHARE_EVENT_POSTFIX);
};

} // namespace vx::attendee

#undef VX_SHARE_EVENT_POSTFIX
