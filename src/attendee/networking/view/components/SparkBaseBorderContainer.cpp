/*
 * Stores the border styles of a panel and passes each change on to its skin, which lays itself out
 * and also supplies the group that holds the children.
 */
#include "attendee/networking/view/components/SparkBaseBorderContainer.h"

#include "attendee/networking/view/skins/SparkBaseBorderContainerSkin.h"

namespace vx::attendee::networking {

using platform::ui::SkinClass;
using platform::ui::SkinPartInfo;

SparkBaseBorderContainer::SparkBaseBorderContainer(QWidget* parent) : SkinnableComponent(parent) {}

SparkBaseBorderContainer::~SparkBaseBorderContainer() = default;

void SparkBaseBorderContainer::setStyles(const BorderContainerStyles& styles)
{
    _styles = styles;
    // Before a skin exists the styles are only stored. A skin of another class gets the geometry
    // update but no immediate layout pass.
    if (auto* s = skin()) {
        s->updateGeometry();
        if (auto* panel = qobject_cast<SparkBaseBorderContainerSkin*>(s))
            panel->layoutPass();
    }
}

QWidget* SparkBaseBorderContainer::contentGroup()
{
    return findPart<QWidget>(QStringLiteral("contentGroup"));
}

QList<SkinPartInfo> SparkBaseBorderContainer::skinParts() const
{
    return {SkinPartInfo{QStringLiteral("contentGroup"), false}};
}

SkinClass SparkBaseBorderContainer::defaultSkinClass() const
{
    return SkinClass::of<SparkBaseBorderContainerSkin>();
}

} // namespace vx::attendee::networking
