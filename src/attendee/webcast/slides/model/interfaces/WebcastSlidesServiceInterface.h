#pragma once

#include "proxy/flashproxy/features/slideshow/pub/handlers/SlideshowServiceInterfaceHandlers.h"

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
class WebcastSlidesServiceInterface : public virtual flashproxy::slideshow::GetSlideshowListHandlerInterface {
public:
    static inline const QString VERSION_2 = QStringLiteral("2.0");
    static inline const QString VERSION_1 = QStringLiteral("1.0");

    // Keeps the handler and the list; prepares the older decks and
    // then tells the handler, at once when none needs it.
    virtual void loadSlidhow(const std::shared_ptr<SlidesLoadedHandlerInterface>& handler,
                             const QList<Slideshow>& decks) = 0;
    // The slide of deck, index and step; none when nothing matches.
    virtual std::shared_ptr<flashproxy::slideshow::SlideFDTO> getSlideURL(const SlideLoadRequest& request) const = 0;
    // The prepared picture of an older deck's slide; null when there is none.
    virtual QImage getV1SlideThumb(const SlideLoadRequest& request) const = 0;
    virtual QList<Slideshow> decks() const = 0;
    // None when no list is held or no slide matches.
    virtual std::optional<QString> getSlideTitle(const flashproxy::broadcast::SlideTimelineMarkFDTO& mark) const = 0;
    // "1.0" for a held deck of any version but "2.0"; "2.0" otherwise.
    virtual QString getDeckVersion(double deckId) const = 0;
};

} // namespace vx::attendee::webcast
