#pragma once

#include "common/infra/view/popup/PopupMediator.h"
#include "common/poll/view/components/PollViews.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/poll/pub/handlers/PollServiceInterfaceHandlers.h"

namespace vx::flashproxy::poll {
struct PollQuestionFDTO;
}

namespace vx::common::poll {

// Runs one poll popup: the answers as single or multiple choice, the
// attestation row, the closing countdown and the vote. It closes on the
// vote's answer, at the countdown's end, on CLOSE_POLL with its poll's id
// and on CHANGE_LOCATION.
class PollMediator : public infra::PopupMediator<PollMediator, BasePollView, flashproxy::poll::PollQuestionFDTO>,
                     public flashproxy::poll::VoteHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.common.poll.view.mediators.PollMediator")
public:
    static inline const QString NAME = QStringLiteral("com.kestrova.common.poll.view.mediators.webcastPollMediator");
    // The session application of the presenters' webcasting tool, which may not vote.
    static inline const QString PRESENTER_APPLICATION = QStringLiteral("Dromlet");

    using PopupMediator::PopupMediator;

    // The phone view on phones, the tablet view otherwise.
    static std::shared_ptr<PollMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                bool isPopup = false, const PayloadPtr& data = nullptr);

    BasePollView* pollView() const { return typedView(); }
    void voteHandleReturn() override;

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

private:
    // Each name the popup answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<PollMediator>& notifications();
    void vote();
    void stopCountdown();
    void countdownCompleted();

    platform::ui::ListenerId _timerListener = 0;
};

} // namespace vx::common::poll
