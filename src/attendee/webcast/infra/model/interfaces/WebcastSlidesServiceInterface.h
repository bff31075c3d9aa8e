#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace vx::flashproxy::slideshow {
struct SlideFDTO;
struct SlideshowFDTO;
} // namespace vx::flashproxy::slideshow
namespace vx::flashproxy::broadcast {
struct SlideTimelineMarkFDTO;
}

namespace vx::attendee::webcast {

struct SlideLoadRequest;

using Slideshow = std::shared_ptr<flashproxy::slideshow::SlideshowFDTO>;

// Told when the decks handed to loadSlidhow are ready for look-ups.
class SlidesLoadedHandlerInterface {
public:
    virtual ~SlidesLoadedHandlerInterface() = default;
    // Every deck is ready and the model has rebuilt its chapters.
    virtual void slidesLoaded() = 0;
    virtual void errorLoadingSlides() = 0;
};

// The webcast's decks: prepares them and answers which picture belongs to a
// slide. Registered under InfraModelProxiesNames::WEBCAST_SLIDES_GENERATOR_PROXY.
// The start-up chain only hands decks in; a service that holds none answers
// every look-up with nothing.
class WebcastSlidesServiceInterface {
public:
    virtual ~WebcastSlidesServiceInterface() = default;

    static inline const QString VERSION_2 = QStringLiteral("2.0");
    static inline const QString VERSION_1 = QStringLiteral("1.0");

    // Keeps the handler and the list; prepares the older decks and
    // then tells the handler, at once when none needs it.
    virtual void loadSlidhow(const std::shared_ptr<SlidesLoadedHandlerInterface>& handler,
                             const QList<Slideshow>& decks) = 0;
    // The slide of deck, index and step; none when nothing matches.
    virtual std::shared_ptr<flashproxy::slideshow::SlideFDTO> getSlideURL(const SlideLoadRequest&) const
    {
        return nullptr;
    }
    // The prepared picture of an older deck's slide; null when there is none.
    virtual QImage getV1SlideThumb(const SlideLoadRequest&) const { return {}; }
    virtual QList<Slideshow> decks() const { return {}; }
    // None when no list is held or no slide matches.
    virtual std::optional<QString> getSlideTitle(const flashproxy::broadcast::SlideTimelineMarkFDTO&) const
    {
        return std::nullopt;
    }
    // "1.0" for a held deck of any version but "2.0"; "2.0" otherwise.
    virtual QString getDeckVersion(double) const { return VERSION_2; }
};

} // namespace vx::attendee::webcast
