#pragma once

#include "attendee/directory/view/renderers/DirectoryRowStyle.h"
#include "attendee/personalMap/view/renderers/HierarchyEntryNode.h"
#include "attendee/personalMap/view/renderers/VenueTreeRow.h"
#include "platform/ui/List.h"

#include <memory>

namespace vx::attendee::nowLive {
class NowLiveAttendeeProxyI;
}

namespace vx::attendee::directory {

// A row of the directory's venue tree on tablets: indentation by depth, a
// disclosure toggle on a node with children, the type icon (home for the
// venue's default location), the name and the live badge's space for booths
// and webcasts. The row reads the now-live model at each drawing.
class DirectoryMobileItemRenderer : public platform::ui::ItemRenderer {
public:
    // Set by the mediator before the list gets its data.
    static inline std::weak_ptr<nowLive::NowLiveAttendeeProxyI> repository;

    using Icon = personalMap::VenueTreeIcon;
    using Toggle = personalMap::VenueTreeToggle;
    struct Content {
        int indent = 0;
        QString name;
        Toggle toggle = Toggle::None;
        Icon icon = Icon::None;
        bool badgeSpace = false;
        bool live = false;
    };
    static Content contentFor(const std::shared_ptr<personalMap::HierarchyEntryNode>& node,
                              const infra::FlatTreeArrayList& list);
    static Icon decideIcon(const flashproxy::venuestructure::HierarchyEntryFDTO& entry, bool phone);

    explicit DirectoryMobileItemRenderer(infra::FlatTreeArrayList* list,
                                         const DirectoryRowStyle& style = DirectoryRowStyle::tablet());
    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;
    int heightForWidth(const QModelIndex& index, int width) const override;

    // The toggle's area in a row of the given rectangle; empty without a toggle.
    QRect toggleRect(const QRect& row, const Content& content) const;
    virtual Content content(const std::shared_ptr<personalMap::HierarchyEntryNode>& node) const;

protected:
    infra::FlatTreeArrayList* _list;
    DirectoryRowStyle _st;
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
