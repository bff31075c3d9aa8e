/*
 * Stores the node and creates the title for tiles and crumbs; a node set before creation is only
 * kept, and the subclass's createChildren() shows it through apply().
 */
#include "attendee/information/view/renderers/MediaWallNodeRenderer.h"

#include "platform/ui/Label.h"

namespace vx::attendee::information {

void MediaWallNodeRenderer::setData(const InformationPanelTreeDataObject::Ptr& node)
{
    if (!node)
        return;
    _node = node;
    if (isCreationComplete())
        apply();
}

platform::ui::Label* MediaWallNodeRenderer::createTitle()
{
    _title = new platform::ui::Label(this);
    _title->setObjectName(QStringLiteral("title"));
    _title->setAttribute(Qt::WA_TransparentForMouseEvents);
    return _title;
}

} // namespace vx::attendee::information
