// vx-attendee: the attendee client. A launch link is its first argument; a
// second start hands its arguments to the running client and exits.
#include "attendee/conferenceHall/ConferenceHallLocation.h"
#include "attendee/directory/control/DirectoryAttendeeCommand.h"
#include "attendee/lounge/LoungeLocation.h"
#include "attendee/mainhall/MainHallLocation.h"
#include "attendee/moderatedChat/ModeratedChatLocation.h"
#include "attendee/webcast/bootstrap/WebcastModule.h"
#include "attendee/webcast/infra/view/components/main/KestrovaWebcastMain.h"
#include "attendee/webcast/controlBar/view/mediators/ControlsBarMediator.h"
#include "attendee/webcast/office/control/OfficeCommand.h"
#include "attendee/webcast/operatorAssist/control/OperatorAssistCommand.h"
#include "attendee/webcast/qna/control/QandACommand.h"
#include "attendee/webcast/slides/control/SlidesCommand.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/attendee/components/PhoneWebcastModule.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharingMediator.h"
#include "platform/remoting/FlexClient.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/runtime/DeviceProfile.h"
#include "platform/runtime/LaunchEvents.h"
#include "platform/web/engine/WebEngineStageWebView.h"

#include <QApplication>
#include <QScreen>

namespace runtime = vx::platform::runtime;

namespace {

// The window's size: a phone stands upright, a tablet lies on its side,
// both within the screen's free area.
QSize windowSize(bool phone, const QScreen* screen)
{
    QSize size = phone ? QSize(405, 720) : QSize(1280, 800);
    if (screen) {
        const QSize free = screen->availableGeometry().size() * 0.9;
        size.scale(size.boundedTo(free), Qt::KeepAspectRatio);
    }
    return size;
}

} // namespace

int main(int argc, char** argv)
{
    // The embedded web view's engine shares its drawing contexts with the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vx-attendee"));
    QApplication::setApplicationVersion(QStringLiteral(VX_APP_VERSION));

    const QString serverName = runtime::LaunchEvents::defaultServerName(runtime::ApplicationDescriptor::current().id);
    const runtime::LaunchEvent own = runtime::LaunchEvents::fromCommandLine(QApplication::arguments());
    runtime::LaunchEvents events(serverName);
    if (!events.listen()) {
        if (runtime::LaunchEvents::forward(serverName, own.arguments))
            return 0;
        // No client answers and the socket cannot be made: run on our own,
        // without receiving later starts.
    }

    vx::attendee::mainhall::registerMainHall();
    vx::attendee::conferenceHall::registerConferenceHall();
    vx::attendee::moderatedChat::registerModeratedChat();
    vx::attendee::directory::registerDirectory();
    vx::attendee::lounge::registerLounge();

    auto& access = vx::mobile::MobileAccessLayer::manager();
    access.setDeviceProfile(runtime::DeviceProfile::current());
    // The location modules the navigation opens by name.
    vx::attendee::webcast::WebcastModule::registerInNavigation();
    vx::attendee::webcast::KestrovaWebcastMain::registerFactory();
    vx::mobile::PhoneWebcastModule::registerInNavigation();
    // The webcast's side panels.
    vx::attendee::webcast::SlidesCommand::install();
    vx::attendee::webcast::QandACommand::install();
    vx::attendee::webcast::OfficeCommand::install();
    vx::attendee::webcast::OperatorAssistCommand::install();
    vx::attendee::webcast::ControlsBarMediator::registerInWebcast();
    // The desktop-sharing viewer, on the browser engine.
    vx::platform::web::WebEngineStageWebView::install();
    vx::mobile::MobileOLVDesktopSharingMediator::install();

    int result = 0;
    {
        vx::mobile::MobileAttendee application;
        application.setWindowTitle(QStringLiteral("vx-attendee"));
        application.listenTo(events);
        if (!own.arguments.isEmpty())
            events.post(own);
        application.resize(windowSize(access.isPhone(), QGuiApplication::primaryScreen()));
        application.show();
        result = QApplication::exec();
    }
    // The client's windows are gone; the network layer's HTTP thread stops
    // while the application object still exists.
    vx::platform::remoting::FlexClient::shutdown();
    return result;
}
