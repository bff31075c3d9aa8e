/*
 * Enters a resource or job centre and fills its module from the server's answer. enterLocation
 * sends the request that fits the pending location type, and either reply ends in complete, which
 * dresses the module, passes on sponsors and panel data, and announces the location. _initData
 * holds the accepted answer and also marks the work as done, so complete takes effect once. Apart
 * from that, the notification table keeps the window placed and opens it when the location switch
 * has ended.
 */
#include "attendee/resourceJobCenter/view/ResourceJobCenterModuleMediator.h"

#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/information/view/components/InformationPanel.h"
#include "attendee/information/view/components/InformationPanelStyle.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/mobileNotificationNames/MobileSponsorsNotificationNames.h"
#include "attendee/resourceJobCenter/view/ResourceJobCenterModule.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::resourceJobCenter {

using flashproxy::LocationTypeConstants;
using information::InformationPanelStyle;
using information::ShowInformationPanelNotificationPayload;
using platform::ui::Event;
using platform::ui::ImageView;
using Names = AttendeeNotificationNames;

ResourceJobCenterModuleMediator::~ResourceJobCenterModuleMediator() = default;

// May return null; the callers here check it before use.
ResourceJobCenterModule* ResourceJobCenterModuleMediator::resourceJobCenterModule() const
{
    return module();
}

const platform::mvc::NotificationTable<ResourceJobCenterModuleMediator>& ResourceJobCenterModuleMediator::notifications()
{
    using Self = ResourceJobCenterModuleMediator;
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::CHANGE_LOCATION_EFFECT_ENDED,
                                      [](Self& self) {
                                          // The x must be set first, because playOpenEffect reads
                                          // it once, as the target of its move.
                                          self.placeWindow();
                                          if (ResourceJobCenterModule* module = self.resourceJobCenterModule())
                                              module->playOpenEffect();
                                      })
                                  .on(Names::NETWORKING_POSITION_CHANGED, &Self::placeWindow);
    return table;
}

// Only these two location types send a request; with another type nothing is asked, so complete is
// not reached from here.
void ResourceJobCenterModuleMediator::enterLocation(flashproxy::location::LocationServiceInterface& service,
                                                    const infra::ChangeLocationPayload& pending)
{
    if (pending.locationType == LocationTypeConstants::RESOURCE_CENTER)
        service.goToResourceCenter(infra::handlerOf<flashproxy::location::GoToResourceCenterHandlerInterface>(this),
                                   pending.locationPK, pending.nodeId);
    else if (pending.locationType == LocationTypeConstants::JOB_CENTER)
        service.goToJobCenter(infra::handlerOf<flashproxy::location::GoToJobCenterHandlerInterface>(this),
                              pending.locationPK, pending.nodeId);
}

void ResourceJobCenterModuleMediator::goToResourceCenterHandleReturn(
    const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result)
{
    complete(result);
}

void ResourceJobCenterModuleMediator::goToJobCenterHandleReturn(
    const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result)
{
    complete(result);
}

// The navigation refuses a centre the attendee may not enter before its
// module loads; a refusal here leaves the kiosk window empty.
void ResourceJobCenterModuleMediator::goToResourceCenterHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>&)
{
}

// As with the resource centre, complete does not run after a refusal, so no title is set, no panel
// data is sent and LOCATION_CHANGED does not go out from here.
void ResourceJobCenterModuleMediator::goToJobCenterHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>&)
{
}

// Takes the first non-null answer that finds a module. A null answer leaves _initData unset, so a
// later one can still be accepted; once it is set, further answers are ignored. The module is
// filled first and the location announced last.
void ResourceJobCenterModuleMediator::complete(const std::shared_ptr<flashproxy::booth::BoothInitDataFDTO>& result)
{
    ResourceJobCenterModule* module = resourceJobCenterModule();
    if (!module || !result || _initData)
        return;
    _initData = result;
    const auto& details = result->locationDetails;
    // Details and name may each be missing; the title is then an empty span.
    const QString name = details && details->name ? details->name->displayName : QString();
    // The title is markup, so the name is escaped: "R&D" shows as written. The size goes in before
    // the name, so a "%1" inside a name stays plain text and is not taken for a placeholder.
    module->informationPanelWindow()->setTitle(QStringLiteral("<p><span style=\"font-size:%1px\">%2</span></p>")
                                                   .arg(infra::TitleWindowStyle::standard().markupTitleSize)
                                                   .arg(name.toHtmlEscaped()));
    const auto& design = details ? details->locationDesign : nullptr;
    infra::BackgroundSwfLoader* background = module->backgroundImageLoader();
    if (design && design->background) {
        // Hidden until the template loader reports COMPLETE, whose listener below shows it again,
        // so the background does not appear ahead of the template.
        background->hide();
        const QString address = design->background->backgroundUrl;
        // The last four characters are compared in lower case: "hall.SWF" gives ".swf" and is
        // skipped, while "hall.png" goes on to updateDesignURL. An empty address is skipped too.
        if (!address.isEmpty() && !address.right(4).toLower().endsWith(SCRIPTED_EXTENSION))
            background->setSource(updateDesignURL(address));
    }
    const auto& boothDesign = result->boothDesign;
    if (boothDesign && boothDesign->boothTemplate) {
        // A weak pointer, so that handing it over as the listener's owner does not keep the
        // mediator alive.
        const std::weak_ptr<void> owner = weak_from_this();
        // Added before setSource, so that a load which completes at once is still heard.
        module->templateLoader()->addEventListener(QString::fromLatin1(ImageView::COMPLETE), owner,
                                                   guarded([this](Event&) {
                                                       // Fetched anew when the event comes, since the
                                                       // module may have gone while the template was
                                                       // loading.
                                                       if (ResourceJobCenterModule* m = resourceJobCenterModule())
                                                           m->backgroundImageLoader()->show();
                                                   }));
        // The address is the static base, a slash and the template's path; without session
        // variables it begins at the slash.
        const auto vars = infra::sessionVariables(*facade());
        module->templateLoader()->setSource((vars ? vars->kestrovaStaticURL() : QString()) + QLatin1Char('/')
                                            + boothDesign->boothTemplate->mobileTemplateUrl);
    }
    // With no sponsors nothing is sent, so receivers of SHOW_SPONSORS do not get an empty list
    // from here.
    if (design && !design->sponsors.isEmpty())
        sendNotification(MobileSponsorsNotificationNames::SHOW_SPONSORS, design->sponsors);
    module->sponsorsWrapper()->hide();
    // Missing booth design gives an empty label list, not a null one. The last argument names this
    // module's own panel as the one to attach to.
    auto payload = std::make_shared<ShowInformationPanelNotificationPayload>(
        boothDesign ? boothDesign->labels : QList<std::shared_ptr<flashproxy::booth::BoothLabelFDTO>>{},
        result->boothResourcesConfiguration, QString(), false, false, false, QString(), module->informationPanel());
    sendNotification(information::InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL, payload);
    initDone();
    // The body is a null pointer of the payload type, so a receiver must not count on details in
    // it.
    sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
}

// Centres the kiosk in the application, then adds half the difference between module and
// application, which gives an x in the module's own coordinates, less 5. For a kiosk 600 wide, an
// application of 1000 and a module of 1200: 200 + 100 - 5 = 295. With a module of 800 the second
// term is -100 and the result 95. Each half is an integer division that drops its remainder.
int ResourceJobCenterModuleMediator::windowX(int moduleWidth, int applicationWidth)
{
    return (applicationWidth - InformationPanelStyle::standard().kiosk.width()) / 2 + (moduleWidth - applicationWidth) / 2 - 5;
}

void ResourceJobCenterModuleMediator::placeWindow()
{
    ResourceJobCenterModule* module = resourceJobCenterModule();
    if (!module)
        return;
    // window() gives the top-level widget, which is the module itself when it has no parent; both
    // widths are then equal and the second term of windowX is zero.
    const QWidget* application = module->window();
    module->setWindowX(windowX(module->width(), application ? application->width() : module->width()));
}

} // namespace vx::attendee::resourceJobCenter

namespace vx::attendee {
// The one explicit instantiation that the header's extern template declaration relies on; the
// arguments must match there and here, or the base's members would be undefined at link time.
template class LocationModuleMediator<resourceJobCenter::ResourceJobCenterModuleMediator, resourceJobCenter::ResourceJobCenterModule,
                                      infra::NotificationTableMediator<resourceJobCenter::ResourceJobCenterModuleMediator, MainApplicationProxyUsingMediator>>;
}
