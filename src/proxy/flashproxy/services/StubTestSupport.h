// Shared by the stub tests: a fresh facade, access layer, channel set and
// sample server per test, with the notifications and log lines recorded.
#pragma once

#include "SampleServer.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/proxies/BaseRemoteProxy.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/logging/Log.h"
#include "platform/remoting/RemotingTestSupport.h"
#include "platform/runtime/VirtualClock.h"
#include "proxy/flashproxy/infra/RecordRegistration.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/ScopedDevice.h"

#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

#include <functional>

namespace vx::flashproxy::test {

namespace amf = ::vx::platform::amf;
namespace logging = ::vx::platform::logging;
using platform::mvc::Notification;

struct LogCapture : logging::LogTarget {
    QList<logging::LogEvent> events;
    void logEvent(const logging::LogEvent& event) override { events.append(event); }

    int count(logging::LogLevel level, const QString& text) const
    {
        int n = 0;
        for (const auto& e : events) {
            if (e.level == level && e.message.contains(text))
                ++n;
        }
        return n;
    }
};

// The session variables that the pushed-message queue reads: the server's addresses.
inline void registerQueueSession(infra::ApplicationFacade& facade, const sampleserver::SampleServer& server)
{
    infra::SessionRecord session;
    session.insert(QStringLiteral("rpcURL"), server.amfUrl());
    session.insert(QStringLiteral("pollingURL"), server.pollingUrl());
    session.insert(QStringLiteral("pollingInterval"), 1000.0);
    facade.registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
}

// Runs the event loop until the condition holds; whenever no request is on its way, the
// virtual clock moves on a small step (the queue polls on it).
inline bool pumpOn(platform::runtime::VirtualClock& clock, const std::function<bool()>& done, int stepMs = 10)
{
    return vx::test::spinUntil(
        [&] {
            if (done())
                return true;
            if (platform::remoting::test::networkIdle())
                clock.advance(stepMs);
            return false;
        },
        &clock, false);
}

class StubTest : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    void SetUp() override
    {
        registerAllRecords();
        platform::remoting::test::resetClientState();
        ASSERT_TRUE(server.listen());
        facade = infra::ApplicationFacade::getInstance();
        // The shell's facts live in the context the test's facade points at.
        auto& access = mobile::MobileAccessLayer::manager();
        access.useContext(facade->sharedContext());
        access.reset();
        access.rpcUrl() = server.amfUrl();
        facade->context().get<mobile::ShellScreens>().setBusyIndicator(
            [this](bool shown) { busyShown = shown; });
        infra::BaseRemoteProxy::resetChannelSet();
        infra::BaseRemoteProxy::displayBusyCursorOnRemoteCalls = true;
        logs = std::make_shared<LogCapture>();
        logging::Log::addTarget(logs);
    }

    void TearDown() override
    {
        if (HasFailure() && qEnvironmentVariableIsSet("VX_TEST_LOGS")) {
            for (const auto& e : logs->events)
                qInfo("%s %s: %s", qPrintable(logging::levelName(e.level)), qPrintable(e.category), qPrintable(e.message));
        }
        logging::Log::removeTarget(logs);
        facade->resetFacade();
        infra::BaseRemoteProxy::resetChannelSet();
        infra::BaseRemoteProxy::setAlertBox(nullptr);
        mobile::MobileAccessLayer::manager().reset();
    }

    // Records every notification of these names, in order.
    void observe(const QStringList& names)
    {
        for (const QString& name : names)
            facade->registerObserver(name, this, [this](const Notification& n) { notifications.append(n); });
    }
    // Records the bodies of a typed message, in order, by its body type.
    template <typename Body>
    void hear(const platform::mvc::Message<Body>& message, QList<Body>& into)
    {
        facade->registerObserver(message, this, [&into](const Body& body) { into << body; });
    }
    QStringList notificationNames() const
    {
        QStringList names;
        for (const auto& n : notifications)
            names << n.getName();
        return names;
    }

    // The remote calls of an operation that reached the server.
    int callsOf(const QString& operation) const
    {
        int n = 0;
        for (const auto& m : server.messages()) {
            if (m.operation == operation)
                ++n;
        }
        return n;
    }

    sampleserver::SampleServer server;
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<LogCapture> logs;
    QList<Notification> notifications;
    bool busyShown = false;
};

// A stub test whose timers run on virtual time, moved on by pump() while
// nothing is on its way.
class ClockedStubTest : public StubTest {
protected:
    bool pump(const std::function<bool()>& done, int stepMs = 10) { return pumpOn(clock, done, stepMs); }

    vx::test::ScopedVirtualClock clock;
};

} // namespace vx::flashproxy::test
