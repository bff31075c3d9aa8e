/*
 * Runs one attention check popup, from its message and countdown to a reply, a timeout or a
 * failure notice. The view lays out two alternative groups and turns button clicks into its own
 * events; the mediator fills it from the payload, listens to those events and to the timer, and
 * calls the service. The flags _replied and _timedOut make a timeout take effect at most once, and
 * not at all after a reply. A replied check stays open until the service answers, while a failed
 * one stays until it is closed or a check with another batchId is pushed.
 */
#include "attendee/webcast/infra/view/popups/AttentionTrackingViewMediator.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/infra/view/popups/WebcastPopupsStyle.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/VisualTimer.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/ImageView.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/features/attentionTracking/pub/AttentionTrackingRecords.h"
#include "proxy/flashproxy/features/attentionTracking/pub/AttentionTrackingServiceInterface.h"
#include "proxy/flashproxy/features/attentionTracking/pub/AttentionTrackingServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QBoxLayout>

namespace vx::attendee::webcast {

using flashproxy::attentionTracking::AttentionTrackingFDTO;
using flashproxy::attentionTracking::AttentionTrackingServiceInterfaceConstants;

namespace {

// A missing text becomes an empty string, so callers can pass optional fields of the payload
// without testing them.
QString textOf(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

} // namespace

AttentionTrackingView::AttentionTrackingView(QWidget* parent) : Component(parent)
{
    setObjectName(QStringLiteral("attentionTrackingView"));
    const bool phone = platform::runtime::RunningDevice::isPhone();
    // A phone gets no minimum width for the whole view, so the popup can be narrower there.
    if (!phone) setMinimumWidth(WebcastPopupsStyle::standard().attentionMinimumWidth);
    auto* outer = new QHBoxLayout(this);
    const QImage picture = infra::AlertWindow::warningImage();
    auto* alert = new platform::ui::ImageView(this);
    alert->setObjectName(QStringLiteral("big_alert_yellow"));
    alert->setImage(picture);
    // Pins the icon to the picture's size, which leaves the spare width to the column added with
    // stretch 1.
    alert->setFixedSize(picture.size());
    outer->addWidget(alert, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    outer->addLayout(column, 1);

    _trackingTextGroup = new QWidget(this);
    _trackingTextGroup->setObjectName(QStringLiteral("trackingTextGroup"));
    // The two layout classes are siblings, and the conditional operator does not look for their
    // common base, hence the casts. On a phone the text, timer and button are stacked; elsewhere
    // they stand in a row.
    QBoxLayout* check = phone ? static_cast<QBoxLayout*>(new QVBoxLayout(_trackingTextGroup))
                              : static_cast<QBoxLayout*>(new QHBoxLayout(_trackingTextGroup));
    check->setSpacing(WebcastPopupsStyle::standard().attentionSpacing);
    _trackingText = new infra::BaseHTMLText(_trackingTextGroup);
    _trackingText->setObjectName(QStringLiteral("trackingText"));
    _trackingText->setMinimumWidth(WebcastPopupsStyle::standard().attentionTextMinimumWidth);
    _timeCounter = new infra::VisualTimer(_trackingTextGroup);
    _timeCounter->setObjectName(QStringLiteral("timeCounter"));
    _trackingButton = new ButtonAttendee(_trackingTextGroup);
    _trackingButton->setObjectName(QStringLiteral("trackingButton"));
    if (phone) _trackingButton->setTruncateLabel(true);
    check->addWidget(_trackingText, 1);
    check->addWidget(_timeCounter, 0, Qt::AlignCenter);
    check->addWidget(_trackingButton, 0, Qt::AlignCenter);
    column->addWidget(_trackingTextGroup);

    _trackingFailedGroup = new QWidget(this);
    _trackingFailedGroup->setObjectName(QStringLiteral("trackingFailedGroup"));
    auto* failed = new QHBoxLayout(_trackingFailedGroup);
    _failedText = new infra::BaseHTMLText(_trackingFailedGroup);
    _failedText->setObjectName(QStringLiteral("failedText"));
    _failedText->setMinimumWidth(WebcastPopupsStyle::standard().attentionTextMinimumWidth);
    _closeButton = new ButtonAttendee(_trackingFailedGroup);
    _closeButton->setObjectName(QStringLiteral("closeButton"));
    _closeButton->setLabel(QStringLiteral("×"));
    failed->addWidget(_failedText, 1);
    failed->addWidget(_closeButton, 0, Qt::AlignCenter);
    column->addWidget(_trackingFailedGroup);
    // Both groups sit in the same column, and just one is meant to show at a time. The check comes
    // first; showFailed() swaps them.
    _trackingFailedGroup->hide();

    // The raw click stops at the button and the view sends its own event instead, so a listener
    // can tell which of the two buttons was pressed without knowing the widgets.
    _trackingButton->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                      [this](platform::ui::Event& e) {
                                          e.stopPropagation();
                                          dispatchEvent(TRACKING_CLICKED);
                                      });
    _closeButton->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                                   [this](platform::ui::Event& e) {
                                       e.stopPropagation();
                                       dispatchEvent(CLOSE_CLICKED);
                                   });
}

AttentionTrackingView::~AttentionTrackingView() = default;

void AttentionTrackingView::showFailed()
{
    _trackingTextGroup->hide();
    _trackingFailedGroup->show();
    // The two groups differ in size, so the view is fitted again once the swap is done.
    adjustSize();
}

const platform::mvc::NotificationTable<AttentionTrackingViewMediator>& AttentionTrackingViewMediator::notifications()
{
    using Self = AttentionTrackingViewMediator;
    // Built on the first call and shared by all instances, which is why the handler receives the
    // mediator as self and captures nothing.
    static const auto table = platform::mvc::NotificationTable<Self>().on(
        AttentionTrackingServiceInterfaceConstants::AttentionTrackingPushedNotification,
        [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
            // A null message, or a record of another type, leaves newer null and the push is
            // ignored. So is a push that repeats the batchId on display.
            const auto newer =
                message ? std::dynamic_pointer_cast<AttentionTrackingFDTO>(message->flashDTO.record()) : nullptr;
            // Only a failed check gives way to a newer one; a running or answered one stays.
            if (self._failed && newer && self.payload() && newer->batchId != self.payload()->batchId)
                self.closePopupHandler();
        });
    return table;
}

QStringList AttentionTrackingViewMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void AttentionTrackingViewMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void AttentionTrackingViewMediator::init(platform::ui::Event*)
{
    AttentionTrackingView* view = typedView();
    const auto check = payload();
    if (view && check) {
        view->trackingText()->setText(textOf(check->messageText));
        view->trackingButton()->setLabel(textOf(check->buttonText));
        // Filled in ahead of time, because showFailed() merely swaps the groups and sets no text.
        if (check->displayFailureText) view->failedText()->setText(textOf(check->failureText));
        if (check->displayTimeInSec > 0) {
            // The listener is attached before the time is set, so the end of the countdown cannot
            // come before there is someone to hear it.
            view->timeCounter()->addEventListener(infra::VisualTimer::TIMER_COMPLETE, weak_from_this(),
                                                  guarded([this](platform::ui::Event&) { timedOut(); }));
            view->timeCounter()->setTotalTime(check->displayTimeInSec);
        }
    }
    // Setup is finished before the test below, because timedOut() may close or recentre the popup
    // straight away. With a displayTimeInSec of 0 the timer block above was skipped, so that
    // direct call is what ends the check.
    initDone();
    // Nothing to count down: the check is over as soon as it shows.
    if (check && check->displayTimeInSec <= 0) timedOut();
}

void AttentionTrackingViewMediator::setupUnprivileged()
{
    AttentionTrackingView* view = typedView();
    if (!view) return;
    // A weak owner ties the listeners to this mediator without keeping it alive.
    const std::weak_ptr<void> owner = weak_from_this();
    view->addEventListener(AttentionTrackingView::TRACKING_CLICKED, owner, guarded([this](platform::ui::Event&) { reply(); }));
    view->addEventListener(AttentionTrackingView::CLOSE_CLICKED, owner,
                           guarded([this](platform::ui::Event&) { closePopupHandler(); }));
}

// The countdown is stopped and _replied set before the service is called, so a timer event that
// still comes in finds the check answered. The popup is not closed here; userRepliedHandleReturn()
// does that when the answer arrives.
void AttentionTrackingViewMediator::reply()
{
    AttentionTrackingView* view = typedView();
    if (view) view->timeCounter()->stop();
    _replied = true;
    const auto service = facade()->retrieveProxyAs<flashproxy::attentionTracking::AttentionTrackingServiceInterface>(
        infra::InfraModelProxiesNames::ATTENTION_TRACKING_SERVICE_PROXY);
    if (service && payload())
        service->userReplied(infra::handlerOf<flashproxy::attentionTracking::UserRepliedHandlerInterface>(this),
                             payload()->batchId);
}

// Reached from the timer's completion or straight from init(). With displayFailureText set, the
// popup stays and shows the failure group; without it, or without a payload, it closes.
void AttentionTrackingViewMediator::timedOut()
{
    if (_timedOut || _replied) return;
    _timedOut = true;
    AttentionTrackingView* view = typedView();
    if (view) view->timeCounter()->stop();
    if (payload() && payload()->displayFailureText) {
        // From here on, a pushed check with another batchId may close this popup.
        _failed = true;
        if (view) view->showFailed();
        // Sent after showFailed() has resized the view, so that the centring works with the new
        // size.
        sendNotification(infra::InfraControlNotificationNames::CENTER_POPUP, self());
    } else {
        closePopupHandler();
    }
}

void AttentionTrackingViewMediator::userRepliedHandleReturn()
{
    closePopupHandler();
}

} // namespace vx::attendee::webcast
