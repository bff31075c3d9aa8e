#include "platform/ui/PaintedWidget.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using vx::platform::ui::PaintedWidget;

// The function paints the widget on every paint, given the widget's own
// rect; what it reads is read afresh each time.
TEST(PaintedWidget, PaintsThroughItsFunctionWithItsRect)
{
    QList<QRect> rects;
    QColor colour(0x00897B);
    QWidget window;
    window.resize(120, 80);
    auto* band = new PaintedWidget(
        [&](QPainter& p, const QRect& r) {
            rects.append(r);
            p.fillRect(r.adjusted(0, 0, -r.width() / 2, 0), colour);
        },
        &window);
    band->setGeometry(10, 20, 60, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QImage shot = band->grab().toImage();
    ASSERT_FALSE(rects.isEmpty());
    EXPECT_EQ(rects.last(), QRect(0, 0, 60, 30));
    EXPECT_EQ(QColor(shot.pixel(5, 15)).rgb(), colour.rgb());
    EXPECT_NE(QColor(shot.pixel(50, 15)).rgb(), colour.rgb()) << "only the left half is painted";

    band->resize(40, 10);
    colour = QColor(0xF9A825);
    shot = band->grab().toImage();
    EXPECT_EQ(rects.last(), QRect(0, 0, 40, 10));
    EXPECT_EQ(QColor(shot.pixel(5, 5)).rgb(), colour.rgb());
}

// A widget without a function paints nothing and does not fail.
TEST(PaintedWidget, WithoutAFunctionPaintsNothing)
{
    PaintedWidget blank({});
    blank.resize(10, 10);
    EXPECT_FALSE(blank.grab().isNull());
}

// A filled box covers its rect in its colour, alpha kept over what is under it.
TEST(PaintedWidget, FilledCoversItsRectInItsColour)
{
    QWidget window;
    window.resize(40, 40);
    window.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    auto* veil = PaintedWidget::filled(QColor(0, 0, 0, 128), &window);
    veil->setGeometry(10, 10, 20, 20);
    const QImage shot = window.grab().toImage();
    EXPECT_NEAR(QColor(shot.pixel(20, 20)).red(), 127, 2);
    EXPECT_EQ(QColor(shot.pixel(5, 5)).rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(QColor(shot.pixel(30, 30)).rgb(), QColor(Qt::white).rgb());
}
