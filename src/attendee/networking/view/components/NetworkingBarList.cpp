/*
 * Shows a long list as a sideways strip with tiles only for the places in sight. relayout() makes
 * the content as wide as the whole list, which gives the hidden scroll bar its range, and
 * placeTiles() works out from the bar's value which items need a tile. Scrolling and resizing
 * place tiles at once; a change of the list widens the content at once and places tiles later,
 * through rebuild(). Tiles move between _tiles and _spare.
 */
#include "attendee/networking/view/components/NetworkingBarList.h"

#include "attendee/networking/view/renderers/ListBarItemRenderer.h"
#include "common/infra/model/CheckArrayCollection.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>
#include <unordered_map>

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
    // The scroll area takes ownership of the content, which was made without a parent.
    _scroll->setWidget(_content);
    // Sideways only: the content is exactly the viewport's height.
    QScroller::grabGesture(_scroll->viewport(), QScroller::LeftMouseButtonGesture);
    // Scrolling brings other people into sight: their tiles at once.
    connect(_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeTiles(); });
}

NetworkingBarList::~NetworkingBarList() = default;

namespace {

// Before the strip has a width of its own it makes this many tiles at most:
// a screenful on the widest window.
constexpr int UNSIZED_TILES = 32;

} // namespace

void NetworkingBarList::setItemRenderer(TileFactory factory)
{
    _factory = std::move(factory);
    // Tiles of the old factory must not be reused by the new one, so the spare ones are deleted as
    // well.
    for (auto* pool : {&_tiles, &_spare}) {
        for (auto& tile : *pool)
            delete tile.data();
        pool->clear();
    }
    rebuild();
}

void NetworkingBarList::setDataProvider(infra::CheckArrayCollection* list)
{
    // Without this the old list would go on triggering rebuilds, and setting the same list twice
    // would connect it twice.
    if (_following)
        disconnect(_following);
    _list = list;
    if (list)
        _following = connect(list, &platform::collections::ListCollection::collectionChanged, this,
                             [this] { listChanged(); });
    rebuild();
}

int NetworkingBarList::length() const
{
    return _list ? _list->length() : 0;
}

ListBarItemRenderer* NetworkingBarList::tileAt(int index) const
{
    // With _first at 5 and 8 tiles, index 7 is slot 2, and index 13 gives null.
    const int at = index - _first;
    return at >= 0 && at < int(_tiles.size()) ? _tiles[std::size_t(at)].data() : nullptr;
}

void NetworkingBarList::listChanged()
{
    // The width follows at once, so that the scroll range is right for
    // whoever reads it now; a burst of arrivals places its tiles once.
    relayout();
    if (_rebuildPending)
        return;
    _rebuildPending = true;
    callLater([this] {
        _rebuildPending = false;
        rebuild();
    });
}

void NetworkingBarList::rebuild()
{
    relayout();
    placeTiles();
    dispatchEvent(QString::fromLatin1(COLLECTION_CHANGE));
}

void NetworkingBarList::placeTiles()
{
    const int count = _factory ? length() : 0;
    const int step = std::max(1, pitch());
    int span = _scroll->viewport()->width();
    // Before the first layout the viewport may have no width; the strip's own width or a fixed
    // number of tiles stands in.
    if (span <= 0)
        span = width() > 0 ? width() : UNSIZED_TILES * step;
    const int position = std::max(0, horizontalScrollPosition());
    const int first = std::min(count, position / step);
    // Rounded up, so that a partly visible tile counts. With a step of 60, position 130 and span
    // 300, first is 2 and last is 489 / 60 = 8, so items 2 to 7 get tiles.
    const int last = std::min(count, (position + span + step - 1) / step);

    // The tiles that keep their person, by person; the rest become spare.
    std::unordered_multimap<double, ListBarItemRenderer*> showing;
    for (auto& tile : _tiles) {
        if (tile)
            showing.emplace(tile->data(), tile.data());
    }
    std::vector<double> wanted;
    wanted.reserve(std::size_t(last - first));
    for (int i = first; i < last; ++i)
        wanted.push_back(_list->getItemAt(i).toDouble());
    std::vector<QPointer<ListBarItemRenderer>> placed(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // Each match is taken out of the map, so a value listed twice gets two different tiles.
        const auto kept = showing.find(wanted[i]);
        if (kept != showing.end()) {
            placed[i] = kept->second;
            showing.erase(kept);
        }
    }
    for (const auto& [data, tile] : showing) {
        tile->hide();
        _spare.emplace_back(tile);
    }
    const int top = std::max(0, (height() - _st.tileSize.height()) / 2);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i]) {
            // Tiles deleted elsewhere leave null pointers among the spares; these are dropped
            // first.
            while (!_spare.empty() && !_spare.back())
                _spare.pop_back();
            if (!_spare.empty()) {
                placed[i] = _spare.back();
                _spare.pop_back();
            } else {
                // The factory must return a tile, as it is used straight away.
                placed[i] = _factory(_content);
            }
            placed[i]->setData(wanted[i]);
        }
        // Positions count from the start of the whole list, not from the visible edge, since the
        // content itself scrolls.
        placed[i]->setGeometry(int(first + int(i)) * step, top, _st.tileSize.width(), _st.tileSize.height());
        placed[i]->show();
    }
    // Spares beyond a screenful go: scrolling never needs more tiles than show.
    while (_spare.size() > placed.size() + 1) {
        delete _spare.back().data();
        _spare.pop_back();
    }
    _tiles = std::move(placed);
    _first = first;
}

void NetworkingBarList::relayout()
{
    const int count = _factory ? length() : 0;
    // No gap follows the last tile: three tiles of 50 with gaps of 10 take 3 * 60 - 10 = 170.
    const int width = count == 0 ? 0 : count * pitch() - _st.tileGap;
    _content->resize(width, height());
}

void NetworkingBarList::resizeEvent(QResizeEvent*)
{
    // Comes first, because placeTiles() reads the viewport's new width.
    _scroll->setGeometry(rect());
    relayout();
    placeTiles();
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
    // The scroll bar clamps the value, so paging stops at either end.
    setHorizontalScrollPosition(horizontalScrollPosition() - _scroll->viewport()->width());
}

void NetworkingBarList::pageForward()
{
    setHorizontalScrollPosition(horizontalScrollPosition() + _scroll->viewport()->width());
}

} // namespace vx::attendee::networking
