/*
 * Drives the sponsor strip inside a parent of known width and checks when it scrolls, when its
 * caption row shows and how its mediator fills and empties it. One builder makes the records, and
 * its optional arguments add a level and a link. The fixture gives the tests virtual time, effects
 * that take no time and the shared facade, which is reset after each test. Two tests call the
 * strip directly; the last goes through notifications, with observers collecting what the tiles'
 * presses send out.
 */
#include "attendee/infra/view/sponsors/SponsorsComponent.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/mobileNotificationNames/MobileSponsorsNotificationNames.h"
#include "attendee/infra/view/mediators/MobileSponsorsComponentMediator.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using C = SponsorsComponentConstants;

// An argument left out leaves its record null, so sponsor("a") has neither a caption nor anything
// to do when pressed.
SponsorPtr sponsor(const char* logo, const char* level = nullptr, const char* linkType = nullptr)
{
    auto s = std::make_shared<flashproxy::location::SponsorFDTO>();
    s->imageLogo = std::make_shared<flashproxy::ImageLogoFDTO>();
    s->imageLogo->url = QString::fromLatin1(logo);
    if (level) {
        s->sponsorLevel = std::make_shared<flashproxy::SponsorLevelItemFDTO>();
        s->sponsorLevel->bgColor = QStringLiteral("#CC9900");
        s->sponsorLevel->fontColor = QStringLiteral("#FFFFFF");
        s->sponsorLevel->nameMap = std::make_shared<flashproxy::MultilingualTextFDTO>();
        s->sponsorLevel->nameMap->displayName = QString::fromLatin1(level);
    }
    // A link gets the booth's location and a page address whatever its type, so a press that does
    // one and not the other shows that the type made the choice.
    if (linkType) {
        s->link = std::make_shared<flashproxy::LinkFDTO>();
        s->link->linkType = QString::fromLatin1(linkType);
        s->link->locationPK = QStringLiteral("BOOTH(1,6,601)");
        s->link->locationType = QStringLiteral("BOOTH");
        s->link->nodeId = 6;
        s->link->fullUrl = QStringLiteral("https://sponsor.example/video");
    }
    return s;
}

class SponsorsStrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With effects taking no time, a scroll step is over as soon as it starts, and only the
        // rests between steps need the clock.
        platform::ui::Effect::setZeroDuration(true);
        parent.resize(618, 200);
        strip = new SponsorsComponent(&parent);
        parent.show();
    }
    void TearDown() override
    {
        facade->resetFacade();
        // The setting is static and would otherwise carry over to tests outside this fixture.
        platform::ui::Effect::setZeroDuration(false);
    }
    // Sends only a left-button release, straight to the tile and synchronously, so its results can
    // be checked on the next line. The point (5, 5) is in the tile's own coordinates. The held
    // buttons are none, since a release no longer counts the button let go.
    static void press(QWidget* tile)
    {
        const QPointF at(5, 5);
        QMouseEvent release(QEvent::MouseButtonRelease, at, tile->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(tile, &release);
    }

    // Declared first so that it is destroyed last: members go in reverse order, and the strip is
    // deleted with its parent while the clock still stands.
    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<infra::ApplicationFacade> facade = infra::ApplicationFacade::getInstance();
    QWidget parent;
    // Owned by parent as its child widget, so the tests never delete it.
    SponsorsComponent* strip = nullptr;
};

// Three tiles take 618 pixels: a parent that wide holds them still, one
// pixel narrower makes them scroll, the first tile moving to the end.
TEST_F(SponsorsStrip, ScrollsOnlyWhenWiderThanItsParent)
{
    // Kept in a list because the tiles' data is compared with these same shared pointers further
    // down.
    const QList<SponsorPtr> three{sponsor("a.png"), sponsor("b.png"), sponsor("c.png")};
    strip->setLogos(three, QStringLiteral("https://static.example"), {});
    EXPECT_FALSE(strip->isScrolling());
    EXPECT_EQ(strip->panelWidth(), 3 * (C::LOGO_WIDTH + C::LOGO_GAP));
    EXPECT_EQ(strip->tiles()[0]->sponsorLogo()->source(), QStringLiteral("https://static.example/a.png"));
    strip->clearSponsors();
    // Resized while the strip is empty, so that the second setLogos meets the new width from the
    // start: 618 pixels of tiles against 617.
    parent.resize(617, 200);
    strip->setLogos(three, QStringLiteral("https://static.example"), {});
    EXPECT_TRUE(strip->isScrolling());
    EXPECT_EQ(strip->panelWidth(), 617);
    // No time has passed since setLogos, so the first step is expected at once: a, b, c has become
    // b, c, a.
    EXPECT_EQ(strip->tiles()[0]->data(), three[1]) << "the first step moves the first tile to the end";
    // One rest later the order has moved on again, to c, a, b.
    clock.advance(int(C::CROSS_FADE_DELAY));
    EXPECT_EQ(strip->tiles()[0]->data(), three[2]) << "the next step after the rest";
    strip->clearSponsors();
    EXPECT_FALSE(strip->isVisibleTo(&parent));
    EXPECT_TRUE(strip->tiles().isEmpty());
    // Ten more rests would bring out a step still waiting from before the strip was cleared.
    clock.advance(10 * int(C::CROSS_FADE_DELAY));
    EXPECT_FALSE(strip->isScrolling());
}

// The caption row is the whole strip's: one level anywhere puts it on every
// tile; an empty list shows the strip and keeps the flag.
TEST_F(SponsorsStrip, PackageRowForAllTilesOrNone)
{
    strip->setLogos({sponsor("a"), sponsor("b"), sponsor("c", "Gold")}, {}, {});
    EXPECT_TRUE(strip->packagesVisible());
    for (SponsorTile* tile : strip->tiles())
        EXPECT_TRUE(tile->packageBar());
    EXPECT_EQ(strip->tiles()[2]->levelName()->text(), QStringLiteral("Gold"));
    // QColor takes the number as an opaque colour, which equals the "#CC9900" that the builder
    // gave the level.
    EXPECT_EQ(strip->tiles()[2]->bgRectFill(), QColor(0xCC9900));
    // The first tile has the bar but no level of its own, so its caption is empty.
    EXPECT_TRUE(strip->tiles()[0]->levelName()->text().isEmpty());
    strip->clearSponsors();
    strip->setLogos({}, {}, {});
    EXPECT_TRUE(strip->isVisibleTo(&parent));
    EXPECT_TRUE(strip->packagesVisible()) << "an empty list keeps the flag";
    // A list that has sponsors but no level does turn the flag off; only the empty list leaves it
    // as it was.
    strip->setLogos({sponsor("a")}, {}, {});
    EXPECT_FALSE(strip->packagesVisible());
}

// The mediator fills the strip from SHOW_SPONSORS and empties it on every
// location change; a location sponsor asks for its location (and the strip
// empties), another opens its page.
TEST_F(SponsorsStrip, MediatorFillsEmptiesAndFollowsPresses)
{
    infra::SessionRecord session;
    session.insert(QStringLiteral("kestrovaStaticURL"), QStringLiteral("https://static.example"));
    facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
    // The observers below write into these lists by reference, so the lists must outlive every
    // notification sent in this test.
    QList<std::shared_ptr<infra::ChangeLocationPayload>> changes;
    QStringList opened;
    facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, this,
                             [&](const std::shared_ptr<infra::ChangeLocationPayload>& change) {
                                 changes << change;
                             });
    facade->registerObserver(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, this,
                             [&](const QString& address) { opened << address; });
    strip->initialize();
    MobileSponsorsComponentMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), strip);
    const QList<SponsorPtr> sponsors{sponsor("a", nullptr, "LOCATION"), sponsor("b", nullptr, "VIDEO"), sponsor("c")};
    facade->sendNotification(MobileSponsorsNotificationNames::SHOW_SPONSORS, sponsors);
    ASSERT_EQ(strip->tiles().size(), 3);
    // Pressed from last to first, because the location tile's press empties the strip and would
    // take the other tiles with it.
    press(strip->tiles()[2]);
    EXPECT_TRUE(changes.isEmpty() && opened.isEmpty()) << "no link, no action";
    press(strip->tiles()[1]);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://sponsor.example/video")});
    press(strip->tiles()[0]);
    // Stops the test on a wrong count, since the lines after it read changes[0].
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0]->locationPK, QStringLiteral("BOOTH(1,6,601)"));
    EXPECT_EQ(changes[0]->locationType, QStringLiteral("BOOTH"));
    EXPECT_EQ(changes[0]->nodeId, 6);
    EXPECT_TRUE(strip->tiles().isEmpty()) << "its own location change empties the strip";
    // Fills the strip again after the press emptied it, so that the refused notification has
    // sponsors it could wrongly remove.
    facade->sendNotification(MobileSponsorsNotificationNames::SHOW_SPONSORS, sponsors);
    ASSERT_EQ(strip->tiles().size(), 3);
    // Sent by its plain name without the list, it is refused before the strip
    // is touched: the strip keeps its sponsors.
    EXPECT_THROW(facade->sendNotification(MobileSponsorsNotificationNames::SHOW_SPONSORS.name(), std::any()),
                 platform::mvc::BodyTypeError);
    EXPECT_EQ(strip->tiles().size(), 3);
    EXPECT_TRUE(strip->isVisibleTo(&parent));
}

} // namespace
} // namespace vx::attendee
