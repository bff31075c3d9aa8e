#include "common/infra/view/components/search/SearchComponent.h"

#include "common/infra/view/components/SparkClickableImage.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "common/infra/view/components/search/SearchInput.h"
#include "common/infra/view/components/search/SearchTextInput.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "common/infra/view/components/search/UserInfoSearcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace vx::infra;
using vx::platform::ui::Component;
using vx::platform::ui::Event;

namespace {

// An owner above the component that records the search events it hears,
// with the component's state and the field's text at that moment.
struct Owner {
    Component owner;
    SearchComponent* search = new SearchComponent(&owner);
    QStringList heard;

    Owner()
    {
        owner.resize(900, 300);
        search->resize(900, 200);
        for (const QString& type :
             {SearchConstants::SEARCH_CLICKED, SearchConstants::CLEAR_CLICKED, SearchConstants::SORT_CHANGED,
              SearchConstants::ADVANCED_SEARCH, SearchConstants::SEARCH_USER_SUGGESTIONS_EVENT}) {
            owner.addEventListener(type, nullptr, [this, type](Event&) {
                heard << type.section('_', 0, -2) + ":" + search->currentState() + ":"
                             + search->attendeeSearchInput()->searchInput()->text();
            });
        }
    }
    QLineEdit* field() const { return search->attendeeSearchInput()->searchInput(); }
    bool clearShown() const { return !search->attendeeSearchInput()->closeButton()->isHidden(); }
};

} // namespace

// Search and clear from each state: the event the owner hears (with the
// state it already sees and the text still there) and the state after.
TEST(SearchComponent, SearchAndClearTable)
{
    struct Case {
        QString from;
        bool search; // else clear
        QString text;
        QString heard;
        QString to;
        bool clearShown;
    };
    const Case cases[] = {
        {SearchComponent::VISITORS_STATE, true, "", "search_clicked:visitorsResults:", "visitorsResults", true},
        {SearchComponent::CONTENT_STATE, true, "abc", "search_clicked:contentResults:abc", "contentResults", true},
        {SearchComponent::CONTENT_RESULTS_STATE, false, "abc", "clear_clicked:content:abc", "content", false},
        {SearchComponent::VISITORS_RESULTS_STATE, false, "x", "clear_clicked:visitors:x", "visitors", false},
    };
    for (const Case& c : cases) {
        Owner o;
        o.search->setCurrentState(c.from);
        o.search->attendeeSearchInput()->setSearchText(c.text);
        if (c.search)
            o.search->attendeeSearchInput()->triggerSearch();
        else
            o.search->attendeeSearchInput()->closeButton()->click();
        EXPECT_EQ(o.heard, QStringList{c.heard}) << c.from.toStdString();
        EXPECT_EQ(o.search->currentState(), c.to);
        EXPECT_EQ(o.clearShown(), c.clearShown) << c.from.toStdString();
        if (!c.search) {
            EXPECT_EQ(o.field()->text(), "");
        }
    }
}

// The buttons and Enter do what triggerSearch does.
TEST(SearchComponent, SearchButtonAndEnterSearch)
{
    Owner o;
    o.search->attendeeSearchInput()->searchButton()->click();
    QTest::keyClick(o.field(), Qt::Key_Return);
    EXPECT_EQ(o.heard, (QStringList{"search_clicked:visitorsResults:", "search_clicked:visitorsResults:"}));
}

// Giving sort options chooses the first at once; a later choice raises again.
TEST(SearchComponent, SortOptionsChooseTheFirstAtOnce)
{
    Owner o;
    EXPECT_EQ(o.search->currentSortType(), "");
    o.search->setSortOptions({{"Relevance", "REL"}, {"Date", "DATE"}, {"Name", "NAME"}});
    EXPECT_EQ(o.search->currentSortType(), "REL");
    EXPECT_EQ(o.heard, QStringList{"sort_changed:visitors:"});

    o.search->setCurrentState(SearchComponent::CONTENT_RESULTS_STATE);
    ASSERT_NE(o.search->sortDropDownList(), nullptr);
    EXPECT_FALSE(o.search->sortGroup()->isHidden());
    EXPECT_EQ(o.search->sortDropDownList()->count(), 3);
    EXPECT_EQ(o.search->sortDropDownList()->currentIndex(), 0);
    emit o.search->sortDropDownList()->activated(2);
    EXPECT_EQ(o.search->currentSortType(), "NAME");
    EXPECT_EQ(o.heard.size(), 2);
}

// Per-key suggestions: one per key released except Enter, only when switched on.
TEST(SearchComponent, SuggestionEventPerKeyWhenSwitchedOn)
{
    Owner o;
    QTest::keyClicks(o.field(), "abc");
    EXPECT_TRUE(o.heard.isEmpty());
    o.search->enableDispatchEachCharacter(true);
    QTest::keyClicks(o.field(), "def");
    QTest::keyClick(o.field(), Qt::Key_Return);
    EXPECT_EQ(o.heard, (QStringList{"search_user_suggestions_event:visitors:abcd",
                                    "search_user_suggestions_event:visitors:abcde",
                                    "search_user_suggestions_event:visitors:abcdef",
                                    "search_clicked:visitorsResults:abcdef"}));
}

// Parts come with the states that show them, and visibility set early waits for them.
TEST(SearchComponent, PartsAndVisibilityFollowTheStates)
{
    Owner o;
    EXPECT_EQ(o.search->hasMoreResultsLabel(), nullptr);
    EXPECT_EQ(o.search->sortGroup(), nullptr);
    ASSERT_NE(o.search->advancedSearchGroup(), nullptr);
    EXPECT_FALSE(o.search->advancedSearchGroup()->isHidden());

    o.search->changeHasMoreResultsLabelVisibility(true);
    o.search->setAdvancedSearchVisibility(false);
    EXPECT_TRUE(o.search->advancedSearchGroup()->isHidden());
    o.search->attendeeSearchInput()->triggerSearch();
    ASSERT_NE(o.search->hasMoreResultsLabel(), nullptr);
    EXPECT_FALSE(o.search->hasMoreResultsLabel()->isHidden());
    // Below the row, with its padding.
    EXPECT_EQ(o.search->hasMoreResultsLabel()->y(), o.search->attendeeSearchInput()->height() + 40);

    o.search->setCurrentState(SearchComponent::CONTENT_STATE);
    EXPECT_TRUE(o.search->hasMoreResultsLabel()->isHidden());
    EXPECT_TRUE(o.search->advancedSearchGroup()->isHidden());
    o.search->setCurrentState(SearchComponent::VISITORS_STATE);
    o.search->setAdvancedSearchVisibility(true);
    EXPECT_FALSE(o.search->advancedSearchGroup()->isHidden());
}

// The advanced-search link and its icon both raise ADVANCED_SEARCH.
TEST(SearchComponent, AdvancedSearchFromLinkAndIcon)
{
    Owner o;
    o.search->advanceSearchLink()->click();
    o.search->advanceSearchImage()->click();
    EXPECT_EQ(o.heard, (QStringList{"advanced_search:visitors:", "advanced_search:visitors:"}));
}

// Switching to the clear or search state changes state and clear button only.
TEST(SearchComponent, SwitchingStatesRaisesNothing)
{
    Owner o;
    o.search->setCurrentState(SearchComponent::CONTENT_STATE);
    o.field()->setText("kept?");
    o.search->switchToSearchState();
    EXPECT_EQ(o.search->currentState(), SearchComponent::CONTENT_RESULTS_STATE);
    EXPECT_TRUE(o.clearShown());
    o.search->switchToClearState();
    EXPECT_EQ(o.search->currentState(), SearchComponent::CONTENT_STATE);
    EXPECT_FALSE(o.clearShown());
    EXPECT_EQ(o.field()->text(), "");
    EXPECT_TRUE(o.heard.isEmpty());
}

// The search head: early texts land on the next frame, the component sits
// 25 design pixels down, and a press anywhere on the close cross closes
// (none falls to the search field under its edge).
TEST(SearchTitle, EarlyTextsCloseAndPlacement)
{
    vx::test::ScopedVirtualClock clock;
    SearchTitle title;
    title.setLabel("People");
    title.setSearchText("ann");
    title.initialize();
    title.resize(800, title.heightForWidth(800));
    clock.runPending();
    EXPECT_EQ(title.titleLabel()->text(), "People");
    EXPECT_EQ(title.searchText(), "ann");
    EXPECT_EQ(title.searchComponent()->y(), 50);
    title.setSearchText("bob");
    EXPECT_EQ(title.searchText(), "bob");

    int closed = 0;
    title.addEventListener(SearchTitle::CLOSE, nullptr, [&](Event&) { ++closed; });
    title.show();
    const QRect cross = title.closeButton()->geometry().adjusted(1, 1, -1, -1);
    const QList<QPoint> corners{cross.topLeft(), cross.topRight(), cross.bottomLeft(), cross.bottomRight(), cross.center()};
    for (const QPoint& at : corners) {
        QWidget* hit = title.childAt(at);
        ASSERT_TRUE(hit == title.closeButton() || title.closeButton()->isAncestorOf(hit))
            << at.x() << "," << at.y() << " reaches " << (hit ? hit->metaObject()->className() : "nothing");
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&title, at));
    }
    EXPECT_EQ(closed, corners.size());
}

// Clearing the forum field empties it and reports Enter.
TEST(SearchTextInput, ClearTextReportsEnter)
{
    SearchTextInput input;
    int enters = 0;
    QString textAtEnter = "unset";
    input.addEventListener(SearchTextInput::ENTER, nullptr, [&](Event&) {
        ++enters;
        textAtEnter = input.text();
    });
    input.setText("forum words");
    EXPECT_FALSE(input.searchClearButton()->isHidden());
    input.searchClearButton()->click();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(textAtEnter, "");
    EXPECT_TRUE(input.searchClearButton()->isHidden());
}

// Matching a search text against a user's names.
TEST(UserInfoSearcher, MatchTable)
{
    vx::flashproxy::user::UserInfoFDTO user;
    user.firstName = "Anna";
    user.lastName = "Berg";
    user.company = "Nordwind";
    struct Case {
        QString text;
        bool strict;
        bool result;
    };
    const Case cases[] = {
        {"an", false, true},   {"an", true, false},  {"", false, true},     {"IND", false, true},
        {"IND", true, true},   {"a b", false, true}, {"zzz", false, false}, {"berg nord", false, true},
        {"nna", true, true},   {"xyz", true, false},
    };
    UserInfoSearcher searcher;
    for (const Case& c : cases)
        EXPECT_EQ(searcher.search(c.text, user, c.strict), c.result) << c.text.toStdString() << " " << c.strict;
}
