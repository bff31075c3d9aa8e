#pragma once

#include <QList>

#include <memory>

namespace vx::flashproxy::slideshow {
struct SlideshowFDTO;
}

namespace vx::attendee::webcast {

// Told when the slides loader has prepared the webcast's decks.
class SlidesLoadedHandlerInterface {
public:
    virtual ~SlidesLoadedHandlerInterface() = default;
    virtual void slidesLoaded() = 0;
    virtual void errorLoadingSlides() = 0;
};

// The slides loader as the start-up chain calls it, registered under
// InfraModelProxiesNames::WEBCAST_SLIDES_GENERATOR_PROXY: prepares the decks,
// has the model build its chapter list and then calls slidesLoaded.
class WebcastSlidesServiceInterface {
public:
    virtual ~WebcastSlidesServiceInterface() = default;
    virtual void loadSlidhow(const std::shared_ptr<SlidesLoadedHandlerInterface>& handler,
                             const QList<std::shared_ptr<flashproxy::slideshow::SlideshowFDTO>>& decks) = 0;
};

} // namespace vx::attendee::webcast
