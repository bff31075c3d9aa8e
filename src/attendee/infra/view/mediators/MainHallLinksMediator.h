#pragma once

#include "attendee/infra/view/mediators/MainApplicationProxyUsingMediator.h"
#include "proxy/flashproxy/features/files/pub/handlers/FileServiceInterfaceHandlers.h"
#include "proxy/flashproxy/features/location/pub/handlers/LocationServiceInterfaceHandlers.h"

#include <memory>

namespace vx::flashproxy {
struct AccessNotAllowedException;
struct LinkFDTO;
} // namespace vx::flashproxy
namespace vx::infra {
struct ChangeLocationPayload;
}

namespace vx::attendee {

// What the tablet and phone main halls do alike: they ask for their hall, answer a refusal, and follow a pressed hall link. An outside address
// opens in the browser, a location is asked for, a video is shown, and a
// resource's file is asked for (through the file cache where there is one)
// and its link handed to the files command when it comes back.
class MainHallLinksMediator : public MainApplicationProxyUsingMediator,
                              public flashproxy::files::ViewFileHandlerInterface,
                              public flashproxy::location::GoToMainHallHandlerInterface {
public:
    using MainApplicationProxyUsingMediator::MainApplicationProxyUsingMediator;

    void viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& result) override;
    // The alert; on tablets the switch ends instead of waiting for an arrival
    // that will not come, on phones the switch's shade goes.
    void goToMainHallHandleAccessNotAllowedException(
        const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception) override;

protected:
    // Asks for the main hall; false when there is no location service to ask.
    bool askForHall(const infra::ChangeLocationPayload& hall);
    // Follows the link; a location link asks for the change given. True: a
    // location was asked for.
    bool followLink(const flashproxy::LinkFDTO& link, const std::shared_ptr<infra::ChangeLocationPayload>& change);
};

} // namespace vx::attendee
