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
//
//   client_bench --launch [runs]
//
// times the launch instead: from the sign-in's answer to the first location's
// answer, as the client reads its replies, for a first launch (the help shows
// over the hall) and a returning one (the help seen before), several runs of
// each, under an X server and offscreen; it prints the medians side by side
// and their ratio.
#include "ProcessCost.h"
#include "WalkPeers.h"

#include "app/ClientSetup.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/promotion/view/PromotionView.h"
#include "common/helpScreen/HelpScreenConstants.h"
#include "common/helpScreen/HelpScreenNotificationNames.h"
#include "common/helpScreen/view/components/HelpScreenView.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/StorageManager.h"
#include "platform/media/VideoView.h"
#include "platform/mvc/Notification.h"
#include "platform/remoting/FlexClient.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/ui/StageHost.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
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
    // The client's one context, put in place as main() puts it.
    const auto context = std::make_shared<vx::platform::mvc::ClientContext>();
    vx::infra::ApplicationFacade::useContext(context);
    vx::app::registerFeatures(*context);
    int result = 0;
    {
        runtime::LaunchEvents events(QStringLiteral("vx-client-bench-%1").arg(QCoreApplication::applicationPid()));
        vx::mobile::MobileAttendee application(context);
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

// --- the launch -------------------------------------------------------------

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Whether a finished reply carried a call of the operation: its posted body
// stays with it until it goes.
bool carries(const QNetworkReply* reply, const char* operation)
{
    for (const auto* body : reply->findChildren<QBuffer*>())
        if (body->data().contains(operation))
            return true;
    return false;
}

// One launch in a storage of its own: "first" as a new attendee, "returning"
// with the help seen before. Prints "LAUNCH <ms> <cpu s> <help shown>": from
// the moment the client read the sign-in's answer to the moment it read the
// first location's, wall time and the process's CPU time.
int runLaunch(const QString& link, bool returning)
{
    QTemporaryDir storage;
    runtime::StorageDirectory::setOverride(storage.path());
    runtime::RecordingOutsideBrowser browser;
    runtime::ScopedOutsideBrowser scopedBrowser(browser);
    // The client's one context, put in place as main() puts it.
    const auto context = std::make_shared<vx::platform::mvc::ClientContext>();
    vx::infra::ApplicationFacade::useContext(context);
    vx::app::registerFeatures(*context);
    if (returning) {
        auto& stored = vx::mobile::StorageManager::getInstance(*context);
        stored.applicationData().isFirstLaunch = false;
        stored.saveApplicationData();
    }
    QElapsedTimer clock;
    clock.start();
    qint64 signInAt = -1, locationAt = -1, helpAt = -1;
    double signInCpu = 0, locationCpu = 0;
    QObject::connect(&vx::platform::remoting::FlexClient::networkAccess(), &QNetworkAccessManager::finished,
                     [&](QNetworkReply* reply) {
                         if (signInAt < 0 && carries(reply, "initMobileClientWithDetection")) {
                             signInAt = clock.elapsed();
                             signInCpu = processCpuSeconds();
                         } else if (signInAt >= 0 && locationAt < 0 && carries(reply, "getLocationDesign")) {
                             locationAt = clock.elapsed();
                             locationCpu = processCpuSeconds();
                         }
                     });
    int result = 0;
    {
        runtime::LaunchEvents events(QStringLiteral("vx-client-bench-%1").arg(QCoreApplication::applicationPid()));
        vx::mobile::MobileAttendee application(context);
        application.listenTo(events);
        auto facade = vx::infra::ApplicationFacade::getInstance();
        facade->registerObserver(vx::common::helpScreen::HelpScreenNotificationNames::SHOW_HELP_SCREEN, &application,
                                 [&](const vx::common::helpScreen::HelpScreenPages&) {
                                     if (helpAt < 0)
                                         helpAt = clock.elapsed();
                                 });
        events.post(runtime::LaunchEvent{{link}});
        const auto host = vx::app::showClient(application, QGuiApplication::primaryScreen());
        using vx::common::helpScreen::HelpScreenConstants;
        const auto helpShown = [&] {
            for (auto* help : application.findChildren<vx::common::helpScreen::HelpScreenView*>())
                if (help->currentState() == HelpScreenConstants::DISPLAYED_STATE)
                    return true;
            return false;
        };
        const bool reached = spin([&] {
            const auto main = mainProxy();
            return locationAt >= 0 && main && main->locationPK() == MAIN_HALL && !main->pendingChangeLocation()
                   && (returning || helpShown());
        });
        // Late work of the launch, the help's included, ends before the process does.
        idle(500);
        if (!reached || signInAt < 0) {
            std::fprintf(stderr, "client_bench: the %s launch never reached the main hall (sign-in %lld, location %lld)\n",
                         returning ? "returning" : "first", static_cast<long long>(signInAt),
                         static_cast<long long>(locationAt));
            result = 1;
        } else {
            std::printf("LAUNCH %lld %.3f %d %lld\n", static_cast<long long>(locationAt - signInAt),
                        locationCpu - signInCpu, int(helpShown()),
                        static_cast<long long>(helpAt < 0 ? -1 : helpAt - signInAt));
        }
        facade->removeObserver(vx::common::helpScreen::HelpScreenNotificationNames::SHOW_HELP_SCREEN, &application);
        (void)host;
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

// The platforms to run under, as (plugin, name): the X server when there is
// a display, then offscreen; `parts` names what an absent X server leaves out.
QList<QPair<QString, QString>> platformsToRun(const char* parts)
{
    QList<QPair<QString, QString>> platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms << qMakePair(QStringLiteral("xcb"), QStringLiteral("X"));
    else
        std::printf("no DISPLAY: the X server's %s are left out\n", parts);
    platforms << qMakePair(QStringLiteral("offscreen"), QStringLiteral("offscreen"));
    return platforms;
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
    const QList<QPair<QString, QString>> platforms = platformsToRun("columns");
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

// --- the launch's table -------------------------------------------------------

struct LaunchFigures {
    QList<double> ms;
    QList<double> cpu;
    int failed = 0;
    int helpShown = 0;
};

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().trimmed()) : QStringLiteral("?");
}

void launchOnce(LaunchFigures& into, const QString& platform, const QString& link, bool returning)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    child.setProcessEnvironment(env);
    if (qEnvironmentVariableIsEmpty("VX_BENCH_LOG"))
        child.setStandardErrorFile(QProcess::nullDevice());
    else
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--launch-client"), link,
                 returning ? QStringLiteral("returning") : QStringLiteral("first")});
    if (!spin([&] { return child.state() == QProcess::NotRunning; }, kBoundMs)) {
        child.kill();
        child.waitForFinished();
    }
    bool ok = false;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.value(0) == "LAUNCH" && f.size() >= 4) {
            into.ms << f[1].toDouble();
            into.cpu << f[2].toDouble();
            into.helpShown += f[3].toInt();
            ok = true;
        }
    }
    if (!ok || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        ++into.failed;
}

int runLaunches(int runs)
{
    vx::walk::WalkPeers peers(QStringLiteral(VX_SAMPLES_DIR "/event"));
    QString error;
    if (!peers.start(&error)) {
        std::fprintf(stderr, "client_bench: cannot start the sample's peers: %s\n", qPrintable(error));
        return 1;
    }
    qputenv("VX_WEB_HOST", peers.server().baseUrl().toUtf8());
    const QList<QPair<QString, QString>> platforms = platformsToRun("rows");
    std::printf("load average before: %s\n", qPrintable(loadAverage()));
    std::printf("\nsign-in answered -> first location answered, %d runs of each (first and returning in turn)\n", runs);
    std::printf("%-10s %-10s %12s %18s %12s %18s %6s\n", "", "launch", "median ms", "range ms", "median CPU s",
                "range CPU s", "help");
    for (const auto& [platform, name] : std::as_const(platforms)) {
        LaunchFigures first, returning;
        for (int i = 0; i < runs; ++i) {
            launchOnce(first, platform, peers.launchLink(), false);
            launchOnce(returning, platform, peers.launchLink(), true);
        }
        const auto row = [&](const char* kind, const LaunchFigures& f) {
            const auto range = [](const QList<double>& v, int digits) {
                return v.isEmpty() ? QStringLiteral("-")
                                   : QStringLiteral("%1-%2")
                                         .arg(*std::min_element(v.begin(), v.end()), 0, 'f', digits)
                                         .arg(*std::max_element(v.begin(), v.end()), 0, 'f', digits);
            };
            std::printf("%-10s %-10s %12.1f %18s %12.3f %18s %3d/%-2lld%s\n", qPrintable(name), kind, median(f.ms),
                        qPrintable(range(f.ms, 0)), median(f.cpu), qPrintable(range(f.cpu, 3)), f.helpShown,
                        static_cast<long long>(f.ms.size()),
                        f.failed ? qPrintable(QStringLiteral("  (%1 runs failed)").arg(f.failed)) : "");
        };
        row("first", first);
        row("returning", returning);
        const double base = median(returning.ms);
        std::printf("%-10s first / returning: %.2f (wall), %.2f (CPU)\n", qPrintable(name),
                    base > 0 ? median(first.ms) / base : -1.0,
                    median(returning.cpu) > 0 ? median(first.cpu) / median(returning.cpu) : -1.0);
        std::fflush(stdout);
    }
    std::printf("load average after: %s\n", qPrintable(loadAverage()));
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
        vx::app::keepHeapSmall();
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("vx-attendee"));
        return runClient(QString::fromLocal8Bit(argv[2]));
    }
    if (mode == QLatin1String("--launch-client") && argc > 3) {
        vx::app::keepHeapSmall();
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("vx-attendee"));
        return runLaunch(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]) == QLatin1String("returning"));
    }
    QCoreApplication app(argc, argv);
    if (mode == QLatin1String("--launch"))
        return runLaunches(argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 7);
    return runAll();
}
