#include "mobile/attendee/AttendeePhoneApplicationContainer.h"

#include "attendee/infra/view/ResidentScreen.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "common/mobileStageWebView/view/MobileStageWebView.h"
#include "mobile/phone/attendee/PhoneLeftTopBarAttendeeView.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace vx::mobile {
namespace {

class PhoneFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::ui::Effect::setZeroDuration(true);
        frame.resize(720, 1280);
        frame.setCreationDeferred(false);
        frame.show();
        QCoreApplication::processEvents();
        frame.addEventListener(attendee::AttendeeInterface::MENU_STATUS_CHANGED, &frame,
                               [this](platform::ui::Event&) { statuses << frame.isMenuOpen(); });
    }
    void TearDown() override
    {
        platform::ui::Effect::finishAll();
        platform::ui::Effect::setZeroDuration(false);
    }
    // A drag on the handle from its left edge to x on the frame.
    void drag(int to, std::initializer_list<int> via = {})
    {
        QWidget* handle = frame.dragArea();
        const auto send = [&](QEvent::Type type, int x) {
            const QPointF local = handle->mapFromGlobal(frame.mapToGlobal(QPointF(x, 200)));
            QMouseEvent e(type, local, frame.mapToGlobal(QPointF(x, 200)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &e);
        };
        const int from = frame.mainApp()->x() + 2;
        send(QEvent::MouseButtonPress, from);
        for (int x : via)
            send(QEvent::MouseMove, x + 2);
        send(QEvent::MouseMove, to + 2);
        lastDragX = frame.mainApp()->x();
        send(QEvent::MouseButtonRelease, to + 2);
        platform::ui::Effect::finishAll();
    }

    vx::test::ScopedVirtualClock clock;
    AttendeePhoneApplicationContainer frame{QString()}; // no event name: a plain title
    QList<bool> statuses;
    int lastDragX = 0;
};

// A phone shows a new location without a switch effect: the frame has no
// ghost of the old location and keeps no effect that is set on it, so the
// navigation never covers the new location with the old one's picture.
TEST_F(PhoneFrame, HasNoSwitchLocationEffect)
{
    EXPECT_FALSE(frame.locationGhost());
    EXPECT_FALSE(frame.currentEffect());
    auto* fade = platform::ui::Effect::fade(frame.locationLoader(), 1.0, 0.0, 100, &frame);
    frame.setCurrentEffect(fade);
    EXPECT_FALSE(frame.currentEffect());
}

// Released exactly at half the width the menu closes; one pixel further it
// opens; the main area then leaves the handle's width on screen.
TEST_F(PhoneFrame, DraggedPastHalfItsWidthTheMenuOpens)
{
    drag(360);
    EXPECT_FALSE(frame.isMenuOpen());
    EXPECT_EQ(frame.mainApp()->x(), 0);
    drag(361);
    EXPECT_TRUE(frame.isMenuOpen());
    EXPECT_EQ(frame.mainApp()->x(), 720 - AttendeePhoneApplicationContainer::MENU_HANDLE_WIDTH);
    EXPECT_EQ(statuses, (QList<bool>{false, true}));
    // Dragged back past the middle it closes.
    drag(200);
    EXPECT_FALSE(frame.isMenuOpen());
    EXPECT_EQ(frame.mainApp()->x(), 0);
}

// The main area moves sideways only, within 0 and the width less the handle.
TEST_F(PhoneFrame, TheDragStaysWithinItsRange)
{
    drag(2000, {-300});
    EXPECT_EQ(lastDragX, 720 - AttendeePhoneApplicationContainer::MENU_HANDLE_WIDTH);
    EXPECT_EQ(frame.mainApp()->y(), 0);
    drag(-500);
    EXPECT_EQ(lastDragX, 0);
}

// Opening an open menu or closing a closed one reports again; a forced close
// reports the menu closed before any slide has ended.
TEST_F(PhoneFrame, EveryOpenAndCloseIsReported)
{
    frame.hideMenu();
    frame.showMenu();
    frame.showMenu();
    platform::ui::Effect::setZeroDuration(false);
    frame.hideMenu(true);
    EXPECT_FALSE(frame.isMenuOpen());
    EXPECT_EQ(statuses, (QList<bool>{false, true, true, false}));
}

// A forced close slides the main area out to the right edge first, then
// back to its closed place; an open request during the first slide wins.
TEST_F(PhoneFrame, ForcedCloseSlidesOutThenCloses)
{
    using Frame = AttendeePhoneApplicationContainer;
    platform::ui::Effect::setZeroDuration(false);
    frame.showMenu();
    clock.advance(Frame::MENU_SLIDE_MS + 20);
    ASSERT_EQ(frame.mainApp()->x(), 720 - Frame::MENU_HANDLE_WIDTH);

    frame.hideMenu(true);
    clock.advance(Frame::PRE_POPUP_SLIDE_MS + 20);
    EXPECT_EQ(frame.mainApp()->x(), 720) << "out at the right edge";
    clock.advance(Frame::MENU_SLIDE_MS / 2);
    EXPECT_GT(frame.mainApp()->x(), 0);
    EXPECT_LT(frame.mainApp()->x(), 720);
    clock.advance(Frame::MENU_SLIDE_MS);
    EXPECT_EQ(frame.mainApp()->x(), 0);

    frame.showMenu();
    clock.advance(Frame::MENU_SLIDE_MS + 20);
    frame.hideMenu(true);
    clock.advance(Frame::PRE_POPUP_SLIDE_MS / 2);
    frame.showMenu();
    clock.advance(Frame::PRE_POPUP_SLIDE_MS + Frame::MENU_SLIDE_MS + 40);
    EXPECT_TRUE(frame.isMenuOpen());
    EXPECT_EQ(frame.mainApp()->x(), 720 - Frame::MENU_HANDLE_WIDTH) << "no close follows the stopped slide";
}

// A resident screen (the phone main hall) is made on the frame, as its
// mediator does, and shown while the menu is open: it lies over the location
// area in the sliding main area, so the open menu shows the directory beside
// it, the handle stays over it, and closing the menu brings it back to place.
TEST_F(PhoneFrame, ResidentScreenSlidesWithTheMainArea)
{
    using Frame = AttendeePhoneApplicationContainer;
    auto* screen = new QWidget(&frame);
    screen->hide();
    frame.showMenu();
    platform::ui::Effect::finishAll();
    attendee::showResidentScreen(screen, &frame, true);
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->parentWidget(), frame.mainApp());
    const QWidget* area = frame.locationLoader();
    EXPECT_EQ(QRect(screen->mapTo(&frame, QPoint()), screen->size()), QRect(area->mapTo(&frame, QPoint()), area->size()));

    const int openX = 720 - Frame::MENU_HANDLE_WIDTH;
    QWidget* inMenu = frame.childAt(openX / 2, 1000);
    ASSERT_TRUE(inMenu);
    EXPECT_TRUE(inMenu == frame.directory() || frame.directory()->isAncestorOf(inMenu));
    EXPECT_EQ(frame.childAt(openX + Frame::MENU_HANDLE_WIDTH / 2, 1000), frame.dragArea());

    frame.hideMenu(true);
    platform::ui::Effect::finishAll();
    EXPECT_EQ(frame.mainApp()->x(), 0);
    EXPECT_EQ(screen->mapTo(&frame, QPoint()), area->mapTo(&frame, QPoint()));
    EXPECT_EQ(screen->mapTo(&frame, QPoint()).x(), 0);
}

// The side menu's head is the user bar, which is the frame's top bar; the
// venue directory fills the menu under it. The warning icon slides with the
// main area; the help overlay covers the whole frame.
TEST_F(PhoneFrame, MenuOpenPicture)
{
    auto* bar = frame.userMenu();
    ASSERT_TRUE(bar);
    EXPECT_EQ(frame.topBar(), bar);
    QWidget* directory = frame.directory();
    ASSERT_TRUE(directory);
    EXPECT_EQ(directory->parentWidget(), frame.sideMenu());
    EXPECT_EQ(directory->y(), bar->geometry().bottom() + 1);
    EXPECT_EQ(directory->geometry().bottom(), frame.sideMenu()->height() - 1);
    ASSERT_TRUE(frame.warningsView());
    EXPECT_EQ(frame.warningsView()->parentWidget(), frame.mainApp());
    ASSERT_TRUE(frame.helpScreenView());
    EXPECT_EQ(frame.helpScreenView()->geometry(), frame.rect());
    bar->setUserName(QStringLiteral("Sam Sample"));
    bar->setUserCompnay(QStringLiteral("Sample Corp"));
    frame.showMenu();
    platform::ui::Effect::finishAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(test::showsText(&frame, QStringLiteral("Sam Sample")));
    const QImage shot = frame.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir(test::galleryDirectory()).filePath(QStringLiteral("phone-frame-menu-open.png"))));
}

// The phone frame's web view panel lies over the main area and the side
// menu alike: it covers the whole frame when in, whether the menu is open or
// not, and rests beyond the right edge when out.
TEST_F(PhoneFrame, WebViewPanelCoversMenuAndMainArea)
{
    using common::mobileStageWebView::MobileStageWebView;
    MobileStageWebView* panel = frame.stageWebView();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parentWidget(), &frame);
    EXPECT_EQ(panel->geometry(), QRect(QPoint(frame.width(), 0), frame.size()));
    frame.showMenu();
    panel->setCurrentState(MobileStageWebView::ACTIVE);
    EXPECT_EQ(panel->geometry(), frame.rect());
    QWidget* top = frame.childAt(frame.width() / 4, frame.height() / 2);
    EXPECT_TRUE(top == panel || panel->isAncestorOf(top));
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(QDir(test::galleryDirectory()).filePath(QStringLiteral("webview-panel-phone.png"))));
    panel->setCurrentState(MobileStageWebView::OFFLINE);
    EXPECT_FALSE(panel->isVisibleTo(&frame));
}

} // namespace
} // namespace vx::mobile
