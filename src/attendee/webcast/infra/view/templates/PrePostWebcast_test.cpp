/*
 * Runs the pre- and post-webcast screens against a real model and checks text, countdown, picture,
 * promotion box, sponsors and background. Each test fills the shared init and summary records,
 * then calls setUp to show a screen and give it the model. Queued work runs on a virtual clock, so
 * countdown values are exact, while picture loading needs spinUntil because it goes on outside
 * that clock. The last test also saves pictures of both screens to the gallery.
 */
#include "attendee/webcast/infra/view/templates/PrePostWebcast.h"
#include "attendee/webcast/infra/view/templates/TemplateFills.h"

#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/view/components/CountDown.h"
#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"
#include "attendee/webcast/infra/view/components/WebcastSponsorCrossFadeHorizontal.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx::attendee::webcast;
using vx::flashproxy::MultilingualTextFDTO;

namespace {

// Sets only displayName, the one field these tests read from a text record.
std::shared_ptr<MultilingualTextFDTO> words(const QString& text)
{
    auto t = std::make_shared<MultilingualTextFDTO>();
    t->displayName = text;
    return t;
}

struct PrePostScreenTest : ::testing::Test {
    // Declared first, so it is in place before the other members are made and goes away after
    // them.
    vx::test::ScopedVirtualClock clock;
    QTemporaryDir dir;
    std::shared_ptr<vx::infra::ApplicationFacade> facade = vx::infra::ApplicationFacade::getInstance();
    std::shared_ptr<KestrovaWebcastProxy> model = std::make_shared<KestrovaWebcastProxy>();
    std::shared_ptr<vx::flashproxy::lecture::LectureInitFDTO> init =
        std::make_shared<vx::flashproxy::lecture::LectureInitFDTO>();
    std::shared_ptr<vx::flashproxy::webcastsummary::WebcastSummaryFDTO> summary =
        std::make_shared<vx::flashproxy::webcastsummary::WebcastSummaryFDTO>();

    // A failed ASSERT here keeps the test body from running. Not to be confused with setUp below,
    // which each test calls for its screen.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A static setting, so it is made for each test and does not depend on which one ran
        // before.
        vx::platform::runtime::RunningDevice::setIsPhone(false);
        vx::infra::SessionRecord session;
        // The static address is the temporary directory that picture() writes to, so tests can
        // give the model bare file names.
        session.insert(QStringLiteral("kestrovaStaticURL"), dir.path());
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(session));
        facade->registerProxy(model);
        init->locationDetails = std::make_shared<vx::flashproxy::location::LocationDetailsFDTO>();
        init->locationDetails->name = words(QStringLiteral("Quarterly Review"));
        // The record is shared, not copied: a test may change summary later and the model's init
        // shows the change.
        init->webcastSummary = summary;
    }
    // The facade is one shared instance, so the proxies registered here would otherwise still be
    // there in the next test.
    void TearDown() override { facade->resetFacade(); }

    void schedule(const QString& start, double timeToStart)
    {
        // A new record each time, so the one the model held before stays unchanged. timeToStart is
        // in milliseconds.
        auto s = std::make_shared<vx::flashproxy::event::WebcastScheduleFDTO>();
        s->startTime = std::make_shared<vx::flashproxy::DateFDTO>();
        s->startTime->dateDisplayName = start;
        s->timeToStart = timeToStart;
        model->setSchedule(s);
    }
    // Shows the screen as the main view does: initialised, then given the model.
    void setUp(PrePostWebcastScreen& screen)
    {
        // Done here rather than in SetUp, so that a test can fill init and summary first.
        model->setLectureInit(init);
        screen.resize(2048, 1200);
        screen.show();
        // Delivers the show and layout events first, so the screen has its size before the model
        // arrives.
        QCoreApplication::processEvents();
        screen.setWebcastProxy(model);
        // Two rounds, because a callback of the first can queue another, as the picture lookup
        // queues a measurement.
        clock.runPending();
        clock.runPending();
    }
    QString picture(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0x2F5D8A));
        QPainter p(&image);
        p.setPen(Qt::white);
        // The letters follow the picture's height: 200 high gives a size of 40.
        p.setFont(vx::platform::ui::unscaledFont(size.height() / 5, QFont::Bold));
        p.drawText(image.rect(), Qt::AlignCenter, name);
        // The painter must be finished with the image before it is saved.
        p.end();
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(image.save(dir.filePath(name + QStringLiteral(".png"))));
        vx::platform::ui::ImageLoader::ownFile(dir.filePath(name + QStringLiteral(".png")));
        // Only the name is returned, without the directory, as the model puts the static address
        // before it.
        return name + QStringLiteral(".png");
    }
    void render(QWidget& view, const QString& name)
    {
        clock.runPending();
        // Running effects jump to their end, so the picture shows the final state and not a moment
        // in between. What they queue on ending is then worked off before the grab.
        vx::platform::ui::Effect::finishAll();
        QCoreApplication::processEvents();
        clock.runPending();
        const QImage image = view.grab().toImage();
        // Leaves only render on failure; the calling test goes on.
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(QDir(vx::test::galleryDirectory()).filePath(name + QStringLiteral(".png"))));
    }
};

// The pre-webcast text: the pre text, the audience description after it, or nothing at all.
TEST_F(PrePostScreenTest, PreTextAndAudienceDescription)
{
    struct Case {
        QString pre;
        QString audience;
        QString text;
    };
    // All four combinations of the two parts, each present or missing.
    const Case cases[] = {
        {QStringLiteral("Welcome"), QStringLiteral("Staff"), QStringLiteral("Welcome<p> <br/>Staff</p>")},
        {{}, QStringLiteral("Staff"), QStringLiteral("<p> <br/>Staff</p>")},
        {QStringLiteral("Welcome"), {}, QStringLiteral("Welcome")},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // An empty string stands for a missing record here, not for a record with an empty text.
        summary->preText = c.pre.isEmpty() ? nullptr : words(c.pre);
        summary->audienceDesc = c.audience.isEmpty() ? nullptr : words(c.audience);
        PreWebcastMobile screen;
        setUp(screen);
        EXPECT_EQ(screen.text(), c.text);
        // Without a text the scroller takes no room; the countdown row stays.
        EXPECT_EQ(screen.textScroller()->isHidden(), c.text.isEmpty());
        EXPECT_FALSE(screen.countDown()->isHidden());
        EXPECT_EQ(screen.payload().webcastName->text(), QStringLiteral("Quarterly Review"));
    }
}

// The post-webcast screen shows its text's title; without one it says that
// the webcast has ended, so that it never stands empty.
TEST_F(PrePostScreenTest, PostTextTitleOrTheEndedNotice)
{
    summary->postText = std::make_shared<vx::flashproxy::webcastsummary::PostWebcastTextFDTO>();
    // The record exists but its title is empty, which must count as no text.
    summary->postText->title = words(QString());
    {
        // The block ends the screen's life before the next one is made with a changed summary.
        PostWebcast screen;
        setUp(screen);
        EXPECT_FALSE(screen.textGroup()->isHidden());
        EXPECT_EQ(screen.text(), QStringLiteral("<p>This webcast has ended.</p>"));
        EXPECT_EQ(screen.countDownRep(), nullptr);
    }
    // Now the whole record is missing, which must lead to the same notice.
    summary->postText.reset();
    {
        PostWebcast screen;
        setUp(screen);
        EXPECT_EQ(screen.text(), QStringLiteral("<p>This webcast has ended.</p>"));
    }
    summary->postText = std::make_shared<vx::flashproxy::webcastsummary::PostWebcastTextFDTO>();
    summary->postText->title = words(QStringLiteral("Thank you for watching"));
    PostWebcast screen;
    setUp(screen);
    EXPECT_FALSE(screen.textGroup()->isHidden());
    EXPECT_EQ(screen.text(), QStringLiteral("Thank you for watching"));
}

// A schedule change restarts the countdown only with a new start text; the image is not reloaded.
TEST_F(PrePostScreenTest, PrePostChangedRestartsTheCountdownOnlyForANewStart)
{
    schedule(QStringLiteral("10:00"), 600000);
    PreWebcastMobile screen;
    setUp(screen);
    clock.advance(1000);
    // 600000 less the 1000 that have passed.
    EXPECT_EQ(screen.countDownRep()->remainingTime(), 599000);

    // The start text is the same, so the new 5000 must be ignored: the countdown goes on from
    // 599000 to 598000 instead of falling to 4000.
    schedule(QStringLiteral("10:00"), 5000);
    screen.prePostChanged(model);
    clock.advance(1000);
    EXPECT_EQ(screen.countDownRep()->remainingTime(), 598000);

    // A new start text takes over the new time, and 120000 - 1000 leaves 119000.
    schedule(QStringLiteral("10:30"), 120000);
    // Changed in the shared record, so prePostChanged must read the text again and not only the
    // schedule.
    summary->preText = words(QStringLiteral("Moved to half past"));
    screen.prePostChanged(model);
    clock.advance(1000);
    EXPECT_EQ(screen.countDownRep()->remainingTime(), 119000);
    EXPECT_EQ(screen.text(), QStringLiteral("Moved to half past"));
}

// Without an image address the image group is hidden and the text may take the column.
TEST_F(PrePostScreenTest, NoImageAddressHidesTheImageGroup)
{
    // Each "www" becomes "ww ", which makes 1000 short words that can wrap, where 3000 letters in
    // a row could not.
    summary->preText = words(QString(3000, u'w').replace(QStringLiteral("www"), QStringLiteral("ww ")));
    PreWebcastMobile screen;
    setUp(screen);
    // Runs a measurement that the rounds in setUp may have left queued.
    clock.runPending();
    EXPECT_FALSE(screen.hasImage());
    EXPECT_TRUE(screen.imageGroup()->isHidden());
    EXPECT_EQ(screen.lastMeasurement().imageGroupHeight, 0);
    EXPECT_GT(screen.lastMeasurement().scrollerHeight, 0);
}

// An image keeps at least its minimum height under a long text, capped to its group.
TEST_F(PrePostScreenTest, ImageKeepsItsMinimumUnderALongText)
{
    // Larger than the image group both ways, so width and height must both be capped.
    summary->preImage = picture(QStringLiteral("pre"), QSize(3000, 2000));
    summary->preText = words(QString(6000, u'w').replace(QStringLiteral("www"), QStringLiteral("ww ")));
    PreWebcastMobile screen;
    setUp(screen);
    // Loading takes real time, so the test waits for the picture while the virtual clock is kept
    // running.
    ASSERT_TRUE(vx::test::spinUntil([&] { return screen.contentImage()->hasContent(); }, &clock));
    clock.runPending();
    EXPECT_TRUE(screen.hasImage());
    // The long text takes all it may, which leaves the image exactly its minimum and nothing more.
    EXPECT_EQ(screen.lastMeasurement().imageGroupHeight, WebcastTemplateStyle::standard().preMinimumImageHeight);
    EXPECT_EQ(screen.contentImage()->height(), WebcastTemplateStyle::standard().preMinimumImageHeight);
    // The view fills the group's full width, so its size does not follow the picture's 3:2
    // proportions.
    EXPECT_EQ(screen.contentImage()->width(), screen.rightContentGroup()->width());
}

// The promotion box is placed only with a picture, and is a button only for a link that leads somewhere.
TEST_F(PrePostScreenTest, PromotionIsPlacedWithAPictureAndClickableOnlyWithALinkType)
{
    struct Case {
        bool picture;
        bool link;
        QString linkType;
        bool placed;
        bool clickable;
    };
    // The first row has a complete link but no picture, so the box is not placed at all. The third
    // has a link without a type, which must not make it clickable.
    const Case cases[] = {
        {false, true, QStringLiteral("EXTERNAL"), false, false},
        {true, false, {}, true, false},
        {true, true, {}, true, false},
        {true, true, QStringLiteral("EXTERNAL"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linkType.toStdString());
        // A new model for each case, so that nothing read for the last one carries over.
        model = std::make_shared<KestrovaWebcastProxy>();
        facade->registerProxy(model);
        init->locationDetails->locationDesign = std::make_shared<vx::flashproxy::location::LocationDesignFDTO>();
        // A reference to the design's own pointer, so the assignment below puts the record into
        // the design.
        auto& promo = init->locationDetails->locationDesign->promoImage;
        promo = std::make_shared<vx::flashproxy::location::PromoImageFDTO>();
        promo->imageUrl = c.picture ? picture(QStringLiteral("promo"), QSize(240, 140)) : QString();
        if (c.link) {
            promo->imageLink = std::make_shared<vx::flashproxy::LinkFDTO>();
            promo->imageLink->linkType = c.linkType;
        }
        PostWebcast screen;
        setUp(screen);
        // On the stack and declared after the screen, so it is destroyed first. A parent that went
        // first would delete it as its child.
        WebcastPromoAd box;
        screen.setWebcastPromoAd(&box);
        // The picture is read off the GUI thread.
        ASSERT_TRUE(vx::test::spinUntil([] { return !vx::platform::ui::ImageLoader::shared().loading(); }, &clock));
        // The loaded picture is handed on in queued callbacks, which must run before the placing
        // is checked.
        clock.runPending();
        EXPECT_EQ(screen.getWebcastPromoAd() == &box, c.placed);
        EXPECT_EQ(!screen.payload().promoAdPH->isHidden(), c.placed);
        EXPECT_EQ(box.clickable(), c.clickable);
        if (c.placed)
            box.setParent(nullptr); // the box belongs to the main view, not to the template
    }
}

// A strip without sponsors is not placed and its place takes no room; the design colours the ground.
TEST_F(PrePostScreenTest, SponsorsAndBackgroundColour)
{
    init->playerDesign = std::make_shared<vx::flashproxy::lecture::PlayerDesignFDTO>();
    init->playerDesign->backgroundColor = QStringLiteral("#1A2B3C");
    // In percent: 40 must come out as an alpha of 0.4 below.
    init->playerDesign->opacity = 40;
    PostWebcast screen;
    setUp(screen);
    WebcastSponsorCrossFadeHorizontal strip;
    // The empty first list is what makes this a strip without sponsors.
    strip.setLogos({}, vx::platform::ui::scaled(242), {}, {});
    screen.setSponsors(&strip);
    EXPECT_TRUE(screen.payload().sponsorsPH->isHidden());
    // Never placed means never given a parent, so the strip remains the test's own.
    EXPECT_EQ(strip.parentWidget(), nullptr);

    screen.setPlayerBackgroundColor();
    const auto* fill = dynamic_cast<const SolidColorFill*>(screen.getPlayerBackgroundColor());
    ASSERT_NE(fill, nullptr);
    // rgb() carries the alpha in its top byte; the mask takes it off, so 0xFF1A2B3C compares as
    // 0x1A2B3C.
    EXPECT_EQ(fill->color().rgb() & 0xFFFFFF, 0x1A2B3Cu);
    // Some tolerance, since the alpha may have been rounded on its way through a colour value.
    EXPECT_NEAR(fill->alpha(), 0.4, 0.01);
}

// Gallery: the pre-webcast screen counting down, and the post-webcast screen.
TEST_F(PrePostScreenTest, Gallery)
{
    summary->preText = words(QStringLiteral("<b>Welcome to the quarterly review.</b> The webcast begins shortly; "
                                            "questions are open in the panel on the right."));
    summary->audienceDesc = words(QStringLiteral("For all staff of the northern region."));
    summary->preImage = picture(QStringLiteral("Spring Summit"), QSize(600, 200));
    summary->postText = std::make_shared<vx::flashproxy::webcastsummary::PostWebcastTextFDTO>();
    summary->postText->title = words(QStringLiteral("Thank you for watching. The recording follows soon."));
    summary->postImage = picture(QStringLiteral("See you next time"), QSize(600, 200));
    // One second more than twelve minutes, 721000 in all. The advance by 1000 below brings the
    // clock to exactly 12:00.
    schedule(QStringLiteral("Today 10:00"), 12 * 60000 + 1000);
    {
        PreWebcastMobile screen;
        setUp(screen);
        // Waits for the picture, or the saved view could show an empty image group.
        ASSERT_TRUE(vx::test::spinUntil([&] { return screen.contentImage()->hasContent(); }, &clock));
        clock.advance(1000);
        render(screen, QStringLiteral("webcast_pre_webcast"));
        EXPECT_TRUE(vx::test::showsText(&screen, QStringLiteral("The webcast starts in")));
        EXPECT_TRUE(vx::test::showsText(&screen, QStringLiteral("Welcome to the quarterly review.")));
        EXPECT_EQ(screen.countDownRep()->clockText(), QStringLiteral("12:00"));
    }
    PostWebcast screen;
    setUp(screen);
    ASSERT_TRUE(vx::test::spinUntil([&] { return screen.contentImage()->hasContent(); }, &clock));
    render(screen, QStringLiteral("webcast_post_webcast"));
    EXPECT_TRUE(vx::test::showsText(&screen, QStringLiteral("Thank you for watching.")));
}

} // namespace
