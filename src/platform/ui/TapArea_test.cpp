#include "platform/ui/TapArea.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

using vx::platform::ui::TapArea;

namespace {

// Counts its taps and repaint requests, as a tab row or a page dot would use them.
class Dot : public TapArea {
public:
    using TapArea::TapArea;
    int taps = 0;
    int hoverChanges = 0;
    void tap() override { ++taps; }

protected:
    void hoverChanged() override { ++hoverChanges; }
};

// A parent that counts the presses that reach it: a strip that drags.
class Strip : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

// A left click on the area taps it; another button, or a release dragged off
// it, does not; presses still reach the parent beneath.
TEST(TapArea, ALeftButtonReleasedOnItTapsIt)
{
    Strip window;
    window.resize(200, 100);
    auto* dot = new Dot(&window);
    dot->setGeometry(50, 30, 40, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint centre = dot->geometry().center();
    ASSERT_EQ(window.childAt(centre), dot);

    QTest::mouseClick(dot, Qt::LeftButton, {}, dot->mapFrom(&window, centre));
    EXPECT_EQ(dot->taps, 1);
    EXPECT_EQ(window.presses, 1) << "the press goes on to the parent";

    QTest::mouseClick(dot, Qt::RightButton, {}, dot->mapFrom(&window, centre));
    EXPECT_EQ(dot->taps, 1) << "the right button";

    QTest::mousePress(dot, Qt::LeftButton, {}, dot->mapFrom(&window, centre));
    QTest::mouseRelease(dot, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(dot->taps, 1) << "released off the area";
}

// The pointer's coming and going sets the hovered state and asks for a repaint each time.
TEST(TapArea, FollowsThePointerOverIt)
{
    Dot dot;
    dot.resize(40, 40);
    EXPECT_FALSE(dot.isHovered());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&dot, &enter);
    EXPECT_TRUE(dot.isHovered());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&dot, &leave);
    EXPECT_FALSE(dot.isHovered());
    EXPECT_EQ(dot.hoverChanges, 2);
}
