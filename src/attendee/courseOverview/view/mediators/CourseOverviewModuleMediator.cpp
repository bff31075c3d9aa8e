#include "attendee/courseOverview/view/mediators/CourseOverviewModuleMediator.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "attendee/courseOverview/view/CourseOverviewConstants.h"
#include "attendee/courseOverview/view/components/CourseOverviewFooters.h"
#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"
#include "attendee/courseOverview/view/components/CourseOverviewView.h"
#include "attendee/courseOverview/view/modules/CourseOverviewModule.h"
#include "attendee/courseOverview/view/renderers/CourseActivityItemRenderer.h"
#include "attendee/files/FilesNotificationNames.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/model/RequestedCourseStateConstants.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/quizSurvey/control/payloads/ShowQuizSurveyPayload.h"
#include "attendee/quizSurvey/QuizSurveyNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/CachedGetFileMethodProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/mobileStageWebView/MobileStageWebviewNotificationNames.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "attendee/yammer/YammerNotificationNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Event.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RichTextView.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterface.h"
#include "proxy/flashproxy/features/student/pub/StudentServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/ServiceProxiesNames.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::courseOverview {

using flashproxy::course::CourseInitDataFDTO;
using platform::mvc::Notification;
using platform::ui::Event;
using C = CourseOverviewConstants;
using Names = CourseOverviewNotificationNames;
using Student = flashproxy::student::StudentServiceInterface;
using StudentConstants = flashproxy::student::StudentServiceInterfaceConstants;

namespace {

QString caption(const char* key, const char* fallback)
{
    return infra::CaptionDictionary::instance().translate(QString::fromLatin1(key), QString::fromUtf8(fallback));
}

QString stateOf(const CourseOverviewModuleMediator::Node& node)
{
    return node && node->studentActivityState ? node->studentActivityState->studentActivityState : QString();
}

bool isPassed(const QString& state)
{
    return state == QLatin1String("PASS") || state == QLatin1String("CERTIFIED");
}

// The first node of the id under root, in pre-order, and its parent.
bool findNode(const CourseOverviewModuleMediator::Node& parent, double id, CourseOverviewModuleMediator::Node& found,
              CourseOverviewModuleMediator::Node& foundParent)
{
    if (!parent)
        return false;
    for (const auto& child : parent->children) {
        if (!child)
            continue;
        if (child->activityId == id) {
            found = child;
            foundParent = parent;
            return true;
        }
        if (findNode(child, id, found, foundParent))
            return true;
    }
    return false;
}

} // namespace

// The answer of one future-date question, for the activity tapped. A fault
// the call does not declare drops the handler unanswered: the tap is then
// released as after an answer, so the list takes taps again.
class CourseOverviewModuleMediator::FutureDateCall : public flashproxy::student::GetActivityFutureDateHandlerInterface {
public:
    FutureDateCall(std::weak_ptr<CourseOverviewModuleMediator> mediator, Node node)
        : _mediator(std::move(mediator)), _node(std::move(node))
    {
    }
    ~FutureDateCall() override
    {
        if (!_done)
            if (const auto m = _mediator.lock())
                m->futureDateAnswered(_node, nullptr, false);
    }
    void getActivityFutureDateHandleReturn(const std::shared_ptr<flashproxy::DateFDTO>& result) override
    {
        _done = true;
        if (const auto m = _mediator.lock())
            m->futureDateAnswered(_node, result, true);
    }
    void getActivityFutureDateHandleOperationNotAllowedException(
        const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception) override
    {
        _done = true;
        if (const auto m = _mediator.lock()) {
            m->exceptionAlert(exception);
            m->futureDateAnswered(_node, nullptr, false);
        }
    }

private:
    std::weak_ptr<CourseOverviewModuleMediator> _mediator;
    Node _node;
    bool _done = false;
};

CourseOverviewModuleMediator::CourseOverviewModuleMediator(infra::EntityPK pk, CourseOverviewModule* module,
                                                           QWidget* container, bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), AttendeeMediatorNames::COURSE_OVERVIEW_MEDIATOR, module,
                                        container, isPopup)
{
}

CourseOverviewModuleMediator::~CourseOverviewModuleMediator() = default;

std::shared_ptr<CourseOverviewModuleMediator>
CourseOverviewModuleMediator::createUsingComponent(const infra::EntityPK& pk, CourseOverviewModule* module,
                                                   QWidget* container, bool isPopup)
{
    return registered(construct<CourseOverviewModuleMediator>(pk, module, container, isPopup));
}

CourseOverviewModule* CourseOverviewModuleMediator::courseOverviewModule() const
{
    return qobject_cast<CourseOverviewModule*>(view());
}

CourseOverviewView* CourseOverviewModuleMediator::courseOverview() const
{
    CourseOverviewModule* module = courseOverviewModule();
    return module ? module->courseOverview() : nullptr;
}

std::shared_ptr<CourseDataProxyI> CourseOverviewModuleMediator::courseData() const
{
    return facade()->retrieveProxyAs<CourseDataProxyI>(infra::InfraModelProxiesNames::COURSE_DATA_PROXY);
}

std::shared_ptr<CourseInitDataFDTO> CourseOverviewModuleMediator::initData() const
{
    const auto data = courseData();
    return data ? data->courseInitData() : nullptr;
}

CourseOverviewModuleMediator::State CourseOverviewModuleMediator::courseStateRecord() const
{
    const auto data = initData();
    return data ? data->studentCourseState : nullptr;
}

QStringList CourseOverviewModuleMediator::listNotificationInterests() const
{
    return MainApplicationProxyUsingMediator::listNotificationInterests()
           << Names::COURSE_STATE_CHANGED << StudentConstants::CourseStateChangedNotification
           << Names::WEBCAST_ACTIVITY_INDICATION_UPDATED << Names::GO_TO_NEXT_ACTIVITY
           << StudentConstants::CourseCertificationGeneratedNotification << Names::ROLE_SELECTED
           << Names::CREDITS_CLAIMED;
}

void CourseOverviewModuleMediator::execute(const Notification& notification)
{
    using Self = CourseOverviewModuleMediator;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::COURSE_STATE_CHANGED,
                [](Self& self, const Notification& n) {
                    if (n.hasBody())
                        self.applyCourseState(n.bodyAs<State>());
                })
            .on(StudentConstants::CourseStateChangedNotification,
                [](Self& self, const Notification& n) {
                    const auto message = n.hasBody() ? n.bodyAs<std::shared_ptr<flashproxy::ServerMessage>>() : nullptr;
                    if (message)
                        self.applyCourseState(
                            std::dynamic_pointer_cast<flashproxy::course::StudentCourseStateFDTO>(message->flashDTO.record()));
                })
            .on(Names::WEBCAST_ACTIVITY_INDICATION_UPDATED,
                [](Self& self, const Notification& n) {
                    if (CourseOverviewView* view = self.courseOverview(); view && n.hasBody())
                        view->activitiesView()->refreshRow(n.bodyAs<Node>());
                    self.updateLiveMark();
                })
            .on(Names::GO_TO_NEXT_ACTIVITY,
                [](Self& self, const Notification& n) {
                    if (!n.hasBody() || !self._isStartDone)
                        return;
                    double id = qQNaN();
                    if (const auto* number = std::any_cast<double>(&n.getBody()))
                        id = *number;
                    else if (const auto* text = std::any_cast<QString>(&n.getBody()))
                        id = text->toDouble();
                    if (const auto data = self.courseData())
                        data->getNextActivity(id);
                    self.handleNextActivity();
                })
            .on(StudentConstants::CourseCertificationGeneratedNotification,
                [](Self& self, const Notification& n) {
                    const auto message = n.hasBody() ? n.bodyAs<std::shared_ptr<flashproxy::ServerMessage>>() : nullptr;
                    const auto generated =
                        message ? std::dynamic_pointer_cast<flashproxy::course::CourseCertificateGenerateFDTO>(
                                      message->flashDTO.record())
                                : nullptr;
                    if (generated)
                        self.certificateGenerated(generated->courseImageUrl);
                })
            .on(Names::ROLE_SELECTED,
                [](Self& self, const Notification&) {
                    const auto state = self.courseStateRecord();
                    if (state && state->studentCourseState == QLatin1String("PASS"))
                        self.certificate();
                })
            .on(Names::CREDITS_CLAIMED, [](Self& self, const Notification&) {
                const auto state = self.courseStateRecord();
                if (state && state->completionState == QLatin1String("VIEW_CERTIFICATE"))
                    self.certificate();
            });
    table.dispatch(*this, notification);
}

void CourseOverviewModuleMediator::init(Event*)
{
    if (_asked)
        return;
    const auto main = mainApplicationProxy();
    const auto pending = main ? main->pendingChangeLocation() : nullptr;
    if (!pending)
        return;
    _asked = true;
    sendNotification(AttendeeNotificationNames::FULL_WINDOW, false);
    const auto data = courseData();
    if (data && data->courseInitData() && main->locationPK() == pending->locationPK) {
        goToCourseHandleReturn(data->courseInitData());
        return;
    }
    if (data)
        data->setCourseInitData(nullptr);
    const auto service = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
        infra::InfraModelProxiesNames::LOCATION_PROXY);
    if (service)
        service->goToCourse(infra::handlerOf<flashproxy::location::GoToCourseHandlerInterface>(this),
                            pending->locationPK, pending->nodeId);
}

void CourseOverviewModuleMediator::setupPrivileged()
{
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

void CourseOverviewModuleMediator::goToCourseHandleReturn(const std::shared_ptr<CourseInitDataFDTO>& result)
{
    CourseOverviewModule* module = courseOverviewModule();
    CourseOverviewView* page = courseOverview();
    const auto data = courseData();
    if (!module || !page || !result || !data)
        return;
    const auto main = mainApplicationProxy();
    const auto pending = main ? main->pendingChangeLocation() : nullptr;
    const bool sameCourse = main && pending && main->locationPK() == pending->locationPK;
    data->setCourseInitData(result);
    const auto& init = data->courseInitData();
    const auto& meta = init->courseMetaData;
    if (main && meta)
        main->setIsLeavingCourseWarningNeeded(meta->enableShowNavigateAwayFromCourseMessage);
    page->isVisitorView = init->visitorView;
    showDetails(module, page, *init);
    showActivities(page, *init, data->activitiesTreeRoot());
    showLinksAndPictures(module, page, *init);
    applyCourseState(init->studentCourseState);

    const double requested = pending ? pending->activityId : qQNaN();
    if (requested == RequestedCourseStateConstants::ACTIVITIES || init->visitorView)
        switchTo(C::ACTIVITIES_STATE);
    else if (requested > RequestedCourseStateConstants::ACTIVITIES)
        handleNextActivity();
    page->detailsView()->updateViewAfterDataSet();
    showSocialFeed(page, *init);
    sendNotification(AttendeeNotificationNames::LOCATION_CHANGED);
    listen();
    _isStartDone = true;
    const auto state = courseStateRecord();
    if (state && state->studentCourseState == QLatin1String("STARTED") && !sameCourse && state->shouldSelectRole)
        sendNotification(Names::SHOW_ROLE_SELECTION);
}

// The summary, the title, the dates, the credits and the prerequisite.
void CourseOverviewModuleMediator::showDetails(CourseOverviewModule* module, CourseOverviewView* page,
                                               const CourseInitDataFDTO& init)
{
    const auto& meta = init.courseMetaData;
    CourseOverviewDetailsView* details = page->detailsView();
    // Server texts, shown through the sanitising rich-text view.
    QString summary;
    if (meta && meta->description && !meta->description->displayName.isEmpty())
        summary = meta->description->displayName + QStringLiteral("<br/><br/>");
    if (meta && meta->overview)
        summary += meta->overview->displayName;
    details->summaryText()->setHtml(summary);
    module->setTitle(meta && meta->name ? QStringLiteral("<p><span style=\"font-size:%1px\">%2</span></p>")
                                              .arg(CourseOverviewModuleStyle::standard().titleSize)
                                              .arg(meta->name->displayName.toHtmlEscaped())
                                        : QString());
    const auto detail = [](CourseOverviewTechnicalDetalisItem* item, const std::shared_ptr<flashproxy::DateFDTO>& date,
                           const QString& topic) {
        item->setVisible(bool(date));
        if (date) {
            const TechnicalDetailsDataObject row{topic, date->dateDisplayName};
            item->setData(&row);
        }
    };
    detail(details->releasedLabel(), meta ? meta->releaseDate : nullptr,
           caption("attendee.course.overview.release.date", "RELEASE DATE:"));
    detail(details->expiresLabel(), meta ? meta->expirationDateAndTime : nullptr,
           caption("attendee.course.overview.expires", "EXPIRES:"));
    const bool timed = meta && meta->estTimeToComplete > 0;
    details->timeToCompleteLabel()->setVisible(timed);
    if (timed) {
        const TechnicalDetailsDataObject row{
            caption("attendee.course.overview.time.to.complete", "TIME TO COMPLETE:"),
            caption("attendee.course.overview.hours", " {0} Hours")
                .replace(QStringLiteral("{0}"), QString::number(meta->estTimeToComplete, 'g', 15))};
        details->timeToCompleteLabel()->setData(&row);
    }
    const bool credits = meta && !meta->creditTypesList.isEmpty();
    details->creditsGroup()->setVisible(credits);
    if (credits) {
        const auto& types = meta->creditTypesList;
        const bool single = types.size() == 1 && types.first() && types.first()->creditPointsList.size() == 1;
        details->creditsData()->setText(single ? QString::number(types.first()->creditPointsList.first())
                                               : caption("attendee.course.overview.show.credit.list", "Show credit list"));
        details->setCreditsLink(!single);
    }
    _prerequisite = meta && !meta->prerequisites.isEmpty() ? meta->prerequisites.first() : nullptr;
    details->prerequisiteGroup()->setVisible(bool(_prerequisite));
    details->prerequisiteCourseName()->setText(_prerequisite && _prerequisite->name ? _prerequisite->name->displayName
                                                                                    : QString());
}

void CourseOverviewModuleMediator::showActivities(CourseOverviewView* page, const CourseInitDataFDTO& init,
                                                  const Node& root)
{
    CourseOverviewActivitiesView* activities = page->activitiesView();
    activities->setTree(root);
    // The expired look belongs to this course's state, not to the course
    // shown before: a course that follows an expired one finds its current
    // activity.
    const auto& first = init.studentCourseState;
    CourseActivityItemRenderer::isCourseExpired = first && first->studentCourseState == QLatin1String("EXPIRED");
    if (root)
        for (const Node& top : root->children)
            if (!activities->currentActivity)
                currentActivityRule(top, root);
}

// The social links, the course's picture and the location's background.
void CourseOverviewModuleMediator::showLinksAndPictures(CourseOverviewModule* module, CourseOverviewView* page,
                                                        const CourseInitDataFDTO& init)
{
    const auto& meta = init.courseMetaData;
    page->facebookBtn()->setVisible(meta && !meta->socialLinkFacebookUrl.isNull());
    page->googleBtn()->setVisible(meta && !meta->socialLinkGoogleUrl.isNull());
    page->linkedInBtn()->setVisible(meta && !meta->socialLinkLinkedinUrl.isNull());
    page->visitUsLabel()->setVisible(!page->facebookBtn()->isHidden() || !page->googleBtn()->isHidden()
                                     || !page->linkedInBtn()->isHidden());
    if (meta && !meta->courseImageUrl.isEmpty())
        page->image()->setSource(addStaticUrl(meta->courseImageUrl));
    const auto& location = init.locationDetails;
    if (location && location->locationDesign && location->locationDesign->background
        && !location->locationDesign->background->backgroundUrl.isEmpty())
        module->backgroundLoader()->setSource(updateDesignURL(location->locationDesign->background->backgroundUrl));
}

// The Twitter or Yammer button, when the location has a feed.
void CourseOverviewModuleMediator::showSocialFeed(CourseOverviewView* page, const CourseInitDataFDTO& init)
{
    const auto& location = init.locationDetails;
    ButtonAttendee* feed = page->yammerTwitterButton();
    feed->hide();
    if (location && location->socialFeedEnabled) {
        if (location->twitterRollInfo && location->twitterRollInfo->enabled) {
            feed->setLabel(caption("attendee.twitter.title", "Twitter"));
            feed->show();
            _isYammer = false;
        } else if (location->yammerRollInfo && location->yammerRollInfo->enabled) {
            feed->setLabel(caption("attendee.yammer.title", "Yammer"));
            feed->show();
            _isYammer = true;
        }
    }
}

void CourseOverviewModuleMediator::listen()
{
    CourseOverviewView* page = courseOverview();
    if (!page || _listening)
        return;
    _listening = true;
    const std::weak_ptr<void> owner = weak_from_this();
    page->addEventListener(C::BEGIN, owner, guarded([this](Event& e) { e.stopPropagation(); begin(); }));
    page->addEventListener(C::ENROLL, owner, guarded([this](Event& e) { e.stopPropagation(); enroll(); }));
    page->addEventListener(C::CONTINUE, owner, guarded([this](Event& e) { e.stopPropagation(); continueCourse(); }));
    page->addEventListener(C::GET_CERTIFICATE, owner, guarded([this](Event& e) { e.stopPropagation(); certificate(); }));
    page->addEventListener(C::YAMMER_TWITTER_CLICKED, owner, guarded([this](Event&) { socialFeed(); }));
    const auto open = [this](QString CourseMetaDataOf(const flashproxy::course::CourseMetaDataFDTO&)) {
        return guarded([this, CourseMetaDataOf](Event&) {
            const auto data = initData();
            if (data && data->courseMetaData)
                // Addresses the server enters open through the one gate.
                infra::NavigateToURL::call(CourseMetaDataOf(*data->courseMetaData));
        });
    };
    page->addEventListener(C::FACEBOOK_CLICKED, owner,
                           open([](const flashproxy::course::CourseMetaDataFDTO& m) { return m.socialLinkFacebookUrl; }));
    page->addEventListener(C::GOOGLE_CLICKED, owner,
                           open([](const flashproxy::course::CourseMetaDataFDTO& m) { return m.socialLinkGoogleUrl; }));
    page->addEventListener(C::LINKEDIN_CLICKED, owner,
                           open([](const flashproxy::course::CourseMetaDataFDTO& m) { return m.socialLinkLinkedinUrl; }));
    QObject::connect(page, &CourseOverviewView::pageStateChanged, page, guarded([this] {
                         if (CourseOverviewView* p = courseOverview(); p && p->pageState() == C::CERTIFICATE_STATE)
                             completionText();
                     }));
    QObject::connect(page->activitiesView(), &CourseOverviewActivitiesView::selectionChanged, page,
                     guarded([this] { activityTapped(); }));
    QObject::connect(page->detailsView(), &CourseOverviewDetailsView::prerequisiteClicked, page,
                     guarded([this] { prerequisiteLink(); }));
    QObject::connect(page->detailsView(), &CourseOverviewDetailsView::creditsLinkClicked, page, guarded([this] {
                         const auto data = initData();
                         if (data && data->courseMetaData)
                             sendNotification(AttendeeNotificationNames::SHOW_MULTI_CREDITS_POPUP,
                                              data->courseMetaData->creditTypesList);
                     }));
}

void CourseOverviewModuleMediator::applyCourseState(const State& state)
{
    CourseOverviewView* page = courseOverview();
    const auto data = initData();
    if (!page || !state || !data)
        return;
    const QString course = data->locationDetails ? data->locationDetails->localtionPK : QString();
    if (!state->coursePK.isEmpty() && state->coursePK != course)
        return;
    page->updateCertificateTabName(state->completionState == QLatin1String("NO_CREDIT_TYPES"));
    const QString previous = page->courseState();
    page->detailsView()->isEnrolled = state->enrolledToCourse;
    const QString now = state->studentCourseState.isEmpty() ? flashproxy::StudentCourseStateConstants::NOT_STARTED
                                                          : state->studentCourseState;
    page->setCourseState(now);
    CourseOverviewActivitiesView* activities = page->activitiesView();
    const Node root = activities->root();
    page->setIsCourseAvailable(now != QLatin1String("NOT_AVAILABLE") && now != QLatin1String("NOT_QUALIFIED") && root
                               && !root->children.isEmpty());
    CourseActivityItemRenderer::isCourseExpired = now == QLatin1String("EXPIRED");
    page->certificateView()->updateCourseState(state);
    for (const auto& entry : state->studentActivitiesStatesList) {
        if (!entry)
            continue;
        Node node;
        Node parent;
        if (findNode(root, entry->activityId, node, parent)) {
            activities->refreshRow(node);
            currentActivityRule(node, parent);
        }
    }
    if (!previous.isEmpty() && !state->studentCourseState.isEmpty()) {
        if (_isFirst)
            _isFirst = false;
        else if (now != previous && now == QLatin1String("STARTED"))
            switchTo(C::ACTIVITIES_STATE);
        else if (now != previous && now == QLatin1String("PASS"))
            switchTo(C::CERTIFICATE_STATE);
    }
    if (CourseActivityItemRenderer::isCourseExpired)
        activities->refreshAll();
    if (const auto proxy = courseData()) {
        page->detailsView()->footerView()->setProgress(proxy->numOfCompleteActivities(), proxy->numOfActivities());
        activities->footerView()->setProgress(proxy->numOfCompleteActivities(), proxy->numOfActivities());
    }
    updateLiveMark();
}

void CourseOverviewModuleMediator::switchTo(const QString& state)
{
    CourseOverviewView* page = courseOverview();
    if (!page)
        return;
    const auto& sections = page->sectionsList();
    for (int i = 0; i < sections.size(); ++i) {
        if (sections[i].state != state)
            continue;
        if (page->selectedIndex() != i) {
            page->setSelectedIndex(i);
            page->sectionsListChangeHandler();
        }
        break;
    }
    if (state == C::CERTIFICATE_STATE && !_isStartDone)
        completionText();
}

void CourseOverviewModuleMediator::currentActivityRule(const Node& node, const Node& parent)
{
    CourseOverviewView* page = courseOverview();
    if (!page || !node || CourseActivityItemRenderer::isCourseExpired)
        return;
    const QString state = stateOf(node);
    if (state != QLatin1String("NOT_STARTED") && state != QLatin1String("STARTED"))
        return;
    CourseOverviewActivitiesView* activities = page->activitiesView();
    if (!node->children.isEmpty()) {
        for (const Node& child : node->children)
            currentActivityRule(child, node);
    } else {
        activities->currentActivity = node;
        activities->currentActivityParent = parent;
    }
    if (page->pageState() == C::ACTIVITIES_STATE)
        activities->ensureCurrentActivityIsVisible();
}

bool CourseOverviewModuleMediator::dfsIsLive(const Node& node)
{
    if (!node)
        return false;
    if (node->type == QLatin1String("WEBCAST") && node->webcastActivityIndication
        && node->webcastActivityIndication->webcastActivityIndicationType == QLatin1String("LIVE"))
        return true;
    for (const Node& child : node->children)
        if (dfsIsLive(child))
            return true;
    return false;
}

void CourseOverviewModuleMediator::updateLiveMark()
{
    CourseOverviewView* page = courseOverview();
    const auto data = courseData();
    if (!page)
        return;
    page->isNowLive = data && dfsIsLive(data->activitiesTreeRoot());
    page->updateSections();
}

std::shared_ptr<flashproxy::course::CourseMetaDataFDTO> CourseOverviewModuleMediator::metaDataOnceReady()
{
    const auto data = initData();
    const auto& meta = data ? data->courseMetaData : nullptr;
    if (!meta)
        return nullptr;
    for (const auto& prerequisite : meta->prerequisites)
        if (prerequisite && !isPassed(prerequisite->state)) {
            sendNotification(Names::SHOW_PREREQUISITES, meta->prerequisites);
            return nullptr;
        }
    return meta;
}

void CourseOverviewModuleMediator::begin()
{
    const auto meta = metaDataOnceReady();
    if (!meta)
        return;
    if (meta->preliminaries)
        sendNotification(Names::SHOW_PRELIMINARIES, meta->preliminaries->displayName);
    else
        sendNotification(Names::START_COURSE);
}

void CourseOverviewModuleMediator::enroll()
{
    if (!metaDataOnceReady())
        return;
    sendNotification(Names::SHOW_ENROLLED);
}

void CourseOverviewModuleMediator::prerequisiteLink()
{
    if (!_prerequisite)
        return;
    if (_prerequisite->sameVenue)
        sendNotification(AttendeeNotificationNames::CHANGE_LOCATION,
                         std::make_shared<infra::ChangeLocationPayload>(
                             _prerequisite->coursePK, flashproxy::LocationTypeConstants::COURSE, _prerequisite->nodeId));
    else
        sendNotification(AttendeeNotificationNames::SHOW_COURSE_NOT_IN_VENUE_ALERT);
}

void CourseOverviewModuleMediator::socialFeed()
{
    const auto data = initData();
    const auto& location = data ? data->locationDetails : nullptr;
    if (!location || !location->socialFeedEnabled)
        return;
    if (_isYammer && location->yammerRollInfo)
        sendNotification(yammer::YammerNotificationNames::SHOW_YAMMER_POPUP,
                         std::make_shared<yammer::CreateYammerPayload>(nullptr, *location->yammerRollInfo));
    else if (!_isYammer && location->twitterRollInfo)
        sendNotification(common::twitter::TwitterNotificationNames::SHOW_TWITTER_POPUP,
                         location->twitterRollInfo->hashtag);
}

void CourseOverviewModuleMediator::completionText()
{
    CourseOverviewView* page = courseOverview();
    const auto data = initData();
    if (!page)
        return;
    const auto& meta = data ? data->courseMetaData : nullptr;
    page->certificateView()->setCompletionText(meta && meta->completionText ? meta->completionText->displayName : QString());
}

void CourseOverviewModuleMediator::activityTapped()
{
    CourseOverviewView* page = courseOverview();
    if (!page || _selectedActivity)
        return;
    const Node node = page->activitiesView()->selectedItem();
    const auto service = facade()->retrieveProxyAs<Student>(flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY);
    if (!node || !service) {
        page->activitiesView()->clearSelection();
        return;
    }
    _selectedActivity = node;
    service->getActivityFutureDate(
        std::make_shared<FutureDateCall>(std::static_pointer_cast<CourseOverviewModuleMediator>(shared_from_this()), node),
        node->activityId);
}

void CourseOverviewModuleMediator::futureDateAnswered(const Node& node, const std::shared_ptr<flashproxy::DateFDTO>& date,
                                                      bool answered)
{
    if (answered && node) {
        if (!date)
            launch(node->type, node->activityId, node->locationPK);
        else
            sendNotification(Names::SHOW_AVAILABLE_FROM_POPUP, date);
    }
    if (CourseOverviewView* page = courseOverview()) {
        page->activitiesView()->clearSelection();
        page->activitiesView()->refreshRow(node);
    }
    if (_selectedActivity == node)
        _selectedActivity.reset();
}

void CourseOverviewModuleMediator::launch(const QString& type, double activityId, const QString& locationPK)
{
    const auto f = facade();
    const auto service = f->retrieveProxyAs<Student>(flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY);
    if (!service)
        return;
    const auto cached = [&](std::function<void()> call) { infra::callCachingGetFile(*f, std::move(call)); };
    if (type == QLatin1String("DOCUMENT")) {
        const auto handler = infra::handlerOf<flashproxy::student::GotoDocumentActivityHandlerInterface>(this);
        cached([service, handler, activityId] { service->gotoDocumentActivity(handler, activityId); });
    } else if (type == QLatin1String("PAGE")) {
        const auto handler = infra::handlerOf<flashproxy::student::GotoPageActivityHandlerInterface>(this);
        cached([service, handler, activityId] { service->gotoPageActivity(handler, activityId); });
    } else if (type == QLatin1String("WEBCAST")) {
        const auto main = mainApplicationProxy();
        if (!main)
            return;
        auto payload = std::make_shared<infra::ChangeLocationPayload>(main->locationPK(), main->locationType(),
                                                                      main->nodeId());
        payload->activityId = activityId;
        payload->subLocationPK = locationPK;
        sendNotification(AttendeeNotificationNames::CHANGE_LOCATION, payload);
    } else if (type == QLatin1String("VIDEO")) {
        service->gotoVideoActivity(infra::handlerOf<flashproxy::student::GotoVideoActivityHandlerInterface>(this),
                                   activityId);
    } else if (type == QLatin1String("TEST") || type == QLatin1String("SURVEY")) {
        sendNotification(quizSurvey::QuizSurveyNotificationNames::SHOW_QUIZ_SURVEY_POPUP,
                         quizSurvey::ShowQuizSurveyPayload(type == QLatin1String("TEST"), activityId));
    }
}

void CourseOverviewModuleMediator::recordProgress(double activityId)
{
    if (const auto service = facade()->retrieveProxyAs<Student>(flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY))
        service->updateActivityProgress(
            infra::handlerOf<flashproxy::student::UpdateActivityProgressHandlerInterface>(this), activityId, 100);
}

void CourseOverviewModuleMediator::gotoDocumentActivityHandleReturn(
    const std::shared_ptr<flashproxy::course::AssetActivityFDTO>& result)
{
    if (!result)
        return;
    const auto& file = result->fileDTO;
    if (file && file->videoDTO) {
        result->videoDTO = file->videoDTO;
        gotoVideoActivityHandleReturn(result);
        return;
    }
    // Only a document that is shown counts as done.
    if (!file || !file->fileLink || file->fileLink->fullUrl.isEmpty())
        return;
    sendNotification(files::FilesNotificationNames::VIEW_FILE, file->fileLink);
    recordProgress(result->activityId);
}

void CourseOverviewModuleMediator::gotoPageActivityHandleReturn(
    const std::shared_ptr<flashproxy::course::PageActivityFDTO>& result)
{
    if (!result)
        return;
    if (result->link && !result->link->fullUrl.isEmpty()) {
        const QString& full = result->link->fullUrl;
        const QString address = full.startsWith(QLatin1String("mailto"), Qt::CaseInsensitive) ? full : addDynamicUrl(full);
        if (address.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
            // The web view's open-in-browser asks again for this page alone.
            if (const auto cache = facade()->retrieveProxyAs<infra::CachedGetFileMethodProxyI>(
                    infra::InfraModelProxiesNames::CACHED_GET_FILE_PROXY))
                cache->setLastMethodPage(address);
            sendNotification(common::mobileStageWebView::MobileStageWebviewNotificationNames::SHOW_WEB_VIEW, address);
        } else
            sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, address);
    }
    recordProgress(result->activityId);
}

void CourseOverviewModuleMediator::gotoVideoActivityHandleReturn(
    const std::shared_ptr<flashproxy::course::AssetActivityFDTO>& result)
{
    if (!result)
        return;
    recordProgress(result->activityId);
    auto payload = std::make_shared<ShowVideoItemNotificationPayload>();
    payload->video = result->videoDTO;
    payload->parentContainer = courseOverview();
    payload->activity = result;
    sendNotification(AttendeeNotificationNames::SHOW_VIDEO_ITEM, payload);
}

void CourseOverviewModuleMediator::gotoDocumentActivityHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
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

void CourseOverviewModuleMediator::handleNextActivity()
{
    const auto data = courseData();
    const auto next = data ? data->getStoredNextActivity() : nullptr;
    if (next) {
        switchTo(C::ACTIVITIES_STATE);
        launch(next->activityTYpe, next->activityID, next->locationPK);
        return;
    }
    const auto state = courseStateRecord();
    if (state && state->studentCourseState == QLatin1String("PASS"))
        switchTo(C::CERTIFICATE_STATE);
}

void CourseOverviewModuleMediator::continueCourse()
{
    switchTo(C::ACTIVITIES_STATE);
    const auto state = courseStateRecord();
    if (const auto& next = state ? state->nextActivitySummaryDTO : nullptr)
        launch(next->type, next->activityId, next->locationPK);
}

void CourseOverviewModuleMediator::certificate()
{
    const auto state = courseStateRecord();
    const auto data = initData();
    if (!state || !data)
        return;
    if (state->shouldSelectRole) {
        sendNotification(Names::SHOW_ROLE_SELECTION);
        return;
    }
    const auto service = facade()->retrieveProxyAs<Student>(flashproxy::ServiceProxiesNames::STUDENT_SERVICE_PROXY);
    const QString& completion = state->completionState;
    if (completion == QLatin1String("VIEW_CERTIFICATE")) {
        const auto& meta = data->courseMetaData;
        if (!service || !meta)
            return;
        if (meta->showCertificateUrl) {
            service->getCertificateUrl(infra::handlerOf<flashproxy::student::GetCertificateUrlHandlerInterface>(this));
        } else if ((state->selectedCreditType && state->selectedCreditType->useCertificateTemplateForm)
                   || !state->studentCertificatePdfUrl.isNull()) {
            service->generateCertification(
                infra::handlerOf<flashproxy::student::GenerateCertificationHandlerInterface>(this),
                meta->creditType ? meta->creditType->displayName : QString(), meta->credits);
            if (CourseOverviewView* page = courseOverview())
                page->certificateView()->showCertificateGeneration(true);
        }
    } else if (completion == QLatin1String("CLAIM_CREDITS")
               || completion == QLatin1String("CLAIM_CREDITS_AND_VIEW_CERTIFICATE")) {
        sendNotification(Names::SHOW_CLAIM_CREDITS);
    }
}

void CourseOverviewModuleMediator::getCertificateUrlHandleReturn(const QString& result)
{
    sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, result);
}

void CourseOverviewModuleMediator::getCertificateUrlHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    exceptionAlert(exception);
}

void CourseOverviewModuleMediator::generateCertificationHandleReturn(const QString& result)
{
    certificateGenerated(result);
}

void CourseOverviewModuleMediator::generateCertificationHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& exception)
{
    exceptionAlert(exception);
    // No certificate comes after a refusal: the button is offered again.
    if (CourseOverviewView* page = courseOverview())
        page->certificateView()->showCertificateGeneration(false);
}

void CourseOverviewModuleMediator::certificateGenerated(const QString& address)
{
    if (address.isEmpty())
        return;
    if (CourseOverviewView* page = courseOverview())
        page->certificateView()->showCertificateGeneration(false);
    sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, addStaticUrl(address));
}

void CourseOverviewModuleMediator::exceptionAlert(const std::shared_ptr<flashproxy::ApplicationException>& exception)
{
    sendNotification(Names::SHOW_EXCEPTION_ALERT, exception ? exception->displayMessage : QString());
}

} // namespace vx::attendee::courseOverview
