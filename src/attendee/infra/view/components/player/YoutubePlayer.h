// Plays a video of the outside video site inside the location media player
// through the site's embeddable player. The embeddable player runs in a web
// view; this client has none yet, so the view loads it through a content
// loader that a build with a web view supplies (tests give a recording one).
#pragma once

#include "platform/logging/Log.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/ui/Component.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace vx::attendee {

// The site's embeddable player once loaded.
class YoutubeSitePlayer {
public:
    virtual ~YoutubeSitePlayer();
    // "onReady" and "onError", each with its data.
    std::function<void(const QString& data)> onReady;
    std::function<void(const QString& data)> onError;
    virtual void setAutoplay(int value) = 0;
    virtual void setSize(int width, int height) = 0;
    virtual void loadVideoByUrl(const QString& address) = 0;
    virtual void stopVideo() = 0;
    virtual void destroy() = 0;
    // Shown through the view's youtubeLoader, which takes it over.
    virtual QWidget* view() = 0;
};

// Loads the site's player from an admitted address; answers once, with the
// player or with nothing when it cannot be loaded.
class YoutubeContentLoader {
public:
    virtual ~YoutubeContentLoader();
    virtual void load(const platform::runtime::GatedAddress& address, QSize size,
                      std::function<void(std::shared_ptr<YoutubeSitePlayer>)> initialized) = 0;
};

class YoutubePlayer : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString LOGGER_NAME =
        QStringLiteral("com.kestrova.attendee.infra.view.components.player.YoutubePlayer");
    static inline const QString EMBED_ENDPOINT = QStringLiteral("https://www.youtube.com");

    explicit YoutubePlayer(QWidget* parent = nullptr);
    ~YoutubePlayer() override;

    // The loader every new view uses; none by default (no web view here).
    static void setContentLoaderFactory(std::function<std::unique_ptr<YoutubeContentLoader>()> factory);
    static QString clipUrl(const QString& videoId);

    void initYouTubePlayer(const QString& videoId);
    void remove();

    const QString& youtubeClipURL() const { return _youtubeClipURL; }
    YoutubeSitePlayer* youtubePlayer() const { return _sitePlayer.get(); }
    bool isKilled() const { return _killed; }
    bool isLoading() const { return _loader != nullptr; }
    QWidget* youtubeLoader() const { return _youtubeLoader; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initialized(const std::shared_ptr<YoutubeSitePlayer>& player);
    void ready(const QString& data);

    platform::logging::Logger _logger;
    QWidget* _youtubeLoader;
    QWidget* _doubleClickBlocker;
    std::unique_ptr<YoutubeContentLoader> _loader;
    std::unique_ptr<YoutubeContentLoader> _spentLoader;
    std::shared_ptr<YoutubeSitePlayer> _sitePlayer;
    QPointer<QWidget> _shown;
    QString _youtubeClipURL;
    bool _killed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace vx::attendee
