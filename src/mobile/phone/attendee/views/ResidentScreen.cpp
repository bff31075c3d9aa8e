/*
 * Shows or hides a screen that stays in memory, placing it over the frame's location area each
 * time it is shown.
 */
#include "mobile/phone/attendee/views/ResidentScreen.h"

#include "attendee/infra/view/AttendeeInterface.h"
#include "common/infra/view/components/SmartModuleLoader.h"

#include <QWidget>

namespace vx::mobile {

void showResidentScreen(QWidget* screen, attendee::AttendeeInterface* frame, bool shown)
{
    if (!screen)
        return;
    if (shown) {
        QWidget* host = screen->parentWidget();
        QWidget* area = frame ? frame->locationLoader() : nullptr;
        QRect place = host ? host->rect() : screen->geometry();
        // The area's geometry is relative to its own parent, so it is mapped to the host, which
        // must be an ancestor of that parent.
        if (area && area->parentWidget() && host)
            place = QRect(area->parentWidget()->mapTo(host, area->geometry().topLeft()), area->size());
        if (!place.isEmpty())
            screen->setGeometry(place);
        screen->raise();
    }
    QSizePolicy policy = screen->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    screen->setSizePolicy(policy);
    screen->setVisible(shown);
}

} // namespace vx::mobile
