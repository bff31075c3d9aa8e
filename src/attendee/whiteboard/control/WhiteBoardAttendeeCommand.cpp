#include "attendee/whiteboard/control/WhiteBoardAttendeeCommand.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/whiteboard/view/mediators/WhiteBoardAttendeeViewMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "platform/mvc/Facade.h"

#include <QPointer>

namespace vx::attendee::whiteboard {

using webcast::KestrovaWebcastNotificationNames;

namespace {

// The module that sent START_UP, as a widget.
QWidget* moduleOf(const platform::mvc::Notification& notification)
{
    if (notification.bodyIs<QPointer<QWidget>>())
        return notification.bodyAs<QPointer<QWidget>>().data();
    if (notification.bodyIs<QWidget*>())
        return notification.bodyAs<QWidget*>();
    return nullptr;
}

} // namespace

void WhiteBoardAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    BaseSimpleCommand::execute(notification);
    const QString mediatorName = infra::CommonInfraMediatorNames::WHITE_BOARD_MEDIATOR + globalPK();
    if (notification.getName() == KestrovaWebcastNotificationNames::START_UP) {
        auto* module = dynamic_cast<common::whiteBoard::WhiteBoardEnabledApplicationI*>(moduleOf(notification));
        common::whiteBoard::WhiteBoardView* board = module ? module->whiteBoardView() : nullptr;
        if (!board) {
            logger().warn(QStringLiteral("the starting webcast module has no whiteboard"));
            return;
        }
        WhiteBoardAttendeeViewMediator::createUsingComponent(infra::EntityPK(globalPK()), board);
    } else if (notification.getName() == KestrovaWebcastNotificationNames::UNREGISTER) {
        if (facade()->hasMediator(mediatorName))
            facade()->removeMediator(mediatorName);
    }
}

} // namespace vx::attendee::whiteboard
