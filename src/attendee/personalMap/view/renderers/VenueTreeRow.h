#pragma once

#include "attendee/personalMap/view/renderers/HierarchyEntryNode.h"
#include "attendee/personalMap/view/renderers/VenueTreeRowStyle.h"
#include "platform/ui/List.h"

#include <QAbstractItemView>
#include <QRect>
#include <memory>

class QPainter;

namespace vx::attendee::nowLive {
class NowLiveAttendeeProxyI;
}

namespace vx::attendee::personalMap {

// What a row of a venue tree (personal map, directory) shows at its start.
enum class VenueTreeIcon { None, Home, Booth, Course, Lounge, Webcast, ResourceCenter };
enum class VenueTreeToggle { None, Open, Closed };

// What every venue tree row shows of its node.
struct VenueTreeContent {
    int indent = 0;
    QString name;
    VenueTreeToggle toggle = VenueTreeToggle::None;
    VenueTreeIcon icon = VenueTreeIcon::None;
    bool badgeSpace = false; // booths and webcasts keep the live badge's room
    bool live = false;
};

// The type icon of a location type; none for a type without one.
VenueTreeIcon venueTreeIconForType(const QString& locationType);

// The node's name, its toggle when it has children, the type icon given
// (home for the venue's default location) and, from the now-live model when
// there is one, the badge's room and whether the location is live.
VenueTreeContent venueTreeContent(const std::shared_ptr<HierarchyEntryNode>& node, const infra::FlatTreeArrayList& list,
                                  int indent, VenueTreeIcon icon, const nowLive::NowLiveAttendeeProxyI* live);

// The base of the venue tree rows: the flat list they draw, their look
// (a VenueTreeRowStyle), one height for every row and the toggle's place,
// which the views test presses against.
template <typename Style>
class VenueTreeRowRenderer : public platform::ui::ItemRenderer {
public:
    int heightForWidth(const QModelIndex&, int) const override { return _st.height; }

    // The toggle's area in a row of the given rectangle, for the row's depth; empty without a toggle.
    QRect toggleRect(const QRect& row, const VenueTreeContent& content) const
    {
        if (content.toggle == VenueTreeToggle::None)
            return {};
        return QRect(row.left() + _st.padding + content.indent, row.top(), _st.toggleWidth, row.height());
    }

    // A press at `at` on a row's toggle opens or folds the row's node in
    // `list` and is taken: true, no selection and no move follow. `contentOf`
    // gives a node's content as its row draws it.
    template <typename ContentOf>
    bool toggleOnPress(const QAbstractItemView& view, infra::FlatTreeArrayList& list, QPoint at,
                       ContentOf contentOf) const
    {
        const QModelIndex index = view.indexAt(at);
        const auto node = index.isValid() ? std::dynamic_pointer_cast<HierarchyEntryNode>(list.nodeAt(index.row()))
                                          : nullptr;
        if (!node)
            return false;
        const VenueTreeContent content = contentOf(node);
        if (!toggleRect(view.visualRect(index), content).contains(at))
            return false;
        if (content.toggle == VenueTreeToggle::Open)
            list.closeItem(node);
        else
            list.openItem(node);
        return true;
    }

protected:
    VenueTreeRowRenderer(infra::FlatTreeArrayList* list, const Style& style) : _list(list), _st(style) {}

    // The entry node of the list's row; null for another kind of node.
    std::shared_ptr<HierarchyEntryNode> nodeAt(const QModelIndex& index) const
    {
        return std::dynamic_pointer_cast<HierarchyEntryNode>(_list->nodeAt(index.row()));
    }

    infra::FlatTreeArrayList* _list;
    Style _st;
};

// Paints one of the tree's pictures ("home", "disclosure_open", "visited"...)
// in the tint, a square of that side centred in the box.
void paintVenueTreeGlyph(QPainter& painter, const QRect& box, int side, const platform::ui::Icon& picture, const QColor& tint);

// Paints a row's background, separator, disclosure toggle and type icon; a
// leaf takes no space for the toggle, a row without an icon none for it.
// Returns where the name starts.
int paintVenueTreeRowStart(QPainter& painter, const platform::ui::ItemState& state, const VenueTreeRowStyle& look,
                           int indent, VenueTreeToggle toggle, VenueTreeIcon icon);

// Paints the live badge (room for it only when badgeSpace) right-aligned before
// `right` and the name, elided, from `x` to what is left.
void paintVenueTreeRowEnd(QPainter& painter, const platform::ui::ItemState& state, const VenueTreeRowStyle& look,
                          int x, int right, bool badgeSpace, bool live, const QString& name);

} // namespace vx::attendee::personalMap
