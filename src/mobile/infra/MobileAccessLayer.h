#pragma once

#include "mobile/infra/DeviceFacts.h"
#include "mobile/infra/LaunchLink.h"
#include "mobile/infra/RecentEvents.h"
#include "mobile/infra/RemoteMobileConfiguration.h"
#include "mobile/infra/ShellLaunchKeys.h"
#include "mobile/infra/ShellScreens.h"
#include "mobile/infra/ShellTimers.h"
#include "mobile/infra/VersionCheck.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::platform::runtime {
struct LaunchEvent;
}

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
struct ShellSettings;

// The application shell's access layer: one object per run, reached through
// manager(). It reads launch links, waits for the remote mobile configuration
// and refuses loads while an update is forced, loads, clears and restarts an
// event. The shell's other concerns are classes of their own: the launch
// keys (ShellLaunchKeys), the recent events (RecentEvents), the remote
// configuration (VersionCheck, held by the layer), the device facts
// (DeviceFacts), the busy indicator (platform BusyIndicator), the screens
// (ShellScreens) and the timers (ShellTimers, held by the layer). Of them the layer still answers only the members that
// the rest of the client knows it by (isPhone, the busy cursor, the launch
// keys, the version check and the like).
class MobileAccessLayer {
public:
    static constexpr int INACTIVITY_TIME_OUT = ShellTimers::INACTIVITY_TIME_OUT;
    static constexpr int HALF_MINUTE = ShellTimers::HALF_MINUTE;
    // Only a link longer than this switches to another event.
    static constexpr int SWITCH_LINK_LENGTH = 20;

    static MobileAccessLayer& manager();

    MobileAccessLayer(const MobileAccessLayer&) = delete;
    MobileAccessLayer& operator=(const MobileAccessLayer&) = delete;
    ~MobileAccessLayer();

    // The client context whose entries hold the run's facts (the remote
    // endpoint, the launch keys, the screens, the shell's settings): the
    // application's, handed in by whoever puts it in place (the application
    // object, a test with a context of its own). Until then one of the layer's own.
    void useContext(std::shared_ptr<platform::mvc::ClientContext> context);

    // The launch link's rpcUrl, stored before the start-up runs; null when absent.
    // It and jSessionID are the running event's remote endpoint, which the
    // client context holds.
    QString& rpcUrl();
    QString& jSessionID();
    // eventPK of the loaded event.
    QString uniqueID;
    bool webViewVisible = false;
    bool videoItemPlaying = false;
    bool autoOpenWhatsNew = false;

    // --- Life cycle -------------------------------------------------------

    // The application object; it must be set before references are given.
    void setApplication(MobileApplicationContainerInterface* application) { _application = application; }
    // The application's edition path ("attendee"); empty before the application is set.
    QString applicationPath() const;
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
    void showLogger();
    void hideLogger();

    // --- Recent events (oldest first in the data file) --------------------

    void deleteRecent(const LaunchKeysPtr& entry) { RecentEvents::deleteRecent(context(), entry, screens().backDrop()); }
    void removeTicketFromRecent();
    // A recent event the launcher was tapped on, loaded again in this
    // process when the client restarts itself (ShellSettings::restartsInPlace):
    // the version check, then the load with its check of the remote-call
    // address. False when the event's web page must bring it back instead.
    bool reopenRecent(const LaunchKeysPtr& record);
    // Gives the launcher the recents, newest first.
    void loadRecents() { RecentEvents::loadRecents(context(), screens().backDrop()); }

    // --- Remote configuration and forced update ---------------------------

    void getVersion(std::function<void(const VersionAnswer&)> done);
    bool checkSetAndReturnForcedUpdate()
    {
        return _versionCheck->checkSetAndReturnForcedUpdate(_restartable, screens().backDrop());
    }
    double minimumVersion() const { return _versionCheck->minimumVersion(); }
    const QString& versionUrl() const { return _versionCheck->versionUrl(); }
    const QString& currentVersion() const { return _versionCheck->currentVersion(); }
    void setCurrentVersion(const QString& version) { _versionCheck->setCurrentVersion(version); }

    // --- Device facts -----------------------------------------------------

    bool isPhone() const { return DeviceFacts::isPhone(); }
    double scaleFactor() const { return DeviceFacts::scaleFactor(); }
    QPointF scalePoint(const QPointF& point) const { return DeviceFacts::scalePoint(point); }
    double currentFlexScalingFactor() const { return DeviceFacts::currentFlexScalingFactor(); }
    std::shared_ptr<proxy::common::MobileDetection> mobileDetection() const { return DeviceFacts::mobileDetection(); }

    // --- Busy indicator and screens ---------------------------------------

    void setBusyCursor();
    void removeBusyCursor(bool force = false);
    bool loaderVisible() const { return screens().loaderVisible(); }
    bool preLoaderVisibile() const { return screens().preLoaderVisibile(); }
    void setPreLoaderVisibile(bool visible) { screens().setPreLoaderVisibile(visible); }
    void showSupportDialog(const QString& errorCode) { screens().showSupportDialog(errorCode); }
    MobileApplicationInterface* container() const { return screens().container(); }
    void setContainer(MobileApplicationInterface* frame) { screens().setContainer(frame); }
    QWidget* helpComponent() const { return screens().helpComponent(); }

    ShellTimer& inactivityTimer() { return _timers->inactivityTimer(); }
    ShellTimer& finalInactivityTimout() { return _timers->finalInactivityTimout(); }

    // --- Launch keys ------------------------------------------------------

    const LaunchKeysPtr& invokationParams() const { return launchKeys().invokationParams(); }
    void setInvokationParams(LaunchKeysPtr params) { launchKeys().setInvokationParams(std::move(params)); }
    void setInvokationParams(std::optional<LaunchKeys> params) { launchKeys().setInvokationParams(std::move(params)); }
    bool isStandaloneLocation() const { return launchKeys().isStandaloneLocation(); }
    QString currentTicket() const { return launchKeys().currentTicket(); }

    static void emptyFunction() {}

    // Back to the state of a fresh run (tests), every concern of its context
    // with it: the data file is read anew from the storage directory in
    // force, timers are made on the scheduler in force. The device is the
    // test's scoped device's to put back.
    void reset();

private:
    MobileAccessLayer();
    // Not for others: they reach the context through their facade or are handed it.
    platform::mvc::ClientContext& context() const { return *_context; }
    ShellScreens& screens() const;
    ShellLaunchKeys& launchKeys() const;
    ShellSettings& shellSettings() const;
    // The busy indicator shows on the screens of the layer's context.
    void bindBusyIndicator();
    QString appName() const;
    QString reloadPage() const;
    // The restart of a client that restarts itself (ShellSettings::restartsInPlace).
    void restartInPlace();

    MobileApplicationContainerInterface* _application = nullptr;
    bool _restartable = true;
    bool _prequisitesMet = false;
    bool _appRunning = false;
    bool _exitFlag = false;
    // A recent event is being reopened: further taps wait for it.
    bool _reopening = false;
    std::shared_ptr<platform::mvc::ClientContext> _context;
    // The layer's own, for its one run: the timers and the version check.
    std::unique_ptr<ShellTimers> _timers;
    std::unique_ptr<VersionCheck> _versionCheck;
};

} // namespace vx::mobile
