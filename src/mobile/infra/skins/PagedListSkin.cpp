/*
 * Lays a mouse-transparent overlay on a list and paints one dot per model row, with the page in
 * view marked. Scroll changes, resizes and viewport paints lead to redraw(), which places the
 * indicator and notes the page count and page it was placed for; the painting reads both afresh.
 * commitProperties() turns the two scroll policies into one direction, which decides the list's
 * flow, the scroll bar to read and whether the dots form a row or a column.
 */
#include "mobile/infra/skins/PagedListSkin.h"

#include "platform/ui/Icon.h"
#include "platform/ui/List.h"
#include "platform/ui/PaintedWidget.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QListView>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace vx::mobile {

const PagedListSkinStyle& PagedListSkinStyle::standard()
{
    static const PagedListSkinStyle style;
    return style;
}

PagedListSkin::PagedListSkin(platform::ui::List* list, const PagedListSkinStyle& style)
    : Component(list), _st(style), _list(list),
      // The dots, painted by the skin that owns them.
      _pageIndicator(new platform::ui::PaintedWidget([this](QPainter& p, const QRect&) { paintIndicator(p); }, this))
{
    // Input goes to the list under the dots.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _pageIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    QListView* view = list->view();
    // The scroller shows no scroll bars.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the horizontal bar count pixels, because pageInView() divides its value by the
    // viewport's width.
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { redraw(); });
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { redraw(); });
    list->installEventFilter(this);
    // The viewport repaints after each update of the items: the dots follow.
    view->viewport()->installEventFilter(this);
    // The event filter hears only later resizes, so the first size is taken here.
    setGeometry(list->rect());
    commitProperties();
    raise();
}

PagedListSkin::~PagedListSkin() = default;

void PagedListSkin::setScrollPolicies(ScrollPolicy horizontal, ScrollPolicy vertical)
{
    _horizontal = horizontal;
    _vertical = vertical;
    commitProperties();
}

void PagedListSkin::commitProperties()
{
    _isHorizontal = _horizontal == ScrollPolicy::On && _vertical != ScrollPolicy::On;
    if (_list) {
        // Pages side by side when paging sideways, one under the other otherwise.
        _list->view()->setFlow(_isHorizontal ? QListView::LeftToRight : QListView::TopToBottom);
        // Keeps the pages in a single line, so that one scroll bar's value is enough to tell the
        // page.
        _list->view()->setWrapping(false);
    }
    redraw();
}

int PagedListSkin::currentPage(qreal position, qreal viewport)
{
    const qreal q = position / viewport;
    // 0 / 0 gives NaN and 300 / 0 infinity, and converting either to int is undefined.
    if (!std::isfinite(q))
        return 0;
    return int(std::floor(q + 0.5));
}

QPoint PagedListSkin::indicatorPlace(QSize skin, int pages, int cell, bool horizontal)
{
    // For 3 pages of 64 in 1024 x 768, a row starts at ((1024 - 192) / 2, 768 - 96) = (416, 672)
    // and a column at (928, 288). The factor 1.5 leaves half a cell free at the edge.
    if (horizontal)
        return QPoint(int(std::floor((skin.width() - pages * cell) / 2.0)), int(std::floor(skin.height() - 1.5 * cell)));
    return QPoint(int(std::floor(skin.width() - 1.5 * cell)), int(std::floor((skin.height() - pages * cell) / 2.0)));
}

int PagedListSkin::pageCount() const
{
    return _list && _list->model() ? _list->model()->rowCount() : 0;
}

int PagedListSkin::pageInView() const
{
    if (!_list)
        return 0;
    const QListView* view = _list->view();
    if (_isHorizontal)
        return currentPage(view->horizontalScrollBar()->value(), view->viewport()->width());
    return currentPage(view->verticalScrollBar()->value(), view->viewport()->height());
}

void PagedListSkin::redraw()
{
    const int n = pageCount();
    const int s = _st.indicatorSize;
    const QSize size = _isHorizontal ? QSize(n * s, s) : QSize(s, n * s);
    // eventFilter compares these with the current values at a viewport paint and redraws only on a
    // difference, so that an unchanged paint does not ask for another update.
    _drawnPages = n;
    _drawnPage = pageInView();
    _pageIndicator->setGeometry(QRect(indicatorPlace(this->size(), n, s, _isHorizontal), size));
    _pageIndicator->update();
}

void PagedListSkin::paintIndicator(QPainter& p) const
{
    const int n = pageCount();
    // May be below 0 or at least n while the list is pulled past an end; then no dot matches and
    // none is marked.
    const int current = pageInView();
    const qreal s = _st.indicatorSize;
    // One dot per cell.
    const platform::ui::Icon dot = _st.dotIcon.tinted(_st.dot);
    for (int i = 0; i < n; ++i) {
        const QPointF cell = _isHorizontal ? QPointF(i * s, 0) : QPointF(0, i * s);
        (i == current ? dot.tinted(_st.selectionColor) : dot).paint(p, QRectF(cell, QSizeF(s, s)));
    }
}

bool PagedListSkin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _list && event->type() == QEvent::Resize) {
        setGeometry(_list->rect());
        raise();
        redraw();
    } else if (watched == _list && event->type() == QEvent::ChildAdded) {
        // A new child is stacked on top of its siblings, so the skin has to be lifted above it
        // again.
        raise();
    } else if (_list && watched == _list->view()->viewport() && event->type() == QEvent::Paint
               && (pageCount() != _drawnPages || pageInView() != _drawnPage)) {
        redraw();
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::mobile
