#include "mobile/attendee/AttendeeApplicationContainer.h"

#include "attendee/directory/view/components/DirectoryView.h"
#include "attendee/directory/view/components/DirectoryViewInterface.h"
#include "attendee/header/view/HeaderComponent.h"
#include "attendee/infra/view/components/player/VirtualHostButton.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "common/helpScreen/view/components/HelpScreenView.h"
#include "common/mobileStageWebView/view/MobileStageWebView.h"
#include "common/warnings/view/WarningsView.h"
#include "attendee/topbar/view/TopBarAttendeeView.h"
#include "attendee/topbar/view/TopBarContent.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <gtest/gtest.h>

namespace vx::mobile {
namespace {

using attendee::AttendeeInterface;

class TabletFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.resize(1000, 700);
        frame.setCreationDeferred(false);
        frame.show();
        QCoreApplication::processEvents();
        // The bar as a venue with announcements, agenda and search builds it.
        flashproxy::exhibition::TrovInitDataFDTO init;
        init.announcementsEnabled = init.agendaEnabled = init.searchEnabled = true;
        if (auto* bar = qobject_cast<attendee::topbar::TopBarAttendeeView*>(frame.topBar())) {
            bar->setButtons(attendee::topbar::topBarContent(init, {}).buttons);
            bar->preLoader()->hide();
        }
    }
    void save(const QString& name)
    {
        // A plain page stands for the location, so the area shows.
        if (!_page) {
            _page = new QWidget(frame.locationLoader());
            _page->setAutoFillBackground(true);
            _page->show();
        }
        _page->setGeometry(frame.locationLoader()->rect());
        QCoreApplication::processEvents();
        platform::ui::Effect::finishAll();
        EXPECT_TRUE(frame.grab().toImage().save(QDir(test::galleryDirectory()).filePath(name + QStringLiteral(".png"))));
    }

    vx::test::ScopedVirtualClock clock;
    AttendeeApplicationContainer frame{QString()}; // no event name: a plain title
    QWidget* _page = nullptr;
};

// Full window hides both bars and shows the location area at 95 % of the
// room over the grey backdrop; normal gives the room back.
TEST_F(TabletFrame, FullWindowShrinksTheLocationAreaOverTheBackdrop)
{
    auto* header = frame.headerComponent();
    ASSERT_TRUE(header);
    const QRect normal = frame.locationLoader()->geometry();
    EXPECT_EQ(normal.top(), frame.topBar()->height() + header->height());
    EXPECT_EQ(normal.width(), 1000);
    save(QStringLiteral("tablet-frame-normal"));

    frame.setCurrentState(AttendeeInterface::FULL_WINDOW_STATE);
    EXPECT_FALSE(header->isVisibleTo(&frame));
    EXPECT_FALSE(frame.topBar()->isVisibleTo(&frame));
    QWidget* backdrop = frame.fullWindowBackdrop();
    ASSERT_TRUE(backdrop->isVisibleTo(&frame));
    EXPECT_EQ(backdrop->geometry(), frame.rect());
    const QRect shrunk = frame.locationLoader()->geometry();
    EXPECT_EQ(shrunk.size(), QSize(950, 665));
    EXPECT_EQ(shrunk.center(), frame.rect().center());
    const QColor grey = backdrop->palette().color(QPalette::Window);
    EXPECT_EQ(grey.rgb() & 0xFFFFFF, 0x7F7F7Fu);
    EXPECT_NEAR(grey.alphaF(), 0.6, 0.01);
    EXPECT_LT(frame.children().indexOf(backdrop), frame.children().indexOf(frame.locationLoader()))
        << "the backdrop lies behind the location area";
    save(QStringLiteral("tablet-frame-full-window"));

    frame.setCurrentState(AttendeeInterface::NORMAL_STATE);
    EXPECT_TRUE(header->isVisibleTo(&frame));
    EXPECT_FALSE(backdrop->isVisibleTo(&frame));
    EXPECT_EQ(frame.locationLoader()->geometry(), normal);
}

// A header hidden before full screen (a standalone location) stays hidden
// after it.
TEST_F(TabletFrame, LeavingAStateRestoresWhatWasHidden)
{
    frame.headerComponent()->hide();
    for (const QString& state : {AttendeeInterface::FULL_SCREEN_STATE, AttendeeInterface::FULL_WINDOW_STATE}) {
        frame.setCurrentState(state);
        frame.setCurrentState(AttendeeInterface::NORMAL_STATE);
        EXPECT_FALSE(frame.headerComponent()->isVisibleTo(&frame)) << state.toStdString();
        EXPECT_TRUE(frame.topBar()->isVisibleTo(&frame));
    }
}

// The switch effect takes the ghost out and the location in; at its end the
// ghost is empty, hidden and opaque, and the location area fully opaque.
TEST_F(TabletFrame, SwitchEffectLeavesTheGhostClearedAndTheLocationOpaque)
{
    ASSERT_EQ(frame.currentEffect(), frame.switchLocationFade());
    QImage old(100, 100, QImage::Format_ARGB32_Premultiplied);
    old.fill(Qt::red);
    frame.locationGhost()->setImage(old);
    frame.locationGhost()->show();

    bool ended = false;
    QObject::connect(frame.currentEffect(), &platform::ui::Effect::finished, [&] { ended = true; });
    frame.currentEffect()->play();
    // The new location is transparent from the start; the ghost goes out
    // first, then the location comes in.
    const auto opacity = [](QWidget* w) {
        const auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    };
    EXPECT_DOUBLE_EQ(opacity(frame.locationLoader()), 0.0);
    clock.advance(AttendeeFrame::SWITCH_FADE_MS / 4);
    EXPECT_GT(opacity(frame.locationGhost()), 0.0);
    EXPECT_LT(opacity(frame.locationGhost()), 1.0);
    EXPECT_DOUBLE_EQ(opacity(frame.locationLoader()), 0.0);
    clock.advance(AttendeeFrame::SWITCH_FADE_MS / 2);
    EXPECT_DOUBLE_EQ(opacity(frame.locationGhost()), 0.0);
    EXPECT_GT(opacity(frame.locationLoader()), 0.0);
    EXPECT_LT(opacity(frame.locationLoader()), 1.0);
    EXPECT_FALSE(ended);
    clock.advance(AttendeeFrame::SWITCH_FADE_MS);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(frame.locationGhost()->isVisibleTo(&frame));
    EXPECT_FALSE(frame.locationGhost()->hasContent());
    EXPECT_FALSE(frame.locationGhost()->graphicsEffect());
    EXPECT_FALSE(frame.locationLoader()->graphicsEffect());
}

// The overlays of the location's room: what shows nothing takes no room (so
// the location keeps its taps there); the opened directory lies at the
// room's left, the virtual-host button at its bottom right, the warning icon
// at its top right.
TEST_F(TabletFrame, OverlaysTakeRoomOnlyWhileTheyShow)
{
    namespace dir = attendee::directory;
    auto* directory = qobject_cast<dir::DirectoryViewInterface*>(frame.directory());
    ASSERT_TRUE(directory);
    ASSERT_TRUE(directory->isCreationComplete());
    QWidget* button = frame.virtualHostBtn();
    ASSERT_TRUE(qobject_cast<attendee::VirtualHostButton*>(button));
    EXPECT_EQ(button->parentWidget(), frame.networkingAndVirtualHostBar());
    auto* warnings = qobject_cast<common::warnings::WarningsView*>(frame.warningsView());
    ASSERT_TRUE(warnings);
    const QRect room = frame.locationLoader()->geometry();

    EXPECT_EQ(directory->currentState(), dir::DirectoryViewInterface::TABLET_MINIMIZED);
    EXPECT_TRUE(frame.directoryHolder()->size().isEmpty());
    EXPECT_TRUE(frame.networkingAndVirtualHostBar()->size().isEmpty());
    EXPECT_TRUE(warnings->testAttribute(Qt::WA_TransparentForMouseEvents));

    directory->setCurrentState(dir::DirectoryViewInterface::TABLET_NORMAL);
    button->show();
    warnings->setCurrentState(common::warnings::WarningsView::MEDIUM);
    QCoreApplication::processEvents();
    const QRect panel = frame.directoryHolder()->geometry();
    EXPECT_EQ(panel.topLeft(), room.topLeft());
    EXPECT_EQ(panel.height(), room.height());
    EXPECT_GT(panel.width(), 0);
    EXPECT_EQ(directory->geometry(), frame.directoryHolder()->rect());
    const QRect bar = frame.networkingAndVirtualHostBar()->geometry();
    EXPECT_FALSE(bar.isEmpty());
    EXPECT_TRUE(room.contains(bar));
    EXPECT_GT(bar.center().x(), room.center().x());
    EXPECT_GT(bar.center().y(), room.center().y());
    const QRect icon = warnings->geometry();
    EXPECT_TRUE(room.contains(icon));
    EXPECT_GT(icon.center().x(), room.center().x());
    EXPECT_LT(icon.center().y(), room.center().y());
    EXPECT_FALSE(warnings->testAttribute(Qt::WA_TransparentForMouseEvents)) << "a shown level takes taps";
    save(QStringLiteral("tablet-frame-directory-open"));

    button->hide();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.networkingAndVirtualHostBar()->size().isEmpty());
}

// The panel slides down into place and back up out of sight; it keeps its
// room until it has closed, and a tap that reopens it halfway turns the slide
// back from where it is.
TEST_F(TabletFrame, DirectorySlidesBetweenItsStates)
{
    namespace dir = attendee::directory;
    auto* directory = qobject_cast<dir::DirectoryView*>(frame.directory());
    ASSERT_TRUE(directory);
    const int slide = dir::DirectoryView::SLIDE_MS;
    ASSERT_DOUBLE_EQ(directory->openness(), 0.0);

    directory->setCurrentState(dir::DirectoryViewInterface::TABLET_NORMAL);
    EXPECT_TRUE(directory->isVisibleTo(&frame));
    EXPECT_FALSE(frame.directoryHolder()->size().isEmpty());
    clock.advance(slide / 2);
    EXPECT_GT(directory->openness(), 0.0);
    EXPECT_LT(directory->openness(), 1.0);
    EXPECT_LT(directory->tree()->y(), 0) << "the parts are on their way down";
    clock.advance(slide);
    EXPECT_DOUBLE_EQ(directory->openness(), 1.0);
    EXPECT_EQ(directory->tree()->y(), 0);

    directory->setCurrentState(dir::DirectoryViewInterface::TABLET_MINIMIZED);
    clock.advance(slide / 2);
    const qreal halfway = directory->openness();
    EXPECT_GT(halfway, 0.0);
    EXPECT_LT(halfway, 1.0);
    EXPECT_TRUE(directory->isVisibleTo(&frame)) << "the panel shows while it slides out";
    EXPECT_FALSE(frame.directoryHolder()->size().isEmpty());
    directory->setCurrentState(dir::DirectoryViewInterface::TABLET_NORMAL);
    clock.advance(slide / 4);
    EXPECT_GT(directory->openness(), halfway);
    clock.advance(slide);
    EXPECT_DOUBLE_EQ(directory->openness(), 1.0);

    directory->setCurrentState(dir::DirectoryViewInterface::TABLET_MINIMIZED);
    clock.advance(slide + 20);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(directory->openness(), 0.0);
    EXPECT_FALSE(directory->isVisibleTo(&frame));
    EXPECT_TRUE(frame.directoryHolder()->size().isEmpty()) << "closed, it takes no room";
}

// Full screen hides the directory by its holder: a panel closed meanwhile
// by its own state stays closed afterwards, and one left open shows again.
TEST_F(TabletFrame, FullScreenLeavesTheDirectoryItsOwnState)
{
    namespace dir = attendee::directory;
    auto* directory = qobject_cast<dir::DirectoryViewInterface*>(frame.directory());
    ASSERT_TRUE(directory);
    struct Case {
        const char* name;
        bool closedDuringFullScreen;
        bool openAfter;
    };
    for (const Case& c : {Case{"left open", false, true}, Case{"closed meanwhile", true, false}}) {
        directory->setCurrentState(dir::DirectoryViewInterface::TABLET_NORMAL);
        frame.setCurrentState(AttendeeInterface::FULL_SCREEN_STATE);
        EXPECT_FALSE(directory->isVisibleTo(&frame)) << c.name;
        EXPECT_FALSE(frame.networkingAndVirtualHostBar()->isVisibleTo(&frame)) << c.name;
        if (c.closedDuringFullScreen)
            directory->setCurrentState(dir::DirectoryViewInterface::TABLET_MINIMIZED);
        frame.setCurrentState(AttendeeInterface::NORMAL_STATE);
        EXPECT_EQ(directory->isVisibleTo(&frame), c.openAfter) << c.name;
        EXPECT_EQ(directory->currentState() == dir::DirectoryViewInterface::TABLET_NORMAL, c.openAfter) << c.name;
        EXPECT_TRUE(frame.networkingAndVirtualHostBar()->isVisibleTo(&frame)) << c.name;
    }
    // Full window keeps the directory as it is.
    directory->setCurrentState(dir::DirectoryViewInterface::TABLET_NORMAL);
    frame.setCurrentState(AttendeeInterface::FULL_WINDOW_STATE);
    EXPECT_TRUE(directory->isVisibleTo(&frame));
    frame.setCurrentState(AttendeeInterface::NORMAL_STATE);
}

// The help overlay lies over the whole frame and lets every tap through to
// what lies under it.
TEST_F(TabletFrame, HelpOverlayCoversTheFrameWithoutTakingTaps)
{
    auto* help = qobject_cast<common::helpScreen::HelpScreenView*>(frame.helpScreenView());
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isCreationComplete());
    EXPECT_EQ(help->geometry(), frame.rect());
    EXPECT_TRUE(help->testAttribute(Qt::WA_TransparentForMouseEvents));
    frame.resize(1200, 800);
    EXPECT_EQ(help->geometry(), frame.rect());
}

// The in-app web view panel lies over the whole frame, out of sight beyond
// its right edge, follows the frame's size, and slides in over everything
// the frame holds; on a tablet it counts as visible.
TEST_F(TabletFrame, WebViewPanelSlidesInOverTheFrame)
{
    using common::mobileStageWebView::MobileStageWebView;
    MobileStageWebView* panel = frame.stageWebView();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(QPoint(frame.width(), 0), frame.size()));
    EXPECT_FALSE(panel->isVisibleTo(&frame));
    frame.resize(1200, 800);
    EXPECT_EQ(panel->geometry(), QRect(QPoint(1200, 0), frame.size()));

    platform::ui::Effect::setZeroDuration(true);
    panel->setCurrentState(MobileStageWebView::ACTIVE);
    EXPECT_EQ(panel->geometry(), frame.rect());
    EXPECT_TRUE(panel->isVisibleTo(&frame));
    EXPECT_EQ(frame.childAt(frame.width() / 2, frame.height() / 2)->window(), &frame);
    QWidget* top = frame.childAt(frame.width() / 2, frame.height() - 10);
    EXPECT_TRUE(top == panel || panel->isAncestorOf(top));
    EXPECT_LE(panel->openInBrowserBtn()->mapTo(panel, panel->openInBrowserBtn()->rect().bottomRight()).x(), panel->width());
    save(QStringLiteral("webview-panel-tablet"));

    panel->setCurrentState(MobileStageWebView::OFFLINE);
    EXPECT_EQ(panel->x(), frame.width());
    EXPECT_FALSE(panel->isVisibleTo(&frame));
    platform::ui::Effect::setZeroDuration(false);
}

} // namespace
} // namespace vx::mobile
