#include "platform/mvc/Facade.h"

namespace vx::platform::mvc {

namespace {
std::weak_ptr<Facade>& defaultFacade()
{
    static std::weak_ptr<Facade> facade;
    return facade;
}
} // namespace

Facade::Facade() = default;
Facade::~Facade() = default;

std::shared_ptr<Facade> Facade::defaultInstance()
{
    return defaultFacade().lock();
}

void Facade::setDefaultInstance(const std::shared_ptr<Facade>& facade)
{
    defaultFacade() = facade;
}

void Facade::setContext(std::shared_ptr<ClientContext> context)
{
    _context = context ? std::move(context) : std::make_shared<ClientContext>();
}

void Facade::initializeFacade()
{
    initializeController();
}

void Facade::registerCommand(const QString& notificationName, const CommandClass& commandClass)
{
    if (!_commands.contains(notificationName))
        registerObserver(notificationName, this, [this](const Notification& n) { executeCommand(n); });
    _commands.insert(notificationName, commandClass);
}

void Facade::removeCommand(const QString& notificationName)
{
    if (_commands.remove(notificationName) > 0)
        removeObserver(notificationName, this);
}

bool Facade::hasCommand(const QString& notificationName) const
{
    return _commands.contains(notificationName);
}

CommandClass Facade::commandFor(const QString& notificationName) const
{
    return _commands.value(notificationName);
}

void Facade::executeCommand(const Notification& notification)
{
    const auto found = _commands.constFind(notification.getName());
    if (found == _commands.constEnd())
        return;
    // A new instance per notification: commands keep no state between them.
    CommandPtr command = found->create();
    command->initializeNotifier(weak_from_this());
    command->execute(notification);
}

void Facade::registerProxy(const ProxyPtr& proxy)
{
    proxy->initializeNotifier(weak_from_this());
    _proxies.insert(proxy->getProxyName(), proxy);
    proxy->onRegister();
}

ProxyPtr Facade::retrieveProxy(const QString& proxyName) const
{
    return _proxies.value(proxyName);
}

ProxyPtr Facade::removeProxy(const QString& proxyName)
{
    ProxyPtr proxy = _proxies.take(proxyName);
    if (proxy)
        proxy->onRemove();
    return proxy;
}

bool Facade::hasProxy(const QString& proxyName) const
{
    return _proxies.contains(proxyName);
}

void Facade::registerMediator(const MediatorPtr& mediator)
{
    const QString name = mediator->getMediatorName();
    if (_mediators.contains(name))
        return;
    mediator->initializeNotifier(weak_from_this());
    _mediators.insert(name, mediator);
    const std::weak_ptr<Mediator> weak = mediator;
    for (const QString& interest : mediator->listNotificationInterests()) {
        registerObserver(interest, mediator.get(), [weak](const Notification& n) {
            if (auto alive = weak.lock())
                alive->handleNotification(n);
        });
    }
    mediator->onRegister();
}

MediatorPtr Facade::retrieveMediator(const QString& mediatorName) const
{
    return _mediators.value(mediatorName);
}

MediatorPtr Facade::removeMediator(const QString& mediatorName)
{
    MediatorPtr mediator = _mediators.take(mediatorName);
    if (!mediator)
        return nullptr;
    for (const QString& interest : mediator->listNotificationInterests())
        removeObserver(interest, mediator.get());
    mediator->onRemove();
    return mediator;
}

bool Facade::hasMediator(const QString& mediatorName) const
{
    return _mediators.contains(mediatorName);
}

void Facade::registerProvider(const QString& providerName, std::any provider)
{
    _providers.insert(providerName, std::move(provider));
}

void Facade::removeProvider(const QString& providerName)
{
    _providers.remove(providerName);
}

bool Facade::hasProvider(const QString& providerName) const
{
    return _providers.contains(providerName);
}

void Facade::throwProviderTypeError(const QString& providerName, const std::type_info& wanted) const
{
    throw ProviderTypeError(QStringLiteral("provider %1 is a %2, retrieved as %3")
                                .arg(providerName, demangled(_providers.value(providerName).type()), demangled(wanted))
                                .toStdString());
}

void Facade::sendNotification(const QString& name, std::any body, const QString& type)
{
    notifyObservers(Notification(name, std::move(body), type));
}

void Facade::notifyObservers(const Notification& notification)
{
    const auto found = _observers.constFind(notification.getName());
    if (found == _observers.constEnd())
        return;
    // Over a copy: an observer may add or remove observers while it is told.
    const QList<Observer> observers = *found;
    const auto self = shared_from_this();
    for (const Observer& observer : observers)
        observer.notify(notification);
}

void Facade::registerObserver(const QString& notificationName, const void* context,
                              std::function<void(const Notification&)> callback)
{
    _observers[notificationName].append(Observer{context, std::move(callback)});
}

void Facade::removeObserver(const QString& notificationName, const void* context)
{
    auto found = _observers.find(notificationName);
    if (found == _observers.end())
        return;
    found->removeIf([context](const Observer& o) { return o.context == context; });
    if (found->isEmpty())
        _observers.erase(found);
}

} // namespace vx::platform::mvc
