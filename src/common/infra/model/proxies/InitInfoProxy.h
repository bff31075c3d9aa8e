#pragma once

#include "common/infra/model/interfaces/InitInfoProxyI.h"
#include "platform/mvc/Proxy.h"

namespace vx::platform::runtime {
class LocalStore;
}

namespace vx::infra {

// The connect answer's init info, and the attendee's choice of languages kept
// in the local store "InitInfoProxy.localesSharedObject".
class InitInfoProxy : public platform::mvc::Proxy, public InitInfoProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.model.proxies.InitInfoProxy")
public:
    static inline const QString LOCALES_STORE_NAME = QStringLiteral("InitInfoProxy.localesSharedObject");

    explicit InitInfoProxy(std::shared_ptr<flashproxy::InitInfo> initInfo);
    ~InitInfoProxy() override;

    std::shared_ptr<flashproxy::InitInfo> initInfo() const override;
    QList<std::shared_ptr<flashproxy::MultilangEntity>> generateLocales() const override;
    void markLocale(const QString& localeKey, bool selected) override;
    bool isLocaleSelected(const QString& localeKey) const override;

    static QString localeKey(const flashproxy::MultilangEntity& entry);

private:
    // Opened at the first use; the event's first language is then selected,
    // whatever an earlier run stored for it.
    platform::runtime::LocalStore& store() const;

    mutable std::unique_ptr<platform::runtime::LocalStore> _store;
};

} // namespace vx::infra
