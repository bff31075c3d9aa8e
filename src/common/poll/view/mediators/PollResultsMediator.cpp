/*
 * Shows the results of one poll, as a popup or inside a container. create() picks the view for the
 * device, and init() hands it the question and the answers together with the total from
 * totalVotes(), against which the shares are measured. The view's CLOSE_RESULTS event and the
 * CHANGE_LOCATION notification both end in closePopupHandler().
 */
#include "common/poll/view/mediators/PollResultsMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/poll/pub/PollRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::common::poll {

std::shared_ptr<PollResultsMediator> PollResultsMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                 bool isPopup, const PayloadPtr& data)
{
    BasePollResultsView* view = platform::runtime::RunningDevice::isPhone()
                                    ? static_cast<BasePollResultsView*>(new PollResultsPhoneView)
                                    : new PollResultsView;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup, data);
}

int PollResultsMediator::totalVotes(const flashproxy::poll::PollQuestionFDTO& poll)
{
    int total = 0;
    for (const auto& answer : poll.answers) {
        // Null answers and negative counts are skipped, so counts of 4, -1 and 12 give 16. A poll
        // without votes gives 0, a total for which AnswerResult::shareOf() returns 0.
        if (answer && answer->votesCount > 0)
            total += answer->votesCount;
    }
    return total;
}

const platform::mvc::NotificationTable<PollResultsMediator>& PollResultsMediator::notifications()
{
    using Self = PollResultsMediator;
    // One table serves all instances, which is why the handler gets its mediator as an argument.
    static const auto table = platform::mvc::NotificationTable<Self>().on(
        attendee::AttendeeNotificationNames::CHANGE_LOCATION, [](Self& self) { self.closePopupHandler(); });
    return table;
}

void PollResultsMediator::init(platform::ui::Event*)
{
    BasePollResultsView* view = resultsView();
    // Without a payload the view stays empty, but initDone() still runs.
    if (view && payload()) {
        view->setQuestion(payload());
        view->pollTitle()->setText(payload()->questionText ? payload()->questionText->displayName : QString());
        view->setAnswers(payload()->answers, totalVotes(*payload()));
    }
    initDone();
}

void PollResultsMediator::setupUnprivileged()
{
    BasePollResultsView* view = resultsView();
    if (!view)
        return;
    view->addEventListener(BasePollResultsView::CLOSE_RESULTS, weak_from_this(),
                           guarded([this](platform::ui::Event&) { closePopupHandler(); }));
    view->setFocus();
}

} // namespace vx::common::poll
