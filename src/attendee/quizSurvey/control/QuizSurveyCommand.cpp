/*
 * Turns a request for the quiz or survey popup into an OPEN_POPUP notification and shows alert
 * texts. registerQuizSurvey declares the command among the client's feature commands, naming the
 * personal map command as the one it follows. At run time the notification table picks a handler
 * by name and gives it the body in its typed form. A popup request is packed by popupPayload and
 * sent through the facade on a later turn, an alert is raised at once, and any other name goes on
 * to the base command.
 */
#include "attendee/quizSurvey/control/QuizSurveyCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/personalMap/PersonalMapCommandNames.h"
#include "attendee/quizSurvey/QuizSurveyNotificationNames.h"
#include "attendee/quizSurvey/control/payloads/ShowQuizSurveyPayload.h"
#include "attendee/quizSurvey/view/mediators/QuizSurveyViewMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/Scheduler.h"

namespace vx::attendee::quizSurvey {

using Names = QuizSurveyNotificationNames;

std::shared_ptr<infra::PopupNotificationPayload> QuizSurveyCommand::popupPayload(const QString& globalPK,
                                                                                const ShowQuizSurveyPayload& request)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<QuizSurveyViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::QUIZ_SURVEY_VIEW_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK);
    payload->isFullWindow = true;
    payload->hasTitleSeparatorLine = false;
    // Copies the request, since the popup is opened after the handler has returned and the
    // caller's object may be gone by then.
    payload->data = std::make_shared<ShowQuizSurveyPayload>(request);
    return payload;
}

const platform::mvc::NotificationTable<QuizSurveyCommand>& QuizSurveyCommand::notifications()
{
    using Self = QuizSurveyCommand;
    using Notification = platform::mvc::Notification;
    // Built on the first call and shared by every instance, so the handlers capture nothing and
    // reach their command only through the self argument.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_QUIZ_SURVEY_POPUP,
                [](Self& self, const ShowQuizSurveyPayload& request) {
                    const auto payload = popupPayload(self.globalPK(), request);
                    // A frame later: the popup that asked for the next activity closes first.
                    const std::weak_ptr<platform::mvc::Facade> weak = self.facade();
                    // The pending call owns the payload but holds the facade weakly, so it doesn't
                    // keep the client alive. If the facade is gone when it runs, the request is
                    // dropped and no popup opens.
                    platform::runtime::scheduler().callLater([weak, payload] {
                        if (const auto f = weak.lock())
                            f->sendNotification(infra::InfraControlNotificationNames::OPEN_POPUP, payload);
                    });
                })
            .on(Names::SHOW_EXCEPTION_ALERT, [](Self& self, const QString& message) { self.createAlertWindow(message); })
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void registerQuizSurvey(platform::mvc::ClientContext& context)
{
    context.get<FeatureCommands>().declare(FeatureCommand{
        .command = platform::mvc::CommandClass::of<QuizSurveyCommand>(),
        .follows = {personalMap::PersonalMapCommandNames::PERSONAL_MAP_COMMAND}});
}

} // namespace vx::attendee::quizSurvey
