#pragma once

#include "common/infra/view/popup/BaseMediator.h"

namespace vx::infra {

class OpenPopUpFailed;

// The mediator of the popup-blocked window: "Open" opens the address in a
// new outside browser window and closes the popup.
class OpenPopupFailedMediator : public BaseMediator {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.view.popup.OpenPopupFailedMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    OpenPopupFailedMediator(EntityPK pk, OpenPopUpFailed* view, QWidget* container, bool isPopup,
                            std::shared_ptr<OpenPopupBlockerDialogPayload> data);

    // data: std::shared_ptr<OpenPopupBlockerDialogPayload>.
    static std::shared_ptr<OpenPopupFailedMediator> create(const EntityPK& pk, QWidget* container = nullptr,
                                                           bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<OpenPopupFailedMediator> createUsingComponent(const EntityPK& pk, OpenPopUpFailed* view,
                                                                         QWidget* container = nullptr,
                                                                         bool isPopup = false,
                                                                         const std::any& data = {});

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    void openClicked();

    std::shared_ptr<OpenPopupBlockerDialogPayload> _data;
};

} // namespace vx::infra
