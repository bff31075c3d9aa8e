/*
 * Keeps the webcast's deck list and turns older decks into pictures one at a time. loadSlidhow
 * fills the queue, next() moves its head into _current and asks the generator, and setThumbs or
 * thumbsFailed clears _current and calls next() again until finish() runs on an empty queue. The
 * look-ups search the latest list, while pictures stay stored across lists, so they can be asked
 * for at any time.
 */
#include "attendee/webcast/slides/model/proxies/WebcastSlidesProxy.h"

#include "attendee/webcast/infra/data/WebcastSidePanelPayloads.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"

namespace vx::attendee::webcast {

using flashproxy::slideshow::SlideFDTO;

namespace {

// NaN equals nothing, itself included, so a deck without an id never matches in the look-ups
// below.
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

WebcastSlidesProxy::WebcastSlidesProxy(std::unique_ptr<ThumbsGeneratorI> generator)
    : BaseProxy(NAME), _generator(std::move(generator))
{
}

WebcastSlidesProxy::~WebcastSlidesProxy() = default;

void WebcastSlidesProxy::loadSlidhow(const std::shared_ptr<SlidesLoadedHandlerInterface>& handler,
                                     const QList<Slideshow>& decks)
{
    _handler = handler;
    // Set before the loop, because getDeckVersion searches _decks and not the argument. A deck
    // without an id is not found there, counts as "2.0" and is not queued.
    _decks = decks;
    // A newer list replaces what still waits.
    _pending.clear();
    for (const Slideshow& deck : decks) {
        if (!deck || getDeckVersion(deckIdOf(deck)) == VERSION_2)
            continue;
        // An older deck without a file has nothing to play.
        if (deck->source.isEmpty()) {
            logger().warn("Skipped deck {0}: it names no file", QString::number(deckIdOf(deck)));
            continue;
        }
        if (!_generator) {
            logger().error("Skipped deck {0}: no pictures can be made from {1}", QString::number(deckIdOf(deck)),
                           deck->source);
            continue;
        }
        // The deck being made is not queued twice. With deck 2 in the making, a new list of 2 and
        // 4 queues 4 alone.
        if (!_current || _current->deckId != deckIdOf(deck))
            _pending.append({deckIdOf(deck), addStaticUrl(deck->source)});
    }
    // A deck in the making goes on; the queue follows it.
    if (!_current)
        next();
}

void WebcastSlidesProxy::next()
{
    if (_pending.isEmpty()) {
        finish();
        return;
    }
    // Set before the generator is asked, since both answers are ignored while _current is empty.
    _current = _pending.takeFirst();
    _generator->createThumbs(*this, _current->address);
}

void WebcastSlidesProxy::setThumbs(const QList<QImage>& thumbnails, const QString&)
{
    if (!_current)
        return;
    // Stored under the deck asked for, not the address that comes back; pictures from an earlier
    // list are replaced.
    _thumbnails.insert(_current->deckId, thumbnails);
    // On an empty queue nothing else clears this, and loadSlidhow starts work only while it is
    // empty.
    _current.reset();
    next();
}

void WebcastSlidesProxy::thumbsFailed(const QString& address)
{
    if (!_current)
        return;
    logger().error("Skipped deck {0}: its pictures could not be made from {1}", QString::number(_current->deckId),
                   address);
    _current.reset();
    next();
}

void WebcastSlidesProxy::finish()
{
    // The timeline is set up before the handler hears, so the handler finds the model ready;
    // without a registered model this step is skipped.
    if (const auto model =
            facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(infra::InfraModelProxiesNames::WEBCAST_PROXY))
        model->initializeTimline();
    // Told once; the handler may hand in the next list from its answer.
    if (const auto told = std::exchange(_handler, nullptr))
        told->slidesLoaded();
}

// Deck, index and step must all match. If two decks share an id, the search goes on into the
// second when the first lacks the slide.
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

QImage WebcastSlidesProxy::getV1SlideThumb(const SlideLoadRequest& request) const
{
    // An unknown deck gives an empty list, so the range check below turns it into a null picture.
    // With three pictures "0" to "2" answer, while "3", "-1" and "1.5" do not.
    const QList<QImage> thumbs = _thumbnails.value(number(request.deckID));
    bool ok = false;
    const int index = request.slideID.toInt(&ok);
    return ok && index >= 0 && index < thumbs.size() ? thumbs[index] : QImage();
}

// The step plays no part: the first slide with the mark's index gives the title, provided the
// slide's own id names the same deck.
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

// One differing entry is enough: an id held as both "2.0" and "1.5" answers "1.0".
QString WebcastSlidesProxy::getDeckVersion(double deckId) const
{
    for (const Slideshow& deck : _decks) {
        if (deck && deckIdOf(deck) == deckId && deck->version != VERSION_2)
            return VERSION_1;
    }
    return VERSION_2;
}

} // namespace vx::attendee::webcast
