#pragma once

#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "common/infra/view/windows/BaseConfirmationWindow.h"

namespace vx::infra {

// The mediator of a confirmation window: confirming forwards the stored
// notification, every refusal runs the deny handler, and both close.
class BaseConfirmationWindowMediator
    : public PopupMediator<BaseConfirmationWindowMediator, BaseConfirmationWindow,
                           ConfirmationWindowNotificationPayload> {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::CONFIRMATION_WINDOW)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;
    static void prepare(BaseConfirmationWindow& view, const ConfirmationWindowNotificationPayload& payload);

    BaseConfirmationWindow* baseConfirmationWindow() const { return typedView(); }

    // Refuses: runs the deny handler, then closes.
    void closePopupHandler(platform::ui::Event* event = nullptr) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    void confirm();
    void close();
};

} // namespace vx::infra
