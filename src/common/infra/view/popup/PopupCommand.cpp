#include "common/infra/view/popup/PopupCommand.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/DefaultWindowEffectsI.h"
#include "common/infra/view/popup/OpenPopupFailedMediator.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/infra/view/popup/PopupPlacementStyle.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "common/infra/view/windows/AlertWindowMediator.h"
#include "common/infra/view/windows/BaseConfirmationWindowMediator.h"
#include "common/infra/view/windows/DialogWindowMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Effect.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/PopupManager.h"

#include <QWidget>
#include <stdexcept>

namespace vx::infra {

using platform::mvc::Notification;
using Names = InfraControlNotificationNames;

namespace {

QPointer<QWidget>& host()
{
    static QPointer<QWidget> widget;
    return widget;
}

// Plays the window's opening effect, if it has one.
void playOpenEffect(BaseTitleWindowI* window)
{
    const WindowEffect make = window->openEffect();
    if (!make)
        return;
    QWidget* w = window->widget();
    if (platform::ui::Effect* effect = make(w)) {
        effect->setParent(w);
        QObject::connect(effect, &platform::ui::Effect::finished, effect, &QObject::deleteLater);
        effect->play();
    }
}

} // namespace

void PopupCommand::setPopupHost(QWidget* widget)
{
    host() = widget;
}

QWidget* PopupCommand::popupHost()
{
    return host().data();
}

const platform::mvc::NotificationTable<PopupCommand>& PopupCommand::notifications()
{
    static const auto table =
        platform::mvc::NotificationTable<PopupCommand>()
            .on(Names::OPEN_POPUP, &PopupCommand::openPopup)
            .on(Names::REMOVE_POPUP, &PopupCommand::removePopup)
            .on(Names::OPEN_ALERT_WINDOW, &PopupCommand::openAlertWindow)
            .on(Names::OPEN_INFO_WINDOW, &PopupCommand::openInfoWindow)
            .on(Names::OPEN_DIALOG_WINDOW, &PopupCommand::openDialogWindow)
            .on(Names::OPEN_CONFIRMATION_WINDOW, &PopupCommand::openConfirmationWindow)
            .on(Names::CLOSE_CONFIRMATION_WINDOW, &PopupCommand::closeFileUploadWindow)
            .on(Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW, &PopupCommand::openPopupBlockerDialogWindow)
            .on(Names::OPEN_BROWSER_LINK, &PopupCommand::openBrowserLink)
            .on(Names::CENTER_POPUP, &PopupCommand::centerPopup);
    return table;
}

void PopupCommand::registerCommands()
{
    const platform::mvc::CommandClass self = ownClass();
    const auto f = facade();
    for (const QString& name : notifications().names(*this))
        f->registerCommand(name, self);
}

void PopupCommand::execute(const Notification& notification)
{
    const QString& name = notification.getName();
    try {
        notifications().dispatch(*this, notification);
    } catch (const platform::mvc::BodyTypeError&) {
        throw; // a sender's programming fault: loud in tests
    } catch (const std::exception& error) {
        logger().error(QStringLiteral("{0} failed: {1}"), name, QString::fromUtf8(error.what()));
    }
}

void PopupCommand::openPopup(const std::shared_ptr<PopupNotificationPayload>& payload)
{
    if (!payload || !payload->pk)
        throw std::invalid_argument("popup payload without a key");
    if (payload->unique && checkIfExists(payload->mediatorClassName, *payload->pk)) {
        blinkExistingPopup(payload->mediatorClassName, *payload->pk);
        return;
    }
    if (!payload->unique) {
        ++nonUniqueCounter;
        payload->pk->pk += QString::number(nonUniqueCounter);
    }
    platform::ui::PopupManager* manager = popupManager();
    const auto mediator = payload->mediatorClass.create(*payload->pk, payload->container, true, payload->data);
    if (!mediator)
        throw std::invalid_argument("popup payload without a mediator class");
    auto* view = qobject_cast<QWidget*>(mediator->getViewComponent());

    BaseTitleWindowI* window = generateTitleWindow();
    QWidget* windowWidget = window->widget();
    try {
        window->setTitle(payload->title);
        if (PopableComponentI* popable = mediator->popableComponent())
            window->setButtons(popable->popupButtons());
        window->setResizeEnabled(payload->resizeEnabled);
        window->setShowCloseIcon(payload->showCloseIcon);
        window->setShowMinimizeIcon(payload->showMinimizeIcon);
        window->setIconSource(payload->iconSource);
        window->setIsWithoutTitle(payload->isWithoutTitle);
        window->setIsDraggable(payload->isDraggable);
        window->setIsTransparent(payload->isTransparent);
        window->setHasTitleSeparatorLine(payload->hasTitleSeparatorLine);
        // Placed before the content goes in: a view that completes there sets
        // itself up at once, and the base centres a window still at the corner.
        if (payload->point)
            windowWidget->move(*payload->point);
        addContentToTitleWindow(window, view);
        addEffectToTitleWindow(window, *payload);
        addAdditionalOverrides(payload, mediator, window, view);
    } catch (...) {
        delete windowWidget;
        throw;
    }
    manager->addPopup(windowWidget, payload->modal);
    playOpenEffect(window);

    const QSize app = manager->layer()->size();
    if (auto* mobile = dynamic_cast<MobilePopupInterface*>(view)) {
        windowWidget->move(windowWidget->x(), PopupPlacementStyle::standard().phoneTop);
        const int limit = app.height() / 2 - 20;
        if (windowWidget->height() > limit)
            windowWidget->resize(windowWidget->width(), limit);
        windowWidget->move(app.width() / 2 - windowWidget->width() / 2, windowWidget->y());
        if (QWidget* input = mobile->getFirstTextInputArea()) {
            QPointer<QWidget> guard(input);
            platform::runtime::scheduler().callLater([guard] {
                if (guard)
                    guard->setFocus();
            });
        }
    } else if (!payload->point) {
        manager->centerPopup(windowWidget);
    }
}

void PopupCommand::addAdditionalOverrides(const std::shared_ptr<PopupNotificationPayload>&,
                                          const std::shared_ptr<PopableMediatorI>&, BaseTitleWindowI*, QWidget*)
{
}

void PopupCommand::addEffectToTitleWindow(BaseTitleWindowI* window, const PopupNotificationPayload& payload)
{
    // The table is asked only when an id needs it.
    const auto fromTable = [this](const QString& id) -> WindowEffect {
        if (id.isEmpty())
            return {};
        const auto effects = defaultWindowEffects();
        return effects ? effects->getEffect(id) : WindowEffect();
    };
    const WindowEffect open = payload.customWindowEffect ? payload.customWindowEffect
                                                         : fromTable(payload.windowEffectId);
    const WindowEffect close = payload.customCloseWindowEffect ? payload.customCloseWindowEffect
                                                               : fromTable(payload.closeWindowEffectId);
    if (open)
        window->setStyle(BaseTitleWindowI::OPEN_EFFECT_STYLE, open);
    if (close)
        window->setStyle(BaseTitleWindowI::CLOSE_EFFECT_STYLE, close);
}

bool PopupCommand::checkIfExists(const QString& mediatorClassName, const EntityPK& key) const
{
    return facade()->hasMediator(mediatorClassName + key.toString());
}

void PopupCommand::blinkExistingPopup(const QString& mediatorClassName, const EntityPK& key)
{
    if (platform::runtime::RunningDevice::isPhone())
        return;
    const auto mediator = facade()->retrieveMediatorAs<PopableMediatorI>(mediatorClassName + key.toString());
    if (!mediator)
        return;
    BaseTitleWindowI* window = mediator->titleWindow();
    platform::ui::PopupManager* manager = popupManager();
    manager->blink(window->widget());
    if (window->minimized())
        window->minimizeHandler();
    manager->bringToFront(window->widget());
}

void PopupCommand::removePopup(const std::shared_ptr<PopableMediatorI>& mediator)
{
    if (!mediator)
        return;
    BaseTitleWindowI* window = nullptr;
    try {
        window = mediator->titleWindow();
    } catch (const std::logic_error&) {
        window = nullptr; // no window (any more): only the mediator goes
    }
    if (window && popupHost()) {
        QWidget* w = window->widget();
        platform::ui::Effect* closing = nullptr;
        if (const WindowEffect make = window->closeEffect())
            closing = make(w);
        popupManager()->removePopup(w, closing);
    }
    // Only this very mediator: a newer popup may hold the name by now.
    const auto f = facade();
    if (f->retrieveMediator(mediator->getMediatorName()) == mediator)
        f->removeMediator(mediator->getMediatorName());
}

void PopupCommand::openInfoWindow(const std::shared_ptr<AlertWindowNotificationPayload>& alertPayload)
{
    openWindow(alertPayload, false);
}

void PopupCommand::openAlertWindow(const std::shared_ptr<AlertWindowNotificationPayload>& alertPayload)
{
    openWindow(alertPayload, true);
}

void PopupCommand::openWindow(const std::shared_ptr<AlertWindowNotificationPayload>& alertPayload, bool modal)
{
    if (!alertPayload || isAlertWindowExist(*alertPayload))
        return;
    auto payload = std::make_shared<PopupNotificationPayload>();
    payload->modal = modal;
    payload->mediatorClass = MediatorClass::of<AlertWindowMediator>();
    payload->mediatorClassName = CommonInfraMediatorNames::ALERT_WINDOW;
    payload->pk = EntityPK(globalPK());
    payload->unique = false;
    payload->showMinimizeIcon = false;
    payload->data = alertPayload;
    openPopup(payload);
}

bool PopupCommand::isAlertWindowExist(const AlertWindowNotificationPayload& alertPayload) const
{
    QWidget* widget = popupHost();
    if (!widget)
        return false;
    for (QWidget* popup : platform::ui::PopupManager::of(widget)->popups()) {
        auto* window = dynamic_cast<BaseTitleWindowI*>(popup);
        if (!window)
            continue;
        auto* alert = qobject_cast<AlertWindow*>(window->content());
        if (!alert || alert->message() != alertPayload.message)
            continue;
        const QString title = window->title();
        if (alertPayload.title.isEmpty() ? title.isEmpty() : title == alertPayload.title)
            return true;
    }
    return false;
}

void PopupCommand::openDialogWindow(const std::shared_ptr<DialogWindowNotificationPayload>& dialogPayload)
{
    if (!dialogPayload)
        return;
    auto payload = std::make_shared<PopupNotificationPayload>();
    payload->mediatorClass = MediatorClass::of<DialogWindowMediator>();
    payload->mediatorClassName = CommonInfraMediatorNames::DIALOG_WINDOW;
    payload->data = dialogPayload;
    payload->title = dialogPayload->title;
    payload->showMinimizeIcon = dialogPayload->showMinimizeIcon;
    if (!dialogPayload->uniqueMediatorIdentifier.isEmpty()) {
        payload->pk = EntityPK(dialogPayload->uniqueMediatorIdentifier);
        payload->unique = true;
    } else {
        payload->pk = EntityPK(globalPK());
        payload->unique = false;
    }
    openPopup(payload);
}

void PopupCommand::openConfirmationWindow(const std::shared_ptr<ConfirmationWindowNotificationPayload>& confirmation)
{
    if (!confirmation)
        return;
    auto payload = std::make_shared<PopupNotificationPayload>();
    payload->data = confirmation;
    payload->mediatorClass = MediatorClass::of<BaseConfirmationWindowMediator>();
    payload->mediatorClassName = CommonInfraMediatorNames::CONFIRMATION_WINDOW;
    payload->modal = true;
    payload->pk = confirmation->pk;
    payload->title = confirmation->viewData.title;
    payload->showCloseIcon = confirmation->showCloseIcon;
    payload->showMinimizeIcon = confirmation->showMinimizeIcon;
    payload->unique = true;
    if (!confirmation->useCloseEffect)
        removeCloseEffectFromWindow(*payload);
    openPopup(payload);
}

void PopupCommand::removeCloseEffectFromWindow(PopupNotificationPayload&) {}

void PopupCommand::openBrowserLink(const QString& address)
{
    NavigateToURL::call(address, QStringLiteral("_new"));
}

void PopupCommand::openPopupBlockerDialogWindow(const std::shared_ptr<OpenPopupBlockerDialogPayload>& blocker)
{
    if (!blocker)
        return;
    const auto vars = flashVarsProxy();
    blocker->url = completeContentAddress(vars ? vars->kestrovaDynamicURL() : QString(), blocker->url);
    auto payload = std::make_shared<PopupNotificationPayload>();
    payload->mediatorClass = MediatorClass::of<OpenPopupFailedMediator>();
    payload->mediatorClassName = CommonInfraMediatorNames::OPEN_POPUP_FAILED;
    payload->pk = EntityPK(globalPK());
    payload->title = CaptionDictionary::instance().translate(QStringLiteral("rep.popup.blocked"),
                                                             QStringLiteral("Popup Blocked"));
    payload->data = blocker;
    openPopup(payload);
}

void PopupCommand::centerPopup(const std::shared_ptr<PopableMediatorI>& mediator)
{
    if (!mediator)
        return;
    BaseTitleWindowI* window = mediator->titleWindow();
    QPointer<QWidget> target(window->widget());
    platform::runtime::scheduler().callLater([target] {
        if (target && popupHost())
            platform::ui::PopupManager::of(popupHost())->centerPopup(target);
    });
}

void PopupCommand::closeFileUploadWindow(const EntityPK& key)
{
    const auto mediator =
        facade()->retrieveMediatorAs<PopableMediatorI>(CommonInfraMediatorNames::CONFIRMATION_WINDOW + key.toString());
    if (mediator)
        mediator->closePopupHandler();
}

std::shared_ptr<FlashVarsProxyI> PopupCommand::flashVarsProxy() const
{
    return sessionVariables(*facade());
}

QString PopupCommand::globalPK() const
{
    const auto vars = flashVarsProxy();
    return vars ? vars->globalPK() : FlashVarsProxyI::GLOBAL_PK;
}

platform::ui::PopupManager* PopupCommand::popupManager() const
{
    QWidget* widget = popupHost();
    if (!widget)
        throw std::logic_error("no popup host");
    return platform::ui::PopupManager::of(widget);
}

const platform::logging::Logger& PopupCommand::logger() const
{
    if (!_logger)
        _logger.emplace(qualifiedClassName());
    return *_logger;
}

} // namespace vx::infra
