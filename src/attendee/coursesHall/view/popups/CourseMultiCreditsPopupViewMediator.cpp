/*
 * Builds the payload that opens the credits popup and passes its list on to the view.
 * popupPayload() packs the list, the title and the location key; when the popup opens, init()
 * reads the list back and hands it to showCreditTypes(), which also serves later requests while
 * the popup is open. The view's close event ends in closePopupHandler().
 */
#include "attendee/coursesHall/view/popups/CourseMultiCreditsPopupViewMediator.h"

#include "attendee/coursesHall/view/popups/CourseMoreDetailsViewMediator.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"

namespace vx::attendee::coursesHall {

std::shared_ptr<infra::PopupNotificationPayload>
CourseMultiCreditsPopupViewMediator::popupPayload(const std::shared_ptr<CreditTypes>& types, const QString& locationPK)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<CourseMultiCreditsPopupViewMediator>();
    payload->mediatorClassName = NAME;
    payload->pk = infra::EntityPK(locationPK);
    if (types)
        payload->data = types;
    payload->title = CourseMoreDetailsViewMediator::titleMarkup(
        infra::caption("attendee.course.overview.multi.credits.popup.title", "Available Credits"),
        CourseDetailsPopupsStyle::standard().creditsTitleSize);
    return payload;
}

void CourseMultiCreditsPopupViewMediator::init(platform::ui::Event*)
{
    // Opened without a list, it shows an empty one.
    showCreditTypes(payload() ? *payload() : CreditTypes());
    initDone();
}

void CourseMultiCreditsPopupViewMediator::showCreditTypes(const CreditTypes& types)
{
    // Without a view the list is dropped, not kept for later.
    if (CourseMultiCreditsPopupView* view = courseMultiCreditsPopupView())
        view->setDataProvider(types);
}

void CourseMultiCreditsPopupViewMediator::setupUnprivileged()
{
    // weak_from_this() yields an empty pointer unless a shared_ptr owns the mediator, so this
    // can't run from a constructor.
    if (CourseMultiCreditsPopupView* view = courseMultiCreditsPopupView())
        view->addEventListener(CourseMultiCreditsPopupView::CLOSE_CLICKED, weak_from_this(),
                               guarded([this](platform::ui::Event&) { closePopupHandler(); }));
}

} // namespace vx::attendee::coursesHall
