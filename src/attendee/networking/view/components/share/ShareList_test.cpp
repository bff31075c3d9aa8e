/*
 * Checks the share rows, the list's corners and the popup's behaviour by sending synthetic mouse
 * events to real widgets. The plain tests call shareRows() and ShareList directly. The popup tests
 * share a fixture whose panel lies outside the owner, so a row's event can reach the owner only
 * through SharePopupAnchor. The fixture records each event heard at the owner, and tapShare()
 * plays the part of the button's click.
 */
#include "attendee/infra/view/components/events/ShareEventConstants.h"
#include "attendee/networking/view/components/share/ShareList.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Effect.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace vx::attendee::networking;
using vx::attendee::ShareEventConstants;
using vx::platform::ui::Component;
using vx::platform::ui::Event;
using vx::platform::ui::ToggleButton;

namespace {

// Sends both halves of a left click straight to the widget, with no enter or move event, so a row
// clicked this way does not become hovered. sendEvent() still runs the application's event
// filters, so the anchor sees the press too.
void click(QWidget* w, QPoint at = {4, 4})
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

QStringList captions(const QList<ShareListDataObject>& rows)
{
    QStringList labels;
    for (const auto& r : rows)
        labels << r.label;
    return labels;
}

// A networking area stand-in: a window with the share button, the panel of
// the popup outside the owner, and the anchor over them.
class SharePopupTest : public ::testing::Test {
protected:
    SharePopupTest()
    {
        window.resize(900, 600);
        owner = new Component(&window);
        // The button ends up at (800, 520) in the window: 500 from the owner plus 20 of its own.
        owner->setGeometry(0, 500, 900, 100);
        button = new ToggleButton(owner);
        button->setGeometry(800, 20, 80, 60);
        panel = new QWidget(&window);
        list = new ShareList(panel);
        // The anchor hides the panel explicitly, so window.show() below leaves it hidden.
        anchor = new SharePopupAnchor(panel, list, button, owner);
        window.show();
        // Listening on the owner, not on the list, is what proves that events are passed on.
        for (const QString& type : shareEventTypes())
            owner->addEventListener(type, owner, [this](Event& e) { heard << e.type(); });
    }
    // Flips the selection before the call, the order shareButtonClicked() relies on.
    void tapShare()
    {
        button->setSelected(!button->isSelected());
        anchor->shareButtonClicked();
    }

    // Declared first, so it is built before the window and destroyed after it.
    vx::test::ScopedVirtualClock clock;
    QWidget window;
    Component* owner;
    ToggleButton* button;
    QWidget* panel;
    ShareList* list;
    SharePopupAnchor* anchor;
    QStringList heard;
};

} // namespace

// The rows follow the settings, always in the same order, WeChat never.
TEST(ShareRows, FollowTheSettingsInTheirOrder)
{
    // The values fill the fields in their declared order; the seventh is WeChat, which adds no
    // caption to the six expected below.
    ShareSettings all{true, true, true, true, true, true, true};
    EXPECT_EQ(captions(shareRows(all)),
              (QStringList{"Facebook", "Twitter", "LinkedIn", "Google+", "Weibo", "Email"}));
    QStringList events;
    for (const auto& r : shareRows(all))
        events << r.eventName;
    EXPECT_EQ(events, (QStringList{ShareEventConstants::FACEBOOK_EVENT, ShareEventConstants::TWITTER_EVENT,
                                   ShareEventConstants::LINKEDIN_EVENT, ShareEventConstants::GOOGLE_PLUS_EVENT,
                                   ShareEventConstants::WEIBO_EVENT, ShareEventConstants::MAIL_EVENT}));
    for (const auto& r : shareRows(all))
        EXPECT_TRUE(r.image.isReadable()) << r.label.toStdString();

    // Weibo is set before Twitter, yet Twitter is expected first: the order comes from
    // shareRows(), not from the order of setting.
    ShareSettings some;
    some.isShareWeiboEnabled = true;
    some.isShareTwitterEnabled = true;
    some.isShareWechatEnabled = true;
    EXPECT_EQ(captions(shareRows(some)), (QStringList{"Twitter", "Weibo"}));
    EXPECT_TRUE(shareRows(ShareSettings{}).isEmpty());
    EXPECT_FALSE(ShareSettings{}.any());
}

// The outer corners: a single row carries all four, else first the top
// two and last the bottom two.
TEST(ShareList, RoundsTheListsOuterCorners)
{
    vx::test::ScopedVirtualClock clock;
    ShareList list;
    ShareSettings mail;
    mail.isShareMailButtonEnabled = true;
    list.setDataProvider(shareRows(mail));
    ASSERT_EQ(list.renderers().size(), 1);
    EXPECT_TRUE(list.renderers()[0]->roundsTop());
    EXPECT_TRUE(list.renderers()[0]->roundsBottom());

    // Filling the same list again also shows that the earlier single row is replaced, leaving
    // three and not four. The seventh setting is left out and keeps its default of false.
    list.setDataProvider(shareRows(ShareSettings{true, true, true, false, false, false}));
    ASSERT_EQ(list.renderers().size(), 3);
    EXPECT_TRUE(list.renderers()[0]->roundsTop());
    EXPECT_FALSE(list.renderers()[0]->roundsBottom());
    EXPECT_FALSE(list.renderers()[1]->roundsTop());
    EXPECT_FALSE(list.renderers()[1]->roundsBottom());
    EXPECT_TRUE(list.renderers()[2]->roundsBottom());
    // Empty data leaves a row as it was.
    list.renderers()[1]->setData(std::nullopt);
    EXPECT_EQ(list.renderers()[1]->data()->label, QStringLiteral("Twitter"));
}

// The popup shows exactly while the share button is selected; a row's tap
// reaches the owner once, leaves the popup open and nothing selected.
TEST_F(SharePopupTest, ShowsWhileSelectedAndPassesRowTapsOn)
{
    anchor->setSettings(ShareSettings{true, true, true, true, true, true});
    tapShare();
    ASSERT_TRUE(anchor->isDisplayed());
    ASSERT_EQ(list->renderers().size(), 6);
    // The button's top is at y 520. A popup placed directly above it has its last pixel row at
    // 519, because bottom() is y plus height minus 1.
    EXPECT_LE(panel->geometry().bottom(), button->mapTo(&window, QPoint(0, 0)).y()) << "above the button";
    EXPECT_GE(panel->x(), 0);

    // Index 3 is Google+ when all six are enabled. The press falls inside the popup, so the filter
    // does not close it. A second entry in heard would mean that the event reached the owner
    // twice.
    click(list->renderers()[3]);
    EXPECT_EQ(heard, QStringList{ShareEventConstants::GOOGLE_PLUS_EVENT});
    EXPECT_TRUE(anchor->isDisplayed());
    EXPECT_EQ(list->selectedIndex(), -1);
    // The release has cleared the held state, and no enter event was sent.
    EXPECT_EQ(list->renderers()[3]->rowState(), ShareListItemRenderer::NORMAL_STATE);

    const QPixmap picture = panel->grab();
    EXPECT_TRUE(picture.save(QDir(vx::test::galleryDirectory()).filePath(QStringLiteral("networking_share_list.png"))));

    // The second tap deselects the button, which leads to the hiding branch.
    tapShare();
    EXPECT_FALSE(anchor->isDisplayed());
}

// A press outside hides the popup and deselects the button; a press on the
// button is the button's own.
TEST_F(SharePopupTest, PressOutsideHidesAndDeselects)
{
    anchor->setSettings(ShareSettings{false, false, false, false, false, true});
    tapShare();
    ASSERT_TRUE(anchor->isDisplayed());
    // A press without a release, so that the anchor's filter is tested apart from any click of the
    // button.
    QMouseEvent onButton(QEvent::MouseButtonPress, QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &onButton);
    EXPECT_TRUE(anchor->isDisplayed());
    EXPECT_TRUE(button->isSelected());

    // This press goes to the window itself, which is neither the button nor the popup nor a child
    // of either, so the filter treats it as outside.
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &outside);
    EXPECT_FALSE(anchor->isDisplayed());
    EXPECT_FALSE(button->isSelected());
}
