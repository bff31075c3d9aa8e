#pragma once

#include "attendee/directory/view/renderers/DirectoryRowStyle.h"
#include "attendee/personalMap/view/renderers/VenueTreeRow.h"

namespace vx::attendee::directory {

// What the rows read besides their node, handed to them by the mediator
// through the view: the now-live model (not owned) and, on phones, the
// root's key when the venue's default location is not supported there, so
// that the root takes the home icon.
struct DirectoryRowSources {
    std::weak_ptr<nowLive::NowLiveAttendeeProxyI> live;
    QString homeRootPK;
};

// A row of the directory's venue tree on tablets: indentation by depth, a
// disclosure toggle on a node with children, the type icon (home for the
// venue's default location), the name and the live badge's space for booths
// and webcasts. The row reads the now-live model at each drawing.
class DirectoryMobileItemRenderer : public personalMap::VenueTreeRowRenderer<DirectoryRowStyle> {
public:
    using Icon = personalMap::VenueTreeIcon;
    using Toggle = personalMap::VenueTreeToggle;
    using Content = personalMap::VenueTreeContent;
    static Icon decideIcon(const flashproxy::venuestructure::HierarchyEntryFDTO& entry, bool phone);

    DirectoryMobileItemRenderer(infra::FlatTreeArrayList* list, DirectoryRowSources sources,
                                const DirectoryRowStyle& style = DirectoryRowStyle::tablet());
    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;

    virtual Content content(const std::shared_ptr<personalMap::HierarchyEntryNode>& node) const;

protected:
    DirectoryRowSources _sources;
};

// The phone row: a deeper indentation starting at 0 for the root, no course
// icon, the home icon also on the root when the venue's default location is
// not supported on phones, and no roll-over.
class DirectoryMobilePhoneItemRenderer : public DirectoryMobileItemRenderer {
public:
    DirectoryMobilePhoneItemRenderer(infra::FlatTreeArrayList* list, DirectoryRowSources sources,
                                     const DirectoryRowStyle& style = DirectoryRowStyle::phone())
        : DirectoryMobileItemRenderer(list, std::move(sources), style)
    {
    }
    Content content(const std::shared_ptr<personalMap::HierarchyEntryNode>& node) const override;
};

} // namespace vx::attendee::directory
