#include "common/infra/ApplicationFacade.h"
#include "common/infra/Version.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/WholesaleProxy.h"
#include "mobile/infra/interfaces/MobileApplicationContainerInterface.h"
#include "mobile/infra/view/EditionInfo.h"
#include "mobile/infra/view/components/AboutWindow.h"
#include "mobile/infra/view/components/BackDrop.h"
#include "mobile/infra/view/components/PhoneAboutWindow.h"
#include "mobile/infra/view/components/RecentEventsItemRenderer.h"
#include "mobile/infra/view/components/SelfTestView.h"
#include "mobile/infra/view/mediators/AboutWindowMediator.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/remoting/RemotingTestSupport.h"
#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "platform/runtime/ApplicationLifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "SampleServer.h"
#include "testsupport/IconFiles.h"
#include "testsupport/SpinUntil.h"
#include "testsupport/TestContext.h"

#include <QAbstractItemModel>
#include <QDirIterator>
#include <QMouseEvent>

using namespace vx::mobile;
using vx::infra::test::PopupFixture;
using vx::platform::runtime::ApplicationLifecycle;
using vx::test::spinUntil;

namespace {

// Sends a press and release at the widget's middle.
void tap(QWidget* widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

LaunchKeysPtr recent(const QString& pk, const QString& image = {})
{
    auto keys = std::make_shared<LaunchKeys>();
    keys->insert(QStringLiteral("eventPK"), pk);
    keys->insert(QStringLiteral("eventName"), QStringLiteral("Event ") + pk);
    keys->insert(QStringLiteral("eventImage"), image);
    keys->insert(QStringLiteral("eventUrl"), QStringLiteral("https://events.example/e/") + pk);
    return keys;
}

// Records the log view requests of the access layer.
struct LoggerApplication : MobileApplicationContainerInterface {
    MobileApplicationInterface* createApplicationInstance() override { return nullptr; }
    void startup(const LaunchKeysPtr&) override {}
    void clearApplication() override {}
    QString appName() const override { return QStringLiteral("Halvoria"); }
    QString appPath() const override { return QStringLiteral("attendee"); }
    void removeAllPopups() override {}
    void lockPortrait() override {}
    void dispatchYammerToken(const QString&) override {}
    void showLoggerPopup(QWidget*) override { ++shown; }
    void hideLoggerPopup(QWidget*) override {}
    int shown = 0;
};

// The shell's screens over the popup fixture, with no web host so that the
// remote configuration answers at once with nothing.
class ShellFixture : public PopupFixture {
protected:
    ShellFixture()
    {
        MobileAccessLayer::manager().useContext(context.shared());
        context->get<ShellSettings>().webHost.clear();
        ApplicationLifecycle::instance().setActive(true);
        ApplicationLifecycle::instance().setExitHandler([this] { ++exits; });
        vx::platform::ui::Effect::setZeroDuration(true);
    }
    ~ShellFixture() override
    {
        ApplicationLifecycle::instance().setExitHandler({});
    }
    // What the launcher and its self-test are handed by the application.
    ShellSettings& shell() { return context->get<ShellSettings>(); }
    EditionInfo& edition() { return context->get<EditionInfo>(); }
    vx::testsupport::TestContext context;
    int exits = 0;
};

} // namespace

// The About window shows the version cut to two parts, the build number and, on tablets only, the runtime line.
TEST_F(ShellFixture, AboutWindowTextsByDevice)
{
    MobileAccessLayer::manager().setCurrentVersion(QStringLiteral("3.91"));
    AboutWindow tablet;
    tablet.initialize();
    PhoneAboutWindow phone;
    phone.initialize();
    for (AboutWindowBase* about : {static_cast<AboutWindowBase*>(&tablet), static_cast<AboutWindowBase*>(&phone)}) {
        about->showEdition(edition());
        EXPECT_EQ(about->versionNumber()->text(), QStringLiteral("Version: 3.91"));
        EXPECT_EQ(about->buildNumber()->text(), QStringLiteral("Build: ") + vx::infra::Version::BUILD_NUMBER);
        EXPECT_EQ(about->applicationName()->text(), QStringLiteral("Halvoria"));
        EXPECT_TRUE(about->appLogo()->hasContent());
        EXPECT_TRUE(about->popupButtons().isEmpty());
    }
    ASSERT_NE(tablet.runtimeLine(), nullptr);
    EXPECT_TRUE(tablet.runtimeLine()->text().contains(QStringLiteral(": ")));
    EXPECT_EQ(phone.runtimeLine(), nullptr);
    EXPECT_EQ(tablet.textColumn()->size(), QSize(900, 600));
}

// A double tap on the logo shows the log view, again on a second double tap.
TEST_F(ShellFixture, DoubleTapOnLogoShowsTheLogger)
{
    LoggerApplication app;
    QWidget loggingView;
    MobileAccessLayer::manager().setApplication(&app);
    BackDrop backDrop(shell(), edition());
    MobileAccessLayer::manager().setInitialReferences(&backDrop, nullptr, nullptr, nullptr, &loggingView);
    AboutWindow about;
    about.initialize();
    const QPointF at(10, 10);
    for (int i = 0; i < 2; ++i) {
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, about.appLogo()->mapToGlobal(at), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(about.appLogo(), &doubleClick);
    }
    EXPECT_EQ(app.shown, 2);
}

// Through OPEN_POPUP the mediator fills the brand text and image; an empty record shows neither.
TEST_F(ShellFixture, AboutMediatorFillsBrandingOnlyWhenPresent)
{
    registerSession(QStringLiteral("attendee"), false);
    struct Case {
        QString text;
        QString image;
        bool labelShown;
        bool imageShown;
        QString source;
    };
    const Case cases[] = {
        {QStringLiteral("Powered By"), QStringLiteral("logo.png"), true, true, QStringLiteral("https://static.example/logo.png")},
        {QStringLiteral("Brand"), QStringLiteral("https://cdn.example/b.png"), true, true, QStringLiteral("https://cdn.example/b.png")},
        {QString(), QString(), false, false, QString()},
    };
    for (const Case& c : cases) {
        auto record = std::make_shared<vx::flashproxy::exhibition::TrovBrandingAndTOUConfigFDTO>();
        record->brandDisplayText = c.text;
        record->brandImageURL = c.image;
        facade->registerProxy(std::make_shared<WholesaleProxy>(record));
        auto payload = AboutWindowMediator::popupPayload(QStringLiteral("g"));
        payload->pk = vx::infra::EntityPK(c.text + QStringLiteral("-key"));
        send(vx::infra::InfraControlNotificationNames::OPEN_POPUP, payload);
        ASSERT_FALSE(windows().isEmpty());
        frames();
        const auto made = mediator<AboutWindowMediator>(AboutWindowMediator::NAME + c.text + QStringLiteral("-key"));
        ASSERT_TRUE(made);
        AboutWindowBase* about = made->aboutWindow();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(!about->wholesaleLable()->isHidden(), c.labelShown) << c.text.toStdString();
        EXPECT_EQ(!about->wholesaleImage()->isHidden(), c.imageShown) << c.text.toStdString();
        if (c.imageShown) {
            EXPECT_EQ(about->wholesaleImage()->source(), c.source);
        }
    }
}

// The payload opens the About window under its registry name, titled through the captions.
TEST_F(ShellFixture, AboutPayloadNamesTheMediator)
{
    const auto payload = AboutWindowMediator::popupPayload(QStringLiteral("G"));
    EXPECT_EQ(payload->mediatorClassName, vx::infra::CommonInfraMediatorNames::ABOUT_WINDOW_MEDIATOR);
    EXPECT_EQ(payload->mediatorClassName, AboutWindowMediator::NAME);
    EXPECT_EQ(payload->title, QStringLiteral("About"));
    EXPECT_FALSE(payload->hasTitleSeparatorLine);
    EXPECT_TRUE(payload->unique);
    EXPECT_FALSE(payload->modal);
}

// The launcher's states follow the access layer: no list without recents, a list newest first with them,
// and the update offer instead of the list when an update is forced.
TEST_F(ShellFixture, LauncherStatesFollowTheAccessLayer)
{
    BackDrop backDrop(shell(), edition());
    backDrop.resize(800, 1200);
    backDrop.show();
    EXPECT_EQ(backDrop.currentState(), BackDrop::NO_RECENTS_STATE);
    EXPECT_TRUE(backDrop.recentList()->isHidden());
    EXPECT_TRUE(backDrop.orTapLabel()->isHidden());

    backDrop.setRecents({recent(QStringLiteral("2")), recent(QStringLiteral("1"))});
    backDrop.setCurrentState(BackDropI::HAS_RECENTS);
    EXPECT_FALSE(backDrop.recentList()->isHidden());
    EXPECT_FALSE(backDrop.orTapLabel()->isHidden());
    ASSERT_EQ(backDrop.recentList()->rowCount(), 2);
    auto* first = qobject_cast<RecentEventsItemRenderer*>(backDrop.recentList()->rowWidget(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->eventName()->text(), QStringLiteral("Event 2"));
    EXPECT_TRUE(first->showsDefaultImage());

    backDrop.setCurrentState(BackDropI::FORCE_UPDATE);
    EXPECT_TRUE(backDrop.recentList()->isHidden());
    EXPECT_FALSE(backDrop.updatePanel()->isHidden());
    backDrop.setCurrentState(BackDropI::NO_RECENTS);
    EXPECT_TRUE(backDrop.updatePanel()->isHidden());
    backDrop.setRecents({});
    EXPECT_EQ(backDrop.recentList()->rowCount(), 0);
}

// The connection test's rows show their whole texts, wrapping where the
// stage is narrow, and its buttons stay inside it.
TEST_F(ShellFixture, SelfTestRowsShowTheirWholeTexts)
{
    const auto& st = SelfTestStyle::standard();
    for (const int width : {1600, 810, 600}) {
        SCOPED_TRACE(width);
        // Inside a phone's window, which sets its size whatever it would rather have.
        QWidget window;
        window.resize(width, 1440);
        auto& backDrop = *new BackDrop(shell(), edition(), &window);
        backDrop.initialize();
        backDrop.setGeometry(window.rect());
        window.show();
        backDrop.selfTestGroup()->show();
        SelfTestView* view = backDrop.selfTestView();
        QCoreApplication::sendPostedEvents();
        const QRect inside = view->rect();
        EXPECT_LE(view->width(), width);
        int rows = 0;
        for (auto* label : view->findChildren<vx::platform::ui::Label*>()) {
            if (label->text().isEmpty())
                continue;
            ++rows;
            // As the label draws it: on one line, or wrapped when its style wraps.
            const int flags = st.label.wordWrap ? Qt::TextWordWrap : 0;
            const QRect needed =
                QFontMetrics(st.label.font).boundingRect(QRect(0, 0, label->width(), 10000), flags, label->text());
            EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
            EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
            EXPECT_TRUE(inside.contains(label->geometry())) << label->text().toStdString();
        }
        EXPECT_EQ(rows, 2);
        for (QWidget* button : {static_cast<QWidget*>(view->tryAgainButton()), static_cast<QWidget*>(view->okButton())})
            EXPECT_TRUE(inside.contains(button->geometry()));
    }
}

// The recent events' list is as tall as its rows, with the hint right under
// it: no empty band of list below the last event. Many events scroll in the
// room there is, the hint still on screen.
TEST_F(ShellFixture, RecentListIsAsTallAsItsEvents)
{
    BackDrop backDrop(shell(), edition());
    backDrop.resize(800, 1200);
    backDrop.show();
    for (const int count : {1, 2, 40}) {
        SCOPED_TRACE(count);
        QList<LaunchKeysPtr> recents;
        for (int i = 0; i < count; ++i)
            recents << recent(QString::number(i));
        backDrop.setRecents(recents);
        backDrop.setCurrentState(BackDropI::HAS_RECENTS);
        QCoreApplication::processEvents();
        vx::platform::ui::WidgetList* list = backDrop.recentList();
        QWidget* last = list->rowWidget(count - 1);
        ASSERT_NE(last, nullptr);
        const int rowsEnd = last->mapTo(list, QPoint(0, last->height())).y();
        if (count < 40) {
            EXPECT_LE(list->height(), rowsEnd) << "an empty band below the last event";
        } else {
            EXPECT_GT(rowsEnd, list->height()) << "the rows scroll";
        }
        const QRect hint = backDrop.orTapLabel()->geometry().translated(backDrop.orTapLabel()->parentWidget()->mapTo(&backDrop, QPoint()));
        const QRect shown = list->geometry().translated(list->parentWidget()->mapTo(&backDrop, QPoint()));
        EXPECT_LT(hint.top() - shown.bottom(), hint.height()) << "the hint stands right under the list";
        EXPECT_TRUE(backDrop.rect().contains(hint));
    }
}

// A tap on a row's picture or name opens the event page with a random suffix and arms the exit; the rest of the row does nothing.
TEST_F(ShellFixture, RecentTapOpensEventPageAndArmsExit)
{
    BackDrop backDrop(shell(), edition());
    backDrop.resize(800, 1200);
    backDrop.show();
    auto keys = recent(QStringLiteral("7"));
    backDrop.setRecents({keys});
    backDrop.setCurrentState(BackDropI::HAS_RECENTS);
    auto* row = qobject_cast<RecentEventsItemRenderer*>(backDrop.recentList()->rowWidget(0));
    ASSERT_NE(row, nullptr);
    tap(row);
    EXPECT_TRUE(browser.opened.isEmpty());
    tap(row->eventName());
    tap(row->eventLogo());
    ASSERT_EQ(browser.opened.size(), 2);
    for (const auto& opened : browser.opened) {
        EXPECT_TRUE(opened.url.startsWith(QStringLiteral("https://events.example/e/7&rand=0."))) << opened.url.toStdString();
        EXPECT_EQ(opened.window, QStringLiteral("_new"));
    }
    EXPECT_NE(browser.opened[0].url, browser.opened[1].url);
    EXPECT_EQ(backDrop.pendingInvokeParams(), keys);
    EXPECT_EQ(exits, 0);
    ApplicationLifecycle::instance().setActive(false);
    EXPECT_EQ(exits, 1);
    ApplicationLifecycle::instance().setActive(true);
}

// An event address of another scheme than the web's is not handed to the browser.
TEST_F(ShellFixture, RecentWithForeignSchemeIsNotOpened)
{
    BackDrop backDrop(shell(), edition());
    auto keys = recent(QStringLiteral("8"));
    keys->insert(QStringLiteral("eventUrl"), QStringLiteral("file:///etc/passwd?x=1"));
    backDrop.setRecents({keys});
    backDrop.setCurrentState(BackDropI::HAS_RECENTS);
    tap(qobject_cast<RecentEventsItemRenderer*>(backDrop.recentList()->rowWidget(0))->eventName());
    EXPECT_TRUE(browser.opened.isEmpty());
}

// The support button opens the support page over HTTPS without a window name and without arming the exit.
TEST_F(ShellFixture, SupportOpensConfigMailPage)
{
    context->get<ShellSettings>().webHost = QStringLiteral("http://www.platform.example");
    BackDrop backDrop(shell(), edition());
    backDrop.initialize();
    backDrop.supportButton()->click();
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].url, QStringLiteral("https://www.platform.example/microsite/ext/configMail.html"));
    EXPECT_TRUE(browser.opened[0].window.isEmpty());
    EXPECT_FALSE(backDrop.exitArmed());
}

// The general-error panel shows the code in the default message and closes with either button.
TEST_F(ShellFixture, GeneralErrorPanelShowsCode)
{
    BackDrop backDrop(shell(), edition());
    backDrop.resize(800, 1200);
    backDrop.show();
    for (vx::platform::ui::Button* closing : {backDrop.closeButton(), backDrop.okButton()}) {
        MobileAccessLayer::manager().setInitialReferences(&backDrop, nullptr, nullptr, nullptr, nullptr);
        MobileAccessLayer::manager().showSupportDialog(QStringLiteral("E-42"));
        EXPECT_FALSE(backDrop.systemMessageContainer()->isHidden());
        EXPECT_EQ(backDrop.titleDisplay()->toPlainText(), QStringLiteral("General Error"));
        EXPECT_EQ(backDrop.systemMessage()->text(),
                  QStringLiteral("Sorry, an error has occured, please try again.\n\nHelp improve our product by "
                                 "sending us this error code, using the support link.\n\n\"E-42\"."));
        closing->click();
        EXPECT_TRUE(backDrop.systemMessageContainer()->isHidden());
    }
}

// A refused remote-call address is reported by its host only.
TEST_F(ShellFixture, RefusedAddressShowsHostOnly)
{
    BackDrop backDrop(shell(), edition());
    backDrop.showRefusedRemoteAddress(QStringLiteral("https://evil.example/messagebroker/amf?secret=1"));
    EXPECT_FALSE(backDrop.systemMessageContainer()->isHidden());
    EXPECT_TRUE(backDrop.systemMessage()->text().contains(QStringLiteral("evil.example")));
    EXPECT_FALSE(backDrop.systemMessage()->text().contains(QStringLiteral("secret")));
}

// The launcher's logos follow the edition's path.
TEST_F(ShellFixture, LogosFollowTheEditionPath)
{
    struct Case {
        QString path;
        QString logo;
        QString selfTest;
    };
    const Case cases[] = {{QStringLiteral("webcast"), QStringLiteral("iqwLogo"), QStringLiteral("iqwSelfTestLogo")},
                          {QStringLiteral("quessa"), QStringLiteral("pvLogo"), QStringLiteral("pvSelfTestLogo")},
                          {QStringLiteral("attendee"), QStringLiteral("vxLogo"), QStringLiteral("vxSelfTestLogo")},
                          {QStringLiteral("other"), QStringLiteral("vxLogo"), QStringLiteral("vxSelfTestLogo")}};
    for (const Case& c : cases) {
        context->get<EditionInfo>().appPath = c.path;
        BackDrop backDrop(shell(), edition());
        backDrop.initialize();
        EXPECT_EQ(backDrop.logoName(), c.logo) << c.path.toStdString();
        EXPECT_EQ(backDrop.selfTestLogoName(), c.selfTest) << c.path.toStdString();
    }
}

namespace {

// The self-test against the sample server on loopback.
class SelfTestFixture : public ShellFixture {
protected:
    SelfTestFixture()
    {
        vx::platform::remoting::test::resetClientState();
        listening = server.listen();
    }

    vx::sampleserver::SampleServer server;
    bool listening = false;
};

} // namespace

// A reachable server ticks the server row; the stream row then follows the
// test stream: a tick once it plays with a known duration (and the test
// ends), a cross when the stream is not there.
TEST_F(SelfTestFixture, StreamRowFollowsTheTestStream)
{
    ASSERT_TRUE(listening);
    server.setAnswer(SelfTest::DESTINATION, QStringLiteral("checkVersion"), vx::platform::amf::Value(true));
    namespace mt = vx::platform::media::test;
    const QString clip = mt::makeClip("selftest.flv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"});
    ASSERT_FALSE(clip.isEmpty());
    const QList<vx::platform::media::FlvTag> tags = mt::readFlvTags(clip);

    const struct {
        const char* name;
        bool streamThere;
        SelfTestView::Look streamLook;
    } cases[] = {
        {"the stream plays", true, SelfTestView::Look::Tick},
        {"the stream is missing", false, SelfTestView::Look::Cross},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vx::platform::rtmp::test::ScriptedServer streaming;
        ASSERT_NE(streaming.listen(), 0);
        QString played;
        streaming.script = [&](vx::platform::rtmp::test::ServerPeer& peer, quint32 stream,
                               const vx::platform::rtmp::Command& command) {
            if (command.name != QLatin1String("play"))
                return false;
            played = command.args.value(0).toString();
            if (!c.streamThere) {
                peer.sendStatus(stream, QStringLiteral("error"), QStringLiteral("NetStream.Play.StreamNotFound"), played);
                return true;
            }
            peer.sendUserControl(vx::platform::rtmp::UserControlEvent::StreamBegin, stream);
            peer.sendStatus(stream, QStringLiteral("status"), QStringLiteral("NetStream.Play.Start"), played);
            peer.sendData(stream, QStringLiteral("onMetaData"),
                          {vx::platform::rtmp::object({{QStringLiteral("duration"), 2.0}})});
            for (const auto& t : tags)
                if (t.type != vx::platform::media::FlvTag::Script)
                    peer.sendMedia(stream, t.type, t.timestamp, t.payload);
            return true;
        };
        context->get<ShellSettings>().selfTestStreamHost = streaming.url(QString()).chopped(1);
        context->get<ShellSettings>().selfTestStreamAuth = QStringLiteral("token.of-the-stream");
        context->get<ShellSettings>().selfTestStreamAifp = QStringLiteral("1234567890123");

        BackDrop backDrop(shell(), edition());
        backDrop.initialize();
        backDrop.selfTestView()->setRpcUrl(server.amfUrl());
        backDrop.runSelfTestLink()->click();
        SelfTestView* view = backDrop.selfTestView();
        QPointer<SelfTest> test = view->currentTest();
        EXPECT_EQ(test->currentStage(), SelfTest::TESTING_BLAZEDS);
        EXPECT_EQ(test->channelId(), SelfTest::CHANNEL_ID);
        ASSERT_TRUE(spinUntil([&] { return view->blazeLook() == SelfTestView::Look::Tick; }, &clock));
        EXPECT_EQ(view->streamLook(), SelfTestView::Look::Busy);
        ASSERT_TRUE(spinUntil([&] { return view->streamLook() == c.streamLook; }, &clock));
        EXPECT_EQ(played, QStringLiteral("flash_video_test_new?auth=token.of-the-stream&aifp=1234567890123"));
        EXPECT_EQ(view->blazeLook(), SelfTestView::Look::Tick);
        if (c.streamThere)
            EXPECT_EQ(view->currentTest(), nullptr) << "a passed test ends";
        else
            EXPECT_EQ(view->currentTest(), test.data()) << "kept until a button is pressed";
        view->okButton()->click();
        EXPECT_EQ(view->currentTest(), nullptr);
        EXPECT_FALSE(backDrop.recentArea()->isHidden());
        EXPECT_TRUE(backDrop.selfTestGroup()->isHidden());
    }
}

// A failing server crosses the server row and leaves the stream row busy.
TEST_F(SelfTestFixture, FailingServerCrossesServerRow)
{
    ASSERT_TRUE(listening);
    server.setHttpFailure(503);
    SelfTestView view(shell());
    view.setRpcUrl(server.amfUrl());
    view.runTest();
    ASSERT_TRUE(spinUntil([&] { return view.blazeLook() == SelfTestView::Look::Cross; }, &clock));
    EXPECT_EQ(view.streamLook(), SelfTestView::Look::Busy);
    ASSERT_NE(view.currentTest(), nullptr) << "kept until a button is pressed";
    EXPECT_EQ(view.currentTest()->currentStage(), SelfTest::TEST_BLAZEDS_FAILED);
}

// Try again during a running check detaches the old test: its late answer changes nothing.
TEST_F(SelfTestFixture, TryAgainDetachesTheRunningTest)
{
    ASSERT_TRUE(listening);
    server.setAnswer(SelfTest::DESTINATION, QStringLiteral("checkVersion"), vx::platform::amf::Value(true));
    server.setDelay(SelfTest::DESTINATION, QStringLiteral("checkVersion"), 1000);
    SelfTestView view(shell());
    view.setRpcUrl(server.amfUrl());
    view.runTest();
    ASSERT_TRUE(spinUntil([&] { return server.openExchanges() == 1; }, &clock)); // the check waits on the server
    QPointer<SelfTest> old = view.currentTest();
    EXPECT_EQ(view.blazeLook(), SelfTestView::Look::Busy);
    server.setHttpFailure(503);
    view.tryAgainButton()->click();
    EXPECT_NE(view.currentTest(), old.data());
    EXPECT_EQ(view.blazeLook(), SelfTestView::Look::Busy);
    ASSERT_TRUE(spinUntil([&] { return view.blazeLook() == SelfTestView::Look::Cross; }, &clock));
    clock.advance(1000);
    // The old check's answer has gone out and whatever it reached has handled it.
    ASSERT_TRUE(spinUntil([&] { return server.openExchanges() == 0 && vx::platform::remoting::test::networkIdle(); }, &clock));
    EXPECT_EQ(view.blazeLook(), SelfTestView::Look::Cross) << "the old test's answer is ignored";
}

// An unknown stage is refused and the stage stays; a secure address gets the secure channel.
TEST(SelfTest, StagesAndChannels)
{
    const auto shell = ShellSettings::fromEnvironment();
    SelfTest secure(QStringLiteral("https://127.0.0.1:9/messagebroker/amf"), shell);
    EXPECT_EQ(secure.channelId(), SelfTest::SECURE_CHANNEL_ID);
    EXPECT_EQ(secure.currentStage(), SelfTest::IDLE);
    EXPECT_THROW(secure.setCurrentStage(QStringLiteral("bogus")), std::invalid_argument);
    EXPECT_EQ(secure.currentStage(), SelfTest::IDLE);
    QStringList heard;
    secure.addEventListener(SelfTest::TEST_COMPLETE, nullptr, [&](vx::platform::ui::Event& e) { heard << e.type(); });
    secure.setCurrentStage(SelfTest::TEST_COMPLETE);
    EXPECT_EQ(heard, QStringList({SelfTest::TEST_COMPLETE}));
    EXPECT_EQ(SelfTest::stages().size(), 9);
    EXPECT_EQ(QSet<QString>(SelfTest::stages().begin(), SelfTest::stages().end()).size(), 9);
}

// The self-test's status picture files render and draw something.
TEST(ShellIconFiles, EveryFileRenders)
{
    EXPECT_EQ(vx::test::renderEveryIconIn(QStringLiteral(":/assets/mobile/infra/view")), 4);
}
