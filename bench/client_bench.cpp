// The client's own cost: the assembled client started on the sample event as
// the user walk starts it (sample server, nginx fed by ffmpeg, chat server),
// its resident memory and CPU in the main hall (with the first-visit help
// over it, then closed) and with the live webcast
// playing, under an X server at the default window size and offscreen,
// beside a bare Qt Widgets window that shows the same stream through the
// player core alone at the same size: the floor the client is held to. It
// prints where resident memory goes, by mapping.
//
//   client_bench            (X rows need DISPLAY; without it they are left out)
//
// Each subject runs in a process of its own (the platform plugin is chosen
// once per process); this process runs the peers and prints the table. CPU is
// the process's time over a quiet window after the screen settled, in percent
// of one core; the web engine's helper processes are counted beside it.
#include "ProcessCost.h"
#include "WalkPeers.h"

#include "app/ClientSetup.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/promotion/view/PromotionView.h"
#include "common/helpScreen/HelpScreenConstants.h"
#include "common/helpScreen/view/components/HelpScreenView.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/media/VideoView.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/ui/StageHost.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace runtime = vx::platform::runtime;
namespace media = vx::platform::media;
using namespace vx::bench;

namespace {

const QString MAIN_HALL = QStringLiteral("LOC_MAIN_HALL_1");
// The sample's live webcast, as its venue tree names it.
const QString WEBCAST_PK = QStringLiteral("LIVE_WEBCAST(1,5,345)");
const QString WEBCAST_TYPE = QStringLiteral("LIVE_WEBCAST");
constexpr double WEBCAST_NODE = 5;

// --- the subjects ---------------------------------------------------------

std::shared_ptr<vx::infra::MainApplicationProxyInterface> mainProxy()
{
    return vx::infra::ApplicationFacade::getInstance()->retrieveProxyAs<vx::infra::MainApplicationProxyInterface>(
        vx::infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
}

// The promotional board and the halls' jumbotrons play clips of their own.
bool isWebcastVideo(const QWidget* view)
{
    for (const QWidget* w = view; w; w = w->parentWidget())
        if (qobject_cast<const vx::attendee::promotion::PromotionView*>(w)
            || qobject_cast<const vx::attendee::JumbotronPlayer*>(w))
            return false;
    return true;
}

int runClient(const QString& link)
{
    QTemporaryDir storage;
    runtime::StorageDirectory::setOverride(storage.path());
    runtime::RecordingOutsideBrowser browser;
    runtime::ScopedOutsideBrowser scopedBrowser(browser);
    vx::app::registerFeatures();
    int result = 0;
    {
        runtime::LaunchEvents events(QStringLiteral("vx-client-bench-%1").arg(QCoreApplication::applicationPid()));
        vx::mobile::MobileAttendee application;
        application.listenTo(events);
        events.post(runtime::LaunchEvent{{link}});
        const auto host = vx::app::showClient(application, QGuiApplication::primaryScreen());
        const QSize size = host->window()->size();
        std::printf("WINDOW %dx%d %s\n", size.width(), size.height(),
                    vx::mobile::MobileAccessLayer::manager().isPhone() ? "phone" : "tablet");
        if (!spin([] {
                const auto main = mainProxy();
                return main && main->locationPK() == MAIN_HALL && !main->pendingChangeLocation();
            })) {
            std::fprintf(stderr, "client_bench: the client never reached the main hall\n");
            result = 1;
        } else {
            idle(kSettleMs);
            report(QStringLiteral("main-hall"));
            // A first launch shows the help over the hall; the attendee
            // closes it.
            using vx::common::helpScreen::HelpScreenConstants;
            for (auto* help : application.findChildren<vx::common::helpScreen::HelpScreenView*>())
                if (help->currentState() == HelpScreenConstants::DISPLAYED_STATE) {
                    help->setCurrentState(HelpScreenConstants::HIDDEN_STATE);
                    idle(kSettleMs);
                    report(QStringLiteral("help-closed"));
                }
            vx::infra::ApplicationFacade::getInstance()->sendNotification(
                vx::attendee::AttendeeNotificationNames::CHANGE_LOCATION,
                std::make_shared<vx::infra::ChangeLocationPayload>(WEBCAST_PK, WEBCAST_TYPE, WEBCAST_NODE));
            if (!spin([&] { return webcastPlays(&application, isWebcastVideo); })) {
                const auto main = mainProxy();
                std::fprintf(stderr, "client_bench: the webcast never played (at %s)\n",
                             main ? qPrintable(main->locationPK()) : "?");
                for (auto* v : application.findChildren<media::VideoView*>())
                    std::fprintf(stderr, "  video view %dx%d visible %d picture %d\n", v->width(), v->height(),
                                 int(v->isVisible()), int(!v->frame().isNull()));
                result = 1;
            } else {
                idle(kSettleMs);
                report(QStringLiteral("webcast"));
            }
        }
    }
    vx::app::shutdown();
    return result;
}

// --- the table --------------------------------------------------------------

struct Phase {
    qint64 rssKb = -1;
    double cpu = -1;
    qint64 helpersRssKb = 0;
    double helpersCpu = 0;
    QMap<QString, qint64> maps;
};

struct Run {
    QString title;
    QString window;
    QMap<QString, Phase> phases;
    bool ok = false;
};

Run runChild(const QString& title, const QString& platform, const QString& program, const QStringList& arguments)
{
    Run run;
    run.title = title;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    child.setProcessEnvironment(env);
    if (qEnvironmentVariableIsEmpty("VX_BENCH_LOG"))
        child.setStandardErrorFile(QProcess::nullDevice());
    else
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!spin([&] { return child.state() == QProcess::NotRunning; }, 5 * kBoundMs)) {
        child.kill();
        child.waitForFinished();
    }
    run.ok = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.value(0) == "WINDOW") {
            run.window = QString::fromLatin1(f.value(1) + ' ' + f.value(2));
        } else if (f.value(0) == "RESULT" && f.size() >= 7) {
            Phase& p = run.phases[QString::fromLatin1(f[1])];
            const auto value = [&](int i) { return f[i].mid(f[i].indexOf('=') + 1); };
            p.rssKb = value(2).toLongLong();
            p.cpu = value(3).toDouble();
            p.helpersRssKb = value(5).toLongLong();
            p.helpersCpu = value(6).toDouble();
        } else if (f.value(0) == "MAP" && f.size() >= 4) {
            // "MAP phase kB kind of mapping".
            run.phases[QString::fromLatin1(f[1])].maps[QString::fromUtf8(f.mid(3).join(' '))] = f[2].toLongLong();
        }
    }
    return run;
}

QString mb(qint64 kb)
{
    return kb < 0 ? QStringLiteral("-") : QString::number(double(kb) / 1024.0, 'f', 1);
}

void printTable(const QList<Run>& runs)
{
    std::printf("\n%-44s", "");
    for (const Run& r : runs)
        std::printf(" %20s", qPrintable(r.title));
    std::printf("\n%-44s", "window");
    for (const Run& r : runs)
        std::printf(" %20s", qPrintable(r.window.isEmpty() ? QStringLiteral("-") : r.window));
    std::printf("\n");
    for (const QString& phase : {QStringLiteral("main-hall"), QStringLiteral("help-closed"), QStringLiteral("webcast")}) {
        const QString label = phase == QLatin1String("webcast")       ? QStringLiteral("webcast playing")
                              : phase == QLatin1String("help-closed") ? QStringLiteral("main hall, the first-visit help closed")
                                                                      : QStringLiteral("main hall (bare: window, no stream)");
        std::printf("%s\n", qPrintable(label));
        const auto row = [&](const char* name, const std::function<QString(const Phase&)>& cell) {
            std::printf("  %-42s", name);
            for (const Run& r : runs)
                std::printf(" %20s", qPrintable(r.phases.contains(phase) ? cell(r.phases[phase]) : QStringLiteral("-")));
            std::printf("\n");
        };
        row("RSS (MB)", [](const Phase& p) { return mb(p.rssKb); });
        row("CPU (% of a core)", [](const Phase& p) { return QString::number(p.cpu, 'f', 1); });
        row("web engine helpers RSS (MB)", [](const Phase& p) { return mb(p.helpersRssKb); });
        row("web engine helpers CPU (%)", [](const Phase& p) { return QString::number(p.helpersCpu, 'f', 1); });
        QStringList kinds;
        for (const Run& r : runs)
            for (const QString& k : r.phases.value(phase).maps.keys())
                if (!kinds.contains(k))
                    kinds << k;
        std::printf("  resident by mapping (MB):\n");
        for (const QString& k : std::as_const(kinds)) {
            std::printf("    %-40.40s", qPrintable(k));
            for (const Run& r : runs) {
                const auto& maps = r.phases.value(phase).maps;
                std::printf(" %20s", qPrintable(maps.contains(k) ? mb(maps.value(k)) : QStringLiteral("-")));
            }
            std::printf("\n");
        }
    }
    for (const Run& r : runs)
        if (!r.ok)
            std::printf("%s did not finish its run (VX_BENCH_LOG=1 shows its log)\n", qPrintable(r.title));
}

int runAll()
{
    vx::walk::WalkPeers peers(QStringLiteral(VX_SAMPLES_DIR "/event"));
    QString error;
    if (!peers.start(&error)) {
        std::fprintf(stderr, "client_bench: cannot start the sample's peers: %s\n", qPrintable(error));
        return 1;
    }
    // As run-sample does: the platform's web host is the sample server.
    qputenv("VX_WEB_HOST", peers.server().baseUrl().toUtf8());
    QList<QPair<QString, QString>> platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << qMakePair(QStringLiteral("xcb"), QStringLiteral("X"));
    else
        std::printf("no DISPLAY: the X server's columns are left out\n");
    platforms << qMakePair(QStringLiteral("offscreen"), QStringLiteral("offscreen"));
    QList<Run> runs;
    for (const auto& [platform, name] : std::as_const(platforms)) {
        std::printf("running the client (%s)...\n", qPrintable(name));
        std::fflush(stdout);
        Run client = runChild(QStringLiteral("client, ") + name, platform, QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--client"), peers.launchLink()});
        const QString size = client.window.section(u' ', 0, 0);
        std::printf("running the bare window (%s)...\n", qPrintable(name));
        std::fflush(stdout);
        Run bare = runChild(QStringLiteral("bare window, ") + name, platform,
                            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("client_bench_bare")),
                            {peers.liveStreamAddress(), size.isEmpty() ? QStringLiteral("1024x768") : size});
        bare.window = size;
        runs << client << bare;
    }
    printTable(runs);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The web engine's sandbox cannot start for root, as in CI containers.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("--client") && argc > 2) {
        // As the client starts: nothing asked of OpenGL before a page.
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("vx-attendee"));
        return runClient(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    return runAll();
}
