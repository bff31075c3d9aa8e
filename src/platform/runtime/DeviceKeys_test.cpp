#include "platform/runtime/DeviceKeys.h"

#include <QResizeEvent>
#include <QSignalSpy>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace vx::platform::runtime {
namespace {

class DeviceKeysTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        BackKey::instance().clearHandler();
        BackKey::instance().setEscapeIsBack(false);
        OrientationWatch::instance().reset();
    }
};

// Qt's back key always, Escape only on a desktop; a handler that takes the
// key stops it, one that declines lets it through; none is called once its
// owner has gone.
TEST_F(DeviceKeysTest, BackKeyReachesTheHandler)
{
    struct Case {
        int key;
        bool escapeIsBack;
        bool taken;
        int calls;
    } cases[] = {
        {Qt::Key_Back, false, true, 1},
        {Qt::Key_Escape, false, false, 0},
        {Qt::Key_Escape, true, true, 1},
        {Qt::Key_A, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QObject owner;
        int calls = 0;
        BackKey::instance().setEscapeIsBack(c.escapeIsBack);
        BackKey::instance().setHandler([&] { ++calls; return true; }, &owner);
        EXPECT_EQ(BackKey::instance().handleKey(c.key), c.taken);
        EXPECT_EQ(calls, c.calls);
    }
    int declined = 0;
    {
        QObject owner;
        BackKey::instance().setHandler([&] { ++declined; return false; }, &owner);
        EXPECT_FALSE(BackKey::instance().handleKey(Qt::Key_Back));
    }
    EXPECT_FALSE(BackKey::instance().handleKey(Qt::Key_Back)) << "the owner has gone";
    EXPECT_EQ(declined, 1);
}

// The orientation follows the aspect; a lock is recorded and reported over
// the aspect until it is lifted; only changes of the reported one are told.
TEST_F(DeviceKeysTest, OrientationFollowsTheAspectUnlessLocked)
{
    auto& watch = OrientationWatch::instance();
    QSignalSpy changes(&watch, &OrientationWatch::orientationChanged);
    QObject window;
    watch.watch(&window);
    QResizeEvent wide(QSize(1280, 720), QSize(720, 1280));
    QCoreApplication::sendEvent(&window, &wide);
    EXPECT_EQ(watch.orientation(), Orientation::Landscape);
    watch.lockTo(Orientation::Portrait);
    EXPECT_EQ(watch.lock(), Orientation::Portrait);
    EXPECT_EQ(watch.orientation(), Orientation::Portrait);
    EXPECT_EQ(watch.aspectOrientation(), Orientation::Landscape);
    watch.setSize(QSize(1300, 700));
    EXPECT_EQ(watch.orientation(), Orientation::Portrait) << "locked";
    watch.unlock();
    EXPECT_EQ(watch.orientation(), Orientation::Landscape);
    watch.setSize(QSize(500, 500));
    EXPECT_EQ(watch.orientation(), Orientation::Portrait) << "a square is portrait";
    EXPECT_EQ(changes.count(), 4);
}

} // namespace
} // namespace vx::platform::runtime
