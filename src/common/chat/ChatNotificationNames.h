#pragma once

#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#define VX_CHAT_POSTFIX "_com.kestrova.common.chat.ChatNotificationNames"

namespace vx::common::chat {

// What a chat is opened with: inside the given view, or in a popup without one.
struct CreateChatPayload {
    std::shared_ptr<flashproxy::chat::ChatFDTO> chatFDTO;
    QPointer<QWidget> chatView;
    bool isPopup = true;
    QString alternativeTitle;
    bool isBusinessCardHidden = false;
    bool showCloseButton = true;
    bool isPublic = false;
    bool autoFocus = false;
};

// Which booth's representatives a prompt is for, and whether it collects a
// message (none of them is online) instead of a chat invitation.
struct ShowChatInviteRepWindowPayload {
    QString boothPK;
    QString boothName;
    bool isSendAMessage = false;
};

// Whom to invite to a chat, and the name the invitation window shows.
struct ShowChatInviteUserWindowPayload {
    std::shared_ptr<flashproxy::visit::UserSessionFDTO> userSession;
    QString userName;
};

class ChatNotificationNames {
public:
    // Body: std::shared_ptr<ShowChatInviteRepWindowPayload>; registered attendees only.
    static inline const QString SHOW_CHAT_INVITE_REP_WINDOW =
        QStringLiteral("show_chat_invite_rep_window" VX_CHAT_POSTFIX);
    // Body: std::shared_ptr<CreateChatPayload>.
    static inline const QString CREATE_CHAT = QStringLiteral("create_chat" VX_CHAT_POSTFIX);
    // Body: the chat's key (QString).
    static inline const QString FORCE_CLOSE_CHAT = QStringLiteral("force_close_chat" VX_CHAT_POSTFIX);
    // Body: the opener's key (QString); opens the mobile text input under it.
    static inline const QString SHOW_TEXT_AREA_FOR_MOBILE =
        QStringLiteral("SHOW_TEXT_AREA_FOR_MOBILE" VX_CHAT_POSTFIX);
    // Followed by the opener's key. Body: the typed text as a rich-text flow
    // (std::shared_ptr<QTextDocument>).
    static inline const QString SEND_CHAT_FROM_POPUP_TEXT_AREA_FOR_MOBILE =
        QStringLiteral("SEND_CHAT_FROM_POPUP_TEXT_AREA_FOR_MOBILE" VX_CHAT_POSTFIX);
    // Body: std::shared_ptr<ShowChatInviteUserWindowPayload>; opens the window
    // that invites that user to a chat.
    static inline const QString SHOW_CHAT_INVITE_USER_WINDOW =
        QStringLiteral("show_chat_invite_user_window" VX_CHAT_POSTFIX);
};

} // namespace vx::common::chat
