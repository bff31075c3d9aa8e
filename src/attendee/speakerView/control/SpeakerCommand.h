#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee::speakerView {

// Binds SHOW_SPEAKER for the whole application and opens the speaker popup
// under the global key, so that one speaker popup at most is open. As a
// member of the webcast's init macro it does nothing.
class SpeakerCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.speakerView.control.SpeakerCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override {}
    void registerCommands() override;
    void registerMediators(QWidget*) override {}

    // The tablet title: the name at 20 and the job title at 14, times the factor.
    static QString tabletTitle(const QString& name, const QString& jobTitle);

private:
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<SpeakerCommand>& notifications();
    void showSpeaker(const platform::mvc::Notification& notification);
};

} // namespace vx::attendee::speakerView
