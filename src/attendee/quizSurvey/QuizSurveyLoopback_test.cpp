// Quizzes and surveys end to end: the client on the sample course's page on
// a tablet, an activity tapped, the popup answered and submitted against the
// sample server over loopback. The sample's lesson quiz asks for another try
// at its first submit and passes at its second; the survey comes after it.
#include "attendee/courseOverview/CourseOverviewLocation.h"
#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "attendee/courseOverview/view/components/CourseOverviewFooters.h"
#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"
#include "attendee/courseOverview/view/components/CourseOverviewView.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewModuleMediator.h"
#include "attendee/courseOverview/view/modules/CourseOverviewModule.h"
#include "attendee/courseOverview/view/renderers/CourseActivityItemRenderer.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/infra/view/forms/DynamicRegForm.h"
#include "attendee/quizSurvey/QuizSurveyNotificationNames.h"
#include "attendee/quizSurvey/control/QuizSurveyCommand.h"
#include "attendee/quizSurvey/control/payloads/ShowQuizSurveyPayload.h"
#include "attendee/quizSurvey/view/components/QuizSurveyView.h"
#include "attendee/quizSurvey/view/mediators/QuizSurveyViewMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "testsupport/VenueLoopback.h"

#include <QPointer>
#include <QScrollArea>

#include <ostream>

namespace vx::attendee::quizSurvey {
namespace {

using Course = courseOverview::CourseOverviewNotificationNames;
using QuizNames = QuizSurveyNotificationNames;
using V = QuizSurveyView;

const QString COURSE = QStringLiteral("COURSE(1,8,901)");
// Activity ids in the sample course. The tests reach QUIZ and SURVEY by tapping, with LESSON_2 as
// the lesson that tap() opens; FINAL_QUIZ is requested directly, and the server refuses it until
// both lessons are complete.
constexpr double LESSON_2 = 200;
constexpr double QUIZ = 208;
constexpr double SURVEY = 205;
constexpr double FINAL_QUIZ = 204;

class QuizSurveyLoopback : public vx::test::VenueLoopback {
protected:
    // Both features are needed: the course page starts the popup, and the popup hands back to the
    // page when the attendee goes on.
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        courseOverview::registerCourseOverview(context);
        registerQuizSurvey(context);
    }

    void SetUp() override
    {
        VenueLoopback::SetUp();
        // The flag is static and shared by every renderer in the process, so a value left by an
        // earlier test would carry over into this one.
        courseOverview::CourseActivityItemRenderer::isCourseExpired = false;
    }

    // Null until the page's mediator is registered, so it doubles as a condition to wait on.
    std::shared_ptr<courseOverview::CourseOverviewModuleMediator> page() const
    {
        return mediatorNamed<courseOverview::CourseOverviewModuleMediator>(AttendeeMediatorNames::COURSE_OVERVIEW_MEDIATOR);
    }
    // Null before a popup is registered and again after it has gone; the tests wait on both.
    std::shared_ptr<QuizSurveyViewMediator> popup() const
    {
        return mediatorNamed<QuizSurveyViewMediator>(AttendeeMediatorNames::QUIZ_SURVEY_VIEW_MEDIATOR);
    }

    // The client on the sample course's page, the course begun.
    void enterCourse()
    {
        open();
        // A fatal failure inside open() returns from open() alone, so it has to be asked for here.
        // The tests do the same after their calls to helpers that use ASSERT.
        if (HasFatalFailure())
            return;
        // Registered before the navigation, so that an alert raised while the course loads is
        // recorded too.
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this,
                                   [this](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
                                       alerts << alert->message;
                                   });
        facade()->registerObserver(Course::GO_TO_NEXT_ACTIVITY, this, [this](double activity) { nextAfter << activity; });
        go(COURSE, QStringLiteral("COURSE"), 8);
        // The mediator can exist before its data has arrived and before the location has changed,
        // so all three are waited for. On a timeout the message lists the operations called, which
        // shows how far the client came.
        ASSERT_TRUE(pump([&] { return page() && page()->isFilled() && currentLocation() == COURSE; }))
            << qPrintable(operations().join(QLatin1Char(' ')));
        // A plain pointer into the page, valid for as long as the page is; a test that may outlive
        // the page needs a guarded pointer instead.
        courseView = page()->courseOverviewModule()->courseOverview();
        facade()->sendNotification(Course::START_COURSE);
        ASSERT_TRUE(pump([&] { return courseView->courseState() == QStringLiteral("STARTED"); }));
    }

    // Searches the activities tree depth first and gives the first node with the id, or null when
    // there is none. The root itself is not compared.
    courseOverview::CourseOverviewModuleMediator::Node node(double id) const
    {
        const auto data = facade()->retrieveProxyAs<courseOverview::CourseDataProxyI>(
            infra::InfraModelProxiesNames::COURSE_DATA_PROXY);
        std::function<courseOverview::CourseOverviewModuleMediator::Node(
            const courseOverview::CourseOverviewModuleMediator::Node&)>
            find = [&](const auto& n) -> courseOverview::CourseOverviewModuleMediator::Node {
            // A null node is given an empty list of children, so a missing root ends the search
            // with null instead of being dereferenced.
            for (const auto& child : n ? n->children : decltype(n->children){}) {
                if (child && child->activityId == id)
                    return child;
                if (auto below = find(child))
                    return below;
            }
            return nullptr;
        };
        return find(data->activitiesTreeRoot());
    }
    // Finds a row among those the tab lists now. An activity whose lesson is closed has no row and
    // gives null, although node() can still find it in the tree.
    courseOverview::CourseActivityItemRenderer* row(double id) const
    {
        for (auto* r : courseView->activitiesView()->rows())
            if (r->data() && r->data()->activityId == id)
                return r;
        return nullptr;
    }
    // Taps the activity in the activities tab as the attendee does, its lesson opened first.
    void tap(double id)
    {
        // A missing row means that the lesson is closed. Only LESSON_2 is ever opened, so an
        // activity elsewhere fails the assertion below. The row is looked up again after the
        // press, because the earlier result was null.
        if (!row(id))
            courseView->activitiesView()->press(node(LESSON_2));
        ASSERT_TRUE(row(id)) << id;
        courseView->activitiesView()->press(row(id)->data());
    }

    // Waits for the popup with its form built from the latest record.
    std::shared_ptr<QuizSurveyViewMediator> openedPopup()
    {
        std::shared_ptr<QuizSurveyViewMediator> m;
        const bool built = pump([&] {
            m = popup();
            // The popup passes through several stages: its mediator is registered, the server's
            // record arrives, and the form is built from it. Touching the questions before the
            // last stage would find none, so the wait covers them all. On a timeout the result is
            // null, and callers assert on it.
            return m && (m->quizData() || m->surveyData()) && !view(m)->quizForm()->isLoading()
                   && !view(m)->quizForm()->items().isEmpty();
        });
        EXPECT_TRUE(built) << qPrintable(operations().join(QLatin1Char(' ')));
        return built ? m : nullptr;
    }
    static V* view(const std::shared_ptr<QuizSurveyViewMediator>& m)
    {
        // Null for a null mediator and for a component of another type.
        return m ? dynamic_cast<V*>(m->popableComponent()) : nullptr;
    }
    template <typename W>
    static W* control(V* v, int item)
    {
        // Gives the first control of the type inside the question at that position, or null when
        // the form has fewer questions or the question holds no such control.
        const auto items = v->quizForm()->items();
        return item < items.size() ? items[item]->findChild<W*>() : nullptr;
    }
    // The right answers of the sample quiz, given as the attendee gives them.
    static void answerQuiz(V* v)
    {
        // Answers the three questions in turn: the third of three radio buttons, rows 0 and 3 of
        // the check boxes, and the first entry of the drop-down list. The full answer to the
        // second question is rows 0, 1 and 3, so a test reaches a pass by adding row 1 later.
        auto radios = v->quizForm()->items()[0]->findChildren<BaseFieldOptionRadioButton*>();
        ASSERT_EQ(radios.size(), 3);
        radios[2]->radioButton()->click();
        auto* list = control<QuizCheckBoxListAttendee>(v, 1);
        ASSERT_TRUE(list);
        // One sign of phishing left out: the second question is answered wrong.
        for (int r : {0, 3})
            list->rows()[r]->checkBoxComponent()->checkBox()->click();
        auto* drop = control<DropDownListAttendee>(v, 2);
        ASSERT_TRUE(drop);
        drop->setSelectedIndex(0);
        // The index is set in code, so the change event that follows an attendee's pick is
        // dispatched by hand for the form to take note of the choice.
        drop->dispatchEvent(QString::fromLatin1(DropDownListAttendee::CHANGE));
    }
    // Clicks the button and waits for the operation's answer to be handled.
    void submit(V* v, const QString& operation)
    {
        // The operation may have been called earlier in the test, so the wait is for one call more
        // than before rather than for any call. An idle network then means that its answer is in
        // as well, and settle() leaves time for handling it.
        const auto before = callsTo(operation).size();
        v->submitButton()->click();
        ASSERT_TRUE(pump([&] { return callsTo(operation).size() > before && platform::remoting::test::networkIdle(); }));
        settle();
    }
    void settle()
    {
        // Lets a few frames pass: the condition turns true the sixth time it is asked. The tests
        // also use it before checking that something did not happen, because a check straight
        // after a click could pass too early.
        int frames = 0;
        pump([&] { return ++frames > 5; });
    }
    QString windowTitle(const std::shared_ptr<QuizSurveyViewMediator>& m) const
    {
        return m->titleWindow() ? m->titleWindow()->title() : QString();
    }
    void request(bool isQuiz, double id)
    {
        // Asks for the popup the way the course page does but without a row, so an activity can be
        // requested whatever the tab shows, even while a popup is open.
        facade()->sendNotification(QuizNames::SHOW_QUIZ_SURVEY_POPUP, ShowQuizSurveyPayload(isQuiz, id));
    }

    // Set by enterCourse() and null before it; row() and tap() depend on it.
    courseOverview::CourseOverviewView* courseView = nullptr;
    QStringList alerts;
    // Activities after which the course was asked to go on, in order. Comparing the whole list
    // also catches a request sent twice.
    QList<double> nextAfter;
};

// The attendee's road: the lesson quiz from the activities tab, answers
// missing, another try, a pass with the score, and Next to the survey.
TEST_F(QuizSurveyLoopback, AQuizGoesFromAnotherTryToPassAndOnToTheNextActivity)
{
    enterCourse();
    ASSERT_FALSE(HasFatalFailure());
    tap(QUIZ);
    auto m = openedPopup();
    ASSERT_TRUE(m);
    V* v = view(m);
    EXPECT_TRUE(m->isQuiz());
    EXPECT_EQ(m->activityId(), QUIZ);
    EXPECT_EQ(v->currentState(), V::NORMAL);
    EXPECT_EQ(v->submitButton()->label(), QStringLiteral("Get Results"));
    EXPECT_FALSE(v->mandatoryTextGroup()->isHidden()) << "the quiz has mandatory questions";
    EXPECT_FALSE(v->quizScroller()->isHidden());
    // The icon and the word in the title appear once the run is complete, so their absence here
    // gives the later checks their meaning.
    EXPECT_TRUE(m->titleWindow()->iconSource().isEmpty());
    EXPECT_TRUE(windowTitle(m).contains(QStringLiteral("Lesson Quiz")));
    EXPECT_FALSE(windowTitle(m).contains(QStringLiteral("Completed")));
    shoot(m->titleWindow()->widget(), QStringLiteral("quizsurvey-normal.png"));

    // Nothing answered: the warning, and nothing goes out.
    v->submitButton()->click();
    // Gives a submit sent by mistake the time to go out before the calls are counted.
    settle();
    EXPECT_FALSE(v->requiredLabel()->isHidden());
    EXPECT_TRUE(callsTo(QStringLiteral("submitQuizActivity")).isEmpty());
    EXPECT_FALSE(v->quizForm()->items()[1]->errorString().isEmpty()) << "every question shows its own message";

    // The first submit carries the answers in the record received; the server asks for another try.
    answerQuiz(v);
    ASSERT_FALSE(HasFatalFailure());
    submit(v, QStringLiteral("submitQuizActivity"));
    ASSERT_FALSE(HasFatalFailure());
    // Reads the record from the call as the server received it, not from the client's own objects,
    // so it proves that the choices were sent.
    const auto sent = std::dynamic_pointer_cast<flashproxy::course::QuizActivityFDTO>(callsTo(QStringLiteral("submitQuizActivity")).first().arguments.value(0).record());
    ASSERT_TRUE(sent && sent->regFormDTO);
    // These follow the clicks in answerQuiz(): option 2 of the first question, options 0 and 3 of
    // the second, option 0 of the third. Option 2 of the second question was not touched and must
    // go out unselected.
    EXPECT_TRUE(sent->regFormDTO->formFields[0]->fieldOptions[2]->selectedByUser);
    EXPECT_TRUE(sent->regFormDTO->formFields[1]->fieldOptions[3]->selectedByUser);
    EXPECT_FALSE(sent->regFormDTO->formFields[1]->fieldOptions[2]->selectedByUser);
    EXPECT_TRUE(sent->regFormDTO->formFields[2]->fieldOptions[0]->selectedByUser);
    // The server's answer brings a new record and the form is rebuilt from it. Question widgets
    // taken before the submit must not be used after it; they are fetched again below.
    ASSERT_TRUE(pump([&] { return !v->quizForm()->isLoading() && !v->quizForm()->items().isEmpty(); }));
    EXPECT_TRUE(v->requiredLabel()->isHidden());
    EXPECT_TRUE(m->anotherTry());
    EXPECT_EQ(v->currentState(), V::ANOTHER_TRY);
    EXPECT_FALSE(v->formSubTitle()->isHidden()) << "the quiz marks each question";
    EXPECT_EQ(v->submitButton()->label(), QStringLiteral("Get Results"));
    EXPECT_TRUE(v->submitButton()->isEnabled());
    auto* second = qobject_cast<QuizItemAttendee*>(v->quizForm()->items()[1]);
    // The cast gives null if the form holds another kind of item, and the lines below dereference
    // it.
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->showAnswerSign);
    EXPECT_FALSE(second->isCorrect);
    EXPECT_TRUE(v->popupSubTitleGroup()->isHidden());
    shoot(m->titleWindow()->widget(), QStringLiteral("quizsurvey-anotherTry.png"));

    // The answers come back with the server's verdicts: the right ones are
    // fixed, the wrong one is open to change.
    EXPECT_FALSE(v->quizForm()->items()[0]->isEnabled());
    EXPECT_TRUE(second->isEnabled());
    auto* list = control<QuizCheckBoxListAttendee>(v, 1);
    ASSERT_TRUE(list);
    // What the attendee chose comes back chosen, and only that.
    for (int r : {0, 3})
        EXPECT_TRUE(list->getValuesArray()[r]->fieldOption->selectedByUser) << r;
    for (int r : {1, 2})
        EXPECT_FALSE(list->getValuesArray()[r]->fieldOption->selectedByUser) << r;
    // Adds the missing row to the restored rows 0 and 3, which makes the full answer of 0, 1 and
    // 3. Clicking 0 or 3 again would clear them.
    list->rows()[1]->checkBoxComponent()->checkBox()->click();

    // The second submit passes: the score, the completed run and its icon, Next.
    submit(v, QStringLiteral("submitQuizActivity"));
    ASSERT_FALSE(HasFatalFailure());
    // The last call this time, since the first try is still in the list of calls.
    const auto fixed = std::dynamic_pointer_cast<flashproxy::course::QuizActivityFDTO>(
        callsTo(QStringLiteral("submitQuizActivity")).last().arguments.value(0).record());
    ASSERT_TRUE(fixed && fixed->regFormDTO);
    EXPECT_EQ(fixed->activityStatus, QStringLiteral("SECOND_TRY")) << "the record the server answered is sent back";
    // Options 0 and 3 come from the first try and 1 from the second, so the record must carry the
    // restored choices together with the new one.
    for (int option : {0, 1, 3})
        EXPECT_TRUE(fixed->regFormDTO->formFields[1]->fieldOptions[option]->selectedByUser) << option;
    EXPECT_EQ(v->currentState(), V::PASS);
    EXPECT_TRUE(m->isPassed());
    EXPECT_TRUE(m->isComplete());
    EXPECT_FALSE(v->gradeTitle()->isHidden());
    EXPECT_EQ(v->grade()->text(), QStringLiteral("100%"));
    // The same button has three meanings in this test: it submits in the first two states and
    // hands over to the next activity after a pass.
    EXPECT_EQ(v->submitButton()->label(), QStringLiteral("Next"));
    EXPECT_TRUE(windowTitle(m).contains(QStringLiteral("(Completed)")));
    EXPECT_EQ(m->titleWindow()->iconSource(), QStringLiteral(":/assets/common/infra/correct_answer.svg"));
    EXPECT_FALSE(v->popupSubTitleGroup()->isHidden());
    EXPECT_EQ(v->popupSubTitle()->text(), QStringLiteral("You have completed this activity with a score of: 100%"));
    shoot(m->titleWindow()->widget(), QStringLiteral("quizsurvey-pass.png"));

    // Next hands back to the course page, which opens the survey after the quiz.
    const auto submits = callsTo(QStringLiteral("submitQuizActivity")).size();
    v->submitButton()->click();
    // Checked without waiting: the request to go on and the closing both happen within the click.
    EXPECT_EQ(nextAfter, QList<double>{QUIZ});
    EXPECT_TRUE(m->isClosed());
    EXPECT_EQ(callsTo(QStringLiteral("submitQuizActivity")).size(), submits) << "Next submits nothing";
    std::shared_ptr<QuizSurveyViewMediator> survey;
    // The closed quiz may still be registered for a while, so a popup alone proves nothing. The
    // comparison with m is reliable because m keeps the quiz's mediator alive and its address
    // cannot be reused.
    ASSERT_TRUE(pump([&] { return (survey = popup()) && survey != m && survey->surveyData(); }));
    EXPECT_FALSE(survey->isQuiz());
    EXPECT_EQ(survey->activityId(), SURVEY);
}

// What the course page tells of the attendee's progress: the counts in the
// activities tab's footer and the mark of each activity's row.
struct Progress {
    // Kept as the labels show them, so that an empty text is told apart from "0"; the tests
    // convert them to numbers just to add to them.
    QString complete;
    QString total;
    bool quizTicked = false;
    bool surveyTicked = false;
    // Lets one EXPECT_EQ compare the counts and the ticks together, so that a tick without its
    // count, or the reverse, fails. The stream operator below gives that failure a readable text.
    friend bool operator==(const Progress&, const Progress&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Progress& p)
    {
        return out << qPrintable(p.complete) << " of " << qPrintable(p.total) << " done, quiz "
                   << (p.quizTicked ? "ticked" : "not ticked") << ", survey " << (p.surveyTicked ? "ticked" : "not ticked");
    }
};

// A passed quiz and a sent survey move the course on: the server tells the
// new state after each answer, and the page ticks the activity and counts
// it. "Get Results" or the survey's "Next" pressed again before the answer
// sends no second submit.
TEST_F(QuizSurveyLoopback, APassedQuizAndASentSurveyMoveTheCourseProgress)
{
    enterCourse();
    ASSERT_FALSE(HasFatalFailure());
    // The page goes when a long wait ends the visit.
    const QPointer<courseOverview::CourseOverviewActivitiesView> activities = courseView->activitiesView();
    const auto progress = [&]() -> Progress {
        if (!activities)
            return {};
        auto* footer = activities->footerView();
        const auto ticked = [&](double id) {
            // An activity without a row counts as not ticked, since closing a lesson takes its
            // rows away.
            return row(id) && row(id)->stateIconPath().endsWith(QStringLiteral("complete.svg"));
        };
        return Progress{footer->completeActivitiesNumber()->text(), footer->totalActivitiesNumber()->text(),
                        ticked(QUIZ), ticked(SURVEY)};
    };
    tap(QUIZ);
    auto m = openedPopup();
    ASSERT_TRUE(m);
    V* v = view(m);
    // Taken before the first submit. The later checks are relative to it, so they do not depend on
    // how many activities the sample course has or counts as done at the start.
    const Progress before = progress();
    EXPECT_FALSE(before.quizTicked);
    EXPECT_FALSE(before.surveyTicked);

    answerQuiz(v);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(press(v->submitButton()));
    // Pressed while the first submit is still unanswered. A second call would use up the second
    // try with the same wrong answers.
    ASSERT_TRUE(pressAgain(v->submitButton()));
    // Waiting for the new state and an idle network leaves room for a doubled submit to show up
    // before the calls are counted.
    ASSERT_TRUE(pump([&] { return m->anotherTry() && platform::remoting::test::networkIdle(); }));
    settle();
    EXPECT_EQ(callsTo(QStringLiteral("submitQuizActivity")).size(), 1) << "one try graded once";
    ASSERT_TRUE(pump([&] { return !v->quizForm()->isLoading() && !v->quizForm()->items().isEmpty(); }));
    auto* list = control<QuizCheckBoxListAttendee>(v, 1);
    ASSERT_TRUE(list);
    // The form was rebuilt with rows 0 and 3 restored, so this one click completes the answer.
    list->rows()[1]->checkBoxComponent()->checkBox()->click();

    // The passing try, pressed twice.
    ASSERT_TRUE(press(v->submitButton()));
    ASSERT_TRUE(pressAgain(v->submitButton()));
    ASSERT_TRUE(pump([&] { return m->isPassed() && platform::remoting::test::networkIdle(); }));
    settle();
    // Four presses, two tries, two calls.
    EXPECT_EQ(callsTo(QStringLiteral("submitQuizActivity")).size(), 2);
    EXPECT_EQ(v->currentState(), V::PASS);
    // The new progress reaches the page after the submit's own answer, so it is waited for rather
    // than read at once.
    EXPECT_TRUE(pump([&] { return progress().quizTicked; })) << progress();
    // Exactly one more activity is done and the total is unchanged. From 2 of 8, for instance, it
    // must read 3 of 8, with the quiz ticked and the survey not.
    EXPECT_EQ(progress(), (Progress{QString::number(before.complete.toInt() + 1), before.total, true, false}));

    // Next leaves the quiz for the survey; its Next sends it once.
    ASSERT_TRUE(press(v->submitButton()));
    EXPECT_TRUE(m->isClosed());
    auto survey = openedPopup();
    // The popup found must be a new one holding a survey record; the closed quiz would also
    // satisfy openedPopup() while it is still registered.
    ASSERT_TRUE(survey && survey != m && survey->surveyData());
    V* sv = view(survey);
    QWidget* veryUseful = sv->quizForm()->items()[0]->findChildren<BaseFieldOptionRadioButton*>()[0]->radioButton();
    // A form that is built need not be on screen yet, so the button is waited for until it is
    // visible and can be pressed.
    ASSERT_TRUE(pump([&] { return veryUseful->isVisible(); }));
    ASSERT_TRUE(press(veryUseful));
    ASSERT_TRUE(press(sv->submitButton()));
    ASSERT_TRUE(pressAgain(sv->submitButton()));
    // A sent survey closes its popup by itself, unlike the quiz, which stays to show the score.
    ASSERT_TRUE(pump([&] { return survey->isClosed() && platform::remoting::test::networkIdle(); }));
    settle();
    EXPECT_EQ(callsTo(QStringLiteral("submitSurveyActivity")).size(), 1);
    EXPECT_TRUE(pump([&] { return progress().surveyTicked; })) << progress();
    // Two more than at the start, one for the quiz and one for the survey, with the total still
    // the same. From 2 of 8 it must now read 4 of 8.
    EXPECT_EQ(progress(), (Progress{QString::number(before.complete.toInt() + 2), before.total, true, true}));
    EXPECT_TRUE(alerts.isEmpty());
}

// The survey: Next from the start, its form title away for its description,
// the mandatory question checked, and its submit goes on to the next activity.
TEST_F(QuizSurveyLoopback, ASurveySubmitGoesOnToTheNextActivity)
{
    enterCourse();
    ASSERT_FALSE(HasFatalFailure());
    tap(SURVEY);
    auto m = openedPopup();
    ASSERT_TRUE(m);
    V* v = view(m);
    EXPECT_EQ(v->submitButton()->label(), QStringLiteral("Next"));
    EXPECT_TRUE(v->formTitle()->isHidden()) << "the survey has a description";
    // value(0) gives a default entry when the list is empty, so a call that was never made fails
    // the comparison instead of crashing the test.
    EXPECT_EQ(callsTo(QStringLiteral("gotoSurveyActivity")).value(0).arguments.value(0).toDouble(), SURVEY);

    // The first question is still unanswered, so this click must stop at the warning.
    v->submitButton()->click();
    settle();
    EXPECT_FALSE(v->requiredLabel()->isHidden());
    EXPECT_TRUE(callsTo(QStringLiteral("submitSurveyActivity")).isEmpty());

    v->quizForm()->items()[0]->findChildren<BaseFieldOptionRadioButton*>()[0]->radioButton()->click();
    submit(v, QStringLiteral("submitSurveyActivity"));
    ASSERT_FALSE(HasFatalFailure());
    // One click both submits the survey and goes on, so the request to go on names the survey
    // itself, and just once.
    EXPECT_EQ(nextAfter, QList<double>{SURVEY});
    EXPECT_TRUE(m->isClosed());
    // The popup is no longer registered, while m still holds the closed mediator, which is why it
    // can be asked for its state above.
    EXPECT_FALSE(popup());
    const auto sent = std::dynamic_pointer_cast<flashproxy::course::SurveyActivityFDTO>(callsTo(QStringLiteral("submitSurveyActivity")).first().arguments.value(0).record());
    ASSERT_TRUE(sent && sent->regFormDTO);
    EXPECT_TRUE(sent->regFormDTO->formFields[0]->fieldOptions[0]->selectedByUser);
    EXPECT_TRUE(alerts.isEmpty());
}

// A refusal with a message is an alert and the popup stays, bare; one
// without a message closes the popup silently.
TEST_F(QuizSurveyLoopback, ARefusalAlertsWithItsMessageOrClosesWithout)
{
    enterCourse();
    ASSERT_FALSE(HasFatalFailure());
    request(true, FINAL_QUIZ);
    std::shared_ptr<QuizSurveyViewMediator> m;
    // The popup is registered before the server has answered, so the wait covers the refusal as
    // well; otherwise the alert might still be missing below.
    ASSERT_TRUE(pump([&] { return (m = popup()) && !alerts.isEmpty(); }));
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Complete both lessons before the final quiz.")});
    EXPECT_FALSE(m->isClosed());
    // No record arrived, so there are no questions to scroll and nothing to submit; both parts of
    // the view stay hidden.
    EXPECT_TRUE(view(m)->quizScroller()->isHidden());
    EXPECT_TRUE(view(m)->bottomGroup()->isHidden());
    m->closePopupHandler();
    // Waits until the quiz's popup is unregistered, so that popup() further down can only find the
    // survey's.
    ASSERT_TRUE(pump([&] { return !popup(); }));

    // The exception is left without a display message and the fault is given an empty text, so the
    // client has nothing to show.
    auto refusal = std::make_shared<flashproxy::OperationNotAllowedException>();
    server.setFault(QStringLiteral("StudentServiceInterface"), QStringLiteral("gotoSurveyActivity"),
                    sampleserver::ServerFault::exception(QStringLiteral("OperationNotAllowedException"), QString(),
                                                         platform::amf::Value(refusal)));
    // Removes the first refusal's alert, so that the check at the end speaks of the second one
    // alone.
    alerts.clear();
    tap(SURVEY);
    // Catches the popup while it is open. Holding it in m keeps the mediator alive, so the next
    // wait can still ask whether it closed.
    ASSERT_TRUE(pump([&] { return (m = popup()) != nullptr; }));
    ASSERT_TRUE(pump([&] { return m->isClosed() && !popup(); }));
    EXPECT_TRUE(alerts.isEmpty());
}

// A refused submit leaves the popup as it was, answers and all.
TEST_F(QuizSurveyLoopback, ARefusedSubmitLeavesThePopupAsItWas)
{
    enterCourse();
    ASSERT_FALSE(HasFatalFailure());
    auto refusal = std::make_shared<flashproxy::OperationNotAllowedException>();
    // The same message goes into the exception record and the fault's text, and the alert must
    // show it once.
    refusal->displayMessage = QStringLiteral("Submissions are closed.");
    server.setFault(QStringLiteral("StudentServiceInterface"), QStringLiteral("submitQuizActivity"),
                    sampleserver::ServerFault::exception(QStringLiteral("OperationNotAllowedException"),
                                                         refusal->displayMessage, platform::amf::Value(refusal)));
    tap(QUIZ);
    auto m = openedPopup();
    ASSERT_TRUE(m);
    answerQuiz(view(m));
    ASSERT_FALSE(HasFatalFailure());
    // A refusal is an answer too: the call is counted and the network becomes idle, so the
    // helper's wait ends here as it does after a success.
    submit(view(m), QStringLiteral("submitQuizActivity"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pump([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts, QStringList{refusal->displayMessage});
    EXPECT_FALSE(m->isClosed());
    // The state must not move to another try, as no verdict came back; the attendee can submit the
    // same answers again.
    EXPECT_FALSE(m->anotherTry());
    EXPECT_EQ(view(m)->currentState(), V::NORMAL);
    // The choice is read from the record the form writes to, so the answers survive the refusal in
    // the data as well as on the screen.
    EXPECT_TRUE(m->quizData()->regFormDTO->formFields[0]->fieldOptions[2]->selectedByUser);
}

// A second request while the popup is open opens nothing new and asks nothing.
TEST_F(QuizSurveyLoopback, ASecondRequestWhileOpenOpensNoSecondPopup)
{
    enterCourse();
    ASSERT_FALSE(HasFatalFailure());
    // Counts the requests to open this popup, not the popups opened. Other popups pass through the
    // same notification, so the observer looks at the mediator's name first.
    int opened = 0;
    facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_POPUP, this,
                               [&opened](const std::shared_ptr<infra::PopupNotificationPayload>& p) {
                                   if (p->mediatorClassName == AttendeeMediatorNames::QUIZ_SURVEY_VIEW_MEDIATOR) {
                                       ++opened;
                                       EXPECT_TRUE(p->isFullWindow);
                                       EXPECT_FALSE(p->hasTitleSeparatorLine);
                                       EXPECT_TRUE(p->unique);
                                   }
                               });
    tap(QUIZ);
    EXPECT_EQ(opened, 0) << "the popup opens a frame after the request";
    auto m = openedPopup();
    ASSERT_TRUE(m);
    // One request for another activity and one for the activity already open; neither may replace
    // the popup or reach the server.
    request(false, SURVEY);
    request(true, QUIZ);
    settle();
    // The tap and the two requests each send the notification, so 3 is right here; the unique flag
    // is what keeps a single popup open.
    EXPECT_EQ(opened, 3);
    // The same mediator as before, not merely some popup: a replacement would have lost the
    // attendee's answers.
    EXPECT_EQ(popup(), m);
    // The single call belongs to the tap. The survey's operation was not called at all, so the
    // extra requests loaded nothing in the background.
    EXPECT_EQ(callsTo(QStringLiteral("gotoTestActivity")).size(), 1);
    EXPECT_TRUE(callsTo(QStringLiteral("gotoSurveyActivity")).isEmpty());
    view(m)->bottomCloseButton()->click();
    EXPECT_TRUE(m->isClosed());
    // Closing is immediate but the popup is unregistered later, so its absence is waited for.
    ASSERT_TRUE(pump([&] { return !popup(); }));
}

} // namespace
} // namespace vx::attendee::quizSurvey
