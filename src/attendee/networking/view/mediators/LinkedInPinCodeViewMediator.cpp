/*
 * Describes the PIN popup for whoever opens it and closes it when the view dispatches SEND; init()
 * has nothing to prepare and reports done at once.
 */
#include "attendee/networking/view/mediators/LinkedInPinCodeViewMediator.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"

namespace vx::attendee::networking {

// Every call builds a new payload, so callers do not share one.
std::shared_ptr<infra::PopupNotificationPayload> LinkedInPinCodeViewMediator::popupPayload()
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->pk = infra::EntityPK(infra::FlashVarsProxyI::GLOBAL_PK);
    payload->mediatorClass = infra::MediatorClass::of<LinkedInPinCodeViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::LINKED_IN_PIN_CODE_MEDIATOR;
    return payload;
}

void LinkedInPinCodeViewMediator::init(platform::ui::Event*)
{
    initDone();
}

// Without a view no listener is added.
void LinkedInPinCodeViewMediator::setupUnprivileged()
{
    if (LinkedInPinCodeView* view = pinCodeView())
        view->addEventListener(LinkedInPinCodeView::SEND, view,
                               guarded([this](platform::ui::Event&) { closePopupHandler(); }));
}

} // namespace vx::attendee::networking
