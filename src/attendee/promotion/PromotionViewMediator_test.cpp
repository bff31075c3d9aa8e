// The promotional board: its playlist, the advert on screen, presses and visibility.
#include "attendee/promotion/view/PromotionViewMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/features/PromotionAttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/promotion/view/PromotionView.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/media/SerialElements.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/StorageDirectory.h"
#include "player/OSMFPlayer.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"
#include "testsupport/ScopedDevice.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vx::attendee::promotion {
namespace {

namespace mt = platform::media::test;
using flashproxy::LinkFDTO;
using flashproxy::exhibition::AdvertisingItemFDTO;
using infra::ChangeLocationPayload;
using player::SerialElementItem;
using Board = PromotionAttendeeNotificationNames;
using Advert = PromotionViewMediator::Advert;

// The defaults stand for what a record may lack: a NaN loop count reads as missing, and a null
// link makes an advert that a press does not act on.
Advert advert(const QString& url, const QString& type, double seconds, double loops = qQNaN(),
              std::shared_ptr<LinkFDTO> link = nullptr)
{
    auto item = std::make_shared<AdvertisingItemFDTO>();
    item->url = url;
    item->advertisingType = type;
    item->imageDisplayDuration = seconds;
    item->videoLoopsNumber = loops;
    item->link = std::move(link);
    return item;
}

// A LOCATION link can leave fullUrl empty, because its press reads locationPK, locationType and
// nodeId instead; the caller sets those on the returned record.
std::shared_ptr<LinkFDTO> link(const QString& type, const QString& mode, const QString& fullUrl = {})
{
    auto item = std::make_shared<LinkFDTO>();
    item->linkType = type;
    item->openingMode = mode;
    item->fullUrl = fullUrl;
    return item;
}

// Flattens each entry to one line of text, so that a failed comparison prints type, loops, address
// and delay together instead of an unreadable struct.
QStringList described(const QList<SerialElementItem>& items)
{
    QStringList lines;
    for (const SerialElementItem& item : items)
        lines << QStringLiteral("%1 x%2 %3 %4s").arg(item.type).arg(item.loops).arg(item.path).arg(item.delay);
    return lines;
}

// Pictures count once and stay their whole seconds; videos play their whole
// loop count, none for 0 or a missing count; any other kind is a video; the
// address is completed with the static base unless it is absolute.
TEST(PromotionPlaylist, OneEntryPerAdvertInOrder)
{
    const QString base = QStringLiteral("https://static.example");
    // The values sit on the edges of the conversion. 7.9 seconds is cut to 7 and 3.6 loops to 3,
    // not rounded, and a NaN duration becomes 0. "a.jpg" and "/b.mp4" must both join the base with
    // exactly one slash. The mixed-case "MailTo:" checks that a scheme counts as absolute whatever
    // its letter case.
    const QList<Advert> adverts{
        advert("a.jpg", "IMAGE", 7.9, 4),
        advert("/b.mp4", "VIDEO", qQNaN(), 3.6),
        advert("http://cdn.example/c.mp4", "VIDEO", 5, 0),
        advert("https://cdn.example/d.mp4", "VIDEO", 5),
        advert("MailTo:ads@example.com", "FLASH", qQNaN(), 2),
        advert("e.png", "IMAGE", qQNaN()),
    };
    const QStringList expected{
        "IMAGE x1 https://static.example/a.jpg 7s",
        "VIDEO x3 https://static.example/b.mp4 0s",
        "VIDEO x0 http://cdn.example/c.mp4 5s",
        "VIDEO x0 https://cdn.example/d.mp4 5s",
        "FLASH x2 MailTo:ads@example.com 0s",
        "IMAGE x1 https://static.example/e.png 0s",
    };
    EXPECT_EQ(described(PromotionViewMediator::createSerialElement(adverts, base)), expected);
}

class Promotion : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    void SetUp() override
    {
        platform::runtime::StorageDirectory::setOverride(tmp.path());
        mobile::MobileAccessLayer::manager().reset();
        mobile::DeviceFacts::setIsPhone(false);
        // The pictures are real files for the loopback server to hand out, so an entry loads the
        // way it would from a static content host. A failed save is fatal and ends SetUp at once.
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
            QImage picture(32, 24, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            ASSERT_TRUE(picture.save(mt::clipDirectory() + "/" + name));
        }
        facade = infra::ApplicationFacade::getInstance();
        infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        record.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        // Drops the last character of the server's root address, so that the base ends without a
        // slash, in the same form as the base of the playlist test.
        record.insert(QStringLiteral("kestrovaStaticURL"), server.url(QString()).toString().chopped(1));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(record));
        main = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        // The two observers stand in for the commands that would act on these notifications. The
        // fixture registers no command, so a link sent to OPEN_BROWSER_LINK ends here and the
        // recording browser sees just what the board opens by itself.
        facade->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, this,
                                 [this](const std::shared_ptr<ChangeLocationPayload>& change) {
                                     sent << AttendeeNotificationNames::CHANGE_LOCATION.name();
                                     changes << change;
                                 });
        facade->registerObserver(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, this,
                                 [this](const QString& address) {
                                     sent << infra::InfraControlNotificationNames::OPEN_BROWSER_LINK.name();
                                     addresses << address;
                                 });
    }
    void TearDown() override
    {
        // The facade goes first, while the board still exists, so that mediators removed with it
        // can still detach from the player. The fixture's own mediator pointer outlives the board,
        // which is fine because the mediator holds its view in a QPointer that turns null.
        facade->resetFacade();
        delete board;
        mobile::MobileAccessLayer::manager().reset();
        platform::runtime::StorageDirectory::setOverride({});
    }

    // Builds the board and its mediator first and delivers the adverts last, through the handler
    // interface that receives the server's answer. The tests read rawSerialElement() right after
    // this call, so the playlist has to be built before it returns.
    void start(const QList<Advert>& adverts)
    {
        board = new PromotionView;
        // Replaced before any advert is handed over, so that nothing can start playing through a
        // real audio device.
        board->player()->mediaPlayer()->setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
        board->initialize();
        mediator = PromotionViewMediator::createUsingComponent(infra::EntityPK(QStringLiteral("GLOBAL_PK")), board);
        auto init = std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>();
        init->venueConfiguration = std::make_shared<flashproxy::exhibition::VenueConfigurationFDTO>();
        init->venueConfiguration->advertising = adverts;
        std::shared_ptr<flashproxy::exhibition::InitializeTrovHandlerInterface> handler = main;
        handler->initializeTrovHandleReturn(init);
    }
    // Names the entry by the last segment of its address, "a.png" for ".../a.png". The result is
    // empty while no entry is current, which also keeps showing() waiting.
    QString current() const
    {
        const auto* element = board->player()->currenMediaElementInSerialElement();
        return element ? element->url().section('/', -1) : QString();
    }
    // Whether the current entry's picture has arrived, which starts its time.
    bool loaded() const
    {
        // A picture with a duration may be wrapped in a DurationElement, so the wrapped child is
        // examined if there is one and the element itself otherwise. A video, or no element at
        // all, fails the casts and reads as not loaded.
        auto* element = board->player()->currenMediaElementInSerialElement();
        auto* timed = qobject_cast<platform::media::DurationElement*>(element);
        auto* image = qobject_cast<platform::media::ImageElement*>(timed ? timed->child() : element);
        return image && !image->picture().isNull();
    }
    // Waits for the picture to be on screen.
    bool showing(const QString& name) const
    {
        // Both halves are needed. An entry becomes current before its picture has arrived, and
        // clock time advanced in between would not count toward its duration, so the millisecond
        // checks in the tests would be off.
        return vx::test::spinUntil([&] { return current() == name && loaded(); }, nullptr);
    }
    void press()
    {
        // Both events go straight to the board, which also works while it is hidden. The board
        // acts on the release, and sendEvent returns after the handlers have run, so a test can
        // check the outcome on the next line without waiting.
        const QPointF at = board->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, board->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(board, &event);
        }
    }

    QTemporaryDir tmp;
    // Members are destroyed in reverse order, so the mediator, the proxy and the facade handle
    // below are released before the browser, the server and this clock.
    vx::test::ScopedVirtualClock clock;
    mt::FileServer server{mt::clipDirectory()};
    platform::runtime::RecordingOutsideBrowser browser;
    // Declared after the recorder it refers to, so that the replacement ends before the recorder
    // is destroyed.
    platform::runtime::ScopedOutsideBrowser scopedBrowser{browser};
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<AttendeeMainApplicationProxy> main;
    std::shared_ptr<PromotionViewMediator> mediator;
    PromotionView* board = nullptr;
    // The names sent, in order.
    QStringList sent;
    // The addresses handed to the browser, in order.
    QStringList addresses;
    // The locations asked for, in order.
    QList<std::shared_ptr<ChangeLocationPayload>> changes;
};

// The adverts follow each other at their durations; the pointer feedback and
// a press follow the advert on screen: the same window opens through the
// address gate, a new window goes to the browser command, a location link
// asks for the location, an advert without a link does nothing.
TEST_F(Promotion, PressesFollowTheAdvertOnScreen)
{
    // The link type is looked at before the opening mode, so SAME_WINDOW has no effect on this
    // link and no address is needed.
    auto toHall = link("LOCATION", "SAME_WINDOW");
    toHall->locationPK = QStringLiteral("HALL");
    toHall->locationType = QStringLiteral("MAIN_HALL");
    toHall->nodeId = 4;
    start({advert("a.png", "IMAGE", 3, qQNaN(), link("EXTERNAL", "SAME_WINDOW", "https://sponsor.example/a")),
           advert("b.png", "IMAGE", 2),
           advert("/c.png", "IMAGE", 4, qQNaN(), toHall),
           advert("d.png", "IMAGE", 2, qQNaN(), link("PAGE", "NEW_WINDOW", "https://sponsor.example/d"))});
    ASSERT_TRUE(mediator->rawSerialElement());
    EXPECT_EQ(mediator->rawSerialElement()->size(), 4);

    ASSERT_TRUE(showing("a.png"));
    EXPECT_TRUE(board->buttonMode());
    press();
    // The same-window branch calls the navigation directly, so the address shows up in the
    // recorder and no notification is sent.
    EXPECT_EQ(browser.opened, (QList<platform::runtime::RecordingOutsideBrowser::Opened>{
                                  {"https://sponsor.example/a", "_self"}}));
    EXPECT_TRUE(sent.isEmpty());

    // The duration started when showing() saw the picture and the virtual clock has not moved
    // since, so 2999 ms is one short of the 3 seconds and the next single millisecond brings the
    // change.
    clock.advance(2999);
    EXPECT_EQ(current(), "a.png") << "a picture stays its whole duration";
    clock.advance(1);
    ASSERT_TRUE(showing("b.png"));
    EXPECT_FALSE(board->buttonMode());
    // This advert has no link, so the press ends at its first check: neither a notification nor a
    // second opened address may appear.
    press();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(browser.opened.size(), 1);

    clock.advance(2000);
    ASSERT_TRUE(showing("c.png"));
    EXPECT_TRUE(board->buttonMode());
    press();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], AttendeeNotificationNames::CHANGE_LOCATION);
    ASSERT_EQ(changes.size(), 1);
    const auto change = changes[0];
    ASSERT_TRUE(change);
    EXPECT_EQ(change->locationPK, "HALL");
    EXPECT_EQ(change->locationType, "MAIN_HALL");
    // The three values have to arrive as the link carried them; isBackRequest is not passed by the
    // board and keeps its default.
    EXPECT_EQ(change->nodeId, 4);
    EXPECT_FALSE(change->isBackRequest);

    clock.advance(3999);
    EXPECT_EQ(current(), "c.png");
    clock.advance(1);
    ASSERT_TRUE(showing("d.png"));
    // PAGE is not LOCATION, so here the opening mode decides, and NEW_WINDOW leads to the
    // notification rather than to the navigation call.
    press();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1], infra::InfraControlNotificationNames::OPEN_BROWSER_LINK);
    EXPECT_EQ(addresses, QStringList{"https://sponsor.example/d"});
    EXPECT_EQ(browser.opened.size(), 1) << "the browser command opens a new window, not the board";
}

// Adverts sharing an address are acted on in order until one without a link;
// an address the gate refuses opens nothing.
TEST_F(Promotion, SharedAddressesActInOrderUntilOneWithoutLink)
{
    // A press walks the four in order. The first address is refused and the walk goes on, the
    // second sends its notification, the third has no link and ends the walk, so the fourth is not
    // reached. The pointer feedback instead runs through all four, on, on, off, on, and stays on.
    start({advert("a.png", "IMAGE", 3, qQNaN(), link("EXTERNAL", "SAME_WINDOW", "javascript:alert(1)")),
           advert("a.png", "IMAGE", 3, qQNaN(), link("EVENT", "NEW_WINDOW", "https://sponsor.example/e")),
           advert("a.png", "IMAGE", 3),
           advert("a.png", "IMAGE", 3, qQNaN(), link("GAME", "NEW_WINDOW", "https://sponsor.example/never"))});
    ASSERT_TRUE(showing("a.png"));
    EXPECT_TRUE(board->buttonMode()) << "the last advert of the address decides";
    press();
    EXPECT_TRUE(browser.opened.isEmpty());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(addresses, QStringList{"https://sponsor.example/e"});
}

// Without adverts the board stays out of the frame whatever the navigation
// says, and presses do nothing.
TEST_F(Promotion, WithoutAdvertsTheBoardNeverShows)
{
    // An empty list leaves the playlist unset, attaches no click listener and never claims a place
    // in the layout. SHOW_PROMOTION is still remembered, but visibility also needs that place, so
    // the board stays hidden.
    start({});
    EXPECT_FALSE(mediator->rawSerialElement());
    EXPECT_FALSE(board->includeInLayout());
    EXPECT_TRUE(board->isHidden());
    facade->sendNotification(Board::SHOW_PROMOTION);
    EXPECT_TRUE(board->isHidden());
    press();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(browser.opened.isEmpty());
}

// With adverts the board follows the last HIDE or SHOW, and hiding does not
// stop the playlist.
TEST_F(Promotion, ShowAndHideFollowTheNavigation)
{
    start({advert("a.png", "IMAGE", 2), advert("b.png", "IMAGE", 2)});
    EXPECT_TRUE(board->includeInLayout());
    EXPECT_FALSE(board->isHidden()) << "shown once the adverts put it in the frame";
    // Hiding changes the widget's visibility alone. The board keeps its place in the layout, which
    // is why the later SHOW_PROMOTION is enough to bring it back.
    facade->sendNotification(Board::HIDE_PROMOTION);
    EXPECT_TRUE(board->isHidden());
    ASSERT_TRUE(showing("a.png"));
    clock.advance(2000);
    EXPECT_TRUE(showing("b.png")) << "the hidden board keeps playing";
    facade->sendNotification(Board::SHOW_PROMOTION);
    EXPECT_FALSE(board->isHidden());
}

} // namespace
} // namespace vx::attendee::promotion
