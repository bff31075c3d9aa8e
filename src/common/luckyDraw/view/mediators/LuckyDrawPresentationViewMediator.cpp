/*
 * Turns draw notifications into requests for the draw record and shows the answers on the overlay.
 * SHOW_DRAW, SHOW_PUBLISH or the stored state read in init leads to request, which notes the kind
 * in _kind and asks the service. getDrawByIDHandleReturn later reads _kind to choose between draw
 * and winner, then makes the overlay visible. CLOSE_DRAW and the close button hide it without
 * asking the service.
 */
#include "common/luckyDraw/view/mediators/LuckyDrawPresentationViewMediator.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/luckyDraw/LuckyDrawPresentationNotificationNames.h"
#include "common/luckyDraw/model/interfaces/LuckyDrawPresentationProxyI.h"
#include "common/luckyDraw/view/components/LuckyDrawPresentationView.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/luckydraw/pub/LuckyDrawRecords.h"
#include "proxy/flashproxy/features/luckydraw/pub/LuckyDrawServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <cmath>

namespace vx::common::luckyDraw {

using Names = LuckyDrawPresentationNotificationNames;
using flashproxy::LuckyDrawStateConstants;

LuckyDrawPresentationViewMediator::LuckyDrawPresentationViewMediator(infra::EntityPK pk, LuckyDrawPresentationView* view)
    : BaseMediator(std::move(pk), NAME, view)
{
}

std::shared_ptr<LuckyDrawPresentationViewMediator>
LuckyDrawPresentationViewMediator::createUsingComponent(const infra::EntityPK& pk, LuckyDrawPresentationView* view)
{
    return registered(construct<LuckyDrawPresentationViewMediator>(pk, view));
}

// Null when the view is gone or of another type, so callers test the result.
LuckyDrawPresentationView* LuckyDrawPresentationViewMediator::presentationView() const
{
    return qobject_cast<LuckyDrawPresentationView*>(view());
}

const platform::mvc::NotificationTable<LuckyDrawPresentationViewMediator>& LuckyDrawPresentationViewMediator::notifications()
{
    using Self = LuckyDrawPresentationViewMediator;
    // One table serves all instances, which is why each entry receives the mediator as an
    // argument.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_DRAW, [](Self& self, double drawId) { self.request(drawId, RequestKind::Draw); })
            .on(Names::SHOW_PUBLISH, [](Self& self, double drawId) { self.request(drawId, RequestKind::Winner); })
            .on(Names::CLOSE_DRAW, &Self::hide);
    return table;
}

QStringList LuckyDrawPresentationViewMediator::listNotificationInterests() const
{
    // Taken from the table that execute dispatches with, so a new entry there is both subscribed
    // to and handled.
    return notifications().names(*this);
}

void LuckyDrawPresentationViewMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void LuckyDrawPresentationViewMediator::init(platform::ui::Event*)
{
    // The state that arrived before the overlay was made.
    const auto holder = facade()->retrieveProxyAs<LuckyDrawPresentationProxyI>(
        infra::InfraModelProxiesNames::LUCKY_DRAW_PRESENTATION_PROXY);
    // A NaN id or an empty state means that no draw has been stored, and the overlay is left as it
    // is.
    if (holder && !std::isnan(holder->luckyDrawId()) && !holder->luckyDrawState().isEmpty()) {
        const QString state = holder->luckyDrawState();
        if (state == LuckyDrawStateConstants::STARTED)
            request(holder->luckyDrawId(), RequestKind::Draw);
        else if (state == LuckyDrawStateConstants::PUBLISHED)
            request(holder->luckyDrawId(), RequestKind::Winner);
        else
            hide();
    }
    // Reached on every path, with or without a stored draw.
    initDone();
}

// Serves both roles, since setupPrivileged calls it too. The weak pointer keeps the listener from
// holding the mediator alive; it needs the mediator to be owned by a shared_ptr already, so this
// cannot run in the constructor.
void LuckyDrawPresentationViewMediator::setupUnprivileged()
{
    if (LuckyDrawPresentationView* overlay = presentationView())
        overlay->addEventListener(LuckyDrawPresentationView::CLOSE_CLICKED, weak_from_this(),
                                  guarded([this](platform::ui::Event&) { hide(); }));
}

void LuckyDrawPresentationViewMediator::request(double drawId, RequestKind kind)
{
    // One value for all requests, not one for each: if a Winner request follows a Draw request
    // before the first answer, both answers are shown as the winner.
    _kind = kind;
    const auto service = facade()->retrieveProxyAs<flashproxy::luckydraw::LuckyDrawServiceInterface>(
        infra::InfraModelProxiesNames::LUCKY_DRAW_SERVICE_PROXY);
    // The mediator itself is the handler, so the answer comes back through the two getDrawByID
    // methods below. Without a service nothing is asked and the overlay does not change.
    if (service)
        service->getDrawByID(infra::handlerOf<flashproxy::luckydraw::GetDrawByIDHandlerInterface>(this), drawId);
}

// A missing record or winning text is passed on as an empty string instead of being dereferenced;
// showPublish ignores an empty name, and showDraw does not need the address.
void LuckyDrawPresentationViewMediator::getDrawByIDHandleReturn(
    const std::shared_ptr<flashproxy::luckydraw::LuckyDrawItemFDTO>& result)
{
    LuckyDrawPresentationView* overlay = presentationView();
    if (!overlay)
        return;
    // Each answer shows in the manner of the latest request.
    if (_kind == RequestKind::Winner)
        overlay->showPublish(result && result->winningText ? result->winningText->displayName : QString(),
                             result ? result->publishImg : QString());
    else
        overlay->showDraw(result ? result->drawImg : QString());
    // Comes after the content is chosen, so the overlay does not open on the previous picture.
    overlay->setPresentationVisible(true);
}

void LuckyDrawPresentationViewMediator::getDrawByIDHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    // A refused request is only logged; the overlay keeps its present state.
    logger().error(exception ? exception->displayMessage : QString());
}

void LuckyDrawPresentationViewMediator::hide()
{
    if (LuckyDrawPresentationView* overlay = presentationView())
        overlay->setPresentationVisible(false);
}

} // namespace vx::common::luckyDraw
