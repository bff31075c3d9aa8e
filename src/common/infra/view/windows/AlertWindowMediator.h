#pragma once

#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "common/infra/view/windows/AlertWindow.h"

namespace vx::infra {

// The mediator of an alert or information window.
class AlertWindowMediator : public PopupMediator<AlertWindowMediator, AlertWindow, AlertWindowNotificationPayload> {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::ALERT_WINDOW)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    using PopupMediator::PopupMediator;
    static void prepare(AlertWindow& view, const AlertWindowNotificationPayload& payload);

    AlertWindow* alertWindow() const { return typedView(); }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

} // namespace vx::infra
