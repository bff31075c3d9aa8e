#pragma once

#include "common/infra/control/ModuleCommand.h"

namespace vx::attendee::exhibition {

// The exhibition hall's command while its module is on stage: it makes and
// removes the hall's mediator and opens the exhibitors popup.
class ExhibitionHallAttendeeCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.exhibition.control.ExhibitionHallAttendeeCommand")
public:
    ExhibitionHallAttendeeCommand();
    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override {}
    void registerCommands() override;
    void registerMediators(QWidget* view) override;
    void unregister() override;

private:
    static const platform::mvc::NotificationTable<ExhibitionHallAttendeeCommand>& notifications();
    void showExhibitorsList(const platform::mvc::Notification& notification);
};

} // namespace vx::attendee::exhibition
