/*
 * Runs the course page from entry to certificate: it waits until both the view and the location
 * are there, asks the server for the course or reuses the stored answer, and fills the page from
 * it. The work is split among helpers that hold a reference back to this mediator, while the
 * course records stay in the course data proxy and are looked up on each use. Later changes arrive
 * as notifications through one table, or as server answers through the handler methods, and both
 * are passed to the helpers. _asked and _isStartDone guard the order: one entry per mediator, and
 * no next-activity request before the first filling is over.
 */
#include "attendee/courseOverview/view/mediators/CourseOverviewModuleMediator.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "attendee/courseOverview/view/CourseOverviewConstants.h"
#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"
#include "attendee/courseOverview/view/components/CourseOverviewView.h"
#include "attendee/courseOverview/view/mediators/CourseActivityLauncher.h"
#include "attendee/courseOverview/view/mediators/CourseCertificate.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewCourseState.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewFilling.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewPageEvents.h"
#include "attendee/courseOverview/view/modules/CourseOverviewModule.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/RequestedCourseStateConstants.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Event.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::courseOverview {

using flashproxy::course::CourseInitDataFDTO;
using platform::ui::Event;
using C = CourseOverviewConstants;
using Names = CourseOverviewNotificationNames;
using StudentConstants = flashproxy::student::StudentServiceInterfaceConstants;

// The helpers are given *this while the mediator is still being built, so their constructors
// should do no more than keep the reference.
CourseOverviewModuleMediator::CourseOverviewModuleMediator(infra::EntityPK pk, CourseOverviewModule* module,
                                                           QWidget* container, bool isPopup)
    : LocationTakingMediator(std::move(pk), AttendeeMediatorNames::COURSE_OVERVIEW_MEDIATOR, module, container,
                             isPopup),
      _filling(std::make_unique<CourseOverviewFilling>(*this)),
      _courseState(std::make_unique<CourseOverviewCourseState>(*this)),
      _pageEvents(std::make_unique<CourseOverviewPageEvents>(*this)),
      _activities(std::make_unique<CourseActivityLauncher>(*this)),
      _certificate(std::make_unique<CourseCertificate>(*this))
{
}

// Defined here, where the helper headers are included, because deleting through a unique_ptr needs
// the complete type.
CourseOverviewModuleMediator::~CourseOverviewModuleMediator() = default;

std::shared_ptr<CourseOverviewModuleMediator>
CourseOverviewModuleMediator::createUsingComponent(const infra::EntityPK& pk, CourseOverviewModule* module,
                                                   QWidget* container, bool isPopup)
{
    return registered(construct<CourseOverviewModuleMediator>(pk, module, container, isPopup));
}

CourseOverviewModule* CourseOverviewModuleMediator::courseOverviewModule() const
{
    // The cast gives null when the view is gone or of another type, which is why callers test the
    // result before touching the page.
    return qobject_cast<CourseOverviewModule*>(view());
}

CourseOverviewView* CourseOverviewModuleMediator::courseOverview() const
{
    CourseOverviewModule* module = courseOverviewModule();
    return module ? module->courseOverview() : nullptr;
}

std::shared_ptr<CourseDataProxyI> CourseOverviewModuleMediator::courseData() const
{
    // Looked up anew on each call, so a proxy that is absent shows up as null here and in the
    // accessors built on this one.
    return facade()->retrieveProxyAs<CourseDataProxyI>(infra::InfraModelProxiesNames::COURSE_DATA_PROXY);
}

std::shared_ptr<CourseInitDataFDTO> CourseOverviewModuleMediator::initData() const
{
    const auto data = courseData();
    return data ? data->courseInitData() : nullptr;
}

CourseOverviewModuleMediator::State CourseOverviewModuleMediator::courseStateRecord() const
{
    // Null if the proxy, the course answer or the state in it is missing; callers need only the
    // one check.
    const auto data = initData();
    return data ? data->studentCourseState : nullptr;
}

const platform::mvc::NotificationTable<CourseOverviewModuleMediator>& CourseOverviewModuleMediator::notifications()
{
    using Self = CourseOverviewModuleMediator;
    // Built once and shared by every instance, so the handlers capture nothing and receive the
    // mediator as self.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::COURSE_STATE_CHANGED,
                [](Self& self, const State& state) { self._courseState->applyCourseState(state); })
            .on(StudentConstants::CourseStateChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // The message carries a general record. If it is not a course state the cast
                    // gives null, which applyCourseState() ignores.
                    if (message)
                        self._courseState->applyCourseState(
                            std::dynamic_pointer_cast<flashproxy::course::StudentCourseStateFDTO>(message->flashDTO.record()));
                })
            .on(Names::WEBCAST_ACTIVITY_INDICATION_UPDATED,
                [](Self& self, const Node& node) {
                    // The row is refreshed first, then the whole tree is searched again, because
                    // the page's live mark depends on every webcast and not just on this one.
                    if (CourseOverviewView* view = self.courseOverview())
                        view->activitiesView()->refreshRow(node);
                    self._courseState->updateLiveMark();
                })
            .on(Names::GO_TO_NEXT_ACTIVITY,
                [](Self& self, double id) {
                    // Requests that come before the first filling has finished are dropped, as the
                    // tree and the page may not match yet.
                    if (!self._isStartDone)
                        return;
                    if (const auto data = self.courseData())
                        data->getNextActivity(id);
                    self._activities->handleNextActivity();
                })
            .on(StudentConstants::CourseCertificationGeneratedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // Gives null both for a missing message and for a record of another type, and
                    // either way nothing is opened.
                    const auto generated =
                        message ? std::dynamic_pointer_cast<flashproxy::course::CourseCertificateGenerateFDTO>(
                                      message->flashDTO.record())
                                : nullptr;
                    if (generated)
                        self._certificate->certificateGenerated(generated->courseImageUrl);
                })
            .on(Names::ROLE_SELECTED,
                [](Self& self) {
                    // The role is also asked for when a STARTED course is entered, and that answer
                    // must not start a certificate. Only in a passed course does the choice carry
                    // on with the certificate action it interrupted.
                    const auto state = self.courseStateRecord();
                    if (state && state->studentCourseState == QLatin1String("PASS"))
                        self._certificate->certificate();
                })
            .on(Names::CREDITS_CLAIMED, [](Self& self) {
                // Carries on only if the claim has left a certificate to view. In a state that
                // still asks for credits, certificate() would just bring up the claim again.
                const auto state = self.courseStateRecord();
                if (state && state->completionState == QLatin1String("VIEW_CERTIFICATE"))
                    self._certificate->certificate();
            });
    return table;
}

void CourseOverviewModuleMediator::init(Event*)
{
    // The view and the location can become ready in either order, so both this method and
    // locationTaken() try to enter, and the later one succeeds.
    _initialized = true;
    enterWhenReady();
}

void CourseOverviewModuleMediator::locationTaken()
{
    enterWhenReady();
}

void CourseOverviewModuleMediator::enterWhenReady()
{
    const auto& course = location();
    // _asked makes the entry happen once, even if the location is taken again afterwards.
    if (_asked || !_initialized || !course)
        return;
    _asked = true;
    sendNotification(AttendeeNotificationNames::FULL_WINDOW, false);
    const auto main = mainApplicationProxy();
    const auto data = courseData();
    // If the application is already at this course and its answer is still stored, the page is
    // filled from that answer without a server call, through the same method a fresh answer would
    // use.
    if (data && data->courseInitData() && main && main->locationPK() == course->locationPK) {
        goToCourseHandleReturn(data->courseInitData());
        return;
    }
    // The answer of the course shown before is cleared before asking, so initData() gives null,
    // not the wrong course, until the new answer arrives.
    if (data)
        data->setCourseInitData(nullptr);
    const auto service = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
        infra::InfraModelProxiesNames::LOCATION_PROXY);
    // The answer comes back to this mediator as goToCourseHandleReturn(), or as the access
    // exception next to it.
    if (service)
        service->goToCourse(infra::handlerOf<flashproxy::location::GoToCourseHandlerInterface>(this),
                            course->locationPK, course->nodeId);
}

void CourseOverviewModuleMediator::setupPrivileged()
{
    // Privileged and unprivileged users get the same setup.
    initDone();
}

void CourseOverviewModuleMediator::setupUnprivileged()
{
    initDone();
}

void CourseOverviewModuleMediator::goToCourseHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception)
{
    exceptionAlert(exception);
}

// Fills the page from a course answer, fresh or stored. The order matters: store the answer, fill
// the parts, apply the state, choose the opening tab or activity, and only then listen to the page
// and mark the start as done.
void CourseOverviewModuleMediator::goToCourseHandleReturn(const std::shared_ptr<CourseInitDataFDTO>& result)
{
    CourseOverviewModule* module = courseOverviewModule();
    CourseOverviewView* page = courseOverview();
    const auto data = courseData();
    if (!module || !page || !result || !data)
        return;
    const auto main = mainApplicationProxy();
    const auto& course = location();
    // Worked out before LOCATION_CHANGED is sent, and used at the end so that coming back to the
    // course already open does not ask for the role again.
    const bool sameCourse = main && course && main->locationPK() == course->locationPK;
    // Stored first because the steps below read it back from the proxy: the activity tree comes
    // from there, and applyCourseState() gets the course's key through initData().
    data->setCourseInitData(result);
    const auto& init = data->courseInitData();
    const auto& meta = init->courseMetaData;
    if (main && meta)
        main->setIsLeavingCourseWarningNeeded(meta->enableShowNavigateAwayFromCourseMessage);
    page->isVisitorView = init->visitorView;
    _filling->showDetails(module, page, *init);
    // Must come before applyCourseState(), which finds the rows and tells whether the course is
    // available from the tree set here.
    _filling->showActivities(page, *init, data->activitiesTreeRoot());
    _filling->showLinksAndPictures(module, page, *init);
    _courseState->applyCourseState(init->studentCourseState);

    // NaN stands for no request: each comparison with it is false, so without a location neither
    // the tab nor an activity is opened, unless the visitor view asks for the tab.
    const double requested = course ? course->activityId : qQNaN();
    if (requested == RequestedCourseStateConstants::ACTIVITIES || init->visitorView)
        _courseState->switchTo(C::ACTIVITIES_STATE);
    else if (requested > RequestedCourseStateConstants::ACTIVITIES)
        _activities->handleNextActivity();
    page->detailsView()->updateViewAfterDataSet();
    _filling->showSocialFeed(page, *init);
    sendNotification(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    // Listening starts only after the page has been filled and the opening tab chosen.
    _pageEvents->listen();
    // From here on next-activity requests are accepted, and switchTo() no longer sets the
    // completion text itself.
    _isStartDone = true;
    const auto state = courseStateRecord();
    // Asked on entering a started course from elsewhere. In a passed course the question waits
    // until the certificate is requested.
    if (state && state->studentCourseState == QLatin1String("STARTED") && !sameCourse && state->shouldSelectRole)
        sendNotification(Names::SHOW_ROLE_SELECTION);
}

void CourseOverviewModuleMediator::gotoDocumentActivityHandleReturn(
    const std::shared_ptr<flashproxy::course::AssetActivityFDTO>& result)
{
    _activities->documentOpened(result);
}

void CourseOverviewModuleMediator::gotoPageActivityHandleReturn(
    const std::shared_ptr<flashproxy::course::PageActivityFDTO>& result)
{
    _activities->pageOpened(result);
}

void CourseOverviewModuleMediator::gotoVideoActivityHandleReturn(
    const std::shared_ptr<flashproxy::course::AssetActivityFDTO>& result)
{
    _activities->videoOpened(result);
}

void CourseOverviewModuleMediator::gotoDocumentActivityHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    // A refusal only shows the server's message; the page and its current activity stay as they
    // were.
    exceptionAlert(exception);
}

void CourseOverviewModuleMediator::gotoPageActivityHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    exceptionAlert(exception);
}

void CourseOverviewModuleMediator::gotoVideoActivityHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    exceptionAlert(exception);
}

void CourseOverviewModuleMediator::updateActivityProgressHandleReturn(const State& result)
{
    // The new state is sent out, not applied here. The table above brings it back to
    // applyCourseState(), and other listeners to the same notification get it too.
    if (result)
        sendNotification(Names::COURSE_STATE_CHANGED, result);
}

void CourseOverviewModuleMediator::updateActivityProgressHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    exceptionAlert(exception);
}

void CourseOverviewModuleMediator::updateActivityProgressHandleLateEntryException(
    const std::shared_ptr<flashproxy::LateEntryException>& exception)
{
    exceptionAlert(exception);
}

void CourseOverviewModuleMediator::getCertificateUrlHandleReturn(const QString& result)
{
    // Opened just as the server gave it, while a generated certificate's address first goes
    // through addStaticUrl().
    sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, result);
}

void CourseOverviewModuleMediator::getCertificateUrlHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    exceptionAlert(exception);
}

void CourseOverviewModuleMediator::generateCertificationHandleReturn(const QString& result)
{
    // The direct answer and the server's generated notification end in the same method, so either
    // one that carries an address ends the generating display and opens it.
    _certificate->certificateGenerated(result);
}

void CourseOverviewModuleMediator::generateCertificationHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    exceptionAlert(exception);
    // No certificate comes after a refusal: the button is offered again.
    if (CourseOverviewView* page = courseOverview())
        page->certificateView()->showCertificateGeneration(false);
}

void CourseOverviewModuleMediator::exceptionAlert(const std::shared_ptr<flashproxy::ApplicationException>& exception)
{
    // The alert is sent even for a null exception, then with an empty text.
    sendNotification(Names::SHOW_EXCEPTION_ALERT, exception ? exception->displayMessage : QString());
}

} // namespace vx::attendee::courseOverview
