/*
 * Drives a slide player loaded as a separate process, over two named channels: commands go out on
 * one, answers come back on the other. The constructor makes the names and starts the player with
 * them in its address; ready opens the event channel once loading is complete. Commands return at
 * once, and results arrive later through received, which passes them to handlers that raise
 * events. The manager at the end shares one bridge.
 */
#include "common/slides/localConnection/SlideLoaderBridge.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/slides/localConnection/SlideLoaderBridgeEvents.h"
#include "platform/runtime/LocalConnection.h"
#include "platform/runtime/Scheduler.h"

#include <QCoreApplication>
#include <QPointer>

#include <unistd.h>

namespace vx::common::slides {

namespace {

// The clock's milliseconds alone could give two clients, or two bridges of
// one, the same channel; the process and a count keep them apart.
QString channelName(const char* role)
{
    // Raised on each call, so one bridge's two names differ in the count as well as the role: at
    // time 1000 in process 42 the first two calls give 1000_42_1 and 1000_42_2, each followed by
    // its role.
    static int made = 0;
    return QStringLiteral("SlideLoaderBridge%1_%2_%3%4")
        .arg(platform::runtime::scheduler().currentTimeMs())
        .arg(qint64(getpid()))
        .arg(++made)
        .arg(QLatin1String(role));
}

} // namespace

SlideLoaderBridge::SlideLoaderBridge(const QString& staticUrl, QWidget* parent)
    : MovieLoader(parent),
      _logger(platform::logging::Log::getLogger(QString::fromLatin1(QUALIFIED_NAME))),
      _commandConnectionName(channelName("commandConnectionName")),
      _eventConnectionName(channelName("eventConnectionName"))
{
    // Clicks on the slide go to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    closeConnection();
    _connection = std::make_unique<platform::runtime::LocalConnection>();
    _connection->setClient([this](const QString& method, const QCborArray& arguments) { received(method, arguments); });
    // No player runs yet, so nobody is heard.
    _connection->allowSender(-1);
    connect(_connection.get(), &platform::runtime::LocalConnection::status, this,
            [this](const QString& code) { _logger.debug("connectionStatusHandler code={0}", code); });
    connect(this, &MovieLoader::complete, this, &SlideLoaderBridge::ready);
    connect(this, &MovieLoader::ioError, this, [this](const QString& text) { _logger.debug(text); });
    _logger.debug("eventConnectionName: {0}", _eventConnectionName);
    // The player learns both channel names from this query, so they have to be settled before load
    // is called.
    _playerAddress = staticUrl + PLAYER_PATH + QStringLiteral("?commandConnectionName=") + _commandConnectionName
                     + QStringLiteral("&eventConnectionName=") + _eventConnectionName;
    load(_playerAddress);
}

SlideLoaderBridge::~SlideLoaderBridge() = default;

void SlideLoaderBridge::ready()
{
    _logger.debug("loading complete");
    // Loading can complete after closeConnection has dropped the connection; no ready event is
    // raised then.
    if (!_connection)
        return;
    // Only the player started here is heard. Listening comes before the
    // event, so that an answer to a command sent from it cannot come early.
    _connection->allowSender(processId() > 0 ? processId() : -1);
    _connection->listen(_eventConnectionName);
    raise(BRIDGE_READY);
}

// Closing is final for a bridge, as only the constructor makes a connection. Later commands are
// dropped, and a second call returns at once.
void SlideLoaderBridge::closeConnection()
{
    if (!_connection)
        return;
    // The player has to be told while the connection is still open, so this precedes close.
    _connection->send(_commandConnectionName, QStringLiteral("remoteClose"));
    _connection->close();
    _connection.reset();
    unload();
}

void SlideLoaderBridge::send(const QString& method, const QCborArray& arguments)
{
    // A closed bridge has nobody to tell.
    if (_connection)
        _connection->send(_commandConnectionName, method, arguments);
}

// Unknown names are ignored. An argument that is absent reads as 0 or false, since QCborArray
// gives an undefined value past its end: slideLoaded with no arguments reports a slide of 0 by 0.
void SlideLoaderBridge::received(const QString& method, const QCborArray& arguments)
{
    // Only the player's answers; it cannot make the bridge send commands.
    if (method == QLatin1String("slideLoaded"))
        slideLoaded(arguments.at(0).toDouble(), arguments.at(1).toDouble());
    else if (method == QLatin1String("slideForbidden"))
        slideForbidden();
    else if (method == QLatin1String("hasMoreStepsResponse"))
        hasMoreStepsResponse(arguments.at(0).toBool());
    else if (method == QLatin1String("getCurrentStepResponse"))
        getCurrentStepResponse(int(arguments.at(0).toInteger()));
    else if (method == QLatin1String("gotoStepResponse"))
        gotoStepResponse();
}

void SlideLoaderBridge::raise(const QString& type)
{
    // The event lives on the stack, so listeners must not keep its address after they return.
    platform::ui::Event event(type);
    dispatchEvent(event);
}

// Only posts the command; the outcome comes back as slideLoaded or slideForbidden.
void SlideLoaderBridge::loadSlide(const QString& address)
{
    send(QStringLiteral("loadSlide"), {address});
}

void SlideLoaderBridge::nextStep()
{
    send(QStringLiteral("nextStep"));
}

void SlideLoaderBridge::prevStep()
{
    send(QStringLiteral("prevStep"));
}

// The answer arrives under another name, hasMoreStepsResponse, and is raised as an event.
void SlideLoaderBridge::hasMoreStepsRequest()
{
    send(QStringLiteral("hasMoreSteps"));
}

void SlideLoaderBridge::getCurrentStep()
{
    send(QStringLiteral("getCurrentStep"));
}

void SlideLoaderBridge::gotoStep(int step)
{
    send(QStringLiteral("gotoStep"), {step});
}

void SlideLoaderBridge::slideLoaded(double width, double height)
{
    _slideWidth = width;
    _slideHeight = height;
    // Size and content length are stored before the event goes out, so a listener that asks the
    // bridge finds the new slide's values.
    _contentSizeAtLoad = readContent().size();
    SlideLoadedEvent event(SlideLoadedEvent::SLIDE_LOADED, width, height);
    dispatchEvent(event);
}

void SlideLoaderBridge::slideForbidden()
{
    raise(SLIDE_FORBIDDEN);
}

void SlideLoaderBridge::hasMoreStepsResponse(bool moreSteps)
{
    HasMoreStepsEvent event(HasMoreStepsEvent::HAS_MORE_STEPS_RESPONSE, moreSteps);
    dispatchEvent(event);
}

void SlideLoaderBridge::getCurrentStepResponse(int step)
{
    GetCurrentStepEvent event(GetCurrentStepEvent::GET_CURRENT_STEP, step);
    dispatchEvent(event);
}

void SlideLoaderBridge::gotoStepResponse()
{
    raise(GOTO_STEP_DONE);
}

SlideLoaderBridge* SlidesLoaderBridgeManager::getInstance()
{
    // QPointer turns null when the bridge is deleted, so a later call builds a new one instead of
    // returning a dangling pointer.
    static QPointer<SlideLoaderBridge> shared;
    if (!shared) {
        QString staticUrl;
        // The address is read only when a bridge is built; if the facade or its proxy is not there
        // yet, it stays empty for that bridge's whole life.
        if (const auto facade = infra::ApplicationFacade::getInstance()) {
            if (const auto vars = facade->retrieveProxyAs<infra::FlashVarsProxyI>(
                    infra::InfraModelProxiesNames::FLASH_VARS_PROXY))
                staticUrl = vars->kestrovaStaticURL();
        }
        shared = new SlideLoaderBridge(staticUrl);
        // Kept for the run; it goes before the application object does.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, shared.data(),
                         &QObject::deleteLater);
    }
    return shared;
}

} // namespace vx::common::slides
