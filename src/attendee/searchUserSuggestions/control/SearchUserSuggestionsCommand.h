#pragma once

#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"

#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::searchUserSuggestions {

struct SearchUserSuggestionsPayload;

// Keeps the one type-ahead of the run and opens its popup when an answer
// holds people; the popup is unique, so while it is open it only shows the
// type-ahead's newer people.
class SearchUserSuggestionsCommand
    : public infra::NotificationTableCommand<SearchUserSuggestionsCommand, infra::BaseSimpleCommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.searchUserSuggestions.control.SearchUserSuggestionsCommand")
public:
    void registerProxies() override;
    void registerMediators(QWidget*) override {}

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<SearchUserSuggestionsCommand>& notifications();
    void showSuggestions(const std::shared_ptr<SearchUserSuggestionsPayload>& body);
};

// Registers the type-ahead once, with its user service, when none is.
void registerSearchUserSuggestionsProxy(platform::mvc::Facade& facade);

// Puts the people type-ahead into the client.
void registerSearchUserSuggestions(platform::mvc::ClientContext& context);

} // namespace vx::attendee::searchUserSuggestions
