// The directory panel's skins by state: which background and picture colour
// each shows, and the carousel dot's light and dark looks.
#include "attendee/directory/view/components/RelatedEventRadioButton.h"
#include "attendee/directory/view/skins/DirectorySkins.h"

#include "platform/ui/Button.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace vx::attendee::directory {
namespace {

using platform::ui::SkinClass;

template <typename S>
S* skinOf(platform::ui::SkinnableComponent& host)
{
    host.resize(40, 40);
    host.show();
    host.initialize();
    return qobject_cast<S*>(host.skin());
}

struct Look {
    const char* state;
    bool activeBackground; // the arrows' grey
    bool activePicture;    // Back and Home's second picture
};

// Scenario: each button skin in the four button states.
TEST(DirectorySkinsTest, UpDiffersFromTheOtherStates)
{
    const DirectorySkinsStyle& st = DirectorySkinsStyle::standard();
    const QList<Look> looks = {
        {"up", false, false}, {"over", true, true}, {"down", true, true}, {"disabled", true, true}};
    for (const Look& look : looks) {
        platform::ui::Button back, home, arrow;
        back.setSkinClass(SkinClass::of<BackDirectoryButtonSkin>());
        home.setSkinClass(SkinClass::of<HomeDirectoryButtonSkin>());
        arrow.setSkinClass(SkinClass::of<RelatedEventsArrowButton>());
        for (platform::ui::Button* host : {&back, &home}) {
            auto* skin = skinOf<DirectoryPictureSkin>(*host);
            ASSERT_TRUE(skin);
            skin->setSkinState(QString::fromLatin1(look.state));
            EXPECT_EQ(skin->pictureColour(), look.activePicture ? st.pictureActive : st.picture) << look.state;
            EXPECT_EQ(skin->backgroundColour(), st.background) << look.state;
        }
        auto* skin = skinOf<DirectoryPictureSkin>(arrow);
        ASSERT_TRUE(skin);
        skin->setSkinState(QString::fromLatin1(look.state));
        EXPECT_EQ(skin->backgroundColour(), look.activeBackground ? st.backgroundActive : st.background) << look.state;
        QImage shot(skin->size(), QImage::Format_ARGB32);
        skin->render(&shot);
        EXPECT_EQ(shot.pixelColor(1, 1).rgb(), skin->backgroundColour().rgb()) << look.state;
    }
}

// Scenario: the dot and the pin are light (or their first picture) in the
// four plain states and dark (or the second picture) in the four selected ones.
TEST(DirectorySkinsTest, SelectedStatesShowTheSecondLook)
{
    const DirectorySkinsStyle& st = DirectorySkinsStyle::standard();
    for (const char* state : {"up", "over", "down", "disabled"}) {
        for (const bool selected : {false, true}) {
            const QString name = QString::fromLatin1(state) + (selected ? QStringLiteral("AndSelected") : QString());
            RelatedEventRadioButton dot;
            auto* dotSkin = skinOf<RelatedEventsRadioButtonSkin>(dot);
            ASSERT_TRUE(dotSkin);
            dotSkin->setSkinState(name);
            EXPECT_EQ(dotSkin->dotColour(), selected ? st.dotDark : st.dotLight) << qPrintable(name);
            platform::ui::ToggleButton pin;
            pin.setSkinClass(SkinClass::of<PinDirectoryButtonSkin>());
            auto* pinSkin = skinOf<PinDirectoryButtonSkin>(pin);
            ASSERT_TRUE(pinSkin);
            pinSkin->setSkinState(name);
            EXPECT_EQ(pinSkin->pictureColour(), selected ? st.pictureActive : st.picture) << qPrintable(name);
        }
    }
}

// Scenario: a tap on a dot selects it in its group and clears the others; a
// tap on the selected dot changes nothing; a value no dot carries selects none.
TEST(DirectorySkinsTest, TheDotsFormOneRadioGroup)
{
    RelatedEventsButtonsGroup group;
    QList<RelatedEventRadioButton*> dots;
    QWidget row;
    for (int i = 0; i < 3; ++i) {
        dots << new RelatedEventRadioButton(&row);
        dots.last()->setValue(i);
        group.addButton(dots.last());
    }
    int changes = 0;
    QObject::connect(&group, &RelatedEventsButtonsGroup::changed, [&] { ++changes; });
    struct Step {
        std::function<void()> act;
        int selected;
        int changes;
    };
    const QList<Step> steps = {
        {[&] { group.setSelectedValue(0); }, 0, 1},
        {[&] { dots[2]->click(); }, 2, 2},
        {[&] { dots[2]->click(); }, 2, 2},
        {[&] { group.setSelectedValue(7); }, -1, 3},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(group.selectedValue(), step.selected);
        EXPECT_EQ(changes, step.changes);
        for (RelatedEventRadioButton* dot : dots)
            EXPECT_EQ(dot->isSelected(), dot->value() == step.selected);
    }
}

} // namespace
} // namespace vx::attendee::directory
