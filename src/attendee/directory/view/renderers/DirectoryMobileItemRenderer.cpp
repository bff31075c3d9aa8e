#include "attendee/directory/view/renderers/DirectoryMobileItemRenderer.h"

#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Palette.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QPainter>

namespace vx::attendee::directory {

namespace ui = platform::ui;
using personalMap::HierarchyEntryNode;

namespace {

DirectoryRowStyle baseStyle()
{
    DirectoryRowStyle st;
    st.font = ui::scaledFont(13);
    st.iconFont = ui::scaledFont(11, QFont::Bold);
    st.text = ui::toolkitPalette().text;
    st.icon = infra::attendeePalette().directoryRowIcon;
    st.live = infra::attendeePalette().liveRowMark;
    st.rollOver = ui::toolkitPalette().rowHover;
    st.selected = ui::toolkitPalette().rowSelected;
    st.separator = ui::toolkitPalette().rowSeparator;
    st.height = ui::scaled(32);
    st.toggleWidth = ui::scaled(18);
    st.iconWidth = ui::scaled(20);
    st.badgeWidth = ui::scaled(40);
    st.padding = ui::scaled(4);
    return st;
}

DirectoryMobileItemRenderer::Content contentWith(const std::shared_ptr<HierarchyEntryNode>& node,
                                                 const infra::FlatTreeArrayList& list,
                                                 const std::shared_ptr<nowLive::NowLiveAttendeeProxyI>& live,
                                                 const DirectoryRowStyle& st, bool phone)
{
    using Row = DirectoryMobileItemRenderer;
    Row::Content c;
    const auto& entry = *node->entry();
    c.indent = qMax(0, list.getItemDepth(node) * st.indentStep - st.indentOffset);
    if (!node->children().isEmpty())
        c.toggle = list.isItemOpen(node) ? Row::Toggle::Open : Row::Toggle::Closed;
    c.name = entry.name ? entry.name->displayName : QString();
    c.icon = Row::decideIcon(entry, phone);
    if (phone && !DirectoryMobilePhoneItemRenderer::rootLocationPK.isEmpty()
        && DirectoryMobilePhoneItemRenderer::rootLocationPK == entry.entryPK)
        c.icon = Row::Icon::Home;
    else if (live && live->isDefaultLocation(entry.entryPK, entry.locationType, entry.nodeId))
        c.icon = Row::Icon::Home;
    if (live) {
        c.badgeSpace = live->isBoothByType(entry.locationType) || live->isWebcastByType(entry.locationType);
        c.live = c.badgeSpace && live->isLocationLive(entry.nodeId, entry.entryPK, entry.locationType);
    }
    return c;
}

} // namespace

const DirectoryRowStyle& DirectoryRowStyle::tablet()
{
    static const DirectoryRowStyle style = [] {
        DirectoryRowStyle st = baseStyle();
        st.indentStep = 12; // the root, at depth 1, sits 12 in
        return st;
    }();
    return style;
}

const DirectoryRowStyle& DirectoryRowStyle::phone()
{
    static const DirectoryRowStyle style = [] {
        DirectoryRowStyle st = baseStyle();
        st.indentStep = 20; // the root at 0, its children at 20
        st.indentOffset = 20;
        st.rollOver = QColor();
        st.selected = infra::attendeePalette().directoryRowSelected;
        st.height = ui::scaled(44);
        return st;
    }();
    return style;
}

DirectoryMobileItemRenderer::Icon DirectoryMobileItemRenderer::decideIcon(
    const flashproxy::venuestructure::HierarchyEntryFDTO& entry, bool phone)
{
    const QString& type = entry.locationType;
    if (type == QLatin1String("BOOTH"))
        return Icon::Booth;
    if (type == QLatin1String("COURSE"))
        return phone ? Icon::None : Icon::Course;
    if (type == QLatin1String("LOUNGE"))
        return Icon::Lounge;
    for (const char* webcast :
         {"LIVE_WEBCAST", "EXTERNAL_WEBCAST", "ON_DEMAND_WEBCAST", "K31_EXTERNAL_WEBCAST", "MODERATED_CHAT"}) {
        if (type == QLatin1String(webcast))
            return Icon::Webcast;
    }
    if (type == QLatin1String("RESOURCE_CENTER"))
        return Icon::ResourceCenter;
    return Icon::None;
}

DirectoryMobileItemRenderer::Content DirectoryMobileItemRenderer::contentFor(
    const std::shared_ptr<HierarchyEntryNode>& node, const infra::FlatTreeArrayList& list)
{
    return contentWith(node, list, repository.lock(), DirectoryRowStyle::tablet(), false);
}

DirectoryMobileItemRenderer::Content DirectoryMobilePhoneItemRenderer::contentFor(
    const std::shared_ptr<HierarchyEntryNode>& node, const infra::FlatTreeArrayList& list)
{
    return contentWith(node, list, repository.lock(), DirectoryRowStyle::phone(), true);
}

DirectoryMobileItemRenderer::DirectoryMobileItemRenderer(infra::FlatTreeArrayList* list,
                                                         const DirectoryRowStyle& style)
    : _list(list), _st(style)
{
}

DirectoryMobileItemRenderer::Content DirectoryMobileItemRenderer::content(
    const std::shared_ptr<HierarchyEntryNode>& node) const
{
    return contentFor(node, *_list);
}

DirectoryMobileItemRenderer::Content DirectoryMobilePhoneItemRenderer::content(
    const std::shared_ptr<HierarchyEntryNode>& node) const
{
    return contentFor(node, *_list);
}

QRect DirectoryMobileItemRenderer::toggleRect(const QRect& row, const Content& c) const
{
    if (c.toggle == Toggle::None)
        return {};
    return QRect(row.left() + _st.padding + c.indent, row.top(), _st.toggleWidth, row.height());
}

void DirectoryMobileItemRenderer::paint(QPainter& painter, const ui::ItemState& state, const QModelIndex& index) const
{
    const auto node = std::dynamic_pointer_cast<HierarchyEntryNode>(_list->nodeAt(index.row()));
    if (!node)
        return;
    const Content c = content(node);
    const personalMap::VenueTreeRowLook look{_st.selected, _st.rollOver, _st.separator, _st.icon, _st.iconFont,
                                  _st.padding, _st.toggleWidth, _st.iconWidth};
    const int x = personalMap::paintVenueTreeRowStart(painter, state, look, c.indent, c.toggle, c.icon);
    personalMap::paintVenueTreeRowEnd(painter, state, {_st.live, _st.text, _st.font, _st.badgeWidth}, x,
                                      state.rect.right() - _st.padding, c.badgeSpace, c.live, c.name);
}

int DirectoryMobileItemRenderer::heightForWidth(const QModelIndex&, int) const
{
    return _st.height;
}

} // namespace vx::attendee::directory
