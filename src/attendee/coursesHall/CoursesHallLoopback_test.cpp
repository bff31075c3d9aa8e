// The courses hall end to end: the client opened on the sample event on a
// tablet, the hall entered, its rows and their links, and the details and
// credits popups, against the sample server over loopback.
#include "attendee/coursesHall/CoursesHallLocation.h"

#include "attendee/coursesHall/view/mediators/CoursesHallModuleMediator.h"
#include "attendee/coursesHall/view/modules/CoursesHallModule.h"
#include "attendee/coursesHall/view/popups/CourseMoreDetailsViewMediator.h"
#include "attendee/coursesHall/view/popups/CourseMultiCreditsPopupViewMediator.h"
#include "attendee/coursesHall/view/renderers/CoursesListItemRenderer.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "common/infra/view/popup/TitleWindowTestSupport.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/List.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "testsupport/VenueLoopback.h"

#include <QAbstractItemModel>
#include <QTest>

namespace vx::attendee::coursesHall {
namespace {

using vx::infra::test::windowOf;
using vx::infra::test::windowTitleOf;
using Row = CoursesListItemRenderer;
const QString HALL = QStringLiteral("COURSES_HALL(1,7,0)");
const QString CLOSED_HALL = QStringLiteral("COURSES_HALL(1,7,1)");

class CoursesHallLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerCoursesHall(context);
    }
    void TearDown() override
    {
        if (facade())
            for (const QString& name : QStringList{infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW,
                                        infra::InfraControlNotificationNames::OPEN_INFO_WINDOW, Names::CHANGE_LOCATION})
                facade()->removeObserver(name, this);
        VenueLoopback::TearDown();
    }

    std::shared_ptr<CoursesHallModuleMediator> mediator() const
    {
        return mediatorNamed<CoursesHallModuleMediator>(AttendeeMediatorNames::COURSES_HALL_MEDIATOR);
    }

    // The client in the courses hall, its courses listed; then listens for
    // what the hall asks.
    void enterHall()
    {
        open();
        if (HasFatalFailure())
            return;
        go(HALL, QStringLiteral("COURSES_HALL"), 7);
        ASSERT_TRUE(pump([&] { return currentLocation() == HALL && mediator() && rowCount() == 5; }))
            << qPrintable(operations().join(QLatin1Char(' ')));
        hall = mediator()->coursesHallModule();
        listen();
    }
    void listen()
    {
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this,
                                   [this](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
                                       alerts << alert->message;
                                   });
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_INFO_WINDOW, this,
                                   [this](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
                                       infos << alert->message;
                                   });
        facade()->registerObserver(Names::CHANGE_LOCATION, this,
                                   [this](const std::shared_ptr<infra::ChangeLocationPayload>& change) {
                                       moves << change;
                                   });
    }
    // Until the network has been idle for a few frames: every answer in.
    void quiet()
    {
        int idleFrames = 0;
        pump([&] {
            idleFrames = platform::remoting::test::networkIdle() ? idleFrames + 1 : 0;
            return idleFrames > 10;
        });
    }
    int rowCount() const
    {
        const auto m = mediator();
        return m && m->coursesHallModule() ? m->coursesHallModule()->coursesList()->list()->rowCount() : 0;
    }
    Row* row(int i) const { return qobject_cast<Row*>(hall->coursesList()->list()->rowWidget(i)); }
    std::shared_ptr<CourseMoreDetailsViewMediator> details(const QString& coursePK) const
    {
        return std::dynamic_pointer_cast<CourseMoreDetailsViewMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::COURSE_MORE_DETAILS_MEDIATOR + coursePK));
    }
    std::shared_ptr<CourseMultiCreditsPopupViewMediator> credits() const
    {
        return std::dynamic_pointer_cast<CourseMultiCreditsPopupViewMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::COURSE_MULTI_CREDITS_POPUP_MEDIATOR + HALL));
    }

    CoursesHallModule* hall = nullptr;
    QStringList alerts;
    QStringList infos;
    QList<std::shared_ptr<infra::ChangeLocationPayload>> moves;
};

struct RowCase {
    const char* name;
    const char* estimate; // empty: hidden
    const char* credits;  // empty: hidden
    const char* prerequisite; // empty: hidden
    bool moreDetails;
};

// The rows stand in the answer's order, each with its estimate, credit,
// prerequisite and details rules.
TEST_F(CoursesHallLoopback, EnteringTheHallListsItsCoursesWithTheirRules)
{
    enterHall();
    ASSERT_TRUE(hall);
    const RowCase cases[] = {
        {"Safety Essentials", "1.5", "2", "", true},
        {"Advanced Product Training", "2", "Show credit list", "Safety Essentials", true},
        {"Product Basics <Intro> & More", "", "Show credit list", "Partner Onboarding (partner venue)", false},
        {"Leadership Workshop", "", "", "", false},
        {"Compliance Update 2027", "0.75", "Show credit list", "", true},
    };
    for (int i = 0; i < 5; ++i) {
        const RowCase& c = cases[i];
        SCOPED_TRACE(c.name);
        Row* r = row(i);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->nameLabel()->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(r->estimateGroup()->isHidden() ? QString() : r->estimateValue()->text(), QString::fromUtf8(c.estimate));
        EXPECT_EQ(r->creditsGroup()->isHidden() ? QString() : r->creditsValue()->text(), QString::fromUtf8(c.credits));
        EXPECT_EQ(r->prerequisiteGroup()->isHidden() ? QString() : r->prerequisiteLink()->text(),
                  QString::fromUtf8(c.prerequisite));
        EXPECT_EQ(!r->moreDetailsLink()->isHidden(), c.moreDetails);
        EXPECT_TRUE(r->searchAllItemTypeLabel()->isHidden());
    }
    // The hall's name is the window's title, as markup of an escaped text.
    EXPECT_TRUE(hall->listWindow()->title().contains(QStringLiteral("Learning Center")));
    // The course pictures come from the static content.
    EXPECT_TRUE(row(0)->courseImage()->source().endsWith(QStringLiteral("/static/courses/safety.png")));
    EXPECT_TRUE(pump([&] { return row(0)->courseImage()->pic()->isVisibleTo(row(0)); })) << "the picture loads";
    shoot(hall, QStringLiteral("courses-hall.png"));
}

// A row opens its course; its prerequisite opens the prerequisite course in
// this venue and only informs of one in another venue, in a window that
// leaves the hall usable (no error alert); neither tap also opens the row's
// own course.
TEST_F(CoursesHallLoopback, RowsOpenTheirCourseOrTheirPrerequisite)
{
    enterHall();
    ASSERT_TRUE(hall);
    onTheStage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(press(row(2)->prerequisiteLink()));
    EXPECT_TRUE(moves.isEmpty());
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(infos, QStringList{QStringLiteral("Note, this prerequisite is not on the same Venue as the course.")});
    infra::AlertWindow* shown = nullptr;
    ASSERT_TRUE(pump([&] {
        const auto all = hall->window()->findChildren<infra::AlertWindow*>();
        shown = all.isEmpty() ? nullptr : all.last();
        return shown && shown->isVisible();
    }));
    const platform::ui::PopupLayer* layer = nullptr;
    QWidget* popup = shown;
    for (QWidget* up = shown->parentWidget(); up && !layer; popup = up, up = up->parentWidget())
        layer = qobject_cast<platform::ui::PopupLayer*>(up);
    ASSERT_TRUE(layer);
    EXPECT_FALSE(const_cast<platform::ui::PopupLayer*>(layer)->isModal(popup));

    row(1)->tapPrerequisite();
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0]->locationPK, QStringLiteral("COURSE(1,8,901)"));
    EXPECT_EQ(moves[0]->locationType, QStringLiteral("COURSE"));
    EXPECT_EQ(moves[0]->nodeId, 8);

    moves.clear();
    row(3)->tapped();
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves[0]->locationPK, QStringLiteral("COURSE(1,8,904)"));
    EXPECT_FALSE(moves[0]->activityId >= 0) << "the course opens on its overview";
    quiet();
}

// More details opens one popup per course with the description through the
// sanitizing view; Enter goes to the course's overview and closes it.
TEST_F(CoursesHallLoopback, TheDetailsPopupShowsTheDescriptionAndEntersTheCourse)
{
    enterHall();
    ASSERT_TRUE(hall);
    row(0)->tapMoreDetails();
    ASSERT_TRUE(pump([&] { return details(QStringLiteral("COURSE(1,8,901)")) != nullptr; }));
    const auto popup = details(QStringLiteral("COURSE(1,8,901)"));
    row(0)->tapMoreDetails();
    quiet();
    EXPECT_EQ(details(QStringLiteral("COURSE(1,8,901)")), popup) << "one popup per course";
    row(4)->tapMoreDetails();
    ASSERT_TRUE(pump([&] { return details(QStringLiteral("COURSE(1,8,905)")) != nullptr; }))
        << "another course's details open beside it";

    CourseMoreDetailsView* view = popup->courseMoreDetailsView();
    EXPECT_TRUE(view->content()->text().contains(QStringLiteral("essentials of working safely")));
    EXPECT_FALSE(view->content()->text().contains(QStringLiteral("<b>")));
    EXPECT_TRUE(windowTitleOf(view).contains(QStringLiteral(">Safety Essentials<")));
    // A name is text, never markup: the title escapes it.
    const auto basics = std::dynamic_pointer_cast<CourseHallLinkWrapperData>(row(2)->listData());
    ASSERT_TRUE(basics);
    facade()->sendNotification(Names::COURSE_SHOW_MORE_DETAILS, basics->course);
    ASSERT_TRUE(pump([&] { return details(QStringLiteral("COURSE(1,8,903)")) != nullptr; }));
    EXPECT_TRUE(windowTitleOf(details(QStringLiteral("COURSE(1,8,903)"))->courseMoreDetailsView())
                    .contains(QStringLiteral("Product Basics &lt;Intro&gt; &amp; More")));
    shoot(windowOf(view), QStringLiteral("courses-details-popup.png"));

    view->enterClicked();
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves[0]->locationPK, QStringLiteral("COURSE(1,8,901)"));
    EXPECT_EQ(moves[0]->nodeId, 8);
    EXPECT_EQ(moves[0]->activityId, -1);
    EXPECT_TRUE(pump([&] { return details(QStringLiteral("COURSE(1,8,901)")) == nullptr; }));
    quiet();
}

// The credits popup lists the types in the list's order with their amounts;
// asked again for another course while open, it shows that course's credits.
TEST_F(CoursesHallLoopback, TheCreditsPopupShowsTheCourseItWasAskedFor)
{
    enterHall();
    ASSERT_TRUE(hall);
    onTheStage();
    ASSERT_FALSE(HasFatalFailure());
    row(1)->tapCredits();
    ASSERT_TRUE(pump([&] { return credits() && credits()->courseMultiCreditsPopupView()->row(1); }));
    CourseMultiCreditsPopupView* view = credits()->courseMultiCreditsPopupView();
    EXPECT_TRUE(moves.isEmpty()) << "the credits link does not open the course";
    EXPECT_TRUE(windowTitleOf(view).contains(QStringLiteral(">Available Credits<")));
    EXPECT_EQ(view->row(0)->creditName()->text(), QStringLiteral("CME"));
    EXPECT_EQ(view->row(0)->creditPoints()->text(), QStringLiteral("Credits: 1, 2.5"));
    EXPECT_TRUE(view->row(0)->separator()->isHidden());
    EXPECT_EQ(view->row(1)->creditName()->text(), QStringLiteral("CPD"));
    EXPECT_FALSE(view->row(1)->separator()->isHidden());
    // The rows only inform: none is an item to choose, and a press on one
    // is announced to no one.
    QList<int> chosen;
    view->creditsList()->addEventListener(platform::ui::WidgetList::ITEM_CLICK, view,
                                          [&](platform::ui::Event& e) { chosen << static_cast<platform::ui::ListEvent&>(e).row; });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QAbstractItemModel* model = view->creditsList()->model();
        EXPECT_FALSE(model->flags(model->index(i, 0)) & Qt::ItemIsEnabled);
        EXPECT_TRUE(press(view->row(i)));
    }
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(moves.isEmpty());
    shoot(windowOf(view), QStringLiteral("courses-credits-popup.png"));

    const auto first = credits();
    row(4)->tapCredits();
    quiet();
    EXPECT_EQ(credits(), first) << "one credits popup per location";
    ASSERT_EQ(view->dataProvider().size(), 1);
    EXPECT_EQ(view->row(0)->creditName()->text(), QStringLiteral("Legal Credits"));
    EXPECT_EQ(view->row(0)->creditPoints()->text(), QStringLiteral("Credits: 1, 2, 3"));

    view->closeClicked();
    EXPECT_TRUE(pump([&] { return credits() == nullptr; }));
}

// A refused entry shows the server's message and leaves the hall empty,
// without its name, and without announcing the arrival.
TEST_F(CoursesHallLoopback, ARefusedHallShowsTheServersMessage)
{
    open();
    if (HasFatalFailure())
        return;
    listen();
    changed.clear();
    go(CLOSED_HALL, QStringLiteral("COURSES_HALL"), 7);
    ASSERT_TRUE(pump([&] { return !alerts.isEmpty(); })) << qPrintable(operations().join(QLatin1Char(' ')));
    EXPECT_EQ(alerts, QStringList{QStringLiteral("The Certification Hall opens on the second day of the event.")});
    EXPECT_TRUE(changed.isEmpty());
    ASSERT_TRUE(mediator());
    EXPECT_EQ(rowCount(), 0);
    EXPECT_FALSE(mediator()->coursesHallModule()->listWindow()->title().contains(QStringLiteral("Learning")));
}

} // namespace
} // namespace vx::attendee::coursesHall
