#pragma once

#include "platform/ui/Component.h"

#include <QPointF>
#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
class QAbstractItemModel;
class QModelIndex;
class QScrollArea;
QT_END_NAMESPACE

namespace vx::platform::ui {

// A list whose rows hold live controls: one widget per row, made by a
// factory from the model's row and stacked at the list's width (rows that
// answer height for width get it). A list never shown makes no rows; a long
// one makes only the rows that show and a margin around them: a row is made
// when it scrolls near the viewport and goes again when it scrolls away;
// rows not made yet count with the mean height of those measured. Use List for anything that
// needs no live controls.
class WidgetList : public Component {
    Q_OBJECT
public:
    static constexpr const char* ITEM_CLICK = "itemClick"; // ListEvent, a press released on a row's own area

    // A list of at most this many rows makes all of them once shown, and
    // keeps them; a longer one makes and keeps only those near the viewport.
    static constexpr int KEPT_ROWS = 32;

    using RowFactory = std::function<QWidget*(const QModelIndex& index)>;
    // Refreshes a row's widget when its data changes; without it the row is made anew.
    using RowUpdater = std::function<void(QWidget* row, const QModelIndex& index)>;

    explicit WidgetList(QWidget* parent = nullptr);
    ~WidgetList() override;

    void setRowFactory(RowFactory factory, RowUpdater updater = {});
    void setModel(QAbstractItemModel* model);
    // Shows a model the list keeps for itself, such as one made for a
    // collection handed to a view; the one it kept before goes, and none
    // shows no rows.
    void setOwnedModel(std::unique_ptr<QAbstractItemModel> model);
    QAbstractItemModel* model() const { return _model; }
    void setSpacing(int spacing);
    // For a list fed by a peer that may send without end: the first change
    // of an event-loop turn shows at once, the rest of that turn are taken
    // together by one rebuild at the next frame, not a row each.
    void setChangesTakenTogether(bool together) { _together = together; }

    // The row's widget, made at its place if it was not (a row far from the
    // viewport of a long list goes again at the next layout).
    QWidget* rowWidget(int row) const;
    int rowCount() const { return int(_rows.size()); }
    // Where the row is in the viewport's coordinates, as last laid out
    // (above or below the viewport when scrolled away).
    QRect rowRect(int row) const;
    QWidget* viewport() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Content;
    struct Row {
        QPointer<QWidget> widget;
        int height = -1; // as last measured; -1 until measured once
        bool hidden = false; // measured hidden, or the factory made none: no height, no spacing
        bool tried = false; // the factory was asked (it may have made none)
        bool stale = true; // a made row to measure again
    };
    void rebuild();
    void insertRows(int first, int last);
    void removeRows(int first, int last);
    void updateRows(int first, int last);
    QWidget* makeRow(int row);
    // Makes the row's widget if it has none; whether it has one then.
    bool realize(int row);
    // Measures a made row; whether its height changed from what the layout assumed.
    bool measure(int row, int width);
    int assumedHeight(const Row& row) const;
    void computeTops();
    // The row whose place holds the content's y (the nearest at either end).
    int rowAt(int y) const;
    void relayout();
    void layOut(int width);
    void markMadeRowsStale();
    void dropRow(int row);
    void clicked(int row);
    // Whether a model change arriving now waits for the turn's rebuild.
    bool waitsForTheTurn();

    QScrollArea* _scroll;
    Content* _content;
    QPointer<QAbstractItemModel> _model;
    std::unique_ptr<QAbstractItemModel> _ownedModel;
    RowFactory _factory;
    RowUpdater _updater;
    std::vector<Row> _rows;
    std::vector<int> _tops; // each row's top, then the content's height
    int _estimate = 0; // the height assumed for a row not measured yet
    int _spacing = 0;
    bool _together = false;
    bool _turnOpen = false;
    bool _stale = false;
    bool _layingOut = false;
    bool _again = false; // asked to lay out while laying out
    int _width = -1; // the width the made rows were measured at
    // The last release a row took, so that the viewport does not take it again.
    std::pair<quint64, QPointF> _rowRelease;
    QList<QMetaObject::Connection> _connections;
};

} // namespace vx::platform::ui
