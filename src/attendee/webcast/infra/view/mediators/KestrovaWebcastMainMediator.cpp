/*
 * Keeps a webcast page in step with the webcast's runtime state. State messages from the server
 * pass a check for whose webcast they name, are stored in the webcast proxy, and then initWebcast
 * compares the resulting status with the page's internal state and switches between the pre, live,
 * on-demand and post pages. The proxy holds the shared state (live, archive, slide, media type),
 * while members here hold the one-time slide and image flags, the delayed finish timers and a
 * parked state. Notifications are ignored until setupUnprivileged has run. The end of a live
 * webcast can be held back until playback catches up, and states arriving meanwhile wait for that
 * finish.
 */
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "attendee/webcast/infra/view/mediators/KestrovaWebcastMainMediator.h"

#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/InternalWebcastStateConstants.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/mobileStageWebView/MobileStageWebviewNotificationNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Component.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/event/pub/EventServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/features/webcastimageholder/pub/WebcastImageRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <cmath>

namespace vx::attendee::webcast {

using Names = KestrovaWebcastNotificationNames;
using States = InternalWebcastStateConstants;
using flashproxy::event::WebcastRuntimeStateFDTO;
using infra::InfraControlNotificationNames;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;

namespace {

const QString STARTED = QStringLiteral("STARTED");
const QString ARCHIVED = QStringLiteral("ARCHIVED");
const QString FINISHED = QStringLiteral("FINISHED");
const QString RECORDING = QStringLiteral("RECORDING");
const QString& REHEARSAL_VISITOR = flashproxy::SessionRoleConstants::REHEARSAL_VISITOR;
// Both values are placeholders for an activity id, which travels as a double and so can carry 0.5.
// leaveActivity starts from one of them and replaces it only if the course data knows the
// following activity.
const double ACTIVITIES = 0;
const double NEXT_ACTIVITY_OR_CERTIFICATE = 0.5;

// These three statuses share one page, PRE. A status that is neither one of them nor FINISHED,
// ARCHIVED or STARTED, an empty one for instance, matches no branch in initWebcast, so the current
// template stays while the controls are still refreshed.
bool isPreStatus(const QString& status)
{
    return status == QLatin1String("NOT_STARTED") || status == QLatin1String("STARTING_ALLOWED")
           || status == QLatin1String("READY");
}

// The slides pane takes its request shared.
std::shared_ptr<SlideLoadRequest> slideRequest(double deck, double index, double step)
{
    // Sixteen significant digits keep whole ids in plain form: 123456789 gives "123456789", where
    // the default precision of six would give "1.23457e+08". A NaN id, which callers pass when the
    // slide has none, becomes the text "nan".
    auto request = std::make_shared<SlideLoadRequest>();
    request->deckID = QString::number(deck, 'g', 16);
    request->slideID = QString::number(index, 'g', 16);
    request->step = step;
    return request;
}

// Goes out together with setIsP2P(false), both when an archive takes over and when the webcast
// finishes, so the indicator and the proxy's flag change together.
std::shared_ptr<ChangeDeliveryIndicationNotificationPayload> hiddenDeliveryIndication()
{
    auto payload = std::make_shared<ChangeDeliveryIndicationNotificationPayload>();
    payload->visible = false;
    payload->type = WebcastTemplateConstants::P2P;
    return payload;
}

} // namespace

// A null view is accepted and leaves the base with a null component, so code here tests mainView()
// before using it.
KestrovaWebcastMainMediator::KestrovaWebcastMainMediator(infra::EntityPK pk, KestrovaWebcastMainI* view)
    : BaseMediator(std::move(pk), NAME, view ? view->component() : nullptr), _mainView(view)
{
}

KestrovaWebcastMainMediator::~KestrovaWebcastMainMediator() = default;

// The result has to stay under shared ownership: setupUnprivileged and endLive both derive weak
// references from the object, for its listeners and its timers.
std::shared_ptr<KestrovaWebcastMainMediator> KestrovaWebcastMainMediator::createUsingComponent(
    const infra::EntityPK& pk, KestrovaWebcastMainI* view)
{
    return registered(construct<KestrovaWebcastMainMediator>(pk, view));
}

const platform::mvc::NotificationTable<KestrovaWebcastMainMediator>& KestrovaWebcastMainMediator::notifications()
{
    using Self = KestrovaWebcastMainMediator;
    using flashproxy::event::EventServiceInterfaceConstants;
    using flashproxy::student::StudentServiceInterfaceConstants;
    // Built once and shared by all instances, so handlers must work through the Self they are
    // given and capture nothing. The same table supplies the subscriptions and the dispatch, which
    // means one new entry here both subscribes to a name and handles it.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(EventServiceInterfaceConstants::WebcastRuntimeStateChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // A record of another type comes out of the cast as null, which
                    // handleWebcastRuntimeStateChangedMessage then drops. Only a null message has
                    // to be caught here, because it is dereferenced to reach the record.
                    if (message)
                        self.handleWebcastRuntimeStateChangedMessage(
                            message, std::dynamic_pointer_cast<WebcastRuntimeStateFDTO>(message->flashDTO.record()));
                })
            .on(Names::WEBCAST_SEEK_NOTIFICATION, [](Self& self, double seconds) { self.handleSeekNotification(seconds); })
            .on(Names::STOP_VIDEO,
                [](Self& self) {
                    // Stopping an archive rewinds slides, boards and media to 1.5 seconds, which
                    // handleSeekNotification turns into 1500 ms. initWebcast sends this same
                    // notification for a finished webcast, and finishWebcast has cleared the
                    // archive state before it gets there.
                    const auto webcast = self.model();
                    if (webcast && webcast->archiveState()) self.handleSeekNotification(1.5);
                })
            .on(Names::FINISH_WEBCAST,
                [](Self& self) {
                    // Cuts a pending wait short. With no delayed finish under way the notification
                    // does nothing, so it cannot end a webcast that is still live.
                    if (self.isDelayedFinishWaiting() || (self._delayedFinishProtectionTimer
                                                          && self._delayedFinishProtectionTimer->isActive()))
                        self.onDelayedFinish();
                })
            .on(WebcastPeerNames::FIRST_SLIDE_LOADED, [](Self& self) { self._firstSlideLoaded = true; })
            .on(Names::CONTINUE_MULTICAST, &Self::playMulticastVideo)
            .on(Names::UPDATE_WEBCAST_ELEMENTS_STATE, &Self::updateWebcastElementsState)
            .on(Names::UPDATE_MEDIA_TYPE, [](Self& self) { self.setMediaType(true); })
            // The page over the webcast has gone: its alerts may show again.
            .on(common::mobileStageWebView::MobileStageWebviewNotificationNames::HIDE_WEB_VIEW,
                [](Self& self) {
                    if (const auto webcast = self.model()) webcast->setIsWebViewHidden(true);
                    self.setMediaType(false);
                })
            .on({WebcastVideoNotificationNames::PLUGIN_LOADED, Names::INIT_WEBCAST}, &Self::initWebcast)
            .on(WebcastVideoNotificationNames::ON_CONTENT_DOUBLE_TAP, [](Self& self) { self.onContentDoubleTap(true); })
            .on(Names::TAKE_FOCUS,
                [](Self& self) {
                    if (self.mainView()) self.mainView()->takeFocus();
                })
            .on(AttendeeNotificationNames::PHONE_MENU_BUTTON_CLICK,
                [](Self& self) {
                    if (self.mainView()) self.mainView()->hidePhoneControls();
                })
            .on(StudentServiceInterfaceConstants::CourseStateChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    if (message)
                        self.handleCourseStateChangedMessage(
                            message,
                            std::dynamic_pointer_cast<flashproxy::course::StudentCourseStateFDTO>(message->flashDTO.record()));
                })
            .on({Names::CALCULATE_VIDEO_VISIBILITY, Names::RESET_VIEW}, [](Self&) {});
    return table;
}

QStringList KestrovaWebcastMainMediator::listNotificationInterests() const
{
    // The names come from the dispatch table and are added to those of the base class, which keeps
    // its own interests.
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void KestrovaWebcastMainMediator::execute(const Notification& notification)
{
    if (!_started) return; // nothing before the view is set up
    notifications().dispatch(*this, notification);
}

void KestrovaWebcastMainMediator::onRemove()
{
    // Timers and the parked state go before the base class lets go, because the object may outlive
    // its removal if something else still holds it, and a late finish would then act on a page
    // that is gone.
    stopDelayedFinishTimers();
    _pendingRuntimeState = nullptr;
    BaseMediator::onRemove();
}

std::shared_ptr<KestrovaWebcastProxyInterface> KestrovaWebcastMainMediator::model() const
{
    return facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
}

// Answers false when the application proxy or its init data is not there yet, so such a visitor is
// treated as an ordinary attendee until both exist.
bool KestrovaWebcastMainMediator::isRehearsalVisitor() const
{
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto init = main ? main->trovInitData() : nullptr;
    return init && init->sessionRole == REHEARSAL_VISITOR;
}

void KestrovaWebcastMainMediator::init(platform::ui::Event*)
{
    initDone();
}

void KestrovaWebcastMainMediator::setupUnprivileged()
{
    // Has to come first: execute drops notifications while this is false, and initWebcast below
    // can send STOP_VIDEO, which is one of this mediator's own interests.
    _started = true;
    sendNotification(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    auto& access = mobile::MobileAccessLayer::manager();
    if (access.isPhone()) {
        // Nothing of the way in stays over the webcast: the busy indicator,
        // the frame's side menu and its shade.
        access.removeBusyCursor(true);
        sendNotification(AttendeeNotificationNames::HIDE_MENU);
        sendNotification(AttendeeNotificationNames::PHONE_HIDE_BACKGROUND_SHADOW);
    }
    access.setPreLoaderVisibile(false);

    if (KestrovaWebcastMainI* view = mainView()) {
        const std::weak_ptr<void> owner = weak_from_this();
        platform::ui::Component* component = view->component();
        component->addEventListener(KestrovaWebcastMainI::DOUBLE_TAP_SLIDES, owner,
                                    guarded([this](platform::ui::Event&) { onContentDoubleTap(false); }));
        component->addEventListener(KestrovaWebcastMainI::CLOSE_CLICKED, owner,
                                    guarded([this](platform::ui::Event&) { leaveActivity(false); }));
        component->addEventListener(KestrovaWebcastMainI::NEXT_ACTIVITY_CLICKED, owner,
                                    guarded([this](platform::ui::Event&) { leaveActivity(true); }));
        if (access.isPhone()) listenToPhoneView(*view);
        view->setWebcastProxy(model());
    }
    // Runs after the view has its proxy, since this evaluation already calls back into the view.
    // Without lecture data it returns at once; INIT_WEBCAST or PLUGIN_LOADED can bring the
    // evaluation later.
    initWebcast();
    if (mainView()) mainView()->initOSMF();
}

// Can be called any number of times. A template is set and the webcast started only when the
// status asks for a page other than the current internal state; a repeated call with the same
// status refreshes the view state and the elements. The exception is STOP_VIDEO, which goes out on
// each call while the status is FINISHED.
void KestrovaWebcastMainMediator::initWebcast()
{
    const auto webcast = model();
    if (!webcast || !webcast->lectureInit()) return;
    auto lecture = webcast->lectureInit();
    if (!lecture->runtimeState) lecture->runtimeState = std::make_shared<WebcastRuntimeStateFDTO>();
    auto& runtime = *lecture->runtimeState;
    // A rehearsal visitor sees a webcast as live as soon as it is being recorded, whatever its
    // public status. The stored status itself is overwritten, so this must happen before it is
    // read below.
    if (isRehearsalVisitor() && runtime.recordingState == RECORDING) runtime.webcastStatus = STARTED;

    const QString status = runtime.webcastStatus;
    const QString internal = webcast->currentInternalState();
    if (isPreStatus(status)) {
        if (internal != States::PRE) {
            sendNotification(Names::SET_PRE_POST_TEMPLATE, false);
            webcast->setCurrentInternalState(States::PRE);
            adjustWebcastActivityState();
        }
    } else if (status == FINISHED) {
        sendNotification(Names::STOP_VIDEO, true);
        // The internal state is read again instead of using the copy taken above, because
        // STOP_VIDEO has just gone out and a listener may have changed it.
        if (webcast->currentInternalState() != States::POST) {
            sendNotification(Names::SET_PRE_POST_TEMPLATE, true);
            webcast->setCurrentInternalState(States::POST);
            adjustWebcastActivityState();
        }
    } else if (status == ARCHIVED) {
        // ARCHIVED without archive data leaves the internal state alone, so a later call that
        // finds the data can still start the on-demand page.
        if (webcast->archiveState() && internal != States::ONDEMAND) {
            setTemplateAndStart();
            webcast->setCurrentInternalState(States::ONDEMAND);
        }
    } else if (status == STARTED) {
        if (internal != States::LIVE) {
            setTemplateAndStart();
            webcast->setCurrentInternalState(States::LIVE);
            // Only a forced call may raise the desktop share alert. updateWebcastElementsState
            // below passes false, so without this line a webcast that goes live during a desktop
            // share would start without the alert.
            setMediaType(true);
        }
    }
    if (mainView()) mainView()->setWebcastState(status);
    updateWebcastElementsState();
}

// Shared by the live and on-demand starts. The initial template is requested before the start, so
// the layout is asked for before anything is asked to play in it.
void KestrovaWebcastMainMediator::setTemplateAndStart()
{
    sendNotification(InfraControlNotificationNames::STOP_INACTIVITY_TIMER);
    sendNotification(Names::SET_INITIAL_TEMPLATE);
    sendNotification(Names::START_WEBCAST);
    adjustWebcastActivityState();
}

// Does nothing for a webcast opened outside a course activity. Otherwise the next button is
// enabled only on PASS, a missing activity state counting as not passed, and the page is put into
// the full window.
void KestrovaWebcastMainMediator::adjustWebcastActivityState()
{
    const auto webcast = model();
    const auto activity = webcast ? webcast->activity() : nullptr;
    if (!activity) return;
    if (KestrovaWebcastMainI* view = mainView(); view && view->hasNextActivityButton())
        view->setNextActivityEnabled(activity->studentCourseActivityStateObj
                                     && activity->studentCourseActivityStateObj->studentActivityState
                                            == QLatin1String("PASS"));
    if (mainView()) mainView()->dispatchFullWindow();
    sendNotification(AttendeeNotificationNames::FULL_WINDOW, true);
}

void KestrovaWebcastMainMediator::updateWebcastElementsState()
{
    sendNotification(WebcastPeerNames::UPDATE_CONTROLS);
    sendNotification(Names::SET_SWITCH_STATE);
    sendNotification(Names::UPDATE_PHONE_VIEW);
    // Called on each refresh because the live state or the current slide may turn up after the
    // page has started; its flags keep it from asking twice.
    firstSlideWatchdog();
    setMediaType(false);
}

// Requests the first slide and the audio image of a live webcast, once each. resetOnStreamLoss
// clears both flags, while finishWebcast and playMulticastVideo clear only the slide's, so the
// next pass asks again. An archive has no live state and leaves here at once; its slides come
// through handleSeekNotification.
void KestrovaWebcastMainMediator::firstSlideWatchdog()
{
    const auto webcast = model();
    if (!webcast || !webcast->liveState()) return;
    const auto current = webcast->currentSlide();
    // While there is no current slide the flag stays false, so a slide that arrives later is still
    // requested. The flag is set before the request goes out, so a refresh triggered by the
    // request cannot repeat it.
    if (!_firstSlideLoaded && current) {
        _firstSlideLoaded = true;
        const auto slide = current->currentSlide;
        sendNotification(WebcastPeerNames::LOAD_SLIDE,
                         slideRequest(slide && slide->id ? slide->id->id : qQNaN(), slide ? slide->slideIndex : qQNaN(),
                                      current->currentStep));
    }
    if (!_firstImageLoaded) {
        _firstImageLoaded = true;
        const auto& image = webcast->liveState()->webcastImage;
        sendNotification(Names::SET_AUDIO_IMAGE, image ? image->imageId : 0.0);
    }
}

// Derives the alerts and panes from the proxy's media type and remembers that type for the
// comparison in startLive. With force the desktop share alert may be raised, though not in full
// screen. Without force a running demo leaves the alert as it is, and any other media hides it.
void KestrovaWebcastMainMediator::setMediaType(bool force)
{
    const auto webcast = model();
    if (!webcast) return;
    const QString media = webcast->mediaType();
    _lastMediaItemType = media;
    sendNotification(Names::CHANGE_AUDIO_ALERTS_VISIBILITY, media);
    const auto live = webcast->liveState();
    const bool liveIsMedia = live && live->status == QLatin1String("MEDIA");
    // APPDEMO_OLV has two faces. Live with status MEDIA, or in an archive, it counts as a demo and
    // may raise the alert. Live with another status it is shown as a live desktop share instead,
    // and the alert is hidden. APPDEMO is a demo in either case.
    const bool demo = media == QLatin1String("APPDEMO")
                      || (media == QLatin1String("APPDEMO_OLV") && (webcast->archiveState() || liveIsMedia));
    if (demo) {
        if (force && !webcast->isFullscreen()) sendNotification(Names::CHANGE_DESKTOP_SHARE_ALERT_VISIBILITY, true);
    } else {
        sendNotification(Names::CHANGE_DESKTOP_SHARE_ALERT_VISIBILITY, false);
    }
    sendNotification(Names::CHANGE_LIVE_DESKTOP_SHARE_VISIBILITY,
                     live && media == QLatin1String("APPDEMO_OLV") && !liveIsMedia);
    sendNotification(Names::CHANGE_PAUSE_VISIBILITY, media == QLatin1String("PAUSED"));
}

void KestrovaWebcastMainMediator::handleWebcastRuntimeStateChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>& message, const std::shared_ptr<WebcastRuntimeStateFDTO>& state)
{
    if (!state) return;
    // Every webcast's state reaches every subscriber of the service: another
    // webcast's start must not turn this one's page live (a black picture
    // over a webcast that has not begun).
    const auto webcast = model();
    const auto lecture = webcast ? webcast->lectureInit() : nullptr;
    // The state's own webcastPK comes first and the message's entityPK stands in when that is
    // empty. If this webcast is "A", a state naming "B" is dropped unless "B" is this mediator's
    // own pk. When either side is unknown the state is let through, so a message without a key
    // still takes effect.
    const QString own = lecture && lecture->webcastSummary ? lecture->webcastSummary->webcastPK : QString();
    const QString named = !state->webcastPK.isEmpty() ? state->webcastPK : message ? message->entityPK : QString();
    if (!own.isEmpty() && !named.isEmpty() && named != own && named != pk().pk) return;
    handleRuntimeState(state);
}

// Forgets what was shown, so that firstSlideWatchdog requests slide and image afresh once the
// stream is back. The caller must already have checked that the proxy exists.
void KestrovaWebcastMainMediator::resetOnStreamLoss()
{
    const auto webcast = model();
    _firstSlideLoaded = false;
    _firstImageLoaded = false;
    webcast->setSwitchState({});
    webcast->setCurrentSlide(nullptr);
    webcast->setMediaType({});
    webcast->setLuckyDrawState(nullptr);
}

// Stores a new state and carries out the change it brings before initWebcast picks the page. The
// live and archive states must be settled first, because initWebcast and the refreshes it starts
// read them.
void KestrovaWebcastMainMediator::handleRuntimeState(const std::shared_ptr<WebcastRuntimeStateFDTO>& s)
{
    // Only the newest state is kept during the wait: if two arrive, the second replaces the first.
    // onDelayedFinish replays it, so a restart announced in the last seconds does not cut off the
    // ending still being played.
    if (isDelayedFinishWaiting()) {
        _pendingRuntimeState = s;
        return;
    }
    const auto webcast = model();
    if (!webcast || !webcast->lectureInit()) return;
    // A slides-only webcast has no stream to create, so a missing stream does not count as a loss
    // there. An empty buffer does in either case.
    if (webcast->isBufferEmpty() || (!webcast->isStreamCreated() && !webcast->slidesOnlyWebcast())) resetOnStreamLoss();

    webcast->setWebcastRuntimeState(s);
    auto lecture = webcast->lectureInit();
    if (!lecture->runtimeState) lecture->runtimeState = std::make_shared<WebcastRuntimeStateFDTO>();
    lecture->runtimeState->webcastStatus = s->webcastStatus;
    lecture->runtimeState->recordingState = s->recordingState;

    if (isRehearsalVisitor() && s->recordingState == RECORDING) {
        lecture->runtimeState->webcastStatus = STARTED;
        startLive(s);
    } else if (s->webcastStatus == ARCHIVED) {
        webcast->setIsP2P(false);
        sendNotification(Names::CHANGE_DELIVERY_INDICATION_VISIBILITY, hiddenDeliveryIndication());
        webcast->setLiveState(nullptr);
        // The previous picture is cleared only on the first archived state. Once an archive is
        // open, further states replace its data without wiping boards or marking the stream as not
        // created.
        if (!webcast->archiveState()) {
            sendNotification(WebcastPeerNames::CLEAR_DUE_TO_SEEK);
            sendWhiteScreenOff();
            webcast->setIsStreamCreated(false);
        }
        webcast->setArchiveState(s->archiveState);
        if (s->archiveState && mainView()) mainView()->setPlayerCdnType(s->archiveState->cdnType);
        if (webcast->slidesOnlyWebcast()) {
            webcast->setSlidesOnlyWebcast(false);
            if (mainView()) mainView()->initOSMF();
            return; // PLUGIN_LOADED brings the evaluation
        }
    } else if (s->webcastStatus == STARTED) {
        startLive(s);
    } else if (s->webcastStatus == FINISHED || isPreStatus(s->webcastStatus)) {
        if (webcast->liveState()) {
            endLive(s);
            // While the finish is delayed the page must stay live. Falling through would let
            // initWebcast see the status FINISHED stored above and switch to the closing page at
            // once.
            if (isDelayedFinishWaiting()) return;
        } else {
            finishWebcast();
        }
    }
    initWebcast();
}

void KestrovaWebcastMainMediator::sendWhiteScreenOff()
{
    auto board = std::make_shared<flashproxy::broadcast::WhiteBoardFDTO>();
    board->actionType = QStringLiteral("WHITE_SCREEN_OFF");
    sendNotification(WebcastPeerNames::WHITE_BOARD_CUE_POINT, board);
}

// Takes over a live state, telling a first start, a restart and a change of media apart by
// comparing it with the one held so far. The old state is therefore read before setLiveState
// replaces it.
void KestrovaWebcastMainMediator::startLive(const std::shared_ptr<WebcastRuntimeStateFDTO>& s)
{
    const auto webcast = model();
    webcast->setArchiveState(nullptr);
    const auto held = webcast->liveState();
    const auto next = s->liveState;
    const bool restarted = next && next->restartStatus == QLatin1String("RESTARTED");
    if (!held) {
        sendNotification(WebcastPeerNames::CLEAR_DUE_TO_SEEK);
        sendWhiteScreenOff();
        webcast->setIsStreamCreated(false);
        // With no earlier live state the indication is always sent, to set its starting value;
        // afterwards it is sent only when the restart status changes or the new live state is
        // missing, which counts as not restarting.
        sendNotification(WebcastPeerNames::UPDATE_WEBCAST_RESTARTING_INDICATION, restarted);
    } else if (!next || held->restartStatus != next->restartStatus) {
        sendNotification(WebcastPeerNames::UPDATE_WEBCAST_RESTARTING_INDICATION, restarted);
    }
    // Going from RESTARTED to IDLE means the restart is over. START_WEBCAST is sent and the media
    // comparison below is skipped, since the whole webcast is starting again anyway.
    const bool restartComplete = held && held->restartStatus == QLatin1String("RESTARTED") && next
                                 && next->restartStatus == QLatin1String("IDLE");
    webcast->setLiveState(next);
    if (restartComplete) {
        sendNotification(Names::START_WEBCAST);
        return;
    }
    if (!next) return;
    const auto lecture = webcast->lectureInit();
    const bool external = lecture && lecture->locationDetails
                          && lecture->locationDetails->locationType == QLatin1String("EXTERNAL_WEBCAST");
    const QString media = next->mediaType;
    const bool toVoice = media == QLatin1String("RES_PHONE") || media == QLatin1String("AUDIO")
                         || media == QLatin1String("PHONE");
    // Handles a live webcast whose media changes to one of the voice types. AUDIO following AUDIO
    // is no change, but PHONE following AUDIO is one. An empty last type means setMediaType has
    // not yet seen any media, so there is nothing to change from. Slides-only and external
    // webcasts and those with a delivery type set are left out.
    if (!_lastMediaItemType.isEmpty() && !webcast->slidesOnlyWebcast() && !external && webcast->deliveryType().isEmpty()
        && toVoice && media != _lastMediaItemType) {
        sendNotification(Names::UPDATE_LIVE_STREAM, false);
        webcast->setSwitchState(next->switchScreenType);
        // The proxy must hold the new type before the member setMediaType runs, because that
        // method reads it back from the proxy and stores it as the last type for the next
        // comparison.
        webcast->setMediaType(next->mediaType);
        setMediaType(false);
    }
}

// Playback may lag behind the server, so viewers get the remainder before the page closes. With
// 62000 ms elapsed and 58500 ms played, the finish waits 3500 ms. Missing, non-finite or zero
// elapsed time becomes 0, and the webcast then finishes at once.
void KestrovaWebcastMainMediator::endLive(const std::shared_ptr<WebcastRuntimeStateFDTO>& s)
{
    const auto webcast = model();
    const double elapsed =
        s->metaData && std::isfinite(s->metaData->webcastElapsedTime) && s->metaData->webcastElapsedTime != 0
            ? s->metaData->webcastElapsedTime
            : 0;
    const double played = std::round(webcast->currentStreamTime());
    if (played < elapsed) {
        auto& scheduler = platform::runtime::scheduler();
        // The timers hold only a weak reference: a strong one would keep the mediator alive
        // through timers it owns itself.
        const std::weak_ptr<KestrovaWebcastMainMediator> weak =
            std::static_pointer_cast<KestrovaWebcastMainMediator>(shared_from_this());
        const auto finish = [weak] {
            if (const auto self = weak.lock()) self->onDelayedFinish();
        };
        // Two timers share one callback and the earlier one wins. The protection timer caps the
        // wait at DELAYED_FINISH_PROTECTION_MS, however large the lag computed from the server's
        // figure is.
        _delayedFinishProtectionTimer = scheduler.createTimer(finish);
        _delayedFinishProtectionTimer->start(DELAYED_FINISH_PROTECTION_MS, true);
        _delayedFinishTimer = scheduler.createTimer(finish);
        _delayedFinishTimer->start(int(elapsed - played), true);
        logger().debug(QStringLiteral("finish delayed by %1 ms").arg(elapsed - played));
        return;
    }
    finishWebcast();
}

void KestrovaWebcastMainMediator::stopDelayedFinishTimers()
{
    if (_delayedFinishProtectionTimer) _delayedFinishProtectionTimer->stop();
    if (_delayedFinishTimer) _delayedFinishTimer->stop();
    _delayedFinishProtectionTimer.reset();
    _delayedFinishTimer.reset();
}

void KestrovaWebcastMainMediator::onDelayedFinish()
{
    // The order matters. The timers go first so that the other one cannot finish a second time and
    // the wait is over; otherwise handleRuntimeState would only park the pending state again. The
    // finish then clears the old live state, and the slot is emptied before the replay, which may
    // itself begin a new wait.
    stopDelayedFinishTimers();
    finishWebcast();
    if (const auto pending = std::exchange(_pendingRuntimeState, nullptr)) handleRuntimeState(pending);
}

void KestrovaWebcastMainMediator::finishWebcast()
{
    const auto webcast = model();
    if (!webcast) return;
    if (mainView()) mainView()->clearWhiteBoard();
    _firstSlideLoaded = false;
    const auto activity = webcast->activity();
    const auto lecture = webcast->lectureInit();
    // Must be decided before the live state is cleared below. The notice goes out only if the
    // webcast was live, has attestation polls and the attendee's activity is still STARTED rather
    // than passed.
    if (webcast->liveState() && activity && lecture && lecture->hasAttestationPolls
        && activity->studentCourseActivityStateObj
        && activity->studentCourseActivityStateObj->studentActivityState == STARTED)
        sendNotification(Names::WEBCAST_ACTIVITY_NOT_COMPLETED);
    webcast->setArchiveState(nullptr);
    webcast->setLiveState(nullptr);
    webcast->setSwitchState({});
    webcast->setIsP2P(false);
    sendNotification(Names::CHANGE_DELIVERY_INDICATION_VISIBILITY, hiddenDeliveryIndication());
    webcast->setDeliveryType({});
    webcast->setCurrentStreamTime(0);
    // The runtime status is left as stored; this call turns it into the closing or pre page. The
    // caller handleRuntimeState evaluates once more afterwards, which finds the page already
    // switched.
    initWebcast();
}

// Rebuilds what an archive showed at the given moment from the latest mark of each kind at or
// before it. Live webcasts are ignored.
void KestrovaWebcastMainMediator::handleSeekNotification(double seconds)
{
    const auto webcast = model();
    if (!webcast || !webcast->archiveState()) return;
    const auto archive = webcast->archiveState();
    // Marks are looked up in milliseconds, and for Kontiki the archive's actual start is added.
    // Seeking to 90 seconds gives 90000, or 95000 with a start of 5000.
    double p = seconds * 1000;
    if (webcast->isKontiki() && archive->actualStartTime > 0) p += archive->actualStartTime;

    const auto switchMark = webcast->getLatestSwitchStateByTimestamp(p);
    const auto slideMark = webcast->getLatestSlideByTimestamp(p);
    const auto mediaMark = webcast->getLatestMediaTypeByTimestamp(p);
    const auto drawMark = webcast->getLatestLuckDrawByTimestamp(p);
    if (slideMark)
        sendNotification(WebcastPeerNames::LOAD_SLIDE, slideRequest(slideMark->id ? slideMark->id->id : qQNaN(),
                                                                     slideMark->slideIndex, slideMark->stepNumber));
    const auto boards = webcast->getAllWhiteBoardsFromSlideToTimestamp(slideMark, p);
    // Clearing comes before the replay, or the boards just drawn would be wiped. The boards are
    // then sent one by one, from the slide found above up to the sought time.
    sendNotification(WebcastPeerNames::CLEAR_DUE_TO_SEEK);
    sendWhiteScreenOff();
    for (const auto& board : boards) sendNotification(WebcastPeerNames::WHITE_BOARD_CUE_POINT, board->whiteBoardDTO);

    bool changed = false;
    if (switchMark && switchMark->switchScreenType != webcast->switchState()) {
        webcast->setSwitchState(switchMark->switchScreenType);
        changed = true;
    }
    if (mediaMark && mediaMark->mediaItemType != webcast->mediaType()) {
        webcast->setMediaType(mediaMark->mediaItemType);
        changed = true;
    }
    // A draw mark counts as a change even when it equals the last one, because a new state object
    // is built each time; screen type and media type count only when they differ.
    if (drawMark) {
        auto state = std::make_shared<flashproxy::lecture::LuckyDrawStateFDTO>();
        state->currentDrawID = drawMark->luckyDrawId;
        state->luckyDrawState = drawMark->luckyDrawType;
        webcast->setLuckyDrawState(state);
        changed = true;
    }
    if (changed) updateWebcastElementsState();
}

// Brings the page back to the current live state when multicast goes on. Live webcasts without a
// p2p state are ignored. The slide flag is lowered after the current slide is stored, so the
// watchdog call requests that slide again instead of treating it as loaded.
void KestrovaWebcastMainMediator::playMulticastVideo()
{
    const auto webcast = model();
    const auto live = webcast ? webcast->liveState() : nullptr;
    if (!live || !live->p2pstate) return;
    webcast->setSwitchState(live->switchScreenType);
    sendNotification(Names::SET_SWITCH_STATE);
    webcast->setCurrentSlide(live->currentSlide);
    _firstSlideLoaded = false;
    firstSlideWatchdog();
    sendNotification(Names::UPDATE_LIVE_STREAM, true);
}

void KestrovaWebcastMainMediator::handleCourseStateChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&, const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& state)
{
    applyCourseState(state);
}

void KestrovaWebcastMainMediator::applyCourseState(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& state)
{
    const auto webcast = model();
    const auto activity = webcast ? webcast->activity() : nullptr;
    // leaveActivity sets this flag, so course states that arrive while the page is being left no
    // longer change the activity or its next button.
    if (!state || !activity || _ignoreCourseNotifications) return;
    for (const auto& entry : state->studentActivitiesStatesList) {
        // The list covers the course's activities, and only the entry for this one is used; the
        // first match ends the search. PASS enables the next button, and other states never
        // disable it here.
        if (!entry || entry->activityId != activity->activityId) continue;
        if (!activity->studentCourseActivityStateObj)
            activity->studentCourseActivityStateObj = std::make_shared<flashproxy::course::StudentActivityStateFDTO>();
        activity->studentCourseActivityStateObj->studentActivityState = entry->studentActivityState;
        activity->studentCourseActivityStateObj->requirementsNotCompletedSet = entry->requirementsNotCompletedSet;
        if (entry->studentActivityState == QLatin1String("PASS")) {
            sendNotification(Names::UPDATE_ACTIVITY_DISPLAY);
            if (mainView() && mainView()->hasNextActivityButton()) mainView()->setNextActivityEnabled(true);
        }
        break;
    }
}

void KestrovaWebcastMainMediator::onContentDoubleTap(bool onVideo)
{
    const auto webcast = model();
    // Phones do not take part, and neither does a webcast inside a course activity, which
    // adjustWebcastActivityState has already given the full window.
    if (!webcast || mobile::MobileAccessLayer::manager().isPhone() || webcast->activity()) return;
    // The layout mediator takes the window in and out of full screen.
    if (!webcast->isFullscreen()) {
        sendNotification(Names::FULLSCREEN, true);
        if (mainView())
            mainView()->setViewState(onVideo ? WebcastTemplateConstants::VIDEO_IN_CENTER
                                             : WebcastTemplateConstants::SLIDES_IN_CENTER);
    } else {
        sendNotification(Names::FULLSCREEN, false);
        sendNotification(Names::SET_SWITCH_STATE);
    }
}

// Leaves for the course page, either to its activities or to what follows this one. Without the
// application proxy the payload carries an empty location and a NaN node.
void KestrovaWebcastMainMediator::leaveActivity(bool next)
{
    _ignoreCourseNotifications = true;
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    auto payload = std::make_shared<infra::ChangeLocationPayload>(main ? main->locationPK() : QString(),
                                                                  QStringLiteral("COURSE"),
                                                                  main ? main->nodeId() : qQNaN());
    payload->activityId = next ? NEXT_ACTIVITY_OR_CERTIFICATE : ACTIVITIES;
    // The course data knows the activity after this one; without it the
    // course page picks what it has stored, or the certificate.
    const auto webcast = model();
    const auto activity = webcast ? webcast->activity() : nullptr;
    const auto course = facade()->retrieveProxyAs<courseOverview::CourseDataProxyI>(InfraModelProxiesNames::COURSE_DATA_PROXY);
    // Replaces the 0.5 set above when the following activity is known: if 42 follows 41, the
    // payload carries 42 and that activity's location. If nothing follows, 0.5 stays; closing
    // without going on keeps 0.
    if (next && activity && course) {
        if (const auto following = course->getNextActivity(activity->activityId)) {
            payload->activityId = following->activityID;
            payload->subLocationPK = following->locationPK;
        }
    }
    sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, payload);
}

} // namespace vx::attendee::webcast
