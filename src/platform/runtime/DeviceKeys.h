#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>
#include <optional>

namespace vx::platform::runtime {

// The device's back key for the whole application: Qt's back key, and on a
// desktop (no touch screen) Escape too. The handler says whether it took the
// key; a taken key does not reach the focused control or the platform's own
// default (which would leave the application). One at a time; installing
// another replaces it, and it ends with the handler's owner.
class BackKey : public QObject {
    Q_OBJECT
public:
    static BackKey& instance();

    void setHandler(std::function<bool()> handler, QObject* owner);
    void clearHandler();
    // Escape counts as the back key (a desktop); set once by the shell.
    void setEscapeIsBack(bool escapeIsBack) { _escapeIsBack = escapeIsBack; }
    bool escapeIsBack() const { return _escapeIsBack; }

    bool isBackKey(int key) const;
    // What the application's event filter does with a key press (tests call it).
    bool handleKey(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BackKey();
    void install();

    std::function<bool()> _handler;
    QPointer<QObject> _owner;
    bool _escapeIsBack = false;
    bool _installed = false;
};

enum class Orientation { Portrait, Landscape };

// The orientation of a window, read from its aspect (wider than high is
// landscape), and the lock the client asks for. A platform that can rotate
// the screen applies the lock; on a desktop it is only recorded, and a
// locked orientation is what the watch reports whatever the window's shape.
class OrientationWatch : public QObject {
    Q_OBJECT
public:
    static OrientationWatch& instance();

    static Orientation of(const QSize& size);

    // Follows the window's resizes from now on.
    void watch(QObject* window);
    void setSize(const QSize& size);
    // The reported orientation: the lock when set, else the aspect's.
    Orientation orientation() const;
    Orientation aspectOrientation() const { return _aspect; }

    void lockTo(Orientation orientation);
    void unlock();
    std::optional<Orientation> lock() const { return _lock; }
    // Back to portrait, unlocked, watching nothing (tests).
    void reset();

signals:
    // The reported orientation changed.
    void orientationChanged(vx::platform::runtime::Orientation orientation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OrientationWatch() = default;
    void update(Orientation before);

    Orientation _aspect = Orientation::Portrait;
    std::optional<Orientation> _lock;
    QPointer<QObject> _window;
};

} // namespace vx::platform::runtime
