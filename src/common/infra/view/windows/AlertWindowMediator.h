#pragma once

#include "common/infra/view/popup/BaseMediator.h"

namespace vx::infra {

class AlertWindow;

// The mediator of an alert or information window.
class AlertWindowMediator : public BaseMediator {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.view.windows.AlertWindowMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    AlertWindowMediator(EntityPK pk, AlertWindow* view, QWidget* container, bool isPopup,
                        std::shared_ptr<AlertWindowNotificationPayload> data);

    // data: std::shared_ptr<AlertWindowNotificationPayload>.
    static std::shared_ptr<AlertWindowMediator> create(const EntityPK& pk, QWidget* container = nullptr,
                                                       bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<AlertWindowMediator> createUsingComponent(const EntityPK& pk, AlertWindow* view,
                                                                     QWidget* container = nullptr,
                                                                     bool isPopup = false, const std::any& data = {});

    AlertWindow* alertWindow() const;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    std::shared_ptr<AlertWindowNotificationPayload> _data;
};

} // namespace vx::infra
