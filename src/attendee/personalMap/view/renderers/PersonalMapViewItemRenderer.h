#pragma once

#include "attendee/personalMap/view/renderers/VenueTreeRow.h"

namespace vx::attendee::personalMap {

class PersonalMapRepositoryI;

// What the rows read besides their node, handed to them by the mediator
// through the view; neither is owned.
struct PersonalMapRowSources {
    std::weak_ptr<nowLive::NowLiveAttendeeProxyI> live;
    // The visited marks.
    std::weak_ptr<const PersonalMapRepositoryI> visits;
};

// A row of the personal map: indentation by depth, a disclosure toggle for a node with children,
// the type icon (the home icon for the venue's default location), the name, the live badge's
// space for booths and webcasts, and the visited check mark, which keeps its space when hidden.
class PersonalMapViewItemRenderer : public VenueTreeRowRenderer<PersonalMapRowStyle> {
public:
    using Icon = VenueTreeIcon;
    using Toggle = VenueTreeToggle;
    struct Content : VenueTreeContent {
        bool visited = false;
    };
    static Icon iconForType(const QString& locationType);

    PersonalMapViewItemRenderer(infra::FlatTreeArrayList* list, PersonalMapRowSources sources,
                                const PersonalMapRowStyle& style = PersonalMapRowStyle::standard());
    // Read from the sources at each drawing.
    Content content(const std::shared_ptr<HierarchyEntryNode>& node) const;
    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;

private:
    PersonalMapRowSources _sources;
};

} // namespace vx::attendee::personalMap
