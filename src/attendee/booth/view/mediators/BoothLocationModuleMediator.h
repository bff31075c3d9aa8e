#pragma once

#include "attendee/booth/view/mediators/BoothMediatorA.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

namespace vx::attendee::booth {

// The booth's location modules, the template booth and the fully customised
// one: each goes in by asking for its booth and takes the first answer
// (boothAnswered); a later answer, or one without a module, is passed over.
template <typename Self, typename Module>
class BoothLocationModuleMediator : public LocationModuleMediator<Self, Module, BoothMediatorA>,
                                    public flashproxy::location::GoToBoothHandlerInterface {
public:
    using LocationModuleMediator<Self, Module, BoothMediatorA>::LocationModuleMediator;

    void goToBoothHandleReturn(const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result) final
    {
        if (!this->module() || !result || this->_boothInitDataFDTO)
            return;
        this->_boothInitDataFDTO = result;
        boothAnswered(this->module(), result);
    }

protected:
    void enterLocation(flashproxy::location::LocationServiceInterface& service,
                       const infra::ChangeLocationPayload& pending) final
    {
        service.goToBooth(infra::handlerOf<flashproxy::location::GoToBoothHandlerInterface>(this), pending.locationPK,
                          pending.nodeId);
    }
    // With the module there and the booth's first answer.
    virtual void boothAnswered(Module* module, const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result) = 0;
};

} // namespace vx::attendee::booth
