#pragma once

#include "attendee/booth/view/mediators/BoothMediatorA.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

namespace vx::attendee::booth {

class BoothFullyCustomizedModule;

// The fully customised booth: asks for the booth, fills the module's fixed
// places from the answer at once (the theme loads meanwhile and nothing
// waits for it), announces the booth and hands stand and kiosk clicks to
// the shared booth handling.
class BoothFullyCustomizedModuleMediator : public BoothMediatorA,
                                           public flashproxy::location::GoToBoothHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.booth.view.mediators.BoothFullyCustomizedModuleMediator")
public:
    static inline const QString NAME =
        QStringLiteral("com.kestrova.attendee.booth.view.mediators.BoothFullyCustomizedModuleMediator");

    BoothFullyCustomizedModuleMediator(infra::EntityPK pk, BoothFullyCustomizedModule* module,
                                       QWidget* container = nullptr, bool isPopup = false);
    ~BoothFullyCustomizedModuleMediator() override;

    static std::shared_ptr<BoothFullyCustomizedModuleMediator> create(const infra::EntityPK& pk, QWidget* container,
                                                                      bool isPopup, const std::any& data = {});
    static std::shared_ptr<BoothFullyCustomizedModuleMediator>
    createUsingComponent(const infra::EntityPK& pk, BoothFullyCustomizedModule* module, QWidget* container = nullptr,
                         bool isPopup = false, const std::any& data = {});

    BoothFullyCustomizedModule* boothModule() const;

    void goToBoothHandleReturn(const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result) override;
    void goToBoothHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

    void execute(const platform::mvc::Notification& notification) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { wire(); }
    void setupUnprivileged() override { wire(); }
    void setGreetingJumbotronAndVirtualHost() override;
    void setRepStatus() override;

private:
    void wire();
    bool _asked = false;
};

} // namespace vx::attendee::booth
