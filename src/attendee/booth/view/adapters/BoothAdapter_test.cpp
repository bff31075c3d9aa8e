/*
 * Exercises BoothAdapter on a real template layer with a record whose placeholders each case sets
 * by hand. The usual order is to fill the record, build the adapter on the layer, call the setters
 * and then read geometry, hidden flags or heard events. Cases that depend on deferred work create
 * a virtual clock first and move time themselves, so they do not wait in real time.
 */
#include "attendee/booth/view/adapters/BoothAdapter.h"

#include "attendee/booth/view/components/BoothComstandTypeConstants.h"
#include "attendee/booth/view/events/BoothEvent.h"
#include "attendee/infra/view/components/CommunicationPanel.h"
#include "attendee/infra/view/templates/MovieClipBase.h"
#include "attendee/infra/view/templates/TemplateLayer.h"
#include "attendee/infra/view/templates/TemplateRecords.h"
#include "attendee/booth/view/components/BoothTicker.h"
#include "common/infra/view/components/UserImageSmartLoader.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/features/booth/pub/BoothRecords.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

using namespace vx::attendee;
using namespace vx::attendee::booth;
using vx::flashproxy::booth::BoothLabelFDTO;

namespace {

// A booth template 2560 by 1100 with the placeholders a case asks for.
struct Template {
    Template()
    {
        layer.resize(2560, 1100);
        record = std::make_shared<BoothRefData>();
        // Layer and case share one record, so a field that a case sets later is seen through the
        // layer as well.
        layer.setRefData(record);
    }
    // A NaN width or height stands for a placeholder that gives a position but no size. The new
    // clip has no effect on the record until the case assigns it to one of the record's fields.
    MovieClipBase* clip(qreal x, qreal y, qreal width = qQNaN(), qreal height = qQNaN())
    {
        auto* placeholder = new MovieClipBase(layer.offstage());
        placeholder->setX(x);
        placeholder->setY(y);
        placeholder->setWidth(width);
        placeholder->setHeight(height);
        return placeholder;
    }
    TemplateLayer layer;
    std::shared_ptr<BoothRefData> record;
};

// Every entry carries the same code, so a tap on any row is expected to give BOOTH_CHAT; only the
// captions differ.
BoothAdapter::Entries entries(int count)
{
    BoothAdapter::Entries out;
    for (int i = 0; i < count; ++i)
        out << boothMenuEntry(QStringLiteral("entry %1").arg(i), BoothComstandTypeConstants::BOOTH_CHAT);
    return out;
}

BoothAdapter::Labels labels(int count)
{
    const QStringList types{"ABOUT_US", "PRODUCTS", "LITERATURE"};
    BoothAdapter::Labels out;
    for (int i = 0; i < count; ++i) {
        auto label = std::make_shared<BoothLabelFDTO>();
        // value() gives an empty type past the third label instead of failing, so cases that look
        // at types ask for three at most.
        label->labelType = types.value(i);
        label->labelText = QStringLiteral("label %1").arg(i);
        out << label;
    }
    return out;
}

} // namespace

// Where the communication panel stands in its holder: by the top or the
// bottom distance, its centre moved by the record's reference less 1024.
TEST(BoothAdapter, CommunicationPanelLayout)
{
    struct Case {
        bool alignTop;
        qreal left, top, bottom;
        int expectedTop;    // -1: from the bottom instead
        int expectedBottom; // the panel's bottom edge's distance from the holder's bottom
        int centreShift;
    };
    // The shift is commStandLeft less 1024: 650 gives -374, 1680 gives 656 and 1024 gives 0. The
    // expected bottom distance is 80 more than the record's: 24 gives 104 and 0 gives 80. The
    // distance that does not apply is NaN.
    const Case cases[] = {
        {true, 650, 196, qQNaN(), 196, -1, -374},
        {false, 1680, qQNaN(), 24, -1, 104, 656},
        {false, 1024, qQNaN(), 0, -1, 80, 0},
    };
    for (const Case& c : cases) {
        Template t;
        t.record->comStand = t.clip(10, 10);
        t.record->commStandAlignTop = c.alignTop;
        t.record->commStandLeft = c.left;
        t.record->commStandTop = c.top;
        t.record->commStandBottom = c.bottom;
        BoothAdapter adapter(&t.layer);
        adapter.setComStandButtons(entries(3), nullptr);
        const QRect panel = adapter.mobileCommunicationPanel()->geometry();
        // Below, y plus height stands for the bottom edge, because QRect::bottom() is one less
        // than that.
        const QSize holder = adapter.communicationPanelHolder()->size();
        if (c.expectedTop >= 0)
            EXPECT_EQ(panel.top(), c.expectedTop);
        else
            EXPECT_EQ(holder.height() - (panel.y() + panel.height()), c.expectedBottom);
        EXPECT_EQ(panel.x() + panel.width() / 2, holder.width() / 2 + c.centreShift);
        // The case never shows the layer, so isVisible() could not tell a shown panel from a
        // hidden one; isHidden() reads the panel's own flag.
        EXPECT_FALSE(adapter.mobileCommunicationPanel()->isHidden());
    }
}

// No entries or no stand placeholder hide the panel; entries coming later
// show it again.
TEST(BoothAdapter, HiddenPanelComesBackWithEntries)
{
    Template t;
    t.record->comStand = t.clip(10, 10);
    t.record->commStandAlignTop = true;
    t.record->commStandTop = 100;
    t.record->commStandLeft = 1024;
    BoothAdapter adapter(&t.layer);
    adapter.setComStandButtons({}, nullptr);
    EXPECT_TRUE(adapter.mobileCommunicationPanel()->isHidden());
    adapter.setComStandButtons(entries(1), nullptr);
    EXPECT_FALSE(adapter.mobileCommunicationPanel()->isHidden());
    EXPECT_FALSE(adapter.communicationPanelHolder()->isHidden());

    Template bare;
    BoothAdapter without(&bare.layer);
    without.setComStandButtons(entries(2), nullptr);
    EXPECT_TRUE(without.mobileCommunicationPanel()->isHidden());
}

// The information area: a list of the labels on template 101, one button of
// 320 by 80 elsewhere; nothing without labels or without the spot; the
// button's caption alone changes on a second call.
TEST(BoothAdapter, InformationButtonOrListMenu)
{
    struct Case {
        int templateId;
        int labels;
        bool spot;
        bool callsInOrder;
        bool button;
        int rows;
    };
    // The last row never hands over labels: with callsInOrder false only the caption is set, so
    // its label count of 2 goes unused and no button is expected.
    const Case cases[] = {
        {101, 3, true, true, false, 3}, {21, 3, true, true, true, 0},  {21, 0, true, true, false, 0},
        {21, 2, false, true, false, 0}, {21, 2, true, false, false, 0},
    };
    for (const Case& c : cases) {
        Template t;
        if (c.spot)
            t.record->informationBtn = t.clip(1980, 350);
        BoothAdapter adapter(&t.layer);
        adapter.setTemplateId(c.templateId);
        if (c.callsInOrder) {
            adapter.setInformationButtons(labels(c.labels), nullptr);
            adapter.setInformationBtn(QStringLiteral("Information"));
        } else {
            adapter.setInformationBtn(QStringLiteral("Information"));
        }
        EXPECT_EQ(bool(adapter.informationButton()), c.button) << c.templateId << " " << c.labels;
        EXPECT_EQ(adapter.informationMenu() ? int(adapter.informationMenu()->rows().size()) : 0, c.rows);
        if (adapter.informationButton()) {
            // The clip gives only the corner; the size of 320 by 80 comes from the adapter.
            EXPECT_EQ(adapter.informationButton()->geometry(), QRect(1980, 350, 320, 80));
            adapter.setInformationBtn(QStringLiteral("More"));
            EXPECT_EQ(adapter.informationButton()->label(), QStringLiteral("More"));
        }
    }
}

// A row of the list sends one event named after its label type; the button sends "OpenKiosk".
TEST(BoothAdapter, InformationTapsBecomeEvents)
{
    Template t;
    t.record->informationBtn = t.clip(100, 100);
    BoothAdapter list(&t.layer);
    list.setTemplateId(101);
    list.setInformationButtons(labels(3), nullptr);
    QStringList heard;
    // All four names are listened for, so the exact match below also shows that a row's tap does
    // not send OpenKiosk or another label's type as well.
    for (const QString type : {"ABOUT_US", "PRODUCTS", "LITERATURE", "OpenKiosk"})
        list.addEventListener(type, nullptr, [&heard](vx::platform::ui::Event& e) { heard << e.type(); });
    // Index 1 is the second label, whose type is PRODUCTS.
    list.informationMenu()->rows().at(1)->tap();
    EXPECT_EQ(heard, QStringList{"PRODUCTS"});

    Template other;
    other.record->informationBtn = other.clip(100, 100);
    BoothAdapter button(&other.layer);
    button.setTemplateId(21);
    button.setInformationButtons(labels(1), nullptr);
    button.setInformationBtn(QStringLiteral("Information"));
    button.addEventListener(QStringLiteral("OpenKiosk"), nullptr,
                            [&heard](vx::platform::ui::Event& e) { heard << e.type(); });
    button.informationButton()->click();
    // The list heard is not cleared between the two halves, so PRODUCTS from the first is still in
    // front.
    EXPECT_EQ(heard, (QStringList{"PRODUCTS", "OpenKiosk"}));
}

// A stand tap in the panel becomes BoothEvent::CLICK with the entry; with
// representatives disabled an online state still shows the notice.
TEST(BoothAdapter, PanelTapsAndRepresentatives)
{
    // Made before the adapter and destroyed after it, so the adapter's deferred work falls within
    // virtual time.
    vx::test::ScopedVirtualClock clock;
    Template t;
    t.record->comStand = t.clip(0, 0);
    t.record->commStandAlignTop = true;
    t.record->commStandTop = 10;
    t.record->commStandLeft = 1024;
    BoothAdapter adapter(&t.layer);
    QString code;
    adapter.addEventListener(BoothEvent::CLICK, nullptr, [&code](vx::platform::ui::Event& e) {
        code = static_cast<BoothEvent&>(e).eventName();
    });
    adapter.setComStandButtons(entries(2), nullptr);
    adapter.mobileCommunicationPanel()->rowTapped(1);
    EXPECT_EQ(code, BoothComstandTypeConstants::BOOTH_CHAT);

    adapter.setIsRepEnabled(false);
    adapter.setIsRepOnline(true);
    // Runs deferred panel changes before the hidden flags are read.
    clock.runPending();
    EXPECT_FALSE(adapter.mobileCommunicationPanel()->notAvailableRepPanel()->isHidden());
    EXPECT_TRUE(adapter.mobileCommunicationPanel()->repPanel()->isHidden());
    adapter.setIsRepEnabled(true);
    adapter.setIsRepOnline(true);
    clock.runPending();
    EXPECT_FALSE(adapter.mobileCommunicationPanel()->repPanel()->isHidden());
}

// The logo box lands 12 above its placeholder, at its size; the ticker on its strip.
TEST(BoothAdapter, LogoAndTickerOnTheirPlaceholders)
{
    vx::test::ScopedVirtualClock clock;
    Template t;
    t.record->logoPH = t.clip(80, 60, 240, 120);
    t.record->tickerPH = t.clip(360, 114, 1092, 64);
    t.record->tickerColor = QStringLiteral("#333333");
    BoothAdapter adapter(&t.layer);
    // The logo and the ticker live on the stack and are declared after every widget that could
    // become their parent. They are therefore destroyed first and leave that parent by themselves;
    // a parent going first would try to delete them.
    QWidget module;
    vx::infra::UserImageSmartLoader logo(&module);
    adapter.setLogo(QString(), &logo);
    // The placeholder's y of 60 less 12 gives 48; x, width and height are taken over as they are.
    EXPECT_EQ(logo.geometry(), QRect(80, 48, 240, 120));
    BoothTicker ticker(&module);
    adapter.setTicker({}, &ticker);
    EXPECT_EQ(ticker.geometry(), QRect(360, 114, 1092, 64));
}

// The forum sub-menu's hover delay: shown 250 ms after the pointer came,
// unless it left first; hidden 250 ms after it left, unless it came back.
TEST(BoothAdapter, ForumSubmenuHoverDelay)
{
    vx::test::ScopedVirtualClock clock;
    Template t;
    BoothAdapter adapter(&t.layer);
    QWidget anchor;
    adapter.setForumButtons(entries(2), &anchor);
    ASSERT_TRUE(adapter.forumSubmenu());
    // Over at 0 and out at 100: the pending showing is dropped, and nothing has appeared by 600.
    adapter.rollOverTimerHandler();
    clock.advance(100);
    adapter.rollOutTimerHandler();
    clock.advance(500);
    EXPECT_FALSE(adapter.isForumSubmenuShown());
    adapter.rollOverTimerHandler();
    // The checks at 249 and 251 ms stand on either side of the 250 ms limit, so a delay that is
    // off by a few milliseconds fails.
    clock.advance(249);
    EXPECT_FALSE(adapter.isForumSubmenuShown());
    clock.advance(2);
    EXPECT_TRUE(adapter.isForumSubmenuShown());
    // Out, and back after 100 ms: the hiding is dropped and the sub-menu is still there 600 ms
    // after the pointer left.
    adapter.rollOutTimerHandler();
    clock.advance(100);
    adapter.rollOverTimerHandler();
    clock.advance(500);
    EXPECT_TRUE(adapter.isForumSubmenuShown());
    adapter.rollOutTimerHandler();
    clock.advance(251);
    EXPECT_FALSE(adapter.isForumSubmenuShown());
}
