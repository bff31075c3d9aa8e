#pragma once

#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/EntityPK.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/logging/Log.h"
#include "platform/mvc/Message.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}

namespace vx::infra {

// The base of every mediator of the client: named after its class and key,
// made from its view, set up once the view is created (privileged or guest),
// and, for a view shown in a popup window, closed, clamped inside the
// application and sized as a popup must be.
//
// Construction has two phases: the C++ constructor stores, construct() then
// runs what the base does on a complete object (it may call the subclass's
// init). Subclasses follow the pattern: a static create that builds the view
// and a static createUsingComponent that constructs and registers.
class BaseMediator : public PopableMediatorI {
public:
    static constexpr unsigned PADDING = 1;

    BaseMediator(EntityPK pk, const QString& name, QWidget* viewComponent, QWidget* container = nullptr,
                 bool isPopup = false);
    ~BaseMediator() override;

    // Makes M and runs the second phase of its construction.
    template <typename M, typename... Args>
    static std::shared_ptr<M> construct(Args&&... args)
    {
        auto mediator = std::make_shared<M>(std::forward<Args>(args)...);
        mediator->constructMediator();
        return mediator;
    }
    // Registers the mediator with the application facade and hands it back.
    template <typename M>
    static std::shared_ptr<M> registered(std::shared_ptr<M> mediator)
    {
        registerWithFacade(mediator);
        return mediator;
    }

    const EntityPK& pk() const { return _pk; }
    // The container a popup shown in `window` was opened within, and closes
    // with (an item's request within the item's popup); null for none.
    static QWidget* openedWithin(const QWidget* window);

    BaseTitleWindowI* titleWindow() override;
    bool isDominant() const override { return _isDominant; }
    void setIsDominant(bool dominant) override { _isDominant = dominant; }
    bool isFullWindow() const override { return _isFullWindow; }
    void setIsFullWindow(bool fullWindow) override { _isFullWindow = fullWindow; }
    void closePopupHandler(platform::ui::Event* event = nullptr) override;
    PopableComponentI* popableComponent() const override;
    bool isClosed() const { return _isClosed; }
    bool isPopup() const { return _isPopup; }

    QStringList listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& notification) override;
    // The subclass's own notifications; a mediator that is no popup must provide it.
    virtual void execute(const platform::mvc::Notification& notification);
    void onRemove() override;

    // Goes out only during construction or while the facade holds this very
    // mediator; otherwise it is dropped.
    void sendNotification(const QString& name, std::any body = {}, const QString& type = {});
    // A typed message, with a body of exactly its type (none when it has none).
    template <typename Body, typename... Args>
    void sendNotification(const platform::mvc::Message<Body>& message, Args&&... body)
    {
        static_assert(platform::mvc::sendable<platform::mvc::Message<Body>, Args...>,
                      "the body is not the message's body type");
        sendNotification(message.name(), std::any(std::forward<Args>(body)...));
    }

protected:
    void checkWindowPosition(BaseTitleWindowI* window);
    // Arranges init: at once when the view is created, else when it is.
    virtual void preInit(QWidget* viewComponent);
    // The popup's container has left the application.
    virtual void containerRemoved();
    // Every mediator starts and sets itself up in its own way.
    virtual void init(platform::ui::Event* event = nullptr) = 0;
    virtual void setupPrivileged() = 0;
    virtual void setupUnprivileged() = 0;
    bool isPrivileged() const;
    void initDone();

    void sendConfirmNotification(const QString& name, std::any body = {}, const QString& type = {},
                                 std::optional<BaseConfirmationWindowData> viewData = std::nullopt,
                                 std::function<void()> denyHandler = {}, bool closeAfterConfirm = true,
                                 bool showCloseIcon = true, bool showMinimizeIcon = false, bool useCloseEffect = true);
    // A typed message as the confirmation's answer: its body, of exactly its type.
    template <typename Body, typename Arg>
    void sendConfirmNotification(const platform::mvc::Message<Body>& message, Arg&& body, const QString& type = {},
                                 std::optional<BaseConfirmationWindowData> viewData = std::nullopt,
                                 std::function<void()> denyHandler = {}, bool closeAfterConfirm = true,
                                 bool showCloseIcon = true, bool showMinimizeIcon = false, bool useCloseEffect = true)
    {
        static_assert(platform::mvc::sendable<platform::mvc::Message<Body>, Arg>, "the body is not the message's body type");
        sendConfirmNotification(message.name(), std::any(std::forward<Arg>(body)), type, std::move(viewData),
                                std::move(denyHandler), closeAfterConfirm, showCloseIcon, showMinimizeIcon, useCloseEffect);
    }

    const platform::logging::Logger& logger() const;

    QString addDynamicUrl(const QString& address) const;
    QString addStaticUrl(const QString& address) const;
    // None for an empty address.
    QString updateDesignURL(const QString& address) const;

    void notAuthorizedHandler(platform::ui::Event* event = nullptr);

    QWidget* view() const;
    // Wraps a call on this mediator: it runs only while the mediator lives
    // and keeps it alive while it runs (a close may remove the mediator).
    std::function<void()> guarded(std::function<void()> call);
    std::function<void(platform::ui::Event&)> guarded(std::function<void(platform::ui::Event&)> call);
    // This mediator, as the body of REMOVE_POPUP and CENTER_POPUP.
    std::shared_ptr<PopableMediatorI> self();

    bool _isInitDone = false;
    bool _isPopup = false;

private:
    class Watcher;

    static void registerWithFacade(const std::shared_ptr<BaseMediator>& mediator);
    // What a popup hears; a mediator that is no popup hears nothing here.
    static const platform::mvc::NotificationTable<BaseMediator>& popupNotifications();
    void constructMediator();
    void attachPopupListeners();
    void fullWindowResize();
    bool isHeldByFacade() const;
    // The title window around the view, or none; never throws.
    BaseTitleWindowI* findWindow();
    QSize applicationSize() const;

    EntityPK _pk;
    BaseTitleWindowI* _titleWindow = nullptr;
    QPointer<QWidget> _titleWindowWidget;
    QPointer<QWidget> _container;
    mutable std::optional<platform::logging::Logger> _logger;
    bool _isDominant = false;
    bool _isFullWindow = false;
    bool _isClosed = false;
    bool _isInConstructor = true;
    QPointer<QObject> _watcher; // a Watcher, child of the view
};

} // namespace vx::infra
