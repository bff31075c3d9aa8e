#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace vx::platform::runtime {

// The application's activation and deactivation (another application came to
// the front, or back to us) and its exit. Follows the Qt application state;
// tests drive it with setActive().
class ApplicationLifecycle : public QObject {
    Q_OBJECT
public:
    static ApplicationLifecycle& instance();

    // The listener is told on every change while the guard lives; an empty
    // guard keeps it for the life of the process.
    void onActivate(std::function<void()> listener, std::weak_ptr<void> guard = {});
    void onDeactivate(std::function<void()> listener, std::weak_ptr<void> guard = {});

    // Tells the listeners when the state changes; a repeated state tells nobody.
    void setActive(bool active);
    bool isActive() const { return _active; }

    // Ends the application through the exit handler (QCoreApplication::quit
    // unless a test installed another).
    void exit();
    void setExitHandler(std::function<void()> handler);

    // Hands unused heap memory back to the system at once.
    static void trimMemory();

private:
    ApplicationLifecycle();
    struct Listener {
        std::function<void()> call;
        std::weak_ptr<void> guard;
        bool guarded = false;
    };
    static void tell(QList<Listener>& listeners);

    QList<Listener> _activate;
    QList<Listener> _deactivate;
    std::function<void()> _exit;
    bool _active = true;
};

} // namespace vx::platform::runtime
