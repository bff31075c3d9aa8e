#include "platform/ui/List.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScroller>
#include <QStyle>

namespace vx::platform::ui {

namespace {

// Tells a selection a person made from one made in code: only the view's
// own handling of a press or a key makes the first.
class InputListView : public QListView {
public:
    using QListView::QListView;
    bool handlingInput() const { return _input > 0; }

protected:
    void mousePressEvent(QMouseEvent* e) override { during([&] { QListView::mousePressEvent(e); }); }
    void mouseMoveEvent(QMouseEvent* e) override { during([&] { QListView::mouseMoveEvent(e); }); }
    void mouseReleaseEvent(QMouseEvent* e) override { during([&] { QListView::mouseReleaseEvent(e); }); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { during([&] { QListView::mouseDoubleClickEvent(e); }); }
    void keyPressEvent(QKeyEvent* e) override { during([&] { QListView::keyPressEvent(e); }); }

private:
    template <typename F>
    void during(F&& handle)
    {
        ++_input;
        handle();
        --_input;
    }

    int _input = 0;
};

// Rows whose texts are kept at most; a list shows far fewer at once.
constexpr qsizetype ROW_TEXTS_LIMIT = 512;

} // namespace

void drawRowText(QPainter& painter, const ItemState& state, const QRect& box, int flags, const QString& text,
                 Qt::TextElideMode elide)
{
    const QString drawn = elide == Qt::ElideNone ? text : painter.fontMetrics().elidedText(text, elide, box.width());
    painter.drawText(box, flags, drawn);
    if (state.texts)
        state.texts->add({box, flags, painter.font(), drawn, text});
}

ItemRenderer::~ItemRenderer() = default;

QString ItemRenderer::text(const QModelIndex& index) const
{
    return index.data(Qt::DisplayRole).toString();
}

ItemRendererDelegate::ItemRendererDelegate(std::shared_ptr<const ItemRenderer> renderer, QListView* view)
    : QAbstractItemDelegate(view), _renderer(std::move(renderer)), _view(view)
{
}

void ItemRendererDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!_renderer)
        return;
    ItemState state;
    state.rect = option.rect;
    state.row = index.row();
    state.selected = option.state & QStyle::State_Selected;
    state.hovered = option.state & QStyle::State_MouseOver;
    state.enabled = option.state & QStyle::State_Enabled;
    state.pressed = index.row() == _pressedRow;
    if (_rowTexts.size() >= ROW_TEXTS_LIMIT && !_rowTexts.contains(index.row()))
        _rowTexts.clear();
    RowTexts& told = _rowTexts[index.row()];
    told.rect = option.rect;
    told.texts.begin();
    state.texts = &told.texts;
    painter->save();
    painter->setClipRect(option.rect);
    _renderer->paint(*painter, state, index);
    painter->restore();
}

QSize ItemRendererDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Rows are as wide as the viewport; the renderer decides the height.
    const int width = _view ? _view->viewport()->width() : option.rect.width();
    return {width, _renderer ? _renderer->heightForWidth(index, width) : 0};
}

List::List(QWidget* parent) : Component(parent), _view(new InputListView(this))
{
    _view->setFrameShape(QFrame::NoFrame);
    _view->setSelectionMode(QAbstractItemView::SingleSelection);
    _view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _view->setResizeMode(QListView::Adjust);
    _view->setMouseTracking(true);
    _view->viewport()->setAttribute(Qt::WA_Hover);
    _view->viewport()->installEventFilter(this);
    QScroller::grabGesture(_view->viewport(), QScroller::TouchGesture);
    connect(_view, &QListView::clicked, this, [this](const QModelIndex& index) {
        ListEvent event(QString::fromLatin1(ITEM_CLICK), index.row());
        dispatchEvent(event);
    });
}

List::~List() = default;

void List::setModel(QAbstractItemModel* model)
{
    _view->setModel(model);
    if (auto* delegate = qobject_cast<ItemRendererDelegate*>(_view->itemDelegate()))
        delegate->forgetRowTexts();
    _selected = -1;
    watchSelection();
}

QAbstractItemModel* List::model() const
{
    return _view->model();
}

void List::setItemRenderer(std::shared_ptr<const ItemRenderer> renderer)
{
    QAbstractItemDelegate* old = _view->itemDelegate();
    auto* delegate = new ItemRendererDelegate(std::move(renderer), _view);
    delegate->setPressedRow(_pressed);
    _view->setItemDelegate(delegate);
    if (old && old->parent() == _view)
        old->deleteLater();
}

QString List::rowText(int row) const
{
    const QModelIndex index = _view->model() ? _view->model()->index(row, 0) : QModelIndex();
    if (const auto* delegate = qobject_cast<const ItemRendererDelegate*>(_view->itemDelegate()))
        return delegate->renderer().text(index);
    return index.data(Qt::DisplayRole).toString();
}

const QList<PaintedText>& List::paintedTexts() const
{
    _painted.clear();
    const auto* delegate = qobject_cast<const ItemRendererDelegate*>(_view->itemDelegate());
    if (!delegate || !model())
        return _painted;
    const QRect sight = _view->viewport()->rect();
    const QPoint offset = _view->viewport()->mapTo(this, QPoint());
    for (auto it = delegate->rowTexts().cbegin(); it != delegate->rowTexts().cend(); ++it) {
        const QRect row = _view->visualRect(model()->index(it.key(), _view->modelColumn()));
        // A row out of sight, or laid out anew since it was painted, shows
        // nothing of what it drew then.
        if (it.key() >= model()->rowCount() || !row.intersects(sight) || row.size() != it->rect.size())
            continue;
        for (PaintedText text : it->texts.texts()) {
            text.box.translate(row.topLeft() - it->rect.topLeft() + offset);
            _painted.append(text);
        }
    }
    return _painted;
}

QStringList List::textsToShow() const
{
    QStringList out;
    if (!model() || _view->isHidden())
        return out;
    const QRect sight = _view->viewport()->rect();
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, _view->modelColumn());
        if (_view->isRowHidden(row) || !_view->visualRect(index).intersects(sight))
            continue;
        if (const QString text = rowText(row); !text.trimmed().isEmpty())
            out << text;
    }
    return out;
}

int List::selectedIndex() const
{
    const QItemSelectionModel* selection = _view->selectionModel();
    if (!selection)
        return -1;
    const QModelIndexList rows = selection->selectedRows(_view->modelColumn());
    return rows.isEmpty() ? -1 : rows.first().row();
}

void List::setSelectedIndex(int row)
{
    QItemSelectionModel* selection = _view->selectionModel();
    if (!selection || !model())
        return;
    if (row < 0 || row >= model()->rowCount()) {
        selection->clearSelection();
        selection->clearCurrentIndex();
        return;
    }
    selection->setCurrentIndex(model()->index(row, _view->modelColumn()), QItemSelectionModel::ClearAndSelect);
}

void List::setSelectedIndexQuietly(int row)
{
    const bool was = _quiet;
    _quiet = true;
    setSelectedIndex(row);
    _quiet = was;
}

void List::watchSelection()
{
    QItemSelectionModel* selection = _view->selectionModel();
    if (!selection)
        return;
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] {
        const int now = selectedIndex();
        if (now == _selected)
            return;
        const int old = _selected;
        _selected = now;
        if (_quiet)
            return;
        ListEvent event(QString::fromLatin1(CHANGE), now, old, static_cast<InputListView*>(_view)->handlingInput());
        dispatchEvent(event);
    });
}

bool List::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _view->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QModelIndex index = _view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            setPressed(index.isValid() ? index.row() : -1);
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::TouchCancel:
            setPressed(-1);
            break;
        default:
            break;
        }
    }
    return Component::eventFilter(watched, event);
}

void List::setPressed(int row)
{
    if (row == _pressed)
        return;
    _pressed = row;
    if (auto* delegate = qobject_cast<ItemRendererDelegate*>(_view->itemDelegate()))
        delegate->setPressedRow(row);
    _view->viewport()->update();
}

void List::resizeEvent(QResizeEvent* event)
{
    _view->setGeometry(QRect(QPoint(), event->size()));
    Component::resizeEvent(event);
}

} // namespace vx::platform::ui
