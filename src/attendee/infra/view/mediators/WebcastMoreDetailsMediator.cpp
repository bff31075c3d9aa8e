/*
 * Connects the webcast details view to the rating service, the podcast download and the
 * application's navigation. The create functions choose the optional buttons and register the
 * mediator; setup then fills the view and adds the listeners, each of which leads to one private
 * method. A vote's answer comes back later through rateWebcastHandleReturn, which updates the
 * shared webcast record before the view and the listeners of UPDATE_WEBCAST_DATA. Playing and the
 * podcast close the popup, while opening a speaker leaves it open.
 */
#include "attendee/infra/view/mediators/WebcastMoreDetailsMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/components/WebcastMoreDetails.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/utils/NavigateToURL.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/event/pub/EventServiceInterface.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee {

using infra::InfraModelProxiesNames;
using platform::ui::Event;

WebcastMoreDetailsMediator::WebcastMoreDetailsMediator(infra::EntityPK pk, WebcastMoreDetails* view,
                                                       QWidget* container, bool isPopup, Webcast webcast)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup), _webcastData(std::move(webcast))
{
}

std::shared_ptr<WebcastMoreDetailsMediator> WebcastMoreDetailsMediator::create(const infra::EntityPK& pk,
                                                                               QWidget* container, bool isPopup,
                                                                               const Webcast& webcast)
{
    auto* view = new WebcastMoreDetails;
    // The two flags are set before the view can be shown below. Without a webcast they keep the
    // view's own defaults.
    if (webcast) {
        view->showPodCastButton = !webcast->podcastUrl.isNull();
        // Play is offered for the on-demand type alone; a webcast of another location type still
        // shows its details.
        view->showPlayButton = webcast->locationType == flashproxy::LocationTypeConstants::ON_DEMAND_WEBCAST;
    }
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, webcast);
}

std::shared_ptr<WebcastMoreDetailsMediator>
WebcastMoreDetailsMediator::createUsingComponent(const infra::EntityPK& pk, WebcastMoreDetails* view,
                                                 QWidget* container, bool isPopup, const Webcast& webcast)
{
    return registered(construct<WebcastMoreDetailsMediator>(pk, view, container, isPopup, webcast));
}

WebcastMoreDetails* WebcastMoreDetailsMediator::webcastMoreDetails() const
{
    return qobject_cast<WebcastMoreDetails*>(view());
}

void WebcastMoreDetailsMediator::init(Event*)
{
    initDone();
}

void WebcastMoreDetailsMediator::setup()
{
    WebcastMoreDetails* details = webcastMoreDetails();
    // Without a webcast no listener is added, so vote, showPodcast and playWebcast can use
    // _webcastData without testing it again.
    if (!details || !_webcastData)
        return;
    const auto vars = infra::sessionVariables(*facade());
    const auto main = mainApplicationProxy();
    const auto init = main ? main->trovInitData() : nullptr;
    // A missing proxy, init data or venue configuration counts as rating switched off.
    const bool ratingEnabled = init && init->venueConfiguration && init->venueConfiguration->webcastsRatingEnabled;
    RatingComponent* rating = details->webcastRating();
    // The venue setting wins over the guest check: a guest in a venue without ratings gets a
    // hidden component, not a disabled one. The vote listener is added in the last case only,
    // which also covers missing session variables.
    if (!ratingEnabled)
        rating->hide();
    else if (vars && vars->isGuest())
        rating->disableVoting();
    else
        rating->addEventListener(RatingEvent::RATING_EVENT, weak_from_this(), guarded([this](Event& e) { vote(e); }));

    // Without session variables the view gets a null base address but still shows the webcast.
    details->setWebcast(_webcastData, vars ? vars->kestrovaStaticURL() : QString());

    const std::weak_ptr<void> owner = weak_from_this();
    details->addEventListener(WebcastMoreDetails::SPEAKER_CLICKED, owner,
                              guarded([this](Event& e) { speakerClicked(e); }));
    details->addEventListener(WebcastMoreDetails::PLAY_WEBCAST, owner, guarded([this](Event&) { playWebcast(); }));
    details->addEventListener(WebcastMoreDetails::SHOW_PODCAST, owner, guarded([this](Event&) { showPodcast(); }));
}

void WebcastMoreDetailsMediator::vote(Event& event)
{
    event.stopPropagation();
    // The cast relies on setup adding this listener for RATING_EVENT alone, so a RATING_EVENT must
    // be dispatched as a RatingEvent.
    const int stars = static_cast<RatingEvent&>(event).rating;
    // Nothing changes on screen here: the new rating is set when the service calls
    // rateWebcastHandleReturn. Without the service the vote is dropped.
    if (const auto service = facade()->retrieveProxyAs<flashproxy::webcastsummary::WebcastSummaryServiceInterface>(
            InfraModelProxiesNames::WEBCAST_SUMMARY_SERVICE_PROXY))
        service->rateWebcast(infra::handlerOf<flashproxy::webcastsummary::RateWebcastHandlerInterface>(this),
                             _webcastData->webcastPK, stars);
}

void WebcastMoreDetailsMediator::rateWebcastHandleReturn(const std::shared_ptr<flashproxy::RatingInfoFDTO>& result)
{
    // The record is the hall's too: it keeps the new rating even when the popup is gone.
    _webcastData->ratingInfo = result;
    // The answer may arrive after the view has gone, and then only the record is updated before
    // the notification.
    if (WebcastMoreDetails* details = webcastMoreDetails())
        details->webcastRating()->setRatingValue(result);
    // The body is the shared record itself, so it must already hold the new rating at this point.
    sendNotification(AttendeeNotificationNames::UPDATE_WEBCAST_DATA, _webcastData);
}

// The answer needs no handling, because showPodcast has already opened the address; the override
// is there to complete the handler interface.
void WebcastMoreDetailsMediator::downloadPodcastHandleReturn(const QString&) {}

void WebcastMoreDetailsMediator::showPodcast()
{
    // The address is opened first and does not depend on the event service: if that proxy is
    // missing, the podcast still opens and the popup still closes.
    infra::NavigateToURL::call(addStaticUrl(_webcastData->podcastUrl), QStringLiteral("_new"));
    if (const auto events = facade()->retrieveProxyAs<flashproxy::event::EventServiceInterface>(
            InfraModelProxiesNames::EVENT_STATE_PROXY))
        events->downloadPodcast(infra::handlerOf<flashproxy::event::DownloadPodcastHandlerInterface>(this),
                                _webcastData->webcastPK);
    closePopupHandler();
}

void WebcastMoreDetailsMediator::playWebcast()
{
    // The location change is announced before the popup's own closing.
    sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                     std::make_shared<infra::ChangeLocationPayload>(_webcastData->webcastPK, _webcastData->locationType,
                                                                    _webcastData->nodeId));
    closePopupHandler();
}

void WebcastMoreDetailsMediator::speakerClicked(Event& event)
{
    const auto speaker = event.dataAs<std::shared_ptr<flashproxy::event::SpeakerFDTO>>();
    // Closing goes first so that it meets the speaker popup already open; in the other order it
    // would follow the opening of the new one.
    sendNotification(CLOSE_SPEAKER);
    sendNotification(SHOW_SPEAKER, speaker);
}

} // namespace vx::attendee
