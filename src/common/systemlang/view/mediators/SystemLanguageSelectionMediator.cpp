#include "common/systemlang/view/mediators/SystemLanguageSelectionMediator.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/TrovInitDataProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/systemlang/view/components/SystemLanguageSelection.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::common::systemlang {

using infra::InfraModelProxiesNames;

namespace {

// Two columns from this many rows on.
constexpr int TWO_COLUMNS_FROM = 9;

} // namespace

SystemLanguageSelectionMediator::SystemLanguageSelectionMediator(infra::EntityPK pk, SystemLanguageSelection* view,
                                                                 QWidget* container, bool isPopup)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup)
{
}

std::shared_ptr<SystemLanguageSelectionMediator> SystemLanguageSelectionMediator::create(const infra::EntityPK& pk,
                                                                                         QWidget* container,
                                                                                         bool isPopup, const std::any&)
{
    auto* view = new SystemLanguageSelection(platform::runtime::RunningDevice::isPhone());
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return registered(construct<SystemLanguageSelectionMediator>(pk, view, container, isPopup));
}

SystemLanguageSelection* SystemLanguageSelectionMediator::systemLanguageSelection() const
{
    return qobject_cast<SystemLanguageSelection*>(view());
}

void SystemLanguageSelectionMediator::init(platform::ui::Event*)
{
    const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    _currentlySelectedLanguage = vars ? vars->language() + u'_' + vars->country() : QString();
    const auto init = facade()->retrieveProxyAs<infra::TrovInitDataProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto data = init ? init->trovInitData() : nullptr;
    QList<SystemLanguageData> rows;
    int current = -1;
    for (const auto& locale : data ? data->supportedLocales : QList<std::shared_ptr<flashproxy::LocaleInfoFDTO>>()) {
        if (!locale)
            continue;
        const bool selected = locale->locale == _currentlySelectedLanguage;
        if (selected)
            current = int(rows.size());
        rows.append({locale->displayName, locale->locale, selected});
    }
    if (SystemLanguageSelection* view = systemLanguageSelection()) {
        view->setRows(rows, current);
        if (view->hasTileLayout())
            view->setColumns(rows.size() < TWO_COLUMNS_FROM ? 1 : 2);
        view->callLater([view] { view->setFocus(); });
    }
    initDone();
}

void SystemLanguageSelectionMediator::setupUnprivileged()
{
    SystemLanguageSelection* view = systemLanguageSelection();
    if (!view)
        return;
    view->addEventListener(SystemLanguageSelection::CANCEL_EVENT, view,
                           guarded([this](platform::ui::Event&) { closePopupHandler(); }));
    view->addEventListener(SystemLanguageSelection::SELECT_EVENT, view,
                           guarded([this](platform::ui::Event&) { onSelectEvent(); }));
}

void SystemLanguageSelectionMediator::onSelectEvent()
{
    SystemLanguageSelection* view = systemLanguageSelection();
    const QString chosen = view ? view->selectedValue() : QString();
    // Nothing chosen (the attendee's locale is not offered): nothing to store.
    if (chosen.isEmpty() || chosen == _currentlySelectedLanguage) {
        closePopupHandler();
        return;
    }
    if (const auto users =
            facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(InfraModelProxiesNames::USER_PROXY))
        users->setMyLocale(infra::handlerOf<flashproxy::user::SetMyLocaleHandlerInterface>(this), chosen);
}

void SystemLanguageSelectionMediator::setMyLocaleHandleReturn()
{
    sendNotification(infra::InfraControlNotificationNames::RESTART_APPLICATION);
}

} // namespace vx::common::systemlang
