/*
 * Draws the webcast screen's widgets with sample content and saves each scene as a PNG in the
 * gallery directory. A test builds a Stage, puts widgets on it with hold, fills them and calls
 * render, which waits for pictures and effects before it grabs the stage. The checks after render
 * look for a few texts and parts, not at pixels. Sample pictures are files in the fixture's
 * temporary directory, and time comes from its virtual clock, so scenes do not depend on how fast
 * the machine is.
 */
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/SpeakerItem.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/view/components/CountDown.h"
#include "attendee/webcast/infra/view/components/HorizontalTileSlider.h"
#include "attendee/webcast/infra/view/components/SubtitleView.h"
#include "attendee/webcast/infra/view/components/SwitchStateButton.h"
#include "attendee/webcast/infra/view/components/WebcastInformationContainer.h"
#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"
#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "attendee/webcast/infra/view/components/WebcastSponsorCrossFadeHorizontal.h"
#include "attendee/webcast/infra/view/components/WebcastSponsorTile.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/VirtualClock.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vx::attendee::webcast;
using vx::platform::runtime::RunningDevice;
using vx::platform::runtime::VirtualClock;
using vx::platform::ui::scaled;

namespace {

// The webcast screen's dark ground, behind each widget.
class Stage : public QWidget {
public:
    explicit Stage(QSize size)
    {
        resize(size);
        // A layout constructed with a widget as its parent installs itself there, which is why
        // layout() can be used on the next line and in hold.
        new QVBoxLayout(this);
        layout()->setContentsMargins(scaled(8), scaled(8), scaled(8), scaled(8));
    }
    template <typename W>
    W* hold(W* widget)
    {
        // addWidget makes the stage the widget's parent, so the stage deletes it. Callers pass a
        // plain new and keep the returned pointer only as long as the stage lives.
        layout()->addWidget(widget);
        return widget;
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x1B1F24)); }
};

// The ASSERT macros leave this function only. After a failed wait or an empty grab the calling
// test still goes on to its own checks.
void render(QWidget& view, const QString& name, VirtualClock& clock)
{
    view.show();
    QCoreApplication::processEvents();
    // Pictures are read off the GUI thread.
    ASSERT_TRUE(vx::test::spinUntil([] { return !vx::platform::ui::ImageLoader::shared().loading(); }, &clock));
    // Work due on the clock may start effects, so it runs before finishAll; the events processed
    // after that bring layout and painting up to date for the grab.
    clock.runPending();
    vx::platform::ui::Effect::finishAll();
    QCoreApplication::processEvents();
    const QImage image = view.grab().toImage();
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    const QString path = QDir(vx::test::galleryDirectory()).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

struct WebcastScreenGallery : ::testing::Test {
    // Members are destroyed in reverse order, so the directory goes before the clock. A test's
    // Stage is a local of the test body and is gone before both.
    vx::test::ScopedVirtualClock clock;
    QTemporaryDir dir;

    // The device kind is static state shared by all tests, so it is set anew before each one.
    void SetUp() override { RunningDevice::setIsPhone(false); }

    // A logo-like picture with its name written on it.
    QString picture(const QString& name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QPainter p(&image);
        p.setPen(Qt::white);
        p.setFont(vx::platform::ui::unscaledFont(size.height() / 3, QFont::Bold));
        p.drawText(image.rect(), Qt::AlignCenter, name);
        p.end();
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        // EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns a QString.
        EXPECT_TRUE(image.save(path));
        vx::platform::ui::ImageLoader::ownFile(path);
        return path;
    }
};

TEST_F(WebcastScreenGallery, CountDownCounting)
{
    Stage stage(scaled(QSize(380, 80)));
    auto* countDown = stage.hold(new CountDown);
    // 9 * 60000 + 31000 is 571000 ms, or 09:31. The clock then moves on by 1000 ms, which leaves
    // 570000 ms and the 09:30 checked below.
    countDown->setCountDown(QStringLiteral("Today 10:00"), 9 * 60000 + 31000);
    clock.advance(1000);
    render(stage, QStringLiteral("webcast_countdown"), clock);
    EXPECT_TRUE(vx::test::showsText(&stage, QStringLiteral("The webcast starts in")));
    EXPECT_EQ(countDown->clockText(), QStringLiteral("09:30"));
}

TEST_F(WebcastScreenGallery, InformationBarSwitchAndSubtitles)
{
    Stage stage(scaled(QSize(480, 160)));
    auto* bar = stage.hold(new WebcastInformationContainer);
    auto rating = std::make_shared<vx::flashproxy::RatingInfoFDTO>();
    rating->rating = 3.5;
    rating->votesNumber = 12;
    bar->ratingComponent()->setRatingValue(rating);
    bar->changeOperatorAssistDisplay(true);
    bar->changeDeliveryIndicationDisplay(true, WebcastTemplateConstants::P2P);
    auto* button = stage.hold(new SwitchStateButton);
    button->setMinimumHeight(scaled(30));
    auto* subtitles = stage.hold(new SubtitleView);
    subtitles->setMinimumHeight(scaled(50));
    subtitles->showSubs(QStringLiteral("Welcome to the quarterly review.\nWe begin with the figures."));
    render(stage, QStringLiteral("webcast_widgets"), clock);
    EXPECT_TRUE(vx::test::showsText(&stage, QStringLiteral("Welcome to the quarterly review.")));
    EXPECT_TRUE(vx::test::showsPart(&stage, QStringLiteral("deliveryIndication")));
}

TEST_F(WebcastScreenGallery, SponsorStripAndPromotion)
{
    ASSERT_TRUE(dir.isValid());
    Stage stage(QSize(scaled(260), scaled(260)));
    auto* strip = stage.hold(new WebcastSponsorCrossFadeHorizontal);
    strip->setFixedHeight(WebcastSideStyle::standard().sponsorLogo.height() + scaled(6));
    QList<std::shared_ptr<vx::flashproxy::location::SponsorFDTO>> sponsors;
    const QStringList names{QStringLiteral("Norda"), QStringLiteral("Velm")};
    for (int i = 0; i < names.size(); ++i) {
        auto s = std::make_shared<vx::flashproxy::location::SponsorFDTO>();
        s->imageLogo = std::make_shared<vx::flashproxy::ImageLogoFDTO>();
        // The url holds the bare file name, since setLogos gets dir.path() as the static base.
        s->imageLogo->url = QFileInfo(picture(names[i], QSize(120, 60), i ? QColor(0x2E7D32) : QColor(0x1565C0)))
                                .fileName();
        s->sponsorLevel = std::make_shared<vx::flashproxy::SponsorLevelItemFDTO>();
        s->sponsorLevel->nameMap = std::make_shared<vx::flashproxy::MultilingualTextFDTO>();
        s->sponsorLevel->nameMap->displayName = i ? QStringLiteral("Silver") : QStringLiteral("Gold");
        s->sponsorLevel->bgColor = i ? QStringLiteral("#9E9E9E") : QStringLiteral("#C9A227");
        s->sponsorLevel->fontColor = QStringLiteral("#000000");
        sponsors << s;
    }
    // At scale 1, 242 / 119 gives two logos per page. Two sponsors make exactly one page, so the
    // strip is a single row and starts no cross-fade timer.
    strip->setLogos(sponsors, scaled(242), dir.path(), {});
    auto* promo = stage.hold(new WebcastPromoAd);
    // The promotion takes the full path, unlike the logos. The padded flag makes its box 142 high
    // at scale 1 instead of 140.
    promo->setImageUrl(picture(QStringLiteral("Spring Summit"), QSize(240, 140), QColor(0x6A1B9A)), true);
    render(stage, QStringLiteral("webcast_sponsors_promo"), clock);
    EXPECT_TRUE(vx::test::showsText(&stage, QStringLiteral("Gold")));
    EXPECT_FALSE(promo->isHidden());
}

TEST_F(WebcastScreenGallery, SpeakerSlider)
{
    // At scale 1 this is 2 * 242 + 60 = 544 wide: room for two cards of the column's width but not
    // for three, so there is something to scroll to and the next arrow is expected.
    Stage stage(QSize(WebcastSideStyle::standard().columnWidth * 2 + scaled(60), scaled(120)));
    auto* slider = stage.hold(new HorizontalTileSlider);
    slider->setMinimumHeight(scaled(100));
    // The stage is shown and its events are processed before the cards arrive, so the slider has
    // its laid-out width by the time setSpeakers runs.
    stage.show();
    QCoreApplication::processEvents();
    QList<QWidget*> cards;
    const QStringList names{QStringLiteral("Ada Lind"), QStringLiteral("Bo Ekner"), QStringLiteral("Cy Morrow")};
    for (const QString& name : names) {
        auto speaker = std::make_shared<vx::flashproxy::event::SpeakerFDTO>();
        speaker->name = std::make_shared<vx::flashproxy::MultilingualTextFDTO>();
        speaker->name->displayName = name;
        speaker->title = std::make_shared<vx::flashproxy::MultilingualTextFDTO>();
        speaker->title->displayName = QStringLiteral("Speaker");
        auto* card = new vx::attendee::SpeakerItem;
        card->setAttendeeMode(false);
        card->setData(speaker, {});
        cards << card;
    }
    slider->setSpeakers(cards);
    render(stage, QStringLiteral("webcast_speaker_slider"), clock);
    EXPECT_TRUE(vx::test::showsPart(&stage, QStringLiteral("nextArrow")));
    EXPECT_TRUE(vx::test::showsText(&stage, QStringLiteral("Ada Lind")));
}

} // namespace
