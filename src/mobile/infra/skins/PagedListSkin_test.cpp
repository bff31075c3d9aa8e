/*
 * Checks the page and placement arithmetic on plain numbers, then the skin on a real list. The
 * fixture's list is 1024 x 768 and its renderer makes each page 768 high, so a horizontal scroll
 * value of 1024 means the second page. Pending events are processed after scrolling and after
 * model changes, because new items reach the dots through a repaint of the viewport. Colours are
 * read from an image rendered from the indicator alone.
 */
#include "mobile/infra/skins/PagedListSkin.h"
#include "platform/ui/List.h"
#include "testsupport/Gallery.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using vx::mobile::PagedListSkin;
using Policy = vx::mobile::PagedListSkin::ScrollPolicy;
namespace ui = vx::platform::ui;

namespace {

// Pages as large as the list.
class PageRenderer : public ui::ItemRenderer {
public:
    explicit PageRenderer(int height) : _height(height) {}
    void paint(QPainter& painter, const ui::ItemState& state, const QModelIndex& index) const override
    {
        painter.fillRect(state.rect, index.row() % 2 ? QColor(0xDDE6F0) : QColor(0xF0E6DD));
        painter.drawText(state.rect, Qt::AlignCenter, index.data().toString());
    }
    int heightForWidth(const QModelIndex&, int) const override { return _height; }

private:
    int _height;
};

TEST(PagedListSkinRules, PageInViewRoundsHalvesUpAndTakesNoViewportAsTheFirst)
{
    // Around the half: 511 / 1024 stays just under it and gives 0, while 512 / 1024 is exactly 0.5
    // and gives 1. For -600 the quotient plus 0.5 is about -0.09, whose floor is -1.
    const struct {
        qreal position, viewport;
        int page;
    } cases[] = {
        {0, 1024, 0},    {511, 1024, 0}, {512, 1024, 1}, {1536, 1024, 2}, {2048, 1024, 2},
        {0, 0, 0},       {300, 0, 0}, // no viewport yet: the first dot
        {-600, 1024, -1}, {3072, 1024, 3}, // pulled past an end: no dot
        {std::numeric_limits<qreal>::quiet_NaN(), 1024, 0},
    };
    for (const auto& c : cases) {
        // Names the failing pair, as all cases share one expectation line.
        SCOPED_TRACE(testing::Message() << c.position << " / " << c.viewport);
        EXPECT_EQ(PagedListSkin::currentPage(c.position, c.viewport), c.page);
    }
}

TEST(PagedListSkinRules, DotsCentreAlongTheBottomOrTheRightEdge)
{
    EXPECT_EQ(PagedListSkin::indicatorPlace(QSize(1024, 768), 3, 64, true), QPoint(416, 672));
    // (1025 - 192) / 2 is 416.5, so the odd pixel is dropped and the place stays the same; the odd
    // height of 769 below does likewise with 288.5.
    EXPECT_EQ(PagedListSkin::indicatorPlace(QSize(1025, 768), 3, 64, true), QPoint(416, 672));
    EXPECT_EQ(PagedListSkin::indicatorPlace(QSize(1024, 768), 3, 64, false), QPoint(928, 288));
    EXPECT_EQ(PagedListSkin::indicatorPlace(QSize(1024, 769), 3, 64, false), QPoint(928, 288));
}

class PagedListSkinTest : public ::testing::Test {
protected:
    PagedListSkinTest() : model({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")})
    {
        list.resize(1024, 768);
        list.setItemRenderer(std::make_shared<PageRenderer>(768));
        list.setModel(&model);
        skin = new PagedListSkin(&list);
        skin->setScrollPolicies(Policy::On, Policy::Auto);
        list.show();
        QApplication::processEvents();
    }
    // The colour at a point of the dots.
    QColor dotAt(QPoint p)
    {
        QWidget* dots = skin->pageIndicator();
        QImage image(dots->size(), QImage::Format_ARGB32);
        // A transparent start lets the alpha value tell a dot from the empty part of its cell.
        image.fill(Qt::transparent);
        dots->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(p);
    }
    void scrollTo(int x)
    {
        list.view()->horizontalScrollBar()->setValue(x);
        QApplication::processEvents();
    }

    // Declared before the list so that it is destroyed after it, members being destroyed in
    // reverse order.
    QStringListModel model;
    ui::List list;
    // Never deleted here: the list is its parent and takes it down.
    PagedListSkin* skin;
};

// Three pages sideways: a row of three dots centred across the bottom, the page in view marked
// in the selection colour, the others black at a quarter; no scroll bars.
TEST_F(PagedListSkinTest, RowOfDotsMarksThePageInView)
{
    EXPECT_TRUE(skin->isHorizontal());
    EXPECT_EQ(skin->pageIndicator()->geometry(), QRect(416, 672, 192, 64));
    EXPECT_EQ(list.view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list.view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QColor marked = vx::mobile::PagedListSkinStyle::standard().selectionColor;
    // The cells are 64 wide, so the dots' centres lie at x = 32, 96 and 160.
    EXPECT_EQ(dotAt({32, 32}).rgb(), marked.rgb());
    EXPECT_EQ(dotAt({96, 32}).alpha(), 64);
    EXPECT_EQ(dotAt({32 + 17, 32}).alpha(), 0); // a radius of 16
    // setValue clamps to the bar's range; with a smaller maximum the scroll below would stop short
    // of the second page.
    ASSERT_GE(list.view()->horizontalScrollBar()->maximum(), 1024);
    scrollTo(1024);
    EXPECT_EQ(skin->pageInView(), 1);
    EXPECT_EQ(dotAt({96, 32}).rgb(), marked.rgb());
    EXPECT_EQ(dotAt({32, 32}).alpha(), 64);
}

// The vertical policy on turns the row into a column along the right edge; an added page adds a dot.
TEST_F(PagedListSkinTest, FollowsThePoliciesAndTheItems)
{
    skin->setScrollPolicies(Policy::On, Policy::On);
    EXPECT_FALSE(skin->isHorizontal());
    // No events need processing first, as setScrollPolicies redraws at once. Three cells stack to
    // 192, centred at (768 - 192) / 2 = 288.
    EXPECT_EQ(skin->pageIndicator()->geometry(), QRect(928, 288, 64, 192));
    skin->setScrollPolicies(Policy::Off, Policy::On);
    EXPECT_FALSE(skin->isHorizontal());
    skin->setScrollPolicies(Policy::On, Policy::Off);
    EXPECT_TRUE(skin->isHorizontal());
    model.insertRows(3, 1);
    // The skin is not connected to the model; it notices the new row count when the viewport
    // repaints.
    QApplication::processEvents();
    // Four cells make 256, so the row starts at (1024 - 256) / 2 = 384; with the single page below
    // it is (1024 - 64) / 2 = 480.
    EXPECT_EQ(skin->pageIndicator()->geometry(), QRect(384, 672, 256, 64));
    model.setStringList({QStringLiteral("Only")});
    QApplication::processEvents();
    EXPECT_EQ(skin->pageIndicator()->geometry(), QRect(480, 672, 64, 64));
    EXPECT_EQ(dotAt({32, 32}).rgb(), vx::mobile::PagedListSkinStyle::standard().selectionColor.rgb());
}

TEST_F(PagedListSkinTest, Gallery)
{
    // Puts the second page in view, so the saved picture shows the middle dot marked.
    scrollTo(1024);
    EXPECT_TRUE(list.grab().save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("paged_list.png"))));
}

} // namespace
