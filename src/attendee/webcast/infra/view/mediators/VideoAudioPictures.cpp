/*
 * Swaps the video for still pictures while the webcast is heard rather than watched, working on
 * the container of the mediator that owns it. An image id leads to a request answered to that
 * mediator, which hands the record to show. Separately, a media type decides whether an alert
 * panel or the player is visible.
 */
#include "attendee/webcast/infra/view/mediators/VideoAudioPictures.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/infra/view/mediators/VideoContainerMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "player/PlayerI.h"
#include "proxy/flashproxy/features/webcastimageholder/pub/WebcastImageRecords.h"
#include "proxy/flashproxy/features/webcastimageholder/pub/WebcastImageServiceInterface.h"

namespace vx::attendee::webcast {

using Names = KestrovaWebcastNotificationNames;
using infra::InfraModelProxiesNames;

void VideoAudioPictures::choose(double imageId)
{
    auto* container = _owner._container;
    if (imageId == _lastWebcastImageId || !container)
        return;
    // Stored before the request goes out, so a repeated id neither asks again nor resets the
    // picture: 7, 7, 0 gives one request, then one reset. Without a container the id is not stored
    // and still counts as new later.
    _lastWebcastImageId = imageId;
    if (imageId == 0) {
        container->setAudioImage(QString());
        return;
    }
    if (const auto images = _owner.facade()->retrieveProxyAs<flashproxy::webcastimageholder::WebcastImageServiceInterface>(
            InfraModelProxiesNames::WEBCAST_IMAGE_SERVICE_PROXY))
        images->getWebcastImage(
            infra::handlerOf<flashproxy::webcastimageholder::GetWebcastImageHandlerInterface>(&_owner), imageId);
}

void VideoAudioPictures::show(const std::shared_ptr<flashproxy::webcastimageholder::WebcastImageFDTO>& image)
{
    if (auto* container = _owner.liveContainer(); image && container)
        container->setAudioImage(_owner.addStaticUrl(image->imageUrl));
}

void VideoAudioPictures::changeAlerts(const QString& mediaType)
{
    auto* container = _owner._container;
    if (!container)
        return;
    const bool microphone = mediaType == QLatin1String("AUDIO");
    const bool phone = mediaType == QLatin1String("PHONE") || mediaType == QLatin1String("RES_PHONE");
    container->microphoneAlert()->setVisible(microphone);
    container->phoneAlert()->setVisible(phone);
    // With no player, or one that is not a widget, the cast gives null and only the alerts change.
    // A type such as "VIDEO" sets neither flag, so both alerts hide and the player shows.
    if (auto* view = dynamic_cast<QWidget*>(container->player()))
        view->setVisible(!microphone && !phone);
    _owner.sendNotification(Names::CALCULATE_VIDEO_VISIBILITY);
}

} // namespace vx::attendee::webcast
