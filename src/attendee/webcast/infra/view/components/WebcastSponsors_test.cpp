/*
 * Tests the sponsor strip, its tiles and the promo box on a virtual clock, so that page delays are
 * stepped to the millisecond instead of waited for. The strip tests build sponsors with running
 * ids and read those ids back from the pages, which shows both grouping and order. Fades are ended
 * with Effect::finishAll() where a test needs the state after them. The promo tests write small
 * pictures into a temporary directory and spin until the box reports a completed load, because
 * clickability is taken over at that moment.
 */
#include "attendee/infra/view/components/SponsorClickedEvent.h"
#include "attendee/webcast/infra/view/components/WebcastPromoAd.h"
#include "attendee/webcast/infra/view/components/WebcastScreenStyle.h"
#include "attendee/webcast/infra/view/components/WebcastSponsorCrossFadeHorizontal.h"
#include "attendee/webcast/infra/view/components/WebcastSponsorTile.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vx::attendee::webcast;
using vx::attendee::SponsorClickedEvent;
using vx::flashproxy::location::SponsorFDTO;
using vx::platform::ui::Event;
using vx::platform::ui::scaled;

namespace {

using Sponsors = QList<std::shared_ptr<SponsorFDTO>>;

// Builds a record with only the parts a test asks for: the link and the level stay null unless
// requested, which is how the tile tells a sponsor without them. The two level colours are written
// in different notations, "#" and "0x".
std::shared_ptr<SponsorFDTO> sponsor(int id, bool link = false, const QString& level = {})
{
    auto s = std::make_shared<SponsorFDTO>();
    s->id = id;
    s->imageLogo = std::make_shared<vx::flashproxy::ImageLogoFDTO>();
    s->imageLogo->url = QStringLiteral("logos/%1.png").arg(id);
    if (link) {
        s->link = std::make_shared<vx::flashproxy::LinkFDTO>();
        s->link->fullUrl = QStringLiteral("https://sponsor.example/%1").arg(id);
    }
    if (!level.isEmpty()) {
        s->sponsorLevel = std::make_shared<vx::flashproxy::SponsorLevelItemFDTO>();
        s->sponsorLevel->nameMap = std::make_shared<vx::flashproxy::MultilingualTextFDTO>();
        s->sponsorLevel->nameMap->displayName = level;
        s->sponsorLevel->bgColor = QStringLiteral("#1A2B3C");
        s->sponsorLevel->fontColor = QStringLiteral("0xFFFFFF");
    }
    return s;
}

// Ids run from 1 to count, so a page's expected content can be written as plain numbers; a count
// of 0 gives an empty list.
Sponsors sponsors(int count)
{
    Sponsors list;
    for (int i = 1; i <= count; ++i)
        list << sponsor(i, true);
    return list;
}

// Reads the ids from the records the tiles hold, in tile order, so a wrong order fails a
// comparison just as a wrong sponsor does.
QList<int> idsOnPage(const WebcastSponsorCrossFadeHorizontal& strip, int page)
{
    QList<int> ids;
    for (WebcastSponsorTile* tile : strip.tilesOf(page))
        ids << int(tile->data()->id);
    return ids;
}

// The clock is the first member, so it is in place before the widgets are built and is destroyed
// after them. The strip belongs to screen as its child and needs no delete of its own.
struct SponsorStripTest : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    vx::platform::ui::Component screen;
    WebcastSponsorCrossFadeHorizontal* strip = new WebcastSponsorCrossFadeHorizontal(&screen);

    void SetUp() override
    {
        screen.resize(scaled(242), WebcastSideStyle::standard().sponsorLogo.height());
        strip->setGeometry(screen.rect());
        screen.show();
        QCoreApplication::processEvents();
    }
};

// Sponsors are counted into pages by the width; the last page is filled up from the start.
TEST_F(SponsorStripTest, GroupsSponsorsIntoPagesByWidth)
{
    struct Case {
        int count;
        int width;
        QList<QList<int>> pages;
        bool paged;
    };
    // At scaled(242) two tiles fit: five sponsors give 1-2, 3-4 and 5, and the half-empty last
    // page is filled with 1 again. Two sponsors fit as they are, so nothing is paged. The unscaled
    // 242 has room for one tile, hence three pages for three sponsors. An empty list still leaves
    // one page, without tiles.
    const Case cases[] = {
        {5, scaled(242), {{1, 2}, {3, 4}, {5, 1}}, true},
        {4, scaled(242), {{1, 2}, {3, 4}}, true},
        {2, scaled(242), {{1, 2}}, false},
        {3, 242, {{1}, {2}, {3}}, true},
        {0, scaled(242), {{}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The same strip serves all the cases, so each one after the first also has to clear away
        // the pages of the case before.
        strip->setLogos(sponsors(c.count), c.width, QStringLiteral("http://static"), QStringLiteral("http://dyn"));
        ASSERT_EQ(strip->pages().size(), c.pages.size());
        for (int p = 0; p < c.pages.size(); ++p)
            EXPECT_EQ(idsOnPage(*strip, p), c.pages[p]) << "page " << p;
        EXPECT_EQ(strip->isPaged(), c.paged);
        EXPECT_EQ(strip->hasSponsors(), c.count > 0);
        // isHidden() asks for the widget's own flag, so the answer does not depend on whether its
        // parents are on screen.
        EXPECT_FALSE(strip->pages().first()->isHidden());
        for (int p = 1; p < c.pages.size(); ++p)
            EXPECT_TRUE(strip->pages()[p]->isHidden());
    }
}

// A second list replaces the first instead of piling its pages over it.
TEST_F(SponsorStripTest, SetLogosReplacesTheEarlierPages)
{
    strip->setLogos(sponsors(5), scaled(242), {}, {});
    strip->setLogos(sponsors(2), scaled(242), {}, {});
    ASSERT_EQ(strip->pages().size(), 1);
    // findChildren walks the whole subtree, so a count of two shows that the five-sponsor tiles
    // are really gone and not merely dropped from pages().
    EXPECT_EQ(strip->findChildren<WebcastSponsorTile*>().size(), 2);
    EXPECT_EQ(idsOnPage(*strip, 0), (QList<int>{1, 2}));
    // Four whole delays, long enough for a ticker left over from the first list to have started a
    // fade.
    clock.advance(20000);
    EXPECT_FALSE(strip->isFading()) << "the replaced pages' ticker is gone";
}

// Each page stands 5,000 ms after its fade-in has ended; after the last page the first returns.
TEST_F(SponsorStripTest, CrossFadesPageByPage)
{
    strip->setLogos(sponsors(5), scaled(242), {}, {});
    // Stops one millisecond short of the delay, 4,999 of 5,000, so that the single step below pins
    // the exact moment of the change.
    clock.advance(WebcastSponsorsConstans::CROSS_FADE_DELAY - 1);
    EXPECT_FALSE(strip->isFading());
    EXPECT_EQ(strip->currentPage(), 0);
    clock.advance(1);
    EXPECT_TRUE(strip->isFading());
    // The page number moves on when the fade starts, not when it ends, and taps are off for as
    // long as the fade runs.
    EXPECT_EQ(strip->currentPage(), 1);
    EXPECT_FALSE(strip->tilesTakeTaps());

    clock.advance(SponsorTileStyle::standard().fadeMs / 2);
    EXPECT_TRUE(strip->isFading()) << "a fade takes time";
    vx::platform::ui::Effect::finishAll();
    EXPECT_FALSE(strip->isFading());
    EXPECT_TRUE(strip->tilesTakeTaps());
    EXPECT_TRUE(strip->pages()[0]->isHidden());
    EXPECT_FALSE(strip->pages()[1]->isHidden());

    // The next page waits the whole delay from the end of the fade-in.
    clock.advance(WebcastSponsorsConstans::CROSS_FADE_DELAY - 1);
    // A delay counted from the start of the fade would have run out by now, since half a fade had
    // already passed before these 4,999 ms.
    EXPECT_EQ(strip->currentPage(), 1);
    clock.advance(1);
    EXPECT_EQ(strip->currentPage(), 2);
    vx::platform::ui::Effect::finishAll();
    clock.advance(WebcastSponsorsConstans::CROSS_FADE_DELAY);
    // From page 2, the last of three, the count goes back to 0.
    EXPECT_EQ(strip->currentPage(), 0);
    vx::platform::ui::Effect::finishAll();
    EXPECT_FALSE(strip->pages()[0]->isHidden());
    EXPECT_TRUE(strip->pages()[2]->isHidden());
}

// A tap on a sponsor with a link bubbles SponsorClickedEvent; without a link, or during a fade, nothing.
TEST_F(SponsorStripTest, TapsOnTilesRaiseSponsorClickedOnlyWithALink)
{
    QList<int> clicked;
    // Listens on the screen, two levels or more above the tiles, so a click is counted only if the
    // event bubbles up through the strip.
    screen.addEventListener(SponsorClickedEvent::SPONSOR_CLICKED, &screen,
                            [&clicked](Event& e) { clicked << int(static_cast<SponsorClickedEvent&>(e).sponsor->id); });
    strip->setLogos({sponsor(7, true), sponsor(8, false)}, scaled(242), {}, {});
    const QList<WebcastSponsorTile*> tiles = strip->tilesOf(0);
    // Two sponsors fit into one row, so no ticker or fade can interfere with these clicks.
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[0]->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_NE(tiles[1]->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(tiles[0], Qt::LeftButton);
    QTest::mouseClick(tiles[1], Qt::LeftButton);
    EXPECT_EQ(clicked, QList<int>{7});

    // Paged: taps during the fade land on nothing.
    clicked.clear();
    strip->setLogos(sponsors(3), scaled(242), {}, {});
    clock.advance(WebcastSponsorsConstans::CROSS_FADE_DELAY);
    ASSERT_TRUE(strip->isFading());
    // currentPage() already names the incoming page here, so the click is aimed at the middle of
    // the page that is fading in.
    QWidget* page = strip->pages()[strip->currentPage()];
    QTest::mouseClick(strip, Qt::LeftButton, {}, page->geometry().center());
    EXPECT_TRUE(clicked.isEmpty());
}

// A tile shows its level's band with the level's colours; a sponsor without a level has none.
TEST(SponsorTileTest, LevelBandAndLogoAddress)
{
    vx::test::ScopedVirtualClock clock;
    WebcastSponsorTile withLevel;
    withLevel.initData(sponsor(3, false, QStringLiteral("Gold")), QStringLiteral("http://static.example"), {});
    EXPECT_TRUE(withLevel.isBandVisible());
    EXPECT_FALSE(withLevel.brandingBG()->isHidden());
    EXPECT_EQ(withLevel.levelName()->text(), QStringLiteral("Gold"));
    EXPECT_EQ(withLevel.bandColour(), QColor(0x1A2B3C));
    EXPECT_EQ(withLevel.sponsorLogo()->source(), QStringLiteral("http://static.example/logos/3.png"));

    WebcastSponsorTile plain;
    plain.initData(sponsor(4), {}, {});
    EXPECT_FALSE(plain.isBandVisible());
    EXPECT_TRUE(plain.brandingBG()->isHidden());
}

// The temporary directory is declared before the screen, so the picture files outlive the widgets
// that show them. The box is a child of screen and goes with it; clicks counts the PROMO_CLICKED
// events it raises.
struct PromoAdTest : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    QTemporaryDir dir;
    vx::platform::ui::Component screen;
    WebcastPromoAd* box = new WebcastPromoAd(&screen);
    int clicks = 0;

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // place for its files.
        ASSERT_TRUE(dir.isValid());
        screen.resize(scaled(300), scaled(200));
        box->setGeometry(0, 0, scaled(300), WebcastSideStyle::standard().promoHeight);
        screen.show();
        QCoreApplication::processEvents();
        box->addEventListener(WebcastPromoAd::PROMO_CLICKED, box, [this](Event&) { ++clicks; });
    }

    // QImage::save picks the file format from the suffix, so name has to end in one Qt can write,
    // such as ".png".
    QString png(const QString& name)
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return vx::platform::ui::ImageLoader::ownFile(path);
    }
    // One transparent pixel: the smallest animated-picture file there is.
    QString gif()
    {
        static const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                              0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
                                              0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                              0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
        const QString path = dir.filePath(QStringLiteral("promo.gif"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
        return vx::platform::ui::ImageLoader::ownFile(path);
    }
    bool load(const QString& path, bool padded = true)
    {
        bool loaded = false;
        box->promoAdImage()->addEventListener(QString::fromLatin1(vx::infra::UserImageSmartLoader::COMPLETE), box,
                                              [&loaded](Event&) { loaded = true; });
        box->setImageUrl(path, padded);
        // Each try first runs what is pending on the virtual clock and then looks at the flag, so
        // work queued on that clock gets its turn while the picture loads.
        return vx::test::spinUntil([&] {
            clock.runPending();
            return loaded;
        });
    }
    // Aims at the middle of the picture rather than of the box, as padding can set the two apart.
    void tap() { QTest::mouseClick(box, Qt::LeftButton, {}, box->promoAdImage()->geometry().center()); }
};

// No address hides the box; padded makes it 142 × FACTOR high.
TEST_F(PromoAdTest, AddressShowsOrHidesTheBox)
{
    box->setImageUrl(QString());
    EXPECT_TRUE(box->isHidden());
    box->setImageUrl(png(QStringLiteral("a.png")), true);
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->height(), scaled(142));
    box->setImageUrl(png(QStringLiteral("b.png")), false);
    EXPECT_EQ(box->height(), scaled(140));
}

// Clickability is taken at each completed load: a later change waits for the next picture.
TEST_F(PromoAdTest, ClickableTakesEffectWhenThePictureHasLoaded)
{
    // Nothing has called setClickable yet, so this first load leaves the box without clicks.
    ASSERT_TRUE(load(png(QStringLiteral("a.png"))));
    tap();
    EXPECT_EQ(clicks, 0);
    box->setClickable(true);
    tap();
    EXPECT_EQ(clicks, 0) << "not before the next picture";
    ASSERT_TRUE(load(png(QStringLiteral("b.png"))));
    tap();
    EXPECT_EQ(clicks, 1);
    box->setClickable(false);
    tap();
    // The tap still counts after setClickable(false), as the picture on show was loaded while the
    // box was clickable: one click before, two now.
    EXPECT_EQ(clicks, 2);
}

// An animated picture takes taps like any other.
TEST_F(PromoAdTest, ClickableGifRaisesPromoClicked)
{
    // Set before the load, so that this one completed load already takes it over.
    box->setClickable(true);
    ASSERT_TRUE(load(gif()));
    EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
    tap();
    EXPECT_EQ(clicks, 1);
}

} // namespace
