#pragma once

#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/NotificationTableMediator.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "common/poll/view/components/PollResultsViews.h"

namespace vx::flashproxy::poll {
struct PollQuestionFDTO;
}

namespace vx::common::poll {

// Runs one results popup: each answer's share of the votes; it closes on
// the view's close control and on CHANGE_LOCATION.
class PollResultsMediator
    : public infra::NotificationTableMediator<PollResultsMediator,
                                             infra::PopupMediator<PollResultsMediator, BasePollResultsView, flashproxy::poll::PollQuestionFDTO>> {
    VX_QUALIFIED_CLASS("com.kestrova.common.poll.view.mediators.PollResultsMediator")
public:
    static inline const QString& NAME = infra::CommonInfraMediatorNames::WEBCAST_POLL_RESULTS_MEDIATOR;

    using NotificationTableMediator::NotificationTableMediator;

    static std::shared_ptr<PollResultsMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                       bool isPopup = false, const PayloadPtr& data = nullptr);

    BasePollResultsView* resultsView() const { return typedView(); }
    // The sum of the counts above 0.
    static int totalVotes(const flashproxy::poll::PollQuestionFDTO& poll);

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    friend NotificationTableMediator;
    // Each name the popup answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<PollResultsMediator>& notifications();
};

} // namespace vx::common::poll
