// The agenda popup against the sample event: its calls, grouping by runs,
// the two tabs, adding and removing through the server, reminders, the
// download link and going to an item.
#include "testsupport/Gallery.h"
#include "testsupport/SampleEventTest.h"

#include "attendee/agenda/AgendaNotificationNames.h"
#include "attendee/agenda/control/AgendaAttendeeCommand.h"
#include "attendee/agenda/model/AgendaEventData.h"
#include "attendee/agenda/view/mediators/AgendaViewMediator.h"
#include "attendee/agenda/view/renderers/AgendaEventItemRenderer.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/agenda/pub/AgendaRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

namespace vx::attendee::agenda::test {
namespace {

namespace amf = platform::amf;
const QString AGENDA = QStringLiteral("AgendaServiceInterface");

// The server's add and remove: the item back with its flag changed.
sampleserver::OperationHandler echoWith(bool inMyAgenda)
{
    return [inMyAgenda](const QList<amf::Value>& args) {
        // The item arrives as the server's own record.
        const amf::RecordPtr item = args.value(0).record();
        if (!item)
            return sampleserver::Answer(amf::Value());
        item->amfSet(int(item->amfFieldNames().indexOf(QStringLiteral("inMyAgenda"))), amf::Value(inMyAgenda));
        return sampleserver::Answer(amf::Value(item));
    };
}

class AgendaTest : public vx::test::SampleEventTest {
protected:
    void SetUp() override
    {
        SampleEventTest::SetUp();
        if (HasFatalFailure())
            return;
        server.setHandler(AGENDA, QStringLiteral("addToMyAgenda"), echoWith(true));
        server.setHandler(AGENDA, QStringLiteral("removeFromMyAgenda"), echoWith(false));
        hostPopups(QSize(1700, 1100));
        infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        record.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        record.insert(QStringLiteral("timezoneId"), QStringLiteral("Europe/Berlin"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(record));
        auto command = std::make_shared<AgendaAttendeeCommand>();
        command->registerProxies();
        command->registerCommands();
        observe({AttendeeNotificationNames::CHANGE_LOCATION, infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW});
        hear(AttendeeNotificationNames::CHANGE_LOCATION, moves);
        hear(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, alerts);
    }
    // The locations asked for, in order.
    QList<std::shared_ptr<infra::ChangeLocationPayload>> moves;
    // The alerts shown, in order.
    QList<std::shared_ptr<infra::AlertWindowNotificationPayload>> alerts;
    // Opens the popup and waits for the item list.
    std::shared_ptr<AgendaViewMediator> open()
    {
        facade->sendNotification(AgendaNotificationNames::SHOW_AGENDA_WINDOW);
        frames();
        auto m = facade->retrieveMediatorAs<AgendaViewMediator>(AgendaViewMediator::NAME + QStringLiteral("GLOBAL_PK"));
        EXPECT_TRUE(m);
        if (m)
            settle();
        return m;
    }
    AgendaView* view(const std::shared_ptr<AgendaViewMediator>& m) const { return m->agendaView(); }
    QList<AgendaEventItemRenderer*> rows(const std::shared_ptr<AgendaViewMediator>& m)
    {
        frames();
        QList<AgendaEventItemRenderer*> list;
        platform::ui::WidgetList* widgets = view(m)->agendaList();
        for (int i = 0; i < widgets->rowCount(); ++i)
            list << qobject_cast<AgendaEventItemRenderer*>(widgets->rowWidget(i));
        return list;
    }
    // Per row: the item id, "H" for a group header, "S" for the selected look.
    QStringList shape(const std::shared_ptr<AgendaViewMediator>& m)
    {
        QStringList out;
        for (AgendaEventItemRenderer* row : rows(m))
            out << QStringLiteral("%1%2%3")
                       .arg(row->data()->agendaItem->id)
                       .arg(row->groupHeaderLabel()->isHidden() ? "" : "H")
                       .arg(row->isSelectedLook() ? "S" : "");
        return out;
    }
    // A tap: a press and a release inside the widget.
    static void tap(QWidget* widget)
    {
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
    QStringList agendaCalls() const
    {
        QStringList calls;
        for (const auto& message : server.messages())
            if (message.destination == AGENDA)
                calls << message.operation;
        return calls;
    }

    platform::runtime::RecordingOutsideBrowser browser;
    platform::runtime::ScopedOutsideBrowser scopedBrowser{browser};
};

// Opening asks for the address and the items; the rows keep the server's order with a header per run of a group.
TEST_F(AgendaTest, OpensWithGroupedRows)
{
    auto m = open();
    ASSERT_TRUE(m);
    EXPECT_EQ(agendaCalls(), (QStringList{"getAgendaURL", "getExtendedAgendaItems"}));
    EXPECT_EQ(shape(m), (QStringList{"901HS", "902", "904", "903HS"}));
    EXPECT_TRUE(view(m)->timeZoneLabel()->text().endsWith(QStringLiteral(" Europe/Berlin")));
    EXPECT_FALSE(view(m)->downloadAgendaGroup()->isHidden());
    view(m)->dispatchEvent(AgendaView::DOWNLOAD_CLICKED);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].url, server.baseUrl() + QStringLiteral("/agenda.html"));
    // A second request brings the open popup forward instead of another.
    facade->sendNotification(AgendaNotificationNames::SHOW_AGENDA_WINDOW);
    settle();
    EXPECT_EQ(agendaCalls().size(), 2);
}

// The rows draw from their items: status in green when live, the reminder only with an address, More Details only with a description.
TEST_F(AgendaTest, RowsDrawFromTheirItems)
{
    auto m = open();
    const auto list = rows(m);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0]->scheduleStatusLabel()->text(), QStringLiteral("Live now"));
    EXPECT_FALSE(list[0]->reminderButton()->isHidden());
    EXPECT_TRUE(list[1]->reminderButton()->isHidden());
    EXPECT_FALSE(list[0]->moreDetails()->isHidden());
    EXPECT_TRUE(list[1]->moreDetails()->isHidden());
    EXPECT_TRUE(list[3]->scheduleLabel()->isHidden());
    EXPECT_EQ(list[0]->inMyAgendaLabel()->text(), QStringLiteral("Remove"));
    EXPECT_EQ(list[1]->inMyAgendaLabel()->text(), QStringLiteral("Add to my agenda"));
    EXPECT_EQ(list[1]->inMyAgendaIcon(), AgendaEventItemRenderer::ICON_ADD);
    // The description opens and stays open across a tab change.
    EXPECT_TRUE(list[0]->descriptionLabel()->isHidden());
    list[0]->toggleDescription();
    EXPECT_FALSE(list[0]->descriptionLabel()->isHidden());
    EXPECT_EQ(list[0]->chevron(), AgendaEventItemRenderer::CHEVRON_UP);
    view(m)->selectTab(1);
    view(m)->selectTab(0);
    EXPECT_TRUE(rows(m)[0]->data()->isDescriptionExpanded);
    EXPECT_FALSE(rows(m)[0]->descriptionLabel()->isHidden());
}

// The title takes the rollover colour in place: its skin stays the one shown,
// as a new skin under the pointer would send the row another enter or leave.
TEST_F(AgendaTest, RolloverRecoloursTheShownTitle)
{
    auto m = open();
    const auto list = rows(m);
    ASSERT_GE(list.size(), 2);
    AgendaEventItemRenderer* row = list[1];
    const QPointer<platform::ui::Skin> shown = row->titleLabel()->skin();
    ASSERT_TRUE(shown);
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over ? "over" : "out");
        if (over) {
            const QPointF at(2, 2);
            QEnterEvent enter(at, at, row->mapToGlobal(at));
            QCoreApplication::sendEvent(row, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(row, &leave);
        }
        ASSERT_EQ(row->titleLabel()->skin(), shown.data());
        auto* look = qobject_cast<platform::ui::LabelSkin*>(shown.data());
        ASSERT_TRUE(look);
        EXPECT_EQ(look->style().color,
                  over ? AgendaRowStyle::standard().titleOver : AgendaRowStyle::standard().timeText);
    }
}

// My agenda: the filtered rows get headers of their own and no highlight; the all tab brings both back.
TEST_F(AgendaTest, MyAgendaTabRegroupsWithoutHighlight)
{
    auto m = open();
    view(m)->selectTab(1);
    EXPECT_EQ(shape(m), (QStringList{"901H", "903H"}));
    EXPECT_TRUE(view(m)->myAgendaEmptyImageGroup()->isHidden());
    view(m)->selectTab(0);
    EXPECT_EQ(shape(m), (QStringList{"901HS", "902", "904", "903HS"}));
}

// Adding in the all tab changes only that row, after the server's answer; no row moves.
TEST_F(AgendaTest, AddingTurnsTheRowIntoRemove)
{
    auto m = open();
    AgendaEventItemRenderer* workshop = rows(m)[1];
    tap(workshop->inMyAgendaButton());
    EXPECT_FALSE(workshop->data()->agendaItem->inMyAgenda) << "nothing changes before the answer";
    settle();
    EXPECT_EQ(agendaCalls().last(), QStringLiteral("addToMyAgenda"));
    EXPECT_EQ(shape(m), (QStringList{"901HS", "902S", "904", "903HS"}));
    EXPECT_EQ(rows(m)[1]->inMyAgendaLabel()->text(), QStringLiteral("Remove"));
    EXPECT_TRUE(notifications.isEmpty()) << "the buttons never move the attendee";
}

// Removing the last items of my agenda empties the tab: the empty state shows and the time-zone line hides.
TEST_F(AgendaTest, RemovingTheLastItemShowsTheEmptyState)
{
    auto m = open();
    view(m)->selectTab(1);
    for (int i = 0; i < 2; ++i) {
        tap(rows(m)[0]->inMyAgendaButton());
        settle();
    }
    EXPECT_TRUE(rows(m).isEmpty());
    EXPECT_FALSE(view(m)->myAgendaEmptyImageGroup()->isHidden());
    EXPECT_TRUE(view(m)->timeZoneLabel()->isHidden());
    EXPECT_EQ(agendaCalls().count(QStringLiteral("removeFromMyAgenda")), 2);
    view(m)->selectTab(0);
    EXPECT_TRUE(view(m)->myAgendaEmptyImageGroup()->isHidden());
    EXPECT_FALSE(view(m)->timeZoneLabel()->isHidden());
    EXPECT_EQ(shape(m), (QStringList{"901H", "902", "904", "903H"}));
}

// The reminder opens the item's calendar address; a tap on the row goes to the item's location and leaves the popup open.
TEST_F(AgendaTest, ReminderAndGoingToTheItem)
{
    auto m = open();
    tap(rows(m)[0]->reminderButton());
    tap(rows(m)[0]->moreDetails());
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].url, server.baseUrl() + QStringLiteral("/static/agenda/901.ics"));
    EXPECT_TRUE(notifications.isEmpty()) << "buttons and More Details do not move the attendee";
    tap(rows(m)[3]);
    ASSERT_EQ(notificationNames(), QStringList{AttendeeNotificationNames::CHANGE_LOCATION});
    ASSERT_EQ(moves.size(), 1);
    const auto payload = moves[0];
    EXPECT_EQ(payload->locationPK, QStringLiteral("LOC_CONF_HALL_1"));
    EXPECT_EQ(payload->locationType, QStringLiteral("CONFERENCE_HALL"));
    EXPECT_EQ(payload->nodeId, 2);
    EXPECT_FALSE(m->isClosed());
    const auto settleLayout = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    settleLayout();
    const QPixmap all = frame.grab();
    EXPECT_TRUE(all.save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("agenda_all.png"))));
    view(m)->selectTab(1);
    frames();
    settleLayout();
    const QPixmap mine = frame.grab();
    EXPECT_TRUE(mine.save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("agenda_my.png"))));
}

// A row's location entered closes the popup that covered it; while it loads,
// when it is refused, or when another location announces itself, the popup stays.
TEST_F(AgendaTest, EnteringARowsLocationClosesThePopup)
{
    struct Case {
        const char* name;
        bool pressRow;
        bool refused;
        bool closes;
    };
    for (const Case& c : {Case{"entered", true, false, true}, Case{"refused", true, true, false},
                          Case{"no row pressed", false, false, false}}) {
        SCOPED_TRACE(c.name);
        auto m = open();
        ASSERT_TRUE(m);
        notifications.clear();
        if (c.pressRow) {
            // At the row's title, where a person points, through the window.
            QWidget* title = rows(m)[3]->titleLabel();
            QWidget* window = title->window();
            const QPoint at = title->mapTo(window, title->rect().center());
            QWidget* hit = window->childAt(at);
            ASSERT_TRUE(hit);
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, at));
            ASSERT_EQ(notificationNames(), QStringList{AttendeeNotificationNames::CHANGE_LOCATION});
            frames();
            EXPECT_FALSE(m->isClosed()) << "the popup stays while the location loads";
        }
        if (c.refused)
            facade->sendNotification(AttendeeNotificationNames::CHANGE_LOCATION_CANCELLED);
        facade->sendNotification(AttendeeNotificationNames::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
        frames();
        EXPECT_EQ(m->isClosed(), c.closes);
        if (!m->isClosed())
            m->closePopupHandler();
        settle();
    }
}

// No items and no address: an empty list whose tabs change nothing, no empty state, no download link.
TEST_F(AgendaTest, NoItemsGiveAnInertList)
{
    server.setAnswer(AGENDA, QStringLiteral("getExtendedAgendaItems"), amf::Value(std::make_shared<amf::Array>()));
    server.setAnswer(AGENDA, QStringLiteral("getAgendaURL"), amf::Value(QString()));
    auto m = open();
    EXPECT_EQ(m->collection(), nullptr);
    view(m)->selectTab(1);
    EXPECT_TRUE(view(m)->myAgendaEmptyImageGroup()->isHidden());
    EXPECT_TRUE(rows(m).isEmpty());
    EXPECT_TRUE(view(m)->downloadAgendaGroup()->isHidden());
}

// A failed item list becomes an alert with the server's message.
TEST_F(AgendaTest, FailedListAlertsWithItsMessage)
{
    auto failure = std::make_shared<flashproxy::FailureException>();
    failure->message = QStringLiteral("Agenda unavailable");
    facade->sendNotification(AgendaNotificationNames::GET_AGENDA_FAILED, failure);
    ASSERT_EQ(notificationNames(), QStringList{infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW});
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0]->message, QStringLiteral("Agenda unavailable"));
}

} // namespace
} // namespace vx::attendee::agenda::test
