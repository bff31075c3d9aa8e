#pragma once

#include "common/infra/view/popup/PopupCommand.h"

namespace vx::mobile {

// The phone popup command: every popup opens full screen in the phone window
// through the phone popup manager, without effects, placement options or a
// duplicate test for alerts; a unique popup already open is not opened again.
class KestrovaAttendeePhonePopupCommand : public infra::PopupCommand {
    VX_QUALIFIED_CLASS("com.kestrova.mobile.attendee.KestrovaAttendeePhonePopupCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;

protected:
    platform::mvc::CommandClass ownClass() const override;
    void openPopup(const std::shared_ptr<infra::PopupNotificationPayload>& payload) override;
    std::shared_ptr<infra::DefaultWindowEffectsI> defaultWindowEffects() const override;
    infra::BaseTitleWindowI* generateTitleWindow() override;
    void addContentToTitleWindow(infra::BaseTitleWindowI* window, QWidget* view) override;
    void addEffectToTitleWindow(infra::BaseTitleWindowI*, const infra::PopupNotificationPayload&) override {}
    void removePopup(const std::shared_ptr<infra::PopableMediatorI>& mediator) override;

private:
    // An alert or information window, opened like any popup: every request
    // opens one.
    void openPhoneWindow(const std::shared_ptr<infra::AlertWindowNotificationPayload>& alertPayload, bool modal);
};

} // namespace vx::mobile
