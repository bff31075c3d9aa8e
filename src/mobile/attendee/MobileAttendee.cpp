/*
 * Builds the attendee client's root component and carries an event from launch to teardown. The
 * constructor sets shared hooks (record aliases, startup command, template loader, link handling)
 * that later steps rely on; createChildren() builds the stacked screens and hands them to
 * MobileAccessLayer. Launch events wait in handleLaunchEvent() until that layer is ready, then go
 * to it. createApplicationInstance() chooses the frame, startup() sends START_UP with the frame
 * found through ShellScreens, and clearApplication() withdraws the popup host. The logging view is
 * made once and reused: hiding it returns it to this component.
 */
#include "mobile/attendee/MobileAttendee.h"

#include "mobile/attendee/components/yammer/GotTokenEvent.h"

#include "platform/runtime/DeviceKeys.h"
#include "platform/runtime/RunningDevice.h"

#include "attendee/infra/control/AttendeeInitAllCommand.h"
#include "attendee/infra/view/templates/XMLTemplateLoader.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/startup/MobileStartupCommand.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/control/StartUpPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/model/utils/logging/ObjectsLogger.h"
#include "common/infra/view/components/MobileLoggingView.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "mobile/attendee/AttendeeApplicationContainer.h"
#include "mobile/attendee/AttendeePhoneApplicationContainer.h"
#include "mobile/attendee/AttendeePopupCommand.h"
#include "mobile/attendee/KestrovaAttendeePhonePopupCommand.h"
#include "mobile/infra/DeviceFacts.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellLaunchKeys.h"
#include "mobile/infra/ShellScreens.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/view/EditionInfo.h"
#include "mobile/infra/view/components/BackDrop.h"
#include "platform/logging/Log.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupManager.h"
#include "proxy/flashproxy/infra/RecordRegistration.h"

#include <QPalette>

namespace vx::mobile {

namespace {

namespace ui = platform::ui;
using platform::mvc::CommandClass;

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger l =
        platform::logging::Log::getLogger(QStringLiteral("com.kestrova.mobile.attendee.MobileAttendee"));
    return l;
}

void fill(QWidget* widget, const QColor& colour)
{
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // parent would show through.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// A pane with one centred line of text.
QWidget* textScreen(QWidget* parent, const QString& text, const QColor& colour)
{
    auto* screen = new QWidget(parent);
    fill(screen, colour);
    auto* label = new ui::Label(text, screen);
    // centreText() looks the label up by this name; the label gets no geometry until then.
    label->setObjectName(QStringLiteral("text"));
    return screen;
}

void centreText(QWidget* screen)
{
    if (auto* label = screen->findChild<ui::Label*>(QStringLiteral("text"), Qt::FindDirectChildrenOnly)) {
        // The label takes at least half the screen's width: on a 400 by 800 screen a hint of 120
        // by 20 grows to 200 by 20 and lands at x 100, y 390.
        const QSize hint = label->sizeHint().expandedTo(QSize(screen->width() / 2, 0));
        label->setGeometry(QRect(QPoint((screen->width() - hint.width()) / 2, (screen->height() - hint.height()) / 2),
                                 hint));
    }
}

} // namespace

MobileAttendee::MobileAttendee(std::shared_ptr<platform::mvc::ClientContext> context, QWidget* parent)
    : Component(parent), _context(std::move(context))
{
    setObjectName(QStringLiteral("MobileAttendee"));
    attendee::webcast::AlternateTextHandlerInterface::setApplication(this);
    fill(this, infra::attendeePalette().frameBackground);
    // The server's answers decode into typed records only once their aliases are known.
    flashproxy::registerAllRecords();
    infra::ApplicationFacade::setStartupCommand(platform::mvc::CommandClass::of<infra::MobileStartupCommand>());
    // Location templates come with their layout descriptors.
    infra::SmartMovieClipLoader::setLoaderFactory(
        [](QWidget* parent) -> infra::TemplateLoaderI* { return new attendee::XMLTemplateLoader(parent); });
    MobileAccessLayer::manager().useContext(_context);
    MobileAccessLayer::manager().setApplication(this);
    // A desktop has no back key: Escape stands for it. The window's shape
    // gives the orientation.
    platform::runtime::BackKey::instance().setEscapeIsBack(
        platform::runtime::RunningDevice::profile().touchscreenType != QLatin1String("finger"));
    platform::runtime::OrientationWatch::instance().watch(this);

    // Addresses opened from the client carry the launch ticket only to the
    // platform's own hosts: the session's content hosts and the event page.
    infra::NavigateToURL::setContext([this] { return _context->get<ShellLaunchKeys>().currentTicket(); },
                                     [this] {
                                         // Runs when the list is asked for, not now, so it follows
                                         // the current session; before a session or a launch the
                                         // parts not yet known are just missing.
                                         QStringList addresses;
                                         const auto facade = infra::ApplicationFacade::getInstance();
                                         if (const auto vars = infra::sessionVariables(*facade)) {
                                             addresses << vars->kestrovaStaticURL() << vars->kestrovaDynamicURL();
                                         }
                                         if (const LaunchKeysPtr& keys =
                                                 _context->get<ShellLaunchKeys>().invokationParams()) {
                                             addresses << keys->value(QStringLiteral("eventUrl"));
                                         }
                                         // An unset session address or a launch without eventUrl
                                         // leaves an empty entry, which names no host and is taken
                                         // out.
                                         addresses.removeAll(QString());
                                         return addresses;
                                     },
                                     // Relative addresses are the session's dynamic content.
                                     [] {
                                         const auto facade = infra::ApplicationFacade::getInstance();
                                         const auto vars = infra::sessionVariables(*facade);
                                         return vars ? vars->kestrovaDynamicURL() : QString();
                                     },
                                     // An address the desktop could not open: the user is told and may try again.
                                     [](const QString& address) {
                                         auto blocked = std::make_shared<infra::OpenPopupBlockerDialogPayload>();
                                         blocked->url = address;
                                         blocked->message = infra::CaptionDictionary::instance().translate(
                                             QStringLiteral("pop.up.blocker.not.opened"),
                                             QStringLiteral("The page could not be opened in your browser."));
                                         infra::ApplicationFacade::getInstance()->sendNotification(
                                             infra::InfraControlNotificationNames::OPEN_POPUP_BLOCKER_DIALOG_WINDOW,
                                             blocked);
                                     });
}

MobileAttendee::~MobileAttendee()
{
    closeEventPopups();
    // Another MobileAttendee may have registered itself since; its registration is left in place.
    if (attendee::webcast::AlternateTextHandlerInterface::application() == this)
        attendee::webcast::AlternateTextHandlerInterface::setApplication(nullptr);
    // The ticket and address callbacks from the constructor hold this object's pointer and must
    // not be called once it is gone.
    infra::NavigateToURL::setContext({}, {});
    auto& access = MobileAccessLayer::manager();
    access.setApplication(nullptr);
}

void MobileAttendee::listenTo(platform::runtime::LaunchEvents& events)
{
    // The handler can outlive this component, so it holds a QPointer, which turns null on
    // destruction; events that arrive after that are ignored.
    QPointer<MobileAttendee> self(this);
    events.setHandler([self](const platform::runtime::LaunchEvent& event) {
        if (self)
            self->handleLaunchEvent(event);
    });
}

// An event that comes before the access layer's prerequisites are met is copied into a timer call
// and comes back here one frame later, as often as needed; the copy matters since the caller's
// event may be gone by then.
void MobileAttendee::handleLaunchEvent(const platform::runtime::LaunchEvent& event)
{
    auto& access = MobileAccessLayer::manager();
    if (!access.prequisitesMet()) {
        // Never dropped for being early: tried again at the next frame, not
        // on the next turn of the loop, so that the wait does not spin.
        platform::runtime::scheduler().singleShot(
            FRAME_MS, [this, event] { handleLaunchEvent(event); }, _alive);
        return;
    }
    access.checkVersionAndInvoke(event);
}

void MobileAttendee::createChildren()
{
    auto& caption = infra::CaptionDictionary::instance();
    _mainAppContainer = new QWidget(this);
    _mainAppContainer->setObjectName(QStringLiteral("mainAppContainer"));
    fill(_mainAppContainer, infra::attendeePalette().phoneAppBackground);
    _backDrop = new BackDrop(_context->get<ShellSettings>(), _context->get<EditionInfo>(), this);
    _loaderScreen = textScreen(this, caption.translate(QStringLiteral("mobile.preloader.text"),
                                                       QStringLiteral("Entering the event...")),
                               infra::attendeePalette().phoneAppBackground);
    _loaderScreen->setObjectName(QStringLiteral("loaderScreen"));
    _loaderScreen->hide();
    _loadingFlower = textScreen(this, caption.translate(QStringLiteral("mobile.loading.text"),
                                                        QStringLiteral("Loading...")),
                                infra::attendeePalette().frameVeil);
    _loadingFlower->setObjectName(QStringLiteral("loadingFlower"));
    _loadingFlower->hide();
    // layoutScreens() tests only the main container before it uses all four screens, so it must
    // not run until the last one exists.
    layoutScreens();

    MobileAccessLayer::manager().setInitialReferences(_backDrop, _loaderScreen, _loadingFlower, _mainAppContainer,
                                                      loggingView(), true);
}

infra::MobileLoggingView* MobileAttendee::loggingView()
{
    if (!_loggingView) {
        _loggingView = new infra::MobileLoggingView(infra::ObjectsLogger::instance(*_context), this);
        // Lower right corner: in a 900 by 600 component the view gets x 300, y 400, width 600 and
        // height 200, ending at both edges. The size is taken once; layoutScreens() does not
        // adjust it on a resize.
        _loggingView->setGeometry(int(width() / 3.0), int(height() * 2.0 / 3.0), int(width() / 1.5),
                                  int(height() / 3.0));
        _loggingView->hide();
        // On a tablet it builds its content now, so that it collects from
        // the start; a phone builds it when first shown.
        if (!DeviceFacts::isPhone())
            _loggingView->initialize();
    }
    return _loggingView;
}

void MobileAttendee::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    layoutScreens();
}

void MobileAttendee::layoutScreens()
{
    // A resize can come before createChildren() has run; there is nothing to lay out then.
    if (!_mainAppContainer)
        return;
    for (QWidget* screen : {_mainAppContainer, static_cast<QWidget*>(_backDrop), _loaderScreen, _loadingFlower})
        screen->setGeometry(rect());
    // Frames placed directly in the container fill it; without the direct-children option
    // findChildren() would go down into the frames and stretch their inner widgets too.
    for (QWidget* frame : _mainAppContainer->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        frame->setGeometry(_mainAppContainer->rect());
    centreText(_loaderScreen);
    centreText(_loadingFlower);
    // The loading animation above the preloader, both above the launcher.
    _backDrop->raise();
    _loaderScreen->raise();
    _loadingFlower->raise();
}

MobileApplicationInterface* MobileAttendee::createApplicationInstance()
{
    const LaunchKeysPtr& keys = _context->get<ShellLaunchKeys>().invokationParams();
    // No launch keys, or keys without eventName, give an empty name; the frame is created all the
    // same.
    const QString eventName = keys ? keys->value(QStringLiteral("eventName")) : QString();
    // startup() repeats this test to choose the popup command, so the two must change together or
    // frame and popups no longer match.
    if (DeviceFacts::isPhone())
        return new AttendeePhoneApplicationContainer(eventName);
    return new AttendeeApplicationContainer(eventName);
}

// Null both while ShellScreens has no frame and when the frame's view is not a Component, so
// callers test the result.
platform::ui::Component* MobileAttendee::applicationUI() const
{
    MobileApplicationInterface* frame = _context->get<ShellScreens>().container();
    return frame ? qobject_cast<platform::ui::Component*>(frame->frameView()) : nullptr;
}

void MobileAttendee::startup(const LaunchKeysPtr& keys)
{
    platform::ui::Component* frame = applicationUI();
    if (!frame) {
        logger().error("No frame to start the event in");
        return;
    }
    // The frame may have been added since the last resize; inside the container it gets the full
    // size before the startup command sees it.
    layoutScreens();
    // Set before START_UP, so that a popup asked for during startup finds a host; the phone
    // command refuses to open one without it.
    infra::PopupCommand::setPopupHost(frame);
    const bool phone = DeviceFacts::isPhone();
    const CommandClass popupCommand = phone ? CommandClass::of<KestrovaAttendeePhonePopupCommand>()
                                            : CommandClass::of<AttendeePopupCommand>();
    // No launch keys stay distinct from an empty set: a null pointer leaves the optional empty, an
    // empty map gives an optional holding an empty map.
    std::optional<QMap<QString, QString>> invokation;
    if (keys)
        invokation = *keys;
    infra::ApplicationFacade::getInstance()->sendNotification(
        infra::InfraControlNotificationNames::START_UP,
        std::make_shared<infra::StartUpNotificationPayload>(
            frame, CommandClass::of<attendee::AttendeeInitAllCommand>(), popupCommand, std::move(invokation)));
}

void MobileAttendee::clearApplication()
{
    // A lifted text box goes down with the event; the frame's popups go
    // with the frame.
    removeAltTextElement();
    // The pointer from startup() must not outlast the frame; the next startup() sets a new one.
    infra::PopupCommand::setPopupHost(nullptr);
}

void MobileAttendee::closeEventPopups()
{
    // A popup going tells the frame's chrome (its mediator's close hides the
    // dimming layer), and the chrome reads the frame's parts: the popups go
    // now, top first, while the frame is whole, not among its children once
    // its own parts are gone.
    platform::ui::Component* frame = applicationUI();
    ui::PopupManager* manager = frame ? ui::PopupManager::of(frame) : nullptr;
    if (!manager || !manager->hasLayer())
        return;
    // Collected before the first deletion, since deleting may change the manager's list, and as
    // QPointers, since one popup's end may take another with it: that entry is then null and
    // delete does nothing. Prepending reverses the order: A, B, C are deleted as C, B, A.
    QList<QPointer<QWidget>> open;
    for (QWidget* popup : manager->popups())
        open.prepend(popup);
    for (const QPointer<QWidget>& popup : open)
        delete popup.data();
}

void MobileAttendee::removeAllPopups()
{
    ui::PopupManager* popups = ui::PopupManager::of(this);
    // A copy, because the loop's calls alter the manager's own list; it is walked from the back,
    // so with A, B, C open C goes first.
    QList<QWidget*> open = popups->popups();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (*it == _loggingView)
            hideLoggerPopup(*it);
        else
            popups->removePopup(*it);
    }
}

void MobileAttendee::dispatchYammerToken(const QString& token)
{
    // The token itself is never logged.
    if (!GotTokenEvent::hasListeners())
        logger().info("A Yammer token arrived; no feed is waiting for it");
    GotTokenEvent::dispatch(GotTokenEvent(token));
}

void MobileAttendee::showLoggerPopup(QWidget* loggingView)
{
    if (!loggingView)
        return;
    // The same manager as in hideLoggerPopup() and removeAllPopups(), which look for the view in
    // its list.
    ui::PopupManager* popups = ui::PopupManager::of(this);
    popups->addPopup(loggingView, false);
    popups->centerPopup(loggingView);
}

void MobileAttendee::hideLoggerPopup(QWidget* loggingView)
{
    if (!loggingView)
        return;
    ui::PopupManager* popups = ui::PopupManager::of(this);
    if (!popups->popups().contains(loggingView))
        return;
    // It goes on collecting while hidden: kept, not deleted.
    popups->takePopup(loggingView);
    // Once out of the manager the view is this component's child again, so it is destroyed with
    // it, and loggingView() can go on returning the same pointer.
    loggingView->setParent(this);
    loggingView->hide();
}

} // namespace vx::mobile
