#include "common/infra/view/popup/OpenPopupFailedMediator.h"

#include "common/infra/view/popup/OpenPopUpFailed.h"
#include "platform/runtime/OutsideBrowser.h"

namespace vx::infra {

using platform::ui::Event;

void OpenPopupFailedMediator::init(Event*)
{
    if (OpenPopUpFailed* v = typedView(); v && payload())
        v->setMessage(payload()->message);
    initDone();
}

void OpenPopupFailedMediator::setupUnprivileged()
{
    if (OpenPopUpFailed* v = typedView())
        v->addEventListener(OpenPopUpFailed::OPEN_CLICKED, weak_from_this(), guarded([this](Event&) { openClicked(); }));
}

void OpenPopupFailedMediator::openClicked()
{
    if (const auto& data = payload())
        platform::runtime::AddressGate::open(data->url, QStringLiteral("_blank"));
    closePopupHandler();
}

} // namespace vx::infra
