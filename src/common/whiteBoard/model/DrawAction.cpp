#include "common/whiteBoard/model/DrawAction.h"

#include "platform/runtime/Scheduler.h"

namespace vx::common::whiteBoard {

DrawAction::DrawAction(QString type_, double sessionSuffix_, QString shapeId_)
    : type(std::move(type_)), sessionSuffix(sessionSuffix_)
{
    if (type == UNDO || type == CLEAR)
        return;
    shapeId = !shapeId_.isEmpty()
                  ? std::move(shapeId_)
                  : QStringLiteral("shape_%1_%2")
                        .arg(QString::number(sessionSuffix, 'f', 0),
                             QString::number(platform::runtime::scheduler().currentTimeMs()));
}

} // namespace vx::common::whiteBoard
