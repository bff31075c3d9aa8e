#pragma once

#include "attendee/searchContent/SearchContentCommandNames.h"
#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::searchContent {

// The search module's start-up and tear-down: the service stubs its rows
// need, the results mediator, and the error alert while the module is on stage.
class SearchContentAttendeeCommand : public infra::NotificationTableCommand<SearchContentAttendeeCommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.searchContent.control.SearchContentAttendeeCommand")
public:
    SearchContentAttendeeCommand();

    void registerProxies() override;
    void registerMediators(QWidget* view) override;
    void unregister() override;

private:
    friend NotificationTableCommand;
    // The names the command binds itself to, each with its answer.
    static const platform::mvc::NotificationTable<SearchContentAttendeeCommand>& notifications();
};

// The module's start-up and unregister notifications run this.
class SearchContentInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.searchContent.control.SearchContentInitAllCommand")
protected:
    void initializeMacroCommand() override;
};

// Opens the search window on the top bar's request; bound at start-up. The
// window is one in the whole client: a second request brings it forward.
class SearchContentWindowCommand
    : public infra::NotificationTableCommand<SearchContentWindowCommand, infra::BaseSimpleCommand> {
    VX_QUALIFIED_CLASS(SearchContentCommandNames::Qualified::SEARCH_CONTENT_WINDOW_COMMAND)
public:
    void registerProxies() override {}
    void registerMediators(QWidget*) override {}

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<SearchContentWindowCommand>& notifications();
    void showWindow(const QString& text);
};

// Puts the content search into the client.
void registerSearchContent(platform::mvc::ClientContext& context);

} // namespace vx::attendee::searchContent
