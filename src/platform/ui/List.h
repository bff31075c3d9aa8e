#pragma once

#include "platform/ui/Component.h"
#include "platform/ui/PaintedText.h"

#include <QAbstractItemDelegate>
#include <QHash>
#include <QModelIndex>
#include <QPointer>
#include <QRect>
#include <memory>

QT_BEGIN_NAMESPACE
class QAbstractItemModel;
class QListView;
class QPainter;
QT_END_NAMESPACE

namespace vx::platform::ui {

// What a renderer needs to know about the row it paints.
struct ItemState {
    QRect rect;
    int row = -1;
    bool selected = false;
    bool hovered = false;
    bool pressed = false; // held down by a finger or the mouse button
    bool enabled = true;
    // Where the row tells the texts it draws (drawRowText does), for what
    // reads the screen; null when nobody listens.
    PaintedTexts* texts = nullptr;
};

// Draws a row's text in its box, elided at the box's width when elide asks,
// and tells the row's listener what was drawn and what it stands for.
void drawRowText(QPainter& painter, const ItemState& state, const QRect& box, int flags, const QString& text,
                 Qt::TextElideMode elide = Qt::ElideNone);

// Paints one row from the model's data and answers its height; one renderer
// serves every row, so it keeps no per-row widgets (cache text layouts by
// row and width where they cost).
class ItemRenderer {
public:
    virtual ~ItemRenderer();
    virtual void paint(QPainter& painter, const ItemState& state, const QModelIndex& index) const = 0;
    virtual int heightForWidth(const QModelIndex& index, int width) const = 0;
    // The words a row paints itself, for what reads the screen as a person
    // does (assistive tools, the user walk); the model's display text unless
    // the renderer says otherwise.
    virtual QString text(const QModelIndex& index) const;
};

// The delegate that hands QListView's painting and sizing to a renderer.
class ItemRendererDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    ItemRendererDelegate(std::shared_ptr<const ItemRenderer> renderer, QListView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The row held down now; -1 for none.
    void setPressedRow(int row) { _pressedRow = row; }
    const ItemRenderer& renderer() const { return *_renderer; }

    // The texts each row drew in its last paint, and where the row was then
    // (a scroll moves painted rows without painting them again).
    struct RowTexts {
        QRect rect;
        PaintedTexts texts;
    };
    const QHash<int, RowTexts>& rowTexts() const { return _rowTexts; }
    void forgetRowTexts() { _rowTexts.clear(); }

private:
    std::shared_ptr<const ItemRenderer> _renderer;
    QPointer<QListView> _view;
    int _pressedRow = -1;
    mutable QHash<int, RowTexts> _rowTexts;
};

// The row of an ITEM_CLICK, and the rows before and after a CHANGE.
class ListEvent : public Event {
public:
    ListEvent(QString type, int row, int oldRow = -1, bool byUser = false)
        : Event(std::move(type), false), row(row), oldRow(oldRow), byUser(byUser)
    {
    }
    int row;
    int oldRow;
    // A CHANGE a person made by a press or a key, not one made in code or
    // by the view when rows went away.
    bool byUser;
};

// A vertical list over any QAbstractItemModel (not owned), painted row by
// row by an item renderer, with single selection and kinetic scrolling. It
// tells the texts its rows drew, as a view that paints its own does: each
// row in sight is there to show its renderer's text.
class List : public Component, public PaintsTexts {
    Q_OBJECT
public:
    static constexpr const char* ITEM_CLICK = "itemClick"; // ListEvent
    static constexpr const char* CHANGE = "change";        // ListEvent, selection moved

    explicit List(QWidget* parent = nullptr);
    ~List() override;

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const;
    void setItemRenderer(std::shared_ptr<const ItemRenderer> renderer);

    // -1 for none.
    int selectedIndex() const;
    void setSelectedIndex(int row);

    // The words the row paints, as its renderer tells them.
    QString rowText(int row) const;

    // The view inside, for what this class does not cover.
    QListView* view() const { return _view; }

    // The row held down now; -1 for none.
    int pressedRow() const { return _pressed; }

    const QList<PaintedText>& paintedTexts() const override;
    QStringList textsToShow() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Moves the selection with no CHANGE: for a row that only went out of
    // sight or came back, which nobody chose.
    void setSelectedIndexQuietly(int row);

private:
    void watchSelection();
    void setPressed(int row);

    QListView* _view;
    int _selected = -1;
    int _pressed = -1;
    bool _quiet = false;
    mutable QList<PaintedText> _painted;
};

} // namespace vx::platform::ui
