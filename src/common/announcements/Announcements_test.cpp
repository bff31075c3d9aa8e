#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/announcements/AnnouncementNotificationNames.h"
#include "common/announcements/control/AnnouncementCommand.h"
#include "common/announcements/model/proxies/AnnouncementsProxy.h"
#include "common/announcements/view/components/AnnouncementWindowView.h"
#include "common/announcements/view/components/AnnouncementsStyle.h"
#include "common/announcements/view/components/AnnouncementsView.h"
#include "common/announcements/view/mediators/AnnouncementWindowViewMediator.h"
#include "common/announcements/view/mediators/AnnouncementsManagementMediator.h"
#include "common/announcements/view/mediators/AnnouncementsViewMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/collections/ListCollection.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedDevice.h"

#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace vx::common::announcements;
using namespace vx::infra;
using namespace vx::infra::test;
using Names = AnnouncementNotificationNames;
using vx::flashproxy::LinkFDTO;
using vx::flashproxy::messageboard::MessageFDTO;

namespace {

Announcement announcement(double id, const QString& text = {}, std::shared_ptr<LinkFDTO> link = nullptr,
                          const QString& date = QStringLiteral("28 Dec 10:00"))
{
    auto a = std::make_shared<MessageFDTO>();
    a->messageId = id;
    a->messageText = std::make_shared<vx::flashproxy::MultilingualTextFDTO>();
    a->messageText->displayName = text.isEmpty() ? QStringLiteral("<b>Announcement %1</b>").arg(id) : text;
    a->messageDate = std::make_shared<vx::flashproxy::DateFDTO>();
    a->messageDate->dateDisplayName = date;
    a->messageLink = std::move(link);
    return a;
}

std::shared_ptr<LinkFDTO> linkTo(const QString& linkType, const QString& locationType = {}, const QString& url = {})
{
    auto l = std::make_shared<LinkFDTO>();
    l->linkType = linkType;
    l->locationType = locationType;
    l->locationPK = QStringLiteral("LOC_1");
    l->nodeId = 7;
    l->fullUrl = url;
    return l;
}

class AnnouncementsTest : public PopupFixture {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    AnnouncementsTest()
    {
        vx::platform::runtime::RunningDevice::setIsPhone(false);
        vx::platform::ui::Effect::setZeroDuration(true);
        frame.resize(1400, 1400);
        registerSession(QStringLiteral("Attendee"), false);
        auto command = std::make_shared<AnnouncementCommand>();
        command->registerProxies();
        command->registerCommands();
        command->registerMediators(&frame);
        facade->registerObserver(Names::ANNOUNCEMENT_POSITION, this,
                                 [this](const std::shared_ptr<ShowAnnouncementNotificationPayload>& p) { positions << p; });
        record(Names::REMOVE_ANNOUNCEMENT);
        record(InfraControlNotificationNames::OPEN_BROWSER_LINK);
        record(vx::attendee::AttendeeNotificationNames::CHANGE_LOCATION);
    }

    void arrive(const Announcement& a)
    {
        auto message = std::make_shared<vx::flashproxy::ServerMessage>();
        message->messageType = QStringLiteral("ShowMessage");
        message->flashDTO = vx::platform::amf::Value(a);
        send(vx::flashproxy::messageboard::MessageBoardServiceInterfaceConstants::ShowMessageNotification, message);
        frames();
    }
    std::shared_ptr<AnnouncementsManagementMediator> stack()
    {
        return mediator<AnnouncementsManagementMediator>(AnnouncementsManagementMediator::NAME +
                                                         QStringLiteral("GLOBAL_PK"));
    }
    std::shared_ptr<AnnouncementWindowViewMediator> windowOf(const Announcement& a)
    {
        return mediator<AnnouncementWindowViewMediator>(AnnouncementWindowViewMediator::NAME +
                                                        QString::number(a->messageId) + a->messageDate->dateDisplayName);
    }
    QWidget* windowWidgetOf(const Announcement& a)
    {
        const auto m = windowOf(a);
        return m && m->titleWindow() ? m->titleWindow()->widget() : nullptr;
    }
    // The slot's top-left corner: at the right, the lowest first.
    QPoint slot(int index) const
    {
        return {frame.width() - 285 * vx::platform::ui::FACTOR,
                frame.height() - (183 * vx::platform::ui::FACTOR * (index + 1) + 10 * vx::platform::ui::FACTOR)};
    }
    // The announcement windows open now.
    int open() const
    {
        return int(facade->mediatorList().filter(AnnouncementWindowViewMediator::NAME).size());
    }
    void seconds(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock.advance(1000);
            frames();
        }
    }
    void pointer(QWidget* window, QEvent::Type type)
    {
        QEvent event(type);
        QCoreApplication::sendEvent(window, &event);
    }
    std::shared_ptr<AnnouncementsProxyI> list()
    {
        return facade->retrieveProxyAs<AnnouncementsProxyI>(InfraModelProxiesNames::ANNOUNCEMENTS_PROXY);
    }

    QList<std::shared_ptr<ShowAnnouncementNotificationPayload>> positions;
};

} // namespace

// Four in a row: three windows in slots 0, 1 and 2 from the bottom right, the
// fourth waits; when the first closes on its countdown the others slide down
// and the fourth opens in the top slot.
TEST_F(AnnouncementsTest, StackOfThree)
{
    const QList<Announcement> four{announcement(1), announcement(2), announcement(3), announcement(4)};
    arrive(four.at(0));
    seconds(10);
    for (int i = 1; i < 4; ++i)
        arrive(four.at(i));
    EXPECT_EQ(open(), 3);
    ASSERT_EQ(positions.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(positions.at(i)->point, slot(i));
        EXPECT_EQ(windowWidgetOf(four.at(i))->pos(), slot(i));
    }
    EXPECT_EQ(windowOf(four.at(3)), nullptr);

    seconds(19);
    EXPECT_EQ(open(), 3);
    seconds(1);
    EXPECT_EQ(windowOf(four.at(0)), nullptr);
    EXPECT_EQ(stack()->announcementsArray(), four.mid(1));
    EXPECT_EQ(windowWidgetOf(four.at(1))->pos(), slot(0));
    EXPECT_EQ(windowWidgetOf(four.at(2))->pos(), slot(1));
    ASSERT_NE(windowOf(four.at(3)), nullptr);
    EXPECT_EQ(windowWidgetOf(four.at(3))->pos(), slot(2));
    EXPECT_EQ(open(), 3);
}

// A window below closes: the ones above slide down one slot and keep their
// count; the top one closing sends the unchanged points.
TEST_F(AnnouncementsTest, SlidingKeepsCounting)
{
    const QList<Announcement> three{announcement(1), announcement(2), announcement(3)};
    arrive(three.at(0));
    seconds(10);
    arrive(three.at(1));
    arrive(three.at(2));
    windowOf(three.at(0))->closePopupHandler();
    frames();
    EXPECT_EQ(windowWidgetOf(three.at(1))->pos(), slot(0));
    EXPECT_EQ(windowWidgetOf(three.at(2))->pos(), slot(1));
    EXPECT_TRUE(windowOf(three.at(1))->isCounting());
    seconds(29);
    EXPECT_EQ(open(), 2);
    seconds(1);
    EXPECT_EQ(windowOf(three.at(1)), nullptr);
    // The slide restarted the other's tick: it closes one second later.
    ASSERT_NE(windowOf(three.at(2)), nullptr);
    EXPECT_EQ(windowWidgetOf(three.at(2))->pos(), slot(0));
    seconds(1);
    EXPECT_EQ(open(), 0);
    EXPECT_TRUE(stack()->announcementsArray().isEmpty());
}

// The pointer on one window pauses every window; leaving resumes them all,
// each with a fresh tick.
TEST_F(AnnouncementsTest, PointerPausesAll)
{
    const Announcement a = announcement(1);
    const Announcement b = announcement(2);
    arrive(a);
    clock.advance(600);
    arrive(b);
    pointer(windowWidgetOf(b), QEvent::Enter);
    EXPECT_FALSE(windowOf(a)->isCounting());
    EXPECT_FALSE(windowOf(b)->isCounting());
    seconds(120);
    EXPECT_EQ(open(), 2);
    pointer(windowWidgetOf(b), QEvent::Leave);
    EXPECT_TRUE(windowOf(a)->isCounting());
    EXPECT_EQ(windowOf(a)->ticks(), 0);
    seconds(29);
    EXPECT_EQ(windowOf(a)->ticks(), 29);
    EXPECT_EQ(open(), 2);
    seconds(1);
    EXPECT_EQ(windowOf(a), nullptr);
    seconds(1);
    EXPECT_EQ(open(), 0);
}

// An id that comes again: one list entry with the newer date, one stack entry
// and no window without a slot.
TEST_F(AnnouncementsTest, RepeatedIdStandsOnce)
{
    const Announcement first = announcement(5, {}, nullptr, QStringLiteral("10:00"));
    arrive(first);
    arrive(announcement(5, {}, nullptr, QStringLiteral("10:00")));
    arrive(announcement(5, {}, nullptr, QStringLiteral("10:05")));
    EXPECT_EQ(stack()->announcementsArray().size(), 1);
    EXPECT_EQ(open(), 1);
    ASSERT_EQ(list()->announcements()->length(), 1);
    EXPECT_EQ(announcementOf(list()->announcements()->getItemAt(0))->messageDate->dateDisplayName,
              QStringLiteral("10:05"));
    // The window keeps the key it opened with.
    const auto window = mediator<AnnouncementWindowViewMediator>(AnnouncementWindowViewMediator::NAME +
                                                                 QStringLiteral("510:00"));
    ASSERT_NE(window, nullptr);
    window->closePopupHandler();
    frames();
    EXPECT_TRUE(stack()->announcementsArray().isEmpty()) << "nothing holds a slot";
    arrive(announcement(5, {}, nullptr, QStringLiteral("10:10")));
    EXPECT_EQ(open(), 1) << "it may come back once its window has gone";
}

// A server sending without end: the list keeps the newest announcements up
// to its bound, in arrival order, and so do the list window's rows and the
// stack; the three windows on screen stay those of the first three.
TEST_F(AnnouncementsTest, AFloodKeepsTheNewestWithinTheBound)
{
    const int bound = AnnouncementsProxyI::MAX_KEPT;
    const int total = 10000;
    send(Names::SHOW_ANNOUNCEMENTS_WINDOW);
    frames();
    for (int id = 1; id <= total; ++id) {
        auto message = std::make_shared<vx::flashproxy::ServerMessage>();
        message->messageType = QStringLiteral("ShowMessage");
        message->flashDTO = vx::platform::amf::Value(announcement(id));
        send(vx::flashproxy::messageboard::MessageBoardServiceInterfaceConstants::ShowMessageNotification, message);
    }
    frames();
    vx::platform::collections::ListCollection* kept = list()->announcements();
    ASSERT_EQ(kept->length(), bound);
    EXPECT_EQ(announcementOf(kept->getItemAt(0))->messageId, total - bound + 1);
    EXPECT_EQ(announcementOf(kept->getItemAt(bound - 1))->messageId, total);
    EXPECT_EQ(stack()->announcementsArray().size(), bound);
    EXPECT_EQ(stack()->announcementsArray().first()->messageId, 1);
    EXPECT_EQ(open(), 3);
    const auto rows = mediator<AnnouncementsViewMediator>(AnnouncementsViewMediator::NAME + QStringLiteral("GLOBAL_PK"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->announcementsView()->announcmentsList()->rowCount(), bound);

    // An id that left the list comes back as new, once, at its end.
    arrive(announcement(1));
    arrive(announcement(1));
    EXPECT_EQ(kept->length(), bound);
    EXPECT_EQ(announcementOf(kept->getItemAt(bound - 1))->messageId, 1);
}

// Visit follows the link by its type; a tablet window stays open.
TEST_F(AnnouncementsTest, VisitFollowsTheLink)
{
    struct Case {
        std::shared_ptr<LinkFDTO> link;
        QStringList sent;
    };
    const QString browser = InfraControlNotificationNames::OPEN_BROWSER_LINK;
    const QString change = vx::attendee::AttendeeNotificationNames::CHANGE_LOCATION;
    const Case cases[] = {
        {linkTo("EXTERNAL", {}, "https://example.org/news"), {browser}},
        {linkTo("EXTERNAL"), {}},
        {linkTo("LOCATION", "MAIN_HALL"), {change}},
        {linkTo("VIDEO"), {}},
    };
    double id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link->linkType.toStdString());
        sent.clear();
        const Announcement a = announcement(++id, {}, c.link);
        arrive(a);
        ASSERT_NE(windowOf(a), nullptr);
        auto* visit = qobject_cast<vx::platform::ui::Button*>(windowOf(a)->titleWindow()->buttons().value(0));
        ASSERT_NE(visit, nullptr);
        EXPECT_EQ(visit->label(), QStringLiteral("Visit"));
        visit->click();
        EXPECT_EQ(sent, c.sent);
        EXPECT_NE(windowOf(a), nullptr);
        windowOf(a)->closePopupHandler();
        frames();
    }
    send(Names::VISIT_ANNOUNCEMENT, std::shared_ptr<LinkFDTO>());
    EXPECT_TRUE(sent.filter(browser).isEmpty());
}

// On phones a link to a place a phone cannot open is dropped from the shared
// record; a main-hall link stays and Visit closes the window.
TEST_F(AnnouncementsTest, PhoneLinkRule)
{
    vx::platform::runtime::RunningDevice::setIsPhone(true);
    const Announcement toBooth = announcement(1, {}, linkTo("LOCATION", "BOOTH"));
    AnnouncementWindowViewMediator::applyPhoneLinkRule(toBooth);
    EXPECT_EQ(toBooth->messageLink, nullptr);
    const Announcement toHall = announcement(2, {}, linkTo("LOCATION", "MAIN_HALL"));
    AnnouncementWindowViewMediator::applyPhoneLinkRule(toHall);
    EXPECT_NE(toHall->messageLink, nullptr);
    vx::platform::runtime::RunningDevice::setIsPhone(false);
    const Announcement tablet = announcement(3, {}, linkTo("LOCATION", "BOOTH"));
    AnnouncementWindowViewMediator::applyPhoneLinkRule(tablet);
    EXPECT_NE(tablet->messageLink, nullptr);
}

// No link: no Visit button and a taller window.
TEST_F(AnnouncementsTest, WithoutLink)
{
    AnnouncementWindowView with(true);
    AnnouncementWindowView without(false);
    EXPECT_EQ(without.sizeHint().height() - with.sizeHint().height(), 46 * vx::platform::ui::FACTOR);
    EXPECT_TRUE(without.popupButtons().isEmpty());
    EXPECT_EQ(with.popupButtons().size(), 1);
}

// A long text is cut with "read more"; a tap enlarges the window once, which
// then leaves the stack and stays until closed, reporting its removal again.
TEST_F(AnnouncementsTest, EnlargeOnce)
{
    const Announcement a = announcement(1, QString("Long news. ").repeated(60));
    const Announcement b = announcement(2);
    arrive(a);
    arrive(b);
    auto* view = windowOf(a)->announcementWindowView();
    ASSERT_TRUE(view->moreLabel()->isVisibleTo(view)) << view->width() << "x" << view->height() << " label " << view->announcementLabel()->width() << " shown " << view->announcementLabel()->text().size();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(view, &release);
    frames();
    EXPECT_EQ(view->currentState(), AnnouncementWindowView::STATE_BIG);
    EXPECT_EQ(sent.count(Names::REMOVE_ANNOUNCEMENT), 1);
    EXPECT_EQ(windowOf(a)->ticks(), -1);
    EXPECT_TRUE(windowOf(a)->titleWindow()->isDraggable());
    EXPECT_EQ(windowWidgetOf(b)->pos(), slot(0)) << "the stack closed the gap";
    EXPECT_TRUE(view->announcementHTMLContent()->text().startsWith(QStringLiteral("Long news.")));
    QCoreApplication::sendEvent(view, &release);
    EXPECT_EQ(sent.count(Names::REMOVE_ANNOUNCEMENT), 1);
    seconds(40);
    EXPECT_NE(windowOf(a), nullptr) << "an enlarged window stays";
    windowOf(a)->closePopupHandler();
    EXPECT_EQ(sent.count(Names::REMOVE_ANNOUNCEMENT), 3);
}

// A long text cut to its window's lines is cut as it is drawn: the small
// window is as tall for a long text as for one that just fills its lines,
// with or without its Visit button.
TEST_F(AnnouncementsTest, LongTextIsCutToItsLinesAsDrawn)
{
    for (const bool visit : {true, false}) {
        SCOPED_TRACE(visit ? "with Visit" : "without Visit");
        AnnouncementWindowView view(visit);
        view.resize(view.sizeHint());
        view.show();
        view.setAnnouncementText(QStringLiteral("Hall opens"));
        frames();
        const int shortHeight = view.sizeHint().height();
        view.setAnnouncementText(QString("Long news today. ").repeated(80));
        frames();
        EXPECT_TRUE(view.moreLabel()->isVisibleTo(&view));
        const QTextDocument* drawn = view.announcementLabel()->textView()->document();
        int lines = 0;
        for (QTextBlock block = drawn->begin(); block.isValid(); block = block.next())
            lines += block.layout()->lineCount();
        const AnnouncementWindowStyle& st = AnnouncementWindowStyle::standard();
        EXPECT_LE(lines, visit ? st.tabletLines : st.tabletLinesWithoutVisit);
        EXPECT_EQ(view.sizeHint().height(), shortHeight);
    }
}

// The small window shows the server's HTML as plain text, sanitized first:
// pictures and hidden containers leave nothing behind.
TEST_F(AnnouncementsTest, SmallTextIsSanitized)
{
    const Announcement a =
        announcement(1, QStringLiteral("Hall <img src=\"x.png\">opens<textarea>hidden</textarea> <b>now</b>"));
    arrive(a);
    EXPECT_EQ(windowOf(a)->announcementWindowView()->announcementLabel()->text(), QStringLiteral("Hall opens now"));
}

// The gallery: three stacked announcements over the application.
TEST_F(AnnouncementsTest, Gallery)
{
    arrive(announcement(1, QStringLiteral("<b>Keynote</b> starts in 10 minutes in the conference hall."),
                        linkTo("LOCATION", "CONFERENCE_HALL")));
    arrive(announcement(2, QString("The exhibition hall opens its doors for everyone. ").repeated(12)));
    arrive(announcement(3, QStringLiteral("Visit our sponsors!"), linkTo("EXTERNAL", {}, "https://example.org")));
    EXPECT_EQ(open(), 3);
    QStringList texts;
    for (TitleWindowAttendee* window : windows())
        texts << vx::test::shownTexts(window);
    EXPECT_TRUE(texts.contains(QStringLiteral("Visit")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Read more...")));
    renderToGallery(&frame, QStringLiteral("announcements_stack"));
}

// The list window: empty at first, it shows the first announcement that
// arrives; rows stay in order of first arrival and a repeated id updates its
// row; only rows with a link answer a tap.
TEST_F(AnnouncementsTest, ListWindow)
{
    std::shared_ptr<PopupNotificationPayload> request;
    facade->registerObserver(InfraControlNotificationNames::OPEN_POPUP, this, [&](const std::shared_ptr<PopupNotificationPayload>& popup) {
        request = popup;
    });
    send(Names::SHOW_ANNOUNCEMENTS_WINDOW);
    send(Names::SHOW_ANNOUNCEMENTS_WINDOW);
    frames();
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->isDominant);
    EXPECT_EQ(request->title, QStringLiteral("Announcements"));
    const QString name = AnnouncementsViewMediator::NAME + QStringLiteral("GLOBAL_PK");
    ASSERT_NE(mediator<AnnouncementsViewMediator>(name), nullptr);
    EXPECT_EQ(facade->mediatorList().filter(AnnouncementsViewMediator::NAME).size(), 1);
    AnnouncementsView* view = mediator<AnnouncementsViewMediator>(name)->announcementsView();
    EXPECT_EQ(view->currentState(), AnnouncementsView::NONE);

    arrive(announcement(1, QStringLiteral("First"), nullptr, QStringLiteral("09:00")));
    EXPECT_EQ(view->currentState(), AnnouncementsView::ANNOUNCEMENTS);
    arrive(announcement(2, QStringLiteral("Second"), linkTo("EXTERNAL", {}, "https://example.org/a")));
    arrive(announcement(1, QStringLiteral("First"), nullptr, QStringLiteral("09:30")));
    vx::platform::ui::WidgetList* rows = view->announcmentsList();
    ASSERT_EQ(rows->rowCount(), 2);
    auto* first = qobject_cast<AnnouncementsViewItemRenderer*>(rows->rowWidget(0));
    auto* second = qobject_cast<AnnouncementsViewItemRenderer*>(rows->rowWidget(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->data()->messageId, 1);
    EXPECT_TRUE(vx::test::shownTexts(first).contains(QStringLiteral("09:30")));
    EXPECT_FALSE(first->separatorShown()) << "tablets: above every row but the first";
    EXPECT_TRUE(second->separatorShown());
    EXPECT_FALSE(first->visitButton()->isVisibleTo(first));

    sent.clear();
    // The plain row is no item to choose: a tap on it is nobody's.
    EXPECT_FALSE(rows->model()->flags(rows->model()->index(0, 0)) & Qt::ItemIsEnabled);
    QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
    EXPECT_TRUE(sent.isEmpty());
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, second->height() / 2));
    EXPECT_EQ(sent, QStringList({InfraControlNotificationNames::OPEN_BROWSER_LINK}));
    sent.clear();
    second->visitButton()->click();
    EXPECT_EQ(sent, QStringList({InfraControlNotificationNames::OPEN_BROWSER_LINK}));
    EXPECT_NE(mediator<AnnouncementsViewMediator>(name), nullptr) << "a tablet list stays open";
    renderToGallery(windows().first(), QStringLiteral("announcements_list"));
}

// On phones the separator goes below every row but the last, and a visit
// closes the list.
TEST_F(AnnouncementsTest, ListWindowOnPhones)
{
    arrive(announcement(1, QStringLiteral("First"), linkTo("LOCATION", "MAIN_HALL")));
    arrive(announcement(2, QStringLiteral("Second")));
    vx::platform::runtime::RunningDevice::setIsPhone(true);
    auto* view = new AnnouncementsView(&frame);
    view->resize(600, 800);
    auto list = AnnouncementsViewMediator::createUsingComponent(EntityPK(QStringLiteral("phone")), view, &frame);
    view->show();
    frames();
    vx::platform::ui::WidgetList* rows = view->announcmentsList();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_TRUE(qobject_cast<AnnouncementsViewItemRenderer*>(rows->rowWidget(0))->separatorShown());
    EXPECT_FALSE(qobject_cast<AnnouncementsViewItemRenderer*>(rows->rowWidget(1))->separatorShown());
    sent.clear();
    qobject_cast<AnnouncementsViewItemRenderer*>(rows->rowWidget(0))->visitButton()->click();
    EXPECT_EQ(sent, QStringList({vx::attendee::AttendeeNotificationNames::CHANGE_LOCATION}));
    EXPECT_TRUE(list->isClosed());
}
