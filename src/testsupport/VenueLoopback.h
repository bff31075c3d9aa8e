// The client opened on the sample event against the sample server over
// loopback, on the virtual clock: the fixture of the venue locations'
// end-to-end tests. Tests that include it link the application frame and
// the sample server, and name VX_SAMPLES_DIR.
#pragma once

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/features/PromotionAttendeeNotificationNames.h"
#include "attendee/infra/view/MobileLocationChangedPayload.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/BaseRemoteProxy.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/infra/LaunchLink.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellScreens.h"
#include "mobile/infra/ShellSettings.h"
#include "mobile/infra/StorageManager.h"
#include "platform/amf/Value.h"
#include "platform/remoting/RemotingTestSupport.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/PopupManager.h"
#include "platform/ui/StageHost.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "SampleServer.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"
#include "testsupport/Tap.h"
#include "testsupport/TestContext.h"
#include "testsupport/ScopedDevice.h"

#include <QCoreApplication>
#include <QListView>
#include <QMouseEvent>
#include <QDir>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vx::test {

class VenueLoopback : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    using Names = attendee::AttendeeNotificationNames;

    static void SetUpTestSuite()
    {
        shared = std::make_unique<sampleserver::SampleServer>();
        if (shared->listen())
            shared->loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"));
    }
    static void TearDownTestSuite() { shared.reset(); }

    void SetUp() override
    {
        ASSERT_NE(server.port(), 0);
        ASSERT_FALSE(server.eventKeys().isEmpty());
        // A test may have scripted an answer: the event's own answers come back.
        server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"));
        server.clearLog();
        // What is live now is not part of the locations: nothing is.
        server.setAnswer(QStringLiteral("ExhibitionServiceInterface"), QStringLiteral("getLiveLocations"),
                         platform::amf::Value(std::make_shared<flashproxy::exhibition::LiveLocationsListFDTO>()));
        platform::runtime::StorageDirectory::setOverride(storage.path());
        platform::ui::Effect::setZeroDuration(true);
        access().useContext(context.shared());
        access().reset();
        context->get<mobile::ShellScreens>().setBusyIndicator({});
        mobile::DeviceFacts::setIsPhone(false);
        context->get<mobile::ShellSettings>().webHost = server.baseUrl();
        registerFeatures(*context);
    }

    // The features the fixture's client is built with, registered into the
    // test's own context as the client registers its built features.
    virtual void registerFeatures(platform::mvc::ClientContext&) {}

    void TearDown() override
    {
        application.reset();
        infra::ApplicationFacade::getInstance()->resetFacade();
        platform::ui::Effect::finishAll();
        platform::ui::Effect::setZeroDuration(false);
        infra::PopupCommand::setPopupHost(nullptr);
        access().reset();
        platform::runtime::StorageDirectory::setOverride({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The shared channel's flush was scheduled on this test's clock, which
        // goes with the test: a channel kept would wait for it for good.
        infra::BaseRemoteProxy::resetChannelSet();
    }

    static mobile::MobileAccessLayer& access() { return mobile::MobileAccessLayer::manager(); }
    static std::shared_ptr<infra::ApplicationFacade> facade() { return infra::ApplicationFacade::getInstance(); }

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

    // Runs events until done; time moves a frame whenever nothing is on its
    // way (calls, pictures, template files): on a loaded machine the work
    // takes longer, not the virtual time it is given.
    bool pump(const std::function<bool()>& done)
    {
        return spinUntil(
            [&] {
                if (platform::remoting::test::networkIdle() && !platform::ui::ImageLoader::shared().loading()
                    && picturesAnswered())
                    clock.advance(mobile::MobileAttendee::FRAME_MS);
                return done();
            },
            &clock, false);
    }

    // Every picture asked for over the network has its answer.
    static bool picturesAnswered() { return vx::test::allAnswered(*platform::ui::ImageLoader::shared().network()); }

    QStringList operations() const
    {
        QStringList out;
        for (const auto& m : server.messages())
            if (!m.operation.isEmpty())
                out << m.operation;
        return out;
    }
    QList<sampleserver::LoggedMessage> callsTo(const QString& operation) const
    {
        QList<sampleserver::LoggedMessage> out;
        for (const auto& m : server.messages())
            if (m.operation == operation)
                out << m;
        return out;
    }

    std::shared_ptr<infra::MainApplicationProxyInterface> main() const
    {
        return facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
            infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    }
    QString currentLocation() const
    {
        const auto m = main();
        return m ? m->locationPK() : QString();
    }
    // Makes the location given the main proxy's pending one, once, as the
    // navigation tells the promotion of the design's answer: after the design
    // answered and before the location's module is made. True once it has.
    std::shared_ptr<bool> replacePendingOnceTheDesignAnswers(std::shared_ptr<infra::ChangeLocationPayload> other)
    {
        auto replaced = std::make_shared<bool>(false);
        const auto replace = [this, replaced, other] {
            if (!std::exchange(*replaced, true))
                main()->setPendingChangeLocation(other);
        };
        facade()->registerObserver(attendee::PromotionAttendeeNotificationNames::SHOW_PROMOTION, this, replace);
        facade()->registerObserver(attendee::PromotionAttendeeNotificationNames::HIDE_PROMOTION, this, replace);
        return replaced;
    }

    // The mediator registered under the name and the session's key.
    template <typename M>
    std::shared_ptr<M> mediatorNamed(const QString& name) const
    {
        const auto vars = infra::sessionVariables(*facade());
        return vars ? std::dynamic_pointer_cast<M>(facade()->retrieveMediator(name + vars->globalPK())) : nullptr;
    }

    // Opens the client on the sample event, as a tablet or a phone, and
    // waits until the first location is current.
    // The client as it runs on a desktop: its stage drawn scaled in a
    // window half its size, shown and given the keyboard.
    std::unique_ptr<platform::ui::StageHost> showOnDesktop()
    {
        auto host = std::make_unique<platform::ui::StageHost>(application.get(), application->size());
        host->window()->resize(application->size() / 2);
        host->window()->show();
        host->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(host->window()));
        return host;
    }

    void open(bool phone = false)
    {
        mobile::DeviceFacts::setIsPhone(phone);
        // The attendee has started the client before. A first start's help
        // covers the screen until tapped away, and comes once its picture
        // is read on another thread: a test pressing the venue would race
        // it. The help has tests of its own.
        mobile::StorageManager::getInstance(*context).applicationData().isFirstLaunch = false;
        application = std::make_unique<mobile::MobileAttendee>(context.shared());
        application->resize(phone ? QSize(405, 720) : QSize(1280, 800));
        application->listenTo(events);
        events.post(platform::runtime::LaunchEvent{{launchLink()}});
        application->show();
        ASSERT_TRUE(pump([&] { return access().appRunning(); }));
        facade()->registerObserver(Names::LOCATION_CHANGED, this,
                                   [this](const std::shared_ptr<attendee::MobileLocationChangedPayload>& payload) {
                                       changed << payload;
                                   });
        ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1"); }))
            << qPrintable(operations().join(QLatin1Char(' ')));
    }

    void go(const QString& locationPK, const QString& type, double nodeId)
    {
        facade()->sendNotification(Names::CHANGE_LOCATION,
                                   std::make_shared<infra::ChangeLocationPayload>(locationPK, type, nodeId));
    }

    // The server refuses the location service's operation as not allowed.
    void refuse(const QString& operation)
    {
        server.setFault(QStringLiteral("LocationServiceInterface"), operation,
                        sampleserver::ServerFault::exception(
                            QStringLiteral("AccessNotAllowedException"), QStringLiteral("not allowed"),
                            platform::amf::Value(std::make_shared<flashproxy::AccessNotAllowedException>())));
    }

    // Presses the control as the attendee does: a click at its centre on the
    // client's window, taken by whatever the window shows there, which must
    // be the control or a part of it (nothing covers it).
    ::testing::AssertionResult press(QWidget* control) const { return clickAt(control, true); }
    // A click at the control's centre, taken by whatever is shown there now
    // (a veil over the control takes it): a second press of an impatient
    // attendee.
    ::testing::AssertionResult pressAgain(QWidget* control) const { return clickAt(control, false); }
    // Presses a point of a control (its centre unless told) as a person
    // does, once the busy veil is gone: the press goes to whatever the
    // control's window shows there and climbs from it as any press does.
    // Answers the widget that got it.
    QWidget* tap(QWidget* control, std::optional<QPoint> local = std::nullopt)
    {
        if (!control)
            return nullptr;
        pump([] { return platform::runtime::BusyIndicator::instance().busyCount() == 0; });
        return vx::test::tap(control, local);
    }

    // Types the text as a person does: each key pressed and released on the
    // client's window, which hands it to whatever holds the keyboard focus
    // there, and time moving on by the pace between keys; the first key
    // goes at once.
    void typeAtPace(const QString& text, int msPerKey)
    {
        QWindow* window = application ? application->windowHandle() : nullptr;
        ASSERT_TRUE(window) << "the client's window is shown";
        bool first = true;
        for (const QChar c : text) {
            if (!std::exchange(first, false)) {
                clock.advance(msPerKey);
                QCoreApplication::processEvents();
            }
            QTest::keyClick(window, c.toLatin1());
        }
        QCoreApplication::processEvents();
    }

    // The client at the size of the tablet's stage, where it shows all of
    // a location as the desktop window does.
    void onTheStage() { application->resize(TABLET_STAGE); }
    static constexpr QSize TABLET_STAGE{2560, 1600};

    // The widget that the control's window has under the control's centre,
    // when a press there reaches the control: the control, a part of it, or
    // what holds it when the control (or a group between) lets presses
    // through, as list rows do for their list; else none.
    static QWidget* underCentre(QWidget* control)
    {
        if (!control || !control->isVisible())
            return nullptr;
        QWidget* top = control->window();
        QWidget* hit = top->childAt(control->mapTo(top, control->rect().center()));
        if (!hit)
            return nullptr;
        if (hit == control || control->isAncestorOf(hit))
            return hit;
        if (!hit->isAncestorOf(control))
            return nullptr;
        for (QWidget* w = control; w != hit; w = w->parentWidget())
            if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
                return hit;
        return nullptr;
    }
    static bool reachable(QWidget* control) { return underCentre(control) != nullptr; }

    // A view at its own size: the frame shows only the part that fits its window.
    static void shoot(QWidget* view, const QString& name)
    {
        platform::ui::Effect::finishAll();
        view->grab().save(QDir(galleryDirectory()).filePath(name));
    }

    ::testing::AssertionResult clickAt(QWidget* control, bool onlyThere) const
    {
        QWidget* window = application.get();
        if (!control || !window || !window->isAncestorOf(control) || !control->isVisible())
            return ::testing::AssertionFailure() << "the control is not shown on the client's window";
        const QPoint at = control->mapTo(window, control->rect().center());
        QWidget* hit = window->childAt(at);
        if (onlyThere && !underCentre(control)) {
            QString path;
            for (QWidget* w = hit; w && w != window; w = w->parentWidget())
                path += QStringLiteral(" < %1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
            return ::testing::AssertionFailure() << "a click at " << at.x() << "," << at.y() << " reaches"
                                                 << qPrintable(path) << ", not the " << control->metaObject()->className();
        }
        if (!hit)
            hit = window;
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit == window ? at : hit->mapFrom(window, at));
        return ::testing::AssertionSuccess();
    }

    vx::test::ScopedVirtualClock clock;
    platform::runtime::RecordingOutsideBrowser browser;
    platform::runtime::ScopedOutsideBrowser scopedBrowser{browser};
    platform::runtime::LaunchEvents events{QStringLiteral("vx-attendee-test-unused")};
    QTemporaryDir storage;
    static inline std::unique_ptr<sampleserver::SampleServer> shared;
    sampleserver::SampleServer& server = *shared;
    vx::testsupport::TestContext context;
    std::unique_ptr<mobile::MobileAttendee> application;
    QList<std::shared_ptr<attendee::MobileLocationChangedPayload>> changed;
};

} // namespace vx::test
