#include "attendee/infra/view/skins/TabBarAttendeeSkin.h"

#include "attendee/infra/view/components/ButtonBarAttendeeDualIconButton.h"

namespace vx::attendee {

using namespace platform::ui;

namespace {

// The tab button the bar makes per item: the item's dual-icon data, the
// bar's corner radius, the hand cursor. Its own default skin draws it.
ToggleButton* makeTab(QWidget* group, const ButtonBarItem& item, qreal cornerRadius)
{
    auto* tab = new ButtonBarAttendeeDualIconButton(group);
    tab->setObjectName(QStringLiteral("TabBarAttendeeSkinInnerClass0"));
    tab->setCursor(Qt::PointingHandCursor);
    tab->setCornerRadius(cornerRadius);
    if (const auto* data = item.dataAs<std::shared_ptr<TabBarAttendeeDualIconData>>())
        tab->setData(*data);
    return tab;
}

} // namespace

TabBarAttendeeSkin::TabBarAttendeeSkin(const TabBarStyle& style, QWidget* parent)
    : ButtonBarSkin(style.gap, style.disabledOpacity, parent)
{
    const qreal radius = style.tabCornerRadius;
    registerPart(QStringLiteral("middleButton"),
                 new ButtonBarButtonFactory(
                     [radius](QWidget* group, const ButtonBarItem& item) { return makeTab(group, item, radius); }, this));
}

} // namespace vx::attendee
