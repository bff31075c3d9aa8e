/*
 * Wires the room into the application while its module is on stage and opens its two popups. The
 * register methods add the service proxies, the commands and the mediator, and unregister() takes
 * back the commands and the mediator but leaves the proxies. Commands are registered by class
 * rather than by object, so what registration must remember for unregister() sits in two
 * file-level variables. The popup requests arrive through execute(), which routes them to their
 * handlers and leaves every other notification to ModuleCommand.
 */
#include "attendee/moderatedChat/control/ModeratedChatAttendeeCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/moderatedChat/ModeratedChatAttendeeNotificationNames.h"
#include "attendee/moderatedChat/view/components/ModeratedChatModule.h"
#include "attendee/moderatedChat/view/mediators/ModeratedChatModuleMediator.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/chat/view/mediators/MobileTextAreaForChatMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "attendee/webcast/infra/view/popups/WebcastSummaryViewMediator.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/control/PopupPayloads.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"

#include <utility>
#include "proxy/flashproxy/features/event/impl/EventServiceProxy.h"
#include "proxy/flashproxy/features/questions/impl/QuestionsServiceProxy.h"
#include "proxy/flashproxy/features/webcastsummary/impl/WebcastSummaryServiceProxy.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"

namespace vx::attendee::moderatedChat {

using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using Names = ModeratedChatAttendeeNotificationNames;

namespace {

// Whether the room bound the text input itself, and so removes it again.
bool standsInForTheChat = false;

// The key the room's mediator is registered under: the location the module
// was made for, which a refused entry never makes the current one.
QString registeredKey;

// The result can be null, so showSummary() tests it before asking for the location.
std::shared_ptr<infra::MainApplicationProxyInterface> mainApplication(const platform::mvc::Facade& facade)
{
    return facade.retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
}

} // namespace

// The base class gets the same pair of names that ModeratedChatModule passes to init(); the two
// places must agree for the room to start and end.
ModeratedChatAttendeeCommand::ModeratedChatAttendeeCommand()
    : ModuleCommand(Names::START_UP, Names::UNREGISTER)
{
}

void ModeratedChatAttendeeCommand::execute(const Notification& notification)
{
    using Self = ModeratedChatAttendeeCommand;
    // Built once, on the first call, and shared by every later one. It must not hold on to an
    // instance, so the handlers are member pointers and the fallback takes the command as its
    // argument instead of capturing it.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_SUMMARY, &Self::showSummary)
            .on(common::chat::ChatNotificationNames::SHOW_TEXT_AREA_FOR_MOBILE, &Self::showTextArea)
            .otherwise([](Self& self, const Notification& n) { self.ModuleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void ModeratedChatAttendeeCommand::showSummary(const std::shared_ptr<flashproxy::webcastsummary::WebcastSummaryFDTO>& summary)
{
    const auto main = mainApplication(*facade());
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    // Without a main application proxy the popup still opens, under a null location key.
    payload->pk = infra::EntityPK(main ? main->locationPK() : QString());
    payload->mediatorClass = infra::MediatorClass::of<webcast::WebcastSummaryViewMediator>();
    payload->mediatorClassName = webcast::KestrovaWebcastMediatorNames::WEBCAST_SUMMARY_MEDIATOR;
    payload->title = infra::CaptionDictionary::instance().translate(
        QStringLiteral("attendee.moderatedChat.summary.title"), QStringLiteral("Moderated Chat Summary"));
    payload->data = summary;
    createPopup(payload);
}

// Unlike the summary, this popup is keyed by what the notification carries and not by the current
// location.
void ModeratedChatAttendeeCommand::showTextArea(const QString& openerKey)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->pk = infra::EntityPK(openerKey);
    payload->mediatorClass = infra::MediatorClass::of<common::chat::MobileTextAreaForChatMediator>();
    payload->mediatorClassName = infra::CommonInfraMediatorNames::MOBILE_TEXT_AREA_FOR_CHAT_MEDIATOR;
    payload->title = infra::CaptionDictionary::instance().translate(QStringLiteral("common.chat.type.a.message"),
                                                                    QStringLiteral("Type a Message"));
    payload->showMinimizeIcon = false;
    createPopup(payload);
}

// Each name is registered only while it has no command, so a handler that is already there is not
// replaced.
void ModeratedChatAttendeeCommand::registerCommands()
{
    const auto command = platform::mvc::CommandClass::of<ModeratedChatAttendeeCommand>();
    if (!facade()->hasCommand(Names::SHOW_SUMMARY))
        facade()->registerCommand(Names::SHOW_SUMMARY, command);
    // The chat's own command answers the text input where it is registered; the room stands in otherwise.
    if (!facade()->hasCommand(common::chat::ChatNotificationNames::SHOW_TEXT_AREA_FOR_MOBILE)) {
        facade()->registerCommand(common::chat::ChatNotificationNames::SHOW_TEXT_AREA_FOR_MOBILE, command);
        // Set only when the room made the registration. A repeated start-up finds that
        // registration, skips this branch and leaves the flag true, so unregister() still removes
        // it.
        standsInForTheChat = true;
    }
}

// Since unregister() leaves these in place, a second entry finds them registered; the when-absent
// form lets it run without replacing them.
void ModeratedChatAttendeeCommand::registerProxies()
{
    // They stay when the room is left and serve the next stay.
    registerProxyWhenAbsent<flashproxy::questions::QuestionsServiceProxy>(InfraModelProxiesNames::QNA_PROXY);
    registerProxyWhenAbsent<flashproxy::event::EventServiceProxy>(InfraModelProxiesNames::EVENT_PROXY);
    registerProxyWhenAbsent<flashproxy::webcastsummary::WebcastSummaryServiceProxy>(
        InfraModelProxiesNames::WEBCAST_SUMMARY_SERVICE_PROXY);
}

// A view of another type, a null view or a module without a location ends here: no mediator is
// made and the remembered key stays as it was.
void ModeratedChatAttendeeCommand::registerMediators(QWidget* view)
{
    auto* module = qobject_cast<ModeratedChatModule*>(view);
    const auto room = module ? module->location() : nullptr;
    if (!room)
        return;
    // Kept because unregister() gets no view to read the location from. It appends this key to
    // MODERATED_CHAT_MEDIATOR to name the mediator, so both must use the same value.
    registeredKey = room->locationPK;
    ModeratedChatModuleMediator::createUsingComponent(infra::EntityPK(registeredKey), module);
}

void ModeratedChatAttendeeCommand::unregister()
{
    facade()->removeCommand(Names::SHOW_SUMMARY);
    // Reading and clearing in one step makes a second unregister() skip the removal, which could
    // otherwise take out a command the chat has registered since.
    if (std::exchange(standsInForTheChat, false))
        facade()->removeCommand(common::chat::ChatNotificationNames::SHOW_TEXT_AREA_FOR_MOBILE);
    // An empty key means that no mediator was registered, or that it has already been removed.
    const QString key = std::exchange(registeredKey, QString());
    if (!key.isEmpty())
        facade()->removeMediator(AttendeeMediatorNames::MODERATED_CHAT_MEDIATOR + key);
}

} // namespace vx::attendee::moderatedChat
