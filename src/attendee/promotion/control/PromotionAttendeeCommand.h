#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::attendee::promotion {

// On tablets, puts the board's mediator over the frame's promotional board;
// phones have no board.
class PromotionAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.promotion.control.PromotionAttendeeCommand")
public:
    void registerProxies() override {}
    void registerCommands() override {}
    void registerMediators(QWidget* applicationFrame) override;
};

} // namespace vx::attendee::promotion
