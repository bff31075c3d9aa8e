#pragma once

#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"

#include <memory>

namespace vx::flashproxy::event {
struct SpeakerFDTO;
}

namespace vx::attendee::speakerView {

// Binds SHOW_SPEAKER for the whole application and opens the speaker popup
// under the global key, so that one speaker popup at most is open. As a
// member of the webcast's init macro it does nothing.
class SpeakerCommand : public infra::NotificationTableCommand<SpeakerCommand, infra::BaseSimpleCommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.speakerView.control.SpeakerCommand")
public:
    void registerProxies() override {}
    void registerMediators(QWidget*) override {}

    // The tablet title: the name at 20 and the job title at 14, times the factor.
    static QString tabletTitle(const QString& name, const QString& jobTitle);

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<SpeakerCommand>& notifications();
    void showSpeaker(const std::shared_ptr<flashproxy::event::SpeakerFDTO>& speaker);
};

} // namespace vx::attendee::speakerView
