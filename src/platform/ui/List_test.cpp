#include "platform/ui/List.h"
#include "platform/ui/WidgetList.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

// Paints each row in the colour its data names, as tall as its UserRole says.
class ColourRenderer : public ItemRenderer {
public:
    void paint(QPainter& painter, const ItemState& state, const QModelIndex& index) const override
    {
        painter.fillRect(state.rect, state.selected ? QColor(Qt::black) : QColor(index.data().toString()));
    }
    int heightForWidth(const QModelIndex& index, int) const override { return index.data(Qt::UserRole).toInt(); }
};

QStandardItemModel* colourModel(QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    const QList<std::pair<QString, int>> rows{{"#ff0000", 30}, {"#00ff00", 50}, {"#0000ff", 20}};
    for (const auto& [colour, height] : rows) {
        auto* item = new QStandardItem(colour);
        item->setData(height, Qt::UserRole);
        model->appendRow(item);
    }
    return model;
}

struct Fixture {
    QWidget window;
    List* list = new List(&window);
    QStandardItemModel* model = colourModel(&window);

    Fixture()
    {
        list->setModel(model);
        list->setItemRenderer(std::make_shared<ColourRenderer>());
        list->resize(200, 300);
        window.resize(200, 300);
        window.show();
        QCoreApplication::processEvents();
    }
    QPoint rowCentre(int row) const { return list->view()->visualRect(model->index(row, 0)).center(); }
};

} // namespace

// The renderer paints the rows and decides their heights; rows fill the width.
TEST(ListControl, RendererPaintsRowsAndAnswersSizes)
{
    Fixture f;
    EXPECT_EQ(f.list->view()->visualRect(f.model->index(0, 0)).height(), 30);
    EXPECT_EQ(f.list->view()->visualRect(f.model->index(1, 0)).height(), 50);
    EXPECT_EQ(f.list->view()->visualRect(f.model->index(1, 0)).top(), 30);
    EXPECT_EQ(f.list->view()->visualRect(f.model->index(2, 0)).width(), f.list->view()->viewport()->width());

    const QImage shot = f.list->view()->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(f.rowCentre(0)), QColor("#ff0000"));
    EXPECT_EQ(shot.pixelColor(f.rowCentre(1)), QColor("#00ff00"));
    EXPECT_EQ(shot.pixelColor(f.rowCentre(2)), QColor("#0000ff"));
}

// A tap on a row announces ITEM_CLICK and the selection CHANGE with the rows
// before and after; selecting from code announces the change too.
TEST(ListControl, ClicksAndSelectionChanges)
{
    Fixture f;
    QList<std::pair<int, int>> changes;
    QList<int> clicks;
    f.list->addEventListener(List::CHANGE, f.list, [&](Event& e) {
        auto& le = static_cast<ListEvent&>(e);
        changes << std::pair{le.oldRow, le.row};
    });
    f.list->addEventListener(List::ITEM_CLICK, f.list, [&](Event& e) { clicks << static_cast<ListEvent&>(e).row; });

    QTest::mouseClick(f.list->view()->viewport(), Qt::LeftButton, {}, f.rowCentre(1));
    EXPECT_EQ(clicks, QList<int>({1}));
    EXPECT_EQ(f.list->selectedIndex(), 1);
    f.list->setSelectedIndex(2);
    f.list->setSelectedIndex(-1);
    EXPECT_EQ(changes, (QList<std::pair<int, int>>{{-1, 1}, {1, 2}, {2, -1}}));

    f.list->setSelectedIndex(0);
    const QImage shot = f.list->view()->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(f.rowCentre(0)), QColor(Qt::black)); // painted as selected
}

namespace {

// A widget row 40 high named after its model's text.
QWidget* namedRow(const QModelIndex& index)
{
    auto* row = new QWidget;
    row->setObjectName(index.data().toString());
    row->setFixedHeight(40);
    return row;
}

} // namespace

// A widget list makes one live widget per row, follows inserts and removals,
// stacks the rows at its width and reports taps on a row.
TEST(WidgetListControl, RowsFollowTheModel)
{
    QWidget window;
    QStringListModel model({"a", "b", "c"});
    auto* list = new WidgetList(&window);
    list->setRowFactory(namedRow);
    list->setSpacing(5);
    list->setModel(&model);
    list->resize(300, 400);
    window.resize(300, 400);
    window.show();
    QCoreApplication::processEvents();

    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->rowWidget(1)->geometry().top(), 45);
    EXPECT_EQ(list->rowWidget(2)->width(), list->rowWidget(0)->width());

    model.insertRows(1, 1);
    model.setData(model.index(1), "new");
    model.removeRows(0, 1);
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->rowWidget(0)->objectName(), "new");
    EXPECT_EQ(list->rowWidget(2)->objectName(), "c");
    EXPECT_EQ(list->rowWidget(2)->geometry().top(), 90);

    QList<int> clicks;
    list->addEventListener(WidgetList::ITEM_CLICK, list, [&](Event& e) { clicks << static_cast<ListEvent&>(e).row; });
    QTest::mouseClick(list->rowWidget(2), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, QList<int>({2}));
}

// A row that its model does not enable (a heading, a line that only informs)
// takes a press as nothing; the enabled rows around it still announce theirs.
TEST(WidgetListControl, RowsTheModelDoesNotEnableRaiseNoItemClick)
{
    QWidget window;
    QStandardItemModel model;
    for (const char* text : {"heading", "item", "note"}) {
        auto* item = new QStandardItem(QString::fromLatin1(text));
        item->setEnabled(QByteArray(text) == "item");
        model.appendRow(item);
    }
    auto* list = new WidgetList(&window);
    list->setRowFactory([](const QModelIndex&) {
        auto* row = new QWidget;
        row->setFixedHeight(40);
        return row;
    });
    list->setModel(&model);
    list->resize(300, 400);
    window.resize(300, 400);
    window.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(list->rowCount(), 3);

    QList<int> clicks;
    list->addEventListener(WidgetList::ITEM_CLICK, list, [&](Event& e) { clicks << static_cast<ListEvent&>(e).row; });
    for (int row = 0; row < 3; ++row) {
        const QPoint centre = list->rowWidget(row)->mapTo(&window, list->rowWidget(row)->rect().center());
        QWidget* hit = window.childAt(centre);
        ASSERT_EQ(hit, list->rowWidget(row));
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, centre));
    }
    EXPECT_EQ(clicks, QList<int>({1}));
}

// A list keeps the model it is handed for itself: the next one replaces it
// (the old one goes, its changes no longer reach the rows) and none empties
// the list.
TEST(WidgetListControl, AnOwnedModelGoesWhenTheNextTakesItsPlace)
{
    QWidget window;
    auto* list = new WidgetList(&window);
    list->setRowFactory(namedRow);
    auto first = std::make_unique<QStringListModel>(QStringList{"a", "b"});
    QPointer<QStringListModel> firstAlive = first.get();
    list->setOwnedModel(std::move(first));
    ASSERT_EQ(list->rowCount(), 2);

    auto second = std::make_unique<QStringListModel>(QStringList{"c"});
    auto* secondModel = second.get();
    list->setOwnedModel(std::move(second));
    EXPECT_TRUE(firstAlive.isNull()) << "the replaced model is gone";
    EXPECT_EQ(list->model(), secondModel);
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->rowWidget(0)->objectName(), "c");
    secondModel->insertRows(1, 1);
    EXPECT_EQ(list->rowCount(), 2);

    list->setOwnedModel(nullptr);
    EXPECT_EQ(list->model(), nullptr);
    EXPECT_EQ(list->rowCount(), 0);
}

// A list filled while its page is hidden (a section not shown yet) gets its
// width only when the page shows: its rows then take that width.
TEST(WidgetListControl, RowsTakeTheWidthTheListGetsWhenItsPageShows)
{
    QWidget window;
    auto* page = new QWidget(&window);
    auto* box = new QVBoxLayout(page);
    QStringListModel model({"a"});
    auto* list = new WidgetList(page);
    box->addWidget(list);
    list->setRowFactory([](const QModelIndex&) {
        auto* row = new QWidget;
        row->setFixedHeight(40);
        return row;
    });
    page->hide();
    window.resize(300, 400);
    window.show();
    list->setModel(&model);
    QCoreApplication::processEvents();

    page->setGeometry(0, 0, 300, 400);
    page->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_GE(list->rowWidget(0)->width(), list->width() - 20) << "the row keeps the width it had while hidden";
}

namespace {

// A list of 20,000 rows, each a label naming its row, 30, 50 or 70 high in
// turn: the heights assumed for rows not made yet are off, as with rich text.
struct LongList {
    static constexpr int ROWS = 20000;
    static constexpr int SHORTEST = 30;
    static constexpr int SPACING = 4;
    static constexpr QSize SIZE{300, 400};

    QWidget window;
    QStringListModel model;
    WidgetList* list = new WidgetList(&window);
    int made = 0;

    LongList()
    {
        QStringList texts;
        texts.reserve(ROWS);
        for (int i = 0; i < ROWS; ++i)
            texts << QStringLiteral("row %1").arg(i);
        model.setStringList(texts);
        list->setRowFactory([this](const QModelIndex& index) {
            ++made;
            auto* row = new QLabel(index.data().toString());
            row->setFixedHeight(SHORTEST + 20 * (index.row() % 3));
            return row;
        });
        list->setSpacing(SPACING);
        list->setModel(&model);
        list->setGeometry(QRect(QPoint(), SIZE));
        window.resize(SIZE);
    }
    void show()
    {
        window.show();
        QCoreApplication::processEvents();
    }
    // The row widgets alive now, those let go of gone.
    qsizetype alive()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return list->findChildren<QLabel*>().size();
    }
    QScrollBar* bar() const { return list->findChild<QScrollArea*>()->verticalScrollBar(); }
    void scrollTo(int value)
    {
        bar()->setValue(value);
        QCoreApplication::processEvents();
    }
    // The label a person sees at a point of the viewport.
    QLabel* shownAt(QPoint at) const { return qobject_cast<QLabel*>(list->viewport()->childAt(at)); }
};

// The rows of the viewport and of a viewport's height on either side of it,
// at the shortest height: more widgets than that is building the list whole.
constexpr int MOST_ROWS = 3 * LongList::SIZE.height() / (LongList::SHORTEST + LongList::SPACING) + 2;

} // namespace

// A list of 20,000 rows makes none while it is never shown, then only the
// rows near its viewport, wherever it is scrolled to; its scroll range
// still spans every row.
TEST(WidgetListControl, ALongListMakesOnlyTheRowsNearItsViewport)
{
    LongList l;
    QCoreApplication::processEvents();
    EXPECT_EQ(l.list->rowCount(), LongList::ROWS);
    EXPECT_EQ(l.made, 0) << "a list never shown makes no rows";

    l.show();
    EXPECT_GT(l.alive(), 0);
    EXPECT_LE(l.alive(), MOST_ROWS);
    ASSERT_NE(l.shownAt(QPoint(10, 5)), nullptr);
    EXPECT_EQ(l.shownAt(QPoint(10, 5))->text(), "row 0");
    EXPECT_GE(l.bar()->maximum(), LongList::ROWS * (LongList::SHORTEST + LongList::SPACING) - LongList::SIZE.height());

    for (const double at : {0.5, 0.25, 0.9, 1.0, 0.0}) {
        l.scrollTo(int(at * l.bar()->maximum()));
        EXPECT_LE(l.alive(), MOST_ROWS) << "scrolled to " << at;
        const QLabel* top = l.shownAt(QPoint(10, 1));
        ASSERT_NE(top, nullptr) << "rows show at " << at;
    }
    EXPECT_LE(l.made, 6 * MOST_ROWS) << "rows are made as they come near, not all on the way";
}

// Scrolled to its end, as a person drags the bar down, the list shows its
// last row at the bottom of the viewport, though the heights assumed for the
// rows it skipped were off.
TEST(WidgetListControl, ScrolledToItsEndALongListShowsItsLastRowAtTheBottom)
{
    LongList l;
    l.show();
    l.scrollTo(l.bar()->maximum());
    const int last = LongList::ROWS - 1;
    const QRect place = l.list->rowRect(last);
    EXPECT_EQ(place.bottom(), l.list->viewport()->height() - 1);
    const QLabel* shown = l.shownAt(place.center());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("row %1").arg(last));
    EXPECT_EQ(shown->geometry().height(), place.height());
    EXPECT_TRUE(shown->isVisible());
}

// After scrolling, a press where a row shows chooses that row, once,
// whether it reaches the row's widget or the viewport beneath.
TEST(WidgetListControl, APressAtARowsPlaceAfterScrollingChoosesThatRow)
{
    for (const bool onTheRow : {false, true}) {
        LongList l;
        l.show();
        QList<int> clicks;
        l.list->addEventListener(WidgetList::ITEM_CLICK, l.list,
                                 [&](Event& e) { clicks << static_cast<ListEvent&>(e).row; });
        l.scrollTo(l.bar()->maximum() * 2 / 3);
        const QPoint centre = l.list->viewport()->rect().center();
        QLabel* shown = l.shownAt(centre);
        ASSERT_NE(shown, nullptr);
        const int row = shown->text().mid(4).toInt();
        EXPECT_GT(row, LongList::ROWS / 2);
        EXPECT_TRUE(l.list->rowRect(row).contains(centre));
        if (onTheRow)
            QTest::mouseClick(shown, Qt::LeftButton, {}, shown->mapFrom(l.list->viewport(), centre));
        else
            QTest::mouseClick(l.list->viewport(), Qt::LeftButton, {}, centre);
        EXPECT_EQ(clicks, QList<int>({row})) << (onTheRow ? "on the row" : "on the viewport");
    }
}
