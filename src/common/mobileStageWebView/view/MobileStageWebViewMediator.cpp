/*
 * Shows pages over the panel on notification and talks to the quiz page while one is open. A show
 * request stores _url and activates the panel; the end of the slide creates the embedded web view
 * and loads that address, while an active panel loads it directly. For a quiz, a timer runs
 * getData(), which reads the page's requests from its title and answers by running page functions.
 * hideWebView() ends both kinds of page, dropping the web view, the timer and the remembered call.
 */
#include "common/mobileStageWebView/view/MobileStageWebViewMediator.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "common/helpScreen/HelpScreenNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/CachedGetFileMethodProxyI.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/InitInfoProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/mobileStageWebView/MobileStageWebviewNotificationNames.h"
#include "common/mobileStageWebView/view/MobileStageWebView.h"
#include "common/mobileStageWebView/view/MobileStageWebViewStyle.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/web/StageWebView.h"
#include "proxy/flashproxy/features/helper/pub/ConnectionRecords.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"

#include <QJsonDocument>
#include <QRandomGenerator>


namespace vx::common::mobileStageWebView {

using Names = MobileStageWebviewNotificationNames;
using attendee::quizSurvey::ShowQuizSurveyPayload;
using infra::InfraControlNotificationNames;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;

namespace {

// Gives the object as one line of JSON text, the form in which page functions receive it as a
// string argument.
QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

MobileStageWebViewMediator::MobileStageWebViewMediator(infra::EntityPK pk, MobileStageWebView* panel,
                                                       QWidget* container, bool isPopup)
    : BaseMediator(std::move(pk), NAME, panel, container, isPopup)
{
}

MobileStageWebViewMediator::~MobileStageWebViewMediator() = default;

std::shared_ptr<MobileStageWebViewMediator> MobileStageWebViewMediator::create(const infra::EntityPK& pk,
                                                                               QWidget* container, bool isPopup,
                                                                               const std::any& data)
{
    auto* panel = new MobileStageWebView(container);
    // Initialised before the mediator is made, because init() uses the panel's buttons directly.
    panel->initialize();
    return createUsingComponent(pk, panel, container, isPopup, data);
}

std::shared_ptr<MobileStageWebViewMediator> MobileStageWebViewMediator::createUsingComponent(
    const infra::EntityPK& pk, MobileStageWebView* panel, QWidget* container, bool isPopup, const std::any&)
{
    return registered(construct<MobileStageWebViewMediator>(pk, panel, container, isPopup));
}

MobileStageWebView* MobileStageWebViewMediator::panel() const
{
    return qobject_cast<MobileStageWebView*>(view());
}

bool MobileStageWebViewMediator::isPolling() const
{
    // Only a quiz or survey starts the timer, so this also tells hideWebView() whether one was
    // open.
    return _dataPoller && _dataPoller->isActive();
}

const platform::mvc::NotificationTable<MobileStageWebViewMediator>& MobileStageWebViewMediator::notifications()
{
    using Self = MobileStageWebViewMediator;
    // One table serves all instances, which is why each handler receives its mediator as self
    // instead of capturing it.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_WEB_VIEW, [](Self& self, const QString& page) { self.showWebStageView(page); })
            .on(Names::HIDE_WEB_VIEW, [](Self& self) { self.hideWebView(); })
            .on(helpScreen::HelpScreenNotificationNames::SHOW_HELP_SCREEN,
                [](Self& self) {
                    self._helpShown = true;
                    self.placePage();
                })
            .on(helpScreen::HelpScreenNotificationNames::HELP_SCREEN_HIDDEN,
                [](Self& self) {
                    self._helpShown = false;
                    self.placePage();
                })
            .on(Names::SHOW_SURVEY,
                [](Self& self, const ShowQuizSurveyPayload& survey) { self.showWebStageViewSurvey(survey); });
    return table;
}

QStringList MobileStageWebViewMediator::listNotificationInterests() const
{
    // The names come from the table that execute() dispatches with, so a handler added there is
    // subscribed without a second list to maintain.
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void MobileStageWebViewMediator::execute(const Notification& notification)
{
    // Nothing before the panel has been created.
    if (!_isInitDone || !panel())
        return;
    notifications().dispatch(*this, notification);
}

void MobileStageWebViewMediator::init(platform::ui::Event*)
{
    MobileStageWebView* view = panel();
    view->closeButton()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), view,
                                          guarded([this](platform::ui::Event&) { sendNotification(Names::HIDE_WEB_VIEW); }));
    view->openInBrowserBtn()->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), view,
                                               guarded([this](platform::ui::Event&) { openInBrowser(); }));
    QObject::connect(view, &MobileStageWebView::slideInEnded, view, guarded([this] { slideInEnded(); }));
    // Comes last, once the listeners are in place, since execute() drops notifications until
    // _isInitDone is set.
    initDone();
}

QString MobileStageWebViewMediator::dynamicBase() const
{
    const auto flashVars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    return flashVars ? flashVars->kestrovaDynamicURL() : QString();
}

std::shared_ptr<infra::CachedGetFileMethodProxyI> MobileStageWebViewMediator::cache() const
{
    return facade()->retrieveProxyAs<infra::CachedGetFileMethodProxyI>(InfraModelProxiesNames::CACHED_GET_FILE_PROXY);
}

void MobileStageWebViewMediator::shown()
{
    // Set before the notification, so that whoever recalculates the video's visibility on it finds
    // the new value.
    mobile::MobileAccessLayer::manager().webViewVisible = true;
    sendNotification(attendee::webcast::KestrovaWebcastNotificationNames::CALCULATE_VIDEO_VISIBILITY);
}

void MobileStageWebViewMediator::load(const QString& address)
{
    // Before the first slide has ended there is no web view; the request is not lost, as
    // slideInEnded() loads _url.
    if (!_nativeWeb)
        return;
    const auto gated = platform::runtime::AddressGate::admit(address);
    if (!gated || !_nativeWeb->loadURL(*gated))
        logger().warn("The address {0} is not one the web view opens", address);
}

void MobileStageWebViewMediator::showWebStageView(const QString& address)
{
    MobileStageWebView* view = panel();
    view->setSurveyMode(false);
    // openInBrowser() sets this flag before repeating a call, so the page that call leads to
    // arrives here and goes outside. The flag holds until hideWebView() clears it.
    if (_openExternally) {
        infra::NavigateToURL::call(address, QStringLiteral("_new"));
        return;
    }
    // A page the gate refuses is not shown at all, rather than a blank panel.
    const auto gated = platform::runtime::AddressGate::admit(address);
    if (!gated || !platform::web::StageWebView::isLoadable(*gated)) {
        logger().warn("The address {0} is not one the web view opens", address);
        return;
    }
    logger().debug("Opening URL: {0}", address);
    _url = address;
    const auto cached = cache();
    // Remembers whether repeating the last get-file call would lead to this page; openInBrowser()
    // chooses its way by it.
    _shownByLastMethod = cached && cached->lastMethodPage() == address;
    // _url must be set by now: activating starts the slide, and the end of the slide loads
    // whatever _url holds.
    if (view->currentState() != MobileStageWebView::ACTIVE)
        view->setCurrentState(MobileStageWebView::ACTIVE);
    else
        load(_url); // while the panel still slides in, the end of the slide loads it
    shown();
}

void MobileStageWebViewMediator::showWebStageViewSurvey(const ShowQuizSurveyPayload& payload)
{
    // An attendee working in the quiz page gives the client no input, so the timer is stopped
    // until hideWebView() starts it again.
    sendNotification(InfraControlNotificationNames::STOP_INACTIVITY_TIMER);
    MobileStageWebView* view = panel();
    view->setSurveyMode(true);
    // Kept because the page asks for it later, when getData() handles "pendingInit".
    _quizSurveyPayload = payload;
    // A decimal fraction: in the shortest form a small one would read "6.7e-05".
    _url = addDynamicUrl(QUIZ_PAGE + QString::number(QRandomGenerator::global()->generateDouble(), 'f', 17));
    if (view->currentState() != MobileStageWebView::ACTIVE) {
        view->setCurrentState(MobileStageWebView::ACTIVE);
    } else if (_nativeWeb) {
        // The new address differs in its fragment alone: only a page in
        // between makes it load anew.
        _nativeWeb->loadBlank();
        load(_url);
    }
    shown();
    // The new timer takes the place of an earlier one, so a second quiz opened over the first is
    // still polled by a single timer.
    _dataPoller = platform::runtime::scheduler().createTimer(guarded([this] { getData(); }));
    _dataPoller->start(POLL_MS, true);
}

void MobileStageWebViewMediator::slideInEnded()
{
    MobileStageWebView* view = panel();
    // A web view left from an earlier slide is reused; after hideWebView() there is none and a new
    // one is made.
    if (!_nativeWeb) {
        _nativeWeb = facade()->context().get<platform::web::StageWebViews>().create();
        // The stage has to be set before placePage(), which does nothing without one.
        _nativeWeb->setStage(view->window());
        placePage();
        // The view goes with this mediator, and its connection with it.
        QObject::connect(_nativeWeb.get(), &platform::web::StageWebView::loadFinished, _nativeWeb.get(), [this](bool ok) {
            if (ok)
                logger().debug("load complete");
            else
                logger().debug("Error loading {0}", _url);
        });
    }
    load(_url);
}

void MobileStageWebViewMediator::placePage()
{
    MobileStageWebView* view = panel();
    QWidget* stage = _nativeWeb ? _nativeWeb->stage() : nullptr;
    if (!view || !stage)
        return;
    // The page is drawn over the stage and would cover the help overlay, so it gets an empty
    // rectangle while help is shown. When help goes, the notification handler calls this method
    // again and the page gets its place back.
    if (helpShown()) {
        _nativeWeb->setViewPort({});
        return;
    }
    // The stage is in layout units, so the header's height is the page's
    // top as it is: the page fills the panel below the header.
    const int top = MobileStageWebViewStyle::standard().headerHeight;
    // For a panel of 1200 by 800 at the stage's origin and a header of 50, the page gets x 0, y
    // 50, width 1200 and height 750.
    _nativeWeb->setViewPort(QRect(view->mapTo(stage, QPoint(0, top)), QSize(view->width(), view->height() - top)));
}

bool MobileStageWebViewMediator::helpShown() const
{
    // Also a help overlay that opened before this mediator was ready.
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // The flag follows the help notifications received here, and the application proxy is asked as
    // well; without that proxy the flag alone decides.
    return _helpShown || (main && main->isHelpVisible());
}

// Also runs when no page is open: the web view, panel and cache are each checked, and the
// inactivity timer is started only if a quiz was being polled.
void MobileStageWebViewMediator::hideWebView()
{
    if (_nativeWeb) {
        _nativeWeb->setViewPort({});
        _nativeWeb.reset();
    }
    // Cleared before CALCULATE_VIDEO_VISIBILITY goes out below, for the same reason as in shown().
    mobile::MobileAccessLayer::manager().webViewVisible = false;
    if (MobileStageWebView* view = panel())
        view->setCurrentState(MobileStageWebView::OFFLINE);
    sendNotification(attendee::webcast::KestrovaWebcastNotificationNames::CALCULATE_VIDEO_VISIBILITY);
    if (const auto cached = cache())
        cached->clearCachedMethods();
    _openExternally = false;
    _shownByLastMethod = false;
    // Forgets the last title, so that the next quiz page is answered even if its first request
    // reads exactly the same.
    _lastData.reset();
    // Has to be read before the timer is dropped, after which isPolling() is false.
    const bool surveyEnded = isPolling();
    _dataPoller.reset();
    // The quiz page stopped the log-off; whichever way it is left, the
    // attendee's inactivity counts again.
    if (surveyEnded)
        sendNotification(InfraControlNotificationNames::START_INACTIVITY_TIMER);
}

void MobileStageWebViewMediator::openInBrowser()
{
    // Set before callLastMethod(), whose answer comes back through showWebStageView() and is sent
    // outside because of it.
    _openExternally = true;
    // A course page's address may serve once: its call is made again, and
    // the answer's page opens outside. A remembered call that did not lead
    // to the page shown would open something else, so that page opens as it is.
    const auto cached = cache();
    if (_shownByLastMethod && cached && !cached->lastMethodPage().isEmpty()) {
        cached->callLastMethod();
        return;
    }
    // The page's present location is preferred, as the attendee may have followed links since _url
    // was loaded. An empty or blank location falls back to _url.
    QString address = _nativeWeb ? _nativeWeb->location().toString() : QString();
    if (address.isEmpty() || address == QLatin1String("about:blank"))
        address = _url;
    if (!address.isEmpty())
        infra::NavigateToURL::call(address, QStringLiteral("_new"));
}

bool MobileStageWebViewMediator::pageOnDynamicOrigin() const
{
    // Host names are compared as written, not by the machine they lead to: a page from "localhost"
    // does not match a base on 127.0.0.1. An empty base origin matches nothing, so without a known
    // base the page gets no session data.
    const QString dynamicOrigin = platform::web::StageWebView::originOf(QUrl(dynamicBase()));
    return _nativeWeb && !dynamicOrigin.isEmpty()
        && platform::web::StageWebView::originOf(_nativeWeb->location()) == dynamicOrigin;
}

// Collects the session data that getData() hands to the quiz page, from proxies that may each be
// absent.
QJsonObject MobileStageWebViewMediator::configuration() const
{
    const auto flashVars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    const auto initInfo = facade()->retrieveProxyAs<infra::InitInfoProxyI>(InfraModelProxiesNames::INIT_INFO_PROXY);
    const auto main =
        facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // An empty session id goes over as JSON null, whereas a missing client id or location goes
    // over as an empty string.
    const QString session = mobile::MobileAccessLayer::manager().jSessionID();
    const auto info = initInfo ? initInfo->initInfo() : nullptr;
    const auto window = flashVars ? flashVars->generatedUserWindowFTDO() : nullptr;
    QJsonObject config{
        {"jSessionID", session.isEmpty() ? QJsonValue() : QJsonValue(session)},
        {"clientID", info ? info->clientId : QString()},
        {"locationPk", main ? main->locationPK() : QString()},
        {"visitorViewMode", window && window->visitorViewMode},
    };
    // Without this proxy the keys below are left out altogether rather than sent empty.
    if (flashVars) {
        config.insert("endPoint", flashVars->kestrovaDynamicURL());
        config.insert("eid", flashVars->exhibitionId());
        config.insert("ticket", flashVars->ticket());
        // Language "en" and country "US" give "en_US".
        config.insert("locale", flashVars->language() + QLatin1Char('_') + flashVars->country());
        config.insert("userPk", flashVars->userPK());
        config.insert("sessionSufffix", flashVars->sessionSuffix());
        config.insert("subEnvPk", flashVars->eventPK());
    }
    return config;
}

// Runs on each tick of the quiz timer. The page puts its request into its title as JSON with a
// "method" and, for some, "data"; a new title is acted on once, while the acknowledgement is
// repeated on every tick that finds a title.
void MobileStageWebViewMediator::getData()
{
    if (!_nativeWeb)
        return;
    const QString title = _nativeWeb->title();
    if (title.isEmpty())
        return;
    if (title != _lastData) {
        _lastData = title;
        // A title that is not a JSON object yields an empty object and so an empty method: no
        // branch runs, but the title is still acknowledged.
        const QJsonObject message = QJsonDocument::fromJson(title.toUtf8()).object();
        const QString method = message.value(QStringLiteral("method")).toString();
        if (method == QLatin1String("pendingInit")) {
            if (pageOnDynamicOrigin()) {
                // Each call is run by the page only while it is still on that origin.
                const QUrl origin(dynamicBase());
                const QJsonObject payload{{"isQuiz", _quizSurveyPayload.isQuiz},
                                          {"activityId", _quizSurveyPayload.activityId}};
                // The configuration is sent ahead of the activity, which follows in "preInit".
                // Both pass the origin along, because the page could have moved on since the check
                // above.
                _nativeWeb->runPageFunction(QStringLiteral("invokeJS"),
                                            {QStringLiteral("configure"), compact(configuration())}, origin);
                _nativeWeb->runPageFunction(QStringLiteral("invokeJS"), {QStringLiteral("preInit"), compact(payload)},
                                            origin);
            } else {
                logger().warn("The page {0} asked for the session but is not on the content origin; it gets nothing",
                              _nativeWeb->location().toString());
            }
        } else if (method == QLatin1String("closePopupHandler")) {
            // Hiding restarts the inactivity timer.
            sendNotification(Names::HIDE_WEB_VIEW);
        } else if (method == QLatin1String("sendNotification")) {
            const QJsonObject data = message.value(QStringLiteral("data")).toObject();
            if (data.value(QStringLiteral("name")).toString() == QLatin1String("GO_TO_NEXT_ACTIVITY")) {
                const QJsonValue body = data.value(QStringLiteral("body"));
                bool isNumber = body.isDouble();
                // The id may come as a number or as text: 41 and "41" both give 41.0. Text such as
                // "abc", or no body at all, clears isNumber.
                const double activityId = isNumber ? body.toDouble() : body.toString().toDouble(&isNumber);
                // The panel closes even when the id is unusable, and before the next activity is
                // announced. This destroys the web view, so only the local copies of title and
                // body are used afterwards.
                hideWebView();
                if (isNumber)
                    sendNotification(attendee::courseOverview::CourseOverviewNotificationNames::GO_TO_NEXT_ACTIVITY,
                                     activityId);
                else
                    logger().warn("The quiz page finished an activity without its id: {0}", title);
            }
        } else if (method == QLatin1String("restartMe")) {
            // Returns without an acknowledgement, as the page that asked is being replaced. The
            // timer keeps running, and _lastData now holds this request, so the "pendingInit" of
            // the page that follows counts as new.
            load(addDynamicUrl(RELOAD_PAGE));
            return;
        }
    }
    // Checked again because a branch above may have gone through hideWebView(), which drops the
    // web view.
    if (_nativeWeb)
        _nativeWeb->runPageFunction(QStringLiteral("dataAck"));
}

} // namespace vx::common::mobileStageWebView
