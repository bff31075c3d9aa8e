// The course page end to end: the client opened on the sample event on a
// tablet, the sample course entered, against the sample server over loopback.
#include "attendee/courseOverview/CourseOverviewLocation.h"

#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "attendee/courseOverview/model/interfaces/CourseDataProxyI.h"
#include "attendee/courseOverview/view/CourseOverviewConstants.h"
#include "attendee/courseOverview/view/components/CourseOverviewFooters.h"
#include "attendee/courseOverview/view/components/CourseOverviewTabs.h"
#include "attendee/courseOverview/view/components/CourseOverviewView.h"
#include "attendee/courseOverview/view/mediators/CourseOverviewModuleMediator.h"
#include "attendee/courseOverview/view/modules/CourseOverviewModule.h"
#include "attendee/courseOverview/view/popups/CourseClaimCredits.h"
#include "attendee/courseOverview/view/popups/CourseEntryPopups.h"
#include "attendee/courseOverview/view/popups/CourseRoleSelection.h"
#include "attendee/courseOverview/view/renderers/CourseActivityItemRenderer.h"
#include "attendee/coursesHall/CoursesHallLocation.h"
#include "attendee/coursesHall/view/mediators/CoursesHallModuleMediator.h"
#include "attendee/coursesHall/view/modules/CoursesHallModule.h"
#include "attendee/coursesHall/view/renderers/CoursesListItemRenderer.h"
#include "attendee/files/FilesNotificationNames.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CheckBoxAttendee.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/CachedGetFileMethodProxy.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "common/infra/view/windows/DialogWindow.h"
#include "common/mobileStageWebView/MobileStageWebviewNotificationNames.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/StageHost.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "testsupport/VenueLoopback.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace vx::attendee::courseOverview {
namespace {

using C = CourseOverviewConstants;
using Course = CourseOverviewNotificationNames;
using Row = CourseActivityItemRenderer;

// The location key of the sample course. It is what the server is asked for, what the current
// location is compared with, and the ending of the names under which the course's popups are
// registered.
const QString COURSE = QStringLiteral("COURSE(1,8,901)");

// Runs the client against the sample server and offers the steps the tests share. A test normally
// calls enterCourse first, which sets module and page, and then startCourse if it needs the
// activity list. What the client sends is collected in lists by observers, so an observer has to
// be in place before the action it should hear.
class CourseOverviewLoopback : public vx::test::VenueLoopback {
protected:
    // The courses hall is registered as well, because one test enters the course from there.
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerCourseOverview(context);
        coursesHall::registerCoursesHall(context);
    }

    void SetUp() override
    {
        VenueLoopback::SetUp();
        // A static flag survives from one test to the next, so it is put back here; a test that
        // wants the expired look sets it afterwards.
        Row::isCourseExpired = false;
    }

    // Looked up at each call and not kept, so that a waiting loop can poll until the mediator
    // exists and a change of course is noticed.
    std::shared_ptr<CourseOverviewModuleMediator> mediator() const
    {
        return mediatorNamed<CourseOverviewModuleMediator>(AttendeeMediatorNames::COURSE_OVERVIEW_MEDIATOR);
    }
    std::shared_ptr<CourseDataProxyI> data() const
    {
        return facade()->retrieveProxyAs<CourseDataProxyI>(infra::InfraModelProxiesNames::COURSE_DATA_PROXY);
    }

    // Every notification of the names, in the order sent.
    void watch(const QStringList& names)
    {
        // The name is captured by value because the loop variable is gone when the notification
        // comes. Taking the whole notification lets one lambda serve names with different bodies.
        for (const QString& name : names)
            facade()->registerObserver(name, this, [this, name](const platform::mvc::Notification&) { heard << name; });
    }
    // A name that was not given to watch counts zero, whether it was sent or not.
    int count(const QString& name) const { return int(heard.count(name)); }
    // The messages of the alerts in the order they came. The observer that collects them is
    // registered by enterCourse, so the list stays empty in a test that calls open alone.
    QStringList alerts() const
    {
        QStringList out;
        for (const auto& body : alertBodies)
            out << body->message;
        return out;
    }

    // The client on the sample course's page, filled.
    void enterCourse()
    {
        open();
        // A fatal assertion leaves only the function it stands in. This check stops here after a
        // failed open, and the tests in turn check page, which is then still null.
        if (HasFatalFailure())
            return;
        // Registered before the course is entered, so that an alert raised on the way in is kept
        // too.
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this,
                                   [this](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
                                       alertBodies << alert;
                                   });
        go(COURSE, QStringLiteral("COURSE"), 8);
        ASSERT_TRUE(pump([&] {
            // Waits for both: the mediator has its data, and the client has arrived at the
            // location. On a timeout the operations the server received are printed.
            const auto m = mediator();
            return m && m->isFilled() && currentLocation() == COURSE;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        // Plain pointers to widgets the client owns. They belong to this visit of the course; a
        // test that moves on to another course has to fetch its own.
        module = mediator()->courseOverviewModule();
        page = module->courseOverview();
        settle();
    }

    // A few frames, for the deferred redraws.
    void settle()
    {
        int frames = 0;
        // The condition is false five times and true at the sixth call, when frames is 6. It tests
        // nothing itself, so the result of the wait is not used.
        pump([&] { return ++frames > 5; });
    }

    // The course under way, as after Begin.
    void startCourse()
    {
        // Sends the notification directly and so skips the reading and the preliminaries, for
        // tests that need a started course and not the way to it. The wait is needed because the
        // state changes with the server's answer.
        facade()->sendNotification(Course::START_COURSE);
        ASSERT_TRUE(pump([&] { return page->courseState() == QStringLiteral("STARTED"); }));
    }

    // Searches the rows now shown, so null may just mean that the activity's lesson is closed. Use
    // node to find an activity regardless of that.
    Row* row(double id) const
    {
        for (Row* r : page->activitiesView()->rows())
            if (r->data() && r->data()->activityId == id)
                return r;
        return nullptr;
    }
    // Searches the proxy's tree below its root, so it also finds activities whose lesson is
    // closed. The search calls itself, which a lambda can do through a named std::function;
    // capturing by reference is enough because it runs before the method returns.
    CourseOverviewModuleMediator::Node node(double id) const
    {
        std::function<CourseOverviewModuleMediator::Node(const CourseOverviewModuleMediator::Node&)> find =
            [&](const CourseOverviewModuleMediator::Node& n) -> CourseOverviewModuleMediator::Node {
            if (!n)
                return nullptr;
            for (const auto& child : n->children) {
                // The child is compared before its own children are searched, so the first match
                // in reading order wins.
                if (child && child->activityId == id)
                    return child;
                if (auto below = find(child))
                    return below;
            }
            return nullptr;
        };
        return find(data()->activitiesTreeRoot());
    }
    // Taps the activity as the attendee does, opening its lesson first.
    void tap(double id, double lesson)
    {
        // The lesson is pressed only when the activity has no row yet. For tap(102, 100) the press
        // on node 100 opens the lesson, and then row 102 must be there.
        if (!row(id))
            page->activitiesView()->press(node(lesson));
        ASSERT_TRUE(row(id)) << id;
        page->activitiesView()->press(row(id)->data());
    }
    static void scrollToEnd(QScrollArea* area)
    {
        // Moves the scroll bar as reading to the end would, which is what enables the Begin and
        // Agree buttons. When the content fits its area the maximum equals the minimum and nothing
        // moves.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    }
    template <typename M>
    std::shared_ptr<M> popup(const QString& name) const
    {
        // Popups are registered under their mediator name followed by the course's key, so one
        // that belongs to another course is not found. The result is null while the popup is not
        // open, which lets the tests poll for it and check that it has closed.
        return std::dynamic_pointer_cast<M>(facade()->retrieveMediator(name + COURSE));
    }
    // True once the server has logged a call of the operation, whatever it answered.
    bool tookFault(const QString& operation) const { return !callsTo(operation).isEmpty(); }

    // Null until enterCourse has succeeded, which is why the tests assert page before they use it.
    CourseOverviewModule* module = nullptr;
    CourseOverviewView* page = nullptr;
    // Names recorded by watch. The lists below hold bodies instead, and dialogs and opened are
    // filled only in tests that register an observer for them.
    QStringList heard;
    QList<std::shared_ptr<infra::DialogWindowNotificationPayload>> dialogs;
    QStringList opened; // the addresses sent to the browser
    QList<std::shared_ptr<infra::AlertWindowNotificationPayload>> alertBodies;
};

// The attendee's road: the courses hall, its first course, Begin after
// reading, the preliminaries agreed, and a document opened from the list.
// The footer's progress shows no count below zero and no more done than there are.
TEST(CourseOverviewFooter, ProgressCountsStayInRange)
{
    struct Case {
        int complete;
        int total;
        const char* shownComplete;
        const char* shownTotal;
    };
    // The total is bounded first and the complete count then by it: 2 of -5 becomes a total of 0
    // and so 0 complete. -1 is raised to 0 beside the largest 32-bit total, and 9 of 4 is cut to
    // 4.
    const Case cases[] = {{2, 5, "2", "5"}, {2, -5, "0", "0"}, {-1, 2147483647, "0", "2147483647"}, {9, 4, "4", "4"}};
    // One footer takes the cases in turn, so each also shows that nothing is left over from the
    // one before.
    CourseOverviewFooterView footer;
    for (const Case& c : cases) {
        footer.setProgress(c.complete, c.total);
        EXPECT_EQ(footer.completeActivitiesNumber()->text(), QString(c.shownComplete)) << c.complete << " of " << c.total;
        EXPECT_EQ(footer.totalActivitiesNumber()->text(), QString(c.shownTotal)) << c.complete << " of " << c.total;
    }
}

TEST_F(CourseOverviewLoopback, FromTheCoursesHallTheCourseBeginsAndAnActivityOpens)
{
    // Calls open and not enterCourse, because the way in is part of the test. For the same reason
    // page is set by hand further down.
    open();
    ASSERT_FALSE(HasFatalFailure());
    const QString hallKey = QStringLiteral("COURSES_HALL(1,7,0)");
    go(hallKey, QStringLiteral("COURSES_HALL"), 7);
    std::shared_ptr<coursesHall::CoursesHallModuleMediator> hall;
    // The hall's list is filled after the page appears, so the wait includes a first row; without
    // it there would be nothing to tap.
    ASSERT_TRUE(pump([&] {
        hall = mediatorNamed<coursesHall::CoursesHallModuleMediator>(AttendeeMediatorNames::COURSES_HALL_MEDIATOR);
        return currentLocation() == hallKey && hall && hall->coursesHallModule()->coursesList()->list()->rowCount() > 0;
    }));
    auto* first = qobject_cast<coursesHall::CoursesListItemRenderer*>(
        hall->coursesHallModule()->coursesList()->list()->rowWidget(0));
    ASSERT_TRUE(first);
    first->tapped();
    ASSERT_TRUE(pump([&] { return mediator() && mediator()->isFilled() && currentLocation() == COURSE; }));
    page = mediator()->courseOverviewModule()->courseOverview();
    watch({files::FilesNotificationNames::VIEW_FILE});
    // Begin is enabled by reading the overview to its end, so the scroll has to come before the
    // click.
    scrollToEnd(page->detailsView()->scroller());
    page->detailsView()->footerView()->button()->click();
    std::shared_ptr<PreliminariesViewMediator> preliminaries;
    // The assignment inside the condition keeps the mediator that ended the wait, so it need not
    // be looked up again.
    ASSERT_TRUE(pump([&] { return bool(preliminaries = popup<PreliminariesViewMediator>(AttendeeMediatorNames::PRELIMINARIES_MEDIATOR)); }));
    auto* agree = dynamic_cast<PreliminariesView*>(preliminaries->popableComponent());
    ASSERT_TRUE(agree);
    scrollToEnd(agree->scroller());
    agree->agreeButton()->click();
    // The activity list can be tapped only after the server has started the course and the page
    // has switched to it.
    ASSERT_TRUE(pump([&] { return page->pageState() == C::ACTIVITIES_STATE; }));
    tap(102, 100);
    ASSERT_TRUE(pump([&] { return count(files::FilesNotificationNames::VIEW_FILE) == 1; }));
}

// Opening: the course's texts and details, credits as a link (two types),
// the prerequisite, social links, the begin footer waiting for the long
// overview to be read, and only the overview tab open.
TEST_F(CourseOverviewLoopback, OpensTheCourseOnItsOverviewAndWaitsForTheReadingBeforeBegin)
{
    enterCourse();
    ASSERT_TRUE(page);
    // One call and no more: filling the page must not ask for the course a second time.
    EXPECT_EQ(callsTo(QStringLiteral("goToCourse")).size(), 1);
    EXPECT_EQ(module->title()->toPlainText(), QStringLiteral("Safety Essentials"));
    CourseOverviewDetailsView* details = page->detailsView();
    EXPECT_TRUE(details->summaryText()->toPlainText().startsWith(QStringLiteral("Six short lessons")));
    // The summary arrives with markup. The tags must have been turned into formatting and not be
    // readable as text.
    EXPECT_FALSE(details->summaryText()->toPlainText().contains(QStringLiteral("<b>")));
    EXPECT_EQ(details->releasedLabel()->text(), QStringLiteral("RELEASE DATE: 1 Dec 2026"));
    EXPECT_EQ(details->expiresLabel()->text(), QStringLiteral("EXPIRES: 31 Jan 2027, 23:59"));
    EXPECT_EQ(details->timeToCompleteLabel()->text(), QStringLiteral("TIME TO COMPLETE: 1.5 Hours"));
    EXPECT_EQ(details->creditsData()->text(), QStringLiteral("Show credit list"));
    // Here the opposite holds: the name contains angle brackets and an ampersand that belong to
    // it, and read as rich text <Intro> would vanish as a tag.
    EXPECT_EQ(details->prerequisiteCourseName()->text(), QStringLiteral("Product Basics <Intro> & More"));
    EXPECT_FALSE(page->facebookBtn()->isHidden());
    EXPECT_TRUE(page->googleBtn()->isHidden());
    EXPECT_FALSE(page->linkedInBtn()->isHidden());
    EXPECT_FALSE(page->visitUsLabel()->isHidden());
    EXPECT_EQ(page->pageState(), C::OVERVIEW_STATE);
    EXPECT_FALSE(page->isActivitiesEnabled());
    EXPECT_FALSE(page->isCertificateEnabled());
    EXPECT_TRUE(page->isNowLive) << "a webcast activity of the course is live";
    EXPECT_EQ(details->currentState(), C::BEGIN_STATE);
    // Asserted and not merely expected, since the check after the scroll proves nothing if the
    // button was enabled from the start.
    ASSERT_FALSE(details->footerView()->button()->isEnabled()) << "the overview is longer than its area";
    shoot(module->titleWindow(), QStringLiteral("coursepage-overview-begin.png"));
    scrollToEnd(details->scroller());
    EXPECT_TRUE(details->footerView()->button()->isEnabled());
    // Going back to the top shows that having read is remembered and not worked out from the
    // present scroll position.
    details->scroller()->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(details->footerView()->button()->isEnabled()) << "stays enabled once read";
}

// The course a module was made for is the one it asks for and shows,
// whatever the main proxy holds as pending meanwhile: here another course,
// put there after the design answered and before the course's module is made.
TEST_F(CourseOverviewLoopback, TheCoursesModuleAsksForTheCourseItWasMadeFor)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    // Has to be set up before go, because the swap happens while the course is being entered. It
    // returns a shared flag that tells whether the swap took place.
    const auto replaced = replacePendingOnceTheDesignAnswers(
        std::make_shared<infra::ChangeLocationPayload>(
            QStringLiteral("COURSE(1,8,903)"), QStringLiteral("COURSE"), 8));
    go(COURSE, QStringLiteral("COURSE"), 8);
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return m && m->isFilled();
    })) << qPrintable(operations().join(QLatin1Char(' ')));
    // Without this check the test would also pass when no other course was ever put in place.
    ASSERT_TRUE(*replaced);
    const auto calls = callsTo(QStringLiteral("goToCourse"));
    ASSERT_EQ(calls.size(), 1);
    // The server was asked for course 901 and not for the pending 903.
    EXPECT_EQ(calls.first().arguments.value(0).toString(), COURSE);
    EXPECT_EQ(mediator()->courseOverviewModule()->title()->toPlainText(), QStringLiteral("Safety Essentials"));
}

// Begin with every prerequisite passed opens the preliminaries; Agree waits
// for their end, then starts the course, which takes the page to its
// activities with the current one revealed.
TEST_F(CourseOverviewLoopback, BeginReadsThePreliminariesToTheEndAndStartsTheCourse)
{
    enterCourse();
    ASSERT_TRUE(page);
    scrollToEnd(page->detailsView()->scroller());
    page->detailsView()->footerView()->button()->click();
    std::shared_ptr<PreliminariesViewMediator> preliminaries;
    ASSERT_TRUE(pump([&] { return bool(preliminaries = popup<PreliminariesViewMediator>(AttendeeMediatorNames::PRELIMINARIES_MEDIATOR)); }));
    auto* view = dynamic_cast<PreliminariesView*>(preliminaries->popableComponent());
    ASSERT_TRUE(view);
    // Whether the text is longer than its area is known only after layout, so a few frames pass
    // before the button is judged.
    settle();
    EXPECT_FALSE(view->agreeButton()->isEnabled()) << "long preliminaries";
    // The text scrolls as far as it reaches, no further into blank room.
    platform::ui::RichTextView* text = view->content();
    // The text widget must be as high as its text needs at this width, give or take one pixel of
    // rounding. The scroll range is then exactly the part that does not fit: text height less
    // viewport height.
    EXPECT_LE(std::abs(text->height() - text->heightForWidth(text->width())), 1);
    EXPECT_EQ(view->scroller()->verticalScrollBar()->maximum(), text->height() - view->scroller()->viewport()->height());
    shoot(view, QStringLiteral("coursepage-preliminaries.png"));
    scrollToEnd(view->scroller());
    ASSERT_TRUE(view->agreeButton()->isEnabled());
    view->agreeButton()->click();
    ASSERT_TRUE(pump([&] { return page->courseState() == QStringLiteral("STARTED"); }));
    EXPECT_TRUE(tookFault(QStringLiteral("agreeAndStartCourse")));
    // The popup closes by itself once the course has started.
    EXPECT_FALSE(popup<PreliminariesViewMediator>(AttendeeMediatorNames::PRELIMINARIES_MEDIATOR));
    EXPECT_EQ(page->pageState(), C::ACTIVITIES_STATE) << "a later change to STARTED switches";
    CourseOverviewActivitiesView* activities = page->activitiesView();
    ASSERT_TRUE(activities->currentActivity);
    EXPECT_EQ(activities->currentActivity->activityId, 104) << "the last unfinished leaf of the unfinished lesson";
    // The lesson opens in a later frame. The result of the wait is dropped because the next line
    // checks the same thing and reports it.
    pump([&] { return row(104) != nullptr; });
    EXPECT_TRUE(row(104)) << "its lesson is open";
    EXPECT_EQ(activities->footerView()->statusText()->text(), QStringLiteral("In Progress"));
    shoot(module->titleWindow(), QStringLiteral("coursepage-activities.png"));
}

// The expired look belongs to the course shown before: a course that
// follows an expired one still finds its current activity.
TEST_F(CourseOverviewLoopback, ACourseAfterAnExpiredOneOpensWithItsCurrentActivity)
{
    // Set after SetUp has cleared it, as if the course shown before had expired. Entering the
    // course must reset it before looking for the current activity, or none would be found.
    Row::isCourseExpired = true;
    enterCourse();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->activitiesView()->currentActivity);
    EXPECT_EQ(page->activitiesView()->currentActivity->activityId, 104);
    EXPECT_FALSE(Row::isCourseExpired);
}

// The prerequisite's name goes to that course in this venue: the course
// data is asked for again, for the new course.
TEST_F(CourseOverviewLoopback, ThePrerequisiteLinkOpensThatCourse)
{
    enterCourse();
    ASSERT_TRUE(page);
    // The name is a text widget that reacts to the mouse being released, so that event is sent to
    // it directly. The event may live on the stack because sendEvent delivers it at once and does
    // not take ownership.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page->detailsView()->prerequisiteCourseName(), &release);
    const QString next = QStringLiteral("COURSE(1,8,903)");
    // The first course's mediator is filled as well, so that alone would end the wait too early.
    // The location and the key of the data held must both belong to the new course.
    ASSERT_TRUE(pump([&] {
        const auto m = mediator();
        return currentLocation() == next && m && m->isFilled() && data()->courseInitData()
               && data()->courseInitData()->locationDetails->localtionPK == next;
    }));
    // One call for each course. From here on module and page still refer to the first one and are
    // not used.
    EXPECT_EQ(callsTo(QStringLiteral("goToCourse")).size(), 2);
}

// A prerequisite not passed stops Begin at the prerequisites popup, whose
// visit to a course of another venue is answered with the alert.
TEST_F(CourseOverviewLoopback, BeginWithAPrerequisiteNotPassedListsThePrerequisites)
{
    enterCourse();
    ASSERT_TRUE(page);
    watch({AttendeeNotificationNames::SHOW_COURSE_NOT_IN_VENUE_ALERT, Course::START_COURSE, Course::SHOW_PRELIMINARIES});
    // Changes the record the proxy holds, in place and before the click, because the decision
    // between popup and start is made from it when Begin is pressed.
    const auto prerequisite = data()->courseInitData()->courseMetaData->prerequisites.first();
    prerequisite->state = QStringLiteral("FAILED");
    prerequisite->sameVenue = false;
    scrollToEnd(page->detailsView()->scroller());
    page->detailsView()->footerView()->button()->click();
    std::shared_ptr<PrerequisitesViewMediator> prerequisites;
    ASSERT_TRUE(pump([&] { return bool(prerequisites = popup<PrerequisitesViewMediator>(AttendeeMediatorNames::PREREQUISITES_MEDIATOR)); }));
    auto* view = dynamic_cast<PrerequisitesView*>(prerequisites->popableComponent());
    ASSERT_TRUE(view);
    ASSERT_EQ(view->rows().size(), 1);
    EXPECT_EQ(view->rows().first()->courseName()->text(), QStringLiteral("Product Basics <Intro> & More"));
    shoot(view, QStringLiteral("coursepage-prerequisites.png"));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->rows().first()->visitButton(), &release);
    EXPECT_EQ(count(AttendeeNotificationNames::SHOW_COURSE_NOT_IN_VENUE_ALERT), 1);
    // Begin must stop at the popup, so neither the start nor the preliminaries may have been sent.
    EXPECT_EQ(count(Course::START_COURSE) + count(Course::SHOW_PRELIMINARIES), 0);
    EXPECT_TRUE(popup<PrerequisitesViewMediator>(AttendeeMediatorNames::PREREQUISITES_MEDIATOR)) << "stays open";
}

// A course not available yet offers Enroll: the answer opens the enrolment
// popup and the page shows the attendee enrolled. The role popup lists the
// roles and sends the chosen one.
TEST_F(CourseOverviewLoopback, EnrolmentAndRoleSelection)
{
    enterCourse();
    ASSERT_TRUE(page);
    // A state made up here and sent as the notification, which spares the sample server a course
    // that is closed. The footer is checked without waiting, since observers are called while the
    // notification is being sent.
    auto unavailable = std::make_shared<flashproxy::course::StudentCourseStateFDTO>();
    unavailable->coursePK = COURSE;
    unavailable->studentCourseState = QStringLiteral("NOT_AVAILABLE");
    facade()->sendNotification(Course::COURSE_STATE_CHANGED, unavailable);
    CourseOverviewFooterView* footer = page->detailsView()->footerView();
    ASSERT_EQ(footer->currentState(), C::NOT_ENROLLED_STATE);
    footer->button()->click();
    // The popup and the footer both follow from the server's answer but are waited for separately,
    // so that their order does not matter.
    ASSERT_TRUE(pump([&] { return bool(popup<EnrolledViewMediator>(AttendeeMediatorNames::ENROLLED_MEDIATOR)); }));
    ASSERT_TRUE(pump([&] { return footer->currentState() == C::ENROLLED_STATE; }));
    EXPECT_FALSE(footer->enrolledGroup()->isHidden());
    shoot(dynamic_cast<QWidget*>(popup<EnrolledViewMediator>(AttendeeMediatorNames::ENROLLED_MEDIATOR)->popableComponent()),
          QStringLiteral("coursepage-enrolled.png"));
    shoot(module->titleWindow(), QStringLiteral("coursepage-overview-enrolled.png"));

    watch({Course::ROLE_SELECTED});
    facade()->sendNotification(Course::SHOW_ROLE_SELECTION);
    std::shared_ptr<CourseRoleSelectionViewMediator> roles;
    // The popup can be there before its roles are, so the wait goes on until two radio buttons
    // exist. The view is null until then, hence the check before it is used.
    ASSERT_TRUE(pump([&] {
        roles = popup<CourseRoleSelectionViewMediator>(AttendeeMediatorNames::COURSE_ROLE_SELECTION_MEDIATOR);
        auto* v = roles ? dynamic_cast<CourseRoleSelectionView*>(roles->popableComponent()) : nullptr;
        return v && v->radioButtons().size() == 2;
    }));
    auto* view = dynamic_cast<CourseRoleSelectionView*>(roles->popableComponent());
    EXPECT_FALSE(view->continueButton()->isEnabled());
    shoot(view, QStringLiteral("coursepage-role.png"));
    // Continue is disabled until a role is chosen; here the second one.
    view->radioButtons()[1]->click();
    ASSERT_TRUE(view->continueButton()->isEnabled());
    view->continueButton()->click();
    ASSERT_TRUE(pump([&] { return count(Course::ROLE_SELECTED) == 1; }));
    const auto calls = callsTo(QStringLiteral("selectCourseRole"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_FALSE(popup<CourseRoleSelectionViewMediator>(AttendeeMediatorNames::COURSE_ROLE_SELECTION_MEDIATOR));
}

// A document: the future-date question, the file opened, progress recorded,
// and its row passed with the progress counted. A document answer without a
// file records nothing; a refused one alerts and the list takes taps again;
// one not open yet shows its date.
TEST_F(CourseOverviewLoopback, DocumentsTakenToTheirNextStateAndTheirRefusals)
{
    enterCourse();
    ASSERT_TRUE(page);
    startCourse();
    watch({files::FilesNotificationNames::VIEW_FILE, infra::InfraControlNotificationNames::OPEN_DIALOG_WINDOW});
    // A second observer of the same name: watch counts the notifications, while this one keeps the
    // bodies so that the dialog's text and title can be checked.
    facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_DIALOG_WINDOW, this,
                               [this](const std::shared_ptr<infra::DialogWindowNotificationPayload>& dialog) {
                                   dialogs << dialog;
                               });
    ASSERT_EQ(page->pageState(), C::ACTIVITIES_STATE);
    CourseOverviewFooterView* footer = page->activitiesView()->footerView();
    // Remembered so that the check below is one more than before, not a fixed number that depends
    // on the sample's progress.
    const QString before = footer->completeActivitiesNumber()->text();
    tap(102, 100);
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("updateActivityProgress")).isEmpty(); }));
    EXPECT_EQ(count(files::FilesNotificationNames::VIEW_FILE), 1);
    // The row is looked up again at each turn, since the new state reaches the list only after the
    // progress call has been answered.
    ASSERT_TRUE(pump([&] { return row(102) && row(102)->stateIconPath().endsWith(QStringLiteral("complete.svg")); }));
    EXPECT_EQ(footer->completeActivitiesNumber()->text().toInt(), before.toInt() + 1);
    // While an activity is selected the list takes no other tap, so the selection has to be
    // released before the next one.
    EXPECT_FALSE(mediator()->selectedActivity());

    // Empties the server's log, so that the progress call made for document 102 cannot be taken
    // for one made for 206.
    server.clearLog();
    tap(206, 200);
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("gotoDocumentActivity")).isEmpty() && !mediator()->selectedActivity(); }));
    // A wrong progress call might come a little later than the answer, so a few frames pass before
    // its absence is checked.
    settle();
    EXPECT_TRUE(callsTo(QStringLiteral("updateActivityProgress")).isEmpty()) << "nothing was shown";
    // Still the one file from document 102.
    EXPECT_EQ(count(files::FilesNotificationNames::VIEW_FILE), 1);

    // The server refuses this document, and the text of its refusal is what the alert shows.
    tap(207, 200);
    ASSERT_TRUE(pump([&] { return alerts().contains(QStringLiteral("This appendix is not open to your role.")); }));
    EXPECT_FALSE(mediator()->selectedActivity());

    // Activity 203 is not open yet, so the question about its date is answered with a dialog and
    // the selection is taken back.
    tap(203, 200);
    ASSERT_TRUE(pump([&] { return count(infra::InfraControlNotificationNames::OPEN_DIALOG_WINDOW) == 1; }));
    ASSERT_EQ(dialogs.size(), 1);
    const auto dialog = dialogs.first();
    EXPECT_TRUE(dialog->content.startsWith(QStringLiteral("<br/>This activity will be accessible on: 2 Jan 2027, 09:00")));
    EXPECT_EQ(dialog->title, QStringLiteral("Scheduled Activity"));
    EXPECT_FALSE(page->activitiesView()->selectedItem()) << "deselected";
}

// On the desktop's window, as the client runs: a press on an activity not
// open yet shows the "Scheduled Activity" dialog at the tablet dialog's
// width and the height the course gives it, its words and its OK button
// under them; it opened as a tall empty column once.
TEST_F(CourseOverviewLoopback, TheScheduledActivityDialogOpensAtItsSize)
{
    enterCourse();
    ASSERT_TRUE(page);
    onTheStage();
    startCourse();
    platform::ui::StageHost host(application.get(), application->size());
    // The window gets half the application's size, while the dialog is still expected to measure
    // its full 900 by 190 below.
    host.window()->resize(application->size() / 2);
    host.window()->show();
    settle();
    ASSERT_TRUE(row(200));
    // Opens the lesson with a press on its row, as the attendee does. Row 203 exists and can be
    // hit only after that, hence the wait for it to be visible.
    vx::test::tapOnStage(host, row(200));
    ASSERT_TRUE(pump([&] { return row(203) && row(203)->isVisible(); }));
    vx::test::tapOnStage(host, row(203));
    infra::TitleWindowAttendee* window = nullptr;
    // Looks for a visible title window whose content is a dialog, so that title windows with other
    // content are passed over.
    ASSERT_TRUE(pump([&] {
        for (auto* w : application->findChildren<infra::TitleWindowAttendee*>())
            if (w->isVisible() && qobject_cast<infra::DialogWindow*>(w->content()))
                window = w;
        return window != nullptr;
    }));
    settle();
    auto* dialog = qobject_cast<infra::DialogWindow*>(window->content());
    EXPECT_EQ(window->title(), QStringLiteral("Scheduled Activity"));
    // Stage pixels: every tablet dialog is 900 wide; the course asks 190 high.
    EXPECT_EQ(dialog->size(), QSize(900, 190));
    // Leaves less than another 190 pixels for the title and the buttons, enough for both but not
    // for a tall empty column.
    EXPECT_LT(window->height(), 2 * dialog->height());
    EXPECT_TRUE(dialog->contentText().contains(QStringLiteral("This activity will be accessible on: 2 Jan 2027, 09:00")));
    EXPECT_TRUE(dialog->rect().contains(dialog->content()->geometry())) << "the words show whole";
    ASSERT_EQ(window->buttons().size(), 1);
    QWidget* ok = window->buttons().first();
    EXPECT_TRUE(ok->isVisible());
    // The button may be nested in other widgets, so its corner is converted to the window's
    // coordinates before it is compared with the window and the dialog.
    const QRect okShown(ok->mapTo(window, QPoint(0, 0)), ok->size());
    EXPECT_TRUE(window->rect().contains(okShown));
    EXPECT_GE(okShown.top(), dialog->mapTo(window, QPoint(0, dialog->height())).y());
}

// A fault the future-date call does not declare still releases the tap.
TEST_F(CourseOverviewLoopback, AnUndeclaredFaultOfTheFutureDateLetsTheListTakeTapsAgain)
{
    enterCourse();
    ASSERT_TRUE(page);
    startCourse();
    // Set after the course has started and before the tap. The exception carries no typed record,
    // so the client has just a general failure to go by.
    server.setFault(QStringLiteral("StudentServiceInterface"), QStringLiteral("getActivityFutureDate"),
                    sampleserver::ServerFault::exception(QStringLiteral("RuntimeException"), QStringLiteral("boom"),
                                                         platform::amf::Value()));
    tap(102, 100);
    // Waits for the call to have reached the server as well, because before the tap is handled no
    // activity is selected either.
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("getActivityFutureDate")).isEmpty() && !mediator()->selectedActivity(); }));
    EXPECT_FALSE(page->activitiesView()->selectedItem());
    // The document is asked for only after the question about its date has been answered, so a
    // failed question must end the attempt.
    EXPECT_TRUE(callsTo(QStringLiteral("gotoDocumentActivity")).isEmpty());
}

// The next activity after a finished one: a page, opened in the in-app web
// view with its address completed; its progress follows. The remembered
// call knows the page it led to, so that the web view can ask for it again.
TEST_F(CourseOverviewLoopback, NextActivityOpensThePageInTheWebView)
{
    enterCourse();
    ASSERT_TRUE(page);
    startCourse();
    // The web view's command registers it in the client.
    auto cache = std::make_shared<infra::CachedGetFileMethodProxy>();
    facade()->registerProxy(cache);
    watch({common::mobileStageWebView::MobileStageWebviewNotificationNames::SHOW_WEB_VIEW});
    // Held by the observer too, which the fixture's facade keeps past the test.
    const auto pages = std::make_shared<QStringList>();
    facade()->registerObserver(common::mobileStageWebView::MobileStageWebviewNotificationNames::SHOW_WEB_VIEW, this,
                               [pages](const QString& page) { *pages << page; });
    // Names the activity just finished, not the one to open: the client finds the sibling after
    // 102 itself. The body is a double, as activity ids are.
    facade()->sendNotification(Course::GO_TO_NEXT_ACTIVITY, 102.0);
    ASSERT_TRUE(pump([&] {
        return count(common::mobileStageWebView::MobileStageWebviewNotificationNames::SHOW_WEB_VIEW) == 1;
    }));
    // The address expected is the server's base address followed by the path of the page.
    const QString shown = server.baseUrl() + QStringLiteral("/static/courses/certificate.html");
    EXPECT_EQ(pages->value(0), shown);
    EXPECT_EQ(cache->lastMethodPage(), shown);
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("updateActivityProgress")).isEmpty(); }));
    EXPECT_EQ(page->pageState(), C::ACTIVITIES_STATE);

    // Calls counted beforehand, so that the check below sees exactly one more.
    const qsizetype asked = callsTo(QStringLiteral("gotoPageActivity")).size();
    // Repeating the remembered call asks the server again and does not merely show the old address
    // a second time.
    cache->callLastMethod();
    ASSERT_TRUE(pump([&] {
        return count(common::mobileStageWebView::MobileStageWebviewNotificationNames::SHOW_WEB_VIEW) == 2;
    }));
    EXPECT_EQ(callsTo(QStringLiteral("gotoPageActivity")).size(), asked + 1);
    EXPECT_EQ(cache->lastMethodPage(), shown);
}

// The pushed pass takes the page to its certificate tab; the claim popup
// offers both credit types, Claim waits for a choice; the claim goes on to
// the generated certificate, which opens.
TEST_F(CourseOverviewLoopback, PassedPushSwitchesToTheCertificateAndCreditsAreClaimed)
{
    enterCourse();
    ASSERT_TRUE(page);
    startCourse();
    watch({infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, Course::CREDITS_CLAIMED});
    facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, this,
                               [this](const QString& address) { opened << address; });
    // The server sends the new state by itself; the client has asked for nothing, so the switch of
    // the page comes from the push alone.
    server.pushNamed(QStringLiteral("safetyCoursePassed"));
    ASSERT_TRUE(pump([&] { return page->pageState() == C::CERTIFICATE_STATE; }));
    CourseOverviewCertificateView* certificate = page->certificateView();
    EXPECT_TRUE(certificate->completionText()->toPlainText().startsWith(QStringLiteral("Well done!")));
    EXPECT_EQ(certificate->footerView()->currentState(), CourseOverviewCertificateFooterView::CLAIM_CREDITS_STATE);
    shoot(module->titleWindow(), QStringLiteral("coursepage-certificate-claim.png"));
    certificate->footerView()->button()->click();
    std::shared_ptr<CourseClaimCreditsViewMediator> claim;
    CourseClaimCreditsView* view = nullptr;
    // As with the roles, the popup opens first and its credit types arrive later, so the wait is
    // for two radio buttons.
    ASSERT_TRUE(pump([&] {
        claim = popup<CourseClaimCreditsViewMediator>(AttendeeMediatorNames::COURSE_CLAIM_CREDITS_MEDIATOR);
        view = claim ? dynamic_cast<CourseClaimCreditsView*>(claim->popableComponent()) : nullptr;
        return view && view->radioButtons().size() == 2;
    }));
    EXPECT_FALSE(view->claimButton()->isEnabled());
    EXPECT_EQ(view->claimButton()->label(), QStringLiteral("Claim Credits and Get Certificate"));
    EXPECT_EQ(view->messageLabel()->text(),
              QStringLiteral("Please select the accreditor, number of credits and then click the button below."));
    settle();
    shoot(view, QStringLiteral("coursepage-claim.png"));
    // The rows came after the popup opened: it grew to hold them, and its
    // buttons stand inside the popup and inside the client's window.
    QWidget* popupWindow = claim->titleWindow()->widget();
    // The casts give both buttons one common type, which the list in braces needs.
    for (QWidget* button : {static_cast<QWidget*>(view->cancelButton()), static_cast<QWidget*>(view->claimButton())}) {
        // Both rectangles are converted to the application's coordinates; their own positions are
        // relative to different parents and could not be compared.
        const QRect onWindow(button->mapTo(application.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(QRect(popupWindow->mapTo(application.get(), QPoint(0, 0)), popupWindow->size()).contains(onWindow))
            << button->objectName().toStdString();
        EXPECT_TRUE(application->rect().contains(onWindow)) << button->objectName().toStdString();
    }
    ASSERT_TRUE(press(view->radioButtons()[1]));
    ASSERT_TRUE(view->claimButton()->isEnabled());
    ASSERT_TRUE(press(view->claimButton()));
    ASSERT_TRUE(pump([&] { return count(Course::CREDITS_CLAIMED) == 1; }));
    const auto claimed = callsTo(QStringLiteral("claimCredits"));
    ASSERT_EQ(claimed.size(), 1);
    // The claim is followed by a second step, the generation of the certificate, so the browser
    // link is waited for separately.
    ASSERT_TRUE(pump([&] { return count(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK) == 1; }));
    // Comparing the whole list shows that this address was sent and no other.
    EXPECT_EQ(opened, QStringList{server.baseUrl() + QStringLiteral("/static/courses/certificate.html")});
    EXPECT_FALSE(certificate->isGenerating());
    shoot(module->titleWindow(), QStringLiteral("coursepage-certificate-view.png"));
}

// A refused generation alerts and gives the button back.
TEST_F(CourseOverviewLoopback, ARefusedCertificateGenerationTurnsTheIndicatorOff)
{
    enterCourse();
    ASSERT_TRUE(page);
    // A copy, so that the record the proxy holds is not altered behind its back and the change
    // arrives by the notification. The fields not set here keep the values of the running course.
    auto passed = std::make_shared<flashproxy::course::StudentCourseStateFDTO>(*data()->courseInitData()->studentCourseState);
    passed->studentCourseState = QStringLiteral("PASS");
    passed->completionState = QStringLiteral("VIEW_CERTIFICATE");
    passed->studentCertificatePdfUrl = QStringLiteral("");
    facade()->sendNotification(Course::COURSE_STATE_CHANGED, passed);
    // Has to be in place before the click. The exception carries its own displayMessage, and it is
    // this text that must reach the alert, not the "refused" beside it.
    server.setFault(QStringLiteral("StudentServiceInterface"), QStringLiteral("generateCertification"),
                    sampleserver::ServerFault::exception(
                        QStringLiteral("OperationNotAllowedException"), QStringLiteral("refused"),
                        platform::amf::Value([] {
                            auto e = std::make_shared<flashproxy::OperationNotAllowedException>();
                            e->displayMessage = QStringLiteral("Certificates are not issued today.");
                            return e;
                        }())));
    CourseOverviewCertificateView* certificate = page->certificateView();
    certificate->footerView()->button()->click();
    // Checked right after the click, without a wait: the indicator is turned on when the request
    // is sent, before the answer comes.
    EXPECT_TRUE(certificate->isGenerating());
    ASSERT_TRUE(pump([&] { return alerts().contains(QStringLiteral("Certificates are not issued today.")); }));
    EXPECT_FALSE(certificate->isGenerating());
    // The button is hidden while the certificate is generated, so after a refusal it must be back
    // for another try.
    EXPECT_FALSE(certificate->footerView()->button()->isHidden());
}

} // namespace
} // namespace vx::attendee::courseOverview
