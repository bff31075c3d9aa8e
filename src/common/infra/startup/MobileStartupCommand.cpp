/*
 * Carries a mobile session from the launch keys to the first dictionary request, and takes it down
 * again when the start-up or the session breaks. Both sign-in replies meet in connected(), which
 * registers the session, init and queue proxies in the facade before anything reads them, then
 * asks for the dictionary directly or by way of the supported locales. Failures split on whether
 * the start-up screen is still visible: before that point they end in the restart dialog or the
 * log-in page, later they are mostly left to the base class. The paths that leave the application
 * share an order: read what is still needed, reset the reconnect delays, clear the application,
 * and only then navigate.
 */
#include "common/infra/startup/MobileStartupCommand.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/control/StartUpPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/PendingChangeLocationInterface.h"
#include "common/infra/model/interfaces/TrovInitDataProxyInterface.h"
#include "common/infra/model/interfaces/ApplicationUnloadedProxyI.h"
#include "common/infra/model/interfaces/MessagesQueueProxyI.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/model/proxies/InitInfoProxy.h"
#include "common/infra/model/proxies/MessagesQueueProxy.h"
#include "common/infra/model/utils/logging/ServerLoggingTarget.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/utils/StringUtils.h"
#include "mobile/infra/DeviceFacts.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellLaunchKeys.h"
#include "mobile/infra/ShellScreens.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/WholesaleProxy.h"
#include "platform/amf/NumberText.h"
#include "platform/mvc/Facade.h"
#include "platform/store/LocalStore.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/common/CommonRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterface.h"
#include "proxy/flashproxy/features/helper/pub/FlashClientConnectionInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <QIcon>
#include <QUrl>
#include <cmath>

namespace vx::infra {

using platform::mvc::CommandClass;
using platform::mvc::Notification;
using Names = InfraControlNotificationNames;

namespace {

QString tr(const QString& key, const QString& defaultText, const QVariantList& params = {})
{
    return CaptionDictionary::instance().translate(key, defaultText, params);
}

// An unset number leaves its query value empty.
QString queryNumber(double value)
{
    return std::isnan(value) ? QString() : platform::amf::numberText(value);
}

// NaN and infinities become 0, and fractions are cut toward zero, so 12.9 gives 12. A finite value
// must already fit in 32 bits, because the conversion is undefined outside that range.
qint32 int32Of(double value)
{
    return std::isfinite(value) ? qint32(value) : 0;
}

} // namespace

CommandClass MobileStartupCommand::ownClass() const
{
    return CommandClass::of<MobileStartupCommand>();
}

// ---- sign-in ----------------------------------------------------------------

void MobileStartupCommand::startUp(const std::shared_ptr<StartUpNotificationPayload>& payload)
{
    BaseStartupCommand::startUp(payload);
    // The payload itself must not be null. Missing launch data turns into an empty map, so each
    // absent key reaches the sign-in as an empty string.
    const QMap<QString, QString> keys = payload->externalInvokationData.value_or(QMap<QString, QString>());
    connectionStub()->initMobileClientWithDetection(
        handlerOf<flashproxy::helper::InitMobileClientWithDetectionHandlerInterface>(this),
        keys.value(QStringLiteral("sessionSuffix")), keys.value(QStringLiteral("locationPK")),
        keys.value(QStringLiteral("ticket")), flashproxy::ClientTypeConstants::ANDROID_BLAZEDS,
        mobile::DeviceFacts::mobileDetection());
}

void MobileStartupCommand::initMobileClientWithDetectionHandleReturn(
    const std::shared_ptr<flashproxy::ConnectResultFDTO>& result)
{
    connected(result);
}

void MobileStartupCommand::initMobileClientHandleReturn(const std::shared_ptr<flashproxy::ConnectResultFDTO>& result)
{
    connected(result);
}

// The registration order matters: flashVarsProxy() below finds the session record registered here,
// and askForDictionary() reads the application name from that same record.
void MobileStartupCommand::connected(const std::shared_ptr<flashproxy::ConnectResultFDTO>& answer)
{
    if (!answer) {
        logger().error(QStringLiteral("the sign-in answered nothing"));
        // The result is not needed: with no answer there is no session to go on with, whether or
        // not the restart dialog was opened.
        startUpCallFailed(QStringLiteral("the sign-in"));
        return;
    }
    const auto f = facade();
    // The lambda holds the shared context instead of this command and looks the launch keys up
    // when it is called, so it gives their state at that moment and not the one at sign-in.
    f->registerProxy(std::make_shared<FlashVarsProxy>(
        FlashVarsProxy::sessionRecordFrom(*answer, platform::runtime::scheduler().currentTimeMs()),
        [context = f->sharedContext()] { return context->get<mobile::ShellLaunchKeys>().isStandaloneLocation(); }));
    f->registerProxy(std::make_shared<InitInfoProxy>(answer->initInfo));
    // Connects at once; subscribes only once the mediators are registered.
    f->registerProxy(std::make_shared<MessagesQueueProxy>(answer->initInfo ? answer->initInfo->destinationName
                                                                           : QString()));

    const auto vars = flashVarsProxy();
    ServerLoggingTarget::createInstance(int32Of(vars->exhibitionId()), int32Of(vars->eventId()), vars->userPK(),
                                        vars->sessionSuffix(), vars->initialLocationPK(), vars->kestrovaDynamicURL(),
                                        vars->ticket());
    // The exhibition stub is made here, after the queue, so that it takes pushed messages.
    askForDictionary();
    f->registerProxy(std::make_shared<mobile::WholesaleProxy>(answer->trovBrandingAndTOUConfigFDTO,
                                                              f->context().get<mobile::ShellSettings>().privacyPolicyUrl));
}

// There are three routes to the captions. The applications named below use the stored locale if
// there is one, or else fetch the supported locales and choose in
// getSupportedLocalesHandleReturn(). Any other application asks for a dictionary without naming a
// locale.
void MobileStartupCommand::askForDictionary()
{
    const QString application = flashVarsProxy()->applicationName();
    const auto stub = exhibitionStub();
    if (application == QLatin1String("Dromlet") || application == QLatin1String("Pivrane") ||
        application == QLatin1String("Quessa")) {
        const platform::runtime::LocalStore store(LOCALE_STORE_NAME);
        const platform::amf::Value locale = store.value(LOCALE_KEY);
        // A stored value counts only if it is a non-empty string; anything else is treated as no
        // choice made. A usable one, say "fr_FR", is requested as it stands, without being
        // compared with the supported locales.
        if (store.contains(LOCALE_KEY) && locale.kind() == platform::amf::Value::Kind::String &&
            !locale.toString().isEmpty()) {
            stub->getDictionaryWithSpecificLocale(
                handlerOf<flashproxy::exhibition::GetDictionaryWithSpecificLocaleHandlerInterface>(this),
                locale.toString());
        } else {
            stub->getSupportedLocales(handlerOf<flashproxy::exhibition::GetSupportedLocalesHandlerInterface>(this),
                                      true);
        }
        return;
    }
    stub->getDictionary(handlerOf<flashproxy::exhibition::GetDictionaryHandlerInterface>(this));
}

void MobileStartupCommand::getSupportedLocalesHandleReturn(
    const QList<std::shared_ptr<flashproxy::LocaleInfoFDTO>>& result)
{
    const auto vars = flashVarsProxy();
    // The match is exact and case-sensitive: "de" and "AT" make "de_AT", which a list holding only
    // "de_DE" does not satisfy, so "en_US" is requested. An empty list ends the same way, null
    // entries are skipped, and the fallback itself is not looked up in the list.
    QString wanted = vars->language() + u'_' + vars->country();
    const bool supported = std::any_of(result.begin(), result.end(),
                                       [&wanted](const auto& entry) { return entry && entry->locale == wanted; });
    if (!supported)
        wanted = QStringLiteral("en_US");
    exhibitionStub()->getDictionaryWithSpecificLocale(
        handlerOf<flashproxy::exhibition::GetDictionaryWithSpecificLocaleHandlerInterface>(this), wanted);
}

void MobileStartupCommand::initMobileClientWithDetectionHandleSystemException(
    const std::shared_ptr<flashproxy::SystemException>& exception)
{
    signInFailed(exception);
}

void MobileStartupCommand::initMobileClientHandleSystemException(
    const std::shared_ptr<flashproxy::SystemException>& exception)
{
    signInFailed(exception);
}

// Ends a refused sign-in: tells the attendee, then drops the connection state and clears the
// application. A null exception still opens the window, with an empty text in place of {0}.
void MobileStartupCommand::signInFailed(const std::shared_ptr<flashproxy::SystemException>& exception)
{
    createInfoWindow(
        tr(QStringLiteral("common.infra.general.error"),
           QStringLiteral("Sorry, an error has occured, please try again.\n\nHelp improve our product by sending us "
                          "this error code, using the support link.\n\n\"{0}\"."),
           {exception ? exception->displayMessage : QString()}),
        QString(), true, tr(QStringLiteral("common.infra.general.error.title"), QStringLiteral("General Error")));
    // The queue is registered in connected(), so a refused sign-in can arrive here without one.
    if (const auto queue = messagesQueueProxy())
        queue->disconnect();
    applicationUnloadedProxy()->setAlreadyDisconnected(true);
    // A reconnect attempt still waiting for its delay must not fire once the application has been
    // cleared.
    resetReconnectBackOff();
    mobile::MobileAccessLayer::manager().clearApplication();
}

// ---- mobile reactions -------------------------------------------------------

void MobileStartupCommand::restartDialog()
{
    const QString content =
        QStringLiteral("   ") +
        tr(QStringLiteral("mobile.we.are.experiencing.connection.problems.please.restart.the.application"),
           QStringLiteral("We are experiencing connection problems, please restart the application.")) +
        QStringLiteral("   ");
    QList<DialogWindowButtonObject> buttons;
    // Both ways out of the dialog come back as notifications, one for the button and one for
    // closing the window. No state is kept in this object for them, since a later notification
    // runs a new command instance.
    buttons.append(DialogWindowButtonObject(QIcon(), tr(QStringLiteral("mobile.restart"), QStringLiteral("Restart")),
                                            Names::RESTART_APPLICATION));
    auto payload = std::make_shared<DialogWindowNotificationPayload>(content, QString(), buttons);
    payload->maxWidth = 1000;
    payload->closeNotificationName = Names::RESTART_DIALOG_CLOSED;
    sendNotification(Names::OPEN_DIALOG_WINDOW, payload);
}

// Closed instead of restarting: the attendee stays where they are; with no
// location shown yet they are taken to the venue's home location, as its
// Home button does; before the venue is known only the launcher is left.
void MobileStartupCommand::restartDialogClosed()
{
    // A pending location with an empty key counts as nothing shown yet, just like having no
    // pending location at all.
    if (const auto shown = pendingLocation(); shown && !shown->locationPK().isEmpty())
        return;
    const auto venue =
        facade()->retrieveProxyAs<TrovInitDataProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // The venue proxy may be absent, or present without its data; both fall through to the
    // shutdown below.
    if (const auto init = venue ? venue->trovInitData() : nullptr) {
        sendNotification(attendee::AttendeeNotificationNames::CHANGE_LOCATION,
                         std::make_shared<ChangeLocationPayload>(init->defaultLocationPK, init->defaultLocationType,
                                                                 init->defaultLocationNodeId));
        return;
    }
    if (const auto queue = messagesQueueProxy())
        queue->disconnect();
    applicationUnloadedProxy()->setAlreadyDisconnected(true);
    resetReconnectBackOff();
    // After the dialog's own closing: it goes with the facade.
    platform::runtime::scheduler().callLater([] { mobile::MobileAccessLayer::manager().clearApplication(); });
}

// True tells the caller that the restart dialog has taken over; false leaves the failure to the
// soft-error window. Hiding the start-up screen also changes the next answer: if the dictionary
// call fails after the sign-in did, the screen is already down, so the second failure returns
// false and opens no second restart dialog.
bool MobileStartupCommand::startUpCallFailed(const QString& call)
{
    auto& screens = facade()->context().get<mobile::ShellScreens>();
    // Once the event is shown a failed call is only a soft error.
    if (!screens.preLoaderVisibile())
        return false;
    logger().warn(QStringLiteral("The start-up cannot go on: {0} gave no answer it could use"), call);
    // The dialog opens in the frame, which the start-up screen covers.
    screens.setPreLoaderVisibile(false);
    restartDialog();
    return true;
}

// Unlike startUpCallFailed(), this does not test the start-up screen and takes over every time.
// The caller must therefore have made sure that no location has been shown yet.
bool MobileStartupCommand::firstLocationCallFailed(const QString& call)
{
    // A phone hides the start-up screen before its first location is asked for.
    logger().warn(QStringLiteral("The start-up cannot go on: {0} gave no answer it could use"), call);
    facade()->context().get<mobile::ShellScreens>().setPreLoaderVisibile(false);
    restartDialog();
    return true;
}

void MobileStartupCommand::restart()
{
    mobile::MobileAccessLayer::manager().reboot();
}

void MobileStartupCommand::generalError(const QString&)
{
    // After the start-up the screen stays as it is; the channel has logged the error.
    if (!facade()->context().get<mobile::ShellScreens>().preLoaderVisibile())
        return;
    backToLogIn();
}

// During the start-up a refusal leads back to the log-in page; afterwards the base class handles
// it and the session stays up.
void MobileStartupCommand::notAuthorized(const std::shared_ptr<flashproxy::OperationNotAuthorizedException>& refused)
{
    if (facade()->context().get<mobile::ShellScreens>().preLoaderVisibile()) {
        backToLogIn();
        return;
    }
    BaseStartupCommand::notAuthorized(refused);
}

void MobileStartupCommand::backToLogIn()
{
    auto& access = mobile::MobileAccessLayer::manager();
    applicationUnloadedProxy()->setAlreadyDisconnected(true);
    // Fetched before clearApplication(), because the log-in page is built from these keys after
    // the application is gone.
    const mobile::LaunchKeysPtr keys = access.invokationParams();
    resetReconnectBackOff();
    access.clearApplication();
    // Missing keys give an empty address, for which logInPage() returns an empty page. The
    // application has been cleared by then, so only the navigation is dropped.
    const QString page = logInPage(keys ? keys->value(QStringLiteral("eventUrl")) : QString());
    if (page.isEmpty()) {
        logger().warn(QStringLiteral("no log-in page for the event"));
        return;
    }
    NavigateToURL::call(page);
}

QString MobileStartupCommand::logInPage(const QString& eventUrl)
{
    QString base;
    const qsizetype com = eventUrl.indexOf(QLatin1String("com/"));
    if (com >= 0) {
        // The four added characters keep "com/" itself: found at index 20, it leaves the first 24
        // characters, ending in the slash that the page name needs.
        base = eventUrl.left(com + 4);
    } else {
        // An event address on another domain has no "com/" to cut at; the
        // page then lies at the root of the address's own host.
        const QUrl url(eventUrl);
        // An address without a scheme or host cannot give an absolute page, and the empty result
        // tells backToLogIn() not to navigate.
        if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
            return {};
        base = url.scheme() + QStringLiteral("://") + url.host();
        // QUrl reports -1 when the address names no port, so only an explicit one is copied, such
        // as ":8443". A host ending in "com" with a port lands here too, since a colon and not a
        // slash follows the "com".
        if (url.port() >= 0)
            base += u':' + QString::number(url.port());
        base += u'/';
    }
    return base + QStringLiteral("log?logon-from-state=11&eid=") +
           StringUtils::getParamValue(eventUrl, QStringLiteral("eid")) + QStringLiteral("&seid=") +
           StringUtils::getParamValue(eventUrl, QStringLiteral("seid"));
}

void MobileStartupCommand::sendToRegister()
{
    const auto vars = flashVarsProxy();
    // The session record exists only after a sign-in has been answered; without it there are no
    // ids to put in the address, and the application is left running.
    if (!vars) {
        logger().warn(QStringLiteral("no session to register for"));
        return;
    }
    // Built in full before the application is cleared, while the session values are at hand. An
    // unset exhibition or event id leaves "eid=" or "seid=" with nothing after it.
    const QString address = addDynamicUrl(QStringLiteral("index.jsp?eid=") + queryNumber(vars->exhibitionId()) +
                                          QStringLiteral("&seid=") + queryNumber(vars->eventId()) +
                                          QStringLiteral("&id=") + QString::number(vars->locationId()) +
                                          QStringLiteral("&forceClearSession=true"));
    resetReconnectBackOff();
    mobile::MobileAccessLayer::manager().clearApplication();
    NavigateToURL::call(address);
}

} // namespace vx::infra
