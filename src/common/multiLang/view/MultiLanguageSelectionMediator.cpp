#include "common/multiLang/view/MultiLanguageSelectionMediator.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/InitInfoProxyI.h"
#include "common/multiLang/view/MultiLanguageSelection.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::common::multiLang {

MultiLanguageSelectionMediator::MultiLanguageSelectionMediator(infra::EntityPK pk, MultiLanguageSelection* view,
                                                               QWidget* container, bool isPopup)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup)
{
}

std::shared_ptr<MultiLanguageSelectionMediator> MultiLanguageSelectionMediator::create(const infra::EntityPK& pk,
                                                                                       QWidget* container, bool isPopup,
                                                                                       const std::any&)
{
    auto* view = new MultiLanguageSelection;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return registered(construct<MultiLanguageSelectionMediator>(pk, view, container, isPopup));
}

MultiLanguageSelection* MultiLanguageSelectionMediator::selection() const
{
    return qobject_cast<MultiLanguageSelection*>(view());
}

void MultiLanguageSelectionMediator::init(platform::ui::Event*)
{
    const auto locales =
        facade()->retrieveProxyAs<infra::InitInfoProxyI>(infra::InfraModelProxiesNames::INIT_INFO_PROXY);
    QList<MultiLanguageSelectionData> rows;
    if (locales) {
        const auto entries = locales->generateLocales();
        for (int i = 0; i < entries.size(); ++i) {
            if (!entries.at(i))
                continue;
            const QString key = entries.at(i)->language + u'_' + entries.at(i)->country;
            rows.append({key, locales->isLocaleSelected(key), entries.at(i)->localeName, i != 0});
        }
    }
    if (MultiLanguageSelection* view = selection())
        view->setRows(rows);
    initDone();
}

void MultiLanguageSelectionMediator::setupUnprivileged()
{
    if (MultiLanguageSelection* view = selection())
        view->addEventListener(MultiLanguageSelection::SAVE_CHANGES_EVENT, view,
                               guarded([this](platform::ui::Event&) { save(); }));
}

void MultiLanguageSelectionMediator::save()
{
    const auto locales =
        facade()->retrieveProxyAs<infra::InitInfoProxyI>(infra::InfraModelProxiesNames::INIT_INFO_PROXY);
    if (MultiLanguageSelection* view = selection(); view && locales) {
        for (const MultiLanguageSelectionData& row : view->rows())
            locales->markLocale(row.id, row.selected);
    }
    sendNotification(infra::InfraControlNotificationNames::MULTI_LANGUAGE_SETTINGS_CHANGED);
    closePopupHandler();
}

} // namespace vx::common::multiLang
