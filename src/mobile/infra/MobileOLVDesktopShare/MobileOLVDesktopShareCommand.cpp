/*
 * Ties the desktop-sharing viewer to the webcast through named providers on the facade.
 * registerDesktopShare() puts the command class in its slot among the webcast's sub-commands, and
 * the constructor gives the base class the start-up and unregister notification names.
 * registerCommands() then provides the mediator class and two hooks, which unregister() takes away
 * under the same names.
 */
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopShareCommand.h"

#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/infra/control/PopupPayloads.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopShareStageWebView.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharingMediator.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"

namespace vx::mobile {

using attendee::webcast::KestrovaWebcastMediatorNames;
using attendee::webcast::KestrovaWebcastNotificationNames;
using attendee::webcast::WebcastPeerHooks;

void registerDesktopShare(platform::mvc::ClientContext& context)
{
    using attendee::webcast::WebcastSubCommands;
    context.get<WebcastSubCommands>().set(WebcastSubCommands::OLVDesktopShare,
                                          platform::mvc::CommandClass::of<MobileOLVDesktopShareCommand>());
}

MobileOLVDesktopShareCommand::MobileOLVDesktopShareCommand()
    : ModuleCommand(KestrovaWebcastNotificationNames::START_UP, KestrovaWebcastNotificationNames::UNREGISTER)
{
}

void MobileOLVDesktopShareCommand::registerCommands()
{
    facade()->registerProvider(KestrovaWebcastMediatorNames::MOBILE_OLV_DESKTOP_SHARING_MEDIATOR,
                               infra::MediatorClass::of<MobileOLVDesktopSharingMediator>());
    // The hooks drive the viewer of the facade's context, which they hold
    // while the location stays.
    const std::shared_ptr<platform::mvc::ClientContext> context = facade()->sharedContext();
    facade()->registerProvider(WebcastPeerHooks::INITIALIZE_OLV_DESKTOP_SHARE,
                               WebcastPeerHooks::Hook([context](const QString& address) {
                                   // The viewer is looked up at the call, not at registration, so
                                   // its web view is first made when a hook runs. Repeating the
                                   // last loaded address does nothing.
                                   MobileOLVDesktopShareStageWebView::of(*context).initializeOLVDesktopShare(address);
                               }));
    facade()->registerProvider(WebcastPeerHooks::SET_DESKTOP_SHARE_SYNC,
                               WebcastPeerHooks::Hook([context](const QString& value) {
                                   // A time that arrives before any page is only stored;
                                   // afterwards "1500" reloads the page's address with the
                                   // fragment "ssc=1500".
                                   MobileOLVDesktopShareStageWebView::of(*context).setSync(value);
                               }));
}

void MobileOLVDesktopShareCommand::unregister()
{
    // Keep this list equal to the names in registerCommands(): a hook left registered keeps its
    // shared hold on the context.
    for (const QString& name : QStringList{KestrovaWebcastMediatorNames::MOBILE_OLV_DESKTOP_SHARING_MEDIATOR,
                                WebcastPeerHooks::INITIALIZE_OLV_DESKTOP_SHARE, WebcastPeerHooks::SET_DESKTOP_SHARE_SYNC})
        facade()->removeProvider(name);
}

} // namespace vx::mobile
