#include "common/infra/view/popup/AttendeeNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/RichTextView.h"

#include <QSignalSpy>

using namespace vx::infra;
using namespace vx::infra::test;
using vx::platform::ui::Button;
using vx::platform::ui::Component;
using vx::platform::ui::Event;
using vx::platform::ui::ToggleButton;

namespace {

// A shown 2000-wide frame holding one window with a view inside.
class TitleWindowTest : public PopupFixture {
protected:
    TitleWindowTest()
    {
        frame.resize(2000, 1200);
        window = new TitleWindowAttendee;
        view = new TestPopupView;
        window->addElement(view);
        vx::platform::ui::PopupManager::of(&frame)->addPopup(window);
        frames();
    }
    ToggleButton* toggle() { return window->findPart<ToggleButton>(QStringLiteral("contractEnlargeButton")); }
    QList<TitleWindowButtonObject> twoButtons()
    {
        return {TitleWindowButtonObject(QStringLiteral("Cancel"), QIcon(), {}, QStringLiteral("a")),
                TitleWindowButtonObject(QStringLiteral("Send"), QIcon(), {}, QStringLiteral("b"), {},
                                        TitleWindowButtonObject::GREEN)};
    }

    TitleWindowAttendee* window;
    TestPopupView* view;
};

} // namespace

// Contracting a dominant window gives 448 x 317 at 0,130; enlarging gives
// back its size at the dominant place, wherever it had been dragged; the
// content hears both before the size changes.
TEST_F(TitleWindowTest, ContractAndEnlarge)
{
    QStringList heard;
    view->addEventListener(attendee::CONTRACT_EVENT, nullptr, [&](Event&) { heard << QStringLiteral("contract"); });
    view->addEventListener(attendee::ENLARGE_EVENT, nullptr, [&](Event&) { heard << QStringLiteral("enlarge"); });
    window->setShowMinimizeIcon(false);
    window->setGeometry(210, 130, attendee::DOMINANT_WINDOW_WIDTH, attendee::DOMINANT_WINDOW_HEIGHT);
    EXPECT_FALSE(toggle()->isHidden());

    toggle()->click();
    EXPECT_TRUE(window->minimized());
    EXPECT_EQ(window->geometry(), QRect(0, 130, 448, 317));
    window->move(300, 400);
    toggle()->click();
    EXPECT_EQ(window->geometry(), QRect(1000 - 790, 130, 1580, 970));
    EXPECT_EQ(heard, QStringList({QStringLiteral("contract"), QStringLiteral("enlarge")}));
}

// Writing minimized contracts even with the toggle hidden; minimizeHandler
// then restores nothing, since it acts only on a shown toggle.
TEST_F(TitleWindowTest, MinimizedWriteAndHandler)
{
    window->setShowMinimizeIcon(true);
    const QSize before = window->size();
    window->setMinimized(true);
    EXPECT_EQ(window->size(), QSize(448, 317));
    window->minimizeHandler();
    EXPECT_TRUE(window->minimized());
    EXPECT_EQ(window->size(), QSize(448, 317));

    window->setShowMinimizeIcon(false);
    window->minimizeHandler();
    EXPECT_FALSE(window->minimized());
    EXPECT_EQ(window->size(), before);
    window->setMinimized(false); // the value it has: nothing happens
    EXPECT_EQ(window->size(), before);
}

// White and green buttons share one skin, others keep the default; an empty
// list keeps the buttons; the control bar puts the skin in a withControls state.
TEST_F(TitleWindowTest, ControlBarButtons)
{
    EXPECT_EQ(window->skin()->skinState(), TitleWindowAttendeeSkin::NORMAL);
    window->setButtons(twoButtons());
    auto buttons = window->buttons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->objectName(), QStringLiteral("a"));
    EXPECT_EQ(qobject_cast<Button*>(buttons[1])->label(), QStringLiteral("Send"));
    EXPECT_EQ(qobject_cast<Button*>(buttons[0])->skinClass().name(), qobject_cast<Button*>(buttons[1])->skinClass().name());
    EXPECT_FALSE(qobject_cast<Button*>(buttons[0])->skinClass().isNull());
    EXPECT_EQ(window->skin()->skinState(), TitleWindowAttendeeSkin::NORMAL_WITH_CONTROL_BAR);

    window->setButtons({});
    EXPECT_EQ(window->buttons().size(), 2);

    window->setButtons({TitleWindowButtonObject(QStringLiteral("Blue"), QIcon(), {}, {}, {}, QStringLiteral("blue"),
                                                false, false, false)});
    ASSERT_EQ(window->buttons().size(), 1);
    auto* blue = qobject_cast<Button*>(window->buttons()[0]);
    EXPECT_TRUE(blue->skinClass().isNull()); // the button's default look
    EXPECT_TRUE(blue->isEnabled());          // enabled false is for phones

    window->setIsWithoutTitle(true);
    EXPECT_EQ(window->skin()->skinState(), TitleWindowAttendeeSkin::NORMAL_WITH_CONTROL_BAR_WITHOUT_TITLE);
}

// A click on a control-bar button reaches its handler; a window behind
// another is inactive.
TEST_F(TitleWindowTest, ButtonHandlersAndInactiveState)
{
    int clicks = 0;
    window->setButtons({TitleWindowButtonObject(QStringLiteral("Go"), QIcon(), [&clicks](Event&) { ++clicks; })});
    qobject_cast<Button*>(window->buttons()[0])->click();
    EXPECT_EQ(clicks, 1);

    auto* other = new TitleWindowAttendee;
    vx::platform::ui::PopupManager::of(&frame)->addPopup(other);
    EXPECT_EQ(window->skin()->skinState(), TitleWindowAttendeeSkin::INACTIVE_WITH_CONTROL_BAR);
}

// The resize handle follows the last value written in a frame and is
// listed after the buttons.
TEST_F(TitleWindowTest, ResizeHandle)
{
    window->setButtons(twoButtons());
    window->setResizeEnabled(true);
    window->setResizeEnabled(false);
    frames();
    EXPECT_EQ(window->resizeButton(), nullptr);
    EXPECT_FALSE(window->resizeEnabled());

    window->setResizeEnabled(true);
    EXPECT_EQ(window->resizeButton(), nullptr); // applied on the next frame
    frames();
    ASSERT_NE(window->resizeButton(), nullptr);
    EXPECT_TRUE(window->resizeEnabled());
    EXPECT_EQ(window->buttons().size(), 3);
    EXPECT_EQ(window->buttons().last(), window->resizeButton());
}

// The separator announces only real changes; settings reach the skin parts.
TEST_F(TitleWindowTest, SettingsReachTheParts)
{
    QSignalSpy spy(window, &TitleWindowAttendee::hasTitleSeparatorLineChanged);
    window->setHasTitleSeparatorLine(true);
    EXPECT_EQ(spy.count(), 0);
    window->setHasTitleSeparatorLine(false);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(window->findPart<QWidget>(QStringLiteral("separatorLineGroup"))->isHidden());

    window->setShowCloseIcon(false);
    EXPECT_FALSE(window->showCloseIcon());
    EXPECT_TRUE(window->findPart<QWidget>(QStringLiteral("closeButton"))->isHidden());
    window->setIsDraggable(false);
    EXPECT_TRUE(window->findPart<QWidget>(QStringLiteral("moveArea"))->isHidden());
    window->setIsTransparent(true);
    EXPECT_DOUBLE_EQ(window->findPart<FillPart>(QStringLiteral("backgroundFill"))->alpha(), 0.85);
    window->setTitle(QStringLiteral("Booth <b>A</b>"));
    EXPECT_EQ(window->findPart<vx::platform::ui::RichTextView>(QStringLiteral("titleDisplay"))->toPlainText(),
              QStringLiteral("Booth A"));
}

// A new window takes its settings on the next frame, and reports the
// close icon's intent at once.
TEST_F(TitleWindowTest, NewWindowAppliesSettingsNextFrame)
{
    auto* fresh = new TitleWindowAttendee;
    fresh->setShowCloseIcon(false);
    EXPECT_FALSE(fresh->showCloseIcon());
    fresh->setParent(&frame);
    frames();
    EXPECT_TRUE(fresh->findPart<QWidget>(QStringLiteral("closeButton"))->isHidden());
    EXPECT_EQ(findTitleWindow(view), window);
}
