/*
 * Turns popup requests into tablet windows by filling in the steps that the base popup command
 * leaves to its subclasses. Handling a notification first sorts it into alert, confirmation or
 * neither and keeps the answer in two flags, then hands it to the base. The later steps read those
 * flags: the alert flag picks the window's skin, and both adjust its controls once it is built.
 * Size and place depend on the payload instead, with dominant and full-window popups laid out here
 * and others left as they come. The sorting must therefore be finished before the base runs.
 */
#include "mobile/attendee/AttendeePopupCommand.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"
#include "mobile/attendee/AlertWindowAttendeeSkin.h"
#include "mobile/attendee/AttendeeConstants.h"
#include "mobile/attendee/AttendeeDefaultWindowEffects.h"
#include "mobile/attendee/DefaultWindowEffectsNames.h"
#include "mobile/infra/DeviceFacts.h"
#include "platform/runtime/DeviceProfile.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/PopupManager.h"

#include <QWidget>

namespace vx::mobile {

using infra::InfraControlNotificationNames;
using platform::mvc::Notification;

// The table is built on the first call and shared by later ones, so its handlers capture nothing
// and reach the current command through the self argument.
void AttendeePopupCommand::execute(const Notification& notification)
{
    using Names = InfraControlNotificationNames;
    using Self = AttendeePopupCommand;
    // Which windows are alerts (no title bar, the alert skin) and which the
    // confirmation, decided before the base opens them.
    static const auto kinds =
        platform::mvc::NotificationTable<Self>()
            .on({Names::OPEN_ALERT_WINDOW, Names::OPEN_INFO_WINDOW, Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW},
                [](Self& self) { self._isAlertWindow = true; })
            .on(Names::OPEN_DIALOG_WINDOW,
                [](Self& self, const std::shared_ptr<infra::DialogWindowNotificationPayload>& dialog) {
                    // A missing payload counts as no alert. A dialog with showTitle false gives
                    // true here and takes the alert skin; one with showTitle true keeps the
                    // ordinary title window.
                    self._isAlertWindow = dialog && !dialog->showTitle;
                })
            .on(Names::OPEN_POPUP,
                [](Self& self, const std::shared_ptr<infra::PopupNotificationPayload>& popup) {
                    // An alert window opened as a popup (under a key of its
                    // own, to be closed by its owner) is an alert all the same.
                    self._isAlertWindow =
                        popup
                        && (popup->mediatorClassName == infra::CommonInfraMediatorNames::ANNOUNCEMENT_WINDOW_VIEW_MEDIATOR
                            || popup->mediatorClassName == infra::CommonInfraMediatorNames::ALERT_WINDOW);
                })
            .on(Names::OPEN_CONFIRMATION_WINDOW, [](Self& self) { self._isConfirmation = true; });
    // Cleared first because some handlers only set a flag to true, and a notification without an
    // entry in the table must reach the base with both flags false.
    _isAlertWindow = false;
    _isConfirmation = false;
    kinds.dispatch(*this, notification);
    PopupCommand::execute(notification);
}

// Names this exact class. A subclass that does not override it would still be reported as
// AttendeePopupCommand.
platform::mvc::CommandClass AttendeePopupCommand::ownClass() const
{
    return platform::mvc::CommandClass::of<AttendeePopupCommand>();
}

std::shared_ptr<infra::DefaultWindowEffectsI> AttendeePopupCommand::defaultWindowEffects() const
{
    // One table shared by every object of this class.
    static const auto table = std::make_shared<AttendeeDefaultWindowEffects>();
    return table;
}

infra::BaseTitleWindowI* AttendeePopupCommand::generateTitleWindow()
{
    // The alert skin is set before the window is handed back, so later steps that ask for the skin
    // or its margins deal with the final choice.
    auto* window = new infra::TitleWindowAttendee;
    if (_isAlertWindow)
        window->setStyle(infra::BaseTitleWindowI::SKIN_CLASS_STYLE,
                         platform::ui::SkinClass::of<AlertWindowAttendeeSkin>());
    return window;
}

void AttendeePopupCommand::addContentToTitleWindow(infra::BaseTitleWindowI* window, QWidget* view)
{
    // The cast is unchecked: it relies on the window having come from generateTitleWindow, which
    // makes no other type.
    static_cast<infra::TitleWindowAttendee*>(window)->addElement(view);
}

// Dominant is tested before full window, so a payload with both set is laid out as dominant. The
// confirmation and alert adjustments at the end apply whatever the layout.
void AttendeePopupCommand::addAdditionalOverrides(const std::shared_ptr<infra::PopupNotificationPayload>& payload,
                                                  const std::shared_ptr<infra::PopableMediatorI>& mediator,
                                                  infra::BaseTitleWindowI* window, QWidget* view)
{
    auto* titleWindow = static_cast<infra::TitleWindowAttendee*>(window);
    QWidget* windowWidget = window->widget();
    if (payload->isDominant) {
        // Centred on the device screen, not on the popup layer. With 2560 stage pixels at scale 1,
        // x is 1280 - 790 = 490.
        const double screenWidth = DeviceFacts::deviceProfile().screenResolutionX * DeviceFacts::scaleFactor();
        const int x = int(screenWidth / 2 - AttendeeConstants::DOMINANT_WINDOW_WIDTH / 2);
        const int y = int(AttendeeConstants::DOMINANT_WINDOW_Y);
        windowWidget->move(x, y);
        mediator->setIsDominant(true);
        const QSize windowSize(int(AttendeeConstants::DOMINANT_WINDOW_WIDTH),
                               int(AttendeeConstants::DOMINANT_WINDOW_HEIGHT));
        // The window sizes itself around a content of a given size: the view
        // gets the window's content area, so that the two agree.
        QMargins chrome;
        // With a skin of another class the margins stay zero, and the view is then given the
        // window's full height.
        if (auto* skin = qobject_cast<infra::TitleWindowAttendeeSkin*>(titleWindow->skin()))
            chrome = skin->chrome();
        // The width leaves out a border on both sides: 1580 - 2 * 10 = 1560. The height below is
        // reduced by the skin's own margins instead.
        const int viewWidth = int(AttendeeConstants::DOMINANT_WINDOW_WIDTH - 2 * AttendeeConstants::BORDER_WEIGHT);
        if (view) {
            // A view that fixed a larger size of its own (the forum) would
            // lie beyond the window's edges, its lower rows and scroll bar
            // out of reach: it keeps to the window.
            const QSize area(viewWidth, qMax(0, windowSize.height() - chrome.top() - chrome.bottom()));
            // QWidget::resize keeps within the minimum and maximum sizes, so the limits come down
            // first. A view fixed at 1600 wide would otherwise stay 1600 in an area of 1560.
            // Limits already smaller than the area are kept.
            view->setMinimumSize(view->minimumSize().boundedTo(area));
            view->setMaximumSize(view->maximumSize().boundedTo(area));
            view->resize(area);
            titleWindow->addElement(view);
        }
        windowWidget->resize(windowSize);
        // Replaces the point the request brought with the place the window really took.
        payload->point = windowWidget->pos();
    } else if (payload->isFullWindow) {
        titleWindow->setIsFullWindow(true);
        facade()->sendNotification(attendee::AttendeeNotificationNames::FULL_WINDOW, true);
        window->setIsDraggable(false);
        mediator->setIsFullWindow(true);
        // The window's own size stands in when there is no popup host to measure.
        QSize application = windowWidget->size();
        if (QWidget* host = popupHost())
            application = platform::ui::PopupManager::of(host)->layer()->size();
        // A layer of 2000 x 1000 gives 1900 x 950. This branch sets the size but not the position.
        const QSize windowSize(int(application.width() * 0.95), int(application.height() * 0.95));
        QMargins chrome;
        if (auto* skin = qobject_cast<infra::TitleWindowAttendeeSkin*>(titleWindow->skin()))
            chrome = skin->chrome();
        if (view) {
            view->resize(qMax(0, windowSize.width() - chrome.left() - chrome.right()),
                         qMax(0, windowSize.height() - chrome.top() - chrome.bottom()));
            titleWindow->addElement(view);
        }
        windowWidget->resize(windowSize);
        facade()->sendNotification(attendee::AttendeeNotificationNames::SHOW_BACKGROUND_SHADOW);
    }
    // True is the value that leaves the contract/enlarge toggle hidden, contrary to what the
    // setter's name suggests.
    if (_isConfirmation)
        window->setShowMinimizeIcon(true);
    if (_isAlertWindow) {
        // The alert look has no toggle and no separator line.
        window->setShowMinimizeIcon(true);
        window->setHasTitleSeparatorLine(false);
    }
}

void AttendeePopupCommand::removeCloseEffectFromWindow(infra::PopupNotificationPayload& payload)
{
    // Overwrites the id in the caller's payload. The effects table has no member called NONE, so
    // the lookup yields no closing effect.
    payload.closeWindowEffectId = DefaultWindowEffectsNames::NONE;
}

} // namespace vx::mobile
