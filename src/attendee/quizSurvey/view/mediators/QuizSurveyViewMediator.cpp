/*
 * Runs the quiz or survey popup from its opening to the next activity. init asks the student
 * service for the record, and the answer goes through setQuizSurveyData, which fills the form,
 * chooses the view state and writes the titles. A press on submit validates the form and sends the
 * stored record back; a returned quiz passes through setQuizSurveyData again with _anotherTry set,
 * while a returned survey leads on to the next activity. Either _quizData or _surveyData is set,
 * which tells the later steps what is open. _submitPending covers the time a submit is out, so its
 * return, its declared exception and the general error notifications all have to clear it.
 */
#include "attendee/quizSurvey/view/mediators/QuizSurveyViewMediator.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/forms/DynamicRegForm.h"
#include "attendee/quizSurvey/QuizSurveyNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Event.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterface.h"
#include "proxy/flashproxy/infra/ServiceProxiesNames.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <cmath>

namespace vx::attendee::quizSurvey {

namespace ui = platform::ui;
using flashproxy::course::QuizActivityFDTO;
using infra::caption;
using V = QuizSurveyView;

namespace {

// These are values of the student's activity state. The form state has its own words, such as
// PASSED, and the two are compared separately.
const QString PASS_STATE = QStringLiteral("PASS");
const QString FAILED_STATE = QStringLiteral("FAILED");

// Serves quiz and survey records alike, since both name the field the same. A record without a
// state object gives an empty string, which is neither PASS nor FAILED.
template <typename Record>
QString activityState(const Record& record)
{
    return record.studentCourseActivityStateObj ? record.studentCourseActivityStateObj->studentActivityState : QString();
}

// A missing text reads as an empty one, so callers need only one test.
QString textOf(const std::shared_ptr<flashproxy::MultilingualTextFDTO>& text)
{
    return text ? text->displayName : QString();
}

// A number in its shortest decimal form: 7, 7.5, 66.67.
QString shortest(double value)
{
    // Fifteen significant digits hide the binary remainder of a value such as 66.67, and the 'g'
    // format drops trailing zeros, so 70.00 prints as 70.
    return QString::number(value, 'g', 15);
}

// Callers test the result for null and then send nothing.
std::shared_ptr<flashproxy::student::StudentServiceInterface> studentService(platform::mvc::Facade& facade)
{
    return facade.retrieveProxyAs<flashproxy::student::StudentServiceInterface>(
        flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY);
}

} // namespace

// For 2 of 3 in percent: 66.666... times 100 is 6666.67, adding 0.5 and taking the floor gives
// 6667, and dividing by 100 gives 66.67%. Without percents, 7.5 of 10 reads "7.5 out of 10".
QString QuizSurveyViewMediator::getGradeString(double grade, int sumOfWeights, bool percents)
{
    if (!percents)
        return caption("attendee.quizSurvey.test.score", "{0} out of {1}")
            .replace(QStringLiteral("{0}"), shortest(grade))
            .replace(QStringLiteral("{1}"), QString::number(sumOfWeights));
    // No weights at all counts as 0 percent. The grade is a double, so the division keeps its
    // fraction.
    const double p = sumOfWeights == 0 ? 0 : grade / sumOfWeights * 100;
    return shortest(std::floor(p * 100 + 0.5) / 100) + QLatin1Char('%');
}

// Depends on its arguments alone, which lets the tests call it without a view or server. The order
// of the checks is the rule: failed, then expired, then the form state. An empty state in the
// result means that the view keeps the one it shows.
QuizStateChoice QuizSurveyViewMediator::chooseQuizState(const QuizActivityFDTO& quiz, bool anotherTry, bool isComplete)
{
    QuizStateChoice choice;
    choice.isComplete = isComplete;
    // The complete flag is cleared as well, because the window title and its picture test complete
    // before failed.
    if (activityState(quiz) == FAILED_STATE) {
        choice.isFailed = true;
        choice.isComplete = false;
        choice.state = V::FAILED;
        return choice;
    }
    // A complete activity passes this check even in an expired course, so its form state still
    // decides what is shown.
    if (quiz.courseExpired && !isComplete) {
        choice.state = V::EXPIRED;
        choice.disableSubmit = true;
        return choice;
    }
    const QString& form = quiz.testFormState;
    if (form == QLatin1String("NORMAL")) {
        // The submit is tested before completeness: a NORMAL form that comes back from a submit is
        // another try even for an activity completed earlier.
        if (anotherTry) {
            choice.state = V::ANOTHER_TRY;
            choice.showFormSubTitle = quiz.displayStatusPerQuestion;
        } else {
            choice.state = isComplete ? V::COMPLETE : V::NORMAL;
        }
    } else if (form == QLatin1String("DISPLAY_ANSWERS")) {
        choice.state = V::LAST_TRY;
        choice.markCorrect = true;
    } else if (form == QLatin1String("NO_SUBMIT")) {
        // Only the button is affected; the state stays empty, so whatever the view shows remains.
        choice.disableSubmit = true;
    } else if (form == QLatin1String("PASSED") || form == QLatin1String("PASSED_DISPLAY_ANSWERS")) {
        // Pass is the outcome of a submit made in this popup. When the popup opens on a quiz
        // passed earlier, the same form state reads as complete and no correct answers are marked.
        choice.state = anotherTry ? V::PASS : V::COMPLETE;
        choice.markCorrect = anotherTry && form == QLatin1String("PASSED_DISPLAY_ANSWERS");
    }
    // A form state not named above ends here with an empty state and the button left alone.
    return choice;
}

QString QuizSurveyViewMediator::windowTitle(const QString& formName, bool complete, bool failed,
                                           const QuizSurveyStyle& style)
{
    // The colour and the text go in through one arg() call, which fills both places in a single
    // pass. With chained calls, a percent sign and digit inside the first text could be taken for
    // a placeholder.
    const auto run = [&style](const QString& text, const QColor& colour) {
        return QStringLiteral("<span style=\"font-size:%1px; color:%2\"> (%3)</span>")
            .arg(style.statusRunSize)
            .arg(colour.name(), text.toHtmlEscaped());
    };
    QString status;
    if (complete)
        status = run(caption("attendee.quizSurvey.page.title.completed", "Completed"),
                     infra::attendeePalette().quizCompletedRun);
    else if (failed)
        status = run(caption("attendee.quizSurvey.page.title.failed", "Failed"), infra::attendeePalette().quizFailedRun);
    // The name is escaped here, but the status is already markup and must not be escaped again.
    // Both go in together, so a form named "Unit %3" keeps its %3.
    return QStringLiteral("<p><span style=\"font-size:%1px\">%2</span>%3</p>")
        .arg(style.windowTitleSize)
        .arg(formName.toHtmlEscaped(), status);
}

// Only sends the request. The popup is finished by the answer handlers, which call initDone.
void QuizSurveyViewMediator::init(ui::Event*)
{
    // Read here: the base runs init while it is constructed when the view exists.
    if (const auto& request = payload()) {
        _isQuiz = request->isQuiz;
        // NaN needs its own test because it compares unequal to 0 and would pass as an id. For NaN
        // or 0 the member keeps its value.
        if (!std::isnan(request->activityId) && request->activityId != 0)
            _activityId = request->activityId;
    }
    QuizSurveyView* view = typedView();
    if (!view)
        return;
    // Registered before the request goes out, so it is in place when the answer fills the form.
    // The view is looked up again at each event and not captured.
    view->quizForm()->addEventListener(DynamicRegForm::HAS_MANDATORY_EVENT, weak_from_this(),
                                       guarded([this](ui::Event&) {
                                           if (QuizSurveyView* v = typedView())
                                               v->showMandatoryNote();
                                       }));
    // An opening starts without a submit behind it; submitQuizActivityHandleReturn sets
    // _anotherTry later.
    _anotherTry = false;
    _isComplete = false;
    _isPassed = false;
    const auto service = studentService(*facade());
    // The label is the one for an unanswered quiz; enterPass changes it to Next once the quiz is
    // passed.
    if (_isQuiz) {
        view->submitButton()->setLabel(caption("attendee.quizSurvey.get.results.button.label", "Get Results"));
        if (service)
            service->gotoTestActivity(infra::handlerOf<flashproxy::student::GotoTestActivityHandlerInterface>(this),
                                      _activityId);
    } else {
        view->submitButton()->setLabel(caption("attendee.quizSurvey.next.button.label", "Next"));
        if (service)
            service->gotoSurveyActivity(infra::handlerOf<flashproxy::student::GotoSurveyActivityHandlerInterface>(this),
                                        _activityId);
    }
}

void QuizSurveyViewMediator::setupPrivileged()
{
    QuizSurveyView* view = typedView();
    if (!view)
        return;
    // The listeners get a weak pointer as their owner, so registering them does not keep the
    // mediator alive.
    const std::weak_ptr<void> owner = weak_from_this();
    view->submitButton()->addEventListener(QString::fromLatin1(ui::Button::CLICK), owner,
                                           guarded([this](ui::Event&) { submitButtonClickHandler(); }));
    view->bottomCloseButton()->addEventListener(QString::fromLatin1(ui::Button::CLICK), owner,
                                                guarded([this](ui::Event&) { closePopupHandler(); }));
}

// Called for the answers to the opening request only. By the time a submit returns, the content is
// already showing.
void QuizSurveyViewMediator::firstAnswer()
{
    if (QuizSurveyView* view = typedView())
        view->showContent();
}

// An answer that arrives after the popup was closed is dropped. Otherwise initDone comes last,
// when the form, the state and the titles are in place.
void QuizSurveyViewMediator::gotoTestActivityHandleReturn(const Quiz& result)
{
    if (!isOpen())
        return;
    firstAnswer();
    setQuizSurveyData(result, nullptr);
    initDone();
}

// Takes the same path as a quiz; the null in the quiz's place is what marks the record as a
// survey.
void QuizSurveyViewMediator::gotoSurveyActivityHandleReturn(const Survey& result)
{
    if (!isOpen())
        return;
    firstAnswer();
    setQuizSurveyData(nullptr, result);
    initDone();
}

// Runs for the opening answer and again for each graded quiz. The records are kept because
// submitting sends them back and moving on needs their activity id.
void QuizSurveyViewMediator::setQuizSurveyData(const Quiz& quiz, const Survey& survey)
{
    QuizSurveyView* view = typedView();
    if (!view)
        return;
    _quizData = quiz;
    _surveyData = survey;
    const auto form = quiz ? quiz->regFormDTO : survey ? survey->regFormDTO : nullptr;
    // Signs on the answers need a quiz with a status per question and something to judge: a submit
    // made here, or a form state other than NORMAL. A NORMAL quiz just opened therefore shows
    // none.
    const bool answerSigns =
        quiz && quiz->displayStatusPerQuestion && (_anotherTry || quiz->testFormState != QLatin1String("NORMAL"));
    view->quizForm()->showFormFields(form ? DynamicRegForm::Forms{form} : DynamicRegForm::Forms{}, true, false, _isQuiz,
                                     true, false, answerSigns);
    bool showGrade = true;
    QString gradeText;
    if (survey) {
        // A completed survey keeps the NORMAL view state; completeness shows only in the window's
        // title and picture.
        _isComplete = activityState(*survey) == PASS_STATE;
        view->setState(V::NORMAL);
    } else if (quiz) {
        // The flags are worked out anew for each answer, so a second try does not inherit the
        // outcome of the first. The submit handler relies on _isPassed being current.
        _isComplete = false;
        _isPassed = false;
        _isFailed = false;
        if (activityState(*quiz) == PASS_STATE)
            _isComplete = true;
        // A grade of NaN or 0 leaves the text empty, which selects the completion message without
        // a score. A negative grade suppresses the message altogether.
        if (!std::isnan(quiz->origActivityGrade) && quiz->origActivityGrade != 0) {
            gradeText = getGradeString(quiz->origActivityGrade, quiz->origSumOfWeights, quiz->percentsDisplay);
            if (quiz->origActivityGrade < 0)
                showGrade = false;
        }
        const QuizStateChoice choice = chooseQuizState(*quiz, _anotherTry, _isComplete);
        _isFailed = choice.isFailed;
        _isComplete = choice.isComplete;
        if (choice.disableSubmit)
            view->submitButton()->setEnabled(false);
        // The score and the button label are prepared before the view switches to the state that
        // shows them.
        if (choice.state == V::PASS)
            enterPass(*view, *quiz);
        if (!choice.state.isEmpty())
            view->setState(choice.state, choice.showFormSubTitle);
        // Comes after showFormFields, so the marking applies to the fields of this record.
        if (choice.markCorrect)
            view->quizForm()->setCorrectAnswers(true);
        // This drops the whole completion message and not just its number, since
        // setQuizSurveyTitle tests showGrade for both.
        if (!quiz->displayFinalScore)
            showGrade = false;
    }
    setQuizSurveyTitlesText(form, gradeText, showGrade);
}

void QuizSurveyViewMediator::enterPass(QuizSurveyView& view, const QuizActivityFDTO& quiz)
{
    // From here on the submit button no longer submits: submitButtonClickHandler sees the flag and
    // goes to the next activity.
    _isPassed = true;
    view.setGradeShown(quiz.displayFinalScore);
    if (quiz.displayFinalScore) {
        // The score under the state line uses the grade in the student's activity state with
        // sumOfWeights. The completion message is built from origActivityGrade and
        // origSumOfWeights instead. Without a state object the grade counts as 0.
        const int grade = quiz.studentCourseActivityStateObj ? quiz.studentCourseActivityStateObj->studentCourseActivityGrade : 0;
        view.grade()->setText(getGradeString(grade, quiz.sumOfWeights, quiz.percentsDisplay));
    }
    view.submitButton()->setLabel(caption("attendee.quizSurvey.next.button.label", "Next"));
}

void QuizSurveyViewMediator::setQuizSurveyTitlesText(const std::shared_ptr<flashproxy::exhibition::RegFormFDTO>& form,
                                                     const QString& gradeText, bool showGrade)
{
    // Without a form name the window's title, its picture and the completion message are all left
    // as they are.
    const QString name = form ? textOf(form->formName) : QString();
    if (!name.isEmpty())
        setQuizSurveyTitle(name, gradeText, showGrade);
    // The description takes the place of the state line in a survey only; a quiz needs the line to
    // tell its result.
    if (form && !textOf(form->description).isEmpty() && !_isQuiz)
        if (QuizSurveyView* view = typedView())
            view->hideFormTitle();
}

void QuizSurveyViewMediator::setQuizSurveyTitle(const QString& formName, const QString& gradeText, bool showGrade)
{
    QuizSurveyView* view = typedView();
    if (!view)
        return;
    // The message needs a submit made in this popup. Opening an activity completed earlier shows
    // only the status in the window title.
    if (_isComplete && _anotherTry && showGrade) {
        view->popupSubTitleGroup()->show();
        view->popupSubTitle()->setText(
            gradeText.isEmpty()
                ? caption("attendee.quizSurvey.page.subtitle.completed", "You have already completed this activity.")
                : caption("attendee.quizSurvey.page.subtitle.completed.grade",
                          "You have completed this activity with a score of: {0}")
                      .replace(QStringLiteral("{0}"), gradeText));
    }
    if (infra::BaseTitleWindowI* window = titleWindow()) {
        window->setTitle(windowTitle(formName, _isComplete, _isFailed, view->style()));
        // Complete is tested first, as in windowTitle, so that the picture and the words agree. If
        // neither flag is set the source is empty.
        QString icon;
        if (_isComplete)
            icon = ui::Icon::assetPath(QStringLiteral("assets/common/infra/correct_answer.png"));
        else if (_isFailed)
            icon = ui::Icon::assetPath(QStringLiteral("assets/common/infra/wrong_answer.png"));
        window->setIconSource(icon);
    }
}

void QuizSurveyViewMediator::submitButtonClickHandler()
{
    QuizSurveyView* view = typedView();
    if (!view)
        return;
    // Checked before the validation: a passed quiz has nothing left to send, so its answers are
    // not validated again.
    if (_isPassed) {
        // Without a record the id is NaN, the same "no id" value that init tests for.
        sendNotification(courseOverview::CourseOverviewNotificationNames::GO_TO_NEXT_ACTIVITY,
                         _quizData ? _quizData->activityId : qQNaN());
        closePopupHandler();
        return;
    }
    bool valid = true;
    // Every validator runs, so that each question shows its own message.
    for (const auto& validator : view->quizForm()->validatorsArray) {
        if (!validator)
            continue;
        // Enabled at the press itself, so that a validator which was off until now takes part.
        validator->enabled = true;
        if (validator->validate() == FormValidator::Result::INVALID)
            valid = false;
    }
    if (!valid) {
        view->requiredLabel()->show();
        return;
    }
    // Clears the warning that an earlier incomplete press may have left.
    view->requiredLabel()->hide();
    // The button stays enabled while the answer is out; a second press
    // would grade the same try twice.
    if (_submitPending)
        return;
    // Must come before the calls below, which send the stored record with the form's answers.
    view->quizForm()->updateRegFDTOArray();
    const auto service = studentService(*facade());
    // Leaves before _submitPending is set, so a missing service does not block a later press.
    if (!service)
        return;
    if (_quizData) {
        // Set before the call. If the answer came during the call, setting the flag afterwards
        // would undo the handler's reset and block every further submit.
        _submitPending = true;
        service->submitQuizActivity(infra::handlerOf<flashproxy::student::SubmitQuizActivityHandlerInterface>(this),
                                    _quizData);
    } else if (_surveyData) {
        _submitPending = true;
        service->submitSurveyActivity(infra::handlerOf<flashproxy::student::SubmitSurveyActivityHandlerInterface>(this),
                                      _surveyData);
    }
}

// One table serves all mediators of this class, which is why its handlers receive the mediator as
// an argument and capture nothing. What it does not name goes to the base class, whose own
// notifications would otherwise be lost.
const platform::mvc::NotificationTable<QuizSurveyViewMediator>& QuizSurveyViewMediator::notifications()
{
    using Self = QuizSurveyViewMediator;
    using Notification = platform::mvc::Notification;
    // A call that failed outside its declared exceptions answers nothing
    // here: the attendee may submit again after the error's message.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on({infra::InfraModelNotificationNames::SOFT_ERROR, infra::InfraModelNotificationNames::GENERAL_ERROR},
                [](Self& self) { self._submitPending = false; })
            .otherwise([](Self& self, const Notification& n) { self.PopupMediator::execute(n); });
    return table;
}

// The names come from the table itself, added to the base's list, so an entry added there is also
// subscribed to.
QStringList QuizSurveyViewMediator::listNotificationInterests() const
{
    return PopupMediator::listNotificationInterests() << notifications().names(*this);
}

void QuizSurveyViewMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void QuizSurveyViewMediator::submitQuizActivityHandleReturn(const Quiz& result)
{
    // Cleared before the isOpen test, so the flag does not stay set when the popup was closed in
    // the meantime.
    _submitPending = false;
    if (!isOpen())
        return;
    // Has to precede setQuizSurveyData, which reads it for the answer signs, the state and the
    // completion message.
    _anotherTry = true;
    setQuizSurveyData(result, nullptr);
}

void QuizSurveyViewMediator::submitSurveyActivityHandleReturn(const Survey&)
{
    _submitPending = false;
    if (!isOpen())
        return;
    // The returned survey is not read; the id comes from the record stored when the popup opened.
    sendNotification(courseOverview::CourseOverviewNotificationNames::GO_TO_NEXT_ACTIVITY,
                     _surveyData ? _surveyData->activityId : qQNaN());
    closePopupHandler();
}

// With a message from the server the popup stays open under the alert. Without one, or without an
// exception object, it closes.
void QuizSurveyViewMediator::showErrorIfNeeded(const Exception& exception)
{
    if (!isOpen())
        return;
    const QString message = exception ? exception->displayMessage : QString();
    if (!message.isEmpty())
        sendNotification(QuizSurveyNotificationNames::SHOW_EXCEPTION_ALERT, message);
    else
        closePopupHandler();
}

// No submit is out while the popup is opening, so there is no pending flag to clear.
void QuizSurveyViewMediator::gotoTestActivityHandleOperationNotAllowedException(const Exception& exception)
{
    showErrorIfNeeded(exception);
}

void QuizSurveyViewMediator::gotoSurveyActivityHandleOperationNotAllowedException(const Exception& exception)
{
    showErrorIfNeeded(exception);
}

void QuizSurveyViewMediator::submitQuizActivityHandleOperationNotAllowedException(const Exception& exception)
{
    // Cleared first, because showErrorIfNeeded may leave the popup open and the attendee must then
    // be able to submit again.
    _submitPending = false;
    showErrorIfNeeded(exception);
}

void QuizSurveyViewMediator::submitSurveyActivityHandleOperationNotAllowedException(const Exception& exception)
{
    _submitPending = false;
    showErrorIfNeeded(exception);
}

} // namespace vx::attendee::quizSurvey
