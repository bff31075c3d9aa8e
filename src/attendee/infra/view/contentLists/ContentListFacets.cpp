/*
 * Turns job, forum, booth, course and webcast records into list records and answers what their
 * rows report. wrap() makes one list record per item, with the aspect's flags and its sort keys.
 * The setup methods then register the row listeners, one set for registered attendees and one for
 * guests. A row event becomes either a notification or a service call, whose answer comes back
 * through a handler interface. Jobs are also patched by server pushes, which reach them through
 * execute().
 */
#include "attendee/infra/view/contentLists/ContentListFacets.h"

#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/files/view/components/events/JobsEvent.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/renderers/SearchResultRows.h"
#include "common/forum/ForumNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/forum/pub/ForumRecords.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/job/pub/JobServiceInterface.h"
#include "proxy/flashproxy/features/job/pub/JobServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee {

using briefcase::BriefcaseNotificationNames;
using files::JobsEvent;
using Names = AttendeeNotificationNames;
using Office = flashproxy::office::OfficeServiceInterfaceConstants;
using flashproxy::job::JobFDTO;
using platform::ui::Event;

namespace {

// Gives null for a missing message as well as for a record of another type, so the handlers below
// need one check before they patch a row.
template <typename T>
std::shared_ptr<T> pushed(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    return message ? std::dynamic_pointer_cast<T>(message->flashDTO.record()) : nullptr;
}

std::shared_ptr<infra::ChangeLocationPayload> goTo(const QString& key, const QString& type, double nodeId)
{
    return std::make_shared<infra::ChangeLocationPayload>(key, type, nodeId);
}

const QString COURSE = QStringLiteral("COURSE");

} // namespace

// Jobs

void JobsAspect::wrap(const QList<std::any>& items)
{
    // The closing 0 stands where forum, booth and course records get _searchRatingSort; a job
    // record gets a constant there.
    for (const auto& job : objectsOf<JobFDTO>(items))
        append(std::make_shared<JobWrapperData>(job, _isDeleteEnabled, _isBriefcaseEnabled, _isSearchContentAllResults,
                                                job->searchRelevancy, displayNameOf(job->title), 0));
}

void JobsAspect::setupPrivileged()
{
    ListItemBaseAspect::setupPrivileged();
    listen(JobsEvent::VIEW_EVENT, [this](Event& e) {
        const auto* jobs = dynamic_cast<const JobsEvent*>(&e);
        if (!jobs || !jobs->job)
            return;
        auto payload = std::make_shared<ShowJobViewNotificationPayload>();
        payload->item = jobs->job;
        payload->isBriefcaseEnabled = _isBriefcaseEnabled;
        payload->parentContainer = _container;
        sendNotification(BriefcaseNotificationNames::SHOW_JOB_VIEW, payload);
        e.stopPropagation();
    });
    listen(JobsEvent::SEND_TO_BRIEFCASE_EVENT, [this](Event& e) {
        const auto* jobs = dynamic_cast<const JobsEvent*>(&e);
        const auto f = facade();
        // The facade or the proxy may be missing, and the click is then dropped. Otherwise the
        // aspect itself is the answer handler, and sendJobToBriefcaseHandleReturn marks the row.
        const auto service =
            f ? f->retrieveProxyAs<flashproxy::job::JobServiceInterface>(infra::InfraModelProxiesNames::JOBS_PROXY)
              : nullptr;
        if (jobs && jobs->job && service)
            service->sendJobToBriefcase(infra::handlerOf<flashproxy::job::SendJobToBriefcaseHandlerInterface>(this),
                                        jobs->job->id, jobs->job->holderPK);
    });
}

void JobsAspect::setupUnprivileged()
{
    ListItemBaseAspect::setupUnprivileged();
    listen(JobsEvent::VIEW_EVENT, [this](Event& e) { notAuthorizedHandler(&e); });
    listen(JobsEvent::SEND_TO_BRIEFCASE_EVENT, [this](Event& e) { notAuthorizedHandler(&e); });
}

const platform::mvc::NotificationTable<JobsAspect>& JobsAspect::notifications()
{
    using Self = JobsAspect;
    using Message = std::shared_ptr<flashproxy::ServerMessage>;
    // Built on first use and shared by all job aspects, which is why the lambdas capture nothing
    // and get the aspect as self. Interests and dispatch both read this table, so a push added
    // here is subscribed to and handled in one step.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Office::BriefcaseJobRemovedNotification,
                [](Self& self, const Message& message) {
                    // A removal push carries just the job's number, not a job, so the id is taken
                    // from longValue.
                    if (const auto removed = pushed<flashproxy::LongFDTO>(message))
                        self.updateObject(&JobWrapperData::job, removed->longValue, false);
                })
            .on(Office::BriefcaseJobAddedNotification,
                [](Self& self, const Message& message) {
                    // The record keeps its own job and only marks it.
                    if (const auto added = pushed<JobFDTO>(message))
                        self.updateObject(&JobWrapperData::job, added->id, true);
                })
            .on(flashproxy::job::JobServiceInterfaceConstants::ApplicationLeftNotification,
                [](Self& self, const Message& message) {
                    // Unlike the two briefcase pushes, this one takes the briefcase mark from the
                    // pushed job and hands that job to updateObject as well.
                    if (const auto applied = pushed<JobFDTO>(message))
                        self.updateObject(&JobWrapperData::job, applied->id, applied->inBriefcase, applied);
                });
    return table;
}

QStringList JobsAspect::listNotificationInterests() const
{
    return ListItemBaseAspect::listNotificationInterests() << notifications().names(*this);
}

void JobsAspect::execute(const platform::mvc::Notification& notification)
{
    ListItemBaseAspect::execute(notification);
    notifications().dispatch(*this, notification);
}

void JobsAspect::sendJobToBriefcaseHandleReturn(const std::shared_ptr<JobFDTO>& result)
{
    // The service's answer and the added push may both arrive for one click; each sets the mark to
    // true, so their order does not matter.
    if (result)
        updateObject(&JobWrapperData::job, result->id, true);
}

// Forums

void ForumsAspect::wrap(const QList<std::any>& items)
{
    for (const auto& forum : objectsOf<flashproxy::forum::ForumFDTO>(items)) {
        // Used twice: as the row's label and as the key for sorting by name.
        const QString name = displayNameOf(forum->forumName);
        append(std::make_shared<ForumWrapperData>(forum, name, _isSearchContentAllResults, forum->searchRelevancy,
                                                  name, _searchRatingSort));
    }
}

void ForumsAspect::setupPrivileged()
{
    ListItemBaseAspect::setupPrivileged();
    listen(SearchContentForumItemRenderer::VIEW_EVENT, [this](Event& e) {
        const auto record = recordOf<ForumWrapperData>(e);
        if (!record || !record->forum)
            return;
        auto payload = std::make_shared<common::forum::ForumPreloadingPayload>();
        payload->forumPkString = record->forum->forumPk;
        sendNotification(common::forum::ForumNotificationNames::SHOW_FORUM, payload);
    });
}

void ForumsAspect::setupUnprivileged()
{
    ListItemBaseAspect::setupUnprivileged();
    listen(SearchContentForumItemRenderer::VIEW_EVENT, [this](Event& e) { notAuthorizedHandler(&e); });
}

// Booths

void BoothsAspect::wrap(const QList<std::any>& items)
{
    for (const auto& booth : objectsOf<flashproxy::user::BoothSearchResultFDTO>(items)) {
        // Changes the caller's own record, not a copy. If the same booth is wrapped again,
        // addStaticUrl gets the already completed address. An empty address is left empty.
        if (booth->logo && !booth->logo->url.isEmpty())
            booth->logo->url = addStaticUrl(booth->logo->url);
        append(std::make_shared<BasicBoothData>(booth, _isSearchContentAllResults, booth->searchRelevancy,
                                                displayNameOf(booth->name), _searchRatingSort));
    }
}

void BoothsAspect::setupPrivileged()
{
    ListItemBaseAspect::setupPrivileged();
    listen(BasicBoothItemRenderer::VISIT_EVENT, [this](Event& e) {
        if (const auto record = recordOf<BasicBoothData>(e); record && record->booth)
            sendNotification(Names::CHANGE_LOCATION, goTo(record->booth->boothPK, record->booth->locationType,
                                                          record->booth->nodeId));
    });
}

// Visiting a booth is open to guests, so they get the registered setup whole, including the base's
// privileged part.
void BoothsAspect::setupUnprivileged() { setupPrivileged(); }

// Courses

void CoursesAspect::wrap(const QList<std::any>& items)
{
    for (const auto& course : objectsOf<flashproxy::location::CourseHallLinkFDTO>(items)) {
        if (!course->courseImage.isEmpty())
            course->courseImage = addStaticUrl(course->courseImage);
        append(std::make_shared<CourseHallLinkWrapperData>(course, _isSearchContentAllResults, course->searchRelevancy,
                                                           displayNameOf(course->name), _searchRatingSort));
    }
}

void CoursesAspect::listenToRows()
{
    using Row = CoursesListItemRendererEvents;
    // Copied into each handler, because this local lambda is gone by the time a row event arrives.
    // Null covers both an event without a course record and a record without a course.
    const auto courseOf = [](const Event& e) {
        const auto record = recordOf<CourseHallLinkWrapperData>(e);
        return record ? record->course : nullptr;
    };
    listen(Row::VIEW_EVENT, [this, courseOf](Event& e) {
        if (const auto course = courseOf(e)) {
            // The type is the fixed COURSE here, while booths and webcasts take theirs from the
            // record.
            sendNotification(Names::CHANGE_LOCATION, goTo(course->coursePK, COURSE, course->nodeId));
            e.stopPropagation();
        }
    });
    listen(Row::MORE_DETAILS_EVENT, [this, courseOf](Event& e) {
        if (const auto course = courseOf(e)) {
            sendNotification(Names::COURSE_SHOW_MORE_DETAILS, course);
            e.stopPropagation();
        }
    });
    listen(Row::PREREQUISITE_CLICK_EVENT, [this, courseOf](Event& e) {
        const auto course = courseOf(e);
        // The empty test must come before first(), which needs a non-empty list. Without a usable
        // prerequisite the event is neither answered nor stopped.
        if (!course || course->prerequisites.isEmpty() || !course->prerequisites.first())
            return;
        const auto& first = course->prerequisites.first();
        // Only the first prerequisite counts. One in this venue is a place to go to; one elsewhere
        // gets the alert, sent without data.
        if (first->sameVenue)
            sendNotification(Names::CHANGE_LOCATION, goTo(first->coursePK, COURSE, first->nodeId));
        else
            sendNotification(Names::SHOW_COURSE_NOT_IN_VENUE_ALERT);
        e.stopPropagation();
    });
    listen(Row::SHOW_MULTI_CREDITS_CLICKED, [this, courseOf](Event& e) {
        if (const auto course = courseOf(e)) {
            sendNotification(Names::SHOW_MULTI_CREDITS_POPUP, course->creditTypesList);
            e.stopPropagation();
        }
    });
}

void CoursesAspect::setupPrivileged()
{
    ListItemBaseAspect::setupPrivileged();
    listenToRows();
}

void CoursesAspect::setupUnprivileged()
{
    // Rows answer guests as they answer registered attendees; only the base's setup differs.
    ListItemBaseAspect::setupUnprivileged();
    listenToRows();
}

// Webcasts

namespace {

// One rating call: its answer goes to the webcast it was made for.
class RateWebcastCall : public flashproxy::webcastsummary::RateWebcastHandlerInterface {
public:
    // Takes a weak pointer so that a call still under way does not keep the aspect of a closed
    // list alive.
    RateWebcastCall(std::weak_ptr<ListItemBaseAspect> aspect, QString webcastPK)
        : _aspect(std::move(aspect)), _webcastPK(std::move(webcastPK))
    {
    }
    void rateWebcastHandleReturn(const std::shared_ptr<flashproxy::RatingInfoFDTO>& result) override
    {
        // If the aspect is gone, lock() gives null and the answer is dropped. The cast is needed
        // because the pointer is kept as the base type.
        if (const auto aspect = std::dynamic_pointer_cast<WebcastsAspect>(_aspect.lock()))
            aspect->applyWebcastRating(_webcastPK, result);
    }

private:
    std::weak_ptr<ListItemBaseAspect> _aspect;
    QString _webcastPK;
};

} // namespace

void WebcastsAspect::wrap(const QList<std::any>& items)
{
    // The rating key comes from the webcast's own rating and the visible flag, not from
    // _searchRatingSort as for forums, booths and courses.
    for (const auto& webcast : objectsOf<flashproxy::user::WebcastSearchResultFDTO>(items))
        append(std::make_shared<WebcastSearchResultWrapperData>(
            webcast, _isRatingVisible, _isRatingEnabled, _isSearchContentAllResults, webcast->searchRelevancy,
            displayNameOf(webcast->name), ratingSortOf(webcast->ratingInfo, _isRatingVisible)));
}

void WebcastsAspect::listenToRows()
{
    listen(SearchContentWebcastItemRenderer::VIEW_EVENT, [this](Event& e) {
        if (const auto record = recordOf<WebcastSearchResultWrapperData>(e); record && record->webcast)
            sendNotification(Names::CHANGE_LOCATION, goTo(record->webcast->webcastPK, record->webcast->locationType,
                                                          record->webcast->nodeId));
    });
    // Works in two steps: this asks the service for the hall link, and
    // getWebcastHallLinkHandleReturn announces the link once it arrives. The event is stopped even
    // when nothing could be asked.
    listen(SearchContentWebcastItemRenderer::MORE_DETAILS_EVENT, [this](Event& e) {
        const auto record = recordOf<WebcastSearchResultWrapperData>(e);
        const auto f = facade();
        const auto service = f ? f->retrieveProxyAs<flashproxy::webcastsummary::WebcastSummaryServiceInterface>(
                                     infra::InfraModelProxiesNames::WEBCAST_SUMMARY_SERVICE_PROXY)
                               : nullptr;
        if (record && record->webcast && service)
            service->getWebcastHallLink(
                infra::handlerOf<flashproxy::webcastsummary::GetWebcastHallLinkHandlerInterface>(this),
                record->webcast->webcastPK);
        e.stopPropagation();
    });
}

void WebcastsAspect::setupPrivileged()
{
    ListItemBaseAspect::setupPrivileged();
    listenToRows();
    listen(RatingEvent::RATING_EVENT, [this](Event& e) {
        // Votes for other kinds pass here too. One of type LITERATURE, for instance, returns at
        // once and unstopped, so that the files aspect can take it.
        const auto* vote = dynamic_cast<const RatingEvent*>(&e);
        if (!vote || vote->targetType != QLatin1String("ON_DEMAND_WEBCAST"))
            return;
        // Remembers the last vote only; answers do not use it to find their webcast.
        _currentlyRatedWebcastPK = vote->targetPK;
        const auto f = facade();
        // The call's handler holds its own copy of the key, since the event may be gone when the
        // answer comes. weak_from_this() needs the aspect to be owned by a shared_ptr; otherwise
        // it is empty and the answer is dropped.
        if (const auto service = f ? f->retrieveProxyAs<flashproxy::webcastsummary::WebcastSummaryServiceInterface>(
                                         infra::InfraModelProxiesNames::WEBCAST_SUMMARY_SERVICE_PROXY)
                                   : nullptr)
            service->rateWebcast(std::make_shared<RateWebcastCall>(weak_from_this(), vote->targetPK), vote->targetPK,
                                 vote->rating);
        e.stopPropagation();
    });
}

void WebcastsAspect::setupUnprivileged()
{
    // Guests get no rating listener from this class, so a vote of theirs is not sent from here.
    ListItemBaseAspect::setupUnprivileged();
    listenToRows();
}

void WebcastsAspect::getWebcastHallLinkHandleReturn(
    const std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>& result)
{
    if (result)
        sendNotification(Names::SHOW_WEBCAST_MORE_DETAILS, result);
}

void WebcastsAspect::applyWebcastRating(const QString& webcastPK,
                                        const std::shared_ptr<flashproxy::RatingInfoFDTO>& result)
{
    // Compares the key copied when the record was made, which stays put even if the record's
    // webcast is exchanged later.
    const auto record = firstRecord<WebcastSearchResultWrapperData>(
        [&](const WebcastSearchResultWrapperData& r) { return r.webcastPK == webcastPK; });
    if (!record || !record->webcast)
        return;
    // A null result clears the rating and sets the sort key to 0; a rating of 4.5 makes the key
    // 4.5. Both must change before the view is told, so that it redraws from the new values.
    record->webcast->ratingInfo = result;
    record->searchRatingSort = result ? result->rating : 0;
    notifyViewOfUpdatedObject(record);
}

} // namespace vx::attendee
