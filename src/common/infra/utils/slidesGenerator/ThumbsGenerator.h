#pragma once

#include "common/infra/model/interfaces/SlidesGeneratorServiceInterface.h"
#include "platform/logging/Log.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

namespace vx::platform::ui {
class MovieLoader;
}

namespace vx::infra {

class LegacySlidesMediator;

// Makes the pictures of older decks: plays each deck's file in the thumbnail
// loader movie, draws the movie once when the deck has loaded and once per
// frame it steps to, and hands the pictures to the receiver. One deck at a
// time; the movie is loaded for the first deck and kept. A deck the movie
// cannot play, a movie that fails or ends, and a movie that stays silent
// for QUIET_MS end the deck with thumbsFailed, so that the decks after it
// and the webcast's start still follow.
class ThumbsGenerator : public QObject, public ThumbsGeneratorI {
    Q_OBJECT
public:
    static constexpr const char* QUALIFIED_NAME = "com.kestrova.common.infra.utils.slidesGenerator.ThumbsGenerator";
    static inline const QString DATA_CONNECTION = QStringLiteral("DATA_CONNECTION");
    static constexpr int SLIDE_HEIGHT = 480;
    // Where the loader movie lies among the application's files.
    static inline const QString LOADER_DIRECTORY =
        QStringLiteral("com/kestrova/brenmoor/infra/model/utils/slidesGenerator/localConnection/");
    static inline const QString LOADER_MOVIE = QStringLiteral("vx-slide-movie");
    // A deck stops after this many pictures; a wider picture is cut.
    static constexpr int MAX_THUMBS = 500;
    static constexpr int MAX_WIDTH = 4 * SLIDE_HEIGHT;
    static constexpr int QUIET_MS = 20000;

    explicit ThumbsGenerator(QObject* parent = nullptr);
    ~ThumbsGenerator() override;

    void createThumbs(SlidesGeneratorServiceInterface& receiver, const QString& address) override;

    const QString& connectionName() const { return _connectionName; }
    LegacySlidesMediator& channel() const { return *_channel; }
    // The loader movie, once the first deck has loaded it.
    platform::ui::MovieLoader* loader() const { return _loader.get(); }

private:
    void loadMovie();
    void drawThumbnail();
    void lastFrame();
    void failed(const QString& why, bool movieFailed = true);
    void heard();
    void dropLoader();

    platform::logging::Logger _logger;
    QString _connectionName;
    std::unique_ptr<LegacySlidesMediator> _channel;
    std::unique_ptr<platform::ui::MovieLoader> _loader;
    // Counts the movie's signs of life; the silence check holds it weakly, so
    // it neither outlives the generator nor keeps the clock.
    std::shared_ptr<int> _quiet = std::make_shared<int>(0);
    SlidesGeneratorServiceInterface* _receiver = nullptr;
    QString _address;
    QList<QImage> _thumbs;
    bool _busy = false;
};

} // namespace vx::infra
