#include "attendee/webcast/slides/model/proxies/WebcastSlidesProxy.h"

#include "attendee/webcast/infra/data/SlidePayloads.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"

namespace vx::attendee::webcast {

using flashproxy::slideshow::SlideFDTO;

namespace {

double deckIdOf(const Slideshow& deck)
{
    return deck && deck->id ? deck->id->id : qQNaN();
}

double slideDeckIdOf(const std::shared_ptr<SlideFDTO>& slide)
{
    return slide && slide->id ? slide->id->id : qQNaN();
}

// Ids and indexes travel as text; text that is no number matches nothing.
double number(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : qQNaN();
}

} // namespace

WebcastSlidesProxy::WebcastSlidesProxy() : BaseProxy(NAME) {}

WebcastSlidesProxy::~WebcastSlidesProxy() = default;

void WebcastSlidesProxy::loadSlidhow(const std::shared_ptr<SlidesLoadedHandlerInterface>& handler,
                                     const QList<Slideshow>& decks)
{
    _handler = handler;
    _decks = decks;
    for (const Slideshow& deck : decks) {
        if (deck && getDeckVersion(deckIdOf(deck)) != VERSION_2)
            logger().error("Skipped deck {0}: its pictures cannot be made from {1}", QString::number(deckIdOf(deck)),
                           deck->source);
    }
    if (const auto model =
            facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(infra::InfraModelProxiesNames::WEBCAST_PROXY))
        model->initializeTimline();
    // Told once; the handler may hand in the next list from its answer.
    if (const auto told = std::exchange(_handler, nullptr))
        told->slidesLoaded();
}

std::shared_ptr<SlideFDTO> WebcastSlidesProxy::getSlideURL(const SlideLoadRequest& request) const
{
    const double deckId = number(request.deckID);
    const double index = number(request.slideID);
    for (const Slideshow& deck : _decks) {
        if (deckIdOf(deck) != deckId)
            continue;
        for (const auto& slide : deck->slides) {
            if (slide && slide->slideIndex == index && slide->step == request.step)
                return slide;
        }
    }
    return nullptr;
}

QImage WebcastSlidesProxy::getV1SlideThumb(const SlideLoadRequest&) const
{
    // No older deck is drawn into pictures yet.
    return {};
}

std::optional<QString> WebcastSlidesProxy::getSlideTitle(const flashproxy::broadcast::SlideTimelineMarkFDTO& mark) const
{
    const double deckId = mark.id ? mark.id->id : qQNaN();
    for (const Slideshow& deck : _decks) {
        if (deckIdOf(deck) != deckId)
            continue;
        for (const auto& slide : deck->slides) {
            if (slide && slideDeckIdOf(slide) == deckId && slide->slideIndex == mark.slideIndex)
                return slide->title;
        }
    }
    return std::nullopt;
}

QString WebcastSlidesProxy::getDeckVersion(double deckId) const
{
    for (const Slideshow& deck : _decks) {
        if (deck && deckIdOf(deck) == deckId && deck->version != VERSION_2)
            return VERSION_1;
    }
    return VERSION_2;
}

} // namespace vx::attendee::webcast
