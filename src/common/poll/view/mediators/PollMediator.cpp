/*
 * Fills one poll popup from its payload, sends the marked answers to the poll service and closes
 * the popup again. create() picks the view for the device; init() writes question, kind and
 * answers into it and sets the countdown where the poll has one. The view's POLL_ANSWERED event
 * leads to vote() or to notAuthorizedHandler(), depending on which setup method registered for it.
 * The vote's return, the countdown's end and the two notifications all finish in
 * closePopupHandler(). A non-zero _timerListener means that a countdown is still being listened
 * to.
 */
#include "common/poll/view/mediators/PollMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/VisualTimer.h"
#include "common/poll/PollsNotificationNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/poll/pub/PollRecords.h"
#include "proxy/flashproxy/features/poll/pub/PollServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::common::poll {

using platform::mvc::Notification;

namespace {

// The webcast's course activity id, when it is taken as one; without a
// webcast model a poll votes as outside any course.
std::optional<double> courseActivityId(const std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface>& webcast)
{
    // Either the proxy or its activity may be null. The empty result hides the attestation row in
    // init() and becomes -1 in vote().
    if (!webcast || !webcast->activity())
        return std::nullopt;
    return webcast->activity()->activityId;
}

std::shared_ptr<attendee::webcast::KestrovaWebcastProxyInterface> webcastModel(const platform::mvc::Facade& facade)
{
    return facade.retrieveProxyAs<attendee::webcast::KestrovaWebcastProxyInterface>(
        infra::InfraModelProxiesNames::WEBCAST_PROXY);
}

} // namespace

std::shared_ptr<PollMediator> PollMediator::create(const infra::EntityPK& pk, QWidget* container, bool isPopup,
                                                   const PayloadPtr& data)
{
    BasePollView* view = platform::runtime::RunningDevice::isPhone() ? static_cast<BasePollView*>(new PollPhoneView)
                                                                     : new PollView;
    // Only an embedded view is parented and shown here; a popup's view goes on without a parent.
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, data);
}

const platform::mvc::NotificationTable<PollMediator>& PollMediator::notifications()
{
    using Self = PollMediator;
    // Built once and shared by every mediator of this class, so the handlers take the instance as
    // Self& and capture nothing.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(attendee::AttendeeNotificationNames::CHANGE_LOCATION, [](Self& self) { self.closePopupHandler(); })
            .on(PollsNotificationNames::CLOSE_POLL, [](Self& self, double questionId) {
                // With question 12 in the payload, CLOSE_POLL for 13 leaves this popup open;
                // without a payload it is ignored.
                if (self.payload() && questionId == self.payload()->questionId)
                    self.closePopupHandler();
            });
    return table;
}

QStringList PollMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void PollMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void PollMediator::init(platform::ui::Event*)
{
    BasePollView* view = pollView();
    const auto& poll = payload();
    // initDone() is reached on this early way out too, with the view left unfilled.
    if (!view || !poll) {
        initDone();
        return;
    }
    view->pollTitle()->setText(poll->questionText ? poll->questionText->displayName : QString());
    view->setIsSingle(poll->type == flashproxy::PollTypeConstants::SINGLE_CHOICE);
    view->setAnswers(poll->answers);
    // The phone view returns null here. Otherwise the row needs both the poll's flag and an
    // activity id; an id of 0 counts, since only its presence is tested.
    if (QWidget* attestation = view->assestationTitleGroup()) {
        attestation->setVisible(poll->attestationPollingEnabled && courseActivityId(webcastModel(*facade())));
    }
    if (poll->autoClosePoll) {
        view->assestationTimerGroup()->show();
        // The listener is in place before the timer gets its time, and its id is kept for
        // stopCountdown().
        _timerListener = view->visualTimer()->addEventListener(
            infra::VisualTimer::TIMER_COMPLETE, weak_from_this(),
            guarded([this](platform::ui::Event&) { countdownCompleted(); }));
        view->visualTimer()->setTotalTime(poll->autoCloseAfter);
    }
    const auto vars = infra::sessionVariables(*facade());
    // A session without variables may vote.
    view->voteButton()->setEnabled(!vars || vars->applicationName() != PRESENTER_APPLICATION);
    initDone();
}

void PollMediator::setupPrivileged()
{
    if (BasePollView* view = pollView())
        view->addEventListener(BasePollView::POLL_ANSWERED, weak_from_this(),
                               guarded([this](platform::ui::Event&) { vote(); }));
}

void PollMediator::setupUnprivileged()
{
    BasePollView* view = pollView();
    if (!view)
        return;
    view->addEventListener(BasePollView::POLL_ANSWERED, weak_from_this(),
                           guarded([this](platform::ui::Event& event) { notAuthorizedHandler(&event); }));
    view->setFocus();
}

// A second call returns at once, because the first sets the listener id to 0.
void PollMediator::stopCountdown()
{
    BasePollView* view = pollView();
    if (!view || !_timerListener)
        return;
    view->visualTimer()->stop();
    view->visualTimer()->removeEventListener(_timerListener);
    _timerListener = 0;
}

void PollMediator::vote()
{
    const auto& poll = payload();
    if (!poll)
        return;
    // Stopped before the vote goes out, so that the countdown cannot close the popup while the
    // answer is pending.
    if (poll->autoClosePoll)
        stopCountdown();
    const auto webcast = webcastModel(*facade());
    // A recording takes no votes unless the poll allows it.
    if (webcast && webcast->archiveState() && !poll->ondemandVotingAllowed) {
        closePopupHandler();
        return;
    }
    const auto service =
        facade()->retrieveProxyAs<flashproxy::poll::PollServiceInterface>(infra::InfraModelProxiesNames::POLLS_PROXY);
    if (!service)
        return;
    const std::optional<double> activity = courseActivityId(webcast);
    // An empty selection is sent as an empty list, and -1 stands for no activity. The popup stays
    // open until voteHandleReturn().
    service->vote(infra::handlerOf<flashproxy::poll::VoteHandlerInterface>(this), poll->questionId,
                  pollView()->getChosenAnswersIDs(), activity.value_or(-1));
}

void PollMediator::voteHandleReturn()
{
    closePopupHandler();
}

void PollMediator::countdownCompleted()
{
    stopCountdown();
    closePopupHandler();
}

} // namespace vx::common::poll
