// What's New end to end: the client opened on the sample event on a tablet,
// against the sample server over loopback on the virtual clock: the window's
// sections and rows, the subscription link and popup both ways, the error
// and nothing-new states, the window opening by itself from the launch link,
// the item popup that a product row opens before any booth was entered, and
// a booth entered from its row while the subscription popup is open.
#include "attendee/booth/control/BoothLocation.h"
#include "attendee/booth/view/module/BoothModule.h"
#include "attendee/coursesHall/view/renderers/CoursesListItemRenderer.h"
#include "attendee/files/control/FilesAttendeeCommand.h"
#include "attendee/information/InformationPanelNotificationNames.h"
#include "attendee/information/control/InformationPanelCommand.h"
#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/information/view/renderers/VideoItemRenderer.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/ContentListRecords.h"
#include "attendee/infra/view/renderers/FileViewItemRenderer.h"
#include "attendee/infra/view/renderers/JobItemRenderer.h"
#include "attendee/infra/view/renderers/SearchResultRows.h"
#include "attendee/whatsNew/WhatsNewNotificationNames.h"
#include "attendee/whatsNew/control/WhatsNewAttendeeCommand.h"
#include "attendee/whatsNew/view/components/WhatsNewAttendeeView.h"
#include "attendee/whatsNew/view/mediators/SubscribeUnsubscribeWhatsNewAttendeeViewMediator.h"
#include "attendee/whatsNew/view/mediators/WhatsNewAttendeeViewMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/TitleWindowTestSupport.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/job/pub/JobRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/VenueLoopback.h"

#include <QAbstractItemModel>
#include <QWheelEvent>

namespace vx::attendee::whatsNew {
namespace {

using vx::infra::test::titleWindowOf;
using vx::infra::test::windowOf;
using flashproxy::user::ContentSearchResultFDTO;
using WhatsNew = WhatsNewNotificationNames;

const QString EXHIBITION = QStringLiteral("ExhibitionServiceInterface");

class WhatsNewLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerWhatsNew(context);
        information::registerInformation(context);
        files::registerFiles(context);
        booth::registerBooth(context);
    }
    void TearDown() override
    {
        facade()->removeObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this);
        VenueLoopback::TearDown();
    }

    // The client on the sample event; with the launch key the link asks for What's New.
    void start(bool whatsNewLink = false)
    {
        if (!whatsNewLink) {
            open();
        } else {
            // The second form of the launch link: the "code" "whatsNew" pair at its end.
            application = std::make_unique<mobile::MobileAttendee>(context.shared());
            application->resize(QSize(1280, 800));
            application->listenTo(events);
            events.post(platform::runtime::LaunchEvent{
                {launchLink() + mobile::LaunchLink::DELIMITER + QStringLiteral("code") + mobile::LaunchLink::DELIMITER +
                 QStringLiteral("whatsNew")}});
            application->show();
            ASSERT_TRUE(pump([&] { return access().appRunning(); }));
            ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1"); }));
        }
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this,
                                   [this](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
                                       alerts << alert;
                                   });
    }
    // Opens the window with the name and waits for the answer.
    void showWindow(const QString& name = QStringLiteral("Ann"))
    {
        server.clearLog();
        facade()->sendNotification(WhatsNew::SHOW_WHATS_NEW_WINDOW, name);
        ASSERT_TRUE(pump([&] { return window() && view()->currentState() != WhatsNewAttendeeView::SEARCHING; }))
            << qPrintable(operations().join(QLatin1Char(' ')));
    }
    // A few frames for answers that should not come.
    void settle()
    {
        int frames = 0;
        pump([&] { return ++frames > 20; });
    }
    void answer(const std::shared_ptr<ContentSearchResultFDTO>& result)
    {
        server.setAnswer(EXHIBITION, QStringLiteral("getNewItemsTracking"), platform::amf::Value(result));
    }
    std::shared_ptr<WhatsNewAttendeeViewMediator> window() const
    {
        return mediatorNamed<WhatsNewAttendeeViewMediator>(AttendeeMediatorNames::WHATS_NEW_VIEW_MEDIATOR);
    }
    std::shared_ptr<SubscribeUnsubscribeWhatsNewAttendeeViewMediator> subscription() const
    {
        return mediatorNamed<SubscribeUnsubscribeWhatsNewAttendeeViewMediator>(
            AttendeeMediatorNames::SUBSCRIBE_UNSUBSCRIBE_WHATS_NEW_ATTENDEE_VIEW_MEDIATOR);
    }
    WhatsNewAttendeeView* view() const { return window() ? window()->whatsNewView() : nullptr; }
    static QStringList buttonLabels(QWidget* view)
    {
        QStringList labels;
        if (auto* w = titleWindowOf(view))
            for (QWidget* b : w->buttons())
                if (auto* button = qobject_cast<platform::ui::Button*>(b))
                    labels << button->label();
        return labels;
    }
    static void press(QWidget* view, const QString& label)
    {
        if (auto* w = titleWindowOf(view))
            for (QWidget* b : w->buttons())
                if (auto* button = qobject_cast<platform::ui::Button*>(b); button && button->label() == label) {
                    button->click();
                    return;
                }
        ADD_FAILURE() << "no button " << qPrintable(label);
    }
    // The list as texts: a title as it stands, a row as its record's kind.
    QStringList listed() const
    {
        QStringList out;
        const auto* c = window()->collection();
        for (int i = 0; c && i < c->length(); ++i) {
            const QVariant item = c->source().at(i);
            if (item.typeId() == QMetaType::QString) {
                out << item.toString();
                continue;
            }
            const auto r = platform::collections::itemObject<ContentListRecord>(item);
            out << (std::dynamic_pointer_cast<FileWrapperData>(r)                    ? "file"
                    : std::dynamic_pointer_cast<VideoWrapperData>(r)                 ? "video"
                    : std::dynamic_pointer_cast<BasicBoothData>(r)                   ? "booth"
                    : std::dynamic_pointer_cast<WebcastSearchResultWrapperData>(r)   ? "webcast"
                    : std::dynamic_pointer_cast<JobWrapperData>(r)                   ? "job"
                    : std::dynamic_pointer_cast<InformationPanelDisplayDataObject>(r) ? "item"
                    : std::dynamic_pointer_cast<ForumWrapperData>(r)                 ? "forum"
                    : std::dynamic_pointer_cast<CourseHallLinkWrapperData>(r)        ? "course"
                                                                                      : "?");
        }
        return out;
    }
    template <typename Row>
    Row* row(int i) const
    {
        return qobject_cast<Row*>(view()->itemsList()->rowWidget(i));
    }

    QList<std::shared_ptr<infra::AlertWindowNotificationPayload>> alerts;
};

// The sample's answer: the ten sections in their fixed order, each title
// before its rows in the server's order, the literature file that carries
// a video left out under its title, every row in its own kind and marked as
// standing in a mixed list; the window is dominant under the global key and
// its title greets the name given, with no user-information call.
TEST_F(WhatsNewLoopback, SectionsInTheirOrderWithTheirRows)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    showWindow(QStringLiteral("Ann & Bo"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(callsTo(QStringLiteral("getMyUserInfo")).isEmpty());
    EXPECT_EQ(callsTo(QStringLiteral("getNewItemsTracking")).size(), 1);
    EXPECT_EQ(view()->currentState(), WhatsNewAttendeeView::RESULTS);
    EXPECT_EQ(listed(), (QStringList{"Courses", "course", "Webcasts", "webcast", "Media", "video", "Literature", "file",
                                     "Locations", "booth", "Products", "item", "Partners", "item", "Forums", "forum",
                                     "Jobs", "job", "job", "Presentations", "item"}));
    EXPECT_TRUE(window()->isDominant());
    const QString title = titleWindowOf(view())->title();
    EXPECT_TRUE(title.contains(QStringLiteral("Hi Ann &amp; Bo<br/>Below is a list"))) << qPrintable(title);
    EXPECT_TRUE(title.contains(QStringLiteral("What's new for you")));

    ASSERT_EQ(view()->itemsList()->rowCount(), 21);
    EXPECT_TRUE(qobject_cast<ListSectionTitleItemRenderer*>(view()->itemsList()->rowWidget(0)));
    EXPECT_TRUE(row<SearchContentWebcastItemRenderer>(3));
    EXPECT_TRUE(row<VideoItemRenderer>(5));
    EXPECT_TRUE(row<FileViewItemRenderer>(7));
    EXPECT_TRUE(row<BasicBoothItemRenderer>(9));
    EXPECT_TRUE(row<InformationPanelDisplayDataItemRenderer>(11));
    EXPECT_TRUE(row<SearchContentForumItemRenderer>(15));
    EXPECT_TRUE(row<JobItemRenderer>(17));
    EXPECT_TRUE(row<JobItemRenderer>(18)->listData()->isSearchContentAllResults);
    shoot(windowOf(view()), QStringLiteral("whatsnew-sections.png"));

    // A second request brings the open window forward and asks nothing.
    const auto first = window();
    server.clearLog();
    facade()->sendNotification(WhatsNew::SHOW_WHATS_NEW_WINDOW, QStringLiteral("Ann"));
    settle();
    EXPECT_EQ(window(), first);
    EXPECT_TRUE(callsTo(QStringLiteral("getNewItemsTracking")).isEmpty());
}

// Without a name the window asks for the attendee's and opens with it; an
// attendee whose display name is empty gets no window.
TEST_F(WhatsNewLoopback, NameLookedUpWhenNoneCame)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    server.clearLog();
    facade()->sendNotification(WhatsNew::SHOW_WHATS_NEW_WINDOW, QString());
    ASSERT_TRUE(pump([&] { return window() != nullptr; }));
    EXPECT_EQ(callsTo(QStringLiteral("getMyUserInfo")).size(), 1);
    EXPECT_FALSE(titleWindowOf(view())->title().contains(QStringLiteral("{0}")));
    window()->closePopupHandler();
    ASSERT_TRUE(pump([&] { return !window(); }));

    auto info = std::make_shared<flashproxy::user::UserInfoFDTO>();
    info->displayName = std::make_shared<flashproxy::user::DisplayNameFDTO>();
    server.setAnswer(QStringLiteral("UserServiceInterface"), QStringLiteral("getMyUserInfo"), platform::amf::Value(info));
    server.clearLog();
    facade()->sendNotification(WhatsNew::SHOW_WHATS_NEW_WINDOW, QString());
    ASSERT_TRUE(pump([&] { return callsTo(QStringLiteral("getMyUserInfo")).size() == 1; }));
    settle();
    EXPECT_FALSE(window());
}

// The link offers the subscription, the popup subscribes and closes, the
// link then offers the unsubscription, whose popup stays with its
// confirmation and a single Close; the link offers the subscription again.
TEST_F(WhatsNewLoopback, SubscriptionBothWays)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    showWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(view()->subscribeBtn()->isVisibleTo(view()));
    EXPECT_EQ(view()->subscribeLabel()->text(), QStringLiteral("Subscribe"));
    EXPECT_TRUE(view()->subscribeIcon()->isVisibleTo(view()));

    view()->subscribeBtn()->tap();
    ASSERT_TRUE(pump([&] { return subscription() != nullptr; }));
    auto* popup = subscription()->subscribeView();
    ASSERT_TRUE(pump([&] { return titleWindowOf(popup) != nullptr; }));
    EXPECT_TRUE(subscription()->isSubscribe());
    EXPECT_EQ(buttonLabels(popup), (QStringList{"Subscribe", "Cancel"}));
    EXPECT_TRUE(titleWindowOf(popup)->title().contains(QStringLiteral("Subscribe")));
    EXPECT_TRUE(popup->subscribeLabel()->text().startsWith(QStringLiteral("Subscribe to receive the weekly What\u2019s New")));
    shoot(windowOf(popup), QStringLiteral("whatsnew-subscribe.png"));
    server.clearLog();
    press(popup, QStringLiteral("Subscribe"));
    ASSERT_TRUE(pump([&] { return !subscription(); }));
    EXPECT_EQ(callsTo(QStringLiteral("subscribeToWhatsNew")).size(), 1);
    EXPECT_EQ(view()->subscribeLabel()->text(), QStringLiteral("Unsubscribe"));
    EXPECT_FALSE(view()->subscribeIcon()->isVisibleTo(view()));
    EXPECT_TRUE(callsTo(QStringLiteral("getNewItemsTracking")).isEmpty());

    view()->subscribeBtn()->tap();
    ASSERT_TRUE(pump([&] { return subscription() && titleWindowOf(subscription()->subscribeView()); }));
    popup = subscription()->subscribeView();
    EXPECT_FALSE(subscription()->isSubscribe());
    EXPECT_EQ(buttonLabels(popup), (QStringList{"Unsubscribe", "Cancel"}));
    EXPECT_TRUE(titleWindowOf(popup)->iconSource().isEmpty());
    shoot(windowOf(popup), QStringLiteral("whatsnew-unsubscribe.png"));
    server.clearLog();
    press(popup, QStringLiteral("Unsubscribe"));
    ASSERT_TRUE(pump([&] { return callsTo(QStringLiteral("unSubscribeToWhatsNew")).size() == 1 &&
                                  buttonLabels(popup) == QStringList{"Close"}; }));
    EXPECT_TRUE(subscription());
    EXPECT_EQ(popup->subscribeLabel()->text(),
              QStringLiteral("You have been successfully removed from this venue\u2019s What\u2019s New email list."));
    EXPECT_EQ(view()->subscribeLabel()->text(), QStringLiteral("Subscribe"));
    shoot(windowOf(popup), QStringLiteral("whatsnew-unsubscribed.png"));
    press(popup, QStringLiteral("Close"));
    ASSERT_TRUE(pump([&] { return !subscription(); }));
}

// Cancel asks nothing; a failed call leaves the popup asking and the link as it was.
TEST_F(WhatsNewLoopback, CancelAndFailureChangeNothing)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    showWindow();
    ASSERT_FALSE(HasFatalFailure());
    view()->subscribeBtn()->tap();
    ASSERT_TRUE(pump([&] { return subscription() && titleWindowOf(subscription()->subscribeView()); }));
    server.clearLog();
    press(subscription()->subscribeView(), QStringLiteral("Cancel"));
    ASSERT_TRUE(pump([&] { return !subscription(); }));
    EXPECT_TRUE(callsTo(QStringLiteral("subscribeToWhatsNew")).isEmpty());

    server.setFault(EXHIBITION, QStringLiteral("subscribeToWhatsNew"),
                    sampleserver::ServerFault::exception(QStringLiteral("FailureException"), QStringLiteral("down"),
                                                         platform::amf::Value()));
    view()->subscribeBtn()->tap();
    ASSERT_TRUE(pump([&] { return subscription() && titleWindowOf(subscription()->subscribeView()); }));
    auto* popup = subscription()->subscribeView();
    press(popup, QStringLiteral("Subscribe"));
    ASSERT_TRUE(pump([&] { return callsTo(QStringLiteral("subscribeToWhatsNew")).size() == 1; }));
    settle();
    EXPECT_TRUE(subscription());
    EXPECT_EQ(buttonLabels(popup), (QStringList{"Subscribe", "Cancel"}));
    EXPECT_EQ(view()->subscribeLabel()->text(), QStringLiteral("Subscribe"));
}

// The states the answer chooses: an error message (with rows) shows no rows
// and the alert; nothing new shows the text and no alert; the link follows
// the subscription status, hidden for any other.
TEST_F(WhatsNewLoopback, ErrorNothingNewAndLinkStates)
{
    struct Case {
        const char* name;
        QString status;
        QString error;
        bool jobs;
        QString state;
        bool link;
        QString linkText;
    };
    const QList<Case> cases{
        {"error", "UNSUBSCRIBE", "The list is not available right now.", true, WhatsNewAttendeeView::NO_RESULTS, true,
         "Unsubscribe"},
        {"nothing new", "NONE", {}, false, WhatsNewAttendeeView::NO_RESULTS, false, {}},
        {"no status", {}, {}, true, WhatsNewAttendeeView::RESULTS, false, {}},
        {"unsubscribe", "UNSUBSCRIBE", {}, true, WhatsNewAttendeeView::RESULTS, true, "Unsubscribe"},
    };
    start();
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = std::make_shared<ContentSearchResultFDTO>();
        result->subscribeStatus = c.status;
        result->errorMessage = c.error;
        if (c.jobs)
            for (double id : {901.0, 902.0}) {
                auto job = std::make_shared<flashproxy::job::JobFDTO>();
                job->id = id;
                result->jobs << job;
            }
        answer(result);
        alerts.clear();
        showWindow();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(view()->currentState(), c.state);
        EXPECT_EQ(view()->subscribeBtn()->isVisibleTo(view()), c.link);
        if (c.link) {
            EXPECT_EQ(view()->subscribeLabel()->text(), c.linkText);
        }
        if (c.error.isEmpty()) {
            EXPECT_TRUE(alerts.isEmpty());
        } else {
            ASSERT_TRUE(pump([&] { return !alerts.isEmpty(); }));
            EXPECT_EQ(alerts.first()->message, c.error);
            EXPECT_EQ(alerts.first()->title, QStringLiteral("Error"));
            EXPECT_EQ(alerts.first()->label, QStringLiteral("OK"));
            EXPECT_FALSE(alerts.first()->html);
            EXPECT_FALSE(window()->collection());
            shoot(windowOf(view()), QStringLiteral("whatsnew-error.png"));
            // The link still acts for a registered attendee.
            view()->subscribeBtn()->tap();
            ASSERT_TRUE(pump([&] { return subscription() != nullptr; }));
            EXPECT_FALSE(subscription()->isSubscribe());
            subscription()->closePopupHandler();
            ASSERT_TRUE(pump([&] { return !subscription(); }));
        }
        if (c.state == WhatsNewAttendeeView::RESULTS) {
            EXPECT_EQ(listed(), (QStringList{"Jobs", "job", "job"}));
        }
        window()->closePopupHandler();
        ASSERT_TRUE(pump([&] { return !window(); }));
    }
}

// The launch link's "code" "whatsNew" opens the window once after sign-in,
// with the attendee's name; the plain link opens nothing.
TEST_F(WhatsNewLoopback, OpensByItselfFromTheLaunchLink)
{
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "whatsNew link" : "plain link");
        start(link);
        ASSERT_FALSE(HasFatalFailure());
        if (link) {
            ASSERT_TRUE(pump([&] { return window() && view()->currentState() == WhatsNewAttendeeView::RESULTS; }));
            EXPECT_EQ(callsTo(QStringLiteral("getNewItemsTracking")).size(), 1);
            EXPECT_TRUE(titleWindowOf(view())->title().contains(QStringLiteral("Hi ")));
        } else {
            settle();
            EXPECT_FALSE(window());
            EXPECT_TRUE(callsTo(QStringLiteral("getNewItemsTracking")).isEmpty());
            facade()->removeObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this);
            facade()->removeObserver(AttendeeNotificationNames::LOCATION_CHANGED, this);
            application.reset();
            infra::ApplicationFacade::getInstance()->resetFacade();
            access().reset();
            server.clearLog();
        }
    }
}

// A section's title is a heading, no row to choose; a course row asks for
// its course, the window stays while it loads or when it is refused, and
// closes once the attendee is there instead of covering it.
TEST_F(WhatsNewLoopback, ACourseEnteredFromTheListClosesTheWindow)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    onTheStage();
    ASSERT_FALSE(HasFatalFailure());
    showWindow();
    ASSERT_FALSE(HasFatalFailure());
    const QAbstractItemModel* model = view()->itemsList()->model();
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEnabled) << "the title 'Courses'";
    EXPECT_TRUE(model->flags(model->index(1, 0)) & Qt::ItemIsEnabled) << "its course";

    QList<std::shared_ptr<infra::ChangeLocationPayload>> moves;
    facade()->registerObserver(AttendeeNotificationNames::CHANGE_LOCATION, this,
                               [&](const std::shared_ptr<infra::ChangeLocationPayload>& change) {
                                   moves << change;
                               });
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "entered");
        moves.clear();
        // At the course's name, as a person presses.
        ASSERT_TRUE(VenueLoopback::press(row<coursesHall::CoursesListItemRenderer>(1)->nameLabel()));
        ASSERT_EQ(moves.size(), 1);
        EXPECT_EQ(moves[0]->locationPK, QStringLiteral("COURSE(1,20,901)"));
        if (refused)
            facade()->sendNotification(AttendeeNotificationNames::CHANGE_LOCATION_CANCELLED);
        else
            main()->setLocationPK(moves[0]->locationPK); // where the course's entry leaves the attendee
        facade()->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
        settle();
        EXPECT_EQ(window() == nullptr, !refused);
    }
    facade()->removeObserver(AttendeeNotificationNames::CHANGE_LOCATION, this);
}

// A booth row pressed while the subscription popup stands over the window
// (it is not modal: the rows beside it take presses): a booth the server
// refuses leaves both open; a booth entered shows with neither, the popup
// gone with the window it belongs to.
TEST_F(WhatsNewLoopback, ABoothEnteredUnderTheSubscriptionPopupClosesBoth)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    onTheStage();
    showWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(VenueLoopback::press(view()->subscribeBtn()));
    ASSERT_TRUE(pump([&] { return subscription() && titleWindowOf(subscription()->subscribeView()); }));
    const QPointer<QWidget> windows[] = {windowOf(view()), windowOf(subscription()->subscribeView())};

    // The booth lies below the first rows: the attendee scrolls to it.
    auto* booth = row<BasicBoothItemRenderer>(9);
    ASSERT_TRUE(booth);
    QWidget* viewport = view()->itemsList()->viewport();
    for (int turns = 0; turns < 20 && !reachable(booth->titleLabel()); ++turns) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        pump([] { return true; });
    }

    // Refused, the attendee is taken back to the main hall, which is
    // announced again: both stay.
    const QString target = QStringLiteral("BOOTH(1,6,601)");
    refuse(QStringLiteral("goToBooth"));
    const int announced = int(changed.size());
    ASSERT_TRUE(VenueLoopback::press(booth->titleLabel()));
    ASSERT_TRUE(pump([&] { return int(changed.size()) > announced; })) << qPrintable(operations().join(u' '));
    settle();
    EXPECT_EQ(currentLocation(), QStringLiteral("LOC_MAIN_HALL_1"));
    ASSERT_TRUE(window());
    ASSERT_TRUE(subscription());
    // The refusal's alert, closed as the attendee closes it.
    infra::AlertWindow* alert = nullptr;
    for (auto* shown : application->findChildren<infra::AlertWindow*>())
        if (shown->isVisibleTo(application.get()))
            alert = shown;
    ASSERT_TRUE(alert && titleWindowOf(alert) && !titleWindowOf(alert)->buttons().isEmpty());
    ASSERT_TRUE(VenueLoopback::press(titleWindowOf(alert)->buttons().first()));
    ASSERT_TRUE(pump([&] { return reachable(booth->titleLabel()); }));

    // The event's own answers again: the booth lets the attendee in.
    ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event")));
    ASSERT_TRUE(VenueLoopback::press(booth->titleLabel()));
    ASSERT_TRUE(pump([&] { return currentLocation() == target && !window(); }))
        << qPrintable(operations().join(QLatin1Char(' ')));
    settle();
    EXPECT_FALSE(subscription()) << "the subscription popup stays over the booth";
    const auto* module = application->findChild<booth::BoothModule*>();
    EXPECT_TRUE(module && module->isVisible());
    platform::ui::Effect::finishAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& w : windows)
        EXPECT_TRUE(!w || !w->isVisible());
    for (QWidget* v : application->findChildren<WhatsNewAttendeeView*>())
        EXPECT_FALSE(v->isVisible());
    for (QWidget* v : application->findChildren<SubscribeUnsubscribeWhatsNewAttendeeView*>())
        EXPECT_FALSE(v->isVisible());
    shoot(application.get(), QStringLiteral("whatsnew-booth-entered.png"));
}

// The kiosk's popups are bound from the start: a product row opens the item
// popup in the main hall, before any booth started the kiosk; a booth's
// start later binds the rest without refusal.
TEST_F(WhatsNewLoopback, ProductRowOpensItsPopupBeforeAnyBooth)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(facade()->hasCommand(information::InformationPanelNotificationNames::SHOW_INFORMATION_PANEL_ITEM));
    EXPECT_FALSE(facade()->hasCommand(information::InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL));
    showWindow();
    ASSERT_FALSE(HasFatalFailure());
    auto* product = row<InformationPanelDisplayDataItemRenderer>(11);
    ASSERT_TRUE(product);
    product->tapped();
    const QString key = AttendeeMediatorNames::INFORMATION_PANEL_ITEM_DISPLAY_MEDIATOR + currentLocation();
    ASSERT_TRUE(pump([&] { return facade()->hasMediator(key); }));

    facade()->registerCommand(information::InformationPanelCommand::startUpNotifications().first(),
                              platform::mvc::CommandClass::of<information::InformationPanelCommand>());
    EXPECT_NO_THROW(facade()->sendNotification(information::InformationPanelCommand::startUpNotifications().first()));
    EXPECT_TRUE(facade()->hasCommand(information::InformationPanelNotificationNames::ATTACH_INFORMATION_PANEL));
}

} // namespace
} // namespace vx::attendee::whatsNew
