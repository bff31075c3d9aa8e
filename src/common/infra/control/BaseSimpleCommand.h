#pragma once

#include "common/infra/control/AlertPicture.h"
#include "common/infra/control/CreationCommandI.h"
#include "platform/logging/Log.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace vx::platform::mvc {
class Facade;
class Proxy;
} // namespace vx::platform::mvc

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

    // A stub of the kind, unless one is registered under the name already:
    // a stub that an earlier start-up or another feature made stays, and a
    // module's stubs serve its next stay.
    template <typename Stub>
    void registerProxyWhenAbsent(const QString& name)
    {
        registerProxyWhenAbsent(name, [] { return std::make_shared<Stub>(); });
    }
    void registerProxyWhenAbsent(const QString& name, const std::function<std::shared_ptr<platform::mvc::Proxy>()>& make);

    void createPopup(const std::shared_ptr<PopupNotificationPayload>& payload);
    void createAlertWindow(const QString& message, const QString& label = {}, bool icon = true,
                           const QString& title = {}, bool html = false, AlertPicture alternativeImage = {});
    void createInfoWindow(const QString& message, const QString& label = {}, bool icon = true,
                          const QString& title = {}, bool html = false, AlertPicture alternativeImage = {});

    const platform::logging::Logger& logger() const;

    QString addDynamicUrl(const QString& address) const;
    QString addStaticUrl(const QString& address) const;

private:
    mutable std::optional<platform::logging::Logger> _logger;
};

// Registers make()'s proxy unless one is registered under `name` already.
void registerProxyWhenAbsent(platform::mvc::Facade& facade, const QString& name,
                             const std::function<std::shared_ptr<platform::mvc::Proxy>()>& make);

} // namespace vx::infra
