#pragma once

#include "attendee/personalMap/view/renderers/VenueTreeRow.h"

namespace vx::attendee::personalMap {

class PersonalMapRepositoryI;

// A row of the personal map: indentation by depth, a disclosure toggle for a node with children,
// the type icon (the home icon for the venue's default location), the name, the live badge's
// space for booths and webcasts, and the visited check mark, which keeps its space when hidden.
class PersonalMapViewItemRenderer : public VenueTreeRowRenderer<PersonalMapRowStyle> {
public:
    // Set by the mediator when it builds the list; read at each drawing.
    static inline std::weak_ptr<nowLive::NowLiveAttendeeProxyI> nowLiveRepository;
    static inline const PersonalMapRepositoryI* personalMapRepository = nullptr;

    using Icon = VenueTreeIcon;
    using Toggle = VenueTreeToggle;
    struct Content : VenueTreeContent {
        bool visited = false;
    };
    static Content contentFor(const std::shared_ptr<HierarchyEntryNode>& node, const infra::FlatTreeArrayList& list);
    static Icon iconForType(const QString& locationType);

    PersonalMapViewItemRenderer(infra::FlatTreeArrayList* list,
                                const PersonalMapRowStyle& style = PersonalMapRowStyle::standard());
    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;
};

} // namespace vx::attendee::personalMap
