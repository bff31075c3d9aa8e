#include "attendee/infra/view/components/ButtonBarAttendeeDualIconButton.h"
#include "attendee/infra/view/skins/AttendeeSkinsPalette.h"
#include "attendee/infra/view/skins/TabBarButtonAttendeeSkin.h"
#include "platform/ui/ImageView.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

class Tab : public ::testing::Test {
protected:
    void SetUp() override
    {
        tab.resize(200, 60);
        tab.show();
        skin = qobject_cast<TabBarButtonAttendeeSkin*>(tab.skin());
        ASSERT_TRUE(skin);
    }
    platform::ui::ImageView* icon() { return tab.skin()->findChild<platform::ui::ImageView*>(QStringLiteral("iconElement")); }

    ButtonBarAttendeeDualIconButton tab;
    TabBarButtonAttendeeSkin* skin = nullptr;
};

// Without fillColors the tabs are grey and the selected one white; two
// colours replace both; any other value changes nothing.
TEST_F(Tab, FillColoursFollowTheStyleOnlyWhenItHoldsTwo)
{
    skin->updateDisplay();
    EXPECT_EQ(skin->currentFill(), QColor(0xA0A0A0));
    tab.setSelected(true);
    EXPECT_EQ(skin->currentFill(), QColor(0xFFFFFF));

    tab.setFillColors(QVariantList{0x112233u, 0x445566u});
    skin->updateDisplay();
    EXPECT_EQ(skin->currentFill(), QColor(0x445566));
    tab.setSelected(false);
    EXPECT_EQ(skin->currentFill(), QColor(0x112233));

    for (const QVariant& ignored : {QVariant(QVariantList{0x999999u}), QVariant(QVariantList{1u, 2u, 3u}), QVariant(7u)}) {
        tab.setFillColors(ignored);
        skin->updateDisplay();
        EXPECT_EQ(skin->fillColorNotSelected(), QColor(0x112233));
        EXPECT_EQ(skin->fillColorSelected(), QColor(0x445566));
    }
}

TEST_F(Tab, CornerRadiusRoundsTheBorderAndTheFillOneLess)
{
    const qreal laidOutBorder = skin->borderTopRadius();
    const qreal laidOutFill = skin->fillTopRadius();
    tab.setCornerRadius(4);
    skin->updateDisplay();
    EXPECT_EQ(skin->borderTopRadius(), laidOutBorder);
    EXPECT_EQ(skin->fillTopRadius(), laidOutFill);

    struct Case {
        qreal radius, border, fill;
    } cases[] = {{5, 5, 4}, {0, 0, 0}, {-2, -2, -2}};
    for (const Case& k : cases) {
        tab.setCornerRadius(k.radius);
        skin->updateDisplay();
        EXPECT_EQ(skin->borderTopRadius(), k.border) << k.radius;
        EXPECT_EQ(skin->fillTopRadius(), k.fill) << k.radius;
    }
}

// Unselected tabs that are not disabled have white labels; only the
// unselected disabled tab is dimmed.
TEST_F(Tab, LabelColourAndDimmingByState)
{
    const QColor own = attendeeSkinsPalette().tabLabel;
    struct Case {
        const char* state;
        QColor label;
        qreal opacity;
    } cases[] = {{"up", Qt::white, 1},           {"over", Qt::white, 1},         {"down", Qt::white, 1},
                 {"disabled", own, 0.5},         {"upAndSelected", own, 1},      {"overAndSelected", own, 1},
                 {"downAndSelected", own, 1},    {"disabledAndSelected", own, 1}};
    for (const Case& k : cases) {
        skin->setSkinState(QString::fromLatin1(k.state));
        EXPECT_EQ(skin->currentLabelColour(), k.label) << k.state;
        EXPECT_DOUBLE_EQ(skin->currentOpacity(), k.opacity) << k.state;
        EXPECT_EQ(skin->handCursor(), !QString::fromLatin1(k.state).endsWith(QLatin1String("AndSelected")));
    }
}

// The selected tab shows its normal icon, every other state the disabled
// one; a missing address shows none.
TEST_F(Tab, IconFollowsSelectionAndEnabledState)
{
    auto item = std::make_shared<TabBarAttendeeDualIconData>(TabBarAttendeeDualIconData{
        QStringLiteral("MESSAGES"), QStringLiteral("Messages"), QStringLiteral("normal.png"),
        QStringLiteral("disabled.png")});
    tab.setData(item);
    ASSERT_TRUE(icon());
    EXPECT_EQ(icon()->source(), QStringLiteral("disabled.png"));
    EXPECT_TRUE(icon()->isVisibleTo(&tab));
    tab.setSelected(true);
    EXPECT_EQ(icon()->source(), QStringLiteral("normal.png"));
    tab.setEnabled(false);
    EXPECT_EQ(icon()->source(), QStringLiteral("disabled.png"));
    tab.setEnabled(true);

    item->iconNormalURL.clear();
    tab.invalidateSkinState();
    EXPECT_FALSE(icon()->isVisibleTo(&tab));
    EXPECT_EQ(tab.label(), QStringLiteral("Messages"));
}

} // namespace
} // namespace vx::attendee
