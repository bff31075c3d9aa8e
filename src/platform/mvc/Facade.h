#pragma once

#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/Proxy.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace vx::platform::mvc {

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

    // The client's context, reached as proxies are: the one handed in, else
    // one of the facade's own.
    ClientContext& context() const { return *_context; }
    const std::shared_ptr<ClientContext>& sharedContext() const { return _context; }
    void setContext(std::shared_ptr<ClientContext> context);

    void sendNotification(const QString& name, std::any body = {}, const QString& type = {});
    void notifyObservers(const Notification& notification);

    // A plain callback observer, removed by its context.
    void registerObserver(const QString& notificationName, const void* context,
                          std::function<void(const Notification&)> callback);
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

    QHash<QString, CommandClass> _commands;
    QHash<QString, ProxyPtr> _proxies;
    QHash<QString, MediatorPtr> _mediators;
    QHash<QString, QList<Observer>> _observers;
    std::shared_ptr<ClientContext> _context = std::make_shared<ClientContext>();
};

} // namespace vx::platform::mvc
