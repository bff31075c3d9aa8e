// The content search end to end: the client opened on the sample event on a
// tablet, the top bar's content search opening the search window, its
// sections, sort, pages, a new search, Clear, the error alert and Close,
// against the sample server over loopback on the virtual clock.
#include "attendee/booth/control/BoothLocation.h"
#include "attendee/information/model/InformationPanelListRecords.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/renderers/ContentListRow.h"
#include "attendee/searchContent/SearchContentAttendeeNotificationNames.h"
#include "attendee/searchContent/SearchContentOptionsDataTypes.h"
#include "attendee/searchContent/control/SearchContentAttendeeCommand.h"
#include "attendee/searchContent/view/components/SearchContentModule.h"
#include "attendee/searchContent/view/mediators/SearchContentModuleMediator.h"
#include "attendee/topbar/view/components/SearchTopBarButton.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/view/components/search/SearchComponent.h"
#include "common/infra/view/components/search/SearchInput.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/TitleWindowTestSupport.h"
#include "platform/ui/WidgetList.h"
#include "testsupport/VenueLoopback.h"

#include <QComboBox>
#include <QLineEdit>

namespace vx::attendee::searchContent {
namespace {

using vx::infra::test::windowOf;
using SearchNames = SearchContentAttendeeNotificationNames;
const QString OPERATION = QStringLiteral("searchContent");

class SearchContentLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerSearchContent(context);
        booth::registerBooth(context);
    }
    void TearDown() override
    {
        if (facade())
            facade()->removeObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this);
        VenueLoopback::TearDown();
    }

    // The client in its first location, the window opened on the text and its answer in.
    void searchFor(const QString& text)
    {
        open();
        if (HasFatalFailure())
            return;
        facade()->registerObserver(infra::InfraControlNotificationNames::OPEN_ALERT_WINDOW, this,
                                   [this](const std::shared_ptr<infra::AlertWindowNotificationPayload>& alert) {
                                       alerts << alert->message;
                                   });
        server.clearLog();
        facade()->sendNotification(SearchNames::SHOW_SEARCH_CONTENT_WINDOW, text);
        ASSERT_TRUE(pump([&] { return results() && callsTo(OPERATION).size() == 1; }));
        quiet();
    }
    void quiet()
    {
        int idleFrames = 0;
        pump([&] {
            idleFrames = platform::remoting::test::networkIdle() ? idleFrames + 1 : 0;
            return idleFrames > 10;
        });
    }
    std::shared_ptr<SearchContentModuleMediator> results() const
    {
        return mediatorNamed<SearchContentModuleMediator>(AttendeeMediatorNames::SEARCH_CONTENT_MEDIATOR);
    }
    std::shared_ptr<SearchContentModuleLoaderMediator> window() const
    {
        return mediatorNamed<SearchContentModuleLoaderMediator>(AttendeeMediatorNames::SEARCH_CONTENT_MODULE_LOADER_MEDIATOR);
    }
    SearchContentModule* module() const { return results() ? results()->module() : nullptr; }
    QStringList sectionLabels() const
    {
        QStringList out;
        for (const auto& section : module()->sectionsList()->sections())
            out << section.label;
        return out;
    }
    void choose(const QString& type)
    {
        const auto& sections = module()->sectionsList()->sections();
        for (int i = 0; i < sections.size(); ++i)
            if (sections[i].type == type)
                module()->sectionsList()->setSelectedIndex(i);
        quiet();
    }
    QList<std::shared_ptr<ContentListRecord>> shownRecords() const
    {
        QList<std::shared_ptr<ContentListRecord>> out;
        platform::ui::WidgetList* list = module()->itemsList();
        for (int i = 0; i < list->rowCount(); ++i)
            if (auto* row = qobject_cast<ContentListRow*>(list->rowWidget(i)))
                out << row->listData();
        return out;
    }
    QStringList sortTypes() const
    {
        QStringList out;
        infra::SearchComponent* search = module()->searchTitle()->searchComponent();
        for (int i = 0; search->sortDropDownList() && i < search->sortDropDownList()->count(); ++i)
            out << search->sortDropDownList()->itemText(i);
        return out;
    }
    // As the attendee picks a sort option.
    void chooseSort(int index)
    {
        QComboBox* sorts = module()->searchTitle()->searchComponent()->sortDropDownList();
        sorts->setCurrentIndex(index);
        emit sorts->activated(index);
        quiet();
    }
    void searchAgain(const QString& text)
    {
        infra::SearchInput* input = module()->searchTitle()->searchComponent()->attendeeSearchInput();
        input->searchInput()->setText(text);
        input->triggerSearch();
    }

    QStringList alerts;
};

// The answer spreads over All Results and a section per kind, files with
// videos counted as videos; All Results pages by twenty.
TEST_F(SearchContentLoopback, AllResultsWithSectionsAndPages)
{
    searchFor(QStringLiteral("security"));
    ASSERT_TRUE(module());
    EXPECT_EQ(callsTo(OPERATION).first().arguments.first().toString(), QStringLiteral("security"));
    EXPECT_EQ(module()->viewState(), SearchContentModule::RESULTS);
    EXPECT_EQ(sectionLabels(),
              (QStringList{"All Results (32)", "Files (18)", "Videos (3)", "Booths (2)", "Webcasts (2)", "Jobs (1)",
                           "Presentations (1)", "Products (2)", "Partners (1)", "Forums (1)", "Courses (1)"}));
    EXPECT_EQ(module()->searchTitle()->searchComponent()->attendeeSearchInput()->searchInput()->text(),
              QStringLiteral("security"));
    ASSERT_TRUE(module()->isPagingResults());
    EXPECT_TRUE(module()->isShowingAllResults());
    EXPECT_EQ(module()->pageCount(), 2);
    EXPECT_EQ(module()->currentPage(), 1);
    EXPECT_EQ(module()->itemsList()->rowCount(), 20);
    EXPECT_FALSE(module()->pagesPreviousLabel()->isEnabled());
    EXPECT_TRUE(module()->pagesNextLabel()->isEnabled());
    // By relevancy: the booth first, then the keynote; every row names its kind.
    const auto first = shownRecords();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(std::dynamic_pointer_cast<BasicBoothData>(first.first()));
    for (const auto& record : first)
        EXPECT_TRUE(record->isSearchContentAllResults);
    shoot(windowOf(module()), QStringLiteral("search-all-results.png"));
    module()->selectPage(2);
    EXPECT_EQ(module()->itemsList()->rowCount(), 12);
    EXPECT_TRUE(module()->pagesPreviousLabel()->isEnabled());
    EXPECT_FALSE(module()->pagesNextLabel()->isEnabled());
    shoot(windowOf(module()), QStringLiteral("search-page-2.png"));
}

// A section shows its kind only, without kind labels, by relevancy; the
// sort offers what rates; another sort on page 2 goes back to page 1.
TEST_F(SearchContentLoopback, SectionsAndSorting)
{
    searchFor(QStringLiteral("security"));
    ASSERT_TRUE(module());
    choose(SearchContentOptionsDataTypes::VIDEOS);
    EXPECT_FALSE(module()->isPagingResults());
    QStringList titles;
    for (const auto& record : shownRecords()) {
        const auto video = std::dynamic_pointer_cast<VideoWrapperData>(record);
        ASSERT_TRUE(video);
        EXPECT_FALSE(video->isSearchContentAllResults);
        titles << video->searchAlphabeticallySort;
    }
    // The files' videos carry their files' relevancy.
    EXPECT_EQ(titles, (QStringList{"Security keynote highlights", "Phishing in ninety seconds", "A tour of the security lab"}));
    EXPECT_EQ(sortTypes(), (QStringList{"Relevancy", "Alphabetically(A-Z)", "Rating"}));

    choose(SearchContentOptionsDataTypes::BOOTHS);
    EXPECT_EQ(sortTypes(), (QStringList{"Relevancy", "Alphabetically(A-Z)"}));
    infra::SearchComponent* search = module()->searchTitle()->searchComponent();
    chooseSort(1);
    ASSERT_EQ(shownRecords().size(), 2);
    EXPECT_EQ(shownRecords().first()->searchAlphabeticallySort, QStringLiteral("Design Studio Booth"));
    shoot(windowOf(module()), QStringLiteral("search-sorted.png"));

    choose(SearchContentOptionsDataTypes::ALL);
    EXPECT_EQ(search->currentSortType(), SearchContentOptionsDataTypes::RELEVANCY);
    EXPECT_EQ(sortTypes(), (QStringList{"Relevancy", "Alphabetically(A-Z)", "Rating"}));
    module()->selectPage(2);
    chooseSort(1);
    EXPECT_EQ(module()->currentPage(), 1);
    EXPECT_EQ(shownRecords().first()->searchAlphabeticallySort, QStringLiteral("A tour of the security lab"));
    for (const auto& record : shownRecords())
        EXPECT_TRUE(record->isSearchContentAllResults);
}

// A new search replaces the answer; none shows "no results"; an error
// shows "no results" and the server's message; Close closes the window.
TEST_F(SearchContentLoopback, NewSearchNoResultsErrorAndClose)
{
    searchFor(QStringLiteral("security"));
    ASSERT_TRUE(module());
    searchAgain(QStringLiteral("booth"));
    EXPECT_EQ(module()->viewState(), SearchContentModule::SEARCHING);
    quiet();
    EXPECT_EQ(sectionLabels(), (QStringList{"All Results (2)", "Booths (2)"}));
    EXPECT_FALSE(module()->isPagingResults());
    EXPECT_EQ(sortTypes(), (QStringList{"Relevancy", "Alphabetically(A-Z)"}));

    searchAgain(QStringLiteral("nothing"));
    quiet();
    EXPECT_EQ(module()->viewState(), SearchContentModule::NO_RESULTS);
    EXPECT_TRUE(alerts.isEmpty());
    shoot(windowOf(module()), QStringLiteral("search-no-results.png"));

    searchAgain(QStringLiteral("broken"));
    quiet();
    EXPECT_EQ(module()->viewState(), SearchContentModule::NO_RESULTS);
    EXPECT_EQ(alerts, QStringList{"The search is not available right now. Please try again later."});

    module()->searchTitle()->dispatchEvent(QString::fromLatin1(infra::SearchTitle::CLOSE));
    quiet();
    EXPECT_FALSE(window());
    EXPECT_FALSE(results());
    // Opened again, the window binds its commands afresh and searches.
    server.clearLog();
    facade()->sendNotification(SearchNames::SHOW_SEARCH_CONTENT_WINDOW, QStringLiteral("a=b&c"));
    ASSERT_TRUE(pump([&] { return results() && callsTo(OPERATION).size() == 1; }));
    EXPECT_EQ(callsTo(OPERATION).first().arguments.first().toString(), QStringLiteral("a=b&c"));
}

// Only the latest search's answer shows, also when an earlier search's
// answer comes after it, and nothing after Clear.
TEST_F(SearchContentLoopback, OnlyTheLatestSearchShowsAndNothingAfterClear)
{
    searchFor(QStringLiteral("booth"));
    ASSERT_TRUE(module());
    ASSERT_EQ(sectionLabels(), (QStringList{"All Results (2)", "Booths (2)"}));
    const QString service = callsTo(OPERATION).first().destination;
    // The server holds the answer to "nothing" back, so the next search's overtakes it.
    server.setDelay(service, OPERATION, 5000);
    searchAgain(QStringLiteral("nothing"));
    ASSERT_TRUE(pump([&] { return callsTo(OPERATION).size() == 2; }));
    server.setDelay(service, OPERATION, 0);
    searchAgain(QStringLiteral("security"));
    // Calls leave at the next frame; the fixture moves time only while nothing is on its way.
    clock.advance(mobile::MobileAttendee::FRAME_MS);
    const QStringList security{"All Results (32)", "Files (18)",    "Videos (3)",   "Booths (2)",
                               "Webcasts (2)",     "Jobs (1)",      "Presentations (1)", "Products (2)",
                               "Partners (1)",     "Forums (1)",    "Courses (1)"};
    ASSERT_TRUE(pump([&] { return sectionLabels() == security; }))
        << "the latest answer shows: " << qPrintable(sectionLabels().join(u','));
    const int rows = module()->itemsList()->rowCount();
    // The answer to "nothing" arrives now, after the latest one, and changes nothing.
    EXPECT_FALSE(platform::remoting::test::networkIdle()) << "the held answer is still on its way";
    clock.advance(5000);
    ASSERT_TRUE(pump([] { return platform::remoting::test::networkIdle(); }));
    quiet();
    EXPECT_EQ(sectionLabels(), security);
    EXPECT_EQ(module()->viewState(), SearchContentModule::RESULTS);
    EXPECT_EQ(module()->itemsList()->rowCount(), rows);

    searchAgain(QStringLiteral("security"));
    module()->searchTitle()->searchComponent()->attendeeSearchInput()->triggerClear();
    quiet();
    EXPECT_EQ(module()->viewState(), SearchContentModule::EMPTY);
    EXPECT_EQ(module()->itemsList()->rowCount(), 0);
}

// A booth of the results visited: the attendee is taken to the booth, and
// the window makes way once the booth is there. Moving elsewhere by other
// means leaves it open with its results.
TEST_F(SearchContentLoopback, AVisitedResultsLocationShowsWithoutTheWindow)
{
    searchFor(QStringLiteral("booth"));
    ASSERT_TRUE(module());
    application->resize(platform::ui::scaled(QSize(1280, 800)));
    quiet();
    go(QStringLiteral("RESOURCE_CENTER(1,18,0)"), QStringLiteral("RESOURCE_CENTER"), 18);
    ASSERT_TRUE(pump([&] { return currentLocation() == QStringLiteral("RESOURCE_CENTER(1,18,0)"); }));
    quiet();
    ASSERT_TRUE(window()) << "a move of the attendee's own leaves the window";
    ASSERT_EQ(shownRecords().size(), 2);

    QWidget* first = module()->itemsList()->rowWidget(0);
    ASSERT_TRUE(pump([&] { return reachable(first); }));
    ASSERT_TRUE(press(first));
    ASSERT_FALSE(HasFatalFailure());
    const QString booth = QStringLiteral("BOOTH(1,6,601)");
    ASSERT_TRUE(pump([&] { return currentLocation() == booth && !window(); }))
        << qPrintable(operations().join(QLatin1Char(' ')));
    EXPECT_FALSE(results());
    shoot(application.get(), QStringLiteral("search-result-visited.png"));
}

// The top bar's content search opens the window on the typed text.
TEST_F(SearchContentLoopback, TheTopBarsSearchOpensTheWindow)
{
    open();
    quiet();
    auto* box = application->findChild<topbar::SearchTopBarButton*>();
    ASSERT_TRUE(box);
    box->searchInput()->setText(QStringLiteral("security"));
    emit box->searchInput()->returnPressed();
    ASSERT_TRUE(pump([&] { return module() && module()->viewState() == SearchContentModule::RESULTS; }));
}

} // namespace
} // namespace vx::attendee::searchContent
