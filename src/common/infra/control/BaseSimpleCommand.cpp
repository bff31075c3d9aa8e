/*
 * Turns the three registration notifications into virtual phase calls and contains the failures of
 * a single feature. execute() looks up the notification in a shared table, whose handler runs the
 * matching phase through inPhase; an ordinary exception is logged there and the pass continues
 * with the next feature. The phases throw by default, and that marker is let through as an error.
 * The remaining methods are shortcuts for subclasses to reach the facade, send popups and alerts,
 * log, and complete addresses.
 */
#include "common/infra/control/BaseSimpleCommand.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/utils/logging/ServerLoggingTarget.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"

#include <QWidget>

namespace vx::infra {

void BaseSimpleCommand::execute(const platform::mvc::Notification& notification)
{
    using platform::mvc::Notification;
    using Names = InfraControlNotificationNames;
    // A failing pass is logged with its phase and stops only this feature.
    static const auto inPhase = [](BaseSimpleCommand& self, const QString& phase, const std::function<void()>& pass) {
        try {
            // Only exceptions derived from std::exception are contained; anything else thrown by a
            // phase leaves execute().
            pass();
        } catch (const std::exception& error) {
            // The marker is recognised by its text, so the defaults below must throw exactly
            // NOT_IMPLEMENTED. The new exception is thrown from inside the handler and is
            // therefore not caught here again.
            if (QString::fromUtf8(error.what()) == NOT_IMPLEMENTED)
                throw std::logic_error("Not implemented");
            ServerLoggingTarget::enableServerLogger();
            self.logger().error(QStringLiteral("Could not register {0} stack:{1}"), phase,
                                QString::fromUtf8(error.what()));
        }
    };
    // Built once and shared by all feature commands, so handlers must take the command as self and
    // not capture one. The virtual calls on self then reach the subclass's phases.
    static const auto table =
        platform::mvc::NotificationTable<BaseSimpleCommand>()
            .on(Names::REGISTER_PROXIES,
                [](BaseSimpleCommand& self) { inPhase(self, QStringLiteral("proxies"), [&] { self.registerProxies(); }); })
            .on(Names::REGISTER_COMMANDS,
                [](BaseSimpleCommand& self) { inPhase(self, QStringLiteral("commands"), [&] { self.registerCommands(); }); })
            .on(Names::REGISTER_MEDIATORS, [](BaseSimpleCommand& self, const QPointer<QWidget>& frame) {
                // A QPointer turns null once its widget is destroyed, so a phase can be handed a
                // null frame.
                inPhase(self, QStringLiteral("mediators"), [&] { self.registerMediators(frame.data()); });
            });
    table.dispatch(*this, notification);
}

void BaseSimpleCommand::registerProxies()
{
    throw std::logic_error(NOT_IMPLEMENTED.toStdString());
}

void BaseSimpleCommand::registerCommands()
{
    throw std::logic_error(NOT_IMPLEMENTED.toStdString());
}

void BaseSimpleCommand::registerMediators(QWidget*)
{
    throw std::logic_error(NOT_IMPLEMENTED.toStdString());
}

void BaseSimpleCommand::unregister()
{
    throw std::logic_error("Not implemented");
}

std::shared_ptr<FlashVarsProxyI> BaseSimpleCommand::flashVarsProxy() const
{
    return sessionVariables(*facade());
}

QString BaseSimpleCommand::globalPK() const
{
    return FlashVarsProxyI::GLOBAL_PK;
}

void BaseSimpleCommand::registerProxyWhenAbsent(const QString& name,
                                                const std::function<std::shared_ptr<platform::mvc::Proxy>()>& make)
{
    // The namespace is spelled out because the member functions of the same name hide the free
    // one.
    infra::registerProxyWhenAbsent(*facade(), name, make);
}

void registerProxyWhenAbsent(platform::mvc::Facade& facade, const QString& name,
                             const std::function<std::shared_ptr<platform::mvc::Proxy>()>& make)
{
    // make() runs only when the name is free. The proxy it returns must carry that same name,
    // since only `name` is checked here, and must not be null, since ApplicationFacade
    // dereferences it.
    if (!facade.hasProxy(name))
        facade.registerProxy(make());
}

void BaseSimpleCommand::createPopup(const std::shared_ptr<PopupNotificationPayload>& payload)
{
    facade()->sendNotification(InfraControlNotificationNames::OPEN_POPUP, payload);
}

void BaseSimpleCommand::createAlertWindow(const QString& message, const QString& label, bool icon,
                                          const QString& title, bool html, AlertPicture alternativeImage)
{
    facade()->sendNotification(InfraControlNotificationNames::OPEN_ALERT_WINDOW,
                               std::make_shared<AlertWindowNotificationPayload>(message, label, icon, title, html,
                                                                                std::move(alternativeImage)));
}

void BaseSimpleCommand::createInfoWindow(const QString& message, const QString& label, bool icon,
                                         const QString& title, bool html, AlertPicture alternativeImage)
{
    facade()->sendNotification(InfraControlNotificationNames::OPEN_INFO_WINDOW,
                               std::make_shared<AlertWindowNotificationPayload>(message, label, icon, title, html,
                                                                                std::move(alternativeImage)));
}

const platform::logging::Logger& BaseSimpleCommand::logger() const
{
    // Made on first use, when the object is complete, so that the category is the concrete
    // feature's class name.
    if (!_logger)
        _logger.emplace(qualifiedClassName());
    return *_logger;
}

QString BaseSimpleCommand::addDynamicUrl(const QString& address) const
{
    const auto vars = flashVarsProxy();
    // Without session variables the base address is empty; the missing proxy is not treated as an
    // error here.
    return completeContentAddress(vars ? vars->kestrovaDynamicURL() : QString(), address);
}

QString BaseSimpleCommand::addStaticUrl(const QString& address) const
{
    const auto vars = flashVarsProxy();
    return completeContentAddress(vars ? vars->kestrovaStaticURL() : QString(), address);
}

} // namespace vx::infra
