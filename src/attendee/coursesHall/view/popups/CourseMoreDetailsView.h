#pragma once

#include "common/infra/view/popup/PopableInterfaces.h"
#include "platform/ui/Component.h"

namespace vx::infra {
class BaseHTMLText;
}

namespace vx::attendee::coursesHall {

struct CourseDetailsPopupsStyle {
    int detailsWidth = 0;  // the details popup's width
    int detailsHeight = 0; // its description's room, scrolled beyond
    QMargins padding;
    int creditsWidth = 0;
    int creditsMaxHeight = 0;
    QMargins rowPadding;
    int rowSpacing = 0;
    int detailsTitleSize = 0; // the course name in the details popup's title
    int creditsTitleSize = 0; // "Available Credits"

    static const CourseDetailsPopupsStyle& standard();
};

// The course details popup's body: the course's description as the server
// wrote it, through the sanitizing HTML view; "Enter" in the window's bar.
class CourseMoreDetailsView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString BEGIN_COURSE_EVENT =
        QStringLiteral("BEGIN_COURSE_com.kestrova.attendee.coursesHall.view.popups.CourseMoreDetailsView");

    explicit CourseMoreDetailsView(QWidget* parent = nullptr,
                                   const CourseDetailsPopupsStyle& style = CourseDetailsPopupsStyle::standard());
    ~CourseMoreDetailsView() override;

    infra::BaseHTMLText* content() const { return _content; }
    QList<infra::TitleWindowButtonObject> popupButtons() const override;
    void enterClicked();
    QSize sizeHint() const override;

protected:
    void createChildren() override;

private:
    const CourseDetailsPopupsStyle& _st;
    infra::BaseHTMLText* _content = nullptr;
};

} // namespace vx::attendee::coursesHall
