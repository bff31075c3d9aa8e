#pragma once

#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::quizSurvey {

struct ShowQuizSurveyPayload;

// The quiz and survey popup's command, run by the init-all command on phones
// and tablets alike: binds the popup's request and its alert to itself for
// the whole visit; registers no stubs and no mediators.
class QuizSurveyCommand : public infra::NotificationTableCommand<QuizSurveyCommand, infra::BaseSimpleCommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.quizSurvey.control.QuizSurveyCommand")
public:
    void registerProxies() override {}
    void registerMediators(QWidget*) override {}

    // The OPEN_POPUP body for the request: one full-window popup under the
    // global key, so that a second request while one is open opens nothing.
    static std::shared_ptr<infra::PopupNotificationPayload> popupPayload(const QString& globalPK,
                                                                        const ShowQuizSurveyPayload& request);

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<QuizSurveyCommand>& notifications();
};

// Puts the quiz and survey popup into the client.
void registerQuizSurvey(platform::mvc::ClientContext& context);

} // namespace vx::attendee::quizSurvey
