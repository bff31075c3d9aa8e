// The networking model against the sample event that scripts/run-sample serves.
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/LinkedInProxy.h"
#include "attendee/networking/model/LinkedInSettings.h"
#include "attendee/networking/model/NetworkingVisitorRepositoryProxy.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "proxy/flashproxy/features/helper/impl/FlashClientConnectionProxy.h"
#include "proxy/flashproxy/features/linkedin/pub/LinkedInRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/impl/VisitServiceProxy.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "proxy/flashproxy/services/StubTestSupport.h"

#include "OutsideServices.h"

using namespace vx::attendee::networking;

namespace {

// Holds the latest answer. The optional separates "not answered yet" from an empty list. An error
// is stored as an empty list, so it ends the wait and then fails the check on the size.
struct Connections : GetLinkedInConnectionsHandlerI {
    std::optional<QList<LinkedInPersonPtr>> answer;
    void getLinkedInConnectionsHandleReturn(const QList<LinkedInPersonPtr>& c) override { answer = c; }
    void getLinkedInConnectionsError() override { answer = QList<LinkedInPersonPtr>(); }
};

// Runs the model against a stub server that has loaded the sample event. The session variables
// point the client at that server, and the services a test needs are registered on top.
class NetworkingSampleTest : public vx::flashproxy::test::ClockedStubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        // A fatal failure in the base SetUp does not end this function by itself.
        if (HasFatalFailure())
            return;
        QString error;
        // The event is loaded before the session is filled, because eventKeys() is read for the
        // session below.
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << error.toStdString();
        vx::infra::SessionRecord session;
        session.insert(QStringLiteral("rpcURL"), server.amfUrl());
        session.insert(QStringLiteral("pollingURL"), server.pollingUrl());
        // The user has a fallback key in case the event names none, while the location is taken
        // from the event alone.
        session.insert(QStringLiteral("userPK"), server.eventKeys().value("userPK", "USR_SAMPLE_1"));
        session.insert(QStringLiteral("venuePK"), QStringLiteral("VEN_SAMPLE_1"));
        session.insert(QStringLiteral("locationPK"), server.eventKeys().value("locationPK"));
        // The base for avatar addresses; the last check of the repository test expects an address
        // below it.
        session.insert(QStringLiteral("kestrovaStaticURL"), server.baseUrl() + QStringLiteral("/static"));
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(session));
        facade->registerProxy(std::make_shared<vx::flashproxy::visit::VisitServiceProxy>());
        facade->registerProxy(std::make_shared<vx::flashproxy::helper::FlashClientConnectionProxy>());
    }

};

} // namespace

// The sample's counts, venue and main-hall visitors, offline people and the
// booth's representative load; every avatar the sample names is served.
TEST_F(NetworkingSampleTest, RepositoryLoadsTheSampleEvent)
{
    auto repository = std::make_shared<NetworkingVisitorRepositoryProxy>();
    facade->registerProxy(repository);
    // Asks for the visitor counts. The repository reports itself initialized once they have been
    // answered, so both counts can be read after the wait.
    repository->initialize();
    ASSERT_TRUE(pump([&] { return repository->isInitialized(); }));
    EXPECT_EQ(repository->numOfVenueVisitors(), 6);
    EXPECT_EQ(repository->numOfLocationVisitors(), 2);
    // A plain QObject stands for a view, since the repository uses it only to know that somebody
    // is looking. The first user starts the loading of the lists.
    QObject user;
    repository->addUsingComponent(&user);
    ASSERT_TRUE(pump([&] { return !repository->isResetting(); }));
    EXPECT_EQ(repository->onlineVisitorsDataProvider()->length(), 6);
    // The lists hold session suffixes, not records. Both visitors of the main hall come before the
    // four who are elsewhere in the venue.
    EXPECT_EQ(repository->onlineVisitorsDataProvider()->getItemAt(0).toDouble(), 9103) << "Clara: in the main hall";
    EXPECT_EQ(repository->onlineVisitorsDataProvider()->getItemAt(1).toDouble(), 9101) << "Anna: in the main hall";
    // The offline people are added to the list of all visitors, which grows from 6 to 11.
    repository->flushOfflines();
    ASSERT_TRUE(pump([&] { return repository->allVisitorsDataProvider()->length() == 11; })) << "six online, five offline";
    repository->refreshRepsByLocation();
    ASSERT_TRUE(pump([&] { return repository->repsDataProvider()->length() == 1; }));
    // The list gives the suffix and the map behind getRepBySessionSuffix gives the record.
    EXPECT_EQ(repository->getRepBySessionSuffix(9102)->summaryInfo->firstName, "Ben");
    // The record holds a complete address, built on the static URL of the session.
    const QString avatar = repository->getVisitorBySessionSuffix(9107)->summaryInfo->avatarUrl;
    EXPECT_EQ(avatar, server.baseUrl() + "/static/avatars/usr_greta.png");
}

// The LinkedIn token of the sample's pushed status signs reads that the
// sample server's peer accepts, with the keys run-sample gives the client.
TEST_F(NetworkingSampleTest, LinkedInReadsAgainstTheSampleServer)
{
    // The keys and the token are taken from the peer's own account, so client and peer agree
    // without values repeated here.
    const auto& account = server.outsideServices().linkedInAccount();
    LinkedInSettings settings;
    // The server that serves the event also plays the LinkedIn host, so one base address does for
    // both.
    settings.host = server.baseUrl();
    settings.consumerKey = account.consumerKey;
    settings.consumerSecret = account.consumerSecret;
    auto proxy = std::make_shared<LinkedInProxy>(settings);
    facade->registerProxy(proxy);
    auto status = std::make_shared<vx::flashproxy::linkedin::LinkedInConnectionStatusFDTO>();
    status->status = QStringLiteral("CONNECTED");
    status->accessToken = std::make_shared<vx::flashproxy::linkedin::LinkedInTokenFDTO>();
    status->accessToken->token = account.token;
    status->accessToken->secret = account.tokenSecret;
    // The status is handed to the proxy directly; the token in it signs the read that follows.
    proxy->handleLinkedInConnectionStatusChangedMessage(nullptr, status);
    auto connections = std::make_shared<Connections>();
    proxy->getConnections(connections, LinkedInProxyI::MY_ID);
    ASSERT_TRUE(pump([&] { return connections->answer.has_value(); }));
    // Two persons are expected, so an error, which is kept as an empty list, fails here.
    ASSERT_EQ(connections->answer->size(), 2);
    EXPECT_TRUE(proxy->isFirst("li-anna"));
    ASSERT_FALSE(server.outsideServices().requests().isEmpty());
    // The answer alone does not show how the read was signed, so the peer's own verdict on the
    // latest request is checked too.
    EXPECT_TRUE(server.outsideServices().requests().last().signatureValid);
}
