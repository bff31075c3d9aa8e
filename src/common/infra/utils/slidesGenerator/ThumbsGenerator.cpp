/*
 * Turns a deck into a list of pictures by reacting to the movie's events. createThumbs() records
 * the deck and either starts a movie or has the running one load the new address; from then on
 * each draw asks for the next frame, until the last-frame event or the picture limit. A deck ends
 * in lastFrame() or failed(), and both clear _busy and move _quiet on before they call the
 * receiver. Events and silence checks that come late therefore find nothing to do.
 */
#include "common/infra/utils/slidesGenerator/ThumbsGenerator.h"

#include "common/infra/utils/slidesGenerator/LegacySlidesMediator.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/MovieLoader.h"

#include <QPainter>
#include <QRandomGenerator>

namespace vx::infra {

using Channel = LegacySlidesMediator;

// _connectionName has to stay declared before _channel: members are built in declaration order,
// and the mediator takes the name.
ThumbsGenerator::ThumbsGenerator(QObject* parent)
    : QObject(parent),
      _logger(platform::logging::Log::getLogger(QString::fromLatin1(QUALIFIED_NAME))),
      _connectionName(DATA_CONNECTION + QString::number(platform::runtime::scheduler().currentTimeMs())
                      + QString::number(QRandomGenerator::global()->generateDouble())),
      _channel(std::make_unique<LegacySlidesMediator>(_connectionName))
{
    // Each call of the movie on the channel counts as a sign of life.
    const auto on = [this](const QString& type, void (ThumbsGenerator::*then)()) {
        _channel->addEventListener(type, this, [this, then](platform::ui::Event&) {
            heard();
            if (then)
                (this->*then)();
        });
    };
    on(Channel::EVENT_LOADING_STARTED, nullptr);
    on(Channel::EVENT_SLIDES_LOADED, &ThumbsGenerator::drawThumbnail);
    on(Channel::EVENT_SAMPLE_FRAME, &ThumbsGenerator::drawThumbnail);
    on(Channel::EVENT_SAMPLE_LAST_FRAME, &ThumbsGenerator::lastFrame);
    _channel->addEventListener(Channel::PROGRESS, this, [this](platform::ui::Event& event) {
        heard();
        const auto progress = event.dataAs<Channel::ProgressData>();
        _logger.debug("loading slides. loaded: {0}/{1}", progress.bytesLoaded, progress.bytesTotal);
    });
    _channel->addEventListener(Channel::EVENT_LOADING_ERROR, this, [this](platform::ui::Event&) {
        heard();
        // The movie itself goes on and takes the next deck.
        failed(QStringLiteral("the movie could not load the deck"), false);
    });
    connect(_channel.get(), &Channel::status, this, [this](const QString& code) {
        _logger.debug("connectionStatusHandler code={0}", code);
    });
    // Nobody but the movie is heard, and no movie runs yet.
    _channel->allowSender(-1);
}

ThumbsGenerator::~ThumbsGenerator() = default;

// The receiver is kept as a plain pointer, so it must live until the deck has been answered.
void ThumbsGenerator::createThumbs(SlidesGeneratorServiceInterface& receiver, const QString& address)
{
    _receiver = &receiver;
    _thumbs.clear();
    _address = address;
    _busy = true;
    _channel->setSlidesUrl(address);
    // Starts the silence clock for this deck; it must follow _busy = true, since heard() does
    // nothing while idle.
    heard();
    // A movie that is already loaded is sent loadSlide directly, without waiting for a
    // loaderConnected call from it.
    if (!_loader || !_loader->isLoaded())
        loadMovie();
    else
        _channel->loaderConnected();
}

void ThumbsGenerator::loadMovie()
{
    dropLoader();
    _loader = std::make_unique<platform::ui::MovieLoader>();
    connect(_loader.get(), &platform::ui::MovieLoader::complete, this, [this] {
        heard();
        _logger.debug("connection Ready, name: {0}", _connectionName);
    });
    connect(_loader.get(), &platform::ui::MovieLoader::ioError, this, [this](const QString& text) {
        _logger.error("the loader movie failed: {0}", text);
        failed(text);
    });
    connect(_loader.get(), &platform::ui::MovieLoader::ended, this, [this] {
        failed(QStringLiteral("the movie ended"));
    });
    _loader->load(LOADER_DIRECTORY + LOADER_MOVIE + QStringLiteral("?connectionName=") + _connectionName);
    // A failure reported from inside load() runs failed(), which gives the loader away, hence the
    // check. Without a process id the channel stays closed to senders.
    if (_loader)
        _channel->allowSender(_loader->processId() > 0 ? _loader->processId() : -1);
}

void ThumbsGenerator::drawThumbnail()
{
    // An event of a deck that has already ended must not add a picture or ask for another frame.
    if (!_busy || !_loader)
        return;
    const QImage content = _loader->readContent();
    if (content.isNull() || content.height() <= 0) {
        failed(QStringLiteral("the movie showed nothing"));
        return;
    }
    // Keeps the proportions at a fixed height: 400x300 gives 400 * 480 / 300 = 640, and 300x400
    // gives 360. The product is taken in 64 bits so that it cannot overflow, and a very narrow
    // picture still gets one pixel.
    const int width = qBound(1, int(qint64(content.width()) * SLIDE_HEIGHT / content.height()), MAX_WIDTH);
    QImage thumb(width, SLIDE_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    thumb.fill(Qt::transparent);
    {
        QPainter painter(&thumb);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(thumb.rect(), content);
    }
    _thumbs.append(thumb);
    if (_thumbs.size() >= MAX_THUMBS) {
        _logger.warn("deck {0} stops at {1} pictures", _address, MAX_THUMBS);
        lastFrame();
        return;
    }
    // Asked for only once the current frame is stored, so the movie does not step on while it is
    // being drawn.
    _channel->sampleNextFrame();
}

void ThumbsGenerator::lastFrame()
{
    if (!_busy)
        return;
    _busy = false;
    ++*_quiet;
    // The receiver may start the next deck at once.
    const QList<QImage> thumbs = std::exchange(_thumbs, {});
    _receiver->setThumbs(thumbs, _address);
}

void ThumbsGenerator::failed(const QString& why, bool movieFailed)
{
    if (!_busy)
        return;
    _logger.error("no pictures for {0}: {1}", _address, why);
    // Cleared before the loader is unloaded, so that a signal raised by unloading cannot report
    // the same deck twice.
    _busy = false;
    ++*_quiet;
    _thumbs.clear();
    // A movie that failed is started afresh for the next deck; it may still
    // be busy with this one. Deleted later: this may run inside its signal.
    if (movieFailed && _loader) {
        platform::ui::MovieLoader* loader = _loader.release();
        loader->unload();
        loader->deleteLater();
        _channel->allowSender(-1);
    }
    _receiver->thumbsFailed(_address);
}

void ThumbsGenerator::heard()
{
    if (!_busy)
        return;
    // Only the latest of these calls counts; the others find the count moved on.
    const int mine = ++*_quiet;
    platform::runtime::scheduler().singleShot(
        QUIET_MS,
        [this, mine] {
            if (*_quiet == mine)
                failed(QStringLiteral("the movie went silent"));
        },
        _quiet);
}

void ThumbsGenerator::dropLoader()
{
    if (!_loader)
        return;
    // Disconnected first, so that a signal from the old loader's teardown cannot fail the deck now
    // being started.
    _loader->disconnect(this);
    _loader.reset();
}

} // namespace vx::infra
