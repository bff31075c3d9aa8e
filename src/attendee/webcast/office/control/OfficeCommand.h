#pragma once

#include "common/infra/control/ModuleCommand.h"

namespace vx::attendee::webcast {

// Opens a popup with each reply a presenter sends to one of the attendee's
// notes or questions, one popup per note.
class OfficeCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.office.control.OfficeCommand")
public:
    OfficeCommand();

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* moduleView) override;
    void unregister() override;

private:
    void showReply(const platform::mvc::Notification& notification);
};

// Puts the presenters' replies into the client: the command joins the webcast
// location's start-up and unregister.
void registerOffice();

} // namespace vx::attendee::webcast
