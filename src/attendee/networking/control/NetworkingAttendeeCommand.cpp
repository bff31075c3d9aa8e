#include "attendee/networking/control/NetworkingAttendeeCommand.h"

#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/LinkedInProxy.h"
#include "attendee/networking/model/NetworkingVisitorRepositoryProxy.h"
#include "attendee/networking/view/components/NetworkingView.h"
#include "attendee/networking/view/mediators/LinkedInPinCodeViewMediator.h"
#include "attendee/networking/view/components/search/AdvancedSearchView.h"
#include "attendee/networking/view/mediators/NetworkingViewMediator.h"
#include "attendee/networking/view/mediators/people/AdvancedSearchViewMediator.h"
#include "attendee/networking/view/mediators/people/InviteFriendViewMediator.h"
#include "attendee/networking/view/mediators/people/UserSmallCardViewMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/linkedin/impl/LinkedInServiceProxy.h"
#include "proxy/flashproxy/features/linkedin/pub/LinkedInRecords.h"
#include "proxy/flashproxy/features/linkedin/pub/LinkedInServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/visit/impl/VisitServiceProxy.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::networking {

using infra::InfraModelProxiesNames;
using Names = NetworkingNotificationNames;
using LinkedInConstants = flashproxy::linkedin::LinkedInServiceInterfaceConstants;

void NetworkingAttendeeCommand::registerProxies()
{
    const auto once = [this](const QString& name, auto make) {
        if (facade()->hasProxy(name))
            return false;
        facade()->registerProxy(make());
        return true;
    };
    once(InfraModelProxiesNames::VISIT_PROXY, [] { return std::make_shared<flashproxy::visit::VisitServiceProxy>(); });
    if (once(InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY,
             [] { return std::make_shared<NetworkingVisitorRepositoryProxy>(); }))
        facade()
            ->retrieveProxyAs<common::networking::NetworkingVisitorRepositoryI>(
                InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY)
            ->initialize();
    once(InfraModelProxiesNames::LINKED_IN_PROXY, [] { return std::make_shared<LinkedInProxy>(); });
    once(InfraModelProxiesNames::LINKED_IN_SERVICE_PROXY,
         [] { return std::make_shared<flashproxy::linkedin::LinkedInServiceProxy>(); });
}

void NetworkingAttendeeCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<NetworkingAttendeeCommand>();
    for (const QString& name : {Names::SHOW_ADVANCED_SEARCH, Names::SHOW_INVITE_FRIEND, Names::SHOW_USER_SMALL_CARD,
                                Names::LINKED_IN_PROXY_REQUESTING_PIN,
                                LinkedInConstants::LinkedInConnectionStatusChangedNotification})
        facade()->registerCommand(name, self);
}

void NetworkingAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    // Phones have no networking area.
    if (mobile::MobileAccessLayer::manager().isPhone())
        return;
    auto* frame = dynamic_cast<AttendeeInterface*>(applicationFrame);
    if (auto* view = frame ? qobject_cast<NetworkingView*>(frame->networkingView()) : nullptr)
        NetworkingViewMediator::createUsingComponent(infra::EntityPK(globalPK()), view);
}

void NetworkingAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    const QString& name = notification.getName();
    if (name == Names::SHOW_ADVANCED_SEARCH) {
        // Over the area's own form, not as a popup.
        if (notification.bodyIs<AdvancedSearchView*>())
            if (AdvancedSearchView* view = notification.bodyAs<AdvancedSearchView*>())
                AdvancedSearchViewMediator::createUsingComponent(infra::EntityPK(globalPK()), view);
    } else if (name == Names::SHOW_INVITE_FRIEND) {
        createPopup(InviteFriendViewMediator::popupPayload());
    } else if (name == Names::SHOW_USER_SMALL_CARD) {
        if (notification.bodyIs<std::shared_ptr<ShowUserSmallCardPayload>>())
            if (const auto& card = notification.bodyAs<std::shared_ptr<ShowUserSmallCardPayload>>())
                createPopup(UserSmallCardViewMediator::popupPayload(card));
    } else if (name == Names::LINKED_IN_PROXY_REQUESTING_PIN) {
        createPopup(LinkedInPinCodeViewMediator::popupPayload());
    } else if (name == LinkedInConstants::LinkedInConnectionStatusChangedNotification) {
        if (notification.bodyIs<std::shared_ptr<flashproxy::ServerMessage>>()) {
            const auto& message = notification.bodyAs<std::shared_ptr<flashproxy::ServerMessage>>();
            handleLinkedInConnectionStatusChangedMessage(
                message, message ? std::dynamic_pointer_cast<flashproxy::linkedin::LinkedInConnectionStatusFDTO>(
                                       message->flashDTO.record())
                                 : nullptr);
        }
    } else {
        BaseSimpleCommand::execute(notification);
    }
}

void NetworkingAttendeeCommand::handleLinkedInConnectionStatusChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>& message,
    const std::shared_ptr<flashproxy::linkedin::LinkedInConnectionStatusFDTO>& data)
{
    if (const auto client = facade()->retrieveProxyAs<LinkedInProxyI>(InfraModelProxiesNames::LINKED_IN_PROXY))
        client->handleLinkedInConnectionStatusChangedMessage(message, data);
}

void registerNetworking()
{
    FeatureCommands::declare(platform::mvc::CommandClass::of<NetworkingAttendeeCommand>());
}

} // namespace vx::attendee::networking
