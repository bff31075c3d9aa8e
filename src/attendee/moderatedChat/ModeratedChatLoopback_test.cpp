// The moderated chat room end to end: the client opened on the sample event
// on a tablet, the chat entered, against the sample server over loopback on
// the virtual clock.
#include "attendee/moderatedChat/ModeratedChatLocation.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/RatingComponent.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/components/SpeakerItem.h"
#include "attendee/speakerView/SpeakerNotificationNames.h"
#include "attendee/moderatedChat/view/components/ModeratedChatModule.h"
#include "attendee/moderatedChat/view/mediators/ModeratedChatModuleMediator.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/view/components/CountDown.h"
#include "attendee/webcast/infra/view/popups/WebcastSummaryViewMediator.h"
#include "common/chat/view/mediators/MobileTextAreaForChatMediator.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/moderatedChat/view/components/ModeratedChatAttendeeStreamComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextView.h"
#include "attendee/moderatedChat/ModeratedChatAttendeeNotificationNames.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/VenueLoopback.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace vx::attendee::moderatedChat {
namespace {

using Stream = common::moderatedChat::ModeratedChatAttendeeStreamComponent;

const QString RUNNING = QStringLiteral("MODERATED_CHAT(1,15,351)");
const QString BEFORE = QStringLiteral("MODERATED_CHAT(1,16,352)");

class ModeratedChatLoopback : public vx::test::VenueLoopback {
protected:
    static void SetUpTestSuite()
    {
        registerModeratedChat();
        VenueLoopback::SetUpTestSuite();
    }

    std::shared_ptr<ModeratedChatModuleMediator> mediator(const QString& key) const
    {
        return std::dynamic_pointer_cast<ModeratedChatModuleMediator>(
            facade()->retrieveMediator(AttendeeMediatorNames::MODERATED_CHAT_MEDIATOR + key));
    }

    // The client in the chat room, its first page shown.
    void enter(const QString& key, double nodeId)
    {
        open();
        if (HasFatalFailure())
            return;
        server.clearLog();
        changed.clear();
        go(key, QStringLiteral("MODERATED_CHAT"), nodeId);
        ASSERT_TRUE(pump([&] {
            const auto m = mediator(key);
            return m && m->isRoomShown() && currentLocation() == key && stream()->itemCount() > 0;
        })) << qPrintable(operations().join(QLatin1Char(' ')));
        room = mediator(key)->module();
    }

    Stream* stream() const
    {
        const auto m = mediator(RUNNING) ? mediator(RUNNING) : mediator(BEFORE);
        return m ? m->module()->streamScroller() : nullptr;
    }
    QString shown() const { return stream()->streamView()->text(); }

    QList<QStringList> callsOf(const QString& operation) const
    {
        QList<QStringList> out;
        for (const auto& m : callsTo(operation)) {
            QStringList args;
            for (const auto& a : m.arguments)
                args << (a.isNumber() ? QString::number(a.toDouble()) : a.toString());
            out << args;
        }
        return out;
    }

    void tapLoadPrevious()
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(stream()->loadPreviousMessagesLabel(), &release);
    }

    ModeratedChatModule* room = nullptr;
};

// Entering: the location is asked for, then its first page; the location
// counts as changed only then. Earlier pages come on the load-previous label
// by the chat's key from the index after the last page, until the last one.
TEST_F(ModeratedChatLoopback, EntersThenPagesThroughTheStream)
{
    enter(RUNNING, 15);
    QStringList asked = operations();
    asked.removeIf([](const QString& o) { return o != "goToModeratedChat" && o != "getAttendeeViewList"; });
    EXPECT_EQ(asked, (QStringList{"goToModeratedChat", "getAttendeeViewList"}));
    EXPECT_EQ(callsOf("goToModeratedChat").value(0), (QStringList{RUNNING, "15"}));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(room->mainTitleWindowHeader()->text(), QStringLiteral("Ask the Experts"));
    EXPECT_FALSE(room->mainTitleWindow()->isHidden());
    EXPECT_FALSE(room->leftSideComponentsGroup()->isHidden());
    EXPECT_TRUE(room->leftContentPrePostGroup()->isHidden());
    EXPECT_FALSE(room->liveIndicator()->isHidden());
    EXPECT_FALSE(room->ratingComponent()->isHidden());
    EXPECT_EQ(stream()->itemCount(), 2);
    EXPECT_TRUE(stream()->isLoadPreviousMessagesVisible());

    tapLoadPrevious();
    ASSERT_TRUE(pump([&] { return mediator(RUNNING)->lastRecievedAttendeeIndex() == 99; }));
    tapLoadPrevious();
    ASSERT_TRUE(pump([&] { return mediator(RUNNING)->lastRecievedAttendeeIndex() == 119; }));
    EXPECT_FALSE(stream()->isLoadPreviousMessagesVisible());
    EXPECT_EQ(callsOf("getAttendeeViewList"),
              (QList<QStringList>{{RUNNING, "0", "50"}, {RUNNING, "50", "50"}, {RUNNING, "100", "50"}}));
    EXPECT_EQ(stream()->itemCount(), 4);
    // The room's own pages, earliest on top.
    EXPECT_LT(shown().indexOf("Which topics does the chat cover?"), shown().indexOf("Should I rotate my keys"));
    EXPECT_LT(shown().indexOf("Should I rotate my keys"), shown().indexOf("How do I keep my passwords safe?"));
    EXPECT_FALSE(shown().contains("from the audience")) << "no page of the webcast's side panels";
    EXPECT_EQ(changed.size(), 1) << "earlier pages change no location";
    shoot(room, QStringLiteral("moderatedchat-during.png"));
}

// Pushed answers and posts enter together 10 s after the first came; a
// push about another webcast changes nothing, and an answer the first page
// showed enters no second time.
TEST_F(ModeratedChatLoopback, PushesOfThisChatEnterAfterTheGroupingDelay)
{
    enter(RUNNING, 15);
    ASSERT_EQ(stream()->itemCount(), 2);
    ASSERT_GT(server.pushNamed(QStringLiteral("otherWebcastAnswerPushed")), 0);
    ASSERT_GT(server.pushNamed(QStringLiteral("otherWebcastFinished")), 0);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatPageAnswerPushed")), 0);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatAnswerPushed")), 0);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatPostPushed")), 0);
    ASSERT_TRUE(pump([&] { return stream()->isAdditionsTimerRunning(); }));
    const qint64 first = clock.currentTimeMs();
    ASSERT_TRUE(pump([&] { return stream()->groupedAdditions().contains("Welcome to the chat"); }));
    EXPECT_EQ(stream()->itemCount(), 2);
    ASSERT_TRUE(pump([&] { return stream()->itemCount() > 2; }));
    const qint64 waited = clock.currentTimeMs() - first;
    EXPECT_GE(waited, Stream::ADDITIONS_TIMER_INTERVAL - mobile::MobileAttendee::FRAME_MS);
    EXPECT_LE(waited, Stream::ADDITIONS_TIMER_INTERVAL + mobile::MobileAttendee::FRAME_MS);
    EXPECT_EQ(stream()->itemCount(), 4);
    const QString text = shown();
    EXPECT_EQ(text.count("How do I keep my passwords safe?"), 1);
    EXPECT_TRUE(text.contains("Yes, see https://example.com/recording"));
    EXPECT_FALSE(text.contains("Not yet.")) << "only the question's newest answer";
    EXPECT_FALSE(text.contains("keynote"));
    EXPECT_EQ(mediator(RUNNING)->shownStatus(), QStringLiteral("STARTED"));
    EXPECT_LT(text.indexOf("Yes, see"), text.indexOf("Welcome to the chat"));
}

// Hostile names and texts show as characters; nothing loads; only the
// mailto address becomes a link.
TEST_F(ModeratedChatLoopback, HostileTextShowsAsText)
{
    enter(RUNNING, 15);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatHostilePushed")), 0);
    ASSERT_TRUE(pump([&] { return stream()->itemCount() == 3; }));
    const QString text = shown();
    EXPECT_TRUE(text.contains("<script>alert('x')</script>Mallory")) << qPrintable(text);
    EXPECT_TRUE(text.contains("click 1 < 2")) << qPrintable(text);
    const QTextDocument& document = *stream()->streamView()->textView()->document();
    EXPECT_FALSE(document.toHtml().contains("<img"));
    QStringList links;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                links << it.fragment().charFormat().anchorHref();
    links.removeDuplicates();
    EXPECT_EQ(links, QStringList{"mailto:help@example.com"});
}

// The status follows the chat: a new schedule brings back the count-down,
// the end shows the closing text without it; a cleared view empties the stream.
TEST_F(ModeratedChatLoopback, StatusPushesSwitchThePanels)
{
    enter(RUNNING, 15);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatRescheduled")), 0);
    ASSERT_TRUE(pump([&] { return !room->leftContentPrePostGroup()->isHidden(); }));
    EXPECT_TRUE(room->leftSideComponentsGroup()->isHidden());
    EXPECT_FALSE(room->countDown()->isHidden());
    EXPECT_EQ(room->countDownRep()->startText(), QStringLiteral("28 Dec 2026, 23:30"));
    EXPECT_EQ(room->prePostText()->text(), QStringLiteral("The chat opens soon. Bring your questions."));

    ASSERT_GT(server.pushNamed(QStringLiteral("chatFinished")), 0);
    ASSERT_TRUE(pump([&] { return mediator(RUNNING)->shownStatus() == QStringLiteral("FINISHED"); }));
    EXPECT_TRUE(room->countDown()->isHidden());
    EXPECT_EQ(room->prePostText()->text(), QStringLiteral("Thank you for joining the chat."));

    ASSERT_GT(server.pushNamed(QStringLiteral("chatViewCleared")), 0);
    ASSERT_TRUE(pump([&] { return stream()->isNoQuestionsMessageShown(); }));
}

// The question goes out as the text-field HTML of its plain text, and the
// field empties when the server took it; a vote goes out with the chat's key.
TEST_F(ModeratedChatLoopback, AsksAndRates)
{
    enter(RUNNING, 15);
    room->question()->setPlainText(QStringLiteral("Is <b>this</b> bold?"));
    room->submitBtn()->click();
    ASSERT_TRUE(pump([&] { return room->question()->toPlainText().isEmpty(); }));
    const auto asked = callsOf("addQuestion");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].value(0), RUNNING);
    EXPECT_TRUE(asked[0].value(1).contains("Is &lt;b&gt;this&lt;/b&gt; bold?")) << qPrintable(asked[0].value(1));

    RatingEvent vote(RatingEvent::RATING_EVENT, 4);
    room->ratingComponent()->dispatchEvent(vote);
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("rateWebcast")).isEmpty(); }));
    EXPECT_EQ(callsOf("rateWebcast").value(0), (QStringList{RUNNING, "4"}));
}

// A tap on a speaker card closes any open speaker popup, then asks for
// this speaker's.
TEST_F(ModeratedChatLoopback, ASpeakerCardOpensOneSpeakerPopup)
{
    enter(RUNNING, 15);
    QStringList heard;
    for (const QString& name :
         {speakerView::SpeakerNotificationNames::CLOSE_SPEAKER, speakerView::SpeakerNotificationNames::SHOW_SPEAKER})
        facade()->registerObserver(name, this, [&heard](const platform::mvc::Notification& n) {
            QString line = n.getName();
            if (n.hasBody())
                line += QLatin1Char(' ')
                        + n.bodyAs<std::shared_ptr<flashproxy::event::SpeakerFDTO>>()->name->displayName;
            heard << line;
        });
    const auto cards = room->speakersContainer()->findChildren<SpeakerItem*>();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_FALSE(room->speakersContainer()->isHidden());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(cards[0], &release);
    EXPECT_EQ(heard, (QStringList{"CLOSE_SPEAKER", "SHOW_SPEAKER Dr. Lena Ortiz"}));
    for (const QString& name :
         {speakerView::SpeakerNotificationNames::CLOSE_SPEAKER, speakerView::SpeakerNotificationNames::SHOW_SPEAKER})
        facade()->removeObserver(name, this);
}

// The summary button opens the chat's summary in a popup of the room's
// location, once however often it is tapped.
TEST_F(ModeratedChatLoopback, TheSummaryButtonOpensTheSummaryPopup)
{
    enter(RUNNING, 15);
    ASSERT_FALSE(room->summaryBtn()->isHidden());
    const QString name = webcast::KestrovaWebcastMediatorNames::WEBCAST_SUMMARY_MEDIATOR + RUNNING;
    room->summaryBtn()->click();
    ASSERT_TRUE(pump([&] { return facade()->hasMediator(name); }));
    room->summaryBtn()->click();
    const auto popup = std::dynamic_pointer_cast<webcast::WebcastSummaryViewMediator>(facade()->retrieveMediator(name));
    ASSERT_TRUE(popup);
    auto* view = qobject_cast<webcast::WebcastSummaryView*>(popup->getViewComponent());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->summaryText()->text(), QStringLiteral("The experts answer your questions live."));
    EXPECT_EQ(popup->titleWindow()->title(), QStringLiteral("Moderated Chat Summary"));
    EXPECT_EQ(application->findChildren<webcast::WebcastSummaryView*>().size(), 1);
    shoot(application.get(), QStringLiteral("moderatedchat-summary.png"));
}

// The files button asks for the files popup with the chat's files; the
// attendee's briefcase pushes mark the chat's file in and out, and a push
// about a file the chat does not hold changes nothing.
TEST_F(ModeratedChatLoopback, FilesGoToTheFilesPopupAndFollowTheBriefcase)
{
    enter(RUNNING, 15);
    ASSERT_FALSE(room->filesBtn()->isHidden());
    QList<std::shared_ptr<flashproxy::files::FileFDTO>> asked;
    int requests = 0;
    facade()->registerObserver(ModeratedChatPeerNames::SHOW_FILES, this, [&](const platform::mvc::Notification& n) {
        ++requests;
        asked = n.bodyAs<QList<std::shared_ptr<flashproxy::files::FileFDTO>>>();
    });
    room->filesBtn()->click();
    facade()->removeObserver(ModeratedChatPeerNames::SHOW_FILES, this);
    EXPECT_EQ(ModeratedChatPeerNames::SHOW_FILES, QStringLiteral("showFilescom.kestrova.webcast.files.FilesNotificationNames"));
    ASSERT_EQ(requests, 1);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0]->id, 71);
    const auto handout = mediator(RUNNING)->lectureInit()->webcastFiles.value(0);
    ASSERT_TRUE(handout);
    ASSERT_GT(server.pushNamed(QStringLiteral("otherFileToBriefcase")), 0);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatHandoutToBriefcase")), 0);
    ASSERT_TRUE(pump([&] { return handout->inBriefcase; }));
    EXPECT_EQ(mediator(RUNNING)->lectureInit()->webcastFiles.size(), 1);
    ASSERT_GT(server.pushNamed(QStringLiteral("chatHandoutOutOfBriefcase")), 0);
    ASSERT_TRUE(pump([&] { return !handout->inBriefcase; }));
}

// A press on the question field opens the mobile text input under the room's
// key instead of typing in place; its send goes out as the room's question
// and closes it; a move to another location closes it without sending.
TEST_F(ModeratedChatLoopback, TheQuestionIsTypedInTheMobileTextInput)
{
    enter(RUNNING, 15);
    const QString name = infra::CommonInfraMediatorNames::MOBILE_TEXT_AREA_FOR_CHAT_MEDIATOR + RUNNING;
    const auto pressQuestion = [&] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(room->question()->viewport(), &press);
    };
    const auto input = [&] {
        const auto m = std::dynamic_pointer_cast<common::chat::MobileTextAreaForChatMediator>(
            facade()->retrieveMediator(name));
        return m ? m->mobileTextAreaForChat() : nullptr;
    };
    pressQuestion();
    ASSERT_TRUE(pump([&] { return input() != nullptr; }));
    common::chat::MobileTextAreaForChat* popup = input();
    EXPECT_EQ(std::dynamic_pointer_cast<infra::BaseMediator>(facade()->retrieveMediator(name))->titleWindow()->title(),
              QStringLiteral("Type a Message"));
    struct Typed {
        const char* text;
        bool sendable;
    };
    for (const Typed t : {Typed{"", false}, Typed{" ", true}, Typed{"", false}, Typed{"Is <b>this</b> safe?", true}}) {
        popup->chatInput()->setPlainText(QString::fromUtf8(t.text));
        EXPECT_EQ(popup->sendBtn()->isEnabled(), t.sendable) << '"' << t.text << '"';
    }
    shoot(application.get(), QStringLiteral("moderatedchat-text-input.png"));
    server.clearLog();
    popup->sendBtn()->click();
    ASSERT_TRUE(pump([&] { return !facade()->hasMediator(name) && !callsOf("addQuestion").isEmpty(); }));
    EXPECT_EQ(callsOf("addQuestion"), (QList<QStringList>{{RUNNING, "Is <b>this</b> safe?"}}))
        << "the plain text of the typed flow";

    pressQuestion();
    ASSERT_TRUE(pump([&] { return input() != nullptr; }));
    input()->chatInput()->setPlainText(QStringLiteral("never sent"));
    server.clearLog();
    go(QStringLiteral("LOC_MAIN_HALL_1"), QStringLiteral("MAIN_HALL"), 1);
    ASSERT_TRUE(pump([&] { return !facade()->hasMediator(name); }));
    EXPECT_TRUE(callsOf("addQuestion").isEmpty());
}

// Before the start: the pre-chat text and the count-down, no stream.
TEST_F(ModeratedChatLoopback, BeforeTheStartShowsTheCountDown)
{
    enter(BEFORE, 16);
    EXPECT_FALSE(room->leftContentPrePostGroup()->isHidden());
    EXPECT_TRUE(room->leftSideComponentsGroup()->isHidden());
    EXPECT_FALSE(room->countDown()->isHidden());
    EXPECT_EQ(room->countDownRep()->startText(), QStringLiteral("29 Dec 2026, 10:00"));
    EXPECT_EQ(room->prePostText()->text(), QStringLiteral("The authors take your questions tomorrow morning."));
    EXPECT_EQ(room->mainTitleWindowHeader()->text(), QStringLiteral("Meet the Authors"));
    shoot(room, QStringLiteral("moderatedchat-before.png"));
}

} // namespace
} // namespace vx::attendee::moderatedChat
