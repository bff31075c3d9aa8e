#include "attendee/conferenceHall/model/WebcastStatusLine.h"

#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <gtest/gtest.h>

namespace vx::attendee::conferenceHall {
namespace {

struct LineCase {
    const char* scenario;
    const char* type;
    const char* status;
    bool start, published, onDemandFlag, broadcastDateFlag;
    const char* text; // "" when the status is hidden
    const char* date; // "" when the date is hidden
    bool separator;
    bool live;
    const char* toolTip;
};

std::shared_ptr<flashproxy::DateFDTO> date(const char* text)
{
    auto d = std::make_shared<flashproxy::DateFDTO>();
    d->dateDisplayName = QString::fromLatin1(text);
    return d;
}

class StatusLine : public ::testing::TestWithParam<LineCase> {};

// Each status and kind says what the rows of both devices show.
TEST_P(StatusLine, FollowsStatusAndKind)
{
    const LineCase& c = GetParam();
    flashproxy::webcastsummary::WebcastHallLinkFDTO webcast;
    webcast.locationType = QString::fromLatin1(c.type);
    webcast.webcastStatus = QString::fromLatin1(c.status);
    webcast.displayWebcastOnDemandStatus = c.onDemandFlag;
    webcast.displayWebcastBroadcastDate = c.broadcastDateFlag;
    if (c.start || c.published) {
        webcast.schedule = std::make_shared<flashproxy::event::WebcastScheduleFDTO>();
        if (c.start)
            webcast.schedule->startTime = date("1 May");
        if (c.published)
            webcast.schedule->scheduledPublishDate = date("9 May");
    }
    const WebcastStatusLine line = WebcastStatusLine::of(webcast);
    EXPECT_EQ(line.statusShown ? line.status : QString(), QString::fromLatin1(c.text));
    EXPECT_EQ(line.dateShown ? line.date : QString(), QString::fromLatin1(c.date));
    EXPECT_EQ(line.separatorShown, c.separator);
    EXPECT_EQ(line.live, c.live);
    EXPECT_EQ(line.toolTip(webcast), QString::fromLatin1(c.toolTip));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusLine,
    ::testing::Values(
        LineCase{"upcoming broadcast", "LIVE_WEBCAST", "NOT_STARTED", true, false, false, true, "Upcoming Broadcast",
                 "1 May", true, false, "Upcoming Broadcast\n1 May"},
        LineCase{"upcoming chat without a start", "MODERATED_CHAT", "READY", false, false, false, false,
                 "Upcoming Moderated Chat", "", false, false, "Upcoming Moderated Chat"},
        LineCase{"upcoming other kind keeps the separator before its date", "ON_DEMAND_WEBCAST", "STARTING_ALLOWED",
                 true, false, false, false, "", "1 May", true, false, "Webcast Session"},
        LineCase{"live chat", "MODERATED_CHAT", "STARTED", true, false, false, true, "Live Moderated Chat", "", false,
                 true, "Live Moderated Chat"},
        LineCase{"finished without a publish date", "LIVE_WEBCAST", "FINISHED", true, false, true, true, "", "", false,
                 false, "Webcast Session"},
        LineCase{"finished with a publish date", "LIVE_WEBCAST", "FINISHED", true, true, true, true,
                 "On Demand Session", "Available on: 9 May", true, false, "On Demand Session\nAvailable on: 9 May"},
        LineCase{"finished, status off", "MODERATED_CHAT", "FINISHED", true, true, false, true, "",
                 "Available on: 9 May", false, false, "Moderated Chat"},
        LineCase{"archived on demand never dates", "ON_DEMAND_WEBCAST", "ARCHIVED", true, false, true, true,
                 "On Demand Session", "", false, false, "On Demand Session"},
        LineCase{"archived live broadcast", "LIVE_WEBCAST", "ARCHIVED", true, false, true, true, "On Demand Session",
                 "Broadcast on: 1 May", true, false, "On Demand Session\nBroadcast on: 1 May"}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        std::string name = info.param.scenario;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
} // namespace vx::attendee::conferenceHall
