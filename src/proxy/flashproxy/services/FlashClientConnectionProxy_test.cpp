// The connection stub against the sample event that the sample server serves.
#include "StubTestSupport.h"

#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "proxy/common/CommonRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/helper/impl/FlashClientConnectionProxy.h"
#include "proxy/flashproxy/features/helper/pub/ConnectionRecords.h"
#include "proxy/flashproxy/features/helper/pub/FlashClientConnectionInterfaceConstants.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

namespace vx::flashproxy::test {
namespace {

using namespace helper;
using infra::InfraModelNotificationNames;
using vx::test::spinUntil;

// The handler of the operations this client uses.
struct Session : InitMobileClientWithDetectionHandlerInterface,
                 ReconnectHandlerInterface,
                 LogoffHandlerInterface,
                 RegisterVisibleFeatureHandlerInterface,
                 UnregisterVisibleFeatureHandlerInterface {
    std::shared_ptr<ConnectResultFDTO> connected;
    std::shared_ptr<InitInfo> reconnected;
    QString logoffPath;
    QStringList calls;

    void initMobileClientWithDetectionHandleReturn(const std::shared_ptr<ConnectResultFDTO>& r) override
    {
        connected = r;
        calls << QStringLiteral("connected");
    }
    void initMobileClientWithDetectionHandleSystemException(const std::shared_ptr<SystemException>&) override
    {
        calls << QStringLiteral("SystemException");
    }
    void reconnectHandleReturn(const std::shared_ptr<InitInfo>& r) override
    {
        reconnected = r;
        calls << QStringLiteral("reconnected");
    }
    void reconnectHandleReconnectFailureException(const std::shared_ptr<ReconnectFailureException>&) override {}
    void reconnectHandleUserBlockedException(const std::shared_ptr<UserBlockedException>&) override {}
    void logoffHandleReturn(const QString& path) override
    {
        logoffPath = path;
        calls << QStringLiteral("logoff");
    }
    void registerVisibleFeatureHandleReturn() override { calls << QStringLiteral("registered"); }
    void unregisterVisibleFeatureHandleReturn() override { calls << QStringLiteral("unregistered"); }
};

class FlashClientConnectionProxyTest : public StubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        if (HasFatalFailure())
            return;
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
        hear(InfraModelNotificationNames::GENERAL_ERROR, generalErrors);
        stub = std::make_shared<FlashClientConnectionProxy>();
        facade->registerProxy(stub);
    }

    void signIn(const QString& ticket)
    {
        auto device = std::make_shared<proxy::common::MobileDetection>();
        device->deviceType = QStringLiteral("TABLET");
        const auto& keys = server.eventKeys();
        stub->initMobileClientWithDetection(session, keys.value(QStringLiteral("sessionSuffix")),
                                            keys.value(QStringLiteral("locationPK")), ticket,
                                            QStringLiteral("ANDROID_BLAZEDS"), device);
    }

    std::shared_ptr<FlashClientConnectionProxy> stub;
    std::shared_ptr<Session> session = std::make_shared<Session>();
    QList<QString> generalErrors;
};

// The stub is found under its registry name through its service interface.
TEST_F(FlashClientConnectionProxyTest, IsRegisteredUnderItsInterfaceName)
{
    const auto found = facade->retrieveProxyAs<FlashClientConnectionInterface>(
        infra::InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY);
    EXPECT_EQ(found.get(), static_cast<FlashClientConnectionInterface*>(stub.get()));
    EXPECT_EQ(stub->destination(), QStringLiteral("FlashClientConnectionInterface"));
    EXPECT_EQ(FlashClientConnectionInterfaceConstants::ReconnectStatusChangedNotification,
              QStringLiteral("ReconnectStatusChangedNotification_com.kestrova.proxy.flashproxy.features.helper.pub."
                             "FlashClientConnectionInterfaceConstants"));
}

// The sign-in sends its five arguments and answers the sample event's connect result, nested records typed.
TEST_F(FlashClientConnectionProxyTest, SignInAnswersTheSampleEvent)
{
    signIn(server.eventKeys().value(QStringLiteral("ticket")));
    ASSERT_TRUE(spinUntil([&] { return !session->calls.isEmpty(); }));
    ASSERT_EQ(session->calls, QStringList{QStringLiteral("connected")});

    const auto calls = server.messages();
    const auto& call = calls.last();
    ASSERT_EQ(call.arguments.size(), 5);
    const auto device = std::dynamic_pointer_cast<proxy::common::MobileDetection>(call.arguments[4].record());
    ASSERT_TRUE(device);
    EXPECT_EQ(device->deviceType, QStringLiteral("TABLET"));

    const auto& r = session->connected;
    ASSERT_TRUE(r && r->initInfo && r->userWindow && r->clientAttributes && r->trovBrandingAndTOUConfigFDTO);
    EXPECT_EQ(r->initInfo->destinationName, QStringLiteral("queue-9001"));
    ASSERT_EQ(r->initInfo->localeEntries.size(), 2);
    EXPECT_EQ(r->initInfo->localeEntries[0]->localeName, QStringLiteral("English"));
    EXPECT_EQ(r->clientAttributes->rpcURL, server.amfUrl());
    EXPECT_EQ(r->clientAttributes->pollingURL, server.pollingUrl());
    EXPECT_EQ(r->clientAttributes->pollingInterval, 3000);
    EXPECT_EQ(r->userWindow->sessionSuffix, QStringLiteral("9001"));
    EXPECT_EQ(r->trovBrandingAndTOUConfigFDTO->touTitle, QStringLiteral("Terms of Use"));
}

// A wrong ticket is refused with a SystemException: GENERAL_ERROR with its code, no handler call.
TEST_F(FlashClientConnectionProxyTest, WrongTicketIsAGeneralError)
{
    signIn(QStringLiteral("forged"));
    ASSERT_TRUE(spinUntil([&] { return !generalErrors.isEmpty(); }));
    EXPECT_EQ(generalErrors[0], QStringLiteral("INVALID_TICKET"));
    EXPECT_TRUE(session->calls.isEmpty());
}

// Reconnect, log-off and the visible-feature registrations answer from the sample event.
TEST_F(FlashClientConnectionProxyTest, SessionOperationsAnswer)
{
    stub->reconnect(session, std::make_shared<UserWindowFDTO>(), 0);
    stub->logoff(session, QString(), QString());
    stub->registerVisibleFeature(session, QStringLiteral("USR_1"), QStringLiteral("UserServiceInterface"));
    stub->unregisterVisibleFeature(session, QStringLiteral("USR_1"), QStringLiteral("UserServiceInterface"));
    ASSERT_TRUE(spinUntil([&] { return session->calls.size() == 4; }));
    EXPECT_EQ(session->calls, (QStringList{QStringLiteral("reconnected"), QStringLiteral("logoff"),
                                           QStringLiteral("registered"), QStringLiteral("unregistered")}));
    ASSERT_TRUE(session->reconnected);
    EXPECT_EQ(session->reconnected->destinationName, QStringLiteral("queue-9001"));
    EXPECT_EQ(session->logoffPath, QStringLiteral("/logout.html"));
    EXPECT_TRUE(generalErrors.isEmpty());
}

} // namespace
} // namespace vx::flashproxy::test
