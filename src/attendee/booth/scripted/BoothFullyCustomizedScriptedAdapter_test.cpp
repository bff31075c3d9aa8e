/*
 * Checks the scripted adapter by running it over in-memory movie records and looking at what
 * becomes of the widgets handed to it. A Booth builds a movie from a JSON text, gives it its
 * description, and only then makes the adapter; fill() sends one sample of each content through
 * the four setters that place something. The tests compare geometry, text and visibility with what
 * the record asks for, or with the starting values where the record has no such part. The last
 * test takes the other way in, through the factory that registerScriptedBooth() puts into
 * BoothParts.
 */
#include "attendee/booth/scripted/BoothFullyCustomizedScriptedAdapter.h"

#include "attendee/booth/scripted/ScriptedBoothLocation.h"
#include "attendee/booth/scripted/ScriptedMovie.h"
#include "attendee/booth/view/BoothParts.h"
#include "attendee/booth/view/components/BoothMenu.h"
#include "attendee/booth/view/components/BoothTicker.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/templates/MovieClipBase.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/mvc/ClientContext.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

#include <optional>

namespace vx::attendee::booth {
namespace {

// The movie's parts as the booth sees them, for one description.
struct Booth {
    // A null description skips setDescription(), so the movie has no record at all; "refData": {}
    // gives a record that is present but empty. The tests need both states.
    explicit Booth(const char* description)
    {
        // The movie and the other widgets are children of module, which deletes them, so the raw
        // pointers are never deleted by hand.
        movie = new ScriptedMovie(&module);
        if (description)
            movie->setDescription(QJsonDocument::fromJson(QByteArray(description)).object());
        logo = new infra::UserImageSmartLoader(&module);
        // The starting geometry differs from the numbers in the records, so a widget the adapter
        // left alone can be told from one it placed.
        logo->setGeometry(30, 40, 10, 10);
        ticker = new BoothTicker(&module);
        ticker->setGeometry(5, 5, 100, 20);
        menu = new BoothMenu(&module);
        jumbotron = new QWidget(&module);
        jumbotron->setGeometry(1, 2, 3, 4);
        // A child of a parent not yet shown counts as visible to it until it is hidden. Without
        // this call the rows that expect no jumbotron could not tell "left hidden" from "shown by
        // the adapter".
        jumbotron->hide();
        adapter = std::make_unique<BoothFullyCustomizedScriptedAdapter>(movie);
    }

    // Gives each setter something real to show, so an empty ticker or an unloaded logo afterwards
    // comes from the record and not from missing input. The representative and greeting setters
    // are left to their own tests.
    void fill()
    {
        auto phrase = std::make_shared<flashproxy::messageboard::MessageFDTO>();
        phrase->messageText = std::make_shared<flashproxy::MultilingualTextFDTO>();
        phrase->messageText->displayName = QStringLiteral("Hello");
        adapter->setLogo(QStringLiteral("http://127.0.0.1:1/logo.png"), logo);
        adapter->setTicker({phrase}, ticker);
        auto entry = std::make_shared<BoothMenuButtonData>();
        entry->label = QStringLiteral("Booth Chat");
        adapter->setComStandButtons({entry}, menu);
        adapter->setJumbotronMeasurements(jumbotron);
    }

    // Declared first, so the clock stands before any widget is made and goes after the last one.
    vx::test::ScopedVirtualClock clock;
    QWidget module;
    ScriptedMovie* movie;
    infra::UserImageSmartLoader* logo;
    BoothTicker* ticker;
    BoothMenu* menu;
    QWidget* jumbotron;
    // Declared last, so the adapter is destroyed first, while the movie it works on still exists
    // under module.
    std::unique_ptr<BoothFullyCustomizedScriptedAdapter> adapter;
};

// COMMUNICATION_PH has only x and y, which is enough to make it a part; its width and height are
// read as 0. REP_STATUS has no "visible" entry and so starts shown.
const char* const FULL = R"({"refData": {
    "REP_STATUS": {"x": 1960, "y": 420, "width": 80, "height": 80},
    "BOOTH_LOGO_PH": {"x": 620, "y": 84, "width": 200, "height": 90},
    "TXT_SCROLLER": {"x": 900, "y": 118, "width": 1040, "height": 48},
    "tickerColor": "#24303A", "SCROLL_SPEED": 2,
    "COMMUNICATION_PH": {"x": 370, "y": 410},
    "JUMBOTRON": {"x": 1040, "y": 360, "width": 480, "height": 280},
    "isInformationOnLeft": true, "isInformationMenuOpen": true}})";

// What each member makes of the movie's record. Placeholders are taken as
// they stand in the movie; every part is optional, and a movie without
// record is one without parts.
TEST(BoothFullyCustomizedScriptedAdapter, FillsThePartsOfTheRecord)
{
    // Each row gives the whole expected outcome, so it also proves that a part missing from the
    // record has no effect. Sizes of 0 or less fall back one by one to the standard ones:
    // JUMBOTRON at 7, 8 with width 0 and height -3 is expected at 7, 8 with 288 by 162. The
    // scroller has no such fallback: x 0 or a missing height, which reads as 0, makes it unplaced.
    const struct Case {
        const char* name;
        const char* description;
        std::optional<QSize> logo;     // the logo box; none: untouched and not loaded
        std::optional<QRect> ticker;   // none: the ticker shows nothing
        double speed;
        std::optional<QPoint> menu;    // none: the stand menu is hidden
        std::optional<QRect> jumbotron; // none: untouched and hidden
        bool left;
    } cases[] = {
        {"every part", FULL, QSize(200, 90), QRect(900, 118, 1040, 48), 2, QPoint(370, 410),
         QRect(1040, 360, 480, 280), true},
        {"no record", nullptr, {}, {}, 1, {}, {}, false},
        {"a record without parts", R"({"refData": {}})", {}, {}, 1, {}, {}, false},
        {"zero sizes take the defaults",
         R"({"refData": {"BOOTH_LOGO_PH": {"x": 1, "y": 2, "width": 0, "height": 0},
                         "JUMBOTRON": {"x": 7, "y": 8, "width": 0, "height": -3},
                         "TXT_SCROLLER": {"x": 9, "y": 10, "width": 300, "height": 20}}})",
         QSize(120, 60), QRect(9, 10, 300, 20), 1, {}, QRect(7, 8, 288, 162), false},
        {"a scroller at x 0 is unplaced", R"({"refData": {"TXT_SCROLLER": {"x": 0, "y": 10, "width": 300, "height": 20}}})",
         {}, {}, 1, {}, {}, false},
        {"a scroller of height 0 is unplaced", R"({"refData": {"TXT_SCROLLER": {"x": 5, "y": 10, "width": 300}}})",
         {}, {}, 1, {}, {}, false},
        {"speed 0 runs at 1", R"({"refData": {"TXT_SCROLLER": {"x": 9, "y": 10, "width": 300, "height": 20}, "SCROLL_SPEED": 0}})",
         {}, QRect(9, 10, 300, 20), 1, {}, {}, false},
        {"a speed below 0 runs at 1", R"({"refData": {"TXT_SCROLLER": {"x": 9, "y": 10, "width": 300, "height": 20}, "SCROLL_SPEED": -4}})",
         {}, QRect(9, 10, 300, 20), 1, {}, {}, false},
        {"a speed that is no number runs at 1", R"({"refData": {"TXT_SCROLLER": {"x": 9, "y": 10, "width": 300, "height": 20}, "SCROLL_SPEED": "fast"}})",
         {}, QRect(9, 10, 300, 20), 1, {}, {}, false},
        {"the information side false", R"({"refData": {"isInformationOnLeft": false}})", {}, {}, 1, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Booth booth(c.description);
        booth.fill();
        booth.clock.advance(100);

        if (c.logo) {
            EXPECT_EQ(booth.logo->size(), *c.logo);
            // Only the size comes from the placeholder. In the first row BOOTH_LOGO_PH stands at
            // 620, 84, yet the logo is expected to stay at 30, 40.
            EXPECT_EQ(booth.logo->pos(), QPoint(30, 40));
            EXPECT_FALSE(booth.logo->stretch());
            EXPECT_EQ(booth.logo->source(), QStringLiteral("http://127.0.0.1:1/logo.png"));
        } else {
            EXPECT_EQ(booth.logo->geometry(), QRect(30, 40, 10, 10));
            // Without a placeholder the address must not reach the loader either, so nothing is
            // fetched for a logo that has no place.
            EXPECT_TRUE(booth.logo->source().isEmpty());
        }

        if (c.ticker) {
            EXPECT_EQ(booth.ticker->geometry(), *c.ticker);
            EXPECT_EQ(booth.ticker->text(), QStringLiteral("Hello"));
            // The speed column counts only for rows with a placed ticker; in the others its 1 is
            // never compared.
            EXPECT_EQ(booth.ticker->speed(), c.speed);
            EXPECT_TRUE(booth.ticker->isMoving());
        } else {
            // fill() did pass "Hello", so an empty text means the adapter kept the message from an
            // unplaced ticker.
            EXPECT_TRUE(booth.ticker->text().isEmpty());
            EXPECT_FALSE(booth.ticker->isMoving());
        }

        // The menu gets its entries whether it shows or not.
        EXPECT_EQ(booth.menu->findChildren<QWidget*>().isEmpty(), false);
        // module itself is never shown, so isVisible() would be false for each child.
        // isVisibleTo() asks whether the child would show if module did.
        EXPECT_EQ(booth.menu->isVisibleTo(&booth.module), c.menu.has_value());
        if (c.menu) {
            EXPECT_EQ(booth.menu->pos(), *c.menu);
        }

        EXPECT_EQ(booth.jumbotron->isVisibleTo(&booth.module), c.jumbotron.has_value());
        // The fallback rectangle is the one set in the Booth constructor, so a row without a
        // jumbotron also checks that nothing moved it.
        EXPECT_EQ(booth.jumbotron->geometry(), c.jumbotron.value_or(QRect(1, 2, 3, 4)));

        EXPECT_EQ(booth.adapter->isInformationOnLeft(), c.left);
        // One column serves both answers because the first row sets both entries to true and no
        // other row sets isInformationMenuOpen. A row that sets them apart needs a column of its
        // own.
        EXPECT_EQ(booth.adapter->isInformationMenuOpen(), c.left);
        EXPECT_FALSE(booth.adapter->isWideMediaWall());
        EXPECT_EQ(booth.adapter->movieRecord().has_value(), c.description != nullptr);
        EXPECT_FALSE(booth.adapter->refData());
    }
}

// An unplaced scroller is hidden in the movie too, and the ticker is taken out.
TEST(BoothFullyCustomizedScriptedAdapter, AnUnplacedScrollerIsHidden)
{
    // Here y is the 0 that makes the scroller unplaced; the table above covers x and the height.
    // The part starts visible, since "visible" defaults to true, so its hidden state can only come
    // from setTicker().
    Booth booth(R"({"refData": {"TXT_SCROLLER": {"x": 5, "y": 0, "width": 300, "height": 20}}})");
    booth.fill();
    EXPECT_FALSE(booth.movie->part(QStringLiteral("TXT_SCROLLER"))->isVisibleTo(booth.movie));
    EXPECT_FALSE(booth.ticker->isVisibleTo(&booth.module));
}

// The representative sign shows exactly while the booth has representatives,
// online or not; a movie without the sign takes the flag quietly.
TEST(BoothFullyCustomizedScriptedAdapter, TheRepresentativeSignFollowsAvailability)
{
    Booth booth(FULL);
    MovieClipBase* sign = booth.movie->part(QStringLiteral("REP_STATUS"));
    ASSERT_TRUE(sign);
    booth.adapter->setIsRepEnabled(false);
    EXPECT_FALSE(sign->isVisibleTo(booth.movie));
    // The online flag is ignored by this adapter. Setting it to false just before enabling shows
    // that the sign follows the enabled flag alone.
    booth.adapter->setIsRepOnline(false);
    booth.adapter->setIsRepEnabled(true);
    EXPECT_TRUE(sign->isVisibleTo(booth.movie));
    // The last two booths lack the sign in different ways, one with an empty record and one with
    // none. There is nothing to compare; the calls just have to return.
    Booth bare(R"({"refData": {}})");
    bare.adapter->setIsRepEnabled(true);
    Booth none(nullptr);
    none.adapter->setIsRepEnabled(false);
}

// The information side, once answered true, stays true; the flags are stored only.
TEST(BoothFullyCustomizedScriptedAdapter, AnswersAndStoredFlags)
{
    Booth booth(FULL);
    // This call is more than a check: the adapter remembers the true answer when it is asked, and
    // the later expectation rests on that.
    EXPECT_TRUE(booth.adapter->isInformationOnLeft());
    // Replaces the whole record, so the movie's own value is now false and only the remembered
    // answer can still give true.
    booth.movie->setDescription(QJsonDocument::fromJson(R"({"refData": {"isInformationOnLeft": false}})").object());
    EXPECT_TRUE(booth.adapter->isInformationOnLeft());
    booth.adapter->setHasGreeting(true);
    booth.adapter->setHasJumbotron(true);
    EXPECT_TRUE(booth.adapter->hasGreeting());
    EXPECT_TRUE(booth.adapter->hasJumbotron());
}

// Each play request of the header goes out as one PLAY of the greeting's controls.
TEST(BoothFullyCustomizedScriptedAdapter, PlayRequestBecomesPlay)
{
    // No record is needed, as the play request does not depend on any part of the movie.
    Booth booth(nullptr);
    int plays = 0;
    booth.adapter->addEventListener(PlayerComponentEventNames::PLAY, nullptr,
                                    [&plays](platform::ui::Event&) { ++plays; });
    booth.adapter->greetingPlayClickHandler();
    booth.adapter->greetingPlayClickHandler();
    EXPECT_EQ(plays, 2);
    // The adapter is its own greeting controls, which is why the listener above is added to the
    // adapter itself.
    EXPECT_EQ(booth.adapter->greetingControls(), booth.adapter.get());
}

} // namespace
} // namespace vx::attendee::booth

namespace vx::attendee::booth {
namespace {

// The booth's maker of adapters over a scripted background: once this library
// has joined, a background gets an adapter over the movie it holds (its
// record read), or over a movie without parts when none was read for it.
TEST(ScriptedBoothLocation, MakesTheAdapterOverTheBackgroundsMovie)
{
    platform::mvc::ClientContext context;
    registerScriptedBooth(context);
    // Fetched after the registration, which stores the factory in the context's BoothParts.
    const BoothParts& parts = context.get<BoothParts>();
    // A plain widget and not a movie, so the factory has to find the movie among the direct
    // children of the background.
    QWidget background;
    auto* movie = new ScriptedMovie(&background);
    movie->setDescription(QJsonDocument::fromJson(FULL).object());
    auto adapter = parts.createScripted(&background);
    auto* scripted = dynamic_cast<BoothFullyCustomizedScriptedAdapter*>(adapter.get());
    ASSERT_TRUE(scripted);
    EXPECT_EQ(scripted->movie(), movie);
    EXPECT_TRUE(scripted->isInformationOnLeft());

    // Holds no movie, so the factory makes one under it. The adapter therefore has a movie to work
    // on, though one without a record.
    QWidget bare;
    auto without = parts.createScripted(&bare);
    auto* none = dynamic_cast<BoothFullyCustomizedScriptedAdapter*>(without.get());
    ASSERT_TRUE(none);
    ASSERT_TRUE(none->movie());
    EXPECT_FALSE(none->movie()->hasRecord());
    // Without a background there is nothing to own a movie, and the factory answers with a null
    // adapter.
    EXPECT_FALSE(parts.createScripted(nullptr));
}

} // namespace
} // namespace vx::attendee::booth
