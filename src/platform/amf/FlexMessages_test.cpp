#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/FlexMessages.h"
#include "platform/amf/Packet.h"
#include "platform/amf/TestVectors.h"

#include <gtest/gtest.h>

using namespace vx::platform::amf;
using vx::platform::amf::test::vectorBytes;

namespace {

template <class T> std::shared_ptr<T> decodeAs(const std::string& vector)
{
    const QByteArray bytes = vectorBytes(vector);
    EXPECT_FALSE(bytes.isEmpty()) << vector;
    return std::dynamic_pointer_cast<T>(decodeAmf3(bytes).record());
}

const QString FLEX_CLIENT = QStringLiteral("6B3E0A44-5C8D-4E0F-9A1B-2C3D4E5F6071");

} // namespace

// The full message forms decode into the typed message records, nulls kept apart from "".
TEST(FlexMessages, FullFormsDecodeIntoTypedRecords)
{
    auto remoting = decodeAs<RemotingMessage>("amf3.flex.RemotingMessage");
    ASSERT_TRUE(remoting);
    EXPECT_EQ(remoting->operation, QStringLiteral("echo"));
    EXPECT_EQ(remoting->destination, QStringLiteral("echoService"));
    EXPECT_TRUE(remoting->source.isNull());
    EXPECT_TRUE(remoting->clientId.isNull());
    EXPECT_EQ(remoting->header(QStringLiteral("DSId")).toString(), FLEX_CLIENT);
    EXPECT_EQ(remoting->body.array()->dense.value(1).toInt(), 42);

    auto ping = decodeAs<CommandMessage>("amf3.flex.CommandMessage.ping");
    ASSERT_TRUE(ping);
    EXPECT_EQ(ping->operation, 5);
    EXPECT_FALSE(ping->correlationId.isNull());
    EXPECT_TRUE(ping->correlationId.isEmpty());

    auto error = decodeAs<ErrorMessage>("amf3.flex.ErrorMessage");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->faultCode, QStringLiteral("Server.Processing"));
    EXPECT_EQ(error->faultString, QStringLiteral("java.lang.IllegalStateException : not ready"));
    EXPECT_EQ(error->rootCause.object()->alias, QStringLiteral("java.lang.IllegalStateException"));
    EXPECT_EQ(error->extendedData.object()->member(QStringLiteral("code")).toInt(), 42);
    EXPECT_EQ(error->timestamp, 1709210097001.0);
}

// The client's messages, rebuilt from their records, are byte for byte what the Flash runtime sends.
TEST(FlexMessages, ClientMessagesEncodeAsTheFlashRuntimeWritesThem)
{
    for (const char* name : {"amf3.flex.RemotingMessage", "amf3.flex.CommandMessage.ping",
                             "amf3.flex.CommandMessage.subscribe", "amf3.flex.CommandMessage.poll"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = vectorBytes(name);
        const Value decoded = decodeAmf3(bytes);
        ASSERT_EQ(decoded.kind(), Value::Kind::Record);
        EXPECT_EQ(encodeAmf3(decoded).toHex(), bytes.toHex());
    }
}

// A request packet carries the message after the switch to AMF3, inside a one-element array.
TEST(FlexMessages, RequestPacketCarriesATypedMessage)
{
    const Packet p = decodePacket(vectorBytes("packet.request.RemotingMessage"));
    ASSERT_EQ(p.bodies.size(), 1);
    EXPECT_EQ(p.bodies[0].response, QStringLiteral("/1"));
    auto args = p.bodies[0].value.array();
    ASSERT_TRUE(args);
    auto message = std::dynamic_pointer_cast<RemotingMessage>(args->dense.value(0).record());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->operation, QStringLiteral("echo"));
    EXPECT_EQ(encodePacket(p).toHex(), vectorBytes("packet.request.RemotingMessage").toHex());
}

// The small acknowledgement decodes into the same record as its full form: its
// 16-byte ids become the upper-case UUID texts.
TEST(FlexMessages, SmallAcknowledgementDecodesLikeTheFullForm)
{
    auto small = decodeAs<AcknowledgeMessage>("amf3.flex.small.DSK");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->clientId, FLEX_CLIENT);
    EXPECT_EQ(small->messageId, QStringLiteral("A0B1C2D3-E4F5-4061-8728-394A5B6C7D8E"));
    EXPECT_EQ(small->correlationId, QStringLiteral("0E52C5D6-1F2A-4B3C-8D4E-5F6A7B8C9D0E"));
    EXPECT_EQ(small->timestamp, 1709210096789.0);
    EXPECT_EQ(small->header(QStringLiteral("DSId")).toString(), FLEX_CLIENT);
    EXPECT_TRUE(small->body.isNull());
    EXPECT_TRUE(small->destination.isNull());
    EXPECT_EQ(small->timeToLive, 0);

    auto full = decodeAs<AcknowledgeMessage>("amf3.flex.AcknowledgeMessage");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->clientId, small->clientId);
    EXPECT_EQ(full->messageId, small->messageId);
    EXPECT_EQ(full->correlationId, small->correlationId);
    EXPECT_EQ(full->timestamp, small->timestamp);
}

// The small command and async forms decode into their records.
TEST(FlexMessages, SmallCommandAndAsyncFormsDecode)
{
    auto poll = decodeAs<CommandMessage>("amf3.flex.small.DSC");
    ASSERT_TRUE(poll);
    EXPECT_EQ(poll->operation, 2);
    EXPECT_EQ(poll->destination, QStringLiteral("chatTopic"));
    EXPECT_EQ(poll->header(QStringLiteral("DSEndpoint")).toString(), QStringLiteral("my-polling-amf"));
    EXPECT_TRUE(poll->body.isNull());

    auto pushed = decodeAs<AsyncMessage>("amf3.flex.small.DSA");
    ASSERT_TRUE(pushed);
    EXPECT_FALSE(std::dynamic_pointer_cast<CommandMessage>(pushed));
    EXPECT_EQ(pushed->body.object()->member(QStringLiteral("text")).toString(), QStringLiteral("hi"));
    EXPECT_EQ(pushed->clientId, FLEX_CLIENT);
}

// Writing a message in its small form gives what the server sends, byte for byte.
TEST(FlexMessages, SmallFormsEncodeAsTheServerWritesThem)
{
    for (const char* name : {"amf3.flex.small.DSK", "amf3.flex.small.DSA", "amf3.flex.small.DSC"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = vectorBytes(name);
        auto message = std::dynamic_pointer_cast<AbstractMessage>(decodeAmf3(bytes).record());
        ASSERT_TRUE(message);
        EXPECT_EQ(encodeAmf3(toSmallMessage(message)).toHex(), bytes.toHex());
    }
}

// Ids that are not upper-case UUIDs travel as text in the small form; error
// messages and remoting messages have no small form.
TEST(FlexMessages, SmallFormFallsBackToTextIdsAndFullForms)
{
    auto ack = std::make_shared<AcknowledgeMessage>();
    ack->clientId = QStringLiteral("not-a-uuid");
    ack->messageId = QStringLiteral("6b3e0a44-5c8d-4e0f-9a1b-2c3d4e5f6071"); // lower case
    ack->correlationId = FLEX_CLIENT;
    auto back = std::dynamic_pointer_cast<AcknowledgeMessage>(decodeAmf3(encodeAmf3(toSmallMessage(ack))).record());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->clientId, ack->clientId);
    EXPECT_EQ(back->messageId, ack->messageId);
    EXPECT_EQ(back->correlationId, FLEX_CLIENT);
    EXPECT_EQ(toSmallMessage(ack).externalizable()->member(QStringLiteral("correlationIdBytes")).kind(),
              Value::Kind::ByteArray);

    EXPECT_EQ(toSmallMessage(std::make_shared<ErrorMessage>()).kind(), Value::Kind::Record);
    EXPECT_EQ(toSmallMessage(std::make_shared<RemotingMessage>()).kind(), Value::Kind::Record);
}

// Flag bits that this version does not know are skipped with their values, so
// the known fields after them still read correctly.
TEST(FlexMessages, SmallFormSkipsFieldsOfLaterVersions)
{
    // DSK: level 0 = destination (0x04) and a second byte with the unknown bit 2;
    // level 1 = correlationId; acknowledge level = unknown bit 0.
    const QByteArray bytes = QByteArray::fromHex("0a070744534b" "8404" "0603" "78" "0603" "75"
                                                 "01" "0603" "63"
                                                 "01" "0603" "6b");
    auto ack = std::dynamic_pointer_cast<AcknowledgeMessage>(decodeAmf3(bytes).record());
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->destination, QStringLiteral("x"));
    EXPECT_EQ(ack->correlationId, QStringLiteral("c"));
}

// The error message is a kind of acknowledgement and of async message; a command is not an acknowledgement.
TEST(FlexMessages, ClassHierarchyAnswersIsKindOf)
{
    const Registry& r = Registry::global();
    EXPECT_TRUE(r.isKindOf(QString::fromLatin1(ErrorMessage::ALIAS), QString::fromLatin1(AcknowledgeMessage::ALIAS)));
    EXPECT_TRUE(r.isKindOf(QString::fromLatin1(ErrorMessage::ALIAS), QString::fromLatin1(AsyncMessage::ALIAS)));
    EXPECT_FALSE(r.isKindOf(QString::fromLatin1(CommandMessage::ALIAS), QString::fromLatin1(AcknowledgeMessage::ALIAS)));
}
