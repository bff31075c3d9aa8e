#include "attendee/infra/view/AttendeeMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/LocationPlaceholderModule.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellTimer.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Component.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee {

using flashproxy::LocationDisplayTypeConstants;
using flashproxy::LocationTypeConstants;
using infra::ChangeLocationPayload;
using infra::InfraControlNotificationNames;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using Names = AttendeeNotificationNames;

namespace {

// The webcast's own name class is not in the client yet; its value, written out.
const QString FULLSCREEN = QStringLiteral("fullscreen_com.kestrova.webcast.bootstrap.KestrovaWebcastNotificationNames");

const QString PHONE_WEBCAST_MODULE = QStringLiteral("PhoneWebcastModule");

QString caption(const char* key, const QString& defaultText)
{
    return infra::CaptionDictionary::instance().translate(QString::fromLatin1(key), defaultText);
}

mobile::MobileAccessLayer& access()
{
    return mobile::MobileAccessLayer::manager();
}

bool isWebcastType(const QString& type)
{
    return type == LocationTypeConstants::LIVE_WEBCAST || type == LocationTypeConstants::ON_DEMAND_WEBCAST
           || type == LocationTypeConstants::EXTERNAL_WEBCAST || type == LocationTypeConstants::K31_EXTERNAL_WEBCAST;
}

// Types a guest enters only in a standalone location.
bool isKeptForRegistered(const QString& type)
{
    return isWebcastType(type) || type == LocationTypeConstants::MODERATED_CHAT
           || type == LocationTypeConstants::COURSE;
}

// The module registered under the name, or the placeholder until its
// subsystem registers one.
infra::ModuleType moduleNamed(const QString& name)
{
    infra::ModuleType type = infra::ModuleRegistry::find(name);
    if (type.isNull())
        type = infra::ModuleType::of<LocationPlaceholderModule>(LocationPlaceholderModule::NAME);
    return type;
}

bool isInside(const QWidget* widget, const QWidget* ancestor)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

bool isButton(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || dynamic_cast<const platform::ui::Button*>(widget);
}

} // namespace

// Hears clicks on the whole application and moves of the networking bar for
// the mediator; a child of the frame, so that it goes with it.
class AttendeeMediator::Watcher : public QObject {
public:
    using QObject::QObject;

    std::function<void(QWidget*, const QPoint&)> onPress;
    std::function<void()> onBarMoved;
    QPointer<QObject> bar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && onPress) {
            // A press travels up the parent chain while ignored: count it once.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse != _lastPress || mouse->timestamp() != _lastTimestamp) {
                _lastPress = mouse;
                _lastTimestamp = mouse->timestamp();
                onPress(static_cast<QWidget*>(watched), mouse->globalPosition().toPoint());
            }
        } else if (event->type() == QEvent::Move && watched == bar && onBarMoved) {
            onBarMoved();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QMouseEvent* _lastPress = nullptr;
    quint64 _lastTimestamp = 0;
};

AttendeeMediator::AttendeeMediator(infra::EntityPK pk, AttendeeInterface* attendee)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, attendee ? attendee->applicationUI() : nullptr)
{
    setAttendee(attendee);
}

AttendeeMediator::~AttendeeMediator()
{
    if (_watcher) {
        qApp->removeEventFilter(_watcher);
        _watcher->deleteLater();
    }
}

std::shared_ptr<AttendeeMediator> AttendeeMediator::createUsingComponent(infra::EntityPK pk, AttendeeInterface* attendee)
{
    return registered(construct<AttendeeMediator>(std::move(pk), attendee));
}

AttendeeInterface* AttendeeMediator::attendee() const
{
    return _attendeeView ? _attendee : nullptr;
}

void AttendeeMediator::setAttendee(AttendeeInterface* attendee)
{
    _attendee = attendee;
    _attendeeView = attendee ? attendee->applicationUI() : nullptr;
    setViewComponent(_attendeeView.data());
}

QString AttendeeMediator::moduleNameFor(const QString& type, const QString& subLocationPK, bool fullyCustomized)
{
    if (type == LocationTypeConstants::BOOTH)
        return fullyCustomized ? QStringLiteral("BoothFullyCustomizedModule") : QStringLiteral("BoothModule");
    if (type == LocationTypeConstants::MAIN_HALL)
        return fullyCustomized ? QStringLiteral("MainHallFullyCustomizedModule") : QStringLiteral("MainHallModule");
    if (type == LocationTypeConstants::CONFERENCE_HALL)
        return QStringLiteral("ConferenceHallModule");
    if (type == LocationTypeConstants::LOUNGE)
        return QStringLiteral("LoungeModule");
    if (type == LocationTypeConstants::MODERATED_CHAT)
        return QStringLiteral("ModeratedChatModule");
    if (type == LocationTypeConstants::RESOURCE_CENTER || type == LocationTypeConstants::JOB_CENTER)
        return QStringLiteral("ResourceJobCenterModule");
    if (isWebcastType(type))
        return QStringLiteral("WebcastModule");
    if (type == LocationTypeConstants::EXHIBITION_HALL)
        return QStringLiteral("ExhibitionHallModule");
    if (type == LocationTypeConstants::COURSES_HALL)
        return QStringLiteral("CoursesHallModule");
    if (type == LocationTypeConstants::COURSE)
        return subLocationPK.isEmpty() ? QStringLiteral("CourseOverviewModule") : QStringLiteral("WebcastModule");
    return {};
}

QStringList AttendeeMediator::listNotificationInterests() const
{
    return MainApplicationProxyUsingMediator::listNotificationInterests()
           << Names::CHANGE_LOCATION << Names::CHANGE_LOCATION_AFTER_CONFIRMATION << Names::LOCATION_CHANGED
           << Names::LOCATION_ERROR << InfraControlNotificationNames::START_INACTIVITY_TIMER
           << InfraControlNotificationNames::STOP_INACTIVITY_TIMER << Names::SHOW_BACKGROUND_SHADOW
           << Names::HIDE_BACKGROUND_SHADOW << Names::PHONE_SHOW_BACKGROUND_SHADOW
           << Names::PHONE_HIDE_BACKGROUND_SHADOW << Names::FULL_WINDOW << FULLSCREEN << Names::HIDE_MENU
           << Names::PHONE_MENU_BUTTON_CLICK << Names::CALCULATE_ROTATION_STATUS;
}

void AttendeeMediator::execute(const Notification& notification)
{
    const QString& name = notification.getName();
    if (name == Names::CHANGE_LOCATION) {
        changeLocation(notification.bodyAs<std::shared_ptr<ChangeLocationPayload>>());
    } else if (name == Names::CHANGE_LOCATION_AFTER_CONFIRMATION) {
        if (const auto main = mainApplicationProxy())
            main->setIsLeavingCourseWarningNeeded(false);
        changeLocation(notification.bodyAs<std::shared_ptr<ChangeLocationPayload>>());
    } else if (name == Names::LOCATION_CHANGED) {
        locationChanged();
    } else if (name == Names::LOCATION_ERROR) {
        locationError();
    } else if (name == InfraControlNotificationNames::START_INACTIVITY_TIMER) {
        _timerForcedToStop = false;
        access().inactivityTimer().stop();
        access().finalInactivityTimout().stop();
        access().inactivityTimer().start();
    } else if (name == InfraControlNotificationNames::STOP_INACTIVITY_TIMER) {
        _timerForcedToStop = true;
        access().inactivityTimer().stop();
        access().finalInactivityTimout().stop();
    } else if (name == Names::SHOW_BACKGROUND_SHADOW) {
        setBackgroundShadow(true, true);
    } else if (name == Names::HIDE_BACKGROUND_SHADOW) {
        setBackgroundShadow(false, true);
    } else if (name == Names::PHONE_SHOW_BACKGROUND_SHADOW) {
        setBackgroundShadow(true, false);
    } else if (name == Names::PHONE_HIDE_BACKGROUND_SHADOW) {
        setBackgroundShadow(false, false);
    } else if (name == Names::FULL_WINDOW) {
        fullWindow(notification.bodyAs<bool>());
    } else if (name == FULLSCREEN) {
        fullScreen(notification.bodyAs<bool>());
    } else if (name == Names::HIDE_MENU) {
        if (auto* frame = attendee())
            frame->hideMenu(false);
    } else if (name == Names::PHONE_MENU_BUTTON_CLICK) {
        if (auto* frame = attendee()) {
            if (frame->isMenuOpen())
                frame->hideMenu(false);
            else
                frame->showMenu();
        }
    }
    // CALCULATE_ROTATION_STATUS: the orientation control is not in the
    // client yet, so there is no rotation rule to apply.
}

// --- Start ----------------------------------------------------------------

void AttendeeMediator::init(platform::ui::Event*)
{
    if (_started)
        return;
    _started = true;
    AttendeeInterface* frame = attendee();
    const auto vars = infra::sessionVariables(*facade());
    if (access().isPhone()) {
        if (const auto venue = facade()->retrieveProxyAs<flashproxy::venuestructure::VenueStructureServiceInterface>(
                InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
            venue->getVenueStructure(infra::handlerOf<flashproxy::venuestructure::GetVenueStructureHandlerInterface>(this));
        access().setPreLoaderVisibile(false);
    } else {
        const bool standalone = vars && vars->isStandaloneLocation();
        if (frame && frame->topBar())
            frame->topBar()->setVisible(!standalone);
        if (frame && frame->networkingView())
            frame->networkingView()->setVisible(!standalone);
        if (vars)
            changeLocation(std::make_shared<ChangeLocationPayload>(vars->initialLocationPK(), vars->initialLocationType(),
                                                                   vars->initialNodeId()));
    }
    restartInactivityTimer();
    initDone();
}

void AttendeeMediator::setupPrivileged()
{
    setup();
}

void AttendeeMediator::setupUnprivileged()
{
    setup();
}

void AttendeeMediator::setup()
{
    AttendeeInterface* frame = attendee();
    if (frame && !_watcher) {
        auto* watcher = new Watcher(frame->applicationUI());
        const std::weak_ptr<platform::mvc::Notifier> weak = weak_from_this();
        watcher->onPress = [this, weak](QWidget* target, const QPoint& at) {
            if (const auto keep = weak.lock()) {
                if (AttendeeInterface* f = attendee(); f && isInside(target, f->applicationUI()))
                    restartWatch();
                stageClick(target, at);
            }
        };
        qApp->installEventFilter(watcher);
        _watcher = watcher;
    }
    access().inactivityTimer().setTimerHandler(guarded([this] { inactivityTick(); }));
    access().finalInactivityTimout().setTimerHandler(guarded([this] { finalTick(); }));
    sendNotification(Names::SHOW_HELP);
    // MENU_STATUS_CHANGED would apply the rotation rule, which needs the
    // orientation control that is not in the client yet.
}

// --- Change ---------------------------------------------------------------

bool AttendeeMediator::isChangeGuardHeld() const
{
    return _isChangeLocationHandle
           && platform::runtime::scheduler().currentTimeMs() - _changeLocationTime < IS_CHANGE_LOCATION_TIME_OUT;
}

void AttendeeMediator::changeLocation(const std::shared_ptr<ChangeLocationPayload>& p)
{
    if (!p)
        return;
    const bool phone = access().isPhone();
    const auto main = mainApplicationProxy();
    if (phone && !isSupportedOnPhone(p->locationType)) {
        auto alert = std::make_shared<infra::AlertWindowNotificationPayload>(
            caption("mobile.vx.location.not.supported", QStringLiteral("Location is not supported for this device.")),
            caption("mobile.vx.location.not.supported.confirm", QStringLiteral("Confirm")), false,
            caption("mobile.vx.location.not.supported.title", QStringLiteral("Location is not supported")));
        sendNotification(InfraControlNotificationNames::OPEN_ALERT_WINDOW, alert);
        return;
    }
    if (main && main->isLeavingCourseWarningNeeded() && main->locationType() == LocationTypeConstants::COURSE
        && main->locationPK() != p->locationPK) {
        infra::BaseConfirmationWindowData texts(
            caption("attendee.course.overview.leave.course.title", QStringLiteral("Leaving Course")),
            caption("attendee.course.overview.leave.course.message",
                    QStringLiteral("You are about to leave the course to another location.\nDo you want to proceed?")),
            caption("attendee.course.overview.leave.course.ok", QStringLiteral("OK")),
            caption("attendee.course.overview.leave.course.cancel", QStringLiteral("Cancel")));
        sendConfirmNotification(Names::CHANGE_LOCATION_AFTER_CONFIRMATION, p, {}, texts,
                                guarded([this] { sendNotification(Names::CHANGE_LOCATION_CANCELLED); }), true, true,
                                false, false);
        return;
    }
    _isWebcast = false;
    if (isChangeGuardHeld())
        return;
    access().setBusyCursor();
    _isChangeLocationHandle = true;
    _changeLocationTime = platform::runtime::scheduler().currentTimeMs();

    const infra::ModuleType module = chooseModule(*p);
    if (module.isNull()) {
        releaseGuard();
        access().removeBusyCursor();
        return;
    }
    if (main)
        main->setPendingChangeLocation(p);

    AttendeeInterface* frame = attendee();
    if (phone) {
        sendNotification(Names::LOCATION_CHANGE_PENDING);
        releaseGuard();
        infra::SmartModuleLoader* loader = frame ? frame->locationLoader() : nullptr;
        if (_isWebcast) {
            if (loader)
                loader->setSource(moduleNamed(PHONE_WEBCAST_MODULE));
        } else {
            if (loader)
                loader->clearSource();
            if (main && isWebcastByType(main->locationType()))
                setFrameOpaque(false);
        }
        return;
    }
    _targetModule = module;
    if (const auto locations = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
            InfraModelProxiesNames::LOCATION_PROXY))
        locations->getLocationDesign(infra::handlerOf<flashproxy::location::GetLocationDesignHandlerInterface>(this),
                                     p->locationPK);
}

infra::ModuleType AttendeeMediator::chooseModule(const ChangeLocationPayload& p)
{
    const QString name = moduleNameFor(p.locationType, p.subLocationPK, false);
    if (name.isEmpty())
        return {};
    if (isKeptForRegistered(p.locationType) && !isPrivileged()) {
        const auto vars = infra::sessionVariables(*facade());
        if (!vars || !vars->isStandaloneLocation()) {
            notAuthorizedHandler();
            return {};
        }
    }
    _isWebcast = isWebcastType(p.locationType)
                 || (p.locationType == LocationTypeConstants::COURSE && !p.subLocationPK.isEmpty());
    return moduleNamed(name);
}

void AttendeeMediator::getVenueStructureHandleReturn(
    const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& root)
{
    if (const auto main = mainApplicationProxy())
        main->setTreeRootLocation(root);
    const auto vars = infra::sessionVariables(*facade());
    if (vars && isSupportedOnPhone(vars->initialLocationType())) {
        changeLocation(std::make_shared<ChangeLocationPayload>(vars->initialLocationPK(), vars->initialLocationType(),
                                                               vars->initialNodeId()));
    } else if (root) {
        changeLocation(std::make_shared<ChangeLocationPayload>(root->entryPK, root->locationType, root->nodeId));
    }
}

void AttendeeMediator::getLocationDesignHandleReturn(const std::shared_ptr<flashproxy::location::LocationDesignFDTO>& d)
{
    releaseGuard();
    const auto main = mainApplicationProxy();
    const auto pending = main ? main->pendingChangeLocation() : nullptr;
    const QString displayType = d ? d->locationDisplayType : QString();
    if (displayType == LocationDisplayTypeConstants::FULLY_CUSTOMIZED && pending
        && (pending->locationType == LocationTypeConstants::BOOTH
            || pending->locationType == LocationTypeConstants::MAIN_HALL))
        _targetModule = moduleNamed(moduleNameFor(pending->locationType, pending->subLocationPK, true));
    // The promotion's own name class is not in the client yet; its names, written out.
    static const QString HIDE_PROMOTION =
        QStringLiteral("hide_promotion_com.kestrova.attendee.promotion.PromotionAttendeeNotificationNames");
    static const QString SHOW_PROMOTION =
        QStringLiteral("show_promotion_com.kestrova.attendee.promotion.PromotionAttendeeNotificationNames");
    if (displayType == LocationDisplayTypeConstants::MEDIA_WALL && d && !d->promotionalBoardEnabled)
        sendNotification(HIDE_PROMOTION);
    else
        sendNotification(SHOW_PROMOTION);
    swapModules(_targetModule);
    sendNotification(InfraControlNotificationNames::REMOVE_ALL_LOCATION_POPUPS + (main ? main->locationPK() : QString()));
    watchNetworkingBar();
}

void AttendeeMediator::swapModules(const infra::ModuleType& target)
{
    AttendeeInterface* frame = attendee();
    infra::SmartModuleLoader* loader = frame ? frame->locationLoader() : nullptr;
    if (!loader)
        return;
    if (!loader->module()) {
        loader->setSource(target);
        return;
    }
    QImage picture;
    if (!loader->size().isEmpty()) {
        picture = QImage(loader->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        loader->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    platform::ui::ImageView* ghost = frame->locationGhost();
    if (picture.isNull())
        logger().error(QStringLiteral("{0}"), QStringLiteral("the location could not be drawn into a picture"));
    if (ghost) {
        // The ghost is ready as soon as it holds the picture.
        ghost->setImage(picture);
        if (QWidget* parent = ghost->parentWidget())
            ghost->setGeometry(QRect(loader->mapTo(parent, QPoint()), loader->size()));
        ghost->show();
        ghost->raise();
    }
    loader->clearSource();
    QPointer<infra::SmartModuleLoader> guardedLoader = loader;
    platform::runtime::scheduler().callLater(
        [guardedLoader, target] {
            if (guardedLoader)
                guardedLoader->setSource(target);
        },
        weak_from_this());
}

void AttendeeMediator::getLocationDesignHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& e)
{
    releaseGuard();
    const auto main = mainApplicationProxy();
    const auto pending = main ? main->pendingChangeLocation() : nullptr;
    const auto init = main ? main->trovInitData() : nullptr;
    const auto vars = infra::sessionVariables(*facade());
    if (pending && init && vars && pending->locationPK != init->defaultLocationPK
        && pending->locationType != init->defaultLocationType && pending->nodeId != init->defaultLocationNodeId
        && pending->locationPK == vars->initialLocationPK() && pending->locationType == vars->initialLocationType()
        && pending->nodeId == vars->initialNodeId() && main->locationPK().isEmpty()) {
        _targetModule = {};
        sendNotification(Names::CHANGE_LOCATION,
                         std::make_shared<ChangeLocationPayload>(init->defaultLocationPK, init->defaultLocationType,
                                                                 init->defaultLocationNodeId));
        return;
    }
    if (main)
        main->setPendingChangeLocation(nullptr);
    _targetModule = {};
    sendNotification(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, e);
}

// --- Shown ----------------------------------------------------------------

void AttendeeMediator::locationChanged()
{
    setFrameOpaque(true);
    access().setPreLoaderVisibile(false);
    AttendeeInterface* frame = attendee();
    if (!frame)
        return;
    if (access().isPhone()) {
        if (QWidget* loader = frame->locationLoader()) {
            loader->setVisible(_isWebcast);
            QSizePolicy policy = loader->sizePolicy();
            policy.setRetainSizeWhenHidden(false);
            loader->setSizePolicy(policy);
        }
        return;
    }
    platform::ui::Effect* effect = frame->currentEffect();
    if (!effect) {
        effectEnded();
        return;
    }
    QObject::disconnect(effect, &platform::ui::Effect::finished, _watcher, nullptr);
    QObject::connect(effect, &platform::ui::Effect::finished, _watcher ? static_cast<QObject*>(_watcher) : effect,
                     guarded([this] { effectEnded(); }), Qt::SingleShotConnection);
    effect->play();
}

void AttendeeMediator::effectEnded()
{
    sendNotification(Names::CHANGE_LOCATION_EFFECT_ENDED);
    access().removeBusyCursor(true);
}

void AttendeeMediator::locationError()
{
    if (AttendeeInterface* frame = attendee(); frame && frame->locationGhost()) {
        frame->locationGhost()->hide();
        frame->locationGhost()->setImage(QImage());
    }
}

void AttendeeMediator::setFrameOpaque(bool opaque)
{
    AttendeeInterface* frame = attendee();
    QWidget* view = frame ? frame->applicationUI() : nullptr;
    if (!view)
        return;
    if (opaque) {
        if (qobject_cast<QGraphicsOpacityEffect*>(view->graphicsEffect()))
            view->setGraphicsEffect(nullptr);
        return;
    }
    auto* transparent = new QGraphicsOpacityEffect(view);
    transparent->setOpacity(0);
    view->setGraphicsEffect(transparent);
}

// --- Inactivity -----------------------------------------------------------

void AttendeeMediator::restartInactivityTimer()
{
    access().inactivityTimer().stop();
    access().inactivityTimer().reset();
    access().inactivityTimer().start();
}

void AttendeeMediator::restartWatch()
{
    if (_timerForcedToStop)
        return;
    access().inactivityTimer().reset();
    access().finalInactivityTimout().stop();
}

void AttendeeMediator::stageClick(QWidget* target, const QPoint& globalPosition)
{
    if (isButton(target) && access().finalInactivityTimout().running()) {
        access().finalInactivityTimout().stop();
        restartWatch();
    }
    sendNotification(Names::STAGE_CLICK, StageClickEvent{target, globalPosition});
}

void AttendeeMediator::inactivityTick()
{
    sendNotification(Names::SHOW_INACTIVITY_ALERT);
    access().finalInactivityTimout().start();
}

void AttendeeMediator::finalTick()
{
    sendNotification(InfraControlNotificationNames::USER_INACTIVE, INACTIVITY_TIME_OUT);
}

// --- Frame control --------------------------------------------------------

void AttendeeMediator::setBackgroundShadow(bool shown, bool blockInput)
{
    AttendeeInterface* frame = attendee();
    if (!frame)
        return;
    if (blockInput) {
        for (QWidget* part : {frame->directory(), frame->networkingView()}) {
            if (part)
                part->setAttribute(Qt::WA_TransparentForMouseEvents, shown);
        }
    }
    if (QWidget* shadow = frame->backgroundShadow()) {
        shadow->setVisible(shown);
        if (shown)
            shadow->raise();
    }
}

void AttendeeMediator::fullWindow(bool on)
{
    if (on == _isFullWindow)
        return;
    _isFullWindow = on;
    if (AttendeeInterface* frame = attendee())
        frame->setCurrentState(on ? AttendeeInterface::FULL_WINDOW_STATE : AttendeeInterface::NORMAL_STATE);
}

void AttendeeMediator::fullScreen(bool on)
{
    AttendeeInterface* frame = attendee();
    if (!frame)
        return;
    if (on)
        frame->setCurrentState(AttendeeInterface::FULL_SCREEN_STATE);
    else
        frame->setCurrentState(_isFullWindow ? AttendeeInterface::FULL_WINDOW_STATE : AttendeeInterface::NORMAL_STATE);
}

void AttendeeMediator::watchNetworkingBar()
{
    AttendeeInterface* frame = attendee();
    QWidget* bar = frame ? frame->networkingAndVirtualHostBar() : nullptr;
    if (bar && _watcher && !_watchingNetworkingBar) {
        _watchingNetworkingBar = true;
        _watcher->bar = bar;
        _watcher->onBarMoved = guarded([this] {
            computeNetworkingPosition();
            if (const auto main = mainApplicationProxy())
                sendNotification(Names::NETWORKING_POSITION_CHANGED, main->networkingCoordinates().toPoint());
        });
        bar->installEventFilter(_watcher);
    }
    computeNetworkingPosition();
}

void AttendeeMediator::computeNetworkingPosition()
{
    AttendeeInterface* frame = attendee();
    QWidget* networking = frame ? frame->networkingView() : nullptr;
    const auto main = mainApplicationProxy();
    if (!networking || !main)
        return;
    main->setNetworkingCoordinates(QPointF(networking->mapTo(networking->window(), QPoint())));
}

} // namespace vx::attendee
