/*
 * Runs the tablet panel and its mediator against a sample server, so requests, replies and pushes
 * travel through the real questions service proxy. A test chooses the webcast's mode and live
 * state, builds the panel, then pumps until a condition holds or advances the virtual clock past a
 * delay. Pushes need a further step: the queue is switched on and the test waits for its
 * subscription before the server pushes. What was asked is read back from the server's log, what
 * was shown from the view.
 */
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/qna/view/components/QandAStreamComponent.h"
#include "attendee/webcast/qna/view/components/QandATextComponent.h"
#include "attendee/webcast/qna/view/components/QandAView.h"
#include "attendee/webcast/qna/view/components/QandAViewPhone.h"
#include "attendee/webcast/qna/view/mediators/QandAViewMediator.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/MessagesQueueProxy.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/questions/impl/QuestionsServiceProxy.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsServiceInterfaceConstants.h"
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/ScopedDevice.h"

namespace vx::attendee::webcast {
namespace {

using flashproxy::questions::QuestionsServiceInterfaceConstants;
using infra::InfraModelProxiesNames;

// The location the application proxy reports; the mediator passes it to the service, and one test
// finds it as the first argument of addQuestion.
const QString LOCATION = QStringLiteral("LIVE_WEBCAST(1,5,345)");
const QString QUESTIONS = QStringLiteral("QuestionsServiceInterface");

// The questions panel against the sample server: its pages, its pushes and
// its answers to addQuestion, on the virtual clock.
class QandALoopbackTest : public flashproxy::test::ClockedStubTest {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    // The order matters: the sample event and the popup host come first, then the proxies the
    // mediator looks up, and last the queue and the questions service, which rely on the session.
    void SetUp() override
    {
        StubTest::SetUp();
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        // Selects the tablet paths, in which the box's own Send button submits the question.
        platform::runtime::RunningDevice::setIsPhone(false);
        frame.resize(1200, 900);
        frame.show();
        infra::PopupCommand::setPopupHost(&frame);
        std::make_shared<infra::test::TestPopupCommand>()->registerCommands();
        auto application = std::make_shared<AttendeeMainApplicationProxy>();
        application->setLocationPK(LOCATION);
        facade->registerProxy(application);
        model = std::make_shared<KestrovaWebcastProxy>();
        facade->registerProxy(model);
        // The stub finds the queue when it is made.
        flashproxy::test::registerQueueSession(*facade, server);
        queue = std::make_shared<infra::MessagesQueueProxy>(QStringLiteral("queue-qna"));
        facade->registerProxy(queue);
        facade->registerProxy(std::make_shared<flashproxy::questions::QuestionsServiceProxy>());
    }
    void TearDown() override
    {
        // The test's hold on the queue is dropped before the base takes its part down. The popup
        // host is cleared because it points to frame, which dies with the fixture.
        queue.reset();
        StubTest::TearDown();
        infra::PopupCommand::setPopupHost(nullptr);
    }

    // A webcast of the mode, live or on demand.
    void webcast(bool enhanced, bool live)
    {
        auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        lecture->enhancedQna = enhanced;
        model->setLectureInit(lecture);
        // An empty live state is enough, since the mediator only looks at whether one is present.
        model->setLiveState(live ? std::make_shared<flashproxy::event::LiveStateFDTO>() : nullptr);
    }
    // Registers a fresh session record with the guest flag. It repeats the server's addresses, so
    // that the session still reaches the sample server.
    void guest(bool isGuest)
    {
        infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        record.insert(QStringLiteral("isGuest"), isGuest ? QStringLiteral("true") : QStringLiteral("false"));
        record.insert(QStringLiteral("rpcURL"), server.amfUrl());
        record.insert(QStringLiteral("pollingURL"), server.pollingUrl());
        record.insert(QStringLiteral("pollingInterval"), 1000.0);
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(record));
    }
    // Builds the view by hand instead of through create, and sets the mode before initialize. The
    // frame is its parent and therefore owns it.
    QandAView* panel(bool enhanced)
    {
        auto* view = new QandAView(&frame);
        view->setIsEnhanced(enhanced);
        view->initialize();
        mediator = QandAViewMediator::createUsingComponent(infra::EntityPK(LOCATION), view);
        return view;
    }
    // The start index and page size of each page request, in the order of the log; argument 0, the
    // location, is left out.
    QList<QList<int>> pagesAsked() const
    {
        QList<QList<int>> pages;
        for (const auto& m : server.messages())
            if (m.operation == QLatin1String("getAttendeeViewList"))
                pages << QList<int>{int(m.arguments[1].toDouble()), int(m.arguments[2].toDouble())};
        return pages;
    }
    // The answer ids in the order the stream holds them, which makes both content and order easy
    // to compare.
    QList<double> shown(QandAView* view) const
    {
        QList<double> ids;
        for (const auto& p : view->enhancedTextComponent()->streamScroller()->posts())
            ids << p->answerId;
        return ids;
    }

    QWidget frame;
    std::shared_ptr<KestrovaWebcastProxy> model;
    std::shared_ptr<infra::MessagesQueueProxy> queue;
    std::shared_ptr<QandAViewMediator> mediator;
};

// Three pages of 120 entries: the first at start, the others on the
// load-previous control, which hides after the page ending at 119.
TEST_F(QandALoopbackTest, EnhancedStreamPagesThroughThreePages)
{
    webcast(true, true);
    QandAView* view = panel(true);
    QandAStreamComponent* stream = view->enhancedTextComponent()->streamScroller();
    ASSERT_TRUE(pump([&] { return mediator->isReady(); }));
    // The sample page holds two entries although its metadata ends at 49: paging goes by the
    // metadata, not by the number of entries received.
    EXPECT_EQ(shown(view), QList<double>({1, 2}));
    EXPECT_TRUE(stream->isLoadPreviousMessagesVisible());
    EXPECT_EQ(mediator->lastRecievedAttendeeIndex(), 49);

    stream->loadPrevious();
    ASSERT_TRUE(pump([&] { return mediator->lastRecievedAttendeeIndex() == 99; }));
    // The older entry goes in front of those already shown.
    EXPECT_EQ(shown(view), QList<double>({51, 1, 2}));
    EXPECT_TRUE(stream->isLoadPreviousMessagesVisible());
    stream->loadPrevious();
    ASSERT_TRUE(pump([&] { return mediator->lastRecievedAttendeeIndex() == 119; }));
    EXPECT_EQ(shown(view), QList<double>({101, 51, 1, 2}));
    EXPECT_FALSE(stream->isLoadPreviousMessagesVisible());
    // Each start is the previous end index plus one: 0, then 49 + 1, then 99 + 1.
    EXPECT_EQ(pagesAsked(), (QList<QList<int>>{{0, 50}, {50, 50}, {100, 50}}));
}

// A pushed answer adds only its question's last answer and a post its own,
// both after the grouping delay; a cleared view empties the stream; a state
// change reaches the model and the controls.
TEST_F(QandALoopbackTest, PushedAnswerAndPostJoinTheStream)
{
    webcast(true, true);
    QandAView* view = panel(true);
    ASSERT_TRUE(pump([&] { return mediator->isReady(); }));
    // Observed from here on, so the first notification collected can only be the one caused by the
    // state push below.
    observe({ControlBarNotificationNames::UPDATE_CONTROLS});
    queue->switchOn();
    // A push reaches just the queues subscribed at that moment, hence the wait; each push below
    // then reports one receiver.
    ASSERT_TRUE(pump([&] { return server.subscriptionCount(QStringLiteral("queue-qna")) == 1; }));
    ASSERT_EQ(server.pushNamed(QStringLiteral("qnaAnswerPushed")), 1);
    ASSERT_EQ(server.pushNamed(QStringLiteral("qnaPostPushed")), 1);
    QandAStreamComponent* stream = view->enhancedTextComponent()->streamScroller();
    // The entries have arrived but wait for the grouping delay, so the list shown is still the old
    // one.
    ASSERT_TRUE(pump([&] { return stream->pendingPosts().size() == 2; }));
    EXPECT_EQ(shown(view), QList<double>({1, 2}));
    clock.advance(QandAStreamComponent::GROUPING_DELAY);
    // Ids 73 and 81 are the last answers of the two updates; earlier answers of the same questions
    // are not added.
    EXPECT_EQ(shown(view), QList<double>({1, 2, 73, 81}));

    ASSERT_EQ(server.pushNamed(QStringLiteral("qnaStateDisabled")), 1);
    ASSERT_TRUE(pump([&] { return !notifications.isEmpty(); }));
    EXPECT_EQ(model->qnaState(), QStringLiteral("DISABLED"));
    ASSERT_EQ(server.pushNamed(QStringLiteral("qnaViewCleared")), 1);
    ASSERT_TRUE(pump([&] { return stream->posts().isEmpty(); }));
    // Clearing the stream takes the load-previous control away with it.
    EXPECT_FALSE(stream->isLoadPreviousMessagesVisible());
}

// Classic mode: a pushed answer changes nothing in the panel and is handed on.
TEST_F(QandALoopbackTest, ClassicAnswerIsHandedOn)
{
    webcast(false, true);
    QandAView* view = panel(false);
    QuestionUpdate update;
    // The update travels as the notification's body, so a typed observer keeps it for the checks
    // below.
    facade->registerObserver(WebcastQnaNotificationNames::SHOW_ANSWER, this,
                             [&update](const QuestionUpdate& u) { update = u; });
    queue->switchOn();
    ASSERT_TRUE(pump([&] { return server.subscriptionCount(QStringLiteral("queue-qna")) == 1; }));
    ASSERT_EQ(server.pushNamed(QStringLiteral("qnaAnswerPushed")), 1);
    ASSERT_TRUE(pump([&] { return update != nullptr; }));
    ASSERT_TRUE(update && update->updatedQuestion);
    // The whole question is handed on with its three answers, unlike the enhanced stream, which
    // takes just the last.
    EXPECT_EQ(update->updatedQuestion->answers.size(), 3);
    EXPECT_TRUE(view->enhancedTextComponent()->streamScroller()->pendingPosts().isEmpty());
}

// The question goes out as escaped markup; the box keeps it until the
// server accepts it, then empties and thanks; a refused call keeps it and
// thanks nobody; a blank box sends nothing.
TEST_F(QandALoopbackTest, QuestionStaysUntilAccepted)
{
    webcast(false, true);
    QandAView* view = panel(false);
    QandATextComponent* box = view->textComponent();
    // Holding the reply opens a gap between sending and acceptance, in which the box must still
    // have its text.
    server.setHold(QUESTIONS, QStringLiteral("addQuestion"), true);
    box->setText(QStringLiteral("Is <b>this</b> & that recorded?"));
    box->sendBtn()->click();
    ASSERT_TRUE(pump([&] { return server.heldCount() == 1; }));
    EXPECT_EQ(box->text(), QStringLiteral("Is <b>this</b> & that recorded?"));
    EXPECT_EQ(view->currentState(), QandAView::STATE_BASE);
    // The loop keeps the last matching call; there has been one so far.
    sampleserver::LoggedMessage asked;
    for (const auto& m : server.messages())
        if (m.operation == QLatin1String("addQuestion"))
            asked = m;
    ASSERT_EQ(asked.arguments.size(), 2);
    const QString sentText = asked.arguments[1].toString();
    EXPECT_EQ(asked.arguments[0].toString(), LOCATION);
    // The typed tags arrive as entities, so they are shown as typed and not applied as markup.
    EXPECT_TRUE(sentText.contains(QStringLiteral("Is &lt;b&gt;this&lt;/b&gt; &amp; that recorded?")))
        << sentText.toStdString();
    EXPECT_FALSE(sentText.contains(QStringLiteral("<b>")));
    server.releaseHeld();
    ASSERT_TRUE(pump([&] { return view->currentState() == QandAView::STATE_THANKYOU; }));
    EXPECT_TRUE(box->text().isEmpty());

    // Lets the thanks run out, so that a later base state shows that the refused call brought no
    // new ones.
    clock.advance(QandAView::THANKS_DELAY);
    observe({infra::InfraModelNotificationNames::SOFT_ERROR});
    server.setHold(QUESTIONS, QStringLiteral("addQuestion"), false);
    // The hold is lifted and a fault set in its place, so the second question is answered with an
    // error.
    server.setFault(QUESTIONS, QStringLiteral("addQuestion"), sampleserver::ServerFault{});
    box->setText(QStringLiteral("Second try"));
    box->sendBtn()->click();
    // The soft error marks the moment the failure has come back; before it the box would be full
    // in any case.
    ASSERT_TRUE(pump([&] { return !notifications.isEmpty(); }));
    EXPECT_EQ(box->text(), QStringLiteral("Second try"));
    EXPECT_EQ(view->currentState(), QandAView::STATE_BASE);

    const int calls = callsOf(QStringLiteral("addQuestion"));
    // Spaces and a line break trim to nothing, which counts as blank.
    box->setText(QStringLiteral("  \n "));
    box->sendBtn()->click();
    // Gives a wrongly sent call time to show up in the log before the counts are compared.
    clock.advance(1000);
    EXPECT_EQ(callsOf(QStringLiteral("addQuestion")), calls);
}

// Who may ask: a guest in an on-demand webcast is refused (Ask and SHOW_QNA),
// the same guest in a live webcast may.
TEST_F(QandALoopbackTest, GuestsAskOnlyWhileLive)
{
    // The session has to say guest before the panel is built, since a privileged user would be let
    // through without a look at the live state.
    guest(true);
    webcast(true, false);
    observe({infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR});
    QandAView* view = panel(true);
    ASSERT_TRUE(pump([&] { return mediator->isReady(); }));
    view->enhancedTextComponent()->askButton()->click();
    // One refusal is reported and the question box stays hidden.
    EXPECT_EQ(notifications.size(), 1);
    EXPECT_FALSE(view->textComponent()->isVisibleTo(view));
    // The webcast goes live under the open panel. The same button now works, because the right is
    // checked on each click and not stored.
    model->setLiveState(std::make_shared<flashproxy::event::LiveStateFDTO>());
    view->enhancedTextComponent()->askButton()->click();
    EXPECT_TRUE(view->textComponent()->isVisibleTo(view));

    // Back to on demand and now classic: the mediator follows the lecture's flag although the view
    // was built as enhanced, so SHOW_QNA is refused and the count goes from 1 to 2.
    webcast(false, false);
    facade->sendNotification(WebcastQnaNotificationNames::SHOW_QNA);
    EXPECT_EQ(notifications.size(), 2);
}

} // namespace
} // namespace vx::attendee::webcast
