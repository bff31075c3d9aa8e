#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/booth/view/mediators/BoothLocationModuleMediator.h"

namespace vx::attendee::booth {

class BoothFullyCustomizedModule;

// The fully customised booth: asks for the booth, fills the module's fixed
// places from the answer at once (the theme loads meanwhile and nothing
// waits for it), announces the booth and hands stand and kiosk clicks to
// the shared booth handling.
class BoothFullyCustomizedModuleMediator
    : public BoothLocationModuleMediator<BoothFullyCustomizedModuleMediator, BoothFullyCustomizedModule> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::BOOTH_FULLY_CUSTOMIZED_MODULE_MEDIATOR)
public:
    static inline const QString& NAME = AttendeeMediatorNames::BOOTH_FULLY_CUSTOMIZED_MODULE_MEDIATOR;

    using BoothLocationModuleMediator::BoothLocationModuleMediator;
    ~BoothFullyCustomizedModuleMediator() override;

    BoothFullyCustomizedModule* boothModule() const;

    void goToBoothHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

protected:
    void boothAnswered(BoothFullyCustomizedModule* module, const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result) override;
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
