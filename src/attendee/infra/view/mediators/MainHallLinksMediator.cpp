/*
 * Carries out what a main hall screen asks for and handles the answers that come back later. Both
 * the hall request and the request for a resource's file pass this mediator as the handler, so
 * their results arrive in the two Handle methods rather than as return values. The other link
 * types are finished at once by sending a notification.
 */
#include "attendee/infra/view/mediators/MainHallLinksMediator.h"

#include "attendee/files/FilesNotificationNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "attendee/infra/model/FileViewing.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/files/pub/FileServiceInterface.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee {

using flashproxy::LinkTypeConstants;
using Names = AttendeeNotificationNames;

// True means only that the request was handed to the service, not that the hall was entered; a
// refusal still arrives later through goToMainHallHandleAccessNotAllowedException. The service is
// looked up on each call, so one registered after an earlier false is found the next time.
bool MainHallLinksMediator::askForHall(const infra::ChangeLocationPayload& hall)
{
    const auto service = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
        infra::InfraModelProxiesNames::LOCATION_PROXY);
    if (!service)
        return false;
    service->goToMainHall(infra::handlerOf<flashproxy::location::GoToMainHallHandlerInterface>(this),
                          hall.locationPK, hall.nodeId);
    return true;
}

void MainHallLinksMediator::goToMainHallHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception)
{
    sendNotification(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, exception);
    if (platform::runtime::RunningDevice::isPhone())
        sendNotification(Names::PHONE_HIDE_BACKGROUND_SHADOW);
    else
        sendNotification(Names::LOCATION_ERROR);
}

// Only the LOCATION branch returns true, so a video, a file or a browser link leaves the caller
// with false although something was sent. The change is forwarded as given, without a null check.
// A RESOURCE link with no fileDTO matches no branch: nothing is sent and the result is false.
bool MainHallLinksMediator::followLink(const flashproxy::LinkFDTO& link,
                                       const std::shared_ptr<infra::ChangeLocationPayload>& change)
{
    if (link.linkType == LinkTypeConstants::EXTERNAL) {
        sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, link.fullUrl);
    } else if (link.linkType == LinkTypeConstants::LOCATION) {
        sendNotification(Names::CHANGE_LOCATION, change);
        return true;
    } else if (link.linkType == LinkTypeConstants::VIDEO) {
        // The main attendee command plays it in the video popup or opens it outside.
        auto payload = std::make_shared<ShowVideoItemNotificationPayload>();
        payload->video = link.videoDTO;
        sendNotification(Names::SHOW_VIDEO_ITEM, payload);
    } else if (link.linkType == LinkTypeConstants::RESOURCE && link.fileDTO) {
        attendee::viewFile(*facade(), infra::handlerOf<flashproxy::files::ViewFileHandlerInterface>(this),
                           link.fileDTO->id, link.fileDTO->holderPK);
    }
    return false;
}

// Second half of the RESOURCE branch of followLink; a null result ends the request without a
// notification.
void MainHallLinksMediator::viewFileHandleReturn(const std::shared_ptr<flashproxy::LinkFDTO>& result)
{
    // The files command decides where the link leads: a location of this
    // event, another event (after asking), or the browser.
    if (result)
        sendNotification(files::FilesNotificationNames::VIEW_FILE, result);
}

} // namespace vx::attendee
