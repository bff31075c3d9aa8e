/*
 * Brings a venue tree popup up in two stages and keeps it current. The venue and the subclass's
 * second answer may arrive in either order; each handler ticks its own task on one check list, and
 * the handler that finds both ticked runs the build. The build wraps the venue in nodes, opens
 * them in a flat list and hands that list to the subclass. A null flat list marks the time before
 * the build, when redraws do nothing. A person's selection goes out as a change-location
 * notification.
 */
#include "attendee/personalMap/view/mediators/VenueTreeMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/personalMap/view/mediators/VisibleFeature.h"
#include "attendee/personalMap/view/renderers/HierarchyEntryNode.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/TreeList.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::personalMap {

using infra::InfraModelProxiesNames;

VenueTreeMediator::VenueTreeMediator(infra::EntityPK pk, const QString& name, QWidget* view, QWidget* container,
                                     bool isPopup, QString secondTask)
    : BaseMediator(std::move(pk), name, view, container, isPopup), _secondTask(std::move(secondTask))
{
}

infra::CheckList& VenueTreeMediator::checkList()
{
    // Filled at first use and not reset afterwards, so a handler that runs before askForVenue()
    // still finds both tasks waiting, and asking again keeps the ticks already made.
    if (!_checkList) {
        _checkList.emplace();
        _checkList->addTask(GET_TREE_TASK);
        _checkList->addTask(_secondTask);
    }
    return *_checkList;
}

void VenueTreeMediator::askForVenue()
{
    checkList();
    // The stub is fetched by its name at each use.
    if (const auto venue = facade()->retrieveProxyAs<flashproxy::venuestructure::VenueStructureServiceInterface>(
            InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
        venue->getVenueStructure(infra::handlerOf<flashproxy::venuestructure::GetVenueStructureHandlerInterface>(this));
}

void VenueTreeMediator::getVenueStructureHandleReturn(
    const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& result)
{
    // Stored before the tick, since the build started below reads _tree. A null answer ticks the
    // task too; build() then stops at its check.
    _tree = result;
    checkList().checkTask(GET_TREE_TASK);
    if (checkList().areAllTasksChecked())
        build();
}

void VenueTreeMediator::secondTaskDone()
{
    checkList().checkTask(_secondTask);
    if (checkList().areAllTasksChecked())
        build();
}

void VenueTreeMediator::build()
{
    // With both tasks ticked, a repeated answer calls here again; isBuilt() stops it from making a
    // second list and a second registration.
    if (!view() || !_tree || isBuilt())
        return;
    _root = std::make_shared<HierarchyEntryNode>(_tree);
    // The venue root is the first row, wrapped under an unnamed parent; every node shows open.
    _flatList = new infra::FlatTreeArrayList(_root, QStringLiteral("nodeId"), true, view());
    // Opened before present(), so the subclass receives the list already expanded.
    HierarchyEntryNode::openAll(*_flatList, _root);
    present(_flatList);
    built();
    setVisibleFeature(true);
    initDone();
}

void VenueTreeMediator::redrawLocation(const QString& locationPK)
{
    if (_flatList)
        HierarchyEntryNode::redrawLocation(*_flatList, _root, locationPK);
}

void VenueTreeMediator::liveLocationChanged(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    if (!_flatList)
        return;
    // A null message, or a record of another type, gives null here and redraws nothing.
    const auto live =
        message ? std::dynamic_pointer_cast<flashproxy::exhibition::LiveLocationFDTO>(message->flashDTO.record()) : nullptr;
    if (live && live->locationLink)
        redrawLocation(live->locationLink->locationPK);
}

void VenueTreeMediator::moveOnSelection()
{
    infra::TreeList* list = treeList();
    if (!list)
        return;
    list->addEventListener(QString::fromLatin1(platform::ui::List::CHANGE), list, guarded([this](platform::ui::Event& e) {
                               // Only a person's choice moves the attendee, not a selection
                               // the view moved when its row folded away.
                               if (!static_cast<platform::ui::ListEvent&>(e).byUser)
                                   return;
                               // Asked for again when the event comes; an empty selection or a
                               // node of another kind gives null and sends nothing.
                               infra::TreeList* tree = treeList();
                               const auto node =
                                   tree ? std::dynamic_pointer_cast<HierarchyEntryNode>(tree->selectedItem()) : nullptr;
                               if (!node)
                                   return;
                               const auto& entry = *node->entry();
                               auto payload = std::make_shared<infra::ChangeLocationPayload>(
                                   entry.entryPK, entry.locationType, entry.nodeId);
                               payload->activityId = -1;
                               sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, payload);
                           }));
}

void VenueTreeMediator::setVisibleFeature(bool registered)
{
    // Qualified because this method hides the free function of the same name. The subclass must
    // still be able to give its key and feature name during onRemove(), which also comes through
    // here.
    personalMap::setVisibleFeature(this, *facade(), registered, visibleEntityPK(), visibleFeature());
}

void VenueTreeMediator::onRemove()
{
    // Also when the popup was never built.
    setVisibleFeature(false);
    BaseMediator::onRemove();
}

} // namespace vx::attendee::personalMap
