#include "platform/ui/Component.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

class Counting : public Component {
public:
    int created = 0;
    QLabel* title = nullptr;

protected:
    void createChildren() override
    {
        ++created;
        title = new QLabel("base", this);
    }
    int resizeGetHeight(int width) override { return width / 2; }
};

// A view with a title and a badge, and two states that both touch the title.
struct StatefulView {
    Component view;
    QLabel* title = new QLabel("base", &view);
    QWidget* badge = new QWidget(&view);

    StatefulView()
    {
        badge->setGeometry(1, 2, 30, 40);
        view.addState(State("search", {"searchGroup"})
                          .set(title, "text", "searching")
                          .set(badge, "visible", false)
                          .set(badge, "geometry", QRect(5, 5, 10, 10)));
        view.addState(State("results", {"searchGroup", "resultsGroup"})
                          .set(title, "text", "first")
                          .set(title, "text", "second")
                          .set(badge, "enabled", false));
    }
};

} // namespace

// Entering a state applies its overrides and leaving it restores them,
// also when one state hands over straight to another touching the same property.
TEST(ViewStates, OverridesAreUndoneOnLeaving)
{
    StatefulView v;
    v.view.setCurrentState("search");
    EXPECT_EQ(v.title->text(), "searching");
    EXPECT_TRUE(v.badge->isHidden());
    EXPECT_EQ(v.badge->geometry(), QRect(5, 5, 10, 10));

    v.view.setCurrentState("results");
    EXPECT_EQ(v.title->text(), "second");
    EXPECT_FALSE(v.badge->isHidden());
    EXPECT_EQ(v.badge->geometry(), QRect(1, 2, 30, 40));
    EXPECT_FALSE(v.badge->isEnabled());

    v.view.setCurrentState("");
    EXPECT_EQ(v.title->text(), "base");
    EXPECT_TRUE(v.badge->isEnabled());
    EXPECT_FALSE(v.badge->isHidden());
}

// "visible" and "enabled" save the child's own flags, not what it inherits
// from a parent that is hidden or disabled.
TEST(ViewStates, VisibleAndEnabledAreTheChildsOwnFlags)
{
    StatefulView v;
    v.view.setEnabled(false); // the view is also never shown
    v.view.setCurrentState("search");
    v.view.setCurrentState("results");
    v.view.setCurrentState("");
    v.view.setEnabled(true);
    v.view.show();
    EXPECT_TRUE(v.badge->isVisible());
    EXPECT_TRUE(v.badge->isEnabled());
}

// Custom overrides run in order on entering and in reverse on leaving.
TEST(ViewStates, CustomOverridesUnwindInReverse)
{
    Component view;
    QStringList log;
    view.addState(State("a").apply([&] { log << "enter1"; }, [&] { log << "leave1"; }).apply([&] { log << "enter2"; },
                                                                                             [&] { log << "leave2"; }));
    view.setCurrentState("a");
    view.setCurrentState("");
    EXPECT_EQ(log, QStringList({"enter1", "enter2", "leave2", "leave1"}));
}

// States answer their groups, announce changes, and refuse unknown names.
TEST(ViewStates, GroupsEventsAndUnknownStates)
{
    StatefulView v;
    int changes = 0;
    v.view.addEventListener(Component::CURRENT_STATE_CHANGE, &v.view, [&](Event&) { ++changes; });
    v.view.setCurrentState("results");
    EXPECT_TRUE(v.view.isCurrentStateIn("resultsGroup"));
    EXPECT_TRUE(v.view.isCurrentStateIn("searchGroup"));
    v.view.setCurrentState("results");
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(v.view.setCurrentState("nowhere"), std::invalid_argument);
    EXPECT_EQ(v.view.currentState(), "results");
    EXPECT_THROW(v.view.addState(State("results")), std::invalid_argument);
}

// Children are created once, on first polish or an explicit initialize, and
// CREATION_COMPLETE follows them.
TEST(ComponentCreation, CreatesChildrenOnceThenAnnounces)
{
    Counting view;
    bool titleExisted = false;
    view.addEventListener(Component::CREATION_COMPLETE, &view, [&](Event&) { titleExisted = view.title != nullptr; });
    EXPECT_FALSE(view.isCreationComplete());
    view.ensurePolished();
    view.initialize();
    view.show();
    EXPECT_EQ(view.created, 1);
    EXPECT_TRUE(titleExisted);
    EXPECT_TRUE(view.isCreationComplete());
}

// resizeToWidth takes the width offered and the height the component answers.
TEST(ComponentSizing, ResizeToWidthAsksForTheHeight)
{
    Counting view;
    view.resizeToWidth(300);
    EXPECT_EQ(view.size(), QSize(300, 150));
}
