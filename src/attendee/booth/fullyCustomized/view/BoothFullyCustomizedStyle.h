#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

#include <QPoint>
#include <QSize>

namespace vx::attendee::booth {

// The fixed places of the fully customised booth's parts, already scaled.
// A place is the horizontal offset of the part's centre from the module's
// centre and the part's top.
struct BoothFullyCustomizedStyle {
    struct Place {
        int centreOffset = 0;
        int y = 0;
    };

    Place topBackground;
    platform::ui::Icon topStrip; // the grey strip behind the top, drawn at its file's size scaled
    Place communicationPanel;
    Place slogan;
    QSize sloganSize;
    Place logo;
    QSize logoSize;
    Place informationButton;
    QSize informationButtonSize;
    Place ticker;
    int tickerWidth = 0;
    int tickerHeight = 0; // the module's layout gives the ticker its height
    // The jumbotron's top is not scaled; its size is.
    int jumbotronY = 0;
    QSize jumbotronSize;
    platform::ui::LabelStyle sloganText;

    static const BoothFullyCustomizedStyle& standard();
};

} // namespace vx::attendee::booth
