/*
 * Minimises a chat popup through its title window, doing nothing when it is embedded or has none,
 * and merges notification names, keeping each first occurrence in order.
 */
#include "common/chat/view/mediators/windows/ChatWindowPopups.h"

#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"

namespace vx::common::chat {

void minimizeChatWindow(infra::BaseMediator& mediator)
{
    if (mediator.isPopup())
        if (infra::BaseTitleWindowI* window = mediator.titleWindow())
            window->setMinimized(true);
}

QStringList chatWindowInterests(QStringList base, const QStringList& own)
{
    base << own;
    base.removeDuplicates();
    return base;
}

} // namespace vx::common::chat
