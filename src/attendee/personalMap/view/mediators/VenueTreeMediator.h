#pragma once

#include "common/infra/model/CheckList.h"
#include "common/infra/view/components/FlatTreeArrayList.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "proxy/flashproxy/features/helper/pub/handlers/FlashClientConnectionInterfaceHandlers.h"
#include "proxy/flashproxy/features/venuestructure/pub/handlers/VenueStructureServiceInterfaceHandlers.h"

#include <optional>
#include <memory>

namespace vx::flashproxy {
struct ServerMessage;
}

namespace vx::infra {
class TreeList;
}

namespace vx::attendee::personalMap {

// The common part of the popups that show the whole venue as an open tree
// (the personal map, monitoring): the venue asked with a second answer of
// the subclass's, the build once both have come in either order, the
// visible feature registered with the build and unregistered on removal
// (built or not), a live change redrawing every row of its location, and a
// selection change moving the attendee there.
class VenueTreeMediator : public infra::BaseMediator,
                          public flashproxy::venuestructure::GetVenueStructureHandlerInterface,
                          public flashproxy::helper::RegisterVisibleFeatureHandlerInterface,
                          public flashproxy::helper::UnregisterVisibleFeatureHandlerInterface {
public:
    static inline const QString GET_TREE_TASK = QStringLiteral("GET_TREE_TASK");

    VenueTreeMediator(infra::EntityPK pk, const QString& name, QWidget* view, QWidget* container, bool isPopup,
                      QString secondTask);

    bool isBuilt() const { return _flatList != nullptr; }

    void getVenueStructureHandleReturn(
        const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& result) override;
    void registerVisibleFeatureHandleReturn() override {}
    void unregisterVisibleFeatureHandleReturn() override {}
    void onRemove() override;

protected:
    // Asks for the venue; the subclass asks for its own answer beside it.
    void askForVenue();
    // The subclass's answer has come.
    void secondTaskDone();
    // Has the list redraw every row of the location and the rows above them (once built).
    void redrawLocation(const QString& locationPK);
    // For AddLiveLocation and RemoveLiveLocation: the model has taken the change already.
    void liveLocationChanged(const std::shared_ptr<flashproxy::ServerMessage>& message);
    // Listens to the tree's selection: a change moves the attendee to the selected location.
    void moveOnSelection();

    virtual infra::TreeList* treeList() const = 0;
    // Sets the rows' repositories and gives the tree its rows and data.
    virtual void present(infra::FlatTreeArrayList* list) = 0;
    // After the build, before initDone.
    virtual void built() {}
    // The entity key and feature name of the visible feature.
    virtual QString visibleEntityPK() const = 0;
    virtual QString visibleFeature() const = 0;

    const std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO>& tree() const { return _tree; }
    infra::FlatTreeArrayList* flatList() const { return _flatList; }
    const infra::TreeNodePtr& root() const { return _root; }

private:
    infra::CheckList& checkList();
    void build();
    void setVisibleFeature(bool registered);

    QString _secondTask;
    std::optional<infra::CheckList> _checkList;
    std::shared_ptr<flashproxy::venuestructure::HierarchyEntryFDTO> _tree;
    infra::FlatTreeArrayList* _flatList = nullptr;
    infra::TreeNodePtr _root;
};

} // namespace vx::attendee::personalMap
