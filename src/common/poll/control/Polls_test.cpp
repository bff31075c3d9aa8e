// The polls against the sample event: the poll fetched from the server as the
// webcast command fetches it, then the popups, the countdown on the virtual
// clock, the vote's call and the closing notifications.
#include "testsupport/SampleEventTest.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/poll/PollsNotificationNames.h"
#include "common/poll/control/PollsCommand.h"
#include "common/poll/view/mediators/PollMediator.h"
#include "common/poll/view/mediators/PollResultsMediator.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/poll/pub/PollRecords.h"
#include "proxy/flashproxy/features/poll/pub/PollServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QScrollArea>
#include <QScrollBar>

namespace vx::common::poll::test {
namespace {

using attendee::webcast::KestrovaWebcastNotificationNames;
using flashproxy::poll::PollQuestionFDTO;
using infra::InfraModelProxiesNames;

// The webcast model, playing on demand (with an archive state) or live, as a course activity or not.
std::shared_ptr<attendee::webcast::KestrovaWebcastProxy> webcastState(bool onDemand, std::optional<double> activity)
{
    auto model = std::make_shared<attendee::webcast::KestrovaWebcastProxy>();
    if (onDemand)
        model->setArchiveState(std::make_shared<flashproxy::event::ArchiveStateFDTO>());
    if (activity) {
        auto course = std::make_shared<flashproxy::course::WebcastActivityFDTO>();
        course->activityId = *activity;
        model->setActivity(course);
    }
    return model;
}

class PollFetch : public flashproxy::poll::GetPollHandlerInterface {
public:
    void getPollHandleReturn(const std::shared_ptr<PollQuestionFDTO>& poll) override { answer = poll; }
    std::shared_ptr<PollQuestionFDTO> answer;
};

class PollsTest : public vx::test::SampleEventTest {
protected:
    void SetUp() override
    {
        SampleEventTest::SetUp();
        if (HasFatalFailure())
            return;
        hostPopups(QSize(1200, 900));
        facade->registerCommand(KestrovaWebcastNotificationNames::START_UP, platform::mvc::CommandClass::of<PollsCommand>());
        facade->registerCommand(KestrovaWebcastNotificationNames::UNREGISTER,
                                platform::mvc::CommandClass::of<PollsCommand>());
        session(QStringLiteral("Attendee"), false);
        facade->sendNotification(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(nullptr));
        observe({infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR});
    }
    void session(const QString& application, bool guest)
    {
        infra::SessionRecord record;
        record.insert(QStringLiteral("rpcURL"), server.amfUrl());
        record.insert(QStringLiteral("applicationName"), application);
        record.insert(QStringLiteral("isGuest"), guest ? QStringLiteral("true") : QStringLiteral("false"));
        facade->removeProxy(InfraModelProxiesNames::FLASH_VARS_PROXY);
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(record));
    }
    // The poll of the id, from the server.
    std::shared_ptr<PollQuestionFDTO> fetch(double id)
    {
        auto handler = std::make_shared<PollFetch>();
        facade->retrieveProxyAs<flashproxy::poll::PollServiceInterface>(InfraModelProxiesNames::POLLS_PROXY)
            ->getPoll(handler, id);
        EXPECT_TRUE(flashproxy::test::pumpOn(clock, [&] { return handler->answer != nullptr; }));
        return handler->answer;
    }
    // Opens the poll (or its results) and hands back its mediator.
    template <class M>
    std::shared_ptr<M> show(const std::shared_ptr<PollQuestionFDTO>& poll, bool results = false)
    {
        const QString key = PollsCommand::popupKey(results ? QStringLiteral("pollResult") : QStringLiteral("pollQuestion"),
                                                   poll->questionId, clock.currentTimeMs());
        facade->sendNotification(results ? PollsNotificationNames::SHOW_RESULTS : PollsNotificationNames::SHOW_POLL,
                                 poll);
        clock.advance(1); // the next request gets a key of its own
        frames();
        return facade->retrieveMediatorAs<M>(M::NAME + key);
    }
    // The vote calls that reached the server: question id, answer ids, activity id.
    QStringList votes() const
    {
        QStringList calls;
        for (const auto& m : server.messages()) {
            if (m.operation != QLatin1String("vote"))
                continue;
            QStringList ids;
            if (const auto list = m.arguments.value(1).array())
                for (const auto& id : list->dense)
                    ids << QString::number(id.toDouble());
            calls << QStringLiteral("%1 [%2] %3")
                         .arg(m.arguments.value(0).toDouble())
                         .arg(ids.join(QLatin1Char(',')))
                         .arg(m.arguments.value(2).toDouble());
        }
        return calls;
    }
    static void press(BasePollView* view) { view->voteButton()->click(); }
    static void mark(BasePollView* view, int row) { view->answersDOC().at(row - 1)->markTapped(); }
};

// The start-up binds both requests and the stub; the unregister drops the bindings.
TEST_F(PollsTest, StartUpBindsTheRequestsUntilUnregister)
{
    EXPECT_TRUE(facade->hasCommand(PollsNotificationNames::SHOW_POLL));
    EXPECT_TRUE(facade->hasCommand(PollsNotificationNames::SHOW_RESULTS));
    EXPECT_TRUE(facade->hasProxy(InfraModelProxiesNames::POLLS_PROXY));
    facade->sendNotification(KestrovaWebcastNotificationNames::UNREGISTER);
    EXPECT_FALSE(facade->hasCommand(PollsNotificationNames::SHOW_POLL));
    EXPECT_FALSE(facade->hasCommand(PollsNotificationNames::SHOW_RESULTS));
}

// A single-choice vote goes out once with the marked id and -1 outside a course, and its answer closes the popup.
TEST_F(PollsTest, SingleChoiceVoteIsSentOnceThenCloses)
{
    const auto poll = fetch(12);
    ASSERT_TRUE(poll);
    auto mediator = show<PollMediator>(poll);
    ASSERT_TRUE(mediator) << "registered under its name and the poll's key";
    EXPECT_EQ(mediator->titleWindow()->title(), QStringLiteral("<p><span style=\"font-size:40px\">Poll</span></p>"));
    BasePollView* view = mediator->pollView();
    EXPECT_TRUE(view->isSingle());
    EXPECT_EQ(view->pollTitle()->text(), QStringLiteral("Which topic should we cover next?"));
    EXPECT_FALSE(view->assestationTimerGroup()->isHidden());
    EXPECT_TRUE(view->assestationTitleGroup()->isHidden());
    EXPECT_TRUE(view->voteButton()->isEnabled());
    mark(view, 1);
    mark(view, 2);
    press(view);
    ASSERT_TRUE(flashproxy::test::pumpOn(clock, [&] { return mediator->isClosed(); }));
    EXPECT_EQ(votes(), QStringList{"12 [122] -1"});
    // The countdown stopped at the press: nothing more happens when its time comes.
    clock.advance(20'000);
    EXPECT_EQ(votes().size(), 1);
}

// A poll of 20,000 answers from the server: the popup makes rows for the
// first answers only, in order and readable; scrolled to the end of those it
// makes the next batch; a vote carries the answers marked in both. Its
// results do the same.
TEST_F(PollsTest, AHugePollMakesTheRowsThatShow)
{
    constexpr int ANSWERS = 20000;
    auto huge = std::make_shared<PollQuestionFDTO>();
    huge->questionId = 77;
    huge->type = QStringLiteral("MULTI_CHOICE");
    huge->ondemandVotingAllowed = true;
    huge->questionText = std::make_shared<flashproxy::MultilingualTextFDTO>();
    huge->questionText->displayName = QStringLiteral("Which one?");
    for (int i = 0; i < ANSWERS; ++i) {
        auto answer = std::make_shared<flashproxy::poll::PollAnswerFDTO>();
        answer->answerId = 100000 + i;
        answer->votesCount = i % 3;
        answer->answerText = std::make_shared<flashproxy::MultilingualTextFDTO>();
        answer->answerText->displayName = QStringLiteral("Answer %1, a topic the audience may want next").arg(i);
        huge->answers << answer;
    }
    server.setAnswer(QStringLiteral("PollServiceInterface"), QStringLiteral("getPoll"), platform::amf::Value(huge));
    const auto poll = fetch(77);
    ASSERT_TRUE(poll);
    ASSERT_EQ(poll->answers.size(), ANSWERS);
    // The rows shown stand for the poll's first answers, in order.
    const auto inOrder = [&](const auto& rows) {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i)->answerObject() != poll->answers.at(i))
                return false;
        }
        return true;
    };
    // Scrolls the rows' scroller to its end and hands back the rows made then.
    const auto scrolledToTheEnd = [&](QWidget* row) {
        QWidget* up = row;
        while (up && !qobject_cast<QScrollArea*>(up))
            up = up->parentWidget();
        auto* scroller = qobject_cast<QScrollArea*>(up);
        if (scroller)
            scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        frames();
        return scroller != nullptr;
    };

    auto mediator = show<PollMediator>(poll);
    ASSERT_TRUE(mediator);
    BasePollView* view = mediator->pollView();
    ASSERT_TRUE(view->isVisible());
    const auto made = [&] { return int(view->findChildren<Answer*>().size()); };
    EXPECT_EQ(made(), int(view->answersDOC().size()));
    // A popup's worth, not a row per answer.
    EXPECT_LE(made(), 100);
    EXPECT_TRUE(inOrder(view->answersDOC()));
    for (int i = 0; i < 3; ++i) {
        Answer* row = view->answersDOC().at(i);
        EXPECT_EQ(row->answerText()->text(), QStringLiteral("Answer %1, a topic the audience may want next").arg(i));
        EXPECT_TRUE(row->isVisible()) << i;
        EXPECT_GE(row->answerText()->height(), row->answerText()->heightForWidth(row->answerText()->width())) << i;
    }
    const int first = made();
    ASSERT_TRUE(scrolledToTheEnd(view->answersDOC().first()));
    EXPECT_GT(made(), first);
    EXPECT_LE(made(), first + 100);
    EXPECT_EQ(made(), int(view->answersDOC().size()));
    EXPECT_TRUE(inOrder(view->answersDOC()));

    const int last = made();
    mark(view, 2);
    mark(view, last);
    press(view);
    ASSERT_TRUE(flashproxy::test::pumpOn(clock, [&] { return mediator->isClosed(); }));
    EXPECT_EQ(votes(), QStringList{QStringLiteral("77 [100001,%1] -1").arg(100000 + last - 1)});

    auto results = show<PollResultsMediator>(poll, true);
    ASSERT_TRUE(results);
    BasePollResultsView* shares = results->resultsView();
    const auto resultRows = [&] { return int(shares->findChildren<AnswerResult*>().size()); };
    EXPECT_EQ(resultRows(), int(shares->answersDOC().size()));
    EXPECT_LE(resultRows(), 100);
    EXPECT_TRUE(inOrder(shares->answersDOC()));
    const int shown = resultRows();
    ASSERT_TRUE(scrolledToTheEnd(shares->answersDOC().first()));
    EXPECT_GT(resultRows(), shown);
    EXPECT_LE(resultRows(), shown + 100);
    EXPECT_TRUE(inOrder(shares->answersDOC()));
}

// Nobody votes: the popup closes a second after the countdown's last tick, with no call.
TEST_F(PollsTest, CountdownClosesThePopupAtItsTime)
{
    auto mediator = show<PollMediator>(fetch(12));
    ASSERT_TRUE(mediator);
    clock.advance(10'000);
    EXPECT_FALSE(mediator->isClosed());
    clock.advance(1'000);
    EXPECT_TRUE(mediator->isClosed());
    EXPECT_TRUE(votes().isEmpty());
}

// Multiple choice in a course activity: the attestation row shows and the ids go in answer order with the activity.
TEST_F(PollsTest, MultipleChoiceVotesWithTheCourseActivity)
{
    facade->registerProxy(webcastState(false, 31));
    auto mediator = show<PollMediator>(fetch(13));
    ASSERT_TRUE(mediator);
    BasePollView* view = mediator->pollView();
    EXPECT_FALSE(view->isSingle());
    EXPECT_FALSE(view->assestationTitleGroup()->isHidden());
    EXPECT_TRUE(view->assestationTimerGroup()->isHidden());
    mark(view, 3);
    mark(view, 1);
    press(view);
    ASSERT_TRUE(flashproxy::test::pumpOn(clock, [&] { return mediator->isClosed(); }));
    EXPECT_EQ(votes(), QStringList{"13 [131,133] 31"});
}

// On demand, a poll without on-demand voting closes at the press without a call; one that allows it votes.
TEST_F(PollsTest, OnDemandVotingIsRefusedUnlessAllowed)
{
    facade->registerProxy(webcastState(true, std::nullopt));
    auto refused = show<PollMediator>(fetch(12));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->pollView()->voteButton()->isEnabled());
    press(refused->pollView());
    EXPECT_TRUE(refused->isClosed());
    auto allowed = show<PollMediator>(fetch(13));
    press(allowed->pollView());
    ASSERT_TRUE(flashproxy::test::pumpOn(clock, [&] { return allowed->isClosed(); }));
    EXPECT_EQ(votes(), QStringList{"13 [] -1"});
}

// Two popups of one poll close on one CLOSE_POLL of its id; the results stay until the location changes.
TEST_F(PollsTest, ClosePollClosesEveryPopupOfThePoll)
{
    const auto poll = fetch(12);
    auto first = show<PollMediator>(poll);
    auto second = show<PollMediator>(poll);
    auto results = show<PollResultsMediator>(poll, true);
    auto other = show<PollMediator>(fetch(13));
    ASSERT_TRUE(first && second && results && other);
    EXPECT_NE(first, second);
    facade->sendNotification(PollsNotificationNames::CLOSE_POLL, 12.0);
    EXPECT_TRUE(first->isClosed());
    EXPECT_TRUE(second->isClosed());
    EXPECT_FALSE(results->isClosed());
    EXPECT_FALSE(other->isClosed());
    facade->sendNotification(attendee::AttendeeNotificationNames::CHANGE_LOCATION,
                             std::make_shared<infra::ChangeLocationPayload>(QStringLiteral("LOUNGE(1,4,1)"),
                                                                            QStringLiteral("LOUNGE"), 4));
    EXPECT_TRUE(results->isClosed());
    EXPECT_TRUE(other->isClosed());
}

// The results of the sample poll: shares of 12.5, 87.5 and 0, in the record's order; the close control closes.
TEST_F(PollsTest, ResultsShowEachShare)
{
    auto mediator = show<PollResultsMediator>(fetch(13), true);
    ASSERT_TRUE(mediator);
    EXPECT_EQ(mediator->titleWindow()->title(), QStringLiteral("<p><span style=\"font-size:40px\">Results</span></p>"));
    const auto& rows = mediator->resultsView()->answersDOC();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_DOUBLE_EQ(rows[0]->result(), 12.5);
    EXPECT_DOUBLE_EQ(rows[1]->result(), 87.5);
    EXPECT_DOUBLE_EQ(rows[2]->result(), 0);
    EXPECT_EQ(rows[1]->dynamicLabel()->text(), QStringLiteral("87.5%"));
    mediator->resultsView()->dispatchEvent(BasePollResultsView::CLOSE_RESULTS);
    EXPECT_TRUE(mediator->isClosed());
}

// A guest's press raises the not-authorised error and sends nothing; the presenters' tool may not vote.
TEST_F(PollsTest, GuestsAndThePresenterToolDoNotVote)
{
    session(QStringLiteral("Attendee"), true);
    auto guest = show<PollMediator>(fetch(13));
    press(guest->pollView());
    EXPECT_EQ(notificationNames(), QStringList{infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR});
    EXPECT_FALSE(guest->isClosed());
    session(PollMediator::PRESENTER_APPLICATION, false);
    auto presenter = show<PollMediator>(fetch(13));
    EXPECT_FALSE(presenter->pollView()->voteButton()->isEnabled());
    flashproxy::test::pumpOn(clock, [] { return true; });
    EXPECT_TRUE(votes().isEmpty());
}

// On a phone: the phone views, titled "Poll" for the results too, and no attestation row even in a course.
TEST_F(PollsTest, PhoneViewsAndTitles)
{
    platform::runtime::RunningDevice::setIsPhone(true);
    facade->registerProxy(webcastState(false, 31));
    auto poll = show<PollMediator>(fetch(13));
    ASSERT_TRUE(poll);
    EXPECT_NE(qobject_cast<PollPhoneView*>(poll->pollView()), nullptr);
    EXPECT_EQ(poll->pollView()->assestationTitleGroup(), nullptr);
    EXPECT_EQ(poll->titleWindow()->title(), QStringLiteral("Poll"));
    EXPECT_EQ(poll->titleWindow()->iconSource(), PollsCommand::PHONE_POLL_ICON);
    auto results = show<PollResultsMediator>(fetch(13), true);
    ASSERT_TRUE(results);
    EXPECT_NE(qobject_cast<PollResultsPhoneView*>(results->resultsView()), nullptr);
    EXPECT_EQ(results->titleWindow()->title(), QStringLiteral("Poll"));
}

} // namespace
} // namespace vx::common::poll::test
