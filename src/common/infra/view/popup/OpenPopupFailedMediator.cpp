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
    // Closed before the address goes out: should it fail again, the window
    // that says so is a new one, not this one blinking as it closes.
    const QString url = payload() ? payload()->url : QString();
    closePopupHandler();
    if (!url.isEmpty())
        platform::runtime::AddressGate::open(url, QStringLiteral("_blank"));
}

} // namespace vx::infra
