/*
 * Hands out one shared facade, made on first request, and keeps a list of the mediator, command
 * and proxy names registered through it. Three function-local statics hold the state that outlives
 * a single facade: the instance slot, the client context and the start-up command. getInstance()
 * fills the slot and wires the new facade to the context, and initializeController() binds the
 * start-up command. resetFacade() works from the recorded names, so a registration made directly
 * on the base class is not covered by it.
 */
#include "common/infra/ApplicationFacade.h"

#include "common/infra/control/InfraControlNotificationNames.h"

#include <stdexcept>
#include <utility>

namespace vx::infra {

using platform::mvc::CommandClass;

namespace {
std::shared_ptr<ApplicationFacade>& singleInstance()
{
    static std::shared_ptr<ApplicationFacade> instance;
    return instance;
}

// Kept outside the facade, so a reset leaves the context alone and the next facade is pointed at
// the same one.
std::shared_ptr<platform::mvc::ClientContext>& applicationContext()
{
    static auto context = std::make_shared<platform::mvc::ClientContext>();
    return context;
}

CommandClass& startupCommand()
{
    static CommandClass command;
    return command;
}
} // namespace

std::shared_ptr<ApplicationFacade> ApplicationFacade::getInstance()
{
    auto& instance = singleInstance();
    if (!instance) {
        instance = Facade::create<ApplicationFacade>();
        instance->setContext(applicationContext());
        Facade::setDefaultInstance(instance);
    }
    return instance;
}

void ApplicationFacade::setStartupCommand(const CommandClass& command)
{
    // Stored before the running facade is looked at, so later facades get it in either case. A
    // running facade takes it only while START_UP is unbound; an existing binding is not replaced.
    startupCommand() = command;
    if (const auto& instance = singleInstance();
        instance && !command.isNull() && !instance->hasCommand(InfraControlNotificationNames::START_UP))
        instance->registerCommand(InfraControlNotificationNames::START_UP, command);
}

std::shared_ptr<platform::mvc::ClientContext>
ApplicationFacade::useContext(std::shared_ptr<platform::mvc::ClientContext> context)
{
    // A null argument puts a fresh context in the slot, so the slot is not left empty.
    auto replaced = std::exchange(applicationContext(),
                                  context ? std::move(context) : std::make_shared<platform::mvc::ClientContext>());
    if (const auto& instance = singleInstance())
        instance->setContext(applicationContext());
    return replaced;
}

void ApplicationFacade::initializeController()
{
    if (!startupCommand().isNull())
        registerCommand(InfraControlNotificationNames::START_UP, startupCommand());
}

void ApplicationFacade::registerCommand(const QString& notificationName, const CommandClass& commandClass)
{
    // Checked before anything changes, so a refused call leaves both the first binding and the
    // list as they were.
    if (hasCommand(notificationName)) {
        throw std::logic_error(
            (notificationName + QStringLiteral(" - notification already registered to another command, \ntried to register to:")
             + commandClass.toString() + QStringLiteral("\nPlease use a macro command"))
                .toStdString());
    }
    Facade::registerCommand(notificationName, commandClass);
    _commandList.append(notificationName);
}

void ApplicationFacade::removeCommand(const QString& notificationName)
{
    _commandList.removeOne(notificationName);
    Facade::removeCommand(notificationName);
}

void ApplicationFacade::registerMediator(const platform::mvc::MediatorPtr& mediator)
{
    Facade::registerMediator(mediator);
    // The mediator is dereferenced here, so it must not be null.
    _mediatorList.append(mediator->getMediatorName());
}

platform::mvc::MediatorPtr ApplicationFacade::removeMediator(const QString& mediatorName)
{
    _mediatorList.removeOne(mediatorName);
    return Facade::removeMediator(mediatorName);
}

void ApplicationFacade::registerProxy(const platform::mvc::ProxyPtr& proxy)
{
    Facade::registerProxy(proxy);
    _proxyList.append(proxy->getProxyName());
}

platform::mvc::ProxyPtr ApplicationFacade::removeProxy(const QString& proxyName)
{
    _proxyList.removeOne(proxyName);
    return Facade::removeProxy(proxyName);
}

void ApplicationFacade::resetFacade()
{
    // Keeps this facade alive while it tears itself down.
    const auto self = std::static_pointer_cast<ApplicationFacade>(shared_from_this());
    // Mediators first, so that their removal hooks still find commands and proxies.
    while (!_mediatorList.isEmpty())
        removeMediator(_mediatorList.first());
    while (!_commandList.isEmpty())
        removeCommand(_commandList.first());
    while (!_proxyList.isEmpty())
        removeProxy(_proxyList.first());
    // A facade that was already replaced must not clear its successor, so the slot is emptied only
    // if it still holds this one.
    if (singleInstance() == self) {
        singleInstance().reset();
        Facade::setDefaultInstance(nullptr);
    }
}

} // namespace vx::infra
