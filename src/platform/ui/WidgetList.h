#pragma once

#include "platform/ui/Component.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QAbstractItemModel;
class QModelIndex;
class QScrollArea;
QT_END_NAMESPACE

namespace vx::platform::ui {

// A short list whose rows hold live controls: one widget per row, made by a
// factory from the model's row and stacked at the list's width (rows that
// answer height for width get it). Use List for anything long.
class WidgetList : public Component {
    Q_OBJECT
public:
    static constexpr const char* ITEM_CLICK = "itemClick"; // ListEvent, a press released on a row's own area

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

    QWidget* rowWidget(int row) const;
    int rowCount() const { return int(_rows.size()); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Content;
    void rebuild();
    void insertRows(int first, int last);
    void removeRows(int first, int last);
    void updateRows(int first, int last);
    QWidget* makeRow(int row);
    void relayout();
    // Whether a model change arriving now waits for the turn's rebuild.
    bool waitsForTheTurn();

    QScrollArea* _scroll;
    Content* _content;
    QPointer<QAbstractItemModel> _model;
    std::unique_ptr<QAbstractItemModel> _ownedModel;
    RowFactory _factory;
    RowUpdater _updater;
    std::vector<QPointer<QWidget>> _rows;
    int _spacing = 0;
    bool _together = false;
    bool _turnOpen = false;
    bool _stale = false;
    QList<QMetaObject::Connection> _connections;
};

} // namespace vx::platform::ui
