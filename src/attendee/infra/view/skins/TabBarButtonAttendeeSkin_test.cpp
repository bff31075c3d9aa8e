#include "attendee/infra/view/components/ButtonBarAttendeeDualIconButton.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "attendee/infra/view/skins/TabBarAttendeeSkin.h"
#include "attendee/infra/view/skins/TabBarButtonAttendeeSkin.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/ImageView.h"
#include "testsupport/Gallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsOpacityEffect>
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
    const QColor own = infra::attendeePalette().tabBarLabel;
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

// A tab bar: one dual-icon tab per item, with the item's label, the bar's
// corner radius of 5 (border 5, fill 4), the hand cursor and the tab skin;
// the tabs stand side by side at the style's gap; the selected tab takes
// the selected fill; disabled, the whole bar is dimmed.
TEST(TabBar, TabsPerItemSideBySideAndDimmedWithTheBar)
{
    const auto tab = [](const char* label) {
        platform::ui::ButtonBarItem item;
        auto data = std::make_shared<TabBarAttendeeDualIconData>();
        data->label = QString::fromLatin1(label);
        item.data = data;
        return item;
    };
    platform::ui::ButtonBar bar;
    bar.setSkinClass(platform::ui::SkinClass::of<TabBarAttendeeSkin>());
    bar.setItems({tab("Forums"), tab("Chats"), tab("Twitter")});
    bar.setSelectedIndex(1);
    bar.resize(600, 60);
    bar.show();
    QCoreApplication::processEvents();
    const auto buttons = bar.buttons();
    ASSERT_EQ(buttons.size(), 3);
    const QStringList labels{QStringLiteral("Forums"), QStringLiteral("Chats"), QStringLiteral("Twitter")};
    for (int i = 0; i < 3; ++i) {
        auto* button = qobject_cast<ButtonBarAttendeeDualIconButton*>(buttons[i]);
        ASSERT_TRUE(button) << i;
        EXPECT_EQ(button->label(), labels[i]);
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(button->height(), bar.height());
        auto* skin = qobject_cast<TabBarButtonAttendeeSkin*>(button->skin());
        ASSERT_TRUE(skin) << i;
        skin->updateDisplay();
        EXPECT_DOUBLE_EQ(skin->borderTopRadius(), 5);
        EXPECT_DOUBLE_EQ(skin->fillTopRadius(), 4);
        EXPECT_EQ(skin->currentFill(), i == 1 ? skin->fillColorSelected() : skin->fillColorNotSelected()) << i;
        if (i > 0) {
            EXPECT_EQ(buttons[i]->x() - buttons[i - 1]->geometry().right() - 1, TabBarStyle::standard().gap);
        }
    }
    const QImage shot = bar.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir(test::galleryDirectory()).filePath(QStringLiteral("tab-bar.png"))));

    auto* skin = qobject_cast<TabBarAttendeeSkin*>(bar.skin());
    ASSERT_TRUE(skin);
    bar.setEnabled(false);
    auto* dim = qobject_cast<QGraphicsOpacityEffect*>(skin->graphicsEffect());
    ASSERT_TRUE(dim);
    EXPECT_DOUBLE_EQ(dim->opacity(), TabBarStyle::standard().disabledOpacity);
    bar.setEnabled(true);
    EXPECT_FALSE(skin->graphicsEffect());
}

} // namespace
} // namespace vx::attendee
