// vx-sample-server: the loopback platform server, serving until killed.
#include "OutsideServices.h"
#include "SampleServer.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <cstdio>

// Checks all arguments first, then listens, configures the server, loads the event and only then
// enters the event loop. Each failure on the way prints one line to stderr and returns 1; help
// goes to stdout and returns 0.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vx-sample-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves the sample event on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption eventOption(QStringLiteral("event"), QStringLiteral("Directory of the sample event (default: the repository's samples/event)."),
                                         QStringLiteral("DIR"));
    const QCommandLineOption rtmpOption(QStringLiteral("rtmp"),
                                        QStringLiteral("The live streams' media server, for ${rtmp} in the event (default: rtmp://127.0.0.1)."),
                                        QStringLiteral("URL"));
    const QCommandLineOption chatOption(QStringLiteral("chat"),
                                        QStringLiteral("The chat server's host and port, for ${chat} in the event (default: 127.0.0.1:port, hunted)."),
                                        QStringLiteral("HOST:PORT"));
    const QCommandLineOption translatorAppIdOption(
        QStringLiteral("translator-app-id"),
        QStringLiteral("The application id the translator stand-in expects (default: $VX_TRANSLATOR_APP_ID, else any)."),
        QStringLiteral("ID"));
    const QCommandLineOption moreStaticOption(
        QStringLiteral("more-static"),
        QStringLiteral("A further directory served under /static/, after the event's own static content (repeatable)."),
        QStringLiteral("DIR"));
    parser.addOption(portOption);
    parser.addOption(moreStaticOption);
    parser.addOption(rtmpOption);
    parser.addOption(chatOption);
    parser.addOption(translatorAppIdOption);
    parser.addOption(eventOption);
    // parse(), unlike process(), neither prints nor exits by itself, so errors and the help option
    // are handled here by hand.
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "vx-sample-server: %s\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "vx-sample-server: unexpected argument '%s'\n",
                     qPrintable(parser.positionalArguments().first()));
        return 1;
    }
    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    // toUInt rejects text and negative numbers, but 70000 parses well; the range check keeps it
    // from being cut down by the quint16 conversion below. 0 passes and means any free port.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "vx-sample-server: invalid port '%s'\n", qPrintable(parser.value(portOption)));
        return 1;
    }
    // Only a directory given by the user is checked this early, before a port is taken. The
    // built-in default first shows a problem in loadEvent.
    if (parser.isSet(eventOption)) {
        const QString dir = parser.value(eventOption);
        const QFileInfo info(dir);
        if (!info.isDir() || !info.isReadable() || !QDir(dir).isReadable()) {
            std::fprintf(stderr, "vx-sample-server: cannot read the event directory '%s'\n", qPrintable(dir));
            return 1;
        }
    }

    vx::sampleserver::SampleServer server;
    // Listening comes before loading the event: with port 0 the port is chosen here, and text such
    // as the "${base}" that installTwitter replaces needs the final address.
    if (!server.listen(quint16(port))) {
        std::fprintf(stderr, "vx-sample-server: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // VX_SAMPLE_EVENT_DIR is a string literal fixed when the program is built.
    const QString eventDir = parser.isSet(eventOption) ? parser.value(eventOption) : QStringLiteral(VX_SAMPLE_EVENT_DIR);
    // Directories are added in the order given on the command line, and the first unreadable one
    // ends the program.
    for (const QString& dir : parser.values(moreStaticOption)) {
        if (!server.addStaticDirectory(dir)) {
            std::fprintf(stderr, "vx-sample-server: cannot read the static directory '%s'\n", qPrintable(dir));
            return 1;
        }
    }
    // The media and chat server addresses are set before loadEvent because they stand for
    // placeholders in the event. Without the option the setter is not called and the server keeps
    // its own default.
    if (parser.isSet(rtmpOption))
        server.setRtmpBase(parser.value(rtmpOption));
    if (parser.isSet(chatOption))
        server.setChatServer(parser.value(chatOption));
    // The option wins over the environment variable. With neither, an empty id is passed on, which
    // by the help text means any id is accepted.
    if (parser.isSet(translatorAppIdOption))
        server.outsideServices().setTranslatorAppId(parser.value(translatorAppIdOption));
    else
        server.outsideServices().setTranslatorAppId(qEnvironmentVariable("VX_TRANSLATOR_APP_ID"));
    QString error;
    if (!server.loadEvent(eventDir, &error)) {
        std::fprintf(stderr, "vx-sample-server: %s\n", qPrintable(error));
        return 1;
    }
    // What the client calls and reports of playback, one line each.
    QObject::connect(&server, &vx::sampleserver::SampleServer::requestLogged, &server, [&server] {
        // The newest entry is the request just logged, because the slot runs directly inside the
        // signal, on the same thread. The reference is used only within this call.
        const vx::sampleserver::LoggedRequest& last = server.requests().last();
        if (last.path == QLatin1String(vx::sampleserver::SampleServer::WEBCAST_REPORT_PATH))
            std::printf("webcast report: %s\n", last.body.constData());
        // One request can carry several messages, and each one that names an operation gets its
        // own line.
        for (const vx::sampleserver::LoggedMessage& m : last.messages) {
            if (m.operation.isEmpty())
                continue;
            // Whether a handler exists is looked up while logging, so a call without one reads
            // "call Destination.operation: not answered (fault)".
            std::printf("call %s.%s%s\n", qPrintable(m.destination), qPrintable(m.operation),
                        server.hasHandler(m.destination, m.operation) ? "" : ": not answered (fault)");
        }
        // Output to a pipe or file is buffered in blocks; without the flush a reader would see the
        // lines late.
        std::fflush(stdout);
    });
    // The repeated ping starts only when the loaded event defines a push of that name, so this has
    // to follow loadEvent.
    if (server.pushNames().contains(QLatin1String(vx::sampleserver::SampleServer::QUEUE_PING_PUSH)))
        server.setQueuePing(QString::fromLatin1(vx::sampleserver::SampleServer::QUEUE_PING_PUSH),
                            vx::sampleserver::SampleServer::QUEUE_PING_INTERVAL_MS);
    // Printed once everything is set up, so a script can wait for this line; with port 0 it is
    // also where the chosen port can be read. It is flushed because exec() then blocks.
    std::printf("listening on %s\n", qPrintable(server.baseUrl()));
    std::fflush(stdout);
    return app.exec();
}
