#include "platform/ui/PaintedRow.h"

#include <QCoreApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

constexpr int DETAIL_ROLE = Qt::UserRole + 1;

// Fills that tell the states apart in a picture.
RowStyle testStyle()
{
    RowStyle st = RowStyle::standard();
    st.fill = QColor(0x101010);
    st.hoverFill = QColor(0x202020);
    st.pressedFill = QColor(0x303030);
    st.selectedFill = QColor(0x404040);
    st.separator = QColor();
    return st;
}

QStandardItemModel* rows(QObject* parent, const QStringList& titles)
{
    auto* model = new QStandardItemModel(parent);
    for (const QString& title : titles) {
        auto* item = new QStandardItem(title);
        item->setData(QStringLiteral("detail of ") + title, DETAIL_ROLE);
        model->appendRow(item);
    }
    return model;
}

QColor fillAt(List* list, int row)
{
    QListView* view = list->view();
    const QRect rect = view->visualRect(list->model()->index(row, 0));
    return view->viewport()->grab().toImage().pixelColor(rect.right() - 1, rect.top() + 1);
}

} // namespace

// Holding a row down shows the press at once; letting go takes it away.
TEST(PaintedRow, ShowsPressFeedbackWhileHeld)
{
    QWidget window;
    auto* list = new List(&window);
    list->setModel(rows(&window, {"one", "two", "three"}));
    list->setItemRenderer(std::make_shared<PaintedRow>(testStyle(), RowRoles{.detail = DETAIL_ROLE}));
    list->resize(400, 600);
    window.resize(400, 600);
    window.show();
    QCoreApplication::processEvents();

    QListView* view = list->view();
    const QPoint second = view->visualRect(list->model()->index(1, 0)).center();
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(list->pressedRow(), 1);
    EXPECT_EQ(fillAt(list, 1), QColor(0x303030));
    EXPECT_NE(fillAt(list, 0), QColor(0x303030));

    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(list->pressedRow(), -1);
    // Released, the row is the selected one now.
    EXPECT_EQ(fillAt(list, 1), QColor(0x404040));
}

// One row component, two looks: the phone style's larger type makes the
// same row taller, and a narrow width wraps the texts onto more lines.
TEST(PaintedRow, HeightFollowsStyleAndWidth)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("A title long enough to wrap when the row is narrow")));
    const QModelIndex index = model.index(0, 0);

    RowStyle phone = RowStyle::standard();
    phone.titleFont.setPixelSize(phone.titleFont.pixelSize() * 2);
    phone.padding *= 2;
    const PaintedRow tabletRow;
    const PaintedRow phoneRow(phone);

    EXPECT_GT(phoneRow.heightForWidth(index, 2000), tabletRow.heightForWidth(index, 2000));
    EXPECT_GT(tabletRow.heightForWidth(index, 150), tabletRow.heightForWidth(index, 2000));
    EXPECT_GE(tabletRow.heightForWidth(index, 2000), RowStyle::standard().minimumHeight);
}

// Painting and measuring again lays nothing out; a changed text is laid out
// once more, alone.
TEST(PaintedRow, KeepsTextLayoutsAcrossPaints)
{
    QStandardItemModel* model = rows(nullptr, {"one", "two"});
    const PaintedRow row(RowStyle::standard(), RowRoles{.detail = DETAIL_ROLE});
    QImage canvas(400, 200, QImage::Format_ARGB32_Premultiplied);
    const auto paintAll = [&] {
        QPainter p(&canvas);
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, 0);
            ItemState state;
            state.row = r;
            state.rect = QRect(0, r * 100, 400, row.heightForWidth(index, 400));
            row.paint(p, state, index);
        }
    };

    paintAll();
    const int first = row.layoutCount();
    EXPECT_EQ(first, 4); // two titles, two detail lines
    paintAll();
    EXPECT_EQ(row.layoutCount(), first);

    model->setData(model->index(1, 0), QStringLiteral("changed"));
    paintAll();
    EXPECT_EQ(row.layoutCount(), first + 1);
    delete model;
}
