#include "platform/store/ProtectedStore.h"

#include "platform/logging/Log.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

namespace vx::platform::runtime {
namespace {

// A deferred read answers with what was kept when it was asked, on the next
// frame, and a removed record reads as none.
TEST(ProtectedStore, MemoryFormAnswersOnTheNextFrameWhenDeferred)
{
    vx::test::ScopedVirtualClock clock;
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

// A keychain where none answers: every record is refused, every read finds
// none, each on the next frame.
class UnansweredKeychain : public ProtectedStore {
public:
    void read(const QString&, std::function<void(std::optional<QString>)> done) override
    {
        scheduler().callLater([done = std::move(done)] { done(std::nullopt); });
    }
    void write(const QString&, const QString&, std::function<void(bool kept)> done) override
    {
        scheduler().callLater([done = std::move(done)] {
            if (done)
                done(false);
        });
    }
    void remove(const QString&) override {}
};

struct Warnings : logging::LogTarget {
    void logEvent(const logging::LogEvent& event) override
    {
        if (event.level == logging::LogLevel::Warn)
            lines << event.message;
    }
    QStringList lines;
};

// Without a keychain a record lasts for the session: it is read back, a
// warning names it (never its value) as not remembered, and removing it
// ends it. With a keychain that keeps it nothing is said.
TEST(ProtectedStore, SessionFormKeepsWhatNoKeychainKeeps)
{
    vx::test::ScopedVirtualClock clock;
    auto warnings = std::make_shared<Warnings>();
    logging::Log::addTarget(warnings);
    struct Case {
        const char* kind;
        std::shared_ptr<ProtectedStore> lasting;
        int warned;
    };
    const Case cases[] = {{"no keychain answers", std::make_shared<UnansweredKeychain>(), 1},
                          {"no keychain at all", nullptr, 1},
                          {"a keychain keeps it", std::make_shared<MemoryProtectedStore>(true), 0}};
    for (const Case& c : cases) {
        warnings->lines.clear();
        SessionProtectedStore store(c.lasting);
        std::optional<bool> kept;
        store.write(QStringLiteral("token_a"), QStringLiteral("secret-value"), [&](bool k) { kept = k; });
        clock.runPending();
        EXPECT_EQ(kept, c.warned == 0) << c.kind;
        std::optional<QString> answer;
        store.read(QStringLiteral("token_a"), [&](std::optional<QString> v) { answer = v; });
        clock.runPending();
        EXPECT_EQ(answer, QStringLiteral("secret-value")) << c.kind;
        ASSERT_EQ(warnings->lines.size(), c.warned) << c.kind;
        for (const QString& line : warnings->lines) {
            EXPECT_TRUE(line.contains(QStringLiteral("token_a")) && line.contains(QStringLiteral("not be remembered")))
                << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("secret-value")));
        }
        store.remove(QStringLiteral("token_a"));
        answer = QStringLiteral("left");
        store.read(QStringLiteral("token_a"), [&](std::optional<QString> v) { answer = v; });
        clock.runPending();
        EXPECT_FALSE(answer.has_value()) << c.kind;
    }
    logging::Log::removeTarget(warnings);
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
