// The forum end to end: the client opened on the sample event on a tablet,
// the lounge entered and its forum opened, against the sample server over
// loopback on the virtual clock: loading, posting, replying, deleting,
// pushed messages and search.
#include "attendee/forum/control/ForumAttendeeCommand.h"
#include "attendee/forum/view/components/AttendeeForumHeader.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/lounge/LoungeLocation.h"
#include "attendee/lounge/view/LoungeModule.h"
#include "attendee/lounge/view/components/LoungeForumsAndChatsList.h"
#include "attendee/lounge/view/mediators/LoungeModuleMediator.h"
#include "common/forum/ForumNotificationNames.h"
#include "common/forum/view/components/Forum.h"
#include "common/forum/view/components/MessageContainer.h"
#include "common/forum/view/mediators/ForumMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/search/SearchTextInput.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/TitleWindowTestSupport.h"
#include "common/infra/view/windows/AlertWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "testsupport/VenueLoopback.h"

#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace vx::attendee::forum {
namespace {

using vx::infra::test::windowOf;
using common::forum::Forum;
using common::forum::ForumMediator;
using common::forum::ForumNotificationNames;
using common::forum::MessageContainer;
using platform::mvc::Notification;
namespace amf = platform::amf;

const QString LOUNGE = QStringLiteral("LOUNGE(1,4,0)");
const QString FORUM = QStringLiteral("FORUM_LOUNGE_1");
const QString SERVICE = QStringLiteral("ForumServiceInterface");

class ForumLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        lounge::registerLounge(context);
        registerForum(context);
    }

    void SetUp() override
    {
        VenueLoopback::SetUp();
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this,
                                   [this](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
                                       sent << infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW.name();
                                       alerts << alert;
                                   });
        facade()->registerObserver(
            infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW, this,
            [this](const std::shared_ptr<infra::ConfirmationWindowNotificationPayload>& confirmation) {
                sent << infra::InfraControlNotificationNames::OPEN_CONFIRMATION_WINDOW.name();
                confirmations << confirmation;
            });
        for (const QString& name : QStringList{ForumNotificationNames::UPDATE_COUNTER, ForumNotificationNames::SHOW_FORUM_USER})
            facade()->registerObserver(name, this, [this](const Notification& n) { sent << n.getName(); });
    }

    // The client in the lounge, its forum row tapped and the forum loaded.
    void openForum()
    {
        open();
        if (HasFatalFailure())
            return;
        // The tablet's whole stage, so that the forum window stands inside it
        // and its controls can be pressed where they are.
        application->resize(2560, 1600);
        go(LOUNGE, QStringLiteral("LOUNGE"), 4);
        ASSERT_TRUE(pump([&] {
            const auto m = lounge();
            return m && m->isReady() && currentLocation() == LOUNGE;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        // The forum row, tapped where it stands.
        platform::ui::List* list = lounge()->loungeModule()->forumsAndChatsList()->contentList();
        ASSERT_GT(list->model()->rowCount(), 0);
        const QRect row = list->view()->visualRect(list->model()->index(0, 0));
        ASSERT_TRUE(list->view()->viewport()->rect().contains(row.center()));
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_TRUE(pump([&] { return mediator() && view() && view()->mainContainers().size() == 2; }))
            << qPrintable(operations().join(QLatin1Char(' ')));
        platform::ui::Effect::finishAll();
    }
    std::shared_ptr<lounge::LoungeModuleMediator> lounge() const
    {
        return mediatorNamed<lounge::LoungeModuleMediator>(AttendeeMediatorNames::LOUNGE_MODULE_MEDIATOR);
    }
    std::shared_ptr<ForumMediator> mediator() const
    {
        return std::dynamic_pointer_cast<ForumMediator>(facade()->retrieveMediator(ForumMediator::NAME + LOUNGE));
    }
    Forum* view() const { return mediator() ? mediator()->forum() : nullptr; }
    AttendeeForumHeader* header() const { return dynamic_cast<AttendeeForumHeader*>(view()->header()); }
    static QStringList subjects(const QList<MessageContainer*>& containers)
    {
        QStringList out;
        for (auto* c : containers)
            out << c->subject()->text();
        return out;
    }
    QList<amf::Value> lastArguments(const QString& operation) const
    {
        const auto calls = callsTo(operation);
        return calls.isEmpty() ? QList<amf::Value>() : calls.last().arguments;
    }
    void search(const QString& text)
    {
        header()->searchBox()->setText(text);
        header()->searchBox()->textDisplay()->returnPressed();
    }
    // A control pressed where it stands in its window, as the attendee does.
    static void press(QWidget* control)
    {
        ASSERT_TRUE(control);
        QWidget* top = control->window();
        const QPoint at = control->mapTo(top, control->rect().center());
        QWidget* hit = top->childAt(at);
        ASSERT_TRUE(hit && (hit == control || control->isAncestorOf(hit)))
            << "the press lands on " << (hit ? hit->metaObject()->className() : "nothing");
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, at));
    }
    // The alert shown, closed with its button as the attendee does.
    void closeAlert()
    {
        infra::AlertWindow* shown = nullptr;
        ASSERT_TRUE(pump([&] {
            for (auto* alert : application->findChildren<infra::AlertWindow*>())
                if (alert->isVisibleTo(application.get()))
                    shown = alert;
            return shown != nullptr;
        }));
        platform::ui::Effect::finishAll();
        platform::ui::Button* button = nullptr;
        for (auto* b : windowOf(shown)->findChildren<platform::ui::Button*>())
            if (b->isVisible() && b->label() == QStringLiteral("OK"))
                button = b;
        press(button);
        ASSERT_TRUE(pump([&] {
            platform::ui::Effect::finishAll();
            return !shown->isVisibleTo(application.get());
        }));
    }
    // A refusal of the operation as the server sends it.
    static sampleserver::ServerFault refusal(const QString& alias, const QString& className, const QString& display)
    {
        auto e = std::make_shared<amf::Object>();
        e->alias = alias;
        e->sealed = QStringList{QStringLiteral("message"), QStringLiteral("name"), QStringLiteral("displayMessage")};
        e->members = {{QStringLiteral("message"), amf::Value("OK")},
                      {QStringLiteral("name"), amf::Value(className)},
                      {QStringLiteral("displayMessage"), amf::Value(display)}};
        return sampleserver::ServerFault::exception(className, display, amf::Value(e));
    }

    QStringList sent;
    QList<std::shared_ptr<infra::AlertWindowNotificationPayload>> alerts;
    QList<std::shared_ptr<infra::ConfirmationWindowNotificationPayload>> confirmations;
};

// The lounge's forum row opens the forum popup titled with the forum's
// name after the key was registered; the owner check comes before the list,
// the threads show in list order with the reply under its parent, and the
// owner is offered deletion.
TEST_F(ForumLoopback, TheLoungesForumOpensWithItsThreads)
{
    openForum();
    const QStringList ops = operations();
    const auto at = [&](const char* op) { return ops.indexOf(QString::fromLatin1(op)); };
    ASSERT_GE(at("registerVisibleFeature"), 0);
    EXPECT_LT(at("registerVisibleFeature"), at("isOwner"));
    EXPECT_LT(at("isOwner"), at("getForumMessages"));
    EXPECT_EQ(lastArguments(QStringLiteral("registerVisibleFeature")).value(0).toString(), FORUM);
    EXPECT_EQ(lastArguments(QStringLiteral("getForumMessages")).value(0).toString(), FORUM);

    const auto threads = view()->mainContainers();
    EXPECT_EQ(subjects(threads), QStringList({"Welcome to the lounge forum", "Slides of the keynote"}));
    EXPECT_EQ(subjects(threads[0]->childContainers()), QStringList({"RE: Welcome to the lounge forum"}));
    EXPECT_EQ(threads[0]->author()->text(), QStringLiteral("Nora Lindqvist Oct 14, 2026 09:05"));
    EXPECT_EQ(threads[0]->childContainers()[0]->postNesting, 2);
    EXPECT_TRUE(threads[0]->deleteEnabled());
    EXPECT_TRUE(view()->loadingLabel()->isHidden());

    // Opening a message announces its author once.
    threads[1]->expandClose();
    EXPECT_EQ(threads[1]->currentState(), MessageContainer::EXPANDED);
    EXPECT_TRUE(threads[1]->deleteButton()->isVisibleTo(threads[1]));
    EXPECT_EQ(sent.count(ForumNotificationNames::SHOW_FORUM_USER), 1);
    threads[1]->replyButton()->click();
    threads[1]->replyComponent()->messageText()->setPlainText(QStringLiteral("Thanks!"));
    shoot(windowOf(view()), QStringLiteral("forum-open-message-reply.png"));
    threads[1]->replyComponent()->cancel()->click();
    threads[1]->expandClose();
    EXPECT_EQ(sent.count(ForumNotificationNames::SHOW_FORUM_USER), 1);
    shoot(windowOf(view()), QStringLiteral("forum-threads.png"));
}

// A reply listed before its parent still lands under it, each message once;
// a reply whose parent never comes stays out and the load ends.
TEST_F(ForumLoopback, RepliesBeforeTheirParentAndOrphans)
{
    server.setHandler(SERVICE, QStringLiteral("getForumMessages"), [](const QList<amf::Value>&) {
        const auto message = [](double id, double parent, const QString& subject) {
            auto m = std::make_shared<amf::Object>();
            m->alias = QStringLiteral("com.kestrova.proxy.flashproxy.features.forum.pub.ForumMessageFDTO");
            m->members = {{QStringLiteral("forumPk"), amf::Value(FORUM)},
                          {QStringLiteral("messageId"), amf::Value(id)},
                          {QStringLiteral("parnetMessageId"), amf::Value(parent)},
                          {QStringLiteral("rootMessageId"), amf::Value(parent == 0 ? id : 1.0)},
                          {QStringLiteral("messageSubject"), amf::Value(subject)},
                          {QStringLiteral("messageText"), amf::Value(QStringLiteral("text"))}};
            for (const auto& member : m->members)
                m->sealed << member.first;
            return amf::Value(m);
        };
        auto list = std::make_shared<amf::Array>();
        list->dense = {message(3, 2, QStringLiteral("reply to reply")), message(2, 1, QStringLiteral("reply")),
                       message(9, 77, QStringLiteral("orphan")), message(1, 0, QStringLiteral("first")),
                       message(4, 0, QStringLiteral("second"))};
        return sampleserver::Answer(amf::Value(list));
    });
    openForum();
    const auto threads = view()->mainContainers();
    EXPECT_EQ(subjects(threads), QStringList({"first", "second"}));
    ASSERT_EQ(threads[0]->childContainers().size(), 1);
    EXPECT_EQ(subjects(threads[0]->childContainers()[0]->childContainers()), QStringList({"reply to reply"}));
    EXPECT_EQ(mediator()->forumMessages().size(), 4);
    ASSERT_EQ(mediator()->waitingReplies().size(), 1);
    EXPECT_EQ(mediator()->waitingReplies()[0]->messageSubject, QStringLiteral("orphan"));
}

// A new thread goes out with parent 0; the form stays open with its texts
// until the server answers. A refused post shows the exception's texts and
// leaves the form open with what was typed; a taken one closes and empties it.
TEST_F(ForumLoopback, PostingANewThread)
{
    openForum();
    press(header()->newThreadButton());
    EXPECT_EQ(view()->currentState(), Forum::NEW_THREAD_STATE);
    view()->subjectText()->setText(QStringLiteral("Lunch?"));
    view()->messageText()->setPlainText(QStringLiteral("Who joins?"));
    shoot(windowOf(view()), QStringLiteral("forum-new-thread.png"));

    server.setFault(SERVICE, QStringLiteral("postMessage"),
                    refusal(QStringLiteral("com.kestrova.proxy.flashproxy.infra.exceptions.InputEmptyException"),
                            QStringLiteral("InputEmptyException"), QStringLiteral("Please write a message.")));
    press(view()->postButton());
    EXPECT_EQ(view()->currentState(), Forum::NEW_THREAD_STATE) << "open while the answer is awaited";
    ASSERT_TRUE(pump([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts[0]->message, QStringLiteral("Please write a message."));
    EXPECT_EQ(alerts[0]->title, QStringLiteral("InputEmptyException"));
    EXPECT_EQ(alerts[0]->label, QStringLiteral("OK"));
    EXPECT_FALSE(alerts[0]->icon);
    const auto args = lastArguments(QStringLiteral("postMessage"));
    EXPECT_EQ(args.value(0).toString(), FORUM);
    EXPECT_EQ(args.value(1).toDouble(), 0);
    EXPECT_EQ(args.value(2).toString(), QStringLiteral("Lunch?"));
    EXPECT_EQ(args.value(3).toString(), QStringLiteral("Who joins?"));
    closeAlert();
    EXPECT_EQ(view()->currentState(), Forum::NEW_THREAD_STATE);
    EXPECT_TRUE(view()->postButton()->isVisible());
    EXPECT_EQ(view()->subjectText()->text(), QStringLiteral("Lunch?"));
    EXPECT_EQ(view()->messageText()->toPlainText(), QStringLiteral("Who joins?"));

    server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"));
    const int before = int(callsTo(QStringLiteral("postMessage")).size());
    press(view()->postButton());
    EXPECT_EQ(view()->currentState(), Forum::NEW_THREAD_STATE);
    ASSERT_TRUE(pump([&] { return view()->currentState() == Forum::BASE_STATE; }));
    EXPECT_EQ(callsTo(QStringLiteral("postMessage")).size(), before + 1);
    EXPECT_TRUE(view()->subjectText()->text().isEmpty());
    EXPECT_TRUE(view()->messageText()->toPlainText().isEmpty());
    EXPECT_EQ(alerts.size(), 1);
    // The answer shows nothing: the server's push of the stored thread puts it on top.
    ASSERT_TRUE(pump([&] { return view()->mainContainers().size() == 3; }));
    EXPECT_EQ(subjects(view()->mainContainers()),
              QStringList({"Lunch?", "Welcome to the lounge forum", "Slides of the keynote"}));
    EXPECT_TRUE(view()->mainContainers()[0]->author()->text().startsWith(QStringLiteral("Sam Sample ")));
}

// A reply goes out with its parent's id and the prefilled subject; the form
// stays open with its text until the server answers: open after a refusal,
// closed and emptied (its subject kept) once taken.
TEST_F(ForumLoopback, Replying)
{
    openForum();
    MessageContainer* talks = view()->mainContainers()[1];
    talks->expandClose();
    platform::ui::Effect::finishAll();
    press(talks->replyButton());
    ASSERT_EQ(talks->currentState(), MessageContainer::REPLY);
    auto* form = talks->replyComponent();
    EXPECT_EQ(form->subjectText()->text(), QStringLiteral("RE: Slides of the keynote"));
    form->messageText()->setPlainText(QStringLiteral("Me too"));
    server.setFault(SERVICE, QStringLiteral("postMessage"),
                    refusal(QStringLiteral("com.kestrova.proxy.flashproxy.infra.exceptions.ForumParentMessageNotExist"),
                            QStringLiteral("ForumParentMessageNotExist"), QStringLiteral("The message is gone.")));
    press(form->replay());
    EXPECT_EQ(talks->currentState(), MessageContainer::REPLY) << "open while the answer is awaited";
    ASSERT_TRUE(pump([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts[0]->message, QStringLiteral("The message is gone."));
    EXPECT_EQ(talks->currentState(), MessageContainer::REPLY);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->messageText()->toPlainText(), QStringLiteral("Me too"));
    const auto args = lastArguments(QStringLiteral("postMessage"));
    EXPECT_EQ(args.value(1).toDouble(), 103);
    EXPECT_EQ(args.value(2).toString(), QStringLiteral("RE: Slides of the keynote"));
    EXPECT_EQ(args.value(3).toString(), QStringLiteral("Me too"));
    closeAlert();

    server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"));
    press(form->replay());
    ASSERT_TRUE(pump([&] { return talks->currentState() == MessageContainer::CLOSED_STATE; }));
    EXPECT_TRUE(form->messageText()->toPlainText().isEmpty());
    EXPECT_EQ(form->subjectText()->text(), QStringLiteral("RE: Slides of the keynote"));
    EXPECT_EQ(alerts.size(), 1);
    // The stored reply, pushed, lands under its message and brings the thread to the top.
    ASSERT_TRUE(pump([&] { return talks->childContainers().size() == 1; }));
    EXPECT_EQ(subjects(talks->childContainers()), QStringList({"RE: Slides of the keynote"}));
    EXPECT_EQ(view()->mainContainers().first(), talks);
}

// The owner deletes after confirming; each answer acts on its own id, and a
// thread goes with the records of all its replies. A refusal leaves the
// message and shows the alert.
TEST_F(ForumLoopback, Deleting)
{
    openForum();
    MessageContainer* welcome = view()->mainContainers()[0];
    MessageContainer* talks = view()->mainContainers()[1];
    welcome->expandClose();
    welcome->deleteButton()->click();
    ASSERT_EQ(confirmations.size(), 1);
    EXPECT_EQ(confirmations[0]->viewData.description, QStringLiteral("Are you sure you want to delete this thread?"));
    const Notification& forward = confirmations[0]->forwardNotification;
    EXPECT_EQ(forward.getName(), ForumNotificationNames::DELETE_POST);

    // Two confirmations before either answer: each answer removes its own message. The first is the
    // confirmation's own, forwarded as its window forwards it.
    server.setHold(SERVICE, QStringLiteral("purgeForumMessage"), true);
    facade()->sendNotification(forward.getName(), forward.getBody(), forward.getType());
    facade()->sendNotification(ForumNotificationNames::DELETE_POST, 103.0);
    ASSERT_TRUE(pump([&] { return server.heldCount() == 2; }));
    server.setHold(SERVICE, QStringLiteral("purgeForumMessage"), false);
    server.releaseHeld();
    ASSERT_TRUE(pump([&] { return view()->mainContainers().isEmpty(); }));
    EXPECT_TRUE(mediator()->forumMessages().isEmpty()) << "the reply's record goes with its thread";
    Q_UNUSED(talks);

    // A search afterwards finds nothing of the deleted thread's reply.
    search(QStringLiteral("Stockholm"));
    EXPECT_EQ(view()->currentState(), Forum::BASE_STATE);

    // The server keeps the deletions until its event is loaded again.
    server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"));
    facade()->sendNotification(ForumNotificationNames::LOAD_FORUM, FORUM);
    ASSERT_TRUE(pump([&] { return view()->mainContainers().size() == 2; }));
    server.setFault(SERVICE, QStringLiteral("purgeForumMessage"),
                    refusal(QStringLiteral("com.kestrova.proxy.flashproxy.infra.exceptions.OperationNotAllowedException"),
                            QStringLiteral("OperationNotAllowedException"), QStringLiteral("Not yours.")));
    facade()->sendNotification(ForumNotificationNames::DELETE_POST, 103.0);
    ASSERT_TRUE(pump([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts[0]->message, QStringLiteral("Not yours."));
    EXPECT_EQ(view()->mainContainers().size(), 2);
}

// Pushed messages: a reply shows under its parent and brings its thread to
// the top, a new thread comes first, one listed already is not listed
// again, another forum's message is ignored without a count, and a reply to
// an unknown message waits out of view without harm until its parent comes.
TEST_F(ForumLoopback, PushedMessages)
{
    openForum();
    ASSERT_EQ(server.pushNamed(QStringLiteral("forumReplyPushed")), 1);
    ASSERT_TRUE(pump([&] { return sent.count(ForumNotificationNames::UPDATE_COUNTER) == 1; }));
    auto threads = view()->mainContainers();
    EXPECT_EQ(subjects(threads), QStringList({"Slides of the keynote", "Welcome to the lounge forum"}));
    EXPECT_EQ(subjects(threads[0]->childContainers()), QStringList({"RE: Slides of the keynote"}));

    server.pushNamed(QStringLiteral("forumThreadPushed"));
    ASSERT_TRUE(pump([&] { return view()->mainContainers().size() == 3; }));
    EXPECT_EQ(view()->mainContainers()[0]->subject()->text(), QStringLiteral("Dinner meetup tonight"));

    // Pushed again (a forum opened anew after a post lists it before the
    // post's push comes): each shows once, uncounted.
    server.pushNamed(QStringLiteral("forumThreadPushed"));
    server.pushNamed(QStringLiteral("forumReplyPushed"));
    server.pushNamed(QStringLiteral("forumOtherForumPushed"));
    server.pushNamed(QStringLiteral("forumOrphanPushed"));
    ASSERT_TRUE(pump([&] { return mediator()->waitingReplies().size() == 1; }));
    EXPECT_EQ(subjects(view()->mainContainers()),
              QStringList({"Dinner meetup tonight", "Slides of the keynote", "Welcome to the lounge forum"}));
    EXPECT_EQ(subjects(view()->mainContainers()[1]->childContainers()), QStringList({"RE: Slides of the keynote"}));
    EXPECT_EQ(sent.count(ForumNotificationNames::UPDATE_COUNTER), 3);
}

// Search: whole threads of the matches, only matches marked, case ignored;
// two characters or the same text again clear it; nothing found changes
// nothing; pushes during a search go to the main list only.
TEST_F(ForumLoopback, SearchShowsWholeThreads)
{
    openForum();
    search(QStringLiteral("STOCKHOLM"));
    ASSERT_EQ(view()->currentState(), Forum::SEARCH_STATE);
    EXPECT_FALSE(view()->scrlr()->isVisibleTo(view()));
    auto found = view()->searchContainers();
    ASSERT_EQ(subjects(found), QStringList({"Welcome to the lounge forum"}));
    EXPECT_TRUE(found[0]->searchHighlight()->isHidden());
    ASSERT_EQ(found[0]->childContainers().size(), 1);
    EXPECT_FALSE(found[0]->childContainers()[0]->searchHighlight()->isHidden());
    EXPECT_FALSE(found[0]->deleteEnabled());
    shoot(windowOf(view()), QStringLiteral("forum-search.png"));

    server.pushNamed(QStringLiteral("forumReplyPushed"));
    ASSERT_TRUE(pump([&] { return sent.count(ForumNotificationNames::UPDATE_COUNTER) == 1; }));
    EXPECT_EQ(view()->searchContainers().size(), 1);

    search(QStringLiteral("keynote"));
    found = view()->searchContainers();
    ASSERT_EQ(subjects(found), QStringList({"Slides of the keynote"}));
    EXPECT_FALSE(found[0]->searchHighlight()->isHidden());

    search(QStringLiteral("nothing like this"));
    EXPECT_EQ(subjects(view()->searchContainers()), QStringList({"Slides of the keynote"}));

    search(QStringLiteral("keynote"));
    EXPECT_EQ(view()->currentState(), Forum::BASE_STATE);
    EXPECT_TRUE(view()->searchContainers().isEmpty());
    search(QStringLiteral("[unclosed"));
    EXPECT_EQ(view()->currentState(), Forum::BASE_STATE);
    search(QStringLiteral("Sl"));
    EXPECT_EQ(view()->currentState(), Forum::BASE_STATE);
}

// SHOW_FORUM while a forum is open closes it and withdraws its key first;
// the title takes a name of two characters or more, escaped.
TEST_F(ForumLoopback, ShowForumReplacesTheOpenOne)
{
    openForum();
    server.clearLog();
    facade()->sendNotification(ForumNotificationNames::SHOW_FORUM,
                               std::make_shared<common::forum::ForumPreloadingPayload>(FORUM, QStringLiteral("x")));
    ASSERT_TRUE(pump([&] { return mediator() && view() && view()->mainContainers().size() == 2; }));
    const QStringList ops = operations();
    EXPECT_LT(ops.indexOf(QStringLiteral("unregisterVisibleFeature")), ops.indexOf(QStringLiteral("registerVisibleFeature")));
    EXPECT_EQ(ForumAttendeeCommand::titleFor(QStringLiteral("x")), QStringLiteral("Forum"));
    EXPECT_EQ(ForumAttendeeCommand::titleFor(QStringLiteral("<b>Q&A</b>")), QStringLiteral("Forum - &lt;b&gt;Q&amp;A&lt;/b&gt;"));
}

} // namespace
} // namespace vx::attendee::forum
