#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "proxy/flashproxy/features/exhibition/pub/handlers/ExhibitionServiceInterfaceHandlers.h"

#include <optional>

namespace vx::attendee::whatsNew {

class SubscribeUnsubscribeWhatsNewAttendeeView;

// The subscription popup: in its mode asks the server to subscribe or to
// unsubscribe the signed-in attendee. A subscription closes the popup; an
// unsubscription shows its confirmation with a single Close. Either success
// tells the What's New window; a failure leaves the popup asking. It hears
// no notification.
class SubscribeUnsubscribeWhatsNewAttendeeViewMediator
    : public infra::BaseMediator,
      public flashproxy::exhibition::SubscribeToWhatsNewHandlerInterface,
      public flashproxy::exhibition::UnSubscribeToWhatsNewHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::SUBSCRIBE_UNSUBSCRIBE_WHATS_NEW_ATTENDEE_VIEW_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    SubscribeUnsubscribeWhatsNewAttendeeViewMediator(infra::EntityPK pk, SubscribeUnsubscribeWhatsNewAttendeeView* view,
                                                     QWidget* container, bool isPopup, bool isSubscribe);

    // Subscribes when no mode is given.
    static std::shared_ptr<SubscribeUnsubscribeWhatsNewAttendeeViewMediator>
    create(const infra::EntityPK& pk, QWidget* container = nullptr, bool isPopup = false,
           std::optional<bool> mode = std::nullopt);
    static std::shared_ptr<SubscribeUnsubscribeWhatsNewAttendeeViewMediator>
    createUsingComponent(const infra::EntityPK& pk, SubscribeUnsubscribeWhatsNewAttendeeView* view,
                         QWidget* container, bool isPopup, bool isSubscribe);

    SubscribeUnsubscribeWhatsNewAttendeeView* subscribeView() const;
    bool isSubscribe() const { return _isSubscribe; }

    QStringList listNotificationInterests() const override { return {}; }

    void subscribeToWhatsNewHandleReturn() override;
    void unSubscribeToWhatsNewHandleReturn() override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override {}

private:
    void action();

    bool _isSubscribe = true;
};

} // namespace vx::attendee::whatsNew
