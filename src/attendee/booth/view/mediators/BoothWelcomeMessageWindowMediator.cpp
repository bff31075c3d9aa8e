#include "attendee/booth/view/mediators/BoothWelcomeMessageWindowMediator.h"

#include "attendee/booth/BoothNotificationNames.h"
#include "common/infra/view/components/BaseHTMLText.h"

namespace vx::attendee::booth {

void BoothWelcomeMessageWindowMediator::prepare(BoothWelcomeMessageWindowView& view,
                                                const WelcomeMessagePayload& payload)
{
    view.isBoothChatEnabled = payload.isBoothChatEnabled;
    view.isRepChatEnabled = payload.isRepChatEnabled;
}

void BoothWelcomeMessageWindowMediator::init(platform::ui::Event*)
{
    BoothWelcomeMessageWindowView* view = welcomeView();
    if (!view)
        return;
    view->initialize();
    // The server's HTML goes through the sanitizing rich-text view.
    view->message()->setText(payload() ? payload()->message : QString());
    view->adjustSize();
    initDone();
}

void BoothWelcomeMessageWindowMediator::setupUnprivileged()
{
    BoothWelcomeMessageWindowView* view = welcomeView();
    if (!view)
        return;
    view->addEventListener(BoothWelcomeMessageWindowView::BOOTH_CHAT_EVENT, weak_from_this(),
                           guarded([this](platform::ui::Event&) {
                               chosen(BoothNotificationNames::WELCOME_MESSAGE_BOOTH_CHAT);
                           }));
    view->addEventListener(BoothWelcomeMessageWindowView::REP_CHAT_EVENT, weak_from_this(),
                           guarded([this](platform::ui::Event&) {
                               chosen(BoothNotificationNames::WELCOME_MESSAGE_CHAT_WITH_REP);
                           }));
}

void BoothWelcomeMessageWindowMediator::chosen(const platform::mvc::Message<QString>& choice)
{
    // The booth's key goes with the choice: only that booth's mediator acts on
    // it, so a press that comes after the booth has gone only closes.
    sendNotification(choice, payload() ? payload()->boothPK : QString());
    closePopupHandler();
}

} // namespace vx::attendee::booth
