/*
 * Builds the body of the course details popup, one HTML text view filling a padded column, and
 * supplies the Enter button for its window. A press runs from the button's callback through
 * enterClicked to BEGIN_COURSE_EVENT; the view does no navigation itself and leaves that to its
 * listeners.
 */
#include "attendee/coursesHall/view/popups/CourseMoreDetailsView.h"

#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

#include <QPointer>

namespace vx::attendee::coursesHall {

using infra::caption;

const CourseDetailsPopupsStyle& CourseDetailsPopupsStyle::standard()
{
    // Scaled once, at the first call, and kept, since views hold the style by reference.
    static const CourseDetailsPopupsStyle style{.detailsWidth = platform::ui::scaled(680),
                                                .detailsHeight = platform::ui::scaled(200),
                                                .padding = platform::ui::scaled(QMargins(12, 10, 12, 10)),
                                                .creditsWidth = platform::ui::scaled(360),
                                                .creditsMaxHeight = platform::ui::scaled(300),
                                                .rowPadding = platform::ui::scaled(QMargins(4, 6, 4, 6)),
                                                .rowSpacing = platform::ui::scaled(4),
                                                .detailsTitleSize = platform::ui::scaled(18),
                                                .creditsTitleSize = platform::ui::scaled(20)};
    return style;
}

// The style is not copied: one passed in place of the standard must outlive the view.
CourseMoreDetailsView::CourseMoreDetailsView(QWidget* parent, const CourseDetailsPopupsStyle& style)
    : Component(parent), _st(style)
{
    setObjectName(QStringLiteral("CourseMoreDetailsView"));
}

CourseMoreDetailsView::~CourseMoreDetailsView() = default;

// Fixed by the style; the length of the description does not change it.
QSize CourseMoreDetailsView::sizeHint() const { return {_st.detailsWidth, _st.detailsHeight}; }

void CourseMoreDetailsView::createChildren()
{
    // content() is null until this line has run, so text can be set only on an initialized view.
    _content = new infra::BaseHTMLText(this);
    _content->setObjectName(QStringLiteral("content"));
    platform::ui::Stack::column(this, {.padding = _st.padding, .spacing = 0, .align = {}}).fill(_content);
}

void CourseMoreDetailsView::enterClicked() { dispatchEvent(BEGIN_COURSE_EVENT); }

QList<infra::TitleWindowButtonObject> CourseMoreDetailsView::popupButtons() const
{
    // The method is const, but a press must dispatch an event, hence the const_cast. The QPointer
    // becomes null when the view is destroyed, so a button that outlives it does nothing.
    QPointer<CourseMoreDetailsView> self(const_cast<CourseMoreDetailsView*>(this));
    return {infra::TitleWindowButtonObject(caption("attendee.courses.hall.more.details.enter", "Enter"), QIcon(),
                                           [self](platform::ui::Event&) {
                                               if (self)
                                                   self->enterClicked();
                                           },
                                           "enterBtn", "small", infra::TitleWindowButtonObject::GREEN)};
}

} // namespace vx::attendee::coursesHall
