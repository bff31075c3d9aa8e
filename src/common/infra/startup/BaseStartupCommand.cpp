/*
 * Runs the client session's life cycle: it answers notifications with start-up, reconnecting,
 * log-off and the windows for failures. START_UP binds the commands and registers the basic
 * proxies; the dictionary reply later triggers the proxy, command and mediator passes, after which
 * the message queue is switched on. A lost queue goes through retryReconnect and reconnect to the
 * connection stub, whose answers come back to the reconnectHandle methods and either restore the
 * queue or plan a further attempt. The reconnect delays and the mark of an ended start-up are kept
 * in statics, because they must survive the single command instance.
 */
#include "common/infra/startup/BaseStartupCommand.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/control/StartUpPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/EntityPK.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MessagesQueueProxyI.h"
#include "common/infra/model/interfaces/PendingChangeLocationInterface.h"
#include "common/infra/model/proxies/ApplicationUnloadedProxy.h"
#include "common/infra/model/proxies/BaseRemoteProxy.h"
#include "common/infra/model/proxies/CheckListProxy.h"
#include "common/infra/model/proxies/ExternalInterfaceProxy.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/multiLang/MultiLangCommand.h"
#include "common/warnings/WarningsNotificationNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Component.h"
#include "proxy/flashproxy/features/exhibition/impl/ExhibitionServiceProxy.h"
#include "proxy/flashproxy/features/helper/impl/FlashClientConnectionProxy.h"
#include "proxy/flashproxy/features/helper/pub/ConnectionRecords.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <QIcon>
#include <QWidget>
#include <algorithm>

namespace vx::infra {

using platform::mvc::CommandClass;
using platform::mvc::Notification;
using Names = InfraControlNotificationNames;
using ModelNames = InfraModelNotificationNames;
using common::warnings::WarningsNotificationNames;

namespace {

// Reconnect attempts outlive the command instances that make them: every
// QUEUE_CONNECTION_LOST runs a new instance. A failed attempt (declared
// failure, or a transport failure that comes back as QUEUE_CONNECTION_LOST)
// used to start the next one at once, hammering a server that is down;
// instead the next attempt waits, 1 s, 2 s, 4 s ... up to 30 s, and a
// success starts the delays over.
struct ReconnectBackOff {
    // Taken as the wait by retryReconnect, which doubles it for the attempt after. With the values
    // 1 s and 30 s it runs 0, 1000, 2000, 4000, 8000, 16000, 30000 and stays there.
    int nextDelay = 0;             // ms; 0: the next attempt goes at once
    // The number behind the pointer is never read; only whether the pointer is set counts.
    std::shared_ptr<int> pending;  // alive while an attempt waits for its delay
};

// The static is made on first use and shared by all command instances. The reference lets callers
// change the state in place.
ReconnectBackOff& backOff()
{
    static ReconnectBackOff state;
    return state;
}

// The facade whose start-up a failed call ended with the restart dialog: the
// calls that failed with it open no soft-error windows over that dialog. A
// new start-up, or a new facade, begins afresh.
std::weak_ptr<const void>& startUpEndedIn()
{
    // Held weakly so that this mark does not keep a finished facade alive; once the facade is
    // gone, lock() gives null and the mark no longer matches anything.
    static std::weak_ptr<const void> facade;
    return facade;
}

QString tr(const QString& key, const QString& defaultText, const QVariantList& params = {})
{
    return CaptionDictionary::instance().translate(key, defaultText, params);
}

} // namespace

// While an attempt is waiting this already gives the delay after it: during the 1000 ms wait it
// returns 2000.
int BaseStartupCommand::nextReconnectDelay()
{
    return backOff().nextDelay;
}

// True from the moment retryReconnect plans a delayed attempt until that attempt starts or the
// back-off is reset. An attempt that has gone out and awaits its answer does not count.
bool BaseStartupCommand::reconnectPending()
{
    return backOff().pending != nullptr;
}

// Replaces both fields together, so that the next loss is tried at once and is not turned away
// because of an older waiting attempt.
void BaseStartupCommand::resetReconnectBackOff()
{
    backOff() = ReconnectBackOff{};
}

void BaseStartupCommand::execute(const Notification& notification)
{
    using Self = BaseStartupCommand;
    // Built once, at the first execute, and shared from then on. It holds member pointers and no
    // instance, which is why dispatch is handed *this. A name added here must also be registered
    // in bindCommands, or its notification does not reach this class through the facade.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::START_UP, &Self::startUp)
            .on({Names::DISCONNECT, Names::USER_INACTIVE}, &Self::logoff) // the inactivity time is not needed
            .on(ModelNames::QUEUE_CONNECTION_LOST, &Self::retryReconnect)
            .on({ModelNames::QUEUE_DOES_NOT_PING, ModelNames::QUEUE_CANNOT_INIT}, &Self::restartDialog)
            .on(Names::RESTART_APPLICATION, &Self::restart)
            .on(Names::RESTART_DIALOG_CLOSED, &Self::restartDialogClosed)
            .on(ModelNames::GENERAL_ERROR, &Self::generalError)
            .on(ModelNames::SOFT_ERROR, &Self::softError)
            .on(ModelNames::NOT_AUTHORIZED_ERROR, &Self::notAuthorized)
            .on(Names::SEND_TO_REGISTER, &Self::sendToRegister)
            .on(Names::CHANGE_POLLING_INTERVAL, &Self::changePollingInterval)
            .on(ModelNames::DUPLICATE_SESSION_DETECTED, &Self::duplicateSession)
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    // A handler that throws, as startUp does for a missing payload, ends here as a log line, and
    // the sender of the notification does not see the exception. Work that runs later from the
    // scheduler is outside this block and needs its own.
    try {
        table.dispatch(*this, notification);
    } catch (const std::exception& error) {
        logger().error(QStringLiteral("{0} failed: {1}"), notification.getName(), QString::fromUtf8(error.what()));
    }
}

// ---- start-up ---------------------------------------------------------------

void BaseStartupCommand::startUp(const std::shared_ptr<StartUpNotificationPayload>& payload)
{
    // Checked before anything is stored or bound, so a bad START_UP leaves the facade as it was.
    if (!payload)
        throw std::invalid_argument("START_UP without a payload");
    // Kept for later steps: the two classes are used by bindCommands, the frame by
    // registerMediatorsWhenCreated once the dictionary is there. The dictionary reply therefore
    // has to reach this same instance; one without a frame would register its mediators without
    // waiting.
    _frame = payload->uiComponent;
    _initAllCommandClass = payload->initAllCommandClass;
    _popupCommandClass = payload->popupCommandClass;
    // Both states outlive the command, so a start-up must clear them. A mark left from an earlier
    // attempt on the same facade would make softError only log its failures, and an old delay
    // would hold back the first reconnect.
    startUpEndedIn().reset();
    resetReconnectBackOff();
    bindCommands();
    registerInfrastructureProxies();
}

// Binds the names that execute knows to the class given by ownClass(). START_UP is not among them,
// since it has already arrived when this runs.
void BaseStartupCommand::bindCommands()
{
    const auto f = facade();
    const CommandClass own = ownClass();
    for (const QString& name :
         QStringList{Names::DISCONNECT, ModelNames::QUEUE_CONNECTION_LOST, ModelNames::QUEUE_DOES_NOT_PING,
          ModelNames::QUEUE_CANNOT_INIT, ModelNames::GENERAL_ERROR, ModelNames::SOFT_ERROR, Names::USER_INACTIVE,
          ModelNames::NOT_AUTHORIZED_ERROR, Names::SEND_TO_REGISTER, Names::RESTART_APPLICATION,
          Names::RESTART_DIALOG_CLOSED, Names::CHANGE_POLLING_INTERVAL})
        f->registerCommand(name, own);
    // These passes are sent by loadDictionary, so they must be bound before the dictionary reply
    // comes.
    for (const QString& name : QStringList{Names::REGISTER_PROXIES, Names::REGISTER_COMMANDS, Names::REGISTER_MEDIATORS})
        f->registerCommand(name, _initAllCommandClass);
    f->registerCommand(ModelNames::DUPLICATE_SESSION_DETECTED, own);

    // The popup class is optional. It is created here just once, to let it register its own
    // commands, and is not itself bound to a name.
    if (!_popupCommandClass.isNull()) {
        const auto popup = std::dynamic_pointer_cast<CreationCommandI>(_popupCommandClass.create());
        // A class of another type stops the start-up at this point: the names above are bound
        // already, but the multi-language command and the infrastructure proxies are not
        // registered.
        if (!popup)
            throw std::invalid_argument("the popup command is no creation command");
        // The popup command needs the facade before it can register anything there.
        popup->initializeNotifier(f);
        popup->registerCommands();
    }
    f->registerCommand(Names::OPEN_MULTI_LANGUAGE_WINDOW, CommandClass::of<common::multiLang::MultiLangCommand>());
}

// A proxy that the facade already holds is kept with its state, so this may run again on the same
// facade.
void BaseStartupCommand::registerInfrastructureProxies()
{
    const auto f = facade();
    if (!f->hasProxy(InfraModelProxiesNames::CHECK_LIST_PROXY))
        f->registerProxy(std::make_shared<CheckListProxy>());
    if (!f->hasProxy(ExternalInterfaceProxy::NAME))
        f->registerProxy(std::make_shared<ExternalInterfaceProxy>());
    // Called for its side effect: the accessor registers the proxy when it is missing, and the
    // result is not needed here.
    applicationUnloadedProxy();
    // Before the queue exists, so the connection stub never takes pushed messages.
    connectionStub();
}

// ---- accessors --------------------------------------------------------------

std::shared_ptr<flashproxy::helper::FlashClientConnectionInterface> BaseStartupCommand::connectionStub()
{
    // Registered at the first request, so callers need not care who asks first. Later requests
    // reach the same proxy through its interface.
    const auto f = facade();
    const QString& name = InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY;
    if (!f->hasProxy(name))
        f->registerProxy(std::make_shared<flashproxy::helper::FlashClientConnectionProxy>());
    return f->retrieveProxyAs<flashproxy::helper::FlashClientConnectionInterface>(name);
}

std::shared_ptr<flashproxy::exhibition::ExhibitionServiceInterface> BaseStartupCommand::exhibitionStub()
{
    const auto f = facade();
    const QString& name = InfraModelProxiesNames::EXHIBITION_PROXY;
    if (!f->hasProxy(name))
        f->registerProxy(std::make_shared<flashproxy::exhibition::ExhibitionServiceProxy>());
    return f->retrieveProxyAs<flashproxy::exhibition::ExhibitionServiceInterface>(name);
}

std::shared_ptr<ApplicationUnloadedProxyI> BaseStartupCommand::applicationUnloadedProxy()
{
    const auto f = facade();
    const QString& name = InfraModelProxiesNames::APPLICATION_UNLOADED_PROXY;
    if (!f->hasProxy(name))
        f->registerProxy(std::make_shared<ApplicationUnloadedProxy>());
    return f->retrieveProxyAs<ApplicationUnloadedProxyI>(name);
}

// Unlike the stub accessors, this one creates nothing. There may be no queue yet, so callers test
// the result before they use it.
std::shared_ptr<MessagesQueueProxyI> BaseStartupCommand::messagesQueueProxy() const
{
    return facade()->retrieveProxyAs<MessagesQueueProxyI>(InfraModelProxiesNames::MESSAGE_QUEUE_PROXY);
}

// Reads the main application proxy through its pending-location interface. The result may be null,
// and both callers check for that.
std::shared_ptr<PendingChangeLocationInterface> BaseStartupCommand::pendingLocation() const
{
    return facade()->retrieveProxyAs<PendingChangeLocationInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
}

// ---- dictionary and registration passes -------------------------------------

void BaseStartupCommand::getDictionaryHandleReturn(const QList<platform::amf::Value>& result)
{
    loadDictionary(result);
}

void BaseStartupCommand::getDictionaryWithSpecificLocaleHandleReturn(const QList<platform::amf::Value>& result)
{
    loadDictionary(result);
}

// Both dictionary replies end here. The captions are loaded before the passes go out, so that
// whatever the passes create can already look up its texts.
void BaseStartupCommand::loadDictionary(const QList<platform::amf::Value>& entries)
{
    QList<CaptionEntry> captions;
    captions.reserve(entries.size());
    for (const platform::amf::Value& entry : entries) {
        // Entries have no class of their own: two properties read by name.
        if (const auto object = entry.object()) {
            const platform::amf::Value key = object->member(QStringLiteral("key"));
            const platform::amf::Value value = object->member(QStringLiteral("value"));
            // A missing key or value becomes an empty text instead of being converted from null.
            // Entries that are no objects are skipped, so the list may be shorter than the reply.
            captions.append({key.isNull() ? QString() : key.toString(), value.isNull() ? QString() : value.toString()});
        }
    }
    CaptionDictionary::instance().loadDictionary(captions);

    // The order matters: proxies come first, then commands, and the mediators last, since these
    // may have to wait for the frame.
    sendNotification(Names::REGISTER_PROXIES);
    logger().debug(QStringLiteral("registered proxies"));
    sendNotification(Names::REGISTER_COMMANDS);
    logger().debug(QStringLiteral("registered Commands"));
    registerMediatorsWhenCreated();
}

void BaseStartupCommand::registerMediatorsWhenCreated()
{
    // The shared pointer is captured below and keeps this command alive until the frame reports
    // its content, which may be long after execute has returned. The instance must itself be owned
    // by a shared_ptr.
    const auto self = std::static_pointer_cast<BaseStartupCommand>(shared_from_this());
    // The queue is switched on last, so that polling begins with the mediators in place. Without a
    // queue only the mediators are registered.
    const auto finish = [self] {
        self->sendNotification(Names::REGISTER_MEDIATORS, QPointer<QWidget>(self->_frame));
        self->logger().debug(QStringLiteral("registered mediators"));
        if (const auto queue = self->messagesQueueProxy()) {
            queue->switchOn();
            self->logger().debug(QStringLiteral("queue switched on"));
        }
    };
    // The cast gives null for a missing frame as well as for a widget that is no Component; both
    // take the immediate path below.
    auto* frame = qobject_cast<platform::ui::Component*>(_frame.data());
    // A frame without deferred content, or one that has made it already,
    // reports nothing more: go on at once.
    if (!frame || frame->isCreationComplete()) {
        finish();
        return;
    }
    // The listener has to remove itself, but its id is known only after addEventListener returns.
    // The lambda therefore shares a cell that starts at 0 and is filled by the assignment.
    auto id = std::make_shared<platform::ui::ListenerId>(0);
    *id = frame->addEventListener(QString::fromLatin1(platform::ui::Component::CREATION_COMPLETE), frame,
                                  [frame, id, finish](platform::ui::Event&) {
                                      // Removed at the first event, so that a second one cannot
                                      // register the mediators again.
                                      frame->removeEventListener(*id);
                                      finish();
                                  });
    // Comes after the listener is added: content created during this call would otherwise be
    // reported to nobody and finish would never run.
    frame->initialize();
}

// ---- reconnect --------------------------------------------------------------

void BaseStartupCommand::retryReconnect()
{
    // Traced from a fresh state: the first loss finds 0 and calls reconnect at once, which raises
    // the delay to 1000. The next failure waits 1000 ms and stores 2000, the one after waits 2000
    // ms and stores 4000. From 16000 the doubled 32000 is cut to 30000. Further losses during a
    // wait change nothing, so they neither add attempts nor lengthen the delay.
    ReconnectBackOff& state = backOff();
    if (state.pending)
        return; // an attempt is already waiting
    if (state.nextDelay == 0) {
        reconnect();
        return;
    }
    const int delay = state.nextDelay;
    state.nextDelay = std::min(delay * 2, MAX_RECONNECT_DELAY);
    state.pending = std::make_shared<int>(0);
    // Keeps the command alive through the delay; the notification that started it will long be
    // finished.
    const auto self = std::static_pointer_cast<BaseStartupCommand>(shared_from_this());
    platform::runtime::scheduler().singleShot(
        delay,
        [self] {
            // Must come before reconnect. If that attempt fails and returns to retryReconnect
            // while the mark is still set, it would be taken for one that is waiting, and no
            // further attempt would follow.
            backOff().pending.reset();
            // This runs from the scheduler, where the catch in execute does not reach.
            try {
                self->reconnect();
            } catch (const std::exception& error) {
                self->logger().error(QStringLiteral("reconnect failed: {0}"), QString::fromUtf8(error.what()));
            }
        },
        state.pending);
}

void BaseStartupCommand::reconnect()
{
    logger().info(QStringLiteral("starting reconnection procedure"));
    const auto queue = messagesQueueProxy();
    // Without a queue there is nothing to restore. The delay is left untouched, so such a call
    // does not count as an attempt.
    if (!queue) {
        logger().info(QStringLiteral("messagesQueueProxy is NULL!"));
        return;
    }
    // First a point in time, then turned into an age in milliseconds: a last send at 100000 with
    // the clock at 112000 gives 12000. A value of 0 or less is passed on as 0, not as the whole
    // clock reading.
    double sinceLastPoll = queue->lastSuccessfulSend();
    if (sinceLastPoll > 0)
        sinceLastPoll = double(platform::runtime::scheduler().currentTimeMs()) - sinceLastPoll;
    else
        sinceLastPoll = 0;
    queue->disconnect();

    const auto vars = flashVarsProxy();
    // Without session variables the server still gets a window record, only without values from
    // them.
    auto userWindow = vars ? vars->generatedUserWindowFTDO() : std::make_shared<flashproxy::helper::UserWindowFDTO>();
    // A location the attendee was heading for replaces the one from the session variables. The
    // sub-location is taken along even when empty, so that the two always belong together.
    if (const auto pending = pendingLocation(); pending && !pending->locationPK().isEmpty()) {
        userWindow->locationPK = pending->locationPK();
        userWindow->subLocationPK = pending->subLocationPK();
    }
    // From here on a failure waits before the next attempt.
    if (backOff().nextDelay == 0)
        backOff().nextDelay = FIRST_RECONNECT_DELAY;
    // The answer arrives at one of the reconnectHandle methods below. The delay is raised before
    // this call, so a failure handled while the call is still running would also wait.
    connectionStub()->reconnect(handlerOf<flashproxy::helper::ReconnectHandlerInterface>(this), userWindow,
                                sinceLastPoll);
}

void BaseStartupCommand::reconnectHandleReturn(const std::shared_ptr<flashproxy::InitInfo>& result)
{
    logger().info(QStringLiteral("reconnectHandleReturn - reconnecting To server"));
    // The next loss is a new incident and is tried at once again.
    resetReconnectBackOff();
    if (const auto queue = messagesQueueProxy()) {
        // The queue gets the destination named by the new connection before it is switched on. A
        // missing result gives an empty name.
        queue->connect(result ? result->destinationName : QString());
        queue->switchOn();
    }
    sendNotification(Names::RECOVER_FROM_DISCONNECTION);
    applicationUnloadedProxy()->setAlreadyDisconnected(false);
    // A partial reconnect restores the queue like a full one but shows the medium warning. A
    // missing result counts as a full reconnect.
    if (result && result->partialReconnect) {
        logger().error(QStringLiteral("partial connection"));
        sendNotification(WarningsNotificationNames::SHOW_MEDIUM_WARNING);
    } else {
        sendNotification(WarningsNotificationNames::REVERT_TO_MEDIUM_WARNING);
    }
}

void BaseStartupCommand::reconnectHandleReconnectFailureException(
    const std::shared_ptr<flashproxy::ReconnectFailureException>&)
{
    // The delay was raised by reconnect before the call went out, so this normally plans a waiting
    // attempt and does not call the server again straight away.
    retryReconnect();
    sendNotification(WarningsNotificationNames::SHOW_HIGH_WARNING);
}

void BaseStartupCommand::reconnectHandleUserBlockedException(
    const std::shared_ptr<flashproxy::UserBlockedException>& exception)
{
    // A blocked user is not retried: the delays are cleared and the page the server named replaces
    // the application. Without an exception object the address is built from an empty page.
    resetReconnectBackOff();
    NavigateToURL::call(addDynamicUrl(exception ? exception->forwardPage : QString()), QStringLiteral("_self"));
}

// ---- log-off ----------------------------------------------------------------

void BaseStartupCommand::logoff()
{
    // Two empty texts, not nulls: the server reads them as "no log-out page".
    connectionStub()->logoff(handlerOf<flashproxy::helper::LogoffHandlerInterface>(this), QStringLiteral(""),
                             QStringLiteral(""));
}

void BaseStartupCommand::logoffHandleReturn(const QString& result)
{
    const auto vars = flashVarsProxy();
    // Built before the session variables go with the facade.
    const QString address = (vars ? vars->kestrovaDynamicURL() : QString()) + result;
    // The queue and the unload proxy are reached through the facade, so both are dealt with before
    // clearApplication. After that only the local address is used.
    if (const auto queue = messagesQueueProxy())
        queue->disconnect();
    applicationUnloadedProxy()->setAlreadyDisconnected(true);
    // The back-off belongs to the process, not to the facade; left alone, it would delay the first
    // reconnect of a later session.
    resetReconnectBackOff();
    mobile::MobileAccessLayer::manager().clearApplication();
    // Unchanged: the log-out page must get its address as the server made it.
    platform::runtime::AddressGate::open(address, QStringLiteral("_parent"));
}

// ---- windows ----------------------------------------------------------------

bool BaseStartupCommand::isStartUpCall(const SoftErrorPayload& failed) const
{
    // A method counts only together with its own destination: getDictionary sent to the connection
    // service is no start-up call.
    static const QStringList signIn{QStringLiteral("initMobileClientWithDetection"),
                                    QStringLiteral("initMobileClient")};
    static const QStringList venue{QStringLiteral("getSupportedLocales"), QStringLiteral("getDictionary"),
                                   QStringLiteral("getDictionaryWithSpecificLocale"),
                                   QStringLiteral("initializeTrov")};
    const auto destinationOf = [this](const QString& proxyName) {
        // A proxy that is not registered gives an empty destination. That is why a failure without
        // a destination is turned away below; it would otherwise match a missing proxy.
        const auto stub = facade()->retrieveProxyAs<BaseRemoteProxy>(proxyName);
        return stub ? stub->destination() : QString();
    };
    const QString& destination = failed.destination;
    if (destination.isEmpty())
        return false;
    if (destination == destinationOf(InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY))
        return signIn.contains(failed.methodName);
    if (destination == destinationOf(InfraModelProxiesNames::EXHIBITION_PROXY))
        return venue.contains(failed.methodName);
    return false;
}

bool BaseStartupCommand::isFirstLocationCall(const SoftErrorPayload& failed) const
{
    // Once a location is shown a failed call leaves the attendee where they are.
    const auto pending = pendingLocation();
    // Without the main application proxy it cannot be told whether a location is shown, so the
    // failure is treated as an ordinary one.
    if (!pending || !pending->locationPK().isEmpty() || failed.destination.isEmpty())
        return false;
    const auto destinationOf = [this](const QString& proxyName) {
        const auto stub = facade()->retrieveProxyAs<BaseRemoteProxy>(proxyName);
        return stub ? stub->destination() : QString();
    };
    // Matches by prefix, so any location method whose name begins with goTo counts, with upper and
    // lower case told apart.
    if (failed.destination == destinationOf(InfraModelProxiesNames::LOCATION_PROXY))
        return failed.methodName == QStringLiteral("getLocationDesign") || failed.methodName.startsWith(u"goTo");
    if (failed.destination == destinationOf(InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
        return failed.methodName == QStringLiteral("getVenueStructure");
    return false;
}

// A failure ends in one of three ways: it is only logged because the start-up has already ended,
// it is taken over as a failed start-up or first location, or it opens an information window. A
// missing payload goes straight to the window with the general text.
void BaseStartupCommand::softError(const std::shared_ptr<SoftErrorPayload>& payload)
{
    QString text;
    if (payload) {
        const QString call = payload->destination + u'.' + payload->methodName;
        // The null test comes first, so that an expired or unset mark does not match a facade that
        // is null as well.
        if (const auto ended = startUpEndedIn().lock(); ended && ended == facade()) {
            // Sent with the call that ended the start-up; the restart dialog says it all.
            logger().warn(QStringLiteral("{0} failed too"), call);
            return;
        }
        // Each handler is asked only for its own kind of call, and its result says whether it took
        // the failure over. On false the next check follows, and in the end the ordinary window.
        if ((isStartUpCall(*payload) && startUpCallFailed(call))
            || (isFirstLocationCall(*payload) && firstLocationCallFailed(call))) {
            // Set only after a handler took the failure, so that later failures on this facade
            // stop at the check above.
            startUpEndedIn() = facade();
            return;
        }
        // Captions can be given per call: destination "svc" and method "load" look up
        // common.soft.errors.svc.load. The default is left empty so that a missing caption is
        // noticed below and replaced by the general text.
        const QString key = QStringLiteral("common.soft.errors.") + payload->destination + u'.' + payload->methodName;
        text = tr(key, QString());
    }
    if (text.isEmpty())
        text = tr(QStringLiteral("common.soft.errors.default"),
                  QStringLiteral("Your last action did not succeed.\nPlease try again later."));
    createInfoWindow(text, QString(), true, QString(), false);
}

// The exception's content is not used; the dialog is the same for each refused operation.
void BaseStartupCommand::notAuthorized(const std::shared_ptr<flashproxy::OperationNotAuthorizedException>&)
{
    openNotAuthorizedDialog();
}

void BaseStartupCommand::openNotAuthorizedDialog()
{
    const QString content = tr(QStringLiteral("common.infra.not.authorized.content"),
                               QStringLiteral("This area is reserved for registered visitors only.\nTo enjoy all of "
                                              "Halvoria features, register now."));
    QList<DialogWindowButtonObject> buttons;
    // The button carries SEND_TO_REGISTER, which bindCommands has bound to this class, so the
    // choice comes back through execute to sendToRegister.
    buttons.append(DialogWindowButtonObject(
        QIcon(), tr(QStringLiteral("common.infra.not.authorized.register.now"), QStringLiteral("Register Now")),
        Names::SEND_TO_REGISTER));
    buttons.append(DialogWindowButtonObject(
        QIcon(), tr(QStringLiteral("common.infra.not.authorized.cancel"), QStringLiteral("Cancel")), QString()));
    sendNotification(Names::OPEN_DIALOG_WINDOW,
                     std::make_shared<DialogWindowNotificationPayload>(content, QString(), buttons, 300, -1, -1, -1,
                                                                       NOT_AUTHORIZED_UNIQUE_NAME));
}

void BaseStartupCommand::duplicateSession()
{
    BaseConfirmationWindowData data(
        tr(QStringLiteral("common.infra.communication.error"), QStringLiteral("Communication Error")),
        tr(QStringLiteral("common.infra.duplicate.session"),
           QStringLiteral("A Duplicate session issue occured.\nPlease logout and try again.")),
        tr(QStringLiteral("common.infra.logout"), QStringLiteral("Logout")), QString());
    // The window carries a DISCONNECT notification, and execute routes that name to logoff, so the
    // log-out takes the same path as an ordinary one.
    sendNotification(Names::OPEN_CONFIRMATION_WINDOW,
                     std::make_shared<ConfirmationWindowNotificationPayload>(Notification(Names::DISCONNECT),
                                                                             EntityPK(globalPK()), data));
}

void BaseStartupCommand::changePollingInterval(double milliseconds)
{
    const auto queue = messagesQueueProxy();
    // The interval is dropped, not remembered: a queue registered later does not learn of it.
    if (!queue)
        return;
    // The conversion cuts off fractions, so 1500.9 becomes 1500.
    queue->setPollingInterval(qint64(milliseconds));
}

} // namespace vx::infra
