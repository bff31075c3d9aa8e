// Pictures of the tablet top bar: built from a venue that switches every
// button on, with the search box expanded, and with the settings menu open.
#include "attendee/topbar/view/TopBarAttendeeView.h"
#include "attendee/topbar/view/TopBarContent.h"
#include "attendee/topbar/view/components/TopBarButtons.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/infra/view/components/UnreadMessagesCounter.h"
#include "platform/ui/List.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace vx::attendee::topbar {
namespace {

using namespace flashproxy::exhibition;
using Events = TopBarAttendeeViewEvents;

std::shared_ptr<TopBarLinkFDTO> link(const char* type, const char* label = "")
{
    auto l = std::make_shared<TopBarLinkFDTO>();
    l->linkType = QString::fromLatin1(type);
    l->label = QString::fromLatin1(label);
    l->parameters = QStringLiteral("https://plan.example");
    return l;
}

class TopBarGallery : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(1400, 1300);
        bar = new TopBarAttendeeView(TopBarStyle::standard(), &window);
        bar->setGeometry(0, 0, 1400, TopBarStyle::standard().height);
        window.show();
        bar->initialize();
        TrovInitDataFDTO init;
        init.liveIndicationEnabled = init.whatsNewPopupEnabled = init.announcementsEnabled = true;
        init.agendaEnabled = init.searchEnabled = true;
        init.briefcaseConfiguration = std::make_shared<BriefcaseConfigurationFDTO>();
        init.briefcaseConfiguration->briefcaseEnabled = true;
        init.supportedLocales = {std::make_shared<flashproxy::LocaleInfoFDTO>(),
                                 std::make_shared<flashproxy::LocaleInfoFDTO>()};
        init.topBarLinks = {link("URL", "Floor Plan"), link("SUPPORT"), link("LOGOUT")};
        auto terms = std::make_shared<TrovBrandingAndTOUConfigFDTO>();
        terms->ppTitle = QStringLiteral("Privacy Policy");
        terms->touTitle = QStringLiteral("Terms of Use");
        bar->setButtons(topBarContent(init, TopBarContext{.branding = terms}).buttons);
        bar->preLoader()->hide();
        bar->briefcaseButton()->setCount(7);
        QCoreApplication::processEvents();
    }
    void shot(QWidget* widget, const QString& name)
    {
        QCoreApplication::processEvents();
        clock.runPending();
        const QImage picture = widget->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(QDir(test::galleryDirectory()).filePath(name + QStringLiteral(".png"))));
    }
    static void press(QWidget* target, QEvent::Type type)
    {
        const QPointF at(4, 4);
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    vx::test::ScopedVirtualClock clock;
    QWidget window;
    TopBarAttendeeView* bar = nullptr;
};

TEST_F(TopBarGallery, TheBarWithEveryButton)
{
    shot(bar, QStringLiteral("topbar-normal"));
    const QStringList texts = test::shownTexts(bar);
    for (const char* label : {"What's New", "Announcements", "Agenda", "Briefcase", "Search", "Support", "7"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(label))) << label << " in " << qPrintable(texts.join(u'|'));
    EXPECT_FALSE(bar->nowLiveButton()->isVisibleTo(bar)) << "nothing is live";
}

// The briefcase's badge sits beside its label, not over it: with a count
// shown, the icon and the label draw as they do without one, the button
// grows by the badge and the bar moves the next button along.
TEST_F(TopBarGallery, TheBriefcaseBadgeLeavesIconAndLabelClear)
{
    BriefcaseTopBarButton* briefcase = bar->briefcaseButton();
    const auto settle = [this] {
        QCoreApplication::processEvents();
        clock.runPending();
    };
    briefcase->setCount(0);
    settle();
    const QImage bare = briefcase->grab().toImage();
    // Icon and label lie within the button's padding, before its separator.
    const int content = bare.width() - TopBarStyle::standard().separatorWidth - TopBarStyle::standard().buttonPadding;
    for (const int count : {1, 7, 250}) {
        SCOPED_TRACE(count);
        briefcase->setCount(count);
        settle();
        ASSERT_TRUE(briefcase->messagesCounter()->isVisibleTo(briefcase));
        const QImage counted = briefcase->grab().toImage();
        EXPECT_EQ(counted.copy(0, 0, content, bare.height()), bare.copy(0, 0, content, bare.height()))
            << "the badge covers the icon or the label";
        const QRect badge = briefcase->messagesCounter()->geometry();
        EXPECT_TRUE(briefcase->rect().contains(badge));
        EXPECT_GE(badge.left(), content);
        const QWidget* row = briefcase->parentWidget();
        for (QObject* child : row->children()) {
            auto* next = qobject_cast<QWidget*>(child);
            if (next && next != briefcase && next->isVisible() && next->x() > briefcase->x()) {
                EXPECT_GE(next->x(), briefcase->geometry().right() + 1) << qPrintable(next->objectName());
            }
        }
    }
    shot(bar, QStringLiteral("topbar-briefcase-badge"));
}

// Over the collapsed box the highlight fades in, and out again when the
// pointer leaves; the press that opens the box takes it away at once.
TEST_F(TopBarGallery, SearchHighlightFadesWithThePointer)
{
    SearchTopBarButton* search = bar->searchButton();
    const int fade = TopBarStyle::standard().highlightFadeMs;
    const QPointF at(4, 4);
    QEnterEvent enter(at, at, search->mapToGlobal(at));
    QApplication::sendEvent(search, &enter);
    clock.advance(fade / 2);
    EXPECT_GT(search->highlightOpacity(), 0.0);
    EXPECT_LT(search->highlightOpacity(), 1.0);
    clock.advance(fade);
    EXPECT_DOUBLE_EQ(search->highlightOpacity(), 1.0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(search, &leave);
    clock.advance(fade + 20);
    EXPECT_DOUBLE_EQ(search->highlightOpacity(), 0.0);

    QApplication::sendEvent(search, &enter);
    clock.advance(fade / 2);
    press(search, QEvent::MouseButtonPress);
    EXPECT_DOUBLE_EQ(search->highlightOpacity(), 0.0);
    clock.advance(fade);
    EXPECT_DOUBLE_EQ(search->highlightOpacity(), 0.0) << "no fade goes on over the open box";
    press(search, QEvent::MouseButtonRelease);
}

// A press opens the box; the hideable row is masked away until it folds.
// Over the transition the box widens while the mask narrows, and the field
// shows only when the box is wide; folding hides the field at once, and the
// mask and the box come back over the transition.
TEST_F(TopBarGallery, ExpandedSearch)
{
    SearchTopBarButton* search = bar->searchButton();
    const int transition = TopBarStyle::standard().transitionMs;
    const int collapsed = search->width();
    const int expanded = TopBarStyle::standard().searchExpandedWidth;
    const int row = bar->hideableButtons()->width();
    ASSERT_GT(row, 0);
    EXPECT_EQ(bar->maskWidth(), row);
    press(search, QEvent::MouseButtonPress);
    press(search, QEvent::MouseButtonRelease);
    search->searchInput()->setText(QStringLiteral("keynote"));
    EXPECT_TRUE(search->selected());
    EXPECT_EQ(bar->barState(), TopBarAttendeeView::SEARCH_STATE);
    clock.advance(transition / 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(search->isResizing());
    EXPECT_GT(search->width(), collapsed);
    EXPECT_LT(search->width(), expanded);
    EXPECT_FALSE(search->searchInput()->isVisibleTo(bar)) << "the field waits for the full width";
    EXPECT_FALSE(search->caption()->isVisibleTo(bar));
    EXPECT_GT(bar->maskWidth(), 0);
    EXPECT_LT(bar->maskWidth(), row);
    clock.advance(transition);
    QCoreApplication::processEvents();
    EXPECT_FALSE(search->isResizing());
    EXPECT_EQ(bar->maskWidth(), 0);
    EXPECT_FALSE(bar->hideableButtons()->isVisibleTo(bar));
    EXPECT_EQ(search->width(), expanded);
    EXPECT_TRUE(search->searchInput()->isVisibleTo(bar));
    shot(bar, QStringLiteral("topbar-search-expanded"));

    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(search->searchInput(), &escape);
    EXPECT_FALSE(search->selected());
    EXPECT_FALSE(search->searchInput()->isVisibleTo(bar)) << "the field goes at once";
    EXPECT_EQ(search->searchString(), QStringLiteral("keynote")) << "folding keeps the text";
    EXPECT_TRUE(bar->hideableButtons()->isVisibleTo(bar));
    clock.advance(transition / 2);
    QCoreApplication::processEvents();
    EXPECT_GT(search->width(), collapsed);
    EXPECT_LT(search->width(), expanded);
    EXPECT_FALSE(search->caption()->isVisibleTo(bar));
    EXPECT_GT(bar->maskWidth(), 0);
    EXPECT_LT(bar->maskWidth(), row);
    clock.advance(transition);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->maskWidth(), row);
    EXPECT_EQ(search->width(), collapsed);
    EXPECT_TRUE(search->caption()->isVisibleTo(bar));
}

// Opening the search fades Now Live out with the mask, folding it fades it
// back in. A button hidden while the box was open misses the fade in and
// must not come back invisible; a hidden one gets no fade at all.
TEST_F(TopBarGallery, NowLiveFadesWithTheSearch)
{
    SearchTopBarButton* search = bar->searchButton();
    TopBarAttendeeButton* nowLive = bar->nowLiveButton();
    ASSERT_TRUE(nowLive);
    const int transition = TopBarStyle::standard().transitionMs;
    const auto opacity = [nowLive] {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(nowLive->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    };
    const auto open = [&] {
        press(search, QEvent::MouseButtonPress);
        press(search, QEvent::MouseButtonRelease);
        ASSERT_EQ(bar->barState(), TopBarAttendeeView::SEARCH_STATE);
    };
    const auto fold = [&] {
        QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(search->searchInput(), &escape);
        ASSERT_EQ(bar->barState(), TopBarAttendeeView::NORMAL_STATE);
    };

    open();
    clock.advance(transition + 20);
    EXPECT_FALSE(nowLive->graphicsEffect()) << "a hidden button gets no fade";
    fold();
    clock.advance(transition + 20);

    nowLive->show();
    open();
    clock.advance(transition / 2);
    EXPECT_GT(opacity(), 0.0);
    EXPECT_LT(opacity(), 1.0);
    clock.advance(transition);
    EXPECT_DOUBLE_EQ(opacity(), 0.0);
    fold();
    clock.advance(transition / 2);
    EXPECT_GT(opacity(), 0.0);
    EXPECT_LT(opacity(), 1.0);
    clock.advance(transition);
    EXPECT_DOUBLE_EQ(opacity(), 1.0);

    open();
    clock.advance(transition + 20);
    ASSERT_DOUBLE_EQ(opacity(), 0.0);
    nowLive->hide();
    fold();
    clock.advance(transition + 20);
    nowLive->show();
    EXPECT_DOUBLE_EQ(opacity(), 1.0) << "shown again after the search, the button is opaque";
}

// The kind list is the client's drop-down: with people search it opens on a
// tap and a choice changes the kind; with content alone it is disabled and
// shows no open arrow. Folding the box closes a list left open.
TEST(SearchKindList, OffersTheKindsTheVenueAllows)
{
    vx::test::ScopedVirtualClock clock;
    for (const bool visitors : {false, true}) {
        SCOPED_TRACE(visitors ? "content and visitors" : "content only");
        QWidget window;
        window.resize(800, 400);
        auto* search = new SearchTopBarButton(TopBarStyle::standard(), &window);
        search->setIsVisitorsSearchEnabled(visitors);
        search->setExpandedWidth(TopBarStyle::standard().searchExpandedWidth);
        search->initialize();
        search->setGeometry(0, 0, 300, TopBarStyle::standard().height);
        window.show();
        DropDownListAttendee* kinds = search->searchSelection();
        ASSERT_TRUE(kinds);
        EXPECT_EQ(kinds->items().size(), visitors ? 2 : 1);
        EXPECT_EQ(kinds->selectedIndex(), SearchTopBarButton::CONTENT);
        EXPECT_EQ(kinds->isEnabled(), visitors);
        EXPECT_EQ(TopBarStyle::kindList(visitors).arrow > 0, visitors);
        EXPECT_GE(kinds->minimumWidth(), platform::ui::scaled(90));

        QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), search->mapToGlobal(QPointF(4, 4)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(search, &press);
        clock.advance(TopBarStyle::standard().transitionMs + 20);
        QCoreApplication::processEvents();
        ASSERT_TRUE(kinds->isVisibleTo(&window));
        if (!visitors)
            continue;
        QTest::mouseClick(kinds, Qt::LeftButton);
        ASSERT_TRUE(kinds->isOpen());
        search->stageClickHandler(kinds->list()->mapToGlobal(QPoint(2, 2)));
        EXPECT_TRUE(search->selected()) << "a click in the open list keeps the box open";
        platform::ui::ListEvent choice(QString::fromLatin1(platform::ui::List::ITEM_CLICK),
                                       SearchTopBarButton::VISITORS);
        kinds->list()->dispatchEvent(choice);
        clock.advance(20);
        EXPECT_EQ(kinds->selectedIndex(), SearchTopBarButton::VISITORS);
        kinds->open();
        ASSERT_TRUE(kinds->isOpen());
        search->collapse();
        EXPECT_FALSE(kinds->isOpen()) << "the folded box leaves no list open";
    }
}

// The menu opens under the control; a press on the control closes it and the
// click that ends that press does not open it again; separators on the
// second and the last row only.
TEST_F(TopBarGallery, SettingsMenu)
{
    SettingsButtonList* settings = bar->settingsButton();
    settings->openButton1()->click();
    ASSERT_TRUE(settings->isOpen());
    const auto rows = settings->rows();
    ASSERT_EQ(rows.size(), settings->entries().size());
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->separatorVisible(), i == 1 || i == rows.size() - 1) << i;
    shot(&window, QStringLiteral("topbar-settings-menu"));
    press(settings->openButton1(), QEvent::MouseButtonPress);
    EXPECT_FALSE(settings->isOpen());
    settings->openButton1()->click();
    EXPECT_FALSE(settings->isOpen()) << "the click ending the closing press is ignored";
    settings->openButton1()->click();
    EXPECT_TRUE(settings->isOpen());
    // A press outside closes it without a choice.
    press(&window, QEvent::MouseButtonPress);
    EXPECT_FALSE(settings->isOpen());
    EXPECT_EQ(settings->selectedIndex(), -1);
}

} // namespace
} // namespace vx::attendee::topbar
