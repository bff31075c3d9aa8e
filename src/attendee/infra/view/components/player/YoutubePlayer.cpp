/*
 * Embeds a video player that arrives in asynchronous steps. initYouTubePlayer asks a loader for
 * the player, initialized attaches the handlers, and ready starts the clip and puts its view under
 * the double-click blocker. Because remove can come before the player does, a killed flag carries
 * the request over to ready.
 */
#include "attendee/infra/view/components/player/YoutubePlayer.h"

#include <QEvent>

namespace vx::attendee {

YoutubeSitePlayer::~YoutubeSitePlayer() = default;
YoutubeContentLoader::~YoutubeContentLoader() = default;

namespace {
std::function<std::unique_ptr<YoutubeContentLoader>()>& loaderFactory()
{
    // A local static exists by its first use, even if the factory is set during static
    // initialisation. Until one is set it is empty and tests false.
    static std::function<std::unique_ptr<YoutubeContentLoader>()> factory;
    return factory;
}
} // namespace

YoutubePlayer::YoutubePlayer(QWidget* parent)
    : Component(parent), _logger(platform::logging::Log::getLogger(LOGGER_NAME)),
      _youtubeLoader(new QWidget(this)), _doubleClickBlocker(new QWidget(this))
{
    // Shown content stays inside the view.
    setAttribute(Qt::WA_NoSystemBackground);
    _youtubeLoader->setObjectName(QStringLiteral("youtubeLoader"));
    _doubleClickBlocker->setObjectName(QStringLiteral("doubleClickBlocker"));
    _doubleClickBlocker->installEventFilter(this);
}

YoutubePlayer::~YoutubePlayer() = default;

void YoutubePlayer::setContentLoaderFactory(std::function<std::unique_ptr<YoutubeContentLoader>()> factory)
{
    loaderFactory() = std::move(factory);
}

QString YoutubePlayer::clipUrl(const QString& videoId)
{
    // Only the first 11 characters of the id are used: a 14 character id loses its last three, a
    // shorter one stays whole.
    return EMBED_ENDPOINT + QStringLiteral("/v/") + videoId.left(11) + QStringLiteral("?version=3&rel=0");
}

void YoutubePlayer::initYouTubePlayer(const QString& videoId)
{
    _youtubeClipURL = clipUrl(videoId);
    const auto address = platform::runtime::AddressGate::admit(_youtubeClipURL);
    // An empty factory has to be caught here, since calling an empty std::function throws.
    if (!address || !loaderFactory())
        return; // cannot be loaded at all: nothing is shown
    _loader = loaderFactory()();
    if (!_loader)
        return;
    // The answer may come after this view is gone, so the callback holds a weak reference and
    // checks it before touching the view.
    std::weak_ptr<bool> alive = _alive;
    _loader->load(*address, size(), [this, alive](std::shared_ptr<YoutubeSitePlayer> player) {
        if (!alive.expired())
            initialized(player);
    });
}

void YoutubePlayer::initialized(const std::shared_ptr<YoutubeSitePlayer>& player)
{
    // The loader may still be on the stack that answered: it goes with the view.
    _spentLoader = std::move(_loader);
    // A null player means that loading failed; the view simply stays empty.
    if (!player)
        return;
    _sitePlayer = player;
    std::weak_ptr<bool> alive = _alive;
    _sitePlayer->onReady = [this, alive](const QString& data) {
        if (!alive.expired())
            ready(data);
    };
    _sitePlayer->onError = [this, alive](const QString& data) {
        if (!alive.expired())
            _logger.error(QStringLiteral("Player error:") + data);
    };
}

void YoutubePlayer::ready(const QString& data)
{
    _sitePlayer->onReady = nullptr;
    _logger.debug(QStringLiteral("player ready:") + data);
    // If remove ran while loading was still under way, there was no site player to stop. The flag
    // makes the late player go away here before it loads the clip.
    if (_killed) {
        _logger.debug(QStringLiteral("player ready, but killed --> remove"));
        remove();
        return;
    }
    _sitePlayer->setAutoplay(1);
    _sitePlayer->setSize(width(), height());
    _sitePlayer->loadVideoByUrl(_youtubeClipURL);
    if (QWidget* v = _sitePlayer->view()) {
        v->setParent(_youtubeLoader);
        v->setGeometry(_youtubeLoader->rect());
        // Needed because setParent hides a widget, even one that was visible before.
        v->show();
        _shown = v;
    }
    // The video sits inside _youtubeLoader, so raising the blocker above that sibling puts it
    // above the video too.
    _doubleClickBlocker->raise();
}

void YoutubePlayer::remove()
{
    _logger.debug(QStringLiteral("remove YoutubePlayer"));
    // Set even when there is nothing to tear down yet, and not reset in these methods, so a
    // removed view does not start playing later.
    _killed = true;
    if (_sitePlayer) {
        _sitePlayer->stopVideo();
        _sitePlayer->destroy();
    }
    if (_shown) {
        _shown->hide();
        // Deletion waits for the event loop, as this call may come from inside a handler of the
        // player that owns the view.
        _shown->deleteLater();
        _shown = nullptr;
    }
}

void YoutubePlayer::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    _youtubeLoader->setGeometry(rect());
    // The blocker has to cover the same area as the video, or double-clicks at the edge would get
    // past it.
    _doubleClickBlocker->setGeometry(rect());
    if (_shown)
        _shown->setGeometry(rect());
}

bool YoutubePlayer::eventFilter(QObject* watched, QEvent* event)
{
    // Double-clicks on the video reach neither the site's player nor anything behind.
    if (watched == _doubleClickBlocker && event->type() == QEvent::MouseButtonDblClick) {
        event->accept();
        return true;
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::attendee
