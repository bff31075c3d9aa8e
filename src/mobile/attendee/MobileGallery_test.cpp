#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "mobile/attendee/AttendeePopupCommand.h"
#include "mobile/attendee/KestrovaAttendeePhonePopupCommand.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/view/components/AboutWindow.h"
#include "mobile/infra/view/components/BackDrop.h"
#include "mobile/infra/view/components/PhoneAboutWindow.h"
#include "mobile/infra/view/mediators/AboutWindowMediator.h"
#include "mobile/infra/view/phone/PhonePopupManager.h"
#include "testsupport/Gallery.h"

#include <QDir>
#include <QFileInfo>

using namespace vx::mobile;
using vx::infra::test::PopupFixture;
using Names = vx::infra::InfraControlNotificationNames;

namespace {


class MobileGallery : public PopupFixture {
protected:
    MobileGallery() { vx::platform::ui::Effect::setZeroDuration(true); }
    ~MobileGallery() override { PhonePopupManager::instance().reset(); }

    void render(QWidget* widget, const QString& name) { renderToGallery(widget, name); }
    void bind(const std::shared_ptr<vx::infra::PopupCommand>& command)
    {
        for (const QString& n : {Names::OPEN_POPUP, Names::REMOVE_POPUP, Names::OPEN_ALERT_WINDOW, Names::OPEN_INFO_WINDOW,
                                 Names::OPEN_DIALOG_WINDOW, Names::OPEN_CONFIRMATION_WINDOW,
                                 Names::CLOSE_CONFIRMATION_WINDOW, Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW,
                                 Names::OPEN_BROWSER_LINK, Names::CENTER_POPUP})
            facade->removeCommand(n);
        command->registerCommands();
    }
    LaunchKeysPtr recent(const QString& name)
    {
        auto keys = std::make_shared<LaunchKeys>();
        keys->insert(QStringLiteral("eventName"), name);
        keys->insert(QStringLiteral("eventImage"), QString());
        return keys;
    }
};

} // namespace

// The launcher in its three states.
TEST_F(MobileGallery, Launcher)
{
    BackDrop backDrop;
    backDrop.resize(900, 1300);
    backDrop.show();
    render(&backDrop, QStringLiteral("launcher_no_recents"));
    backDrop.setRecents({recent(QStringLiteral("Spring Career Fair")), recent(QStringLiteral("Product Summit 2024")),
                         recent(QStringLiteral("Partner Days"))});
    backDrop.setCurrentState(BackDropI::HAS_RECENTS);
    render(&backDrop, QStringLiteral("launcher_recents"));
    backDrop.setCurrentState(BackDropI::FORCE_UPDATE);
    render(&backDrop, QStringLiteral("launcher_force_update"));
}

// The About window on a tablet, in its title window, and on a phone.
TEST_F(MobileGallery, AboutWindows)
{
    MobileAccessLayer::manager().setCurrentVersion(QStringLiteral("3.91"));
    MobileAccessLayer::manager().setIsPhone(false);
    bind(std::make_shared<AttendeePopupCommand>());
    send(Names::OPEN_POPUP, AboutWindowMediator::popupPayload(QStringLiteral("G")));
    frames();
    ASSERT_FALSE(windows().isEmpty());
    render(windows().last(), QStringLiteral("about_window_tablet"));

    PhoneAboutWindow phone;
    phone.resize(720, 1280);
    phone.show();
    render(&phone, QStringLiteral("about_window_phone"));
}

// A tablet alert in the tablet title window, and a phone popup full screen.
TEST_F(MobileGallery, DevicePopups)
{
    MobileAccessLayer::manager().setIsPhone(false);
    bind(std::make_shared<AttendeePopupCommand>());
    send(Names::OPEN_POPUP, payloadFor(QStringLiteral("tablet")));
    frames();
    ASSERT_FALSE(windows().isEmpty());
    render(windows().last(), QStringLiteral("tablet_popup"));
    send(Names::OPEN_ALERT_WINDOW, std::make_shared<vx::infra::AlertWindowNotificationPayload>(
                                       QStringLiteral("Your session will end in two minutes.")));
    frames();
    render(windows().last(), QStringLiteral("tablet_alert"));

    MobileAccessLayer::manager().setIsPhone(true);
    bind(std::make_shared<KestrovaAttendeePhonePopupCommand>());
    frame.resize(720, 1280);
    layer()->resize(720, 1280);
    auto payload = AboutWindowMediator::popupPayload(QStringLiteral("P"));
    send(Names::OPEN_POPUP, payload);
    frames();
    ASSERT_NE(PhonePopupManager::instance().currentPopup(), nullptr);
    render(&frame, QStringLiteral("phone_popup"));
}
