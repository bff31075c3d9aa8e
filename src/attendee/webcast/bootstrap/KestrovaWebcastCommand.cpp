/*
 * Brings a webcast up and takes it down again, and in between answers the notifications for its
 * popups, cue points and file changes. START_UP registers the commands and proxies and then runs a
 * chain of asynchronous requests: the lecture, its slides, its files, and at last the mediators
 * over the module's views. A visit record shared by all instances lets the answers that build the
 * webcast be dropped once it was closed or replaced. UNREGISTER closes the visit and removes what
 * the next one must build anew. One list of routes feeds registration, dispatch and removal.
 */
#include "attendee/webcast/bootstrap/KestrovaWebcastCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/BaseModule.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/bootstrap/WebcastViewFactories.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/WebcastCuePointsProxy.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/webcast/infra/model/interfaces/WebcastCuePointsProxyI.h"
#include "attendee/webcast/infra/model/report/WebcastReportProxy.h"
#include "attendee/webcast/infra/view/mediators/KestrovaWebcastMainMediator.h"
#include "attendee/webcast/infra/view/mediators/VideoContainerMediator.h"
#include "attendee/webcast/infra/view/mediators/WebcastLayoutMediator.h"
#include "attendee/webcast/infra/view/popups/AttentionTrackingViewMediator.h"
#include "attendee/webcast/infra/view/popups/MulticastMediators.h"
#include "attendee/webcast/infra/view/popups/WebcastSummaryViewMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/windows/AlertWindowMediator.h"
#include "attendee/whiteboard/view/mediators/WhiteBoardAttendeeViewMediator.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/attentionTracking/impl/AttentionTrackingServiceProxy.h"
#include "proxy/flashproxy/features/attentionTracking/pub/AttentionTrackingRecords.h"
#include "proxy/flashproxy/features/attentionTracking/pub/AttentionTrackingServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/broadcast/impl/BroadcastServiceProxy.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/event/impl/EventServiceProxy.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/lecture/impl/LectureServiceProxy.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/impl/LocationServiceProxy.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/media/impl/MediaServiceProxy.h"
#include "proxy/flashproxy/features/office/impl/OfficeServiceProxy.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/poll/impl/PollServiceProxy.h"
#include "proxy/flashproxy/features/poll/pub/PollRecords.h"
#include "proxy/flashproxy/features/poll/pub/PollServiceInterface.h"
#include "proxy/flashproxy/features/questions/impl/QuestionsServiceProxy.h"
#include "proxy/flashproxy/features/slideshow/impl/SlideshowServiceProxy.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterface.h"
#include "proxy/flashproxy/features/webcastimageholder/impl/WebcastImageServiceProxy.h"
#include "proxy/flashproxy/features/webcastsummary/impl/WebcastSummaryServiceProxy.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/features/weblinks/impl/WebLinksServiceProxy.h"
#include "proxy/flashproxy/features/weblinks/pub/WebLinkRecords.h"
#include "proxy/flashproxy/features/weblinks/pub/WebLinksServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "player/Events/TimeChangeEvent.h"

#include <QDateTime>

namespace vx::attendee::webcast {

using Names = KestrovaWebcastNotificationNames;
using MediatorNames = KestrovaWebcastMediatorNames;
using infra::InfraControlNotificationNames;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;

namespace {

// The visit the chain serves: START_UP opens one, UNREGISTER closes it. An
// answer of a closed visit registers nothing.
struct Visit {
    // Grows by one at each START_UP, so a command that remembers its number can tell its own visit
    // from a later one.
    int id = 0;
    bool open = false;
    QString key; // the key the visit's mediators are registered under
};

// One record for the whole process, not one per command: the instance that handles UNREGISTER need
// not be the one whose requests are still pending, yet closing the visit here reaches both.
Visit& currentVisit()
{
    static Visit visit;
    return visit;
}

std::shared_ptr<platform::mvc::Facade> theFacade()
{
    return platform::mvc::Facade::defaultInstance();
}

std::shared_ptr<infra::MainApplicationProxyInterface> mainApplication()
{
    return theFacade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
}

// A proxy that is already registered stays, with whatever state it holds. That is why unregister
// has to remove the proxies whose state must not pass into the next visit.
template <typename P>
void registerOnce(const QString& name)
{
    const auto facade = theFacade();
    if (!facade->hasProxy(name)) facade->registerProxy(std::make_shared<P>());
}

QString now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}

// Only the common fields are filled; callers that want a modal window, no title or no dragging set
// those on the returned payload before they hand it to createPopup.
std::shared_ptr<infra::PopupNotificationPayload> popup(const QString& key, infra::MediatorClass mediatorClass,
                                                       const QString& name, const QString& title, std::any data = {})
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->pk = infra::EntityPK(key);
    payload->mediatorClass = std::move(mediatorClass);
    payload->mediatorClassName = name;
    payload->title = title;
    payload->data = std::move(data);
    return payload;
}

using vx::infra::caption;

// Returns the very object the model holds, not a copy, so a caller that changes it changes the
// model's file. An unknown id, an empty list or a missing model gives null, and callers then leave
// things as they are.
std::shared_ptr<flashproxy::files::FileFDTO> heldFile(const std::shared_ptr<KestrovaWebcastProxyInterface>& model, double id)
{
    if (!model) return nullptr;
    for (const auto& file : model->files())
        if (file && file->id == id) return file;
    return nullptr;
}

} // namespace

KestrovaWebcastCommand::KestrovaWebcastCommand() = default;

KestrovaWebcastCommand::~KestrovaWebcastCommand() = default;

// The list is built at the first call and kept for the life of the program, so its handlers must
// not hold on to a command instance: each gets the running one as self. A route added here is
// registered by registerCommands, dispatched by the table and removed by unregister without
// further changes.
const QList<KestrovaWebcastCommand::RuntimeRoute>& KestrovaWebcastCommand::runtimeRoutes()
{
    using flashproxy::ServerMessage;
    using Self = KestrovaWebcastCommand;
    using Office = flashproxy::office::OfficeServiceInterfaceConstants;
    using Attention = flashproxy::attentionTracking::AttentionTrackingServiceInterfaceConstants;
    // The key the location's popups are registered under.
    const auto locationKey = [] {
        // Read when a popup is raised and not when the list is built, since the list outlives a
        // visit and the location may have changed by then.
        const auto main = mainApplication();
        return main ? main->locationPK() : QString();
    };
    // Shared by the first request for approval and the retry, which differ only in mediator and
    // name. Both appear without a title and block the rest of the window.
    const auto multicastApproval = [locationKey](Self& self, infra::MediatorClass mediatorClass, const QString& name) {
        auto payload = popup(locationKey(), std::move(mediatorClass), name, {});
        payload->isWithoutTitle = true;
        payload->modal = true;
        self.createPopup(payload);
    };
    static const QList<RuntimeRoute> routes{
        {Names::SHOW_QNA_POPUP,
         [locationKey](Self& self, const Notification&) {
             // The mediator class comes from a provider registered under the mediator's name, so
             // this command needs no link to the view itself. Without a provider no popup opens.
             const auto* qna = self.facade()->retrieveProviderAs<infra::MediatorClass>(MediatorNames::QNA_VIEW_MEDIATOR);
             if (!qna) return;
             const auto webcast = self.model();
             // The popup's data is a plain bool, whether the lecture uses the enhanced form. A
             // webcast whose lecture has not arrived yet counts as false.
             const auto lecture = webcast ? webcast->lectureInit() : nullptr;
             self.createPopup(popup(locationKey(), *qna, MediatorNames::QNA_VIEW_MEDIATOR,
                                    caption("lecture.qna.title", "Q&A"), lecture && lecture->enhancedQna));
         }},
        {Names::INTEGRATION_CLIENT_INSTALLATION_ERROR,
         platform::mvc::NotificationTable<Self>::handlerOf(
             Names::INTEGRATION_CLIENT_INSTALLATION_ERROR,
             [](Self& self, const QString& text) {
                 // The notification's own text wins; an empty one falls back to the caption.
                 self.createAlertWindow(
                     text.isEmpty() ? caption("lecture.kontiki.client.installation.error",
                                              "To view and participate in this webcast, you need to have Kontiki client "
                                              "(version 8.2 or up) installed on your local machine.\nPlease contact your "
                                              "IT administrator.")
                                    : text,
                     {}, true, {}, true);
             })},
        {Names::SHOW_SUMMARY,
         platform::mvc::NotificationTable<Self>::handlerOf(
             Names::SHOW_SUMMARY,
             [locationKey](Self& self, const std::shared_ptr<flashproxy::webcastsummary::WebcastSummaryFDTO>& summary) {
                 // A summary without a display name counts as no summary, and no empty popup is
                 // shown.
                 if (!summary || !summary->webcastSummary || summary->webcastSummary->displayName.isEmpty()) return;
                 self.createPopup(popup(locationKey(), infra::MediatorClass::of<WebcastSummaryViewMediator>(),
                                        MediatorNames::WEBCAST_SUMMARY_MEDIATOR,
                                        caption("lecture.summary.title", "Webcast Summary"), summary));
             })},
        {Names::SHOW_MULTICAST_DATA,
         [locationKey](Self& self, const Notification&) {
             self.createPopup(popup(locationKey(), infra::MediatorClass::of<MulticastDataViewMediator>(),
                                    MediatorNames::MULTICAST_DATA_MEDIATOR,
                                    caption("lecture.multicast.title", "Peer Assisted Networking")));
         }},
        {Names::ALLOW_MULTICAST,
         [multicastApproval](Self& self, const Notification&) {
             multicastApproval(self, infra::MediatorClass::of<MulticastApprovalRequestMediator>(),
                               MediatorNames::MULTICAST_APPROVAL_MEDIATOR);
         }},
        {Names::RETRY_MULTICAST,
         [multicastApproval](Self& self, const Notification&) {
             multicastApproval(self, infra::MediatorClass::of<MulticastApprovalRetryMediator>(),
                               MediatorNames::MULTICAST_RETRY_MEDIATOR);
         }},
        {Names::ERROR_AFTER_MAX_RECONNECT_ATTEMPTS,
         [](Self& self, const Notification&) {
             // The alert window under a key of its own, so that the video
             // container closes it when the stream plays again.
             auto alert = std::make_shared<infra::PopupNotificationPayload>();
             alert->modal = true;
             alert->mediatorClass = infra::MediatorClass::of<infra::AlertWindowMediator>();
             alert->mediatorClassName = infra::CommonInfraMediatorNames::ALERT_WINDOW;
             alert->pk = infra::EntityPK(VideoContainerMediator::CONNECTION_ERROR_ALERT_KEY);
             alert->showMinimizeIcon = false;
             alert->data = std::make_shared<infra::AlertWindowNotificationPayload>(infra::AlertWindowNotificationPayload{
                 .message = caption("lecture.error.after.max.reconnect.attempts.message",
                                    "Error connecting to stream. Try refreshing the browser and if problem persists, "
                                    "contact technical support."),
                 .icon = true,
                 .title = caption("lecture.error.after.max.reconnect.attempts.title", "Connection Error")});
             self.createPopup(alert);
         }},
        {Names::HANDLE_POLL_CUE_POINT,
         platform::mvc::NotificationTable<Self>::handlerOf(
             Names::HANDLE_POLL_CUE_POINT,
             [](Self& self, const player::CuePoint& cue) {
                 // The kind is kept in the command because the poll's answer brings only the
                 // question; getPollHandleReturn reads it to choose the notification. "RESULT" and
                 // "CLOSE" have kinds of their own, and anything else, a missing type included, is
                 // taken as a question to show.
                 const QString type = player::infoMember(cue.parameters, QStringLiteral("pollType")).toString();
                 self._pollKind = type == QLatin1String("RESULT") ? POLL_RESULT
                                  : type == QLatin1String("CLOSE") ? POLL_CLOSE
                                                                   : POLL_QUESTION;
                 // The id may come as a number or as text: 42 and "42" both give 42. Text that is
                 // no number gives 0, and the request is still made with it.
                 const auto id = player::infoMember(cue.parameters, QStringLiteral("pollId"));
                 const double pollId = id.isNumber() ? id.toDouble() : id.toString().toDouble();
                 if (const auto polls = self.facade()->retrieveProxyAs<flashproxy::poll::PollServiceInterface>(
                         InfraModelProxiesNames::POLLS_PROXY))
                     polls->getPoll(infra::handlerOf<flashproxy::poll::GetPollHandlerInterface>(&self), pollId);
             })},
        {Names::HANDLE_WEBLINK_CUE_POINT,
         platform::mvc::NotificationTable<Self>::handlerOf(
             Names::HANDLE_WEBLINK_CUE_POINT,
             [](Self& self, const player::CuePoint& cue) {
                 // Read in the same two forms as a poll's id. The link itself arrives later in
                 // getRuntimeWebLinkHandleReturn, which decides where it leads.
                 const auto id = player::infoMember(cue.parameters, QStringLiteral("webLinkId"));
                 const double linkId = id.isNumber() ? id.toDouble() : id.toString().toDouble();
                 if (const auto links = self.facade()->retrieveProxyAs<flashproxy::weblinks::WebLinksServiceInterface>(
                         InfraModelProxiesNames::WEBLINKS_PROXY))
                     links->getRuntimeWebLink(
                         infra::handlerOf<flashproxy::weblinks::GetRuntimeWebLinkHandlerInterface>(&self), linkId);
             })},
        {Names::CHECK_AND_INIT_TWITTER,
         platform::mvc::NotificationTable<Self>::handlerOf(Names::CHECK_AND_INIT_TWITTER, &Self::checkAndInitTwitter)},
        {Office::BriefcaseFileAddedNotification,
         platform::mvc::NotificationTable<Self>::handlerOf(
             Office::BriefcaseFileAddedNotification,
             [](Self& self, const std::shared_ptr<ServerMessage>& message) {
                 // A missing message or a record of another type casts to null and changes
                 // nothing.
                 const auto added = message ? std::dynamic_pointer_cast<flashproxy::files::FileFDTO>(
                                                  message->flashDTO.record())
                                            : nullptr;
                 // The record in the message serves only to find the file by its id; the flag is
                 // set on the model's own object.
                 if (const auto file = added ? heldFile(self.model(), added->id) : nullptr) file->inBriefcase = true;
             })},
        {Office::BriefcaseFileRemovedNotification,
         platform::mvc::NotificationTable<Self>::handlerOf(
             Office::BriefcaseFileRemovedNotification,
             [](Self& self, const std::shared_ptr<ServerMessage>& message) {
                 // Unlike the notification for an added file, this one carries just the file's id,
                 // as a LongFDTO.
                 const auto removed =
                     message ? std::dynamic_pointer_cast<flashproxy::LongFDTO>(message->flashDTO.record()) : nullptr;
                 if (const auto file = removed ? heldFile(self.model(), removed->longValue) : nullptr)
                     file->inBriefcase = false;
             })},
        {flashproxy::broadcast::BroadcastServiceInterfaceConstants::CuePointNotification,
         platform::mvc::NotificationTable<Self>::handlerOf(
             flashproxy::broadcast::BroadcastServiceInterfaceConstants::CuePointNotification,
             [](Self& self, const std::shared_ptr<ServerMessage>& message) {
                 const auto cuePoints = self.facade()->retrieveProxyAs<WebcastCuePointsProxyI>(
                     InfraModelProxiesNames::WEBCAST_CUE_POINTS_PROXY);
                 if (!message || !cuePoints) return; // before the end of the start-up chain
                 cuePoints->handleCuePointNotification(
                     std::dynamic_pointer_cast<flashproxy::FlashDTO>(message->flashDTO.record()));
             })},
        {WebcastPeerNames::SHOW_OLV_POPUP,
         // The viewer reads its address from the webcast, not from the body.
         platform::mvc::NotificationTable<Self>::handlerOf(
             WebcastPeerNames::SHOW_OLV_POPUP,
             [locationKey](Self& self) {
                 // As with the questions popup, a missing provider means that nothing opens.
                 const auto* viewer = self.facade()->retrieveProviderAs<infra::MediatorClass>(
                     MediatorNames::MOBILE_OLV_DESKTOP_SHARING_MEDIATOR);
                 if (viewer)
                     self.createPopup(popup(locationKey(), *viewer, MediatorNames::MOBILE_OLV_DESKTOP_SHARING_MEDIATOR,
                                            QStringLiteral("Desktop share")));
             })},
        {Names::WEBCAST_ACTIVITY_NOT_COMPLETED,
         [](Self& self, const Notification&) {
             const auto webcast = self.model();
             const auto activity = webcast ? webcast->activity() : nullptr;
             const auto lecture = webcast ? webcast->lectureInit() : nullptr;
             // The alert needs a started activity in a lecture with attestation polls. The
             // activity is set only when the webcast was entered through a course, so for the
             // other kinds of webcast this route ends here.
             const auto state = activity ? activity->studentCourseActivityStateObj : nullptr;
             if (!activity || !lecture || !lecture->hasAttestationPolls || !state
                 || state->studentActivityState != QLatin1String("STARTED"))
                 return;
             // An activity can be incomplete for several reasons, and one match in the set is
             // enough. Without the poll reason among them the alert would name the wrong cause, so
             // nothing is shown.
             bool minPolls = false;
             for (const auto& reason : state->requirementsNotCompletedSet)
                 minPolls = minPolls || (reason && reason->failureType == QLatin1String("WEBCAST_MIN_POLLS_COMPLETION"));
             if (!minPolls) return;
             self.createAlertWindow(
                 caption("webcast.activity.not.completed.text",
                         "You have not responded to the minimum number of polls that are required to pass this "
                         "activity.\n\nPlease contact your course administrator for further information."),
                 caption("webcast.activity.not.completed.button", "Close"), false,
                 caption("webcast.activity.not.completed.title", "Activity not completed."));
         }},
        {WebcastPeerNames::FILE_RATING_UPDATED,
         platform::mvc::NotificationTable<Self>::handlerOf(
             WebcastPeerNames::FILE_RATING_UPDATED,
             [](Self& self, const std::shared_ptr<flashproxy::files::FileFDTO>& rated) {
                 // Only the rating is taken over. Replacing the whole file with the one received
                 // would also overwrite what the model keeps on its own object, such as the
                 // briefcase flag.
                 if (const auto file = rated ? heldFile(self.model(), rated->id) : nullptr)
                     file->ratingInfo = rated->ratingInfo;
             })},
        {Attention::AttentionTrackingPushedNotification,
         platform::mvc::NotificationTable<Self>::handlerOf(
             Attention::AttentionTrackingPushedNotification,
             [](Self& self, const std::shared_ptr<ServerMessage>& message) {
                 using Check = flashproxy::attentionTracking::AttentionTrackingFDTO;
                 const auto check = message ? std::dynamic_pointer_cast<Check>(message->flashDTO.record()) : nullptr;
                 if (!check) return;
                 // The key is the check's batch and not the location, so checks of different
                 // batches get keys of their own. The 16 digits matter: with the default six,
                 // 1234567 and 1234568 would both turn into "1.23457e+06" and share one key.
                 auto payload = popup(QString::number(check->batchId, 'g', 16),
                                      infra::MediatorClass::of<AttentionTrackingViewMediator>(),
                                      MediatorNames::ATTENTION_TRACKING_MEDIATOR, {}, check);
                 payload->isWithoutTitle = true;
                 payload->isDraggable = false;
                 self.createPopup(payload);
             })},
    };
    return routes;
}

QStringList KestrovaWebcastCommand::runtimeNotifications()
{
    QStringList names;
    for (const RuntimeRoute& route : runtimeRoutes())
        names.append(route.name);
    return names;
}

// Built once and shared by all instances. START_UP and UNREGISTER are added here and not among the
// runtime routes, so unregister does not remove the command that has to open the next visit.
const platform::mvc::NotificationTable<KestrovaWebcastCommand>& KestrovaWebcastCommand::notifications()
{
    using Self = KestrovaWebcastCommand;
    static const auto table = [] {
        platform::mvc::NotificationTable<Self> made;
        made.on(Names::START_UP,
                [](Self& self, QWidget* module) {
                    // The order matters: startUp sends its first request through a service that
                    // registerProxies provides, and the routes should be in place before answers
                    // can raise notifications.
                    self.registerCommands();
                    self.registerProxies();
                    self.startUp(module);
                })
            .on(Names::UNREGISTER, [](Self& self) { self.unregister(); });
        for (const RuntimeRoute& route : runtimeRoutes()) made.on(route.name, route.handle);
        // A name without a handler of its own goes to the base class.
        made.otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
        return made;
    }();
    return table;
}

// Null before registerProxies has run and again after unregister has removed the proxy, so callers
// check it at each use and do not keep it across an asynchronous step.
std::shared_ptr<KestrovaWebcastProxyInterface> KestrovaWebcastCommand::model() const
{
    return facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
}

void KestrovaWebcastCommand::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

// The runtime names all lead to this same class; execute then finds the handler by the
// notification's name.
void KestrovaWebcastCommand::registerCommands()
{
    for (const QString& name : runtimeNotifications())
        facade()->registerCommand(name, platform::mvc::CommandClass::of<KestrovaWebcastCommand>());
}

// Two proxies that the chain uses are not made here. The one for cue points needs the video
// container and waits for createMediators, and the slides loader is merely looked up, with a way
// on when there is none.
void KestrovaWebcastCommand::registerProxies()
{
    registerOnce<flashproxy::webcastsummary::WebcastSummaryServiceProxy>(InfraModelProxiesNames::WEBCAST_SUMMARY_SERVICE_PROXY);
    registerOnce<KestrovaWebcastProxy>(InfraModelProxiesNames::WEBCAST_PROXY);
    registerOnce<WebcastReportProxy>(InfraModelProxiesNames::WEBCAST_REPORT_PROXY);
    registerOnce<flashproxy::broadcast::BroadcastServiceProxy>(InfraModelProxiesNames::BROADCAST_PROXY);
    registerOnce<flashproxy::media::MediaServiceProxy>(InfraModelProxiesNames::MEDIA_PROXY);
    registerOnce<flashproxy::questions::QuestionsServiceProxy>(InfraModelProxiesNames::QNA_PROXY);
    registerOnce<flashproxy::poll::PollServiceProxy>(InfraModelProxiesNames::POLLS_PROXY);
    registerOnce<flashproxy::slideshow::SlideshowServiceProxy>(InfraModelProxiesNames::SLIDESSHOW_PROXY);
    registerOnce<flashproxy::lecture::LectureServiceProxy>(InfraModelProxiesNames::LECTURE_PROXY);
    registerOnce<flashproxy::event::EventServiceProxy>(InfraModelProxiesNames::EVENT_STATE_PROXY);
    registerOnce<flashproxy::weblinks::WebLinksServiceProxy>(InfraModelProxiesNames::WEBLINKS_PROXY);
    registerOnce<flashproxy::files::FileServiceProxy>(InfraModelProxiesNames::FILES_PROXY);
    registerOnce<flashproxy::office::OfficeServiceProxy>(InfraModelProxiesNames::OFFICE_PROXY);
    registerOnce<flashproxy::location::LocationServiceProxy>(InfraModelProxiesNames::LOCATION_PROXY);
    registerOnce<flashproxy::webcastimageholder::WebcastImageServiceProxy>(InfraModelProxiesNames::WEBCAST_IMAGE_SERVICE_PROXY);
    registerOnce<flashproxy::attentionTracking::AttentionTrackingServiceProxy>(
        InfraModelProxiesNames::ATTENTION_TRACKING_SERVICE_PROXY);
}

void KestrovaWebcastCommand::startUp(QWidget* module)
{
    auto& visit = currentVisit();
    // A new number makes answers to an earlier visit stale even though a visit is open again: a
    // command that started as visit 2 still carries 2 when the record says 3, and chainAlive turns
    // it away.
    visit.id += 1;
    visit.open = true;
    // The webcast the module was made for, which the start-up brings.
    const auto* made = dynamic_cast<const BaseModule*>(module);
    // A module that is not a BaseModule, or that has no location, leaves this null. The key is
    // then empty and goTo returns without a request.
    _location = made ? made->location() : nullptr;
    // The mediators are registered under this key and unregister removes them by it. It is kept in
    // the record because the application's current location may differ from the webcast's, as it
    // does for a course webcast opened from elsewhere.
    visit.key = _location ? _location->locationPK : QString();
    _visit = visit.id;
    _module = module;
    _webcastModule = dynamic_cast<KestrovaWebcastInterface*>(module);
    goTo();
}

// Asked at the start of the chain's answers, before they touch the model, since the model found
// then could belong to a later visit. The visit must be open, must be the one this command
// started, and its module must still be there. The step's name goes into the log only.
bool KestrovaWebcastCommand::chainAlive(const char* step) const
{
    const auto& visit = currentVisit();
    if (visit.open && visit.id == _visit && _module && _webcastModule) return true;
    logger().debug(QStringLiteral("%1 for a webcast that is no longer shown, dropped").arg(QString::fromLatin1(step)));
    return false;
}

// Counts the ticks of the one-second timer that goTo starts, so the value is in whole seconds and
// serves the log alone.
QString KestrovaWebcastCommand::elapsed() const
{
    return QStringLiteral(" time elapsed: %1 seconds").arg(_elapsedTicks);
}

// Sends the request that fits the webcast's type; the answer comes back to one of the handlers
// below, and the three webcast types and the course all meet in initLectureHandleReturn.
void KestrovaWebcastCommand::goTo()
{
    const auto main = mainApplication();
    const auto& webcast = _location;
    if (!webcast || !main) return;
    _elapsedTicks = 0;
    // The callback writes to this command, so the command owns the timer and endChain destroys it
    // when the chain is over.
    _elapsedCounter = platform::runtime::scheduler().createTimer([this] { ++_elapsedTicks; });
    _elapsedCounter->start(1000, true);
    logger().debug(QStringLiteral("Calling LectureInit, current time:%1").arg(now()));

    const auto location = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
        InfraModelProxiesNames::LOCATION_PROXY);
    const QString& type = webcast->locationType;
    using namespace flashproxy::location;
    if (type == QLatin1String("ON_DEMAND_WEBCAST") && location) {
        location->goToOnDemandWebcast(infra::handlerOf<GoToOnDemandWebcastHandlerInterface>(this), webcast->locationPK,
                                      webcast->nodeId);
    } else if (type == QLatin1String("LIVE_WEBCAST") && location) {
        location->goToLiveWebcast(infra::handlerOf<GoToLiveWebcastHandlerInterface>(this), webcast->locationPK,
                                  webcast->nodeId);
    } else if (type == QLatin1String("EXTERNAL_WEBCAST") && location) {
        location->goToExternalWebcast(infra::handlerOf<GoToExternalWebcastHandlerInterface>(this), webcast->locationPK,
                                      webcast->nodeId);
    } else if (type == QLatin1String("COURSE")) {
        // A course webcast is reached in two ways. If the application is at another location, the
        // location service moves it there and opens the activity in one request. If it is already
        // at that course, the student service needs the activity alone. With the application at
        // "A" and the webcast in "B" the first applies, with both at "B" the second.
        if (webcast->locationPK != main->locationPK()) {
            if (location)
                location->goToCourseWebcast(infra::handlerOf<GoToCourseWebcastHandlerInterface>(this),
                                            webcast->locationPK, webcast->nodeId, webcast->activityId);
        } else if (const auto student = facade()->retrieveProxyAs<flashproxy::student::StudentServiceInterface>(
                       InfraModelProxiesNames::STUDENT_SERVICE_PROXY)) {
            student->gotoWebcastActivity(infra::handlerOf<flashproxy::student::GotoWebcastActivityHandlerInterface>(this),
                                         webcast->activityId);
        }
    } else {
        // A type not listed above, or a webcast type without a location service, has no request to
        // wait for, so the chain stops here and no mediators are made.
        endChain();
    }
}

// May be called more than once for a chain; the second call finds no counter and does nothing. It
// does not close the visit, so the runtime routes go on working after the start-up has finished.
void KestrovaWebcastCommand::endChain()
{
    if (_elapsedCounter) _elapsedCounter->stop();
    _elapsedCounter.reset();
}

void KestrovaWebcastCommand::goToLiveWebcastHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result)
{
    initLectureHandleReturn(result);
}

void KestrovaWebcastCommand::goToOnDemandWebcastHandleReturn(
    const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result)
{
    initLectureHandleReturn(result);
}

void KestrovaWebcastCommand::goToExternalWebcastHandleReturn(
    const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result)
{
    initLectureHandleReturn(result);
}

void KestrovaWebcastCommand::goToLiveWebcastHandleApplicationException(
    const std::shared_ptr<flashproxy::ApplicationException>& e)
{
    // No lecture will follow, so the counter stops before the user is told. The text is the
    // server's own and is empty when the exception is missing.
    endChain();
    createAlertWindow(e ? e->displayMessage : QString(), {}, true, {}, true);
}

void KestrovaWebcastCommand::goToOnDemandWebcastHandleApplicationException(
    const std::shared_ptr<flashproxy::ApplicationException>& e)
{
    endChain();
    createAlertWindow(e ? e->displayMessage : QString(), {}, true, {}, true);
}

void KestrovaWebcastCommand::goToExternalWebcastHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>&)
{
    // The chain ends quietly: this command shows no alert for a refused access.
    endChain();
}

void KestrovaWebcastCommand::goToCourseWebcastHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>&)
{
    endChain();
}

void KestrovaWebcastCommand::goToCourseWebcastHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& e)
{
    endChain();
    // A refusal with a message is shown and the user stays where they are. Without a message there
    // is nothing to show, and the user is taken to the course instead.
    if (e && !e->displayMessage.isEmpty()) {
        createAlertWindow(e->displayMessage, {}, true, {}, true);
        return;
    }
    const auto& course = _location;
    // The target is the webcast's own course, since the application may still be at another
    // location. Without a location the node id is NaN, as 0 would be an ordinary number.
    auto payload = std::make_shared<infra::ChangeLocationPayload>(course ? course->locationPK : QString(),
                                                                  QStringLiteral("COURSE"),
                                                                  course ? course->nodeId : qQNaN());
    payload->activityId = 0; // the course's list of activities
    sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, payload);
}

void KestrovaWebcastCommand::gotoWebcastActivityHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& e)
{
    endChain();
    if (e && !e->displayMessage.isEmpty()) {
        createAlertWindow(e->displayMessage, {}, true, {}, false);
        return;
    }
    // The application's own location is used here, unlike in the handler above: goTo asks the
    // student service only when the application is already at the webcast's course.
    const auto main = mainApplication();
    auto payload = std::make_shared<infra::ChangeLocationPayload>(main ? main->locationPK() : QString(),
                                                                  QStringLiteral("COURSE"), main ? main->nodeId() : qQNaN());
    payload->activityId = 0;
    sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, payload);
}

void KestrovaWebcastCommand::goToCourseWebcastHandleReturn(
    const std::shared_ptr<flashproxy::course::WebcastActivityFDTO>& result)
{
    if (!chainAlive("goToCourseWebcast answer")) return endChain();
    // The activity is stored before the lecture is handled, because the lecture's part of the
    // chain goes on to build the views. The completion alert later reads it from the model.
    if (const auto webcast = model(); webcast && result) webcast->setActivity(result);
    // An empty answer is passed on as a null lecture, which ends the chain in the next step.
    initLectureHandleReturn(result ? result->lectureInitDTO : nullptr);
}

void KestrovaWebcastCommand::gotoWebcastActivityHandleReturn(
    const std::shared_ptr<flashproxy::course::WebcastActivityFDTO>& result)
{
    // Both services answer with the same record, so the two ways into a course webcast continue as
    // one.
    goToCourseWebcastHandleReturn(result);
}

// The meeting point of the chain: it stores the lecture and starts the slides. From here the
// loader's success, its failure, its absence and the timeout all lead to slidesLoaded.
void KestrovaWebcastCommand::initLectureHandleReturn(const std::shared_ptr<flashproxy::lecture::LectureInitFDTO>& result)
{
    if (!chainAlive("LectureInit answer")) return endChain();
    logger().debug(QStringLiteral("LectureInit Data returned, current time:%1%2").arg(now(), elapsed()));
    const auto webcast = model();
    if (!webcast || !result) return endChain();
    // Must come before the steps below: the slideshow handed to the loader is read from the model
    // afterwards, and createMediators later takes the social feed's settings from the stored
    // lecture.
    webcast->setLectureInit(result);
    const auto loader = facade()->retrieveProxyAs<WebcastSlidesServiceInterface>(
        InfraModelProxiesNames::WEBCAST_SLIDES_GENERATOR_PROXY);
    if (!loader) {
        // No loader: nothing to prepare; the chapters come from the timeline as it is.
        webcast->initializeTimline();
        slidesLoaded();
        return;
    }
    // Kept alive by this call until it fires, since a silent loader may let go of its handler.
    const auto self = std::static_pointer_cast<KestrovaWebcastCommand>(shared_from_this());
    // The timer is not cancelled when the loader answers in time; it fires all the same, finds the
    // flag set and does nothing. If it fires first, the loader's late answer is the one that is
    // ignored.
    platform::runtime::scheduler().singleShot(SLIDES_LOADING_TIMEOUT_MS, [self] {
        if (self->_slidesAnswered) return;
        self->logger().warn(QStringLiteral("slides loader did not answer; the webcast starts without waiting"));
        self->slidesLoaded();
    });
    loader->loadSlidhow(std::dynamic_pointer_cast<SlidesLoadedHandlerInterface>(shared_from_this()), webcast->slideshow());
}

void KestrovaWebcastCommand::errorLoadingSlides()
{
    // A deck that cannot be prepared does not keep the webcast from appearing.
    logger().warn(QStringLiteral("errorLoadingSlides for requested webcast; going on without the failed decks"));
    slidesLoaded();
}

void KestrovaWebcastCommand::slidesLoaded()
{
    // The loader and the timeout can both arrive here, in either order. The first one continues; a
    // second pass would request the files again and build the mediators twice.
    if (_slidesAnswered) return;
    _slidesAnswered = true;
    if (!chainAlive("slidesLoaded")) return endChain();
    logger().debug(QStringLiteral("slidesLoaded. Calling getFiles:%1%2").arg(now(), elapsed()));
    const auto files =
        facade()->retrieveProxyAs<flashproxy::files::FileServiceInterface>(InfraModelProxiesNames::FILES_PROXY);
    // Without a file service the chain ends before createMediators, so this service is required,
    // unlike the slides loader.
    if (!files) return endChain();
    files->getFiles(infra::handlerOf<flashproxy::files::GetFilesHandlerInterface>(this));
}

void KestrovaWebcastCommand::getFilesHandleReturn(const QList<std::shared_ptr<flashproxy::files::FileFDTO>>& result)
{
    if (!chainAlive("Files answer")) return endChain();
    logger().debug(QStringLiteral("Files Data returned, current time:%1%2").arg(now(), elapsed()));
    // The files are stored first, so that mediators made in the next step can find them in the
    // model.
    if (const auto webcast = model()) webcast->setFiles(result);
    createMediators();
    logger().debug(QStringLiteral("Finishd lodaing procedure, current time:%1%2").arg(now(), elapsed()));
    endChain();
}

// The last step of the chain, run once the lecture and the files are in the model. The views come
// from the module, the parts are registered under the visit's key, and unregister has to name the
// same parts to remove them.
void KestrovaWebcastCommand::createMediators()
{
    KestrovaWebcastMainI* main = _webcastModule ? _webcastModule->mainUiComponent() : nullptr;
    const auto webcast = model();
    if (!main || !webcast) return;
    // The shared record can be used here because getFilesHandleReturn has just checked that it is
    // still this command's visit.
    const infra::EntityPK key(currentVisit().key);
    const bool phone = mobile::MobileAccessLayer::manager().isPhone();
    const auto facadeNow = facade();
    // A part whose feature is not built gets no mediator.
    const auto make = [&](const QString& name) {
        if (const auto* factory = facadeNow->retrieveProviderAs<WebcastViewFactories::MediatorFactory>(name))
            (*factory)(key, *main);
    };

    const auto lecture = webcast->lectureInit();
    const auto details = lecture ? lecture->locationDetails : nullptr;
    // At most one roll is made, and Twitter comes first: when both are enabled, Yammer is left
    // out. On a phone neither is made here, and an enabled Twitter roll waits for
    // CHECK_AND_INIT_TWITTER, which brings its view.
    if (details && details->socialFeedEnabled) {
        if (details->twitterRollInfo && details->twitterRollInfo->enabled) {
            if (!phone) checkAndInitTwitter(main->twitterView());
        } else if (details->yammerRollInfo && details->yammerRollInfo->enabled && !phone) {
            if (const auto* yammer =
                    facadeNow->retrieveProviderAs<WebcastViewFactories::YammerFactory>(AttendeeMediatorNames::YAMMER_MEDIATOR))
                (*yammer)(key, main->yammerView(), details->yammerRollInfo);
        }
    }
    // The slides mediator can already be there under this key, and a second one is not made over
    // it.
    if (!facadeNow->hasMediator(MediatorNames::SLIDES_MEDIATOR + key.toString()))
        make(MediatorNames::SLIDES_MEDIATOR);
    WebcastLayoutMediator::createForMain(key, *main);
    VideoContainerMediator::createForMain(key, *main);
    make(MediatorNames::CONTROLS_BAR_MEDIATOR);
    if (phone) createPhoneWhiteBoard(key);
    // The proxy is bound to this module's video container. Until it exists the cue point route
    // drops what it receives, and unregister removes it so that the next visit gets one for its
    // own container.
    if (!facadeNow->hasProxy(InfraModelProxiesNames::WEBCAST_CUE_POINTS_PROXY))
        facadeNow->registerProxy(WebcastCuePointsProxy::create(main->videoContainer()));
    // Comes last, when the parts of the webcast are already registered.
    KestrovaWebcastMainMediator::createUsingComponent(key, main);
}

void KestrovaWebcastCommand::createPhoneWhiteBoard(const infra::EntityPK& key)
{
    auto* board = qobject_cast<common::whiteBoard::WhiteBoardView*>(_webcastModule->whiteBoardView());
    // A missing view and a view of another class both cast to null, and then there is no board to
    // drive. A mediator already registered under this key is kept.
    if (!board || facade()->hasMediator(infra::CommonInfraMediatorNames::WHITE_BOARD_MEDIATOR + key.toString())) return;
    whiteboard::WhiteBoardAttendeeViewMediator::createUsingComponent(key, board);
}

// Reached from createMediators on devices other than phones and from CHECK_AND_INIT_TWITTER. The
// settings are checked again here because the notification can come at any time, even before the
// lecture has arrived.
void KestrovaWebcastCommand::checkAndInitTwitter(QWidget* twitterView)
{
    const auto webcast = model();
    const auto lecture = webcast ? webcast->lectureInit() : nullptr;
    const auto details = lecture ? lecture->locationDetails : nullptr;
    if (!details || !details->twitterRollInfo || !details->twitterRollInfo->enabled) return;
    // The command that handles the notification may not be the one that ran the chain, so the key
    // is taken from the shared record and not from a member.
    const infra::EntityPK key(currentVisit().key);
    // Makes repeated notifications harmless: the roll made first stays, with its view and hashtag.
    if (facade()->hasMediator(AttendeeMediatorNames::TWITTER_MEDIATOR + key.toString())) return;
    if (const auto* twitter =
            facade()->retrieveProviderAs<WebcastViewFactories::TwitterFactory>(AttendeeMediatorNames::TWITTER_MEDIATOR))
        (*twitter)(key, twitterView, details->twitterRollInfo->hashtag);
}

void KestrovaWebcastCommand::unregister()
{
    auto& visit = currentVisit();
    const QString key = visit.key;
    // Closed before anything is removed, so an answer that is still on its way finds the visit
    // over and cannot register mediators again.
    visit.open = false;
    const auto facadeNow = facade();
    // Has to come before the webcast proxy is removed below, after which model() finds nothing.
    if (const auto webcast = model()) webcast->setSlidesOnlyWebcast(false);
    for (const QString& name : runtimeNotifications()) facadeNow->removeCommand(name);
    // Name and key together must match what was registered, so a mediator added to createMediators
    // needs its name here too. The list holds the parts of all devices, though a given visit may
    // have made only some of them.
    for (const QString& name :
         QStringList{MediatorNames::CONTROLS_BAR_MEDIATOR, MediatorNames::VIDEO_CONTAINER_MEDIATOR, MediatorNames::WEBCAST_LAYOUT_MEDIATOR,
          MediatorNames::WEBCAST_MEDIATOR, AttendeeMediatorNames::TWITTER_MEDIATOR, AttendeeMediatorNames::YAMMER_MEDIATOR,
          infra::CommonInfraMediatorNames::WHITE_BOARD_MEDIATOR, MediatorNames::SLIDES_MEDIATOR})
        facadeNow->removeMediator(name + key);
    // These three hold the state of one webcast, and once they are gone the next START_UP creates
    // them afresh. The service proxies stay registered, and registerOnce will find them.
    facadeNow->removeProxy(InfraModelProxiesNames::WEBCAST_PROXY);
    facadeNow->removeProxy(InfraModelProxiesNames::WEBCAST_CUE_POINTS_PROXY);
    facadeNow->removeProxy(InfraModelProxiesNames::WEBCAST_REPORT_PROXY);
    sendNotification(InfraControlNotificationNames::START_INACTIVITY_TIMER);
}

void KestrovaWebcastCommand::getPollHandleReturn(const std::shared_ptr<flashproxy::poll::PollQuestionFDTO>& result)
{
    // A poll that was not found changes nothing on screen.
    if (!result) return;
    // The kind was set by the cue point that asked for this poll. Closing needs no more than the
    // question's id, while showing the question or its results needs the whole record.
    if (_pollKind == POLL_RESULT)
        sendNotification(WebcastPeerNames::SHOW_RESULTS, result);
    else if (_pollKind == POLL_CLOSE)
        sendNotification(WebcastPeerNames::CLOSE_POLL, result->questionId);
    else
        sendNotification(WebcastPeerNames::SHOW_POLL, result);
}

void KestrovaWebcastCommand::getRuntimeWebLinkHandleReturn(
    const std::shared_ptr<flashproxy::weblinks::RuntimeWebLinkFDTO>& result)
{
    // An answer without an address is dropped.
    const auto link = result ? result->url : nullptr;
    if (!link) return;
    // A link to a location is opened inside the application, by key, type and node. The other
    // types carry a full address and go out to the browser.
    if (link->linkType == QLatin1String("LOCATION")) {
        sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                         std::make_shared<infra::ChangeLocationPayload>(link->locationPK, link->locationType, link->nodeId));
    } else {
        sendNotification(InfraControlNotificationNames::OPEN_BROWSER_LINK, link->fullUrl);
    }
}

} // namespace vx::attendee::webcast
