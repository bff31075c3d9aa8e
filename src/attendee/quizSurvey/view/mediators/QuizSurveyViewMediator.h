#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/quizSurvey/control/payloads/ShowQuizSurveyPayload.h"
#include "attendee/quizSurvey/view/components/QuizSurveyView.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/student/pub/handlers/StudentServiceInterfaceHandlers.h"

#include <QtNumeric>

namespace vx::flashproxy::course {
struct QuizActivityFDTO;
struct SurveyActivityFDTO;
} // namespace vx::flashproxy::course
namespace vx::flashproxy::exhibition {
struct RegFormFDTO;
}

namespace vx::attendee::quizSurvey {

// What a quiz record makes of the popup, as the server decided it: the
// state to show (none: it stays as it was) and what goes with it.
struct QuizStateChoice {
    QString state;
    bool showFormSubTitle = true;
    bool disableSubmit = false;
    bool markCorrect = false;
    bool isFailed = false;
    bool isComplete = false;
};

// The quiz or survey in its full-window popup: loads the activity, lays its
// questions out in the stacked form, checks and submits the answers, shows
// the server's verdict on a quiz and hands back to the course page with the
// next activity. It never grades anything itself.
class QuizSurveyViewMediator
    : public infra::PopupMediator<QuizSurveyViewMediator, QuizSurveyView, ShowQuizSurveyPayload>,
      public flashproxy::student::GotoTestActivityHandlerInterface,
      public flashproxy::student::GotoSurveyActivityHandlerInterface,
      public flashproxy::student::SubmitQuizActivityHandlerInterface,
      public flashproxy::student::SubmitSurveyActivityHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::QUIZ_SURVEY_VIEW_MEDIATOR)
public:
    using Quiz = std::shared_ptr<flashproxy::course::QuizActivityFDTO>;
    using Survey = std::shared_ptr<flashproxy::course::SurveyActivityFDTO>;
    using Exception = std::shared_ptr<flashproxy::OperationNotAllowedException>;
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using PopupMediator::PopupMediator;

    // The score as the attendee reads it: "7.5 out of 10", or a percentage
    // to two decimals at most ("66.67%"); over a sum of 0 it is 0%.
    static QString getGradeString(double grade, int sumOfWeights, bool percents);
    // The popup's state for a quiz record, given whether the attendee has
    // submitted in this popup and whether the activity is passed.
    static QuizStateChoice chooseQuizState(const flashproxy::course::QuizActivityFDTO& quiz, bool anotherTry,
                                           bool isComplete);
    // The window title: the form name and the completed or failed run.
    static QString windowTitle(const QString& formName, bool complete, bool failed,
                               const QuizSurveyStyle& style = QuizSurveyStyle::standard());

    bool isQuiz() const { return _isQuiz; }
    double activityId() const { return _activityId; }
    bool anotherTry() const { return _anotherTry; }
    bool isComplete() const { return _isComplete; }
    bool isFailed() const { return _isFailed; }
    bool isPassed() const { return _isPassed; }
    const Quiz& quizData() const { return _quizData; }
    const Survey& surveyData() const { return _surveyData; }

    void gotoTestActivityHandleReturn(const Quiz& result) override;
    void gotoTestActivityHandleOperationNotAllowedException(const Exception& exception) override;
    void gotoSurveyActivityHandleReturn(const Survey& result) override;
    void gotoSurveyActivityHandleOperationNotAllowedException(const Exception& exception) override;
    void submitQuizActivityHandleReturn(const Quiz& result) override;
    void submitQuizActivityHandleOperationNotAllowedException(const Exception& exception) override;
    void submitSurveyActivityHandleReturn(const Survey& result) override;
    void submitSurveyActivityHandleOperationNotAllowedException(const Exception& exception) override;

    void submitButtonClickHandler();

    QStringList listNotificationInterests() const override;

protected:
    void execute(const platform::mvc::Notification& notification) override;
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override {}

private:
    // Each name the popup answers, with its answer; the names are its interests.
    static const platform::mvc::NotificationTable<QuizSurveyViewMediator>& notifications();
    // An answer that arrives after the popup closed finds nothing to fill.
    bool isOpen() const { return typedView() && !isClosed(); }
    void firstAnswer();
    void setQuizSurveyData(const Quiz& quiz, const Survey& survey);
    void enterPass(QuizSurveyView& view, const flashproxy::course::QuizActivityFDTO& quiz);
    void setQuizSurveyTitlesText(const std::shared_ptr<flashproxy::exhibition::RegFormFDTO>& form,
                                 const QString& gradeText, bool showGrade);
    void setQuizSurveyTitle(const QString& formName, const QString& gradeText, bool showGrade);
    void showErrorIfNeeded(const Exception& exception);

    bool _isQuiz = false;
    double _activityId = qQNaN();
    Quiz _quizData;
    Survey _surveyData;
    bool _anotherTry = false;
    bool _isComplete = false;
    bool _isFailed = false;
    bool _isPassed = false;
    // A submit is on its way: pressing again sends nothing until it is answered.
    bool _submitPending = false;
};

} // namespace vx::attendee::quizSurvey
