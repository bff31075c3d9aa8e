/*
 * Answers the two webcast notifications through a dispatch table: start-up carries the module
 * widget, from which the board is taken to build a mediator on it, and unregistering finds that
 * mediator again by name. The command keeps no state of its own between the two, so both must use
 * the same global key.
 */
#include "attendee/whiteboard/control/WhiteBoardAttendeeCommand.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/whiteboard/view/mediators/WhiteBoardAttendeeViewMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee::whiteboard {

using webcast::KestrovaWebcastNotificationNames;

const platform::mvc::NotificationTable<WhiteBoardAttendeeCommand>& WhiteBoardAttendeeCommand::notifications()
{
    using Self = WhiteBoardAttendeeCommand;
    // Built on the first call and shared by every instance, which is why the handlers take the
    // command as a parameter and capture nothing.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(KestrovaWebcastNotificationNames::START_UP,
                [](Self& self, QWidget* started) {
                    // The interface is no QWidget, so this casts across to the module's other
                    // base; a null widget or one without the interface ends in the warning below.
                    auto* module = dynamic_cast<common::whiteBoard::WhiteBoardEnabledApplicationI*>(started);
                    common::whiteBoard::WhiteBoardView* board = module ? module->whiteBoardView() : nullptr;
                    if (!board) {
                        self.logger().warn(QStringLiteral("the starting webcast module has no whiteboard"));
                        return;
                    }
                    WhiteBoardAttendeeViewMediator::createUsingComponent(infra::EntityPK(self.globalPK()), board);
                })
            .on(KestrovaWebcastNotificationNames::UNREGISTER, [](Self& self) {
                const QString mediatorName = infra::CommonInfraMediatorNames::WHITE_BOARD_MEDIATOR + self.globalPK();
                // A second unregistering, or one with no start-up before it, finds no mediator and
                // does nothing.
                if (self.facade()->hasMediator(mediatorName))
                    self.facade()->removeMediator(mediatorName);
            });
    return table;
}

void WhiteBoardAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    BaseSimpleCommand::execute(notification);
    notifications().dispatch(*this, notification);
}

} // namespace vx::attendee::whiteboard
