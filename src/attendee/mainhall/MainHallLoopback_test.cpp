// The main halls end to end: the client opened on the sample event on a
// tablet, against the sample server over loopback, on the virtual clock.
#include "attendee/mainhall/MainHallLocation.h"

#include "attendee/files/FilesNotificationNames.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/components/MediaWallComponent.h"
#include "attendee/infra/view/components/MobileLocationDataPanel.h"
#include "attendee/infra/view/templates/TemplateRecords.h"
#include "attendee/mainhall/view/MainHallFullyCustomizedModule.h"
#include "attendee/mainhall/view/MainHallModule.h"
#include "attendee/mainhall/view/mediators/MainHallFullyCustomizedMediator.h"
#include "mobile/phone/attendee/mediators/PhoneMainHallMediator.h"
#include "mobile/phone/attendee/views/PhoneMainhallView.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetList.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "attendee/mainhall/view/adapters/MainHallAdapter.h"
#include "attendee/mainhall/view/events/LocationButtonData.h"
#include "attendee/mainhall/view/mediators/MainHallMediator.h"
#include "attendee/mainhall/view/renderers/MainHallMediaWallItemRenderer.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/List.h"
#include "attendee/infra/view/components/player/Greeting.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/infra/view/setup/VirtualHostJumbotronSetup.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "mobile/attendee/AttendeePhoneApplicationContainer.h"
#include "mobile/phone/attendee/PhoneMainTopBarView.h"
#include "testsupport/Tap.h"
#include "testsupport/VenueLoopback.h"

#include <QMouseEvent>

namespace vx::attendee::mainhall {
namespace {


class MainHallLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerMainHall(context);
    }

    std::shared_ptr<MainHallMediator> mediator() const
    {
        return mediatorNamed<MainHallMediator>(AttendeeMediatorNames::MAINHALL_MEDIATOR);
    }

    // The first hall, built.
    void openHall()
    {
        open();
        ASSERT_TRUE(pump([&] {
            const auto m = mediator();
            return m && m->isComplete();
        })) << qPrintable(operations().join(QLatin1Char(' ')));
    }
};

// The template hall: the template's record, one link panel listing the
// hall's links in order, beside the record's link area, and the hall is
// announced with the record. The panel stays whole inside the hall.
TEST_F(MainHallLoopback, TemplateHallShowsItsLinkPanelOverTheTemplate)
{
    openHall();
    const auto m = mediator();
    MainHallModule* module = m->mainHallModule();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->currentState(), MainHallModule::MAIN_HALL);
    EXPECT_EQ(operations().count(QStringLiteral("goToMainHall")), 1);
    auto* adapter = dynamic_cast<MainHallAdapter*>(m->adapter());
    ASSERT_TRUE(adapter);
    ASSERT_EQ(adapter->panels().size(), 1);
    MobileLocationDataPanel* panel = adapter->panels().first();
    QStringList labels;
    for (const auto& item : panel->items())
        labels << item->label;
    EXPECT_EQ(labels, (QStringList{"Conference Hall", "Exhibition Hall", "Lounge", "Media Wall Hall", "Floor Plan",
                                   "Event Website", "Expo Hall", "Sponsor Wall"}));
    EXPECT_EQ(panel->parentWidget(), module->mobileMenuPH());
    EXPECT_TRUE(panel->isVisibleTo(module));
    // The sample's link area sits near the top: the panel keeps its first row whole.
    EXPECT_TRUE(QRect(QPoint(), module->mobileMenuPH()->size()).contains(panel->geometry()))
        << panel->geometry().y();
    EXPECT_FALSE(module->sponsorsWrapper()->isVisibleTo(module));
    ASSERT_FALSE(changed.isEmpty());
    ASSERT_TRUE(changed.last());
    EXPECT_TRUE(changed.last()->refData);
    EXPECT_FALSE(changed.last()->hasGreeting);
    shoot(module, QStringLiteral("mainhall-template.png"));
}

// The template hall as a person sees it on the stage: the jumbotron shows
// the design's picture over the template's dark screen, and a tap on it
// follows its link; below the hall's design height the stage shows the
// hall's floor drawn on down, not a white band.
TEST_F(MainHallLoopback, TemplateHallShowsItsJumbotronAndReachesTheStagesBottom)
{
    openHall();
    onTheStage();
    const auto vars = infra::sessionVariables(*facade());
    const auto shownJumbotron = [&]() -> JumbotronPlayer* {
        const auto m = mediator();
        MainHallModule* module = m ? m->mainHallModule() : nullptr;
        JumbotronPlayer* jumbotron = module ? module->jumbotronPlayer() : nullptr;
        return jumbotron && jumbotron->isVisible()
                       && jumbotron->jumbotron()->imageSource()
                              == vars->kestrovaStaticURL() + QStringLiteral("/halls/jumbotron.png")
                   ? jumbotron
                   : nullptr;
    };
    ASSERT_TRUE(pump([&] { return shownJumbotron(); })) << qPrintable(operations().join(QLatin1Char(' ')));
    ASSERT_TRUE(press(shownJumbotron()));
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_CONF_HALL_1"); }))
        << qPrintable(operations().join(QLatin1Char(' ')));

    // Entered again on the stage, the hall keeps its design size.
    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1") && shownJumbotron(); }))
        << qPrintable(operations().join(QLatin1Char(' ')));
    const auto m = mediator();
    MainHallModule* module = m->mainHallModule();
    JumbotronPlayer* jumbotron = shownJumbotron();
    const auto record = m->adapter()->refData();
    ASSERT_TRUE(record && record->jumbotronPH);
    EXPECT_EQ(jumbotron->geometry(), record->jumbotronPH->geometry());

    QWidget* stage = module->window();
    const QRect screen(jumbotron->mapTo(stage, QPoint()), jumbotron->size());
    // The template draws its screen in one dark colour; the picture is a
    // lighter blue with white text.
    const QColor templateScreen(0x10, 0x22, 0x38);
    const auto darkShare = [&](const QImage& shot) {
        int dark = 0, all = 0;
        for (int y = screen.top(); y <= screen.bottom(); y += 8)
            for (int x = screen.left(); x <= screen.right(); x += 8, ++all) {
                const QColor c = shot.pixelColor(x, y);
                dark += std::abs(c.red() - templateScreen.red()) < 16 && std::abs(c.green() - templateScreen.green()) < 16
                        && std::abs(c.blue() - templateScreen.blue()) < 16;
            }
        return all ? double(dark) / all : 1.0;
    };
    QImage shot;
    ASSERT_TRUE(pump([&] {
        shot = stage->grab().toImage();
        return darkShare(shot) < 0.1;
    })) << "the jumbotron shows the template's empty screen: " << darkShare(shot);

    QWidget* loader = module->parentWidget();
    const int hallBottom = module->mapTo(stage, QPoint(0, module->height() - 1)).y();
    const int areaBottom = loader->mapTo(stage, QPoint(0, loader->height() - 1)).y();
    ASSERT_GT(areaBottom, hallBottom + 100) << "the stage's location area is taller than the hall";
    const int x = stage->width() * 3 / 4;
    const QColor floor = shot.pixelColor(x, hallBottom);
    EXPECT_NE(floor, QColor(Qt::white));
    for (const int y : {hallBottom + 1, (hallBottom + areaBottom) / 2, areaBottom})
        EXPECT_EQ(shot.pixelColor(x, y), floor) << "at " << y << " below the hall, whose bottom is at " << hallBottom;
    shoot(stage, QStringLiteral("mainhall-on-stage.png"));
}

// Each link kind does what it says: an outside link opens outside through
// the gate, a resource link asks for its file and hands the answered link to
// the files command, a location link goes there: here to the media wall, ten
// tiles over two pages of eight.
TEST_F(MainHallLoopback, LinksActByTheirKindAndTheMediaWallPagesItsTiles)
{
    openHall();
    MobileLocationDataPanel* panel = dynamic_cast<MainHallAdapter*>(mediator()->adapter())->panels().first();
    panel->list()->setSelectedIndex(5);
    ASSERT_TRUE(pump([&] { return !browser.opened.isEmpty(); }));
    EXPECT_EQ(browser.opened.last().url, QStringLiteral("https://www.example.com/expo"));

    server.clearLog();
    QList<std::shared_ptr<flashproxy::LinkFDTO>> viewed;
    facade()->registerObserver(files::FilesNotificationNames::VIEW_FILE, this,
                               [&](const std::shared_ptr<flashproxy::LinkFDTO>& link) { viewed << link; });
    panel->list()->setSelectedIndex(4);
    ASSERT_TRUE(pump([&] { return !viewed.isEmpty(); })) << qPrintable(operations().join(' '));
    EXPECT_TRUE(operations().contains(QStringLiteral("viewFile")));
    const auto messages = server.messages();
    for (const auto& message : messages) {
        if (message.operation == QStringLiteral("viewFile")) {
            ASSERT_EQ(message.arguments.size(), 2);
            EXPECT_EQ(message.arguments[0].toDouble(), 71);
            EXPECT_EQ(message.arguments[1].toString(), QStringLiteral("LOC_MAIN_HALL_1"));
        }
    }
    ASSERT_EQ(viewed.size(), 1);
    ASSERT_TRUE(viewed[0]);
    EXPECT_TRUE(viewed[0]->fullUrl.endsWith(QStringLiteral("/halls/floorplan.pdf"))) << qPrintable(viewed[0]->fullUrl);
    EXPECT_EQ(browser.opened.size(), 1) << "the files command decides where the link leads";
    facade()->removeObserver(files::FilesNotificationNames::VIEW_FILE, this);

    panel->list()->setSelectedIndex(3);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->isComplete() && m->isMediaWall() && currentLocation() == QStringLiteral("LOC_MAIN_HALL_WALL");
    })) << qPrintable(operations().join(' '));
    MainHallModule* module = mediator()->mainHallModule();
    EXPECT_EQ(module->currentState(), MainHallModule::MEDIA_WALL);
    MediaWallComponent* wall = module->mediaWall();
    EXPECT_EQ(wall->totalPages(), 2);
    // Two pages of four side by side make rows of eight.
    EXPECT_EQ(wall->amountOfColumns(), 8);
    ASSERT_EQ(wall->items().size(), 16);
    // Each page holds the answer's links in order, four a row; the grid's
    // rows run through both pages, and the second page ends with empty places.
    QStringList order;
    for (const auto& item : wall->items())
        order << (item ? item->label : QStringLiteral("-"));
    EXPECT_EQ(order, (QStringList{"Conference Hall", "Exhibition Hall", "Lounge", "Template Hall", "Partner Booth",
                                  "Networking Lounge", "-", "-", "Floor Plan", "Event Website", "Live Keynote",
                                  "Product Booth", "-", "-", "-", "-"}))
        << qPrintable(order.join(QLatin1Char(',')));
    EXPECT_TRUE(wall->items().first()->image.endsWith(QStringLiteral("/halls/tile1.png")));
    EXPECT_FALSE(wall->playGreetingBtn()->isVisibleTo(wall));
    ASSERT_TRUE(changed.last());
    EXPECT_FALSE(changed.last()->refData);
    // The background and the tiles' pictures are in before the shot.
    ASSERT_TRUE(pump([&] { return !module->backgroundLoader()->content().isNull(); }));
    shoot(module, QStringLiteral("mainhall-mediawall.png"));

    // A tile's press reaches the hall: back to the template hall.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(wall->tiles()[3], &release);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->isComplete() && !m->isMediaWall() && currentLocation() == QStringLiteral("LOC_MAIN_HALL_1");
    }));
}

// A video link shows its video: the video is asked for, and one that is not
// the platform's opens its address outside.
TEST_F(MainHallLoopback, AVideoLinkShowsItsVideo)
{
    openHall();
    MobileLocationDataPanel* panel = dynamic_cast<MainHallAdapter*>(mediator()->adapter())->panels().first();
    // The hall's outside link, answered as a video link.
    const auto& item = panel->items().at(5);
    ASSERT_TRUE(item && item->link);
    item->link->linkType = QStringLiteral("VIDEO");
    item->link->fullUrl.clear();
    item->link->videoDTO = std::make_shared<flashproxy::video::VideoFDTO>();
    item->link->videoDTO->id = 6297;
    item->link->videoDTO->holderPK = QStringLiteral("LOC_MAIN_HALL_1");
    item->link->videoDTO->videoType = QStringLiteral("EXTERNAL");
    item->link->videoDTO->videoUrl = QStringLiteral("https://films.example/hall");
    server.setHandler(QStringLiteral("VideoServiceInterface"), QStringLiteral("viewVideo"),
                      [](const QList<platform::amf::Value>&) {
                          return sampleserver::Answer(platform::amf::Value(QStringLiteral("https://films.example/hall")));
                      });
    server.clearLog();
    panel->list()->setSelectedIndex(5);
    ASSERT_TRUE(pump([&] { return !browser.opened.isEmpty(); })) << qPrintable(operations().join(' '));
    EXPECT_TRUE(operations().contains(QStringLiteral("viewVideo")));
    EXPECT_EQ(browser.opened.last().url, QStringLiteral("https://films.example/hall"));
}

// The hall a module was made for is the one it asks for and shows, whatever
// the main proxy holds as pending meanwhile: here the first hall, put there
// after the design answered and before the media wall's module is made.
TEST_F(MainHallLoopback, TheHallsModuleAsksForTheHallItWasMadeFor)
{
    openHall();
    const auto replaced = replacePendingOnceTheDesignAnswers(
        std::make_shared<infra::ChangeLocationPayload>(
            QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1));
    server.clearLog();
    go(QStringLiteral("LOC_MAIN_HALL_WALL"), QStringLiteral("MAIN_HALL"), 13);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->isComplete() && callsTo(QStringLiteral("goToMainHall")).size() == 1;
    })) << qPrintable(operations().join(' '));
    ASSERT_TRUE(*replaced);
    EXPECT_EQ(callsTo(QStringLiteral("goToMainHall")).first().arguments.value(0).toString(),
              QStringLiteral("LOC_MAIN_HALL_WALL"));
    EXPECT_TRUE(mediator()->isMediaWall());
}

// A hall the attendee may not enter shows the not-allowed alert and ends the
// switch: the old location's picture goes, nothing is announced.
TEST_F(MainHallLoopback, RefusedHallShowsTheAlertAndEndsTheSwitch)
{
    openHall();
    int errors = 0;
    int alerts = 0;
    facade()->registerObserver(Names::LOCATION_ERROR, this, [&] { ++errors; });
    facade()->registerObserver(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, this,
                             [&](const auto&) { ++alerts; });
    refuse(QStringLiteral("goToMainHall"));
    const int announced = changed.size();
    go(QStringLiteral("LOC_MAIN_HALL_WALL"), QStringLiteral("MAIN_HALL"), 13);
    ASSERT_TRUE(pump([&] { return errors > 0; })) << qPrintable(operations().join(' '));
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(changed.size(), announced);
    ASSERT_TRUE(pump([&] {
        for (auto* alert : application->findChildren<infra::AlertWindow*>())
            if (alert->isVisibleTo(application.get()))
                return true;
        return false;
    }));
    // The picture of the previous hall is gone.
    for (auto* ghost : application->findChildren<platform::ui::ImageView*>(QStringLiteral("locationGhost")))
        EXPECT_FALSE(ghost->isVisible());
}

// The fully customised hall: its links get ids by index and one panel, the
// theme loads from the template's address, the jumbotron stands at its fixed
// place at twice the size, and the hall is announced at once; Play Intro
// reaches the greeting's controls; a link press goes where it says.
TEST_F(MainHallLoopback, FullyCustomisedHallShowsItsThemeAndLinks)
{
    openHall();
    go(QStringLiteral("LOC_MAIN_HALL_CUSTOM"), QStringLiteral("MAIN_HALL"), 14);
    std::shared_ptr<MainHallFullyCustomizedMediator> custom;
    ASSERT_TRUE(pump([&] {
        custom = mediatorNamed<MainHallFullyCustomizedMediator>(
            AttendeeMediatorNames::MAINHALL_FULLY_CUSTOMIZED_MODULE_MEDIATOR);
        return custom && custom->isComplete() && currentLocation() == QStringLiteral("LOC_MAIN_HALL_CUSTOM");
    })) << qPrintable(operations().join(' '));
    MainHallFullyCustomizedModule* hall = custom->module();
    ASSERT_EQ(hall->buttonsArray.size(), 3);
    EXPECT_EQ(hall->buttonsArray[2].id, QStringLiteral("main_hall_link2"));
    EXPECT_EQ(hall->buttonsArray[0].label, QStringLiteral("Conference Hall"));
    EXPECT_TRUE(custom->links().contains(QStringLiteral("main_hall_link1")));
    EXPECT_EQ(hall->themeUrl, server.baseUrl() + QStringLiteral("/static/templates/mainhall1.jpg"));
    EXPECT_EQ(hall->jumbotronPlayer()->geometry(), QRect(517, 131, 470, 264));
    EXPECT_FALSE(hall->greetingVisible());
    EXPECT_TRUE(hall->mobileMenuPH()->isVisibleTo(hall));
    auto* panel = hall->mobileMenuPH()->findChild<MobileLocationDataPanel*>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->items().size(), 3);
    ASSERT_TRUE(pump([&] { return hall->hallLoader()->movieClip() != nullptr; }));
    shoot(hall, QStringLiteral("mainhall-customised.png"));
    // Play Intro goes to the greeting's controls, once the location media is there.
    ASSERT_TRUE(pump([&] { return custom->locationMedia() != nullptr; }));
    int plays = 0;
    hall->greetingPlayerControls()->addEventListener(
        PlayerComponentEventNames::PLAY, nullptr, [&plays](platform::ui::Event&) { ++plays; });
    facade()->sendNotification(Names::PLAY_INTROE);
    EXPECT_EQ(plays, 1);
    panel->list()->setSelectedIndex(0);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_CONF_HALL_1"); }));
}

// On a phone the main hall is the frame's resident screen: the venue's root
// hall is titled with the event's name and lists only the links a phone can
// follow, its first and last rows closing the group; a tapped location link
// goes there and the screen hides when another kind of location arrives.
TEST_F(MainHallLoopback, PhoneScreenListsTheLinksAPhoneCanFollow)
{
    open(true);
    std::shared_ptr<mobile::PhoneMainHallMediator> phone;
    ASSERT_TRUE(pump([&] {
        phone = mediatorNamed<mobile::PhoneMainHallMediator>(AttendeeMediatorNames::PHONE_MAINHALL_MEDIATOR);
        return phone && phone->view() && phone->view()->isVisible();
    })) << qPrintable(operations().join(' '));
    mobile::PhoneMainhallView* screen = phone->view();
    EXPECT_EQ(screen->title()->text(), QStringLiteral("Sample Expo"));
    EXPECT_FALSE(screen->eventImage()->isVisibleTo(screen));
    QStringList titles;
    for (const auto& link : screen->links())
        titles << link->title->displayName;
    EXPECT_EQ(titles, (QStringList{"Conference Hall", "Media Wall Hall", "Floor Plan"}));
    platform::ui::WidgetList* list = screen->datagroup();
    ASSERT_EQ(list->rowCount(), 3);
    auto* first = qobject_cast<mobile::MainHallItemRenderer*>(list->rowWidget(0));
    auto* last = qobject_cast<mobile::MainHallItemRenderer*>(list->rowWidget(2));
    ASSERT_TRUE(first && last);
    EXPECT_TRUE(first->isFirst && !first->isLast);
    EXPECT_TRUE(last->isLast && !last->isFirst);
    shoot(application.get(), QStringLiteral("phone-mainhall.png"));

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(first, &release);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_CONF_HALL_1"); }))
        << qPrintable(operations().join(' '));
    ASSERT_TRUE(pump([&] { return !screen->isVisible(); }));
}

// On the phone's first screen the menu button opens the side menu and, with
// the menu open and the main area slid aside, closes it again: the handle of
// the open menu leaves the button its taps.
TEST_F(MainHallLoopback, PhoneMenuButtonOpensAndClosesTheSideMenu)
{
    open(true);
    if (HasFatalFailure())
        return;
    auto* frame = qobject_cast<mobile::AttendeePhoneApplicationContainer*>(access().container()->frameView());
    ASSERT_TRUE(frame);
    auto* bar = qobject_cast<mobile::PhoneMainTopBarView*>(frame->phoneMainTopBar());
    ASSERT_TRUE(bar);
    QWidget* button = bar->menuButton();
    ASSERT_TRUE(pump([&] { return button->isVisible(); }));
    const auto pressed = [&](QWidget* hit) { return hit == button || button->isAncestorOf(hit); };

    EXPECT_TRUE(pressed(vx::test::tap(button)));
    ASSERT_TRUE(pump([&] { return frame->isMenuOpen(); }));
    platform::ui::Effect::finishAll();
    ASSERT_GT(frame->mainApp()->x(), 0);

    QWidget* hit = vx::test::tap(button);
    EXPECT_TRUE(pressed(hit)) << "the tap went to " << qPrintable(hit->objectName());
    ASSERT_TRUE(pump([&] { return !frame->isMenuOpen(); }));
    platform::ui::Effect::finishAll();
    EXPECT_EQ(frame->mainApp()->x(), 0);
}

// A hall whose design has a picture greeting and a picture jumbotron: once
// the switch effect has ended the jumbotron shows its picture over the
// template's place and the greeting slides in by itself on this first
// visit; the header follows its slides, and Play Intro opens it again.
TEST_F(MainHallLoopback, GreetingAndJumbotronStartAfterTheSwitch)
{
    openHall();
    QList<std::pair<QString, bool>> slides;
    for (const auto* message : {&Names::GREETING_EFFECT_START, &Names::GREETING_EFFECT_END})
        facade()->registerObserver(*message, this, [&slides, name = message->name()](bool closing) {
            slides << std::make_pair(name, closing);
        });
    go(QStringLiteral("LOC_MAIN_HALL_GREETING"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->locationMedia() && m->locationMedia()->greeting() && m->locationMedia()->greeting()->isOpen;
    })) << qPrintable(operations().join(QLatin1Char(' ')));
    const auto m = mediator();
    MainHallModule* module = m->mainHallModule();
    ASSERT_TRUE(changed.last());
    EXPECT_TRUE(changed.last()->hasGreeting);

    JumbotronPlayer* jumbotron = module->jumbotronPlayer();
    EXPECT_TRUE(jumbotron->isVisibleTo(module));
    const auto record = m->adapter()->refData();
    ASSERT_TRUE(record && record->jumbotronPH);
    EXPECT_EQ(jumbotron->size(), record->jumbotronPH->size());
    const auto vars = infra::sessionVariables(*facade());
    EXPECT_EQ(jumbotron->jumbotron()->imageSource(), vars->kestrovaStaticURL() + QStringLiteral("/halls/tile1.png"));
    Greeting* greeting = m->locationMedia()->greeting();
    EXPECT_EQ(greeting->parentWidget(), module);
    EXPECT_EQ(greeting->imageSource, vars->kestrovaStaticURL() + QStringLiteral("/halls/tile2.png"));
    ASSERT_TRUE(pump([&] { return slides.size() >= 2; }));
    EXPECT_EQ(slides.mid(0, 2), (QList<std::pair<QString, bool>>{{Names::GREETING_EFFECT_START.name(), false},
                                                                 {Names::GREETING_EFFECT_END.name(), false}}));

    // Closed, the header's Play Intro reaches it through the template's adapter.
    greeting->closeGreeting();
    ASSERT_TRUE(pump([&] { return !greeting->isOpen && slides.size() >= 4; }));
    EXPECT_EQ(slides.last(), std::make_pair(Names::GREETING_EFFECT_END.name(), true));
    facade()->sendNotification(Names::PLAY_INTROE);
    ASSERT_TRUE(pump([&] { return greeting->isOpen && slides.size() >= 6; }));
    EXPECT_EQ(slides.last(), std::make_pair(Names::GREETING_EFFECT_END.name(), false));
    shoot(module, QStringLiteral("mainhall-greeting.png"));
}

} // namespace
} // namespace vx::attendee::mainhall
