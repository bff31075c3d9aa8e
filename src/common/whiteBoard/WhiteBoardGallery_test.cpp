// Pictures of the whiteboard for a look: the board with every shape over a
// slide, with the white screen, and the tool bar in its states.
#include "common/whiteBoard/WhiteBoardTestSupport.h"
#include "common/whiteBoard/view/controls/WhiteBoardControlsView.h"
#include "common/whiteBoard/view/strategies/FreeHandDrawStrategy.h"
#include "common/whiteBoard/view/strategies/MobileWriteTextStrategy.h"
#include "common/whiteBoard/view/strategies/ShapeDrawStrategies.h"
#include "platform/ui/Effect.h"
#include "testsupport/Gallery.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>

using namespace vx::common::whiteBoard;
using namespace vx::common::whiteBoard::test;
using vx::platform::amf::Value;

namespace {

// A slide to draw over.
class SlidePane : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(0xE8EEF5));
        fill.setColorAt(1, QColor(0xC9D6E6));
        p.fillRect(rect(), fill);
        p.setPen(QColor(0x4A5A6E));
        QFont font = p.font();
        font.setPixelSize(height() / 12);
        p.setFont(font);
        p.drawText(rect().adjusted(0, height() / 10, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Quarterly review"));
    }
};

QImage shoot(QWidget& view, const QString& name, vx::platform::runtime::VirtualClock& clock)
{
    view.show();
    QCoreApplication::processEvents();
    clock.runPending();
    vx::platform::ui::Effect::finishAll();
    const QImage image = view.grab().toImage();
    EXPECT_FALSE(image.isNull()) << name.toStdString();
    const QString path = QDir(vx::test::galleryDirectory()).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return image;
}

class WhiteBoardGallery : public ::testing::Test {
protected:
    vx::test::ScopedVirtualClock clock;
};

// Every shape, drawn from records on a 800 by 450 board shown at 1.5 times.
TEST_F(WhiteBoardGallery, BoardWithEveryShape)
{
    using T = WhiteBoardTypeConstants;
    SlidePane pane;
    pane.resize(1200, 675);
    auto* board = new WhiteBoardView(&pane);
    board->initialize();
    FreeHandDrawStrategy hand(board);
    MarkerDrawStrategy marker(board);
    MobileWriteTextStrategy text(board);
    LineDrawStrategy line(board);
    ArrowDrawStrategy arrow(board);
    CircleDrawStatergy circle(board);
    EllipseDrawStrategy ellipse(board);
    RectDrawStrategy rect(board);
    RoundRectDrawStrategy round(board);

    marker.drawByFDTO(*record(T::DRAW_MARKER, QStringLiteral("m"), {60, 150, 300, 40}, 0xFFE14D, 2));
    auto label = record(T::WRITE_TEXT, QStringLiteral("t"), {70, 152, 300, 40}, 0x222222, 2);
    label->text = QStringLiteral("Revenue up 12%");
    text.drawByFDTO(*label);
    line.drawByFDTO(*record(T::DRAW_LINE, QStringLiteral("l"), {60, 210, 300, 0}, 0x333333, 2));
    hand.drawByFDTO(*stroke(QStringLiteral("f"),
                            {Value(70.0), Value(330.0), Value(110.0), Value(290.0), Value(150.0), Value(320.0),
                             Value(190.0), Value(280.0), Value(230.0), Value(310.0)},
                            {Value(qint32(1)), Value(qint32(2)), Value(qint32(2)), Value(qint32(2)), Value(qint32(2))}));
    arrow.drawByFDTO(*record(T::DRAW_ARROW, QStringLiteral("a"), {QPointF(420, 390), QPointF(520, 280)}, 0xD32F2F, 2));
    circle.drawByFDTO(*record(T::DRAW_CIRCLE, QStringLiteral("c"), {440, 150, 100, 100}, 0x2E9E44, 3));
    ellipse.drawByFDTO(*record(T::DRAW_ELLIPSE, QStringLiteral("e"), {580, 160, 180, 80}, 0x8E44AD, 3));
    rect.drawByFDTO(*record(T::DRAW_RECT, QStringLiteral("r"), {560, 290, 90, 100}, 0xF39C12, 3));
    round.drawByFDTO(*record(T::DRAW_ROUND_RECT, QStringLiteral("rr"), {670, 290, 100, 100}, 0x1F6FD1, 3));
    EXPECT_EQ(board->actions().size(), 9);

    pane.show();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(board->boardScale(), 1.5);
    const QImage shapes = shoot(pane, QStringLiteral("whiteboard-every-shape"), clock);
    // The marker multiplies: the slide shows through it.
    const QColor underMarker = shapes.pixelColor(int(65 * 1.5), int(185 * 1.5));
    EXPECT_LT(underMarker.blue(), 0xC0);
    EXPECT_GT(underMarker.red(), 0x90);

    board->whiteScreen()->setAlpha(1);
    const QImage white = shoot(pane, QStringLiteral("whiteboard-white-screen"), clock);
    EXPECT_EQ(white.pixelColor(5, 600), QColor(Qt::white));
}

// The tool bar in the free-hand, shapes and text states, and with a list open.
TEST_F(WhiteBoardGallery, ToolBar)
{
    QWidget window;
    window.resize(1300, 340);
    auto* holder = new QWidget(&window);
    holder->setGeometry(0, 0, 1300, 76);
    auto* bar = new WhiteBoardControlsView(holder);
    bar->changeControlsVisibility(true);
    shoot(window, QStringLiteral("whiteboard-toolbar-freehand"), clock);
    bar->shapesBtn->click();
    bar->restoreColorAndSize(RestoreColorAndSizePayload(0x0066FF, 4));
    shoot(window, QStringLiteral("whiteboard-toolbar-shapes"), clock);
    bar->shapePicker->openDropDown();
    shoot(window, QStringLiteral("whiteboard-toolbar-shape-list"), clock);
    bar->shapePicker->closeDropDown();
    bar->writeTextBtn->click();
    bar->sizePicker->openDropDown();
    shoot(window, QStringLiteral("whiteboard-toolbar-text-sizes"), clock);
    EXPECT_TRUE(bar->sizePicker->isOpen());
}

} // namespace
