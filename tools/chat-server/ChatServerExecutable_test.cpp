#include "common/chat/model/ChatConnection.h"
#include "common/chat/model/ChatMessage.h"
#include "testsupport/SpinUntil.h"

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace vx::common::chat::test {
namespace {

const QString ROOM = QStringLiteral("CHAT_LOUNGE_SOCIAL");

// The sample's chat server: it names its address, and its participant
// greets a newcomer, types for a moment when written to, and answers.
TEST(ChatServerExecutableTest, TheParticipantGreetsTypesAndAnswers)
{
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
    const auto heard = [&](const QString& kind, const QString& user) {
        for (const auto& e : events) {
            if (e.type != kind + ROOM)
                continue;
            const auto& entries = kind == FMSChatEvent::ON_GET_MSG ? e.chatData.messages : e.chatData.listOfUsers;
            for (const auto& entry : entries)
                if (entryText(entry, kind == FMSChatEvent::ON_GET_MSG ? QStringLiteral("callingUserPK")
                                                                       : QStringLiteral("userPk")) == user)
                    return true;
        }
        return false;
    };
    connection.connect();
    ASSERT_TRUE(vx::test::spinUntil([&] { return connection.isConnected(); }));
    connection.initChat(ROOM, QStringLiteral("USER_TESS"), QStringLiteral("5"), QStringLiteral("Tess Tester"),
                        QStringLiteral("Tess"), QString(), QStringLiteral("md5"), QStringLiteral("1"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return heard(FMSChatEvent::ON_GET_MSG, QStringLiteral("USER_SAM")); }));
    EXPECT_TRUE(events.first().type == FMSChatEvent::ON_INITIALIZED + ROOM);

    events.clear();
    connection.sendMessage(ROOM, QStringLiteral("Hi Sam"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return heard(FMSChatEvent::ON_GET_MSG, QStringLiteral("USER_SAM")); }));
    EXPECT_TRUE(heard(FMSChatEvent::ON_GET_MSG, QStringLiteral("USER_TESS")));
    EXPECT_TRUE(heard(FMSChatEvent::ON_ADD_TYPING, QStringLiteral("USER_SAM")));
    EXPECT_TRUE(heard(FMSChatEvent::ON_REMOVE_TYPING, QStringLiteral("USER_SAM")));
    process.kill();
    process.waitForFinished(vx::test::HANG_MS);
}

} // namespace
} // namespace vx::common::chat::test
