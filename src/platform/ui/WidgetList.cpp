#include "platform/ui/WidgetList.h"

#include "platform/ui/List.h"

#include <QAbstractItemModel>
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

// Stacks the rows in one pass; its height follows from the width it is given.
class WidgetList::Content : public Component {
public:
    explicit Content(WidgetList* list) : _list(list) {}

protected:
    int resizeGetHeight(int width) override
    {
        int y = 0;
        bool first = true;
        for (const auto& row : _list->_rows) {
            if (!row || row->isHidden())
                continue;
            if (!first)
                y += _list->_spacing;
            first = false;
            const int h = rowHeight(row, width);
            row->setGeometry(0, y, width, h);
            y += h;
        }
        return y;
    }

private:
    WidgetList* _list;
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
    return row >= 0 && row < rowCount() ? _rows[size_t(row)].data() : nullptr;
}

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
        delete row.data();
    _rows.clear();
    if (_model)
        insertRows(0, _model->rowCount() - 1);
    else
        relayout();
}

void WidgetList::insertRows(int first, int last)
{
    for (int row = first; row <= last; ++row)
        _rows.insert(_rows.begin() + row, makeRow(row));
    relayout();
}

void WidgetList::removeRows(int first, int last)
{
    for (int row = last; row >= first && row < rowCount(); --row) {
        delete _rows[size_t(row)].data();
        _rows.erase(_rows.begin() + row);
    }
    relayout();
}

void WidgetList::updateRows(int first, int last)
{
    for (int row = first; row <= last && row < rowCount(); ++row) {
        if (_updater && _rows[size_t(row)]) {
            _updater(_rows[size_t(row)], _model->index(row, 0));
        } else {
            delete _rows[size_t(row)].data();
            _rows[size_t(row)] = makeRow(row);
        }
    }
    relayout();
}

void WidgetList::relayout()
{
    const int width = _scroll->viewport()->width();
    _content->resizeToWidth(width);
}

void WidgetList::resizeEvent(QResizeEvent* event)
{
    _scroll->setGeometry(QRect(QPoint(), event->size()));
    Component::resizeEvent(event);
    relayout();
}

bool WidgetList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _scroll->viewport()) {
        if (event->type() == QEvent::Resize)
            relayout();
        return Component::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* row = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && row->rect().contains(mouse->position().toPoint())) {
            for (int i = 0; i < rowCount(); ++i) {
                if (_rows[size_t(i)] == row) {
                    // A row its model does not enable (a heading, a line that
                    // only informs) is no item to choose.
                    if (_model && !(_model->flags(_model->index(i, 0)) & Qt::ItemIsEnabled))
                        break;
                    ListEvent click(QString::fromLatin1(ITEM_CLICK), i);
                    dispatchEvent(click);
                    break;
                }
            }
        }
    } else if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::ShowToParent
               || event->type() == QEvent::HideToParent) {
        callLater([this] { relayout(); });
    }
    return Component::eventFilter(watched, event);
}

} // namespace vx::platform::ui
