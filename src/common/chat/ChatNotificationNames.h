#pragma once

#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/chatrequest/pub/ChatRequestRecords.h"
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

// An invitation of a user to a chat, with the text typed in the prompt
// (may be empty).
struct InviteUserToChatPayload {
    InviteUserToChatPayload(std::shared_ptr<flashproxy::visit::UserSessionFDTO> userSession, QString inviteeDisplayName,
                            QString message = {})
        : userSession(std::move(userSession)), message(std::move(message)),
          inviteeDisplayName(std::move(inviteeDisplayName))
    {
    }
    std::shared_ptr<flashproxy::visit::UserSessionFDTO> userSession;
    QString message;
    QString inviteeDisplayName;
};

// An invitation of a booth's representatives (may carry no text).
struct InviteRepToChatPayload {
    QString boothPK;
    QString invitationText;
};

// A user to add to a running chat.
struct AddAnotherUserToChatPayload {
    std::shared_ptr<flashproxy::visit::UserSessionFDTO> userSession;
    QString chatPK;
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
    // Body: the chat's key (QString); opens the invite-others window.
    static inline const QString INVITE_OTHERS = QStringLiteral("invite_others" VX_CHAT_POSTFIX);
    // Body: std::shared_ptr<InviteRepToChatPayload>.
    static inline const QString INVITE_REP_TO_CHAT = QStringLiteral("invite_rep_to_chat" VX_CHAT_POSTFIX);
    // Body: QList<std::shared_ptr<flashproxy::visit::UserSessionFDTO>>, the
    // other participants' sessions.
    static inline const QString SEND_BUSINESS_CARD = QStringLiteral("send_business_card" VX_CHAT_POSTFIX);
    // No body.
    static inline const QString SHOW_USER_IS_OFFLINE_ERROR =
        QStringLiteral("show_user_is_offline_error" VX_CHAT_POSTFIX);
    // Body: std::shared_ptr<flashproxy::chatrequest::ChatRequestFDTO>.
    static inline const QString DECLINE_CHAT_REQUEST = QStringLiteral("decline_chat_request" VX_CHAT_POSTFIX);
    // Body: the chat request's key (QString).
    static inline const QString ACCEPT_CHAT_REQUEST = QStringLiteral("accept_chat_request" VX_CHAT_POSTFIX);
};

} // namespace vx::common::chat
