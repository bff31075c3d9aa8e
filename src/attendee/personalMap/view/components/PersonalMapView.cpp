/*
 * Shows the venue tree over the whole component and catches presses on the toggles before the list
 * sees them. The view starts empty; setFlatList() gives it rows and a renderer, and until then the
 * event filter lets presses through.
 */
#include "attendee/personalMap/view/components/PersonalMapView.h"

#include "attendee/personalMap/view/renderers/PersonalMapViewItemRenderer.h"
#include "common/infra/view/components/TreeList.h"

#include <QListView>
#include <QMouseEvent>

namespace vx::attendee::personalMap {

PersonalMapView::PersonalMapView(QWidget* parent) : Component(parent), _tree(new infra::TreeList(this))
{
    // A scroll area receives its mouse events on the viewport, so the filter has to sit there and
    // not on the list.
    _tree->view()->viewport()->installEventFilter(this);
    resize(sizeHint());
}

PersonalMapView::~PersonalMapView() = default;

QSize PersonalMapView::sizeHint() const
{
    return PersonalMapViewStyle::standard().size;
}

infra::FlatTreeArrayList* PersonalMapView::flatList() const
{
    return _tree->dataProvider();
}

void PersonalMapView::setFlatList(infra::FlatTreeArrayList* list, const PersonalMapRowSources& sources)
{
    _renderer = std::make_shared<PersonalMapViewItemRenderer>(list, sources);
    // The renderer goes in before the data, so that the rows find it in place when they arrive.
    _tree->setItemRenderer(_renderer);
    _tree->setDataProvider(list);
}

void PersonalMapView::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    _tree->setGeometry(rect());
}

bool PersonalMapView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _tree->view()->viewport() && event->type() == QEvent::MouseButtonPress && _renderer && flatList()) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        infra::FlatTreeArrayList& list = *flatList();
        // Returning true swallows the press, which keeps the list from selecting the row; a press
        // elsewhere goes on to the list.
        if (_renderer->toggleOnPress(*_tree->view(), list, at,
                                     [this](const auto& node) { return _renderer->content(node); }))
            return true;
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::attendee::personalMap
