// The kiosk's view on its own: tiles, crumbs and tree rows, the panel's
// states and readiness, and the booth's window holder.
#include "attendee/information/view/components/InformationPanel.h"
#include "attendee/information/view/components/InformationPanelWrapper.h"
#include "attendee/information/view/renderers/InformationPanelItemRenderer.h"
#include "attendee/information/view/renderers/MediaWallBreadcrumbsItemRenderer.h"
#include "attendee/information/view/renderers/MediaWallItemRenderer.h"
#include "attendee/information/view/skins/CommunicationMenuButtonSkins.h"
#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/CommunicationPanel.h"
#include "common/infra/view/components/TreeList.h"
#include "platform/collections/ListCollection.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"
#include "platform/ui/WidgetList.h"
#include "testsupport/IconFiles.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vx::attendee::information {
namespace {

using Node = InformationPanelTreeDataObject;
using platform::ui::Event;

Node::Ptr node(double id, const QString& label, const QString& kind = {}, std::optional<Node::Children> children = std::nullopt,
               const QString& color = {})
{
    auto n = std::make_shared<Node>(id, label, kind, std::move(children));
    n->color = color;
    return n;
}

class KioskView : public ::testing::Test {
protected:
    KioskView() { platform::ui::Effect::setZeroDuration(true); }
    ~KioskView() override
    {
        platform::ui::Effect::finishAll();
        platform::ui::Effect::setZeroDuration(false);
    }
    void frames()
    {
        for (int i = 0; i < 3; ++i)
            clock.runPending();
    }
    vx::test::ScopedVirtualClock clock;
};

// Every colour text reads the same; none, or one that is no hex, is black.
TEST_F(KioskView, TileColoursAndFoldedCorners)
{
    struct Case {
        QString colour;
        int children;
        QColor background;
        bool folded;
    };
    const QList<Case> cases{
        {"#3366CC", -1, QColor(0x33, 0x66, 0xCC), false}, {"0x3366CC", 1, QColor(0x33, 0x66, 0xCC), false},
        {"3366CC", 2, QColor(0x33, 0x66, 0xCC), true},    {"", 3, Qt::black, true},
        {"teal", 0, Qt::black, false},
    };
    for (const auto& c : cases) {
        std::optional<Node::Children> children;
        if (c.children >= 0) {
            children = Node::Children{};
            for (int i = 0; i < c.children; ++i)
                children->append(node(10 + i, "child"));
        }
        MediaWallItemRenderer tile;
        tile.setData(node(1, "Literature", "LITERATURE", children, c.colour));
        tile.initialize();
        EXPECT_EQ(tile.backgroundColour(), c.background) << c.colour.toStdString();
        EXPECT_EQ(tile.showsFoldedCorner(), c.folded) << c.children;
        EXPECT_EQ(tile.titleDisplay()->text(), "Literature");
    }
}

// A tap selects the tile and bubbles; leaving it afterwards unselects it.
TEST_F(KioskView, TileTapBubblesAndLeavingUnselects)
{
    QWidget host;
    auto* tile = new MediaWallItemRenderer(&host);
    tile->initialize();
    tile->setData(node(1, "About"));
    int heard = 0;
    auto* hostComponent = new platform::ui::Component(&host);
    tile->setParent(hostComponent);
    hostComponent->addEventListener(MediaWallItemRenderer::ITEM_CLICK_EVENT, hostComponent, [&](Event&) { ++heard; });
    tile->tap();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(tile->isSelected());
    EXPECT_DOUBLE_EQ(tile->backgroundOpacity(), InformationPanelStyle::standard().tile.activeOpacity);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tile, &leave);
    EXPECT_FALSE(tile->isSelected());
}

// The selected crumb is the level shown: bold, black, no mark, deaf to taps.
TEST_F(KioskView, SelectedCrumbIgnoresTaps)
{
    platform::ui::Component host;
    int heard = 0;
    host.addEventListener(MediaWallBreadcrumbsItemRenderer::ITEM_CLICK_EVENT, &host, [&](Event&) { ++heard; });
    auto* crumb = new MediaWallBreadcrumbsItemRenderer(&host);
    crumb->initialize();
    crumb->setData(node(0, "Home"));
    crumb->tap();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(crumb->showsSeparator());
    crumb->setSelected(true);
    crumb->tap();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(crumb->showsSeparator());
}

// Only the Videos folder has a picture; children indent twice their parent;
// the disclosure mark opens and closes without selecting the row.
TEST_F(KioskView, TreeRowsAndDisclosure)
{
    auto category = node(5, "Demonstrations", "VIDEOS");
    auto videos = node(4, "Videos", "VIDEOS", Node::Children{category});
    auto partners = node(3, "Partners", "PARTNERS", Node::Children{});
    auto root = node(0, "Home", {}, Node::Children{node(1, "About", "ABOUT_US"), partners, videos});
    infra::FlatTreeArrayList flat(root->treeNode(), QStringLiteral("nodeId"), false);
    const auto& st = InformationPanelStyle::standard().row;
    using R = InformationPanelItemRenderer;
    EXPECT_TRUE(R::contentFor(videos, flat).videoIcon);
    EXPECT_EQ(R::contentFor(videos, flat).disclosure, R::Disclosure::Closed);
    EXPECT_EQ(R::contentFor(partners, flat).disclosure, R::Disclosure::None); // an empty list is no group
    EXPECT_EQ(R::contentFor(videos, flat).indent, st.indentPerDepth);

    InformationPanel panel;
    panel.resize(panel.sizeHint());
    panel.initialize();
    panel.setTreeData(&flat);
    panel.show();
    QApplication::processEvents();
    int changes = 0;
    panel.addEventListener(InformationPanel::TREE_CHANGE_EVENT, &panel, [&](Event&) { ++changes; });
    QListView* view = panel.tree()->view();
    const QModelIndex row = view->model()->index(2, 0);
    const auto content = R::contentFor(videos, flat);
    R renderer(&flat);
    const QPoint mark = renderer.disclosureRect(view->visualRect(row), content).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, mark);
    ASSERT_EQ(flat.length(), 4);
    EXPECT_EQ(R::contentFor(category, flat).indent, 2 * st.indentPerDepth);
    EXPECT_FALSE(R::contentFor(category, flat).videoIcon);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, mark);
    EXPECT_EQ(flat.length(), 3);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(panel.tree()->selectedIndex(), -1);
}

// The three content calls move the panel between its states as the table says.
TEST_F(KioskView, ContentCallsMoveBetweenStates)
{
    enum Call { List, Text, Wall, WideWall };
    struct Case {
        QString from;
        Call call;
        QString to;
    };
    using P = InformationPanel;
    const QList<Case> cases{
        {P::LIST_STATE, Text, P::TEXT_STATE},
        {P::TEXT_STATE, List, P::LIST_STATE},
        {P::LIST_STATE, WideWall, P::MEDIA_WALL_WIDE_STATE},
        {P::MEDIA_WALL_STATE, List, P::MEDIA_WALL_LIST_STATE},
        {P::MEDIA_WALL_STATE, Text, P::MEDIA_WALL_TEXT_STATE},
        {P::MEDIA_WALL_STATE, WideWall, P::MEDIA_WALL_STATE}, // only the tiles change
        {P::MEDIA_WALL_LIST_STATE, WideWall, P::MEDIA_WALL_WIDE_STATE},
        {P::MEDIA_WALL_TEXT_STATE, List, P::MEDIA_WALL_LIST_STATE},
        {P::MEDIA_WALL_WIDE_STATE, Text, P::MEDIA_WALL_WIDE_TEXT_STATE},
        {P::MEDIA_WALL_WIDE_TEXT_STATE, List, P::MEDIA_WALL_WIDE_LIST_STATE},
        {P::MEDIA_WALL_WIDE_LIST_STATE, Wall, P::MEDIA_WALL_STATE},
    };
    platform::collections::ListCollection items;
    for (const auto& c : cases) {
        InformationPanel panel;
        panel.initialize();
        panel.setCurrentState(c.from);
        switch (c.call) {
        case List:
            panel.updateListSettings({}, &items);
            break;
        case Text:
            panel.updateTextSettings("<p>text</p>", "Header", "Register");
            break;
        case Wall:
            panel.updateMediaWallListSettings({node(1, "About")});
            break;
        case WideWall:
            panel.updateMediaWallListSettings({node(1, "About")}, true);
            break;
        }
        EXPECT_EQ(panel.currentState(), c.to) << c.from.toStdString() << " " << int(c.call);
    }
}

// The header is the kiosk form's; a button label shows the action area.
TEST_F(KioskView, TextHeaderOnlyInTheKioskForm)
{
    InformationPanel panel;
    panel.initialize();
    panel.updateTextSettings("<p>About us</p>", "About Us");
    EXPECT_TRUE(panel.textMessageHeader()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.textMessageButtonArea()->isVisibleTo(&panel));
    panel.updateTextSettings("<p>Win</p>", "Giveaway", "Register For Giveaway");
    EXPECT_TRUE(panel.textMessageButtonArea()->isVisibleTo(&panel));
    EXPECT_EQ(panel.textMessageButton()->label(), "Register For Giveaway");

    InformationPanel wall;
    wall.initialize();
    wall.updateMediaWallListSettings({node(1, "About")});
    wall.updateTextSettings("<p>About us</p>", "About Us");
    EXPECT_FALSE(wall.textMessageHeader()->isVisibleTo(&wall));
}

// Ready is reported once per isFirst, by whichever completes first.
TEST_F(KioskView, ReadyOncePerFirst)
{
    InformationPanel panel;
    panel.initialize();
    int ready = 0;
    panel.addEventListener(InformationPanel::READY_EVENT, &panel, [&](Event&) { ++ready; });
    platform::collections::ListCollection items;
    panel.isFirst = true;
    panel.updateListSettings({}, &items);
    panel.updateListSettings({}, &items);
    panel.updateTextSettings("x");
    EXPECT_EQ(ready, 1);
    panel.isFirst = true;
    panel.updateTextSettings("y");
    EXPECT_EQ(ready, 2);
}

// Crumbs: the last is selected, the back link shows below the top level; a
// tap on another crumb reports its index, one on the shown level nothing.
TEST_F(KioskView, CrumbsAndBackLink)
{
    InformationPanel panel;
    panel.initialize();
    const auto root = node(0, "Home");
    const auto literature = node(3, "Literature", "LITERATURE");
    panel.updateMediaWallBreadcrumbsListSettings({root}); // before the wall: kept
    panel.updateMediaWallListSettings({literature});
    EXPECT_FALSE(panel.mediaWallBackLink()->isVisibleTo(&panel));
    panel.updateMediaWallBreadcrumbsListSettings({root, literature}, true);
    EXPECT_TRUE(panel.mediaWallBackLink()->isVisibleTo(&panel));
    EXPECT_EQ(panel.newMediaWallBreadcrumbsListSelectedIndex, 1);
    int taps = 0;
    panel.addEventListener(InformationPanel::BREADCRUMBS_ITEM_CLICK_EVENT, &panel, [&](Event&) { ++taps; });
    const auto crumbs = panel.mediaWallBreadcrumbsList()->renderers();
    ASSERT_EQ(crumbs.size(), 2);
    crumbs[1]->tap();
    EXPECT_EQ(taps, 0);
    crumbs[0]->tap();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(panel.newMediaWallBreadcrumbsListSelectedIndex, 0);
}

// The kiosk form shows the representative only while one is online; the
// narrow wall leaves it to the booth; the wide wall changes its button's look.
TEST_F(KioskView, RepresentativePresence)
{
    InformationPanel panel;
    panel.initialize();
    panel.updateChatWithRepVisibility(true, "avatars/usr_anna.png");
    EXPECT_TRUE(panel.chatWithRepGroup()->isVisibleTo(&panel));
    panel.updateChatWithRepVisibility(false, {});
    EXPECT_FALSE(panel.chatWithRepGroup()->isVisibleTo(&panel));
    panel.updateMediaWallListSettings({node(1, "About")}, true);
    panel.updateChatWithRepVisibility(true, {});
    EXPECT_TRUE(qobject_cast<CommunicationMenuButtonOnlineSkin*>(panel.communicationPanelButton()->skin()));
    panel.updateChatWithRepVisibility(false, {});
    EXPECT_TRUE(qobject_cast<CommunicationMenuButtonOfflineSkin*>(panel.communicationPanelButton()->skin()));
    panel.setCommunicationMenuAvailable(false);
    EXPECT_FALSE(panel.communicationPanelButton()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.communicationPanelSeparator()->isVisibleTo(&panel));
}

// Every hiding of the panel reports it; showing reports nothing.
TEST_F(KioskView, HidingReportsRemoval)
{
    InformationPanel panel;
    int removed = 0;
    panel.addEventListener(InformationPanel::REMOVED_EVENT, &panel, [&](Event&) { ++removed; });
    panel.show();
    EXPECT_EQ(removed, 0);
    panel.hide();
    panel.show();
    panel.hide();
    EXPECT_EQ(removed, 2);
}

// The holder: presence before its window is ignored; a media wall opens in
// place 5 below the top; closing ends in "normal" with one end event.
TEST_F(KioskView, WrapperOpensAndCloses)
{
    QWidget stage;
    stage.resize(2560, 1100);
    auto* wrapper = new InformationPanelWrapper(&stage);
    wrapper->updateChatWithRepVisibility(true, {});
    EXPECT_EQ(wrapper->informationPanel(), nullptr);
    wrapper->setCurrentState(InformationPanelWrapper::INFORMATION_STATE);
    ASSERT_NE(wrapper->informationPanel(), nullptr);
    auto* panel = wrapper->informationPanel();
    stage.show();
    wrapper->isMediaWall = true;
    wrapper->showInformationPanelWindow();
    EXPECT_TRUE(wrapper->informationPanelWindow()->isVisible());
    EXPECT_EQ(wrapper->informationPanelWindow()->y(), wrapper->yPosition + platform::ui::scaled(5));
    int ended = 0;
    wrapper->addEventListener(InformationPanelWrapper::INFORMATION_PANEL_CLOSE_EFFECT_END, wrapper,
                              [&](Event&) { ++ended; });
    wrapper->hideInformationPanelWindow();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(wrapper->currentState(), InformationPanelWrapper::NORMAL_STATE);
    EXPECT_FALSE(wrapper->informationPanelWindow()->isVisible());
    wrapper->setCurrentState(InformationPanelWrapper::INFORMATION_STATE);
    EXPECT_EQ(wrapper->informationPanel(), panel); // one panel for every opening
}

// The holder fills the booth above its controls, yet presses reach them
// while no kiosk shows; with the window open only the window's place is the
// holder's; closed again, the booth's controls take every press once more.
TEST_F(KioskView, WrapperTakesPressesOnlyWhereItsWindowShows)
{
    QWidget stage;
    stage.resize(2560, 1100);
    auto* below = new QPushButton(&stage);
    below->setGeometry(20, 1000, 200, 60);
    int pressed = 0;
    QObject::connect(below, &QPushButton::clicked, [&] { ++pressed; });
    auto* wrapper = new InformationPanelWrapper(&stage);
    wrapper->setGeometry(stage.rect());
    wrapper->raise();
    stage.show();
    const auto press = [&](QPoint at) {
        QWidget* hit = stage.childAt(at);
        QTest::mouseClick(hit ? hit : &stage, Qt::LeftButton, {}, (hit ? hit : &stage)->mapFrom(&stage, at));
        return hit;
    };
    const QPoint button = below->geometry().center();
    EXPECT_EQ(press(button), below) << "closed";
    wrapper->setCurrentState(InformationPanelWrapper::INFORMATION_STATE);
    EXPECT_EQ(press(button), below) << "opening, the window not yet shown";
    wrapper->showInformationPanelWindow();
    platform::ui::Effect::finishAll();
    QWidget* window = wrapper->informationPanelWindow();
    ASSERT_TRUE(window->isVisible());
    ASSERT_FALSE(window->geometry().contains(button));
    EXPECT_EQ(press(button), below) << "open, beside the window";
    const auto inWindow = [&](QPoint at) {
        QWidget* hit = stage.childAt(at);
        return hit == window || window->isAncestorOf(hit);
    };
    EXPECT_TRUE(inWindow(window->mapTo(&stage, window->rect().center())));
    // Moved by its title bar, the window takes its place along.
    window->move(button.x() - 10, button.y() - 10);
    EXPECT_TRUE(inWindow(button));
    window->move(window->x(), wrapper->yPosition);
    wrapper->hideInformationPanelWindow();
    platform::ui::Effect::finishAll();
    EXPECT_FALSE(wrapper->isVisible());
    EXPECT_EQ(press(button), below) << "closed again";
    EXPECT_EQ(pressed, 4);
}

TEST(KioskIcons, EveryIconRenders)
{
    EXPECT_EQ(vx::test::renderEveryIconIn(QStringLiteral(":/assets/attendee/information")), 7);
}

// The wide wall's contact menu keeps within its column, and a label longer
// than a row goes on to a second line: none runs past the column's edge.
TEST_F(KioskView, ContactMenuRowsKeepTheirWordsWithinTheColumn)
{
    InformationPanel panel;
    panel.initialize();
    panel.resize(1070, 360);
    panel.updateMediaWallListSettings({node(1, "About")}, true);
    panel.setCommunicationMenuAvailable(true);
    auto entry = std::make_shared<BoothMenuButtonData>();
    entry->label = QStringLiteral("Visit us on Facebook");
    entry->eventName = QStringLiteral("FACEBOOK");
    // Its icon takes the row's left, as the booth's does.
    entry->imageUrl = QStringLiteral(":/assets/attendee/booth/facebook.svg");
    panel.communicationPanel()->setDataProvider({entry});
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QWidget* opener = panel.communicationPanelButton();
    QTest::mouseClick(opener, Qt::LeftButton, {}, opener->rect().center());
    QCoreApplication::processEvents();
    QListView* rows = panel.communicationPanel()->list1()->view();
    ASSERT_TRUE(rows->isVisible());

    const QWidget* column = panel.communicationPanel()->parentWidget();
    const QRect shown = QRect(column->mapTo(&panel, QPoint()), column->size());
    const QRect panelRect = QRect(panel.communicationPanel()->mapTo(&panel, QPoint()), panel.communicationPanel()->size());
    EXPECT_LE(panelRect.right(), shown.right()) << "the menu is wider than the column that shows it";

    // The row's words, by their dark pixels on its light ground.
    const QRect row = rows->visualRect(rows->model()->index(0, 0)).translated(rows->viewport()->mapTo(&panel, QPoint()));
    const QImage picture = panel.grab().toImage();
    QList<int> inkRows;
    int rightmost = -1;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= std::min(row.right(), shown.right()); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                if (inkRows.isEmpty() || inkRows.last() != y)
                    inkRows << y;
                rightmost = std::max(rightmost, x);
            }
    ASSERT_FALSE(inkRows.isEmpty()) << "the row shows no words";
    EXPECT_LT(rightmost, shown.right() - 2) << "the words run to the column's edge";
    int lines = 1;
    for (int i = 1; i < inkRows.size(); ++i)
        if (inkRows[i] > inkRows[i - 1] + 1)
            ++lines;
    EXPECT_EQ(lines, 2) << "the label goes on to a second line";
}

} // namespace
} // namespace vx::attendee::information
