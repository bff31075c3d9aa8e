// The main halls end to end: the client opened on the sample event on a
// tablet, against the sample server over loopback, on the virtual clock.
#include "attendee/mainhall/MainHallLocation.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/MobileLocationChangedPayload.h"
#include "attendee/infra/view/components/MediaWallComponent.h"
#include "attendee/infra/view/components/MobileLocationDataPanel.h"
#include "attendee/infra/view/templates/TemplateRecords.h"
#include "attendee/mainhall/view/MainHallModule.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "attendee/mainhall/view/adapters/MainHallAdapter.h"
#include "attendee/mainhall/view/events/LocationButtonData.h"
#include "attendee/mainhall/view/mediators/MainHallMediator.h"
#include "attendee/mainhall/view/renderers/MainHallMediaWallItemRenderer.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "platform/ui/Button.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/infra/LaunchLink.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellSettings.h"
#include "platform/amf/Value.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "platform/remoting/RemotingTestSupport.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/runtime/VirtualClock.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/List.h"
#include "SampleServer.h"
#include "testsupport/Gallery.h"
#include "testsupport/SpinUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace vx::attendee::mainhall {
namespace {

namespace runtime = platform::runtime;
using Names = AttendeeNotificationNames;

class MainHallLoopback : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerMainHall();
        shared = std::make_unique<sampleserver::SampleServer>();
        if (shared->listen())
            shared->loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"));
    }
    static void TearDownTestSuite() { shared.reset(); }

    void SetUp() override
    {
        ASSERT_NE(server.port(), 0);
        ASSERT_FALSE(server.eventKeys().isEmpty());
        server.clearLog();
        // What is live now is not part of these halls.
        server.setAnswer(QStringLiteral("ExhibitionServiceInterface"), QStringLiteral("getLiveLocations"),
                         platform::amf::Value(std::make_shared<platform::amf::Array>()));
        runtime::StorageDirectory::setOverride(storage.path());
        platform::ui::Effect::setZeroDuration(true);
        access().reset();
        access().setBusyIndicator({});
        access().setIsPhone(false);
        mobile::ShellSettings::current().webHost = server.baseUrl();
    }

    void TearDown() override
    {
        application.reset();
        infra::ApplicationFacade::getInstance()->resetFacade();
        platform::ui::Effect::finishAll();
        platform::ui::Effect::setZeroDuration(false);
        infra::PopupCommand::setPopupHost(nullptr);
        access().reset();
        mobile::ShellSettings::current() = savedSettings;
        runtime::StorageDirectory::setOverride({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static mobile::MobileAccessLayer& access() { return mobile::MobileAccessLayer::manager(); }

    QString launchLink() const
    {
        QString link = QStringLiteral("vx-app://");
        auto keys = server.eventKeys();
        keys.remove(QStringLiteral("guestTicket"));
        keys.insert(QStringLiteral("rpcUrl"), server.amfUrl());
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            link += mobile::LaunchLink::DELIMITER + it.key() + mobile::LaunchLink::DELIMITER
                    + QString::fromLatin1(QUrl::toPercentEncoding(it.value()));
        return link;
    }

    bool pump(const std::function<bool()>& done)
    {
        return vx::test::spinUntil(
            [&] {
                if (platform::remoting::test::networkIdle())
                    clock.advance(mobile::MobileAttendee::FRAME_MS);
                return done();
            },
            &clock, false);
    }

    QStringList operations() const
    {
        QStringList out;
        for (const auto& m : server.messages())
            out << m.operation;
        return out;
    }

    std::shared_ptr<infra::MainApplicationProxyInterface> main() const
    {
        return infra::ApplicationFacade::getInstance()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
            infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    }

    std::shared_ptr<MainHallMediator> mediator() const
    {
        const auto facade = infra::ApplicationFacade::getInstance();
        const auto vars = infra::sessionVariables(*facade);
        if (!vars)
            return nullptr;
        return std::dynamic_pointer_cast<MainHallMediator>(
            facade->retrieveMediator(AttendeeMediatorNames::MAINHALL_MEDIATOR + vars->globalPK()));
    }

    // Opens the client on the sample event and waits for the first hall to be built.
    void open()
    {
        application = std::make_unique<mobile::MobileAttendee>();
        application->resize(1280, 800);
        application->listenTo(events);
        events.post(runtime::LaunchEvent{{launchLink()}});
        application->show();
        ASSERT_TRUE(pump([&] { return access().appRunning(); }));
        infra::ApplicationFacade::getInstance()->registerObserver(
            Names::LOCATION_CHANGED, this, [this](const platform::mvc::Notification& n) {
                changed << (n.hasBody() ? n.bodyAs<std::shared_ptr<MobileLocationChangedPayload>>() : nullptr);
            });
        ASSERT_TRUE(pump([&] {
            const auto m = mediator();
            return m && m->isComplete() && main() && main()->locationPK() == QStringLiteral("LOC_MAIN_HALL_1");
        })) << qPrintable(operations().join(QLatin1Char(' ')));
    }

    void go(const QString& locationPK, const QString& type, double nodeId)
    {
        infra::ApplicationFacade::getInstance()->sendNotification(
            Names::CHANGE_LOCATION, std::make_shared<infra::ChangeLocationPayload>(locationPK, type, nodeId));
    }

    // The hall at its own size: the frame shows only the part that fits its window.
    static void shoot(QWidget* hall, const QString& name)
    {
        platform::ui::Effect::finishAll();
        hall->grab().save(QDir(vx::test::galleryDirectory()).filePath(name));
    }

    runtime::VirtualClock clock;
    runtime::ScopedScheduler scoped{clock};
    runtime::RecordingOutsideBrowser browser;
    runtime::ScopedOutsideBrowser scopedBrowser{browser};
    runtime::LaunchEvents events{QStringLiteral("vx-attendee-test-unused")};
    QTemporaryDir storage;
    static inline std::unique_ptr<sampleserver::SampleServer> shared;
    sampleserver::SampleServer& server = *shared;
    mobile::ShellSettings savedSettings = mobile::ShellSettings::current();
    std::unique_ptr<mobile::MobileAttendee> application;
    QList<std::shared_ptr<MobileLocationChangedPayload>> changed;
};

// The template hall: the template's record, one link panel listing the
// hall's links in order, beside the record's link area, and the hall is
// announced with the record; no jumbotron without one in the design.
TEST_F(MainHallLoopback, TemplateHallShowsItsLinkPanelOverTheTemplate)
{
    open();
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
                                   "Event Website"}));
    EXPECT_EQ(panel->parentWidget(), module->mobileMenuPH());
    EXPECT_TRUE(panel->isVisibleTo(module));
    EXPECT_FALSE(module->jumbotronPlayer()->isVisibleTo(module));
    EXPECT_FALSE(module->sponsorsWrapper()->isVisibleTo(module));
    ASSERT_FALSE(changed.isEmpty());
    ASSERT_TRUE(changed.last());
    EXPECT_TRUE(std::any_cast<std::shared_ptr<BaseRefData>>(changed.last()->refData));
    EXPECT_FALSE(changed.last()->hasGreeting);
    shoot(module, QStringLiteral("mainhall-template.png"));
}

// Each link kind does what it says: an outside link opens outside through
// the gate, a resource link asks for its file and opens it, a location link
// goes there: here to the media wall, ten tiles over two pages of eight.
TEST_F(MainHallLoopback, LinksActByTheirKindAndTheMediaWallPagesItsTiles)
{
    open();
    MobileLocationDataPanel* panel = dynamic_cast<MainHallAdapter*>(mediator()->adapter())->panels().first();
    panel->list()->setSelectedIndex(5);
    ASSERT_TRUE(pump([&] { return !browser.opened.isEmpty(); }));
    EXPECT_EQ(browser.opened.last().url, QStringLiteral("https://www.example.com/expo"));

    server.clearLog();
    panel->list()->setSelectedIndex(4);
    ASSERT_TRUE(pump([&] { return browser.opened.size() == 2; })) << qPrintable(operations().join(' '));
    EXPECT_TRUE(operations().contains(QStringLiteral("viewFile")));
    const auto messages = server.messages();
    for (const auto& message : messages) {
        if (message.operation == QStringLiteral("viewFile")) {
            ASSERT_EQ(message.arguments.size(), 2);
            EXPECT_EQ(message.arguments[0].toDouble(), 71);
            EXPECT_EQ(message.arguments[1].toString(), QStringLiteral("LOC_MAIN_HALL_1"));
        }
    }
    EXPECT_EQ(browser.opened.last().url, server.baseUrl() + QStringLiteral("/static/halls/floorplan.pdf"));

    panel->list()->setSelectedIndex(3);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->isComplete() && m->isMediaWall() && main()->locationPK() == QStringLiteral("LOC_MAIN_HALL_WALL");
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
    EXPECT_FALSE(changed.last()->refData.has_value());
    // The background and the tiles' pictures are in before the shot.
    ASSERT_TRUE(pump([&] { return !module->backgroundLoader()->content().isNull(); }));
    shoot(module, QStringLiteral("mainhall-mediawall.png"));

    // A tile's press reaches the hall: back to the template hall.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(wall->tiles()[3], &release);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->isComplete() && !m->isMediaWall() && main()->locationPK() == QStringLiteral("LOC_MAIN_HALL_1");
    }));
}

// A hall the attendee may not enter shows the not-allowed alert and ends the
// switch: the old location's picture goes, nothing is announced.
TEST_F(MainHallLoopback, RefusedHallShowsTheAlertAndEndsTheSwitch)
{
    open();
    int errors = 0;
    int alerts = 0;
    const auto facade = infra::ApplicationFacade::getInstance();
    facade->registerObserver(Names::LOCATION_ERROR, this, [&](const platform::mvc::Notification&) { ++errors; });
    facade->registerObserver(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, this,
                             [&](const platform::mvc::Notification&) { ++alerts; });
    server.setFault(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToMainHall"),
                    sampleserver::ServerFault::exception(
                        QStringLiteral("AccessNotAllowedException"), QStringLiteral("not allowed"),
                        platform::amf::Value(std::make_shared<flashproxy::AccessNotAllowedException>())));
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
    server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"));
}

} // namespace
} // namespace vx::attendee::mainhall
