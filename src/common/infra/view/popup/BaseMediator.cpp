#include "common/infra/view/popup/BaseMediator.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/view/popup/AttendeeNames.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "common/infra/view/popup/PopupPlacementStyle.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Component.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <stdexcept>

namespace vx::infra {

using platform::mvc::Notification;
using platform::ui::Component;
using platform::ui::Event;

namespace {

// The session role that the producer editions treat as privileged.
const QString PRODUCER_ROLE = QStringLiteral("PRODUCER");

bool isCreationComplete(const QWidget* view)
{
    const auto* component = qobject_cast<const Component*>(view);
    return !component || component->isCreationComplete();
}

} // namespace

// Hears the window, the stage and the container for their mediator; a child
// of the view, so that it goes with it.
class BaseMediator::Watcher : public QObject {
public:
    using QObject::QObject;

    QPointer<QObject> window;
    QPointer<QObject> stage;
    QPointer<QObject> container;
    std::function<void()> onWindowMoved;
    std::function<void()> onWindowResized;
    std::function<void()> onStageResized;
    std::function<void()> onEscape;
    std::function<void()> onContainerRemoved;
    QPointer<QWidget> stageWidget;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && window) {
            if (event->type() == QEvent::Move && onWindowMoved)
                onWindowMoved();
            else if (event->type() == QEvent::Resize && onWindowResized)
                onWindowResized();
            else if (event->type() == QEvent::KeyPress && onEscape
                     && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                onEscape();
                return true;
            }
        } else if (watched == stage && stage) {
            if (event->type() == QEvent::Resize && onStageResized)
                onStageResized();
        } else if (watched == container && container) {
            if (event->type() == QEvent::ParentChange && onContainerRemoved && !onStage(container))
                onContainerRemoved();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool onStage(QObject* object) const
    {
        if (!stageWidget)
            return true;
        for (auto* w = qobject_cast<QWidget*>(object); w; w = w->parentWidget()) {
            if (w == stageWidget)
                return true;
        }
        return false;
    }
};

BaseMediator::BaseMediator(EntityPK pk, const QString& name, QWidget* viewComponent, QWidget* container,
                           bool isPopup)
    : PopableMediatorI(name + pk.toString(), viewComponent), _isPopup(isPopup), _pk(std::move(pk)),
      _container(container)
{
}

BaseMediator::~BaseMediator()
{
    // Its callbacks check that this mediator lives; one of them may be
    // running right now.
    if (_watcher)
        _watcher->deleteLater();
}

QWidget* BaseMediator::openedWithin(const QWidget* window)
{
    if (!window)
        return nullptr;
    for (QObject* o : window->findChildren<QObject*>()) {
        if (const auto* watcher = dynamic_cast<const Watcher*>(o); watcher && watcher->container)
            return qobject_cast<QWidget*>(watcher->container.data());
    }
    return nullptr;
}

void BaseMediator::registerWithFacade(const std::shared_ptr<BaseMediator>& mediator)
{
    ApplicationFacade::getInstance()->registerMediator(mediator);
}

void BaseMediator::constructMediator()
{
    QWidget* v = view();
    if (v) {
        auto* watcher = new Watcher(v);
        watcher->stageWidget = PopupCommand::popupHost();
        _watcher = watcher;
    }
    const std::weak_ptr<void> guard = weak_from_this();
    if (_isPopup) {
        platform::runtime::scheduler().callLater([this] { attachPopupListeners(); }, guard);
        if (_container && _watcher) {
            auto* watcher = static_cast<Watcher*>(_watcher.data());
            watcher->container = _container.data();
            watcher->onContainerRemoved = guarded([this] { containerRemoved(); });
            _container->installEventFilter(watcher);
            QObject::connect(_container.data(), &QObject::destroyed, watcher, guarded([this] { containerRemoved(); }));
        }
    }
    preInit(v);
    platform::runtime::scheduler().callLater([this] { fullWindowResize(); }, guard);
    _isInConstructor = false;
}

void BaseMediator::attachPopupListeners()
{
    BaseTitleWindowI* window = findWindow();
    auto* watcher = static_cast<Watcher*>(_watcher.data());
    if (!window || !watcher)
        return;
    QWidget* windowWidget = window->widget();
    watcher->window = windowWidget;
    windowWidget->installEventFilter(watcher);
    if (!platform::runtime::RunningDevice::isPhone()) {
        watcher->onWindowMoved = guarded([this] {
            if (BaseTitleWindowI* w = findWindow(); w && !w->overridePopupConstraints())
                checkWindowPosition(w);
        });
    }
    watcher->onWindowResized = guarded([this] {
        if (BaseTitleWindowI* w = findWindow())
            checkWindowPosition(w);
    });
    if (_isFullWindow) {
        if (QWidget* stage = PopupCommand::popupHost()) {
            watcher->stage = stage;
            watcher->onStageResized = guarded([this] { fullWindowResize(); });
            stage->installEventFilter(watcher);
        }
    }
    if (auto* dispatcher = dynamic_cast<platform::ui::EventDispatcher*>(windowWidget)) {
        const std::weak_ptr<void> owner = weak_from_this();
        dispatcher->addEventListener(BaseTitleWindowI::CLOSE_EVENT, owner,
                                     guarded([this](Event& event) { closePopupHandler(&event); }));
    }
    if (window->showCloseIcon()) {
        watcher->onEscape = guarded([this] { closePopupHandler(); });
        if (QWidget* v = view()) {
            v->setFocusPolicy(Qt::StrongFocus);
            // An input of the view that took the keyboard at once (keys typed
            // since the popup opened are in it) keeps it; a view that hands
            // its focus on (to the field it serves) gives it there.
            const QWidget* held = v->window()->focusWidget();
            if (!held || !v->isAncestorOf(held))
                v->setFocus();
        }
    }
}

void BaseMediator::fullWindowResize()
{
    if (!_isFullWindow)
        return;
    BaseTitleWindowI* window = findWindow();
    if (!window)
        return;
    const QSize app = applicationSize();
    QWidget* w = window->widget();
    w->resize(w->width(), app.height() - PopupPlacementStyle::standard().fullHeightMargin);
    w->move(app.width() / 2 - w->width() / 2, w->y());
}

void BaseMediator::checkWindowPosition(BaseTitleWindowI* window)
{
    if (!window)
        return;
    QWidget* w = window->widget();
    const QSize app = applicationSize();
    const int padding = int(PADDING);
    int x = w->x();
    int y = w->y();
    if (x < padding)
        x = padding;
    if (x + w->width() > app.width() - padding)
        x = app.width() - w->width() - padding;
    if (y < padding)
        y = padding;
    if (y + w->height() > app.height() - padding)
        y = app.height() - w->height() - padding;
    if (x != w->x() || y != w->y())
        w->move(x, y);
}

QSize BaseMediator::applicationSize() const
{
    if (QWidget* host = PopupCommand::popupHost())
        return host->size();
    if (_titleWindowWidget && _titleWindowWidget->parentWidget())
        return _titleWindowWidget->parentWidget()->size();
    return {};
}

BaseTitleWindowI* BaseMediator::findWindow()
{
    if (_titleWindow && _titleWindowWidget)
        return _titleWindow;
    _titleWindow = nullptr;
    if (!_isPopup)
        return nullptr;
    if (BaseTitleWindowI* found = findTitleWindow(view())) {
        _titleWindow = found;
        _titleWindowWidget = found->widget();
    }
    return _titleWindow;
}

BaseTitleWindowI* BaseMediator::titleWindow()
{
    if (BaseTitleWindowI* window = findWindow())
        return window;
    throw std::logic_error("not fully implemented as a popup");
}

PopableComponentI* BaseMediator::popableComponent() const
{
    return dynamic_cast<PopableComponentI*>(view());
}

QWidget* BaseMediator::view() const
{
    return qobject_cast<QWidget*>(getViewComponent());
}

std::function<void()> BaseMediator::guarded(std::function<void()> call)
{
    const std::weak_ptr<platform::mvc::Notifier> weak = weak_from_this();
    return [weak, call = std::move(call)] {
        if (const auto keep = weak.lock())
            call();
    };
}

std::function<void(Event&)> BaseMediator::guarded(std::function<void(Event&)> call)
{
    const std::weak_ptr<platform::mvc::Notifier> weak = weak_from_this();
    return [weak, call = std::move(call)](Event& event) {
        if (const auto keep = weak.lock())
            call(event);
    };
}

std::shared_ptr<PopableMediatorI> BaseMediator::self()
{
    return std::dynamic_pointer_cast<PopableMediatorI>(shared_from_this());
}

void BaseMediator::preInit(QWidget* viewComponent)
{
    if (!isCreationComplete(viewComponent)) {
        auto* component = qobject_cast<Component*>(viewComponent);
        const std::weak_ptr<void> owner = weak_from_this();
        component->addEventListener(QString::fromLatin1(Component::CREATION_COMPLETE), owner,
                                    guarded([this](Event& event) { init(&event); }));
        return;
    }
    init();
}

void BaseMediator::containerRemoved()
{
    closePopupHandler();
}

bool BaseMediator::isPrivileged() const
{
    const auto vars = sessionVariables(*facade());
    if (!vars)
        return true;
    const QString application = vars->applicationName();
    if (application == QLatin1String("Attendee") || application == QLatin1String("KestrovaWebcast"))
        return !vars->isGuest();
    if (application == QLatin1String("Dromlet") || application == QLatin1String("Pivrane"))
        return vars->role() == PRODUCER_ROLE;
    return true;
}

void BaseMediator::initDone()
{
    if (_isInitDone)
        return;
    _isInitDone = true;
    if (isPrivileged())
        setupPrivileged();
    else
        setupUnprivileged();
    if (platform::runtime::RunningDevice::isPhone() || !_isPopup)
        return;
    if (BaseTitleWindowI* window = findWindow(); window && window->widget()->pos() == QPoint(0, 0))
        sendNotification(InfraControlNotificationNames::CENTER_POPUP, self());
}

const platform::mvc::NotificationTable<BaseMediator>& BaseMediator::popupNotifications()
{
    static const auto table =
        platform::mvc::NotificationTable<BaseMediator>()
            .onNameOf(
                [](const BaseMediator& self) {
                    return InfraControlNotificationNames::REMOVE_ALL_LOCATION_POPUPS + self._pk.toString();
                },
                [](BaseMediator& self) { self.closePopupHandler(); })
            .on(InfraControlNotificationNames::REMOVE_DOMINANT_POPUPS,
                [](BaseMediator& self) {
                    if (self._isDominant)
                        self.closePopupHandler();
                })
            .on(attendee::NETWORKING_POSITION_CHANGED, [](BaseMediator& self, const QPoint& at) {
                if (!self._isDominant)
                    return;
                if (BaseTitleWindowI* window = self.findWindow()) {
                    window->widget()->move(at.x() + PopupPlacementStyle::standard().besideNetworkingBar, window->widget()->y());
                }
            });
    return table;
}

QStringList BaseMediator::listNotificationInterests() const
{
    if (!_isPopup)
        return {};
    return popupNotifications().names(*this);
}

void BaseMediator::handleNotification(const Notification& notification)
{
    if (!isCreationComplete(view()))
        return;
    if (_isPopup)
        popupNotifications().dispatch(*this, notification);
    execute(notification);
}

void BaseMediator::execute(const Notification&)
{
    if (!_isPopup)
        throw std::logic_error("Not implemented");
}

void BaseMediator::closePopupHandler(Event*)
{
    _isClosed = true;
    if (_isFullWindow) {
        sendNotification(attendee::FULL_WINDOW, false);
        sendNotification(attendee::HIDE_BACKGROUND_SHADOW);
    }
    sendNotification(InfraControlNotificationNames::REMOVE_POPUP, self());
}

void BaseMediator::onRemove()
{
    if (_isPopup && !_isClosed) {
        _isClosed = true;
        // Past the test of sendNotification: the facade no longer holds us.
        Notifier::sendNotification(InfraControlNotificationNames::REMOVE_POPUP, self());
    }
    PopableMediatorI::onRemove();
}

bool BaseMediator::isHeldByFacade() const
{
    const auto held = facade()->retrieveMediator(getMediatorName());
    return held.get() == this;
}

void BaseMediator::sendNotification(const QString& name, std::any body, const QString& type)
{
    if (_isInConstructor || isHeldByFacade())
        Notifier::sendNotification(name, std::move(body), type);
}

void BaseMediator::sendConfirmNotification(const QString& name, std::any body, const QString& type,
                                           std::optional<BaseConfirmationWindowData> viewData,
                                           std::function<void()> denyHandler, bool closeAfterConfirm,
                                           bool showCloseIcon, bool showMinimizeIcon, bool useCloseEffect)
{
    auto payload = std::make_shared<ConfirmationWindowNotificationPayload>(
        Notification(name, std::move(body), type), _pk, viewData.value_or(BaseConfirmationWindowData()),
        std::move(denyHandler), closeAfterConfirm, showCloseIcon, showMinimizeIcon, useCloseEffect);
    sendNotification(InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW, payload);
}

const platform::logging::Logger& BaseMediator::logger() const
{
    if (!_logger)
        _logger.emplace(qualifiedClassName());
    return *_logger;
}

namespace {

// Relative addresses are completed against the base; absolute web and mail
// addresses stay as they are.
QString completeAgainst(const QString& base, const QString& address)
{
    if (address.isEmpty() || address.startsWith(QLatin1String("http"))
        || address.toLower().startsWith(QLatin1String("mailto")))
        return address;
    if (address.startsWith(QLatin1Char('/')))
        return base + address;
    return base + QLatin1Char('/') + address;
}

} // namespace

QString BaseMediator::addDynamicUrl(const QString& address) const
{
    const auto vars = sessionVariables(*facade());
    return completeAgainst(vars ? vars->kestrovaDynamicURL() : QString(), address);
}

QString BaseMediator::addStaticUrl(const QString& address) const
{
    const auto vars = sessionVariables(*facade());
    return completeAgainst(vars ? vars->kestrovaStaticURL() : QString(), address);
}

QString BaseMediator::updateDesignURL(const QString& address) const
{
    if (address.isEmpty())
        return {};
    const auto vars = sessionVariables(*facade());
    const QString base = vars ? vars->kestrovaStaticURL() : QString();
    const QString oldPath = vars ? vars->designOldPath() : QStringLiteral("design_8_9_5");
    const QString newPath = vars ? vars->designNewPath() : QStringLiteral("design_10");
    return base + QLatin1Char('/') + QString(address).replace(oldPath, newPath);
}

void BaseMediator::notAuthorizedHandler(Event*)
{
    sendNotification(InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, std::shared_ptr<flashproxy::OperationNotAuthorizedException>());
}

} // namespace vx::infra
