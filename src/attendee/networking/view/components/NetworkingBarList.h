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

// The networking strip: one tile per session suffix of its list, side by
// side, scrolled sideways by touch. It follows its list's changes and reuses
// its tiles; CHANGE goes out (not bubbling) after every change of the tiles.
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
    void rebuild();
    void relayout();

    NetworkingViewStyle _st;
    QScrollArea* _scroll;
    QWidget* _content;
    TileFactory _factory;
    QPointer<infra::CheckArrayCollection> _list;
    QMetaObject::Connection _following;
    std::vector<QPointer<ListBarItemRenderer>> _tiles;
};

} // namespace vx::attendee::networking
