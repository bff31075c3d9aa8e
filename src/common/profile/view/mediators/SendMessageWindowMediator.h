#pragma once

#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "common/profile/view/components/SendMessageWindow.h"

namespace vx::common::profile {

// The send-message window: Send hands a message that is not blank to the
// profile command, untrimmed, and closes; a blank one does nothing.
class SendMessageWindowMediator
    : public infra::PopupMediator<SendMessageWindowMediator, SendMessageWindow, ShowMessageWindowNotificationPayload> {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::SEND_MESSAGE_WINDOW_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    SendMessageWindowMediator(infra::EntityPK pk, SendMessageWindow* view, QWidget* container, bool isPopup,
                              PayloadPtr data);

    SendMessageWindow* messageWindow() const { return typedView(); }
    void send();
    void updateSendButton();

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    UserSessionPtr _userSession;
    double _conversationId = 0;
    QString _userName;
};

} // namespace vx::common::profile
