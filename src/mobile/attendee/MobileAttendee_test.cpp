// The client end to end: the application object opened on a launch link to
// the sample event served in-process over loopback, on the virtual clock.
#include "mobile/attendee/MobileAttendee.h"

#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "attendee/directory/control/DirectoryAttendeeCommand.h"
#include "attendee/directory/view/components/DirectoryViewInterface.h"
#include "attendee/directory/view/mediators/DirectoryViewMediator.h"
#include "attendee/header/view/HeaderComponent.h"
#include "attendee/infra/view/components/player/VirtualHostButton.h"
#include "attendee/infra/view/mediators/VirtualHostButtonMediator.h"
#include "common/helpScreen/HelpScreenConstants.h"
#include "common/helpScreen/HelpScreenNotificationNames.h"
#include "common/helpScreen/view/components/HelpScreenView.h"
#include "common/helpScreen/view/mediators/HelpScreenViewMediator.h"
#include "common/warnings/WarningsNotificationNames.h"
#include "common/warnings/view/WarningsView.h"
#include "common/warnings/view/mediators/WarningsViewMediator.h"
#include "attendee/header/view/HeaderComponentMediator.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/LocationPlaceholderModule.h"
#include "attendee/infra/view/mediators/MobileSponsorsComponentMediator.h"
#include "attendee/promotion/view/PromotionView.h"
#include "attendee/promotion/view/PromotionViewMediator.h"
#include "player/OSMFPlayer.h"
#include "attendee/topbar/TopBarNotificationNames.h"
#include "attendee/topbar/view/TopBarAttendeeMediator.h"
#include "attendee/topbar/view/TopBarAttendeeView.h"
#include "attendee/infra/view/components/UnreadMessagesCounter.h"
#include "attendee/infra/view/templates/TemplateLayer.h"
#include "attendee/infra/view/templates/TemplateRecords.h"
#include "attendee/infra/view/templates/XMLTemplateLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Scale.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "common/infra/view/windows/DialogWindow.h"
#include "platform/runtime/OutsideBrowser.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "platform/ui/RichTextView.h"
#include "attendee/topbar/view/components/TopBarButtons.h"
#include "common/infra/view/popup/OpenPopUpFailed.h"
#include "mobile/attendee/AttendeeApplicationContainer.h"
#include "mobile/attendee/AttendeePhoneApplicationContainer.h"
#include "mobile/infra/LaunchLink.h"
#include "mobile/infra/view/phone/GroupTitleWindow.h"
#include "mobile/infra/view/phone/PhonePopupManager.h"
#include "mobile/phone/attendee/PhoneLeftTopBarAttendeeView.h"
#include "mobile/phone/attendee/PhoneSettingsView.h"
#include "mobile/phone/attendee/PhoneMainTopBarView.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/WidgetList.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/StorageManager.h"
#include "mobile/infra/view/components/BackDrop.h"
#include "mobile/infra/view/components/RecentEventsItemRenderer.h"
#include "platform/logging/Log.h"
#include "platform/remoting/RemotingTestSupport.h"
#include "platform/runtime/DeviceKeys.h"
#include "platform/runtime/LaunchEvents.h"
#include "common/infra/view/windows/BaseConfirmationWindow.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/runtime/VirtualClock.h"
#include "platform/ui/Effect.h"
#include "SampleServer.h"
#include "testsupport/Gallery.h"
#include "platform/ui/ImageLoader.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/TestContext.h"
#include "testsupport/ScopedDevice.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QListView>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace vx::mobile {
namespace {

namespace runtime = platform::runtime;
using Control = infra::InfraControlNotificationNames;

// Keeps the client's log lines, for failure messages.
class CollectingTarget : public platform::logging::LineFormattingTarget {
public:
    QStringList lines;

protected:
    void internalLog(const QString& line, const platform::logging::LogEvent&) override { lines << line; }
};

// The placeholder screen of the location shown in the frame, if any.
const attendee::LocationPlaceholderModule* findShownLocation(QWidget* frame)
{
    for (const auto* module : frame->findChildren<attendee::LocationPlaceholderModule*>()) {
        if (module->isVisibleTo(frame))
            return module;
    }
    return nullptr;
}

class MobileAttendeeTest : public ::testing::TestWithParam<bool> {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    void SetUp() override
    {
        ASSERT_NE(server.port(), 0);
        ASSERT_FALSE(server.eventKeys().isEmpty());
        server.clearLog();
        runtime::StorageDirectory::setOverride(storage.path());
        platform::ui::Effect::setZeroDuration(true);
        // The application hands the layer its context too; the test's comes first.
        access().useContext(context.shared());
        access().reset();
        context->get<ShellScreens>().setBusyIndicator({});
        context->get<ShellSettings>().webHost = server.baseUrl();
        facade = infra::ApplicationFacade::getInstance();
        log->includeCategory = true;
        platform::logging::Log::addTarget(log);
    }

    void TearDown() override
    {
        platform::logging::Log::removeTarget(log);
        facade->resetFacade();
        platform::ui::Effect::finishAll();
        platform::ui::Effect::setZeroDuration(false);
        infra::PopupCommand::setPopupHost(nullptr);
        access().reset();
        runtime::StorageDirectory::setOverride({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static MobileAccessLayer& access() { return MobileAccessLayer::manager(); }

    // The link a web page hands the client: the sample's launch keys and the
    // server's remote-call address, with the delimiter as written or encoded.
    QString launchLink(bool encodedDelimiter = false, const QString& leftOut = {}) const
    {
        const QString& delimiter = encodedDelimiter ? LaunchLink::ENCODED_DELIMITER : LaunchLink::DELIMITER;
        QString link = QStringLiteral("vx-app://");
        auto keys = server.eventKeys();
        keys.remove(QStringLiteral("guestTicket"));
        keys.remove(leftOut);
        keys.insert(QStringLiteral("rpcUrl"), server.amfUrl());
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            link += delimiter + it.key() + delimiter + QString::fromLatin1(QUrl::toPercentEncoding(it.value()));
        return link;
    }

    // The client in a window of the device's shape, given the sample's launch link.
    std::unique_ptr<MobileAttendee> openOnLaunchLink(bool phone, QSize size = {})
    {
        auto application = std::make_unique<MobileAttendee>(context.shared());
        application->resize(size.isValid() ? size : phone ? QSize(405, 720) : QSize(1280, 800));
        application->listenTo(launchEvents);
        launchEvents.post(runtime::LaunchEvent{{launchLink()}});
        application->show();
        return application;
    }

    // The operations the server was asked, for failure messages.
    // The dialog that asks the attendee to restart, while it shows.
    static infra::DialogWindow* shownRestartDialog(QWidget& application)
    {
        for (auto* dialog : application.findChildren<infra::DialogWindow*>())
            if (dialog->isVisibleTo(&application)
                && dialog->contentText().contains(QStringLiteral("please restart the application")))
                return dialog;
        return nullptr;
    }
    QString calls() const
    {
        QStringList out;
        for (const auto& r : server.requests()) {
            QStringList in;
            for (const auto& m : r.messages)
                in << (m.operation.isEmpty() ? QString::number(m.command) : m.operation);
            out << u'[' + in.join(u' ') + u']';
        }
        return out.join(QLatin1Char(' ')) + QStringLiteral("\nlog:\n") + log->lines.join(QLatin1Char('\n'));
    }

    bool pump(const std::function<bool()>& done)
    {
        // Time moves a frame whenever nothing is on its way (calls, pictures,
        // the help's pages), so that frame-later retries come due: on a
        // loaded machine the work takes longer, not the virtual time it is
        // given, and no half-hour of idleness logs the attendee out meanwhile.
        return vx::test::spinUntil(
            [&] {
                if (platform::remoting::test::networkIdle() && !platform::ui::ImageLoader::shared().loading()
                    && common::helpScreen::HelpScreenView::pictureReaders().activeThreadCount() == 0)
                    clock.advance(MobileAttendee::FRAME_MS);
                return done();
            },
            &clock, false);
    }

    vx::test::ScopedVirtualClock clock;
    runtime::LaunchEvents launchEvents{QStringLiteral("vx-attendee-test-unused")};
    QTemporaryDir storage;
    // One server for the suite: the remote-call channels outlive a test and
    // keep the address they were made for.
    static inline std::unique_ptr<sampleserver::SampleServer> shared;
    static void SetUpTestSuite()
    {
        shared = std::make_unique<sampleserver::SampleServer>();
        if (!shared->listen())
            return;
        shared->loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"));
    }
    static void TearDownTestSuite() { shared.reset(); }
    sampleserver::SampleServer& server = *shared;
    vx::testsupport::TestContext context;
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<CollectingTarget> log = std::make_shared<CollectingTarget>();
};

// A launch link that arrives before the client has made its screens is
// handled once the remote configuration has answered: the event is stored
// as a recent one, the device's frame is built and the start-up signs in and
// registers the mediators.
TEST_P(MobileAttendeeTest, LaunchLinkOpensTheSampleEventInTheDeviceFrame)
{
    const bool phone = GetParam();
    DeviceFacts::setIsPhone(phone);

    runtime::LaunchEvents events(QStringLiteral("vx-attendee-test-unused"));
    auto application = std::make_unique<MobileAttendee>(context.shared());
    application->resize(phone ? QSize(405, 720) : QSize(1280, 800));
    application->listenTo(events);
    // A link without the event's name is ignored; the phone run gets the delimiter encoded.
    events.post(runtime::LaunchEvent{{launchLink(phone, QStringLiteral("eventName"))}});
    events.post(runtime::LaunchEvent{{launchLink(phone)}});
    // Early: nothing is loaded before the screens exist and the configuration answered.
    EXPECT_FALSE(access().invokationParams());
    application->show();
    ASSERT_TRUE(application->isCreationComplete());
    EXPECT_FALSE(access().prequisitesMet());

    ASSERT_TRUE(pump([&] { return access().appRunning(); }));
    // A load starts on a fresh facade: observed from here on.
    facade = infra::ApplicationFacade::getInstance();
    int mediatorPasses = 0;
    facade->registerObserver(Control::REGISTER_MEDIATORS, this, [&](const QPointer<QWidget>&) { ++mediatorPasses; });
    const LaunchKeysPtr keys = access().invokationParams();
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->value(QStringLiteral("eventPK")), QStringLiteral("EVT_SAMPLE_1"));
    EXPECT_EQ(keys->value(QStringLiteral("ticket")), QStringLiteral("SAMPLE-TICKET-0001"));
    EXPECT_EQ(access().rpcUrl(), server.amfUrl());

    // The device's frame, in the frame holder and hosting the popups.
    MobileApplicationInterface* container = access().container();
    ASSERT_TRUE(container);
    QWidget* frameView = container->frameView();
    if (phone)
        EXPECT_TRUE(qobject_cast<AttendeePhoneApplicationContainer*>(frameView));
    else
        EXPECT_TRUE(qobject_cast<AttendeeApplicationContainer*>(frameView));
    EXPECT_EQ(frameView->parentWidget(), application->mainAppContainer());
    EXPECT_EQ(application->applicationUI(), frameView);
    EXPECT_EQ(infra::PopupCommand::popupHost(), frameView);

    // Signed in: the session holds the sample's user and the mediators are registered once.
    ASSERT_TRUE(pump([&] { return mediatorPasses > 0; })) << "REGISTER_MEDIATORS; calls: " << qPrintable(calls());
    const auto vars = infra::sessionVariables(*facade);
    ASSERT_TRUE(vars);
    EXPECT_EQ(vars->userPK(), QStringLiteral("USR_SAMPLE_1"));
    EXPECT_EQ(mediatorPasses, 1);

    auto* frame = dynamic_cast<AttendeeFrame*>(frameView);
    ASSERT_TRUE(frame);
    // The phone's plain bar names the event; the tablet has the venue's top bar.
    if (phone)
        EXPECT_EQ(qobject_cast<PhoneMainTopBarView*>(frame->phoneMainTopBar())->titleDisplay()->text(),
                  QStringLiteral("Sample Expo"));
    else
        EXPECT_TRUE(qobject_cast<attendee::topbar::TopBarAttendeeView*>(frame->topBar()));

    // The initial location is entered through the navigation: the venue data
    // and the location's design are asked for, and the location is current.
    const auto main = facade->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    ASSERT_TRUE(main);
    ASSERT_TRUE(pump([&] { return main->locationPK() == QStringLiteral("LOC_MAIN_HALL_1"); }))
        << "initial location; calls: " << qPrintable(calls());
    EXPECT_EQ(main->locationType(), QStringLiteral("MAIN_HALL"));
    EXPECT_FALSE(main->pendingChangeLocation());
    ASSERT_TRUE(main->trovInitData());
    EXPECT_EQ(main->trovInitData()->defaultLocationPK, QStringLiteral("LOC_MAIN_HALL_1"));
    const auto* shown = findShownLocation(frame);
    ASSERT_TRUE(shown) << "no location screen";
    EXPECT_TRUE(shown->text().contains(QStringLiteral("LOC_MAIN_HALL_1"))) << qPrintable(shown->text());

    // The tablet's header: Back is off in the first location and on after a
    // second; Back and Home lead to where they say. Phones have no header.
    attendee::header::HeaderComponent* header = frame->headerComponent();
    const QString headerName = attendee::header::HeaderComponentMediator::NAME + vars->globalPK();
    const QString sponsorsName = attendee::MobileSponsorsComponentMediator::NAME + vars->globalPK();
    if (phone) {
        EXPECT_FALSE(header);
        EXPECT_FALSE(facade->hasMediator(headerName));
        EXPECT_FALSE(facade->hasMediator(sponsorsName));
        EXPECT_FALSE(frame->promotion()) << "phones have no promotional board";
    } else {
        ASSERT_TRUE(header);
        EXPECT_TRUE(facade->hasMediator(headerName));
        EXPECT_TRUE(facade->hasMediator(sponsorsName)) << "the sponsors strip's mediator";
        EXPECT_TRUE(header->isVisibleTo(frame));
        EXPECT_FALSE(header->back()->isEnabled());
        const auto goTo = [&](const QString& pk) {
            facade->sendNotification(attendee::AttendeeNotificationNames::CHANGE_LOCATION,
                                     std::make_shared<infra::ChangeLocationPayload>(
                                         pk, QStringLiteral("CONFERENCE_HALL"), 2.0));
            return pump([&] { return main->locationPK() == pk && !main->pendingChangeLocation(); });
        };
        const auto arrivedAt = [&](const QString& pk) {
            return pump([&] { return main->locationPK() == pk && !main->pendingChangeLocation(); });
        };
        ASSERT_TRUE(goTo(QStringLiteral("LOC_CONF_HALL_1"))) << qPrintable(calls());
        EXPECT_TRUE(header->back()->isEnabled());
        header->back()->click();
        ASSERT_TRUE(arrivedAt(QStringLiteral("LOC_MAIN_HALL_1"))) << qPrintable(calls());
        EXPECT_FALSE(header->back()->isEnabled());
        ASSERT_TRUE(goTo(QStringLiteral("LOC_CONF_HALL_1"))) << qPrintable(calls());
        header->home()->click();
        ASSERT_TRUE(arrivedAt(QStringLiteral("LOC_MAIN_HALL_1"))) << qPrintable(calls());
        EXPECT_EQ(main->locationType(), QStringLiteral("MAIN_HALL"));
        // Full window leaves the location the whole frame.
        frame->setCurrentState(attendee::AttendeeInterface::FULL_WINDOW_STATE);
        EXPECT_FALSE(header->isVisibleTo(frame));
        frame->setCurrentState(attendee::AttendeeInterface::NORMAL_STATE);
        EXPECT_TRUE(header->isVisibleTo(frame));
        // The promotional board plays the venue's adverts beside the location.
        auto* board = frame->promotion();
        ASSERT_TRUE(board);
        EXPECT_TRUE(facade->hasMediator(attendee::promotion::PromotionViewMediator::NAME + vars->globalPK()));
        ASSERT_TRUE(pump([&] { return board->player()->currenMediaElementInSerialElement() != nullptr; }))
            << "the first advert";
        EXPECT_TRUE(board->isVisibleTo(frame));
        EXPECT_FALSE(board->buttonMode()) << "the sample's two adverts share a picture; the last, without a link, decides";
    }
    const QImage shot = application->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    shot.save(QDir(test::galleryDirectory())
                  .filePath(phone ? QStringLiteral("mobile-attendee-phone.png") : QStringLiteral("mobile-attendee-tablet.png")));

    // The recent event outlives the run: a fresh read of the data file lists it.
    application.reset();
    facade->resetFacade();
    access().reset();
    const QList<LaunchKeysPtr> recents = RecentEvents::recentEvents(*context);
    ASSERT_EQ(recents.size(), 1);
    EXPECT_EQ(recents.first()->value(QStringLiteral("eventPK")), QStringLiteral("EVT_SAMPLE_1"));
}

// The tablet's top bar is built from the sample venue: the attendee's record
// is asked first, then the unread notes; the settings menu holds what the
// venue asks for in its order; pushed notes move the badge, a pushed live
// webcast swaps What's New for Now Live, and logout logs off at once and
// returns to the launcher. On phones the user bar of the side menu stands
// in for it.
TEST_P(MobileAttendeeTest, TopBarFromTheSampleVenue)
{
    const bool phone = GetParam();
    DeviceFacts::setIsPhone(phone);
    runtime::RecordingOutsideBrowser browser;
    runtime::ScopedOutsideBrowser scopedBrowser(browser);
    auto application = openOnLaunchLink(phone);
    const auto mediator = [] {
        const auto facade = infra::ApplicationFacade::getInstance();
        return std::dynamic_pointer_cast<attendee::topbar::TopBarAttendeeMediator>(facade->retrieveMediator(
            attendee::topbar::TopBarAttendeeMediator::NAME + QStringLiteral("GLOBAL_PK")));
    };
    const auto current = [] {
        const auto main = infra::ApplicationFacade::getInstance()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
            infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
        return main ? main->locationPK() : QString();
    };
    ASSERT_TRUE(pump([&] { return current() == QStringLiteral("LOC_MAIN_HALL_1"); })) << qPrintable(calls());
    if (phone) {
        // The side menu's user bar instead: filled from the attendee's
        // record, its settings button opens the phone settings screen.
        EXPECT_FALSE(mediator());
        facade = infra::ApplicationFacade::getInstance();
        auto* frame = dynamic_cast<AttendeePhoneApplicationContainer*>(access().container()->frameView());
        ASSERT_TRUE(frame);
        auto* bar = frame->userMenu();
        ASSERT_TRUE(pump([&] { return bar->userName()->text() == QStringLiteral("Sam Sample"); })) << qPrintable(calls());
        EXPECT_EQ(bar->companyName()->text(), QStringLiteral("Sample Corp"));
        bar->settingButton()->click();
        ASSERT_TRUE(pump([&] {
            auto* popup = PhonePopupManager::instance(*context).currentPopup();
            return popup && popup->findChild<PhoneSettingsView*>();
        })) << qPrintable(calls());

        // The back key: at the first location it asks to leave; after a
        // second one it goes back, and Back shows only while it can.
        auto* mainBar = qobject_cast<PhoneMainTopBarView*>(frame->phoneMainTopBar());
        ASSERT_TRUE(mainBar);
        EXPECT_FALSE(mainBar->backButton()->isVisibleTo(mainBar));
        auto& backKey = runtime::BackKey::instance();
        EXPECT_TRUE(backKey.handleKey(Qt::Key_Back));
        const auto leaveButton = [&](const QString& label) -> platform::ui::Button* {
            auto* popup = PhonePopupManager::instance(*context).currentPopup();
            if (!popup || !popup->findChild<infra::BaseConfirmationWindow*>())
                return nullptr;
            for (auto* b : popup->findChildren<platform::ui::Button*>())
                if (b->label() == label && b->isVisibleTo(popup))
                    return b;
            return nullptr;
        };
        ASSERT_TRUE(pump([&] { return leaveButton(QStringLiteral("Cancel")) != nullptr; })) << qPrintable(calls());
        leaveButton(QStringLiteral("Cancel"))->click();
        const auto main = facade->retrieveProxyAs<infra::MainApplicationProxyInterface>(
            infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
        facade->sendNotification(attendee::AttendeeNotificationNames::CHANGE_LOCATION,
                                 std::make_shared<infra::ChangeLocationPayload>(QStringLiteral("LOC_CONF_HALL_1"),
                                                                               QStringLiteral("CONFERENCE_HALL"), 2.0));
        ASSERT_TRUE(pump([&] { return main->locationPK() == QStringLiteral("LOC_CONF_HALL_1"); })) << qPrintable(calls());
        EXPECT_TRUE(mainBar->backButton()->isVisibleTo(mainBar));
        EXPECT_TRUE(backKey.handleKey(Qt::Key_Back));
        ASSERT_TRUE(pump([&] { return main->locationPK() == QStringLiteral("LOC_MAIN_HALL_1"); })) << qPrintable(calls());
        EXPECT_FALSE(mainBar->backButton()->isVisibleTo(mainBar));
        return;
    }
    ASSERT_TRUE(pump([&] { return mediator() && mediator()->isReady(); })) << qPrintable(calls());
    // Counted from this run's sign-in: an answer of the test before may still come in before it.
    QStringList order;
    bool signedIn = false;
    for (const auto& m : server.messages()) {
        signedIn = signedIn || m.operation == QLatin1String("initMobileClientWithDetection");
        if (signedIn
            && (m.operation == QLatin1String("getMyUserInfo") || m.operation == QLatin1String("getUnreadMessagesNumber")))
            order << m.operation;
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("getMyUserInfo"), QStringLiteral("getUnreadMessagesNumber")}))
        << qPrintable(calls());

    facade = infra::ApplicationFacade::getInstance();
    auto* frame = dynamic_cast<AttendeeFrame*>(access().container()->frameView());
    QPointer<attendee::topbar::TopBarAttendeeView> bar =
        qobject_cast<attendee::topbar::TopBarAttendeeView*>(frame->topBar());
    ASSERT_TRUE(bar);
    using Events = attendee::topbar::TopBarAttendeeViewEvents;
    QStringList menu;
    for (const auto& entry : bar->settingsButton()->entries())
        menu << (entry.data == Events::URL_LINK_EVENT ? entry.label : entry.data);
    EXPECT_EQ(menu, (QStringList{Events::PROFILE_EVENT, Events::CHANGE_LANGUAGE_EVENT, QStringLiteral("Floor Plan"),
                                 Events::ATTENDEE_GUIDE_EVENT, Events::SUPPORT_EVENT, Events::ABOUT_EVENT,
                                 QStringLiteral("Privacy Policy"), QStringLiteral("Terms of Use"),
                                 Events::REFRESH_EVENT, Events::LOGOUT_EVENT}));
    EXPECT_EQ(bar->settingsButton()->icon(), server.baseUrl() + QStringLiteral("/static/avatars/usr_sample_1.png"));
    EXPECT_TRUE(bar->logoWrapper()->isVisibleTo(bar));
    ASSERT_TRUE(bar->briefcaseButton() && bar->nowLiveButton() && bar->whatsNewButton());
    const auto badge = [&] {
        auto* counter = bar->briefcaseButton()->messagesCounter();
        return counter->isVisibleTo(bar->briefcaseButton()) ? counter->count() : 0;
    };
    EXPECT_EQ(badge(), 2) << "the sample office holds two unread messages";
    EXPECT_FALSE(bar->nowLiveButton()->isVisibleTo(bar->hideableButtons()));
    EXPECT_TRUE(bar->whatsNewButton()->isVisibleTo(bar->hideableButtons()));

    QStringList opened;
    facade->registerObserver(attendee::topbar::TopBarFeatureRequests::VIEW_MESSAGE, this,
                             [&](const std::shared_ptr<attendee::briefcase::ViewMessageNotificationPayload>& note) {
                                 if (note && note->message)
                                     opened << QStringLiteral("note");
                             });
    server.pushNamed(QStringLiteral("noteAdded"));
    ASSERT_TRUE(pump([&] { return badge() == 3; })) << qPrintable(calls());
    EXPECT_EQ(opened.size(), 1) << "the new note opens";
    for (const int left : {2, 1, 0}) {
        server.pushNamed(QStringLiteral("noteViewed"));
        ASSERT_TRUE(pump([&] { return badge() == left; })) << qPrintable(calls());
    }
    server.pushNamed(QStringLiteral("noteViewed"));
    server.pushNamed(QStringLiteral("keynoteLive"));
    ASSERT_TRUE(pump([&] { return !bar || bar->nowLiveButton()->isVisibleTo(bar->hideableButtons()); }))
        << qPrintable(calls());
    ASSERT_TRUE(bar) << qPrintable(calls());
    EXPECT_FALSE(bar->whatsNewButton()->isVisibleTo(bar->hideableButtons()));
    EXPECT_EQ(badge(), 0) << "a note viewed twice does not take the badge below 0";
    server.pushNamed(QStringLiteral("keynoteOver"));
    ASSERT_TRUE(pump([&] { return bar->whatsNewButton()->isVisibleTo(bar->hideableButtons()); })) << qPrintable(calls());
    EXPECT_FALSE(bar->nowLiveButton()->isVisibleTo(bar->hideableButtons()));

    // Logout: the log-off at once, and the launcher.
    server.clearLog();
    bar->settingsButton()->setSelectedIndex(int(menu.indexOf(Events::LOGOUT_EVENT)));
    bar->settingsButton()->dispatchEvent(QString::fromLatin1(attendee::topbar::SettingsButtonList::CHANGE));
    ASSERT_TRUE(pump([&] { return !access().appRunning(); })) << qPrintable(calls());
    bool loggedOff = false;
    for (const auto& m : server.messages())
        loggedOff = loggedOff || m.operation == QLatin1String("logoff");
    EXPECT_TRUE(loggedOff);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(application->findChildren<AttendeeFrame*>().isEmpty()) << "back at the launcher";
    ASSERT_FALSE(RecentEvents::recentEvents(*context).isEmpty());
    EXPECT_TRUE(RecentEvents::recentEvents(*context).first()->value(QStringLiteral("ticket")).isEmpty());
}

// A press at the control's centre, as the pointer gives it: to whatever
// widget of the window lies there, which must be the control or inside it.
void tapAt(QWidget* control, QPoint where)
{
    QWidget* top = control->window();
    const QPoint at = control->mapTo(top, where);
    QWidget* hit = top->childAt(at);
    ASSERT_TRUE(hit == control || control->isAncestorOf(hit))
        << "a tap there reaches " << (hit ? qPrintable(hit->objectName() + QLatin1Char(' ') + hit->metaObject()->className()
                                                       + QLatin1String(" in ")
                                                       + (hit->parentWidget() ? hit->parentWidget()->objectName() : QString()))
                                          : "nothing");
    const QPointF local = hit->mapFrom(top, at);
    const QPointF global = hit->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hit, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(hit, &release);
}

void tapAt(QWidget* control)
{
    tapAt(control, control->rect().center());
}

// The operations of the remote calls handed to the network and not yet
// answered (a posted body stays with its reply until the reply goes).
QStringList operationsOnTheirWay()
{
    QStringList out;
    for (const auto* reply : platform::remoting::FlexClient::networkAccess().findChildren<QNetworkReply*>(
             Qt::FindDirectChildrenOnly)) {
        for (const auto* body : reply->findChildren<QBuffer*>()) {
            for (const char* operation : {"getLocationDesign", "getVenueStructure", "getMyUserInfo"})
                if (body->data().contains(operation))
                    out << QString::fromLatin1(operation);
        }
    }
    return out;
}

// The device's whole stage, which the desktop window shows scaled: every
// control of its screens lies inside it.
QSize stageSize(bool phone)
{
    return phone ? QSize(640, 1136) : QSize(2560, 1600);
}

// The visible button of the application's window with this label, if any.
platform::ui::Button* visibleButton(QWidget* application, const QString& label)
{
    for (auto* button : application->findChildren<platform::ui::Button*>())
        if (button->label() == label && button->isVisibleTo(application) && button->window() == application->window())
            return button;
    return nullptr;
}

// After a logout the launcher lists the event, and a press on its row signs
// in again: a desktop client has no event page that would start it anew, so
// it loads the event from the keys it kept, with the ticket the logout took
// from the data file, and shows the first location.
TEST_P(MobileAttendeeTest, RecentEventReopensAfterLogout)
{
    const bool phone = GetParam();
    DeviceFacts::setIsPhone(phone);
    context->get<ShellSettings>().restartsInPlace = true;
    StorageManager::getInstance(*context).applicationData().isFirstLaunch = false;
    runtime::RecordingOutsideBrowser browser;
    runtime::ScopedOutsideBrowser scopedBrowser(browser);
    auto application = openOnLaunchLink(phone, stageSize(phone));
    const auto current = [] {
        const auto main = infra::ApplicationFacade::getInstance()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
            infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
        return main ? main->locationPK() : QString();
    };
    ASSERT_TRUE(pump([&] { return current() == QStringLiteral("LOC_MAIN_HALL_1") && findShownLocation(application.get()); }))
        << qPrintable(calls());

    // Logout, from the settings the device offers.
    auto* frame = dynamic_cast<AttendeeFrame*>(access().container()->frameView());
    ASSERT_TRUE(frame);
    QCoreApplication::processEvents();
    if (phone) {
        // The side menu's user bar holds the settings.
        auto* phoneFrame = dynamic_cast<AttendeePhoneApplicationContainer*>(frame);
        auto* mainBar = qobject_cast<PhoneMainTopBarView*>(frame->phoneMainTopBar());
        ASSERT_TRUE(phoneFrame && mainBar);
        ASSERT_TRUE(pump([&] { return mainBar->menuButton()->isVisible(); }));
        tapAt(mainBar->menuButton());
        auto* userSettings = phoneFrame->userMenu()->settingButton();
        ASSERT_TRUE(pump([&] {
            return phoneFrame->userMenu()->userName()->text() == QStringLiteral("Sam Sample") && userSettings->isVisible()
                && application->rect().contains(userSettings->mapTo(application.get(), userSettings->rect().center()));
        }));
        QCoreApplication::processEvents();
        tapAt(userSettings);
        PhoneSettingsView* settings = nullptr;
        ASSERT_TRUE(pump([&] {
            auto* popup = PhonePopupManager::instance(*context).currentPopup();
            settings = popup ? popup->findChild<PhoneSettingsView*>() : nullptr;
            return settings && settings->logout() && settings->logout()->isVisible();
        })) << qPrintable(calls());
        QCoreApplication::processEvents();
        tapAt(settings->logout());
    } else {
        auto* bar = qobject_cast<attendee::topbar::TopBarAttendeeView*>(frame->topBar());
        ASSERT_TRUE(bar);
        // Once the bar has loaded ("Loading…" gone), its menu answers.
        ASSERT_TRUE(pump([&] { return !bar->preLoader()->isVisible() && !bar->settingsButton()->entries().isEmpty(); }));
        {
            SCOPED_TRACE("settings button");
            tapAt(bar->settingsButton()->openButton1());
        }
        ASSERT_TRUE(pump([&] { return bar->settingsButton()->isOpen() && !bar->settingsButton()->rows().isEmpty(); }));
        attendee::topbar::SettingsButtonListItemRenderer* logout = nullptr;
        for (auto* row : bar->settingsButton()->rows())
            if (row->data().data == attendee::topbar::TopBarAttendeeViewEvents::LOGOUT_EVENT)
                logout = row;
        ASSERT_TRUE(logout);
        QCoreApplication::processEvents();
        SCOPED_TRACE("logout row");
        tapAt(logout);
    }
    // Where the device asks first, its Logout button confirms.
    ASSERT_TRUE(pump([&] { return !access().appRunning() || visibleButton(application.get(), QStringLiteral("Logout")); }))
        << qPrintable(calls());
    if (access().appRunning()) {
        QCoreApplication::processEvents();
        tapAt(visibleButton(application.get(), QStringLiteral("Logout")));
    }
    ASSERT_TRUE(pump([&] { return !access().appRunning(); })) << qPrintable(calls());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(RecentEvents::recentEvents(*context).isEmpty());
    EXPECT_TRUE(RecentEvents::recentEvents(*context).last()->value(QStringLiteral("ticket")).isEmpty())
        << "the data file keeps no ticket after a logout";

    // The launcher's row of the event, pressed where it shows.
    BackDrop* launcher = application->backDrop();
    ASSERT_TRUE(launcher && launcher->isVisible());
    ASSERT_TRUE(pump([&] { return launcher->recentList()->isVisible() && launcher->recentList()->rowCount() == 1; }));
    auto* row = qobject_cast<RecentEventsItemRenderer*>(launcher->recentList()->rowWidget(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->eventName()->text(), QStringLiteral("Sample Expo"));
    server.clearLog();
    log->lines.clear();
    QCoreApplication::processEvents();
    tapAt(row->eventName());
    ASSERT_TRUE(pump([&] { return current() == QStringLiteral("LOC_MAIN_HALL_1") && findShownLocation(application.get()); }))
        << qPrintable(calls());
    QStringList signIns;
    for (const auto& m : server.messages())
        if (m.operation == QLatin1String("initMobileClientWithDetection") && m.arguments.size() >= 3)
            signIns << m.arguments[2].toString();
    EXPECT_EQ(signIns, QStringList{QStringLiteral("SAMPLE-TICKET-0001")}) << qPrintable(calls());
    EXPECT_FALSE(launcher->isVisible());
    EXPECT_FALSE(launcher->exitArmed()) << "a desktop client stays to load the event";
    for (const auto& opened : browser.opened)
        EXPECT_TRUE(opened.url.endsWith(QStringLiteral("/logout.html"))) << "only the log-out page: " << qPrintable(opened.url);
    facade = infra::ApplicationFacade::getInstance();
}

// A first launch on a tablet: the help pages (large pictures) are made only
// once the first location's call has gone to the server, so the location does
// not wait for them; they are shown all the same.
TEST_P(MobileAttendeeTest, FirstLaunchAsksForTheLocationBeforeMakingTheHelpPages)
{
    if (GetParam())
        GTEST_SKIP() << "phones show the help pages on request only";
    DeviceFacts::setIsPhone(false);
    ASSERT_TRUE(StorageManager::getInstance(*context).applicationData().isFirstLaunch);
    auto application = openOnLaunchLink(false);
    ASSERT_TRUE(pump([&] { return access().appRunning(); }));
    facade = infra::ApplicationFacade::getInstance();
    std::optional<QStringList> onTheirWayAtHelp;
    facade->registerObserver(common::helpScreen::HelpScreenNotificationNames::SHOW_HELP_SCREEN, this,
                             [&](const common::helpScreen::HelpScreenPages&) {
                                 if (!onTheirWayAtHelp)
                                     onTheirWayAtHelp = operationsOnTheirWay();
                             });
    ASSERT_TRUE(pump([&] { return onTheirWayAtHelp.has_value(); })) << qPrintable(calls());
    EXPECT_TRUE(onTheirWayAtHelp->contains(QStringLiteral("getLocationDesign")))
        << "on their way when the help pages were made: " << qPrintable(onTheirWayAtHelp->join(u' '));

    auto* frame = dynamic_cast<AttendeeFrame*>(access().container()->frameView());
    ASSERT_TRUE(frame);
    auto* help = qobject_cast<common::helpScreen::HelpScreenView*>(frame->helpScreenView());
    ASSERT_TRUE(help);
    ASSERT_TRUE(pump([&] { return help->currentState() == common::helpScreen::HelpScreenConstants::DISPLAYED_STATE; }));
    ASSERT_TRUE(help->helpScreenData());
    EXPECT_EQ(help->helpScreenData()->size(), 2);
    const auto main = facade->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    ASSERT_TRUE(main);
    ASSERT_TRUE(pump([&] { return main->locationPK() == QStringLiteral("LOC_MAIN_HALL_1"); })) << qPrintable(calls());
}

// A link of the settings menu that the desktop cannot open: the popup-blocked
// window tells the attendee and offers to try again; the log names the
// page's host only.
TEST_P(MobileAttendeeTest, APageTheDesktopCannotOpenIsToldOnScreen)
{
    if (GetParam())
        GTEST_SKIP() << "the tablet's settings menu";
    DeviceFacts::setIsPhone(false);
    runtime::RecordingOutsideBrowser browser;
    browser.fails = true;
    runtime::ScopedOutsideBrowser scopedBrowser(browser);
    auto application = openOnLaunchLink(false);
    const auto mediator = [] {
        const auto facade = infra::ApplicationFacade::getInstance();
        return std::dynamic_pointer_cast<attendee::topbar::TopBarAttendeeMediator>(facade->retrieveMediator(
            attendee::topbar::TopBarAttendeeMediator::NAME + QStringLiteral("GLOBAL_PK")));
    };
    ASSERT_TRUE(pump([&] { return mediator() && mediator()->isReady(); })) << qPrintable(calls());
    facade = infra::ApplicationFacade::getInstance();
    auto* frame = dynamic_cast<AttendeeFrame*>(access().container()->frameView());
    ASSERT_TRUE(frame);
    // The first launch's help pages go first, at a tap.
    const QPointer<common::helpScreen::HelpScreenView> help =
        qobject_cast<common::helpScreen::HelpScreenView*>(frame->helpScreenView());
    ASSERT_TRUE(help);
    const QString& displayed = common::helpScreen::HelpScreenConstants::DISPLAYED_STATE;
    // Its pages lie over the frame once the shown page's picture is in.
    ASSERT_TRUE(pump([&] { return !help || (help->currentState() == displayed && help->content()->isVisible()); }))
        << qPrintable(calls());
    ASSERT_TRUE(help) << "the frame was made anew";
    QCoreApplication::processEvents();
    tapAt(help->pagedList()->view()->viewport());
    ASSERT_TRUE(pump([&] { return !help || !help->content()->isVisible(); })) << qPrintable(calls());
    const QPointer<attendee::topbar::TopBarAttendeeView> bar =
        qobject_cast<attendee::topbar::TopBarAttendeeView*>(frame->topBar());
    ASSERT_TRUE(bar);
    QCoreApplication::processEvents();
    tapAt(bar->settingsButton()->openButton1());
    ASSERT_TRUE(pump([&] { return !bar || (bar->settingsButton()->isOpen() && !bar->settingsButton()->rows().isEmpty()); }));
    ASSERT_TRUE(bar) << "the frame was made anew";
    attendee::topbar::SettingsButtonListItemRenderer* privacy = nullptr;
    for (auto* row : bar->settingsButton()->rows())
        if (row->data().label == QStringLiteral("Privacy Policy"))
            privacy = row;
    ASSERT_TRUE(privacy);
    QCoreApplication::processEvents();
    tapAt(privacy);
    const auto blocked = [&]() -> infra::OpenPopUpFailed* {
        for (auto* view : application->findChildren<infra::OpenPopUpFailed*>())
            if (view->isVisibleTo(application.get()))
                return view;
        return nullptr;
    };
    ASSERT_TRUE(pump([&] { return blocked() != nullptr; })) << qPrintable(calls());
    EXPECT_TRUE(blocked()->messageText()->toPlainText().contains(QStringLiteral("could not be opened")))
        << qPrintable(blocked()->messageText()->toPlainText());
    EXPECT_TRUE(browser.opened.isEmpty());
    const QString host = QUrl(server.baseUrl()).host();
    const QStringList said = log->lines.filter(QStringLiteral("could not open"));
    ASSERT_EQ(said.size(), 1) << qPrintable(log->lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(said.first().contains(host));
    EXPECT_FALSE(said.first().contains(QStringLiteral("privacy.html")));
}

// Half an hour without input brings the inactivity alert; half a minute more
// logs off: the server is told, the client goes back to its launcher and the
// log-out page opens outside.
TEST_P(MobileAttendeeTest, InactivityAlertThenLogOffOnTheVirtualClock)
{
    const bool phone = GetParam();
    DeviceFacts::setIsPhone(phone);
    runtime::RecordingOutsideBrowser browser;
    runtime::ScopedOutsideBrowser scopedBrowser(browser);

    auto application = openOnLaunchLink(phone);
    auto current = [] {
        const auto main = infra::ApplicationFacade::getInstance()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
            infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
        return main ? main->locationPK() : QString();
    };
    ASSERT_TRUE(pump([&] { return current() == QStringLiteral("LOC_MAIN_HALL_1"); })) << qPrintable(calls());
    facade = infra::ApplicationFacade::getInstance();
    int alerts = 0;
    facade->registerObserver(attendee::AttendeeNotificationNames::SHOW_INACTIVITY_ALERT, this,
                             [&] { ++alerts; });
    auto inactivityAlert = [&]() -> infra::AlertWindow* {
        for (auto* alert : application->findChildren<infra::AlertWindow*>()) {
            if (alert->isVisibleTo(application.get())
                && alert->message().contains(QStringLiteral("inactive for more than 30 minutes")))
                return alert;
        }
        return nullptr;
    };

    // Just short of the limit nothing is shown.
    clock.advance(MobileAccessLayer::INACTIVITY_TIME_OUT - 1000);
    EXPECT_EQ(alerts, 0);
    clock.advance(1000);
    ASSERT_TRUE(pump([&] { return inactivityAlert() != nullptr; })) << qPrintable(calls());
    EXPECT_EQ(alerts, 1);
    EXPECT_TRUE(access().appRunning());

    server.clearLog();
    clock.advance(MobileAccessLayer::HALF_MINUTE);
    ASSERT_TRUE(pump([&] { return !browser.opened.isEmpty(); })) << qPrintable(calls());
    bool askedToLogOff = false;
    for (const auto& m : server.messages())
        askedToLogOff = askedToLogOff || m.operation == QStringLiteral("logoff");
    EXPECT_TRUE(askedToLogOff) << qPrintable(calls());
    EXPECT_TRUE(browser.opened.first().url.endsWith(QStringLiteral("/logout.html"))) << qPrintable(browser.opened.first().url);
    EXPECT_FALSE(access().appRunning());
    EXPECT_FALSE(access().invokationParams());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(inactivityAlert());
    EXPECT_TRUE(application->findChildren<AttendeeFrame*>().isEmpty());
}

// The frame's parts that other features fill: the help overlay shows over
// the frame until tapped; the venue directory lists the sample venue with
// the current location selected (on tablets in the panel the header's
// Directory button opens, on phones in the side menu); the warning icon
// turns yellow on a medium warning and explains it when tapped; on tablets
// the virtual-host button has its mediator.
TEST_P(MobileAttendeeTest, FrameShowsDirectoryWarningsAndHelp)
{
    const bool phone = GetParam();
    DeviceFacts::setIsPhone(phone);
    // The directory joins the start-up of this test's context only.
    attendee::directory::registerDirectory(*context);
    auto application = openOnLaunchLink(phone);
    const auto main = [] {
        return infra::ApplicationFacade::getInstance()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
            infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    };
    ASSERT_TRUE(pump([&] { return main() && main()->locationPK() == QStringLiteral("LOC_MAIN_HALL_1"); }))
        << qPrintable(calls());
    facade = infra::ApplicationFacade::getInstance();
    const QString global = QStringLiteral("GLOBAL_PK");
    auto* frame = dynamic_cast<AttendeeFrame*>(access().container()->frameView());
    ASSERT_TRUE(frame);

    // The help overlay: on tablets the top bar's first-launch guide shows
    // it, on phones it waits for a request. It covers the frame; a tap on
    // its pages hides it and says so.
    EXPECT_TRUE(facade->hasMediator(common::helpScreen::HelpScreenViewMediator::NAME + global));
    auto* help = qobject_cast<common::helpScreen::HelpScreenView*>(frame->helpScreenView());
    ASSERT_TRUE(help);
    const QString& displayed = common::helpScreen::HelpScreenConstants::DISPLAYED_STATE;
    if (phone) {
        EXPECT_EQ(help->currentState(), common::helpScreen::HelpScreenConstants::HIDDEN_STATE);
        facade->sendNotification(common::helpScreen::HelpScreenNotificationNames::SHOW_HELP_SCREEN,
                                 common::helpScreen::HelpScreenPages{common::helpScreen::HelpScreenItemData(QImage())});
    }
    // Its pages lie over the frame once the shown page's picture is in.
    ASSERT_TRUE(pump([&] { return help->currentState() == displayed && help->content()->isVisible(); }))
        << qPrintable(calls());
    QCoreApplication::processEvents();
    EXPECT_TRUE(help->content()->isVisible());
    EXPECT_EQ(help->content()->geometry().size(), frame->size());
    int hidden = 0;
    facade->registerObserver(common::helpScreen::HelpScreenNotificationNames::HELP_SCREEN_HIDDEN, this, [&] { ++hidden; });
    QWidget* pages = help->pagedList()->view()->viewport();
    const QPoint middle = pages->rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent tap(type, middle, pages->mapToGlobal(middle), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pages, &tap);
    }
    ASSERT_TRUE(pump([&] { return hidden == 1; })) << qPrintable(calls());
    EXPECT_EQ(help->currentState(), common::helpScreen::HelpScreenConstants::HIDDEN_STATE);
    EXPECT_FALSE(help->content()->isVisible());

    // The directory.
    EXPECT_TRUE(facade->hasMediator(attendee::directory::DirectoryViewMediator::NAME + global));
    auto* directory = qobject_cast<attendee::directory::DirectoryViewInterface*>(frame->directory());
    ASSERT_TRUE(directory);
    ASSERT_TRUE(pump([&] { return directory->flatList() && directory->tree()->selectedItem(); })) << qPrintable(calls());
    EXPECT_GT(directory->flatList()->length(), 1);
    EXPECT_EQ(directory->tree()->selectedItem()->property(QStringLiteral("entryPK")).toString(),
              QStringLiteral("LOC_MAIN_HALL_1"));
    if (phone) {
        frame->showMenu();
        // The location's screen moves aside with the main area, off the menu.
        const auto* shown = findShownLocation(frame);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(dynamic_cast<AttendeePhoneApplicationContainer*>(frame)->mainApp()->isAncestorOf(shown));
    } else {
        EXPECT_FALSE(directory->isVisibleTo(frame)) << "the panel starts closed";
        frame->headerComponent()->directory()->click();
        EXPECT_EQ(directory->currentState(), attendee::directory::DirectoryViewInterface::TABLET_NORMAL);
    }
    platform::ui::Effect::finishAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(directory->isVisible());
    EXPECT_FALSE(directory->visibleRegion().isEmpty()) << "nothing covers the directory";
    application->grab().toImage().save(QDir(test::galleryDirectory())
                                           .filePath(phone ? QStringLiteral("mobile-attendee-phone-directory.png")
                                                           : QStringLiteral("mobile-attendee-tablet-directory.png")));
    if (phone)
        frame->hideMenu(false);
    else
        frame->headerComponent()->directory()->click();

    // The warning icon.
    EXPECT_TRUE(facade->hasMediator(common::warnings::WarningsViewMediator::NAME + global));
    auto* icon = qobject_cast<common::warnings::WarningsView*>(frame->warningsView());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->currentState(), common::warnings::WarningsView::NONE);
    int alerts = 0;
    facade->registerObserver(Control::OPEN_ALERT_WINDOW, this,
                             [&](const std::shared_ptr<vx::infra::AlertWindowNotificationPayload>&) { ++alerts; });
    facade->sendNotification(common::warnings::WarningsNotificationNames::SHOW_MEDIUM_WARNING);
    EXPECT_EQ(icon->currentState(), common::warnings::WarningsView::MEDIUM);
    EXPECT_TRUE(icon->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(icon->visibleRegion().isEmpty()) << "nothing covers the icon";
    const QPoint centre = icon->rect().center();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, icon->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QWidget* tapped = frame->childAt(icon->mapTo(frame, centre));
    ASSERT_EQ(tapped, icon) << "a tap there reaches the icon, not "
                            << (tapped ? tapped->metaObject()->className() : "nothing");
    QCoreApplication::sendEvent(icon, &release);
    EXPECT_EQ(alerts, 1) << "the medium warning's explanation";

    // The virtual-host button.
    const auto host = facade->retrieveMediatorAs<attendee::VirtualHostButtonMediator>(
        attendee::VirtualHostButtonMediator::NAME + global);
    if (phone) {
        EXPECT_FALSE(host);
        EXPECT_FALSE(frame->virtualHostBtn());
    } else {
        ASSERT_TRUE(host);
        EXPECT_EQ(static_cast<QWidget*>(host->virtualHostButton()), frame->virtualHostBtn());
    }
}

// On the phone, a tap on the side menu's row of the location the attendee
// is in closes the menu over that location and asks for no move; a tap on
// another row moves there.
TEST_P(MobileAttendeeTest, PhoneMenuRowOfTheCurrentLocationClosesTheMenu)
{
    if (!GetParam())
        GTEST_SKIP() << "the tablet's directory is a panel of its own";
    DeviceFacts::setIsPhone(true);
    attendee::directory::registerDirectory(*context);
    auto application = openOnLaunchLink(true);
    const auto main = [] {
        return infra::ApplicationFacade::getInstance()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
            infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    };
    ASSERT_TRUE(pump([&] { return main() && main()->locationPK() == QStringLiteral("LOC_MAIN_HALL_1"); }))
        << qPrintable(calls());
    facade = infra::ApplicationFacade::getInstance();
    auto* frame = dynamic_cast<AttendeeFrame*>(access().container()->frameView());
    ASSERT_TRUE(frame);
    auto* directory = qobject_cast<attendee::directory::DirectoryViewInterface*>(frame->directory());
    ASSERT_TRUE(directory);
    ASSERT_TRUE(pump([&] { return directory->flatList() && directory->tree()->selectedItem(); })) << qPrintable(calls());
    QStringList moves;
    facade->registerObserver(attendee::AttendeeNotificationNames::CHANGE_LOCATION, this,
                             [&](const std::shared_ptr<infra::ChangeLocationPayload>& change) {
                                 moves << change->locationPK;
                             });
    QListView* rows = directory->tree()->view();
    const auto tapRow = [&](int row) {
        frame->showMenu();
        platform::ui::Effect::finishAll();
        QCoreApplication::processEvents();
        ASSERT_TRUE(frame->isMenuOpen());
        const QRect place = rows->visualRect(rows->model()->index(row, 0));
        ASSERT_TRUE(rows->viewport()->rect().contains(place.center()));
        tapAt(rows->viewport(), place.center());
        platform::ui::Effect::finishAll();
    };

    const int current = directory->tree()->selectedIndex();
    ASSERT_GE(current, 0);
    tapRow(current);
    EXPECT_FALSE(frame->isMenuOpen()) << "the menu closes over the location the attendee is in";
    EXPECT_TRUE(moves.isEmpty()) << qPrintable(moves.join(u' '));
    EXPECT_EQ(main()->locationPK(), QStringLiteral("LOC_MAIN_HALL_1"));

    const int other = current == 0 ? 1 : 0;
    ASSERT_LT(other, rows->model()->rowCount());
    tapRow(other);
    EXPECT_EQ(moves.size(), 1) << "another row moves there";
    frame->hideMenu(false);
    platform::ui::Effect::finishAll();
}

// A phone turned on its side (its window wider than high) lays its screens
// out for the new width: the main hall's screen spans the frame, not the
// portrait width it was first shown at; upright again, it follows back.
TEST_P(MobileAttendeeTest, PhoneTurnedSidewaysLaysTheLocationOutForItsWidth)
{
    if (!GetParam())
        GTEST_SKIP() << "a tablet's stage does not turn";
    DeviceFacts::setIsPhone(true);
    auto application = openOnLaunchLink(true);
    const auto main = [] {
        return infra::ApplicationFacade::getInstance()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
            infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    };
    ASSERT_TRUE(pump([&] { return main() && main()->locationPK() == QStringLiteral("LOC_MAIN_HALL_1"); }))
        << qPrintable(calls());
    auto* frame = dynamic_cast<AttendeeFrame*>(access().container()->frameView());
    ASSERT_TRUE(frame);
    ASSERT_TRUE(pump([&] { return findShownLocation(frame) != nullptr; })) << qPrintable(calls());
    for (const QSize window : {QSize(720, 405), QSize(405, 720)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(window.width()).arg(window.height()).toStdString());
        application->resize(window);
        QCoreApplication::processEvents();
        const auto* shown = findShownLocation(frame);
        ASSERT_TRUE(shown);
        const QRect place(shown->mapTo(frame, QPoint(0, 0)), shown->size());
        EXPECT_EQ(place.width(), frame->width());
        EXPECT_EQ(place.bottom(), frame->height() - 1);
    }
}

// The application's template holders load the sample event's main hall: the
// address names the old movie, the picture and its layout descriptor come
// from the sample server, and the layer lies over the picture.
TEST_P(MobileAttendeeTest, TemplateHolderLoadsTheSampleMainHall)
{
    const bool phone = GetParam();
    DeviceFacts::setIsPhone(phone);
    auto application = std::make_unique<MobileAttendee>(context.shared());
    infra::SmartMovieClipLoader holder;
    holder.resize(1280, 550);
    holder.initialize();
    ASSERT_TRUE(dynamic_cast<attendee::XMLTemplateLoader*>(holder.swfLoader()));
    bool complete = false;
    QString failure;
    holder.addEventListener(QString::fromLatin1(platform::ui::ImageView::COMPLETE), &holder,
                            [&](platform::ui::Event&) { complete = true; });
    holder.addEventListener(QString::fromLatin1(platform::ui::ImageView::IO_ERROR), &holder,
                            [&](platform::ui::Event& e) { failure = e.dataAs<QString>(); });
    holder.setSource(server.baseUrl() + QStringLiteral("/static/templates/mainhall1.swf"));
    EXPECT_TRUE(holder.source().endsWith(QStringLiteral("/static/templates/mainhall1.jpg")));
    ASSERT_TRUE(pump([&] { return complete || !failure.isEmpty(); }));
    ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);

    auto* layer = qobject_cast<attendee::TemplateLayer*>(holder.movieClip());
    ASSERT_TRUE(layer);
    const auto hall = std::dynamic_pointer_cast<attendee::MainHallRefData>(layer->refData());
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->menuLocation, QStringLiteral("right"));
    ASSERT_TRUE(hall->jumbotronPH);
    // Descriptor units times the scale factor.
    EXPECT_DOUBLE_EQ(hall->jumbotronPH->x(), 396.0 * platform::ui::FACTOR);
    EXPECT_DOUBLE_EQ(hall->jumbotronPH->width(), 468.0 * platform::ui::FACTOR);
    // The template's own size, centred on the holder.
    EXPECT_EQ(holder.swfLoader()->loaderView()->geometry(), QRect(QPoint(-640, -275), QSize(2560, 1100)));
    EXPECT_EQ(layer->geometry(), QRect(QPoint(), QSize(2560, 1100)));
}

// A sign-in whose reply arrives cut in half ends the start-up in sight: the
// start-up screen and the busy veil go and the restart dialog shows over the
// frame, instead of "Entering the event..." for good.
TEST_P(MobileAttendeeTest, UnreadableSignInShowsTheRestartDialog)
{
    const bool phone = GetParam();
    DeviceFacts::setIsPhone(phone);
    const QString connection = QStringLiteral("FlashClientConnectionInterface");
    const QString signIn = QStringLiteral("initMobileClientWithDetection");
    server.setReplyRewrite(connection, signIn, [](const QByteArray& reply) { return reply.left(reply.size() / 2); });
    auto application = openOnLaunchLink(phone);
    const auto restartDialog = [&] { return shownRestartDialog(*application); };
    const bool shown = pump([&] { return restartDialog() != nullptr; });
    server.setReplyRewrite(connection, signIn, nullptr);
    ASSERT_TRUE(shown) << qPrintable(calls());
    EXPECT_FALSE(application->findChild<QWidget*>(QStringLiteral("loaderScreen"))->isVisible());
    EXPECT_FALSE(application->findChild<QWidget*>(QStringLiteral("loadingFlower"))->isVisible());
    EXPECT_EQ(log->lines.filter(QStringLiteral("The start-up cannot go on")).size(), 1) << qPrintable(calls());
}

// A broken reply to the request that carries the first location's design
// (the calls the start-up sends together), or to the first location's own
// call, ends the start-up with the restart dialog, as a broken sign-in does:
// never the "did not succeed" window over an empty stage for good.
TEST_P(MobileAttendeeTest, BrokenFirstLocationAnswerShowsTheRestartDialog)
{
    const bool phone = GetParam();
    DeviceFacts::setIsPhone(phone);
    const QString locations = QStringLiteral("LocationServiceInterface");
    struct Case {
        const char* name;
        QString destination;
        QString operation;
    };
    const Case cases[] = {
        {"the design batch", locations, QStringLiteral("getLocationDesign")},
        {"the venue structure", QStringLiteral("VenueStructureServiceInterface"), QStringLiteral("getVenueStructure")},
    };
    for (const Case& c : cases) {
        // A phone enters its first location without asking for a design.
        if (phone && c.operation == QStringLiteral("getLocationDesign"))
            continue;
        SCOPED_TRACE(c.name);
        server.clearLog();
        log->lines.clear();
        server.setReplyRewrite(c.destination, c.operation, [](const QByteArray& reply) { return reply.left(reply.size() / 2); });
        auto application = openOnLaunchLink(phone);
        const auto visibleDialog = [&](const QString& text) -> infra::DialogWindow* {
            for (auto* dialog : application->findChildren<infra::DialogWindow*>())
                if (dialog->isVisibleTo(application.get()) && dialog->contentText().contains(text))
                    return dialog;
            return nullptr;
        };
        const auto softErrorWindows = [&] {
            int shown = 0;
            for (auto* alert : application->findChildren<infra::AlertWindow*>())
                shown += alert->isVisibleTo(application.get())
                         && alert->message().contains(QStringLiteral("did not succeed"));
            return shown;
        };
        const bool ended = pump([&] {
            return visibleDialog(QStringLiteral("please restart the application")) || softErrorWindows() > 0;
        });
        // Whatever else was on its way is answered too.
        int idleFrames = 0;
        pump([&] { return platform::remoting::test::networkIdle() && ++idleFrames > 5; });
        server.setReplyRewrite(c.destination, c.operation, nullptr);
        ASSERT_TRUE(ended) << qPrintable(calls());
        EXPECT_TRUE(visibleDialog(QStringLiteral("please restart the application"))) << qPrintable(calls());
        EXPECT_EQ(softErrorWindows(), 0) << qPrintable(calls());
        EXPECT_FALSE(application->findChild<QWidget*>(QStringLiteral("loaderScreen"))->isVisible());
        EXPECT_EQ(log->lines.filter(QStringLiteral("The start-up cannot go on")).size(), 1) << qPrintable(calls());
        facade->resetFacade();
        facade = infra::ApplicationFacade::getInstance();
        application.reset();
        access().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The restart dialog of a start-up that could not go on, closed at its ×
// instead of restarting: the attendee is taken to the venue's home location
// (the top bar done loading), or back to the launcher when the venue never
// came; on a first start it lies above the help pages, so the × takes the press.
TEST_P(MobileAttendeeTest, ClosingTheRestartDialogLeavesAUsableScreen)
{
    const bool phone = GetParam();
    DeviceFacts::setIsPhone(phone);
    struct Case {
        const char* name;
        QString destination;
        QString operation;
        bool venueKnown; // the venue's configuration came before the failure
    };
    const Case cases[] = {
        {"the design batch", QStringLiteral("LocationServiceInterface"), QStringLiteral("getLocationDesign"), true},
        // Sent with the venue's configuration, whose answer goes with it.
        {"the venue structure", QStringLiteral("VenueStructureServiceInterface"), QStringLiteral("getVenueStructure"),
         false},
        {"the sign-in", QStringLiteral("FlashClientConnectionInterface"), QStringLiteral("initMobileClientWithDetection"),
         false},
    };
    for (const Case& c : cases) {
        // A phone enters its first location without asking for a design;
        // before its sign-in it has no phone popups yet.
        if (phone && c.operation != QStringLiteral("getVenueStructure"))
            continue;
        SCOPED_TRACE(c.name);
        server.clearLog();
        log->lines.clear();
        StorageManager::getInstance(*context).applicationData().isFirstLaunch = true;
        server.setReplyRewrite(c.destination, c.operation, [](const QByteArray& reply) { return reply.left(reply.size() / 2); });
        auto application = openOnLaunchLink(phone, stageSize(phone));
        const auto restartDialog = [&] { return shownRestartDialog(*application); };
        const bool shown = pump([&] { return restartDialog() != nullptr; });
        int idleFrames = 0;
        pump([&] { return platform::remoting::test::networkIdle() && ++idleFrames > 5; });
        server.setReplyRewrite(c.destination, c.operation, nullptr);
        ASSERT_TRUE(shown) << qPrintable(calls());
        auto* frame = dynamic_cast<AttendeeFrame*>(access().container()->frameView());
        ASSERT_TRUE(frame);
        // The first start's help pages, where the device shows them unasked.
        auto* help = qobject_cast<common::helpScreen::HelpScreenView*>(frame->helpScreenView());
        if (!phone && c.venueKnown) {
            ASSERT_TRUE(help);
            ASSERT_TRUE(pump([&] {
                return help->currentState() == common::helpScreen::HelpScreenConstants::DISPLAYED_STATE
                    && help->content()->isVisible();
            })) << qPrintable(calls());
        }
        // The dialog's ×, in the window around it.
        platform::ui::Button* close = nullptr;
        for (QWidget* w = restartDialog(); w && w != frame && !close; w = w->parentWidget())
            for (auto* b : w->findChildren<platform::ui::Button*>())
                if (!close && b->label() == QStringLiteral("\u00D7") && b->isVisibleTo(application.get()))
                    close = b;
        ASSERT_TRUE(close);
        server.clearLog();
        QCoreApplication::processEvents();
        tapAt(close);
        ASSERT_TRUE(pump([&] { return restartDialog() == nullptr; }));
        if (c.venueKnown) {
            const auto main = infra::ApplicationFacade::getInstance()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
                infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
            ASSERT_TRUE(main);
            ASSERT_TRUE(pump([&] {
                return main->locationPK() == QStringLiteral("LOC_MAIN_HALL_1") && findShownLocation(frame);
            })) << qPrintable(calls());
            if (auto* bar = qobject_cast<attendee::topbar::TopBarAttendeeView*>(frame->topBar())) {
                EXPECT_TRUE(pump([&] { return !bar->preLoader()->isVisible(); })) << "\"Loading…\" stays; " << qPrintable(calls());
            }
        } else {
            ASSERT_TRUE(pump([&] { return !access().appRunning(); })) << qPrintable(calls());
            EXPECT_TRUE(application->backDrop()->isVisible());
        }
        facade = infra::ApplicationFacade::getInstance();
        facade->resetFacade();
        application.reset();
        access().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceKinds, MobileAttendeeTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Phone") : std::string("Tablet");
                         });

} // namespace
} // namespace vx::mobile
