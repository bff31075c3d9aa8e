#include "attendee/conferenceHall/view/popups/WebcastRemindMeMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/utils/NavigateToURL.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/subscription/pub/SubscriptionRecords.h"
#include "proxy/flashproxy/features/subscription/pub/SubscriptionServiceInterface.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <cmath>

namespace vx::attendee::conferenceHall {

using flashproxy::subscription::SubscriptionServiceInterface;
using platform::ui::Event;

namespace {

std::shared_ptr<SubscriptionServiceInterface> subscriptions(const platform::mvc::Facade& facade)
{
    return facade.retrieveProxyAs<SubscriptionServiceInterface>(infra::InfraModelProxiesNames::SUBSCRIPTION_PROXY);
}

} // namespace

void WebcastRemindMeMediator::prepare(WebcastRemindMe& view, const flashproxy::webcastsummary::WebcastHallLinkFDTO& webcast)
{
    view.showRemindButton = true;
    view.showRemoveButton = webcast.subscriptionStatus
                            && webcast.subscriptionStatus->subStatus == flashproxy::SubscriptionStatusConstants::SUBSCRIBED;
}

void WebcastRemindMeMediator::init(Event*)
{
    WebcastRemindMe* view = webcastRemindMe();
    if (view && payload()) {
        const auto& status = payload()->subscriptionStatus;
        const double saved = status ? status->remindTime : 0;
        int chosen = 0;
        if (saved > 0) {
            for (int i = 0; i < view->remindTimes().size(); ++i)
                if (view->remindTimes()[i].timeStamp == saved)
                    chosen = i;
        }
        view->setSelectedIndex(chosen);
    }
    initDone();
}

void WebcastRemindMeMediator::setupPrivileged()
{
    WebcastRemindMe* view = webcastRemindMe();
    if (!view || !payload())
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    view->addEventListener(WebcastRemindMe::REMIND_ME_CLICKED, owner, guarded([this](Event&) {
        const int index = webcastRemindMe()->selectedIndex();
        if (index < 0)
            return; // a subscription needs an interval
        if (const auto service = subscriptions(*facade()))
            service->subscribe(infra::handlerOf<flashproxy::subscription::SubscribeHandlerInterface>(this),
                               payload()->webcastPK, webcastRemindMe()->remindTimes()[index].timeStamp);
    }));
    view->addEventListener(WebcastRemindMe::REMOVE_CLICKED, owner, guarded([this](Event&) {
        if (const auto service = subscriptions(*facade()))
            service->removeSubscription(
                infra::handlerOf<flashproxy::subscription::RemoveSubscriptionHandlerInterface>(this),
                payload()->webcastPK);
    }));
    view->addEventListener(WebcastRemindMe::CALENDAR_CLICKED, owner, guarded([this](Event&) {
        infra::NavigateToURL::call(payload()->outlookParam, QStringLiteral("_self"));
    }));
}

void WebcastRemindMeMediator::setupUnprivileged()
{
    WebcastRemindMe* view = webcastRemindMe();
    if (!view)
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    for (const QString& type :
         {WebcastRemindMe::REMIND_ME_CLICKED, WebcastRemindMe::REMOVE_CLICKED, WebcastRemindMe::CALENDAR_CLICKED})
        view->addEventListener(type, owner, guarded([this](Event&) {
            sendNotification(infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, std::shared_ptr<flashproxy::OperationNotAuthorizedException>());
        }));
}

void WebcastRemindMeMediator::subscribeHandleReturn()
{
    readStatus();
}

void WebcastRemindMeMediator::removeSubscriptionHandleReturn()
{
    readStatus();
}

void WebcastRemindMeMediator::readStatus()
{
    if (const auto service = subscriptions(*facade()))
        service->getSubscriptionStatus(
            infra::handlerOf<flashproxy::subscription::GetSubscriptionStatusHandlerInterface>(this),
            payload()->webcastPK);
}

void WebcastRemindMeMediator::getSubscriptionStatusHandleReturn(
    const std::shared_ptr<flashproxy::subscription::SubscriptionStatusFDTO>& result)
{
    payload()->subscriptionStatus = result;
    sendNotification(AttendeeNotificationNames::UPDATE_WEBCAST_DATA, payload());
    closePopupHandler();
}

} // namespace vx::attendee::conferenceHall
