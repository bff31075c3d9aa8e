/*
 * Takes a hall visit from the server request to the usable screen and turns clicks there into
 * further location changes. enterLocation sets up the picture listeners and asks the service; the
 * reply then chooses the media wall, which finishes at once, or the hall form, which waits for its
 * picture if it has one. _initData makes the reply count once, and _isComplete keeps loader events
 * from ending the switch a second time. listen has to run after the state is chosen, because it
 * picks its listeners by that state.
 */
#include "attendee/exhibition/view/mediators/ExhibitionHallModuleMediator.h"

#include "attendee/exhibition/ExhibitionHallNotificationNames.h"
#include "attendee/exhibition/view/ExhibitionHallModule.h"
#include "attendee/exhibition/view/adapters/ExhibitionAdapter.h"
#include "attendee/exhibition/view/components/BoothStrip.h"
#include "attendee/exhibition/view/components/ExhibitorsList.h"
#include "attendee/exhibition/view/renderers/BoothThumbItemRenderer.h"
#include "attendee/exhibition/view/renderers/ExhibitionNavigationItemRenderer.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/mobileNotificationNames/MobileSponsorsNotificationNames.h"
#include "attendee/infra/view/components/MediaWallComponent.h"
#include "attendee/infra/view/renderers/SearchResultRows.h"
#include "attendee/infra/view/templates/TemplateLayer.h"
#include "attendee/infra/view/templates/XMLTemplateLoader.h"
#include "attendee/mainhall/view/events/LocationButtonData.h"
#include "attendee/mainhall/view/events/LocationClickedEvent.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "common/infra/view/popup/AttendeeNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::exhibition {

using flashproxy::LocationTypeConstants;
using mainhall::LocationButtonData;
using mainhall::LocationClickedEvent;
using platform::ui::Event;
using platform::ui::ImageView;
using Names = AttendeeNotificationNames;

ExhibitionHallModuleMediator::~ExhibitionHallModuleMediator() = default;

const platform::mvc::NotificationTable<ExhibitionHallModuleMediator>& ExhibitionHallModuleMediator::notifications()
{
    using Self = ExhibitionHallModuleMediator;
    // Built on the first call and shared by all instances; it holds member pointers, not an
    // instance.
    static const auto table =
        platform::mvc::NotificationTable<Self>().on(Names::NETWORKING_POSITION_CHANGED, &Self::networkingMoved);
    return table;
}

void ExhibitionHallModuleMediator::enterLocation(flashproxy::location::LocationServiceInterface& service,
                                                 const infra::ChangeLocationPayload& pending)
{
    ExhibitionHallModule* hall = module();
    // The listeners get a weak reference, which does not keep the mediator alive. They are in
    // place before the request, because the reply is what starts the picture's loading.
    const std::weak_ptr<void> owner = weak_from_this();
    infra::SmartMovieClipLoader* holder = hall->templateLoader();
    holder->addEventListener(QString::fromLatin1(ImageView::COMPLETE), owner,
                             guarded([this](Event&) { templateComplete(); }));
    holder->addEventListener(QString::fromLatin1(ImageView::IO_ERROR), owner,
                             guarded([this](Event&) { templateFailed(); }));
    service.goToExhibitionHall(infra::handlerOf<flashproxy::location::GoToExhibitionHallHandlerInterface>(this),
                               pending.locationPK, pending.nodeId);
}

// Joins the session's static base and the path with a slash; without session variables the result
// is just the slash and the path.
QString ExhibitionHallModuleMediator::staticAddress(const QString& path) const
{
    const auto vars = infra::sessionVariables(*facade());
    return (vars ? vars->kestrovaStaticURL() : QString()) + QLatin1Char('/') + path;
}

void ExhibitionHallModuleMediator::goToExhibitionHallHandleReturn(
    const std::shared_ptr<flashproxy::location::ExhibitionHallInitDataFDTO>& result)
{
    // Drops a reply that comes after the module is gone, an empty one, and any after the first. An
    // empty reply leaves _initData unset, so a later one can still be taken.
    ExhibitionHallModule* hall = module();
    if (!hall || !result || _initData)
        return;
    _initData = result;
    const auto& details = result->locationDetails;
    hall->setTitle(details && details->name ? details->name->displayName : QString());
    // NaN equals no number, so a hall without a template fails both comparisons below and gets the
    // hall form.
    const double templateId = result->hallTemplate ? result->hallTemplate->templateId : qQNaN();
    // The media wall is announced before its sponsors, the hall form after.
    if (templateId == MEDIA_WALL_TEMPLATE || templateId == MEDIA_WALL_THREE_COLUMNS_TEMPLATE) {
        showMediaWall();
        sendShowSponsors();
    } else {
        sendShowSponsors();
        showHallForm();
    }
    // Never shown: the sponsors are the frame's strip's.
    hall->sponsors()->hide();
}

void ExhibitionHallModuleMediator::showMediaWall()
{
    ExhibitionHallModule* hall = module();
    // Set before the picture is requested, because templateComplete and templateFailed read it to
    // leave the wall alone.
    _isMediaWall = true;
    hall->setCurrentState(ExhibitionHallModule::MEDIA_WALL);
    MediaWallComponent* wall = hall->mediaWall();
    // Read without a null check: the caller comes here only when the template's id matched one of
    // the two wall ids.
    const double templateId = _initData->hallTemplate->templateId;
    // Both before the tiles: two rows of four, or of three.
    if (templateId == MEDIA_WALL_THREE_COLUMNS_TEMPLATE)
        wall->setIsThreeColumns(true);
    wall->setRowsAmount(2);
    // Done before the loop, which hands each link's boothLogo to its tile.
    completeLogos(_initData->hallLinks, [this](const QString& a) { return addStaticUrl(a); });
    _wallItems.clear();
    for (const auto& link : _initData->hallLinks) {
        // Null links get no tile, so the wall can hold fewer items than hallLinks.
        if (!link)
            continue;
        // The tile carries the booth's key and node id, which the click listener reads back to
        // make the visit. A link without a slogan gets an empty label.
        _wallItems << std::make_shared<const LocationButtonData>(link->slogan ? link->slogan->displayName : QString(),
                                                                 link->boothPK, link->nodeId, QString(), nullptr,
                                                                 link->boothLogo);
    }
    wall->setDataProvider(MediaWallComponent::Items(_wallItems.cbegin(), _wallItems.cend()));
    // The wall's greeting button plays nothing in a hall.
    wall->playGreetingBtn()->setVisible(false);
    // The wall does not wait for this picture. The switch is announced as done right below, and a
    // picture that fails later changes nothing.
    loadTemplate();
    _isComplete = true;
    sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    hall->backgroundImageLoader()->show();
    initDone();
}

void ExhibitionHallModuleMediator::showHallForm()
{
    ExhibitionHallModule* hall = module();
    completeLogos(_initData->hallLinks, [this](const QString& a) { return addStaticUrl(a); });
    hall->setCurrentState(ExhibitionHallModule::EXHIBITION_HALL);
    const auto& hallTemplate = _initData->hallTemplate;
    // With a picture the form is finished by templateComplete, or given up by templateFailed;
    // until then LOCATION_CHANGED is not sent.
    if (hallTemplate && !hallTemplate->mobileTemplateUrl.isEmpty()) {
        loadTemplate();
        return;
    }
    // Without a picture to wait for the hall shows at once over its background.
    finishHallForm();
}

void ExhibitionHallModuleMediator::loadTemplate()
{
    const auto& hallTemplate = _initData->hallTemplate;
    // The media wall calls this without looking at the address, so an empty one has to be harmless
    // here.
    if (!hallTemplate || hallTemplate->mobileTemplateUrl.isEmpty())
        return;
    // A static setting rather than one of this loader, so it is made directly before the source it
    // is meant for.
    XMLTemplateLoader::setNewLocationType(LocationTypeConstants::EXHIBITION_HALL);
    module()->templateLoader()->setSource(staticAddress(hallTemplate->mobileTemplateUrl));
}

void ExhibitionHallModuleMediator::templateComplete()
{
    ExhibitionHallModule* hall = module();
    if (!hall || !_initData)
        return;
    // Comes before the check below, so the background also appears for a media wall, whose switch
    // is already complete by then.
    hall->backgroundImageLoader()->show();
    if (_isMediaWall || _isComplete)
        return;
    // The clip is taken only now that loading has finished. Content that is not a TemplateLayer
    // makes the cast null, and the adapter is then built over null.
    _adapter = std::make_unique<ExhibitionAdapter>(qobject_cast<TemplateLayer*>(hall->templateLoader()->movieClip()));
    if (const auto& branding = _initData->branding)
        _adapter->setBrandingColors(branding->primaryColor, branding->secondaryColor);
    finishHallForm();
}

void ExhibitionHallModuleMediator::templateFailed()
{
    // The hall form waits for its picture: without one the switch ends as failed.
    if (_isMediaWall || _isComplete)
        return;
    // Set before the notification, so that anything it triggers already finds the switch ended.
    _isComplete = true;
    sendNotification(Names::LOCATION_ERROR);
}

// Reached from showHallForm when there is no picture and from templateComplete when there is one.
// Both come after _initData is set, and _isComplete lets only the first call through.
void ExhibitionHallModuleMediator::finishHallForm()
{
    ExhibitionHallModule* hall = module();
    if (_isComplete)
        return;
    _isComplete = true;
    hall->backgroundImageLoader()->show();
    const StaticUrl staticUrl = [this](const QString& a) { return addStaticUrl(a); };
    hall->exhibitorsList()->setRows(exhibitorRows(_initData->hallLinks, staticUrl));
    // Null links are left out, so each thumbnail has an entry behind it.
    HallLinks strip;
    for (const auto& link : _initData->hallLinks)
        if (link)
            strip << link;
    hall->boothsList()->setDataProvider(strip);
    // The sponsors' room is taken off under the same test by which sendShowSponsors announces
    // them, so the window shrinks only when sponsors were announced.
    const int height = infra::attendee::DOMINANT_WINDOW_HEIGHT
                       - (hasSponsors() ? ExhibitionHallStyle::standard().sponsorsRoom : 0);
    hall->exhibitorsListSponsorsGroup()->setVisible(true);
    hall->showExhibitorsWindow(height);
    hall->titleGroup()->hide();
    // The payload is a typed null pointer: receivers get the expected type with nothing in it.
    sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    initDone();
}

// Each step passes a missing object on as null, so a gap anywhere between the reply and the design
// counts as no sponsors.
bool ExhibitionHallModuleMediator::hasSponsors() const
{
    const auto& details = _initData ? _initData->locationDetails : nullptr;
    const auto& design = details ? details->locationDesign : nullptr;
    return design && !design->sponsors.isEmpty();
}

void ExhibitionHallModuleMediator::sendShowSponsors()
{
    // This check also covers the chain of pointers followed below, none of which is tested again.
    if (!hasSponsors())
        return;
    sendNotification(MobileSponsorsNotificationNames::SHOW_SPONSORS,
                     _initData->locationDetails->locationDesign->sponsors);
}

void ExhibitionHallModuleMediator::listen()
{
    ExhibitionHallModule* hall = module();
    // Repeated calls do nothing, which keeps a click from being handled twice. The state read
    // below is therefore looked at once, and a later change of state would not change the
    // listeners.
    if (!hall || _listening)
        return;
    _listening = true;
    const std::weak_ptr<void> owner = weak_from_this();
    if (hall->currentState() == ExhibitionHallModule::EXHIBITION_HALL) {
        hall->boothsList()->addEventListener(BoothThumbItemRenderer::VISIT_BOOTH_EVENT, owner,
                                             guarded([this](Event& event) {
                                                 // The event ends here because the visit goes on as a
                                                 // notification; otherwise the module's ancestors
                                                 // would see it too.
                                                 event.stopPropagation();
                                                 // The listener sits on the strip while the event
                                                 // comes from a thumbnail inside it, so the target
                                                 // tells which booth was meant. Another kind of
                                                 // target gives null and is ignored.
                                                 auto* thumb = qobject_cast<BoothThumbItemRenderer*>(event.target());
                                                 if (thumb && thumb->data())
                                                     visit(thumb->data()->boothPK, thumb->data()->nodeId);
                                             }));
        hall->exhibitorsList()->addEventListener(BasicBoothItemRenderer::VISIT_EVENT, owner,
                                                 guarded([this](Event& event) {
                                                     event.stopPropagation();
                                                     auto* row = qobject_cast<BasicBoothItemRenderer*>(event.target());
                                                     // Rows hold their record under a general type, so it
                                                     // is cast back; a record of another type or without
                                                     // a booth leads to no visit.
                                                     const auto record =
                                                         row ? std::dynamic_pointer_cast<BasicBoothData>(row->listData())
                                                             : nullptr;
                                                     if (record && record->booth)
                                                         visit(record->booth->boothPK, record->booth->nodeId);
                                                 }));
    } else {
        // Listens on the module itself, which the tiles' clicks reach by bubbling. A click without
        // button data is swallowed without a visit.
        hall->addEventListener(LocationClickedEvent::LOCATION_CLICKED, owner, guarded([this](Event& event) {
                                   event.stopPropagation();
                                   auto* clicked = dynamic_cast<LocationClickedEvent*>(&event);
                                   if (clicked && clicked->locationButtonData)
                                       visit(clicked->locationButtonData->locationPK,
                                             clicked->locationButtonData->nodeId);
                               }));
    }
    // Registered in both states. The links are read at the moment of the click, and before the
    // reply has come a click does nothing.
    hall->exhibitorsListChevron()->addEventListener(QString::fromLatin1(ExhibitorsChevron::CLICK), owner,
                                                    guarded([this](Event&) {
                                                        if (_initData)
                                                            sendNotification(
                                                                ExhibitionHallNotificationNames::SHOW_EXHIBITORS_LIST,
                                                                std::make_shared<ExhibitorsListData>(
                                                                    ExhibitorsListData{_initData->hallLinks}));
                                                    }));
}

// The common end of thumbnail, row and wall tile clicks, so all three ask for a booth in the same
// way.
void ExhibitionHallModuleMediator::visit(const QString& boothPK, double nodeId)
{
    sendNotification(Names::CHANGE_LOCATION, boothVisit(boothPK, nodeId));
}

void ExhibitionHallModuleMediator::goToExhibitionHallHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception)
{
    // A refusal after the switch has ended is ignored. Otherwise the flag set below also keeps
    // templateFailed from sending LOCATION_ERROR again.
    if (_isComplete)
        return;
    _isComplete = true;
    sendNotification(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, exception);
    sendNotification(Names::LOCATION_ERROR);
}

void ExhibitionHallModuleMediator::networkingMoved()
{
    ExhibitionHallModule* hall = module();
    // Only the beehive reacts; a horizontal strip keeps its page and scroll.
    if (!hall || hall->boothsList()->layout()->isHorizontal())
        return;
    hall->boothsList_creationCompleteHandler();
    hall->boothsList()->invalidateLayout();
    hall->navigationButtonsList()->setSelectedIndex(0);
    // Called directly, so the page change is handled even when index 0 was already selected.
    hall->navigationButtonsList_changeHandler();
}

} // namespace vx::attendee::exhibition

namespace vx::attendee {
// Generates the base template's members in this source file. The program may hold only one such
// definition for these arguments, and it has to stand in a namespace that encloses the template,
// hence the separate block.
template class LocationModuleMediator<exhibition::ExhibitionHallModuleMediator, exhibition::ExhibitionHallModule,
                                      infra::NotificationTableMediator<exhibition::ExhibitionHallModuleMediator, MainApplicationProxyUsingMediator>>;
}
