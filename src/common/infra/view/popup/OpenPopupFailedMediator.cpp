#include "common/infra/view/popup/OpenPopupFailedMediator.h"

#include "common/infra/view/popup/OpenPopUpFailed.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "platform/runtime/OutsideBrowser.h"

#include <QUrl>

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
    if (const auto& data = payload()) {
        if (isOpenableAddress(data->url))
            platform::runtime::outsideBrowser().open(data->url, QStringLiteral("_blank"));
        else
            logger().warn(QStringLiteral("Refused to open an address of the scheme \"{0}\""),
                          QUrl(data->url.trimmed()).scheme());
    }
    closePopupHandler();
}

} // namespace vx::infra
