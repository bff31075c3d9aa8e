/*
 * Ties the lucky draw to the life of a webcast and turns each draw update into a notification for
 * the overlay. Start-up binds this same command to the updates, makes sure the service and the
 * state holder are registered, then creates the overlay's mediator. An update is first written to
 * the holder and then sent on as show, publish or close. Unregistering undoes the start-up,
 * beginning with the updates.
 */
#include "common/luckyDraw/control/LuckyDrawPresentationCommand.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/luckyDraw/LuckyDrawPresentationNotificationNames.h"
#include "common/luckyDraw/model/LuckyDrawPresentationProxy.h"
#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"
#include "common/luckyDraw/view/mediators/LuckyDrawPresentationViewMediator.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/luckydraw/impl/LuckyDrawServiceProxy.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::common::luckyDraw {

using attendee::webcast::KestrovaWebcastNotificationNames;
using infra::InfraModelProxiesNames;
using Names = LuckyDrawPresentationNotificationNames;
using platform::mvc::Notification;

const platform::mvc::NotificationTable<LuckyDrawPresentationCommand>& LuckyDrawPresentationCommand::notifications()
{
    using Self = LuckyDrawPresentationCommand;
    // One table serves all instances, so the handlers are member pointers and the fallback gets
    // the command as an argument.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(KestrovaWebcastNotificationNames::START_UP, &Self::startUp)
            .on(KestrovaWebcastNotificationNames::UNREGISTER, &Self::unregisterAll)
            .on(Names::UPDATE_LUCKY_DRAW_PRESENTATION, &Self::update)
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void LuckyDrawPresentationCommand::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void LuckyDrawPresentationCommand::startUp(QWidget* started)
{
    const auto self = platform::mvc::CommandClass::of<LuckyDrawPresentationCommand>();
    facade()->registerCommand(Names::UPDATE_LUCKY_DRAW_PRESENTATION, self);
    // A proxy that is already there stays, so a draw state stored before start-up survives for the
    // overlay to replay.
    if (!facade()->hasProxy(InfraModelProxiesNames::LUCKY_DRAW_SERVICE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::luckydraw::LuckyDrawServiceProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::LUCKY_DRAW_PRESENTATION_PROXY))
        facade()->registerProxy(std::make_shared<LuckyDrawPresentationProxy>());
    // The module hands out the overlay of its main view.
    auto* module = dynamic_cast<LuckyDrawPresentationViewI*>(started);
    // The cast goes sideways from the widget to an interface, and gives null for a null widget
    // too. Without an overlay there is no mediator, but the updates are already bound and still
    // fill the holder.
    if (!module || !module->luckyDrawPresentationView())
        return;
    // The overlay starts hidden, so nothing would ever complete its creation.
    LuckyDrawPresentationView* overlay = module->luckyDrawPresentationView();
    overlay->initialize();
    // Comes after the proxies, because the mediator replays the holder's state when it starts.
    LuckyDrawPresentationViewMediator::createUsingComponent(infra::EntityPK(globalPK()), overlay);
}

void LuckyDrawPresentationCommand::unregisterAll()
{
    // Goes first, so that no further update reaches the command while the rest is taken down.
    facade()->removeCommand(Names::UPDATE_LUCKY_DRAW_PRESENTATION);
    // Must match the name the mediator got at start-up, which ends in the same global key.
    const QString mediator = LuckyDrawPresentationViewMediator::NAME + globalPK();
    // There is none if start-up found no overlay.
    if (facade()->hasMediator(mediator))
        facade()->removeMediator(mediator);
    facade()->removeProxy(InfraModelProxiesNames::LUCKY_DRAW_SERVICE_PROXY);
    facade()->removeProxy(InfraModelProxiesNames::LUCKY_DRAW_PRESENTATION_PROXY);
}

void LuckyDrawPresentationCommand::update(const LuckyDrawPresentationPayload& payload)
{
    const QString& state = payload.luckyDrawState;
    const double drawId = payload.luckyDrawId;
    // The draw state is the server's: the holder keeps it for an overlay made later.
    if (const auto holder = facade()->retrieveProxyAs<LuckyDrawPresentationProxyI>(
            InfraModelProxiesNames::LUCKY_DRAW_PRESENTATION_PROXY)) {
        // State and id are both stored before anything is sent, so whoever reacts to the
        // notification finds the new values in the holder.
        holder->setLuckyDrawState(state);
        holder->setLuckyDrawId(drawId);
    }
    // An update with id 7 and "STARTED" sends SHOW_DRAW with 7 as body. A state that matches none
    // of the three is stored but sends nothing, so the overlay stays as it was.
    if (state == flashproxy::LuckyDrawStateConstants::NONE)
        sendNotification(Names::CLOSE_DRAW, drawId);
    else if (state == flashproxy::LuckyDrawStateConstants::STARTED)
        sendNotification(Names::SHOW_DRAW, drawId);
    else if (state == flashproxy::LuckyDrawStateConstants::PUBLISHED)
        sendNotification(Names::SHOW_PUBLISH, drawId);
}

} // namespace vx::common::luckyDraw
