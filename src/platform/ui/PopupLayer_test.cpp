#include "platform/ui/Effect.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/PopupManager.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

class Popups : public ::testing::Test {
protected:
    Popups()
    {
        frame.resize(1000, 800);
        frame.show();
    }
    void TearDown() override
    {
        Effect::finishAll();
        Effect::setZeroDuration(false);
    }

    QWidget* popup(QSize size = QSize(200, 100))
    {
        auto* w = new QWidget;
        w->resize(size);
        return w;
    }
    // Stacking order of the layer's visible children, bottom first.
    QList<QObject*> stack(PopupLayer* layer)
    {
        QList<QObject*> out;
        for (QObject* child : layer->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && !w->isHidden())
                out << w;
        }
        return out;
    }

    vx::test::ScopedVirtualClock clock;
    QWidget frame;
};

} // namespace

// The manager is attached once per host and makes its layer on first use,
// covering the host and following its size.
TEST_F(Popups, ManagerMakesLayerOnFirstUse)
{
    PopupManager* manager = PopupManager::of(&frame);
    EXPECT_EQ(PopupManager::of(&frame), manager);
    EXPECT_FALSE(manager->hasLayer());
    EXPECT_TRUE(manager->popups().isEmpty());

    manager->addPopup(popup());
    ASSERT_TRUE(manager->hasLayer());
    EXPECT_EQ(manager->layer()->parentWidget(), &frame);
    EXPECT_EQ(manager->layer()->geometry(), frame.rect());
    frame.resize(640, 480);
    EXPECT_EQ(manager->layer()->geometry(), QRect(0, 0, 640, 480));
}

// A modal popup brings the scrim right under it; popups above stay usable;
// the scrim goes with the last modal popup, and only then does input pass
// through outside the popups.
TEST_F(Popups, ModalScrimSitsUnderTheTopmostModalPopup)
{
    PopupLayer* layer = PopupManager::of(&frame)->layer();
    QWidget* below = popup();
    QWidget* modal = popup();
    QWidget* above = popup();
    below->move(10, 10);
    layer->addPopup(below);
    EXPECT_EQ(layer->scrim(), nullptr);
    EXPECT_EQ(layer->mask(), QRegion(below->geometry()));

    layer->addPopup(modal, true);
    layer->addPopup(above);
    ASSERT_NE(layer->scrim(), nullptr);
    EXPECT_EQ(layer->scrim()->geometry(), layer->rect());
    EXPECT_EQ(stack(layer), QList<QObject*>({below, layer->scrim(), modal, above}));
    EXPECT_EQ(layer->mask(), QRegion(layer->rect()));
    EXPECT_TRUE(layer->isModal(modal));
    EXPECT_FALSE(layer->isModal(above));

    layer->removePopup(modal);
    EXPECT_EQ(layer->scrim(), nullptr);
    EXPECT_EQ(layer->popups(), QList<QWidget*>({below, above}));
    EXPECT_FALSE(layer->mask().contains(QPoint(900, 700)));
}

// Centring: halves round up, and a popup larger than the area sticks out evenly.
TEST_F(Popups, CentringMath)
{
    struct Case {
        QSize area, popup;
        QPoint expected;
    };
    const Case cases[] = {
        {{1000, 800}, {200, 100}, {400, 350}},
        {{1001, 801}, {200, 100}, {401, 351}}, // 400.5 and 350.5 round up
        {{100, 100}, {300, 120}, {-100, -10}},
        {{100, 100}, {101, 100}, {0, 0}}, // -0.5 rounds up to 0
        {{0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupLayer::centeredPosition(c.area, c.popup), c.expected) << c.area.width() << "x" << c.popup.width();

    PopupLayer* layer = PopupManager::of(&frame)->layer();
    QWidget* p = popup(QSize(300, 200));
    layer->addPopup(p);
    layer->centerPopup(p);
    EXPECT_EQ(p->pos(), QPoint(350, 300));
}

// Bringing a popup to the front restacks it on top and announces the change;
// a modal popup raised over others keeps the scrim under it.
TEST_F(Popups, BringToFrontRestacks)
{
    PopupLayer* layer = PopupManager::of(&frame)->layer();
    QWidget* a = popup();
    QWidget* b = popup();
    QWidget* c = popup();
    layer->addPopup(a, true);
    layer->addPopup(b);
    layer->addPopup(c);
    int changes = 0;
    layer->addEventListener(PopupLayer::CHANGE, layer, [&](Event&) { ++changes; });

    layer->bringToFront(a);
    EXPECT_EQ(layer->popups(), QList<QWidget*>({b, c, a}));
    EXPECT_EQ(layer->topPopup(), a);
    EXPECT_EQ(stack(layer), QList<QObject*>({b, c, layer->scrim(), a}));
    layer->bringToFront(a); // already on top
    EXPECT_EQ(changes, 1);
}

// A removed popup leaves the list at once and is deleted later; with a
// closing effect it stays in view, taking no input, until the effect ends.
TEST_F(Popups, RemovalWithAndWithoutClosingEffect)
{
    PopupLayer* layer = PopupManager::of(&frame)->layer();
    QPointer<QWidget> plain = popup();
    QPointer<QWidget> fading = popup();
    layer->addPopup(plain);
    layer->addPopup(fading);

    layer->removePopup(plain);
    EXPECT_EQ(layer->popups(), QList<QWidget*>({fading.data()}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(plain.isNull());

    layer->removePopup(fading, Effect::fade(fading, 1.0, 0.0, 200));
    EXPECT_TRUE(layer->popups().isEmpty());
    EXPECT_FALSE(fading->isHidden());
    EXPECT_TRUE(fading->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(layer->isVisibleTo(&frame));
    clock.advance(250);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fading.isNull());
    EXPECT_FALSE(layer->isVisibleTo(&frame)); // an empty layer takes no input
}

// A popup destroyed by its owner leaves the layer on its own.
TEST_F(Popups, DestroyedPopupLeavesTheLayer)
{
    PopupLayer* layer = PopupManager::of(&frame)->layer();
    QWidget* modal = popup();
    layer->addPopup(modal, true);
    delete modal;
    EXPECT_TRUE(layer->popups().isEmpty());
    EXPECT_EQ(layer->scrim(), nullptr);
}

// Blinking plays the glow on the popup, widening its input area while it
// glows, and leaves nothing behind.
TEST_F(Popups, BlinkGlowsOnce)
{
    PopupLayer* layer = PopupManager::of(&frame)->layer();
    QWidget* p = popup();
    p->move(100, 100);
    layer->addPopup(p);
    layer->blink(p);
    EXPECT_NE(p->graphicsEffect(), nullptr);
    EXPECT_TRUE(layer->mask().contains(QPoint(99, 99)));
    clock.advance(PopupLayerStyle::standard().glow.durationMs + 50);
    EXPECT_EQ(p->graphicsEffect(), nullptr);
    EXPECT_FALSE(layer->mask().contains(QPoint(99, 99)));
}

// Taking a popup off the layer keeps it alive, without a parent, and it can
// be put on the layer again.
TEST_F(Popups, TakenPopupSurvivesAndReturns)
{
    PopupLayer* layer = PopupManager::of(&frame)->layer();
    QPointer<QWidget> p = popup();
    layer->addPopup(p, true);
    layer->takePopup(p);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(p.isNull());
    EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_TRUE(layer->popups().isEmpty());
    EXPECT_EQ(layer->scrim(), nullptr);

    layer->addPopup(p);
    EXPECT_EQ(layer->popups(), QList<QWidget*>({p.data()}));
    EXPECT_EQ(p->parentWidget(), layer);
}

// A popup that grew where it stood: one that was centred is centred again
// at its new size; any other moves only as far as it takes to lie inside
// the layer, its top left first when it is larger.
TEST_F(Popups, AGrownPopupIsRefittedIntoTheLayer)
{
    struct Case {
        const char* what;
        QPoint at;
        QSize grownTo;
        QPoint expected;
    };
    const Case cases[] = {
        {"centred", QPoint(400, 350), QSize(200, 300), QPoint(400, 250)},
        {"off centre, still inside", QPoint(10, 20), QSize(200, 300), QPoint(10, 20)},
        {"past the bottom right", QPoint(700, 600), QSize(400, 300), QPoint(600, 500)},
        {"larger than the layer", QPoint(50, 50), QSize(1200, 900), QPoint(0, 0)},
    };
    PopupManager* manager = PopupManager::of(&frame);
    for (const Case& c : cases) {
        QWidget* w = popup();
        manager->addPopup(w);
        w->move(c.at);
        const QRect before = w->geometry();
        w->resize(c.grownTo);
        manager->layer()->refitPopup(w, before);
        EXPECT_EQ(w->pos(), c.expected) << c.what;
        manager->removePopup(w);
    }
}
