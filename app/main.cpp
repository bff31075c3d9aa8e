// vx-attendee: the attendee client. A launch link is its first argument; a
// second start hands its arguments to the running client and exits.
#include "app/ClientSetup.h"
#include "common/infra/ApplicationFacade.h"
#include "mobile/attendee/MobileAttendee.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/store/ProtectedStore.h"
#include "platform/ui/StageHost.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <vector>

namespace runtime = vx::platform::runtime;

int main(int argc, char** argv)
{
    vx::app::keepHeapSmall();
    // The arguments' text, blanked once read: Qt takes its own options out of
    // the list, but the strings stay where the system put them.
    const std::vector<char*> arguments(argv + 1, argv + argc);
    // No shared drawing context is asked for here: it would load the system's
    // OpenGL as the application starts, though nothing in the venue draws
    // with it. The web engine's module sets one up when the first page loads.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vx-attendee"));
    QApplication::setApplicationVersion(QStringLiteral(VX_APP_VERSION));

    const QString serverName = runtime::LaunchEvents::defaultServerName(runtime::ApplicationDescriptor::current().id);
    const runtime::LaunchEvent own = runtime::LaunchEvents::fromCommandLine(QApplication::arguments());
    vx::app::forgetArguments(argc, arguments);
    runtime::LaunchEvents events(serverName);
    if (!events.listen()) {
        switch (runtime::LaunchEvents::forward(serverName, own.arguments)) {
        case runtime::LaunchEvents::Handover::Delivered:
            return 0;
        case runtime::LaunchEvents::Handover::Refused:
            // Never a second client beside the first.
            std::fputs("vx-attendee: the running client cannot take this launch link (too long or cut off); "
                       "nothing was opened.\n",
                       stderr);
            return 2;
        case runtime::LaunchEvents::Handover::NoClient:
            // No client answers and the socket cannot be made: run on our
            // own, without receiving later starts.
            break;
        }
    }

    // The client's one context, which every facade of the run points at:
    // each feature's settings are read from the environment into it once,
    // and each feature registers into it.
    const auto context = std::make_shared<vx::platform::mvc::ClientContext>();
    vx::infra::ApplicationFacade::useContext(context);
    vx::app::registerFeatures(*context);
    // Access tokens kept between starts live in the system keychain only;
    // where none answers they last for the session.
    runtime::ProtectedStore::setInstance(std::make_shared<runtime::SessionProtectedStore>(
        std::make_shared<runtime::KeychainProtectedStore>(QApplication::applicationName())));

    int result = 0;
    {
        vx::mobile::MobileAttendee application(context);
        application.listenTo(events);
        if (!own.arguments.isEmpty())
            events.post(own);
        // The window goes before the attendee it shows.
        const auto window = vx::app::showClient(application, QGuiApplication::primaryScreen());
        result = QApplication::exec();
    }
    // The client's windows are gone; the network layer's HTTP thread stops
    // while the application object still exists.
    vx::app::shutdown();
    return result;
}
