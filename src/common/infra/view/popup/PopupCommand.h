#pragma once

#include "common/infra/control/CreationCommandI.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/EntityPK.h"
#include "platform/logging/Log.h"

#include <QPointer>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}

namespace vx::platform::ui {
class PopupManager;
}

namespace vx::infra {

class BaseTitleWindowI;
class DefaultWindowEffectsI;
class FlashVarsProxyI;
class PopableMediatorI;

// The one place where popup windows open and close. A device subclass
// supplies the title window, how content goes into it and the effects table,
// and names its own class (ownClass), to which registerCommands binds the
// ten popup notifications; the facade then runs a new object of that class
// for each of them.
class PopupCommand : public CreationCommandI {
public:
    // Counts the popups opened without the uniqueness test, over the whole run.
    static inline qint32 nonUniqueCounter = 0;

    // The widget whose popup layer shows the popups: the application frame.
    static void setPopupHost(QWidget* host);
    static QWidget* popupHost();

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override {}
    void registerCommands() override;
    void registerMediators(QWidget*) override {}

protected:
    virtual platform::mvc::CommandClass ownClass() const = 0;

    virtual void openPopup(const std::shared_ptr<PopupNotificationPayload>& payload);
    // Runs just before the window goes on the popup layer.
    virtual void addAdditionalOverrides(const std::shared_ptr<PopupNotificationPayload>& payload,
                                        const std::shared_ptr<PopableMediatorI>& mediator, BaseTitleWindowI* window,
                                        QWidget* view);
    virtual void addEffectToTitleWindow(BaseTitleWindowI* window, const PopupNotificationPayload& payload);
    // Each device kind supplies its window, its effects and how content goes in.
    virtual std::shared_ptr<DefaultWindowEffectsI> defaultWindowEffects() const = 0;
    virtual BaseTitleWindowI* generateTitleWindow() = 0;
    virtual void addContentToTitleWindow(BaseTitleWindowI* window, QWidget* view) = 0;

    bool checkIfExists(const QString& mediatorClassName, const EntityPK& key) const;
    virtual void blinkExistingPopup(const QString& mediatorClassName, const EntityPK& key);
    virtual void removePopup(const std::shared_ptr<PopableMediatorI>& mediator);

    void openInfoWindow(const std::shared_ptr<AlertWindowNotificationPayload>& alertPayload);
    void openAlertWindow(const std::shared_ptr<AlertWindowNotificationPayload>& alertPayload);
    void openWindow(const std::shared_ptr<AlertWindowNotificationPayload>& alertPayload, bool modal);
    bool isAlertWindowExist(const AlertWindowNotificationPayload& alertPayload) const;
    void openDialogWindow(const std::shared_ptr<DialogWindowNotificationPayload>& dialogPayload);
    virtual void openConfirmationWindow(const std::shared_ptr<ConfirmationWindowNotificationPayload>& payload);
    virtual void removeCloseEffectFromWindow(PopupNotificationPayload& payload);

    void openBrowserLink(const QString& address);
    void openPopupBlockerDialogWindow(const std::shared_ptr<OpenPopupBlockerDialogPayload>& payload);
    void centerPopup(const std::shared_ptr<PopableMediatorI>& mediator);
    // Closes the confirmation window of the key (CLOSE_CONFIRMATION_WINDOW).
    void closeFileUploadWindow(const EntityPK& key);

    std::shared_ptr<FlashVarsProxyI> flashVarsProxy() const;
    QString globalPK() const;
    platform::ui::PopupManager* popupManager() const;
    const platform::logging::Logger& logger() const;

private:
    // The popup notifications, in the order they are bound.
    static const platform::mvc::NotificationTable<PopupCommand>& notifications();

    mutable std::optional<platform::logging::Logger> _logger;
};

} // namespace vx::infra
