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

    explicit Pair(bool encrypted = false)
    {
        client = std::make_unique<Session>(Session::Role::Client,
            Session::Callbacks{[this](const QByteArray& b) { toServer += b; }, [this] { clientOpen = true; },
                               [this](Message&& m) { atClient.push_back(std::move(m)); },
                               [this](const UserControl& u) { controlAtClient.push_back(u); }},
            encrypted);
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

// The encrypted handshake: C0 asks for it, the server follows, and after it
// every byte on the wire is RC4 ciphertext that the other end reads back.
TEST(SessionTest, EncryptedHandshakeAndTraffic)
{
    Pair p(true);
    p.server->start();
    p.client->start();
    ASSERT_EQ(p.toServer.size(), 1 + HANDSHAKE_SIZE);
    EXPECT_EQ(p.toServer.at(0), char(rtmpe::VERSION));
    EXPECT_EQ(rtmpe::findSchema(p.toServer.mid(1), rtmpe::playerKey(false)), 0) << "C1 carries the player's digest";
    p.pump();
    ASSERT_TRUE(p.clientOpen && p.serverOpen);
    EXPECT_TRUE(p.client->isEncrypted());
    EXPECT_TRUE(p.server->isEncrypted());

    const QByteArray secret = "a message nobody on the path reads";
    p.client->send({20, 0, 0, secret}, 3);
    EXPECT_FALSE(p.toServer.contains(secret));
    p.server->send({20, 0, 0, secret + " back"}, 3);
    EXPECT_FALSE(p.toClient.contains(secret));
    p.pump();
    ASSERT_EQ(p.atServer.size(), 1u);
    EXPECT_EQ(p.atServer[0].payload, secret);
    ASSERT_EQ(p.atClient.size(), 1u);
    EXPECT_EQ(p.atClient[0].payload, secret + " back");
    // Control messages run through the same streams.
    p.server->setOutgoingChunkSize(1000);
    p.server->send({9, 1, 0, QByteArray(3000, 'e')}, 6);
    p.pump();
    ASSERT_EQ(p.atClient.size(), 2u);
    EXPECT_EQ(p.atClient[1].payload, QByteArray(3000, 'e'));
}

// A server block whose digest does not check out, or a public key that would
// give the secret away, ends the handshake.
TEST(SessionTest, EncryptedHandshakeRefusesForgeries)
{
    Pair p(true);
    p.server->start();
    p.client->start();
    p.server->receive(std::exchange(p.toServer, {}));
    QByteArray s0s1s2 = std::exchange(p.toClient, {});
    s0s1s2[1 + 700] = char(s0s1s2[1 + 700] ^ 0x55); // anywhere in S1
    s0s1s2[1 + 701] = char(s0s1s2[1 + 701] ^ 0x55);
    EXPECT_THROW(p.client->receive(s0s1s2), ProtocolError);

    rtmpe::DiffieHellman a, b;
    EXPECT_EQ(a.sharedSecret(b.publicKey()), b.sharedSecret(a.publicKey()));
    EXPECT_NE(a.publicKey(), b.publicKey());
    QByteArray one(rtmpe::KEY_SIZE, '\0');
    one[rtmpe::KEY_SIZE - 1] = 1;
    EXPECT_THROW(a.sharedSecret(one), ProtocolError);
    EXPECT_THROW(a.sharedSecret(QByteArray(rtmpe::KEY_SIZE, '\xff')), ProtocolError);
    EXPECT_THROW(a.sharedSecret(QByteArray(12, '\x05')), ProtocolError);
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
