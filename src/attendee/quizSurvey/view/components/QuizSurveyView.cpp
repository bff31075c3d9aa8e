/*
 * Lays out the quiz and survey popup and redraws it from a table with one row per view state. The
 * constructor registers the rows as component states, initializes the component and enters NORMAL.
 * After that, callers change the state or one of the flags, and refresh combines the current row
 * with those flags to decide texts, colours and visibility. The mandatory, grade and title flags
 * outlive a state change, so they may be set before or after it. showContent stands apart: the
 * form and the bottom row stay hidden until it is called, whatever the state.
 */
#include "attendee/quizSurvey/view/components/QuizSurveyView.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/forms/DynamicRegForm.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "platform/ui/Icon.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QScrollArea>

namespace vx::attendee::quizSurvey {

namespace ui = platform::ui;
using infra::caption;
using V = QuizSurveyView;

namespace {

// What stands under the state line.
enum class Under { MANDATORY_NOTE, SUB_TITLE, GRADE };
enum class Picture { NONE, WARNING, CHECK };
// DEFAULT leaves the colour of the formTitle style as it is; the other two replace it from the
// palette in refresh.
enum class TitleColour { DEFAULT, ERROR, PASS };

// One row of the states table.
struct StateRow {
    // Held by reference, so a row must be built from a string that outlives the table; a temporary
    // would leave it dangling.
    const QString& name;
    // Handed to the component when the states are registered; refresh never reads them.
    QStringList groups;
    bool submitShown;
    Under under;
    Picture picture;
    TitleColour colour;
    bool formEnabled;
    const char* titleKey;
    const char* title;
    // Null together with subTitle in rows that have no subtitle; refresh tests subTitle alone, so
    // a row that sets the text must set the key too.
    const char* subTitleKey;
    const char* subTitle;
};

const QList<StateRow>& states()
{
    // The rows are filled by position, and the four trailing strings share a type, so swapping two
    // of them still compiles. Example: FAILED reads as submit hidden, subtitle below the title,
    // warning picture, error colour and form disabled. A new state needs only a row here, as both
    // the constructor and refresh work from this list.
    static const QList<StateRow> rows{
        {V::NORMAL, {}, true, Under::MANDATORY_NOTE, Picture::NONE, TitleColour::DEFAULT, true,
         "attendee.quizSurvey.state.normal.title", "Please answer the questions below.", nullptr, nullptr},
        {V::COMPLETE, {V::ERROR_GROUP}, true, Under::SUB_TITLE, Picture::WARNING, TitleColour::ERROR, true,
         "attendee.quizSurvey.state.complete.title", "Activity already completed",
         "attendee.quizSurvey.state.complete.subtitle", "You have completed this activity. You may submit it again."},
        {V::EXPIRED, {V::ERROR_GROUP}, true, Under::SUB_TITLE, Picture::WARNING, TitleColour::ERROR, true,
         "attendee.quizSurvey.state.expired.title", "Course expired",
         "attendee.quizSurvey.state.expired.subtitle", "This course has expired: the activity can no longer be submitted."},
        {V::FAILED, {V::ERROR_GROUP}, false, Under::SUB_TITLE, Picture::WARNING, TitleColour::ERROR, false,
         "attendee.quizSurvey.state.failed.title", "Activity failed",
         "attendee.quizSurvey.state.failed.subtitle", "You have used all your tries for this activity."},
        {V::ANOTHER_TRY, {V::ERROR_GROUP, V::TEST_TRY_GROUP}, true, Under::SUB_TITLE, Picture::WARNING,
         TitleColour::ERROR, true, "attendee.quizSurvey.state.another.try.title", "Not passed yet",
         "attendee.quizSurvey.state.another.try.subtitle",
         "The questions marked as wrong need another look. Change your answers and try again."},
        {V::LAST_TRY, {V::ERROR_GROUP, V::TEST_TRY_GROUP}, true, Under::SUB_TITLE, Picture::WARNING,
         TitleColour::ERROR, true, "attendee.quizSurvey.state.last.try.title", "No tries left",
         "attendee.quizSurvey.state.last.try.subtitle", "The correct answers are marked below."},
        {V::PASS, {}, true, Under::GRADE, Picture::CHECK, TitleColour::PASS, true,
         "attendee.quizSurvey.state.pass.title", "Congratulations, you passed!", nullptr, nullptr},
    };
    return rows;
}

// Finds the row by exact name, first match first, so names must be unique. The pointer stays valid
// because the table is static and constant; an unknown name gives null, and refresh then leaves
// the display as it was.
const StateRow* rowOf(const QString& state)
{
    for (const StateRow& row : states())
        if (row.name == state)
            return &row;
    return nullptr;
}

ui::Label* label(QWidget* parent, const char* name, const ui::LabelStyle& style, const QString& text = {})
{
    auto* made = new ui::Label(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setStyle(style);
    return made;
}

} // namespace

QuizSurveyView::QuizSurveyView(QWidget* parent, const QuizSurveyStyle& style) : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("QuizSurveyView"));
    // The states are added before NORMAL is entered below, so that the name is already known to
    // the component at that point.
    for (const StateRow& row : states())
        addState(ui::State(row.name, row.groups));
    initialize();
    setCurrentState(NORMAL);
}

QuizSurveyView::~QuizSurveyView() = default;

void QuizSurveyView::createChildren()
{
    auto* status = new QWidget(this);
    _subTitleIcon = new ui::ImageView(status);
    _subTitleIcon->setObjectName(QStringLiteral("subTitleIcon"));
    _subTitleIcon->setFixedSize(_st.statusIcon);
    auto* lines = new QWidget(status);
    _formTitle = label(lines, "formTitle", _st.formTitle);
    _mandatoryTextGroup = new QWidget(lines);
    _mandatoryTextGroup->setObjectName(QStringLiteral("mandatoryTextGroup"));
    _mandatoryLabel = label(_mandatoryTextGroup, "mandatoryLabel", _st.text,
                            caption("attendee.quizSurvey.mandatory.note", "Questions marked with * are mandatory."));
    ui::Stack::row(_mandatoryTextGroup).fill(_mandatoryLabel);
    _formSubTitle = label(lines, "formSubTitle", _st.text);
    _gradeTitle = new QWidget(lines);
    _gradeTitle->setObjectName(QStringLiteral("gradeTitle"));
    // Changed on a copy, so the text style keeps its word wrap for the other labels while the
    // caption and the score each stay on one line.
    ui::LabelStyle gradeCaption = _st.text;
    gradeCaption.wordWrap = false;
    _gradeCaption = label(_gradeTitle, "gradeCaption", gradeCaption, caption("attendee.quizSurvey.grade.caption", "Your score:"));
    ui::LabelStyle grade = _st.grade;
    grade.wordWrap = false;
    _grade = label(_gradeTitle, "grade", grade);
    ui::Stack::row(_gradeTitle, {.spacing = _st.spacing}).add(_gradeCaption).add(_grade).rest();
    ui::Stack::column(lines, {.spacing = _st.spacing / 2})
        .add(_formTitle)
        .add(_mandatoryTextGroup)
        .add(_formSubTitle)
        .add(_gradeTitle);
    ui::Stack::row(status, {.spacing = _st.spacing}).add(_subTitleIcon, Qt::AlignTop).fill(lines);

    _popupSubTitleGroup = new QWidget(this);
    _popupSubTitleGroup->setObjectName(QStringLiteral("popupSubTitleGroup"));
    _popupSubTitle = label(_popupSubTitleGroup, "popupSubTitle", _st.text);
    ui::Stack::row(_popupSubTitleGroup).fill(_popupSubTitle);

    _quizScroller = new QScrollArea(this);
    _quizScroller->setObjectName(QStringLiteral("quizScroller"));
    // The form follows the width of the viewport. With the horizontal bar switched off, anything
    // wider than that would be cut off with no way to scroll to it.
    _quizScroller->setWidgetResizable(true);
    _quizScroller->setFrameShape(QFrame::NoFrame);
    _quizScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _quizForm = new DynamicRegForm;
    _quizForm->setObjectName(QStringLiteral("quizForm"));
    // The scroll area takes ownership of the form here, which is why it was created without a
    // parent.
    _quizScroller->setWidget(_quizForm);

    _bottomGroup = new QWidget(this);
    _bottomGroup->setObjectName(QStringLiteral("bottomGroup"));
    _requiredLabel = label(_bottomGroup, "requiredLabel", _st.required,
                           caption("attendee.quizSurvey.required.label", "Please answer every mandatory question."));
    _bottomCloseButton = new ButtonAttendee(_bottomGroup);
    _bottomCloseButton->setObjectName(QStringLiteral("bottomCloseButton"));
    _bottomCloseButton->setLabel(caption("attendee.quizSurvey.close.button.label", "Close"));
    _bottomCloseButton->setMinimumWidth(_st.buttonWidth);
    _submitButton = new ButtonAttendee(_bottomGroup);
    _submitButton->setObjectName(QStringLiteral("submitButton"));
    _submitButton->setMinimumWidth(_st.buttonWidth);
    ui::Stack::row(_bottomGroup, {.spacing = _st.spacing})
        .fill(_requiredLabel, Qt::AlignVCenter)
        .add(_bottomCloseButton, Qt::AlignVCenter)
        .add(_submitButton, Qt::AlignVCenter);

    ui::Stack::column(this, {.padding = _st.padding, .spacing = _st.spacing})
        .add(status)
        .add(_popupSubTitleGroup)
        .fill(_quizScroller)
        .add(_bottomGroup);

    // The casts give the braced list a single element type, without which it wouldn't compile.
    // showContent later reveals the first two and refresh rules the mandatory note; neither
    // touches the popup subtitle or the required label.
    for (QWidget* hidden : {static_cast<QWidget*>(_quizScroller), _bottomGroup, _popupSubTitleGroup,
                            _mandatoryTextGroup, static_cast<QWidget*>(_requiredLabel)})
        hidden->hide();
}

void QuizSurveyView::setState(const QString& state, bool showFormSubTitle)
{
    // Stored before the state changes, so that a refresh triggered by stateChanged already sees
    // the new value. The explicit refresh afterwards covers a call that repeats the current state
    // and changes only this flag.
    _formSubTitleShown = showFormSubTitle;
    setCurrentState(state);
    refresh();
}

void QuizSurveyView::showMandatoryNote()
{
    // Only remembered here: the note appears when the current row also asks for it, which is
    // NORMAL alone. Called in PASS, this shows nothing until the state returns to NORMAL.
    _hasMandatory = true;
    refresh();
}

void QuizSurveyView::setGradeShown(bool shown)
{
    // Takes visible effect only in PASS, the one row with a grade below its title.
    _gradeShown = shown;
    refresh();
}

void QuizSurveyView::hideFormTitle()
{
    // Stays set through later state changes; the title's text and colour are still updated while
    // it is hidden.
    _formTitleHidden = true;
    refresh();
}

void QuizSurveyView::showContent()
{
    _quizScroller->show();
    _bottomGroup->show();
}

void QuizSurveyView::stateChanged(const QString&, const QString&)
{
    refresh();
}

void QuizSurveyView::refresh()
{
    // A state change can arrive before createChildren has made the labels, so the null title
    // serves as the sign that there is nothing to update yet.
    const StateRow* row = rowOf(currentState());
    if (!row || !_formTitle)
        return;
    const auto& palette = infra::attendeePalette();
    // Starts from the plain style each time, so a colour from an earlier state doesn't linger:
    // going from FAILED back to NORMAL drops the error colour.
    ui::LabelStyle title = _st.formTitle;
    if (row->colour == TitleColour::ERROR)
        title.color = palette.quizErrorTitle;
    else if (row->colour == TitleColour::PASS)
        title.color = palette.quizPassTitle;
    _formTitle->setStyle(title);
    _formTitle->setText(caption(row->titleKey, row->title));
    _formTitle->setVisible(!_formTitleHidden);
    _formSubTitle->setText(row->subTitle ? caption(row->subTitleKey, row->subTitle) : QString());
    // At most one of these three can show, since a row has a single value for what stands below
    // the title. The flag can only suppress it, so in PASS without setGradeShown(true) the space
    // stays empty.
    _mandatoryTextGroup->setVisible(row->under == Under::MANDATORY_NOTE && _hasMandatory);
    _formSubTitle->setVisible(row->under == Under::SUB_TITLE && _formSubTitleShown);
    _gradeTitle->setVisible(row->under == Under::GRADE && _gradeShown);
    if (row->picture == Picture::WARNING) {
        // Also a copy, so resizing the picture to the status icon's width leaves the alert
        // window's own style unchanged.
        infra::WarningPictureStyle warning = infra::AlertWindowStyle::standard().warning;
        warning.size = _st.statusIcon.width();
        _subTitleIcon->setImage(infra::AlertWindow::warningImage(warning));
    } else if (row->picture == Picture::CHECK) {
        _subTitleIcon->setImage(
            ui::Icon(ui::Icon::assetPath(QStringLiteral("assets/common/infra/correct_answer.png"))).image(_st.statusIcon));
    }
    // With no picture the old image stays loaded and is merely hidden; the next state that needs
    // one sets it before it is shown.
    _subTitleIcon->setVisible(row->picture != Picture::NONE);
    // Visible only once showContent has shown the bottom row, because a child of a hidden parent
    // stays off the screen; the setting is kept until then.
    _submitButton->setVisible(row->submitShown);
    _quizForm->setEnabled(row->formEnabled);
}

} // namespace vx::attendee::quizSurvey
