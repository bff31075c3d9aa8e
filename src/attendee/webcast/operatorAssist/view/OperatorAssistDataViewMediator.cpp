/*
 * Fills the popup's text from the call-in record and closes the popup on CLOSE_CLICKED.
 */
#include "attendee/webcast/operatorAssist/view/OperatorAssistDataViewMediator.h"

#include "common/infra/view/components/BaseRichText.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::webcast {

void OperatorAssistDataViewMediator::init(platform::ui::Event*)
{
    if (OperatorAssistDataView* view = operatorAssistDataView()) {
        const auto& info = payload();
        view->descriptionText()->setText(info && info->audienceDescription ? info->audienceDescription->displayName
                                                                            : QString());
        // The view's size hint follows the text's height, so the layout must ask for it again.
        view->updateGeometry();
    }
    initDone();
}

// The listener is tied to a weak reference, so it does not keep the mediator alive.
void OperatorAssistDataViewMediator::setupUnprivileged()
{
    if (OperatorAssistDataView* view = operatorAssistDataView())
        view->addEventListener(OperatorAssistDataView::CLOSE_CLICKED, weak_from_this(),
                               guarded([this](platform::ui::Event&) { closePopupHandler(); }));
}

} // namespace vx::attendee::webcast
