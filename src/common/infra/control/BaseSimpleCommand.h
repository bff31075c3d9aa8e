#pragma once

#include "common/infra/control/CreationCommandI.h"
#include "platform/logging/Log.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace vx::platform::mvc {
class Proxy;
}

namespace vx::infra {

class FlashVarsProxyI;
struct PopupNotificationPayload;

// The base of every feature command: answers the three registration passes
// with the matching phase and keeps one failing feature from stopping the rest.
// Notification bodies that are payloads travel as std::shared_ptr<Payload>.
class BaseSimpleCommand : public CreationCommandI {
public:
    static inline const QString NOT_IMPLEMENTED =
        QStringLiteral("not_implemented_com.kestrova.common.infra.control.BaseSimpleCommand");

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* applicationFrame) override;
    virtual void unregister();

protected:
    std::shared_ptr<FlashVarsProxyI> flashVarsProxy() const;
    QString globalPK() const;

    // Registers a new P unless a proxy is registered under `proxyName`
    // already: one that an earlier start-up or another feature made stays.
    template <typename P>
    void registerMissingProxy(const QString& proxyName)
    {
        registerMissingProxy(proxyName, [] { return std::make_shared<P>(); });
    }
    void registerMissingProxy(const QString& proxyName,
                              const std::function<std::shared_ptr<platform::mvc::Proxy>()>& make);

    void createPopup(const std::shared_ptr<PopupNotificationPayload>& payload);
    void createAlertWindow(const QString& message, const QString& label = {}, bool icon = true,
                           const QString& title = {}, bool html = false, std::any alternativeImage = {});
    void createInfoWindow(const QString& message, const QString& label = {}, bool icon = true,
                          const QString& title = {}, bool html = false, std::any alternativeImage = {});

    const platform::logging::Logger& logger() const;

    QString addDynamicUrl(const QString& address) const;
    QString addStaticUrl(const QString& address) const;

private:
    mutable std::optional<platform::logging::Logger> _logger;
};

} // namespace vx::infra
