#include "mobile/infra/MobileAccessLayer.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/Version.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/RemoteEndpoint.h"
#include "common/infra/utils/NavigateToURL.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/ShellTimer.h"
#include "mobile/infra/StorageManager.h"
#include "mobile/infra/interfaces/BackDropI.h"
#include "mobile/infra/interfaces/MobileApplicationContainerInterface.h"
#include "mobile/infra/interfaces/MobileApplicationInterface.h"
#include "platform/logging/Log.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/runtime/ApplicationLifecycle.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/runtime/DeviceProfile.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/common/CommonRecords.h"

#include <QLayout>
#include <algorithm>
#include <QRandomGenerator>
#include <QUrl>
#include <QWidget>
#include <cmath>

namespace vx::mobile {

namespace {

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger l =
        platform::logging::Log::getLogger(QStringLiteral("com.kestrova.mobile.infra.MobileAccessLayer"));
    return l;
}

const QString EVENT_PK = QStringLiteral("eventPK");
const QString TICKET = QStringLiteral("ticket");
const QString RPC_URL = QStringLiteral("rpcUrl");
const QString Y_TOKEN = QStringLiteral("yToken");

// Numbers in launch keys are written as the platform writes them.
QString numberText(double value)
{
    return std::isnan(value) ? QStringLiteral("NaN") : QString::number(value, 'g', 15);
}

StorageManager& storage()
{
    return StorageManager::getInstance();
}

} // namespace

MobileAccessLayer& MobileAccessLayer::manager()
{
    static MobileAccessLayer instance;
    return instance;
}

MobileAccessLayer::MobileAccessLayer()
    : rpcUrl(infra::RemoteEndpoint::current().rpcUrl), jSessionID(infra::RemoteEndpoint::current().jSessionID),
      _configuration(std::make_unique<RemoteMobileConfiguration>())
{
    makeTimers();
    platform::runtime::BusyIndicator::instance().setView([this](bool show) { showBusy(show); });
    auto& lifecycle = platform::runtime::ApplicationLifecycle::instance();
    lifecycle.onActivate([this] { removeBusyCursor(true); });
    lifecycle.onDeactivate([this] {
        if (!_exitFlag)
            return;
        _exitFlag = false;
        platform::runtime::ApplicationLifecycle::instance().exit();
    });
}

MobileAccessLayer::~MobileAccessLayer() = default;

void MobileAccessLayer::makeTimers()
{
    _inactivityTimer = std::make_unique<ShellTimer>(INACTIVITY_TIME_OUT, true);
    _finalInactivityTimout = std::make_unique<ShellTimer>(HALF_MINUTE, false);
    _memoryTimer = std::make_unique<ShellTimer>(MEMORY_TRIM_PERIOD, true);
    _memoryTimer->setTimerHandler(&platform::runtime::ApplicationLifecycle::trimMemory);
    _memoryTimer->start();
}

// --- Life cycle -------------------------------------------------------------

void MobileAccessLayer::setInitialReferences(BackDropI* backDrop, QWidget* preloader, QWidget* loaderAnimation,
                                             QWidget* appContainer, QWidget* loggingView, bool restartable)
{
    _backDrop = backDrop;
    _preloader = preloader;
    _loaderAnimation = loaderAnimation;
    _appContainer = appContainer;
    _loggingView = loggingView;
    _restartable = restartable;
    getVersion([this](const VersionAnswer& answer) {
        takeConfiguration(answer);
        _prequisitesMet = !_restartable || (_preloader && _backDrop && _appContainer);
        checkSetAndReturnForcedUpdate();
    });
}

void MobileAccessLayer::takeConfiguration(const VersionAnswer& answer)
{
    _minimumVersion = answer.minimumVersion;
    _versionUrl = answer.versionUrl;
}

void MobileAccessLayer::checkVersionAndInvoke(const platform::runtime::LaunchEvent& event)
{
    getVersion([this, event](const VersionAnswer& answer) {
        takeConfiguration(answer);
        if (checkSetAndReturnForcedUpdate()) {
            logger().info("Launch event dropped: the installed version {0} is below {1}", _currentVersion,
                          _minimumVersion);
            return;
        }
        invokeHandler(event);
    });
}

void MobileAccessLayer::checkVersionAndLoad(const LaunchKeysPtr& keys)
{
    getVersion([this, keys](const VersionAnswer& answer) {
        setInvokationParams(keys);
        takeConfiguration(answer);
        loadApplication();
    });
}

void MobileAccessLayer::invokeHandler(const platform::runtime::LaunchEvent& event)
{
    QStringList arguments = event.arguments;
    if (!arguments.isEmpty()) {
        const LaunchKeysPtr parsed = LaunchLink::parse(arguments.first());
        autoOpenWhatsNew = parsed && parsed->value(QStringLiteral("code")) == QLatin1String("whatsNew");
        arguments.first() = LaunchLink::withoutWhatsNew(arguments.first());
    }
    const QString link = arguments.value(0);

    ApplicationData& data = storage().applicationData();
    if (data.bounceBackData && !_appRunning) {
        // A restart or a resume point left these keys: they win over the link.
        setInvokationParams(std::make_shared<LaunchKeys>(*data.bounceBackData));
        data.bounceBackData.reset();
        storage().saveApplicationData();
        loadApplication();
        return;
    }

    if (_invokationParams) {
        const LaunchKeysPtr parsed = LaunchLink::parse(link);
        if (parsed && parsed->contains(Y_TOKEN)) {
            if (_application)
                _application->dispatchYammerToken(parsed->value(Y_TOKEN));
            return;
        }
        if (!parsed)
            return;
        if (parsed->value(EVENT_PK) != _invokationParams->value(EVENT_PK) && link.size() > SWITCH_LINK_LENGTH) {
            setInvokationParams(parsed);
            if (_appRunning)
                reboot();
            else
                loadApplication();
        }
        return;
    }

    if (_restartable) {
        setLauncherStateFromRecents();
        loadRecents();
    }
    if (const LaunchKeysPtr parsed = LaunchLink::parse(link)) {
        setInvokationParams(parsed);
        loadApplication();
    }
}

void MobileAccessLayer::loadApplication()
{
    if (checkSetAndReturnForcedUpdate())
        return;
    const LaunchKeysPtr keys = _invokationParams;
    if (!keys)
        return;

    // Remote calls carry the session ticket: they go only to the platform's
    // own hosts, whatever a link says.
    const QString address = keys->value(RPC_URL);
    if (!address.isEmpty() && !ShellSettings::current().isTrustedRemoteAddress(address)) {
        logger().warn("Launch refused: remote calls to {0} are not allowed", QUrl(address).host());
        setInvokationParams(nullptr);
        if (_backDrop)
            _backDrop->showRefusedRemoteAddress(address);
        return;
    }

    _appRunning = true;
    rpcUrl = keys->value(RPC_URL);
    uniqueID = keys->value(EVENT_PK);
    storage().applicationData().lastInvokeParams = keys;
    storage().saveApplicationData();

    if (_restartable) {
        if (_backDrop && _backDrop->view())
            _backDrop->view()->hide();
        addRecent(keys);
        injectUI();
    }
    if (_application)
        _application->startup(keys);
    if (_restartable)
        setPreLoaderVisibile(true);
}

void MobileAccessLayer::injectUI()
{
    if (!_application)
        return;
    MobileApplicationInterface* frame = _application->createApplicationInstance();
    if (!frame)
        return;
    frame->setCreationDeferred(true);
    QWidget* view = frame->frameView();
    if (view && _appContainer) {
        if (QLayout* layout = _appContainer->layout()) {
            layout->addWidget(view);
        } else {
            view->setParent(_appContainer);
            view->resize(_appContainer->size());
        }
        view->show();
    }
    setContainer(frame);
}

void MobileAccessLayer::clearApplication()
{
    _appRunning = false;
    if (_application)
        _application->clearApplication();
    infra::ApplicationFacade::getInstance()->resetFacade();

    if (_appContainer) {
        // Taken out at once, deleted once the current event is handled.
        for (QWidget* child : _appContainer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            child->hide();
            child->setParent(nullptr);
            child->deleteLater();
        }
    }
    if (_backDrop && _backDrop->view())
        _backDrop->view()->show();
    setPreLoaderVisibile(false);
    setInvokationParams(nullptr);
    if (_backDrop)
        _backDrop->setRecents({});
    if (_application)
        _application->removeAllPopups();
    setLauncherStateFromRecents();
    loadRecents();
    if (isPhone() && _application)
        _application->lockPortrait();
}

QString MobileAccessLayer::reloadPage() const
{
    const QString path = _application ? _application->appPath() : QString();
    if (path == QLatin1String("attendee"))
        return QStringLiteral("/reloadVX.html?rand=");
    if (path == QLatin1String("webcast"))
        return QStringLiteral("/reloadIQW.html?rand=");
    if (path == QLatin1String("quessa"))
        return QStringLiteral("/reloadQS.html?rand=");
    return {};
}

void MobileAccessLayer::reboot()
{
    storage().applicationData().bounceBackData = _invokationParams;
    storage().saveApplicationData();
    _exitFlag = true;
    const QString page = reloadPage();
    if (page.isEmpty())
        return;
    const double random = QRandomGenerator::global()->generateDouble();
    infra::NavigateToURL::call(ShellSettings::current().webHost + page + QString::number(random, 'f', 16),
                               QStringLiteral("_new"));
}

void MobileAccessLayer::saveState(const infra::ChangeLocationPayload& location)
{
    if (!_invokationParams)
        return;
    _invokationParams->insert(QStringLiteral("locationPK"), location.locationPK);
    _invokationParams->insert(QStringLiteral("locationType"), location.locationType);
    _invokationParams->insert(QStringLiteral("nodeId"), numberText(location.nodeId));
    storage().applicationData().bounceBackData = _invokationParams;
    storage().saveApplicationData();
}

// --- Recent events ----------------------------------------------------------

QList<LaunchKeysPtr> MobileAccessLayer::recentEvents() const
{
    return storage().applicationData().recentEvents;
}

void MobileAccessLayer::addRecent(const LaunchKeysPtr& keys)
{
    auto& recents = storage().applicationData().recentEvents;
    const QString eventPK = keys->value(EVENT_PK);
    recents.removeIf([&](const LaunchKeysPtr& entry) { return !entry || entry->value(EVENT_PK) == eventPK; });
    recents.append(keys);
    while (recents.size() > RECENT_EVENTS_LIMIT)
        recents.removeFirst();
    storage().saveApplicationData();
    setLauncherStateFromRecents();
}

void MobileAccessLayer::deleteRecent(const LaunchKeysPtr& entry)
{
    if (_backDrop)
        _backDrop->setRecents({});
    if (entry) {
        const QString eventPK = entry->value(EVENT_PK);
        storage().applicationData().recentEvents.removeIf(
            [&](const LaunchKeysPtr& e) { return !e || e->value(EVENT_PK) == eventPK; });
    }
    storage().saveApplicationData();
    loadRecents();
    setLauncherStateFromRecents();
}

void MobileAccessLayer::removeTicketFromRecent()
{
    for (const LaunchKeysPtr& entry : storage().applicationData().recentEvents)
        if (entry)
            entry->insert(TICKET, QStringLiteral(""));
    storage().saveApplicationData();
}

void MobileAccessLayer::loadRecents()
{
    if (!_backDrop)
        return;
    QList<LaunchKeysPtr> newestFirst = recentEvents();
    std::reverse(newestFirst.begin(), newestFirst.end());
    _backDrop->setRecents(newestFirst);
}

void MobileAccessLayer::setLauncherStateFromRecents()
{
    if (_backDrop)
        _backDrop->setCurrentState(recentEvents().isEmpty() ? BackDropI::NO_RECENTS : BackDropI::HAS_RECENTS);
}

// --- Remote configuration and forced update ---------------------------------

QString MobileAccessLayer::appName() const
{
    return _application ? _application->appName() : QString();
}

void MobileAccessLayer::getVersion(std::function<void(const VersionAnswer&)> done)
{
    _configuration->getVersion(ShellSettings::current().webHost, appName(), std::move(done));
}

bool MobileAccessLayer::checkSetAndReturnForcedUpdate()
{
    _currentVersion = RemoteMobileConfiguration::cutVersion(platform::runtime::ApplicationDescriptor::current().versionNumber);
    const bool forced = RemoteMobileConfiguration::isForcedUpdate(_minimumVersion, _currentVersion);
    if (forced && _restartable && _backDrop)
        _backDrop->setCurrentState(BackDropI::FORCE_UPDATE);
    return forced;
}

// --- Device facts -------------------------------------------------------------

const platform::runtime::DeviceProfile& MobileAccessLayer::deviceProfile() const
{
    return platform::runtime::RunningDevice::profile();
}

void MobileAccessLayer::setDeviceProfile(const platform::runtime::DeviceProfile& profile)
{
    platform::runtime::RunningDevice::setProfile(profile);
    _flexScalingFactor.reset();
}

bool MobileAccessLayer::isPhone() const
{
    return platform::runtime::RunningDevice::isPhone();
}

void MobileAccessLayer::setIsPhone(bool phone)
{
    platform::runtime::RunningDevice::setIsPhone(phone);
}

double MobileAccessLayer::scaleFactor() const
{
    switch (deviceProfile().runtimeDensityClass(platform::runtime::ApplicationDescriptor::current().id)) {
    case 160:
        return 2;
    case 240:
        return 1.5;
    default:
        return 1;
    }
}

QPointF MobileAccessLayer::scalePoint(const QPointF& point) const
{
    const double factor = scaleFactor();
    return QPointF(point.x() * factor, point.y() * factor);
}

double MobileAccessLayer::currentFlexScalingFactor() const
{
    if (!_flexScalingFactor)
        _flexScalingFactor =
            deviceProfile().runtimeDensityClass(platform::runtime::ApplicationDescriptor::current().id) / 320.0;
    return *_flexScalingFactor;
}

double MobileAccessLayer::buildNumberFrom(const QString& buildNumber)
{
    if (buildNumber == DEBUG_BUILD_NUMBER)
        return 0;
    bool ok = false;
    const double number = buildNumber.toDouble(&ok);
    return ok ? number : qQNaN();
}

std::shared_ptr<proxy::common::MobileDetection> MobileAccessLayer::mobileDetection() const
{
    const platform::runtime::DeviceProfile& device = deviceProfile();
    auto record = std::make_shared<proxy::common::MobileDetection>();
    record->buildNumber = buildNumberFrom(infra::Version::BUILD_NUMBER);
    record->flashVersion = device.runtimeVersion;
    record->language = device.language;
    record->manufacturer = device.manufacturer;
    record->osVesrion = device.osText;
    record->pixelAspectRatio = QString::number(device.pixelAspectRatio);
    record->screenDPI = device.screenDPI;
    record->screenResolutionX = device.screenResolutionX;
    record->screenResolutionY = device.screenResolutionY;
    record->touchscreenType = device.touchscreenType;
    record->deviceType = isPhone() ? QStringLiteral("SMARTPHONE") : QStringLiteral("TABLET");
    record->appVersion = platform::runtime::ApplicationDescriptor::current().versionNumber;
    return record;
}

// --- Busy indicator and screens -----------------------------------------------

// The busy indicator's view: the loading animation, then the listener.
void MobileAccessLayer::showBusy(bool show)
{
    if (_loaderAnimation)
        _loaderAnimation->setVisible(show);
    if (_showBusy)
        _showBusy(show);
}

void MobileAccessLayer::setBusyCursor()
{
    platform::runtime::BusyIndicator::instance().setBusyCursor();
}

void MobileAccessLayer::removeBusyCursor(bool force)
{
    platform::runtime::BusyIndicator::instance().removeBusyCursor(force);
}

int MobileAccessLayer::busyCount() const
{
    return platform::runtime::BusyIndicator::instance().busyCount();
}

bool MobileAccessLayer::loaderVisible() const
{
    return _loaderAnimation && platform::runtime::BusyIndicator::instance().shown();
}

void MobileAccessLayer::setLoaderVisible(bool visible)
{
    platform::runtime::BusyIndicator::instance().setShown(visible);
}

bool MobileAccessLayer::preLoaderVisibile() const
{
    return _preloader && !_preloader->isHidden();
}

void MobileAccessLayer::setPreLoaderVisibile(bool visible)
{
    if (_preloader)
        _preloader->setVisible(visible);
}

void MobileAccessLayer::showLogger()
{
    if (!_application || !_loggingView)
        return;
    _application->hideLoggerPopup(_loggingView);
    _application->showLoggerPopup(_loggingView);
}

void MobileAccessLayer::hideLogger()
{
    if (_application && _loggingView)
        _application->hideLoggerPopup(_loggingView);
}

void MobileAccessLayer::showSupportDialog(const QString& errorCode)
{
    if (_backDrop)
        _backDrop->setSupportDialog(errorCode);
}

MobileApplicationInterface* MobileAccessLayer::container() const
{
    return _containerView ? _container : nullptr;
}

void MobileAccessLayer::setContainer(MobileApplicationInterface* frame)
{
    _container = frame;
    _containerView = frame ? frame->frameView() : nullptr;
}

QWidget* MobileAccessLayer::helpComponent() const
{
    MobileApplicationInterface* frame = container();
    return frame ? frame->helpScreenView() : nullptr;
}

// --- Launch keys --------------------------------------------------------------

void MobileAccessLayer::setInvokationParams(LaunchKeysPtr params)
{
    _invokationParams = std::move(params);
    _isStandaloneLocation =
        _invokationParams && _invokationParams->value(QStringLiteral("isStandaloneLocation")).contains(QLatin1String("true"));
}

void MobileAccessLayer::setInvokationParams(std::optional<LaunchKeys> params)
{
    setInvokationParams(params ? std::make_shared<LaunchKeys>(std::move(*params)) : LaunchKeysPtr());
}

QString MobileAccessLayer::currentTicket() const
{
    return _invokationParams ? _invokationParams->value(TICKET) : QString();
}

void MobileAccessLayer::reset()
{
    rpcUrl = QString();
    uniqueID.clear();
    jSessionID.clear();
    webViewVisible = false;
    videoItemPlaying = false;
    autoOpenWhatsNew = false;
    _application = nullptr;
    _backDrop = nullptr;
    _preloader = nullptr;
    _loaderAnimation = nullptr;
    _appContainer = nullptr;
    _loggingView = nullptr;
    _container = nullptr;
    _containerView = nullptr;
    _restartable = true;
    _prequisitesMet = false;
    _appRunning = false;
    _exitFlag = false;
    // A fresh run has no loading animation yet; an old one may be gone.
    _showBusy = nullptr;
    platform::runtime::BusyIndicator::instance().reset();
    platform::runtime::BusyIndicator::instance().setView([this](bool show) { showBusy(show); });
    platform::runtime::RunningDevice::reset();
    _flexScalingFactor.reset();
    _invokationParams.reset();
    _isStandaloneLocation = false;
    _minimumVersion = -1;
    _versionUrl.clear();
    _currentVersion.clear();
    _configuration = std::make_unique<RemoteMobileConfiguration>();
    makeTimers();
    StorageManager::resetInstance();
}

} // namespace vx::mobile
