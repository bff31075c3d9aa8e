#include "platform/ui/WidgetList.h"

#include "platform/ui/List.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <algorithm>

namespace vx::platform::ui {

namespace {

int rowHeight(QWidget* row, int width)
{
    const int wanted = row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height();
    return std::clamp(wanted, row->minimumHeight(), row->maximumHeight());
}

} // namespace

// Holds the made rows at their places; its height is the whole list's.
class WidgetList::Content : public Component {
public:
    using Component::Component;
};

WidgetList::WidgetList(QWidget* parent) : Component(parent), _scroll(new QScrollArea(this)), _content(new Content(this))
{
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidgetResizable(false);
    _scroll->setWidget(_content);
    QScroller::grabGesture(_scroll->viewport(), QScroller::TouchGesture);
    // The viewport gets its width from the scroll area, also when the list
    // shows without resizing (laid out while hidden): the rows follow it.
    _scroll->viewport()->installEventFilter(this);
    _content->installEventFilter(this);
    // Scrolling brings rows near the viewport and lets those far away go.
    connect(_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { relayout(); });
}

WidgetList::~WidgetList() = default;

void WidgetList::setRowFactory(RowFactory factory, RowUpdater updater)
{
    _factory = std::move(factory);
    _updater = std::move(updater);
    rebuild();
}

void WidgetList::setModel(QAbstractItemModel* model)
{
    for (const auto& connection : _connections)
        disconnect(connection);
    _connections.clear();
    _model = model;
    if (model) {
        _connections << connect(model, &QAbstractItemModel::rowsInserted, this,
                                [this](const QModelIndex& parent, int first, int last) {
                                    if (!parent.isValid() && !waitsForTheTurn())
                                        insertRows(first, last);
                                });
        _connections << connect(model, &QAbstractItemModel::rowsRemoved, this,
                                [this](const QModelIndex& parent, int first, int last) {
                                    if (!parent.isValid() && !waitsForTheTurn())
                                        removeRows(first, last);
                                });
        _connections << connect(model, &QAbstractItemModel::dataChanged, this,
                                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                                    if (!topLeft.parent().isValid() && !waitsForTheTurn())
                                        updateRows(topLeft.row(), bottomRight.row());
                                });
        _connections << connect(model, &QAbstractItemModel::rowsMoved, this, [this] { rebuild(); });
        _connections << connect(model, &QAbstractItemModel::modelReset, this, [this] { rebuild(); });
        _connections << connect(model, &QAbstractItemModel::layoutChanged, this, [this] { rebuild(); });
    }
    rebuild();
}

void WidgetList::setOwnedModel(std::unique_ptr<QAbstractItemModel> model)
{
    // The rows leave the old model before it goes.
    setModel(model.get());
    _ownedModel = std::move(model);
}

void WidgetList::setSpacing(int spacing)
{
    _spacing = spacing;
    relayout();
}

QWidget* WidgetList::rowWidget(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    // Asked for a row not made yet (a caller going through every row), the
    // list makes it at its place; the rows after it take the height it
    // measured at the next layout.
    auto* self = const_cast<WidgetList*>(this);
    if (!_rows[size_t(row)].widget && !_rows[size_t(row)].tried && _tops.size() == _rows.size() + 1) {
        self->realize(row);
        self->measure(row, _scroll->viewport()->width());
        const Row& made = _rows[size_t(row)];
        if (made.widget && !made.hidden)
            made.widget->setGeometry(0, _tops[size_t(row)], _scroll->viewport()->width(), made.height);
        self->callLater([self] { self->relayout(); });
    }
    return _rows[size_t(row)].widget.data();
}

QRect WidgetList::rowRect(int row) const
{
    if (row < 0 || row >= rowCount() || _tops.size() != _rows.size() + 1)
        return {};
    const Row& r = _rows[size_t(row)];
    return QRect(0, _tops[size_t(row)], _scroll->viewport()->width(), assumedHeight(r))
        .translated(0, -_scroll->verticalScrollBar()->value());
}

QWidget* WidgetList::viewport() const { return _scroll->viewport(); }

QWidget* WidgetList::makeRow(int row)
{
    if (!_factory || !_model)
        return nullptr;
    QWidget* widget = _factory(_model->index(row, 0));
    if (!widget)
        return nullptr;
    widget->setParent(_content);
    widget->installEventFilter(this);
    widget->show();
    return widget;
}

bool WidgetList::realize(int row)
{
    Row& r = _rows[size_t(row)];
    if (!r.widget && !r.tried) {
        r.tried = true;
        r.widget = makeRow(row);
    }
    return r.widget;
}

int WidgetList::assumedHeight(const Row& row) const
{
    if (row.hidden)
        return 0;
    return row.height >= 0 ? row.height : _estimate;
}

bool WidgetList::measure(int row, int width)
{
    Row& r = _rows[size_t(row)];
    const int before = assumedHeight(r);
    const bool wasHidden = r.hidden;
    r.hidden = !r.widget || r.widget->isHidden();
    r.height = r.hidden ? 0 : rowHeight(r.widget, width);
    r.stale = false;
    return r.hidden != wasHidden || assumedHeight(r) != before;
}

void WidgetList::computeTops()
{
    qint64 sum = 0;
    int measured = 0;
    for (const Row& r : _rows) {
        if (!r.hidden && r.height >= 0) {
            sum += r.height;
            ++measured;
        }
    }
    // Before any row is measured, a row is taken to fill the viewport: the
    // first layout makes the fewest rows, measures them, and goes on.
    _estimate = measured ? int(sum / measured) : std::max(1, _scroll->viewport()->height());
    _tops.resize(_rows.size() + 1);
    int y = 0;
    bool first = true;
    for (size_t i = 0; i < _rows.size(); ++i) {
        const Row& r = _rows[i];
        if (!r.hidden) {
            if (!first)
                y += _spacing;
            first = false;
        }
        _tops[i] = y;
        y += assumedHeight(r);
    }
    _tops.back() = y;
}

int WidgetList::rowAt(int y) const
{
    if (_rows.empty())
        return -1;
    const auto end = _tops.begin() + qsizetype(_rows.size());
    const auto after = std::upper_bound(_tops.begin(), end, y);
    return std::max(0, int(after - _tops.begin()) - 1);
}

bool WidgetList::waitsForTheTurn()
{
    if (!_together)
        return false;
    if (_turnOpen) {
        _stale = true;
        return true;
    }
    _turnOpen = true;
    callLater([this] {
        _turnOpen = false;
        if (_stale)
            rebuild();
    });
    return false;
}

void WidgetList::rebuild()
{
    _stale = false;
    for (const auto& row : _rows)
        delete row.widget.data();
    _rows.assign(_model ? size_t(std::max(0, _model->rowCount())) : 0, Row{});
    relayout();
}

void WidgetList::insertRows(int first, int last)
{
    first = std::clamp(first, 0, rowCount());
    if (last >= first)
        _rows.insert(_rows.begin() + first, size_t(last - first + 1), Row{});
    relayout();
}

void WidgetList::removeRows(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    if (last >= first) {
        for (int row = first; row <= last; ++row)
            delete _rows[size_t(row)].widget.data();
        _rows.erase(_rows.begin() + first, _rows.begin() + last + 1);
    }
    relayout();
}

void WidgetList::updateRows(int first, int last)
{
    for (int row = std::max(first, 0); row <= last && row < rowCount(); ++row) {
        Row& r = _rows[size_t(row)];
        if (!r.widget) {
            // Made anew when it shows; it keeps its height meanwhile.
            r.tried = false;
        } else if (_updater) {
            _updater(r.widget, _model->index(row, 0));
            r.stale = true;
        } else {
            delete r.widget.data();
            r.widget = makeRow(row);
            r.stale = true;
        }
    }
    relayout();
}

void WidgetList::dropRow(int row)
{
    Row& r = _rows[size_t(row)];
    QWidget* widget = r.widget;
    r.widget = nullptr;
    r.tried = false;
    widget->removeEventFilter(this);
    widget->hide();
    // It may be the one whose event scrolled the list.
    widget->deleteLater();
}

void WidgetList::markMadeRowsStale()
{
    for (Row& r : _rows)
        if (r.widget)
            r.stale = true;
}

void WidgetList::relayout()
{
    if (_layingOut) {
        _again = true;
        return;
    }
    _layingOut = true;
    // The scroll bar coming or going changes the viewport's width: the rows
    // follow it at once.
    for (int round = 0; round < 3; ++round) {
        _again = false;
        const int width = _scroll->viewport()->width();
        if (width != _width) {
            _width = width;
            markMadeRowsStale();
        }
        layOut(width);
        if (!_again && _scroll->viewport()->width() == width)
            break;
    }
    _layingOut = false;
}

void WidgetList::layOut(int width)
{
    QScrollBar* bar = _scroll->verticalScrollBar();
    const int n = rowCount();

    // What shows at the viewport's top stays there while the rows above it
    // take their measured heights, and a list scrolled to its end stays there.
    // A change of the model's rows leaves the scroll where it was, as before.
    const bool sameRows = n > 0 && _tops.size() == size_t(n) + 1;
    int anchor = -1;
    int anchorOffset = 0;
    const bool atEnd = sameRows && bar->value() > 0 && bar->value() >= bar->maximum();
    if (sameRows) {
        anchor = rowAt(bar->value());
        anchorOffset = bar->value() - _tops[size_t(anchor)];
    }

    for (int row = 0; row < n; ++row)
        if (_rows[size_t(row)].widget && _rows[size_t(row)].stale)
            measure(row, width);

    const bool shown = isVisible();
    const int viewportHeight = _scroll->viewport()->height();
    const int margin = viewportHeight / 2;
    // Each pass makes the rows its heights put near the viewport; their
    // measured heights may bring more near, until none changes.
    for (int pass = 0; pass <= n; ++pass) {
        computeTops();
        const QSize size(width, _tops.back());
        if (_content->size() != size)
            _content->resize(size);
        int value = bar->value();
        if (atEnd)
            value = bar->maximum();
        else if (anchor >= 0 && anchor < n)
            value = _tops[size_t(anchor)] + anchorOffset;
        value = std::clamp(value, 0, bar->maximum());
        if (bar->value() != value)
            bar->setValue(value);
        // A list never shown makes no rows.
        if (!shown || n == 0)
            break;
        bool changed = false;
        const bool whole = n <= KEPT_ROWS;
        const int from = whole ? 0 : rowAt(value - margin);
        const int to = whole ? n - 1 : rowAt(value + viewportHeight + margin);
        for (int row = from; row <= to; ++row) {
            if (!_rows[size_t(row)].widget && !_rows[size_t(row)].tried) {
                realize(row);
                changed = measure(row, width) || changed;
            }
        }
        if (!changed)
            break;
    }

    for (int row = 0; row < n; ++row) {
        const Row& r = _rows[size_t(row)];
        if (r.widget && !r.hidden)
            r.widget->setGeometry(0, _tops[size_t(row)], width, r.height);
    }

    if (shown && n > KEPT_ROWS) {
        const int value = bar->value();
        const int from = rowAt(value - 2 * margin);
        const int to = rowAt(value + viewportHeight + 2 * margin);
        const QWidget* focus = QApplication::focusWidget();
        for (int row = 0; row < n; ++row) {
            QWidget* widget = _rows[size_t(row)].widget;
            // The row being typed into stays.
            if (widget && (row < from || row > to) && !(focus && widget->isAncestorOf(focus)))
                dropRow(row);
        }
    }
}

void WidgetList::resizeEvent(QResizeEvent* event)
{
    _scroll->setGeometry(QRect(QPoint(), event->size()));
    Component::resizeEvent(event);
    relayout();
}

void WidgetList::showEvent(QShowEvent* event)
{
    Component::showEvent(event);
    relayout();
}

void WidgetList::clicked(int row)
{
    // A row its model does not enable (a heading, a line that only informs)
    // is no item to choose.
    if (_model && !(_model->flags(_model->index(row, 0)) & Qt::ItemIsEnabled))
        return;
    ListEvent click(QString::fromLatin1(ITEM_CLICK), row);
    dispatchEvent(click);
}

bool WidgetList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _scroll->viewport()) {
        if (event->type() == QEvent::Resize) {
            relayout();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A release the viewport gets at a row's place (the row lets
            // presses through, or is not the one pressed) chooses that row,
            // unless it came up from the row, which chose it already.
            auto* mouse = static_cast<QMouseEvent*>(event);
            const bool fromRow = mouse->timestamp() == _rowRelease.first
                && mouse->globalPosition() == _rowRelease.second;
            _rowRelease = {};
            const QPoint at = mouse->position().toPoint();
            const int row = rowAt(at.y() + _scroll->verticalScrollBar()->value());
            if (!fromRow && mouse->button() == Qt::LeftButton && row >= 0 && rowRect(row).contains(at))
                clicked(row);
        }
        return Component::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* row = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && row->rect().contains(mouse->position().toPoint())) {
            for (int i = 0; i < rowCount(); ++i) {
                if (_rows[size_t(i)].widget == row) {
                    _rowRelease = {mouse->timestamp(), mouse->globalPosition()};
                    clicked(i);
                    break;
                }
            }
        }
    } else if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::ShowToParent
               || event->type() == QEvent::HideToParent) {
        // A row asks to be measured again (one that changes its size asks its
        // parent, the content); the few made rows are.
        markMadeRowsStale();
        callLater([this] { relayout(); });
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::platform::ui
