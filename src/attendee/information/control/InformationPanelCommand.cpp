/*
 * Prepares the kiosk when a location starts and then answers the kiosk's own notifications. Each
 * notification enters through execute, and one shared table picks the method by name. A start-up
 * binds the kiosk's names to this same class and registers the content proxies, so later requests
 * to attach, show an item or ask for information come back through the same table. The two popup
 * requests share one path: check the item, build a payload for the current location, add the
 * mediator, title and data, then create the popup. The methods keep no state in the command
 * between notifications.
 */
#include "attendee/information/control/InformationPanelCommand.h"

#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/view/BoothParts.h"
#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/control/payloads/ShowInformationPanelNotificationPayload.h"
#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/information/view/components/InformationPanel.h"
#include "attendee/information/view/mediators/InformationPanelItemDisplayMediator.h"
#include "attendee/information/view/mediators/InformationPanelMediator.h"
#include "attendee/information/view/mediators/RequestForProposalMediator.h"
#include "attendee/information/view/wrappers/BoothInformationPanelWrapper.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/resourceJobCenter/ResourceJobCenterNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/booth/impl/BoothServiceProxy.h"
#include "proxy/flashproxy/features/boothadvancedfeatures/impl/BoothAdvancedFeaturesServiceProxy.h"
#include "proxy/flashproxy/features/files/impl/FileServiceProxy.h"
#include "proxy/flashproxy/features/job/impl/JobServiceProxy.h"
#include "proxy/flashproxy/features/partner/impl/PartnerServiceProxy.h"
#include "proxy/flashproxy/features/product/impl/ProductServiceProxy.h"
#include "proxy/flashproxy/features/video/impl/VideoServiceProxy.h"
#include "proxy/flashproxy/features/weblinks/impl/WebLinksServiceProxy.h"

namespace vx::attendee::information {

using Names = InformationPanelNotificationNames;
using infra::InfraModelProxiesNames;
using infra::caption;

namespace {

using ItemPayload = std::shared_ptr<ShowInformationPanelItemNotificationPayload>;

// The item the request shows; none when it holds no item.
ItemPayload itemOf(const ItemPayload& item)
{
    // A null request and a request with a null item both come back as null, so a caller tests once
    // and may then read item->item freely.
    return item && item->item ? item : nullptr;
}

// A popup in the item's container, keyed by the location the attendee is in.
std::shared_ptr<infra::PopupNotificationPayload> popupFor(const platform::mvc::Facade& facade,
                                                          const ShowInformationPanelItemNotificationPayload& item)
{
    // Without a main application proxy the popup is still built, with an empty location key.
    const auto main =
        facade.retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // Mediator class, title and data are left unset here; showItem and showRequest must fill them
    // before createPopup.
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->container = item.parentContainer;
    payload->pk = infra::EntityPK(main ? main->locationPK() : QString());
    return payload;
}

} // namespace

const QStringList& InformationPanelCommand::startUpNotifications()
{
    // The third name is written out as text, so the compiler can't catch a mismatch: if its
    // sender's name changes, this entry must change too, or that start-up falls through the table
    // unanswered.
    static const QStringList names{
        booth::BoothNotificationNames::START_UP_BOOTH,
        resourceJobCenter::ResourceJobCenterNotificationNames::START_UP,
        QStringLiteral("start_up_com.kestrova.attendee.searchContent.SearchContentAttendeeNotificationNames"),
    };
    return names;
}

// This command answers its own cases only: the registration passes and the
// locations' other notifications do nothing.
const platform::mvc::NotificationTable<InformationPanelCommand>& InformationPanelCommand::notifications()
{
    using Self = InformationPanelCommand;
    // Built on the first call and shared by all instances. It holds member pointers and no object,
    // which is why execute passes *this at dispatch.
    static const auto table = [] {
        platform::mvc::NotificationTable<Self> t;
        // The start-up entries come from the list itself, so a name added to startUpNotifications
        // reaches startUp with no further change here.
        for (const QString& name : startUpNotifications())
            t.on(name, &Self::startUp);
        t.on(Names::ATTACH_INFORMATION_PANEL, &Self::attach)
            .on(Names::SHOW_INFORMATION_PANEL_ITEM, &Self::showItem)
            .on(Names::SHOW_REQUEST_FOR_PROPOSAL, &Self::showRequest)
            .on(Names::SHOW_REQUEST_FOR_PROPOSAL_DONE, &Self::requestDone);
        return t;
    }();
    return table;
}

void InformationPanelCommand::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

// Can run many times in a session, once per location start, so each step first checks for what is
// already there.
void InformationPanelCommand::startUp()
{
    auto& f = *facade();
    // Bound once for the session, each name by itself: a later start-up, or
    // names bound earlier at the application's start, never meet the
    // facade's refusal.
    if (!f.hasCommand(Names::ATTACH_INFORMATION_PANEL))
        f.registerCommand(Names::ATTACH_INFORMATION_PANEL, platform::mvc::CommandClass::of<InformationPanelCommand>());
    // This helper leaves ATTACH_INFORMATION_PANEL out, hence the separate binding above: a caller
    // that runs the helper alone gets the popups but no kiosk attachment.
    bindItemAndRequest(f);
    // A proxy already registered under one of these names stays in place, so a second location's
    // start-up goes on with the same instances.
    registerProxyWhenAbsent<flashproxy::files::FileServiceProxy>(InfraModelProxiesNames::FILES_PROXY);
    registerProxyWhenAbsent<flashproxy::video::VideoServiceProxy>(InfraModelProxiesNames::VIDEO_PROXY);
    registerProxyWhenAbsent<flashproxy::product::ProductServiceProxy>(InfraModelProxiesNames::PRODUCTS_PROXY);
    registerProxyWhenAbsent<flashproxy::boothadvancedfeatures::BoothAdvancedFeaturesServiceProxy>(
        InfraModelProxiesNames::BOOTH_ADVANCED_FEATURES_PROXY);
    registerProxyWhenAbsent<flashproxy::job::JobServiceProxy>(InfraModelProxiesNames::JOBS_PROXY);
    registerProxyWhenAbsent<flashproxy::booth::BoothServiceProxy>(InfraModelProxiesNames::BOOTH_PROXY);
    registerProxyWhenAbsent<flashproxy::partner::PartnerServiceProxy>(InfraModelProxiesNames::PARTNERS_PROXY);
    registerProxyWhenAbsent<flashproxy::weblinks::WebLinksServiceProxy>(InfraModelProxiesNames::WEBLINKS_PROXY);
}

void InformationPanelCommand::bindItemAndRequest(platform::mvc::Facade& facade)
{
    const auto self = platform::mvc::CommandClass::of<InformationPanelCommand>();
    // Each name is tested separately so that a partly bound set is completed: with
    // SHOW_INFORMATION_PANEL_ITEM already bound, the two request names are still registered.
    for (const QString& name : QStringList{Names::SHOW_INFORMATION_PANEL_ITEM, Names::SHOW_REQUEST_FOR_PROPOSAL,
                                           Names::SHOW_REQUEST_FOR_PROPOSAL_DONE})
        if (!facade.hasCommand(name))
            facade.registerCommand(name, self);
}

void InformationPanelCommand::attach(const std::shared_ptr<ShowInformationPanelNotificationPayload>& payload)
{
    // The instance is a QPointer, which turns null when its panel is destroyed; a request that
    // arrives after that does nothing.
    if (!payload || !payload->instance)
        return;
    // The kiosk's mediator is keyed by this command's globalPK, unlike the popups, which take the
    // main proxy's location key. The whole payload goes along with the panel.
    InformationPanelMediator::createUsingComponent(infra::EntityPK(globalPK()), payload->instance, nullptr, false,
                                                   payload);
}

void InformationPanelCommand::showItem(const ItemPayload& request)
{
    const auto item = itemOf(request);
    if (!item)
        return;
    const auto payload = popupFor(*facade(), *item);
    payload->mediatorClass = infra::MediatorClass::of<InformationPanelItemDisplayMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::INFORMATION_PANEL_ITEM_DISPLAY_MEDIATOR;
    // The exhibitor's title is plain text: escaped inside markup, so that the
    // window neither renders nor mangles what it holds.
    payload->title = QStringLiteral("<span>%1</span>").arg(item->item->title.toHtmlEscaped());
    // The item mediator receives the whole request, container included, while showRequest hands
    // over the inner item alone. The two mediators therefore expect different types in data.
    payload->data = item;
    createPopup(payload);
}

void InformationPanelCommand::showRequest(const ItemPayload& request)
{
    const auto item = itemOf(request);
    if (!item)
        return;
    const auto payload = popupFor(*facade(), *item);
    // In the item popup's view: the request closes with the item popup.
    payload->mediatorClass = infra::MediatorClass::of<RequestForProposalMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::REQUEST_FOR_PROPOSAL_MEDIATOR;
    payload->title = caption("booth.rfp.window.title", "Request Information");
    payload->data = item->item;
    createPopup(payload);
}

// Only shows the message; it closes neither the request popup nor the item popup.
void InformationPanelCommand::requestDone()
{
    createInfoWindow(caption("attendee.booth.information.panel.product.request.done",
                             "Your request was submitted successfully"));
}

void registerInformation(platform::mvc::ClientContext& context)
{
    // The booths find the command by its qualified name and hold the kiosk in this holder.
    context.get<FeatureCommands>().declare(platform::mvc::CommandClass::of<InformationPanelCommand>());
    // Makes a new holder on each call and keeps no pointer to it, so its lifetime rests with the
    // parent or the caller.
    context.get<booth::BoothParts>().setKioskHolders(
        [](QWidget* parent) -> booth::InformationPanelWrapperI* { return new BoothInformationPanelWrapper(parent); });
}

} // namespace vx::attendee::information
