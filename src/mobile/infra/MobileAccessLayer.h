#pragma once

#include "mobile/infra/LaunchLink.h"
#include "mobile/infra/RemoteMobileConfiguration.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::runtime {
struct DeviceProfile;
struct LaunchEvent;
} // namespace vx::platform::runtime

namespace vx::proxy::common {
struct MobileDetection;
}

namespace vx::infra {
struct ChangeLocationPayload;
}

namespace vx::mobile {

class BackDropI;
class MobileApplicationContainerInterface;
class MobileApplicationInterface;
class ShellTimer;

// The application shell's access layer: one object per run, reached through
// manager(). It reads launch links, waits for the remote mobile configuration
// and refuses loads while an update is forced, keeps the recent events and
// the resume data in the application data file, loads, clears and restarts an
// event, and holds the device facts and counters the features share.
class MobileAccessLayer {
public:
    static constexpr int INACTIVITY_TIME_OUT = 1'800'000;
    static constexpr int HALF_MINUTE = 30'000;
    static constexpr int MEMORY_TRIM_PERIOD = 30'000;
    static constexpr int RECENT_EVENTS_LIMIT = 8;
    // Only a link longer than this switches to another event.
    static constexpr int SWITCH_LINK_LENGTH = 20;
    static inline const QString DEBUG_BUILD_NUMBER = QStringLiteral("@@@DebugBuild@@@");

    static MobileAccessLayer& manager();

    MobileAccessLayer(const MobileAccessLayer&) = delete;
    MobileAccessLayer& operator=(const MobileAccessLayer&) = delete;
    ~MobileAccessLayer();

    // The launch link's rpcUrl, stored before the start-up runs; null when absent.
    // It and jSessionID are the running event's remote endpoint.
    QString& rpcUrl;
    // eventPK of the loaded event.
    QString uniqueID;
    QString& jSessionID;
    bool webViewVisible = false;
    bool videoItemPlaying = false;
    bool autoOpenWhatsNew = false;

    // --- Life cycle -------------------------------------------------------

    // The application object; it must be set before references are given.
    void setApplication(MobileApplicationContainerInterface* application) { _application = application; }
    // The shell's screens, given once by the application object; then fetches
    // the remote configuration, after whose answer prequisitesMet() is true.
    void setInitialReferences(BackDropI* backDrop, QWidget* preloader, QWidget* loaderAnimation, QWidget* appContainer,
                              QWidget* loggingView, bool restartable = true);
    bool prequisitesMet() const { return _prequisitesMet; }
    bool appRunning() const { return _appRunning; }
    bool restartable() const { return _restartable; }
    // Exit at the next deactivation (set by a restart).
    bool exitPending() const { return _exitFlag; }

    // For every launch event once prequisitesMet(): refreshes the
    // configuration and handles the event unless an update is forced.
    void checkVersionAndInvoke(const platform::runtime::LaunchEvent& event);
    void checkVersionAndLoad(const LaunchKeysPtr& keys);
    void invokeHandler(const platform::runtime::LaunchEvent& event);
    void loadApplication();
    void clearApplication();
    void reboot();
    void injectUI();
    // A resume point at the location, for a restart into it.
    void saveState(const infra::ChangeLocationPayload& location);

    // --- Recent events (oldest first in the data file) --------------------

    QList<LaunchKeysPtr> recentEvents() const;
    void deleteRecent(const LaunchKeysPtr& entry);
    void removeTicketFromRecent();
    // Gives the launcher the recents, newest first.
    void loadRecents();

    // --- Remote configuration and forced update ---------------------------

    void getVersion(std::function<void(const VersionAnswer&)> done);
    bool checkSetAndReturnForcedUpdate();
    double minimumVersion() const { return _minimumVersion; }
    const QString& versionUrl() const { return _versionUrl; }
    const QString& currentVersion() const { return _currentVersion; }
    void setCurrentVersion(const QString& version) { _currentVersion = version; }

    // --- Device facts -----------------------------------------------------

    // Decided once, at the first question (or by setIsPhone).
    bool isPhone() const;
    void setIsPhone(bool phone);
    // 2 at density class 160, 1.5 at 240, 1 otherwise.
    double scaleFactor() const;
    QPointF scalePoint(const QPointF& point) const;
    // The runtime density class / 320, fixed at the first question.
    double currentFlexScalingFactor() const;
    // A new device record at every read.
    std::shared_ptr<proxy::common::MobileDetection> mobileDetection() const;
    // The build number as the device record sends it: the debug placeholder is 0.
    static double buildNumberFrom(const QString& buildNumber);
    // The device the facts come from (the screen unless set).
    const platform::runtime::DeviceProfile& deviceProfile() const;
    void setDeviceProfile(const platform::runtime::DeviceProfile& profile);

    // --- Busy indicator and screens ---------------------------------------

    // Raises the busy counter; the loading animation shows when it becomes 1.
    void setBusyCursor();
    // Lowers it, never below 0; at 0, or when forced, it is 0 and the animation hides.
    void removeBusyCursor(bool force = false);
    int busyCount() const;
    // Also told when the loading animation shows (true) or hides (false).
    void setBusyIndicator(std::function<void(bool)> show) { _showBusy = std::move(show); }
    // False when the screen was not given.
    bool loaderVisible() const;
    void setLoaderVisible(bool visible);
    bool preLoaderVisibile() const;
    void setPreLoaderVisibile(bool visible);

    ShellTimer& inactivityTimer() { return *_inactivityTimer; }
    ShellTimer& finalInactivityTimout() { return *_finalInactivityTimout; }

    void showLogger();
    void hideLogger();
    void showSupportDialog(const QString& errorCode);

    // The frame built last; clearing an event does not forget it, but it is
    // none once its widget is gone.
    MobileApplicationInterface* container() const;
    void setContainer(MobileApplicationInterface* frame);
    // The running frame's help screen view, or none.
    QWidget* helpComponent() const;

    // --- Launch keys ------------------------------------------------------

    // The launch keys of the loaded event; none while no event runs.
    const LaunchKeysPtr& invokationParams() const { return _invokationParams; }
    void setInvokationParams(LaunchKeysPtr params);
    void setInvokationParams(std::optional<LaunchKeys> params);
    bool isStandaloneLocation() const { return _isStandaloneLocation; }
    // The launch keys' "ticket"; null while no launch keys are held.
    QString currentTicket() const;

    static void emptyFunction() {}

    // Back to the state of a fresh run (tests): the data file is read anew
    // from the storage directory in force, timers are made on the scheduler
    // in force.
    void reset();

private:
    MobileAccessLayer();
    void makeTimers();
    void showBusy(bool show);
    void addRecent(const LaunchKeysPtr& keys);
    void setLauncherStateFromRecents();
    void takeConfiguration(const VersionAnswer& answer);
    QString appName() const;
    QString reloadPage() const;

    MobileApplicationContainerInterface* _application = nullptr;
    BackDropI* _backDrop = nullptr;
    QPointer<QWidget> _preloader;
    QPointer<QWidget> _loaderAnimation;
    QPointer<QWidget> _appContainer;
    QPointer<QWidget> _loggingView;
    MobileApplicationInterface* _container = nullptr;
    QPointer<QWidget> _containerView;
    bool _restartable = true;
    bool _prequisitesMet = false;
    bool _appRunning = false;
    bool _exitFlag = false;

    std::function<void(bool)> _showBusy;

    mutable std::optional<double> _flexScalingFactor;

    LaunchKeysPtr _invokationParams;
    bool _isStandaloneLocation = false;

    double _minimumVersion = -1;
    QString _versionUrl;
    QString _currentVersion;
    std::unique_ptr<RemoteMobileConfiguration> _configuration;

    std::unique_ptr<ShellTimer> _inactivityTimer;
    std::unique_ptr<ShellTimer> _finalInactivityTimout;
    std::unique_ptr<ShellTimer> _memoryTimer;
};

} // namespace vx::mobile
