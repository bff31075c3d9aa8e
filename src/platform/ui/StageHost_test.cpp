#include "platform/ui/StageHost.h"

#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

using vx::platform::ui::StageHost;

namespace {

constexpr QSize STAGE(800, 600);

// Counts what reaches it; ignores presses unless told to take them.
class Probe : public QWidget {
public:
    explicit Probe(QWidget* parent, bool takesPresses = true) : QWidget(parent), _takes(takesPresses) {}
    int presses = 0, releases = 0, enters = 0, leaves = 0;
    QPoint lastPress;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        ++presses;
        lastPress = e->position().toPoint();
        e->setAccepted(_takes);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        ++releases;
        e->setAccepted(_takes);
    }
    void enterEvent(QEnterEvent*) override { ++enters; }
    void leaveEvent(QEvent*) override { ++leaves; }

private:
    bool _takes;
};

// A stage of the design size: a left and a right half, and a button and a
// line edit in the right half's lower part.
class Hosted : public ::testing::Test {
protected:
    Hosted()
    {
        stage.resize(STAGE);
        left = new Probe(&stage);
        left->setGeometry(0, 0, 400, 600);
        right = new Probe(&stage);
        right->setGeometry(400, 0, 400, 300);
        ignoring = new Probe(&stage, false);
        ignoring->setGeometry(400, 300, 200, 100);
        button = new QPushButton(QStringLiteral("Go"), &stage);
        button->setGeometry(600, 300, 200, 100);
        edit = new QLineEdit(&stage);
        edit->setGeometry(400, 450, 400, 100);
        host = std::make_unique<StageHost>(&stage, STAGE);
        host->window()->resize(1000, 500);
        host->window()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host->window()));
    }
    ~Hosted() override { host.reset(); }

    QWidget* viewport() const { return qobject_cast<QGraphicsView*>(host->window())->viewport(); }
    // Where a point of a stage widget lies on the viewport.
    QPoint at(const QWidget* w, QPoint local) const
    {
        return viewport()->mapFrom(host->window(), host->toWindow(w, QPointF(local)).toPoint());
    }
    QPoint centreOf(const QWidget* w) const { return at(w, w->rect().center()); }

    QWidget stage;
    Probe* left = nullptr;
    Probe* right = nullptr;
    Probe* ignoring = nullptr;
    QPushButton* button = nullptr;
    QLineEdit* edit = nullptr;
    std::unique_ptr<StageHost> host;
};

} // namespace

// At any window size the whole stage shows, as large as fits, aspect kept,
// centred in the window.
TEST(StageHostFit, StageFitsEveryWindowWithItsAspect)
{
    struct Case {
        QSize stage, window;
        qreal scale;
    };
    const Case cases[] = {
        {{2048, 1536}, {1024, 768}, 0.5},  {{2048, 1536}, {1280, 800}, 800.0 / 1536},
        {{2048, 1536}, {640, 1000}, 0.3125}, {{640, 1136}, {405, 720}, 405.0 / 640},
        {{640, 1136}, {1200, 568}, 0.5},   {{640, 1136}, {1280, 2272}, 2.0},
    };
    for (const Case& c : cases) {
        QWidget stage;
        auto* corner = new QWidget(&stage);
        corner->setGeometry(QRect(QPoint(c.stage.width() - 10, c.stage.height() - 10), QSize(10, 10)));
        StageHost host(&stage, c.stage);
        host.window()->resize(c.window);
        host.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
        SCOPED_TRACE(QStringLiteral("stage %1x%2 in %3x%4")
                         .arg(c.stage.width()).arg(c.stage.height()).arg(c.window.width()).arg(c.window.height())
                         .toStdString());
        EXPECT_EQ(stage.size(), c.stage);
        EXPECT_NEAR(host.scale(), c.scale, 1e-9);
        const QRectF shown = host.toWindow(&stage, QRectF(stage.rect()));
        EXPECT_NEAR(shown.width() / shown.height(), double(c.stage.width()) / c.stage.height(), 1e-6);
        // One side fills the window, the bars on the other are equal.
        const QRectF window(QPointF(0, 0), QSizeF(c.window));
        EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown));
        EXPECT_NEAR(std::max(shown.width() / window.width(), shown.height() / window.height()), 1.0, 1e-3);
        EXPECT_NEAR(shown.left(), window.right() - shown.right(), 1.5);
        EXPECT_NEAR(shown.top(), window.bottom() - shown.bottom(), 1.5);
        // A child's place scales with the stage.
        EXPECT_NEAR(host.toWindow(corner, QPointF(10, 10)).x(), shown.right(), 0.5);
        EXPECT_NEAR(host.toWindow(corner, QPointF(10, 10)).y(), shown.bottom(), 0.5);
    }
}

// A stage that turns with its window (a phone's) is laid out turned while the
// window lies on its side: it fills the window instead of showing between
// bars, what it lays out at its right edge lies at the window's right edge and
// takes the press there; upright again, it is laid out as given.
TEST(StageHostTurn, StageLaysOutForTheWidthOfATurnedWindow)
{
    const QSize upright(640, 1136);
    QWidget stage;
    auto* row = new QHBoxLayout(&stage);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    auto* edge = new Probe(&stage);
    edge->setFixedWidth(100);
    row->addWidget(edge);
    StageHost host(&stage, upright);
    host.setTurnsWithWindow(true);
    struct Case {
        QSize window, stage;
    };
    const Case cases[] = {{{720, 405}, {1136, 640}}, {{405, 720}, {640, 1136}}, {{1280, 720}, {1136, 640}},
                          {{500, 500}, {640, 1136}}};
    host.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
    auto* viewport = qobject_cast<QGraphicsView*>(host.window())->viewport();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("window %1x%2").arg(c.window.width()).arg(c.window.height()).toStdString());
        host.window()->resize(c.window);
        QCoreApplication::processEvents();
        EXPECT_EQ(stage.size(), c.stage);
        EXPECT_EQ(host.stageSize(), c.stage);
        const QRectF shown = host.toWindow(&stage, QRectF(stage.rect()));
        const QRectF window(QPointF(0, 0), QSizeF(viewport->size()));
        EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown));
        if (c.window.width() != c.window.height()) {
            EXPECT_GT(shown.width() * shown.height(), 0.99 * window.width() * window.height()) << "no bars";
        }
        EXPECT_NEAR(host.toWindow(edge, QPointF(edge->width(), 0)).x(), shown.right(), 0.5);
        const int before = edge->presses;
        QTest::mouseClick(viewport, Qt::LeftButton, {},
                          viewport->mapFrom(host.window(), host.toWindow(edge, QPointF(edge->rect().center())).toPoint()));
        EXPECT_EQ(edge->presses, before + 1);
    }
}

// The stage keeps its size when asked for another, and outlives its host.
TEST(StageHostFit, StageKeepsItsSizeAndOutlivesTheHost)
{
    QWidget stage;
    {
        StageHost host(&stage, STAGE);
        host.window()->resize(400, 300);
        host.window()->show();
        stage.resize(1600, 1200);
        EXPECT_EQ(stage.size(), STAGE);
        EXPECT_EQ(StageHost::of(&stage), &host);
    }
    EXPECT_EQ(StageHost::of(&stage), nullptr);
    EXPECT_FALSE(stage.isVisible());
}

TEST_F(Hosted, ClickAtMappedPointReachesTheChildThere)
{
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(right, QPoint(100, 50)));
    EXPECT_EQ(right->presses, 1);
    EXPECT_EQ(right->releases, 1);
    EXPECT_EQ(left->presses, 0);
    // The child is told the place in its own stage pixels.
    EXPECT_LE((right->lastPress - QPoint(100, 50)).manhattanLength(), 2);

    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(left, QPoint(390, 590)));
    EXPECT_EQ(left->presses, 1);
    EXPECT_EQ(right->presses, 1);
}

TEST_F(Hosted, ButtonIsClickedByPressAndRelease)
{
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, centreOf(button));
    EXPECT_TRUE(button->isDown());
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, centreOf(button));
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(clicked.count(), 1);
}

// A press no widget takes still has its release, and the next press goes
// where it lands, not to the widget of the ignored one.
TEST_F(Hosted, IgnoredPressLeadsNoLaterPressAstray)
{
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(ignoring));
    EXPECT_EQ(ignoring->presses, 1);
    EXPECT_EQ(ignoring->releases, 1);

    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(button));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(ignoring->presses, 1);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(right));
    EXPECT_EQ(right->presses, 1);
}

TEST_F(Hosted, HoverEntersAndLeavesChildren)
{
    QTest::mouseMove(viewport(), centreOf(left));
    EXPECT_EQ(left->enters, 1);
    QTest::mouseMove(viewport(), centreOf(right));
    EXPECT_EQ(left->leaves, 1);
    EXPECT_EQ(right->enters, 1);
    // Into the bar beside the stage: nothing of it is under the pointer.
    const QPoint bar = viewport()->mapFrom(host->window(), host->toWindow(&stage, QPointF(STAGE.width(), 0)).toPoint())
        + QPoint(20, 100);
    ASSERT_TRUE(viewport()->rect().contains(bar));
    QTest::mouseMove(viewport(), bar);
    EXPECT_EQ(right->leaves, 1);
}

TEST_F(Hosted, KeysReachTheFocusWidget)
{
    host->window()->activateWindow();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(edit));
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClicks(viewport(), QStringLiteral("hall"));
    EXPECT_EQ(edit->text(), QStringLiteral("hall"));
}

// A drop-down's list opens as a window of its own: it is drawn with the
// stage, scaled, under its box, and takes the choice.
TEST_F(Hosted, DropDownOpensScaledInPlace)
{
    auto* box = new QComboBox(&stage);
    box->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    box->setGeometry(0, 500, 300, 60);
    box->show();
    box->showPopup();
    QWidget* list = box->view()->window();
    ASSERT_NE(list, &stage);
    ASSERT_TRUE(list->isVisible());
    const QRectF face = host->toWindow(box, QRectF(box->rect()));
    const QRectF shown = host->toWindow(list, QRectF(list->rect()));
    EXPECT_NEAR(shown.width(), list->width() * host->scale(), 0.5);
    EXPECT_LT(std::abs(shown.left() - face.left()), 20 * host->scale());
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(host->window()->size())).intersects(shown));

    const QModelIndex two = box->model()->index(1, 0);
    const QRect row = box->view()->visualRect(two);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, at(box->view()->viewport(), row.center()));
    EXPECT_EQ(box->currentIndex(), 1);
}

// An overlay lies over its anchor's rectangle at the window's scale, follows
// a resize and hides with its anchor.
TEST_F(Hosted, OverlayFollowsItsAnchor)
{
    QWidget overlay;
    qreal zoom = 0;
    host->placeOver(&overlay, right, QRect(10, 20, 200, 100), [&zoom](qreal s) { zoom = s; });
    EXPECT_EQ(overlay.parentWidget(), host->window());
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.geometry(), host->toWindow(right, QRectF(10, 20, 200, 100)).toAlignedRect());
    EXPECT_DOUBLE_EQ(zoom, host->scale());

    host->window()->resize(1600, 1200);
    EXPECT_DOUBLE_EQ(host->scale(), 2.0);
    EXPECT_DOUBLE_EQ(zoom, 2.0);
    EXPECT_EQ(overlay.geometry(), host->toWindow(right, QRectF(10, 20, 200, 100)).toAlignedRect());

    right->hide();
    EXPECT_FALSE(overlay.isVisible());
    right->show();
    EXPECT_TRUE(overlay.isVisible());
    host->placeOver(&overlay, right, QRect());
    EXPECT_FALSE(overlay.isVisible());
    overlay.setParent(nullptr);
}

// A widget with a graphics effect (the drop-down's shadow) is drawn at its
// own place, whole, over what lies under it.
TEST_F(Hosted, WidgetWithEffectIsDrawnInPlace)
{
    auto* shadowed = new QWidget(&stage);
    shadowed->setAutoFillBackground(true);
    QPalette red = shadowed->palette();
    red.setColor(QPalette::Window, Qt::red);
    shadowed->setPalette(red);
    shadowed->setGeometry(126, 212, 300, 200);
    shadowed->setGraphicsEffect(new QGraphicsDropShadowEffect);
    shadowed->show();
    shadowed->raise();
    QCoreApplication::processEvents();
    const QImage shot = host->window()->grab().toImage();
    for (const QPoint corner : {QPoint(10, 10), QPoint(290, 10), QPoint(10, 190), QPoint(290, 190), QPoint(150, 100)}) {
        const QPoint at = host->toWindow(shadowed, QPointF(corner)).toPoint();
        EXPECT_EQ(QColor(shot.pixel(at)), QColor(Qt::red)) << corner.x() << "," << corner.y();
    }
}

// Counts how often it is drawn.
class Counted : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A faded widget deep in the stage (a wall's tile's picture) is drawn in its
// own rectangle at every scale of the window, fully shown (the effect at rest,
// which draws the widget as it is) and half faded, when the whole window is
// drawn and when only the faded widget is drawn again; drawing it so asks
// for no further drawing.
TEST(StageHostEffects, FadedWidgetIsDrawnInItsRectangle)
{
    struct Case {
        QSize window;
        qreal opacity;
        QColor inside;
    };
    const QColor halfRed(255, 128, 128);
    for (const Case& c : {Case{QSize(1000, 500), 1.0, Qt::red}, Case{QSize(1600, 1200), 1.0, Qt::red},
                          Case{QSize(1000, 500), 0.5, halfRed}, Case{QSize(1600, 1200), 0.5, halfRed}}) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height() << " opacity " << c.opacity);
        QWidget stage;
        stage.resize(STAGE);
        stage.setAutoFillBackground(true);
        QPalette white = stage.palette();
        white.setColor(QPalette::Window, Qt::white);
        stage.setPalette(white);
        auto* wall = new QWidget(&stage);
        wall->setGeometry(100, 80, 600, 400);
        auto* tile = new QWidget(wall);
        tile->setGeometry(150, 120, 200, 150);
        auto* picture = new Counted(tile);
        picture->setAutoFillBackground(true);
        QPalette red = picture->palette();
        red.setColor(QPalette::Window, Qt::red);
        picture->setPalette(red);
        picture->setGeometry(20, 30, 160, 100);
        auto* fade = new QGraphicsOpacityEffect;
        fade->setOpacity(c.opacity);
        picture->setGraphicsEffect(fade);
        StageHost host(&stage, STAGE);
        host.window()->resize(c.window);
        host.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
        QCoreApplication::processEvents();
        const auto expectDrawnInPlace = [&](const QImage& shot) {
            const auto seen = [&](QPoint local) {
                return QColor(shot.pixel(host.toWindow(picture, QPointF(local)).toPoint()));
            };
            for (const QPoint in : {QPoint(8, 8), QPoint(152, 8), QPoint(8, 92), QPoint(152, 92), QPoint(80, 50)})
                EXPECT_EQ(seen(in), c.inside) << "inside at " << in.x() << "," << in.y();
            // Beside it and where a picture drawn off by its own offset would
            // land, the stage's white.
            const QPoint offset = picture->mapTo(&stage, QPoint());
            for (const QPoint out : {QPoint(-8, 50), QPoint(168, 50), QPoint(80, -8), QPoint(80, 108), offset + QPoint(80, 50)})
                EXPECT_EQ(seen(out), QColor(Qt::white)) << "outside at " << out.x() << "," << out.y();
        };
        {
            SCOPED_TRACE("the whole window");
            expectDrawnInPlace(host.window()->grab().toImage());
        }
        {
            SCOPED_TRACE("only the picture again");
            picture->update();
            QCoreApplication::processEvents();
            expectDrawnInPlace(host.window()->screen()->grabWindow(host.window()->winId()).toImage());
        }
        // Once what was asked is drawn, nothing asks for more.
        QCoreApplication::processEvents();
        const int paints = picture->paints;
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(picture->paints, paints);
    }
}

// A picture that paints its whole rectangle in one colour, drawn in place.
class InPlacePicture : public QWidget, public vx::platform::ui::DrawnInPlace {
public:
    using QWidget::QWidget;
    QColor colour = Qt::red;
    mutable int drawnInPlace = 0;
    int paints = 0;

    void drawInPlace(QPainter& painter, const QRect& part) const override
    {
        ++drawnInPlace;
        painter.fillRect(part, colour);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++paints;
        QPainter p(this);
        drawInPlace(p, e->rect());
    }
};

// A picture that changes (a video's next frame) is drawn straight into the
// window when nothing lies over it: past the first change, what lies under
// and around it is not drawn again. With a widget over part of it, it goes the general way and
// the widget stays over it. The window shows the new picture either way.
TEST(StageHostInPlace, ChangedPictureRedrawsOnlyItself)
{
    struct Case {
        const char* name;
        bool covered;
    };
    for (const Case& c : {Case{"nothing over it", false}, Case{"a label over part of it", true}}) {
        SCOPED_TRACE(c.name);
        QWidget stage;
        stage.resize(STAGE);
        auto* backdrop = new Counted(&stage);
        backdrop->setAutoFillBackground(true);
        QPalette white = backdrop->palette();
        white.setColor(QPalette::Window, Qt::white);
        backdrop->setPalette(white);
        backdrop->setGeometry(stage.rect());
        auto* picture = new InPlacePicture(backdrop);
        picture->setGeometry(200, 150, 320, 180);
        Counted* cover = nullptr;
        if (c.covered) {
            cover = new Counted(backdrop);
            cover->setAutoFillBackground(true);
            QPalette blue = cover->palette();
            blue.setColor(QPalette::Window, Qt::blue);
            cover->setPalette(blue);
            cover->setGeometry(220, 290, 100, 30);
        }
        StageHost host(&stage, STAGE);
        host.window()->resize(1000, 500);
        host.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
        QCoreApplication::processEvents();
        // The scene, then the window, take a change in turn.
        const auto change = [&](QColor colour) {
            picture->colour = colour;
            picture->update();
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
        };
        // The first change draws the window's margin around it once.
        change(Qt::yellow);
        const int backdropPaints = backdrop->paints;
        const int inPlace = picture->drawnInPlace;
        change(Qt::green);
        const QImage shot = host.window()->screen()->grabWindow(host.window()->winId()).toImage();
        const auto seen = [&](const QWidget* w, QPoint local) {
            return QColor(shot.pixel(host.toWindow(w, QPointF(local)).toPoint()));
        };
        EXPECT_EQ(seen(picture, QPoint(160, 40)), QColor(Qt::green));
        EXPECT_EQ(seen(picture, QPoint(300, 170)), QColor(Qt::green));
        EXPECT_EQ(seen(backdrop, QPoint(100, 100)), QColor(Qt::white));
        if (c.covered) {
            EXPECT_GT(backdrop->paints, backdropPaints);
            EXPECT_EQ(seen(cover, QPoint(50, 15)), QColor(Qt::blue));
        } else {
            EXPECT_EQ(backdrop->paints, backdropPaints);
            EXPECT_EQ(picture->paints, 1); // only the first, whole drawing
            EXPECT_GT(picture->drawnInPlace, inPlace);
        }
    }
}

// Full screen asked of the stage (as the webcast asks its window) is the
// window's; the stage keeps its size and is scaled to the new window.
TEST_F(Hosted, FullScreenOfTheStageIsTheWindows)
{
    stage.setWindowState(stage.windowState() | Qt::WindowFullScreen);
    EXPECT_TRUE(host->window()->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(stage.size(), STAGE);
    stage.setWindowState(stage.windowState() & ~Qt::WindowFullScreen);
    EXPECT_FALSE(host->window()->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(stage.size(), STAGE);
}

// A tooltip is a window of its own beside the stage: it shows at the
// pointer's place on the screen.
TEST_F(Hosted, TooltipShowsAtThePointer)
{
    right->setToolTip(QStringLiteral("Right half"));
    const QPoint at = centreOf(right);
    QTest::mouseMove(viewport(), at);
    QHelpEvent help(QEvent::ToolTip, at, viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport(), &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Right half"));
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::ToolTip)
            tip = w;
    ASSERT_TRUE(tip);
    const QPoint pointer = viewport()->mapToGlobal(at);
    EXPECT_LT((tip->geometry().topLeft() - pointer).manhattanLength(), 60);
    QToolTip::hideText();
}

// A popup that closes on presses outside it watches the whole application:
// a press reaches the host's surface first and its stage widget after, and
// only the second tells where it landed on the stage.
TEST_F(Hosted, PressesOnTheHostSurfaceAreToldApart)
{
    struct Watcher : QObject {
        QList<QObject*> pressed;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
                pressed << watched;
            return false;
        }
    } watcher;
    qApp->installEventFilter(&watcher);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(right));
    qApp->removeEventFilter(&watcher);

    QList<QObject*> onStage;
    for (QObject* o : watcher.pressed)
        if (!StageHost::isHostSurface(o))
            onStage << o;
    EXPECT_TRUE(StageHost::isHostSurface(viewport()));
    EXPECT_TRUE(StageHost::isHostSurface(host->window()));
    EXPECT_EQ(onStage, QList<QObject*>{right});
    EXPECT_FALSE(StageHost::isHostSurface(&stage));
    EXPECT_FALSE(StageHost::isHostSurface(nullptr));

    // A view placed over the window takes real presses of its own.
    auto* overlay = new QWidget;
    host->placeOver(overlay, right, QRect(0, 0, 50, 50));
    EXPECT_FALSE(StageHost::isHostSurface(overlay));
}
