// The bar buttons' looks per state and the rounded panel's layout pass: its
// tab, gradient stops, radii and offsets, and its pictures.
#include "attendee/networking/view/components/AttendeeBarToggleButton.h"
#include "attendee/networking/view/components/SparkBaseBorderContainer.h"
#include "attendee/networking/view/skins/NetworkingBarSkins.h"
#include "attendee/networking/view/skins/SparkBaseBorderContainerSkin.h"
#include "platform/ui/Button.h"
#include "testsupport/IconFiles.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vx::attendee::networking {
namespace {

using platform::ui::SkinClass;

const NetworkingBarButtonStyle& st()
{
    return NetworkingBarButtonStyle::standard();
}

TEST(BarButtonSkins, EachStateHasItsLook)
{
    struct Case {
        const char* state;
        QColor fill;
        bool visitorsArrowDown;
        bool othersArrowDown;
        qreal opacity;
    };
    const QList<Case> cases{
        {"up", st().fillTop, false, false, 1.0},
        {"over", st().lit, false, false, 1.0},
        {"down", st().down, false, false, 1.0},
        {"disabled", st().fillTop, false, false, st().disabledOpacity},
        {"upAndSelected", st().lit, true, true, 1.0},
        {"overAndSelected", st().lit, true, true, 1.0},
        // Pressing a selected visitors button shows the down arrow; the others the up one.
        {"downAndSelected", st().down, true, false, 1.0},
        {"disabledAndSelected", st().lit, true, true, st().disabledOpacity},
    };
    VisitorsToggleButtonSkin visitors;
    RepsToggleButtonSkin reps;
    NetworkingToggleButtonSkin networking;
    ShareToggleButtonSkin share;
    EXPECT_EQ(visitors.skinState(), "up");
    for (const Case& c : cases) {
        for (BarToggleButtonSkin* skin : std::initializer_list<BarToggleButtonSkin*>{&visitors, &reps, &networking, &share})
            skin->setSkinState(QString::fromLatin1(c.state));
        EXPECT_EQ(visitors.look().top, c.fill) << c.state;
        EXPECT_EQ(share.look().top, c.fill) << c.state;
        EXPECT_EQ(visitors.look().arrowDown, c.visitorsArrowDown) << c.state;
        EXPECT_EQ(reps.look().arrowDown, c.othersArrowDown) << c.state;
        EXPECT_EQ(networking.look().arrowDown, c.othersArrowDown) << c.state;
        EXPECT_EQ(visitors.look().opacity, c.opacity) << c.state;
        if (QLatin1String(c.state) == QLatin1String("overAndSelected")) {
            EXPECT_EQ(visitors.look().top.alpha(), 255);
        }
    }
}

// The skins take the host's corner radius at their next layout pass.
TEST(BarButtonSkins, TheCornerRadiusFollowsTheHost)
{
    AttendeeBarToggleButton button;
    button.setSkinClass(SkinClass::of<VisitorsToggleButtonSkin>());
    button.resize(200, 60);
    auto* skin = qobject_cast<BarToggleButtonSkin*>(button.skin());
    EXPECT_EQ(skin->cornerRadius(), 2);
    button.setCornerRadius(7);
    button.grab();
    EXPECT_EQ(skin->cornerRadius(), 7);
}

// A host with a panel skin, resized so that the skin's layout pass runs.
struct Panel {
    Panel()
    {
        host.resize(400, 300);
        skin = qobject_cast<SparkBaseBorderContainerSkin*>(host.skin());
    }
    void set(const BorderContainerStyles& styles)
    {
        host.setStyles(styles);
        skin->layoutPass();
    }
    SparkBaseBorderContainer host;
    SparkBaseBorderContainerSkin* skin = nullptr;
};

TEST(SparkBaseBorderContainerSkinTest, TheBackgroundFollowsTheColourStyles)
{
    Panel panel;
    ASSERT_NE(panel.skin, nullptr);
    // Neither colour: no background, and nothing else taken.
    EXPECT_FALSE(panel.skin->backgroundVisible());
    BorderContainerStyles s;
    s.cornerRadius = 5;
    panel.set(s);
    EXPECT_FALSE(panel.skin->backgroundVisible());
    EXPECT_EQ(panel.skin->background().radius, 0);

    // Only the first colour: a flat background, both stops alike.
    s.backgroundColor = QColor(0x336699);
    s.backgroundAlpha = 0.5;
    panel.set(s);
    EXPECT_TRUE(panel.skin->backgroundVisible());
    EXPECT_EQ(panel.skin->firstStop(), panel.skin->secondStop());
    EXPECT_DOUBLE_EQ(panel.skin->secondStop().alphaF(), panel.skin->firstStop().alphaF());
    EXPECT_NEAR(panel.skin->firstStop().alphaF(), 0.5, 0.01);
    EXPECT_DOUBLE_EQ(panel.skin->outerStroke().radius, 8.0);
    EXPECT_DOUBLE_EQ(panel.skin->background().radius, 5.0);

    // Both colours, ratios and rotation.
    s.backgroundColorSecondary = QColor(0x112233);
    s.gradientRatio = 0.2;
    s.backgroundRotation = 45;
    panel.set(s);
    EXPECT_EQ(panel.skin->secondStop().rgb(), QColor(0x112233).rgb());
    EXPECT_DOUBLE_EQ(panel.skin->firstRatio(), 0.2);
    EXPECT_DOUBLE_EQ(panel.skin->secondRatio(), 0.2); // no second ratio: the first
    EXPECT_DOUBLE_EQ(panel.skin->rotation(), 45.0);
}

TEST(SparkBaseBorderContainerSkinTest, ATabLabelAddsTheTabAndMovesTheBodyDown)
{
    Panel panel;
    BorderContainerStyles s;
    s.backgroundColor = QColor(0xFFFFFF);
    s.cornerRadius = 4;
    s.tabLabel = QString();
    panel.set(s);
    EXPECT_EQ(panel.skin->skinState(), "normal");
    EXPECT_DOUBLE_EQ(panel.skin->contentTop(), 5.0);
    EXPECT_EQ(panel.skin->expandButton(), nullptr);

    s.tabLabel = QStringLiteral("People");
    panel.set(s);
    EXPECT_EQ(panel.skin->skinState(), "normalTabbed");
    ASSERT_NE(panel.skin->expandButton(), nullptr);
    const qreal tab = panel.skin->expandButton()->sizeHint().height();
    EXPECT_EQ(panel.skin->expandButton()->label(), "People");
    EXPECT_DOUBLE_EQ(panel.skin->contentTop(), tab);
    EXPECT_DOUBLE_EQ(panel.skin->background().top, tab);
    // The frame starts 5 above the body, as in the plain state.
    EXPECT_DOUBLE_EQ(panel.skin->outerStroke().top, tab - 5);
    EXPECT_DOUBLE_EQ(panel.skin->background().topLeftRadius, 0.0);
    EXPECT_EQ(panel.host.contentGroup()->y(), int(tab));

    // The tab's tap goes out of the skin as "clickExpand", bubbling.
    int expands = 0;
    panel.host.addEventListener(QString::fromLatin1(SparkBaseBorderContainerSkin::CLICK_EXPAND), &panel.host,
                                [&](platform::ui::Event& e) {
                                    ++expands;
                                    EXPECT_TRUE(e.bubbles());
                                });
    panel.skin->expandButton()->click();
    EXPECT_EQ(expands, 1);

    // A disabled host shows the plain or tabbed look after the next pass.
    panel.host.setEnabled(false);
    panel.skin->layoutPass();
    EXPECT_EQ(panel.skin->skinState(), "normalTabbed");
    s.tabLabel.clear();
    panel.set(s);
    EXPECT_EQ(panel.skin->skinState(), "normal");
    EXPECT_DOUBLE_EQ(panel.skin->background().topLeftRadius, 4.0);
    EXPECT_DOUBLE_EQ(panel.skin->outerStroke().top, 0.0);
}

TEST(NetworkingIcons, EveryPictureDraws)
{
    EXPECT_EQ(vx::test::renderEveryIconIn(QStringLiteral(":/assets/attendee/networking")), 9);
}

} // namespace
} // namespace vx::attendee::networking
