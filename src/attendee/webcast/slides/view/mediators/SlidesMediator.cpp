/*
 * Connects webcast notifications to the slides pane and reports back when a slide has been dealt
 * with. Setup picks a first slide from the model and sends it through loadSlide, the path that
 * LOAD_SLIDE requests take too. A request ends in slideLoaded either through the pane's
 * SLIDE_LOADED event or, for an older deck, by a direct call. The _firstSlideLoaded flag separates
 * the one-time report from the one sent for each slide.
 */
#include "attendee/webcast/slides/view/mediators/SlidesMediator.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/model/interfaces/WebcastSlidesServiceInterface.h"
#include "attendee/webcast/slides/view/components/SlidesView.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"

namespace vx::attendee::webcast {

using infra::InfraModelProxiesNames;
using platform::mvc::Notification;

namespace {

QString numberText(double value)
{
    // Format 'f' with no decimals keeps large ids whole: 1234567 gives "1234567", where the
    // default format would give "1.23457e+06".
    return QString::number(value, 'f', 0);
}

} // namespace

SlidesMediator::SlidesMediator(infra::EntityPK pk, SlidesView* view) : BaseMediator(std::move(pk), NAME, view) {}

SlidesMediator::~SlidesMediator() = default;

std::shared_ptr<SlidesMediator> SlidesMediator::createUsingComponent(const infra::EntityPK& pk, SlidesView* view)
{
    return registered(construct<SlidesMediator>(pk, view));
}

SlidesView* SlidesMediator::slidesView() const
{
    // Null when the view is gone or is of another type, so callers test the result before they use
    // it.
    return qobject_cast<SlidesView*>(view());
}

const platform::mvc::NotificationTable<SlidesMediator>& SlidesMediator::notifications()
{
    using Self = SlidesMediator;
    // Built once and shared by all instances, which is why the handlers take self. The list of
    // interests and the dispatch both read this table, so a new notification needs an entry only
    // here.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(WebcastSlidesNotificationNames::LOAD_SLIDE,
                [](Self& self, const std::shared_ptr<SlideLoadRequest>& request) {
                    if (request)
                        self.loadSlide(*request);
                })
            .on(KestrovaWebcastNotificationNames::FULLSCREEN,
                [](Self& self, bool fullScreen) {
                    if (SlidesView* view = self.slidesView())
                        view->setIsVerticallyCentered(!fullScreen);
                })
            .on(KestrovaWebcastNotificationNames::HIDE_SLIDES,
                [](Self& self) {
                    if (SlidesView* view = self.slidesView())
                        view->hide();
                })
            .otherwise([](Self&, const Notification&) {});
    return table;
}

QStringList SlidesMediator::listNotificationInterests() const
{
    return notifications().names(*this);
}

void SlidesMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void SlidesMediator::init(platform::ui::Event*)
{
    initDone();
}

void SlidesMediator::setupPrivileged()
{
    SlidesView* view = slidesView();
    if (!view)
        return;
    // Attached before the first loadSlide below, so that the answer to the first picture is not
    // missed.
    view->addEventListener(SlidesView::SLIDE_LOADED, weak_from_this(),
                           guarded([this](platform::ui::Event&) { slideLoaded(); }));
    const auto model = facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    // Without slides the setup stops at the placeholder: no FIRST_SLIDE_LOADED is sent and the
    // slide bridge is not marked ready.
    if (!model || !model->hasSlides()) {
        view->showPlaceholder();
        view->updateGeometry();
        return;
    }
    std::shared_ptr<SlideLoadRequest> first;
    // An archive with a start above 0 takes the mark for that time. If there is none, as with a
    // start of 60000 before any mark, first stays null and the current slide is not tried instead.
    // A start of 0 goes to the current slide.
    if (const auto archive = model->archiveState(); archive && archive->actualStartTime > 0) {
        if (const auto mark = model->getLatestSlideByTimestamp(archive->actualStartTime)) {
            first = std::make_shared<SlideLoadRequest>();
            // A mark without an id leaves the deck id empty, which loadSlide reads as deck 0.
            first->deckID = mark->id ? numberText(mark->id->id) : QString();
            first->slideID = numberText(mark->slideIndex);
            first->step = mark->stepNumber;
        }
    } else if (const auto current = model->currentSlide(); current && current->currentSlide) {
        first = std::make_shared<SlideLoadRequest>();
        first->deckID = current->currentSlide->id ? numberText(current->currentSlide->id->id) : QString();
        first->slideID = numberText(current->currentSlide->slideIndex);
        first->step = current->currentStep;
    }
    // Nothing will load, so the report is made now for those who wait for it. _firstSlideLoaded
    // stays false, so the first slide that loads later sends FIRST_SLIDE_LOADED once more.
    if (!first) {
        logger().debug("No First Slide To Load --> Say slides were loaded");
        sendNotification(WebcastSlidesNotificationNames::FIRST_SLIDE_LOADED);
        model->setSlideBridgeReady(true);
        return;
    }
    first->forceUpdate = true;
    loadSlide(*first);
}

void SlidesMediator::loadSlide(const SlideLoadRequest& request)
{
    logger().debug("Load Slide: deckID = {0} / slideID = {1} / step = {2}", request.deckID, request.slideID,
                   QString::number(request.step));
    const auto decks =
        facade()->retrieveProxyAs<WebcastSlidesServiceInterface>(InfraModelProxiesNames::WEBCAST_SLIDES_GENERATOR_PROXY);
    SlidesView* view = slidesView();
    if (!decks || !view)
        return;
    // Any version other than VERSION_2 ends here, within the call itself: two requests for such a
    // deck give two SLIDE_LOADED notifications without a picture being fetched.
    if (decks->getDeckVersion(request.deckID.toDouble()) != WebcastSlidesServiceInterface::VERSION_2) {
        // An older deck shows no new picture and counts as loaded.
        slideLoaded();
        return;
    }
    const auto slide = decks->getSlideURL(request);
    // With no address the pane keeps what it shows and nothing is reported.
    if (!slide || slide->url.isEmpty())
        return;
    // Slide addresses come from the server: only web addresses are loaded.
    const QString address = addStaticUrl(slide->url);
    // Tested on the result of addStaticUrl, the very text handed to the pane. The comparison is
    // case-sensitive, and a refused address leaves the current slide in place.
    if (!address.startsWith(QLatin1String("http://")) && !address.startsWith(QLatin1String("https://"))) {
        logger().warn("Slide address refused: {0}", address);
        return;
    }
    view->setCurrentSlide(address);
}

// Runs for each slide dealt with, including one whose picture finally failed, since the pane
// raises SLIDE_LOADED for that as well.
void SlidesMediator::slideLoaded()
{
    SlidesView* view = slidesView();
    if (!_firstSlideLoaded) {
        if (const auto model =
                facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY))
            model->setSlideBridgeReady(true);
        // Set before the notification goes out, so an observer that asks isFirstSlideLoaded gets
        // true, and a slide loaded from within an observer does not repeat the first report.
        _firstSlideLoaded = true;
        sendNotification(WebcastSlidesNotificationNames::FIRST_SLIDE_LOADED);
    }
    if (view)
        view->slidesPlaceholder()->hide();
    // The size is that of the picture the pane holds: after a failed slide still the earlier one,
    // such as 320 wide, and 0 by 0 without a view.
    sendNotification(WebcastSlidesNotificationNames::SLIDE_LOADED,
                     std::make_shared<WebcastSlideLoadedPayload>(view ? view->slideWidth() : 0,
                                                                 view ? view->slideHeight() : 0));
}

} // namespace vx::attendee::webcast
