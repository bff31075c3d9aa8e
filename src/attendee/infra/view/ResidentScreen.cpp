#include "attendee/infra/view/ResidentScreen.h"

#include "attendee/infra/view/AttendeeInterface.h"
#include "common/infra/view/components/SmartModuleLoader.h"

#include <QWidget>

namespace vx::attendee {

void showResidentScreen(QWidget* screen, AttendeeInterface* frame, bool shown)
{
    if (!screen)
        return;
    if (shown) {
        QWidget* area = frame ? frame->locationLoader() : nullptr;
        // The screen lies beside the location area, in the part of the frame
        // that slides with the side menu, so it moves with the menu and never
        // covers it.
        if (area && area->parentWidget() && screen->parentWidget() != area->parentWidget())
            screen->setParent(area->parentWidget());
        QWidget* host = screen->parentWidget();
        QRect place = host ? host->rect() : screen->geometry();
        if (area && area->parentWidget() == host)
            place = area->geometry();
        if (!place.isEmpty())
            screen->setGeometry(place);
        screen->raise();
    }
    QSizePolicy policy = screen->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    screen->setSizePolicy(policy);
    screen->setVisible(shown);
}

} // namespace vx::attendee
