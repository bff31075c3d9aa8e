#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::attendee {

class AboutWindowNotificationNames {
public:
    // No body.
    static inline const QString SHOW_ABOUT_WINDOW =
        QStringLiteral("show_about_window_com.kestrova.mobile.infra.AboutWindowNotificationNames");
};

// Opens the About window on SHOW_ABOUT_WINDOW, as a popup under the global key.
class AboutWindowCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.mobile.infra.control.AboutWindowCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override {}
    void registerCommands() override;
    void registerMediators(QWidget*) override {}
};

} // namespace vx::attendee
