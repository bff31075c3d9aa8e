// vx_walk: the user walk. Starts the client as main() does, on the sample
// event served by the sample server with the live webcast on nginx fed by
// ffmpeg, in its default window, as the device kind the environment names
// (VX_DEVICE=phone|tablet), and walks it with pointer and key events. Fails
// (exit status 1) on what the walk finds, except the known faults; keeps a
// picture of every screen in the gallery directory.
//   vx_walk --gallery DIR --clips DIR [--part N/M | --first-links]
// The clips the sample plays but does not hold are made once into the clips
// directory, as run-sample makes them. With --part, the run walks its share
// of the venue's locations, so that parts run side by side; with
// --first-links, the locations outside the directory that the first
// location links.
// VX_WALK_DEBUG=1 also lists the controls the walk finds on each screen.
#include "Walk.h"
#include "WalkDriver.h"
#include "WalkPeers.h"
#include "WalkReport.h"

#include "OutsideServices.h"
#include "app/ClientSetup.h"
#include "common/infra/ApplicationFacade.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/amf/CanonicalText.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/ui/StageHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace runtime = vx::platform::runtime;

namespace {

// A clip of the test pattern and tone, made with ffmpeg unless it is there.
bool makeClip(const QString& out, int seconds, const QStringList& options, QString* error)
{
    if (QFileInfo(out).size() > 0)
        return true;
    QDir().mkpath(QFileInfo(out).path());
    const QString part = out + QStringLiteral(".part");
    QStringList args = {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("testsrc=size=640x360:rate=25:duration=%1").arg(seconds),
                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:duration=%1").arg(seconds)};
    args << options << part;
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    if (!ffmpeg.waitForFinished(120'000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg could not make %1: %2").arg(out, QString::fromLocal8Bit(ffmpeg.readAll()));
        ffmpeg.kill();
        QFile::remove(part);
        return false;
    }
    QFile::remove(out);
    return QFile::rename(part, out);
}

// The clips run-sample makes: the on-demand webcast's video and its podcast.
bool makeClips(const QString& clips, QString* error)
{
    const QStringList video = {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
                               QStringLiteral("-g"), QStringLiteral("25"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                               QStringLiteral("-movflags"), QStringLiteral("+faststart"), QStringLiteral("-f"), QStringLiteral("mp4")};
    const QStringList audio = {QStringLiteral("-vn"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                               QStringLiteral("64k"), QStringLiteral("-f"), QStringLiteral("mp3")};
    return makeClip(clips + QStringLiteral("/static/webcasts/ondemand.mp4"), 120, video, error)
           && makeClip(clips + QStringLiteral("/static/webcasts/ondemand.mp3"), 120, audio, error);
}

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

int main(int argc, char** argv)
{
    vx::walk::installCrashReport();
    // As main() starts the client: the web engine's sandbox and drawing
    // context are the client's own affair.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vx-attendee"));

    QCommandLineParser options;
    options.addOption({QStringLiteral("gallery"), QStringLiteral("Where the screens' pictures go."), QStringLiteral("dir")});
    options.addOption({QStringLiteral("clips"), QStringLiteral("Where the sample's clips are made and served from."), QStringLiteral("dir")});
    options.addOption({QStringLiteral("clips-only"), QStringLiteral("Only makes the clips.")});
    options.addOption({QStringLiteral("part"), QStringLiteral("The share of the venue this run walks."), QStringLiteral("N/M")});
    options.addOption({QStringLiteral("first-links"),
                       QStringLiteral("Walks the locations outside the directory that the first location links, instead of a part.")});
    options.addOption({QStringLiteral("only"), QStringLiteral("Walks only the locations whose type, name or key matches."), QStringLiteral("regex")});
    options.addHelpOption();
    options.process(app);
    const QString gallery = options.value(QStringLiteral("gallery"));
    const QString clips = options.value(QStringLiteral("clips"));
    QString error;
    if (options.isSet(QStringLiteral("clips-only"))) {
        if (clips.isEmpty() || !makeClips(clips, &error)) {
            std::fprintf(stderr, "vx_walk: %s\n", clips.isEmpty() ? "--clips DIR is required" : qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (gallery.isEmpty() || clips.isEmpty()) {
        std::fprintf(stderr, "vx_walk: --gallery DIR and --clips DIR are required\n");
        return 2;
    }
    vx::walk::WalkPart part;
    if (options.isSet(QStringLiteral("part"))) {
        const QStringList nm = options.value(QStringLiteral("part")).split(u'/');
        part.index = nm.value(0).toInt();
        part.count = nm.value(1).toInt();
        if (nm.size() != 2 || part.count < 1 || part.index < 1 || part.index > part.count) {
            std::fprintf(stderr, "vx_walk: --part takes N/M with 1 <= N <= M\n");
            return 2;
        }
    }
    part.firstLinks = options.isSet(QStringLiteral("first-links"));
    if (part.firstLinks && options.isSet(QStringLiteral("part"))) {
        std::fprintf(stderr, "vx_walk: --first-links walks no part of the tree: give it without --part\n");
        return 2;
    }
    if (options.isSet(QStringLiteral("only"))) {
        part.only = QRegularExpression(options.value(QStringLiteral("only")));
        if (!part.only.isValid()) {
            std::fprintf(stderr, "vx_walk: --only takes a regular expression\n");
            return 2;
        }
    }

    // A fresh profile each run, so that one walk leaves nothing to the next.
    QTemporaryDir storage;
    runtime::StorageDirectory::setOverride(storage.path());
    // Addresses the client opens outside are kept, not opened in a browser.
    runtime::RecordingOutsideBrowser browser;
    runtime::ScopedOutsideBrowser scopedBrowser(browser);

    if (!makeClips(clips, &error)) {
        std::fprintf(stderr, "vx_walk: %s\n", qPrintable(error));
        return 1;
    }
    const QString eventDir = QStringLiteral(VX_SAMPLES_DIR "/event");
    vx::walk::WalkPeers peers(eventDir);
    if (!peers.start(&error)) {
        std::fprintf(stderr, "vx_walk: cannot start the sample's peers: %s\n", qPrintable(error));
        return 1;
    }
    peers.server().addStaticDirectory(clips + QStringLiteral("/static"));
    // As run-sample does: the platform's web host, the video site, the
    // translator, LinkedIn and Twitter are the sample server's.
    const QByteArray base = peers.server().baseUrl().toUtf8();
    qputenv("VX_WEB_HOST", base);
    for (const char* name : {"VX_VIDEO_SITE_FEED_HOST", "VX_VIDEO_SITE_IMAGE_HOST", "VX_VIDEO_SITE_WATCH_HOST"})
        qputenv(name, base + "/static/videosite");
    const QString translatorId = QString::number(QRandomGenerator::system()->generate64(), 16).toUpper();
    peers.server().outsideServices().setTranslatorAppId(translatorId);
    qputenv("VX_TRANSLATOR_ENDPOINT", base);
    qputenv("VX_TRANSLATOR_APP_ID", translatorId.toUtf8());
    const QJsonObject linkedin = readJson(eventDir + QStringLiteral("/linkedin.json"));
    qputenv("VX_LINKEDIN_HOST", base);
    qputenv("VX_LINKEDIN_CONSUMER_KEY", linkedin.value(QStringLiteral("consumerKey")).toString().toUtf8());
    qputenv("VX_LINKEDIN_CONSUMER_SECRET", linkedin.value(QStringLiteral("consumerSecret")).toString().toUtf8());
    const QJsonObject twitter = readJson(eventDir + QStringLiteral("/parts/twitter.json"))
                                    .value(QStringLiteral("tunnel")).toObject().value(QStringLiteral("twitter")).toObject();
    qputenv("VX_TWITTER_CONSUMER_KEY", twitter.value(QStringLiteral("consumerKey")).toString().toUtf8());
    qputenv("VX_TWITTER_CONSUMER_SECRET", twitter.value(QStringLiteral("consumerSecret")).toString().toUtf8());

    // The remote calls and requests the client sends. Polls that wait for
    // pushes, and what the client sends while the walk only watches (a
    // heartbeat, a refresh), go on their own and are no press's effect.
    // What each counted call carried, by its number: the text a person
    // typed must reach the wire whole.
    QStringList carried;
    const auto textOf = [](const QList<vx::platform::amf::Value>& arguments) {
        QString text;
        for (const vx::platform::amf::Value& a : arguments)
            text += vx::platform::amf::canonicalText(a).left(8000);
        return text;
    };
    bool quiet = false;
    QSet<QString> background;
    QObject::connect(&peers.server(), &vx::sampleserver::SampleServer::requestLogged, &app, [&] {
        const auto& requests = peers.server().requests();
        if (requests.isEmpty() || requests.last().path == QLatin1String(vx::sampleserver::SampleServer::POLLING_PATH))
            return;
        QStringList names;
        QString text;
        for (const vx::sampleserver::LoggedMessage& m : requests.last().messages) {
            names << (m.operation.isEmpty() ? QStringLiteral("command %1").arg(m.command) : m.destination + u'.' + m.operation);
            text += textOf(m.arguments);
        }
        const QString name = names.isEmpty() ? requests.last().path : names.join(u',');
        if (quiet)
            background.insert(name);
        else if (!background.contains(name))
        {
            // A form's post carries the text percent-encoded.
            QByteArray body = requests.last().body.left(8000);
            carried << text + QString::fromUtf8(body) + QUrl::fromPercentEncoding(body.replace('+', ' '));
        }
    });

    // A chat line goes to the chat server, not to the platform's server: it
    // is a call on the wire all the same.
    peers.chat().onCall = [&](const vx::common::chat::test::ScriptedChatServer::Call& call) {
        if (!quiet && (call.name == QLatin1String("msgFromClient") || call.name == QLatin1String("systemMsgFromClient")))
            carried << textOf(call.args);
    };
    const auto sentText = [&](const QString& text, int since) {
        for (int i = qMax(0, since); i < carried.size(); ++i) {
            if (carried.at(i).contains(text))
                return true;
        }
        return false;
    };
    const auto operationCalls = [&](const QString& operation) {
        int count = 0;
        for (const vx::sampleserver::LoggedMessage& m : peers.server().messages())
            count += m.operation == operation;
        return count;
    };

    // The client's one context, put in place as main() puts it.
    const auto context = std::make_shared<vx::platform::mvc::ClientContext>();
    vx::infra::ApplicationFacade::useContext(context);
    vx::app::registerFeatures(*context);
    const bool phone = vx::mobile::MobileAccessLayer::manager().isPhone();
    const QString device = phone ? QStringLiteral("phone") : QStringLiteral("tablet");
    vx::walk::WalkReport report(device);

    {
        runtime::LaunchEvents events(QStringLiteral("vx-walk-%1").arg(QCoreApplication::applicationPid()));
        vx::mobile::MobileAttendee application(context);
        application.listenTo(events);
        events.post(runtime::LaunchEvent{{peers.launchLink()}});
        const auto host = vx::app::showClient(application, QGuiApplication::primaryScreen());

        vx::walk::WalkDriver driver(application, *host, report, gallery);
        report.note(QStringLiteral("a %1x%2 window on %3").arg(driver.window()->width()).arg(driver.window()->height())
                        .arg(peers.server().baseUrl()));
        if (!QTest::qWaitForWindowExposed(driver.window()->windowHandle()))
            report.fail(QStringLiteral("start"), {}, QStringLiteral("the window was never shown"));
        // The keyboard's focus, which a desktop's window manager gives the
        // window a user clicks on: the walk's display server has none.
        driver.window()->activateWindow();
        if (!QTest::qWaitForWindowActive(driver.window()->windowHandle()))
            report.fail(QStringLiteral("start"), {}, QStringLiteral("the window never took the keyboard's focus"));
        vx::walk::Walk walk(driver, report, peers.venue(), phone,
                            vx::walk::WalkSignals{[&] { return int(carried.size()); }, [&] { return int(browser.opened.size()); },
                                                  [&](bool on) { quiet = on; }, sentText,
                                                  [&](const QString& name) { return peers.server().pushNamed(name); },
                                                  operationCalls},
                            part);
        QTimer::singleShot(0, &app, [&] {
            walk.run();
            QApplication::quit();
        });
        QApplication::exec();
    }
    vx::app::shutdown();

    std::fprintf(stdout, "walk: [%s] %d failures, %d known faults; pictures in %s\n", qPrintable(device),
                 report.failures(), report.known(), qPrintable(gallery));
    return report.failures() > 0 ? 1 : 0;
}
