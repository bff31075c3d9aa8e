#include "platform/rtmp/NetStream.h"

#include "platform/rtmp/Control.h"
#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "platform/rtmp/testsupport/StatusLog.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

namespace vx::platform::rtmp {
namespace {

using test::ScriptedServer;
using test::StatusLog;
using vx::test::spinUntil;

struct Playing {
    ScriptedServer server;
    NetConnection nc;
    std::unique_ptr<NetStream> ns;
    std::unique_ptr<StatusLog> log;
    std::vector<FlvTag> tags;

    bool open()
    {
        if (server.listen() == 0)
            return false;
        StatusLog ncLog(&nc);
        nc.connect(server.url(QStringLiteral("vod")));
        if (!spinUntil([&] { return !ncLog.events.empty(); }) || !nc.connected())
            return false;
        ns = std::make_unique<NetStream>(&nc);
        log = std::make_unique<StatusLog>(ns.get());
        QObject::connect(ns.get(), &NetStream::flvTag, ns.get(), [this](const FlvTag& t) { tags.push_back(t); });
        return true;
    }
    test::ServerPeer& peer() { return *server.peer(); }
    const test::ServerPeer::Heard* heard(const char* name) { return peer().find(QString::fromLatin1(name)); }
};

// play goes out on the stream that the server created, with its times in
// milliseconds, once the stream exists; the server's status events come back
// with their code and level.
TEST(NetStreamTest, PlaysAndReportsStatus)
{
    Playing p;
    ASSERT_TRUE(p.open());
    p.ns->setBufferTime(2);
    p.ns->play(QStringLiteral("clip"), 5, -1); // before the server has answered createStream
    ASSERT_TRUE(spinUntil([&] { return p.log->has(QStringLiteral("NetStream.Play.Start")); }));
    EXPECT_EQ(p.log->codes(), (QStringList{QStringLiteral("NetStream.Play.Reset"), QStringLiteral("NetStream.Play.Start")}));
    EXPECT_EQ(p.log->events[1].level(), QStringLiteral("status"));
    const auto* play = p.heard("play");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->streamId, 1u);
    EXPECT_EQ(play->command.transactionId, 0);
    EXPECT_EQ(play->command.args.value(0).toString(), QStringLiteral("clip"));
    EXPECT_EQ(play->command.args.value(1).toDouble(), 5000);
    EXPECT_EQ(play->command.args.value(2).toDouble(), -1000);
    const auto& uc = p.peer().userControl;
    ASSERT_FALSE(uc.empty());
    EXPECT_EQ(uc.back().event, UserControlEvent::SetBufferLength);
    EXPECT_EQ(uc.back().value, 1u);
    EXPECT_EQ(uc.back().value2, 2000u);

    p.server.missingStreams << QStringLiteral("gone");
    p.ns->play(QStringLiteral("gone"));
    ASSERT_TRUE(spinUntil([&] { return p.log->has(QStringLiteral("NetStream.Play.StreamNotFound")); }));
    EXPECT_EQ(p.log->find(QStringLiteral("NetStream.Play.StreamNotFound"))->level(), QStringLiteral("error"));
}

// Data messages reach the client object's method of their name with every
// argument intact; audio and video become FLV tags, aggregates split into
// their parts; NetStream.Buffer.Full comes once a buffer time of media is in.
TEST(NetStreamTest, DeliversDataAndMedia)
{
    Playing p;
    ASSERT_TRUE(p.open());
    auto client = std::make_shared<Client>();
    QList<QPair<QString, QList<amf::Value>>> data;
    for (const char* name : {"onMetaData", "onCuePoint"})
        client->setMethod(QString::fromLatin1(name), [&data, name](const QList<amf::Value>& args) {
            data.append({QString::fromLatin1(name), args});
            return amf::Value();
        });
    p.ns->setClient(client);
    p.ns->setBufferTime(0.1);
    p.ns->play(QStringLiteral("clip"));
    ASSERT_TRUE(spinUntil([&] { return p.log->has(QStringLiteral("NetStream.Play.Start")); }));

    auto meta = std::make_shared<amf::Array>();
    meta->assoc = {{QStringLiteral("duration"), 12.5}, {QStringLiteral("width"), 640.0}, {QStringLiteral("height"), 360.0}};
    auto& peer = p.peer();
    peer.sendData(1, QStringLiteral("onMetaData"), {amf::Value(meta)});
    peer.sendData(1, QStringLiteral("@setDataFrame"), {QStringLiteral("onCuePoint"),
                                                        object({{QStringLiteral("name"), QStringLiteral("slide-3")},
                                                                {QStringLiteral("time"), 4.0},
                                                                {QStringLiteral("type"), QStringLiteral("event")},
                                                                {QStringLiteral("parameters"), object({{QStringLiteral("id"), QStringLiteral("77")}})}})});
    peer.sendData(1, QStringLiteral("onUnheard"), {1.0});
    peer.sendData(2, QStringLiteral("onMetaData"), {1.0}); // a stream this client never created
    peer.sendMedia(1, MessageType::Video, 0, QByteArray::fromHex("1700000000") + "avcC");
    peer.sendMedia(1, MessageType::Audio, 0, QByteArray::fromHex("af00") + "asc");
    peer.sendMedia(1, MessageType::Video, 40, QByteArray::fromHex("2701") + "frame");
    // An aggregate of two tags whose own times start at 1000.
    auto tag = [](quint8 type, quint32 ts, const QByteArray& body) { return FlvTag{type, ts, body}.toBytes(); };
    peer.sendMedia(1, MessageType::Aggregate, 80, tag(9, 1000, "agg-v") + tag(8, 1030, "agg-a"));
    peer.sendMedia(1, MessageType::Video, 120, "late");
    ASSERT_TRUE(spinUntil([&] { return p.tags.size() == 6; }));

    ASSERT_EQ(data.size(), 2);
    EXPECT_EQ(data[0].first, QStringLiteral("onMetaData"));
    auto gotMeta = data[0].second.value(0).array();
    ASSERT_TRUE(gotMeta);
    ASSERT_EQ(gotMeta->assoc.size(), 3);
    EXPECT_EQ(gotMeta->assoc[0].first, QStringLiteral("duration"));
    EXPECT_EQ(gotMeta->assoc[0].second.toDouble(), 12.5);
    EXPECT_EQ(data[1].first, QStringLiteral("onCuePoint"));
    auto cue = data[1].second.value(0).object();
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->member(QStringLiteral("name")).toString(), QStringLiteral("slide-3"));
    EXPECT_EQ(cue->member(QStringLiteral("time")).toDouble(), 4.0);
    EXPECT_EQ(cue->member(QStringLiteral("parameters")).object()->member(QStringLiteral("id")).toString(), QStringLiteral("77"));

    const std::vector<std::tuple<quint8, quint32, QByteArray>> want = {
        {9, 0, QByteArray::fromHex("1700000000") + "avcC"}, {8, 0, QByteArray::fromHex("af00") + "asc"},
        {9, 40, QByteArray::fromHex("2701") + "frame"},     {9, 80, "agg-v"},
        {8, 110, "agg-a"},                                  {9, 120, "late"}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(p.tags[i].type, std::get<0>(want[i])) << i;
        EXPECT_EQ(p.tags[i].timestamp, std::get<1>(want[i])) << i;
        EXPECT_EQ(p.tags[i].data, std::get<2>(want[i])) << i;
    }
    EXPECT_EQ(p.log->codes().count(QStringLiteral("NetStream.Buffer.Full")), 1) << "once 100 ms of media are in";
    EXPECT_DOUBLE_EQ(p.ns->time(), 0.12);

    // The stream ran dry: the buffer empties.
    peer.sendUserControl(UserControlEvent::StreamDry, 1);
    ASSERT_TRUE(spinUntil([&] { return p.log->has(QStringLiteral("NetStream.Buffer.Empty")); }));
}

// pause, resume, seek, receiveVideo and play2 send what a media server reads.
TEST(NetStreamTest, SendsStreamControls)
{
    Playing p;
    ASSERT_TRUE(p.open());
    p.ns->play(QStringLiteral("low"));
    ASSERT_TRUE(spinUntil([&] { return p.log->has(QStringLiteral("NetStream.Play.Start")); }));
    p.peer().sendMedia(1, MessageType::Video, 1500, "v");
    ASSERT_TRUE(spinUntil([&] { return p.tags.size() == 1; }));

    p.ns->pause();
    ASSERT_TRUE(spinUntil([&] { return p.log->has(QStringLiteral("NetStream.Pause.Notify")); }));
    EXPECT_TRUE(p.ns->paused());
    p.ns->togglePause();
    ASSERT_TRUE(spinUntil([&] { return p.log->has(QStringLiteral("NetStream.Unpause.Notify")); }));
    p.ns->seek(30);
    ASSERT_TRUE(spinUntil([&] { return p.log->has(QStringLiteral("NetStream.Seek.Notify")); }));
    p.ns->receiveVideo(false);
    p.ns->play2({QStringLiteral("high"), QStringLiteral("low"), -2, -1, QStringLiteral("switch")});
    ASSERT_TRUE(spinUntil([&] { return p.heard("play2"); }));

    std::vector<Command> sent;
    for (const auto& h : p.peer().heard)
        if (h.streamId == 1)
            sent.push_back(h.command);
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[1].name, QStringLiteral("pause"));
    EXPECT_TRUE(sent[1].args.value(0).toBool());
    EXPECT_EQ(sent[1].args.value(1).toDouble(), 1500);
    EXPECT_EQ(sent[2].name, QStringLiteral("pause"));
    EXPECT_FALSE(sent[2].args.value(0).toBool());
    EXPECT_EQ(sent[3].name, QStringLiteral("seek"));
    EXPECT_EQ(sent[3].args.value(0).toDouble(), 30000);
    EXPECT_EQ(sent[4].name, QStringLiteral("receiveVideo"));
    EXPECT_FALSE(sent[4].args.value(0).toBool());
    EXPECT_EQ(sent[5].name, QStringLiteral("play2"));
    auto options = sent[5].args.value(0).object();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->member(QStringLiteral("streamName")).toString(), QStringLiteral("high"));
    EXPECT_EQ(options->member(QStringLiteral("oldStreamName")).toString(), QStringLiteral("low"));
    EXPECT_EQ(options->member(QStringLiteral("transition")).toString(), QStringLiteral("switch"));

    // Video that still arrives after receiveVideo(false) is not handed on; audio is.
    p.peer().sendMedia(1, MessageType::Video, 1600, "v2");
    p.peer().sendMedia(1, MessageType::Audio, 1600, "a2");
    ASSERT_TRUE(spinUntil([&] { return p.tags.size() == 2; }));
    EXPECT_EQ(p.tags[1].type, FlvTagType::Audio);

    // close gives the stream back.
    p.ns->close();
    ASSERT_TRUE(spinUntil([&] { return p.heard("deleteStream"); }));
    EXPECT_TRUE(p.heard("closeStream"));
    EXPECT_EQ(p.heard("deleteStream")->command.args.value(0).toDouble(), 1);
}

// A stream on a connection that is not open, or that closed before the
// server gave the stream its id, fails instead of waiting for ever.
TEST(NetStreamTest, AStreamWithoutAConnectionFails)
{
    NetConnection nc;
    NetStream ns(&nc);
    StatusLog log(&ns);
    ns.play(QStringLiteral("x"));
    EXPECT_EQ(log.codes(), QStringList{QStringLiteral("NetStream.Failed")});
    EXPECT_EQ(log.events[0].level(), QStringLiteral("error"));

    Playing p;
    p.server.script = [](test::ServerPeer&, quint32, const Command& c) { return c.name == QLatin1String("createStream"); };
    ASSERT_TRUE(p.open());
    p.ns->play(QStringLiteral("queued"));
    ASSERT_TRUE(spinUntil([&] { return p.heard("createStream"); }));
    p.peer().drop();
    ASSERT_TRUE(spinUntil([&] { return !p.nc.connected(); }));
    p.ns->play(QStringLiteral("again"));
    EXPECT_EQ(p.log->codes(), QStringList{QStringLiteral("NetStream.Failed")});
    EXPECT_FALSE(p.heard("play"));
}

TEST(FlvTagTest, WritesTheFileLayout)
{
    const FlvTag t{FlvTagType::Video, 0x01020304, "abc"};
    EXPECT_EQ(t.toBytes(), QByteArray::fromHex("09" "000003" "020304" "01" "000000") + "abc" + QByteArray::fromHex("0000000e"));
    EXPECT_THROW(splitAggregate({22, 1, 0, QByteArray::fromHex("09" "0000ff" "00000000" "000000") + "short"}), ProtocolError);
    EXPECT_THROW(splitAggregate({22, 1, 0, QByteArray::fromHex("0900")}), ProtocolError);
}

} // namespace
} // namespace vx::platform::rtmp
