/*
 * Runs one video popup from opening to closing. The create functions build the view and register
 * the mediator; init then starts the internal player if the video's type asks for it, sends the
 * shadow and mute notifications and wires the footer and close buttons. Both buttons lead to
 * closePopupHandler, which sends the opposite notifications, stops the player and hands over to
 * the base class. The _closing flag keeps a second call from repeating that sequence.
 */
#include "attendee/infra/view/mediators/VideoItemDisplayMediator.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/VideoItemDisplay.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/runtime/DeviceKeys.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"

namespace vx::attendee {

using Names = AttendeeNotificationNames;
using platform::runtime::Orientation;
using platform::runtime::OrientationWatch;

VideoItemDisplayMediator::VideoItemDisplayMediator(infra::EntityPK pk, VideoItemDisplay* view, QWidget* container,
                                                   bool isPopup, Payload payload)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup), _payload(std::move(payload))
{
}

std::shared_ptr<VideoItemDisplayMediator> VideoItemDisplayMediator::create(const infra::EntityPK& pk,
                                                                           QWidget* container, bool isPopup,
                                                                           const Payload& payload)
{
    auto* view = new VideoItemDisplay;
    // An embedded view is parented and shown at once; a popup's view leaves here without a parent
    // and not yet shown.
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, payload);
}

std::shared_ptr<VideoItemDisplayMediator> VideoItemDisplayMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                         VideoItemDisplay* view,
                                                                                         QWidget* container,
                                                                                         bool isPopup,
                                                                                         const Payload& payload)
{
    return registered(construct<VideoItemDisplayMediator>(pk, view, container, isPopup, payload));
}

VideoItemDisplay* VideoItemDisplayMediator::videoItemDisplay() const
{
    // qobject_cast gives null for a null view or one of another class, so init and
    // closePopupHandler test the result before using it.
    return qobject_cast<VideoItemDisplay*>(view());
}

void VideoItemDisplayMediator::init(platform::ui::Event*)
{
    VideoItemDisplay* display = videoItemDisplay();
    // With no view or no video there is nothing to play, yet initDone is still called so that
    // initialisation finishes. No shadow, mute or button listener is set up on this path.
    if (!display || !_payload || !_payload->video) {
        initDone();
        return;
    }
    const bool phone = platform::runtime::RunningDevice::isPhone();
    // A phone shows the video across the screen, in landscape.
    if (phone)
        OrientationWatch::instance().lockTo(Orientation::Landscape);
    // For another type no player is started here, and on a phone the landscape lock then stays
    // until closePopupHandler releases it.
    if (_payload->video->videoType == QLatin1String("INTERNAL")) {
        display->initInternalPlayer(_payload->videoUrl);
        // The attendee may turn the device while the video plays.
        if (phone)
            OrientationWatch::instance().unlock();
    }
    sendNotification(Names::SHOW_BACKGROUND_SHADOW);
    const QString click = QString::fromLatin1(platform::ui::Button::CLICK);
    // The owner given to the listeners is a weak pointer, so it does not keep the mediator alive
    // by itself.
    const std::weak_ptr<void> owner = weak_from_this();
    display->nextActivityButton()->addEventListener(click, owner, guarded([this](platform::ui::Event&) { nextActivity(); }));
    display->bottomCloseButton()->addEventListener(click, owner,
                                                   guarded([this](platform::ui::Event&) { closePopupHandler(); }));
    if (_payload->activity)
        display->showActivityFooter(true);
    sendNotification(Names::MUTE_BACKGROUND_VIDEO, true);
    initDone();
}

// The activity's id goes out before the popup starts to close, while the payload is still at hand.
// Without an activity this is a plain close.
void VideoItemDisplayMediator::nextActivity()
{
    if (_payload && _payload->activity)
        sendNotification(courseOverview::CourseOverviewNotificationNames::GO_TO_NEXT_ACTIVITY,
                         _payload->activity->activityId);
    closePopupHandler();
}

void VideoItemDisplayMediator::closePopupHandler(platform::ui::Event* event)
{
    // The close icon, Escape, the buttons, the location's popups going and
    // the owner leaving the screen all end here; the sequence runs once.
    if (_closing)
        return;
    // Set before the first notification goes out, so that a call coming back here from one of its
    // receivers returns at once. It is not reset, so a mediator closes a single time.
    _closing = true;
    sendNotification(Names::MUTE_BACKGROUND_VIDEO, false);
    sendNotification(Names::HIDE_BACKGROUND_SHADOW);
    // The notifications above go out even when the view is gone; the player can be stopped only
    // through a view.
    if (VideoItemDisplay* display = videoItemDisplay()) {
        display->player()->stop();
        display->player()->removeYouTubePlayer();
    }
    // The phone webcast shows its video area while a video item plays:
    // the mark goes with the popup.
    mobile::MobileAccessLayer::manager().videoItemPlaying = false;
    if (platform::runtime::RunningDevice::isPhone()) {
        // The portrait lock turns the phone back from landscape, and the unlock right after it
        // keeps that lock from outlasting the popup.
        OrientationWatch::instance().lockTo(Orientation::Portrait);
        OrientationWatch::instance().unlock();
    }
    // The base class closes last, after the player has been stopped through the view.
    BaseMediator::closePopupHandler(event);
}

} // namespace vx::attendee
