// The client opened on the sample event against the sample server over
// loopback, on the virtual clock: the fixture of the venue locations'
// end-to-end tests. Tests that include it link the application frame and
// the sample server, and name VX_SAMPLES_DIR.
#pragma once

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/MobileLocationChangedPayload.h"
#include "common/helpScreen/HelpScreenConstants.h"
#include "common/helpScreen/view/components/HelpScreenView.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/infra/LaunchLink.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellSettings.h"
#include "platform/amf/Value.h"
#include "platform/remoting/RemotingTestSupport.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/runtime/VirtualClock.h"
#include "platform/ui/Effect.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "SampleServer.h"
#include "testsupport/Gallery.h"
#include "testsupport/SpinUntil.h"

#include <QCoreApplication>
#include <QListView>
#include <QMouseEvent>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vx::test {

class VenueLoopback : public ::testing::Test {
protected:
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
        access().reset();
        mobile::ShellScreens::current().setBusyIndicator({});
        mobile::DeviceFacts::setIsPhone(false);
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
        platform::runtime::StorageDirectory::setOverride({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

    // Runs events until done; time moves a frame whenever no request is on its way.
    bool pump(const std::function<bool()>& done)
    {
        return spinUntil(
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

    // The mediator registered under the name and the session's key.
    template <typename M>
    std::shared_ptr<M> mediatorNamed(const QString& name) const
    {
        const auto vars = infra::sessionVariables(*facade());
        return vars ? std::dynamic_pointer_cast<M>(facade()->retrieveMediator(name + vars->globalPK())) : nullptr;
    }

    // Opens the client on the sample event, as a tablet or a phone, and
    // waits until the first location is current.
    void open(bool phone = false)
    {
        mobile::DeviceFacts::setIsPhone(phone);
        application = std::make_unique<mobile::MobileAttendee>();
        application->resize(phone ? QSize(405, 720) : QSize(1280, 800));
        application->listenTo(events);
        events.post(platform::runtime::LaunchEvent{{launchLink()}});
        application->show();
        ASSERT_TRUE(pump([&] { return access().appRunning(); }));
        facade()->registerObserver(Names::LOCATION_CHANGED, this, [this](const platform::mvc::Notification& n) {
            changed << (n.hasBody() ? n.bodyAs<std::shared_ptr<attendee::MobileLocationChangedPayload>>() : nullptr);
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
    // Presses and releases the left button at the control's centre, as a
    // finger would: on the widget that its window has there.
    static void clickAt(QWidget* control)
    {
        QWidget* hit = underCentre(control);
        ASSERT_TRUE(hit) << "a press at the control's centre reaches "
                         << [&]() -> std::string {
                                if (!control || !control->isVisible())
                                    return "no control in sight";
                                QWidget* top = control->window();
                                QWidget* other = top->childAt(control->mapTo(top, control->rect().center()));
                                return other ? other->metaObject()->className() : "nothing";
                            }();
        const QPointF local = hit->mapFrom(control->window(), control->mapTo(control->window(), control->rect().center()));
        const QPointF global = hit->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hit, &press);
        QCoreApplication::sendEvent(hit, &release);
    }

    // The first start shows the attendee guide over the frame: a tap on it
    // puts it away.
    void putAwayGuide()
    {
        auto* guide = application->findChild<common::helpScreen::HelpScreenView*>();
        if (!guide || guide->currentState() != common::helpScreen::HelpScreenConstants::DISPLAYED_STATE)
            return;
        clickAt(guide->pagedList()->view()->viewport());
        ASSERT_TRUE(pump([&] { return guide->currentState() == common::helpScreen::HelpScreenConstants::HIDDEN_STATE; }));
    }

    // A view at its own size: the frame shows only the part that fits its window.
    static void shoot(QWidget* view, const QString& name)
    {
        platform::ui::Effect::finishAll();
        view->grab().save(QDir(galleryDirectory()).filePath(name));
    }

    platform::runtime::VirtualClock clock;
    platform::runtime::ScopedScheduler scoped{clock};
    platform::runtime::RecordingOutsideBrowser browser;
    platform::runtime::ScopedOutsideBrowser scopedBrowser{browser};
    platform::runtime::LaunchEvents events{QStringLiteral("vx-attendee-test-unused")};
    QTemporaryDir storage;
    static inline std::unique_ptr<sampleserver::SampleServer> shared;
    sampleserver::SampleServer& server = *shared;
    mobile::ShellSettings savedSettings = mobile::ShellSettings::current();
    std::unique_ptr<mobile::MobileAttendee> application;
    QList<std::shared_ptr<attendee::MobileLocationChangedPayload>> changed;
};

} // namespace vx::test
