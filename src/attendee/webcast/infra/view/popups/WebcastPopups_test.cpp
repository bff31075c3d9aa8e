// The webcast core's popups as the runtime requests open them, against the
// sample server on the virtual clock, with their gallery pictures.
#include "attendee/webcast/bootstrap/WebcastLoopbackTestSupport.h"
#include "testsupport/SpinUntil.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/webcast/bootstrap/KestrovaWebcastCommand.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/course/pub/CourseRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/weblinks/pub/WebLinkRecords.h"
#include "platform/runtime/OutsideBrowser.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "player/TimelineMetadata.h"
#include "attendee/webcast/infra/view/popups/AttentionTrackingViewMediator.h"
#include "attendee/webcast/infra/view/popups/MulticastMediators.h"
#include "attendee/webcast/infra/view/popups/WebcastSummaryViewMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/proxies/MessagesQueueProxy.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/VisualTimer.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/attentionTracking/impl/AttentionTrackingServiceProxy.h"
#include "proxy/flashproxy/features/attentionTracking/pub/AttentionTrackingRecords.h"
#include "proxy/flashproxy/features/attentionTracking/pub/AttentionTrackingServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "testsupport/GalleryContent.h"

#include <QDir>
#include <QTableWidget>

namespace vx::attendee::webcast {
namespace {

using Names = KestrovaWebcastNotificationNames;
using MediatorNames = KestrovaWebcastMediatorNames;
using flashproxy::attentionTracking::AttentionTrackingFDTO;
using infra::InfraControlNotificationNames;

const QString QUEUE = QStringLiteral("queue-webcast-popups");
const QString KEY = QStringLiteral("LIVE_WEBCAST(1,5,345)");

// Only the display name is filled in, so a test that needs another field of the record has to set
// it itself.
std::shared_ptr<flashproxy::MultilingualTextFDTO> text(const QString& s)
{
    auto t = std::make_shared<flashproxy::MultilingualTextFDTO>();
    t->displayName = s;
    return t;
}

// Adds to the loopback fixture a shown host frame, the popup and webcast commands and the webcast
// model. Tests send notifications through the facade and then look at the windows over the frame,
// the calls the sample server received, or the observed notifications.
class WebcastPopups : public test::WebcastLoopbackTest {
protected:
    WebcastPopups() : WebcastLoopbackTest(QUEUE) {}
    void SetUp() override
    {
        WebcastLoopbackTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the lines below would go on with a fixture that is half set up.
        if (HasFatalFailure()) return;
        frame.resize(1200, 900);
        frame.show();
        // The host is set through a static function but points at a member of this fixture, so
        // TearDown has to clear it before the frame is destroyed.
        infra::PopupCommand::setPopupHost(&frame);
        std::make_shared<infra::test::TestPopupCommand>()->registerCommands();
        auto command = std::make_shared<KestrovaWebcastCommand>();
        command->registerCommands();
        command->registerProxies();
        // The lookup has to come after registerProxies.
        model = facade->retrieveProxyAs<KestrovaWebcastProxyInterface>(infra::InfraModelProxiesNames::WEBCAST_PROXY);
        // Only observed names are recorded. Several tests compare the whole recorded list, so
        // adding a name here can break their expectations.
        observe({Names::CONTINUE_MULTICAST, InfraControlNotificationNames::RESTART_APPLICATION});
    }
    void TearDown() override
    {
        // The runtime commands are taken off the facade by name before the base fixture tears
        // down.
        for (const QString& name : KestrovaWebcastCommand::runtimeNotifications()) facade->removeCommand(name);
        WebcastLoopbackTest::TearDown();
        platform::ui::Effect::finishAll();
        infra::PopupCommand::setPopupHost(nullptr);
        // Objects released with deleteLater normally wait for an event loop. Sending the deferred
        // deletes here destroys them now, while the frame is still alive, so they do not leak into
        // the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs the virtual clock's pending work three times, so that work queued by one pass still
    // gets its turn in a following one.
    void frames()
    {
        for (int i = 0; i < 3; ++i) clock.runPending();
    }
    // Runs the pending frames before it looks, so even a plain windows()[0] moves queued work
    // forward. Popups of other kinds are left out, and the order is the popup manager's; the
    // approval test relies on a later window coming second.
    QList<infra::TitleWindowAttendee*> windows()
    {
        frames();
        QList<infra::TitleWindowAttendee*> list;
        for (QWidget* popup : platform::ui::PopupManager::of(&frame)->popups())
            if (auto* window = qobject_cast<infra::TitleWindowAttendee*>(popup)) list << window;
        return list;
    }
    template <typename M>
    std::shared_ptr<M> mediator(const QString& name)
    {
        return facade->retrieveMediatorAs<M>(name);
    }
    // The assertions here return from this helper only, so a failed picture marks the test as
    // failed but does not stop it.
    void render(QWidget* widget, const QString& name)
    {
        ASSERT_NE(widget, nullptr);
        frames();
        // Running effects are brought to their end so that the picture shows the final state and
        // not a half-faded window.
        platform::ui::Effect::finishAll();
        const QPixmap picture = widget->grab();
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(QDir(vx::test::galleryDirectory()).filePath(name + QStringLiteral(".png"))));
    }
    // Delivers a check the way a server push arrives, as a record inside a ServerMessage, but
    // hands it straight to the facade. No queue is involved, so callers need no pump.
    void pushCheck(const std::shared_ptr<AttentionTrackingFDTO>& check)
    {
        auto message = std::make_shared<flashproxy::ServerMessage>();
        message->flashDTO = platform::amf::Value(std::static_pointer_cast<platform::amf::Record>(check));
        facade->sendNotification(
            flashproxy::attentionTracking::AttentionTrackingServiceInterfaceConstants::AttentionTrackingPushedNotification,
            message);
    }
    // The number of replies the sample server has received since the test began; it is never
    // reset, so tests compare it with a running total.
    int replies() const { return callsOf(QStringLiteral("userReplied")); }

    std::shared_ptr<KestrovaWebcastProxyInterface> model;
    QWidget frame;
};

// A pushed check counts down from its time once a second and is answered
// once, however often the button is pressed; the answer closes it.
TEST_F(WebcastPopups, AttentionCheckCountsDownAndIsAnsweredOnce)
{
    switchQueueOn();
    // This check travels through the sample server's queue, unlike those of pushCheck, so the test
    // has to pump until the mediator appears.
    ASSERT_EQ(server.pushNamed(QStringLiteral("attentionCheck")), 1);
    // Each check's mediator is registered under the common name followed by its batch id. The
    // sample check's id is 77, which is also the first argument of the reply checked below.
    const QString name = MediatorNames::ATTENTION_TRACKING_MEDIATOR + QStringLiteral("77");
    ASSERT_TRUE(pump([&] { return facade->hasMediator(name); }));
    // value(0) gives null for an empty list, so a window that did not open fails the assertion
    // below instead of indexing past the end.
    auto* view = qobject_cast<AttentionTrackingView*>(windows().value(0) ? windows()[0]->content() : nullptr);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->timeCounter()->timeLabel()->text(), "10");
    clock.advance(1000);
    EXPECT_EQ(view->timeCounter()->timeLabel()->text(), "9");
    EXPECT_EQ(view->trackingButton()->label(), "I'm here");
    render(windows()[0], QStringLiteral("webcast_attention_check_running"));

    // Both clicks come before any pump, so the second one arrives while the first reply is still
    // under way. It must not send another.
    view->trackingButton()->click();
    view->trackingButton()->click();
    ASSERT_TRUE(pump([&] { return !facade->hasMediator(name); }));
    EXPECT_EQ(replies(), 1);
    EXPECT_EQ(server.messages().last().arguments.value(0).toDouble(), 77);
    // Nine seconds were left on the counter, so twenty more carry the clock well past the point
    // where an unanswered check would have timed out.
    clock.advance(20000);
    EXPECT_EQ(replies(), 1) << "no time-out follows a reply";
}

// Running out shows the failure text; a newer check then closes the failed one.
TEST_F(WebcastPopups, AttentionCheckFails)
{
    auto check = std::make_shared<AttentionTrackingFDTO>();
    check->batchId = 5;
    check->displayTimeInSec = 3;
    // With this flag set the window stays open after the time-out and shows the failure text.
    check->displayFailureText = true;
    check->messageText = text("Still there?");
    check->buttonText = text("Yes");
    check->failureText = text("You missed the attention check.");
    pushCheck(check);
    const QString name = MediatorNames::ATTENTION_TRACKING_MEDIATOR + QStringLiteral("5");
    ASSERT_TRUE(facade->hasMediator(name));
    auto* view = qobject_cast<AttentionTrackingView*>(windows()[0]->content());
    // The counter reaches 0 after three seconds, yet the check fails only on the following tick. A
    // check of 3 seconds therefore fails at 4000 ms, which leaves the 0 visible for a second.
    clock.advance(3000);
    EXPECT_EQ(view->timeCounter()->timeLabel()->text(), "0");
    EXPECT_FALSE(mediator<AttentionTrackingViewMediator>(name)->isFailed());
    clock.advance(1000);
    ASSERT_TRUE(mediator<AttentionTrackingViewMediator>(name)->isFailed());
    // isVisibleTo asks whether the group would show if the view did, so the result does not depend
    // on the view's own visibility.
    EXPECT_FALSE(view->trackingTextGroup()->isVisibleTo(view));
    EXPECT_TRUE(vx::test::shownTexts(view).contains("You missed the attention check."));
    render(windows()[0], QStringLiteral("webcast_attention_check_failed"));
    // Running out of time sends nothing to the server; only a press of the button does.
    EXPECT_EQ(replies(), 0);

    // The batch id is what tells checks apart: pushing id 5 again leaves the failed window open,
    // while id 6 replaces it.
    pushCheck(check);
    EXPECT_TRUE(facade->hasMediator(name)) << "the same check again leaves it";
    // Copies the record rather than changing its id in place, since the open check was given the
    // first record through a shared pointer.
    auto newer = std::make_shared<AttentionTrackingFDTO>(*check);
    newer->batchId = 6;
    pushCheck(newer);
    frames();
    EXPECT_FALSE(facade->hasMediator(name));
    EXPECT_TRUE(facade->hasMediator(MediatorNames::ATTENTION_TRACKING_MEDIATOR + QStringLiteral("6")));
}

// A check shown for no time at all is over at once.
TEST_F(WebcastPopups, AttentionCheckOfZeroSecondsTimesOutAtOnce)
{
    // The ids come out as 40 and 36, so the second check cannot be taken for a repeat of the
    // first. The clock is not advanced: a zero or negative time has to close the check within the
    // pending frames alone.
    for (const int seconds : {0, -4}) {
        auto check = std::make_shared<AttentionTrackingFDTO>();
        check->batchId = 40 + seconds;
        check->displayTimeInSec = seconds;
        check->messageText = text("Quick!");
        check->buttonText = text("Here");
        pushCheck(check);
        frames();
        EXPECT_FALSE(facade->hasMediator(MediatorNames::ATTENTION_TRACKING_MEDIATOR + QString::number(40 + seconds)))
            << seconds;
    }
    EXPECT_EQ(replies(), 0);
}

// An empty summary opens no window, and a second request while one is open adds no other. The
// summary is HTML, so its words must show without their tags.
TEST_F(WebcastPopups, SummaryOpensOnlyWithText)
{
    auto summary = std::make_shared<flashproxy::webcastsummary::WebcastSummaryFDTO>();
    summary->webcastSummary = text("");
    facade->sendNotification(Names::SHOW_SUMMARY, summary);
    EXPECT_TRUE(windows().isEmpty());
    summary->webcastSummary = text("<p><b>Quarterly results</b></p><p>Our speakers walk through the quarter's numbers "
                                   "and take your questions at the end.</p>");
    facade->sendNotification(Names::SHOW_SUMMARY, summary);
    facade->sendNotification(Names::SHOW_SUMMARY, summary);
    ASSERT_EQ(windows().size(), 1);
    EXPECT_TRUE(vx::test::showsText(windows()[0], QStringLiteral("Quarterly results")));
    EXPECT_FALSE(vx::test::showsText(windows()[0], QStringLiteral("<b>")));
    EXPECT_TRUE(vx::test::showsText(windows()[0], QStringLiteral("Webcast Summary")));
    render(windows()[0], QStringLiteral("webcast_summary"));
}

// One statistic and the row it should give: member and value go into the statistics object,
// parameter and shown are the texts of the table's two columns.
struct RowCase {
    const char* member;
    double value;
    QString parameter;
    QString shown;
};

TEST(MulticastRows, NamesValuesAndOrder)
{
    // Byte figures are divided by 1000, not 1024, and rounded to the nearest whole: 1499 gives 1,
    // 1500 gives 2 and 123456 gives 123. The buffer length keeps its fraction.
    const QList<RowCase> cases = {
        {"receiveDataBytesPerSecond", 1499, "Receive Data:", "1 Kbps"},
        {"receiveDataBytesPerSecond", 1500, "Receive Data:", "2 Kbps"},
        {"bufferLength", 2.5, "Buffer Length:", "2.5 secs."},
        {"bytesReceivedFromServer", 123456, "Data Received From Server:", "123 Kb"},
        {"neighborCount", 4, "Neighbor Count:", "4"},
    };
    for (const auto& c : cases) {
        auto stats = std::make_shared<platform::amf::Object>();
        stats->dynamic = true;
        stats->setMember(QString::fromLatin1(c.member), c.value);
        // Present in each case, so that a single row also proves this member is filtered out.
        stats->setMember(QStringLiteral("sessionSuffix"), 12.0);
        const auto rows = MulticastDataViewMediator::prepareDataProvider(platform::amf::Value(stats));
        ASSERT_EQ(rows.size(), 1) << c.member << ": the session suffix never shows";
        EXPECT_EQ(rows[0].parameter, c.parameter);
        EXPECT_EQ(rows[0].value, c.shown);
    }
}

// The data view fills from the model and follows each new set of statistics.
TEST_F(WebcastPopups, MulticastDataViewAndApproval)
{
    auto stats = std::make_shared<platform::amf::Object>();
    stats->dynamic = true;
    stats->setMember("estimatedMemberCount", 120.0);
    stats->setMember("neighborCount", 6.0);
    stats->setMember("bufferLength", 3.5);
    stats->setMember("sessionSuffix", 7.0);
    // The model's value wraps the same shared object that the test holds, so a later setMember on
    // it changes the model's statistics as well.
    model->setMulticastData(platform::amf::Value(stats));
    facade->sendNotification(Names::SHOW_MULTICAST_DATA, model->multicastData());
    ASSERT_EQ(windows().size(), 1);
    auto* view = qobject_cast<MulticastDataView*>(windows()[0]->content());
    ASSERT_TRUE(view);
    // Four members give three rows, because the session suffix is left out.
    ASSERT_EQ(view->dataDisplay()->rowCount(), 3);
    EXPECT_EQ(view->dataDisplay()->item(0, 0)->text(), "Buffer Length:");
    stats->setMember("receiveDataBytesPerSecond", 250000.0);
    // Sent without a body: the view reads the model again and finds the member added above. The
    // new row goes first, ahead of the buffer length, and 250000 shows as 250 Kbps.
    facade->sendNotification(Names::UPDATE_MULTICAST_DATA);
    ASSERT_EQ(view->dataDisplay()->rowCount(), 4);
    EXPECT_EQ(view->dataDisplay()->item(0, 1)->text(), "250 Kbps");
    view->dataDisplay()->selectRow(0);
    // A tab separates the two columns, and each row ends in a carriage return and line feed, the
    // last one included.
    EXPECT_EQ(view->selectionText(), "Receive Data:\t250 Kbps\r\n");
    render(windows()[0], QStringLiteral("webcast_multicast_data"));

    facade->sendNotification(Names::ALLOW_MULTICAST);
    ASSERT_EQ(windows().size(), 2);
    // The data window is still open, so the request is the second in the list.
    infra::TitleWindowAttendee* approval = windows()[1];
    platform::ui::Button* cont = nullptr;
    // The button is found by its object name, so its label and place may change freely. If none
    // matches, the pointer stays null and the assertion below reports it.
    for (QWidget* b : approval->buttons())
        if (b->objectName() == "continueBtn") cont = qobject_cast<platform::ui::Button*>(b);
    ASSERT_TRUE(cont);
    cont->click();
    frames();
    // Comparing the whole list proves that one click sends one notification and that the restart,
    // which is observed too, was not asked for.
    EXPECT_EQ(notificationNames(), QStringList{Names::CONTINUE_MULTICAST});
    EXPECT_FALSE(facade->hasMediator(MediatorNames::MULTICAST_APPROVAL_MEDIATOR + QString()));
}

// The retry notice is unique and its Try Again restarts the application.
TEST_F(WebcastPopups, MulticastRetryRestarts)
{
    // The second request must not open another window beside the first.
    facade->sendNotification(Names::RETRY_MULTICAST);
    facade->sendNotification(Names::RETRY_MULTICAST);
    ASSERT_EQ(windows().size(), 1);
    EXPECT_TRUE(vx::test::showsText(windows()[0], QStringLiteral("Sorry, the webcast was not enabled.")));
    platform::ui::Button* retry = nullptr;
    for (QWidget* b : windows()[0]->buttons())
        if (b->objectName() == "retryBtn") retry = qobject_cast<platform::ui::Button*>(b);
    ASSERT_TRUE(retry);
    retry->click();
    EXPECT_EQ(notificationNames(), QStringList{InfraControlNotificationNames::RESTART_APPLICATION});
}

// The body sent with the refusal and the words the alert must start with; shown is a prefix, not
// the full text.
struct AlertCase {
    QString body;
    QString shown;
};

// The refusal's own message, or the installation text when it is empty; a
// send without a message is refused before any alert opens.
TEST_F(WebcastPopups, InstallationAlertShowsTheBodyOrTheDefault)
{
    QList<std::shared_ptr<infra::AlertWindowNotificationPayload>> alerts;
    // Collects the alert requests themselves, so the test can check the message and its HTML flag
    // without looking for a window.
    facade->registerObserver(InfraControlNotificationNames::OPEN_ALERT_WINDOW, this, [&](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
        alerts << alert;
    });
    const QList<AlertCase> cases = {{QStringLiteral("Not allowed now."), QStringLiteral("Not allowed now.")},
                                    {QString(), QStringLiteral("To view and participate")}};
    for (const auto& c : cases) {
        alerts.clear();
        facade->sendNotification(Names::INTEGRATION_CLIENT_INSTALLATION_ERROR, c.body);
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_TRUE(alerts[0]->message.startsWith(c.shown)) << alerts[0]->message.toStdString();
        EXPECT_TRUE(alerts[0]->html);
    }
    alerts.clear();
    // Sending by the bare name leaves the body out, which ends in a BodyTypeError at the sender.
    EXPECT_THROW(facade->sendNotification(Names::INTEGRATION_CLIENT_INSTALLATION_ERROR.name()),
                 platform::mvc::BodyTypeError);
    EXPECT_TRUE(alerts.isEmpty());
}

// Briefcase pushes and ratings change only the held document of that id.
TEST_F(WebcastPopups, DocumentUpkeep)
{
    auto held = std::make_shared<flashproxy::files::FileFDTO>();
    held->id = 4;
    // The model keeps the shared record, so its changes can be read back through held.
    model->setFiles({held});
    const auto push = [&](const QString& name, const std::shared_ptr<platform::amf::Record>& record) {
        auto message = std::make_shared<flashproxy::ServerMessage>();
        message->flashDTO = platform::amf::Value(record);
        facade->sendNotification(name, message);
    };
    auto other = std::make_shared<flashproxy::files::FileFDTO>();
    other->id = 5;
    push(flashproxy::office::OfficeServiceInterfaceConstants::BriefcaseFileAddedNotification, other);
    EXPECT_FALSE(held->inBriefcase);
    auto same = std::make_shared<flashproxy::files::FileFDTO>();
    same->id = 4;
    push(flashproxy::office::OfficeServiceInterfaceConstants::BriefcaseFileAddedNotification, same);
    EXPECT_TRUE(held->inBriefcase);
    // A removal carries only the document's id, whereas an addition carries the whole file record.
    auto removed = std::make_shared<flashproxy::LongFDTO>();
    removed->longValue = 4;
    push(flashproxy::office::OfficeServiceInterfaceConstants::BriefcaseFileRemovedNotification, removed);
    EXPECT_FALSE(held->inBriefcase);
    same->ratingInfo = std::make_shared<flashproxy::RatingInfoFDTO>();
    // The rating update takes the file record itself as its body, not one wrapped in a
    // ServerMessage. The held document then refers to the same rating object, which is why the
    // pointers are compared.
    facade->sendNotification(WebcastPeerNames::FILE_RATING_UPDATED, same);
    EXPECT_EQ(held->ratingInfo, same->ratingInfo);
}

struct PollCase {
    QString pollType;
    QString expected;
};

// The poll cue point's kind decides what the fetched poll does.
TEST_F(WebcastPopups, PollCuePointKinds)
{
    // These names are added to the observed ones so that each case can compare the full list and
    // show that its kind sends one notification and no other.
    observe({WebcastPeerNames::SHOW_POLL, WebcastPeerNames::SHOW_RESULTS, WebcastPeerNames::CLOSE_POLL});
    // An empty kind behaves like a question and shows the poll.
    const QList<PollCase> cases = {{"RESULT", WebcastPeerNames::SHOW_RESULTS},
                                   {"CLOSE", WebcastPeerNames::CLOSE_POLL},
                                   {"QUESTION", WebcastPeerNames::SHOW_POLL},
                                   {"", WebcastPeerNames::SHOW_POLL}};
    for (const auto& c : cases) {
        // Cleared for each case, or the wait below would end at once on the previous case's
        // notification.
        notifications.clear();
        auto parameters = std::make_shared<platform::amf::Object>();
        parameters->dynamic = true;
        parameters->setMember("pollType", c.pollType);
        parameters->setMember("pollId", 31.0);
        player::CuePoint cue;
        cue.name = QStringLiteral("PollTimelineMark");
        cue.parameters = platform::amf::Value(parameters);
        facade->sendNotification(Names::HANDLE_POLL_CUE_POINT, cue);
        // The poll is first fetched from the sample server, so the notification comes only after
        // some pumping.
        ASSERT_TRUE(pump([&] { return !notifications.isEmpty(); })) << c.pollType.toStdString();
        EXPECT_EQ(notificationNames(), QStringList{c.expected}) << c.pollType.toStdString();
    }
}

// One activity and whether it should raise the alert; name only labels a failed expectation.
struct ActivityCase {
    const char* name;
    bool attestation;
    QString state;
    QString failure;
    bool alerts;
};

// The minimum-polls alert shows only for a started activity with attestation
// polls that misses exactly that requirement.
TEST_F(WebcastPopups, ActivityNotCompletedAlertConditions)
{
    int alerts = 0;
    facade->registerObserver(InfraControlNotificationNames::OPEN_ALERT_WINDOW, this,
                             [&](const std::shared_ptr<infra::AlertWindowNotificationPayload>&) { ++alerts; });
    // The first case meets all the conditions. Each of the others changes a single field of it, so
    // a wrong alert points to the condition that was missed.
    const QList<ActivityCase> cases = {
        {"missing polls", true, "STARTED", "WEBCAST_MIN_POLLS_COMPLETION", true},
        {"already passed", true, "PASS", "WEBCAST_MIN_POLLS_COMPLETION", false},
        {"no attestation polls", false, "STARTED", "WEBCAST_MIN_POLLS_COMPLETION", false},
        {"another requirement", true, "STARTED", "WEBCAST_MIN_VIEW_TIME", false},
    };
    for (const auto& c : cases) {
        alerts = 0;
        // The lecture and the activity are built anew for each case, so nothing carries over. The
        // notification has no body; the conditions are read from the model.
        auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        lecture->hasAttestationPolls = c.attestation;
        model->setLectureInit(lecture);
        auto activity = std::make_shared<flashproxy::course::WebcastActivityFDTO>();
        activity->studentCourseActivityStateObj = std::make_shared<flashproxy::course::StudentActivityStateFDTO>();
        activity->studentCourseActivityStateObj->studentActivityState = c.state;
        auto reason = std::make_shared<flashproxy::course::ActivityFailureReasonFDTO>();
        reason->failureType = c.failure;
        activity->studentCourseActivityStateObj->requirementsNotCompletedSet << reason;
        model->setActivity(activity);
        facade->sendNotification(Names::WEBCAST_ACTIVITY_NOT_COMPLETED);
        EXPECT_EQ(alerts, c.alerts ? 1 : 0) << c.name;
    }
}

// A web link that is no location opens in the outside browser through the
// gate; one that is neither http nor https opens nothing.
TEST_F(WebcastPopups, WebLinkCuePointOpensOutsideThroughTheGate)
{
    // Records the addresses instead of opening them. It is declared before the scope that installs
    // it, and so outlives that scope.
    platform::runtime::RecordingOutsideBrowser browser;
    platform::runtime::ScopedOutsideBrowser scopedBrowser{browser};
    for (const QString& address : {QStringLiteral("https://example.org/agenda?id=3"), QStringLiteral("javascript:alert(1)")}) {
        auto link = std::make_shared<flashproxy::weblinks::RuntimeWebLinkFDTO>();
        link->url = std::make_shared<flashproxy::LinkFDTO>();
        link->url->linkType = QStringLiteral("EXTERNAL");
        link->url->fullUrl = address;
        server.setAnswer(QStringLiteral("WebLinksServiceInterface"), QStringLiteral("getRuntimeWebLink"),
                         platform::amf::Value(std::static_pointer_cast<platform::amf::Record>(link)));
        auto parameters = std::make_shared<platform::amf::Object>();
        parameters->dynamic = true;
        parameters->setMember("webLinkId", 8.0);
        player::CuePoint cue;
        cue.name = QStringLiteral("PushURLTimelineMark");
        cue.parameters = platform::amf::Value(parameters);
        // The count grows over both rounds, so each round waits for one call more than it started
        // with.
        const int before = callsOf(QStringLiteral("getRuntimeWebLink"));
        facade->sendNotification(Names::HANDLE_WEBLINK_CUE_POINT, cue);
        // The call count alone would be met before the answer is handled. Waiting for an idle
        // network as well keeps the second address from passing merely because its answer had not
        // arrived yet.
        ASSERT_TRUE(pump([&] { return callsOf(QStringLiteral("getRuntimeWebLink")) == before + 1 && platform::remoting::test::networkIdle(); }));
        frames();
    }
    // Checked after both rounds: one address in all was opened, the https one, with its query
    // intact.
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].url, "https://example.org/agenda?id=3");
}

} // namespace
} // namespace vx::attendee::webcast
