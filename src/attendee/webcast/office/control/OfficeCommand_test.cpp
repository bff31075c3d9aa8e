/*
 * Drives OfficeCommand through its notifications and checks the answer popups that come of it. The
 * first fixture builds the server message by hand and sends it straight to the facade, the second
 * lets a stub server push a sample reply through a message queue, and the third runs a client that
 * moves between locations. In the first two, the application proxy with its location must be
 * registered before START_UP is sent, and replies are pushed after that. Popups are recognised by
 * their mediator's name, which joins NAME, the location and the note's id.
 */
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/webcast/bootstrap/WebcastModule.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/office/control/OfficeCommand.h"
#include "attendee/webcast/qna/view/components/NoteAnswerView.h"
#include "attendee/webcast/qna/view/mediators/NoteAnswerViewMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/MessagesQueueProxy.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/VenueLoopback.h"

namespace vx::attendee::webcast {
namespace {

using flashproxy::office::NewReplyFDTO;
using flashproxy::office::NoteFDTO;
using flashproxy::office::OfficeServiceInterfaceConstants;
using infra::InfraModelProxiesNames;

const QString LOCATION = QStringLiteral("LIVE_WEBCAST(1,5,345)");

// Builds the message body of a reply: the note as asked and the answer with its sender. The user
// has a first and a last name in all cases, but the displayName record stays null when no display
// name is given, which is how the tests reach the fallback title. For example, replyTo(7, {},
// "first") gives note 7, no display name and the answer "first".
std::shared_ptr<NewReplyFDTO> replyTo(double noteId, const QString& displayName = {}, const QString& answer = {})
{
    auto user = std::make_shared<flashproxy::user::UserInfoFDTO>();
    user->firstName = QStringLiteral("Lena");
    user->lastName = QStringLiteral("Ortiz");
    if (!displayName.isEmpty()) {
        user->displayName = std::make_shared<flashproxy::user::DisplayNameFDTO>();
        user->displayName->name = displayName;
    }
    // The name sits under two nested userInfo fields: the outer one is the sender's wrapper, the
    // inner one the user record filled above.
    auto sender = std::make_shared<flashproxy::office::SenderFDTO>();
    sender->userInfo = std::make_shared<flashproxy::office::UserSenderFDTO>();
    sender->userInfo->userInfo = user;
    auto reply = std::make_shared<NewReplyFDTO>();
    reply->note = std::make_shared<NoteFDTO>();
    reply->note->noteId = noteId;
    reply->note->text = QStringLiteral("<P>Could you repeat the <B>last</B> figure?</P>");
    reply->reply = std::make_shared<NoteFDTO>();
    reply->reply->senderInfo = sender;
    // An omitted answer and an empty one both select the default text, so this helper cannot
    // produce a reply with an empty answer.
    reply->reply->text = answer.isEmpty() ? QStringLiteral("<P>It was <B>42 %</B>.</P>") : answer;
    return reply;
}

class OfficeCommandTest : public infra::test::PopupFixture {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    OfficeCommandTest()
    {
        platform::runtime::RunningDevice::setIsPhone(false);
        // Effects take no time, so the checks do not meet a popup halfway through a transition.
        platform::ui::Effect::setZeroDuration(true);
        registerSession(QStringLiteral("Attendee"), false);
        auto application = std::make_shared<AttendeeMainApplicationProxy>();
        // Popup names contain the location, so it is set here to the same constant that popupFor()
        // searches with.
        application->setLocationPK(LOCATION);
        facade->registerProxy(application);
        // One command class is bound to both names; without the UNREGISTER binding the tests that
        // leave the webcast would not reach it.
        facade->registerCommand(KestrovaWebcastNotificationNames::START_UP,
                                platform::mvc::CommandClass::of<OfficeCommand>());
        facade->registerCommand(KestrovaWebcastNotificationNames::UNREGISTER,
                                platform::mvc::CommandClass::of<OfficeCommand>());
        // The cast gives the missing module view the type QWidget*, which a bare nullptr does not
        // have.
        send(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(nullptr));
    }

    // Wraps the reply as a server message and sends it under the notification the command listens
    // to, with no queue or server in between. It runs frames() before returning, so callers can
    // look at the popup at once.
    void push(const std::shared_ptr<NewReplyFDTO>& reply)
    {
        auto message = std::make_shared<flashproxy::ServerMessage>();
        message->messageType = QStringLiteral("NewNoteReceived");
        message->flashDTO = platform::amf::Value(reply);
        send(OfficeServiceInterfaceConstants::NewNoteReceivedNotification, message);
        frames();
    }
    // Looks a popup up by its full name and gives a null pointer when there is none. popupFor(7)
    // searches for NAME + "LIVE_WEBCAST(1,5,345)" + "7". QString::number() writes a double with
    // six significant digits, so 7.0 becomes "7", but an id of 1234567 would become "1.23457e+06";
    // keep the ids here small.
    std::shared_ptr<NoteAnswerViewMediator> popupFor(double noteId)
    {
        return mediator<NoteAnswerViewMediator>(NoteAnswerViewMediator::NAME + LOCATION + QString::number(noteId));
    }
};

// The tablet title names the sender by display name, else by first and last
// name; a name written as markup is shown as typed; phones say "New Message".
TEST_F(OfficeCommandTest, TitleNamesTheSender)
{
    struct Case {
        bool phone;
        QString displayName;
        QString title;
    };
    // The third name has its angle brackets escaped and its whole title set in a span, while plain
    // names give a title without one. The last row repeats the first name on a phone, to show that
    // the name plays no part there.
    const Case cases[] = {
        {false, QStringLiteral("Dr. Lena Ortiz"), QStringLiteral("New message from Dr. Lena Ortiz")},
        {false, QString(), QStringLiteral("New message from Lena Ortiz")},
        {false, QStringLiteral("<b>Lena</b>"), QStringLiteral("<span>New message from &lt;b&gt;Lena&lt;/b&gt;</span>")},
        {true, QStringLiteral("Dr. Lena Ortiz"), QStringLiteral("New Message")},
    };
    // Each row gets its own note, 1 to 4, because a further reply to the same note would leave the
    // earlier popup and its title in place.
    double note = 1;
    for (const Case& c : cases) {
        // Set before the push, since the title depends on the device at the time the reply
        // arrives.
        platform::runtime::RunningDevice::setIsPhone(c.phone);
        push(replyTo(note, c.displayName));
        const auto popup = popupFor(note);
        // Fatal, because the popup is dereferenced next; the expected title tells which row
        // failed.
        ASSERT_TRUE(popup) << c.title.toStdString();
        EXPECT_EQ(popup->titleWindow()->title(), c.title);
        ++note;
    }
}

// The note shows as plain text, the answer keeps its markup with the embedded
// font's name, and only phones name the sender in the popup.
TEST_F(OfficeCommandTest, PopupShowsNoteAndAnswer)
{
    push(replyTo(5, QStringLiteral("Dr. Lena Ortiz"),
                 QStringLiteral("<P><FONT FACE=\"videvorozureridedaveva\">It was <B>42 %</B>.</FONT></P>")));
    NoteAnswerView* view = popupFor(5)->noteAnswerView();
    EXPECT_EQ(view->question()->text(), QStringLiteral("Could you repeat the last figure?"));
    EXPECT_EQ(view->answerText()->text(), QStringLiteral("It was 42 %."));
    // isVisibleTo() asks whether the subtitle would show if the view did, so the result does not
    // depend on the window being on screen.
    EXPECT_FALSE(view->subTitle()->isVisibleTo(view));

    // The device changes while the popup of note 5 is open; note 6 is used so that a new popup is
    // made under the phone setting.
    platform::runtime::RunningDevice::setIsPhone(true);
    push(replyTo(6, QStringLiteral("Dr. Lena Ortiz")));
    // The phone's line is built from first and last name, although this reply also carries a
    // display name that a tablet title would prefer.
    EXPECT_EQ(popupFor(6)->noteAnswerView()->subTitle()->text(), QStringLiteral("New message from Lena Ortiz"));
}

// A second reply to one note leaves the open popup with the first reply;
// another note opens its own popup.
TEST_F(OfficeCommandTest, OnePopupPerNote)
{
    push(replyTo(7, {}, QStringLiteral("first")));
    push(replyTo(7, {}, QStringLiteral("second")));
    EXPECT_EQ(windows().size(), 1);
    // The count alone would also hold if the second reply had replaced the first; the text shows
    // that it did not.
    EXPECT_EQ(popupFor(7)->noteAnswerView()->answerText()->text(), QStringLiteral("first"));
    push(replyTo(8));
    EXPECT_EQ(windows().size(), 2);
}

// After the location's unregister a reply opens nothing; the stub stays.
TEST_F(OfficeCommandTest, NothingAfterUnregister)
{
    send(KestrovaWebcastNotificationNames::UNREGISTER);
    // The same notification opened a popup in the other tests, so an empty window list here means
    // the command no longer answers it.
    push(replyTo(9));
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::OFFICE_PROXY));
}

// Leaving the webcast closes the replies' popups of its notes, whether the
// next location is already the current one when the webcast unregisters or
// not yet; the next location opens with none over it.
TEST_F(OfficeCommandTest, LeavingTheWebcastClosesItsReplyPopups)
{
    // The pass with false comes first because the constructor has already sent START_UP; the
    // second pass has to send it again, as the first one ended with UNREGISTER.
    for (const bool movedOnFirst : {false, true}) {
        SCOPED_TRACE(movedOnFirst ? "next location current first" : "webcast still current");
        const auto application = facade->retrieveProxyAs<AttendeeMainApplicationProxy>(
            InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
        // The webcast must be current before the replies arrive, since popupFor() looks for names
        // built from LOCATION.
        application->setLocationPK(LOCATION);
        // Entered again after the first leave.
        if (movedOnFirst)
            send(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(nullptr));
        push(replyTo(21));
        push(replyTo(22));
        ASSERT_EQ(windows().size(), 2);
        if (movedOnFirst)
            application->setLocationPK(QStringLiteral("LOC_MAIN_HALL_1"));
        // In the second pass the application already reports the main hall, while the open popups
        // still carry the webcast's location in their names. Closing by the current location alone
        // would miss them.
        send(KestrovaWebcastNotificationNames::UNREGISTER);
        frames();
        platform::ui::Effect::finishAll();
        // Widgets released with deleteLater() go only when their DeferredDelete event is
        // delivered. The null receiver delivers it for all objects, without a return to the event
        // loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(windows().isEmpty());
        EXPECT_FALSE(popupFor(21));
        EXPECT_FALSE(popupFor(22));
    }
}

TEST_F(OfficeCommandTest, Gallery)
{
    push(replyTo(10, QStringLiteral("Dr. Lena Ortiz")));
    // value(0) gives a default entry for an empty list, where an index would be out of range.
    renderToGallery(windows().value(0), QStringLiteral("webcast_note_reply_popup"));
}

// Over loopback: the sample event's reply, pushed twice, opens one popup.
class OfficeLoopbackTest : public flashproxy::test::StubTest {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    // A fatal failure while loading the sample event makes the test framework skip the test body,
    // though TearDown() still runs. The command itself is not bound here; the test does that once
    // its queue session exists.
    void SetUp() override
    {
        StubTest::SetUp();
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        platform::runtime::RunningDevice::setIsPhone(false);
        frame.resize(1200, 900);
        frame.show();
        infra::PopupCommand::setPopupHost(&frame);
        std::make_shared<infra::test::TestPopupCommand>()->registerCommands();
        auto application = std::make_shared<AttendeeMainApplicationProxy>();
        application->setLocationPK(LOCATION);
        facade->registerProxy(application);
    }
    void TearDown() override
    {
        StubTest::TearDown();
        // The host is a plain pointer to this fixture's frame, so it is cleared before the frame
        // is destroyed.
        infra::PopupCommand::setPopupHost(nullptr);
    }

    vx::test::ScopedVirtualClock clock;
    QWidget frame;
};

TEST_F(OfficeLoopbackTest, RepeatedReplyPushOpensOnePopup)
{
    const QString queueName = QStringLiteral("queue-office");
    flashproxy::test::registerQueueSession(*facade, server);
    auto queue = std::make_shared<infra::MessagesQueueProxy>(queueName);
    facade->registerProxy(queue);
    facade->registerCommand(KestrovaWebcastNotificationNames::START_UP, platform::mvc::CommandClass::of<OfficeCommand>());
    facade->sendNotification(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(nullptr));
    // Has to come before the pushes, because the wait below counts the notifications recorded from
    // here on.
    observe({OfficeServiceInterfaceConstants::NewNoteReceivedNotification});
    queue->switchOn();
    const auto pump = [&](const std::function<bool()>& done) { return flashproxy::test::pumpOn(clock, done); };
    // Waits until the stub server counts the queue's subscription, so that the pushes find the
    // client listening.
    ASSERT_TRUE(pump([&] { return server.subscriptionCount(queueName) == 1; }));

    ASSERT_EQ(server.pushNamed(QStringLiteral("noteReplied")), 1);
    ASSERT_EQ(server.pushNamed(QStringLiteral("noteReplied")), 1);
    // Both notifications must have been seen before popups are counted; otherwise a single popup
    // could just mean that the second push was still on its way.
    ASSERT_TRUE(pump([&] { return notifications.size() == 2; }));
    clock.runPending();
    // filter() keeps the names that contain NAME, so mediators of other kinds do not disturb the
    // count.
    const auto popups = facade->mediatorList().filter(NoteAnswerViewMediator::NAME);
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0], NoteAnswerViewMediator::NAME + LOCATION + QStringLiteral("42"));
    const auto popup = facade->retrieveMediatorAs<NoteAnswerViewMediator>(popups[0]);
    EXPECT_EQ(popup->titleWindow()->title(), QStringLiteral("New message from Dr. Lena Ortiz"));
    queue.reset();
}

// The client on the sample event: a reply pushed into the keynote opens its
// popup there; going on to the main hall takes the popup away.
class OfficeVenueLoopback : public vx::test::VenueLoopback {
protected:
    // The office feature is added through its own registration next to the webcast's, instead of
    // binding the command by hand as the other fixtures do.
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerWebcast(context);
        registerOffice(context);
    }
    // Searches by mediator type rather than by name, so it finds a reply popup of any note and
    // location. The view must also be visible relative to the client's main widget; a popup that
    // exists but is hidden does not count.
    bool replyShown() const
    {
        for (const QString& name : facade()->mediatorList())
            if (const auto popup = facade()->retrieveMediatorAs<NoteAnswerViewMediator>(name);
                popup && popup->noteAnswerView() && popup->noteAnswerView()->isVisibleTo(application.get()))
                return true;
        return false;
    }
};

TEST_F(OfficeVenueLoopback, LeavingTheWebcastTakesItsReplyPopupAway)
{
    open();
    // A fatal assertion inside open() returns only from open(), so the test has to stop itself
    // here.
    if (HasFatalFailure())
        return;
    go(LOCATION, QStringLiteral("LIVE_WEBCAST"), 5);
    ASSERT_TRUE(pump([&] { return currentLocation() == LOCATION; })) << qPrintable(operations().join(' '));
    // The location can be current while requests are still running; the reply is pushed once the
    // network is quiet.
    ASSERT_TRUE(pump([&] { return platform::remoting::test::networkIdle(); }));
    ASSERT_EQ(server.pushNamed(QStringLiteral("noteReplied")), 1);
    ASSERT_TRUE(pump([&] { return replyShown(); }));

    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("LOC_MAIN_HALL_1"); }));
    platform::ui::Effect::finishAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(replyShown());
    // A hidden popup would also pass the check above, so this one requires that no reply mediator
    // is left registered.
    EXPECT_TRUE(facade()->mediatorList().filter(NoteAnswerViewMediator::NAME).isEmpty());
}

} // namespace
} // namespace vx::attendee::webcast
