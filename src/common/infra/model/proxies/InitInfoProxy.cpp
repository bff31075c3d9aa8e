/*
 * Hands out the init info held as the proxy's data and keeps a selected mark per language in a
 * local store. Reads and marks both reach that store through store(), so whichever comes first
 * opens it and forces the first language on. Each mark is flushed at once.
 */
#include "common/infra/model/proxies/InitInfoProxy.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/store/LocalStore.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"

namespace vx::infra {

InitInfoProxy::InitInfoProxy(std::shared_ptr<flashproxy::InitInfo> initInfo)
    : Proxy(InfraModelProxiesNames::INIT_INFO_PROXY, std::move(initInfo))
{
}

InitInfoProxy::~InitInfoProxy() = default;

std::shared_ptr<flashproxy::InitInfo> InitInfoProxy::initInfo() const
{
    const auto* held = dataAs<std::shared_ptr<flashproxy::InitInfo>>();
    return held ? *held : nullptr;
}

QList<std::shared_ptr<flashproxy::MultilangEntity>> InitInfoProxy::generateLocales() const
{
    QList<std::shared_ptr<flashproxy::MultilangEntity>> copy;
    const auto info = initInfo();
    if (!info)
        return copy;
    copy.reserve(info->localeEntries.size());
    // A null entry stays a null in the copy, so indexes match the source list.
    for (const auto& entry : info->localeEntries)
        copy.append(entry ? std::make_shared<flashproxy::MultilangEntity>(*entry) : nullptr);
    return copy;
}

void InitInfoProxy::markLocale(const QString& localeKey, bool selected)
{
    // Fetched before the write: opening selects the first language, so a first call of
    // markLocale("en_US", false) still ends with false.
    platform::runtime::LocalStore& s = store();
    s.setValue(localeKey, selected);
    s.flush();
}

bool InitInfoProxy::isLocaleSelected(const QString& localeKey) const
{
    return store().value(localeKey).toBool();
}

QString InitInfoProxy::localeKey(const flashproxy::MultilangEntity& entry)
{
    // Language "en" and country "US" give "en_US".
    return entry.language + QLatin1Char('_') + entry.country;
}

platform::runtime::LocalStore& InitInfoProxy::store() const
{
    if (!_store) {
        _store = std::make_unique<platform::runtime::LocalStore>(LOCALES_STORE_NAME);
        const auto info = initInfo();
        if (info && !info->localeEntries.isEmpty() && info->localeEntries.first()) {
            _store->setValue(localeKey(*info->localeEntries.first()), true);
            _store->flush();
        }
    }
    return *_store;
}

} // namespace vx::infra
