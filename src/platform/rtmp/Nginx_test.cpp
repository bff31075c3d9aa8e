// Against a real media server: nginx with its RTMP module, live from ffmpeg
// and on demand from a clip that ffmpeg made.
#include "platform/rtmp/NetStream.h"

#include "platform/rtmp/testsupport/NginxPeer.h"
#include "platform/rtmp/testsupport/StatusLog.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

namespace vx::platform::rtmp {
namespace {

using test::NginxPeer;
using test::StatusLog;
using vx::test::spinUntil;

class NginxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        peer = new NginxPeer;
        if (!peer->start() || !peer->startPublisher())
            failure = peer->error();
    }
    static void TearDownTestSuite()
    {
        delete peer;
        peer = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure); }

    // Connects to an application of the peer and opens a stream on it.
    void open(const QString& app)
    {
        ncLog = std::make_unique<StatusLog>(&nc);
        nc.connect(peer->url(app));
        ASSERT_TRUE(spinUntil([&] { return !ncLog->events.empty(); }));
        ASSERT_EQ(ncLog->codes().value(0), QStringLiteral("NetConnection.Connect.Success")) << qPrintable(peer->log());
        ns = std::make_unique<NetStream>(&nc);
        log = std::make_unique<StatusLog>(ns.get());
        QObject::connect(ns.get(), &NetStream::flvTag, ns.get(), [this](const FlvTag& t) { tags.push_back(t); });
        client = std::make_shared<Client>();
        client->setMethod(QStringLiteral("onMetaData"), [this](const QList<amf::Value>& args) {
            metaData = args.value(0);
            return amf::Value();
        });
        ns->setClient(client);
    }
    bool hasKeyframe() const
    {
        for (const auto& t : tags)
            if (t.type == FlvTagType::Video && t.data.size() > 5 && quint8(t.data[0]) == 0x17 && t.data[1] == 1)
                return true;
        return false;
    }
    static double metaNumber(const amf::Value& meta, const char* name)
    {
        if (auto a = meta.array())
            for (const auto& [k, v] : a->assoc)
                if (k == QLatin1String(name))
                    return v.toDouble();
        if (auto o = meta.object())
            return o->member(QString::fromLatin1(name)).toDouble();
        return qQNaN();
    }

    static inline NginxPeer* peer = nullptr;
    static inline QString failure;
    NetConnection nc;
    std::unique_ptr<StatusLog> ncLog;
    std::unique_ptr<NetStream> ns;
    std::unique_ptr<StatusLog> log;
    std::shared_ptr<Client> client;
    std::vector<FlvTag> tags;
    amf::Value metaData;
};

// The live test pattern: the start events, then the H.264 and AAC sequence
// headers and a keyframe as FLV tags, and a full buffer.
TEST_F(NginxTest, PlaysTheLiveStream)
{
    open(QStringLiteral("live"));
    ns->play(QStringLiteral("test"), -1);
    ASSERT_TRUE(spinUntil([&] { return log->has(QStringLiteral("NetStream.Play.Start")); })) << qPrintable(log->codes().join(','));
    ASSERT_TRUE(spinUntil([&] { return hasKeyframe() && log->has(QStringLiteral("NetStream.Buffer.Full")); }))
        << tags.size() << " tags, " << qPrintable(log->codes().join(','));
    bool avcHeader = false, aacHeader = false;
    for (const auto& t : tags) {
        avcHeader |= t.type == FlvTagType::Video && t.data.startsWith(QByteArray::fromHex("1700"));
        aacHeader |= t.type == FlvTagType::Audio && t.data.startsWith(QByteArray::fromHex("af00"));
    }
    EXPECT_TRUE(avcHeader);
    EXPECT_TRUE(spinUntil([&] {
        for (const auto& t : tags)
            aacHeader |= t.type == FlvTagType::Audio && t.data.startsWith(QByteArray::fromHex("af00"));
        return aacHeader;
    }));
    EXPECT_EQ(metaNumber(metaData, "width"), 640);
    EXPECT_EQ(metaNumber(metaData, "height"), 360);
    EXPECT_GT(ns->time(), 0);
}

// The clip on demand: its duration from onMetaData, seek and pause answered.
TEST_F(NginxTest, PlaysOnDemandAndSeeks)
{
    open(QStringLiteral("vod"));
    ns->play(QString::fromLatin1(NginxPeer::VOD_CLIP));
    ASSERT_TRUE(spinUntil([&] { return log->has(QStringLiteral("NetStream.Play.Start")) && !metaData.isNull() && hasKeyframe(); }))
        << qPrintable(log->codes().join(','));
    EXPECT_NEAR(metaNumber(metaData, "duration"), NginxPeer::VOD_SECONDS, 0.2);

    ns->seek(2);
    ASSERT_TRUE(spinUntil([&] { return log->has(QStringLiteral("NetStream.Seek.Notify")); })) << qPrintable(log->codes().join(','));
    tags.clear();
    ASSERT_TRUE(spinUntil([&] { return hasKeyframe(); }));
    EXPECT_GE(tags.back().timestamp, 1900u) << "media after the seek point";

    ns->pause();
    ASSERT_TRUE(spinUntil([&] { return log->has(QStringLiteral("NetStream.Pause.Notify")); })) << qPrintable(log->codes().join(','));
    ns->resume();
    ASSERT_TRUE(spinUntil([&] { return log->has(QStringLiteral("NetStream.Unpause.Notify")); })) << qPrintable(log->codes().join(','));

}

// A player waiting for a stream hears its publisher come and go.
TEST_F(NginxTest, ReportsPublishAndUnpublish)
{
    open(QStringLiteral("live"));
    ns->play(QStringLiteral("later"), -1);
    ASSERT_TRUE(spinUntil([&] { return log->has(QStringLiteral("NetStream.Play.Start")); })) << qPrintable(log->codes().join(','));
    EXPECT_FALSE(log->has(QStringLiteral("NetStream.Play.PublishNotify")));
    ASSERT_TRUE(peer->startPublisher(QStringLiteral("later"))) << qPrintable(peer->error());
    ASSERT_TRUE(spinUntil([&] { return log->has(QStringLiteral("NetStream.Play.PublishNotify")) && hasKeyframe(); }))
        << qPrintable(log->codes().join(','));
    peer->stopPublisher(QStringLiteral("later"));
    ASSERT_TRUE(spinUntil([&] { return log->has(QStringLiteral("NetStream.Play.UnpublishNotify")); }))
        << qPrintable(log->codes().join(','));
    EXPECT_EQ(log->find(QStringLiteral("NetStream.Play.UnpublishNotify"))->level(), QStringLiteral("status"));
}

// A subscriber dropped through nginx's control page sees its connection close.
TEST_F(NginxTest, ADroppedSubscriberSeesTheConnectionClose)
{
    open(QStringLiteral("live"));
    ns->play(QStringLiteral("test"), -1);
    ASSERT_TRUE(spinUntil([&] { return log->has(QStringLiteral("NetStream.Play.Start")) && !tags.empty(); }));
    ASSERT_TRUE(peer->dropSubscribers(QStringLiteral("test"))) << qPrintable(peer->error());
    ASSERT_TRUE(spinUntil([&] { return ncLog->has(QStringLiteral("NetConnection.Connect.Closed")); }))
        << qPrintable(ncLog->codes().join(','));
    EXPECT_FALSE(nc.connected());
}

// nginx plays one stream per connection: the missing clip gets its own.
TEST_F(NginxTest, ReportsAMissingClip)
{
    open(QStringLiteral("vod"));
    ns->play(QStringLiteral("missing.flv"));
    ASSERT_TRUE(spinUntil([&] { return log->has(QStringLiteral("NetStream.Play.StreamNotFound")); }))
        << qPrintable(log->codes().join(','));
    EXPECT_EQ(log->find(QStringLiteral("NetStream.Play.StreamNotFound"))->level(), QStringLiteral("error"));
}

} // namespace
} // namespace vx::platform::rtmp
