#include "platform/rtmp/Session.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vx::platform::rtmp {
namespace {

// A client session and a server session wired back to back through byte
// queues, so that a test decides when bytes cross and can look at them.
struct Pair {
    QByteArray toServer, toClient;
    std::vector<Message> atClient, atServer;
    std::vector<UserControl> controlAtClient, controlAtServer;
    bool clientOpen = false, serverOpen = false;
    std::unique_ptr<Session> client, server;

    Pair()
    {
        client = std::make_unique<Session>(Session::Role::Client,
            Session::Callbacks{[this](const QByteArray& b) { toServer += b; }, [this] { clientOpen = true; },
                               [this](Message&& m) { atClient.push_back(std::move(m)); },
                               [this](const UserControl& u) { controlAtClient.push_back(u); }});
        server = std::make_unique<Session>(Session::Role::Server,
            Session::Callbacks{[this](const QByteArray& b) { toClient += b; }, [this] { serverOpen = true; },
                               [this](Message&& m) { atServer.push_back(std::move(m)); },
                               [this](const UserControl& u) { controlAtServer.push_back(u); }});
    }
    // Delivers what is queued, both ways, until nothing moves.
    void pump()
    {
        while (!toServer.isEmpty() || !toClient.isEmpty()) {
            const QByteArray a = std::exchange(toServer, {});
            if (server)
                server->receive(a);
            const QByteArray b = std::exchange(toClient, {});
            if (client)
                client->receive(b);
        }
    }
    void open()
    {
        server->start();
        client->start();
        pump();
    }
};

TEST(SessionTest, PlainHandshakeOpensBothEnds)
{
    Pair p;
    p.server->start();
    p.client->start();
    ASSERT_EQ(p.toServer.size(), 1 + HANDSHAKE_SIZE);
    EXPECT_EQ(p.toServer.at(0), char(3)) << "C0: version 3";
    EXPECT_EQ(p.toServer.mid(5, 4), QByteArray(4, '\0')) << "C1: zero version field, the plain handshake";
    const QByteArray c1 = p.toServer.mid(1);
    p.server->receive(std::exchange(p.toServer, {}));
    ASSERT_EQ(p.toClient.size(), 1 + 2 * HANDSHAKE_SIZE);
    EXPECT_EQ(p.toClient.mid(1 + HANDSHAKE_SIZE), c1) << "S2 echoes C1";
    const QByteArray s1 = p.toClient.mid(1, HANDSHAKE_SIZE);
    // S0 and S1 alone are enough for C2.
    p.client->receive(QByteArrayView(p.toClient).first(1 + HANDSHAKE_SIZE));
    EXPECT_EQ(p.toServer, s1) << "C2 echoes S1";
    EXPECT_FALSE(p.clientOpen);
    p.client->receive(QByteArrayView(p.toClient).sliced(1 + HANDSHAKE_SIZE));
    p.toClient.clear();
    EXPECT_TRUE(p.clientOpen);
    EXPECT_FALSE(p.serverOpen);
    p.pump();
    EXPECT_TRUE(p.serverOpen);

    // Messages cross in both directions, also when they follow the handshake in the same read.
    p.client->send({20, 0, 0, "hello"}, 3);
    p.server->send({20, 0, 0, "welcome"}, 3);
    p.pump();
    ASSERT_EQ(p.atServer.size(), 1u);
    EXPECT_EQ(p.atServer[0].payload, "hello");
    ASSERT_EQ(p.atClient.size(), 1u);
    EXPECT_EQ(p.atClient[0].payload, "welcome");
}

TEST(SessionTest, RejectsAnotherVersion)
{
    Pair p;
    p.client->start();
    EXPECT_THROW(p.client->receive(QByteArray(1, char(6))), ProtocolError) << "known from the first byte";
    p.server->start();
    EXPECT_THROW(p.server->receive("POST /open/1 HTTP/1.1\r\n"), ProtocolError) << "not RTMP at all";
}

// Chunk size, ping, acknowledgement window and peer bandwidth are answered
// by the session itself and never reach the owner.
TEST(SessionTest, AnswersControlMessages)
{
    Pair p;
    p.open();
    // What the client answers, read with a plain reader.
    ChunkReader fromClient;
    auto clientSent = [&] {
        fromClient.append(std::exchange(p.toServer, {}));
        std::vector<Message> out;
        while (auto m = fromClient.next())
            out.push_back(std::move(*m));
        return out;
    };

    p.server->setOutgoingChunkSize(4096);
    p.server->send({9, 1, 0, QByteArray(5000, 'v')}, 6);
    p.client->receive(std::exchange(p.toClient, {}));
    ASSERT_EQ(p.atClient.size(), 1u);
    EXPECT_EQ(p.atClient[0].payload.size(), 5000);
    EXPECT_EQ(p.client->incomingChunkSize(), 4096u);

    p.server->send(userControlMessage(UserControlEvent::PingRequest, 123456), 2);
    p.server->send(userControlMessage(UserControlEvent::StreamBegin, 1), 2);
    p.client->receive(std::exchange(p.toClient, {}));
    auto sent = clientSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, MessageType::UserControl);
    EXPECT_EQ(userControl(sent[0]).event, UserControlEvent::PingResponse);
    EXPECT_EQ(userControl(sent[0]).value, 123456u);
    ASSERT_EQ(p.controlAtClient.size(), 1u) << "the ping is not passed up, Stream Begin is";
    EXPECT_EQ(p.controlAtClient[0].event, UserControlEvent::StreamBegin);
    EXPECT_EQ(p.controlAtClient[0].value, 1u);

    p.server->setPeerBandwidth(5000000, PeerBandwidthLimit::Dynamic);
    p.server->setPeerBandwidth(5000000, PeerBandwidthLimit::Dynamic);
    p.client->receive(std::exchange(p.toClient, {}));
    sent = clientSent();
    ASSERT_EQ(sent.size(), 1u) << "the same bandwidth twice is answered once";
    EXPECT_EQ(sent[0].type, MessageType::WindowAckSize);
    EXPECT_EQ(controlValue(sent[0]), 5000000u);

    p.server->setWindowAckSize(1000);
    p.client->receive(std::exchange(p.toClient, {}));
    EXPECT_TRUE(clientSent().empty());
    const quint64 before = p.client->bytesReceived();
    p.server->send({9, 1, 10, QByteArray(1500, 'w')}, 6);
    p.client->receive(std::exchange(p.toClient, {}));
    sent = clientSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, MessageType::Acknowledgement);
    EXPECT_EQ(controlValue(sent[0]), quint32(p.client->bytesReceived()));
    EXPECT_GE(p.client->bytesReceived() - before, 1500u);
    EXPECT_EQ(p.atClient.size(), 2u);
}

TEST(SessionTest, OwnerMayDropTheSessionFromACallback)
{
    int seen = 0;
    Pair q;
    q.client = std::make_unique<Session>(Session::Role::Client,
        Session::Callbacks{[&](const QByteArray& b) { q.toServer += b; }, {},
                           [&](Message&&) {
                               ++seen;
                               q.client.reset();
                           },
                           {}});
    q.open();
    q.server->send({20, 0, 0, "one"}, 3);
    q.server->send({20, 0, 0, "two"}, 3);
    q.pump();
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(q.client);
}

} // namespace
} // namespace vx::platform::rtmp
