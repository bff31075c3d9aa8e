#pragma once

#include "attendee/networking/view/skins/NetworkingBarStyle.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "platform/ui/Component.h"

#include <QPointer>
#include <functional>
#include <vector>

QT_BEGIN_NAMESPACE
class QScrollArea;
class QScrollBar;
QT_END_NAMESPACE

namespace vx::attendee::networking {

class ListBarItemRenderer;

// The networking strip: one place per session suffix of its list, side by
// side, scrolled sideways by touch. Tiles exist only for the places that show
// in its width and are reused as it scrolls, so a venue of thousands costs a
// screenful of tiles. It follows its list's changes a turn later, once for a
// burst of them; CHANGE goes out (not bubbling) after every change of the
// tiles.
class NetworkingBarList : public platform::ui::Component {
    Q_OBJECT
public:
    static constexpr const char* COLLECTION_CHANGE = "collectionChange";

    using TileFactory = std::function<ListBarItemRenderer*(QWidget* parent)>;

    explicit NetworkingBarList(const NetworkingViewStyle& style = NetworkingViewStyle::standard(),
                               QWidget* parent = nullptr);
    ~NetworkingBarList() override;

    bool hasItemRenderer() const { return bool(_factory); }
    void setItemRenderer(TileFactory factory);
    // Not owned; none shows no tiles.
    void setDataProvider(infra::CheckArrayCollection* list);
    infra::CheckArrayCollection* dataProvider() const { return _list; }

    int length() const;
    // The tile showing the list's item at the index; none for an item out of sight.
    ListBarItemRenderer* tileAt(int index) const;

    QScrollBar* horizontalScrollBar() const;
    int horizontalScrollPosition() const;
    void setHorizontalScrollPosition(int position);
    // One page (the visible width) back or forward.
    void pageBack();
    void pageForward();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The list changed: its width now, its tiles at the next turn.
    void listChanged();
    void rebuild();
    // Gives the places in sight their tiles, reusing those that show the
    // same person.
    void placeTiles();
    void relayout();
    int pitch() const { return _st.tileSize.width() + _st.tileGap; }

    NetworkingViewStyle _st;
    QScrollArea* _scroll;
    QWidget* _content;
    TileFactory _factory;
    QPointer<infra::CheckArrayCollection> _list;
    QMetaObject::Connection _following;
    // The tiles of the items from _first on, in order; hidden ones wait in _spare.
    std::vector<QPointer<ListBarItemRenderer>> _tiles;
    std::vector<QPointer<ListBarItemRenderer>> _spare;
    int _first = 0;
    bool _rebuildPending = false;
};

} // namespace vx::attendee::networking
