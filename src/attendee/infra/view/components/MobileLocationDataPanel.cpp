#include "attendee/infra/view/components/MobileLocationDataPanel.h"

#include "attendee/infra/view/renderers/MobileLocationDataPanelItemRenderer.h"
#include "attendee/mainhall/view/events/LocationClickedEvent.h"
#include "platform/ui/Layout.h"
#include "platform/ui/List.h"

#include <QListView>
#include <QPainter>
#include <QStringListModel>

namespace vx::attendee {

MobileLocationDataPanel::MobileLocationDataPanel(QWidget* parent, const LocationDataPanelStyle& style)
    : Component(parent), _st(style), _model(new QStringListModel(this)), _list(new platform::ui::List(this))
{
    _list->setObjectName("list");
    _list->setModel(_model);
    _list->setItemRenderer(std::make_shared<MobileLocationDataPanelItemRenderer>(_st));
    _list->view()->setSpacing(0);
    _list->view()->setFrameShape(QFrame::NoFrame);
    _list->view()->viewport()->setAutoFillBackground(false);
    _list->addEventListener(platform::ui::List::CHANGE, this, [this](platform::ui::Event& e) {
        selectionMoved(static_cast<platform::ui::ListEvent&>(e).row);
    });
    platform::ui::Stack::column(this, {.padding = _st.padding}).fill(_list);
    setMaximumHeight(_st.maxHeight);
}

MobileLocationDataPanel::~MobileLocationDataPanel() = default;

void MobileLocationDataPanel::setDataProvider(const std::optional<Items>& items)
{
    if (!items)
        return;
    _items = *items;
    QStringList labels;
    for (const auto& item : _items)
        labels << (item ? item->label : QString());
    _model->setStringList(labels);
    updateGeometry();
}

void MobileLocationDataPanel::selectionMoved(int row)
{
    if (row < 0 || row >= _items.size())
        return;
    mainhall::LocationClickedEvent event(_items.at(row), true, true);
    dispatchEvent(event);
}

QSize MobileLocationDataPanel::sizeHint() const
{
    const int rows = static_cast<int>(_items.size());
    const int height = _st.padding.top() + _st.padding.bottom() + rows * _st.row.height();
    return {_st.padding.left() + _st.padding.right() + _st.row.width(), std::min(height, _st.maxHeight)};
}

void MobileLocationDataPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_st.background);
    painter.drawRoundedRect(rect(), _st.radius, _st.radius);
}

} // namespace vx::attendee
