/*
 * Translates between named calls on a LocalConnection and events. A call arriving on the inbound
 * channel goes through received() to the method of the same name, which stores what it must and
 * then raises an event for the listeners. The outgoing methods all go through call(), which sends
 * to the outbound name. loaderConnected() is the exception among the incoming ones: it raises
 * nothing and answers with loadSlide.
 */
#include "common/infra/utils/slidesGenerator/LegacySlidesMediator.h"

namespace vx::infra {

LegacySlidesMediator::LegacySlidesMediator(const QString& connectionName, QObject* parent)
    : QObject(parent), EventDispatcher(this), _outbound(connectionName + OUTBOUND_SUFFIX)
{
    // The handler and the status relay are in place before listen(), so a call or status that
    // comes as soon as the channel opens is not lost.
    _connection.setClient([this](const QString& method, const QCborArray& arguments) { received(method, arguments); });
    connect(&_connection, &platform::runtime::LocalConnection::status, this, &LegacySlidesMediator::status);
    _connection.listen(connectionName + INBOUND_SUFFIX);
}

LegacySlidesMediator::~LegacySlidesMediator() = default;

void LegacySlidesMediator::received(const QString& method, const QCborArray& arguments)
{
    // A missing argument reads as an empty string, zero or false, because QCborArray::at() gives
    // an undefined value past the end. Unknown method names are ignored.
    if (method == QLatin1String("loaderConnected"))
        loaderConnected();
    else if (method == QLatin1String("sliderLoaderStarted"))
        sliderLoaderStarted(arguments.at(0).toString());
    else if (method == QLatin1String("slideLoadingProgress"))
        slideLoadingProgress(arguments.at(0).toDouble(), arguments.at(1).toDouble());
    else if (method == QLatin1String("slideLoadingComplete"))
        slideLoadingComplete(arguments.at(0).toBool(), int(arguments.at(1).toInteger()));
    else if (method == QLatin1String("slideLoadingError"))
        slideLoadingError(arguments.at(0).toString(), arguments.at(1).toDouble());
    else if (method == QLatin1String("sampleFrame"))
        sampleFrame();
    else if (method == QLatin1String("setIsLastFrame"))
        setIsLastFrame(arguments.at(0).toBool());
}

void LegacySlidesMediator::call(const QString& method, const QCborArray& arguments)
{
    _connection.send(_outbound, method, arguments);
}

void LegacySlidesMediator::raise(const QString& type)
{
    platform::ui::Event event(type);
    dispatchEvent(event);
}

void LegacySlidesMediator::loaderConnected()
{
    // Sends the address held at this moment, so setSlidesUrl() must come first.
    call(QStringLiteral("loadSlide"), {_slidesUrl});
}

void LegacySlidesMediator::sliderLoaderStarted(const QString&)
{
    raise(EVENT_LOADING_STARTED);
}

void LegacySlidesMediator::slideLoadingProgress(double bytesLoaded, double bytesTotal)
{
    platform::ui::Event event(PROGRESS, false, ProgressData{bytesLoaded, bytesTotal});
    dispatchEvent(event);
}

void LegacySlidesMediator::slideLoadingComplete(bool, int)
{
    _connectionReady = true;
    raise(EVENT_SLIDES_LOADED);
}

void LegacySlidesMediator::slideLoadingError(const QString&, double)
{
    raise(EVENT_LOADING_ERROR);
}

void LegacySlidesMediator::sampleFrame()
{
    raise(EVENT_SAMPLE_FRAME);
}

void LegacySlidesMediator::setIsLastFrame(bool flag)
{
    // Stored before the event goes out, so that a listener can already read lastFrame().
    _lastFrame = flag;
    raise(EVENT_SAMPLE_LAST_FRAME);
}

void LegacySlidesMediator::sampleNextFrame()
{
    call(QStringLiteral("sampleNextFrame"));
}

void LegacySlidesMediator::goToSlide(uint index)
{
    call(QStringLiteral("goToSlide"), {qint64(index)});
}

void LegacySlidesMediator::nextSlide()
{
    call(QStringLiteral("nextSlide"));
}

void LegacySlidesMediator::prevSlide()
{
    call(QStringLiteral("prevSlide"));
}

} // namespace vx::infra
