// The player on a multicast source: a scripted peer group on connections to
// the scripted RTMP server, on the virtual clock.
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/MulticastBroadcastingEvent.h"
#include "player/Events/VideoEvents.h"
#include "player/OSMFPlayer.h"
#include "player/multicast/MulticastNetLoaderExtended.h"
#include "player/multicast/PeerGroup.h"

#include "platform/media/AudioOutput.h"
#include "platform/media/MediaPlayer.h"
#include "platform/rtmp/Command.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTcpServer>

namespace vx::player {
namespace {

using platform::rtmp::test::ScriptedServer;
using vx::test::spinUntil;

class ScriptedGroup : public PeerGroup {
public:
    double members = 0;
    double neighbours = 0;
    std::optional<MulticastStreamInfo> info;
    QString groupSpec;

    double estimatedMemberCount() const override { return members; }
    double neighborCount() const override { return neighbours; }
    std::optional<MulticastStreamInfo> streamInfo() const override { return info; }
    void report(const char* code) { emit netStatus(QString::fromLatin1(code)); }
};

class ScriptedGroups : public PeerGroupProvider {
public:
    std::unique_ptr<PeerGroup> join(platform::rtmp::NetConnection&, const QString& groupSpec) override
    {
        auto group = std::make_unique<ScriptedGroup>();
        group->groupSpec = groupSpec;
        joined.append(group.get());
        return group;
    }
    ScriptedGroup* last() const { return joined.isEmpty() ? nullptr : joined.back().data(); }
    QList<QPointer<ScriptedGroup>> joined;
};

struct MulticastFixture : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<ScriptedGroups> scripted = std::make_shared<ScriptedGroups>();
    ScriptedGroups& groups = *scripted;
    ScriptedServer server;
    std::unique_ptr<OSMFPlayer> player;
    QStringList events;
    QList<MulticastBroadcastingEvent> collected;

    void SetUp() override
    {
        ASSERT_NE(server.listen(), 0);
        player = std::make_unique<OSMFPlayer>();
        player->setPeerGroupProvider(scripted);
        player->mediaPlayer()->setAudioOutput(std::make_unique<platform::media::SilentAudioOutput>());
        for (const char* t : {VideoEvents::RECONNECTING, VideoEvents::STREAM_CREATED, MulticastBroadcastingEvent::P2P_REJECTED}) {
            const QString type = QString::fromLatin1(t);
            player->addEventListener(type, nullptr, [this, type](platform::ui::Event&) { events << type; });
        }
        player->addEventListener(QString::fromLatin1(MulticastBroadcastingEvent::DATA_COLLECTED), nullptr,
                                 [this](platform::ui::Event& e) { collected.append(static_cast<MulticastBroadcastingEvent&>(e).clone()); });
    }
    void TearDown() override { player.reset(); }

    // The addresses the player connected to, in order (tcUrl of each connect).
    QStringList connections() const
    {
        QStringList out;
        for (const auto& peer : server.peers())
            for (const auto& h : peer->heard)
                if (h.command.name == QLatin1String("connect"))
                    out << h.command.commandObject.object()->member(QStringLiteral("tcUrl")).toString();
        return out;
    }
    void start(const QStringList& apps, std::optional<QString> token = QStringLiteral("tok"))
    {
        QStringList servers;
        for (const QString& app : apps)
            servers << server.url(app);
        player->setMulticastInfo(servers, QStringLiteral("G:group"), QStringLiteral("stream1"), QStringLiteral("rtmp://x/live/s"), token);
    }
    // Waits for the n-th group to be joined (after its connection succeeded).
    ScriptedGroup* joined(qsizetype n)
    {
        return spinUntil([&] { return groups.joined.size() >= n; }, &clock) ? groups.joined[n - 1].data() : nullptr;
    }
};

// Each server in turn, the token on every connection; with the group
// joined a closed connection moves to the next server at once, and past the
// last one the index goes back to 0 and nothing is started.
TEST_F(MulticastFixture, ClosedConnectionsRotateThroughTheServers)
{
    start({"a", "b", "c"});
    ScriptedGroup* group = joined(1);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->groupSpec, "G:group");
    group->report(PeerGroup::CONNECT_SUCCESS);
    EXPECT_TRUE(player->isNetworkOK());
    EXPECT_EQ(player->mediaElement()->loadState(), platform::media::LoadState::Ready);
    ASSERT_TRUE(spinUntil([&] { return server.peer()->find(QStringLiteral("play")); }, &clock));
    EXPECT_EQ(server.peer()->find(QStringLiteral("play"))->command.args.value(0).toString(), "stream1");

    for (int closed = 1; closed <= 2; ++closed) {
        server.peer()->drop();
        ScriptedGroup* next = joined(closed + 1);
        ASSERT_TRUE(next) << "after close " << closed;
        next->report(PeerGroup::CONNECT_SUCCESS);
        EXPECT_EQ(player->multicastInfo()->currentServerIndex, closed);
    }
    const qsizetype before = server.peers().size();
    server.peer()->drop();
    ASSERT_TRUE(spinUntil([&] { return player->multicastInfo()->currentServerIndex == 0; }, &clock));
    clock.advance(1000);
    EXPECT_EQ(server.peers().size(), before) << "no new connection at the loop's end";
    EXPECT_EQ(connections(), QStringList({server.url("a") + "?auth=tok", server.url("b") + "?auth=tok", server.url("c") + "?auth=tok"}));
    EXPECT_EQ(events.count(QString::fromLatin1(VideoEvents::RECONNECTING)), 0);
}

// Before any group has connected a closed connection starts the same server again at once.
TEST_F(MulticastFixture, AFreshPlayerRestartsOnTheSameServer)
{
    start({"a", "b"}, std::nullopt);
    ASSERT_TRUE(joined(1));
    EXPECT_FALSE(player->isNetworkOK());
    server.peer()->drop();
    ASSERT_TRUE(joined(2));
    EXPECT_EQ(player->multicastInfo()->currentServerIndex, 0);
    EXPECT_EQ(connections(), QStringList({server.url("a") + "?auth=", server.url("a") + "?auth="}));
}

// A refusal fails the load (RECONNECTING), drops the element, raises
// p2pRejected, and 3000 ms later the same server is tried again.
TEST_F(MulticastFixture, ARefusalReconnectsToTheSameServerLater)
{
    start({"a", "b"});
    ASSERT_TRUE(joined(1));
    groups.last()->report(PeerGroup::CONNECT_REJECTED);
    EXPECT_EQ(events, QStringList({VideoEvents::RECONNECTING, MulticastBroadcastingEvent::P2P_REJECTED}));
    EXPECT_EQ(player->mediaElement(), nullptr);
    clock.advance(2999);
    EXPECT_EQ(groups.joined.size(), 1);
    clock.advance(1);
    ASSERT_TRUE(joined(2));
    EXPECT_EQ(connections().back(), server.url("a") + "?auth=tok");
}

// A group failure runs the failure rule twice (load error and status): one
// attempt, two RECONNECTING.
TEST_F(MulticastFixture, AGroupFailureRunsTheFailureRuleTwice)
{
    start({"a"});
    ASSERT_TRUE(joined(1));
    groups.last()->report(PeerGroup::CONNECT_FAILED);
    EXPECT_EQ(events.count(QString::fromLatin1(VideoEvents::RECONNECTING)), 2);
    clock.advance(3000);
    ASSERT_TRUE(joined(2));
    EXPECT_EQ(player->reconnectAttempt(), 1);
}

// A load that reports nothing for 10 s runs the failure rule once.
TEST_F(MulticastFixture, ASilentLoadIsCutShortByTheWatchdog)
{
    // A server that never answers the connection: a listening port nobody serves.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    player->setMulticastInfo({QStringLiteral("rtmp://127.0.0.1:%1/a").arg(silent.serverPort())}, QStringLiteral("G"),
                             QStringLiteral("s"), QString(), std::nullopt);
    clock.advance(OSMFPlayer::LOAD_TRAIT_TIMER - 1);
    EXPECT_TRUE(events.isEmpty());
    clock.advance(1);
    EXPECT_EQ(events, QStringList({VideoEvents::RECONNECTING}));
    clock.advance(OSMFPlayer::LOAD_TRAIT_TIMER);
    EXPECT_EQ(events.count(QString::fromLatin1(VideoEvents::RECONNECTING)), 1) << "the watchdog fires once";
}

// Every 10 s the group's statistics: the member count as whole-number text,
// and the stream's figures only once there is a net stream with them.
TEST_F(MulticastFixture, CollectsTheGroupStatistics)
{
    start({"a"});
    ScriptedGroup* group = joined(1);
    ASSERT_TRUE(group);
    group->members = 12.4;
    group->neighbours = 3;
    group->report(PeerGroup::CONNECT_SUCCESS);
    ASSERT_TRUE(player->groupStatisticsRunning());
    clock.advance(OSMFPlayer::NET_GROUP_TIMER);
    ASSERT_EQ(collected.size(), 1);
    const auto& first = *collected[0].multicastData;
    EXPECT_EQ(first.member(QStringLiteral("estimatedMemberCount")).toString(), "12");
    EXPECT_EQ(first.member(QStringLiteral("neighborCount")).toDouble(), 3);
    EXPECT_EQ(first.members.size(), 3) << "no stream figures yet";
    EXPECT_EQ(collected[0].netConnection.data(), player->multicastLoader()->netConnection());

    group->info = MulticastStreamInfo{1, 2, 3, 4, 5, 6, 7, 8};
    clock.advance(OSMFPlayer::NET_GROUP_TIMER);
    ASSERT_EQ(collected.size(), 2);
    const auto& second = *collected[1].multicastData;
    EXPECT_EQ(second.members.size(), 11);
    EXPECT_EQ(second.member(QStringLiteral("bytesRequestedFromPeers")).toDouble(), 8);
}

// An empty server list is passed over: nothing is connected.
TEST_F(MulticastFixture, AnEmptyServerListPlaysNothing)
{
    player->setMulticastInfo({}, QStringLiteral("G"), QStringLiteral("s"), QString(), std::nullopt);
    EXPECT_EQ(player->mediaElement(), nullptr);
    clock.advance(OSMFPlayer::LOAD_TRAIT_TIMER);
    EXPECT_TRUE(server.peers().empty());
    EXPECT_TRUE(events.isEmpty());
}

// Without a provider of its own a player joins no group: the default one fails.
TEST(MulticastDefault, NoPeerGroupsCanBeJoinedHere)
{
    vx::test::ScopedVirtualClock clock;
    QStringList codes;
    platform::rtmp::NetConnection connection;
    auto group = PeerGroupProvider::unavailable()->join(connection, QStringLiteral("G"));
    QObject::connect(group.get(), &PeerGroup::netStatus, [&](const QString& code) { codes << code; });
    EXPECT_TRUE(codes.isEmpty()) << "reported after the join returns";
    ASSERT_TRUE(vx::test::spinUntil([&] { return !codes.isEmpty(); }, &clock));
    EXPECT_EQ(codes, QStringList({QString::fromLatin1(PeerGroup::CONNECT_FAILED)}));
}

} // namespace
} // namespace vx::player
