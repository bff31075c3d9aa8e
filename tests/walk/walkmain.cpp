// vx_walk: the user walk. Starts the client as main() does, on the sample
// event served by the sample server with the live webcast on nginx fed by
// ffmpeg, in its default window, as the device kind the environment names
// (VX_DEVICE=phone|tablet), and walks it with pointer and key events. Fails
// (exit status 1) on what the walk finds, except the known faults; keeps a
// picture of every screen in the gallery directory.
//   vx_walk --gallery DIR
// VX_WALK_DEBUG=1 also lists the controls the walk finds on each screen.
#include "Walk.h"
#include "WalkDriver.h"
#include "WalkPeers.h"
#include "WalkReport.h"

#include "app/ClientSetup.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/ui/StageHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace runtime = vx::platform::runtime;

int main(int argc, char** argv)
{
    vx::walk::installCrashReport();
    // The web engine's sandbox cannot start for root, as in CI containers.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vx-attendee"));

    QCommandLineParser options;
    options.addOption({QStringLiteral("gallery"), QStringLiteral("Where the screens' pictures go."), QStringLiteral("dir")});
    options.addHelpOption();
    options.process(app);
    const QString gallery = options.value(QStringLiteral("gallery"));
    if (gallery.isEmpty()) {
        std::fprintf(stderr, "vx_walk: --gallery DIR is required\n");
        return 2;
    }

    // A fresh profile each run, so that one walk leaves nothing to the next.
    QTemporaryDir storage;
    runtime::StorageDirectory::setOverride(storage.path());
    // Addresses the client opens outside are kept, not opened in a browser.
    runtime::RecordingOutsideBrowser browser;
    runtime::ScopedOutsideBrowser scopedBrowser(browser);

    vx::walk::WalkPeers peers(QStringLiteral(VX_SAMPLES_DIR "/event"));
    QString error;
    if (!peers.start(&error)) {
        std::fprintf(stderr, "vx_walk: cannot start the sample's peers: %s\n", qPrintable(error));
        return 1;
    }
    // As run-sample does: the platform's web host is the sample server.
    qputenv("VX_WEB_HOST", peers.server().baseUrl().toUtf8());

    vx::app::registerFeatures();
    const bool phone = vx::mobile::MobileAccessLayer::manager().isPhone();
    const QString device = phone ? QStringLiteral("phone") : QStringLiteral("tablet");
    vx::walk::WalkReport report(device);

    {
        runtime::LaunchEvents events(QStringLiteral("vx-walk-%1").arg(QCoreApplication::applicationPid()));
        vx::mobile::MobileAttendee application;
        application.listenTo(events);
        events.post(runtime::LaunchEvent{{peers.launchLink()}});
        const auto host = vx::app::showClient(application, QGuiApplication::primaryScreen());

        vx::walk::WalkDriver driver(application, *host, report, gallery);
        report.note(QStringLiteral("a %1x%2 window on %3").arg(driver.window()->width()).arg(driver.window()->height())
                        .arg(peers.server().baseUrl()));
        if (!QTest::qWaitForWindowExposed(driver.window()->windowHandle()))
            report.fail(QStringLiteral("start"), {}, QStringLiteral("the window was never shown"));
        vx::walk::Walk walk(driver, report, peers.venue(), phone);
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
