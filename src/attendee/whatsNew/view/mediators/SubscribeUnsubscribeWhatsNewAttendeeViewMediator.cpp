/*
 * Runs the popup that asks the server to subscribe the attendee to the What's New email or to
 * unsubscribe them. The mode is fixed at creation and kept twice, on the view for its buttons and
 * here for the text and the request, and both copies come from one argument. A button click
 * reaches action, which sends one request, and the server's answer comes back through the matching
 * handler. That handler announces the change and then closes the popup or turns it into a
 * confirmation.
 */
#include "attendee/whatsNew/view/mediators/SubscribeUnsubscribeWhatsNewAttendeeViewMediator.h"

#include "attendee/whatsNew/WhatsNewNotificationNames.h"
#include "attendee/whatsNew/view/components/WhatsNewAttendeeView.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterface.h"

namespace vx::attendee::whatsNew {

using infra::caption;
using View = SubscribeUnsubscribeWhatsNewAttendeeView;

SubscribeUnsubscribeWhatsNewAttendeeViewMediator::SubscribeUnsubscribeWhatsNewAttendeeViewMediator(
    infra::EntityPK pk, View* view, QWidget* container, bool isPopup, bool isSubscribe)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup), _isSubscribe(isSubscribe)
{
}

std::shared_ptr<SubscribeUnsubscribeWhatsNewAttendeeViewMediator>
SubscribeUnsubscribeWhatsNewAttendeeViewMediator::create(const infra::EntityPK& pk, QWidget* container, bool isPopup,
                                                         std::optional<bool> mode)
{
    // A missing mode is not the same as false: nullopt becomes true and subscribes, while an
    // explicit false unsubscribes.
    const bool subscribe = mode.value_or(true);
    auto* view = new View;
    // Before the popup reads its buttons.
    view->isSubscribe = subscribe;
    // Only a view embedded in a container is parented and shown here; a popup view is left without
    // a parent at this point.
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, subscribe);
}

std::shared_ptr<SubscribeUnsubscribeWhatsNewAttendeeViewMediator>
SubscribeUnsubscribeWhatsNewAttendeeViewMediator::createUsingComponent(const infra::EntityPK& pk, View* view,
                                                                       QWidget* container, bool isPopup,
                                                                       bool isSubscribe)
{
    // A caller that brings its own view does not pass through create, so the mode is written here
    // as well. Otherwise the buttons could offer one action while the mediator requests the other.
    view->isSubscribe = isSubscribe;
    return registered(
        construct<SubscribeUnsubscribeWhatsNewAttendeeViewMediator>(pk, view, container, isPopup, isSubscribe));
}

View* SubscribeUnsubscribeWhatsNewAttendeeViewMediator::subscribeView() const { return qobject_cast<View*>(view()); }

void SubscribeUnsubscribeWhatsNewAttendeeViewMediator::init(platform::ui::Event*)
{
    View* v = subscribeView();
    if (!v)
        return;
    // The view's label pointer starts out null, so the view is initialized before its text is set.
    v->initialize();
    v->subscribeLabel()->setText(
        _isSubscribe ? caption("attendee.whats.new.subscribe.window.text",
                               QStringLiteral("Subscribe to receive the weekly What\u2019s New email updating you on the "
                                              "new content and locations that have been added to this venue.\n\n"
                                              "Please Note: You can unsubscribe from the email updates at any time."))
                     : caption("attendee.whats.new.unsubscribe.window.text",
                               QStringLiteral("Are you sure you want to unsubscribe and stop receiving this venue\u2019s "
                                              "weekly What\u2019s New emails?")));
    initDone();
}

void SubscribeUnsubscribeWhatsNewAttendeeViewMediator::setupPrivileged()
{
    View* v = subscribeView();
    if (!v)
        return;
    // The view gets a weak pointer, so its listeners do not keep this mediator alive. The handlers
    // capture a bare this, which is why they are wrapped in guarded.
    v->addEventListener(View::ACTION_CLICKED, weak_from_this(), guarded([this](platform::ui::Event&) { action(); }));
    v->addEventListener(View::CANCEL_CLICKED, weak_from_this(),
                        guarded([this](platform::ui::Event&) { closePopupHandler(); }));
}

void SubscribeUnsubscribeWhatsNewAttendeeViewMediator::action()
{
    const auto exhibition = facade()->retrieveProxyAs<flashproxy::exhibition::ExhibitionServiceInterface>(
        infra::InfraModelProxiesNames::EXHIBITION_PROXY);
    // Without the service nothing is sent and the popup stays open.
    if (!exhibition)
        return;
    if (_isSubscribe)
        exhibition->subscribeToWhatsNew(
            infra::handlerOf<flashproxy::exhibition::SubscribeToWhatsNewHandlerInterface>(this));
    else
        exhibition->unSubscribeToWhatsNew(
            infra::handlerOf<flashproxy::exhibition::UnSubscribeToWhatsNewHandlerInterface>(this));
}

void SubscribeUnsubscribeWhatsNewAttendeeViewMediator::subscribeToWhatsNewHandleReturn()
{
    // After a Cancel the answer changes nothing.
    if (isClosed())
        return;
    // The notification carries no status and the What's New mediator flips its own flag on hearing
    // it, so it must go out exactly once per successful change. A second one would turn the link
    // back.
    sendNotification(WhatsNewNotificationNames::CHANGE_SUBSCRIBE_STATUS);
    closePopupHandler();
}

void SubscribeUnsubscribeWhatsNewAttendeeViewMediator::unSubscribeToWhatsNewHandleReturn()
{
    // Unlike the subscribe answer, this one rewrites the popup's text, so it needs the view as
    // well as an open popup.
    View* v = subscribeView();
    if (isClosed() || !v)
        return;
    sendNotification(WhatsNewNotificationNames::CHANGE_SUBSCRIBE_STATUS);
    v->subscribeLabel()->setText(
        caption("attendee.whats.new.unsubscribe.successful.text",
                QStringLiteral("You have been successfully removed from this venue\u2019s What\u2019s New email list.")));
    // With no title window only the text changes.
    if (infra::BaseTitleWindowI* window = titleWindow()) {
        const std::weak_ptr<void> owner = weak_from_this();
        window->setButtons({infra::TitleWindowButtonObject(
            caption("attendee.whats.new.close.button", "Close"), QIcon(),
            [this, owner](platform::ui::Event&) {
                // The button's callback holds only a weak owner, and this is touched only after
                // checking that the mediator still exists.
                if (!owner.expired())
                    closePopupHandler();
            },
            QStringLiteral("closeBtn"), QStringLiteral("small"), infra::TitleWindowButtonObject::WHITE)});
    }
    // Sent last, so the popup is centred with its new text and button already in place.
    sendNotification(infra::InfraControlNotificationNames::CENTER_POPUP, self());
}

} // namespace vx::attendee::whatsNew
