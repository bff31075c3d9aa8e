#pragma once

#include "attendee/conferenceHall/view/popups/WebcastRemindMe.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "proxy/flashproxy/features/subscription/pub/handlers/SubscriptionServiceInterfaceHandlers.h"

namespace vx::flashproxy::webcastsummary {
struct WebcastHallLinkFDTO;
}

namespace vx::attendee::conferenceHall {

// Signs the attendee up for an upcoming webcast with a reminder, changes
// its interval or removes it, then reads the status back into the row's
// record. Guests are invited to register instead.
class WebcastRemindMeMediator
    : public infra::PopupMediator<WebcastRemindMeMediator, WebcastRemindMe, flashproxy::webcastsummary::WebcastHallLinkFDTO>,
      public flashproxy::subscription::SubscribeHandlerInterface,
      public flashproxy::subscription::RemoveSubscriptionHandlerInterface,
      public flashproxy::subscription::GetSubscriptionStatusHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.conferenceHall.view.WebcastRemindMeMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;
    static void prepare(WebcastRemindMe& view, const flashproxy::webcastsummary::WebcastHallLinkFDTO& webcast);

    WebcastRemindMe* webcastRemindMe() const { return typedView(); }

    void subscribeHandleReturn() override;
    void removeSubscriptionHandleReturn() override;
    void getSubscriptionStatusHandleReturn(
        const std::shared_ptr<flashproxy::subscription::SubscriptionStatusFDTO>& result) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    void readStatus();
};

} // namespace vx::attendee::conferenceHall
