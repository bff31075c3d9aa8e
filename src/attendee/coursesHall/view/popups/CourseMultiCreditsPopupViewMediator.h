#pragma once

#include "attendee/coursesHall/view/popups/CourseMultiCreditsPopupView.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"

namespace vx::infra {
struct PopupNotificationPayload;
}

namespace vx::attendee::coursesHall {

// The "Available Credits" popup: one per location, listing the credit types
// it was last asked for.
class CourseMultiCreditsPopupViewMediator
    : public infra::PopupMediator<CourseMultiCreditsPopupViewMediator, CourseMultiCreditsPopupView, CreditTypes> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::COURSE_MULTI_CREDITS_POPUP_MEDIATOR)
public:
    static inline const QString& NAME = AttendeeMediatorNames::COURSE_MULTI_CREDITS_POPUP_MEDIATOR;

    using PopupMediator::PopupMediator;

    CourseMultiCreditsPopupView* courseMultiCreditsPopupView() const { return typedView(); }
    // Another course's credits asked for while the popup is open: it shows
    // them instead of the course it was opened for.
    void showCreditTypes(const CreditTypes& types);
    // What opens the popup in the location; none as types gives an empty list.
    static std::shared_ptr<infra::PopupNotificationPayload> popupPayload(const std::shared_ptr<CreditTypes>& types,
                                                                         const QString& locationPK);

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;
};

} // namespace vx::attendee::coursesHall
