// The people type-ahead end to end: the client opened on the sample event on
// a tablet, texts typed into the type-ahead (and into the top bar's search
// box), the pause, the length limits, the local narrowing and late answers,
// against the sample server over loopback on the virtual clock.
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/AttendeeMediator.h"
#include "attendee/networking/control/NetworkingAttendeeCommand.h"
#include "attendee/networking/view/components/AttendeeBarContainer.h"
#include "attendee/networking/view/components/AttendeeBarToggleButton.h"
#include "attendee/networking/view/components/NetworkingView.h"
#include "attendee/networking/view/components/search/PeopleGrid.h"
#include "attendee/networking/view/components/search/SearchVisitorsItemRenderer.h"
#include "attendee/networking/view/components/search/SearchVisitorsView.h"
#include "attendee/searchUserSuggestions/control/SearchUserSuggestionsCommand.h"
#include "attendee/searchUserSuggestions/model/SearchUserSuggestionsProxy.h"
#include "attendee/searchUserSuggestions/view/SearchUserSuggestionsViewMediator.h"
#include "attendee/topbar/view/components/SearchTopBarButton.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "common/infra/view/components/search/SearchComponent.h"
#include "common/infra/view/components/search/SearchInput.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/ProfileCommand.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "platform/collections/ListCollection.h"
#include "platform/ui/List.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "platform/ui/StageHost.h"
#include "testsupport/VenueLoopback.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTest>

namespace vx::attendee::searchUserSuggestions {
namespace {

using TypeAheadNames = SearchUserSuggestionsNotificationNames;
const QString OPERATION = QStringLiteral("searchUserSuggestions");

class TypeAheadLoopback : public vx::test::VenueLoopback {
protected:
    void registerFeatures(platform::mvc::ClientContext& context) override
    {
        registerSearchUserSuggestions(context);
        networking::registerNetworking(context);
        common::profile::registerProfile(context);
    }

    void start()
    {
        open();
        if (HasFatalFailure())
            return;
        facade()->registerObserver(TypeAheadNames::SHOW_USER_SEARCH_SUGGESTIONS, this,
                                   [this](const std::shared_ptr<SearchUserSuggestionsPayload>&) { ++shows; });
        facade()->registerObserver(TypeAheadNames::CLOSE_USER_SEARCH_SUGGESTIONS, this, [this] { ++closes; });
        server.clearLog();
    }
    void TearDown() override
    {
        if (facade()) {
            facade()->removeObserver(TypeAheadNames::SHOW_USER_SEARCH_SUGGESTIONS, this);
            facade()->removeObserver(TypeAheadNames::CLOSE_USER_SEARCH_SUGGESTIONS, this);
        }
        VenueLoopback::TearDown();
    }

    std::shared_ptr<SearchUserSuggestionsProxy> typeAhead() const
    {
        return facade()->retrieveProxyAs<SearchUserSuggestionsProxy>(
            infra::InfraModelProxiesNames::SEARCH_USER_SUGGESTIONS_PROXY);
    }
    std::shared_ptr<SearchUserSuggestionsViewMediator> popup() const
    {
        return mediatorNamed<SearchUserSuggestionsViewMediator>(AttendeeMediatorNames::SEARCH_USER_SUGGESTIONS_VIEW_MEDIATOR);
    }
    void type(const QString& text) { typeAhead()->search(text, QPointF(1200, 120), 600, 500); }
    // The texts the server was asked for, in order.
    QStringList asked() const
    {
        QStringList out;
        for (const auto& call : callsTo(OPERATION))
            out << (call.arguments.isEmpty() ? QString() : call.arguments.first().toString());
        return out;
    }
    // Lets the pause pass and every answer come.
    void settle()
    {
        clock.advance(SearchUserSuggestionsProxy::KEY_PRESS_DELAY);
        quiet();
    }
    // Runs until nothing has been on its way for ten frames.
    void quiet()
    {
        int idleFrames = 0;
        pump([&] {
            idleFrames = platform::remoting::test::networkIdle() ? idleFrames + 1 : 0;
            return idleFrames > 10;
        });
    }
    QStringList shownNames() const
    {
        QStringList out;
        const auto p = popup();
        if (!p)
            return out;
        platform::ui::WidgetList* list = p->suggestionsView()->resultsList();
        for (int i = 0; i < list->rowCount(); ++i)
            if (auto* row = qobject_cast<SearchVisitorsSuggestionRow*>(list->rowWidget(i)))
                out << row->nameLabel()->text();
        return out;
    }

    QLineEdit* topBarField();
    QLineEdit* peopleGridField();
    QStringList resultNames() const;
    bool showsNoResults() const;

    int shows = 0;
    int closes = 0;
};

// One character closes; typing on within the pause sends only the last
// text, once, 400 ms after the last key; the answer opens the popup.
TEST_F(TypeAheadLoopback, OnlyTheTextLeftAfterThePauseIsAsked)
{
    start();
    ASSERT_TRUE(typeAhead());
    type(QStringLiteral("j"));
    EXPECT_EQ(closes, 1);
    type(QStringLiteral("jo"));
    clock.advance(200);
    type(QStringLiteral("joh"));
    clock.advance(SearchUserSuggestionsProxy::KEY_PRESS_DELAY - 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(asked().isEmpty());
    clock.advance(1);
    ASSERT_TRUE(pump([&] { return popup() && shownNames().size() == 3; })) << qPrintable(asked().join(','));
    EXPECT_EQ(asked(), QStringList{QStringLiteral("joh")});
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("John Carter"), QStringLiteral("Johanna Berg"),
                                         QStringLiteral("Maria Johnson")}));
    // Pictures come complete from the static content address.
    EXPECT_TRUE(typeAhead()->searchResults()->length() == 3);
    shoot(popup()->suggestionsView(), QStringLiteral("type-ahead-popup.png"));
}

// A grown text within a shown answer of 1 to 49 people narrows it without
// asking: first or last names that begin with the text, in any case; a
// person matched on the company drops out. An answer of 50 is asked again,
// and so is a text that is not longer.
TEST_F(TypeAheadLoopback, AGrownTextNarrowsTheShownAnswerOrAsksAgain)
{
    start();
    type(QStringLiteral("jo"));
    settle();
    ASSERT_EQ(shownNames().size(), 10);
    type(QStringLiteral("JOH"));
    settle();
    EXPECT_EQ(asked(), QStringList{QStringLiteral("jo")});
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("John Carter"), QStringLiteral("Johanna Berg"),
                                         QStringLiteral("Maria Johnson")}));
    // Back to two characters: not longer, so asked.
    type(QStringLiteral("jo"));
    settle();
    EXPECT_EQ(asked().size(), 2);
    EXPECT_EQ(shownNames().size(), 10);

    type(QStringLiteral("sm"));
    settle();
    ASSERT_EQ(typeAhead()->searchResults()->length(), 50);
    type(QStringLiteral("smi"));
    settle();
    EXPECT_EQ(asked().last(), QStringLiteral("smi"));
}

// Six characters or more ask nothing and cancel a text waiting for the
// pause; the popup keeps its people. An answer without people closes it.
TEST_F(TypeAheadLoopback, LongTextsAreNotSearchedAndAnEmptyAnswerCloses)
{
    start();
    type(QStringLiteral("ann"));
    settle();
    ASSERT_EQ(shownNames().size(), 3);
    type(QStringLiteral("an"));
    type(QStringLiteral("annika"));
    settle();
    EXPECT_EQ(asked(), QStringList{QStringLiteral("ann")});
    EXPECT_EQ(shownNames().size(), 3);
    type(QString());
    settle();
    EXPECT_TRUE(popup());
    type(QStringLiteral("zz"));
    settle();
    EXPECT_FALSE(popup());
    EXPECT_EQ(typeAhead()->searchResults()->length(), 0);
}

// A late answer for a text the attendee has typed past is dropped; a grown
// text is narrowed only from the answer for the text it extends.
TEST_F(TypeAheadLoopback, LateAnswersAreDroppedAndOnlyAnExtendedTextIsNarrowed)
{
    start();
    type(QStringLiteral("jo"));
    clock.advance(SearchUserSuggestionsProxy::KEY_PRESS_DELAY); // "jo" is on its way
    type(QStringLiteral("zz"));
    settle();
    QStringList both = asked();
    both.sort();
    EXPECT_EQ(both, (QStringList{QStringLiteral("jo"), QStringLiteral("zz")}));
    EXPECT_EQ(shows, 0);
    EXPECT_FALSE(popup());

    type(QStringLiteral("jo"));
    settle();
    ASSERT_EQ(shownNames().size(), 10);
    // "an" is typed and grows to "ann" within the pause: it does not extend "jo".
    type(QStringLiteral("an"));
    type(QStringLiteral("ann"));
    settle();
    EXPECT_EQ(asked().last(), QStringLiteral("ann"));
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Anna Schmidt"), QStringLiteral("Annika Holm"),
                                         QStringLiteral("Leo Annan")}));
}

// A full search started while the suggestions are on their way: their
// answer opens nothing, the same text given again asks nothing, and a
// changed text is suggested as before.
TEST_F(TypeAheadLoopback, AFullSearchDropsTheSuggestionsOnTheirWay)
{
    start();
    type(QStringLiteral("jo"));
    clock.advance(SearchUserSuggestionsProxy::KEY_PRESS_DELAY); // "jo" is on its way
    typeAhead()->searchStarted(QStringLiteral("jo"));
    quiet();
    EXPECT_EQ(asked(), QStringList{QStringLiteral("jo")});
    EXPECT_EQ(shows, 0);
    EXPECT_FALSE(popup());
    type(QStringLiteral("jo"));
    settle();
    EXPECT_EQ(asked().size(), 1);
    EXPECT_FALSE(popup());

    type(QStringLiteral("joh"));
    settle();
    EXPECT_EQ(asked().last(), QStringLiteral("joh"));
    EXPECT_EQ(shownNames().size(), 3);
}

// A tap outside closes the popup and keeps the people: a later narrowing
// does not reopen it. A tap on a person opens the profile and closes it.
TEST_F(TypeAheadLoopback, TapsOutsideAndOnAPerson)
{
    start();
    type(QStringLiteral("jo"));
    settle();
    ASSERT_TRUE(popup());
    // A tap on the search box itself: the box stays open and sends no close of its own.
    auto* box = application->findChild<topbar::SearchTopBarButton*>();
    ASSERT_TRUE(box);
    facade()->sendNotification(AttendeeNotificationNames::STAGE_CLICK,
                               StageClickEvent{box, box->mapToGlobal(box->rect().center())});
    quiet();
    EXPECT_FALSE(popup());
    EXPECT_EQ(typeAhead()->searchResults()->length(), 10);
    type(QStringLiteral("joh"));
    settle();
    EXPECT_FALSE(popup());
    EXPECT_EQ(typeAhead()->searchResults()->length(), 3);
    EXPECT_EQ(asked().size(), 1);

    type(QStringLiteral("ann"));
    settle();
    ASSERT_TRUE(popup());
    QString opened;
    facade()->registerObserver(common::profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW, this,
                               [&](const std::shared_ptr<common::profile::ShowProfileViewNotificationPayload>& p) {
                                   opened = p && p->userSession ? p->userSession->userPk : QStringLiteral("?");
                               });
    auto* row = qobject_cast<SearchVisitorsSuggestionRow*>(popup()->suggestionsView()->resultsList()->rowWidget(1));
    ASSERT_TRUE(row);
    row->tap();
    quiet();
    facade()->removeObserver(common::profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW, this);
    EXPECT_EQ(opened, QStringLiteral("USR_ANN_2"));
    EXPECT_FALSE(popup());
}

// Typing in the top bar's search box, with people chosen, asks the type-ahead.
TEST_F(TypeAheadLoopback, TheTopBarsPeopleSearchShowsSuggestions)
{
    start();
    auto* box = application->findChild<topbar::SearchTopBarButton*>();
    ASSERT_TRUE(box);
    if (!box->isVisitorsSearchEnabled())
        GTEST_SKIP() << "the sample event offers no people search";
    quiet(); // the top bar listens once the attendee's details are in
    box->searchSelection()->setSelectedIndex(topbar::SearchTopBarButton::VISITORS);
    box->searchInput()->setText(QStringLiteral("an"));
    QTest::keyClick(box->searchInput(), Qt::Key_N);
    EXPECT_EQ(box->searchString(), QStringLiteral("ann"));
    ASSERT_EQ(box->searchSelection()->selectedIndex(), topbar::SearchTopBarButton::VISITORS);
    settle();
    EXPECT_EQ(asked(), QStringList{QStringLiteral("ann")});
    EXPECT_EQ(shownNames().size(), 3);
    // One key is one call: a grown text narrows without asking.
    QTest::keyClick(box->searchInput(), Qt::Key_I);
    settle();
    EXPECT_EQ(asked(), QStringList{QStringLiteral("ann")});
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Annika Holm")});
}

// The top bar's box expanded and set to people, as a person does it: a
// press on the box, on the kind list and on its people row.
QLineEdit* TypeAheadLoopback::topBarField()
{
    auto* box = application->findChild<topbar::SearchTopBarButton*>();
    EXPECT_TRUE(box && box->isVisitorsSearchEnabled());
    if (!box || !box->isVisitorsSearchEnabled())
        return nullptr;
    quiet(); // the top bar listens once the attendee's details are in
    EXPECT_TRUE(press(box));
    if (!pump([&] { return box->searchSelection()->isVisible() && reachable(box->searchSelection()); }))
        return nullptr;
    EXPECT_TRUE(press(box->searchSelection()));
    QListView* kinds = box->searchSelection()->list()->view();
    tap(kinds->viewport(), kinds->visualRect(kinds->model()->index(topbar::SearchTopBarButton::VISITORS, 0)).center());
    EXPECT_EQ(box->searchSelection()->selectedIndex(), topbar::SearchTopBarButton::VISITORS);
    quiet();
    return box->searchInput();
}

// The networking area opened on its people grid by a press on its button.
QLineEdit* TypeAheadLoopback::peopleGridField()
{
    onTheStage(); // where the area opens in sight
    auto* frame = dynamic_cast<AttendeeInterface*>(application->applicationUI());
    auto* area = frame ? qobject_cast<networking::NetworkingView*>(frame->networkingView()) : nullptr;
    EXPECT_TRUE(area);
    if (!area || !pump([&] { return reachable(area->attendeeBar()->networkingButton()); }))
        return nullptr;
    EXPECT_TRUE(press(area->attendeeBar()->networkingButton()));
    if (!pump([&] {
            return area->currentState() == networking::NetworkingView::NETWORKING_STATE_OPEN && !area->isTransitioning();
        }))
        return nullptr;
    quiet(); // the grid is made once the area has opened
    networking::SearchVisitorsView* grid = area->openComponent();
    EXPECT_TRUE(grid && grid->searchTitle());
    return grid && grid->searchTitle() ? grid->searchTitle()->searchComponent()->attendeeSearchInput()->searchInput()
                                       : nullptr;
}

// The people search's results as a person sees them: the names on the
// tiles of the networking area's grid that lie in sight in the window,
// nothing over their middle.
QStringList TypeAheadLoopback::resultNames() const
{
    QStringList out;
    auto* frame = dynamic_cast<AttendeeInterface*>(application->applicationUI());
    auto* area = frame ? qobject_cast<networking::NetworkingView*>(frame->networkingView()) : nullptr;
    networking::SearchVisitorsView* grid = area ? area->openComponent() : nullptr;
    networking::PeopleGrid* tiles = grid ? grid->list() : nullptr;
    const auto renderer = tiles ? std::dynamic_pointer_cast<const networking::SearchVisitorsItemRenderer>(
                                      tiles->itemRenderer())
                                : nullptr;
    if (!tiles || !tiles->isVisible() || !renderer)
        return out;
    QWidget* viewport = tiles->view()->viewport();
    const QPoint scrolled(tiles->horizontalScrollPosition(), 0);
    for (int i = 0; i < tiles->itemCount(); ++i) {
        const QRect at = tiles->tileRect(i).translated(-scrolled);
        const auto tile = renderer->tile(tiles->itemAt(i));
        if (!tile.found || !viewport->rect().contains(at))
            continue;
        QWidget* top = viewport->window();
        const QPoint middle = viewport->mapTo(top, at.center());
        QWidget* hit = top->rect().contains(middle) ? top->childAt(middle) : nullptr;
        if (hit && (hit == viewport || viewport->isAncestorOf(hit)))
            out << tile.name;
    }
    return out;
}

bool TypeAheadLoopback::showsNoResults() const
{
    const auto* grid = application->findChild<networking::SearchVisitorsView*>();
    return grid && grid->noResultsLabel() && grid->noResultsLabel()->isVisible();
}

// Both people search boxes as a person uses them, pressing at the places on
// the screen and typing on the keyboard: the field keeps the keyboard while
// the suggestions show, so "joh" narrows the list; a press back into the
// field keeps the list; a press on a person opens that person's profile.
class TypeAheadByHand : public TypeAheadLoopback, public ::testing::WithParamInterface<bool> {
protected:
    // The chosen box's field on the stage's size, where the results open in
    // sight, pressed so that it has the keyboard.
    QPointer<QLineEdit> pressedFieldOnTheStage()
    {
        onTheStage();
        const QPointer<QLineEdit> field = GetParam() ? topBarField() : peopleGridField();
        EXPECT_TRUE(field);
        if (!field || !pump([&] { return !field || reachable(field); }) || !field)
            return nullptr;
        EXPECT_TRUE(press(field));
        return field;
    }
    // The one full people search asked since the log was cleared.
    void expectOneSearchFor(const QString& text) const
    {
        const auto searches = callsTo(QStringLiteral("searchUsers"));
        ASSERT_EQ(searches.size(), 1) << qPrintable(operations().join(' '));
        EXPECT_EQ(searches[0].arguments.value(0).toString(), text);
    }
};

TEST_P(TypeAheadByHand, TheFieldKeepsTheKeyboardAndAPersonOpensTheirProfile)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const QPointer<QLineEdit> field = GetParam() ? topBarField() : peopleGridField();
    ASSERT_TRUE(field);
    ASSERT_TRUE(pump([&] { return !field || reachable(field); }) && field);

    ASSERT_TRUE(press(field));
    typeAtPace(QStringLiteral("jo"), 150);
    settle();
    ASSERT_EQ(shownNames().size(), 10) << qPrintable(asked().join(','));
    typeAtPace(QStringLiteral("h"), 150);
    settle();
    EXPECT_EQ(field->text(), QStringLiteral("joh"));
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("John Carter"), QStringLiteral("Johanna Berg"),
                                         QStringLiteral("Maria Johnson")}));
    EXPECT_EQ(asked(), QStringList{QStringLiteral("jo")}) << "narrowed, not asked again";

    ASSERT_TRUE(press(field));
    quiet();
    ASSERT_TRUE(popup()) << "a press into the field keeps the list";
    EXPECT_EQ(shownNames().size(), 3);
    EXPECT_EQ(QApplication::focusWidget(), field);

    server.clearLog();
    auto* row = qobject_cast<SearchVisitorsSuggestionRow*>(popup()->suggestionsView()->resultsList()->rowWidget(1));
    ASSERT_TRUE(row);
    ASSERT_TRUE(press(row));
    ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("getUserProfile")).isEmpty(); }))
        << qPrintable(operations().join(' '));
    EXPECT_TRUE(facade()->hasMediator(infra::CommonInfraMediatorNames::PROFILE_MEDIATOR + QStringLiteral("USR_JO_2")))
        << "the profile of the person pressed";
    EXPECT_FALSE(popup());
}

// Enter in either box searches the people for the text the suggestions
// answered: the results list the people they offered, and the list of
// suggestions closes.
TEST_P(TypeAheadByHand, EnterListsThePeopleTheSuggestionsOffered)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pressedFieldOnTheStage());
    typeAtPace(QStringLiteral("joh"), 150);
    settle();
    const QStringList offered = shownNames();
    ASSERT_EQ(offered, (QStringList{QStringLiteral("John Carter"), QStringLiteral("Johanna Berg"),
                                    QStringLiteral("Maria Johnson")}));

    server.clearLog();
    QTest::keyClick(application->windowHandle(), Qt::Key_Return);
    quiet();
    expectOneSearchFor(QStringLiteral("joh"));
    EXPECT_EQ(resultNames(), offered);
    EXPECT_FALSE(showsNoResults());
    EXPECT_FALSE(popup());
}

// Enter pressed before the typing's pause is over, and again once the
// suggestions showed: each time the results list the people and no
// suggestions open over them, neither from the request that was waiting
// for the pause nor from the Enter key's release; typing on afterwards
// suggests again.
TEST_P(TypeAheadByHand, EnterBeforeThePauseLeavesTheResultsUncovered)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const QPointer<QLineEdit> field = pressedFieldOnTheStage();
    ASSERT_TRUE(field);
    const QStringList johs{QStringLiteral("John Carter"), QStringLiteral("Johanna Berg"),
                           QStringLiteral("Maria Johnson")};

    typeAtPace(QStringLiteral("joh"), 150);
    clock.advance(150);
    QTest::keyClick(application->windowHandle(), Qt::Key_Return);
    settle();
    expectOneSearchFor(QStringLiteral("joh"));
    EXPECT_EQ(resultNames(), johs);
    EXPECT_FALSE(popup());
    EXPECT_EQ(shows, 0) << qPrintable(asked().join(','));

    // Typing on in the box, opened again where Enter folded it.
    const QPointer<QLineEdit> again = GetParam() ? topBarField() : field.data();
    ASSERT_TRUE(again);
    ASSERT_TRUE(pump([&] { return !again || reachable(again); }) && again);
    ASSERT_TRUE(press(again));
    QTest::keyClick(application->windowHandle(), Qt::Key_Backspace);
    clock.advance(150);
    typeAtPace(QStringLiteral("h"), 150);
    ASSERT_EQ(again->text(), QStringLiteral("joh"));
    settle();
    ASSERT_EQ(shownNames(), johs) << qPrintable(asked().join(','));

    server.clearLog();
    QTest::keyClick(application->windowHandle(), Qt::Key_Return);
    settle();
    expectOneSearchFor(QStringLiteral("joh"));
    EXPECT_TRUE(asked().isEmpty());
    EXPECT_EQ(resultNames(), johs);
    EXPECT_FALSE(popup());
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypeAheadByHand, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& box) {
                             return std::string(box.param ? "TopBar" : "PeopleGrid");
                         });

// The top bar's box on the desktop, where the window draws the stage scaled:
// presses go to the window where the controls show and keys to the window's
// keyboard. Keys typed after the list closed reach the field; then a press
// on a suggested person opens that person's profile, not a press beside the
// box, and Enter instead lists the people suggested.
class DesktopTypeAhead : public TypeAheadLoopback, public ::testing::WithParamInterface<bool> {};

TEST_P(DesktopTypeAhead, KeysTypedAfterTheListClosedReachTheFieldAndTheSuggestionsLead)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    // The results grid opens in sight on the stage the window draws. The
    // suggestions are placed by the scale the client took at its start, so
    // the press on a person runs at the size it started at.
    if (!GetParam())
        onTheStage();
    auto* box = application->findChild<topbar::SearchTopBarButton*>();
    ASSERT_TRUE(box && box->isVisitorsSearchEnabled());
    quiet(); // the top bar listens once the attendee's details are in
    platform::ui::StageHost host(application.get(), application->size());
    host.window()->resize(application->size() / 2);
    host.window()->show();
    host.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.window()));
    // Through the window system, as the pointer's presses come: the window
    // gives the keyboard to what a press reaches.
    const auto pressAt = [&](QWidget* control, std::optional<QPoint> local = {}) {
        const QPointF at = host.toWindow(control, QPointF(local.value_or(control->rect().center())));
        QTest::mouseClick(host.window()->windowHandle(), Qt::LeftButton, {}, at.toPoint());
        QCoreApplication::processEvents();
    };
    const auto typeIn = [&](const QList<int>& keys) {
        for (const int key : keys) {
            QTest::keyClick(host.window()->windowHandle(), Qt::Key(key));
            clock.advance(100);
            QCoreApplication::processEvents();
        }
    };

    pressAt(box);
    ASSERT_TRUE(pump([&] { return box->searchSelection()->isVisible(); }));
    pressAt(box->searchSelection());
    QListView* kinds = box->searchSelection()->list()->view();
    ASSERT_TRUE(pump([&] { return kinds->isVisible(); }));
    pressAt(kinds->viewport(), kinds->visualRect(kinds->model()->index(topbar::SearchTopBarButton::VISITORS, 0)).center());
    ASSERT_EQ(box->searchSelection()->selectedIndex(), topbar::SearchTopBarButton::VISITORS);
    quiet();
    QLineEdit* field = box->searchInput();
    ASSERT_TRUE(pump([&] { return reachable(field); }));
    pressAt(field);
    ASSERT_EQ(platform::ui::StageHost::focusWidget(), field);
    typeIn({Qt::Key_A, Qt::Key_N});
    settle();
    ASSERT_FALSE(shownNames().isEmpty()) << qPrintable(asked().join(u','));
    typeIn({Qt::Key_Backspace, Qt::Key_Backspace});
    settle();
    ASSERT_FALSE(popup());
    typeIn({Qt::Key_J, Qt::Key_O});
    EXPECT_EQ(field->text(), QStringLiteral("jo"));
    settle();
    typeIn({Qt::Key_H});
    settle();
    EXPECT_EQ(field->text(), QStringLiteral("joh"));
    ASSERT_EQ(shownNames(), (QStringList{QStringLiteral("John Carter"), QStringLiteral("Johanna Berg"),
                                         QStringLiteral("Maria Johnson")}));
    if (GetParam()) {
        server.clearLog();
        auto* row = qobject_cast<SearchVisitorsSuggestionRow*>(popup()->suggestionsView()->resultsList()->rowWidget(1));
        ASSERT_TRUE(row);
        pressAt(row);
        ASSERT_TRUE(pump([&] { return !callsTo(QStringLiteral("getUserProfile")).isEmpty(); }))
            << qPrintable(operations().join(' '));
        EXPECT_TRUE(facade()->hasMediator(infra::CommonInfraMediatorNames::PROFILE_MEDIATOR + QStringLiteral("USR_JO_2")));
        EXPECT_FALSE(popup());
        return;
    }
    // Enter lists the people the suggestions offered.
    typeIn({Qt::Key_Return});
    quiet();
    EXPECT_EQ(resultNames(), (QStringList{QStringLiteral("John Carter"), QStringLiteral("Johanna Berg"),
                                          QStringLiteral("Maria Johnson")}));
    EXPECT_FALSE(showsNoResults());
}

INSTANTIATE_TEST_SUITE_P(Suggestions, DesktopTypeAhead, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& press) {
                             return std::string(press.param ? "PressingAPerson" : "Enter");
                         });

// Typing in the people grid's search box of the networking area shows the
// suggestions under that box, as the top bar's box does.
TEST_F(TypeAheadLoopback, ThePeopleGridsSearchShowsSuggestions)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    auto* frame = dynamic_cast<AttendeeInterface*>(application->applicationUI());
    auto* area = frame ? qobject_cast<networking::NetworkingView*>(frame->networkingView()) : nullptr;
    ASSERT_TRUE(area);
    ASSERT_TRUE(pump([&] { return area->attendeeBar()->networkingButton()->isVisible(); }));
    area->attendeeBar()->networkingButton()->click();
    ASSERT_TRUE(pump([&] {
        return area->currentState() == networking::NetworkingView::NETWORKING_STATE_OPEN && !area->isTransitioning();
    }));
    networking::SearchVisitorsView* grid = area->openComponent();
    ASSERT_TRUE(grid && grid->searchTitle());
    infra::SearchInput* input = grid->searchTitle()->searchComponent()->attendeeSearchInput();
    input->searchInput()->setFocus();
    QTest::keyClicks(input->searchInput(), QStringLiteral("ann"));
    // Under the box as it stood at the last key, in stage pixels.
    const QPointF below = QPointF(input->mapTo(input->window(), QPoint(0, input->height())))
                          * mobile::MobileAccessLayer::manager().scaleFactor();
    settle();
    EXPECT_EQ(asked(), QStringList{QStringLiteral("ann")});
    EXPECT_EQ(shownNames().size(), 3);
    ASSERT_TRUE(typeAhead()->searchUserSuggestionsPayload());
    EXPECT_EQ(typeAhead()->searchUserSuggestionsPayload()->point, below);
    // Enter searches the grid and asks no suggestions.
    QTest::keyClick(input->searchInput(), Qt::Key_Return);
    settle();
    EXPECT_EQ(asked(), QStringList{QStringLiteral("ann")});
}

} // namespace
} // namespace vx::attendee::searchUserSuggestions
