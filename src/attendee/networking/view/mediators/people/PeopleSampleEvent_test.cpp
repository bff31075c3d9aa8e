// The people views and the advanced search against the sample event that
// scripts/run-sample serves.
#include "attendee/infra/view/forms/DynamicRegForm.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/share/ShareAddresses.h"
#include "attendee/networking/view/components/search/FakeVisitorRepository.h"
#include "attendee/networking/view/components/search/SearchVisitorsItemRenderer.h"
#include "attendee/networking/view/components/search/SearchVisitorsView.h"
#include "attendee/networking/view/components/share/ShareList.h"
#include "attendee/networking/view/mediators/people/AdvancedSearchViewMediator.h"
#include "common/infra/model/DuplicateCheckArrayCollection.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "platform/collections/ObjectRef.h"
#include "platform/ui/Effect.h"
#include "proxy/flashproxy/features/exhibition/impl/ExhibitionServiceProxy.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"

#include <QDir>
#include <QLineEdit>
#include <QUrlQuery>

using namespace vx::attendee::networking;
namespace ex = vx::flashproxy::exhibition;
namespace user = vx::flashproxy::user;

namespace {

// Keeps the answer to one search. The pointer stays null until the answer comes, which is what the
// tests wait for, so each search needs its own object.
struct SearchAnswer : user::SearchUsersHandlerInterface {
    std::shared_ptr<user::UsersSearchResultFDTO> result;
    void searchUsersHandleReturn(const std::shared_ptr<user::UsersSearchResultFDTO>& r) override { result = r; }
};

// The same holder for the venue's initial data.
struct InitAnswer : ex::InitializeTrovHandlerInterface {
    std::shared_ptr<ex::TrovInitDataFDTO> result;
    void initializeTrovHandleReturn(const std::shared_ptr<ex::TrovInitDataFDTO>& r) override { result = r; }
};

class PeopleSampleTest : public vx::flashproxy::test::ClockedStubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        // A fatal assertion inside the base set-up ends just that function, so the failure has to
        // be asked for here before the server is used.
        if (HasFatalFailure())
            return;
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << error.toStdString();
        vx::infra::SessionRecord session;
        // Points the services at the stub server, so the real proxies run and just the far end is
        // replaced.
        session.insert(QStringLiteral("rpcURL"), server.amfUrl());
        session.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        session.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        session.insert(QStringLiteral("kestrovaStaticURL"), server.baseUrl() + QStringLiteral("/static"));
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(session));
        // The one service all tests need; the share test registers the exhibition service itself.
        facade->registerProxy(std::make_shared<user::UserServiceProxy>());
    }
    void TearDown() override
    {
        // Ends effects that are still running, so none of them carries over into the next test.
        vx::platform::ui::Effect::finishAll();
        StubTest::TearDown();
    }
    std::shared_ptr<user::UserServiceInterface> users()
    {
        return facade->retrieveProxyAs<user::UserServiceInterface>(vx::infra::InfraModelProxiesNames::USER_PROXY);
    }
    void render(QWidget* w, const QString& name)
    {
        // Several rounds, because a pending call may queue another one that the picture also
        // needs.
        for (int i = 0; i < 3; ++i)
            clock.runPending();
        // Widgets added to a shown layout show through a posted call.
        QCoreApplication::processEvents();
        // Brings effects to their end state, so the picture does not catch one halfway.
        vx::platform::ui::Effect::finishAll();
        EXPECT_TRUE(w->grab().save(QDir(vx::test::galleryDirectory()).filePath(name + QStringLiteral(".png"))));
    }

};

} // namespace

// The advanced search: the sample's four fields shown, none required; the
// entered company is sent; the answer goes to the networking area and the
// search closes itself.
TEST_F(PeopleSampleTest, AdvancedSearchAgainstTheSampleServer)
{
    observe({NetworkingNotificationNames::ADVANCED_SEARCH_RESULTS, NetworkingNotificationNames::ADVANCED_SEARCH_CLOSED});
    QList<std::shared_ptr<user::UsersSearchResultFDTO>> results;
    // A second observer that keeps the result objects, since the test needs their content and not
    // just the order of the names.
    facade->registerObserver(NetworkingNotificationNames::ADVANCED_SEARCH_RESULTS, &results,
                             [&results](const std::shared_ptr<user::UsersSearchResultFDTO>& result) { results << result; });
    QWidget window;
    window.resize(1200, 800);
    auto* view = new AdvancedSearchView(&window);
    view->setGeometry(0, 0, 1200, 800);
    window.show();
    view->initialize();
    // No container is passed: the view already has the window as its parent, and the window
    // deletes it at the end.
    auto mediator = AdvancedSearchViewMediator::createUsingComponent(vx::infra::EntityPK(QStringLiteral("GLOBAL_PK")),
                                                                     view);
    // The name under which the facade holds the mediator: the class name followed by the key.
    const QString name = AdvancedSearchViewMediator::NAME + QStringLiteral("GLOBAL_PK");
    ASSERT_TRUE(facade->hasMediator(name));
    // Search before the fields arrived does nothing.
    view->dispatchEvent(AdvancedSearchView::SEARCH_CLICKED_EVENT);
    // The fields come from the server, so the test waits until the form has been built from them.
    ASSERT_TRUE(pump([&] { return view->searchForm()->items().size() == 4; }));
    // Holds whatever the sample's records ask for, because the mediator clears the flag on each
    // field before it shows them.
    for (auto* item : view->searchForm()->items())
        EXPECT_FALSE(item->required()) << item->label().toStdString();
    render(view, QStringLiteral("networking_advanced_search"));
    EXPECT_TRUE(vx::test::showsText(view, QStringLiteral("Back to people")));

    // Relies on the sample listing the company first and on that item holding a line edit.
    auto* company = view->searchForm()->items().first()->findChild<QLineEdit*>();
    ASSERT_NE(company, nullptr);
    company->setText(QStringLiteral("Northwind"));
    // Forgets the request for the fields, so the operations read below belong to the search.
    server.clearLog();
    // Drops the test's own reference, so the mediator now lives by the facade's registration
    // alone. It must therefore survive its own removal while it is still handling the answer.
    mediator.reset();
    view->dispatchEvent(AdvancedSearchView::SEARCH_CLICKED_EVENT);
    ASSERT_TRUE(pump([&] { return notifications.size() == 2; }));
    // The order counts: the result must reach the area before the news that the search has closed.
    EXPECT_EQ(notificationNames(), (QStringList{NetworkingNotificationNames::ADVANCED_SEARCH_RESULTS,
                                                NetworkingNotificationNames::ADVANCED_SEARCH_CLOSED}));
    ASSERT_EQ(results.size(), 1);
    const auto result = results[0];
    ASSERT_TRUE(result);
    EXPECT_EQ(result->users.size(), 2);
    EXPECT_FALSE(facade->hasMediator(name));
    QStringList operations;
    for (const auto& m : server.messages())
        operations << m.operation;
    EXPECT_TRUE(operations.contains(QStringLiteral("searchUsersAdvanced"))) << operations.join(' ').toStdString();

    // Opened again, the form is built anew from the fields' answer.
    const QPointer<QWidget> before = view->searchForm()->items().first();
    // The view outlives its first mediator, and a new one under the same name takes it over. That
    // is possible because the first has left the facade.
    auto again = AdvancedSearchViewMediator::createUsingComponent(vx::infra::EntityPK(QStringLiteral("GLOBAL_PK")), view);
    // The old form already has four items, so the count alone would be true at once. The first
    // item must also differ from the remembered one, and the guarded pointer turns null if that
    // item was deleted, so a reused memory address cannot mislead the check.
    ASSERT_TRUE(pump([&] {
        const auto items = view->searchForm()->items();
        return items.size() == 4 && items.first() != before.data();
    }));
    // The back link closes it without a search.
    notifications.clear();
    view->backLink()->dispatchEvent(AdvancedSearchView::BACK_LINK_CLICKED);
    // Checked without waiting, as closing needs no answer from the server.
    EXPECT_EQ(notificationNames(), QStringList{NetworkingNotificationNames::ADVANCED_SEARCH_CLOSED});
    // Still the one result of the first search, so the back link delivered none.
    EXPECT_EQ(results.size(), 1);
    EXPECT_FALSE(facade->hasMediator(name));
    // The observer refers to the local list, so it is removed before that list goes out of scope.
    facade->removeObserver(NetworkingNotificationNames::ADVANCED_SEARCH_RESULTS, &results);
}

// The sample's people search finds the people the networking panels list,
// and more, for an empty text, those holding the text otherwise ("nobody"
// finds none; "ben" the booth's representative). The grid pages through them.
TEST_F(PeopleSampleTest, PeopleSearchPagesThroughTheSampleAnswer)
{
    auto found = std::make_shared<SearchAnswer>();
    users()->searchUsers(found, QString());
    ASSERT_TRUE(pump([&] { return found->result != nullptr; }));
    ASSERT_EQ(found->result->users.size(), 11);
    // Eleven people are delivered, and the flag says that the server knows of more.
    EXPECT_TRUE(found->result->hasMore);
    auto none = std::make_shared<SearchAnswer>();
    users()->searchUsers(none, QStringLiteral("nobody"));
    ASSERT_TRUE(pump([&] { return none->result != nullptr; }));
    EXPECT_TRUE(none->result->users.isEmpty());
    auto ben = std::make_shared<SearchAnswer>();
    users()->searchUsers(ben, QStringLiteral("ben"));
    ASSERT_TRUE(pump([&] { return ben->result != nullptr; }));
    // The text need not be in the last name: "ben" finds a person called Carter.
    ASSERT_EQ(ben->result->users.size(), 1);
    EXPECT_EQ(ben->result->users[0]->summaryInfo->lastName, QStringLiteral("Carter"));

    auto repo = std::make_shared<vx::attendee::networking::test::FakeVisitorRepository>();
    QWidget window;
    window.resize(2400, 1000);
    auto* view = new SearchVisitorsView(&window);
    view->setItemRenderer(std::make_shared<SearchVisitorsItemRenderer>(repo));
    view->setGeometry(window.rect());
    view->initialize();
    // Set before the page size is read below, because the size follows from the columns and the
    // height of the view.
    view->tileLayout()->requestedColumnCount = 1; // pages of five: fewer than the sample finds
    window.show();
    vx::infra::CheckArrayCollection results;
    for (const auto& u : found->result->users)
        results.addItem(vx::platform::collections::objectItem(u));
    // Works on the list above through a pointer, so results must outlive it; the order of the
    // declarations sees to that.
    vx::infra::DuplicateCheckArrayCollection paged(&results, view->tileLayout()->pageSize());
    view->setDataProvider(&paged);
    // Only full pages: the length is a whole multiple of the page size. For eleven people and
    // pages of five the next multiple is 15, which makes three pages.
    EXPECT_EQ(paged.length() % view->tileLayout()->pageSize(), 0);
    const int pages = paged.length() / view->tileLayout()->pageSize();
    EXPECT_GE(pages, 2);
    PeopleGrid* grid = view->list();
    // Starts at 1 because the first page is already shown: three pages take two steps.
    for (int i = 1; i < pages; ++i)
        view->list()->pageForward();
    EXPECT_EQ(grid->horizontalScrollPosition(), grid->maxHorizontalScrollPosition());
    // Makes the check above meaningful, as a grid that cannot scroll would pass it with zero on
    // both sides.
    EXPECT_GT(grid->maxHorizontalScrollPosition(), 0);
    // Reads what the tile would show without painting it. Index 0 is the first person of the whole
    // list, not of the page now in view.
    const auto tile = SearchVisitorsItemRenderer::tileFor(grid->itemAt(0), repo.get());
    EXPECT_EQ(tile.name, QStringLiteral("Anna Berg"));
    EXPECT_EQ(tile.status, SearchVisitorsTile::Status::Online);
}

// The venue's share records make share addresses the pages can read, and
// the share list offers every network the sample fills.
TEST_F(PeopleSampleTest, ShareRecordsOfTheSampleVenue)
{
    // Not part of the fixture, as no other test here needs it.
    facade->registerProxy(std::make_shared<ex::ExhibitionServiceProxy>());
    auto init = std::make_shared<InitAnswer>();
    facade->retrieveProxyAs<ex::ExhibitionServiceInterface>(vx::infra::InfraModelProxiesNames::EXHIBITION_PROXY)
        ->initializeTrov(init);
    ASSERT_TRUE(pump([&] { return init->result != nullptr; }));
    ASSERT_TRUE(init->result->venueConfiguration);
    EXPECT_TRUE(init->result->venueConfiguration->advancedSearchEnabled);
    const auto urls = init->result->venueConfiguration->socialNetworkUrls;
    ASSERT_TRUE(urls);
    // The two parts appear separately in the expected addresses: "loc=4021" takes the last number
    // of the booth's key, and "node=7" the second value.
    const ShareLocation location{QStringLiteral("BOOTH(3,17,4021)"), 7};
    // Strict parsing rejects badly encoded text instead of repairing it, so the validity check
    // also tests the encoding.
    const QUrl facebook(ShareAddresses::facebook(urls->facebookSocialData.get(), location, ShareHostSettings{}), QUrl::StrictMode);
    ASSERT_TRUE(facebook.isValid());
    // The shared address is itself a parameter and contains an "&". Were that not encoded, the
    // value would end after "loc=4021" and "lang=en" would become a parameter of the outer
    // address.
    EXPECT_EQ(QUrlQuery(facebook).queryItemValue(QStringLiteral("href"), QUrl::FullyDecoded),
              QStringLiteral("https://www.example.com/sample-expo?loc=4021&lang=en"));
    const QUrl twitter(ShareAddresses::twitter(urls->twitterSocialData.get(), location, ShareHostSettings{}), QUrl::StrictMode);
    EXPECT_EQ(QUrlQuery(twitter).queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded),
              QStringLiteral("https://www.example.com/sample-expo?loc=4021&node=7"));
    // The same test for plain text: an "&" that was not encoded would cut the message off after
    // "Sample Expo".
    EXPECT_EQ(QUrlQuery(twitter).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded),
              QStringLiteral("Join me at the Sample Expo & meet the exhibitors!"));
    EXPECT_TRUE(ShareAddresses::linkedIn(urls->linkedinSocialData.get(), location).startsWith("https://"));
    // With true for the current location the target part and what follows it stay, and the key is
    // put in as it is, brackets and commas included. The result is still relative; the invite
    // popup adds the content address.
    EXPECT_EQ(ShareAddresses::inviteAFriend(urls->inviteAFriendUrl, true, location.locationPK),
              QStringLiteral("/invite/inviteAFriend.jsp?locationPK=BOOTH(3,17,4021)&target=location&lang=en"));

    // Each network is switched on by the presence of its record, and mail by a non-empty
    // invitation address.
    ShareSettings settings;
    settings.isShareFacebookEnabled = urls->facebookSocialData != nullptr;
    settings.isShareTwitterEnabled = urls->twitterSocialData != nullptr;
    settings.isShareLinkedInEnabled = urls->linkedinSocialData != nullptr;
    settings.isShareGooglePlusInEnabled = urls->googleSocialData != nullptr;
    settings.isShareWeiboEnabled = urls->weiboSocialData != nullptr;
    settings.isShareMailButtonEnabled = !urls->inviteAFriendUrl.isEmpty();
    // Six switches and six rows, so the sample fills every one; a record dropped from it would
    // show up here as a smaller count.
    EXPECT_EQ(shareRows(settings).size(), 6);
}
