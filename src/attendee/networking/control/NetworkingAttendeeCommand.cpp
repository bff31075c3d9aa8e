/*
 * Wires the networking area into the client through one command class. registerNetworking declares
 * the command among the client's features; after that, the notification table decides what a run
 * does. Names bound in the table open a popup, start the advanced search or pass a LinkedIn change
 * on, while other names fall through to the base command, whose passes call registerProxies and
 * registerMediators. The command keeps no state of its own: what lasts lives in the facade as
 * proxies and mediators, so a LinkedIn change reaches a client only once the proxies are
 * registered.
 */
#include "attendee/networking/control/NetworkingAttendeeCommand.h"

#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/LinkedInProxy.h"
#include "attendee/networking/model/LinkedInSettings.h"
#include "attendee/networking/model/NetworkingVisitorRepositoryProxy.h"
#include "attendee/networking/view/components/NetworkingView.h"
#include "attendee/networking/view/mediators/LinkedInPinCodeViewMediator.h"
#include "attendee/networking/view/components/search/AdvancedSearchView.h"
#include "attendee/networking/view/mediators/NetworkingViewMediator.h"
#include "attendee/networking/view/mediators/people/AdvancedSearchViewMediator.h"
#include "attendee/networking/view/mediators/people/InviteFriendViewMediator.h"
#include "attendee/networking/view/mediators/people/UserSmallCardViewMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/systemlang/SystemLanguageCommandNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/linkedin/impl/LinkedInServiceProxy.h"
#include "proxy/flashproxy/features/linkedin/pub/LinkedInRecords.h"
#include "proxy/flashproxy/features/linkedin/pub/LinkedInServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/visit/impl/VisitServiceProxy.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::networking {

using infra::InfraModelProxiesNames;
using Names = NetworkingNotificationNames;
using LinkedInConstants = flashproxy::linkedin::LinkedInServiceInterfaceConstants;

// May run more than once: a name already taken keeps its proxy. The check uses the name given here
// while registerProxy receives only the object, so each proxy must register itself under that same
// name, or the check would miss it next time.
void NetworkingAttendeeCommand::registerProxies()
{
    // Takes a factory rather than an object, so a repeated pass constructs nothing. The result is
    // true only when this call did the registering.
    const auto once = [this](const QString& name, auto make) {
        if (facade()->hasProxy(name))
            return false;
        facade()->registerProxy(make());
        return true;
    };
    once(InfraModelProxiesNames::VISIT_PROXY, [] { return std::make_shared<flashproxy::visit::VisitServiceProxy>(); });
    // Only a repository registered by this call is initialised; one found in place is left as it
    // is. At this point VISIT_PROXY is registered, but this pass has not yet added the two
    // LinkedIn proxies, so initialize() cannot count on them.
    if (once(InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY,
             [] { return std::make_shared<NetworkingVisitorRepositoryProxy>(); }))
        facade()
            ->retrieveProxyAs<common::networking::NetworkingVisitorRepositoryI>(
                InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY)
            ->initialize();
    // The settings are fetched from the client context only when the proxy is created. On a first
    // pass this happens before the LinkedIn service proxy below is registered.
    once(InfraModelProxiesNames::LINKED_IN_PROXY,
         [this] { return std::make_shared<LinkedInProxy>(facade()->context().get<LinkedInSettings>()); });
    once(InfraModelProxiesNames::LINKED_IN_SERVICE_PROXY,
         [] { return std::make_shared<flashproxy::linkedin::LinkedInServiceProxy>(); });
}

void NetworkingAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    // Phones have no networking area.
    if (mobile::MobileAccessLayer::manager().isPhone())
        return;
    // A null frame, a frame of another type or one without a NetworkingView ends as a null view,
    // and then no mediator is created.
    auto* frame = dynamic_cast<AttendeeInterface*>(applicationFrame);
    if (auto* view = frame ? qobject_cast<NetworkingView*>(frame->networkingView()) : nullptr)
        NetworkingViewMediator::createUsingComponent(infra::EntityPK(globalPK()), view);
}

// The names it is bound to, and what each does; other names go to the
// registration passes of the base.
const platform::mvc::NotificationTable<NetworkingAttendeeCommand>& NetworkingAttendeeCommand::notifications()
{
    using Self = NetworkingAttendeeCommand;
    using Notification = platform::mvc::Notification;
    // Built on the first call and shared by every instance of the command, which is why the
    // handlers capture nothing and receive the running command as self.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_ADVANCED_SEARCH,
                [](Self& self, AdvancedSearchView* view) {
                    // Over the area's own form, not as a popup.
                    if (view)
                        AdvancedSearchViewMediator::createUsingComponent(infra::EntityPK(self.globalPK()), view);
                })
            .on(Names::SHOW_INVITE_FRIEND,
                [](Self& self) { self.createPopup(InviteFriendViewMediator::popupPayload()); })
            .on(Names::SHOW_USER_SMALL_CARD,
                [](Self& self, const std::shared_ptr<ShowUserSmallCardPayload>& card) {
                    // A notification without a body opens nothing. Each person's card has its own
                    // mediator name: for session suffix 9102 it is UserSmallCardViewMediator::NAME
                    // followed by 9102.
                    if (card)
                        self.createPopup(UserSmallCardViewMediator::popupPayload(card));
                })
            .on(Names::LINKED_IN_PROXY_REQUESTING_PIN,
                [](Self& self) { self.createPopup(LinkedInPinCodeViewMediator::popupPayload()); })
            .on(LinkedInConstants::LinkedInConnectionStatusChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    using Status = flashproxy::linkedin::LinkedInConnectionStatusFDTO;
                    // The cast gives null when the record is of another type. The call is made
                    // even then, so data, and message too, can be null further on.
                    self.handleLinkedInConnectionStatusChangedMessage(
                        message, message ? std::dynamic_pointer_cast<Status>(message->flashDTO.record()) : nullptr);
                })
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void NetworkingAttendeeCommand::handleLinkedInConnectionStatusChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>& message,
    const std::shared_ptr<flashproxy::linkedin::LinkedInConnectionStatusFDTO>& data)
{
    // Looked up by interface at each push. With no client registered the change is dropped, not
    // kept for later.
    if (const auto client = facade()->retrieveProxyAs<LinkedInProxyI>(InfraModelProxiesNames::LINKED_IN_PROXY))
        client->handleLinkedInConnectionStatusChangedMessage(message, data);
}

void registerNetworking(platform::mvc::ClientContext& context)
{
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<NetworkingAttendeeCommand>(),
        .only = FeatureCommand::NOT_STANDALONE,
        .follows = {vx::common::systemlang::SystemLanguageCommandNames::SYSTEM_LANGUAGE_COMMAND}});
}

} // namespace vx::attendee::networking
