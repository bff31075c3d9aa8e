/*
 * Carries one course link through the details popup. popupPayload packs the link with this
 * mediator's class, init writes the link's description into the view, and the listener set up
 * afterwards turns Enter into a location change built from the same link, then closes the popup.
 */
#include "attendee/coursesHall/view/popups/CourseMoreDetailsViewMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::coursesHall {

namespace {
// The view a course location opens on when it is asked for none: its overview.
constexpr double OVERVIEW = -1;
} // namespace

QString CourseMoreDetailsViewMediator::titleMarkup(const QString& text, int size)
{
    // The text is filled in last, so a name that itself contains %1 is not filled in again. For
    // the text "A & B" and size 18 the result is an 18px span with the ampersand escaped.
    return QStringLiteral("<p><span style=\"font-size:%1px\">%2</span></p>").arg(size).arg(text.toHtmlEscaped());
}

std::shared_ptr<infra::PopupNotificationPayload>
CourseMoreDetailsViewMediator::popupPayload(const std::shared_ptr<flashproxy::location::CourseHallLinkFDTO>& course)
{
    // No course gives no payload, so callers must be ready for null.
    if (!course)
        return nullptr;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<CourseMoreDetailsViewMediator>();
    payload->mediatorClassName = NAME;
    payload->pk = infra::EntityPK(course->coursePK);
    payload->data = course;
    payload->iconSource = course->courseImage;
    // A course without a name still gets a title, with an empty span.
    payload->title = titleMarkup(course->name ? course->name->displayName : QString(),
                                 CourseDetailsPopupsStyle::standard().detailsTitleSize);
    return payload;
}

void CourseMoreDetailsViewMediator::init(platform::ui::Event*)
{
    CourseMoreDetailsView* view = courseMoreDetailsView();
    // The view must be initialized before content() is used, as its children are made then. If the
    // view or the link is missing, the text is skipped but initDone is still called.
    if (view && payload()) {
        view->initialize();
        // The server's HTML goes through the sanitizing view only.
        view->content()->setText(payload()->description ? payload()->description->displayName : QString());
    }
    initDone();
}

void CourseMoreDetailsViewMediator::setupUnprivileged()
{
    CourseMoreDetailsView* view = courseMoreDetailsView();
    if (!view)
        return;
    // Only a weak reference to the mediator is passed with the listener, so listening does not
    // keep it alive.
    view->addEventListener(CourseMoreDetailsView::BEGIN_COURSE_EVENT, weak_from_this(),
                           guarded([this](platform::ui::Event&) {
                               if (const auto& course = payload()) {
                                   auto change = std::make_shared<infra::ChangeLocationPayload>(
                                       course->coursePK, flashproxy::LocationTypeConstants::COURSE, course->nodeId);
                                   // The course page opens on its overview.
                                   change->activityId = OVERVIEW;
                                   sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, change);
                               }
                               // Outside the test, so the popup closes even when there is no
                               // course to go to.
                               closePopupHandler();
                           }));
}

} // namespace vx::attendee::coursesHall
