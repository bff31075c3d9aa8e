/*
 * Answers Yammer notifications by making panels, describing popups and passing sign-in statuses to
 * the proxy. One static table of names drives both ends: registerCommands binds the command to its
 * names, and execute dispatches through the same table. Embedded panels come either from
 * CREATE_YAMMER or, for a webcast, from the provider that calls createWebcastYammer; both paths go
 * through panelIn and end in YammerViewMediator::createUsingComponent. The command holds no feed
 * state itself: it looks up proxies and mediators by name on the facade.
 */
#include "attendee/yammer/control/YammerAttendeeCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/features/AboutWindowCommand.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/yammer/YammerNotificationNames.h"
#include "attendee/yammer/model/YammerConnectionStatus.h"
#include "attendee/yammer/model/YammerProxy.h"
#include "attendee/yammer/view/mediators/YammerViewMediator.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Layout.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/yammer/impl/YammerServiceProxy.h"
#include "proxy/flashproxy/features/yammer/pub/YammerRecords.h"
#include "proxy/flashproxy/features/yammer/pub/YammerServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QLayout>

namespace vx::attendee::yammer {

using Names = YammerNotificationNames;
using flashproxy::yammer::YammerConnectionStatusFDTO;
using flashproxy::yammer::YammerServiceInterfaceConstants;

namespace {

using infra::caption;

// The place a lounge or template hands over gets a panel of its own
// filling it, unless it is a panel already.
template <typename Panel>
YammerPanel* panelIn(QWidget* place)
{
    // A place that is already a panel is used whatever its concrete type; Panel only decides what
    // gets made new. The cast accepts null, so a null place falls through to the check below.
    if (auto* panel = qobject_cast<YammerPanel*>(place))
        return panel;
    if (!place)
        return nullptr;
    // Asking twice for the same place yields the first panel instead of stacking a second one.
    // Only direct children count, so a panel nested deeper is not picked up.
    if (auto* existing = place->findChild<YammerPanel*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    // The place becomes the Qt parent and deletes the panel with itself, so callers must not
    // delete the returned pointer.
    auto* panel = new Panel(place);
    // A widget can have only one layout, so an existing one is extended and a column is made only
    // where there is none.
    if (!place->layout())
        platform::ui::Stack::column(place).fill(panel);
    else
        place->layout()->addWidget(panel);
    // A child added to a parent that is already visible needs an explicit show.
    panel->show();
    return panel;
}

} // namespace

void YammerAttendeeCommand::registerProxies()
{
    // Each proxy is checked by name on its own, so running this again keeps the registered proxy
    // and the state it holds.
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::YAMMER_PROXY)) {
        auto proxy = std::make_shared<YammerProxy>();
        // The path is set before registration, so the proxy already has it when the facade
        // receives it.
        proxy->setApplicationPath(mobile::MobileAccessLayer::manager().applicationPath());
        facade()->registerProxy(proxy);
    }
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::YAMMER_SERVICE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::yammer::YammerServiceProxy>());
}

void YammerAttendeeCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<YammerAttendeeCommand>();
    // The names come from the table, so a new row there is bound without a change here.
    for (const QString& name : notifications().names(*this))
        facade()->registerCommand(name, self);
    // The roll of a webcast's social panel.
    facade()->registerProvider(AttendeeMediatorNames::YAMMER_MEDIATOR,
                               webcast::WebcastViewFactories::YammerFactory(
                                   [](const infra::EntityPK& key, QWidget* view,
                                      const std::shared_ptr<flashproxy::location::YammerRollInfoFDTO>& roll) {
                                       // The lambda captures nothing and calls a free function, so
                                       // the provider does not depend on this command object
                                       // staying alive.
                                       return createWebcastYammer(key.toString(), view, roll);
                                   }));
}

QString YammerAttendeeCommand::locationKey() const
{
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // Without a main proxy the key is empty, and a mediator name built from it is the bare
    // YAMMER_MEDIATOR.
    return main ? main->locationPK() : QString();
}

const platform::mvc::NotificationTable<YammerAttendeeCommand>& YammerAttendeeCommand::notifications()
{
    using Self = YammerAttendeeCommand;
    // Built once, on first use, and shared by all instances; handlers therefore receive the
    // command as an argument instead of capturing it.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_YAMMER_POPUP, &Self::showPopup)
            .on(Names::CREATE_YAMMER,
                [](Self& self, const std::shared_ptr<CreateYammerPayload>& payload) {
                    const QString key = self.locationKey();
                    // One mediator per location: at LOUNGE(1,4,1) the name checked is
                    // YAMMER_MEDIATOR followed by that key, and a repeated request there does
                    // nothing, even if it brings another view.
                    if (!payload || self.facade()->hasMediator(AttendeeMediatorNames::YAMMER_MEDIATOR + key))
                        return;
                    // The view is held in a QPointer, so one destroyed in the meantime reads as
                    // null, panelIn returns null and no mediator is made.
                    YammerPanel* panel = panelIn<YammerAlternativeView>(payload->yammerView);
                    if (panel)
                        YammerViewMediator::createUsingComponent(infra::EntityPK(key), panel, nullptr, false, payload);
                })
            .on(YammerServiceInterfaceConstants::YammerConnectionStatusChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // A pushed status arrives inside a ServerMessage, while YAMMER_TOKEN carries
                    // the bare status record, hence two rows with different body types.
                    tellPushedConnectionStatus(self, message);
                })
            .on(Names::YAMMER_TOKEN,
                [](Self& self, const std::shared_ptr<flashproxy::yammer::YammerConnectionStatusFDTO>& status) {
                    tellTokenConnectionStatus(self, status);
                })
            .on(Names::OPEN_YAMMER_POPUP_FOR_MOBILE, &Self::openMobilePopup);
    return table;
}

void YammerAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    BaseSimpleCommand::execute(notification);
    notifications().dispatch(*this, notification);
}

void YammerAttendeeCommand::showPopup(const std::shared_ptr<CreateYammerPayload>& roll)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<YammerViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::YAMMER_MEDIATOR;
    // The key is read when the popup is requested, which ties it to the location current at that
    // moment.
    payload->pk = infra::EntityPK(locationKey());
    payload->data = roll;
    payload->isDominant = true;
    payload->title = caption("attendee.yammer.title", "Yammer");
    payload->hasTitleSeparatorLine = false;
    payload->iconSource = ICON;
    createPopup(payload);
}

void YammerAttendeeCommand::openMobilePopup(const std::shared_ptr<MobileYammerPayload>& mobile)
{
    if (!mobile)
        return;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<YammerTextAreaForMobileMediator>();
    payload->mediatorClassName = infra::CommonInfraMediatorNames::YAMMER_TEXT_AREA_FOR_MOBILE_MEDIATOR;
    // This is the key of the panel that asked, not the current location's, because the popup's
    // answer is sent under a name ending in that key.
    payload->pk = infra::EntityPK(mobile->pk);
    payload->title = caption("common.yammer.post.a.message", "Post a Message");
    payload->windowEffectId = NONE_EFFECT;
    payload->closeWindowEffectId = NONE_EFFECT;
    // With no start text the data stays unset instead of holding an empty string.
    if (!mobile->text.isEmpty())
        payload->data = mobile->text;
    createPopup(payload);
}

void YammerAttendeeCommand::handleYammerConnectionStatusChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>& message, const std::shared_ptr<YammerConnectionStatusFDTO>& status)
{
    // If no proxy is registered, the status is dropped here.
    if (const auto proxy = facade()->retrieveProxyAs<YammerProxyI>(infra::InfraModelProxiesNames::YAMMER_PROXY))
        proxy->handleYammerConnectionStatusChangedMessage(message, status);
}

std::shared_ptr<platform::mvc::Mediator>
createWebcastYammer(const QString& key, QWidget* place, const std::shared_ptr<flashproxy::location::YammerRollInfoFDTO>& roll)
{
    YammerPanel* panel = panelIn<YammerView>(place);
    // Callers must expect null: a missing place or a missing roll gives no mediator.
    if (!roll || !panel)
        return nullptr;
    // The template hides its social panel on the place's close event.
    if (place && place != panel)
        panel->addEventListener(YammerConstants::CLOSE_VIEW, place, [place](platform::ui::Event&) {
            // Only a platform Component can pass the close event on; with a plain widget as the
            // place the click on close has no effect there.
            if (auto* component = qobject_cast<platform::ui::Component*>(place))
                component->dispatchEvent(webcast::WebcastPeerNames::CLOSE_VIEW);
        });
    // The payload's view is null because the panel is passed separately; the roll's fields are
    // copied, so later changes to the roll do not reach the payload.
    return YammerViewMediator::createUsingComponent(infra::EntityPK(key), panel, nullptr, false,
                                                    std::make_shared<CreateYammerPayload>(nullptr, *roll));
}

void registerYammer(platform::mvc::ClientContext& context)
{
    // This only declares the feature. The command it follows is given by its qualified name, as a
    // string.
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<YammerAttendeeCommand>(),
        .follows = {QString::fromLatin1(AboutWindowCommand::QUALIFIED_NAME)}});
}

} // namespace vx::attendee::yammer
