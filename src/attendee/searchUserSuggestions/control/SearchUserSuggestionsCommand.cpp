/*
 * Connects the type-ahead to the client: it registers the proxies the search needs and turns a
 * show notification into a popup request. The proxy sends its payload with
 * SHOW_USER_SEARCH_SUGGESTIONS, the notification table passes it to showSuggestions, and that
 * wraps it for createPopup. Notifications without an entry in the table go on to the base command.
 */
#include "attendee/searchUserSuggestions/control/SearchUserSuggestionsCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/features/AboutWindowCommand.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/searchUserSuggestions/model/SearchUserSuggestionsProxy.h"
#include "attendee/searchUserSuggestions/view/SearchUserSuggestionsViewMediator.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"

namespace vx::attendee::searchUserSuggestions {

using Names = SearchUserSuggestionsNotificationNames;
using infra::InfraModelProxiesNames;

void registerSearchUserSuggestionsProxy(platform::mvc::Facade& facade)
{
    // The type-ahead looks this service up under USER_PROXY when a pause in the typing ends;
    // without it no request is sent.
    if (!facade.hasProxy(InfraModelProxiesNames::USER_PROXY))
        facade.registerProxy(std::make_shared<flashproxy::user::UserServiceProxy>());
    // A second call ends here, so the registered proxy keeps its timer, its cached people and the
    // text typed so far.
    if (facade.hasProxy(InfraModelProxiesNames::SEARCH_USER_SUGGESTIONS_PROXY))
        return;
    auto proxy = std::make_shared<SearchUserSuggestionsProxy>();
    facade.registerProxy(proxy);
    // Creates the result list and the timer. Until it has run, search() returns at once because
    // there is no timer.
    proxy->initialize();
}

void SearchUserSuggestionsCommand::registerProxies() { registerSearchUserSuggestionsProxy(*facade()); }

const platform::mvc::NotificationTable<SearchUserSuggestionsCommand>& SearchUserSuggestionsCommand::notifications()
{
    using Self = SearchUserSuggestionsCommand;
    using Notification = platform::mvc::Notification;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_USER_SEARCH_SUGGESTIONS, &Self::showSuggestions)
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void SearchUserSuggestionsCommand::showSuggestions(const std::shared_ptr<SearchUserSuggestionsPayload>& body)
{
    if (!body)
        return;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<SearchUserSuggestionsViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::SEARCH_USER_SUGGESTIONS_VIEW_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->isWithoutTitle = true;
    // The same payload object travels on, and the view's mediator reads maxHeight and width from
    // it.
    payload->data = body;
    // Rounds to whole pixels, so (10.6, 20.2) becomes (11, 20).
    payload->point = body->point.toPoint();
    payload->windowEffectId = QStringLiteral("revealUpToDownEffect");
    payload->closeWindowEffectId = QStringLiteral("none");
    createPopup(payload);
}

void registerSearchUserSuggestions(platform::mvc::ClientContext& context)
{
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<SearchUserSuggestionsCommand>(),
        .follows = {QString::fromLatin1(AboutWindowCommand::QUALIFIED_NAME)}});
}

} // namespace vx::attendee::searchUserSuggestions
