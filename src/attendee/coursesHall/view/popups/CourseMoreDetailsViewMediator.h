#pragma once

#include "attendee/coursesHall/view/popups/CourseMoreDetailsView.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"

namespace vx::infra {
struct PopupNotificationPayload;
}

namespace vx::flashproxy::location {
struct CourseHallLinkFDTO;
}

namespace vx::attendee::coursesHall {

// Shows a course's description; "Enter" goes to the course's overview and
// closes the popup, for guests too (the navigation decides who may enter).
class CourseMoreDetailsViewMediator
    : public infra::PopupMediator<CourseMoreDetailsViewMediator, CourseMoreDetailsView,
                                  flashproxy::location::CourseHallLinkFDTO> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::COURSE_MORE_DETAILS_MEDIATOR)
public:
    static inline const QString& NAME = AttendeeMediatorNames::COURSE_MORE_DETAILS_MEDIATOR;

    using PopupMediator::PopupMediator;

    CourseMoreDetailsView* courseMoreDetailsView() const { return typedView(); }
    // What opens the popup for the course: one per course, titled with its name.
    static std::shared_ptr<infra::PopupNotificationPayload>
    popupPayload(const std::shared_ptr<flashproxy::location::CourseHallLinkFDTO>& course);
    // One paragraph of one span of the size holding the text, escaped.
    static QString titleMarkup(const QString& text, int size);

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

} // namespace vx::attendee::coursesHall
