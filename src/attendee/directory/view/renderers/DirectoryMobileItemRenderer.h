#pragma once

#include "attendee/directory/view/renderers/DirectoryRowStyle.h"
#include "attendee/personalMap/view/renderers/VenueTreeRow.h"

namespace vx::attendee::directory {

// A row of the directory's venue tree on tablets: indentation by depth, a
// disclosure toggle on a node with children, the type icon (home for the
// venue's default location), the name and the live badge's space for booths
// and webcasts. The row reads the now-live model at each drawing.
class DirectoryMobileItemRenderer : public personalMap::VenueTreeRowRenderer<DirectoryRowStyle> {
public:
    // Set by the mediator before the list gets its data.
    static inline std::weak_ptr<nowLive::NowLiveAttendeeProxyI> repository;

    using Icon = personalMap::VenueTreeIcon;
    using Toggle = personalMap::VenueTreeToggle;
    using Content = personalMap::VenueTreeContent;
    static Content contentFor(const std::shared_ptr<personalMap::HierarchyEntryNode>& node,
                              const infra::FlatTreeArrayList& list);
    static Icon decideIcon(const flashproxy::venuestructure::HierarchyEntryFDTO& entry, bool phone);

    explicit DirectoryMobileItemRenderer(infra::FlatTreeArrayList* list,
                                         const DirectoryRowStyle& style = DirectoryRowStyle::tablet());
    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;

    virtual Content content(const std::shared_ptr<personalMap::HierarchyEntryNode>& node) const;
};

// The phone row: a deeper indentation starting at 0 for the root, no course
// icon, the home icon also on the root when the venue's default location is
// not supported on phones, and no roll-over.
class DirectoryMobilePhoneItemRenderer : public DirectoryMobileItemRenderer {
public:
    static inline std::weak_ptr<nowLive::NowLiveAttendeeProxyI> repository;
    // Set only when the venue's default location is not supported on phones.
    static inline QString rootLocationPK;

    static Content contentFor(const std::shared_ptr<personalMap::HierarchyEntryNode>& node,
                              const infra::FlatTreeArrayList& list);

    explicit DirectoryMobilePhoneItemRenderer(infra::FlatTreeArrayList* list,
                                              const DirectoryRowStyle& style = DirectoryRowStyle::phone())
        : DirectoryMobileItemRenderer(list, style)
    {
    }
    Content content(const std::shared_ptr<personalMap::HierarchyEntryNode>& node) const override;
};

} // namespace vx::attendee::directory
