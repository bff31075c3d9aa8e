/*
 * Watches the mouse on the tree's viewport, on top of holding the tree and its renderer. The event
 * filter examines presses only after setFlatList() has supplied a renderer and a list. A press
 * goes to the row's disclosure toggle first; if that does not take it, the filter notes whether it
 * hit the selected row, and a matching release emits selectedRowTapped().
 */
#include "attendee/directory/view/components/DirectoryViewInterface.h"

#include "attendee/directory/view/renderers/DirectoryMobileItemRenderer.h"

#include <QListView>
#include <QMouseEvent>

#include <utility>

namespace vx::attendee::directory {

using personalMap::HierarchyEntryNode;

DirectoryViewInterface::DirectoryViewInterface(QWidget* parent) : Component(parent), _tree(new infra::TreeList(this))
{
    _tree->setObjectName(QStringLiteral("tree"));
    _tree->view()->viewport()->installEventFilter(this);
}

DirectoryViewInterface::~DirectoryViewInterface() = default;

infra::FlatTreeArrayList* DirectoryViewInterface::flatList() const
{
    return _tree->dataProvider();
}

void DirectoryViewInterface::setFlatList(infra::FlatTreeArrayList* list, const DirectoryRowSources& sources)
{
    _renderer = makeRenderer(list, sources);
    _tree->setItemRenderer(_renderer);
    _tree->setDataProvider(list);
}

bool DirectoryViewInterface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _tree->view()->viewport() && event->type() == QEvent::MouseButtonPress && _renderer && flatList()) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (_renderer->toggleOnPress(*_tree->view(), *flatList(), at,
                                     [this](const auto& node) { return _renderer->content(node); }))
            return true;
        const QModelIndex index = _tree->view()->indexAt(at);
        // The filter sees the press before the list does, so selectedIndex() is still the earlier
        // choice: pressing row 5 while row 3 is selected stores -1.
        _pressedSelectedRow = index.isValid() && index.row() == _tree->selectedIndex() ? index.row() : -1;
    }
    if (watched == _tree->view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // Cleared on each release, so a stale press cannot pair with a later one.
        const int pressed = std::exchange(_pressedSelectedRow, -1);
        const QModelIndex index = _tree->view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (pressed >= 0 && index.isValid() && index.row() == pressed && pressed == _tree->selectedIndex())
            emit selectedRowTapped();
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::attendee::directory
