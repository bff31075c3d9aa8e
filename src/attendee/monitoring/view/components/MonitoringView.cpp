/*
 * Builds and lays out the content of the monitoring popup: a header strip with two totals and a
 * map link above the venue tree. The constructor creates the child widgets with empty totals. The
 * numbers are written later through the label getters, and the rows arrive with setFlatList. The
 * two header groups report taps as CLICK events, so the view opens nothing itself. Positions are
 * computed in resizeEvent alone, from the style copied at construction.
 */
#include "attendee/monitoring/view/components/MonitoringView.h"

#include "attendee/monitoring/view/renderers/MonitoringItemRenderer.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/TreeList.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"
#include "platform/ui/style/Palette.h"

#include <QMouseEvent>

namespace vx::attendee::monitoring {

namespace ui = platform::ui;

const MonitoringViewStyle& MonitoringViewStyle::standard()
{
    // Built on the first call and kept from then on, so the fonts, colours and scaled sizes are
    // those in force at that moment.
    static const MonitoringViewStyle style = [] {
        MonitoringViewStyle st;
        st.title = ui::textRamp().body();
        st.number = ui::textRamp().callout(QFont::Bold);
        st.text = ui::toolkitPalette().text;
        st.link = infra::attendeePalette().monitoringLink;
        st.headerHeight = ui::scaled(56);
        st.spacing = ui::scaled(10);
        st.size = ui::scaled(QSize(420, 480));
        return st;
    }();
    return style;
}

namespace {

using vx::infra::caption;

// A header group: a tap on it (press and release inside) dispatches CLICK.
class TapGroup : public ui::Component {
public:
    using Component::Component;

protected:
    // Accepting the press makes Qt send the matching release to this widget too; an ignored press
    // would pass on to the parent.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        // Qt delivers the release here even when the pointer has left the group, so this test
        // drops a press that was dragged outside.
        if (rect().contains(event->position().toPoint()))
            dispatchEvent(QString::fromLatin1(MonitoringView::CLICK));
    }
};

ui::Label* label(QWidget* parent, const QString& text, const QFont& font, const QColor& color)
{
    ui::LabelStyle st = ui::LabelStyle::text(font, color);
    auto* l = new ui::Label(text, parent);
    l->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(st));
    // The labels cover their group, so mouse events have to pass through them for the group to see
    // the tap.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

// Members are initialised in the order the header declares them: _st and each group must stay
// declared before the labels that use them. Each child belongs to its Qt parent, so nothing is
// deleted by hand.
MonitoringView::MonitoringView(QWidget* parent, const MonitoringViewStyle& style)
    : Component(parent), _st(style), _totalVisitorsGroup(new TapGroup(this)),
      _totalVisitorsTitle(label(_totalVisitorsGroup, caption("attendee.monitoring.totalVisitors", "Visitors"), _st.title, _st.text)),
      _totalVisitors(label(_totalVisitorsGroup, QString(), _st.number, _st.text)),
      _totalStakeHoldersTitle(label(this, caption("attendee.monitoring.totalStakeholders", "Stakeholders"), _st.title, _st.text)),
      _totalStakeHolders(label(this, QString(), _st.number, _st.text)), _showOnMapGroup(new TapGroup(this)),
      _showOnMapIcon(label(_showOnMapGroup, QStringLiteral("\u25C9"), _st.number, _st.link)),
      _showOnMapLabel(label(_showOnMapGroup, caption("attendee.monitoring.showOnMap", "Show on map"), _st.title, _st.link)),
      _tree(new infra::TreeList(this))
{
    _showOnMapGroup->setCursor(Qt::PointingHandCursor);
    resize(_st.size);
}

MonitoringView::~MonitoringView() = default;

infra::FlatTreeArrayList* MonitoringView::flatList() const
{
    return _tree->dataProvider();
}

void MonitoringView::setFlatList(infra::FlatTreeArrayList* list, const MonitoringRowSources& sources)
{
    // The renderer looks rows up in this list through a plain pointer, so a new list needs a new
    // renderer, and the list must stay alive while its rows are drawn.
    _renderer = std::make_shared<MonitoringItemRenderer>(list, sources);
    _tree->setItemRenderer(_renderer);
    _tree->setDataProvider(list);
}

void MonitoringView::setTotalVisitorsIsLink(bool link)
{
    _totalIsLink = link;
    const QColor color = link ? _st.link : _st.text;
    // Only the title changes weight, since the number's font is bold in either state.
    QFont title = _st.title;
    title.setBold(link);
    for (auto [l, font] : {std::pair{_totalVisitorsTitle, title}, std::pair{_totalVisitors, _st.number}}) {
        ui::LabelStyle st = ui::LabelStyle::text(font, color);
        l->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(st));
    }
    if (link)
        _totalVisitorsGroup->setCursor(Qt::PointingHandCursor);
    else
        _totalVisitorsGroup->unsetCursor();
}

void MonitoringView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    const int w = width();
    // At width 420, spacing 10 and header height 56, third is 133 and half is 28: the columns
    // start at 10, 143 and 276, and the tree fills everything below 56.
    const int third = (w - 2 * _st.spacing) / 3;
    const int half = _st.headerHeight / 2;
    _totalVisitorsGroup->setGeometry(_st.spacing, 0, third, _st.headerHeight);
    _totalVisitorsTitle->setGeometry(0, 0, third, half);
    _totalVisitors->setGeometry(0, half, third, half);
    // These two labels are children of the view, so their x includes the column's offset; the
    // visitors' labels are placed relative to their group.
    _totalStakeHoldersTitle->setGeometry(_st.spacing + third, 0, third, half);
    _totalStakeHolders->setGeometry(_st.spacing + third, half, third, half);
    _showOnMapGroup->setGeometry(_st.spacing + 2 * third, 0, third, _st.headerHeight);
    _showOnMapIcon->setGeometry(0, 0, half, _st.headerHeight);
    _showOnMapLabel->setGeometry(half, 0, third - half, _st.headerHeight);
    _tree->setGeometry(0, _st.headerHeight, w, height() - _st.headerHeight);
}

} // namespace vx::attendee::monitoring
