#pragma once

#include "common/infra/view/popup/BaseMediator.h"
#include "platform/mvc/Notification.h"

namespace vx::infra {

class BaseConfirmationWindow;

// The mediator of a confirmation window: confirming forwards the stored
// notification, every refusal runs the deny handler, and both close.
class BaseConfirmationWindowMediator : public BaseMediator {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.view.windows.BaseConfirmationWindowMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    BaseConfirmationWindowMediator(EntityPK pk, BaseConfirmationWindow* view, QWidget* container, bool isPopup,
                                   platform::mvc::Notification forwardNotification,
                                   std::function<void()> denyFunctionHandler, bool closeAfterConfirm);

    // data: std::shared_ptr<ConfirmationWindowNotificationPayload>.
    static std::shared_ptr<BaseConfirmationWindowMediator> create(const EntityPK& pk, QWidget* container = nullptr,
                                                                  bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<BaseConfirmationWindowMediator>
    createUsingComponent(const EntityPK& pk, BaseConfirmationWindow* view, QWidget* container = nullptr,
                         bool isPopup = false, const std::any& data = {});

    BaseConfirmationWindow* baseConfirmationWindow() const;

    // Refuses: runs the deny handler, then closes.
    void closePopupHandler(platform::ui::Event* event = nullptr) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    void confirm();
    void close();

    platform::mvc::Notification _forwardNotification;
    std::function<void()> _denyFunctionHandler;
    bool _closeAfterConfirm = true;
};

} // namespace vx::infra
