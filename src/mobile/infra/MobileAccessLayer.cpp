/*
 * Leads the shell from a launch event to a running event and back to the launcher. Launch events
 * wait for the version answer, and then the handler chooses between stored resume data, a link for
 * the event already chosen, and a fresh launch. The chosen keys become the invocation parameters,
 * which loading checks, stores and hands to the application. A restart stores the keys as resume
 * data, and the next launch handling picks them up once. The running flag and the invocation
 * parameters steer these choices, so they must be set and cleared together with the screens.
 */
#include "mobile/infra/MobileAccessLayer.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/RemoteEndpoint.h"
#include "common/infra/utils/NavigateToURL.h"
#include "mobile/infra/RefusedLaunch.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/StorageManager.h"
#include "mobile/infra/interfaces/BackDropI.h"
#include "mobile/infra/interfaces/MobileApplicationContainerInterface.h"
#include "mobile/infra/interfaces/MobileApplicationInterface.h"
#include "platform/amf/NumberText.h"
#include "platform/logging/Log.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/ApplicationLifecycle.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/runtime/Scheduler.h"

#include <QLayout>
#include <QRandomGenerator>
#include <QUrl>
#include <QWidget>

namespace vx::mobile {

namespace {

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger l =
        platform::logging::Log::getLogger(QStringLiteral("com.kestrova.mobile.infra.MobileAccessLayer"));
    return l;
}

const QString EVENT_PK = QStringLiteral("eventPK");
const QString RPC_URL = QStringLiteral("rpcUrl");
const QString Y_TOKEN = QStringLiteral("yToken");
const QString TICKET = QStringLiteral("ticket");

// Asks with the context given at each call, so callers pass the current one and keep no reference
// across a change of context.
StorageManager& storage(platform::mvc::ClientContext& context)
{
    return StorageManager::getInstance(context);
}

} // namespace

MobileAccessLayer& MobileAccessLayer::manager()
{
    // Built at the first call and kept until the process ends, so the callbacks that capture it
    // can outlive the call that registered them.
    static MobileAccessLayer instance;
    return instance;
}

MobileAccessLayer::MobileAccessLayer()
    : _context(std::make_shared<platform::mvc::ClientContext>()), _timers(std::make_unique<ShellTimers>()),
      _versionCheck(std::make_unique<VersionCheck>())
{
    // The timers run and the busy indicator shows on the screens from the first use.
    bindBusyIndicator();
    auto& lifecycle = platform::runtime::ApplicationLifecycle::instance();
    // Coming back to the front clears the busy cursor by force.
    lifecycle.onActivate([this] { removeBusyCursor(true); });
    // A restart through the reload page only sets the flag; the exit waits until the application
    // leaves the front. The flag is cleared first, so one request leads to one exit.
    lifecycle.onDeactivate([this] {
        if (!_exitFlag)
            return;
        _exitFlag = false;
        platform::runtime::ApplicationLifecycle::instance().exit();
    });
}

MobileAccessLayer::~MobileAccessLayer() = default;

void MobileAccessLayer::useContext(std::shared_ptr<platform::mvc::ClientContext> context)
{
    // A null context is ignored, so there is one to look things up in at all times. Screens, keys,
    // settings and the endpoint are fetched from it at each call and follow the change at once.
    if (context)
        _context = std::move(context);
}

void MobileAccessLayer::bindBusyIndicator()
{
    // The screens are looked up when the indicator changes, not when it is bound, so the view
    // follows a new context.
    platform::runtime::BusyIndicator::instance().setView([this](bool show) { screens().showBusy(show); });
}

// Gives a reference into the endpoint record of the context; loading and resetting assign through
// it.
QString& MobileAccessLayer::rpcUrl()
{
    return context().get<infra::RemoteEndpoint>().rpcUrl;
}

QString& MobileAccessLayer::jSessionID()
{
    return context().get<infra::RemoteEndpoint>().jSessionID;
}

ShellScreens& MobileAccessLayer::screens() const
{
    return context().get<ShellScreens>();
}

ShellLaunchKeys& MobileAccessLayer::launchKeys() const
{
    return context().get<ShellLaunchKeys>();
}

ShellSettings& MobileAccessLayer::shellSettings() const
{
    return context().get<ShellSettings>();
}

// --- Life cycle -------------------------------------------------------------

void MobileAccessLayer::setInitialReferences(BackDropI* backDrop, QWidget* preloader, QWidget* loaderAnimation,
                                             QWidget* appContainer, QWidget* loggingView, bool restartable)
{
    screens().setReferences(backDrop, preloader, loaderAnimation, appContainer, loggingView);
    _restartable = restartable;
    // The references are set before the version is asked for, because the answer looks at them. An
    // application that can't restart has no screen prerequisites; one that can needs the
    // preloader, backdrop and container.
    getVersion([this](const VersionAnswer& answer) {
        _versionCheck->takeConfiguration(answer);
        _prequisitesMet = !_restartable || (screens().preloader() && screens().backDrop() && screens().appContainer());
        checkSetAndReturnForcedUpdate();
    });
}

void MobileAccessLayer::checkVersionAndInvoke(const platform::runtime::LaunchEvent& event)
{
    // The event is captured by value, as the answer may arrive after the caller's event is gone.
    getVersion([this, event](const VersionAnswer& answer) {
        _versionCheck->takeConfiguration(answer);
        if (checkSetAndReturnForcedUpdate()) {
            logger().info("Launch event dropped: the installed version {0} is below {1}", currentVersion(),
                          minimumVersion());
            return;
        }
        invokeHandler(event);
    });
}

// Loads keys that are already parsed, without the choices of the launch handler. The forced update
// is not tested here because loading tests it first.
void MobileAccessLayer::checkVersionAndLoad(const LaunchKeysPtr& keys)
{
    getVersion([this, keys](const VersionAnswer& answer) {
        setInvokationParams(keys);
        _versionCheck->takeConfiguration(answer);
        loadApplication();
    });
}

// Tries three cases in order: resume data while nothing runs, then keys already chosen, then a
// fresh launch. Each of the first two returns, so one event is handled in one way only.
void MobileAccessLayer::invokeHandler(const platform::runtime::LaunchEvent& event)
{
    QStringList arguments = event.arguments;
    if (!arguments.isEmpty()) {
        // The code must be read before the pair is cut out of the link in the last step. An event
        // without arguments, as a restart in place sends, leaves the flag as it was.
        const LaunchKeysPtr parsed = LaunchLink::parse(arguments.first());
        autoOpenWhatsNew = parsed && parsed->value(QStringLiteral("code")) == QLatin1String("whatsNew");
        arguments.first() = LaunchLink::withoutWhatsNew(arguments.first());
    }
    // Without arguments this is an empty text, which parses to no keys.
    const QString link = arguments.value(0);

    ApplicationData& data = storage(context()).applicationData();
    if (data.bounceBackData && !_appRunning) {
        // A restart or a resume point left these keys: they win over the link,
        // once the protected store has given back their ticket.
        storage(context()).whenTicketsRead([this] {
            // The data is fetched and tested again, since the wait may have let another launch use
            // up the resume data or start an event.
            ApplicationData& kept = storage(context()).applicationData();
            if (!kept.bounceBackData || _appRunning)
                return;
            // The event gets a map of its own, so later changes to its keys don't reach other
            // holders of the stored map.
            setInvokationParams(std::make_shared<LaunchKeys>(*kept.bounceBackData));
            // Cleared and saved before loading, so the resume data is used once; a load that is
            // refused doesn't come back at the next launch.
            kept.bounceBackData.reset();
            storage(context()).saveApplicationData();
            loadApplication();
        });
        return;
    }

    if (const LaunchKeysPtr& current = invokationParams()) {
        const LaunchKeysPtr parsed = LaunchLink::parse(link);
        // A token link is meant for the event already chosen: the token is passed on and the keys
        // stay as they are.
        if (parsed && parsed->contains(Y_TOKEN)) {
            if (_application)
                _application->dispatchYammerToken(parsed->value(Y_TOKEN));
            return;
        }
        if (!parsed)
            return;
        // Only a link to another event that is also longer than the limit switches. With event
        // "E1" chosen, a second link to "E1" does nothing, whatever its other keys say.
        if (parsed->value(EVENT_PK) != current->value(EVENT_PK) && link.size() > SWITCH_LINK_LENGTH) {
            // A link that would be refused changes nothing of the event that runs.
            const QString address = parsed->value(RPC_URL);
            // Tested before the keys are replaced, because a restart would already have cleared
            // the running event by the time loading refused the address. With nothing running,
            // loading makes the same test itself.
            if (_appRunning && !address.isEmpty() && !shellSettings().isTrustedRemoteAddress(address)) {
                logger().warn("Launch refused: remote calls to {0} are not allowed", QUrl(address).host());
                infra::ApplicationFacade::getInstance()->sendNotification(
                    infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW,
                    std::make_shared<infra::AlertWindowNotificationPayload>(infra::AlertWindowNotificationPayload{
                        .message = RefusedLaunch::message(address), .icon = true, .title = RefusedLaunch::title()}));
                return;
            }
            setInvokationParams(parsed);
            // A running event has to be taken down first, so its successor goes through the resume
            // data; otherwise the new keys load directly.
            if (_appRunning)
                reboot();
            else
                loadApplication();
        }
        return;
    }

    // The launcher is filled before the link is looked at, so it is ready if the link is empty or
    // turns out not to be a launch link.
    if (_restartable) {
        RecentEvents::updateLauncherFromRecents(context(), screens().backDrop());
        loadRecents();
    }
    if (const LaunchKeysPtr parsed = LaunchLink::parse(link)) {
        setInvokationParams(parsed);
        loadApplication();
    }
}

// Starts the event of the current invocation parameters. The ways to start an event all end here,
// so the update and address tests stand before any state changes.
void MobileAccessLayer::loadApplication()
{
    if (checkSetAndReturnForcedUpdate())
        return;
    // Holds its own share of the map, which stays alive when the parameters are cleared below.
    const LaunchKeysPtr keys = invokationParams();
    if (!keys)
        return;
    BackDropI* backDrop = screens().backDrop();

    // Remote calls carry the session ticket: they go only to the platform's
    // own hosts, whatever a link says.
    const QString address = keys->value(RPC_URL);
    // An empty address passes this test, and the endpoint is then set to an empty text.
    if (!address.isEmpty() && !shellSettings().isTrustedRemoteAddress(address)) {
        logger().warn("Launch refused: remote calls to {0} are not allowed", QUrl(address).host());
        // With the keys cleared, the next link counts as a fresh launch and not as a switch away
        // from the refused event.
        setInvokationParams(nullptr);
        if (backDrop)
            backDrop->showRefusedRemoteAddress(address);
        return;
    }

    // Set only after the tests have passed, because from here on new links are treated as a switch
    // from a running event.
    _appRunning = true;
    rpcUrl() = keys->value(RPC_URL);
    uniqueID = keys->value(EVENT_PK);
    // Stores the same map the event uses, so keys added while it runs are part of the next save.
    storage(context()).applicationData().lastInvokeParams = keys;
    storage(context()).saveApplicationData();

    if (_restartable) {
        if (backDrop && backDrop->view())
            backDrop->view()->hide();
        RecentEvents::addRecent(context(), keys, backDrop);
        injectUI();
    }
    // Each run starts from no captions, as a new process does: an event
    // reloaded in another language keeps none of the old one's texts (a key
    // its dictionary lacks shows its default).
    infra::CaptionDictionary::instance().clear();
    // Comes after the endpoint, the stored keys, the frame and the cleared captions, so the
    // application starts with all of them in place.
    if (_application)
        _application->startup(keys);
    if (_restartable)
        setPreLoaderVisibile(true);
}

// Creates the application's frame and places it in the container widget. Without an application or
// a frame, nothing is changed.
void MobileAccessLayer::injectUI()
{
    if (!_application)
        return;
    MobileApplicationInterface* frame = _application->createApplicationInstance();
    if (!frame)
        return;
    frame->setCreationDeferred(true);
    QWidget* view = frame->frameView();
    QWidget* holder = screens().appContainer();
    if (view && holder) {
        // A layout sizes the view and keeps it fitted; without one, the view takes the container's
        // size once.
        if (QLayout* layout = holder->layout()) {
            layout->addWidget(view);
        } else {
            view->setParent(holder);
            view->resize(holder->size());
        }
        // Needed because Qt hides a widget when its parent changes.
        view->show();
    }
    setContainer(frame);
}

// Takes the event down and returns to the launcher. The running flag falls first and the
// invocation parameters are cleared further on; both are needed before another launch can start
// afresh.
void MobileAccessLayer::clearApplication()
{
    _appRunning = false;
    if (_application)
        _application->clearApplication();
    infra::ApplicationFacade::getInstance()->resetFacade();

    BackDropI* backDrop = screens().backDrop();
    // Only direct children are taken, since each carries its own descendants along. Removing them
    // at once leaves the container empty for a frame that a restart adds in the same pass.
    if (QWidget* holder = screens().appContainer()) {
        // Taken out at once, deleted once the current event is handled.
        for (QWidget* child : holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            child->hide();
            child->setParent(nullptr);
            child->deleteLater();
        }
    }
    if (backDrop && backDrop->view())
        backDrop->view()->show();
    setPreLoaderVisibile(false);
    setInvokationParams(nullptr);
    // The list is emptied here and filled again below from the stored recents.
    if (backDrop)
        backDrop->setRecents({});
    if (_application)
        _application->removeAllPopups();
    RecentEvents::updateLauncherFromRecents(context(), screens().backDrop());
    loadRecents();
    if (isPhone() && _application)
        _application->lockPortrait();
}

void MobileAccessLayer::removeTicketFromRecent()
{
    // The tickets must be set aside before the call below removes them from the stored entries.
    // This is done only when restarting in place, the one mode in which a recent event can be
    // reopened here.
    if (shellSettings().restartsInPlace) {
        for (const LaunchKeysPtr& entry : RecentEvents::recentEvents(context()))
            if (entry)
                launchKeys().keepLoggedOutTicket(*entry);
    }
    RecentEvents::removeTicketFromRecent(context());
}

// Reopens a recent event within the running process. False means that nothing was done; true also
// covers a request that was dropped because an event runs or another reopening is waiting.
bool MobileAccessLayer::reopenRecent(const LaunchKeysPtr& record)
{
    if (!record || !shellSettings().restartsInPlace)
        return false;
    if (_appRunning || _reopening)
        return true;
    // A copy: the stored entry keeps its blank ticket until the load stores
    // the keys anew. The kept ticket goes back only to its own event and address.
    auto keys = std::make_shared<LaunchKeys>(*record);
    // A ticket still in the entry is used as it is; only a blank one is replaced by the one kept
    // at logout.
    if (keys->value(TICKET).isEmpty()) {
        const QString kept = launchKeys().loggedOutTicket(*keys);
        if (!kept.isEmpty())
            keys->insert(TICKET, kept);
    }
    // Set before the version is asked for: if the answer came at once, setting it afterwards would
    // leave it on and block later requests.
    _reopening = true;
    getVersion([this, keys](const VersionAnswer& answer) {
        _reopening = false;
        _versionCheck->takeConfiguration(answer);
        // Tested again, because a launch link may have started an event while the answer was
        // pending.
        if (_appRunning || checkSetAndReturnForcedUpdate())
            return;
        setInvokationParams(keys);
        loadApplication();
    });
    return true;
}

QString MobileAccessLayer::applicationPath() const { return _application ? _application->appPath() : QString(); }

// Picks the reload page by the application's path. Any other path, or no application, gives an
// empty text, and the restart then opens no page.
QString MobileAccessLayer::reloadPage() const
{
    const QString path = applicationPath();
    if (path == QLatin1String("attendee"))
        return QStringLiteral("/reloadVX.html?rand=");
    if (path == QLatin1String("webcast"))
        return QStringLiteral("/reloadIQW.html?rand=");
    if (path == QLatin1String("quessa"))
        return QStringLiteral("/reloadQS.html?rand=");
    return {};
}

// Stores the current keys as resume data and then restarts, either within the process or through a
// reload page and an exit. The save comes first because both ways rely on the stored keys.
void MobileAccessLayer::reboot()
{
    storage(context()).applicationData().bounceBackData = invokationParams();
    storage(context()).saveApplicationData();
    if (shellSettings().restartsInPlace) {
        // After the notification that asked for it: its sender goes with the frame.
        platform::runtime::scheduler().callLater([this] { restartInPlace(); });
        return;
    }
    _exitFlag = true;
    const QString page = reloadPage();
    if (page.isEmpty())
        return;
    // The random number gives each request a different address. Fixed notation with sixteen
    // decimals keeps exponents out of it.
    const double random = QRandomGenerator::global()->generateDouble();
    infra::NavigateToURL::call(shellSettings().webHost + page + QString::number(random, 'f', 16),
                               QStringLiteral("_new"));
}

void MobileAccessLayer::restartInPlace()
{
    // This runs later than the request, so the resume data may already be gone; without it,
    // clearing would end the event with nothing to reopen.
    if (!storage(context()).applicationData().bounceBackData)
        return;
    // Clearing must come first: the launch handler takes the resume data only while no event runs.
    // The invocation parameters are dropped here, but the resume data still holds the map.
    clearApplication();
    // What the next launch would do: the resume data wins over any link.
    invokeHandler(platform::runtime::LaunchEvent{});
}

// Records the current place as the resume point. The location goes into the event's own map, so it
// also shows in the last launch keys, which share that map.
void MobileAccessLayer::saveState(const infra::ChangeLocationPayload& location)
{
    const LaunchKeysPtr& keys = invokationParams();
    if (!keys)
        return;
    keys->insert(QStringLiteral("locationPK"), location.locationPK);
    keys->insert(QStringLiteral("locationType"), location.locationType);
    keys->insert(QStringLiteral("nodeId"), platform::amf::numberText(location.nodeId));
    storage(context()).applicationData().bounceBackData = keys;
    storage(context()).saveApplicationData();
}

void MobileAccessLayer::showLogger()
{
    QWidget* view = screens().loggingView();
    if (!_application || !view)
        return;
    // Hidden first, so that a logger already open is closed before it is shown again.
    _application->hideLoggerPopup(view);
    _application->showLoggerPopup(view);
}

void MobileAccessLayer::hideLogger()
{
    if (QWidget* view = screens().loggingView(); _application && view)
        _application->hideLoggerPopup(view);
}

// --- Remote configuration -----------------------------------------------------

QString MobileAccessLayer::appName() const
{
    return _application ? _application->appName() : QString();
}

// Host and application name are read at the time of the call. Callers put everything that depends
// on the version into the callback, as the answer may come later.
void MobileAccessLayer::getVersion(std::function<void(const VersionAnswer&)> done)
{
    _versionCheck->getVersion(shellSettings().webHost, appName(), std::move(done));
}

// --- Busy indicator -------------------------------------------------------------

void MobileAccessLayer::setBusyCursor()
{
    platform::runtime::BusyIndicator::instance().setBusyCursor();
}

void MobileAccessLayer::removeBusyCursor(bool force)
{
    platform::runtime::BusyIndicator::instance().removeBusyCursor(force);
}

// Puts the layer back to its starting values. The context object and the life cycle callbacks of
// the constructor stay, so what the context holds is reset piece by piece.
void MobileAccessLayer::reset()
{
    rpcUrl() = QString();
    uniqueID.clear();
    jSessionID().clear();
    webViewVisible = false;
    videoItemPlaying = false;
    autoOpenWhatsNew = false;
    _application = nullptr;
    _restartable = true;
    _prequisitesMet = false;
    _appRunning = false;
    _exitFlag = false;
    _reopening = false;
    screens().reset();
    // Bound again after the screens have been reset, so the indicator keeps a view to show on.
    bindBusyIndicator();
    launchKeys().reset();
    _versionCheck->reset();
    _timers->reset();
    StorageManager::resetInstance(context());
}

} // namespace vx::mobile
