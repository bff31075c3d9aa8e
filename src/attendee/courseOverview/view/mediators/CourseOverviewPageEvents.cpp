/*
 * Turns what the user does on the course page into notifications, opened addresses and calls to
 * the mediator's other jobs. listen() ties the page's events to the private handlers, and those
 * that need the course data read it when the event comes, so they work with what the mediator
 * holds at that moment. Begin and enrol both pass through metaDataOnceReady(), which either lets
 * them go on or shows the prerequisites instead. The state used here (the listening flag, the
 * linked prerequisite, the choice of feed) lives in the mediator, which has to outlive this
 * object.
 */
#include "attendee/courseOverview/view/mediators/CourseOverviewPageEvents.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/view/CourseOverviewConstants.h"
#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"
#include "attendee/courseOverview/view/components/CourseOverviewView.h"
#include "attendee/courseOverview/view/mediators/CourseActivityLauncher.h"
#include "attendee/courseOverview/view/mediators/CourseCertificate.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewCourseState.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewModuleMediator.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/yammer/YammerNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "platform/ui/Event.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::courseOverview {

using platform::ui::Event;
using C = CourseOverviewConstants;
using Names = CourseOverviewNotificationNames;

namespace {

// Compares the exact text, so an empty state or a different spelling counts as not passed and
// holds the student back.
bool isPassed(const QString& state)
{
    return state == QLatin1String("PASS") || state == QLatin1String("CERTIFIED");
}

} // namespace

// With no page yet it returns before the flag is set, so a later call can still do the wiring.
// Once the flag is set, further calls do nothing; without it a second call would have one click
// answered twice.
void CourseOverviewPageEvents::listen()
{
    CourseOverviewView* page = _owner.courseOverview();
    if (!page || _owner._listening)
        return;
    _owner._listening = true;
    // A weak pointer, so the registrations do not keep the mediator alive by it. It is empty until
    // a shared_ptr holds the mediator, so listen() must not run from the mediator's constructor.
    const std::weak_ptr<void> owner = _owner.weak_from_this();
    page->addEventListener(C::BEGIN, owner, _owner.guarded([this](Event& e) {
        e.stopPropagation();
        begin();
    }));
    page->addEventListener(C::ENROLL, owner, _owner.guarded([this](Event& e) {
        e.stopPropagation();
        enroll();
    }));
    page->addEventListener(C::CONTINUE, owner, _owner.guarded([this](Event& e) {
        e.stopPropagation();
        _owner._activities->continueCourse();
    }));
    page->addEventListener(C::GET_CERTIFICATE, owner, _owner.guarded([this](Event& e) {
        e.stopPropagation();
        _owner._certificate->certificate();
    }));
    page->addEventListener(C::YAMMER_TWITTER_CLICKED, owner, _owner.guarded([this](Event&) { socialFeed(); }));
    // Makes a click handler out of a getter that picks one address from the course data. The
    // parameter is a plain function pointer, so the lambdas passed in cannot capture anything; it
    // is copied into the handler, which lives on after listen() returns.
    const auto open = [this](QString CourseMetaDataOf(const flashproxy::course::CourseMetaDataFDTO&)) {
        return _owner.guarded([this, CourseMetaDataOf](Event&) {
            const auto data = _owner.initData();
            if (data && data->courseMetaData)
                // Addresses the server enters open through the one gate.
                infra::NavigateToURL::call(CourseMetaDataOf(*data->courseMetaData));
        });
    };
    page->addEventListener(C::FACEBOOK_CLICKED, owner, open([](const flashproxy::course::CourseMetaDataFDTO& m) {
                               return m.socialLinkFacebookUrl;
                           }));
    page->addEventListener(C::GOOGLE_CLICKED, owner,
                           open([](const flashproxy::course::CourseMetaDataFDTO& m) { return m.socialLinkGoogleUrl; }));
    page->addEventListener(C::LINKEDIN_CLICKED, owner, open([](const flashproxy::course::CourseMetaDataFDTO& m) {
                               return m.socialLinkLinkedinUrl;
                           }));
    // The page is also the context object of this connection and those below, so Qt drops them
    // when the page is destroyed. The completion text is renewed when the page turns to its
    // certificate state, not on other changes.
    QObject::connect(page, &CourseOverviewView::pageStateChanged, page, _owner.guarded([this] {
        if (CourseOverviewView* p = _owner.courseOverview(); p && p->pageState() == C::CERTIFICATE_STATE)
            _owner._courseState->completionText();
    }));
    QObject::connect(page->activitiesView(), &CourseOverviewActivitiesView::selectionChanged, page,
                     _owner.guarded([this] { _owner._activities->activityTapped(); }));
    QObject::connect(page->detailsView(), &CourseOverviewDetailsView::prerequisiteClicked, page,
                     _owner.guarded([this] { prerequisiteLink(); }));
    QObject::connect(page->detailsView(), &CourseOverviewDetailsView::creditsLinkClicked, page, _owner.guarded([this] {
        const auto data = _owner.initData();
        if (data && data->courseMetaData)
            _owner.sendNotification(AttendeeNotificationNames::SHOW_MULTI_CREDITS_POPUP,
                                    data->courseMetaData->creditTypesList);
    }));
}

// Stops at the first prerequisite not passed but sends the whole list: with the states PASS, FAIL,
// CERTIFIED the second ends the loop and all three are shown. Null entries are skipped and an
// empty list lets the course through. When the course data is absent the result is also null, but
// nothing is shown.
std::shared_ptr<flashproxy::course::CourseMetaDataFDTO> CourseOverviewPageEvents::metaDataOnceReady()
{
    const auto data = _owner.initData();
    // The conditional yields a temporary shared_ptr; binding it to a const reference keeps it, and
    // so the record, alive to the end of the method.
    const auto& meta = data ? data->courseMetaData : nullptr;
    if (!meta)
        return nullptr;
    for (const auto& prerequisite : meta->prerequisites)
        if (prerequisite && !isPassed(prerequisite->state)) {
            _owner.sendNotification(Names::SHOW_PREREQUISITES, meta->prerequisites);
            return nullptr;
        }
    return meta;
}

// A course with preliminaries is not started here: their name is announced instead, and
// START_COURSE goes out just when there are none.
void CourseOverviewPageEvents::begin()
{
    const auto meta = metaDataOnceReady();
    if (!meta)
        return;
    if (meta->preliminaries)
        _owner.sendNotification(Names::SHOW_PRELIMINARIES, meta->preliminaries->displayName);
    else
        _owner.sendNotification(Names::START_COURSE);
}

// The course data serves here as a yes or no; when it is null the prerequisites, if they are the
// reason, have already been announced.
void CourseOverviewPageEvents::enroll()
{
    if (!metaDataOnceReady())
        return;
    _owner.sendNotification(Names::SHOW_ENROLLED);
}

// Without a stored prerequisite the click does nothing. A course in another venue is answered with
// an alert and no change of location.
void CourseOverviewPageEvents::prerequisiteLink()
{
    if (!_owner._prerequisite)
        return;
    if (_owner._prerequisite->sameVenue)
        _owner.sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                                std::make_shared<infra::ChangeLocationPayload>(
                                    _owner._prerequisite->coursePK, flashproxy::LocationTypeConstants::COURSE,
                                    _owner._prerequisite->nodeId));
    else
        _owner.sendNotification(AttendeeNotificationNames::SHOW_COURSE_NOT_IN_VENUE_ALERT);
}

// One page event serves both feeds, and the mediator's flag picks between them. If the picked feed
// has no data nothing opens; the other one is not tried in its place.
void CourseOverviewPageEvents::socialFeed()
{
    const auto data = _owner.initData();
    const auto& location = data ? data->locationDetails : nullptr;
    if (!location || !location->socialFeedEnabled)
        return;
    if (_owner._isYammer && location->yammerRollInfo)
        _owner.sendNotification(yammer::YammerNotificationNames::SHOW_YAMMER_POPUP,
                                std::make_shared<yammer::CreateYammerPayload>(nullptr, *location->yammerRollInfo));
    else if (!_owner._isYammer && location->twitterRollInfo)
        _owner.sendNotification(common::twitter::TwitterNotificationNames::SHOW_TWITTER_POPUP,
                                location->twitterRollInfo->hashtag);
}

} // namespace vx::attendee::courseOverview
