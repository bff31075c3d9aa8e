#pragma once

#include "attendee/infra/view/skins/AttendeeSkinsStyle.h"
#include "platform/ui/ButtonBar.h"

namespace vx::attendee {

// The look of a tab bar whose items are TabBarAttendeeDualIconData: one
// tab (TabBarAttendeeSkinInnerClass0) per item, side by side at the bar's
// full height; disabled, the whole bar is dimmed.
class TabBarAttendeeSkin : public platform::ui::ButtonBarSkin {
    Q_OBJECT
public:
    explicit TabBarAttendeeSkin(const TabBarStyle& style = TabBarStyle::standard(), QWidget* parent = nullptr);
};

} // namespace vx::attendee
