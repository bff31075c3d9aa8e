/*
 * Answers What's New notifications by opening popups: the window itself, the subscription popup
 * and an error alert. One table maps each notification name to its handler; registerCommands()
 * binds the names from it and execute() dispatches through it. A request to open the window goes
 * straight to showWindow() when it carries a name, and otherwise takes a detour through the user
 * service, whose answer comes back in getMyUserInfoHandleReturn(). The popups get their content
 * through the mediator class in the payload, so this code creates no view itself.
 */
#include "attendee/whatsNew/control/WhatsNewAttendeeCommand.h"

#include "attendee/information/control/InformationPanelCommand.h"
#include "attendee/information/view/contentLists/ContentListFacets.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/whatsNew/WhatsNewNotificationNames.h"
#include "attendee/whatsNew/view/components/WhatsNewAttendeeView.h"
#include "attendee/whatsNew/view/mediators/SubscribeUnsubscribeWhatsNewAttendeeViewMediator.h"
#include "attendee/whatsNew/view/mediators/WhatsNewAttendeeViewMediator.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/support/SupportCommandNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"

namespace vx::attendee::whatsNew {

using infra::InfraModelProxiesNames;
using infra::caption;
using Names = WhatsNewNotificationNames;

namespace {

// The html goes in unescaped and must already be safe markup, so callers escape plain text first.
// It is also the last arg(), so a "%1" inside it is not taken for a placeholder here.
QString run(int size, const QString& html)
{
    return QStringLiteral("<font size='%1'>%2</font>").arg(size * platform::ui::FACTOR).arg(html);
}

} // namespace

void WhatsNewAttendeeCommand::registerProxies()
{
    ContentListFacets::registerServices(*facade());
}

// Built once, on the first call, and shared by all instances, which is why each handler receives
// the command as a parameter and captures nothing. Adding a row here both binds the name and
// answers it.
const platform::mvc::NotificationTable<WhatsNewAttendeeCommand>& WhatsNewAttendeeCommand::notifications()
{
    using Self = WhatsNewAttendeeCommand;
    using Notification = platform::mvc::Notification;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_WHATS_NEW_WINDOW,
                [](Self& self, const QString& name) {
                    // An empty name opens nothing yet: the command passes itself as the handler
                    // and the window waits for the user service's answer. Without a user proxy the
                    // request ends here.
                    if (!name.isEmpty()) {
                        self.showWindow(name);
                        return;
                    }
                    const auto users = self.facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(
                        InfraModelProxiesNames::USER_PROXY);
                    if (users)
                        users->getMyUserInfo(infra::handlerOf<flashproxy::user::GetMyUserInfoHandlerInterface>(&self));
                })
            .on(Names::SHOW_SUBSCRIBE_WINDOW, [](Self& self) { self.showSubscription(true); })
            .on(Names::SHOW_UNSUBSCRIBE_WINDOW, [](Self& self) { self.showSubscription(false); })
            .on(Names::CONTENT_ERROR, &Self::contentError)
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void WhatsNewAttendeeCommand::registerCommands()
{
    auto& f = *facade();
    // This is the command's class, not this instance; the same class is bound to each name in the
    // table.
    const auto self = platform::mvc::CommandClass::of<WhatsNewAttendeeCommand>();
    for (const QString& name : notifications().names(*this))
        f.registerCommand(name, self);
    // The kiosk binds its popups only when a booth starts: the window's rows
    // need them from the start.
    information::InformationPanelCommand::bindItemAndRequest(f);
}

void WhatsNewAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

// Second half of the empty-name path. It calls showWindow() directly and does not send the
// notification again, so an answer without a usable name ends quietly and cannot start another
// lookup.
void WhatsNewAttendeeCommand::getMyUserInfoHandleReturn(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& result)
{
    if (result && result->displayName && !result->displayName->name.isEmpty())
        showWindow(result->displayName->name);
}

QString WhatsNewAttendeeCommand::windowTitle(const QString& name)
{
    // The caption's own markup stays (its line break); the name is text.
    QString subtitle = caption("attendee.whats.new.window.subtitle",
                               "Hi {0}<br/>Below is a list of items that have been added since your last visit.");
    // Only the name is escaped, so "A<B" shows as typed while the caption's <br/> still breaks the
    // line. Escaping the whole subtitle after this step would print the tag as text.
    subtitle.replace(QStringLiteral("{0}"), name.toHtmlEscaped());
    // Both parts go into one arg() call, which fills the markers in a single pass. With two
    // chained calls, a name containing "%2" would be replaced by the second part.
    return QStringLiteral("<p>%1<br/>%2</p>")
        .arg(run(18, caption("attendee.whats.new.window.title", "What's new for you").toHtmlEscaped()),
             run(14, subtitle));
}

void WhatsNewAttendeeCommand::showWindow(const QString& name)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->title = windowTitle(name);
    payload->mediatorClass = infra::MediatorClass::of<WhatsNewAttendeeViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::WHATS_NEW_VIEW_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->isDominant = true;
    payload->iconSource = WhatsNewViewStyle::standard().windowIconSource;
    createPopup(payload);
}

// The flag selects the title and the icon here and travels on as the payload's data, which is how
// the mode leaves this command. Unsubscribe mode has an empty icon source.
void WhatsNewAttendeeCommand::showSubscription(bool subscribe)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->title = QStringLiteral("<p>%1</p>")
                         .arg(run(14, (subscribe ? caption("attendee.whats.new.subscribe", "Subscribe")
                                                 : caption("attendee.whats.new.unsubscribe", "Unsubscribe"))
                                          .toHtmlEscaped()));
    payload->mediatorClass = infra::MediatorClass::of<SubscribeUnsubscribeWhatsNewAttendeeViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::SUBSCRIBE_UNSUBSCRIBE_WHATS_NEW_ATTENDEE_VIEW_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->data = subscribe;
    payload->iconSource = subscribe ? WhatsNewViewStyle::standard().subscribeIconSource : QString();
    createPopup(payload);
}

void WhatsNewAttendeeCommand::contentError(const QString& message)
{
    createAlertWindow(message, caption("attendee.whats.new.error.ok", "OK"), true,
                      caption("attendee.whats.new.error.title", "Error"));
}

void registerWhatsNew(platform::mvc::ClientContext& context)
{
    // Only declares the class; the notification names are bound later, when registerCommands()
    // runs.
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<WhatsNewAttendeeCommand>(),
        .follows = {vx::common::support::SupportCommandNames::SUPPORT_COMMAND}});
}

} // namespace vx::attendee::whatsNew
