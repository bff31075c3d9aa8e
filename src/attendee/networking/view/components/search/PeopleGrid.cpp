/*
 * Shows a collection as pages of tiles in a list that flows sideways, with one model row standing
 * for a whole page. The model holds no data: it derives its row count from the grid's items and
 * tile layout, and the page renderer fetches the items back from the grid while painting. Painting
 * and hit testing both take their geometry from tileRect(), which works in content coordinates, so
 * each shifts by the scroll position. Mouse and wheel events are caught on the list's viewport and
 * become taps and page steps. After a change of items, size or layout, refresh() must run so that
 * the list counts and places its pages again.
 */
#include "attendee/networking/view/components/search/PeopleGrid.h"

#include "common/infra/model/CheckArrayCollection.h"
#include "platform/ui/List.h"

#include <QAbstractListModel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace vx::attendee::networking {

using namespace platform::ui;

// One row per page of tiles: the list lays pages side by side, each as wide
// as its viewport, so that it scrolls sideways by pages.
class PeopleGrid::PagesModel : public QAbstractListModel {
public:
    explicit PagesModel(PeopleGrid* grid) : QAbstractListModel(grid), _grid(grid) {}
    int rowCount(const QModelIndex& parent = {}) const override
    {
        if (parent.isValid())
            return 0;
        // At least 1, so that a layout without rows or columns does not divide by zero.
        const int size = std::max(1, _grid->_layout.pageSize());
        // Rounds up, so a partly filled page gets its row: with 10 tiles a page, 20 items give 2
        // rows, 21 give 3, and none give 0.
        return (_grid->itemCount() + size - 1) / size;
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void reset()
    {
        // Nothing changes between the two calls, as the rows are computed on demand; the reset
        // only makes the list ask for the count again.
        beginResetModel();
        endResetModel();
    }

private:
    PeopleGrid* _grid;
};

// Turns one list row into a page of tiles and leaves the drawing of each tile to the grid's tile
// renderer. Without such a renderer the page stays blank.
class PeopleGrid::PageRenderer : public ItemRenderer {
public:
    explicit PageRenderer(PeopleGrid* grid) : _grid(grid) {}
    void paint(QPainter& painter, const ItemState& state, const QModelIndex& index) const override
    {
        if (!_grid->_renderer)
            return;
        const int first = index.row() * _grid->_layout.pageSize();
        const int last = std::min(_grid->itemCount(), first + _grid->_layout.pageSize());
        for (int i = first; i < last; ++i) {
            // tileRect() counts from the start of the first page, while the painter works in the
            // viewport, hence the shift by the scroll position.
            const QRect r = _grid->tileRect(i).translated(-_grid->horizontalScrollPosition(), 0);
            if (!r.intersects(state.rect))
                continue;
            // The copy keeps the row's other state; place and selection are the tile's own, since
            // the list itself selects nothing.
            ItemState tile = state;
            tile.rect = r;
            tile.selected = i == _grid->_selected;
            _grid->_renderer->paint(painter, tile, _grid->itemAt(i), _grid->view()->viewport());
        }
    }
    int heightForWidth(const QModelIndex&, int) const override
    {
        const PeopleTileLayout& l = _grid->_layout;
        // There is one gap fewer than rows: 5 rows of 60 with gaps of 4 and a top padding of 10
        // need 10 + 300 + 16 = 326.
        return l.paddingTop + l.requestedRowCount * l.rowHeight + std::max(0, l.requestedRowCount - 1) * l.verticalGap;
    }

private:
    PeopleGrid* _grid;
};

PeopleGrid::PeopleGrid(QWidget* parent) : Component(parent), _list(new List(this)), _model(new PagesModel(this))
{
    setObjectName(QStringLiteral("list"));
    // The model reads the grid's items and layout as soon as the list asks for rows, so it is
    // attached here, when all members are constructed.
    _list->setModel(_model);
    _list->setItemRenderer(std::make_shared<PageRenderer>(this));
    QListView* v = _list->view();
    v->setFlow(QListView::LeftToRight);
    v->setWrapping(false);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setUniformItemSizes(true);
    // Mouse and wheel events arrive at the viewport, not at the list view around it, so the filter
    // has to sit there.
    v->viewport()->installEventFilter(this);
    // The bar is hidden but still holds position and range. Both signals are passed on, because a
    // new range can change what lies ahead even when the position stays the same.
    connect(v->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { dispatchEvent(SCROLL_CHANGE); });
    connect(v->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { dispatchEvent(SCROLL_CHANGE); });
}

PeopleGrid::~PeopleGrid() = default;

QListView* PeopleGrid::view() const
{
    return _list->view();
}

void PeopleGrid::setDataProvider(infra::CheckArrayCollection* items)
{
    // Without this a replaced collection would go on refreshing the grid, and setting the same one
    // twice would refresh it twice per change.
    if (_items)
        disconnect(_items, nullptr, this, nullptr);
    _items = items;
    // The index belonged to the old items. A mere change within the same collection keeps it, as
    // refresh() does not touch the selection.
    _selected = -1;
    if (_items)
        connect(_items, &infra::CheckArrayCollection::collectionChanged, this, [this] { refresh(); });
    refresh();
    setHorizontalScrollPosition(0);
}

void PeopleGrid::refresh()
{
    // Also needed after a change through tileLayout(), which hands out a plain reference and tells
    // the list nothing.
    _model->reset();
    // Laid out now, so that the scroll range is known at once.
    view()->doItemsLayout();
    view()->viewport()->update();
}

int PeopleGrid::itemCount() const
{
    // _items is a QPointer, so a collection that has been destroyed counts as empty here.
    return _items ? _items->length() : 0;
}

QVariant PeopleGrid::itemAt(int index) const
{
    // An index out of range gives the same invalid QVariant that stands for an empty tile.
    if (!_items || index < 0 || index >= _items->length())
        return {};
    return _items->getItemAt(index);
}

void PeopleGrid::setItemRenderer(std::shared_ptr<const PeopleTileRenderer> renderer)
{
    _renderer = std::move(renderer);
    view()->viewport()->update();
}

int PeopleGrid::columnWidth() const
{
    const PeopleTileLayout& l = _layout;
    // A viewport of 1000 with paddings of 10, a gap of 5 and 5 columns gives (1000 - 20 - 10) / 5
    // = 194. The remainder of the division stays unused at the right.
    const int width = view()->viewport()->width() - l.paddingLeft - l.paddingRight - 2 * l.horizontalGap;
    return std::max(1, width / std::max(1, l.requestedColumnCount));
}

QRect PeopleGrid::tileRect(int index) const
{
    const PeopleTileLayout& l = _layout;
    const int size = std::max(1, l.pageSize());
    // With 2 columns and 5 rows, index 13 lies on page 1 as tile 3 of that page, so in column 1 of
    // row 1. The collection is not consulted, so an index past the last item has a place too.
    const int page = index / size;
    const int inPage = index % size;
    const int column = inPage % std::max(1, l.requestedColumnCount);
    const int row = inPage / std::max(1, l.requestedColumnCount);
    const int pageWidth = view()->viewport()->width();
    const int cell = columnWidth();
    // The cell includes the gap to the next tile: a cell of 194 with a gap of 5 leaves a tile of
    // 189.
    const int tileWidth = std::max(1, cell - l.horizontalGap);
    const int x = page * pageWidth + l.paddingLeft + column * cell + l.horizontalGap;
    const int y = l.paddingTop + row * (l.rowHeight + l.verticalGap);
    return {x, y, tileWidth, l.rowHeight};
}

int PeopleGrid::indexAt(const QPoint& viewPoint) const
{
    // Converts to tileRect()'s coordinates: scrolled by 1000, a point at x 300 becomes 1300, which
    // is page 1 when pages are 1000 wide.
    const QPoint at = viewPoint + QPoint(horizontalScrollPosition(), 0);
    const int pageWidth = std::max(1, view()->viewport()->width());
    const int page = at.x() / pageWidth;
    const int size = _layout.pageSize();
    // Only that page's tiles are tried. A point in a gap or padding, or past the last item,
    // matches none and gives -1.
    for (int i = page * size; i < std::min(itemCount(), (page + 1) * size); ++i) {
        if (tileRect(i).contains(at))
            return i;
    }
    return -1;
}

void PeopleGrid::setSelectedIndex(int index)
{
    // Not checked against the item count; -1 clears the selection. It only repaints and dispatches
    // no event.
    _selected = index;
    view()->viewport()->update();
}

int PeopleGrid::horizontalScrollPosition() const
{
    return view()->horizontalScrollBar()->value();
}

int PeopleGrid::maxHorizontalScrollPosition() const
{
    return view()->horizontalScrollBar()->maximum();
}

void PeopleGrid::setHorizontalScrollPosition(int position)
{
    view()->horizontalScrollBar()->setValue(position);
}

void PeopleGrid::pageBack()
{
    const int pageWidth = std::max(1, view()->viewport()->width());
    // Rounds up, so that a page scrolled halfway counts as not yet reached: with pages of 1000,
    // both 1500 and 2000 go back to 1000.
    const int page = (horizontalScrollPosition() + pageWidth - 1) / pageWidth;
    setHorizontalScrollPosition(std::max(0, page - 1) * pageWidth);
}

void PeopleGrid::pageForward()
{
    const int pageWidth = std::max(1, view()->viewport()->width());
    // Rounds down, the counterpart of pageBack(): 1000 and 1500 both go on to 2000, or to the end
    // of the range if that comes first.
    const int page = horizontalScrollPosition() / pageWidth;
    setHorizontalScrollPosition(std::min(maxHorizontalScrollPosition(), (page + 1) * pageWidth));
}

void PeopleGrid::resizeEvent(QResizeEvent*)
{
    // Comes before refresh(), because page and column widths are taken from the viewport's new
    // width.
    _list->setGeometry(rect());
    refresh();
}

bool PeopleGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view()->viewport())
        return Component::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            _pressAt = mouse->position().toPoint();
            _pressed = true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A drag that scrolled the grid is no tap.
        if (_pressed && mouse->button() == Qt::LeftButton &&
            (mouse->position().toPoint() - _pressAt).manhattanLength() < 12)
            tapped(mouse->position().toPoint());
        // A release of whichever button ends the press, so a later release without a new press
        // cannot count as a tap.
        _pressed = false;
        break;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        // The stronger axis decides, and only its sign matters: one wheel event moves one page
        // however large its delta.
        const int d = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
        if (d < 0)
            pageForward();
        else if (d > 0)
            pageBack();
        // Consumed even for a zero delta, since the list would otherwise scroll by pixels and stop
        // between pages.
        return true;
    }
    default:
        break;
    }
    return Component::eventFilter(watched, event);
}

void PeopleGrid::tapped(const QPoint& viewPoint)
{
    const int index = indexAt(viewPoint);
    if (index < 0)
        return;
    // Happens before the event goes out, so a listener that asks for selectedIndex() gets the
    // tapped tile.
    if (!_selectionDisabled)
        setSelectedIndex(index);
    // An empty tile within the item count is reported as well, with an invalid QVariant; listeners
    // must check for it.
    Event event(TILE_CLICK, true, itemAt(index));
    dispatchEvent(event);
}

} // namespace vx::attendee::networking
