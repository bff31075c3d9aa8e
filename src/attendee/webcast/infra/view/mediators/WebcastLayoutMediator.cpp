/*
 * Drives the webcast screen's layout from notifications and from the attendee's input. One static
 * table maps notifications to methods; it gives the list of interests and dispatches in execute().
 * _currentTemplate holds the logical layout, including its full-screen form, while the webcast
 * proxy holds shared state such as full screen, switch state and subtitles. Input from the view
 * often goes out as a notification or a service call and comes back to change the view. The view
 * and most of its parts may be absent, for instance on a phone, so they are fetched and checked at
 * each use.
 */
#include "attendee/webcast/infra/view/mediators/WebcastLayoutMediator.h"

#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/components/WebcastMoreDetails.h"
#include "attendee/infra/view/mediators/WebcastMoreDetailsMediator.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastInterface.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/PhoneWebcastLayoutI.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/TimelineToCuePoints.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "attendee/webcast/infra/model/interfaces/WebcastLayoutI.h"
#include "attendee/webcast/infra/view/components/P2PEvent.h"
#include "attendee/webcast/infra/view/components/SubtitleView.h"
#include "attendee/webcast/infra/view/components/SwitchStateButton.h"
#include "attendee/webcast/infra/view/components/WebcastInformationContainer.h"
#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"
#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "attendee/webcast/infra/view/components/WebcastSponsorCrossFadeHorizontal.h"
#include "attendee/webcast/infra/view/mediators/PhoneLayoutAdapter.h"
#include "attendee/webcast/infra/view/templates/BaseWebcastTemplate.h"
#include "attendee/webcast/infra/view/templates/ExternalWebcast.h"
#include "attendee/webcast/infra/view/templates/PrePostWebcast.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/view/components/StatusAlertsStrip.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "player/Events/TimeChangeEvent.h"
#include "player/TimelineMetadata.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/event/pub/EventServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/eventsummary/pub/EventSummaryRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryServiceInterface.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QUrl>
#include <QWidget>

#include <cmath>

namespace vx::attendee::webcast {

using Names = KestrovaWebcastNotificationNames;
using T = WebcastTemplateConstants;
using infra::InfraControlNotificationNames;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using platform::ui::Event;

namespace {

using vx::infra::caption;

// The logical layout of a template id; unknown ids give the talking head.
QString layoutForTemplateId(double id)
{
    // NaN and infinity have no int value, so they must be sorted out before the cast.
    // setInitialTemplate() passes NaN when the lecture has no template.
    if (!std::isfinite(id))
        return T::TALKING_HEAD;
    // For example, 31 gives the side-by-side layout with a wide slide, 45 the normal slide with
    // the video on the right, and 30, which has no case, the talking head.
    switch (static_cast<int>(id)) {
    case 26: case 31: return T::SIDE_BY_SIDE_WIDE_SLIDE;
    case 40: case 41: return T::SIDE_BY_SIDE_NORMAL_SLIDE;
    case 27: case 28: case 29: case 32: return T::SINGLE_CONTENT;
    case 43: case 44: return T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO;
    case 42: case 45: return T::SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO;
    default: return T::TALKING_HEAD;
    }
}

// Each layout and the name it keeps while in full screen (the view then
// shows the single-content full-screen template for all of them).
const QList<std::pair<QString, QString>>& fullScreenNames()
{
    // Read in both directions by fullScreen(), so each full-screen name must belong to one layout.
    // Templates that are not listed, such as the pre, post and external ones, are left as they are
    // when full screen changes.
    static const QList<std::pair<QString, QString>> names = {
        {T::TALKING_HEAD, T::TALKING_HEAD_FULLSCREN},
        {T::SIDE_BY_SIDE_WIDE_SLIDE, T::SIDE_BY_SIDE_WIDE_SLIDE_FULLSCREEN},
        {T::SIDE_BY_SIDE_NORMAL_SLIDE, T::SIDE_BY_SIDE_NORMAL_SLIDE_FULLSCREEN},
        {T::SINGLE_CONTENT, T::SINGLE_CONTENT_FULLSCREEN},
        {T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO, T::SIDE_BY_SIDE_WIDE_SLIDE_RIGHT_VIDEO_FULLSCREEN},
        {T::SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO, T::SIDE_BY_SIDE_NORMAL_SLIDE_RIGHT_VIDEO_FULLSCREEN},
    };
    return names;
}

QString text(const platform::amf::Value& v)
{
    return v.toString();
}

} // namespace

// The view may be null, in which case the base class gets a null component. The layout passed here
// is not owned by the mediator.
WebcastLayoutMediator::WebcastLayoutMediator(infra::EntityPK pk, WebcastLayoutI* view)
    : BaseMediator(std::move(pk), NAME, view ? view->layoutComponent() : nullptr), _layout(view),
      _view(view ? view->layoutComponent() : nullptr)
{
}

// The delegated constructor works with the bare pointer first; ownership moves into _ownedLayout
// afterwards, which leaves the pointer valid.
WebcastLayoutMediator::WebcastLayoutMediator(infra::EntityPK pk, std::unique_ptr<WebcastLayoutI> view)
    : WebcastLayoutMediator(std::move(pk), view.get())
{
    _ownedLayout = std::move(view);
}

WebcastLayoutMediator::~WebcastLayoutMediator() = default;

std::shared_ptr<WebcastLayoutMediator> WebcastLayoutMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                   WebcastLayoutI* view)
{
    return registered(construct<WebcastLayoutMediator>(pk, view));
}

// A main view that is itself a layout is used directly and stays with its owner. A phone view with
// a component is wrapped in an adapter that the mediator owns, but the view and component behind
// it are still the caller's. Anything else gives null, which callers must expect.
std::shared_ptr<WebcastLayoutMediator> WebcastLayoutMediator::createForMain(const infra::EntityPK& pk,
                                                                          KestrovaWebcastMainI& main)
{
    if (auto* layout = dynamic_cast<WebcastLayoutI*>(&main))
        return createUsingComponent(pk, layout);
    auto* phone = dynamic_cast<PhoneWebcastLayoutI*>(&main);
    if (phone && main.component())
        return registered(construct<WebcastLayoutMediator>(pk, std::make_unique<PhoneLayoutAdapter>(*phone, *main.component())));
    return nullptr;
}

const platform::mvc::NotificationTable<WebcastLayoutMediator>& WebcastLayoutMediator::notifications()
{
    using Self = WebcastLayoutMediator;
    using flashproxy::ServerMessage;
    // Built on the first call and shared by all mediators of this class, which is why the handlers
    // take self and capture nothing. A new entry is enough to both subscribe to a notification and
    // handle it.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(flashproxy::webcastsummary::WebcastSummaryServiceInterfaceConstants::PrePostTextUpdatedNotification,
                [](Self& self, const std::shared_ptr<ServerMessage>& message) {
                    // The cast gives null for a record of another type; the handler checks for
                    // that and changes nothing.
                    if (message)
                        self.handlePrePostTextUpdatedMessage(
                            message, std::dynamic_pointer_cast<flashproxy::webcastsummary::WebcastPrePostTextUpdateFDTO>(
                                         message->flashDTO.record()));
                })
            .on(flashproxy::event::EventServiceInterfaceConstants::WebcastScheduleChangedNotification,
                [](Self& self, const std::shared_ptr<ServerMessage>& message) {
                    if (message)
                        self.handleWebcastScheduleChangedMessage(
                            message,
                            std::dynamic_pointer_cast<flashproxy::event::WebcastScheduleUpdateFDTO>(message->flashDTO.record()));
                })
            .on(Names::FULLSCREEN, [](Self& self, bool on) { self.fullScreen(on); })
            .on(Names::SET_PRE_POST_TEMPLATE, [](Self& self, bool post) { self.setPrePostTemplate(post); })
            .on(Names::SET_INITIAL_TEMPLATE, &Self::setInitialTemplate)
            .on(Names::SET_SWITCH_STATE, &Self::setSwitchState)
            .on(Names::WEBCAST_SEEK_NOTIFICATION, [](Self& self, double seconds) { self.seek(seconds); })
            .on(Names::HANDLE_SUBTITLES_CUE_POINT, &Self::subtitleCue)
            .on(Names::CHANGE_DESKTOP_SHARE_ALERT_VISIBILITY, [](Self& self, bool visible) { self.desktopShareAlert(visible); })
            .on(Names::CHANGE_LIVE_DESKTOP_SHARE_VISIBILITY, [](Self& self, bool visible) { self.liveDesktopShare(visible); })
            .on(Names::CHANGE_DELIVERY_INDICATION_VISIBILITY,
                [](Self& self, const std::shared_ptr<ChangeDeliveryIndicationNotificationPayload>& p) {
                    if (p)
                        self.deliveryIndication(p->visible, p->type);
                })
            .on(Names::ENABLE_SUBS, &Self::enableSubs)
            .on(Names::DISABLE_SUBS, &Self::disableSubs)
            .on(Names::HIDE_SUBS,
                [](Self& self) {
                    if (auto* v = self.webcastLayout(); v && v->subtitleView())
                        v->subtitleView()->hideSubs();
                })
            .on(Names::SHOW_TWITTER, &Self::showTwitter)
            .on(Names::HIDE_TWITTER,
                [](Self& self) {
                    if (auto* v = self.webcastLayout())
                        v->hideTwitter();
                })
            .on(Names::SHOW_YAMMER,
                [](Self& self) {
                    if (auto* v = self.webcastLayout())
                        v->showYammer();
                    // Sent after the panel has changed, so that the video's visibility is worked
                    // out with the new arrangement. The other panel handlers keep the same order.
                    self.sendNotification(Names::CALCULATE_VIDEO_VISIBILITY);
                })
            .on(Names::HIDE_YAMMER,
                [](Self& self) {
                    if (auto* v = self.webcastLayout())
                        v->hideYammer();
                    self.sendNotification(Names::CALCULATE_VIDEO_VISIBILITY);
                })
            .on(WebcastQnaNotificationNames::SHOW_QNA,
                [](Self& self) {
                    if (auto* v = self.webcastLayout())
                        v->showQnA();
                    self.sendNotification(Names::CALCULATE_VIDEO_VISIBILITY);
                })
            .on(WebcastQnaNotificationNames::HIDE_QNA,
                [](Self& self) {
                    if (auto* v = self.webcastLayout())
                        v->hideQnA();
                    self.sendNotification(Names::CALCULATE_VIDEO_VISIBILITY);
                })
            .on({Names::UPDATE_PHONE_VIEW, WebcastPeerNames::UPDATE_CONTROLS}, &Self::refreshPhoneInformation)
            .on(WebcastPeerNames::LOAD_SLIDE, &Self::slideLoaded)
            .on(Names::UPDATE_ACTIVITY_DISPLAY, &Self::updateActivityDisplay)
            .on({WebcastPeerNames::TWITTER_HIDDEN, WebcastPeerNames::YAMMER_HIDDEN},
                [](Self& self) { self.sendNotification(Names::CALCULATE_VIDEO_VISIBILITY); })
            .on(Names::CHANGE_PAUSE_VISIBILITY, [](Self& self, bool paused) { self.pause(paused); });
    return table;
}

QStringList WebcastLayoutMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

// What arrives too early is dropped, not queued, so a sender cannot count on it taking effect
// later.
void WebcastLayoutMediator::execute(const Notification& notification)
{
    // Nothing before the view exists and the mediator is set up.
    if (!_isInitDone || !webcastLayout())
        return;
    notifications().dispatch(*this, notification);
}

void WebcastLayoutMediator::onRemove()
{
    // The timer may still be due to hide a slide notice, so it is let go before the base class
    // takes the mediator down.
    slideNotificationTimer.reset();
    BaseMediator::onRemove();
}

std::shared_ptr<KestrovaWebcastProxyInterface> WebcastLayoutMediator::model() const
{
    return facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
}

bool WebcastLayoutMediator::isPhone() const { return mobile::MobileAccessLayer::manager().isPhone(); }

// Creation and setup.

void WebcastLayoutMediator::init(Event*)
{
    // The design goes out before setup is declared done, so the view has its background, template
    // address and colours when notifications start to be handled.
    sendDesign();
    initDone();
}

// Every link in the lecture and venue records may be null. A missing one leaves an empty address
// or the design object's own colours, and the load event is still dispatched.
void WebcastLayoutMediator::sendDesign()
{
    WebcastLayoutI* view = webcastLayout();
    if (!view)
        return;
    const auto webcast = model();
    const auto lecture = webcast ? webcast->lectureInit() : nullptr;
    const auto details = lecture ? lecture->locationDetails : nullptr;
    const auto design = details ? details->locationDesign : nullptr;
    WebcastDesignObject object;
    object.backgroundURL = updateDesignURL(design && design->background ? design->background->backgroundUrl : QString());
    object.templateURL = lecture && lecture->webcastTemplate ? lecture->webcastTemplate->mobileTemplateUrl : QString();
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto trov = main ? main->trovInitData() : nullptr;
    const auto venue = trov ? trov->venueConfiguration : nullptr;
    if (venue && venue->branding) {
        object.primaryColor = venue->branding->primaryColor;
        object.secondaryColor = venue->branding->secondaryColor;
    }
    LoadTemplateEvent load(object);
    view->layoutComponent()->dispatchEvent(load);
    // Promotion is announced after the design, and just for a venue that has advertising.
    if (venue && !venue->advertising.isEmpty())
        view->dispatchPromotionEnabled();
}

void WebcastLayoutMediator::setupUnprivileged()
{
    WebcastLayoutI* view = webcastLayout();
    if (!view)
        return;
    // The callbacks hold a bare this, so each listener is registered with a weak pointer to the
    // mediator and wrapped by guarded().
    const std::weak_ptr<void> owner = weak_from_this();
    platform::ui::Component* component = view->layoutComponent();
    attachRating();
    // A desktop layout may have a switch button that raises the event; on a phone the layout
    // component raises it itself.
    if (!isPhone()) {
        if (SwitchStateButton* button = view->switchButton())
            button->addEventListener(SwitchStateButton::USER_SWITCH, owner, guarded([this](Event&) { userSwitch(); }));
    } else {
        component->addEventListener(UserEvent::USER_SWITCH, owner, guarded([this](Event&) { userSwitch(); }));
    }
    component->addEventListener(WebcastLayoutI::STAGE_FULL_SCREEN, owner, guarded([this](Event& e) {
                                    // An event without data counts as leaving full screen; the
                                    // value is read only after has_value() has been checked.
                                    stageFullScreenChanged(e.data().has_value() && e.dataAs<bool>());
                                }));
    if (WebcastPromoAd* promo = view->webcastPromoAd())
        promo->addEventListener(WebcastPromoAd::PROMO_CLICKED, owner, guarded([this](Event&) { promoClicked(); }));
    component->addEventListener(WebcastMoreDetails::SPEAKER_CLICKED, owner,
                                guarded([this](Event& e) { speakerClicked(e); }));
    if (WebcastInformationContainer* bar = view->webcastInformationContainer()) {
        bar->addEventListener(P2PEvent::SHOW_P2P_DATA_EVENT, owner, guarded([this](Event&) { deliveryDetails(); }));
        if (auto* assist = bar->operatorAssist())
            assist->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), owner, guarded([this](Event& e) {
                                         // Keeps the click on the assist button from travelling on
                                         // to the components around it.
                                         e.stopPropagation();
                                         sendNotification(WebcastOperatorAssistNotificationNames::SHOW_INFO);
                                     }));
    }
    if (infra::StatusAlertsStrip* strip = view->statusAlertsStrip())
        strip->addEventListener(infra::StatusAlertsStrip::CLICK_EVENT, owner, guarded([this](Event&) {
                                    // The viewer address is read at the time of the click, so a
                                    // change since setup is taken into account.
                                    const auto webcast = model();
                                    sendNotification(WebcastPeerNames::SHOW_OLV_POPUP,
                                                     webcast ? webcast->desktopSharingViewerUrl() : QString());
                                }));
}

// The rating has three outcomes. It is hidden unless the venue data is there and enables webcast
// ratings, it is shown without voting to an unprivileged attendee, and a privileged one can vote.
// Phones are left out, since the bar is not looked up for them.
void WebcastLayoutMediator::attachRating()
{
    WebcastLayoutI* view = webcastLayout();
    WebcastInformationContainer* bar = view && !isPhone() ? view->webcastInformationContainer() : nullptr;
    RatingComponent* rating = bar ? bar->ratingComponent() : nullptr;
    if (!rating)
        return;
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    const auto trov = main ? main->trovInitData() : nullptr;
    if (!(trov && trov->venueConfiguration && trov->venueConfiguration->webcastsRatingEnabled)) {
        rating->hide();
    } else if (!isPrivileged()) {
        rating->disableVoting();
    } else {
        rating->addEventListener(RatingEvent::RATING_EVENT, weak_from_this(), guarded([this](Event& e) { vote(e); }));
    }
}

// Templates.

void WebcastLayoutMediator::setInitialTemplate()
{
    WebcastLayoutI* view = webcastLayout();
    const auto webcast = model();
    if (!view || !webcast)
        return;
    // The sponsors and speakers are handed to the view before the template is set.
    fillSponsorsAndSpeakers();
    const auto lecture = webcast->lectureInit();
    const auto details = lecture ? lecture->locationDetails : nullptr;
    if (details && details->locationType == QLatin1String("EXTERNAL_WEBCAST")) {
        _currentTemplate = T::EXTERNAL_WEBCAST;
        view->setTemplate(_currentTemplate);
        // This method runs for each SET_INITIAL_TEMPLATE, so the flag keeps the listener from
        // being added twice, which would open the page twice for one click.
        if (!_externalLinkListened) {
            _externalLinkListened = true;
            view->layoutComponent()->addEventListener(ExternalWebcast::OPEN_EXTARNAL_LINK, weak_from_this(),
                                                      guarded([this](Event&) { openExternalLink(); }));
        }
        // The page also opens at once, without waiting for the attendee to use the link.
        openExternalLink();
    } else {
        // A lecture without a template passes NaN and so gets the talking head. On a phone, a
        // slides-only webcast overrides whatever the id gave.
        QString name = layoutForTemplateId(lecture && lecture->webcastTemplate ? lecture->webcastTemplate->templateId : qQNaN());
        if (isPhone() && webcast->slidesOnlyWebcast())
            name = T::SINGLE_CONTENT;
        _currentTemplate = name;
        view->setTemplate(name);
    }
    // Fills in the rating as it stands now; a later vote updates it through
    // rateWebcastHandleReturn().
    const auto summary = lecture ? lecture->webcastSummary : nullptr;
    if (summary && summary->ratingInfo && !isPhone())
        if (WebcastInformationContainer* bar = view->webcastInformationContainer(); bar && bar->ratingComponent())
            bar->ratingComponent()->setRatingValue(summary->ratingInfo);
    updateActivityDisplay();
}

// Used for the screens before (false) and after (true) the webcast. The video is told to stop
// before its template is replaced, and the state of the elements is updated after the new template
// is in the view.
void WebcastLayoutMediator::setPrePostTemplate(bool post)
{
    sendNotification(InfraControlNotificationNames::START_INACTIVITY_TIMER);
    sendNotification(Names::STOP_VIDEO, true);
    _currentTemplate = post ? T::POST_WEBCAST : T::PRE_WEBCAST;
    fillSponsorsAndSpeakers();
    if (WebcastLayoutI* view = webcastLayout())
        view->setTemplate(_currentTemplate);
    sendNotification(Names::UPDATE_WEBCAST_ELEMENTS_STATE);
    updateActivityDisplay();
}

// Runs for the attendee's own request as well as for a change of the window that
// stageFullScreenChanged() passes on. The model is updated before the template and the
// notification, so that those who react can read the new value.
void WebcastLayoutMediator::fullScreen(bool on)
{
    WebcastLayoutI* view = webcastLayout();
    if (!view)
        return;
    view->dispatchFullScreen(on);
    if (const auto webcast = model())
        webcast->setIsFullscreen(on);
    updateActivityDisplay();
    // With the wide-slide layout current, switching on stores SIDE_BY_SIDE_WIDE_SLIDE_FULLSCREEN
    // while the view shows SINGLE_CONTENT_FULLSCREEN. Switching off finds the same row by its
    // second name and restores SIDE_BY_SIDE_WIDE_SLIDE. Storing the shared single-content name
    // instead would lose which layout to go back to.
    for (const auto& [layout, full] : fullScreenNames()) {
        if (on && _currentTemplate == layout) {
            _currentTemplate = full;
            view->setTemplate(T::SINGLE_CONTENT_FULLSCREEN);
            break;
        }
        if (!on && _currentTemplate == full) {
            _currentTemplate = layout;
            view->setTemplate(layout);
            break;
        }
    }
    setWindowFullScreen(on);
    sendNotification(Names::UPDATE_WEBCAST_ELEMENTS_STATE);
}

// On a desktop the stage is the client's top-level window.
void WebcastLayoutMediator::setWindowFullScreen(bool on)
{
    WebcastLayoutI* view = webcastLayout();
    QWidget* window = view && !isPhone() ? view->layoutComponent()->window() : nullptr;
    // Nothing is done when the layout is its own top-level widget or when the window is already in
    // the wanted state. The latter ends the round trip of a change that began at the window.
    if (!window || window == view->layoutComponent() || window->isFullScreen() == on)
        return;
    // A STAGE_FULL_SCREEN event raised during the change comes from this method, and the flag
    // makes stageFullScreenChanged() ignore it. Otherwise it would send FULLSCREEN a second time.
    _changingWindow = true;
    if (on)
        window->showFullScreen();
    else
        window->showNormal();
    _changingWindow = false;
}

void WebcastLayoutMediator::stageFullScreenChanged(bool fullScreen)
{
    if (_changingWindow)
        return;
    // Sent as a notification rather than handled here, so that other listeners learn of it too; it
    // comes back to this mediator as a call of fullScreen().
    sendNotification(Names::FULLSCREEN, fullScreen);
}

// Slides-only webcasts and the APPDEMO_OLV media type have a fixed centre. The stored switch state
// is not overwritten for them, and it decides in all other cases.
void WebcastLayoutMediator::setSwitchState()
{
    WebcastLayoutI* view = webcastLayout();
    const auto webcast = model();
    if (!view || !webcast)
        return;
    if (webcast->slidesOnlyWebcast()) {
        view->setCurrentState(T::SLIDES_IN_CENTER);
    } else if (webcast->mediaType() == QLatin1String("APPDEMO_OLV")) {
        view->setCurrentState(T::VIDEO_IN_CENTER);
    } else {
        view->setCurrentState(webcast->switchState());
        logger().debug(QStringLiteral("Changing switch state to :") + webcast->switchState());
    }
}

void WebcastLayoutMediator::userSwitch()
{
    const auto webcast = model();
    if (!webcast)
        return;
    // A stored state other than slides in the centre turns into slides in the centre. The choice
    // is stored first and then shown through setSwitchState(), so a webcast with a fixed centre
    // keeps its view.
    webcast->setSwitchState(webcast->switchState() == T::SLIDES_IN_CENTER ? T::VIDEO_IN_CENTER : T::SLIDES_IN_CENTER);
    setSwitchState();
}

void WebcastLayoutMediator::openExternalLink()
{
    // Decoded once and through the gate: only an http or https page opens.
    const auto page = ExternalWebcast::externalPage(model());
    if (!page)
        return;
    // A phone leaves the client for the page, while a desktop shows it in the client's web view.
    if (isPhone())
        infra::NavigateToURL::call(page->toString());
    else
        sendNotification(WebcastPeerNames::SHOW_WEB_VIEW, page->toString());
}

// Does nothing without an activity or a header group. The remaining parts are optional and are
// checked one by one.
void WebcastLayoutMediator::updateActivityDisplay()
{
    WebcastLayoutI* view = webcastLayout();
    const auto webcast = model();
    const auto activity = webcast ? webcast->activity() : nullptr;
    if (!view || !activity || !view->activityHeaderGroup())
        return;
    view->activityHeaderGroup()->show();
    if (QWidget* footer = view->activityFooterGroup())
        footer->show();
    if (platform::ui::Label* name = view->activityNameLabel())
        name->setText(activity->name ? activity->name->displayName : QString());
    // An activity without a state record counts as not passed, which hides the icon and the label.
    const bool passed = activity->studentCourseActivityStateObj
                        && activity->studentCourseActivityStateObj->studentActivityState == QLatin1String("PASS");
    if (QWidget* icon = view->activityCompleteIcon())
        icon->setVisible(passed);
    if (QWidget* label = view->activityCompleteLabel())
        label->setVisible(passed);
}

// Subtitles.

void WebcastLayoutMediator::subtitleCue(const platform::amf::Value& parameters)
{
    WebcastLayoutI* view = webcastLayout();
    const auto webcast = model();
    SubtitleView* line = view ? view->subtitleView() : nullptr;
    if (!line || !webcast)
        return;
    // The text is looked up under the name that the model's subtitles() gives, so one cue can
    // carry several texts. A cue with no text under that name leaves the line as it is, whatever
    // its action.
    const QString subtitle = text(player::infoMember(parameters, webcast->subtitles()));
    if (subtitle.isEmpty())
        return;
    // Any action other than SHOW_SUBTITLE, including none at all, hides the line.
    if (text(player::infoMember(parameters, QStringLiteral("action"))) == QLatin1String("SHOW_SUBTITLE"))
        line->showSubs(subtitle);
    else
        line->hideSubs();
}

// After a jump the cue that would have set the current subtitle may have been passed over, so the
// matching mark is looked up and applied here.
void WebcastLayoutMediator::seek(double seconds)
{
    const auto webcast = model();
    WebcastLayoutI* view = webcastLayout();
    if (!webcast || !view)
        return;
    // The player counts in seconds and the lookup in milliseconds. For an enterprise client
    // recording the start time is added: a seek to 90 seconds gives 90000, and with an
    // actualStartTime of 5000 the lookup uses 95000. A start time of 0 or less adds nothing.
    double time = seconds * 1000;
    const auto archive = webcast->archiveState();
    if (webcast->isKontiki() && archive && archive->actualStartTime > 0)
        time += archive->actualStartTime;
    const auto mark = webcast->getLatestSSubtitleByTimestamp(time);
    // Without a mark for this time the old line has to go, or it would stay on screen from the
    // place the attendee left.
    if (!mark) {
        if (SubtitleView* line = view->subtitleView())
            line->hideSubs();
        return;
    }
    // The mark is converted to cue parameters, so that it goes through the same choice of text and
    // action as a cue met during playback.
    subtitleCue(TimelineToCuePoints::convertSingle(mark).parameters);
}

void WebcastLayoutMediator::enableSubs()
{
    const auto webcast = model();
    WebcastLayoutI* view = webcastLayout();
    // The choice is recorded in the model on its own, so it does not depend on the view or a
    // template being there.
    if (webcast)
        webcast->setIsSubtitlesOn(true);
    if (!view)
        return;
    // On a phone the layout handles the subtitles itself; on a desktop the current template does,
    // if there is one.
    if (isPhone())
        view->enableSubs();
    else if (BaseWebcastTemplate* t = view->templateSkin())
        t->enableSubs();
}

void WebcastLayoutMediator::disableSubs()
{
    const auto webcast = model();
    WebcastLayoutI* view = webcastLayout();
    if (webcast)
        webcast->setIsSubtitlesOn(false);
    if (!view)
        return;
    if (isPhone())
        view->disableSubs();
    else if (BaseWebcastTemplate* t = view->templateSkin())
        t->disableSubs();
    // A line already on screen is taken away at once instead of staying until the next cue.
    if (SubtitleView* line = view->subtitleView())
        line->hideSubs();
}

// Desktop sharing, pause and delivery.

void WebcastLayoutMediator::desktopShareAlert(bool show)
{
    const auto webcast = model();
    WebcastLayoutI* view = webcastLayout();
    if (webcast)
        webcast->setIsDesktopShare(show);
    // The video is moved to the centre in the view without touching the stored switch state. When
    // sharing ends, setSwitchState() can therefore bring back what the attendee had chosen.
    if (show) {
        if (view)
            view->setCurrentState(T::VIDEO_IN_CENTER);
        if (!isPhone()) {
            infra::BaseConfirmationWindowData data;
            data.title = caption("webcast.fullscreenconfirmation.title", "Fullscreen");
            data.description = caption("webcast.desktopshare.popup.go.fullscreen",
                                       "A desktop sharing session is about to begin, it is recommended that you "
                                       "switch to fullscreen mode");
            data.confirmBtnText = caption("webcast.desktopshare.go.fullscreen", "Go fullscreen");
            data.denyBtnText = caption("webcast.desktopshare.dont.change", "Don't change");
            // The attendee is asked first; confirming sends FULLSCREEN with true, which arrives at
            // fullScreen() like any other request. Phones get no question.
            sendConfirmNotification(Names::FULLSCREEN, true, {}, data);
        }
    } else {
        setSwitchState();
    }
    // Needed when sharing begins and when it ends, as both can change what is in the centre.
    sendNotification(Names::CALCULATE_VIDEO_VISIBILITY);
}

// The strip is required: without it neither the template nor the popup is touched.
void WebcastLayoutMediator::liveDesktopShare(bool show)
{
    WebcastLayoutI* view = webcastLayout();
    infra::StatusAlertsStrip* strip = view ? view->statusAlertsStrip() : nullptr;
    if (!strip)
        return;
    strip->setIsDesktopSharing(show);
    // The template is left null on a phone, so there just the strip and the popup follow the
    // sharing.
    BaseWebcastTemplate* t = isPhone() ? nullptr : view->templateSkin();
    if (show) {
        if (t)
            t->enableOLVDesktopShare();
        strip->show();
        const auto webcast = model();
        // The popup opens by itself when sharing begins. A click on the strip, bound in
        // setupUnprivileged(), sends the same request again.
        sendNotification(WebcastPeerNames::SHOW_OLV_POPUP, webcast ? webcast->desktopSharingViewerUrl() : QString());
    } else {
        if (t)
            t->disableOLVDesktopShare();
        strip->hide();
        sendNotification(WebcastPeerNames::HIDE_OLV_POPUP);
    }
}

void WebcastLayoutMediator::pause(bool paused)
{
    WebcastLayoutI* view = webcastLayout();
    if (infra::StatusAlertsStrip* strip = view ? view->statusAlertsStrip() : nullptr)
        strip->setIsPaused(paused);
}

void WebcastLayoutMediator::deliveryIndication(bool visible, const QString& type)
{
    WebcastLayoutI* view = webcastLayout();
    if (WebcastInformationContainer* bar = view ? view->webcastInformationContainer() : nullptr)
        bar->changeDeliveryIndicationDisplay(visible, type);
}

// Shows details for the first delivery found: multicast data, then the live stream's enterprise
// client info, then the recording's. If there is none, nothing happens.
void WebcastLayoutMediator::deliveryDetails()
{
    const auto webcast = model();
    if (!webcast)
        return;
    // This data is put into the model by VideoStreamChoice::onDataCollected(), so it is null until
    // statistics have been collected.
    if (!webcast->multicastData().isNull()) {
        sendNotification(Names::SHOW_MULTICAST_DATA, webcast->multicastData());
        return;
    }
    const auto live = webcast->liveState();
    if (live && live->kontikiInfo) {
        infra::NavigateToURL::call(live->kontikiInfo->monitoringUrl);
        return;
    }
    const auto archive = webcast->archiveState();
    if (archive && archive->kontikiInfo)
        infra::NavigateToURL::call(archive->kontikiInfo->monitoringUrl);
}

// Sponsors, speakers, promotion, rating.

void WebcastLayoutMediator::fillSponsorsAndSpeakers()
{
    WebcastLayoutI* view = webcastLayout();
    const auto webcast = model();
    if (isPhone() || !view || !webcast)
        return;
    // Without session variables the base addresses are empty, and the logos and speakers are still
    // handed over.
    const auto vars = infra::sessionVariables(*facade());
    const QString staticBase = vars ? vars->kestrovaStaticURL() : QString();
    const QString dynamicBase = vars ? vars->kestrovaDynamicURL() : QString();
    // An empty list does not clear the view: sponsors or speakers set earlier stay.
    if (!webcast->sponsors().isEmpty())
        if (WebcastSponsorCrossFadeHorizontal* strip = view->sponsors())
            strip->setLogos(webcast->sponsors(), WebcastSideStyle::standard().columnWidth, staticBase, dynamicBase);
    if (!webcast->speakers().isEmpty())
        view->setSpeakers(webcast->speakers(), staticBase);
}

void WebcastLayoutMediator::promoClicked()
{
    const auto webcast = model();
    const auto link = webcast ? webcast->promoAdLink() : nullptr;
    if (link) {
        // The link is opened and the view of the promotion is then reported to the location
        // service, if that service is there. Without a link both are skipped, but the video's
        // visibility is still recalculated.
        sendNotification(InfraControlNotificationNames::OPEN_BROWSER_LINK, link->fullUrl);
        if (const auto location = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
                InfraModelProxiesNames::LOCATION_PROXY))
            location->viewPromoImage(infra::handlerOf<flashproxy::location::ViewPromoImageHandlerInterface>(this));
    }
    sendNotification(Names::CALCULATE_VIDEO_VISIBILITY);
}

void WebcastLayoutMediator::speakerClicked(Event& event)
{
    // Every card and row that raises it carries its speaker.
    const auto speaker = event.dataAs<std::shared_ptr<flashproxy::event::SpeakerFDTO>>();
    // Closes the speaker shown before, so that two are not open together. This happens even if the
    // event carries a null speaker, and then nothing new opens. The data must be of exactly this
    // pointer type.
    sendNotification(WebcastMoreDetailsMediator::CLOSE_SPEAKER);
    if (speaker)
        sendNotification(WebcastMoreDetailsMediator::SHOW_SPEAKER, speaker);
}

// The vote needs the webcast's key from the lecture's summary, so without a summary it is not
// sent. The bar is not changed here; it gets its new value from the reply in
// rateWebcastHandleReturn().
void WebcastLayoutMediator::vote(Event& event)
{
    const auto* rating = dynamic_cast<RatingEvent*>(&event);
    const auto webcast = model();
    const auto lecture = webcast ? webcast->lectureInit() : nullptr;
    if (!rating || !lecture || !lecture->webcastSummary)
        return;
    if (const auto service = facade()->retrieveProxyAs<flashproxy::webcastsummary::WebcastSummaryServiceInterface>(
            InfraModelProxiesNames::WEBCAST_SUMMARY_SERVICE_PROXY))
        service->rateWebcast(infra::handlerOf<flashproxy::webcastsummary::RateWebcastHandlerInterface>(this),
                             lecture->webcastSummary->webcastPK, rating->rating);
}

// Shows the rating the service returned, not the attendee's own vote. The bar is looked up again,
// since the view may have changed while the call was running.
void WebcastLayoutMediator::rateWebcastHandleReturn(const std::shared_ptr<flashproxy::RatingInfoFDTO>& result)
{
    WebcastLayoutI* view = webcastLayout();
    if (WebcastInformationContainer* bar = view ? view->webcastInformationContainer() : nullptr)
        if (RatingComponent* rating = bar->ratingComponent())
            rating->setRatingValue(result);
}

// Panels.

void WebcastLayoutMediator::showTwitter()
{
    WebcastLayoutI* view = webcastLayout();
    if (!view)
        return;
    // The template's panel is passed on for its setup before it is shown. Without a template this
    // step is skipped and the view is still told to show the panel.
    if (BaseWebcastTemplate* t = view->templateSkin())
        sendNotification(Names::CHECK_AND_INIT_TWITTER, t->getTwitter());
    view->showTwitter();
    sendNotification(Names::CALCULATE_VIDEO_VISIBILITY);
}

// Pushed changes.

void WebcastLayoutMediator::handlePrePostTextUpdatedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&,
    const std::shared_ptr<flashproxy::webcastsummary::WebcastPrePostTextUpdateFDTO>& update)
{
    const auto webcast = model();
    if (!webcast || !webcast->webcastSummary() || !update)
        return;
    // The texts are written both to the model's summary and to the lecture's, which may be
    // separate objects, so that readers of either see the same.
    webcast->webcastSummary()->preText = update->preText;
    webcast->webcastSummary()->postText = update->postText;
    if (const auto lecture = webcast->lectureInit(); lecture && lecture->webcastSummary) {
        lecture->webcastSummary->preText = update->preText;
        lecture->webcastSummary->postText = update->postText;
    }
    // Done after both summaries are written, because the screen reads its texts from the model.
    prePostChanged();
    refreshPhoneInformation();
}

void WebcastLayoutMediator::handleWebcastScheduleChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&, const std::shared_ptr<flashproxy::event::WebcastScheduleUpdateFDTO>& update)
{
    const auto webcast = model();
    if (!webcast || !update)
        return;
    // The schedule is replaced on each update, whereas the text before the webcast changes just
    // when the update brings one. A change of times alone keeps the text.
    webcast->setSchedule(update->schedule);
    if (update->preWebcastText)
        if (const auto lecture = webcast->lectureInit(); lecture && lecture->webcastSummary)
            lecture->webcastSummary->preText = update->preWebcastText;
    prePostChanged();
    refreshPhoneInformation();
}

void WebcastLayoutMediator::prePostChanged()
{
    WebcastLayoutI* view = webcastLayout();
    // Only a template that implements PrePostWebcastI shows these texts. For another template, or
    // none, the cast gives null and nothing is refreshed; the model keeps the new texts.
    if (auto* screen = dynamic_cast<PrePostWebcastI*>(view ? view->templateSkin() : nullptr))
        screen->prePostChanged(model());
}

// Does nothing on a desktop, so the handlers can call it without checking the device.
void WebcastLayoutMediator::refreshPhoneInformation()
{
    if (!isPhone())
        return;
    if (WebcastLayoutI* view = webcastLayout())
        view->refreshInformation(model(), infra::sessionVariables(*facade()));
}

void WebcastLayoutMediator::slideLoaded()
{
    WebcastLayoutI* view = webcastLayout();
    const auto webcast = model();
    // In the single-content template the notice is not used, and on a desktop it is not shown at
    // all.
    if (!isPhone() || !view || !webcast || _currentTemplate == T::SINGLE_CONTENT)
        return;
    // Made for the first slide that gets here and then reused. The callback fetches the view
    // again, since it may be gone by the time the timer fires.
    if (!slideNotificationTimer) {
        slideNotificationTimer = platform::runtime::scheduler().createTimer(guarded([this] {
            if (WebcastLayoutI* v = webcastLayout())
                v->setSlideNotificationVisible(false);
        }));
    }
    // The notice tells of a new slide while the video has the centre; with the slides there, it is
    // not needed.
    if (webcast->switchState() != T::VIDEO_IN_CENTER)
        return;
    // A slide that loads while the notice is still up takes it down and shows it anew with the
    // full time. If a second slide comes halfway through, the notice goes away one and a half
    // periods after the first, not after one.
    if (slideNotificationTimer->isActive()) {
        slideNotificationTimer->stop();
        view->setSlideNotificationVisible(false);
    }
    view->setSlideNotificationVisible(true);
    slideNotificationTimer->start(SLIDE_NOTIFICATION_MS, false);
}

} // namespace vx::attendee::webcast
