/*
 * Builds the popup's margins, sizes and label styles on the first call to standard() and returns
 * that same object afterwards; the scale, palette and fonts are read at that moment only.
 */
#include "attendee/quizSurvey/view/components/QuizSurveyStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::quizSurvey {

namespace ui = platform::ui;

const QuizSurveyStyle& QuizSurveyStyle::standard()
{
    static const QuizSurveyStyle style = [] {
        const auto& palette = infra::attendeePalette();
        QuizSurveyStyle st;
        st.padding = ui::scaled(QMargins(16, 10, 16, 10));
        st.spacing = ui::scaled(8);
        st.statusIcon = ui::scaled(QSize(24, 24));
        st.buttonWidth = ui::scaled(110);
        st.windowTitleSize = ui::scaled(20);
        st.statusRunSize = ui::scaled(13);
        st.text.font = ui::textRamp().body();
        st.text.color = palette.text;
        st.text.wordWrap = true;
        // The order matters from here: each style starts as a copy of a finished one and changes
        // what differs. The grade thus takes the bold title font and word wrap from formTitle and
        // replaces only the colour.
        st.formTitle = st.text;
        st.formTitle.font = ui::textRamp().title(QFont::Bold);
        st.grade = st.formTitle;
        st.grade.color = palette.quizPassTitle;
        st.required = st.text;
        st.required.color = palette.formError;
        return st;
    }();
    return style;
}

} // namespace vx::attendee::quizSurvey
