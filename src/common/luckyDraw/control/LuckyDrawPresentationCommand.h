#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "common/luckyDraw/LuckyDrawPayloads.h"
#include "platform/mvc/NotificationTable.h"

class QWidget;

namespace vx::common::luckyDraw {

// Lives with a webcast location: on its start-up binds the draw updates,
// registers the draw service's stub and the state holder and puts the
// overlay's mediator over the module's overlay; on its unregister takes all
// of it down. Each update becomes SHOW_DRAW, SHOW_PUBLISH or CLOSE_DRAW.
class LuckyDrawPresentationCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.common.luckyDraw.control.LuckyDrawPresentationCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;

private:
    // The webcast's start-up and unregistering, and the draw's update, each with its answer.
    static const platform::mvc::NotificationTable<LuckyDrawPresentationCommand>& notifications();
    void startUp(QWidget* started);
    void unregisterAll();
    void update(const LuckyDrawPresentationPayload& payload);
};

} // namespace vx::common::luckyDraw
