#pragma once

#include <QMap>
#include <QString>
#include <functional>
#include <optional>

namespace vx::mobile {

// The application shell's access layer: one object per run, reached through
// manager(). Holds the launch keys of the running event, the busy counter and
// the device kind that the core framework reads.
class MobileAccessLayer {
public:
    static MobileAccessLayer& manager();

    MobileAccessLayer(const MobileAccessLayer&) = delete;
    MobileAccessLayer& operator=(const MobileAccessLayer&) = delete;

    // The launch link's rpcUrl, stored before the start-up runs; null when absent.
    QString rpcUrl;

    // Raises the busy counter; the loading animation shows when it becomes 1.
    void setBusyCursor();
    // Lowers it, never below 0; at 0, or when forced, it is 0 and the animation hides.
    void removeBusyCursor(bool force = false);
    int busyCount() const { return _busyCount; }
    // Shows (true) or hides (false) the loading animation; set by the shell.
    void setBusyIndicator(std::function<void(bool)> show) { _showBusy = std::move(show); }

    QString jSessionID;

    bool isPhone() const { return _isPhone; }
    void setIsPhone(bool phone) { _isPhone = phone; }

    const std::optional<QMap<QString, QString>>& invokationParams() const { return _invokationParams; }
    void setInvokationParams(std::optional<QMap<QString, QString>> params);
    bool isStandaloneLocation() const { return _isStandaloneLocation; }
    // The launch keys' "ticket"; null while no launch keys are held.
    QString currentTicket() const;

    bool preLoaderVisibile = false;

    // Back to the state of a fresh run (tests).
    void reset();

private:
    MobileAccessLayer() = default;

    int _busyCount = 0;
    std::function<void(bool)> _showBusy;
    bool _isPhone = false;
    std::optional<QMap<QString, QString>> _invokationParams;
    bool _isStandaloneLocation = false;
};

} // namespace vx::mobile
