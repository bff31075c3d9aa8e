#pragma once

#include "common/infra/view/popup/BaseMediator.h"

namespace vx::infra {

class DialogWindow;

// The mediator of a dialog: each button sends its notification and closes
// the dialog; the close icon sends the payload's close notification.
class DialogWindowMediator : public BaseMediator {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.view.windows.DialogWindowMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    DialogWindowMediator(EntityPK pk, DialogWindow* view, QWidget* container, bool isPopup,
                         std::shared_ptr<DialogWindowNotificationPayload> data);

    // data: std::shared_ptr<DialogWindowNotificationPayload>.
    static std::shared_ptr<DialogWindowMediator> create(const EntityPK& pk, QWidget* container = nullptr,
                                                        bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<DialogWindowMediator> createUsingComponent(const EntityPK& pk, DialogWindow* view,
                                                                      QWidget* container = nullptr,
                                                                      bool isPopup = false, const std::any& data = {});

    DialogWindow* dialogWindow() const;

    void closePopupHandler(platform::ui::Event* event = nullptr) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    void buttonAction(platform::ui::Event& event);

    std::shared_ptr<DialogWindowNotificationPayload> _data;
};

} // namespace vx::infra
