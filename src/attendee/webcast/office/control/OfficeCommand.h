#pragma once

#include "common/infra/control/ModuleCommand.h"

namespace vx::attendee::webcast {

// Opens a popup with each reply a presenter sends to one of the attendee's
// notes or questions, one popup per note.
class OfficeCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.office.control.OfficeCommand")
public:
    OfficeCommand();
    // Joins the webcast location's start-up and unregister.
    static void install();

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* moduleView) override;
    void unregister() override;

private:
    void showReply(const platform::mvc::Notification& notification);
};

} // namespace vx::attendee::webcast
