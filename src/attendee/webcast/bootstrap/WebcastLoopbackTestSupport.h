// Shared by the webcast core's loopback tests: the sample event served on
// loopback, a tablet, the pushed-message queue and the virtual clock.
#pragma once

#include "proxy/flashproxy/services/StubTestSupport.h"

#include "common/infra/model/proxies/MessagesQueueProxy.h"
#include "platform/runtime/RunningDevice.h"
#include "testsupport/ScopedDevice.h"

namespace vx::attendee::webcast::test {

class WebcastLoopbackTest : public flashproxy::test::ClockedStubTest {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    explicit WebcastLoopbackTest(QString queueName) : _queueName(std::move(queueName)) {}

    void SetUp() override
    {
        StubTest::SetUp();
        if (HasFatalFailure()) return;
        platform::runtime::RunningDevice::setIsPhone(false);
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        flashproxy::test::registerQueueSession(*facade, server);
        queue = std::make_shared<infra::MessagesQueueProxy>(_queueName);
        facade->registerProxy(queue);
    }
    void TearDown() override
    {
        queue.reset();
        StubTest::TearDown();
    }

    void switchQueueOn()
    {
        queue->switchOn();
        ASSERT_TRUE(pump([&] { return server.subscriptionCount(_queueName) == 1; }));
    }

    std::shared_ptr<infra::MessagesQueueProxy> queue;

private:
    QString _queueName;
};

} // namespace vx::attendee::webcast::test
