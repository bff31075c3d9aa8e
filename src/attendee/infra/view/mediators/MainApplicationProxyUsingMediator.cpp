/*
 * Holds back a mediator's init until its view is created and the main application proxy is
 * initialized. preInit either waits for the view's creation-complete event or goes straight to
 * setupData, which checks the proxy; if the proxy is late, its initialized notification runs
 * preInit again. Until the view is complete, notifications are dropped. The rest answers questions
 * about location types and sends the requests that lead back or home.
 */
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/utils/logging/ServerLoggingTarget.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Component.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee {

using flashproxy::LocationTypeConstants;
using platform::mvc::Notification;
using platform::ui::Component;
using platform::ui::Event;

const platform::mvc::NotificationTable<MainApplicationProxyUsingMediator>&
MainApplicationProxyUsingMediator::notifications()
{
    using Self = MainApplicationProxyUsingMediator;
    // Running preInit again, rather than init, repeats both readiness checks and keeps the
    // exception handling there in force.
    static const auto table = platform::mvc::NotificationTable<Self>().on(
        AttendeeNotificationNames::MAIN_APPLICATION_PROXY_INITIALIZED, [](Self& self) { self.preInit(self.view()); });
    return table;
}

QStringList MainApplicationProxyUsingMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void MainApplicationProxyUsingMediator::handleNotification(const Notification& notification)
{
    // The view's creation-complete event starts the mediator instead.
    if (!isComponentInitialized())
        return;
    // The dispatch result is ignored, so the base receives this notification too, after preInit
    // has had its turn.
    notifications().dispatch(*this, notification);
    BaseMediator::handleNotification(notification);
}

void MainApplicationProxyUsingMediator::execute(const Notification&) {}

void MainApplicationProxyUsingMediator::preInit(QWidget* viewComponent)
{
    auto* component = qobject_cast<Component*>(viewComponent);
    // A view that is not a Component has no creation event to wait for and counts as ready, the
    // same rule that isComponentInitialized applies.
    if (component && !component->isCreationComplete()) {
        const std::weak_ptr<void> owner = weak_from_this();
        component->addEventListener(QString::fromLatin1(Component::CREATION_COMPLETE), owner,
                                    guarded([this](Event& event) { setupData(&event); }));
        component->addEventListener(MOBILE_LOCATION_ERROR, owner, guarded([this](Event&) { locationErrorHandler(); }));
        return;
    }
    // A standard exception thrown by init on this direct route is logged and does not reach
    // preInit's caller. The creation-complete route calls setupData from its listener and does not
    // pass through this catch.
    try {
        setupData();
    } catch (const std::exception& error) {
        infra::ServerLoggingTarget::enableServerLogger();
        logger().error(QStringLiteral("{0}"), QString::fromUtf8(error.what()));
    }
}

void MainApplicationProxyUsingMediator::setupData(Event*)
{
    // Without an initialized proxy this does nothing and relies on the later notification. No flag
    // is kept, so every call with the data present runs init again; a subclass that must act once
    // keeps its own, as LocationModuleMediator does with _entered.
    const auto main = mainApplicationProxy();
    if (main && main->isInitialized())
        init();
}

bool MainApplicationProxyUsingMediator::isComponentInitialized() const
{
    const auto* component = qobject_cast<const Component*>(view());
    // The view itself is tested too, because a null view also fails the cast and would otherwise
    // pass for a plain widget that is ready.
    return view() && (!component || component->isCreationComplete());
}

std::shared_ptr<infra::MainApplicationProxyInterface> MainApplicationProxyUsingMediator::mainApplicationProxy() const
{
    return facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
}

bool MainApplicationProxyUsingMediator::isSupportedOnPhone(const QString& locationType)
{
    // Moderated chats and K31_EXTERNAL_WEBCAST are not in this list, although isWebcastByType can
    // count both as webcasts.
    static const QStringList types{LocationTypeConstants::MAIN_HALL,         LocationTypeConstants::CONFERENCE_HALL,
                                   LocationTypeConstants::LIVE_WEBCAST,      LocationTypeConstants::ON_DEMAND_WEBCAST,
                                   LocationTypeConstants::RESOURCE_CENTER,   LocationTypeConstants::EXTERNAL_WEBCAST};
    return types.contains(locationType);
}

bool MainApplicationProxyUsingMediator::isWebcastByType(const QString& locationType) const
{
    static const QStringList webcasts{LocationTypeConstants::LIVE_WEBCAST, LocationTypeConstants::EXTERNAL_WEBCAST,
                                      LocationTypeConstants::ON_DEMAND_WEBCAST,
                                      LocationTypeConstants::K31_EXTERNAL_WEBCAST};
    if (webcasts.contains(locationType))
        return true;
    // A moderated chat depends on the device: it counts as a webcast everywhere except on a phone.
    return !platform::runtime::RunningDevice::isPhone() && locationType == LocationTypeConstants::MODERATED_CHAT;
}

void MainApplicationProxyUsingMediator::locationErrorHandler()
{
    logger().error(QStringLiteral("Problem loading mobile location, trying to go back to previous location"));
    // When no previous location is known, goBack sends nothing and the error is only logged.
    goBack();
}

void MainApplicationProxyUsingMediator::goBack()
{
    const auto main = mainApplicationProxy();
    const auto last = main ? main->lastLocation() : nullptr;
    if (!last)
        return;
    // The target is copied into a new payload, so setting the back flag leaves the proxy's record
    // of the last location untouched.
    auto back = std::make_shared<infra::ChangeLocationPayload>(last->locationPK, last->locationType, last->nodeId);
    back->isBackRequest = true;
    sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, back);
}

void MainApplicationProxyUsingMediator::goHome()
{
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    if (!init)
        return;
    // Unlike goBack, this goes out as an ordinary change of location, without setting
    // isBackRequest.
    sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                     std::make_shared<infra::ChangeLocationPayload>(init->defaultLocationPK, init->defaultLocationType,
                                                                    init->defaultLocationNodeId));
}

} // namespace vx::attendee
