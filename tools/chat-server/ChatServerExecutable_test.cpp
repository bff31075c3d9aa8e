#include "common/chat/model/ChatConnection.h"
#include "common/chat/model/ChatMessage.h"
#include "testsupport/SpinUntil.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace vx::common::chat::test {
namespace {

const QString ROOM = QStringLiteral("CHAT_LOUNGE_SOCIAL");

// The sample event's own user, as the sample server gives it to the client.
QJsonObject sampleUser()
{
    QFile file(QStringLiteral(VX_SAMPLES_DIR "/event/parts/frame.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QStringLiteral("records"))
        .toObject()
        .value(QStringLiteral("myUserInfo"))
        .toObject();
}

// The sample's chat server: it names its address, and its participant
// greets a newcomer, types for a moment when written to, and answers.
TEST(ChatServerExecutableTest, TheParticipantGreetsTypesAndAnswersUnderHisOwnName)
{
    // The sample's own user joins, as the sample run has it.
    const QJsonObject me = sampleUser();
    const QString myKey = me.value(QStringLiteral("userPK")).toString();
    const QString myName = me.value(QStringLiteral("displayName")).toObject().value(QStringLiteral("name")).toString();
    const QString myFirstName = me.value(QStringLiteral("firstName")).toString();
    ASSERT_FALSE(myKey.isEmpty());
    ASSERT_FALSE(myName.isEmpty());

    QProcess process;
    process.start(QStringLiteral(VX_CHAT_SERVER_EXE), {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(process.waitForStarted(vx::test::HANG_MS));
    ASSERT_TRUE(process.waitForReadyRead(vx::test::HANG_MS));
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    static const QRegularExpression listening(QStringLiteral("^listening on (127\\.0\\.0\\.1:\\d+)$"));
    const auto match = listening.match(line);
    ASSERT_TRUE(match.hasMatch()) << qPrintable(line);

    ChatConnection connection(match.captured(1) + QStringLiteral("/lounge"),
                              {{QStringLiteral("1935"), QStringLiteral("rtmp://")}});
    QList<FMSChatEvent> events;
    QObject::connect(&connection, &ChatConnection::chatEvent, &connection,
                     [&](const FMSChatEvent& e) { events.append(e); });
    // The entries of one kind that somebody else than the joiner sent.
    const auto fromOthers = [&](const QString& kind) {
        QList<platform::amf::Value> found;
        const bool message = kind == FMSChatEvent::ON_GET_MSG;
        for (const auto& e : events)
            if (e.type == kind + ROOM)
                for (const auto& entry : message ? e.chatData.messages : e.chatData.listOfUsers)
                    if (entryText(entry, message ? QStringLiteral("callingUserPK") : QStringLiteral("userPk")) != myKey)
                        found << entry;
        return found;
    };
    const auto fromMe = [&] {
        for (const auto& e : events)
            if (e.type == FMSChatEvent::ON_GET_MSG + ROOM)
                for (const auto& entry : e.chatData.messages)
                    if (entryText(entry, QStringLiteral("callingUserPK")) == myKey)
                        return true;
        return false;
    };
    connection.connect();
    ASSERT_TRUE(vx::test::spinUntil([&] { return connection.isConnected(); }));
    connection.initChat(ROOM, myKey, QStringLiteral("5"), myName, myFirstName, QString(), QStringLiteral("md5"),
                        QStringLiteral("1"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return !fromOthers(FMSChatEvent::ON_GET_MSG).isEmpty(); }));
    EXPECT_TRUE(events.first().type == FMSChatEvent::ON_INITIALIZED + ROOM);

    events.clear();
    connection.sendMessage(ROOM, QStringLiteral("Hi there"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return !fromOthers(FMSChatEvent::ON_GET_MSG).isEmpty(); }));
    EXPECT_TRUE(fromMe());
    const auto typing = fromOthers(FMSChatEvent::ON_ADD_TYPING);
    ASSERT_FALSE(typing.isEmpty());
    EXPECT_FALSE(fromOthers(FMSChatEvent::ON_REMOVE_TYPING).isEmpty());
    // The answer and the typing line name the participant, never the user who joined.
    const auto answer = fromOthers(FMSChatEvent::ON_GET_MSG).first();
    const QString answerName = entryText(answer, QStringLiteral("display_name"));
    EXPECT_FALSE(answerName.isEmpty());
    EXPECT_NE(answerName, myName);
    EXPECT_NE(entryText(typing.first(), QStringLiteral("firstName")), myFirstName);
    EXPECT_EQ(entryText(typing.first(), QStringLiteral("userPk")), entryText(answer, QStringLiteral("callingUserPK")));
    process.kill();
    process.waitForFinished(vx::test::HANG_MS);
}

} // namespace
} // namespace vx::common::chat::test
