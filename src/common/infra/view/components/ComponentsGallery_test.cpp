/*
 * Builds the shared components with fixed content, saves a picture of each page to the gallery
 * directory and checks what the widgets show. The fixture sets effects to zero duration and holds
 * a virtual clock; each test lays out its widgets and passes the page and the clock to render,
 * which lets events, picture loading and clock work finish before it grabs the page. Checks on
 * texts and skin widths come after render, when the layout has settled.
 */
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/components/BaseRichText.h"
#include "common/infra/view/components/ProgressBar.h"
#include "common/infra/view/components/ProgressBarSkin.h"
#include "common/infra/view/components/StatusAlertsStrip.h"
#include "common/infra/view/components/TreeList.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "common/infra/view/components/VisualTimer.h"
#include "common/infra/view/components/search/SearchComponent.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "platform/runtime/VirtualClock.h"
#include "platform/ui/ImageLoader.h"
#include "testsupport/Gallery.h"
#include "testsupport/GalleryContent.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Scale.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vx::infra;
using vx::platform::runtime::VirtualClock;
using vx::test::shownTexts;

namespace {

// Renders the view and checks that a sane picture came out.
void render(QWidget& view, const QString& name, VirtualClock& clock)
{
    // A failed ASSERT leaves this function but not the calling test, so the checks after a render
    // call still run.
    view.show();
    // Layout requests of the shown widgets are posted events.
    QCoreApplication::processEvents();
    // Pictures are read off the GUI thread.
    ASSERT_TRUE(vx::test::spinUntil([] { return !vx::platform::ui::ImageLoader::shared().loading(); }, &clock));
    // The order counts: work run from the clock may start effects, so these are finished after it,
    // and the grab comes last to catch the end state.
    clock.runPending();
    vx::platform::ui::Effect::finishAll();
    const QImage image = view.grab().toImage();
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    EXPECT_GE(image.width(), 50) << name.toStdString();
    EXPECT_GE(image.height(), 20) << name.toStdString();
    EXPECT_LE(image.width(), 4000) << name.toStdString();
    const QString path = QDir(vx::test::galleryDirectory()).filePath(name + QStringLiteral(".png"));
    // QImage::save creates no directories and returns false when it cannot write, so a missing
    // gallery directory is reported here with the path.
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

// Rows indented by depth, with the open mark of nodes that have children.
class TreeRowRenderer : public vx::platform::ui::ItemRenderer {
public:
    explicit TreeRowRenderer(FlatTreeArrayList* list) : _list(list) {}
    void paint(QPainter& p, const vx::platform::ui::ItemState& state, const QModelIndex& index) const override
    {
        const TreeNodePtr node = _list->nodeAt(index.row());
        p.fillRect(state.rect, state.selected ? QColor(0xD6E6F2) : QColor(Qt::white));
        // Top-level rows have depth 1, so they are indented too. A row of depth 3 has its mark at
        // 3 * 14 = 42 and its text 16 further on, at 58, before scaling. The gap is kept for
        // leaves as well, so siblings line up.
        const int indent = _list->getItemDepth(node) * vx::platform::ui::scaled(14);
        QRect text = state.rect.adjusted(indent + vx::platform::ui::scaled(16), 0, 0, 0);
        if (!node->children().isEmpty()) {
            p.setPen(QColor(0x555555));
            p.drawText(state.rect.adjusted(indent, 0, 0, 0), Qt::AlignVCenter,
                       _list->isItemOpen(node) ? QStringLiteral("\u25BE") : QStringLiteral("\u25B8"));
        }
        p.setFont(vx::platform::ui::scaledFont(13));
        p.setPen(QColor(0x222222));
        p.drawText(text, Qt::AlignVCenter, node->property("name").toString());
    }
    int heightForWidth(const QModelIndex&, int) const override { return vx::platform::ui::scaled(22); }

private:
    // Not owned: the list must outlive the renderer and be the one the view shows, since paint
    // looks nodes up by row number.
    FlatTreeArrayList* _list;
};

// FlatTreeArrayList keeps open states and depths by id, so each node of a tree needs its own; the
// name is what TreeRowRenderer draws.
TreeNodePtr node(int id, const QString& name, QList<TreeNodePtr> children = {})
{
    return std::make_shared<PlainTreeNode>(QVariantHash{{"id", id}, {"name", name}}, std::move(children));
}

// The zero duration is a static setting, so TearDown puts it back for tests outside this fixture.
// GoogleTest makes a new fixture object for each test, so each has its own clock.
class Gallery : public ::testing::Test {
protected:
    void SetUp() override { vx::platform::ui::Effect::setZeroDuration(true); }
    void TearDown() override { vx::platform::ui::Effect::setZeroDuration(false); }

    vx::test::ScopedVirtualClock clock;
};

} // namespace

TEST_F(Gallery, TreeList)
{
    auto venue = node(1, "Venue", {node(2, "Main hall", {node(3, "Auditorium"), node(4, "Lounge")}),
                                   node(5, "Exhibition hall", {node(6, "Booth 12", {node(7, "Resources")}), node(8, "Booth 14")})});
    // Declared before the view and so destroyed after it; the view and the renderer are both given
    // a plain pointer to it.
    FlatTreeArrayList list(venue);
    // The list starts with one row, Venue. The three calls add two, two and one rows, giving
    // Venue, Main hall, Exhibition hall, Booth 12, Resources, Booth 14. Main hall stays closed, so
    // the picture has both kinds of mark.
    list.openItem(venue);
    list.openItem(venue->children()[1]);
    list.openItem(venue->children()[1]->children()[0]);
    TreeList view;
    view.setItemRenderer(std::make_shared<TreeRowRenderer>(&list));
    view.setDataProvider(&list);
    view.setSelectedItem(venue->children()[1]->children()[0]);
    view.resize(500, 400);
    render(view, "components_tree_list", clock);
}

TEST_F(Gallery, SearchWidgets)
{
    vx::platform::ui::Component page;
    page.resize(1000, 380);
    page.setAutoFillBackground(true);
    auto* title = new SearchTitle(&page);
    title->setLabel("Find people");
    title->initialize();
    title->setGeometry(0, 0, 1000, title->heightForWidth(1000));
    title->setSearchText("ann");
    auto* content = new SearchComponent(&page);
    content->setCurrentState(SearchComponent::CONTENT_RESULTS_STATE);
    content->setSortOptions({{"Relevance", "REL"}, {"Date", "DATE"}});
    content->changeHasMoreResultsLabelVisibility(true);
    content->setGeometry(20, 200, 960, content->heightForWidth(960));
    render(page, "components_search_widgets", clock);
    // The title with its search text, the advanced link, the sort group of
    // the results state and the more-results hint; the map link stays hidden.
    EXPECT_EQ(shownTexts(&page), QStringList({"Find people", "Advanced search", "ann", "Sort by:",
                                              "There are more results. Please refine your search."}));
}

TEST_F(Gallery, StatusStrip)
{
    vx::platform::ui::Component page;
    page.resize(900, 150);
    auto* paused = new StatusAlertsStrip(&page);
    paused->setIsPaused(true);
    paused->setGeometry(0, 10, 900, paused->sizeHint().height());
    auto* sharing = new StatusAlertsStrip(&page);
    sharing->setIsDesktopSharing(true);
    sharing->setGeometry(0, 90, 900, sharing->sizeHint().height());
    render(page, "components_status_strip", clock);
    EXPECT_EQ(shownTexts(paused), QStringList({"The webcast is paused."}));
    EXPECT_EQ(shownTexts(sharing), QStringList({"Desktop sharing is in progress.", "Tap here to view it."}));
    // isVisibleTo asks about the icon relative to its strip, so the answer does not depend on the
    // page itself being on screen.
    EXPECT_TRUE(sharing->desktopShareIcon()->isVisibleTo(sharing));
    EXPECT_FALSE(paused->desktopShareIcon()->isVisibleTo(paused));
}

TEST_F(Gallery, ProgressBar)
{
    vx::platform::ui::Component page;
    page.resize(600, 120);
    auto* standard = new ProgressBar(&page);
    standard->setGeometry(20, 20, 560, 30);
    standard->setProgress(40, 100);
    standard->setMaxLimited(70);
    auto* alternative = new ProgressBar(&page);
    alternative->setSkinClass(vx::platform::ui::SkinClass::of<ProgressBarAlternativeSkin>());
    alternative->setGeometry(20, 70, 560, 30);
    alternative->setProgress(3, 4);
    render(page, "components_progress_bar", clock);
    // 40 of 100 with 70 allowed, and 3 of 4, over the whole track.
    const auto share = [](ProgressBar* bar, auto part) {
        // A skin of another class gives -1, which fails the comparisons below instead of
        // dereferencing null. The tolerance of 0.01 absorbs rounding to whole pixels: on a track
        // of 560 pixels it is 5.6 pixels.
        auto* skin = qobject_cast<ProgressBarSkin*>(bar->skin());
        return skin ? double((skin->*part)()->width()) / (skin->track()->width()) : -1.0;
    };
    EXPECT_NEAR(share(standard, &ProgressBarSkin::bar), 0.4, 0.01);
    EXPECT_NEAR(share(standard, &ProgressBarSkin::limitedBar), 0.7, 0.01);
    EXPECT_NEAR(share(alternative, &ProgressBarSkin::bar), 0.75, 0.01);
}

TEST_F(Gallery, Countdown)
{
    VisualTimer timer;
    timer.resize(160, 160);
    timer.initialize();
    timer.setTotalTime(8);
    // Comes after setTotalTime, so that the countdown is running when the 3000 ms pass. The
    // tolerance below is 0.01 of eight seconds, 80 ms, so the waiting inside render must not move
    // the clock further than that.
    clock.advance(3000);
    render(timer, "components_countdown", clock);
    // Three of eight seconds gone: five left, the arc at three eighths.
    EXPECT_EQ(shownTexts(&timer), QStringList({"5"}));
    EXPECT_NEAR(timer.value(), 3.0 / 8, 0.01);
}

TEST_F(Gallery, RichText)
{
    vx::platform::ui::Component page;
    page.resize(700, 420);
    page.setAutoFillBackground(true);
    auto* html = new BaseHTMLText(&page);
    html->setText("<p style=\"text-align:center;\"><font size=\"20\" color=\"#1A6FB5\"><b>Welcome to the keynote</b></font></p>"
                  "<p>Our speaker talks about <i>networks</i> and <u>events</u>. "
                  "<a href=\"https://example.com/agenda\">See the agenda</a>.</p><ul><li>Hall A</li><li>Hall B</li></ul>");
    html->setGeometry(20, 20, 660, 220);
    auto* limited = new BaseHTMLText(&page);
    limited->setMaxDisplayedLines(2);
    limited->setText("First line<br>Second line<br>Third line");
    limited->setGeometry(20, 250, 660, 70);
    auto* rich = new BaseRichText(&page);
    // The space between the two spans belongs to neither, yet the expected text needs it to keep
    // "title" and "with" apart.
    rich->setText("<TextFlow fontSize=\"22\"><p><span fontWeight=\"bold\">Popup title</span> "
                  "<span color=\"#6891A6\">with a coloured run</span></p></TextFlow>");
    rich->setGeometry(20, 330, 660, 60);
    render(page, "components_rich_text", clock);
    // Markup is shown formatted; the limited text stops after two lines.
    EXPECT_EQ(shownTexts(&page),
              QStringList({"Welcome to the keynote\nOur speaker talks about networks and events. See the agenda.\nHall A\nHall B",
                           "First line\nSecond line...", "Popup title with a coloured run"}));
}

TEST_F(Gallery, PictureBox)
{
    // Removed with its contents at the end of the test, so the file is still there while render
    // waits for the loader.
    QTemporaryDir dir;
    QImage image(60, 40, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 60, 40);
    gradient.setColorAt(0, QColor(0x6891A6));
    gradient.setColorAt(1, QColor(0xF0A030));
    p.fillRect(image.rect(), gradient);
    p.end();
    const QString path = dir.filePath("portrait.png");
    image.save(path);
    vx::platform::ui::ImageLoader::ownFile(path);

    vx::platform::ui::Component page;
    page.resize(440, 220);
    page.setAutoFillBackground(true);
    auto* stretched = new UserImageSmartLoader(&page);
    // A 60 by 40 picture in a square box makes the difference between the two stretch settings
    // visible.
    stretched->setGeometry(10, 10, 200, 200);
    stretched->initialize();
    stretched->setSource(path);
    auto* fitted = new UserImageSmartLoader(&page);
    fitted->setGeometry(230, 10, 200, 200);
    fitted->setStretch(false);
    fitted->initialize();
    fitted->setSource(path);
    render(page, "components_picture_box", clock);
}
