#include "app/ClientSetup.h"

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
#include "platform/runtime/DeviceProfile.h"
#include "platform/ui/Scale.h"
#include "platform/ui/StageHost.h"
#include "platform/web/engine/WebEngineStageWebView.h"

#include <QGuiApplication>
#include <QScreen>

namespace runtime = vx::platform::runtime;

namespace vx::app {

void registerFeatures()
{
    vx::attendee::mainhall::registerMainHall();
    vx::attendee::conferenceHall::registerConferenceHall();
    vx::attendee::moderatedChat::registerModeratedChat();
    vx::attendee::directory::registerDirectory();
    vx::attendee::lounge::registerLounge();

    vx::mobile::MobileAccessLayer::manager().setDeviceProfile(runtime::DeviceProfile::current());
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
}

QSize stageSize(bool phone)
{
    // A tablet's layouts are drawn for a 1024 x 768 design at the scale
    // factor; a phone's for a screen 640 stage pixels wide, as tall as a
    // phone of the window's shape.
    return phone ? platform::ui::unscaled(QSize(640, 1136)) : platform::ui::scaled(QSize(1024, 768));
}

QSize windowSize(bool phone, const QScreen* screen)
{
    // Half the stage on a tablet draws it at its design size.
    QSize size = phone ? QSize(405, 720) : stageSize(false) / 2;
    if (screen) {
        const QSize free = screen->availableGeometry().size() * 0.9;
        size.scale(size.boundedTo(free), Qt::KeepAspectRatio);
    }
    return size;
}

std::unique_ptr<platform::ui::StageHost> showClient(mobile::MobileAttendee& attendee, const QScreen* screen)
{
    const bool phone = mobile::MobileAccessLayer::manager().isPhone();
    auto host = std::make_unique<platform::ui::StageHost>(&attendee, stageSize(phone));
    QWidget* window = host->window();
    window->setWindowTitle(QStringLiteral("vx-attendee"));
    window->resize(windowSize(phone, screen));
    window->show();
    return host;
}

void shutdown()
{
    platform::remoting::FlexClient::shutdown();
}

} // namespace vx::app
