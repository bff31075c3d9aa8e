// Shared by the end-to-end tests of the features: the stub test's facade
// and sample server with the sample event loaded, the virtual clock, and a
// tablet-like frame that hosts popups. The test target defines
// VX_SAMPLES_DIR.
#pragma once

#include "proxy/flashproxy/services/StubTestSupport.h"

#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"

namespace vx::test {

class SampleEventTest : public flashproxy::test::StubTest {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    void SetUp() override
    {
        StubTest::SetUp();
        if (HasFatalFailure())
            return;
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
    }
    void TearDown() override
    {
        StubTest::TearDown();
        infra::PopupCommand::setPopupHost(nullptr);
    }
    // Popups open in the frame, as on a tablet.
    void hostPopups(QSize size)
    {
        platform::runtime::RunningDevice::setIsPhone(false);
        frame.resize(size);
        frame.show();
        infra::PopupCommand::setPopupHost(&frame);
        std::make_shared<infra::test::TestPopupCommand>()->registerCommands();
    }
    // Runs what is due at the next frames.
    void frames()
    {
        for (int i = 0; i < 3; ++i)
            clock.runPending();
    }
    // Until every call so far has its answer, then the frames after it.
    void settle()
    {
        EXPECT_TRUE(flashproxy::test::pumpOn(clock, [&] { return !busyShown && platform::remoting::test::networkIdle(); }));
        frames();
    }

    vx::test::ScopedVirtualClock clock;
    QWidget frame;
};

} // namespace vx::test
