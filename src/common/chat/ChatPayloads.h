#pragma once

#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/chatrequest/pub/ChatRequestRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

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

} // namespace vx::common::chat
