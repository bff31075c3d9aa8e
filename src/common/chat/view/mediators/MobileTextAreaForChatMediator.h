#pragma once

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/chat/view/components/MobileTextAreaForChat.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::common::chat {

// The mobile text input under its opener's key: the send button is enabled
// while the input holds any text (a blank counts); a send hands the text to
// the opener as SEND_CHAT_FROM_POPUP_TEXT_AREA_FOR_MOBILE followed by the
// key and closes the popup, unless the opener marks the text undelivered.
// A location change closes it and drops the text.
class MobileTextAreaForChatMediator
    : public infra::PopupMediator<MobileTextAreaForChatMediator, MobileTextAreaForChat, QString> {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::MOBILE_TEXT_AREA_FOR_CHAT_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // The attendee's location change, as the navigation names it.
    static inline const auto& CHANGE_LOCATION = attendee::AttendeeNotificationNames::CHANGE_LOCATION;
    using PopupMediator::PopupMediator;

    MobileTextAreaForChat* mobileTextAreaForChat() const { return typedView(); }

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    // The names this input hears, each with its answer.
    static const platform::mvc::NotificationTable<MobileTextAreaForChatMediator>& notifications();
    void updateSendButton();
    void send();
};

} // namespace vx::common::chat
