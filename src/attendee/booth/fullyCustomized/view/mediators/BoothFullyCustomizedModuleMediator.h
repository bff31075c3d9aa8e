#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/booth/view/mediators/BoothMediatorA.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

namespace vx::attendee::booth {

class BoothFullyCustomizedModule;

// The fully customised booth: asks for the booth, fills the module's fixed
// places from the answer at once (the theme loads meanwhile and nothing
// waits for it), announces the booth and hands stand and kiosk clicks to
// the shared booth handling.
class BoothFullyCustomizedModuleMediator
    : public LocationModuleMediator<BoothFullyCustomizedModuleMediator, BoothFullyCustomizedModule, BoothMediatorA>,
      public flashproxy::location::GoToBoothHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::BOOTH_FULLY_CUSTOMIZED_MODULE_MEDIATOR)
public:
    static inline const QString& NAME = AttendeeMediatorNames::BOOTH_FULLY_CUSTOMIZED_MODULE_MEDIATOR;

    using LocationModuleMediator::LocationModuleMediator;
    ~BoothFullyCustomizedModuleMediator() override;

    BoothFullyCustomizedModule* boothModule() const;

    void goToBoothHandleReturn(const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result) override;
    void goToBoothHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

protected:
    void enterLocation(flashproxy::location::LocationServiceInterface& service,
                       const infra::ChangeLocationPayload& pending) override;
    void setupPrivileged() override { wire(); }
    void setupUnprivileged() override { wire(); }
    void setGreetingJumbotronAndVirtualHost() override;
    void setRepStatus() override;
    void playIntro() override;

private:
    void wire();
};

} // namespace vx::attendee::booth

namespace vx::attendee {
extern template class LocationModuleMediator<booth::BoothFullyCustomizedModuleMediator, booth::BoothFullyCustomizedModule, booth::BoothMediatorA>;
}
