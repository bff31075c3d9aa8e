/*
 * Answers the notifications that start and stop the search module and the one that opens its
 * window. SearchContentInitAllCommand runs SearchContentAttendeeCommand, which registers the
 * services and then, for a SearchContentModule view, the mediator under the module's global key.
 * SearchContentWindowCommand works apart from that module: it turns a search text into a popup
 * request. Both commands keep their answers in a static table and pass any other notification to
 * their base class.
 */
#include "attendee/searchContent/control/SearchContentAttendeeCommand.h"

#include "attendee/information/view/contentLists/ContentListFacets.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/searchContent/SearchContentAttendeeNotificationNames.h"
#include "attendee/searchContent/view/components/SearchContentModule.h"
#include "attendee/searchContent/view/mediators/SearchContentModuleMediator.h"
#include "attendee/topbar/control/TopBarAttendeeCommand.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee::searchContent {

using Names = SearchContentAttendeeNotificationNames;

namespace {

using infra::caption;

} // namespace

SearchContentAttendeeCommand::SearchContentAttendeeCommand()
    : NotificationTableCommand(Names::START_UP, Names::UNREGISTER)
{
}

const platform::mvc::NotificationTable<SearchContentAttendeeCommand>& SearchContentAttendeeCommand::notifications()
{
    using Self = SearchContentAttendeeCommand;
    using Notification = platform::mvc::Notification;
    // Built once, at the first call, and shared by all instances. The answers therefore take the
    // command as self and capture nothing; a captured instance would be the first one for good.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SEARCH_CONTENT_ERROR,
                [](Self& self, const QString& message) {
                    // Shown as plain text: the message is the server's.
                    self.createAlertWindow(message,
                                           caption("attendee.search.content.error.ok", "OK"), true,
                                           caption("attendee.search.content.error.title", "Error"), false);
                })
            .otherwise([](Self& self, const Notification& n) { self.ModuleCommand::execute(n); });
    return table;
}

void SearchContentAttendeeCommand::registerProxies()
{
    ContentListFacets::registerServices(*facade());
}

void SearchContentAttendeeCommand::registerMediators(QWidget* view)
{
    // The cast gives null for a view of another class, and then no mediator is created.
    if (auto* module = qobject_cast<SearchContentModule*>(view))
        SearchContentModuleMediator::createUsingComponent(infra::EntityPK(globalPK()), module);
}

void SearchContentAttendeeCommand::unregister()
{
    // The mediator's name ends in the global key, so this takes away the mediator of this module
    // instance and leaves one with another key alone.
    facade()->removeMediator(AttendeeMediatorNames::SEARCH_CONTENT_MEDIATOR + globalPK());
    // Reads the names from the same table that holds the answers, so a name added there needs no
    // second entry here.
    for (const QString& name : notifications().names(*this))
        facade()->removeCommand(name);
}

void SearchContentInitAllCommand::initializeMacroCommand()
{
    addSubCommand(platform::mvc::CommandClass::of<SearchContentAttendeeCommand>());
}

const platform::mvc::NotificationTable<SearchContentWindowCommand>& SearchContentWindowCommand::notifications()
{
    using Self = SearchContentWindowCommand;
    using Notification = platform::mvc::Notification;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_SEARCH_CONTENT_WINDOW, &Self::showWindow)
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void SearchContentWindowCommand::showWindow(const QString& text)
{
    // The popup is described by its mediator, given both as a class and as a name; the two must
    // stay a pair.
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<SearchContentModuleLoaderMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::SEARCH_CONTENT_MODULE_LOADER_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->isWithoutTitle = true;
    payload->isDominant = true;
    // The text travels inside a SearchContentText because data holds a shared object rather than a
    // bare string. Whoever reads data has to expect that type.
    payload->data = std::make_shared<SearchContentText>(SearchContentText{text});
    createPopup(payload);
}

void registerSearchContent(platform::mvc::ClientContext& context)
{
    // The top bar's content search opens the search window, which the top
    // bar cannot name.
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<SearchContentWindowCommand>(),
        .only = FeatureCommand::NOT_STANDALONE,
        .follows = {QString::fromLatin1(topbar::TopBarAttendeeCommand::QUALIFIED_NAME)}});
}

} // namespace vx::attendee::searchContent
