// vx-chat-server: a chat server on loopback for the sample run. It answers
// the client's chat calls as the tests' scripted chat server does, and a
// scripted participant, Sam, sits in the given chats: when somebody joins he
// greets them, when somebody writes he types for a moment and answers.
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
    const QString sam = QStringLiteral("USER_SAM");
    for (const QString& room : std::as_const(rooms))
        server.joinAsParticipant(room, {-1, sam, QStringLiteral("901"), QStringLiteral("Sam Sample"), QStringLiteral("Sam")});

    auto& scheduler = vx::platform::runtime::scheduler();
    server.onCall = [&](const ScriptedChatServer::Call& call) {
        const QString key = call.args.value(0).toString();
        if (!rooms.contains(key))
            return;
        std::printf("%s %s\n", qPrintable(call.name), qPrintable(key));
        std::fflush(stdout);
        if (call.name == QLatin1String("initChat")) {
            const QString name = call.args.value(4).toString();
            scheduler.singleShot(1'000, [&server, key, sam, name] {
                server.say(key, sam,
                           QStringLiteral("Hello %1, welcome to the lounge! Write something and I will answer.")
                               .arg(name.toHtmlEscaped()));
            });
        } else if (call.name == QLatin1String("msgFromClient")) {
            scheduler.singleShot(500, [&server, key, sam] { server.typing(key, sam, true); });
            scheduler.singleShot(3'000, [&server, key, sam] {
                server.typing(key, sam, false);
                server.say(key, sam, QStringLiteral("Thanks, I read you. I am Sam, the sample's scripted participant."));
            });
        }
    };
    std::printf("listening on 127.0.0.1:%u\n", unsigned(server.port()));
    std::fflush(stdout);
    return app.exec();
}
