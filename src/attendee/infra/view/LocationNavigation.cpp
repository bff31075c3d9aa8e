#include "attendee/infra/view/LocationNavigation.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/features/PromotionAttendeeNotificationNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/AttendeeMediator.h"
#include "attendee/infra/view/BaseModule.h"
#include "attendee/infra/view/LocationPlaceholderModule.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/BaseRemoteProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/control/PopupPayloads.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

namespace vx::attendee {

using flashproxy::LocationDisplayTypeConstants;
using flashproxy::LocationTypeConstants;
using infra::ChangeLocationPayload;
using infra::InfraControlNotificationNames;
using infra::InfraModelProxiesNames;
using Names = AttendeeNotificationNames;

namespace {

using vx::infra::caption;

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

// The types entered through a location module; any other opens nothing.
bool opensAModule(const QString& type)
{
    static const QStringList types{LocationTypeConstants::BOOTH,           LocationTypeConstants::MAIN_HALL,
                                   LocationTypeConstants::CONFERENCE_HALL, LocationTypeConstants::LOUNGE,
                                   LocationTypeConstants::MODERATED_CHAT,  LocationTypeConstants::RESOURCE_CENTER,
                                   LocationTypeConstants::JOB_CENTER,      LocationTypeConstants::EXHIBITION_HALL,
                                   LocationTypeConstants::COURSES_HALL,    LocationTypeConstants::COURSE};
    return isWebcastType(type) || types.contains(type);
}

// A course entered at one of its activities plays the activity's webcast.
bool isCourseActivity(const QString& type, const QString& subLocationPK)
{
    return type == LocationTypeConstants::COURSE && !subLocationPK.isEmpty();
}

const infra::ModuleRegistry& modulesOf(const AttendeeMediator& mediator)
{
    return mediator.facade()->context().get<infra::ModuleRegistry>();
}

// The module type made for one location: each module it makes carries the
// location to its mediators; a placeholder names it.
infra::ModuleType madeFor(const infra::ModuleType& module, const std::shared_ptr<ChangeLocationPayload>& location)
{
    if (module.isNull())
        return module;
    return infra::ModuleType(module.name(), [module, location] {
        QWidget* made = module.create();
        if (auto* located = dynamic_cast<BaseModule*>(made))
            located->setLocation(location);
        else if (auto* placeholder = dynamic_cast<LocationPlaceholderModule*>(made))
            placeholder->setLocation(location);
        return made;
    });
}

} // namespace

LocationNavigation::LocationNavigation(AttendeeMediator& mediator) : _mediator(mediator) {}

LocationNavigation::~LocationNavigation()
{
    if (_effectContext)
        _effectContext->deleteLater();
}

infra::ModuleType LocationNavigation::moduleFor(const infra::ModuleRegistry& modules, const QString& type,
                                                const QString& subLocationPK, bool fullyCustomized, bool phone)
{
    if (!opensAModule(type))
        return {};
    using infra::LocationVariant;
    LocationVariant variant = LocationVariant::Plain;
    if (fullyCustomized && (type == LocationTypeConstants::BOOTH || type == LocationTypeConstants::MAIN_HALL))
        variant = LocationVariant::FullyCustomized;
    else if (isCourseActivity(type, subLocationPK))
        variant = LocationVariant::SubLocation;
    infra::ModuleType module = modules.find(infra::LocationKey{type, variant, phone});
    if (module.isNull())
        module = infra::ModuleType::of<LocationPlaceholderModule>(LocationPlaceholderModule::NAME);
    return module;
}

// --- Start ----------------------------------------------------------------

void LocationNavigation::openFirstLocation()
{
    AttendeeInterface* frame = _mediator.attendee();
    const auto facade = _mediator.facade();
    const auto vars = infra::sessionVariables(*facade);
    if (access().isPhone()) {
        if (const auto venue = facade->retrieveProxyAs<flashproxy::venuestructure::VenueStructureServiceInterface>(
                InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
            venue->getVenueStructure(
                infra::handlerOf<flashproxy::venuestructure::GetVenueStructureHandlerInterface>(&_mediator));
        access().setPreLoaderVisibile(false);
        return;
    }
    const bool standalone = vars && vars->isStandaloneLocation();
    if (frame && frame->topBar())
        frame->topBar()->setVisible(!standalone);
    if (frame && frame->networkingView())
        frame->networkingView()->setVisible(!standalone);
    if (vars)
        changeLocation(std::make_shared<ChangeLocationPayload>(vars->initialLocationPK(), vars->initialLocationType(),
                                                               vars->initialNodeId()));
}

// --- Change ---------------------------------------------------------------

bool LocationNavigation::isChangeGuardHeld() const
{
    return _isChangeLocationHandle
           && platform::runtime::scheduler().currentTimeMs() - _changeLocationTime
                  < AttendeeMediator::IS_CHANGE_LOCATION_TIME_OUT;
}

void LocationNavigation::changeLocationAfterConfirmation(const std::shared_ptr<ChangeLocationPayload>& p)
{
    if (const auto main = _mediator.mainApplicationProxy())
        main->setIsLeavingCourseWarningNeeded(false);
    changeLocation(p);
}

void LocationNavigation::changeLocation(const std::shared_ptr<ChangeLocationPayload>& p)
{
    if (!p)
        return;
    const bool phone = access().isPhone();
    const auto main = _mediator.mainApplicationProxy();
    if (phone && !AttendeeMediator::isSupportedOnPhone(p->locationType)) {
        auto alert = std::make_shared<infra::AlertWindowNotificationPayload>(infra::AlertWindowNotificationPayload{
            .message = caption("mobile.vx.location.not.supported",
                               QStringLiteral("Location is not supported for this device.")),
            .label = caption("mobile.vx.location.not.supported.confirm", QStringLiteral("Confirm")),
            .icon = false,
            .title = caption("mobile.vx.location.not.supported.title", QStringLiteral("Location is not supported"))});
        _mediator.sendNotification(InfraControlNotificationNames::OPEN_ALERT_WINDOW, alert);
        return;
    }
    if (main && main->isLeavingCourseWarningNeeded() && main->locationType() == LocationTypeConstants::COURSE
        && main->locationPK() != p->locationPK) {
        const infra::BaseConfirmationWindowData texts{
            .title = caption("attendee.course.overview.leave.course.title", QStringLiteral("Leaving Course")),
            .description = caption(
                "attendee.course.overview.leave.course.message",
                QStringLiteral("You are about to leave the course to another location.\nDo you want to proceed?")),
            .confirmBtnText = caption("attendee.course.overview.leave.course.ok", QStringLiteral("OK")),
            .denyBtnText = caption("attendee.course.overview.leave.course.cancel", QStringLiteral("Cancel"))};
        _mediator.sendConfirmNotification(
            Names::CHANGE_LOCATION_AFTER_CONFIRMATION, p, {}, texts,
            _mediator.guarded([this] { _mediator.sendNotification(Names::CHANGE_LOCATION_CANCELLED); }), true, true,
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
    beginSwitch(p);

    AttendeeInterface* frame = _mediator.attendee();
    if (phone) {
        // The screen of the new type takes over at once.
        _switch->swapped = true;
        _mediator.sendNotification(Names::LOCATION_CHANGE_PENDING, p);
        releaseGuard();
        infra::SmartModuleLoader* loader = frame ? frame->locationLoader() : nullptr;
        if (_isWebcast) {
            if (loader)
                loader->setSource(
                    madeFor(moduleFor(modulesOf(_mediator), p->locationType, p->subLocationPK, false, true), p));
        } else {
            if (loader)
                loader->clearSource();
            if (main && _mediator.isWebcastByType(main->locationType()))
                setFrameOpaque(false);
        }
        return;
    }
    _targetModule = module;
    _targetLocation = p;
    if (const auto locations = _mediator.facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
            InfraModelProxiesNames::LOCATION_PROXY))
        locations->getLocationDesign(
            infra::handlerOf<flashproxy::location::GetLocationDesignHandlerInterface>(&_mediator), p->locationPK);
}

infra::ModuleType LocationNavigation::chooseModule(const ChangeLocationPayload& p)
{
    infra::ModuleType module = moduleFor(modulesOf(_mediator), p.locationType, p.subLocationPK, false);
    if (module.isNull())
        return {};
    if (isKeptForRegistered(p.locationType) && !_mediator.isPrivileged()) {
        const auto vars = infra::sessionVariables(*_mediator.facade());
        if (!vars || !vars->isStandaloneLocation()) {
            _mediator.notAuthorizedHandler();
            return {};
        }
    }
    _isWebcast = isWebcastType(p.locationType) || isCourseActivity(p.locationType, p.subLocationPK);
    return module;
}

void LocationNavigation::venueStructureArrived(const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& root)
{
    if (const auto main = _mediator.mainApplicationProxy())
        main->setTreeRootLocation(root);
    const auto vars = infra::sessionVariables(*_mediator.facade());
    if (vars && AttendeeMediator::isSupportedOnPhone(vars->initialLocationType())) {
        changeLocation(std::make_shared<ChangeLocationPayload>(vars->initialLocationPK(), vars->initialLocationType(),
                                                               vars->initialNodeId()));
    } else if (root) {
        changeLocation(std::make_shared<ChangeLocationPayload>(root->entryPK, root->locationType, root->nodeId));
    }
}

void LocationNavigation::designArrived(const std::shared_ptr<flashproxy::location::LocationDesignFDTO>& d)
{
    releaseGuard();
    const auto main = _mediator.mainApplicationProxy();
    const auto target = _targetLocation;
    const QString displayType = d ? d->locationDisplayType : QString();
    if (displayType == LocationDisplayTypeConstants::FULLY_CUSTOMIZED && target)
        _targetModule = moduleFor(modulesOf(_mediator), target->locationType, target->subLocationPK, true);
    if (displayType == LocationDisplayTypeConstants::MEDIA_WALL && d && !d->promotionalBoardEnabled)
        _mediator.sendNotification(PromotionAttendeeNotificationNames::HIDE_PROMOTION);
    else
        _mediator.sendNotification(PromotionAttendeeNotificationNames::SHOW_PROMOTION);
    if (_switch)
        _switch->swapped = true;
    swapModules(madeFor(_targetModule, target));
    _mediator.sendNotification(InfraControlNotificationNames::REMOVE_ALL_LOCATION_POPUPS
                               + (main ? main->locationPK() : QString()));
}

void LocationNavigation::swapModules(const infra::ModuleType& target)
{
    AttendeeInterface* frame = _mediator.attendee();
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
        _mediator.logger().error(QStringLiteral("{0}"), QStringLiteral("the location could not be drawn into a picture"));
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
        _mediator.weak_from_this());
}

void LocationNavigation::designRefused(const std::shared_ptr<flashproxy::AccessNotAllowedException>& e)
{
    releaseGuard();
    const auto main = _mediator.mainApplicationProxy();
    const auto pending = main ? main->pendingChangeLocation() : nullptr;
    const auto init = main ? main->trovInitData() : nullptr;
    const auto vars = infra::sessionVariables(*_mediator.facade());
    if (pending && init && vars && pending->locationPK != init->defaultLocationPK
        && pending->locationType != init->defaultLocationType && pending->nodeId != init->defaultLocationNodeId
        && pending->locationPK == vars->initialLocationPK() && pending->locationType == vars->initialLocationType()
        && pending->nodeId == vars->initialNodeId() && main->locationPK().isEmpty()) {
        _targetModule = {};
        _targetLocation = nullptr;
        _mediator.sendNotification(Names::CHANGE_LOCATION,
                                   std::make_shared<ChangeLocationPayload>(init->defaultLocationPK,
                                                                           init->defaultLocationType,
                                                                           init->defaultLocationNodeId));
        return;
    }
    if (main)
        main->setPendingChangeLocation(nullptr);
    _targetModule = {};
    _targetLocation = nullptr;
    _mediator.sendNotification(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, e);
}

// --- Shown ----------------------------------------------------------------

void LocationNavigation::locationChanged()
{
    endSwitch();
    setFrameOpaque(true);
    access().setPreLoaderVisibile(false);
    AttendeeInterface* frame = _mediator.attendee();
    if (access().isPhone()) {
        // A phone plays no switch effect: the location is there now.
        access().removeBusyCursor(true);
        if (!frame)
            return;
        if (QWidget* loader = frame->locationLoader()) {
            loader->setVisible(_isWebcast);
            QSizePolicy policy = loader->sizePolicy();
            policy.setRetainSizeWhenHidden(false);
            loader->setSizePolicy(policy);
        }
        return;
    }
    if (!frame)
        return;
    platform::ui::Effect* effect = frame->currentEffect();
    if (!effect) {
        effectEnded();
        return;
    }
    if (!_effectContext)
        _effectContext = new QObject(frame->applicationUI());
    // One pending end per effect, however often the location changes meanwhile.
    QObject::disconnect(effect, &platform::ui::Effect::finished, _effectContext, nullptr);
    QObject::connect(effect, &platform::ui::Effect::finished, _effectContext,
                     _mediator.guarded([this] { effectEnded(); }), Qt::SingleShotConnection);
    effect->play();
}

void LocationNavigation::effectEnded()
{
    _mediator.sendNotification(Names::CHANGE_LOCATION_EFFECT_ENDED);
    access().removeBusyCursor(true);
}

void LocationNavigation::locationError()
{
    hideGhost();
    switchFailed(QStringLiteral("the location could not be shown"), true);
}

void LocationNavigation::locationServiceFailed(const QString& operation)
{
    switchFailed(operation + QStringLiteral(" failed"), false);
}

void LocationNavigation::locationRefused()
{
    switchFailed(QStringLiteral("not allowed"), false);
}

void LocationNavigation::hideGhost()
{
    if (AttendeeInterface* frame = _mediator.attendee(); frame && frame->locationGhost()) {
        frame->locationGhost()->hide();
        frame->locationGhost()->setImage(QImage());
    }
}

// --- Switch bounds --------------------------------------------------------

void LocationNavigation::beginSwitch(const std::shared_ptr<ChangeLocationPayload>& target)
{
    Switch next;
    next.target = target;
    next.isReturn = target && target == _returnTo;
    _returnTo = nullptr;
    // The location shown until the new one is: the current one of the proxy.
    if (const auto main = _mediator.mainApplicationProxy(); main && !main->locationPK().isEmpty()) {
        next.previous = std::make_shared<ChangeLocationPayload>(main->locationPK(), main->locationType(), main->nodeId());
        next.previous->subLocationPK = main->subLocationPK();
        next.previous->activityId = main->activityId();
    }
    next.timer = std::make_shared<int>(0);
    platform::runtime::scheduler().singleShot(
        SWITCH_TIME_OUT_MS,
        [this] {
            // Told here: the location call still out must not tell again
            // when its own deadline comes.
            if (const auto service = _mediator.facade()->retrieveProxyAs<infra::BaseRemoteProxy>(
                    infra::InfraModelProxiesNames::LOCATION_PROXY))
                service->abandonCallsInFlight();
            switchFailed(QStringLiteral("no answer within %1 ms").arg(SWITCH_TIME_OUT_MS), true);
        },
        next.timer);
    _switch = std::move(next);
}

void LocationNavigation::endSwitch()
{
    _switch.reset();
}

void LocationNavigation::switchFailed(const QString& reason, bool alert)
{
    if (!_switch)
        return;
    const Switch failed = std::move(*_switch);
    _switch.reset();
    releaseGuard();
    _targetModule = {};
    _targetLocation = nullptr;
    const auto main = _mediator.mainApplicationProxy();
    if (main && main->pendingChangeLocation() == failed.target)
        main->setPendingChangeLocation(nullptr);
    // A way back that fails too stays where it is: no back and forth.
    const bool goBack = failed.swapped && failed.previous && !failed.isReturn;
    const QString target = failed.target ? failed.target->locationType + u' ' + failed.target->locationPK : QString();
    _mediator.logger().warn(QStringLiteral("Entering {0} failed: {1}; {2}"), target, reason,
                            goBack ? QStringLiteral("back to ") + failed.previous->locationType + u' '
                                         + failed.previous->locationPK
                                   : QStringLiteral("staying"));
    hideGhost();
    setFrameOpaque(true);
    access().removeBusyCursor(true);
    // Nothing was entered yet: the start-up screen must not hide the alert.
    if (!failed.previous)
        access().setPreLoaderVisibile(false);
    if (alert) {
        _mediator.sendNotification(
            InfraControlNotificationNames::OPEN_ALERT_WINDOW,
            std::make_shared<infra::AlertWindowNotificationPayload>(infra::AlertWindowNotificationPayload{
                .message = caption("attendee.main.location.unavailable",
                                   QStringLiteral("This location cannot be entered right now. Please try again later.")),
                .icon = true,
                .title = caption("attendee.main.location.unavailable.title", QStringLiteral("Location Unavailable"))}));
    }
    if (!goBack)
        return;
    // After the failing module's own call has returned: the way back takes it down.
    _returnTo = failed.previous;
    platform::runtime::scheduler().callLater(
        [this, back = failed.previous] {
            if (_returnTo == back)
                changeLocation(back);
        },
        _mediator.weak_from_this());
}

void LocationNavigation::setFrameOpaque(bool opaque)
{
    AttendeeInterface* frame = _mediator.attendee();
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

} // namespace vx::attendee
