// The exhibition halls end to end: the client opened on the sample event on
// a tablet, against the sample server over loopback, on the virtual clock.
#include "attendee/exhibition/ExhibitionHallLocation.h"

#include "attendee/exhibition/view/ExhibitionHallModule.h"
#include "attendee/exhibition/view/components/BoothStrip.h"
#include "attendee/exhibition/view/components/ExhibitorsList.h"
#include "attendee/exhibition/view/mediators/ExhibitionHallModuleMediator.h"
#include "attendee/exhibition/view/mediators/ExhibitorsListViewMediator.h"
#include "attendee/exhibition/view/renderers/BoothThumbItemRenderer.h"
#include "attendee/exhibition/view/renderers/ExhibitionNavigationItemRenderer.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/mobileNotificationNames/MobileSponsorsNotificationNames.h"
#include "attendee/infra/view/components/MediaWallComponent.h"
#include "attendee/infra/view/renderers/SearchResultRows.h"
#include "attendee/mainhall/MainHallLocation.h"
#include "attendee/mainhall/view/adapters/MainHallAdapter.h"
#include "attendee/mainhall/view/events/LocationButtonData.h"
#include "attendee/mainhall/view/mediators/MainHallMediator.h"
#include "attendee/mainhall/view/renderers/MainHallMediaWallItemRenderer.h"
#include "attendee/infra/view/components/MobileLocationDataPanel.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "testsupport/VenueLoopback.h"

#include <QAbstractItemView>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

namespace vx::attendee::exhibition {
namespace {

using platform::mvc::Notification;

const QString PICTURE_HALL = QStringLiteral("EXHIBITION_HALL(1,3,1)");
const QString WALL_HALL = QStringLiteral("EXHIBITION_HALL(1,3,2)");

class ExhibitionHallLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        mainhall::registerMainHall(context);
        registerExhibitionHall(context);
    }

    void SetUp() override
    {
        VenueLoopback::SetUp();
        facade()->registerObserver(Names::CHANGE_LOCATION, this,
                                   [this](const std::shared_ptr<infra::ChangeLocationPayload>& p) {
                                       if (p && p->locationType == QLatin1String("BOOTH"))
                                           visits << p;
                                   });
        facade()->registerObserver(MobileSponsorsNotificationNames::SHOW_SPONSORS, this,
                                   [this](const QList<std::shared_ptr<flashproxy::location::SponsorFDTO>>&) {
                                       order << QStringLiteral("sponsors");
                                   });
        facade()->registerObserver(Names::LOCATION_CHANGED, this,
                                   [this](const auto&) { order << QStringLiteral("changed"); });
        facade()->registerObserver(Names::LOCATION_ERROR, this, [this] { ++errors; });
    }

    std::shared_ptr<ExhibitionHallModuleMediator> mediator() const
    {
        return mediatorNamed<ExhibitionHallModuleMediator>(AttendeeMediatorNames::EXHIBITION_HALL_MEDIATOR);
    }

    // The client in the hall, the hall shown.
    void enter(const QString& hall)
    {
        if (!application) {
            open();
            if (HasFatalFailure())
                return;
        }
        order.clear();
        go(hall, QStringLiteral("EXHIBITION_HALL"), 3);
        ASSERT_TRUE(pump([&] {
            const auto m = mediator();
            return m && m->isComplete() && currentLocation() == hall;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        module = mediator()->module();
    }

    // The booth a visit asked for: its key, type and node.
    static QString visitOf(const std::shared_ptr<infra::ChangeLocationPayload>& p)
    {
        return QStringLiteral("%1 %2 %3 %4").arg(p->locationPK, p->locationType).arg(p->nodeId).arg(p->activityId);
    }

    // The hall at the tablet's module size, as the stage shows it.
    void shootStage(ExhibitionHallModule* hall, const QString& name)
    {
        hall->setFixedSize(BaseModule::MODULE_WIDTH, BaseModule::MODULE_HEIGHT);
        // Every thumbnail and logo in.
        pump([&] {
            for (auto* thumb : hall->boothsList()->thumbnails())
                if (!thumb->isThumbnailLoaded())
                    return false;
            return picturesAnswered();
        });
        shoot(hall, name);
    }

    static void release(QWidget* target)
    {
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(target, &up);
    }

    // The client opened with its window at the tablet's stage size, as the
    // desktop shows it scaled.
    void openAtStage()
    {
        open();
        if (HasFatalFailure())
            return;
        application->resize(2560, 1600);
    }

    // The hall entered at the stage size, every stand's picture in.
    void enterAtStage(const QString& hall)
    {
        openAtStage();
        if (HasFatalFailure())
            return;
        enter(hall);
        if (HasFatalFailure())
            return;
        pump([&] {
            for (auto* thumb : module->boothsList()->thumbnails())
                if (!thumb->isThumbnailLoaded())
                    return false;
            return picturesAnswered();
        });
    }

    // A widget's place on the client's window.
    QRect onWindow(const QWidget* w) const
    {
        return QRect(w->mapTo(application.get(), QPoint(0, 0)), w->size());
    }

    // A press as the pointer gives it, at the centre of the widget's place on
    // the window: it reaches whatever the window shows there.
    void pressAt(const QWidget* target)
    {
        const QPoint centre = onWindow(target).center();
        QWidget* hit = application->childAt(centre);
        ASSERT_TRUE(hit) << qPrintable(target->objectName());
        QString chain;
        for (QWidget* w = hit; w; w = w->parentWidget())
            chain += QStringLiteral(" < %1 (%2)").arg(w->objectName(), QLatin1String(w->metaObject()->className()));
        ASSERT_TRUE(hit == target || target->isAncestorOf(hit))
            << qPrintable(target->objectName()) << " is covered by" << qPrintable(chain);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(application.get(), centre));
    }

    ExhibitionHallModule* module = nullptr;
    QList<std::shared_ptr<infra::ChangeLocationPayload>> visits;
    QStringList order;
    int errors = 0;
};

// The main hall links to the picture hall; it opens with one goToExhibitionHall,
// its sponsors before its arrival, the exhibitors window at the dominant
// height less the sponsors' room, a row per booth in the answer's order and
// a thumbnail each in the strip, which pages.
TEST_F(ExhibitionHallLoopback, PictureHallOpensFromTheMainHallWithItsExhibitorsWindow)
{
    open();
    const auto main = mediatorNamed<mainhall::MainHallMediator>(AttendeeMediatorNames::MAINHALL_MEDIATOR);
    ASSERT_TRUE(pump([&] { return main && main->isComplete(); }));
    auto* adapter = dynamic_cast<mainhall::MainHallAdapter*>(main->adapter());
    ASSERT_TRUE(adapter && !adapter->panels().isEmpty());
    MobileLocationDataPanel* panel = adapter->panels().first();
    int expo = -1;
    for (int i = 0; i < panel->items().size(); ++i)
        if (panel->items()[i]->label == QLatin1String("Expo Hall"))
            expo = i;
    ASSERT_GE(expo, 0);
    server.clearLog();
    order.clear();
    panel->list()->setSelectedIndex(expo);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->isComplete() && currentLocation() == PICTURE_HALL;
    })) << qPrintable(operations().join(' '));
    module = mediator()->module();
    const auto calls = callsTo(QStringLiteral("goToExhibitionHall"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().arguments.value(0).toString(), PICTURE_HALL);
    EXPECT_EQ(calls.first().arguments.value(1).toDouble(), 3);
    EXPECT_EQ(order, (QStringList{"sponsors", "changed"}));
    EXPECT_EQ(module->currentState(), ExhibitionHallModule::EXHIBITION_HALL);
    EXPECT_FALSE(mediator()->isMediaWall());
    EXPECT_TRUE(module->backgroundImageLoader()->isVisibleTo(module));
    EXPECT_FALSE(module->titleGroup()->isVisibleTo(module));
    EXPECT_FALSE(module->sponsors()->isVisibleTo(module));
    EXPECT_FALSE(module->mediaWall()->isVisibleTo(module));
    ASSERT_TRUE(module->exhibitorsListWindow()->isVisibleTo(module));
    EXPECT_EQ(module->exhibitorsListWindow()->height(), 970 - 70);
    EXPECT_EQ(module->exhibitionTitleLabel()->text(), QStringLiteral("Expo Hall"));

    ExhibitorsList* list = module->exhibitorsList();
    ASSERT_EQ(list->rowCount(), 10);
    QStringList names;
    for (int i = 0; i < list->rowCount(); ++i)
        names << qobject_cast<BasicBoothItemRenderer*>(list->row(i))->titleLabel()->text();
    EXPECT_EQ(names.first(), QStringLiteral("Product Booth"));
    EXPECT_EQ(names.last(), QStringLiteral("Graphite Studio"));
    // The fifth booth has no logo; the others' are completed against the static address.
    const auto vars = infra::sessionVariables(*facade());
    auto* first = qobject_cast<BasicBoothItemRenderer*>(list->row(0));
    auto* fifth = qobject_cast<BasicBoothItemRenderer*>(list->row(4));
    EXPECT_EQ(first->boothLogoImage()->source(), vars->kestrovaStaticURL() + QStringLiteral("/booths/logos/logo1.png"));
    EXPECT_FALSE(fifth->boothLogoImage()->isVisibleTo(fifth));

    BoothStrip* strip = module->boothsList();
    ASSERT_EQ(strip->count(), 10);
    EXPECT_EQ(strip->width(), module->width());
    EXPECT_TRUE(strip->thumbnails().first()->data());
    ASSERT_TRUE(pump([&] { return strip->thumbnails().first()->isThumbnailLoaded(); }));
    EXPECT_TRUE(strip->thumbnails().first()->boothLogoImageForSWF()->isVisibleTo(strip->thumbnails().first()));
    EXPECT_FALSE(strip->thumbnails()[4]->boothLogoImageForSWF()->isVisibleTo(strip->thumbnails()[4]));
    shootStage(module, QStringLiteral("exhibition-hall.png"));
}

// A booth opens from an exhibitor row, from a thumbnail's popup and from the
// exhibitors popup: each a change of location to that booth, activity -1.
TEST_F(ExhibitionHallLoopback, BoothsOpenFromARowAThumbnailAndThePopup)
{
    enter(PICTURE_HALL);
    qobject_cast<BasicBoothItemRenderer*>(module->exhibitorsList()->row(2))->tapped();
    ASSERT_EQ(visits.size(), 1);
    EXPECT_EQ(visitOf(visits.last()), QStringLiteral("BOOTH(1,21,611) BOOTH 21 -1"));
    ASSERT_TRUE(pump([&] { return currentLocation() == visits.last()->locationPK; }));

    // The thumbnail's popup opens once the pointer has rested on it, and a
    // click on it asks for the visit.
    enter(PICTURE_HALL);
    module->setFixedSize(BaseModule::MODULE_WIDTH, BaseModule::MODULE_HEIGHT);
    BoothThumbItemRenderer* thumb = module->boothsList()->thumbnails()[1];
    ASSERT_TRUE(pump([&] { return thumb->isThumbnailLoaded(); }));
    // Its picture came from the cache this time: the logo shows all the same.
    EXPECT_TRUE(thumb->boothLogoImageForSWF()->isVisibleTo(thumb));
    QEnterEvent in(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(thumb->rollOverArea(), &in);
    EXPECT_FALSE(thumb->isPopupOpen());
    ASSERT_TRUE(pump([&] { return thumb->isPopupOpen(); }));
    EXPECT_EQ(thumb->popupGroup()->parentWidget(), module);
    EXPECT_EQ(thumb->boothNameLabel()->text(), QStringLiteral("Design Studio Booth"));
    EXPECT_EQ(thumb->boothSloganLabel()->text(), QStringLiteral("A booth of our own design"));
    // The logos load a frame after their thumbnails.
    int frames = 0;
    pump([&] { return ++frames > 5 && picturesAnswered(); });
    shoot(module, QStringLiteral("exhibition-hall-thumbnail-rollover.png"));
    release(thumb->popupGroup());
    ASSERT_EQ(visits.size(), 2);
    EXPECT_EQ(visitOf(visits.last()), QStringLiteral("BOOTH(1,12,602) BOOTH 12 -1"));
    ASSERT_TRUE(pump([&] { return currentLocation() == visits.last()->locationPK; }));

    // The chevron opens the exhibitors popup, once; a row there opens its booth.
    enter(PICTURE_HALL);
    QString popupName = AttendeeMediatorNames::EXHIBITITORS_LIST_MEDIATOR + PICTURE_HALL;
    release(module->exhibitorsListChevron());
    std::shared_ptr<ExhibitorsListViewMediator> popup;
    ASSERT_TRUE(pump([&] {
        popup = std::dynamic_pointer_cast<ExhibitorsListViewMediator>(facade()->retrieveMediator(popupName));
        return popup && popup->listView() && popup->listView()->itemsList()->rowCount() == 10;
    }));
    release(module->exhibitorsListChevron());
    pump([] { return true; });
    EXPECT_EQ(facade()->retrieveMediator(popupName), popup);
    EXPECT_EQ(application->findChildren<ExhibitorsListView*>().size(), 1);
    QWidget* window = popup->listView()->window();
    for (QWidget* w = popup->listView(); w; w = w->parentWidget())
        if (qobject_cast<infra::TitleWindowAttendee*>(w))
            window = w;
    shoot(window, QStringLiteral("exhibition-exhibitors-popup.png"));
    qobject_cast<BasicBoothItemRenderer*>(popup->listView()->itemsList()->row(9))->tapped();
    ASSERT_EQ(visits.size(), 3);
    EXPECT_EQ(visitOf(visits.last()), QStringLiteral("BOOTH(1,28,618) BOOTH 28 -1"));
    // Leaving the hall closes the popup.
    ASSERT_TRUE(pump([&] { return !facade()->hasMediator(popupName); }));
}

// Template 2010 is a media wall of two rows of four: a tile per booth
// labelled with its slogan (empty without one), its logo as the picture;
// the hall is announced before its sponsors, and a tile opens its booth.
TEST_F(ExhibitionHallLoopback, MediaWallHallShowsTilesThatOpenBooths)
{
    enter(WALL_HALL);
    const auto m = mediator();
    EXPECT_TRUE(m->isMediaWall());
    EXPECT_EQ(module->currentState(), ExhibitionHallModule::MEDIA_WALL);
    EXPECT_EQ(order, (QStringList{"changed", "sponsors"}));
    MediaWallComponent* wall = module->mediaWall();
    EXPECT_TRUE(wall->isVisibleTo(module));
    EXPECT_FALSE(module->exhibitorsListWindow()->isVisibleTo(module));
    EXPECT_FALSE(module->boothsList()->isVisibleTo(module));
    EXPECT_EQ(wall->totalPages(), 2);
    ASSERT_EQ(m->wallItems().size(), 13);
    EXPECT_EQ(m->wallItems()[0]->label, QStringLiteral("All we make, in one place"));
    EXPECT_TRUE(m->wallItems()[4]->label.isEmpty());
    EXPECT_TRUE(m->wallItems()[4]->image.isEmpty());
    EXPECT_TRUE(m->wallItems()[0]->image.endsWith(QStringLiteral("/booths/logos/logo1.png")));
    EXPECT_TRUE(m->wallItems()[0]->locationType.isEmpty());
    // A slogan written as markup shows on its tile as the text it stands for.
    EXPECT_EQ(m->wallItems()[9]->label, QStringLiteral("Design <b>&amp;</b> print"));
    const auto tiles = wall->tiles();
    const auto marked = std::find_if(tiles.cbegin(), tiles.cend(),
                                     [&](const auto* tile) { return tile->data() == m->wallItems()[9]; });
    ASSERT_NE(marked, tiles.cend());
    EXPECT_EQ((*marked)->label()->text(), QStringLiteral("Design & print"));
    ASSERT_TRUE(pump([&] { return module->templateLoader()->movieClip() != nullptr; }));
    shootStage(module, QStringLiteral("exhibition-hall-mediawall.png"));

    release(wall->tiles()[2]);
    ASSERT_EQ(visits.size(), 1);
    EXPECT_EQ(visitOf(visits.last()), QStringLiteral("BOOTH(1,21,611) BOOTH 21 -1"));
    // The booth's screen is another feature's; the navigation goes there.
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("BOOTH(1,21,611)"); }));
    EXPECT_FALSE(facade()->hasMediator(AttendeeMediatorNames::EXHIBITION_HALL_MEDIATOR
                                       + infra::sessionVariables(*facade())->globalPK()));
}

// At the stage's size the picture hall's ten stands stand apart: none over
// another or over the frame's promotion board, each whole inside the hall
// picture, the back line above the front line.
TEST_F(ExhibitionHallLoopback, PictureHallStandsStandApartInsideTheHall)
{
    enterAtStage(PICTURE_HALL);
    ASSERT_TRUE(pump([&] {
        for (auto* thumb : module->boothsList()->thumbnails())
            if (!thumb->isThumbnailLoaded())
                return false;
        return true;
    }));
    ASSERT_TRUE(module->templateLoader()->movieClip());
    const QRect hall = onWindow(module->templateLoader()->movieClip());
    QWidget* board = nullptr;
    // The frame's promotional board, by its class.
    for (auto* w : application->findChildren<QWidget*>())
        if (QLatin1String(w->metaObject()->className()) == QLatin1String("vx::attendee::promotion::PromotionView")
            && w->isVisible())
            board = w;
    ASSERT_TRUE(board);
    const QList<BoothThumbItemRenderer*> thumbs = module->boothsList()->thumbnails();

    ASSERT_EQ(thumbs.size(), 10);
    for (int i = 0; i < thumbs.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect stand = onWindow(thumbs[i]);
        EXPECT_TRUE(hall.contains(stand)) << stand.x() << "," << stand.y() << " " << stand.width() << "x"
                                          << stand.height();
        EXPECT_FALSE(stand.intersects(onWindow(board)));
        for (int j = i + 1; j < thumbs.size(); ++j)
            EXPECT_FALSE(stand.intersects(onWindow(thumbs[j]))) << "over " << j;
        if (i % 2 == 1) {
            EXPECT_LE(stand.bottom(), onWindow(thumbs[i - 1]).top());
        }
    }
    shoot(application.get(), QStringLiteral("exhibition-hall-stage.png"));
}

// A stand's popup and an exhibitor row, each pressed at its place on the
// window, open their booths.
TEST_F(ExhibitionHallLoopback, BoothsOpenByPressesAtTheirPlaces)
{
    enterAtStage(PICTURE_HALL);
    QPointer<BoothThumbItemRenderer> thumb = module->boothsList()->thumbnails()[3];
    ASSERT_TRUE(thumb && thumb->isThumbnailLoaded());
    // The pointer rests on the stand: its popup opens, and a press on it visits.
    // A stand of the back line, not covered by the front line.
    const QPoint rest = onWindow(thumb->rollOverArea()).center();
    QWidget* under = application->childAt(rest);
    ASSERT_TRUE(under && (under == thumb || thumb->isAncestorOf(under))) << qPrintable(under->objectName());
    // From elsewhere: a pointer the test left resting there before moves no more.
    QTest::mouseMove(application.get(), QPoint(1, 1));
    QTest::mouseMove(application.get(), rest);
    ASSERT_TRUE(pump([&] { return !thumb || thumb->isPopupOpen(); }));
    ASSERT_TRUE(thumb);
    platform::ui::Effect::finishAll();
    pressAt(thumb->popupGroup());
    ASSERT_EQ(visits.size(), 1);
    EXPECT_EQ(visitOf(visits.last()), QStringLiteral("BOOTH(1,22,612) BOOTH 22 -1"));
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("BOOTH(1,22,612)"); }));

    enter(PICTURE_HALL);
    ExhibitorsList* list = module->exhibitorsList();
    pump([] { return true; });
    pressAt(list->row(4));
    ASSERT_EQ(visits.size(), 2);
    EXPECT_EQ(visitOf(visits.last()), QStringLiteral("BOOTH(1,23,613) BOOTH 23 -1"));
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("BOOTH(1,23,613)"); }));
    EXPECT_EQ(errors, 0);
}

// On the media wall each booth's picture is drawn inside its tile, also when
// only the tile's part of the stage is drawn again, as the stage host does.
TEST_F(ExhibitionHallLoopback, MediaWallDrawsEachPictureInItsTile)
{
    enterAtStage(WALL_HALL);
    MediaWallComponent* wall = module->mediaWall();
    auto* tile = wall->tiles()[0];
    ASSERT_TRUE(pump([&] { return tile->picture()->hasContent(); }));
    const QImage logo(QStringLiteral(VX_SAMPLES_DIR "/event/static/booths/logos/logo1.png"));
    ASSERT_FALSE(logo.isNull());
    const QColor expected = logo.pixelColor(logo.width() / 2, logo.height() / 4);
    const QRect box = onWindow(tile->picture());
    const QPoint probe(box.center().x(), box.top() + box.height() / 4);
    // The whole window, then only the tile.
    for (const QRect& part : {application->rect(), onWindow(tile)}) {
        SCOPED_TRACE(part.width());
        QImage drawn(application->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        application->render(&drawn, part.topLeft(), QRegion(part));
        const QColor seen = drawn.pixelColor(probe);
        EXPECT_LE(std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green())
                      + std::abs(seen.blue() - expected.blue()),
                  24)
            << qPrintable(seen.name()) << " for " << qPrintable(expected.name());
    }
    // A tile pressed at its place opens its booth.
    pressAt(wall->tiles()[2]);
    ASSERT_EQ(visits.size(), 1);
    EXPECT_EQ(visitOf(visits.last()), QStringLiteral("BOOTH(1,21,611) BOOTH 21 -1"));
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("BOOTH(1,21,611)"); }));
}

// A hall whose picture does not come ends the switch as failed; one without
// a template shows its exhibitors at once; a refused hall shows the alert
// and ends the switch. None leaves the busy cursor waiting.
TEST_F(ExhibitionHallLoopback, HallsWithoutTheirPictureEndTheSwitch)
{
    QTemporaryDir extra;
    QDir(extra.path()).mkpath(QStringLiteral("templates"));
    QFile descriptor(extra.filePath(QStringLiteral("templates/brokenhall.txt")));
    ASSERT_TRUE(descriptor.open(QIODevice::WriteOnly));
    descriptor.write(R"({"type": "ExhibitionRefData"})");
    descriptor.close();
    ASSERT_TRUE(server.addStaticDirectory(extra.path()));

    const auto answer = [&](const QString& templateUrl, bool withTemplate) {
        auto hall = std::make_shared<flashproxy::location::ExhibitionHallInitDataFDTO>();
        hall->locationDetails = std::make_shared<flashproxy::location::LocationDetailsFDTO>();
        hall->locationDetails->name = std::make_shared<flashproxy::MultilingualTextFDTO>();
        hall->locationDetails->name->displayName = QStringLiteral("Scripted Hall");
        auto link = std::make_shared<flashproxy::location::BoothHallLinkFDTO>();
        link->boothPK = QStringLiteral("BOOTH(1,6,601)");
        link->nodeId = 6;
        hall->hallLinks << link;
        if (withTemplate) {
            hall->hallTemplate = std::make_shared<flashproxy::location::TemplateFDTO>();
            hall->hallTemplate->templateId = 12;
            hall->hallTemplate->mobileTemplateUrl = templateUrl;
        }
        server.setAnswer(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToExhibitionHall"),
                         platform::amf::Value(hall));
    };
    open();
    const auto busy = [] { return platform::runtime::BusyIndicator::instance().busyCount() > 0; };

    answer(QStringLiteral("templates/brokenhall.jpg"), true);
    const int announced = int(changed.size());
    go(QStringLiteral("EXHIBITION_HALL(1,3,7)"), QStringLiteral("EXHIBITION_HALL"), 3);
    ASSERT_TRUE(pump([&] { return errors == 1; })) << qPrintable(operations().join(' '));
    EXPECT_EQ(changed.size(), announced);
    ASSERT_TRUE(pump([&] { return !busy(); }));

    answer({}, false);
    go(QStringLiteral("EXHIBITION_HALL(1,3,8)"), QStringLiteral("EXHIBITION_HALL"), 3);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->isComplete() && currentLocation() == QStringLiteral("EXHIBITION_HALL(1,3,8)");
    })) << qPrintable(operations().join(' '));
    EXPECT_EQ(mediator()->module()->exhibitorsList()->rowCount(), 1);
    EXPECT_TRUE(mediator()->module()->exhibitorsListWindow()->isVisibleTo(mediator()->module()));
    // Without sponsors the window has the whole dominant height.
    EXPECT_EQ(mediator()->module()->exhibitorsListWindow()->height(), 970);
    EXPECT_EQ(errors, 1);

    refuse(QStringLiteral("goToExhibitionHall"));
    int alerts = 0;
    facade()->registerObserver(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, this, [&](const auto&) { ++alerts; });
    go(QStringLiteral("EXHIBITION_HALL(1,3,9)"), QStringLiteral("EXHIBITION_HALL"), 3);
    ASSERT_TRUE(pump([&] { return errors == 2; })) << qPrintable(operations().join(' '));
    EXPECT_EQ(alerts, 1);
    ASSERT_TRUE(pump([&] { return !busy(); }));
}

// The strip's arrows and dots page it and the networking bar's move takes
// it back to the first page.
TEST_F(ExhibitionHallLoopback, StripPagesWithArrowsAndDots)
{
    enter(PICTURE_HALL);
    BoothStrip* strip = module->boothsList();
    strip->resize(600, strip->height()); // narrower than its booths
    strip->invalidateLayout();
    // The module pages by its own width: give it one its content passes.
    ASSERT_GT(strip->contentWidth(), 600);
    module->resize(1000, module->height());
    module->calculateTotalPages();
    ASSERT_GT(module->totalPages(), 0);
    EXPECT_TRUE(module->navigationButtonsGroup()->isVisibleTo(module));
    EXPECT_EQ(module->navigationButtonsList()->dataProvider().size(), module->totalPages() + 1);
    EXPECT_FALSE(module->prevBtn()->isEnabled());
    EXPECT_TRUE(module->nextBtn()->isEnabled());
    module->nextBtn()->click();
    EXPECT_EQ(module->currentPage, 1);
    EXPECT_EQ(module->navigationButtonsList()->selectedIndex(), 1);
    EXPECT_TRUE(module->prevBtn()->isEnabled());
    EXPECT_EQ(module->scrollTarget(), strip->layout()->customPageSize());
    pump([&] { return strip->horizontalScrollPosition() > 0; });
    facade()->sendNotification(Names::NETWORKING_POSITION_CHANGED, QPoint());
    EXPECT_EQ(module->currentPage, 0);
    EXPECT_EQ(module->navigationButtonsList()->selectedIndex(), 0);
    EXPECT_EQ(module->scrollTarget(), 0);
    EXPECT_FALSE(module->prevBtn()->isEnabled());
}

} // namespace
} // namespace vx::attendee::exhibition
