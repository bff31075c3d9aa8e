#pragma once

#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"
#include "platform/ui/List.h"

namespace vx::attendee {

// One link row of the location data panel: white with a light grey lower
// half at rest, grey with a fainter lower half while pressed, the link's
// label in the middle. Rows have one fixed size.
class MobileLocationDataPanelItemRenderer : public platform::ui::ItemRenderer {
public:
    explicit MobileLocationDataPanelItemRenderer(const LocationDataPanelStyle& style = LocationDataPanelStyle::standard());
    ~MobileLocationDataPanelItemRenderer() override;

    void paint(QPainter& painter, const platform::ui::ItemState& state, const QModelIndex& index) const override;
    int heightForWidth(const QModelIndex& index, int width) const override;

private:
    const LocationDataPanelStyle& _st;
};

} // namespace vx::attendee
