#pragma once

#include "attendee/information/model/InformationPanelTreeDataObject.h"
#include "platform/ui/TapArea.h"

namespace vx::platform::ui {
class Label;
}

namespace vx::attendee::information {

// The base of the media wall's renderers of one node, its tiles and crumbs:
// the node shown (one handed over before creation shows once created; none
// keeps what is shown), its title, and whether it is the selected one.
class MediaWallNodeRenderer : public platform::ui::TapArea {
    Q_OBJECT
public:
    void setData(const InformationPanelTreeDataObject::Ptr& node);
    const InformationPanelTreeDataObject::Ptr& data() const { return _node; }
    bool isSelected() const { return _selected; }
    platform::ui::Label* titleDisplay() const { return _title; }

protected:
    using TapArea::TapArea;

    // The title, which lets the pointer through to the renderer.
    platform::ui::Label* createTitle();
    // Shows the node, once created.
    virtual void apply() = 0;

    InformationPanelTreeDataObject::Ptr _node;
    bool _selected = false;
    platform::ui::Label* _title = nullptr;
};

} // namespace vx::attendee::information
