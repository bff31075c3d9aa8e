// The quiz popup's rules that need no server: the state a quiz record
// chooses, the score text, the window title and what each view state shows.
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/forms/DynamicRegForm.h"
#include "attendee/quizSurvey/view/components/QuizSurveyView.h"
#include "attendee/quizSurvey/view/mediators/QuizSurveyViewMediator.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"

#include <QScrollArea>
#include <QtNumeric>
#include <gtest/gtest.h>

namespace vx::attendee::quizSurvey {
namespace {

using flashproxy::course::QuizActivityFDTO;
using flashproxy::course::StudentActivityStateFDTO;
using M = QuizSurveyViewMediator;
using V = QuizSurveyView;

// The defaults describe a started activity in a course that has not expired, with a status on each
// question, so a case names only what differs. The four values set here are the ones
// chooseQuizState reads from the record.
QuizActivityFDTO quiz(const char* formState, const char* activityState = "STARTED", bool expired = false,
                      bool statusPerQuestion = true)
{
    QuizActivityFDTO q;
    q.testFormState = QString::fromLatin1(formState);
    q.courseExpired = expired;
    q.displayStatusPerQuestion = statusPerQuestion;
    // The state object is a shared pointer, so it has to exist before its string is written.
    q.studentCourseActivityStateObj = std::make_shared<StudentActivityStateFDTO>();
    q.studentCourseActivityStateObj->studentActivityState = QString::fromLatin1(activityState);
    return q;
}

// One row: three inputs, then the expected choice. The flags stand for a submit made in this popup
// and for an activity already complete.
struct FormStateCase {
    const char* formState;
    bool anotherTry;
    bool complete;
    const char* state; // "" keeps the state shown
    bool markCorrect;
    bool disableSubmit;
};

// The server's form state and whether the attendee has submitted here.
TEST(QuizSurveyRules, TheFormStateAndTheSubmitChooseTheState)
{
    // The rows pair each form state with the flags that matter to it. NORMAL after a submit gives
    // anotherTry whether or not the activity is complete, while PASSED needs the submit to become
    // pass and otherwise reads as complete. SOMETHING_NEW matches no branch, so it leaves the
    // state empty and both switches off.
    const FormStateCase cases[] = {
        {"NORMAL", false, false, "normal", false, false},
        {"NORMAL", false, true, "complete", false, false},
        {"NORMAL", true, false, "anotherTry", false, false},
        {"NORMAL", true, true, "anotherTry", false, false},
        {"DISPLAY_ANSWERS", false, false, "lastTry", true, false},
        {"DISPLAY_ANSWERS", true, false, "lastTry", true, false},
        {"NO_SUBMIT", false, false, "", false, true},
        {"NO_SUBMIT", true, true, "", false, true},
        {"PASSED", false, true, "complete", false, false},
        {"PASSED", true, true, "pass", false, false},
        {"PASSED_DISPLAY_ANSWERS", false, true, "complete", false, false},
        {"PASSED_DISPLAY_ANSWERS", true, true, "pass", true, false},
        {"SOMETHING_NEW", true, false, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.formState) + (c.anotherTry ? " after a submit" : " on opening")
                     + (c.complete ? " complete" : ""));
        // The builder's defaults are neither failed nor expired, so both early returns are passed
        // over and the form state alone decides.
        const QuizStateChoice choice = M::chooseQuizState(quiz(c.formState), c.anotherTry, c.complete);
        EXPECT_EQ(choice.state, QString::fromLatin1(c.state));
        EXPECT_EQ(choice.markCorrect, c.markCorrect);
        EXPECT_EQ(choice.disableSubmit, c.disableSubmit);
        // Outside the failed branch the flag comes back as it went in.
        EXPECT_EQ(choice.isComplete, c.complete);
        EXPECT_FALSE(choice.isFailed);
    }
}

// Another try explains itself only when the quiz marks each question.
TEST(QuizSurveyRules, AnotherTryShowsItsExplanationOnlyWithPerQuestionStatus)
{
    // Both calls reach the anotherTry state; only the last argument of quiz(), the status per
    // question, differs.
    EXPECT_TRUE(M::chooseQuizState(quiz("NORMAL", "STARTED", false, true), true, false).showFormSubTitle);
    EXPECT_FALSE(M::chooseQuizState(quiz("NORMAL", "STARTED", false, false), true, false).showFormSubTitle);
}

// A failed activity and an expired course come before the form state.
TEST(QuizSurveyRules, FailedAndExpiredComeFirst)
{
    for (const char* form : {"NORMAL", "PASSED", "DISPLAY_ANSWERS", "NO_SUBMIT"}) {
        SCOPED_TRACE(form);
        // Everything that could lead elsewhere is set as well: an expired course, a submit and a
        // complete flag. The failed check still has to win.
        const auto failed = M::chooseQuizState(quiz(form, "FAILED", true), true, true);
        EXPECT_EQ(failed.state, V::FAILED);
        EXPECT_TRUE(failed.isFailed);
        EXPECT_FALSE(failed.isComplete) << "a failed activity is not complete";
        EXPECT_FALSE(failed.disableSubmit) << "the failed state removes the button itself";

        // The complete flag must be false here, because a complete activity skips the expired
        // branch.
        const auto expired = M::chooseQuizState(quiz(form, "STARTED", true), false, false);
        EXPECT_EQ(expired.state, V::EXPIRED);
        EXPECT_TRUE(expired.disableSubmit);
    }
    // A passed activity of an expired course follows its form state.
    EXPECT_EQ(M::chooseQuizState(quiz("PASSED", "PASS", true), true, true).state, V::PASS);
    // The chooser does not compare the activity state with PASS; it is the complete flag, passed
    // as true, that lets an expired course through. The mediator derives that flag from PASS
    // before it calls.
    EXPECT_EQ(M::chooseQuizState(quiz("NORMAL", "PASS", true), false, true).state, V::COMPLETE);
}

// Percentages are rounded to two decimals and lose their trailing zeros; the other form keeps the
// grade as it is and names the sum of weights.
TEST(QuizSurveyRules, TheScoreText)
{
    struct Case {
        double grade;
        int sum;
        bool percents;
        const char* text;
    };
    // 5 of 0 checks that a zero sum gives 0% and is not divided by. 1 of 2000 is 0.05, which must
    // survive the rounding and print without an exponent.
    const Case cases[] = {
        {2, 3, true, "66.67%"},   {7, 10, true, "70%"},     {1, 8, true, "12.5%"},
        {5, 0, true, "0%"},       {0, 0, true, "0%"},       {1, 3, true, "33.33%"},
        {1, 200, true, "0.5%"},   {1, 2000, true, "0.05%"}, {3, 3, true, "100%"},
        {7.5, 10, false, "7.5 out of 10"}, {7, 10, false, "7 out of 10"}, {0, 3, false, "0 out of 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(M::getGradeString(c.grade, c.sum, c.percents), QString::fromLatin1(c.text))
            << c.grade << " of " << c.sum << (c.percents ? " in percent" : "");
}

// The title is rich text: the name in one span and, if there is a status, a second span with its
// own size and colour.
TEST(QuizSurveyRules, TheWindowTitleCarriesTheStatusRun)
{
    const auto& st = QuizSurveyStyle::standard();
    const auto& palette = infra::attendeePalette();
    // The name holds characters with a meaning in HTML. Unescaped, the <1> would be read as a tag
    // and vanish from the title.
    const QString plain = M::windowTitle(QStringLiteral("Lesson <1> & more"), false, false, st);
    EXPECT_EQ(plain, QStringLiteral("<p><span style=\"font-size:%1px\">Lesson &lt;1&gt; &amp; more</span></p>")
                         .arg(st.windowTitleSize));
    const QString completed = M::windowTitle(QStringLiteral("Quiz"), true, true, st);
    EXPECT_TRUE(completed.contains(QStringLiteral(" (Completed)</span>"))) << qPrintable(completed);
    EXPECT_TRUE(completed.contains(palette.quizCompletedRun.name())) << "complete wins over failed";
    EXPECT_FALSE(completed.contains(QStringLiteral("Failed")));
    const QString failed = M::windowTitle(QStringLiteral("Quiz"), false, true, st);
    EXPECT_TRUE(failed.contains(QStringLiteral(" (Failed)</span>")));
    // The size and the colour come from different places, the view's style and the shared palette.
    EXPECT_TRUE(failed.contains(QStringLiteral("font-size:%1px; color:%2").arg(st.statusRunSize).arg(palette.quizFailedRun.name())));
}

// The state refers to the view's own constant and is not a copy. The other columns are what the
// view must report after switching to that state.
struct ViewStateCase {
    const QString& state;
    bool submit;
    bool mandatory; // the note, once the form reported a mandatory question
    bool subTitle;
    bool grade;
    bool picture;
    bool formEnabled;
    bool error;
};

// What each state shows under its state line, and the rest of its row.
TEST(QuizSurveyRules, EachViewStateShowsItsParts)
{
    // FAILED is the one row without a submit button and with the form disabled. PASS is the one
    // row with a score, and NORMAL the one with the mandatory note and without a picture.
    const ViewStateCase cases[] = {
        {V::NORMAL, true, true, false, false, false, true, false},
        {V::COMPLETE, true, false, true, false, true, true, true},
        {V::EXPIRED, true, false, true, false, true, true, true},
        {V::FAILED, false, false, true, false, true, false, true},
        {V::ANOTHER_TRY, true, false, true, false, true, true, true},
        {V::LAST_TRY, true, false, true, false, true, true, true},
        {V::PASS, true, false, false, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.toStdString());
        // Each row gets a new view, so nothing shown for one state can carry over into the next.
        V view;
        // Without this call the note would stay hidden in NORMAL too, and its column could not
        // tell the states apart.
        view.showMandatoryNote();
        view.setState(c.state);
        EXPECT_EQ(view.currentState(), c.state);
        // The view itself is never shown, so isVisible() would be false for every part. isHidden()
        // tells whether the part itself was hidden, whatever its parent does.
        EXPECT_EQ(!view.submitButton()->isHidden(), c.submit);
        EXPECT_EQ(!view.mandatoryTextGroup()->isHidden(), c.mandatory);
        EXPECT_EQ(!view.formSubTitle()->isHidden(), c.subTitle);
        EXPECT_EQ(!view.gradeTitle()->isHidden(), c.grade);
        EXPECT_EQ(!view.subTitleIcon()->isHidden(), c.picture);
        EXPECT_EQ(view.quizForm()->isEnabled(), c.formEnabled);
        EXPECT_EQ(view.isCurrentStateIn(V::ERROR_GROUP), c.error);
        EXPECT_FALSE(view.formTitle()->text().isEmpty());
        // The explanation is shown on request only; the state stays.
        view.setState(c.state, false);
        // The state is the same as before, so this also checks that repeating a state still
        // applies the new request for the explanation.
        EXPECT_TRUE(view.formSubTitle()->isHidden());
    }
}

// Before the first answer only the state line stands; a survey's description hides it.
TEST(QuizSurveyRules, TheViewStartsBare)
{
    V view;
    EXPECT_EQ(view.currentState(), V::NORMAL);
    // The casts give the list one element type; a braced list of different pointer types cannot be
    // deduced.
    for (QWidget* part : {static_cast<QWidget*>(view.quizScroller()), view.bottomGroup(), view.popupSubTitleGroup(),
                          view.mandatoryTextGroup(), static_cast<QWidget*>(view.requiredLabel())})
        EXPECT_TRUE(part->isHidden()) << part->objectName().toStdString();
    EXPECT_TRUE(view.popupButtons().isEmpty());
    view.showContent();
    EXPECT_FALSE(view.quizScroller()->isHidden());
    EXPECT_FALSE(view.bottomGroup()->isHidden());
    view.hideFormTitle();
    // The state changes after the title was hidden, to check that a new state does not bring the
    // line back.
    view.setState(V::COMPLETE);
    EXPECT_TRUE(view.formTitle()->isHidden());
    EXPECT_TRUE(view.isCurrentStateIn(V::ERROR_GROUP));
    view.setState(V::LAST_TRY);
    EXPECT_TRUE(view.isCurrentStateIn(V::TEST_TRY_GROUP));
}

} // namespace
} // namespace vx::attendee::quizSurvey
