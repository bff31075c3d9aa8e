// Gallery pictures of the control bars: the tablet bar in its three states
// and with its user menu open, and the phone bar.
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/controlBar/view/components/ControlBarParts.h"
#include "attendee/webcast/controlBar/view/components/ControlsBarBase.h"
#include "attendee/webcast/controlBar/view/components/MobileProgressBar.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QDir>
#include <QPalette>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

// A stage with a dark video place above the bar, so callouts have room.
struct Stage {
    // Takes over the bar: it becomes a child of the host, which deletes it when the stage goes.
    // The bar must therefore be made with new and not be deleted by the test.
    explicit Stage(ControlsBarBase* bar, QSize size)
    {
        host.resize(size);
        QPalette dark = host.palette();
        dark.setColor(QPalette::Window, QColor(0x10, 0x10, 0x10));
        host.setPalette(dark);
        host.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&host);
        column->setContentsMargins({});
        column->setSpacing(0);
        // The stretch takes the height the bar leaves over, which pushes the bar to the bottom
        // edge.
        column->addStretch(1);
        bar->setParent(&host);
        column->addWidget(bar);
        host.show();
    }
    // Grabs the host, so the picture holds the bar and whatever else is a child of the host, and
    // gives false when the file cannot be written.
    bool save(const QString& name)
    {
        return host.grab().save(QDir(vx::test::galleryDirectory()).filePath(name));
    }
    QWidget host;
};

SubtitlesItemPtr subtitle(const QString& name)
{
    auto s = std::make_shared<flashproxy::media::SubtitlesItemFDTO>();
    s->displayName = name;
    return s;
}

// Fills in what both bars have in common. The containers are shown by hand because no mediator
// runs here to do it.
void dress(ControlsBarBase& bar)
{
    bar.setBasicControlsVisible(true);
    bar.setSubtitles({subtitle("None"), subtitle("English"), subtitle("Deutsch")});
    bar.captionContainer()->show();
    bar.multiBitrateDisplay()->setBitrate(MultiBitRateDisplay::BITRATE_720P);
    bar.multiBitrateContainer()->show();
}

TEST(ControlBarGallery, TabletStatesAndMenu)
{
    // Declared before the stage, so it is destroyed after it and the bar never outlives the clock
    // it runs on.
    vx::test::ScopedVirtualClock clock;
    auto* bar = new MobileControlsBar;
    bar->setFixedHeight(72);
    Stage stage(bar, QSize(1024, 300));
    dress(*bar);
    bar->qnaBtn()->show();
    bar->socialBtn()->show();
    bar->setUserMenuDataProvider({{"Forum", UserMenuActionConstants::SHOW_FORUM, {}},
                                  {"Files", UserMenuActionConstants::SHOW_FILES, {}},
                                  {"Summary", UserMenuActionConstants::SHOW_SUMMARY, {}}});
    bar->contentBtnGroup()->show();
    // 754000 ms is 12 min 34 s. The clock then moves on by one second, so finding 00:12:35 below
    // proves that the count runs by itself and does not just repeat the value it was given.
    bar->progressBar()->setStreamlessMediaPlayer(754000);
    clock.advance(1000);
    EXPECT_TRUE(stage.save(QStringLiteral("webcast_controlbar_tablet_nocontrols.png")));
    EXPECT_TRUE(vx::test::shownTexts(&stage.host).contains(QStringLiteral("00:12:35")));

    auto* chapter = new TimeLineMarkDataObject;
    chapter->internalType = QStringLiteral("SlideTimelineMark");
    chapter->displayName = QStringLiteral("Welcome");
    bar->setChapters({TimeLineMarkDataObjectPtr(chapter)});
    bar->chaptersContainer()->show();
    // The same bar goes through its states in turn, so what was set for an earlier picture is
    // still there in the later ones.
    bar->setCurrentState(ControlBarConstants::PLAYING);
    EXPECT_TRUE(stage.save(QStringLiteral("webcast_controlbar_tablet_playing.png")));
    bar->setCurrentState(ControlBarConstants::PAUSED);
    bar->setCaptionButtonON(true);
    EXPECT_TRUE(stage.save(QStringLiteral("webcast_controlbar_tablet_paused.png")));

    // The callout opens as a child of the host window, so grabbing the host catches it; a separate
    // popup window would be missing from the picture. This needs the bar to be on the stage
    // already.
    bar->contentCallout()->openDropDown();
    EXPECT_TRUE(stage.save(QStringLiteral("webcast_controlbar_tablet_menu.png")));
    EXPECT_TRUE(bar->contentCallout()->isOpen());
}

TEST(ControlBarGallery, Phone)
{
    vx::test::ScopedDevice device;
    vx::test::ScopedVirtualClock clock;
    // Set before the bar is built, so anything that asks for the device during construction
    // already sees a phone.
    platform::runtime::RunningDevice::setIsPhone(true);
    auto* bar = new PhoneControlsBar;
    Stage stage(bar, QSize(640, 240));
    dress(*bar);
    bar->setCurrentState(ControlBarConstants::PLAYING);
    EXPECT_TRUE(stage.save(QStringLiteral("webcast_controlbar_phone.png")));
}

} // namespace
} // namespace vx::attendee::webcast
