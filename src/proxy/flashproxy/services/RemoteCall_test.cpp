// The remote-call base, end to end through the generated connection stub.
#include "StubTestSupport.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/StartUpPayloads.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/warnings/WarningsNotificationNames.h"
#include "proxy/flashproxy/features/helper/impl/FlashClientConnectionProxy.h"
#include "proxy/flashproxy/features/helper/pub/ConnectionRecords.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "proxy/flashproxy/features/location/impl/LocationServiceProxy.h"
#include "proxy/flashproxy/features/media/impl/MediaServiceProxy.h"
#include "proxy/flashproxy/features/questions/impl/QuestionsServiceProxy.h"
#include "proxy/flashproxy/features/slideshow/impl/SlideshowServiceProxy.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/runtime/BusyIndicator.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtHttpServer/QHttpServer>
#include <QtHttpServer/QHttpServerResponder>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslSocket>

namespace vx::flashproxy::test {
namespace {

using helper::FlashClientConnectionProxy;
using helper::UserWindowFDTO;
using infra::InfraModelNotificationNames;
using sampleserver::ServerFault;
using vx::common::warnings::WarningsNotificationNames;
using vx::test::spinUntil;

const QString CONNECTION = QStringLiteral("FlashClientConnectionInterface");

// Answers of several connection operations, written into one journal.
struct Recorder : helper::RegisterVisibleFeatureHandlerInterface,
                  helper::ReconnectHandlerInterface,
                  helper::LogoffHandlerInterface,
                  helper::InitHandlerInterface,
                  helper::InitClientHandlerInterface {
    Recorder(QString name, QStringList* journal) : name(std::move(name)), journal(journal) {}
    QString name;
    QStringList* journal;
    bool throwOnAnswer = false;

    void note(const QString& what)
    {
        journal->append(name + u':' + what);
        if (throwOnAnswer)
            throw std::runtime_error("handler failed on purpose");
    }
    void registerVisibleFeatureHandleReturn() override { note(QStringLiteral("registered")); }
    void reconnectHandleReturn(const std::shared_ptr<InitInfo>& r) override
    {
        note(QStringLiteral("reconnected ") + (r ? r->destinationName : QStringLiteral("null")));
    }
    void reconnectHandleReconnectFailureException(const std::shared_ptr<ReconnectFailureException>&) override
    {
        note(QStringLiteral("ReconnectFailureException"));
    }
    void reconnectHandleUserBlockedException(const std::shared_ptr<UserBlockedException>& e) override
    {
        note(QStringLiteral("UserBlockedException ") + e->forwardPage);
    }
    void logoffHandleReturn(const QString& path) override { note(QStringLiteral("logoff ") + path); }
    void initHandleReturn(const std::shared_ptr<InitInfo>&) override { note(QStringLiteral("init")); }
    void initHandleSystemException(const std::shared_ptr<SystemException>&) override
    {
        note(QStringLiteral("init SystemException"));
    }
    void initClientHandleReturn(const std::shared_ptr<InitInfo>&) override { note(QStringLiteral("initClient")); }
    void initClientHandleSystemException(const std::shared_ptr<SystemException>&) override
    {
        note(QStringLiteral("initClient SystemException"));
    }
};

class RemoteCallTest : public StubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        if (HasFatalFailure())
            return;
        observe({InfraModelNotificationNames::GENERAL_ERROR, InfraModelNotificationNames::NOT_AUTHORIZED_ERROR,
                 InfraModelNotificationNames::SOFT_ERROR, InfraModelNotificationNames::QUEUE_CONNECTION_LOST,
                 WarningsNotificationNames::SHOW_HIGH_WARNING});
        hear(InfraModelNotificationNames::GENERAL_ERROR, generalErrors);
        hear(InfraModelNotificationNames::SOFT_ERROR, softErrors);
        hear(InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, refusals);
        stub = std::make_shared<FlashClientConnectionProxy>();
        facade->registerProxy(stub);
        warmUp();
    }

    // One answered call, so that the agent has the id the server gives it: until then the remote
    // object sends one message at a time, and a held answer would hold every later call.
    void warmUp()
    {
        struct Closer : helper::CloseHandlerInterface {
            bool done = false;
            void closeHandleReturn(const QString&) override { done = true; }
        };
        auto closer = std::make_shared<Closer>();
        server.setAnswer(CONNECTION, QStringLiteral("close"), amf::Value("closed"));
        stub->close(closer);
        ASSERT_TRUE(spinUntil([&] { return closer->done; }));
        ASSERT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
    }

    std::shared_ptr<Recorder> recorder(const QString& name) { return std::make_shared<Recorder>(name, &journal); }

    static std::shared_ptr<UserWindowFDTO> window(const QString& locationPK)
    {
        auto w = std::make_shared<UserWindowFDTO>();
        w->clientType = QStringLiteral("ANDROID_BLAZEDS");
        w->locationPK = locationPK;
        w->lastUse = std::make_shared<DateFDTO>();
        w->lastUse->dateDisplayName = QStringLiteral("today");
        return w;
    }

    // The server refuses `operation` with this exception as the fault's root cause.
    template <class E>
    void refuse(const QString& operation, std::shared_ptr<E> exception)
    {
        server.setFault(CONNECTION, operation,
                        ServerFault::exception(QStringLiteral("E"), QStringLiteral("refused"), amf::Value(exception)));
    }

    std::shared_ptr<FlashClientConnectionProxy> stub;
    QStringList journal;
    QList<QString> generalErrors;
    QList<std::shared_ptr<infra::SoftErrorPayload>> softErrors;
    QList<std::shared_ptr<OperationNotAuthorizedException>> refusals;
};

// The connection stub with its dispatch by operation index open to the test.
class IndexedConnectionStub : public FlashClientConnectionProxy {
public:
    using FlashClientConnectionProxy::backToHandler;
    using FlashClientConnectionProxy::faultToHandler;
};

// Answers and exceptions go by the operation's index: each index reaches its own operation's method, a
// handler of another operation's interface gets nothing, and an index outside the table raises (the
// caller logs it) instead of reaching anyone.
TEST_F(RemoteCallTest, DispatchByOperationIndex)
{
    using Op = FlashClientConnectionProxy::Operation;
    const auto stubOfTest = std::make_shared<IndexedConnectionStub>();
    auto& indexed = *stubOfTest;
    const auto r = recorder(QStringLiteral("r"));
    const struct {
        Op operation;
        amf::Value result;
        QString reached;
    } answers[] = {
        {Op::init, amf::Value::null(), QStringLiteral("r:init")},
        {Op::initClient, amf::Value::null(), QStringLiteral("r:initClient")},
        {Op::registerVisibleFeature, amf::Value::null(), QStringLiteral("r:registered")},
        {Op::reconnect, amf::Value::null(), QStringLiteral("r:reconnected null")},
        {Op::logoff, amf::Value("/bye.html"), QStringLiteral("r:logoff /bye.html")},
        // The recorder is no handler of these operations.
        {Op::close, amf::Value("closed"), QString()},
        {Op::checkVersion, amf::Value::null(), QString()},
    };
    for (const auto& c : answers) {
        journal.clear();
        indexed.backToHandler(r, int(c.operation), c.result);
        EXPECT_EQ(journal, c.reached.isEmpty() ? QStringList() : QStringList{c.reached}) << int(c.operation);
    }

    journal.clear();
    auto blocked = std::make_shared<UserBlockedException>();
    blocked->forwardPage = QStringLiteral("/blocked");
    indexed.faultToHandler(r, int(Op::reconnect), blocked);
    // The same exception for an operation that does not declare it reaches no one.
    indexed.faultToHandler(r, int(Op::logoff), blocked);
    EXPECT_EQ(journal, QStringList{QStringLiteral("r:UserBlockedException /blocked")});

    journal.clear();
    for (const int outside : {-1, int(Op::initMobileClient) + 1, 1000}) {
        EXPECT_THROW(indexed.backToHandler(r, outside, amf::Value::null()), std::out_of_range) << outside;
        EXPECT_THROW(indexed.faultToHandler(r, outside, blocked), std::out_of_range) << outside;
    }
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_TRUE(notifications.isEmpty());
}

// An answer reaches its handler's HandleReturn method typed, and the busy indicator goes up and down once.
TEST_F(RemoteCallTest, AnswerReachesItsHandler)
{
    server.setAnswer(CONNECTION, QStringLiteral("logoff"), amf::Value("/bye.html"));
    stub->logoff(recorder(QStringLiteral("a")), QStringLiteral("/logout"), QString());
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 1);
    EXPECT_TRUE(busyShown);
    ASSERT_TRUE(spinUntil([&] { return !journal.isEmpty(); }));

    EXPECT_EQ(journal, QStringList{QStringLiteral("a:logoff /bye.html")});
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
    EXPECT_FALSE(busyShown);
    // A null text travels as null, not as an empty text.
    const auto calls = server.messages();
    const auto& call = calls.last();
    ASSERT_EQ(call.arguments.size(), 2);
    EXPECT_TRUE(call.arguments[1].isNull());
    EXPECT_TRUE(notifications.isEmpty());
}

// Declared exceptions reach the method of their class, tested in declared order, and are answers,
// not faults, for the log; an undeclared ApplicationException reaches no one, raises no
// notification and is logged as a fault.
TEST_F(RemoteCallTest, DeclaredExceptionReachesItsMethodAndAnUndeclaredOneNoOne)
{
    auto blocked = std::make_shared<UserBlockedException>();
    blocked->forwardPage = QStringLiteral("/blocked.html");
    const struct {
        const char* what;
        amf::RecordPtr exception;
        QStringList expected;
        int loggedAsFault;
    } cases[] = {
        {"second declared", blocked, {QStringLiteral("h:UserBlockedException /blocked.html")}, 0},
        {"first declared", std::make_shared<ReconnectFailureException>(), {QStringLiteral("h:ReconnectFailureException")}, 0},
        {"undeclared", std::make_shared<AccessNotAllowedException>(), {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        notifications.clear();
        logs->events.clear();
        server.setFault(CONNECTION, QStringLiteral("reconnect"),
                        ServerFault::exception(QStringLiteral("E"), QStringLiteral("refused"), amf::Value(c.exception)));
        stub->reconnect(recorder(QStringLiteral("h")), window(QStringLiteral("L1")), 0);
        ASSERT_TRUE(spinUntil([&] { return platform::runtime::BusyIndicator::instance().busyCount() == 0; }));
        EXPECT_EQ(journal, c.expected);
        EXPECT_TRUE(notifications.isEmpty()) << qPrintable(notificationNames().join(u','));
        EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("Fault returned")), c.loggedAsFault);
    }
}

// Faults outside the ApplicationException family become notifications, never handler calls.
TEST_F(RemoteCallTest, OtherFaultsBecomeNotifications)
{
    auto guest = std::make_shared<OperationNotAuthorizedException>();
    guest->isGuest = true;
    auto member = std::make_shared<OperationNotAuthorizedException>();
    member->isGuest = false;
    auto system = std::make_shared<SystemException>();
    system->errorCode = QStringLiteral("E_42");
    const struct {
        const char* what;
        amf::RecordPtr exception;
        QStringList expected;
    } cases[] = {
        {"guest refused", guest, {InfraModelNotificationNames::NOT_AUTHORIZED_ERROR}},
        {"member refused", member, {}},
        {"unknown client", std::make_shared<ClientNotFoundException>(),
         {InfraModelNotificationNames::QUEUE_CONNECTION_LOST, WarningsNotificationNames::SHOW_HIGH_WARNING}},
        {"system exception", system, {InfraModelNotificationNames::GENERAL_ERROR}},
        {"other family", std::make_shared<FailureException>(), {InfraModelNotificationNames::SOFT_ERROR}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        notifications.clear();
        // initClient declares SystemException: still no handler call for it. Two handlers wait
        // on one request, and one notification is sent.
        server.setFault(CONNECTION, QStringLiteral("initClient"),
                        ServerFault::exception(QStringLiteral("E"), QStringLiteral("refused"), amf::Value(c.exception)));
        stub->initClient(recorder(QStringLiteral("h")), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        stub->initClient(recorder(QStringLiteral("g")), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        ASSERT_TRUE(spinUntil([&] { return platform::runtime::BusyIndicator::instance().busyCount() == 0; }));
        EXPECT_TRUE(journal.isEmpty()) << qPrintable(journal.join(u','));
        EXPECT_EQ(notificationNames(), c.expected);
        EXPECT_GE(logs->count(logging::LogLevel::Error, QStringLiteral("Fault returned")), 1);
    }
    // The bodies: the guest's exception itself, the system exception's code, the destination and operation.
    notifications.clear();
    refusals.clear();
    refuse(QStringLiteral("logoff"), guest);
    stub->logoff(recorder(QStringLiteral("h")), QString(), QString());
    ASSERT_TRUE(spinUntil([&] { return !notifications.isEmpty(); }));
    ASSERT_EQ(refusals.size(), 1);
    ASSERT_TRUE(refusals[0]);
    EXPECT_TRUE(refusals[0]->isGuest);

    notifications.clear();
    generalErrors.clear();
    refuse(QStringLiteral("logoff"), system);
    stub->logoff(recorder(QStringLiteral("h")), QString(), QString());
    ASSERT_TRUE(spinUntil([&] { return !notifications.isEmpty(); }));
    EXPECT_EQ(generalErrors, QList<QString>{QStringLiteral("E_42")});

    notifications.clear();
    softErrors.clear();
    refuse(QStringLiteral("logoff"), std::make_shared<FailureException>());
    stub->logoff(recorder(QStringLiteral("h")), QString(), QString());
    ASSERT_TRUE(spinUntil([&] { return !notifications.isEmpty(); }));
    ASSERT_EQ(softErrors.size(), 1);
    const auto payload = softErrors[0];
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->destination, CONNECTION);
    EXPECT_EQ(payload->methodName, QStringLiteral("logoff"));
}

// Without an alert box of its own, the init failure opens the popup command's modal alert window.
TEST_F(RemoteCallTest, InitTransportFailureOpensTheAlertWindow)
{
    QList<std::shared_ptr<infra::AlertWindowNotificationPayload>> alerts;
    hear(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, alerts);
    server.setHttpFailure(503);
    stub->init(recorder(QStringLiteral("h")), window(QStringLiteral("L1")));
    ASSERT_TRUE(spinUntil([&] { return !alerts.isEmpty(); }));
    const auto alert = alerts.last();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, QStringLiteral("Communication Error"));
    EXPECT_TRUE(alert->message.startsWith(QStringLiteral("Your browser lost connection to the servers.\n")));
    EXPECT_TRUE(alert->label.isNull());
}

// A transport failure: SOFT_ERROR in general, the connection warnings for reconnect, the alert box for init.
TEST_F(RemoteCallTest, TransportFailureByOperation)
{
    QStringList alerts;
    infra::BaseRemoteProxy::setAlertBox([&](const QString& text, const QString& title) { alerts << title << text; });
    server.setHttpFailure(503);

    stub->logoff(recorder(QStringLiteral("h")), QString(), QString());
    ASSERT_TRUE(spinUntil([&] { return !notifications.isEmpty(); }));
    EXPECT_EQ(notificationNames(), QStringList{InfraModelNotificationNames::SOFT_ERROR});
    ASSERT_EQ(softErrors.size(), 1);
    const auto payload = softErrors[0];
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->destination, CONNECTION);
    EXPECT_EQ(payload->methodName, QStringLiteral("logoff"));
    EXPECT_GE(logs->count(logging::LogLevel::Error, QStringLiteral("Fault returned NetConnection.Call.Failed")), 1);

    notifications.clear();
    stub->reconnect(recorder(QStringLiteral("h")), window(QStringLiteral("L1")), 0);
    ASSERT_TRUE(spinUntil([&] { return notifications.size() == 2; }));
    EXPECT_EQ(notificationNames(), (QStringList{InfraModelNotificationNames::QUEUE_CONNECTION_LOST,
                                                WarningsNotificationNames::SHOW_HIGH_WARNING}));

    notifications.clear();
    stub->init(recorder(QStringLiteral("h")), window(QStringLiteral("L1")));
    ASSERT_TRUE(spinUntil([&] { return !alerts.isEmpty(); }));
    EXPECT_EQ(alerts[0], QStringLiteral("Communication Error"));
    EXPECT_TRUE(alerts[1].startsWith(QStringLiteral("Your browser lost connection to the servers.\n")));
    EXPECT_TRUE(notifications.isEmpty());
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
}

// An answer that is not of the operation's answer type reaches no handler and ends as a transport
// failure does, in the operation's fault reaction, the mismatch logged as an error.
TEST_F(RemoteCallTest, AnswerOfAnotherTypeEndsInTheFaultReaction)
{
    struct Case {
        const char* name;
        QString operation;
        amf::Value answer;
        QStringList reaction;
    };
    const Case cases[] = {
        {"a number for a text", QStringLiteral("logoff"), amf::Value(7.0), {InfraModelNotificationNames::SOFT_ERROR}},
        {"a text for a record", QStringLiteral("reconnect"), amf::Value("reconnected"),
         {InfraModelNotificationNames::QUEUE_CONNECTION_LOST, WarningsNotificationNames::SHOW_HIGH_WARNING}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifications.clear();
        softErrors.clear();
        journal.clear();
        logs->events.clear();
        server.setAnswer(CONNECTION, c.operation, c.answer);
        if (c.operation == QLatin1String("logoff"))
            stub->logoff(recorder(QStringLiteral("h")), QString(), QString());
        else
            stub->reconnect(recorder(QStringLiteral("h")), window(QStringLiteral("L1")), 0);
        ASSERT_TRUE(spinUntil([&] { return notifications.size() == c.reaction.size(); }));
        EXPECT_EQ(notificationNames(), c.reaction);
        if (notifications.first().getName() == InfraModelNotificationNames::SOFT_ERROR) {
            ASSERT_EQ(softErrors.size(), 1);
            ASSERT_TRUE(softErrors[0]);
            EXPECT_EQ(softErrors[0]->destination, CONNECTION);
            EXPECT_EQ(softErrors[0]->methodName, c.operation);
        }
        EXPECT_TRUE(journal.isEmpty());
        EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("is not a")), 1);
        EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("Fault returned")), 1);
        EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);
    }
}

// A location answer whose bytes cannot be read reaches no handler and ends
// in the operation's fault reaction, logged as an answer that could not be
// read, not as a lost connection; the next call is answered.
TEST_F(RemoteCallTest, UnreadableLocationAnswerIsLoggedAsSuch)
{
    struct Entry : location::GoToResourceCenterHandlerInterface {
        int answers = 0;
        void goToResourceCenterHandleReturn(const std::shared_ptr<booth::BoothInitDataFDTO>&) override { ++answers; }
        void goToResourceCenterHandleAccessNotAllowedException(const std::shared_ptr<AccessNotAllowedException>&) override
        {
        }
    };
    const QString LOCATION = QStringLiteral("LocationServiceInterface");
    const QString GO_TO = QStringLiteral("goToResourceCenter");
    auto location = std::make_shared<location::LocationServiceProxy>();
    facade->registerProxy(location);
    auto entry = std::make_shared<Entry>();
    server.setAnswer(LOCATION, GO_TO, amf::Value());
    location->goToResourceCenter(entry, QStringLiteral("RC(1)"), 1);
    ASSERT_TRUE(spinUntil([&] { return entry->answers == 1; }));
    notifications.clear();
    softErrors.clear();
    logs->events.clear();

    server.setReplyRewrite(LOCATION, GO_TO, [](const QByteArray& reply) { return reply.left(reply.size() - 3); });
    location->goToResourceCenter(entry, QStringLiteral("RC(2)"), 2);
    ASSERT_TRUE(spinUntil([&] { return !notifications.isEmpty(); }));
    server.setReplyRewrite(LOCATION, GO_TO, nullptr);
    EXPECT_EQ(notificationNames(), QStringList{InfraModelNotificationNames::SOFT_ERROR});
    ASSERT_EQ(softErrors.size(), 1);
    const auto failed = softErrors[0];
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->destination, LOCATION);
    EXPECT_EQ(failed->methodName, GO_TO);
    EXPECT_EQ(entry->answers, 1);
    EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("Fault returned the answer could not be read")), 1);
    for (const auto level : {logging::LogLevel::Error, logging::LogLevel::Warn})
        EXPECT_EQ(logs->count(level, QStringLiteral("NetConnection.Call.Failed")), 0);
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);

    location->goToResourceCenter(entry, QStringLiteral("RC(3)"), 3);
    ASSERT_TRUE(spinUntil([&] { return entry->answers == 2; }));
}

// Identical calls in flight share one request and answer every handler in call order; a call with a
// record argument that differs anywhere, even in a nested record, is a request of its own.
TEST_F(RemoteCallTest, IdenticalCallsInFlightShareOneRequest)
{
    server.setHold(CONNECTION, QStringLiteral("registerVisibleFeature"), true);
    server.setAnswer(CONNECTION, QStringLiteral("registerVisibleFeature"), amf::Value());
    auto first = recorder(QStringLiteral("first"));
    stub->registerVisibleFeature(first, QStringLiteral("CHAT_1"), QString());
    stub->registerVisibleFeature(recorder(QStringLiteral("second")), QStringLiteral("CHAT_1"), QString());
    stub->registerVisibleFeature(first, QStringLiteral("CHAT_1"), QString());
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 1);
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 1; }));
    server.releaseHeld();
    ASSERT_TRUE(spinUntil([&] { return journal.size() == 3; }));
    EXPECT_EQ(journal, (QStringList{QStringLiteral("first:registered"), QStringLiteral("second:registered"),
                                    QStringLiteral("first:registered")}));
    EXPECT_EQ(callsOf(QStringLiteral("registerVisibleFeature")), 1);
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 0);

    // Once answered, the same call is sent again.
    stub->registerVisibleFeature(first, QStringLiteral("CHAT_1"), QString());
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 1; }));
    server.releaseHeld();
    ASSERT_TRUE(spinUntil([&] { return journal.size() == 4; }));
    EXPECT_EQ(callsOf(QStringLiteral("registerVisibleFeature")), 2);

    server.setHold(CONNECTION, QStringLiteral("reconnect"), true);
    server.setAnswer(CONNECTION, QStringLiteral("reconnect"), amf::Value());
    auto nestedChange = window(QStringLiteral("L1"));
    nestedChange->lastUse->dateDisplayName = QStringLiteral("yesterday");
    stub->reconnect(recorder(QStringLiteral("a")), window(QStringLiteral("L1")), 0);
    stub->reconnect(recorder(QStringLiteral("b")), window(QStringLiteral("L1")), 0); // equal content: joins
    stub->reconnect(recorder(QStringLiteral("c")), window(QStringLiteral("L2")), 0);
    stub->reconnect(recorder(QStringLiteral("d")), nestedChange, 0);
    EXPECT_EQ(platform::runtime::BusyIndicator::instance().busyCount(), 3);
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 3; }));
    EXPECT_EQ(callsOf(QStringLiteral("reconnect")), 3);
    server.releaseHeld();
    ASSERT_TRUE(spinUntil([&] { return platform::runtime::BusyIndicator::instance().busyCount() == 0; }));
}

// Texts cannot imitate the structure of the key, and a text is not the number it spells.
TEST(InFlightKeyTest, RendersArgumentsUnambiguously)
{
    using infra::BaseRemoteProxy;
    const auto key = [](QList<amf::Value> args) { return BaseRemoteProxy::inFlightKey(QStringLiteral("op"), args); };
    EXPECT_EQ(key({}), QStringLiteral("op___"));
    EXPECT_NE(key({amf::Value("a___b")}), key({amf::Value("a"), amf::Value("b")}));
    EXPECT_NE(key({amf::Value("1")}), key({amf::Value(1.0)}));
    EXPECT_EQ(key({amf::Value(qint32(3))}), key({amf::Value(3.0)}));
    EXPECT_NE(key({amf::Value()}), key({amf::Value("null")}));
    auto a = std::make_shared<UserWindowFDTO>();
    auto b = std::make_shared<UserWindowFDTO>();
    EXPECT_EQ(key({amf::Value(a)}), key({amf::Value(b)}));
    b->visitorViewMode = true;
    EXPECT_NE(key({amf::Value(a)}), key({amf::Value(b)}));
}

// A handler that throws stops the handlers after it; the error is logged and the request is
// cleaned up, so the same call later goes out again.
TEST_F(RemoteCallTest, ThrowingHandlerStopsTheLaterOnes)
{
    server.setHold(CONNECTION, QStringLiteral("registerVisibleFeature"), true);
    server.setAnswer(CONNECTION, QStringLiteral("registerVisibleFeature"), amf::Value());
    auto failing = recorder(QStringLiteral("2"));
    failing->throwOnAnswer = true;
    stub->registerVisibleFeature(recorder(QStringLiteral("1")), QStringLiteral("F"), QString());
    stub->registerVisibleFeature(failing, QStringLiteral("F"), QString());
    stub->registerVisibleFeature(recorder(QStringLiteral("3")), QStringLiteral("F"), QString());
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 1; }));
    server.releaseHeld();
    ASSERT_TRUE(spinUntil([&] { return platform::runtime::BusyIndicator::instance().busyCount() == 0; }));
    EXPECT_EQ(journal, (QStringList{QStringLiteral("1:registered"), QStringLiteral("2:registered")}));
    EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("handler failed on purpose \nstack: ")), 1);

    server.setHold(CONNECTION, QStringLiteral("registerVisibleFeature"), false);
    stub->registerVisibleFeature(recorder(QStringLiteral("4")), QStringLiteral("F"), QString());
    ASSERT_TRUE(spinUntil([&] { return journal.size() == 3; }));
    EXPECT_EQ(journal.last(), QStringLiteral("4:registered"));
    EXPECT_EQ(callsOf(QStringLiteral("registerVisibleFeature")), 2);
}

// A fault while two other calls are out lowers the busy counter by one only: the indicator stays
// until the last call is back. A call made with the indicator off still lowers it when answered.
TEST_F(RemoteCallTest, BusyIndicatorFollowsTheCallsThatAreOut)
{
    auto& access = platform::runtime::BusyIndicator::instance();
    server.setHold(CONNECTION, QStringLiteral("registerVisibleFeature"), true);
    server.setAnswer(CONNECTION, QStringLiteral("registerVisibleFeature"), amf::Value());
    stub->registerVisibleFeature(recorder(QStringLiteral("a")), QStringLiteral("E1"), QString());
    stub->registerVisibleFeature(recorder(QStringLiteral("b")), QStringLiteral("E2"), QString());
    // Calls of one turn travel in one request: the failing call goes in a later one.
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 2; }));
    refuse(QStringLiteral("logoff"), std::make_shared<SystemException>());
    stub->logoff(recorder(QStringLiteral("c")), QString(), QString());
    EXPECT_EQ(access.busyCount(), 3);
    ASSERT_TRUE(spinUntil([&] { return !notifications.isEmpty(); }));
    EXPECT_EQ(access.busyCount(), 2);
    EXPECT_TRUE(busyShown);

    server.releaseHeld();
    ASSERT_TRUE(spinUntil([&] { return journal.size() == 2; }));
    EXPECT_EQ(access.busyCount(), 0);
    EXPECT_FALSE(busyShown);

    // Two calls out, a third made in the background: its answer takes one off the others' count.
    server.setHold(CONNECTION, QStringLiteral("registerVisibleFeature"), true);
    stub->registerVisibleFeature(recorder(QStringLiteral("d")), QStringLiteral("E3"), QString());
    stub->registerVisibleFeature(recorder(QStringLiteral("e")), QStringLiteral("E4"), QString());
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 2; }));
    infra::BaseRemoteProxy::displayBusyCursorOnRemoteCalls = false;
    server.setAnswer(CONNECTION, QStringLiteral("logoff"), amf::Value("/x"));
    stub->logoff(recorder(QStringLiteral("f")), QString(), QString());
    infra::BaseRemoteProxy::displayBusyCursorOnRemoteCalls = true;
    EXPECT_EQ(access.busyCount(), 2);
    ASSERT_TRUE(spinUntil([&] { return journal.size() == 3; }));
    EXPECT_EQ(access.busyCount(), 1);
    server.releaseHeld();
    ASSERT_TRUE(spinUntil([&] { return journal.size() == 5; }));
    EXPECT_EQ(access.busyCount(), 0);
}

// A stub that goes while its call is out (the window that made it closed as
// it loaded) takes its share of the busy indicator with it: the veil that
// covers the stage does not stay for an answer no one will take.
TEST_F(RemoteCallTest, AStubGoneWithItsCallOutLowersTheBusyIndicator)
{
    auto& access = platform::runtime::BusyIndicator::instance();
    server.setHold(CONNECTION, QStringLiteral("registerVisibleFeature"), true);
    server.setAnswer(CONNECTION, QStringLiteral("registerVisibleFeature"), amf::Value());
    stub->registerVisibleFeature(recorder(QStringLiteral("a")), QStringLiteral("E1"), QString());
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 1; }));
    EXPECT_EQ(access.busyCount(), 1);
    EXPECT_TRUE(busyShown);

    facade->removeProxy(stub->getProxyName());
    stub.reset();
    EXPECT_EQ(access.busyCount(), 0);
    EXPECT_FALSE(busyShown);

    // Its answer, come late, reaches no one and lowers nothing more.
    server.releaseHeld();
    const QDeadlineTimer late(300);
    ASSERT_TRUE(spinUntil([&] { return late.hasExpired(); }));
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(access.busyCount(), 0);
}

// The server's session id from the gateway suffix is kept for the web view; the address stays unchanged.
TEST_F(RemoteCallTest, GatewaySessionIdIsKeptAndTheAddressStays)
{
    // The fixture's first request opened the session, with the suffix in its answer.
    server.setAnswer(CONNECTION, QStringLiteral("logoff"), amf::Value("/x"));
    stub->logoff(recorder(QStringLiteral("a")), QString(), QString());
    ASSERT_TRUE(spinUntil([&] { return journal.size() == 1; }));
    stub->logoff(recorder(QStringLiteral("b")), QStringLiteral("again"), QString());
    ASSERT_TRUE(spinUntil([&] { return journal.size() == 2; }));
    const QString id = mobile::MobileAccessLayer::manager().jSessionID();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(id, server.requests().first().sessionId);
    for (const auto& r : server.requests())
        EXPECT_FALSE(r.path.contains(u';')) << qPrintable(r.path);
}

QByteArray readTestFile(const char* name)
{
    QFile f(QStringLiteral(VX_REMOTING_TESTDATA "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An "https://" address gets the secure channel, which refuses a certificate nobody vouches for:
// no request reaches the server and the call ends in SOFT_ERROR.
TEST_F(RemoteCallTest, SecureChannelRefusesASelfSignedServer)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    QHttpServer untrusted;
    int requests = 0;
    const QSslCertificate certificate(readTestFile("untrusted-localhost.crt"), QSsl::Pem);
    const QSslKey key(readTestFile("untrusted-localhost.key"), QSsl::Rsa, QSsl::Pem);
    ASSERT_FALSE(certificate.isNull());
    untrusted.sslSetup(certificate, key);
    untrusted.setMissingHandler([&](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        ++requests;
        responder.write(QHttpServerResponder::StatusCode::NotFound);
    });
    const quint16 port = untrusted.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);

    facade->removeProxy(stub->getProxyName());
    infra::BaseRemoteProxy::resetChannelSet();
    mobile::MobileAccessLayer::manager().rpcUrl() = QStringLiteral("https://127.0.0.1:%1/messagebroker/amfsecure").arg(port);
    stub = std::make_shared<FlashClientConnectionProxy>();
    facade->registerProxy(stub);
    ASSERT_TRUE(infra::BaseRemoteProxy::channelSet()->currentChannel()->isSecure());
    EXPECT_EQ(infra::BaseRemoteProxy::channelSet()->currentChannel()->id(), QStringLiteral("secure-amf"));

    stub->logoff(recorder(QStringLiteral("a")), QString(), QString());
    ASSERT_TRUE(spinUntil([&] { return !notifications.isEmpty(); }));
    EXPECT_EQ(notificationNames(), QStringList{InfraModelNotificationNames::SOFT_ERROR});
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(journal.isEmpty());
}

// A stub made after the remote-call address changed (another event's server) talks to the new
// address; stubs made for one address share one channel set.
TEST_F(RemoteCallTest, NewAddressGetsItsOwnChannelSet)
{
    const auto before = infra::BaseRemoteProxy::channelSet();
    auto sameServer = std::make_shared<FlashClientConnectionProxy>();
    EXPECT_EQ(infra::BaseRemoteProxy::channelSet(), before);

    sampleserver::SampleServer other;
    ASSERT_TRUE(other.listen());
    other.setAnswer(QStringLiteral("FlashClientConnectionInterface"), QStringLiteral("logoff"), platform::amf::Value("/elsewhere.html"));
    facade->removeProxy(stub->getProxyName());
    mobile::MobileAccessLayer::manager().rpcUrl() = other.amfUrl();
    stub = std::make_shared<FlashClientConnectionProxy>();
    facade->registerProxy(stub);
    ASSERT_NE(infra::BaseRemoteProxy::channelSet(), before);
    EXPECT_EQ(infra::BaseRemoteProxy::channelSet()->currentChannel()->endpoint(), other.amfUrl());

    stub->logoff(recorder(QStringLiteral("a")), QString(), QString());
    ASSERT_TRUE(spinUntil([&] { return !journal.isEmpty(); }));
    EXPECT_FALSE(other.messages().isEmpty());
}

// Without an rpcUrl the error is logged under the stub's class and calls go to the relative default.
TEST_F(RemoteCallTest, MissingAddressFallsBackToTheRelativeDefault)
{
    facade->removeProxy(stub->getProxyName());
    infra::BaseRemoteProxy::resetChannelSet();
    mobile::MobileAccessLayer::manager().rpcUrl() = QString();
    stub = std::make_shared<FlashClientConnectionProxy>();
    facade->registerProxy(stub);
    const auto* channel = infra::BaseRemoteProxy::channelSet()->currentChannel();
    EXPECT_EQ(channel->endpoint(), QStringLiteral("/messagebroker/amf"));
    EXPECT_EQ(channel->id(), QStringLiteral("my-amf"));
    EXPECT_FALSE(channel->isSecure());
    int logged = 0;
    for (const auto& e : logs->events) {
        if (e.message == QLatin1String("flashVarsProxy.rpcUrl=null")
            && e.category == QLatin1String(FlashClientConnectionProxy::QUALIFIED_NAME))
            ++logged;
    }
    EXPECT_EQ(logged, 1);
}

} // namespace
} // namespace vx::flashproxy::test

namespace vx::flashproxy::test {
namespace {

// A null answer where the handler takes a flag or an int32 arrives as false or 0, as a record's
// field reads it, so that every handler of the call gets it; another kind still fails the read.
TEST_F(RemoteCallTest, NullFlagOrInt32AnswerReachesEveryHandlerAsFalseOrZero)
{
    struct Enhanced : questions::IsEnhancedQNAHandlerInterface {
        QList<bool> answers;
        void isEnhancedQNAHandleReturn(bool value) override { answers << value; }
    };
    auto stub = std::make_shared<questions::QuestionsServiceProxy>();
    facade->registerProxy(stub);
    auto first = std::make_shared<Enhanced>();
    auto second = std::make_shared<Enhanced>();
    server.setAnswer(QStringLiteral("QuestionsServiceInterface"), QStringLiteral("isEnhancedQNA"), amf::Value());
    stub->isEnhancedQNA(first, QStringLiteral("W1"));
    stub->isEnhancedQNA(second, QStringLiteral("W1"));
    ASSERT_TRUE(spinUntil([&] { return !second->answers.isEmpty(); }));
    EXPECT_EQ(first->answers, QList<bool>{false});
    EXPECT_EQ(second->answers, QList<bool>{false});
    EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("is not a flag")), 0);

    using infra::remote::Result;
    EXPECT_EQ(Result<qint32>::from(amf::Value()), 0);
    EXPECT_EQ(Result<qint32>::from(amf::Value(qint32(7))), 7);
    EXPECT_FALSE(Result<bool>::from(amf::Value()));
    EXPECT_TRUE(Result<bool>::from(amf::Value(true)));
    EXPECT_THROW(Result<qint32>::from(amf::Value("7")), infra::RemoteTypeError);
    EXPECT_THROW(Result<bool>::from(amf::Value(1.0)), infra::RemoteTypeError);
}

// Calls of several stubs made in one turn of the event loop travel in one request, in call order
// (the resource centre asks for the booth's resources right after entering it).
TEST_F(RemoteCallTest, CallsOfSeveralStubsInOneTurnShareOneRequestInCallOrder)
{
    struct Any : location::GoToResourceCenterHandlerInterface, questions::AddQuestionHandlerInterface {
        int answers = 0;
        void goToResourceCenterHandleReturn(const std::shared_ptr<booth::BoothInitDataFDTO>&) override { ++answers; }
        void goToResourceCenterHandleAccessNotAllowedException(const std::shared_ptr<AccessNotAllowedException>&) override
        {
        }
        void addQuestionHandleReturn() override { ++answers; }
    };
    auto location = std::make_shared<location::LocationServiceProxy>();
    auto questions = std::make_shared<questions::QuestionsServiceProxy>();
    facade->registerProxy(location);
    facade->registerProxy(questions);
    auto handler = std::make_shared<Any>();
    server.setAnswer(QStringLiteral("LocationServiceInterface"), QStringLiteral("goToResourceCenter"), amf::Value());
    server.setAnswer(QStringLiteral("QuestionsServiceInterface"), QStringLiteral("addQuestion"), amf::Value());
    // Each stub's first call obtains its agent's id; the calls after it are not held back.
    location->goToResourceCenter(handler, QStringLiteral("RC(1)"), 1);
    questions->addQuestion(handler, QStringLiteral("W1"), QStringLiteral("warm"));
    ASSERT_TRUE(spinUntil([&] { return handler->answers == 2; }));
    const int before = int(server.requests().size());

    location->goToResourceCenter(handler, QStringLiteral("RC(2)"), 2);
    questions->addQuestion(handler, QStringLiteral("W1"), QStringLiteral("a"));
    location->goToResourceCenter(handler, QStringLiteral("RC(3)"), 3);
    ASSERT_TRUE(spinUntil([&] { return handler->answers == 5; }));

    ASSERT_EQ(int(server.requests().size()), before + 1);
    const auto& batch = server.requests().last().messages;
    ASSERT_EQ(batch.size(), 3);
    EXPECT_EQ(batch[0].operation, QStringLiteral("goToResourceCenter"));
    EXPECT_EQ(batch[0].arguments[0].toString(), QStringLiteral("RC(2)"));
    EXPECT_EQ(batch[1].operation, QStringLiteral("addQuestion"));
    EXPECT_EQ(batch[2].arguments[0].toString(), QStringLiteral("RC(3)"));
}

// The slideshow and the media service each have a SetOrderHandlerInterface of their own; one object
// may implement both, and each stub finds it through its own interface.
TEST_F(RemoteCallTest, HandlerInterfacesOfOneNameInTwoPackagesServeOneObject)
{
    struct Both : slideshow::SetOrderHandlerInterface, media::SetOrderHandlerInterface {
        int answers = 0;
        int refusals = 0;
        void setOrderHandleReturn() override { ++answers; }
        void setOrderHandleOperationNotAllowedException(const std::shared_ptr<OperationNotAllowedException>&) override
        {
            ++refusals;
        }
    };
    auto slides = std::make_shared<slideshow::SlideshowServiceProxy>();
    auto mediaStub = std::make_shared<media::MediaServiceProxy>();
    facade->registerProxy(slides);
    facade->registerProxy(mediaStub);
    server.setAnswer(QStringLiteral("SlideshowServiceInterface"), QStringLiteral("setOrder"), amf::Value());
    server.setFault(QStringLiteral("MediaServiceInterface"), QStringLiteral("setOrder"),
                    ServerFault::exception(QStringLiteral("E"), QStringLiteral("refused"),
                                           amf::Value(std::make_shared<OperationNotAllowedException>())));
    auto both = std::make_shared<Both>();
    slides->setOrder(both, QStringLiteral("W1"), {});
    mediaStub->setOrder(both, {});
    ASSERT_TRUE(spinUntil([&] { return both->answers + both->refusals == 2; }));
    EXPECT_EQ(both->answers, 1);
    EXPECT_EQ(both->refusals, 1);
}

} // namespace
} // namespace vx::flashproxy::test
