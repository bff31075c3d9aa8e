#pragma once

#include "common/infra/view/popup/PopupCommand.h"

namespace vx::mobile {

// The tablet popup command: popups go into the tablet title window, alert-like
// windows get the alert look, dominant windows their fixed size and place,
// full windows 95 % of the application, and confirmations never show the
// contract/enlarge toggle.
class AttendeePopupCommand : public infra::PopupCommand {
    VX_QUALIFIED_CLASS("com.kestrova.mobile.attendee.AttendeePopupCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;

protected:
    platform::mvc::CommandClass ownClass() const override;
    std::shared_ptr<infra::DefaultWindowEffectsI> defaultWindowEffects() const override;
    infra::BaseTitleWindowI* generateTitleWindow() override;
    void addContentToTitleWindow(infra::BaseTitleWindowI* window, QWidget* view) override;
    void addAdditionalOverrides(const std::shared_ptr<infra::PopupNotificationPayload>& payload,
                                const std::shared_ptr<infra::PopableMediatorI>& mediator,
                                infra::BaseTitleWindowI* window, QWidget* view) override;
    void removeCloseEffectFromWindow(infra::PopupNotificationPayload& payload) override;

private:
    // Set for the one notification this object handles.
    bool _isAlertWindow = false;
    bool _isConfirmation = false;
};

} // namespace vx::mobile
