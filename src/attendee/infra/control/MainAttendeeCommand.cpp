#include "attendee/infra/control/MainAttendeeCommand.h"
#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/coursesHall/view/popups/CourseMoreDetailsViewMediator.h"
#include "attendee/coursesHall/view/popups/CourseMultiCreditsPopupViewMediator.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/model/VideoSiteSettings.h"
#include "attendee/infra/view/components/ItemPopupsStyle.h"
#include "attendee/infra/view/mediators/VideoItemDisplayMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterface.h"
#include "proxy/flashproxy/features/video/impl/VideoServiceProxy.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "common/infra/control/PopupPayloads.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/mediators/WebcastMoreDetailsMediator.h"

#include "attendee/header/view/HeaderComponentMediator.h"
#include "attendee/infra/view/components/player/VirtualHostButton.h"
#include "attendee/infra/view/mediators/MobileSponsorsComponentMediator.h"
#include "attendee/infra/view/mediators/VirtualHostButtonMediator.h"
#include "attendee/infra/view/sponsors/SponsorsComponent.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "mobile/phone/attendee/mediators/PhoneSettingsMediator.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/AttendeeMediator.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/exhibition/impl/ExhibitionServiceProxy.h"
#include "proxy/flashproxy/features/location/impl/LocationServiceProxy.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <functional>

namespace vx::attendee {

using infra::InfraModelProxiesNames;
using platform::mvc::CommandClass;
using platform::mvc::Notification;

namespace {

using Names = AttendeeNotificationNames;

const auto& UNREGISTER_COURSE_DATA = courseOverview::CourseOverviewNotificationNames::UNREGISTER_COURSE_DATA;

// Hears the playable address of one video, from the file service or the
// video service, and hands it on.
class VideoAddressHandler : public flashproxy::files::ViewVideoHandlerInterface,
                            public flashproxy::video::ViewVideoHandlerInterface {
public:
    explicit VideoAddressHandler(std::function<void(const QString&)> answer) : _answer(std::move(answer)) {}
    void viewVideoHandleReturn(const QString& result) override { _answer(result); }

private:
    std::function<void(const QString&)> _answer;
};

using vx::infra::caption;

} // namespace

void MainAttendeeCommand::registerProxies()
{
    const auto facade = this->facade();
    // Each only when missing: a later pass, or another feature, may have it already.
    const QList<std::pair<QString, std::function<platform::mvc::ProxyPtr()>>> proxies{
        {InfraModelProxiesNames::EXHIBITION_PROXY, [] { return std::make_shared<flashproxy::exhibition::ExhibitionServiceProxy>(); }},
        {InfraModelProxiesNames::MAIN_APPLICATION_PROXY, [] { return std::make_shared<AttendeeMainApplicationProxy>(); }},
        {InfraModelProxiesNames::LOCATION_PROXY, [] { return std::make_shared<flashproxy::location::LocationServiceProxy>(); }},
        {InfraModelProxiesNames::USER_PROXY, [] { return std::make_shared<flashproxy::user::UserServiceProxy>(); }},
        // The playable addresses of videos.
        {InfraModelProxiesNames::FILES_PROXY, [] { return std::make_shared<flashproxy::files::FileServiceProxy>(); }},
        {InfraModelProxiesNames::VIDEO_PROXY, [] { return std::make_shared<flashproxy::video::VideoServiceProxy>(); }},
    };
    for (const auto& [name, make] : proxies) {
        if (!facade->hasProxy(name))
            facade->registerProxy(make());
    }
    if (const auto main = mainApplicationProxy())
        main->init();
}

void MainAttendeeCommand::registerCommands()
{
    const auto facade = this->facade();
    const CommandClass self = CommandClass::of<MainAttendeeCommand>();
    for (const QString& name : notifications().names(*this))
        facade->registerCommand(name, self);
}

void MainAttendeeCommand::registerMediators(QWidget* applicationFrame)
{
    if (auto* frame = dynamic_cast<AttendeeInterface*>(applicationFrame)) {
        const auto vars = flashVarsProxy();
        const QString key = vars ? vars->globalPK() : infra::FlashVarsProxyI::GLOBAL_PK;
        AttendeeMediator::createUsingComponent(infra::EntityPK(key), frame);
        // The phone frame has neither header, virtual-host button nor sponsors strip.
        if (platform::runtime::RunningDevice::isPhone())
            return;
        if (auto* header = frame->headerComponent())
            header::HeaderComponentMediator::createUsingComponent(infra::EntityPK(key), header);
        if (auto* button = qobject_cast<VirtualHostButton*>(frame->virtualHostBtn()))
            VirtualHostButtonMediator::createUsingComponent(infra::EntityPK(key), button);
        if (auto* strip = qobject_cast<SponsorsComponent*>(frame->sponsorsComponent()))
            MobileSponsorsComponentMediator::createUsingComponent(infra::EntityPK(key), strip);
    }
}

const platform::mvc::NotificationTable<MainAttendeeCommand>& MainAttendeeCommand::notifications()
{
    using Self = MainAttendeeCommand;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::LOCATION_CHANGED, &Self::locationChanged)
            .on(Names::SHOW_LOCATION_NO_ALLOWED_ALERT,
                [](Self& self, const std::shared_ptr<flashproxy::AccessNotAllowedException>& refusal) {
                    self.createAlertWindow(
                        refusal ? refusal->displayMessage : QString(), {}, true,
                        caption("attendee.main.access.not.allowed", QStringLiteral("Access Not Allowed")), true);
                })
            .on(Names::SHOW_WEBCAST_MORE_DETAILS, &Self::showWebcastMoreDetails)
            .on(Names::SHOW_VIDEO_ITEM, &Self::showVideoItem)
            .on(Names::TRACK_SOCIAL_MEDIA, &Self::trackSocialMedia)
            .on(Names::SHOW_INACTIVITY_ALERT,
                [](Self& self) {
                    self.createAlertWindow(
                        caption("attendee.main.inactivity.alert",
                                QStringLiteral("You have been inactive for more than 30 minutes. If you wish to "
                                               "remain in the event click the \"Confirm\" button.")),
                        caption("attendee.main.inactivity.confirm", QStringLiteral("Confirm")));
                })
            .on(Names::SHOW_COURSE_NOT_IN_VENUE_ALERT,
                [](Self& self) {
                    // The designed answer to a prerequisite elsewhere, not a
                    // fault: an information that leaves the course list usable.
                    self.createInfoWindow(
                        caption("attendee.course.not.in.venue.alert.message",
                                QStringLiteral("Note, this prerequisite is not on the same Venue as the course.")));
                })
            .on(Names::OPEN_PHONE_SETTINGS, &Self::openPhoneSettings)
            .on(Names::COURSE_SHOW_MORE_DETAILS, &Self::showCourseMoreDetails)
            .on(Names::SHOW_MULTI_CREDITS_POPUP, &Self::showMultiCreditsPopup)
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void MainAttendeeCommand::showWebcastMoreDetails(const WebcastMoreDetailsMediator::Webcast& webcast)
{
    if (!webcast)
        return;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<WebcastMoreDetailsMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::WEBCAST_MORE_DETAILS_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    // The name is text, never markup: escaped inside a span, which also makes
    // the title read as markup so that the escapes show as the characters.
    const QString name = webcast->name ? webcast->name->displayName : QString();
    payload->title = QStringLiteral("<span>") + name.toHtmlEscaped() + QStringLiteral("</span>");
    payload->data = webcast;
    createPopup(payload);
}

void MainAttendeeCommand::showCourseMoreDetails(const std::shared_ptr<flashproxy::location::CourseHallLinkFDTO>& course)
{
    if (const auto payload = coursesHall::CourseMoreDetailsViewMediator::popupPayload(course))
        createPopup(payload);
}

void MainAttendeeCommand::showMultiCreditsPopup(const coursesHall::CreditTypes& creditTypes)
{
    using coursesHall::CourseMultiCreditsPopupViewMediator;
    using coursesHall::CreditTypes;
    const auto types = std::make_shared<CreditTypes>(creditTypes);
    const auto main = mainApplicationProxy();
    const QString locationPK = main ? main->locationPK() : QString();
    // One popup per location: one already open shows the course asked for now.
    if (const auto open = std::dynamic_pointer_cast<CourseMultiCreditsPopupViewMediator>(
            facade()->retrieveMediator(CourseMultiCreditsPopupViewMediator::NAME + locationPK)))
        open->showCreditTypes(types ? *types : CreditTypes());
    createPopup(CourseMultiCreditsPopupViewMediator::popupPayload(types, locationPK));
}

void MainAttendeeCommand::showVideoItem(const std::shared_ptr<ShowVideoItemNotificationPayload>& payload)
{
    if (!payload || !payload->video)
        return;
    const auto& video = *payload->video;
    // A course activity names its own address; any other video asks for it.
    if (payload->activity) {
        const auto& played = payload->activity->videoDTO;
        openVideo(payload, played ? played->videoUrl : video.videoUrl);
        return;
    }
    // The command stays alive until the address comes.
    const auto self = std::dynamic_pointer_cast<MainAttendeeCommand>(shared_from_this());
    auto handler = std::make_shared<VideoAddressHandler>([self, payload](const QString& address) {
        self->openVideo(payload, address);
    });
    if (video.file) {
        if (const auto files = this->facade()->retrieveProxyAs<flashproxy::files::FileServiceInterface>(
                InfraModelProxiesNames::FILES_PROXY))
            files->viewVideo(handler, video.id, video.holderPK);
    } else if (const auto videos = this->facade()->retrieveProxyAs<flashproxy::video::VideoServiceInterface>(
                   InfraModelProxiesNames::VIDEO_PROXY)) {
        videos->viewVideo(handler, video.id, video.holderPK);
    }
}

void MainAttendeeCommand::openVideo(const std::shared_ptr<ShowVideoItemNotificationPayload>& payload,
                                    const QString& address)
{
    const auto& video = *payload->video;
    if (video.videoType == QLatin1String("YOUTUBE")) {
        // Only the site's own watch page for a well-formed id opens.
        QString id = VideoSiteSettings::videoIdOf(address);
        if (id.isEmpty())
            id = VideoSiteSettings::videoIdOf(video.videoUrl);
        const QString watch = facade()->context().get<VideoSiteSettings>().watchAddress(id);
        if (watch.isEmpty())
            logger().warn(QStringLiteral("Video {0} names no video of the video site"), video.id);
        else
            sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, watch);
        return;
    }
    if (video.videoType == QLatin1String("EXTERNAL")) {
        if (!address.isEmpty())
            sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, address);
        return;
    }
    if (video.videoType != QLatin1String("INTERNAL"))
        return;
    payload->videoUrl = addStaticUrl(address);
    const auto main = mainApplicationProxy();
    auto popup = std::make_shared<infra::PopupNotificationPayload>();
    popup->mediatorClass = infra::MediatorClass::of<VideoItemDisplayMediator>();
    popup->mediatorClassName = AttendeeMediatorNames::VIDEO_ITEM_DISPLAY_MEDIATOR;
    popup->pk = infra::EntityPK(main ? main->locationPK() : QString());
    popup->container = payload->parentContainer;
    popup->isDraggable = false;
    popup->data = payload;
    // Names are text, never markup: escaped inside a span.
    if (payload->activity) {
        const QString name = payload->activity->name ? payload->activity->name->displayName : QString();
        popup->title = QStringLiteral("<span style=\"font-size:%1px\">%2 %3</span>")
                           .arg(VideoItemDisplayStyle::standard().activityTitleSize)
                           .arg(name.toHtmlEscaped(),
                                caption("attendee.video.activity.completed", QStringLiteral("(Completed)")).toHtmlEscaped());
        popup->iconSource = VideoItemDisplayStyle::standard().completedIconSource;
    } else {
        const QString title = video.title ? video.title->displayName : QString();
        popup->title = QStringLiteral("<span>") + title.toHtmlEscaped() + QStringLiteral("</span>");
    }
    createPopup(popup);
}

void MainAttendeeCommand::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void MainAttendeeCommand::openPhoneSettings()
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<mobile::PhoneSettingsMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::PHONE_SETTINGS_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->title = QStringLiteral("Settings");
    createPopup(payload);
}

std::shared_ptr<infra::MainApplicationProxyInterface> MainAttendeeCommand::mainApplicationProxy() const
{
    return facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
}

void MainAttendeeCommand::locationChanged()
{
    const auto main = mainApplicationProxy();
    if (!main)
        return;
    const auto pending = main->pendingChangeLocation();
    if (main->lastLocation() && pending && pending->isBackRequest)
        main->popLastLocation();
    // Entering the current location again (the way back after a failed
    // switch) leaves nothing behind to go back to.
    else if (!pending || pending->locationPK != main->locationPK() || pending->locationType != main->locationType())
        main->pushCurrentLocationToPrevious();
    // Every sender enters a location that the navigation stored as pending;
    // without one there is nothing to copy.
    if (!pending)
        return;
    // Sent while the proxy still holds the course as the current location.
    if (main->locationType() == flashproxy::LocationTypeConstants::COURSE
        && pending->locationType != flashproxy::LocationTypeConstants::COURSE) {
        sendNotification(UNREGISTER_COURSE_DATA);
    }
    main->setLocationPK(pending->locationPK);
    main->setNodeId(pending->nodeId);
    main->setLocationType(pending->locationType);
    main->setActivityId(pending->activityId);
    main->setSubLocationPK(pending->subLocationPK);
    main->setPendingChangeLocation(nullptr);
}

void MainAttendeeCommand::trackSocialMedia(const QString& trackType)
{
    const auto users = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(InfraModelProxiesNames::USER_PROXY);
    if (!users)
        return;
    auto track = std::make_shared<flashproxy::user::SocialMediaTrackObjectFDTO>();
    if (const auto vars = flashVarsProxy())
        track->calledUserPk = vars->userPK();
    if (const auto main = mainApplicationProxy())
        track->locationPk = main->locationPK();
    track->socialMediaTrackType = trackType;
    users->trackSocialMedia(infra::handlerOf<flashproxy::user::TrackSocialMediaHandlerInterface>(this), track);
}

} // namespace vx::attendee
