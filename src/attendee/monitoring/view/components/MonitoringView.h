#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

#include <QColor>
#include <QFont>
#include <memory>

namespace vx::platform::ui {
class Label;
}
namespace vx::infra {
class TreeList;
class FlatTreeArrayList;
}

namespace vx::attendee::monitoring {

class MonitoringItemRenderer;
struct MonitoringRowSources;

struct MonitoringViewStyle {
    QFont title;
    QFont number;
    QColor text;
    QColor link; // the total of visitors while it opens the visitor list
    int headerHeight = 0;
    int spacing = 0;
    QSize size;  // the popup's content

    static const MonitoringViewStyle& standard();
};

// The monitoring popup's content: a header with the two totals and the map
// link over the venue tree. The groups dispatch CLICK when tapped.
class MonitoringView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static constexpr const char* CLICK = "click";

    explicit MonitoringView(QWidget* parent = nullptr, const MonitoringViewStyle& style = MonitoringViewStyle::standard());
    ~MonitoringView() override;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }

    infra::TreeList* tree() const { return _tree; }
    // The tree's data, or none before the list is built.
    infra::FlatTreeArrayList* flatList() const;
    // Shows the list with its rows, which read the sources.
    void setFlatList(infra::FlatTreeArrayList* list, const MonitoringRowSources& sources);
    // The rows' renderer, or none before the list is built.
    const std::shared_ptr<MonitoringItemRenderer>& renderer() const { return _renderer; }

    platform::ui::Component* totalVisitorsGroup() const { return _totalVisitorsGroup; }
    platform::ui::Label* totalVisitorsTitle() const { return _totalVisitorsTitle; }
    platform::ui::Label* totalVisitors() const { return _totalVisitors; }
    platform::ui::Label* totalStakeHolders() const { return _totalStakeHolders; }
    platform::ui::Component* showOnMapGroup() const { return _showOnMapGroup; }
    platform::ui::Label* showOnMapLabel() const { return _showOnMapLabel; }

    // The total of visitors drawn as a link (bold, link colour, hand cursor) or as plain text.
    void setTotalVisitorsIsLink(bool link);
    bool totalVisitorsIsLink() const { return _totalIsLink; }

    QSize sizeHint() const override { return _st.size; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const MonitoringViewStyle _st;
    platform::ui::Component* _totalVisitorsGroup;
    platform::ui::Label* _totalVisitorsTitle;
    platform::ui::Label* _totalVisitors;
    platform::ui::Label* _totalStakeHoldersTitle;
    platform::ui::Label* _totalStakeHolders;
    platform::ui::Component* _showOnMapGroup;
    platform::ui::Label* _showOnMapIcon;
    platform::ui::Label* _showOnMapLabel;
    infra::TreeList* _tree;
    std::shared_ptr<MonitoringItemRenderer> _renderer;
    bool _totalIsLink = false;
};

} // namespace vx::attendee::monitoring
