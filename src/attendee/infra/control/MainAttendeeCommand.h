#pragma once

#include "attendee/infra/AttendeePayloads.h"
#include "common/infra/control/BaseSimpleCommand.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

namespace vx::infra {
class MainApplicationProxyInterface;
}

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}

namespace vx::attendee {

// The shell's own feature command: registers the stubs the whole client needs
// first and the main application proxy, starts the venue initialisation, and
// answers the ten attendee notifications bound to it (location bookkeeping,
// alerts, social-media tracking, videos: a video of the platform plays in the
// video popup, any other opens outside through the one gate for addresses).
class MainAttendeeCommand : public infra::BaseSimpleCommand,
                            public flashproxy::user::TrackSocialMediaHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.infra.control.MainAttendeeCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* applicationFrame) override;

    void trackSocialMediaHandleReturn() override {}

private:
    void showWebcastMoreDetails(const std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>& webcast);
    void showCourseMoreDetails(const std::shared_ptr<flashproxy::location::CourseHallLinkFDTO>& course);
    void showMultiCreditsPopup(const QList<std::shared_ptr<flashproxy::course::CourseCreditTypeFDTO>>& creditTypes);
    void showVideoItem(const std::shared_ptr<ShowVideoItemNotificationPayload>& payload);
    void openVideo(const std::shared_ptr<ShowVideoItemNotificationPayload>& payload, const QString& address);
    // The ten notifications bound to this command, in the order they are bound.
    static const platform::mvc::NotificationTable<MainAttendeeCommand>& notifications();

    std::shared_ptr<infra::MainApplicationProxyInterface> mainApplicationProxy() const;
    void locationChanged();
    void openPhoneSettings();
    void trackSocialMedia(const QString& trackType);
};

} // namespace vx::attendee
