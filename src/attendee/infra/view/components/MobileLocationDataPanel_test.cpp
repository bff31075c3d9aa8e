#include "attendee/infra/view/components/MobileLocationDataPanel.h"

#include "attendee/mainhall/view/events/LocationClickedEvent.h"
#include "platform/ui/List.h"

#include <QAbstractItemModel>
#include <gtest/gtest.h>

using namespace vx::attendee;
using vx::attendee::mainhall::LocationButtonData;
using vx::attendee::mainhall::LocationClickedEvent;

namespace {

MobileLocationDataPanel::Items links(int count)
{
    MobileLocationDataPanel::Items items;
    for (int i = 0; i < count; ++i)
        items << std::make_shared<LocationButtonData>(QStringLiteral("Link %1").arg(i), QStringLiteral("pk-%1").arg(i),
                                                      i, "LOUNGE");
    return items;
}

QStringList labels(const MobileLocationDataPanel& panel)
{
    QStringList out;
    auto* model = panel.list()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, 0).data().toString();
    return out;
}

} // namespace

// None keeps the rows, a list replaces them, an empty list empties them; a row without an item is blank.
TEST(MobileLocationDataPanel, DataProviderReplacesRows)
{
    MobileLocationDataPanel panel;
    panel.setDataProvider(links(2));
    EXPECT_EQ(labels(panel), (QStringList{"Link 0", "Link 1"}));
    panel.setDataProvider(std::nullopt);
    EXPECT_EQ(labels(panel), (QStringList{"Link 0", "Link 1"}));
    auto withHole = links(1);
    withHole << nullptr;
    panel.setDataProvider(withHole);
    EXPECT_EQ(labels(panel), (QStringList{"Link 0", ""}));
    panel.setDataProvider(MobileLocationDataPanel::Items{});
    EXPECT_TRUE(labels(panel).isEmpty());
}

// A move of the selection raises one bubbling, cancelable event with the row's link; the same row again raises nothing.
TEST(MobileLocationDataPanel, SelectionRaisesTheRowsLink)
{
    vx::platform::ui::Component hall;
    auto* panel = new MobileLocationDataPanel(&hall);
    const auto items = links(3);
    panel->setDataProvider(items);
    QList<std::shared_ptr<const LocationButtonData>> heard;
    hall.addEventListener(LocationClickedEvent::LOCATION_CLICKED, nullptr, [&](vx::platform::ui::Event& e) {
        auto& clicked = static_cast<LocationClickedEvent&>(e);
        EXPECT_TRUE(clicked.bubbles());
        EXPECT_TRUE(clicked.cancelable());
        heard << clicked.locationButtonData;
    });
    panel->list()->setSelectedIndex(1);
    panel->list()->setSelectedIndex(1);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0], items[1]);
    panel->list()->setSelectedIndex(2);
    panel->list()->setSelectedIndex(-1); // no row: nothing
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[1]->locationPK, "pk-2");
}

// The panel grows with its rows and stops at its maximum height.
TEST(MobileLocationDataPanel, StopsGrowingAtTheMaximum)
{
    const auto& st = LocationDataPanelStyle::standard();
    MobileLocationDataPanel panel;
    panel.setDataProvider(links(2));
    EXPECT_EQ(panel.sizeHint().height(), st.padding.top() + st.padding.bottom() + 2 * st.row.height());
    panel.setDataProvider(links(20));
    EXPECT_EQ(panel.sizeHint().height(), 800);
    panel.resize(600, 2000);
    EXPECT_EQ(panel.height(), 800);
}

// A copy keeps the link and both flags.
TEST(LocationClickedEvent, CopyKeepsItemAndFlags)
{
    auto item = std::make_shared<LocationButtonData>("Lounge", "pk", 4, "LOUNGE");
    for (bool flag : {false, true}) {
        const LocationClickedEvent event(item, flag, !flag);
        const auto copy = event.clone();
        EXPECT_EQ(copy->type(), LocationClickedEvent::LOCATION_CLICKED);
        EXPECT_EQ(copy->locationButtonData, item);
        EXPECT_EQ(copy->bubbles(), flag);
        EXPECT_EQ(copy->cancelable(), !flag);
    }
}
