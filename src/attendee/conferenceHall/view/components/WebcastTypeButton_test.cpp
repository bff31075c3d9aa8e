#include "attendee/conferenceHall/view/components/WebcastTypeButton.h"

#include "attendee/conferenceHall/model/WebcastHallLinkWrapper.h"
#include "attendee/conferenceHall/view/events/WebcastHallLinkSelectedEvent.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace vx::attendee::conferenceHall;
using vx::flashproxy::webcastsummary::WebcastHallLinkFDTO;

// The badge by kind and status.
TEST(WebcastTypeButton, IconAndColourByKindAndStatus)
{
    struct Case {
        const char* kind;
        const char* status;
        QString icon;
        QColor colour;
    };
    const auto& st = WebcastTypeButtonStyle::standard();
    const Case cases[] = {
        {"MODERATED_CHAT", "NOT_STARTED", WebcastTypeButton::CHAT_ICON, st.notLive},
        {"MODERATED_CHAT", "STARTED", WebcastTypeButton::CHAT_ICON, st.live},
        {"LIVE_WEBCAST", "STARTED", WebcastTypeButton::SPEAKER_ICON, st.live},
        {"ON_DEMAND_WEBCAST", "ARCHIVED", WebcastTypeButton::SPEAKER_ICON, st.notLive},
    };
    for (const Case& c : cases) {
        WebcastTypeButton badge;
        badge.setType(c.kind, c.status);
        EXPECT_EQ(badge.buttonIcon(), c.icon) << c.kind << " " << c.status;
        EXPECT_EQ(badge.rectColor(), c.colour) << c.kind << " " << c.status;
    }
    EXPECT_EQ(st.live, QColor(0x6EBF26));
    EXPECT_EQ(st.notLive, QColor(0x006AA9));
}

// A tap on the badge reaches the row holding it.
TEST(WebcastTypeButton, TapsReachTheRow)
{
    struct Row : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } row;
    auto* badge = new WebcastTypeButton(&row);
    badge->resize(40, 40);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(badge, &press);
    EXPECT_EQ(row.presses, 1);
}

// The event keeps its webcast and bubbling flag through a copy; the item keeps the very record.
TEST(WebcastHallLinkSelectedEvent, CopiesKeepLinkAndBubbling)
{
    auto webcast = std::make_shared<WebcastHallLinkFDTO>();
    webcast->webcastPK = "WC-9";
    for (bool bubbles : {true, false}) {
        const WebcastHallLinkSelectedEvent event(WebcastHallLinkSelectedEvent::EVENT_SELECTED, webcast, bubbles);
        const auto copy = event.clone();
        EXPECT_EQ(copy->type(), "eventSelected");
        EXPECT_EQ(copy->selectedHallLink(), webcast);
        EXPECT_EQ(copy->bubbles(), bubbles);
        EXPECT_TRUE(copy->toString().contains("WC-9"));
    }
    EXPECT_TRUE(WebcastHallLinkSelectedEvent(WebcastHallLinkSelectedEvent::EVENT_SELECTED, webcast).bubbles());
    const WebcastHallLinkWrapper item(webcast, false, true);
    EXPECT_EQ(item.webcast, webcast);
    EXPECT_FALSE(item.isRatingEnabled);
    EXPECT_TRUE(item.isRatingVisible);
}
