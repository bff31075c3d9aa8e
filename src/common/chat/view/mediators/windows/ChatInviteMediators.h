#pragma once

#include "common/chat/ChatNotificationNames.h"
#include "common/chat/view/components/ChatInviteUserView.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"

namespace vx::common::chat {

// The prompt that invites one user to a chat, keyed by the user: "Invite
// <name> to a chat" (the name escaped) over a message box; the button sends
// INVITE_USER_TO_CHAT with the typed text (empty when none) and closes.
class ChatInviteUserViewMediator
    : public infra::PopupMediator<ChatInviteUserViewMediator, ChatInviteUserView, ShowChatInviteUserWindowPayload> {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::CHAT_INVITE_USER_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using PopupMediator::PopupMediator;

    ChatInviteUserView* chatInviteUserView() const { return typedView(); }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

// The prompt for a booth's representatives, keyed by the booth: an
// invitation to a chat, or, when none is online, a message that may not be
// empty.
class ChatInviteRepMediator
    : public infra::PopupMediator<ChatInviteRepMediator, ChatInviteUserView, ShowChatInviteRepWindowPayload> {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::CHAT_INVITE_REP_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using PopupMediator::PopupMediator;

    static void prepare(ChatInviteUserView& view, const ShowChatInviteRepWindowPayload& payload)
    {
        view.isSendAMessage = payload.isSendAMessage;
    }

    ChatInviteUserView* chatInviteRep() const { return typedView(); }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

} // namespace vx::common::chat
