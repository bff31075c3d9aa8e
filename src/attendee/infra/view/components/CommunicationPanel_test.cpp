#include "attendee/infra/view/components/CommunicationPanel.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/Scale.h"
#include "platform/ui/StageHost.h"
#include "testsupport/Gallery.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace vx::attendee {
namespace {


std::shared_ptr<const BoothMenuButtonData> action(const QString& label,
                                                  std::optional<BoothMenuButtonData::Children> children = std::nullopt)
{
    auto item = std::make_shared<BoothMenuButtonData>();
    item->label = label;
    item->eventName = label.toUpper();
    item->childrenData = std::move(children);
    return item;
}

class Panel : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        panel = new CommunicationPanel(&window);
        panel->move(20, 20);
        panel->resize(panel->width(), 400);
        window.show();
        panel->addEventListener(CommunicationPanelClickEvent::MOBILE_COMMNICATION_PANEL_CLICK_EVENT, nullptr,
                                [this](platform::ui::Event& e) {
                                    chosen << static_cast<CommunicationPanelClickEvent&>(e).data;
                                });
    }
    void settle()
    {
        clock.runPending();
        QCoreApplication::processEvents();
    }

    vx::test::ScopedVirtualClock clock;
    QWidget window;
    CommunicationPanel* panel = nullptr;
    QList<std::shared_ptr<const BoothMenuButtonData>> chosen;
};

struct RepCase {
    const char* scenario;
    bool online;
    const char* onlineText;
    const char* offlineText;
    bool offlinePicture;
    bool enabled;
    bool rep;           // the representative shows (else the notice)
    const char* text;
    bool pictureAndDot;
    bool green;
};

class RepStates : public Panel, public ::testing::WithParamInterface<RepCase> {};

// The representative area by state, texts and flags.
TEST_P(RepStates, ShowTheRepresentativeOrTheNotice)
{
    const RepCase& c = GetParam();
    panel->isRepOnline(c.online, QString::fromLatin1(c.onlineText), QString::fromLatin1(c.offlineText),
                       c.offlinePicture, c.enabled);
    settle();
    EXPECT_EQ(panel->repPanel()->isVisible(), c.rep);
    EXPECT_EQ(panel->notAvailableRepPanel()->isVisible(), !c.rep);
    if (!c.rep)
        return;
    RepPanel* rep = panel->repPanel();
    EXPECT_EQ(rep->statusText()->text(), QString::fromLatin1(c.text));
    EXPECT_EQ(rep->picture()->isVisible(), c.pictureAndDot);
    EXPECT_EQ(rep->statusIndicator()->isVisible(), c.pictureAndDot);
    EXPECT_EQ(rep->dotColour(), c.green ? QColor(0x7CA629) : QColor(0xBBBBBB));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepStates,
    ::testing::Values(RepCase{"online", true, "Rep Online", "Rep Offline", true, true, true, "Rep Online", true, true},
                      RepCase{"offline", false, "Rep Online", "Rep Offline", true, true, true, "Rep Offline", true,
                              false},
                      RepCase{"offline text alone", false, "", "Contact Us", false, true, true, "Contact Us", false,
                              false},
                      RepCase{"no representative", false, "", "", false, false, false, "", false, false}));

// Texts given empty keep the ones before; a picture alone shows the notice;
// the same picture address loads once.
TEST_F(Panel, StoredTextsAndPictures)
{
    panel->repImage(QStringLiteral("rep.png"));
    settle();
    EXPECT_TRUE(panel->notAvailableRepPanel()->isVisible());
    panel->isRepOnline(false, QStringLiteral("In"), QStringLiteral("Out"), true, true);
    settle();
    panel->isRepOnline(false, {}, {}, true, true);
    settle();
    EXPECT_EQ(panel->repPanel()->statusText()->text(), QStringLiteral("Out"));
    const int loads = panel->repPanel()->pictureLoads();
    panel->repPanel()->repImage(QStringLiteral("rep.png"));
    settle();
    EXPECT_EQ(panel->repPanel()->pictureLoads(), loads);
}

// A leaf reports itself; an action with children opens its sub-menu, whose
// choice reports the child once; an empty child list opens an empty
// sub-menu at 40 x FACTOR per row; one child stands level with its row.
TEST_F(Panel, ActionsAndSubMenus)
{
    const auto forumA = action(QStringLiteral("Forum A"));
    const auto items = BoothMenuButtonData::Children{
        action(QStringLiteral("Chat")), action(QStringLiteral("Forums"), BoothMenuButtonData::Children{forumA}),
        action(QStringLiteral("Nothing yet"), BoothMenuButtonData::Children{}),
        action(QStringLiteral("Twitter"))};
    panel->setDataProvider(items);
    settle();
    panel->rowTapped(0);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0]->label, QStringLiteral("Chat"));

    panel->rowTapped(2);
    ASSERT_TRUE(panel->isSubMenuOpen());
    const QPoint empty = panel->mapFrom(&window, panel->subMenu()->pos());
    EXPECT_EQ(empty.y(), platform::ui::scaled(40) * 3);
    panel->rowTapped(1); // one menu at a time
    EXPECT_EQ(chosen.size(), 1);
    // A press elsewhere closes it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(790, 590), window.mapToGlobal(QPointF(790, 590)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    EXPECT_FALSE(panel->isSubMenuOpen());

    panel->rowTapped(1);
    ASSERT_TRUE(panel->isSubMenuOpen());
    const QRect row = panel->list1()->view()->visualRect(panel->list1()->model()->index(1, 0));
    EXPECT_EQ(panel->mapFrom(&window, panel->subMenu()->pos()).y(),
              panel->list1()->mapTo(panel, row.topLeft()).y());
    panel->subMenu()->rowTapped(0);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[1], forumA);
    EXPECT_FALSE(panel->isSubMenuOpen());
}

// The press that ends on the row that opened the sub-menu closes it, and
// that tap does not open it again; the next one does.
TEST_F(Panel, TapOnTheOpeningRowClosesTheSubMenu)
{
    panel->setDataProvider({action(QStringLiteral("Forums"), BoothMenuButtonData::Children{action("A"), action("B")})});
    settle();
    panel->rowTapped(0);
    ASSERT_TRUE(panel->isSubMenuOpen());
    QListView* view = panel->list1()->view();
    const QPoint centre = view->visualRect(view->model()->index(0, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(centre), view->viewport()->mapToGlobal(QPointF(centre)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    EXPECT_FALSE(panel->isSubMenuOpen());
    panel->rowTapped(0);
    EXPECT_FALSE(panel->isSubMenuOpen());
    panel->rowTapped(0);
    EXPECT_TRUE(panel->isSubMenuOpen());
}

// On the stage drawn scaled in its window, a person's press reaches the
// window first and then the stage widget under it: a sub-menu row pressed
// so chooses its entry, and the row of the panel opens its menu.
TEST_F(Panel, RowsPressedOnTheStageChooseTheirEntry)
{
    const auto forumB = action(QStringLiteral("Forum B"));
    panel->setDataProvider({action(QStringLiteral("Forums"), BoothMenuButtonData::Children{action("Forum A"), forumB})});
    settle();
    platform::ui::StageHost host(&window, window.size());
    host.window()->resize(window.size() / 2);
    host.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.window()));
    // A person's button stays down a moment: what the press set off runs
    // before the release comes.
    const auto press = [&](QWidget* control, QPoint local) {
        const QPoint at = host.toWindow(control, QPointF(local)).toPoint();
        QTest::mousePress(host.window()->windowHandle(), Qt::LeftButton, {}, at);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseRelease(host.window()->windowHandle(), Qt::LeftButton, {}, at);
        settle();
    };
    QListView* rows = panel->list1()->view();
    press(rows->viewport(), rows->visualRect(rows->model()->index(0, 0)).center());
    ASSERT_TRUE(panel->isSubMenuOpen());
    QListView* menu = panel->subMenu()->findChild<QListView*>();
    ASSERT_TRUE(menu);
    press(menu->viewport(), menu->visualRect(menu->model()->index(1, 0)).center());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0], forumB);
    EXPECT_FALSE(panel->isSubMenuOpen());
}

// Every panel's rows find their last row by the list given last.
TEST_F(Panel, RowCountIsSharedByEveryPanel)
{
    CommunicationPanel other(&window);
    panel->setDataProvider({action("A"), action("B"), action("C")});
    other.setDataProvider({action("X")});
    EXPECT_EQ(CommunicationPanel::maxElement, 1);
}

// The panel with its representative online and a sub-menu open.
TEST_F(Panel, GalleryShot)
{
    panel->setDataProvider({action(QStringLiteral("Invite to chat")),
                            action(QStringLiteral("Forums"),
                                   BoothMenuButtonData::Children{action("Product forum"), action("Support forum")}),
                            action(QStringLiteral("Booth chat")), action(QStringLiteral("Twitter"))});
    panel->isRepOnline(true, QStringLiteral("Rep Online"), QStringLiteral("Rep Offline"));
    settle();
    panel->rowTapped(1);
    settle();
    ASSERT_TRUE(window.grab().save(QDir(vx::test::galleryDirectory()).filePath("communication_panel.png")));
}

} // namespace
} // namespace vx::attendee
