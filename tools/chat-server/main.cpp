// vx-chat-server: a chat server on loopback for the sample run. It answers
// the client's chat calls as the tests' scripted chat server does, and a
// scripted participant, Leo, sits in the given chats: when somebody joins he
// greets them, when somebody writes he types for a moment and answers. He is
// not the sample's own user: his name and key are his own, so that his
// answers cannot pass for the user's own messages.
#include "common/chat/model/ChatServerTestSupport.h"
#include "platform/runtime/Scheduler.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>

#include <cstdio>

using vx::common::chat::test::ScriptedChatServer;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A chat server on 127.0.0.1 with a scripted participant."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption roomOption(
        QStringLiteral("room"), QStringLiteral("A chat key the participant sits in (repeatable; default: the lounges')."),
        QStringLiteral("KEY"));
    parser.addOption(portOption);
    parser.addOption(roomOption);
    parser.process(app);
    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "vx-chat-server: invalid port '%s'\n", qPrintable(parser.value(portOption)));
        return 1;
    }
    QStringList rooms = parser.values(roomOption);
    if (rooms.isEmpty())
        rooms = {QStringLiteral("CHAT_LOUNGE_1"), QStringLiteral("CHAT_LOUNGE_SOCIAL"),
                 QStringLiteral("CHAT_LOUNGE_COFFEE"), QStringLiteral("CHAT_LOUNGE_CAREERS")};

    ScriptedChatServer server;
    if (server.listen(quint16(port)) == 0) {
        std::fprintf(stderr, "vx-chat-server: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    const ScriptedChatServer::Member leo{-1, QStringLiteral("USR_CHAT_LEO"), QStringLiteral("9103"),
                                         QStringLiteral("Leo Lounger"), QStringLiteral("Leo")};
    const QString leoKey = leo.userPk;
    for (const QString& room : std::as_const(rooms))
        server.joinAsParticipant(room, leo);

    auto& scheduler = vx::platform::runtime::scheduler();
    server.onCall = [&](const ScriptedChatServer::Call& call) {
        const QString key = call.args.value(0).toString();
        if (!rooms.contains(key))
            return;
        std::printf("%s %s\n", qPrintable(call.name), qPrintable(key));
        std::fflush(stdout);
        if (call.name == QLatin1String("initChat")) {
            const QString name = call.args.value(4).toString();
            scheduler.singleShot(1'000, [&server, key, leoKey, name] {
                server.say(key, leoKey,
                           QStringLiteral("Hello %1, welcome to the lounge! Write something and I will answer.")
                               .arg(name.toHtmlEscaped()));
            });
        } else if (call.name == QLatin1String("msgFromClient")) {
            scheduler.singleShot(500, [&server, key, leoKey] { server.typing(key, leoKey, true); });
            scheduler.singleShot(3'000, [&server, key, leoKey] {
                server.typing(key, leoKey, false);
                server.say(key, leoKey, QStringLiteral("Thanks, I read you. I am Leo, the sample's scripted participant."));
            });
        }
    };
    std::printf("listening on 127.0.0.1:%u\n", unsigned(server.port()));
    std::fflush(stdout);
    return app.exec();
}
