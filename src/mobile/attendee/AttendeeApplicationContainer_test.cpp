#include "mobile/attendee/AttendeeApplicationContainer.h"

#include "attendee/header/view/HeaderComponent.h"
#include "attendee/topbar/view/TopBarAttendeeView.h"
#include "attendee/topbar/view/TopBarContent.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/VirtualClock.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "testsupport/Gallery.h"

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

    platform::runtime::VirtualClock clock;
    platform::runtime::ScopedScheduler scoped{clock};
    AttendeeApplicationContainer frame;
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
    // Half way, both are partly there.
    clock.advance(AttendeeFrame::SWITCH_FADE_MS / 2);
    const auto* locationOpacity = qobject_cast<QGraphicsOpacityEffect*>(frame.locationLoader()->graphicsEffect());
    ASSERT_TRUE(locationOpacity);
    EXPECT_GT(locationOpacity->opacity(), 0.0);
    EXPECT_LT(locationOpacity->opacity(), 1.0);
    clock.advance(AttendeeFrame::SWITCH_FADE_MS);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(frame.locationGhost()->isVisibleTo(&frame));
    EXPECT_FALSE(frame.locationGhost()->hasContent());
    EXPECT_FALSE(frame.locationGhost()->graphicsEffect());
    EXPECT_FALSE(frame.locationLoader()->graphicsEffect());
}

} // namespace
} // namespace vx::mobile
