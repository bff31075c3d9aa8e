#pragma once

#include "attendee/nowLive/NowLivePayloads.h"
#include "common/infra/control/BaseSimpleCommand.h"

#include <memory>

namespace vx::flashproxy {
struct ServerMessage;
}

namespace vx::attendee::nowLive {

// Registers the now-live model (and the venue-structure stub it asks) in
// the proxies pass, so that its two requests are out before any mediator
// registers; hands the pushed additions and removals to the model, which is
// looked up at each one; opens the now-live window.
class NowLiveAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.nowLive.control.NowLiveAttendeeCommand")
public:
    static inline const QString WINDOW_ICON = QStringLiteral("assets/attendee/nowLive/nowlive_window.png");

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}

private:
    void showNowLiveWindow(const std::shared_ptr<NowLivePayload>& body);
    void pushed(const std::shared_ptr<flashproxy::ServerMessage>& message, bool added);
};

} // namespace vx::attendee::nowLive
