#include "attendee/conferenceHall/model/WebcastStatusLine.h"

#include "common/infra/model/CaptionDictionary.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::attendee::conferenceHall {

using flashproxy::EventStatusConstants;
using flashproxy::LocationTypeConstants;

namespace {

using vx::infra::caption;

bool isBroadcast(const QString& type)
{
    return type == LocationTypeConstants::LIVE_WEBCAST || type == LocationTypeConstants::EXTERNAL_WEBCAST;
}

} // namespace

WebcastStatusLine WebcastStatusLine::of(const flashproxy::webcastsummary::WebcastHallLinkFDTO& webcast)
{
    WebcastStatusLine line;
    const QString& type = webcast.locationType;
    const QString& status = webcast.webcastStatus;
    const auto& schedule = webcast.schedule;
    const bool chat = type == LocationTypeConstants::MODERATED_CHAT;
    const auto hideDate = [&] {
        line.dateShown = false;
        line.separatorShown = false;
    };
    const auto hideStatus = [&] {
        line.statusShown = false;
        line.separatorShown = false;
    };
    const auto onDemand = [&] {
        if (webcast.displayWebcastOnDemandStatus)
            line.status = chat ? caption("attendee.conferenceHall.status.on.demand.chat.session", "On Demand Chat Session")
                               : caption("attendee.conferenceHall.status.on.demand", "On Demand Session");
        else
            hideStatus();
    };
    if (status == EventStatusConstants::NOT_STARTED || status == EventStatusConstants::READY
        || status == EventStatusConstants::STARTING_ALLOWED) {
        if (isBroadcast(type))
            line.status = caption("attendee.conferenceHall.status.scheduled.broadcast", "Upcoming Broadcast");
        else if (chat)
            line.status = caption("attendee.conferenceHall.status.scheduled.moderated.chat", "Upcoming Moderated Chat");
        else
            line.statusShown = false; // the separator stays before the date
        if (schedule && schedule->startTime)
            line.date = schedule->startTime->dateDisplayName;
        else
            hideDate();
    } else if (status == EventStatusConstants::STARTED) {
        if (isBroadcast(type))
            line.status = caption("attendee.conferenceHall.status.live.broadcast", "Live Broadcast");
        else if (chat)
            line.status = caption("attendee.conferenceHall.status.live.moderated.chat", "Live Moderated Chat");
        else
            line.statusShown = false;
        line.live = true;
        hideDate();
    } else if (status == EventStatusConstants::FINISHED) {
        const auto& published = schedule ? schedule->scheduledPublishDate : nullptr;
        if (!published) {
            hideStatus();
            hideDate();
            return line;
        }
        onDemand();
        if (webcast.displayWebcastBroadcastDate)
            line.date = caption("attendee.conferenceHall.available.on", "Available on:") + QLatin1Char(' ')
                        + published->dateDisplayName;
        else
            hideDate();
    } else if (status == EventStatusConstants::ARCHIVED) {
        onDemand();
        if (type != LocationTypeConstants::ON_DEMAND_WEBCAST && webcast.displayWebcastBroadcastDate && schedule
            && schedule->startTime)
            line.date = caption("attendee.conferenceHall.broadcast.on", "Broadcast on:") + QLatin1Char(' ')
                        + schedule->startTime->dateDisplayName;
        else
            hideDate();
    }
    return line;
}

QString WebcastStatusLine::toolTip(const flashproxy::webcastsummary::WebcastHallLinkFDTO& webcast) const
{
    const QString shownStatus = statusShown ? status : QString();
    const QString shownDate = dateShown ? date : QString();
    if (!shownStatus.isEmpty()) {
        if (!shownDate.isEmpty() && webcast.displayWebcastBroadcastDate)
            return shownStatus + QLatin1Char('\n') + shownDate;
        return shownStatus;
    }
    return webcast.locationType == LocationTypeConstants::MODERATED_CHAT
               ? caption("attendee.conferenceHall.status.moderated.chat", "Moderated Chat")
               : caption("attendee.conferenceHall.status.webcast.session", "Webcast Session");
}

} // namespace vx::attendee::conferenceHall
