#pragma once

#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/OpenPopUpFailed.h"
#include "common/infra/view/popup/PopupMediator.h"

namespace vx::infra {

// The mediator of the popup-blocked window: "Open" opens the address in a
// new outside browser window and closes the popup.
class OpenPopupFailedMediator
    : public PopupMediator<OpenPopupFailedMediator, OpenPopUpFailed, OpenPopupBlockerDialogPayload> {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::OPEN_POPUP_FAILED)
public:
    using PopupMediator::PopupMediator;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    void openClicked();
};

} // namespace vx::infra
