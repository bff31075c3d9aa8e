#include "platform/runtime/ProtectedStore.h"

#include "platform/runtime/VirtualClock.h"

#include <gtest/gtest.h>

namespace vx::platform::runtime {
namespace {

// A deferred read answers with what was kept when it was asked, on the next
// frame, and a removed record reads as none.
TEST(ProtectedStore, MemoryFormAnswersOnTheNextFrameWhenDeferred)
{
    VirtualClock clock;
    ScopedScheduler installed(clock);
    MemoryProtectedStore store(true);
    store.write(QStringLiteral("a"), QStringLiteral("secret"));
    std::optional<QString> answer;
    bool answered = false;
    store.read(QStringLiteral("a"), [&](std::optional<QString> v) {
        answered = true;
        answer = v;
    });
    EXPECT_FALSE(answered);
    clock.runPending();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answer, QStringLiteral("secret"));

    store.remove(QStringLiteral("a"));
    store.read(QStringLiteral("a"), [&](std::optional<QString> v) { answer = v; });
    clock.runPending();
    EXPECT_FALSE(answer.has_value());
}

TEST(ProtectedStore, InstanceIsTheInstalledStoreAndFallsBackToMemory)
{
    auto store = std::make_shared<MemoryProtectedStore>();
    ProtectedStore::setInstance(store);
    EXPECT_EQ(&ProtectedStore::instance(), store.get());
    ProtectedStore::setInstance(nullptr);
    EXPECT_NE(&ProtectedStore::instance(), store.get());
}

} // namespace
} // namespace vx::platform::runtime
