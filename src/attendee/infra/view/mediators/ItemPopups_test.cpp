// The job popup and the video popup on the popup framework, with their
// services recorded: buttons, applications and the missing-CV question, the
// video popup's course footer and its close sequence on every way out.
#include "attendee/briefcase/BriefcaseNotificationNames.h"
#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "attendee/infra/view/components/JobDisplay.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/components/VideoItemDisplay.h"
#include "attendee/infra/view/mediators/JobDisplayMediator.h"
#include "attendee/infra/view/mediators/VideoItemDisplayMediator.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/infra/view/windows/BaseConfirmationWindowMediator.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/runtime/DeviceKeys.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextView.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/job/impl/JobServiceProxy.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/video/pub/VideoRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedDevice.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

using flashproxy::job::JobFDTO;
using infra::InfraControlNotificationNames;
using platform::runtime::Orientation;
using platform::runtime::OrientationWatch;
using platform::ui::Button;

// The location the tests play in. It is the key of each popup and the holder of each job, and
// mediators are found under their name with this text appended.
const QString BOOTH = QStringLiteral("BOOTH(1,6,601)");

// Stands in for the job service: it writes each call down as text and answers nothing. A test
// plays the server by calling the kept applicant handler itself.
class RecordingJobs : public flashproxy::job::JobServiceProxy {
public:
    // Ticking the first and third qualification is recorded as "apply 6101 [611,613]
    // BOOTH(1,6,601)"; no ticks leave "[]". Each call replaces the kept handler, so applicant
    // belongs to the latest application.
    void leaveApplication(const std::shared_ptr<flashproxy::job::LeaveApplicationHandlerInterface>& handler, double id,
                          const QList<double>& qualificationIds, const QString& holderPK) override
    {
        QStringList ids;
        for (const double q : qualificationIds)
            ids << QString::number(q);
        // Chained arg() calls fill the lowest marker left, so the inserted texts must not contain
        // markers of their own.
        calls << QStringLiteral("apply %1 [%2] %3").arg(id).arg(ids.join(',')).arg(holderPK);
        applicant = handler;
    }
    // The handler is dropped, so a test can see this call but not answer it.
    void sendJobToBriefcase(const std::shared_ptr<flashproxy::job::SendJobToBriefcaseHandlerInterface>&, double id,
                            const QString& holderPK) override
    {
        calls << QStringLiteral("briefcase %1 %2").arg(id).arg(holderPK);
    }
    QStringList calls;
    std::shared_ptr<flashproxy::job::LeaveApplicationHandlerInterface> applicant;
};

// Only the display name is filled in; the other fields keep their defaults.
std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& shown)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = shown;
    return t;
}

// Builds a job with up to three named qualifications, whose ids count up from 611. The tests
// compare these ids and the job's 6101 literally in the recorded calls, so they have to change
// together.
std::shared_ptr<JobFDTO> job(int qualifications, bool inBriefcase = false)
{
    auto j = std::make_shared<JobFDTO>();
    j->id = 6101;
    j->holderPK = BOOTH;
    j->inBriefcase = inBriefcase;
    j->title = text(QStringLiteral("Security Analyst"));
    j->description = text(QStringLiteral("<p>Join our <b>response team</b>: watch the alerts and chase the "
                                         "incidents.</p><p>Full time, hybrid.</p>"));
    const QStringList names{QStringLiteral("Three years in a security team"), QStringLiteral("Incident handling"),
                            QStringLiteral("Scripting")};
    for (int i = 0; i < qualifications; ++i) {
        auto q = std::make_shared<flashproxy::job::QualificationFDTO>();
        q->id = 611 + i;
        // Past the third name value() returns an empty string instead of failing, so a larger
        // count gives nameless qualifications.
        q->name = text(names.value(i));
        j->qualifications << q;
    }
    return j;
}

// Starts each test on a desktop device with a registered attendee who is no guest, the recording
// job service in place and observers that write the notifications of interest into heard. The open
// helpers go through the same OPEN_POPUP notification for both popups and return the mediator
// found afterwards.
class ItemPopups : public infra::test::PopupFixture {
protected:
    // As a member it is constructed before the constructor's body runs, and so before setIsPhone()
    // changes the device.
    vx::test::ScopedDevice device; // put back when the test ends
    ItemPopups()
    {
        platform::runtime::RunningDevice::setIsPhone(false);
        // The watch is one shared instance that outlives a test, so it is reset here and again in
        // the destructor.
        OrientationWatch::instance().reset();
        registerSession(QStringLiteral("Attendee"), false);
        main = std::make_shared<AttendeeMainApplicationProxy>();
        main->setLocationPK(BOOTH);
        facade->registerProxy(main);
        // Plays the server's answer to the start-up request, with a record left at its defaults.
        std::shared_ptr<flashproxy::exhibition::InitializeTrovHandlerInterface> handler = main;
        handler->initializeTrovHandleReturn(std::make_shared<flashproxy::exhibition::TrovInitDataFDTO>());
        facade->registerProxy(jobs);
        // Each name heard as its short name, then its address or number.
        const auto shortName = [](const QString& name) { return name.left(name.indexOf(QLatin1String("_com."))); };
        // shortName cuts at "_com."; a name without it stays whole, because left() returns the
        // entire string for the -1 that indexOf() gives.
        facade->registerObserver(briefcase::BriefcaseNotificationNames::ADD_JOB_TO_BRIEFCASE, this,
                                 [this, shortName](const std::shared_ptr<JobFDTO>&) {
                                     heard << shortName(briefcase::BriefcaseNotificationNames::ADD_JOB_TO_BRIEFCASE);
                                 });
        facade->registerObserver(InfraControlNotificationNames::OPEN_BROWSER_LINK, this,
                                 [this, shortName](const QString& address) {
                                     heard << shortName(InfraControlNotificationNames::OPEN_BROWSER_LINK) + QLatin1Char(' ')
                                                  + address;
                                 });
        facade->registerObserver(infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, this,
                                 [this, shortName](const std::shared_ptr<flashproxy::OperationNotAuthorizedException>&) {
                                     heard << shortName(infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR);
                                 });
        // The activity's number is appended in the same way: activity 77 is heard as
        // "go_to_next_activity 77".
        facade->registerObserver(courseOverview::CourseOverviewNotificationNames::GO_TO_NEXT_ACTIVITY, this,
                                 [this, shortName](double activity) {
                                     heard << shortName(courseOverview::CourseOverviewNotificationNames::GO_TO_NEXT_ACTIVITY)
                                                  + QLatin1Char(' ') + QString::number(activity);
                                 });
        // The short name is worked out in the capture and stored in the lambda, so the observer
        // does not depend on the loop variable after the loop has ended.
        for (const auto* shadow : {&AttendeeNotificationNames::SHOW_BACKGROUND_SHADOW,
                                   &AttendeeNotificationNames::HIDE_BACKGROUND_SHADOW})
            facade->registerObserver(*shadow, this, [this, name = shortName(*shadow)] { heard << name; });
        facade->registerObserver(AttendeeNotificationNames::MUTE_BACKGROUND_VIDEO, this, [this](bool mute) {
            heard << (mute ? QStringLiteral("mute_background_video true") : QStringLiteral("mute_background_video false"));
        });
    }
    ~ItemPopups() override
    {
        OrientationWatch::instance().reset();
    }

    // The briefcase flag says whether the list the job comes from offers the briefcase; whether
    // the job is already in there is a field of the job. The result is null if no popup came up,
    // which the tests assert before using it.
    std::shared_ptr<JobDisplayMediator> openJob(const std::shared_ptr<JobFDTO>& item, bool briefcase = true)
    {
        auto payload = std::make_shared<infra::PopupNotificationPayload>();
        payload->pk = infra::EntityPK(BOOTH);
        // The class tells what to create and the name what to call it. jobPopup() has to build its
        // lookup from the same name and the same location key.
        payload->mediatorClass = infra::MediatorClass::of<JobDisplayMediator>();
        payload->mediatorClassName = AttendeeMediatorNames::JOB_DISPLAY_MEDIATOR;
        payload->title = item->title->displayName;
        payload->data = std::make_shared<ShowJobViewNotificationPayload>(ShowJobViewNotificationPayload{item, briefcase, {}});
        send(InfraControlNotificationNames::OPEN_POPUP, payload);
        frames();
        return jobPopup();
    }
    // Null when the popup is not open, which is how the tests recognise a closed one.
    std::shared_ptr<JobDisplayMediator> jobPopup()
    {
        return mediator<JobDisplayMediator>(AttendeeMediatorNames::JOB_DISPLAY_MEDIATOR + BOOTH);
    }
    // With an activity the video belongs to a course and the popup shows its footer; without one
    // the activity stays null and the footer is hidden.
    std::shared_ptr<VideoItemDisplayMediator> openVideo(bool activity)
    {
        auto item = std::make_shared<ShowVideoItemNotificationPayload>();
        item->video = std::make_shared<flashproxy::video::VideoFDTO>();
        item->video->id = 6201;
        // Selects the internal player, on whose release of the landscape lock the phone test
        // relies.
        item->video->videoType = QStringLiteral("INTERNAL");
        item->video->title = text(QStringLiteral("Inside the response team"));
        // A loopback address, so no outside server is asked for the video.
        item->videoUrl = QStringLiteral("http://127.0.0.1:1/static/webcasts/ondemand.mp4");
        if (activity) {
            item->activity = std::make_shared<flashproxy::course::AssetActivityFDTO>();
            item->activity->activityId = 77;
            item->activity->name = text(QStringLiteral("Watch: the first hour"));
        }
        auto payload = std::make_shared<infra::PopupNotificationPayload>();
        payload->pk = infra::EntityPK(BOOTH);
        payload->mediatorClass = infra::MediatorClass::of<VideoItemDisplayMediator>();
        payload->mediatorClassName = AttendeeMediatorNames::VIDEO_ITEM_DISPLAY_MEDIATOR;
        payload->title = item->video->title->displayName;
        payload->isDraggable = false;
        payload->data = item;
        send(InfraControlNotificationNames::OPEN_POPUP, payload);
        frames();
        return videoPopup();
    }
    std::shared_ptr<VideoItemDisplayMediator> videoPopup()
    {
        return mediator<VideoItemDisplayMediator>(AttendeeMediatorNames::VIDEO_ITEM_DISPLAY_MEDIATOR + BOOTH);
    }
    // Lists the labels in the window's own order, which the tests compare too. Widgets that are
    // not a Button are passed over.
    static QStringList labels(infra::TitleWindowAttendee* window)
    {
        QStringList out;
        for (QWidget* b : window->buttons())
            if (auto* button = qobject_cast<Button*>(b))
                out << button->label();
        return out;
    }
    // Looks a button up by its object name, for example "applyBtn". The tests click the result
    // without a null check, so the ids they pass must match those of the popups.
    static Button* button(infra::TitleWindowAttendee* window, const QString& id)
    {
        for (QWidget* b : window->buttons())
            if (b->objectName() == id)
                return qobject_cast<Button*>(b);
        return nullptr;
    }
    // Finds a window by what it contains, because the job popup and the question about the CV can
    // be open together.
    infra::TitleWindowAttendee* windowOf(QWidget* view)
    {
        for (infra::TitleWindowAttendee* window : windows())
            if (window->isAncestorOf(view))
                return window;
        return nullptr;
    }
    // The question is registered under the location key as well, not under a key of its own.
    std::shared_ptr<infra::BaseConfirmationWindowMediator> confirmation()
    {
        return mediator<infra::BaseConfirmationWindowMediator>(infra::CommonInfraMediatorNames::CONFIRMATION_WINDOW
                                                              + BOOTH);
    }

    // The test keeps pointers to the same objects the facade holds, so it can read what they
    // recorded.
    std::shared_ptr<AttendeeMainApplicationProxy> main;
    // Created by its initializer before the constructor's body runs, which registers it.
    std::shared_ptr<RecordingJobs> jobs = std::make_shared<RecordingJobs>();
    // Notifications in the order they arrived. Opening a video popup adds some as well, so tests
    // clear the list before the step they want to compare.
    QStringList heard;
};

// Add to Briefcase shows only for a job outside the briefcase in a list that
// offers it; Apply always. A job without qualifications gives the
// description the whole width.
TEST_F(ItemPopups, JobButtonsAndLayout)
{
    struct Case {
        const char* what;
        bool inBriefcase;
        bool briefcaseEnabled;
        int qualifications;
        QStringList buttons;
    } cases[] = {
        {"a new job", false, true, 3, {QStringLiteral("Add to Briefcase"), QStringLiteral("Apply")}},
        {"in the briefcase", true, true, 0, {QStringLiteral("Apply")}},
        {"a list without the briefcase", false, false, 1, {QStringLiteral("Apply")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto popup = openJob(job(c.qualifications, c.inBriefcase), c.briefcaseEnabled);
        ASSERT_TRUE(popup);
        JobDisplay* view = popup->jobDisplay();
        infra::TitleWindowAttendee* window = windowOf(view);
        ASSERT_TRUE(window);
        EXPECT_EQ(labels(window), c.buttons);
        EXPECT_EQ(view->qualificationRows().size(), c.qualifications);
        // isVisibleTo() asks whether the group would show if the view did, so the answer does not
        // depend on the window being on screen.
        EXPECT_EQ(view->qualificationsGroup()->isVisibleTo(view), c.qualifications > 0);
        EXPECT_EQ(view->qualificationsSeparator()->isVisibleTo(view), c.qualifications > 0);
        EXPECT_TRUE(vx::test::showsText(view, QStringLiteral("Full time, hybrid.")));
        // More than three quarters of the view's width stands for the whole: in a view 800 wide
        // the description must be wider than 600, which leaves room for margins.
        if (c.qualifications == 0) {
            EXPECT_GT(view->descriptionScroller()->width(), view->width() * 3 / 4);
        }
        // The next case opens its popup under the same name and key, so this one must be gone
        // first.
        popup->closePopupHandler();
        frames();
        EXPECT_FALSE(jobPopup());
    }
}

// Apply sends the ticked qualifications in the job's order (none ticked: an
// empty list) and closes on the answer; the ticks stay in the job's records.
// Add to Briefcase hands the job on and closes.
TEST_F(ItemPopups, ApplyingAndTheBriefcase)
{
    const auto item = job(3);
    auto popup = openJob(item);
    ASSERT_TRUE(popup);
    infra::TitleWindowAttendee* window = windowOf(popup->jobDisplay());
    const auto rows = popup->jobDisplay()->qualificationRows();
    ASSERT_EQ(rows.size(), 3);
    // Ticked in reverse on purpose: the call below must still list 611 before 613, which shows
    // that the job's order counts and not the order of the clicks.
    rows[2]->flagCheckBox()->click();
    rows[0]->flagCheckBox()->click();
    // Taken before applying, while the popup is still open and the ticks are visible.
    renderToGallery(window, QStringLiteral("job_popup"));
    EXPECT_TRUE(vx::test::showsText(window, QStringLiteral("Incident handling")));
    button(window, QStringLiteral("applyBtn"))->click();
    EXPECT_EQ(jobs->calls, QStringList{QStringLiteral("apply 6101 [611,613] BOOTH(1,6,601)")});
    // The ticks are read from the job's own records, which the reopened popup below starts from.
    EXPECT_TRUE(item->qualifications[0]->selected && !item->qualifications[1]->selected
                && item->qualifications[2]->selected);
    // Applying alone leaves the popup waiting; it is the answer given through this handler that
    // closes it.
    ASSERT_TRUE(jobs->applicant);
    jobs->applicant->leaveApplicationHandleReturn(item);
    frames();
    EXPECT_FALSE(jobPopup());

    // Opened again: the earlier ticks show and go with the next application.
    jobs->calls.clear();
    popup = openJob(item);
    // The earlier window went with its popup, so the new one has to be looked up again.
    window = windowOf(popup->jobDisplay());
    EXPECT_TRUE(popup->jobDisplay()->qualificationRows()[2]->flagCheckBox()->isSelected());
    // Unlike Apply, this closes without an answer from the service.
    button(window, QStringLiteral("addToBriefcaseBtn"))->click();
    frames();
    EXPECT_TRUE(heard.contains(QStringLiteral("addJobToBriefcase")));
    EXPECT_FALSE(jobPopup());

    const auto bare = job(0);
    popup = openJob(bare);
    button(windowOf(popup->jobDisplay()), QStringLiteral("applyBtn"))->click();
    // The calls were last cleared before the briefcase click, so this exact comparison also shows
    // that the popup sent no briefcase call itself; it only raised the notification.
    EXPECT_EQ(jobs->calls, QStringList{QStringLiteral("apply 6101 [] BOOTH(1,6,601)")});
}

// A guest's taps on either button only bring the refusal; nothing is sent.
TEST_F(ItemPopups, GuestsAreRefused)
{
    // Registers the session anew as a guest's, in place of the fixture's, before the popup opens.
    registerSession(QStringLiteral("Attendee"), true);
    const auto popup = openJob(job(1));
    ASSERT_TRUE(popup);
    infra::TitleWindowAttendee* window = windowOf(popup->jobDisplay());
    button(window, QStringLiteral("applyBtn"))->click();
    button(window, QStringLiteral("addToBriefcaseBtn"))->click();
    EXPECT_TRUE(jobs->calls.isEmpty());
    // One refusal for each of the two taps. The popup stays open, so the second button can still
    // be clicked after the first.
    EXPECT_EQ(heard.count(QStringLiteral("not_authorized_error")), 2) << qPrintable(heard.join(' '));
    EXPECT_TRUE(jobPopup());
}

// Without a CV the server's message asks whether to create one: Create CV
// opens the CV page, its address completed on the dynamic content base
// address; Cancel only closes. The job popup stays open either way.
TEST_F(ItemPopups, MissingCvAsksToCreateOne)
{
    // A relative address joins the base with a single slash whether or not it starts with one; a
    // complete address is passed on unchanged.
    struct Case {
        const char* uploadCVUrl;
        const char* opened;
    } cases[] = {
        {"static/cv/create.html", "https://dyn.example/static/cv/create.html"},
        {"/cv/create.html", "https://dyn.example/cv/create.html"},
        {"https://cv.example/new", "https://cv.example/new"},
    };
    const auto item = job(2);
    // One popup serves all the cases, which works only because neither the refusal nor the
    // question closes it.
    const auto popup = openJob(item);
    ASSERT_TRUE(popup);
    bool pictured = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uploadCVUrl);
        // The comparison further down is exact, so what the previous case left has to go.
        heard.clear();
        button(windowOf(popup->jobDisplay()), QStringLiteral("applyBtn"))->click();
        auto refusal = std::make_shared<flashproxy::CVNotUploadedException>();
        refusal->displayMessage = QStringLiteral("To apply for this job, please create your CV first.");
        refusal->uploadCVUrl = QString::fromLatin1(c.uploadCVUrl);
        // Each click on Apply has stored a new handler, and the refusal goes to that one.
        jobs->applicant->leaveApplicationHandleCVNotUploadedException(refusal);
        frames();
        const auto question = confirmation();
        ASSERT_TRUE(question);
        infra::TitleWindowAttendee* window = windowOf(question->baseConfirmationWindow());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->title(), QStringLiteral("Missing CV"));
        EXPECT_TRUE(vx::test::showsText(window, refusal->displayMessage));
        EXPECT_EQ(labels(window), (QStringList{QStringLiteral("Create CV"), QStringLiteral("Cancel")}));
        // The question looks the same in each case, so a single picture is enough.
        if (!pictured) {
            renderToGallery(window, QStringLiteral("job_missing_cv"));
            pictured = true;
        }
        button(window, QStringLiteral("confirmBtn"))->click();
        frames();
        EXPECT_FALSE(confirmation());
        // The whole list is compared: opening the page must be the only notification of interest
        // that the answer causes.
        EXPECT_EQ(heard, QStringList{QStringLiteral("OPEN_BROWSER_LINK ") + QString::fromLatin1(c.opened)});
        EXPECT_TRUE(jobPopup());
    }
    heard.clear();
    button(windowOf(popup->jobDisplay()), QStringLiteral("applyBtn"))->click();
    // An exception with its defaults, without message or address, is enough here, because Cancel
    // has no use for the address.
    jobs->applicant->leaveApplicationHandleCVNotUploadedException(std::make_shared<flashproxy::CVNotUploadedException>());
    frames();
    ASSERT_TRUE(confirmation());
    button(windowOf(confirmation()->baseConfirmationWindow()), QStringLiteral("denyBtn"))->click();
    frames();
    EXPECT_FALSE(confirmation());
    EXPECT_TRUE(heard.isEmpty()) << qPrintable(heard.join(' '));
    EXPECT_TRUE(jobPopup());
}

// A course activity's video shows the footer and grows by it; Next activity
// names the activity to the course page and closes like the close button.
TEST_F(ItemPopups, CourseVideoFooter)
{
    // The plain video comes first and gives the height the course video is measured against.
    auto plain = openVideo(false);
    ASSERT_TRUE(plain);
    VideoItemDisplay* view = plain->videoItemDisplay();
    EXPECT_FALSE(view->activityFooter()->isVisibleTo(view));
    const int plainHeight = view->sizeHint().height();
    renderToGallery(windowOf(view), QStringLiteral("video_popup_frame"));
    // Both videos use the same name and key, so the first popup has to close before the second
    // opens. Clearing heard afterwards leaves just the second one's opening to compare.
    plain->closePopupHandler();
    frames();
    heard.clear();

    const auto course = openVideo(true);
    ASSERT_TRUE(course);
    view = course->videoItemDisplay();
    EXPECT_TRUE(view->activityFooter()->isVisibleTo(view));
    // The footer adds its own height and one more gap of the body's spacing, since it is a further
    // row in the body.
    EXPECT_EQ(view->sizeHint().height(), plainHeight + VideoItemDisplayStyle::standard().footerHeight
                                             + VideoItemDisplayStyle::standard().body.spacing);
    // Order counts in this comparison: the shadow is shown first, then the background video is
    // muted.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("show_background_shadow"), QStringLiteral("mute_background_video true")}));
    heard.clear();
    view->nextActivityButton()->click();
    frames();
    // The activity is named before the closing sequence starts, and closing undoes the two opening
    // steps in reverse order.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("go_to_next_activity 77"), QStringLiteral("mute_background_video false"),
                                  QStringLiteral("hide_background_shadow")}));
    EXPECT_FALSE(videoPopup());
}

// On a phone the popup turns the screen to landscape and marks the video
// item as playing; every way of closing runs the one sequence: unmuted, no
// shadow, the mark cleared (the phone webcast would otherwise keep its video
// area for ever) and the screen back to portrait, released.
TEST_F(ItemPopups, EveryCloseUndoesThePhoneState)
{
    // Has to follow the fixture's constructor, which sets a desktop, and come before the first
    // popup opens.
    platform::runtime::RunningDevice::setIsPhone(true);
    // Each entry closes the popup by a different route, and all of them face the same expectations
    // below. Leaving the location needs no mediator: its notification carries the location key in
    // its name.
    struct Case {
        const char* what;
        std::function<void(VideoItemDisplayMediator&)> close;
    } cases[] = {
        {"close button", [](VideoItemDisplayMediator& m) { m.videoItemDisplay()->bottomCloseButton()->click(); }},
        {"escape", [this](VideoItemDisplayMediator& m) { pressEscape(m.videoItemDisplay()); }},
        {"leaving the location",
         [this](VideoItemDisplayMediator&) { send(InfraControlNotificationNames::REMOVE_ALL_LOCATION_POPUPS + BOOTH); }},
        {"next activity", [](VideoItemDisplayMediator& m) { m.videoItemDisplay()->nextActivityButton()->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each round without a lock, so one left over from the previous way of closing
        // cannot blur the result.
        OrientationWatch::instance().reset();
        const auto popup = openVideo(true);
        ASSERT_TRUE(popup);
        // The mark sits in a shared manager and not in the popup, so it would survive the popup if
        // closing did not clear it.
        EXPECT_TRUE(mobile::MobileAccessLayer::manager().videoItemPlaying);
        // The internal player releases the landscape lock once it plays.
        EXPECT_FALSE(OrientationWatch::instance().lock().has_value());
        // Drops what opening has sent, so the expectations below see the closing alone.
        heard.clear();
        c.close(*popup);
        frames();
        EXPECT_FALSE(videoPopup());
        EXPECT_FALSE(mobile::MobileAccessLayer::manager().videoItemPlaying);
        EXPECT_FALSE(OrientationWatch::instance().lock().has_value());
        // Looks for the entry instead of comparing the whole list, because the next activity route
        // also sends the activity's number.
        EXPECT_TRUE(heard.contains(QStringLiteral("mute_background_video false"))) << qPrintable(heard.join(' '));
        // Exactly one: a route that ran the closing sequence twice, say once for the click and
        // once for the removal, would be counted as 2.
        EXPECT_EQ(heard.count(QStringLiteral("hide_background_shadow")), 1) << qPrintable(heard.join(' '));
    }
}

} // namespace
} // namespace vx::attendee
