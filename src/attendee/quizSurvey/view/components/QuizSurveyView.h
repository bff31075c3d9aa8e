#pragma once

#include "attendee/quizSurvey/view/components/QuizSurveyStyle.h"
#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

QT_BEGIN_NAMESPACE
class QScrollArea;
QT_END_NAMESPACE

namespace vx::platform::ui {
class ImageView;
class Label;
} // namespace vx::platform::ui

namespace vx::attendee {
class ButtonAttendee;
class DynamicRegForm;
} // namespace vx::attendee

namespace vx::attendee::quizSurvey {

// The quiz and survey popup's content: a state line with its picture and,
// under it, the mandatory note, the state's explanation or the score; the
// completion message; the questions in a scrolling area; the bottom bar with
// the missing-answers warning, Close and the submit button. The state says
// which of them show; the mediator fills them.
class QuizSurveyView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString EXPIRED = QStringLiteral("expired");
    static inline const QString FAILED = QStringLiteral("failed");
    static inline const QString ANOTHER_TRY = QStringLiteral("anotherTry");
    static inline const QString LAST_TRY = QStringLiteral("lastTry");
    static inline const QString PASS = QStringLiteral("pass");
    // The state groups.
    static inline const QString ERROR_GROUP = QStringLiteral("error");
    static inline const QString TEST_TRY_GROUP = QStringLiteral("testTry");

    explicit QuizSurveyView(QWidget* parent = nullptr, const QuizSurveyStyle& style = QuizSurveyStyle::standard());
    ~QuizSurveyView() override;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }

    // Switches to the state; the state's explanation shows only when asked.
    void setState(const QString& state, bool showFormSubTitle = true);
    bool isFormSubTitleShown() const { return _formSubTitleShown; }
    // The form reported a mandatory question: the note shows from now on
    // wherever the state shows it.
    void showMandatoryNote();
    // The score under the state line of a passed quiz, or none at all.
    void setGradeShown(bool shown);
    // A survey with a description keeps no state line.
    void hideFormTitle();
    // The questions and the bottom bar, once the first answer is in.
    void showContent();

    platform::ui::ImageView* subTitleIcon() const { return _subTitleIcon; }
    platform::ui::Label* formTitle() const { return _formTitle; }
    QWidget* mandatoryTextGroup() const { return _mandatoryTextGroup; }
    platform::ui::Label* mandatoryLabel() const { return _mandatoryLabel; }
    platform::ui::Label* formSubTitle() const { return _formSubTitle; }
    QWidget* gradeTitle() const { return _gradeTitle; }
    platform::ui::Label* grade() const { return _grade; }
    QWidget* popupSubTitleGroup() const { return _popupSubTitleGroup; }
    platform::ui::Label* popupSubTitle() const { return _popupSubTitle; }
    QScrollArea* quizScroller() const { return _quizScroller; }
    DynamicRegForm* quizForm() const { return _quizForm; }
    QWidget* bottomGroup() const { return _bottomGroup; }
    platform::ui::Label* requiredLabel() const { return _requiredLabel; }
    ButtonAttendee* bottomCloseButton() const { return _bottomCloseButton; }
    ButtonAttendee* submitButton() const { return _submitButton; }

    const QuizSurveyStyle& style() const { return _st; }

protected:
    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState) override;

private:
    void refresh();

    const QuizSurveyStyle& _st;
    bool _formSubTitleShown = true;
    bool _hasMandatory = false;
    bool _gradeShown = true;
    bool _formTitleHidden = false;
    platform::ui::ImageView* _subTitleIcon = nullptr;
    platform::ui::Label* _formTitle = nullptr;
    QWidget* _mandatoryTextGroup = nullptr;
    platform::ui::Label* _mandatoryLabel = nullptr;
    platform::ui::Label* _formSubTitle = nullptr;
    QWidget* _gradeTitle = nullptr;
    platform::ui::Label* _gradeCaption = nullptr;
    platform::ui::Label* _grade = nullptr;
    QWidget* _popupSubTitleGroup = nullptr;
    platform::ui::Label* _popupSubTitle = nullptr;
    QScrollArea* _quizScroller = nullptr;
    DynamicRegForm* _quizForm = nullptr;
    QWidget* _bottomGroup = nullptr;
    platform::ui::Label* _requiredLabel = nullptr;
    ButtonAttendee* _bottomCloseButton = nullptr;
    ButtonAttendee* _submitButton = nullptr;
};

} // namespace vx::attendee::quizSurvey
