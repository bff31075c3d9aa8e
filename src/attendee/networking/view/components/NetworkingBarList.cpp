#include "attendee/networking/view/components/NetworkingBarList.h"

#include "attendee/networking/view/renderers/ListBarItemRenderer.h"
#include "common/infra/model/CheckArrayCollection.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

namespace vx::attendee::networking {

NetworkingBarList::NetworkingBarList(const NetworkingViewStyle& style, QWidget* parent)
    : Component(parent), _st(style), _scroll(new QScrollArea(this)), _content(new QWidget)
{
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidgetResizable(false);
    _scroll->viewport()->setAutoFillBackground(false);
    _content->setAutoFillBackground(false);
    _scroll->setWidget(_content);
    // Sideways only: the content is exactly the viewport's height.
    QScroller::grabGesture(_scroll->viewport(), QScroller::LeftMouseButtonGesture);
}

NetworkingBarList::~NetworkingBarList() = default;

void NetworkingBarList::setItemRenderer(TileFactory factory)
{
    _factory = std::move(factory);
    for (auto& tile : _tiles)
        delete tile.data();
    _tiles.clear();
    rebuild();
}

void NetworkingBarList::setDataProvider(infra::CheckArrayCollection* list)
{
    if (_following)
        disconnect(_following);
    _list = list;
    if (list)
        _following = connect(list, &platform::collections::ListCollection::collectionChanged, this, [this] { rebuild(); });
    rebuild();
}

int NetworkingBarList::length() const
{
    return _list ? _list->length() : 0;
}

ListBarItemRenderer* NetworkingBarList::tileAt(int index) const
{
    return index >= 0 && index < int(_tiles.size()) ? _tiles[std::size_t(index)].data() : nullptr;
}

void NetworkingBarList::rebuild()
{
    const int count = _factory ? length() : 0;
    while (int(_tiles.size()) > count) {
        delete _tiles.back().data();
        _tiles.pop_back();
    }
    while (int(_tiles.size()) < count) {
        ListBarItemRenderer* tile = _factory(_content);
        tile->show();
        _tiles.emplace_back(tile);
    }
    for (int i = 0; i < count; ++i)
        _tiles[std::size_t(i)]->setData(_list->getItemAt(i).toDouble());
    relayout();
    dispatchEvent(QString::fromLatin1(COLLECTION_CHANGE));
}

void NetworkingBarList::relayout()
{
    const int tileWidth = _st.tileSize.width();
    const int width = _tiles.empty() ? 0 : int(_tiles.size()) * (tileWidth + _st.tileGap) - _st.tileGap;
    const int top = std::max(0, (height() - _st.tileSize.height()) / 2);
    for (std::size_t i = 0; i < _tiles.size(); ++i)
        _tiles[i]->setGeometry(int(i) * (tileWidth + _st.tileGap), top, tileWidth, _st.tileSize.height());
    _content->resize(width, height());
}

void NetworkingBarList::resizeEvent(QResizeEvent*)
{
    _scroll->setGeometry(rect());
    relayout();
}

QScrollBar* NetworkingBarList::horizontalScrollBar() const
{
    return _scroll->horizontalScrollBar();
}

int NetworkingBarList::horizontalScrollPosition() const
{
    return _scroll->horizontalScrollBar()->value();
}

void NetworkingBarList::setHorizontalScrollPosition(int position)
{
    _scroll->horizontalScrollBar()->setValue(position);
}

void NetworkingBarList::pageBack()
{
    setHorizontalScrollPosition(horizontalScrollPosition() - _scroll->viewport()->width());
}

void NetworkingBarList::pageForward()
{
    setHorizontalScrollPosition(horizontalScrollPosition() + _scroll->viewport()->width());
}

} // namespace vx::attendee::networking
