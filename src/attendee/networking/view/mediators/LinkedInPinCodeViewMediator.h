#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/networking/view/components/LinkedInPinCodeView.h"
#include "common/infra/view/popup/PopupMediator.h"

namespace vx::infra {
struct PopupNotificationPayload;
}

namespace vx::attendee::networking {

// The PIN popup: Send closes it. The code entered is not used: the server
// completes the LinkedIn sign-in, and nothing asks for the popup today.
class LinkedInPinCodeViewMediator
    : public infra::PopupMediator<LinkedInPinCodeViewMediator, LinkedInPinCodeView, QString> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::LINKED_IN_PIN_CODE_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;

    LinkedInPinCodeView* pinCodeView() const { return typedView(); }

    // What the networking command sends with OPEN_POPUP on
    // LINKED_IN_PROXY_REQUESTING_PIN: this mediator under the global key, no
    // title or other option.
    static std::shared_ptr<infra::PopupNotificationPayload> popupPayload();

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

} // namespace vx::attendee::networking
