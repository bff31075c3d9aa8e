/*
 * Declares the mediator of the webcast details popup, which is also the answer handler for the two
 * service calls it makes. Privileged and unprivileged users go through the same setup, which fills
 * the view and adds the listeners. The private methods run from those listeners, and the two
 * HandleReturn methods run when a service answers, possibly after the popup has gone.
 */
#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/speakerView/SpeakerNotificationNames.h"
#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "proxy/flashproxy/features/event/pub/handlers/EventServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/webcastsummary/pub/handlers/WebcastSummaryServiceInterfaceHandlers.h"

#include <any>

namespace vx::attendee {

class WebcastMoreDetails;

// Drives the webcast details popup: the vote, the podcast, entering an
// on-demand webcast and opening a speaker. The webcast record is shared
// with the conference hall, which hears UPDATE_WEBCAST_DATA after a vote.
class WebcastMoreDetailsMediator : public MainApplicationProxyUsingMediator,
                                   public flashproxy::webcastsummary::RateWebcastHandlerInterface,
                                   public flashproxy::event::DownloadPodcastHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::WEBCAST_MORE_DETAILS_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // The speaker popup's notifications.
    static inline const auto& SHOW_SPEAKER = speakerView::SpeakerNotificationNames::SHOW_SPEAKER;
    // Both names are references to the speaker view's own constants, so the two sides cannot drift
    // apart.
    static inline const auto& CLOSE_SPEAKER = speakerView::SpeakerNotificationNames::CLOSE_SPEAKER;

    using Webcast = std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>;

    WebcastMoreDetailsMediator(infra::EntityPK pk, WebcastMoreDetails* view, QWidget* container, bool isPopup,
                               Webcast webcast);

    // A null webcast is allowed: the popup is built, but setup then leaves it unfilled and without
    // listeners.
    static std::shared_ptr<WebcastMoreDetailsMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                              bool isPopup = false, const Webcast& webcast = nullptr);
    static std::shared_ptr<WebcastMoreDetailsMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                            WebcastMoreDetails* view,
                                                                            QWidget* container, bool isPopup,
                                                                            const Webcast& webcast);

    // Null when the view is gone or is of another class, so a late service answer must test it.
    WebcastMoreDetails* webcastMoreDetails() const;
    const Webcast& webcastData() const { return _webcastData; }

    // Replaces the record's ratingInfo pointer rather than copying values into the old one, so a
    // rating pointer taken earlier keeps the old numbers.
    void rateWebcastHandleReturn(const std::shared_ptr<flashproxy::RatingInfoFDTO>& result) override;
    void downloadPodcastHandleReturn(const QString& result) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    // Guests and registered attendees are set up alike; the rating tells them apart.
    void setupPrivileged() override { setup(); }
    void setupUnprivileged() override { setup(); }

private:
    void setup();
    void vote(platform::ui::Event& event);
    void showPodcast();
    void playWebcast();
    void speakerClicked(platform::ui::Event& event);

    // Shared, not copied: a change made here is seen by the other holders of the record. It may be
    // null, in which case setup adds no listener that would use it.
    Webcast _webcastData;
};

} // namespace vx::attendee
