#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"

#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::flashproxy::poll {
struct PollQuestionFDTO;
}

namespace vx::common::poll {

// While a webcast is on stage: binds the poll notifications and opens a
// poll popup for SHOW_POLL and a results popup for SHOW_RESULTS, each under
// a key of its own, so that every request opens a new popup.
class PollsCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.common.poll.control.PollsCommand")
public:
    // The poll picture of the tablet popups' title.
    static inline const QString poll_icon = QStringLiteral("assets/common/poll/poll_icon.png");
    static inline const QString PHONE_POLL_ICON = QStringLiteral("assets/mobile/phone/poll_icon.png");

    void execute(const platform::mvc::Notification& notification) override;

    // "pollQuestion" (or "pollResult"), the id, "+" and the time in ms.
    static QString popupKey(const QString& prefix, double questionId, qint64 nowMs);

private:
    // The webcast's start-up and unregistering, and the poll's own names, each with its answer.
    static const platform::mvc::NotificationTable<PollsCommand>& notifications();
    void startUp();
    void unregisterBindings();
    using Poll = std::shared_ptr<flashproxy::poll::PollQuestionFDTO>;
    void open(const Poll& poll, bool results);
};

// Puts the polls into every webcast the client opens: the command joins the
// webcast's start-up on phones and tablets.
void registerPolls(platform::mvc::ClientContext& context);

} // namespace vx::common::poll
