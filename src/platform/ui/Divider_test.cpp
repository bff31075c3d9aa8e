/*
 * Shows the divider in real windows and checks its size, colour and mouse behaviour. The first
 * test puts it between two plain widgets in a layout and reads both geometry and grabbed pixels;
 * the second lays it over a widget that counts presses.
 */
#include "platform/ui/Divider.h"

#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using vx::platform::ui::Divider;

namespace {

// A widget that counts the presses that reach it.
class Pad : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

TEST(Divider, SpansItsCellAtItsThicknessInItsColour)
{
    struct Case {
        const char* what;
        Qt::Orientation orientation;
        int thickness;
        int drawn;
    };
    // The thickness asked for and the one expected differ only for 0, which is raised to 1.
    const Case cases[] = {
        {"a hairline across", Qt::Horizontal, 1, 1},
        {"a thick rule across", Qt::Horizontal, 3, 3},
        {"no thickness is still a hairline", Qt::Horizontal, 0, 1},
        {"a hairline standing", Qt::Vertical, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget box;
        box.resize(200, 120);
        // The layout stacks at right angles to the line, so a horizontal divider needs a
        // QVBoxLayout.
        QBoxLayout* layout = c.orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QVBoxLayout(&box))
                                                             : new QHBoxLayout(&box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* before = new QWidget;
        auto* divider = new Divider(Qt::red, nullptr, c.orientation);
        divider->setThickness(c.thickness);
        auto* after = new QWidget;
        layout->addWidget(before);
        layout->addWidget(divider);
        layout->addWidget(after);
        box.show();
        // The geometry is read only once the window is up, because the layout sets it on showing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

        const QRect line = divider->geometry();
        if (c.orientation == Qt::Horizontal) {
            EXPECT_EQ(line.width(), box.width());
            EXPECT_EQ(line.height(), c.drawn);
        } else {
            EXPECT_EQ(line.height(), box.height());
            EXPECT_EQ(line.width(), c.drawn);
        }
        const QImage picture = box.grab().toImage();
        EXPECT_EQ(picture.pixelColor(line.center()), QColor(Qt::red));
        divider->setColour(Qt::blue);
        EXPECT_EQ(box.grab().toImage().pixelColor(line.center()), QColor(Qt::blue));
    }
}

TEST(Divider, APressOnTheLineReachesWhatLiesUnderIt)
{
    Pad pad;
    pad.resize(100, 40);
    auto* divider = new Divider(Qt::gray, &pad);
    divider->setGeometry(0, 20, 100, 1);
    pad.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pad));
    // childAt() skips widgets that are transparent for mouse events, so null means the pad itself
    // is hit at this point on the line.
    QWidget* under = pad.childAt(50, 20);
    // mouseClick() delivers to the widget it is given, so the test picks the receiver and maps the
    // point into it.
    QTest::mouseClick(under ? under : &pad, Qt::LeftButton, {}, (under ? under : &pad)->mapFrom(&pad, QPoint(50, 20)));
    EXPECT_EQ(under, nullptr);
    EXPECT_EQ(pad.presses, 1);
}
