#pragma once

#include "attendee/exhibition/ExhibitionHallPayloads.h"
#include "common/infra/control/NotificationTableCommand.h"

#include <memory>

namespace vx::attendee::exhibition {

// The exhibition hall's command while its module is on stage: it makes and
// removes the hall's mediator and opens the exhibitors popup.
class ExhibitionHallAttendeeCommand : public infra::NotificationTableCommand<ExhibitionHallAttendeeCommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.exhibition.control.ExhibitionHallAttendeeCommand")
public:
    ExhibitionHallAttendeeCommand();
    void registerProxies() override {}
    void registerMediators(QWidget* view) override;
    void unregister() override;

private:
    friend NotificationTableCommand;
    static const platform::mvc::NotificationTable<ExhibitionHallAttendeeCommand>& notifications();
    void showExhibitorsList(const std::shared_ptr<ExhibitorsListData>& list);
};

} // namespace vx::attendee::exhibition
