#pragma once

#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Message.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/Proxy.h"

#include <QHash>
#include <QList>
#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>

namespace vx::platform::mvc {

// Raised when a provider is retrieved as a type it was not registered as.
class ProviderTypeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// One facade over the model (proxies), the view (mediators and observers) and
// the controller (command bindings). Created in two phases through create(),
// so that a subclass's initializeController runs on a complete object.
class Facade : public std::enable_shared_from_this<Facade> {
public:
    virtual ~Facade();

    template <typename T>
    static std::shared_ptr<T> create()
    {
        std::shared_ptr<T> facade(new T);
        facade->initializeFacade();
        return facade;
    }

    // The facade that notifiers use when none was handed to them.
    static std::shared_ptr<Facade> defaultInstance();
    static void setDefaultInstance(const std::shared_ptr<Facade>& facade);

    // Controller.
    virtual void registerCommand(const QString& notificationName, const CommandClass& commandClass);
    virtual void removeCommand(const QString& notificationName);
    bool hasCommand(const QString& notificationName) const;
    CommandClass commandFor(const QString& notificationName) const;

    // Model.
    virtual void registerProxy(const ProxyPtr& proxy);
    ProxyPtr retrieveProxy(const QString& proxyName) const;
    template <typename T>
    std::shared_ptr<T> retrieveProxyAs(const QString& proxyName) const
    {
        return std::dynamic_pointer_cast<T>(retrieveProxy(proxyName));
    }
    virtual ProxyPtr removeProxy(const QString& proxyName);
    bool hasProxy(const QString& proxyName) const;

    // View.
    virtual void registerMediator(const MediatorPtr& mediator);
    MediatorPtr retrieveMediator(const QString& mediatorName) const;
    template <typename T>
    std::shared_ptr<T> retrieveMediatorAs(const QString& mediatorName) const
    {
        return std::dynamic_pointer_cast<T>(retrieveMediator(mediatorName));
    }
    virtual MediatorPtr removeMediator(const QString& mediatorName);
    bool hasMediator(const QString& mediatorName) const;

    // Providers: what a feature offers the features below it that is neither a
    // proxy nor a mediator (a maker of its mediator for a view they hold, the
    // class of a popup), registered by name when it starts and retrieved by
    // that name. Type-exact, as notification bodies are: a provider read as
    // another type fails loudly; an unregistered one is null.
    void registerProvider(const QString& providerName, std::any provider);
    template <typename T>
    const T* retrieveProviderAs(const QString& providerName) const
    {
        const auto found = _providers.constFind(providerName);
        if (found == _providers.constEnd())
            return nullptr;
        if (const T* provider = std::any_cast<T>(&*found))
            return provider;
        throwProviderTypeError(providerName, typeid(T));
    }
    void removeProvider(const QString& providerName);
    bool hasProvider(const QString& providerName) const;

    // The client's context, reached as proxies are: the one handed in, else
    // one of the facade's own.
    ClientContext& context() const { return *_context; }
    const std::shared_ptr<ClientContext>& sharedContext() const { return _context; }
    void setContext(std::shared_ptr<ClientContext> context);

    void sendNotification(const QString& name, std::any body = {}, const QString& type = {});
    // A typed message: its body, of exactly its type, or nothing when it has none.
    template <typename Body, typename... Args>
    void sendNotification(const Message<Body>& message, Args&&... body)
    {
        static_assert(sendable<Message<Body>, Args...>, "the body is not the message's body type");
        sendNotification(message.name(), std::any(std::forward<Args>(body)...));
    }
    void notifyObservers(const Notification& notification);

    // A plain callback observer, removed by its context.
    void registerObserver(const QString& notificationName, const void* context,
                          std::function<void(const Notification&)> callback);
    // An observer of a typed message, told its body (nothing when it has none).
    template <typename Body, typename F>
    void registerObserver(const Message<Body>& message, const void* context, F callback)
    {
        if constexpr (std::is_same_v<Body, None>) {
            static_assert(std::is_invocable_v<F&>, "an observer of a message without a body takes nothing");
            registerObserver(message.name(), context, [callback = std::move(callback)](const Notification&) mutable {
                callback();
            });
        } else {
            static_assert(std::is_invocable_v<F&, const Body&>, "the observer does not take the message's body type");
            registerObserver(message.name(), context, [callback = std::move(callback)](const Notification& n) mutable {
                callback(n.bodyAs<Body>());
            });
        }
    }
    void removeObserver(const QString& notificationName, const void* context);

protected:
    Facade();
    void initializeFacade();
    virtual void initializeController() {}

private:
    struct Observer {
        const void* context;
        std::function<void(const Notification&)> notify;
    };

    void executeCommand(const Notification& notification);
    [[noreturn]] void throwProviderTypeError(const QString& providerName, const std::type_info& wanted) const;

    QHash<QString, CommandClass> _commands;
    QHash<QString, ProxyPtr> _proxies;
    QHash<QString, MediatorPtr> _mediators;
    QHash<QString, std::any> _providers;
    QHash<QString, QList<Observer>> _observers;
    std::shared_ptr<ClientContext> _context = std::make_shared<ClientContext>();
};

} // namespace vx::platform::mvc
