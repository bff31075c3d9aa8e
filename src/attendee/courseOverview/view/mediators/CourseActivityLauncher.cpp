/*
 * Opens the activity an attendee taps and moves the course on to its next one. A tap first asks
 * the service for a future date: with no date launch picks the way to open by type, with a date a
 * popup is shown instead. Delivered documents, pages and videos pass through the Opened methods,
 * which show them and record progress. The owner's _selectedActivity acts as a lock, set while a
 * date question is open and released by its answer. handleNextActivity and continueCourse launch
 * directly, without that question or the lock.
 */
#include "attendee/courseOverview/view/mediators/CourseActivityLauncher.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "attendee/courseOverview/view/CourseOverviewConstants.h"
#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"
#include "attendee/courseOverview/view/components/CourseOverviewView.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewCourseState.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewModuleMediator.h"
#include "attendee/files/FilesNotificationNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/quizSurvey/control/payloads/ShowQuizSurveyPayload.h"
#include "attendee/quizSurvey/QuizSurveyNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/CachedGetFileMethodProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/mobileStageWebView/MobileStageWebviewNotificationNames.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterface.h"
#include "proxy/flashproxy/infra/ServiceProxiesNames.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

namespace vx::attendee::courseOverview {

using C = CourseOverviewConstants;
using Names = CourseOverviewNotificationNames;
using Student = flashproxy::student::StudentServiceInterface;

// The answer of one future-date question, for the activity tapped. A fault
// the call does not declare drops the handler unanswered: the tap is then
// released as after an answer, so the list takes taps again.
class CourseActivityLauncher::FutureDateCall : public flashproxy::student::GetActivityFutureDateHandlerInterface {
public:
    // The mediator is held weakly, so a call still waiting for its answer does not keep it alive;
    // each answer locks it first and does nothing when it is gone.
    FutureDateCall(std::weak_ptr<CourseOverviewModuleMediator> mediator, Node node)
        : _mediator(std::move(mediator)), _node(std::move(node))
    {
    }
    ~FutureDateCall() override
    {
        if (!_done)
            if (const auto m = _mediator.lock())
                m->_activities->futureDateAnswered(_node, nullptr, false);
    }
    void getActivityFutureDateHandleReturn(const std::shared_ptr<flashproxy::DateFDTO>& result) override
    {
        // Set before anything else, so the destructor does not release the tap a second time.
        _done = true;
        if (const auto m = _mediator.lock())
            m->_activities->futureDateAnswered(_node, result, true);
    }
    void getActivityFutureDateHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override
    {
        _done = true;
        if (const auto m = _mediator.lock()) {
            m->exceptionAlert(exception);
            // Passing false releases the tap and opens nothing, since the refusal says nothing
            // about a date.
            m->_activities->futureDateAnswered(_node, nullptr, false);
        }
    }

private:
    std::weak_ptr<CourseOverviewModuleMediator> _mediator;
    Node _node;
    bool _done = false;
};

void CourseActivityLauncher::activityTapped()
{
    CourseOverviewView* page = _owner.courseOverview();
    // While one question is open, further taps are ignored, so two activities cannot be launched
    // from overlapping answers.
    if (!page || _owner._selectedActivity)
        return;
    const Node node = page->activitiesView()->selectedItem();
    const auto service =
        _owner.facade()->retrieveProxyAs<Student>(flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY);
    // With no leaf selected or no service there is nothing to ask, so the selection is dropped and
    // the lock is never taken.
    if (!node || !service) {
        page->activitiesView()->clearSelection();
        return;
    }
    // Set before the call, not after: an answer arriving within the call would release the lock
    // first, and setting it afterwards would then block every later tap.
    _owner._selectedActivity = node;
    service->getActivityFutureDate(
        std::make_shared<FutureDateCall>(
            std::static_pointer_cast<CourseOverviewModuleMediator>(_owner.shared_from_this()), node),
        node->activityId);
}

// A null date has two meanings, told apart by answered. With true the activity is open now and is
// launched; with false no answer came, so neither launch nor popup follows. The list is released
// in each case.
void CourseActivityLauncher::futureDateAnswered(const Node& node, const std::shared_ptr<flashproxy::DateFDTO>& date,
                                                bool answered)
{
    if (answered && node) {
        if (!date)
            launch(node->type, node->activityId, node->locationPK);
        else
            _owner.sendNotification(Names::SHOW_AVAILABLE_FROM_POPUP, date);
    }
    // The page can have closed while the question was open.
    if (CourseOverviewView* page = _owner.courseOverview()) {
        page->activitiesView()->clearSelection();
        page->activitiesView()->refreshRow(node);
    }
    // Released only by the activity that holds it, so a late answer for another one leaves a newer
    // question locked.
    if (_owner._selectedActivity == node)
        _owner._selectedActivity.reset();
}

// Types not listed here do nothing. The service is required first even for types that merely send
// a notification, so without it no activity opens.
void CourseActivityLauncher::launch(const QString& type, double activityId, const QString& locationPK)
{
    const auto f = _owner.facade();
    const auto service = f->retrieveProxyAs<Student>(flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY);
    if (!service)
        return;
    // The lambda takes f by reference, which is fine as it is used only inside this method. The
    // calls handed to it capture service, handler and id by value, so they do not depend on this
    // method's locals.
    const auto cached = [&](std::function<void()> call) { infra::callCachingGetFile(*f, std::move(call)); };
    if (type == QLatin1String("DOCUMENT")) {
        const auto handler = infra::handlerOf<flashproxy::student::GotoDocumentActivityHandlerInterface>(&_owner);
        cached([service, handler, activityId] { service->gotoDocumentActivity(handler, activityId); });
    } else if (type == QLatin1String("PAGE")) {
        const auto handler = infra::handlerOf<flashproxy::student::GotoPageActivityHandlerInterface>(&_owner);
        cached([service, handler, activityId] { service->gotoPageActivity(handler, activityId); });
    } else if (type == QLatin1String("WEBCAST")) {
        const auto main = _owner.mainApplicationProxy();
        if (!main)
            return;
        // Starts from the present location and adds the activity and its own location as the
        // sub-location, so the attendee's main place is carried along in the change.
        auto payload =
            std::make_shared<infra::ChangeLocationPayload>(main->locationPK(), main->locationType(), main->nodeId());
        payload->activityId = activityId;
        payload->subLocationPK = locationPK;
        _owner.sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, payload);
    } else if (type == QLatin1String("VIDEO")) {
        service->gotoVideoActivity(infra::handlerOf<flashproxy::student::GotoVideoActivityHandlerInterface>(&_owner),
                                   activityId);
    } else if (type == QLatin1String("TEST") || type == QLatin1String("SURVEY")) {
        // The flag separates the two types sharing this popup: true for TEST, false for SURVEY.
        _owner.sendNotification(quizSurvey::QuizSurveyNotificationNames::SHOW_QUIZ_SURVEY_POPUP,
                                quizSurvey::ShowQuizSurveyPayload(type == QLatin1String("TEST"), activityId));
    }
}

// Progress is sent as 100 in one step, never in part. Without the service nothing is recorded and
// the attendee is not told.
void CourseActivityLauncher::recordProgress(double activityId)
{
    if (const auto service =
            _owner.facade()->retrieveProxyAs<Student>(flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY))
        service->updateActivityProgress(
            infra::handlerOf<flashproxy::student::UpdateActivityProgressHandlerInterface>(&_owner), activityId, 100);
}

void CourseActivityLauncher::documentOpened(const std::shared_ptr<flashproxy::course::AssetActivityFDTO>& result)
{
    if (!result)
        return;
    const auto& file = result->fileDTO;
    if (file && file->videoDTO) {
        // videoOpened reads the video from the result and not from its file, so it is copied
        // across first. That method records the progress too, hence the return, which avoids
        // recording it twice.
        result->videoDTO = file->videoDTO;
        videoOpened(result);
        return;
    }
    // Only a document that is shown counts as done.
    if (!file || !file->fileLink || file->fileLink->fullUrl.isEmpty())
        return;
    _owner.sendNotification(files::FilesNotificationNames::VIEW_FILE, file->fileLink);
    recordProgress(result->activityId);
}

// Unlike a document, a page is recorded as done even when it has no link to show; only a null
// result is left out.
void CourseActivityLauncher::pageOpened(const std::shared_ptr<flashproxy::course::PageActivityFDTO>& result)
{
    if (!result)
        return;
    if (result->link && !result->link->fullUrl.isEmpty()) {
        // A mailto link is used unchanged; other links go through addDynamicUrl. The http test is
        // then made on the resulting address, ignores case and also matches https. Those addresses
        // go to the web view and the rest to the browser.
        const QString& full = result->link->fullUrl;
        const QString address =
            full.startsWith(QLatin1String("mailto"), Qt::CaseInsensitive) ? full : _owner.addDynamicUrl(full);
        if (address.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
            // The web view's open-in-browser asks again for this page alone.
            if (const auto cache = _owner.facade()->retrieveProxyAs<infra::CachedGetFileMethodProxyI>(
                    infra::InfraModelProxiesNames::CACHED_GET_FILE_PROXY))
                cache->setLastMethodPage(address);
            _owner.sendNotification(common::mobileStageWebView::MobileStageWebviewNotificationNames::SHOW_WEB_VIEW,
                                    address);
        } else
            _owner.sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, address);
    }
    recordProgress(result->activityId);
}

void CourseActivityLauncher::videoOpened(const std::shared_ptr<flashproxy::course::AssetActivityFDTO>& result)
{
    if (!result)
        return;
    // Recorded when the video is opened, not when it has been watched to its end.
    recordProgress(result->activityId);
    auto payload = std::make_shared<ShowVideoItemNotificationPayload>();
    payload->video = result->videoDTO;
    payload->parentContainer = _owner.courseOverview();
    payload->activity = result;
    _owner.sendNotification(AttendeeNotificationNames::SHOW_VIDEO_ITEM, payload);
}

// A stored next activity wins over the course state. With none stored, PASS leads to the
// certificate tab, and with any other state the page stays where it is.
void CourseActivityLauncher::handleNextActivity()
{
    const auto data = _owner.courseData();
    const auto next = data ? data->getStoredNextActivity() : nullptr;
    if (next) {
        _owner._courseState->switchTo(C::ACTIVITIES_STATE);
        launch(next->activityTYpe, next->activityID, next->locationPK);
        return;
    }
    const auto state = _owner.courseStateRecord();
    if (state && state->studentCourseState == QLatin1String("PASS"))
        _owner._courseState->switchTo(C::CERTIFICATE_STATE);
}

// The activities tab is shown even if there turns out to be nothing to launch. The next activity
// comes from the course state record here, not from the stored one handleNextActivity uses.
void CourseActivityLauncher::continueCourse()
{
    _owner._courseState->switchTo(C::ACTIVITIES_STATE);
    const auto state = _owner.courseStateRecord();
    // The reference binds to the temporary made by the conditional, which keeps it alive through
    // the whole if; a missing record gives null and skips the launch.
    if (const auto& next = state ? state->nextActivitySummaryDTO : nullptr)
        launch(next->type, next->activityId, next->locationPK);
}

} // namespace vx::attendee::courseOverview
