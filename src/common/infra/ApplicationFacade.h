#pragma once

#include "platform/mvc/Facade.h"

#include <QStringList>

namespace vx::infra {

// The one facade of the application. Remembers every name registered through
// it, so that leaving an event tears everything down with resetFacade(), and
// refuses a second command for one notification.
class ApplicationFacade : public platform::mvc::Facade {
public:
    static std::shared_ptr<ApplicationFacade> getInstance();

    // The command every facade binds to START_UP when it is made. The
    // start-up commands build on the stubs, which build on this layer, so
    // the application names its command; a facade already made gets it too.
    static void setStartupCommand(const platform::mvc::CommandClass& command);

    // The context every facade points at, the one made already and those
    // made after a reset: the application hands in the one it owns at
    // start-up, a test the one it built. Answers the one it replaces, for
    // the test to put back; nothing else reads it here: the context is
    // reached through a facade or handed in.
    static std::shared_ptr<platform::mvc::ClientContext> useContext(std::shared_ptr<platform::mvc::ClientContext> context);

    void registerCommand(const QString& notificationName, const platform::mvc::CommandClass& commandClass) override;
    void removeCommand(const QString& notificationName) override;
    void registerMediator(const platform::mvc::MediatorPtr& mediator) override;
    platform::mvc::MediatorPtr removeMediator(const QString& mediatorName) override;
    void registerProxy(const platform::mvc::ProxyPtr& proxy) override;
    platform::mvc::ProxyPtr removeProxy(const QString& proxyName) override;

    // Removes every mediator, then every command binding, then every proxy it
    // recorded, and forgets the single instance.
    void resetFacade();

    // The names in order of registration; a name registered twice stands twice.
    const QStringList& mediatorList() const { return _mediatorList; }
    const QStringList& commandList() const { return _commandList; }
    const QStringList& proxyList() const { return _proxyList; }

protected:
    void initializeController() override;

private:
    friend class platform::mvc::Facade;
    ApplicationFacade() = default;

    QStringList _mediatorList;
    QStringList _commandList;
    QStringList _proxyList;
};

} // namespace vx::infra
