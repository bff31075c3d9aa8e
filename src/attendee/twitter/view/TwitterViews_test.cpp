/*
 * Checks the Twitter roll views, the tweet box and the tweet rows as real widgets, driven by
 * clicks, state changes and tweet data. The fixture supplies a top-level widget, a host for lifted
 * text boxes and a virtual clock, and records the events a view raises. Tests that need lifting or
 * window positions put their widget under that top-level widget, while the others use
 * free-standing views. Deferred work is run by hand through the clock, so a result that depends on
 * it is read only after runPending().
 */
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/twitter/model/Tweet.h"
#include "attendee/twitter/view/TwitterConstants.h"
#include "attendee/twitter/view/components/TwitterPostComponent.h"
#include "attendee/twitter/view/components/TwitterRollViews.h"
#include "attendee/twitter/view/components/TwitterStyle.h"
#include "attendee/twitter/view/renderers/TweetTile.h"
#include "attendee/twitter/view/renderers/TwitterItemRenderer.h"
#include "attendee/webcast/infra/data/WebcastInterfaces.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RichTextView.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace vx::attendee::twitter {
namespace {

using C = TwitterConstants;

// Gives each test its own application widget, lift host, clock and event record. Members are
// destroyed in reverse order, so the host goes before the widget it points to, and the clock goes
// last, after the views left under that widget.
class TwitterViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Large enough to hold the 800 by 1500 panel with room around it, and shown so that its
        // children can be really visible.
        application.resize(2560, 1600);
        application.show();
        webcast::AlternateTextHandlerInterface::setApplication(&host);
    }
    // Runs before the fixture's members are destroyed, so the handler is cleared while the host
    // still exists.
    void TearDown() override { webcast::AlternateTextHandlerInterface::setApplication(nullptr); }
    // Appends each type to events in the order raised, so a comparison checks order and count
    // together. FOCUSIN and FOCUSOUT are not listened for, so moving the focus into the box leaves
    // the record unchanged.
    QStringList heard(platform::ui::Component* view)
    {
        QStringList* out = &events;
        for (const QString& type : {C::LOGIN, C::LOGOUT, C::RELOGIN, C::OPEN_TEXT_INPUT, C::TWEET, C::CANCEL,
                                    C::CLOSE_VIEW})
            view->addEventListener(type, view, [out, type](platform::ui::Event&) { *out << type; });
        return {};
    }
    // Runs queued work and ends running effects first, so the picture shows the settled view and
    // not a frame in between.
    void shoot(QWidget* view, const QString& name)
    {
        clock.runPending();
        platform::ui::Effect::finishAll();
        view->grab().save(QDir(vx::test::galleryDirectory()).filePath(name));
    }

    vx::test::ScopedVirtualClock clock;
    QWidget application;
    webcast::AlternateTextHost host{&application};
    QStringList events;
};

// The webcast panel lifts its tweet box over the application while the
// attendee types, once; a post puts it back before the panel's one TWEET,
// a cancel puts it back and leaves the panel in "loggedIn".
TEST_F(TwitterViewsTest, WebcastPanelLiftsItsTweetBoxAndPutsItBack)
{
    // The application widget owns the panel, so the test need not delete it.
    auto* panel = new TwitterView(&application);
    panel->setGeometry(0, 0, 800, 1500);
    panel->show();
    panel->initialize();
    heard(panel);
    TwitterPostComponent* box = panel->twitterPostComponent();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(panel->tweetButton(), nullptr);
    EXPECT_EQ(panel->wrapperGroup(), nullptr);

    panel->setCurrentState(C::LOGGED_IN_STATE);
    panel->tweetBtn()->findChild<QWidget*>();
    qobject_cast<ButtonAttendee*>(panel->tweetBtn())->click();
    EXPECT_EQ(events, QStringList{C::OPEN_TEXT_INPUT});
    // From here the test plays the mediator's part after OPEN_TEXT_INPUT: open state, prefilled
    // text, then focus, which is what lifts the box.
    panel->setCurrentState(C::LOGGED_IN_AND_OPEN_STATE);
    panel->setTextInputText(QStringLiteral("#event "));
    panel->setTextInputFocus();
    EXPECT_EQ(box->parentWidget(), &application);
    EXPECT_TRUE(box->isContainerVisible());
    EXPECT_FALSE(panel->tweetBtn()->isVisible()) << "no second open while composing";
    // Asking for the focus again while the box is up must keep the same box lifted.
    panel->setTextInputFocus();
    EXPECT_EQ(host.lifted(), box);
    clock.runPending();
    // "#event " has seven characters, so position 7 is the end of the prefilled text, where typing
    // goes on. The clock ran first so that a queued cursor move counts.
    EXPECT_EQ(box->twitterPostText()->textCursor().position(), 7);
    shoot(&application, QStringLiteral("twitter-webcast-panel-lifted.png"));

    events.clear();
    box->postBtn()->click();
    // The box's own TWEET bubbles, so a panel that also raised one for the same tap would put two
    // entries here.
    EXPECT_EQ(events, QStringList{C::TWEET}) << "one TWEET per tap";
    // Putting back means more than the parent: the frame is off again and the box sits at the top
    // of its container at full width.
    EXPECT_EQ(box->parentWidget(), panel->loggedInContainerPH());
    EXPECT_FALSE(box->isContainerVisible());
    EXPECT_EQ(box->geometry().top(), 0);
    EXPECT_EQ(box->width(), panel->loggedInContainerPH()->width());

    // The post took the box down, so the cancel path needs a fresh lift; the assertion stops the
    // test if there was none.
    panel->setTextInputFocus();
    ASSERT_EQ(host.lifted(), box);
    events.clear();
    box->cancelBtn()->click();
    EXPECT_EQ(box->parentWidget(), panel->loggedInContainerPH());
    EXPECT_EQ(panel->currentState(), C::LOGGED_IN_STATE);
    // The box raises a bubbling CANCEL, yet the listener on the panel hears nothing: the panel
    // handles it and doesn't pass it on.
    EXPECT_EQ(events, QStringList{});

    // One call must reach both buttons and the text area, and the later call must bring the text
    // area back.
    box->setBoxEnabled(false);
    EXPECT_FALSE(box->postBtn()->isEnabled());
    EXPECT_FALSE(box->cancelBtn()->isEnabled());
    EXPECT_FALSE(box->twitterPostText()->isEnabled());
    box->setBoxEnabled(true);
    EXPECT_TRUE(box->twitterPostText()->isEnabled());

    panel->closeButton()->findChild<QWidget*>();
    qobject_cast<platform::ui::Button*>(panel->closeButton())->click();
    EXPECT_EQ(events.last(), C::CLOSE_VIEW);
    shoot(panel, QStringLiteral("twitter-webcast-panel.png"));
}

// The tweet button follows the state: sign in before, compose after, nothing
// on the thank-you; the sign-out link only while signed in.
TEST_F(TwitterViewsTest, TweetButtonByState)
{
    TwitterAlternativeView view;
    view.resize(600, 700);
    view.initialize();
    heard(&view);
    EXPECT_EQ(view.currentState(), C::PRE_LOGIN_STATE);
    // The view is never shown, so isVisible() would be false in any state; isVisibleTo() tells
    // whether the bar would appear along with its view.
    EXPECT_FALSE(view.loggedInBar()->isVisibleTo(&view));
    auto* tweet = qobject_cast<ButtonAttendee*>(view.tweetBtn());
    tweet->click();
    view.setCurrentState(C::LOGGED_IN_STATE);
    tweet->click();
    view.setCurrentState(C::THANK_YOU_STATE);
    tweet->click();
    // Three taps give two entries: LOGIN before sign-in, OPEN_TEXT_INPUT once signed in, and
    // nothing from the thank-you state.
    EXPECT_EQ(events, (QStringList{C::LOGIN, C::OPEN_TEXT_INPUT}));
}

// The phone roll's title-bar buttons are made anew at each read; its cancel
// returns to "loggedIn" before CANCEL goes out.
TEST_F(TwitterViewsTest, PhoneTitleButtons)
{
    TwitterPhoneView view;
    view.resize(640, 1000);
    view.initialize();
    heard(&view);
    QString stateAtCancel;
    // Reads the state during the dispatch, since a look afterwards couldn't tell whether the
    // change came before or after CANCEL.
    view.addEventListener(C::CANCEL, &view, [&](platform::ui::Event&) { stateAtCancel = view.currentState(); });
    const auto first = view.openTweetViewButtons();
    const auto second = view.openTweetViewButtons();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.first().label, QStringLiteral("Tweet"));
    EXPECT_TRUE(first.first().phoneTopBarButton);
    auto buttons = view.sendTweetAndCancelButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons[1].phoneCancelButton);
    view.setCurrentState(C::LOGGED_IN_AND_OPEN_STATE);
    platform::ui::Event tap(QStringLiteral("click"));
    // No title bar exists here, so the handlers are called directly with a made click. Index 1 is
    // cancel and index 0 is send.
    buttons[1].clickHandler(tap);
    EXPECT_EQ(stateAtCancel, C::LOGGED_IN_STATE);
    buttons[0].clickHandler(tap);
    // The order follows the taps, cancel first, not the order of the buttons in the list.
    EXPECT_EQ(events, (QStringList{C::CANCEL, C::TWEET}));

    auto tweet = std::make_shared<Tweet>();
    tweet->author = QStringLiteral("Ann Lee");
    tweet->title = QStringLiteral("Hello <a href=\"event:http://web.test/search?q=%23event\">#event</a>");
    tweet->time = QStringLiteral("5 minutes ago");
    view.setCurrentState(C::LOGGED_IN_STATE);
    shoot(&view, QStringLiteral("twitter-phone-roll.png"));
}

// One Tweet on screen: once signed in, the phone's popup carries it in its
// title bar and the roll shows none of its own; before, the roll's button
// signs in. The tablet roll, with no title-bar buttons, keeps its own.
TEST_F(TwitterViewsTest, OneTweetButtonOnEachDevice)
{
    // Counts the "Tweet" buttons that would appear if the view were shown. Each match adds 1, so a
    // hidden button with that label doesn't count.
    const auto ownTweets = [](QWidget* view) {
        int shown = 0;
        for (auto* b : view->findChildren<platform::ui::Button*>())
            shown += b->label() == QStringLiteral("Tweet") && b->isVisibleTo(view);
        return shown;
    };
    TwitterPhoneView phone;
    phone.resize(640, 1000);
    phone.initialize();
    TwitterAlternativeView tablet;
    tablet.resize(600, 700);
    tablet.initialize();
    // Expected counts per state, applied in sequence to the same two views. The last row returns
    // from the thank-you to "loggedIn", which catches a button that fails to come back or wrongly
    // reappears.
    const struct {
        QString state;
        int phone;
        int tablet;
    } cases[] = {
        {C::PRE_LOGIN_STATE, 1, 1},
        {C::LOGGED_IN_STATE, 0, 1},
        {C::THANK_YOU_STATE, 0, 1},
        {C::LOGGED_IN_STATE, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.toStdString());
        phone.setCurrentState(c.state);
        tablet.setCurrentState(c.state);
        EXPECT_EQ(ownTweets(&phone), c.phone);
        EXPECT_EQ(ownTweets(&tablet), c.tablet);
    }
    ASSERT_EQ(phone.openTweetViewButtons().size(), 1) << "the title bar's Tweet";
    // Without title-bar buttons the tablet has to keep its own in the roll, which is why its
    // column stays at 1.
    EXPECT_TRUE(tablet.openTweetViewButtons().isEmpty());
}

// A row shows the tweet's linked text without the "event:" prefix; the phone
// row asks for the larger picture; a reused row without picture shows none.
TEST_F(TwitterViewsTest, RowsShowTheirTweet)
{
    TwitterPhoneItemRenderer row;
    row.resize(600, 200);
    auto tweet = std::make_shared<Tweet>();
    tweet->author = QStringLiteral("Ann <b>Lee</b>");
    tweet->authorURL = QStringLiteral("https://web.test/annlee");
    tweet->title = QStringLiteral("Hi <a href=\"event:http://web.test/search?q=%23event\">#event</a>");
    tweet->image = QStringLiteral("https://pics.test/a_normal_normal.png");
    tweet->time = QStringLiteral("3 hours ago");
    // Data arrives before initialize() builds the row's parts, so the row must keep it and fill
    // them in later.
    row.setData(tweet);
    row.initialize();
    clock.runPending();
    EXPECT_EQ(row.content()->toPlainText(), QStringLiteral("Hi #event"));
    EXPECT_EQ(row.tweetAuthor()->toPlainText(), QStringLiteral("Ann <b>Lee</b>")) << "names are escaped";
    // Only the first "_normal" becomes "_bigger": "a_normal_normal.png" turns into
    // "a_bigger_normal.png", and the second, part of the picture's own name, stays.
    EXPECT_EQ(row.image()->source(), QStringLiteral("https://pics.test/a_bigger_normal.png"));
    QString opened;
    row.addEventListener(QString::fromLatin1(platform::ui::RichTextView::LINK), &row,
                         [&](platform::ui::Event& e) { opened = e.dataAs<QUrl>().toString(); });
    // A point outside the text gives an empty address, which the link search in the tile test
    // relies on.
    EXPECT_EQ(row.content()->linkAt(QPoint(-1, -1)), QUrl());

    auto plain = std::make_shared<Tweet>();
    plain->title = QStringLiteral("no picture");
    // The same row gets a second tweet, as in a recycled list; the first tweet's picture must not
    // remain.
    row.setData(plain);
    EXPECT_TRUE(row.image()->source().isEmpty());
    // Only "event:" goes; the scheme behind it, here "mailto:", is kept.
    EXPECT_EQ(TwitterItemRenderer::displayMarkup(QStringLiteral("<a href=\"event:mailto:a@b.test\">a</a>")),
              QStringLiteral("<a href=\"mailto:a@b.test\">a</a>"));
}

// The text-only row: no picture, the tweet given before the row was made
// shown once it is, its ground marking the pointer over it, and a tapped
// link opened in a new window of the outside browser.
TEST_F(TwitterViewsTest, TweetTileShowsTheTextAlone)
{
    platform::runtime::RecordingOutsideBrowser browser;
    // Puts the recording browser in place for this scope; declared after it, so it is removed
    // before the recorder is destroyed.
    platform::runtime::ScopedOutsideBrowser scopedBrowser{browser};
    auto* tile = new TweetTile(&application);
    tile->setGeometry(0, 0, 400, 200);
    auto tweet = std::make_shared<Tweet>();
    tweet->author = QStringLiteral("Ann Lee");
    tweet->authorURL = QStringLiteral("https://web.test/annlee");
    tweet->title = QStringLiteral("<a href=\"event:https://web.test/search?q=%23event\">#event #event #event</a>");
    // The tweet does have a picture, so its absence below comes from the tile and not from the
    // data.
    tweet->image = QStringLiteral("https://pics.test/a_normal.png");
    tweet->time = QStringLiteral("2 days ago");
    tile->setData(tweet);
    tile->initialize();
    tile->show();
    EXPECT_EQ(tile->image(), nullptr);
    EXPECT_TRUE(tile->findChildren<platform::ui::ImageView*>().isEmpty()) << "a tile has no picture";
    clock.runPending();
    EXPECT_EQ(tile->tweetAuthor()->toPlainText(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(tile->content()->toPlainText(), QStringLiteral("#event #event #event"));
    EXPECT_EQ(tile->creation()->text(), QStringLiteral("2 days ago"));

    // The pointer over the tile: its ground changes, and back when it leaves.
    const QPoint blank(tile->width() - 4, tile->height() / 2);
    // In a 400 by 200 tile the sample point is (396, 100), near the right edge and clear of the
    // short text, so it reads the ground's colour.
    const QColor rest = tile->grab().toImage().pixelColor(blank);
    // The event is made by hand with the same point in tile, window and screen coordinates, so the
    // real pointer plays no part.
    QEnterEvent enter(QPointF(blank), QPointF(tile->mapTo(&application, blank)), QPointF(tile->mapToGlobal(blank)));
    QCoreApplication::sendEvent(tile, &enter);
    EXPECT_TRUE(tile->hovered());
    EXPECT_EQ(tile->grab().toImage().pixelColor(blank), TwitterStyle::standard().tileHover);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tile, &leave);
    EXPECT_FALSE(tile->hovered());
    EXPECT_EQ(tile->grab().toImage().pixelColor(blank), rest);

    // A tap on the link, where it stands in the window.
    platform::ui::RichTextView* text = tile->content();
    QPoint onLink(-1, -1);
    // Where the link lands depends on font and layout, so it is searched for in steps of two
    // pixels. An x of -1 means not found yet, and the first hit ends both loops.
    for (int y = 0; y < text->height() && onLink.x() < 0; y += 2)
        for (int x = 0; x < text->width() && onLink.x() < 0; x += 2)
            if (!text->linkAt(QPoint(x, y)).isEmpty())
                onLink = QPoint(x, y);
    ASSERT_GE(onLink.x(), 0);
    const QPoint at = text->mapTo(&application, onLink);
    QWidget* hit = application.childAt(at);
    // The widget on top at that point must be the text itself; anything covering it would take a
    // real tap.
    ASSERT_EQ(hit, text);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&application, at));
    ASSERT_EQ(browser.opened.size(), 1);
    // The address reaches the browser without "event:" and with "%23" still encoded, since a bare
    // "#" would start a fragment.
    EXPECT_EQ(browser.opened[0].url, QStringLiteral("https://web.test/search?q=%23event"));
    EXPECT_EQ(browser.opened[0].window, QStringLiteral("_blank"));
    shoot(tile, QStringLiteral("twitter-tweet-tile.png"));
}

} // namespace
} // namespace vx::attendee::twitter

namespace vx::attendee::twitter {
namespace {

// A panel that goes away while its box is lifted takes the box with it:
// nothing of it stays over the application.
TEST_F(TwitterViewsTest, PanelLeavingTakesItsLiftedBox)
{
    auto* panel = new TwitterView(&application);
    panel->resize(800, 1500);
    panel->show();
    panel->initialize();
    panel->setCurrentState(C::LOGGED_IN_AND_OPEN_STATE);
    panel->setTextInputFocus();
    ASSERT_EQ(host.lifted(), panel->twitterPostComponent());
    // Hiding alone must end the lift and return the box to its container, so that a later show()
    // finds the panel whole.
    panel->hide();
    EXPECT_EQ(host.lifted(), nullptr);
    EXPECT_EQ(panel->twitterPostComponent()->parentWidget(), panel->loggedInContainerPH());

    panel->show();
    panel->setTextInputFocus();
    ASSERT_NE(host.lifted(), nullptr);
    // While lifted, the box is a child of the application, so deleting the panel wouldn't delete
    // it through Qt's parent ownership. The panel has to take it back or delete it itself, and the
    // search below shows that none is left.
    delete panel;
    EXPECT_EQ(host.lifted(), nullptr);
    EXPECT_TRUE(application.findChildren<TwitterPostComponent*>().isEmpty());
}

} // namespace
} // namespace vx::attendee::twitter
