#pragma once

#include "common/infra/model/CheckArrayCollection.h"
#include "platform/ui/Component.h"
#include "platform/ui/List.h"

#include <QPointer>
#include <QVariant>
#include <memory>

QT_BEGIN_NAMESPACE
class QPainter;
class QListView;
QT_END_NAMESPACE

namespace vx::platform::ui {
class List;
class Button;
}

namespace vx::attendee::networking {

// Paints one tile of a people grid from its item (a session suffix, a
// visitor record, a type-ahead hit, or null for an empty tile).
class PeopleTileRenderer {
public:
    virtual ~PeopleTileRenderer() = default;
    // The tile's place and state come as a row's do; surface: the widget to
    // repaint when a picture it asked for arrives.
    virtual void paint(QPainter& painter, const platform::ui::ItemState& tile, const QVariant& item,
                       QWidget* surface) const = 0;
};

// The grid's tile layout: a page is columns times rows tiles.
struct PeopleTileLayout {
    int requestedColumnCount = 5;
    int requestedRowCount = 5;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int horizontalGap = 0;
    int verticalGap = 0;
    int rowHeight = 0;

    int pageSize() const { return requestedColumnCount * requestedRowCount; }
};

// A grid of people tiles that scrolls sideways a page at a time: its items
// are laid out page by page, a page filling the grid's width. The grid does
// not own its items; it follows the collection's changes. A tap dispatches
// the tapped item (QVariant) as a bubbling TILE_CLICK; while selection is not
// disabled it also selects the tile.
class PeopleGrid : public platform::ui::Component {
    Q_OBJECT
public:
    static inline const QString TILE_CLICK = QStringLiteral("tileClick");
    static inline const QString SCROLL_CHANGE = QStringLiteral("scrollChange");

    explicit PeopleGrid(QWidget* parent = nullptr);
    ~PeopleGrid() override;

    void setDataProvider(infra::CheckArrayCollection* items);
    infra::CheckArrayCollection* dataProvider() const { return _items; }
    int itemCount() const;
    QVariant itemAt(int index) const;

    void setItemRenderer(std::shared_ptr<const PeopleTileRenderer> renderer);
    const std::shared_ptr<const PeopleTileRenderer>& itemRenderer() const { return _renderer; }

    PeopleTileLayout& tileLayout() { return _layout; }
    const PeopleTileLayout& tileLayout() const { return _layout; }
    // The width of one column of tiles, as the layout gives it for the
    // grid's width.
    int columnWidth() const;
    // Where the item's tile lies in the grid's view (first page at 0).
    QRect tileRect(int index) const;
    // The item under a point of the view, -1 for none.
    int indexAt(const QPoint& viewPoint) const;

    int selectedIndex() const { return _selected; }
    void setSelectedIndex(int index);
    void setSelectionDisabled(bool disabled) { _selectionDisabled = disabled; }

    int horizontalScrollPosition() const;
    int maxHorizontalScrollPosition() const;
    void setHorizontalScrollPosition(int position);
    void pageBack();
    void pageForward();

    QListView* view() const;
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class PagesModel;
    class PageRenderer;
    void tapped(const QPoint& viewPoint);

    platform::ui::List* _list;
    PagesModel* _model;
    QPointer<infra::CheckArrayCollection> _items;
    std::shared_ptr<const PeopleTileRenderer> _renderer;
    PeopleTileLayout _layout;
    int _selected = -1;
    bool _selectionDisabled = false;
    QPoint _pressAt;
    bool _pressed = false;
};

} // namespace vx::attendee::networking
