#include "common/infra/view/popup/OpenPopupFailedMediator.h"

#include "common/infra/view/popup/OpenPopUpFailed.h"
#include "platform/runtime/OutsideBrowser.h"

namespace vx::infra {

using platform::ui::Event;

namespace {

std::shared_ptr<OpenPopupBlockerDialogPayload> payloadOf(const std::any& data)
{
    if (!data.has_value())
        return nullptr;
    return std::any_cast<std::shared_ptr<OpenPopupBlockerDialogPayload>>(data);
}

} // namespace

OpenPopupFailedMediator::OpenPopupFailedMediator(EntityPK pk, OpenPopUpFailed* view, QWidget* container,
                                                 bool isPopup, std::shared_ptr<OpenPopupBlockerDialogPayload> data)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup), _data(std::move(data))
{
}

std::shared_ptr<OpenPopupFailedMediator> OpenPopupFailedMediator::create(const EntityPK& pk, QWidget* container,
                                                                         bool isPopup, const std::any& data)
{
    auto* view = new OpenPopUpFailed;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, data);
}

std::shared_ptr<OpenPopupFailedMediator> OpenPopupFailedMediator::createUsingComponent(const EntityPK& pk,
                                                                                       OpenPopUpFailed* view,
                                                                                       QWidget* container,
                                                                                       bool isPopup,
                                                                                       const std::any& data)
{
    return registered(construct<OpenPopupFailedMediator>(pk, view, container, isPopup, payloadOf(data)));
}

void OpenPopupFailedMediator::init(Event*)
{
    if (auto* v = qobject_cast<OpenPopUpFailed*>(view()); v && _data)
        v->setMessage(_data->message);
    initDone();
}

void OpenPopupFailedMediator::setupPrivileged()
{
    setupUnprivileged();
}

void OpenPopupFailedMediator::setupUnprivileged()
{
    if (auto* v = qobject_cast<OpenPopUpFailed*>(view()))
        v->addEventListener(OpenPopUpFailed::OPEN_CLICKED, weak_from_this(), guarded([this](Event&) { openClicked(); }));
}

void OpenPopupFailedMediator::openClicked()
{
    if (_data)
        platform::runtime::AddressGate::open(_data->url, QStringLiteral("_blank"));
    closePopupHandler();
}

} // namespace vx::infra
