#pragma once

#include "attendee/personalMap/view/renderers/HierarchyEntryNode.h"
#include "common/infra/view/components/FlatTreeArrayList.h"
#include "platform/ui/List.h"

#include <QColor>
#include <QFont>

#include <memory>

namespace vx::flashproxy::venuestructure {
struct HierarchyEntryFDTO;
}
namespace vx::attendee::nowLive {
class NowLiveAttendeeProxyI;
}

namespace vx::attendee::monitoring {

class MonitoringRepositoryI;

// What the rows read besides their node, handed to them by the mediator
// through the view; neither is owned.
struct MonitoringRowSources {
    std::weak_ptr<nowLive::NowLiveAttendeeProxyI> live;
    // The visitor and stakeholder counts.
    std::weak_ptr<const MonitoringRepositoryI> counts;
};

using personalMap::HierarchyEntryNode;

struct MonitoringRowStyle {
    QFont font;
    QFont countFont;
    QColor text;
    QColor live;       // the live badge
    QColor hover;      // the hover background
    QColor selected;
    int height = 0;
    int indentStep = 6; // per level of depth, not scaled
    int countWidth = 0; // each count column, at the right
    int padding = 0;

    static const MonitoringRowStyle& standard();
};

// A row of the monitoring tree: indentation by depth, the location's name, a live badge while
// it is live, and its visitor and stakeholder counts as whole numbers ("0" when not listed).
class MonitoringItemRenderer : public platform::ui::ItemRenderer {
public:
    struct Content {
        int indent = 0;
        QString name;
        bool live = false;
        QString visitorsCount = QStringLiteral("0");
        QString stakeHoldersCount = QStringLiteral("0");
    };
    MonitoringItemRenderer(infra::FlatTreeArrayList* list, MonitoringRowSources sources,
                           const MonitoringRowStyle& style = MonitoringRowStyle::standard());
    // Read from the sources at each drawing.
    Content content(const HierarchyEntryNode& node, int depth) const;
    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;
    int heightForWidth(const QModelIndex& index, int width) const override;

private:
    infra::FlatTreeArrayList* _list;
    MonitoringRowSources _sources;
    MonitoringRowStyle _st;
};

} // namespace vx::attendee::monitoring
