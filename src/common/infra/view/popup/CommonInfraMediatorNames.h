#pragma once

#include <QString>

namespace vx::infra {

// Registry names of the mediators of shared popups: each the qualified name
// of its mediator class (the poll rows name classes of their own).
class CommonInfraMediatorNames {
public:
    static inline const QString SYSTEM_LANGUAGE_SELECTION_MEDIATOR =
        QStringLiteral("com.kestrova.common.infra.view.mediators.SystemLanguageSelectionMediator");
    static inline const QString FORUM_MEDIATOR = QStringLiteral("com.kestrova.common.forum.view.mediators.ForumMediator");
    static inline const QString OPEN_POPUP_FAILED =
        QStringLiteral("com.kestrova.common.infra.view.popup.OpenPopupFailedMediator");
    static inline const QString ALERT_WINDOW = QStringLiteral("com.kestrova.common.infra.view.windows.AlertWindowMediator");
    static inline const QString CONFIRMATION_WINDOW =
        QStringLiteral("com.kestrova.common.infra.view.windows.BaseConfirmationWindowMediator");
    static inline const QString DIALOG_WINDOW =
        QStringLiteral("com.kestrova.common.infra.view.windows.DialogWindowMediator");
    static inline const QString ANNOUNCEMENT_WINDOW_VIEW_MEDIATOR =
        QStringLiteral("com.kestrova.common.announcements.view.mediators.AnnouncementWindowViewMediator");
    static inline const QString ANNOUNCEMENTS_VIEW_MEDIATOR =
        QStringLiteral("com.kestrova.common.announcements.view.mediators.AnnouncementsViewMediator");
    static inline const QString PROFILE_MEDIATOR =
        QStringLiteral("com.kestrova.common.profile.view.mediators.ProfileViewMediator");
    static inline const QString BUSINESS_CARD_MEDIATOR =
        QStringLiteral("com.kestrova.common.profile.view.mediators.BusinessCardViewMediator");
    static inline const QString SEND_MESSAGE_WINDOW_MEDIATOR =
        QStringLiteral("com.kestrova.common.profile.view.mediators.SendMessageWindowMediator");
    static inline const QString PROFILE_SETTINGS_MEDIATOR =
        QStringLiteral("com.kestrova.common.profile.view.mediators.ProfileSettingsViewMediator");
    static inline const QString FILE_UPLOAD_MEDIATOR =
        QStringLiteral("com.kestrova.common.profile.view.mediators.FileUploadViewMediator");
    static inline const QString CHAT_MEDIATOR = QStringLiteral("com.kestrova.common.chat.view.mediators.ChatViewMediator");
    static inline const QString INVITE_OTHERS_MEDIATOR =
        QStringLiteral("com.kestrova.common.chat.view.mediators.InviteOthersAttendeeViewMediator");
    static inline const QString CHAT_INVITE_USER_MEDIATOR =
        QStringLiteral("com.kestrova.common.chat.view.mediators.ChatInviteUserViewMediator");
    static inline const QString WAITING_CHAT_MEDIATOR =
        QStringLiteral("com.kestrova.common.chat.view.mediators.WaitingChatViewMediator");
    static inline const QString CHAT_INVITE_REP_MEDIATOR =
        QStringLiteral("com.kestrova.common.chat.view.mediators.ChatInviteRepMediator");
    static inline const QString WEBCAST_POLL_MEDIATOR =
        QStringLiteral("com.kestrova.common.poll.view.mediators.WebcastPollMediator");
    static inline const QString WEBCAST_POLL_RESULTS_MEDIATOR =
        QStringLiteral("com.kestrova.common.poll.view.mediators.WebcastPollResultsMediator");
    static inline const QString MOBILE_TEXT_AREA_FOR_CHAT_MEDIATOR =
        QStringLiteral("com.kestrova.common.chat.view.mediators.MobileTextAreaForChatMediator");
    static inline const QString SUPPORT_VIEW_MEDIATOR =
        QStringLiteral("com.kestrova.common.support.view.mediators.SupportViewMediator");
    static inline const QString WHITE_BOARD_MEDIATOR =
        QStringLiteral("com.kestrova.common.whiteBoard.view.mediators.WhiteBoardViewMediator");
    static inline const QString TWIITER_TEXT_AREA_FOR_MOBILE_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.twitter.view.mediators.TwitterTextAreaForMobileMediator");
    static inline const QString ABOUT_WINDOW_MEDIATOR =
        QStringLiteral("com.kestrova.mobile.infra.view.mediators.AboutWindowMediator");
    static inline const QString YAMMER_TEXT_AREA_FOR_MOBILE_MEDIATOR =
        QStringLiteral("com.kestrova.attendee.yammer.view.mediators.YammerTextAreaForMobileMediator");
};

} // namespace vx::infra
