/*
 * Translates timeline marks into player cue points and bundles marks that lie close together. A
 * mark's class picks the cue point's name, and its fields become named parameters, which the
 * receiver reads back by the same keys. Mark times are milliseconds and cue point times are
 * seconds, so the code converts at each crossing. Bundled cue points travel as plain records
 * inside one outer cue point and are rebuilt from them on arrival.
 */
#include "attendee/webcast/infra/model/TimelineToCuePoints.h"

#include "platform/amf/Convert.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::webcast {

using namespace flashproxy::broadcast;
using flashproxy::TimelineTypeConstants;
using platform::amf::Value;

namespace {

const QString EVENT = QStringLiteral("event");

// Collects parameters through chained set calls and then makes the cue point. The cue point shares
// the parameters object with its builder, so use a new builder for each cue point.
struct Builder {
    std::shared_ptr<platform::amf::Object> parameters = std::make_shared<platform::amf::Object>();
    Builder()
    {
        // The isInjected flag marks cue points made here. While a recording plays,
        // WebcastCuePointsProxy drops events without it, so removing it would silence the whole
        // timeline.
        parameters->dynamic = true;
        set(QStringLiteral("isInjected"), true);
    }
    Builder& set(const QString& key, const Value& value)
    {
        parameters->setMember(key, value);
        return *this;
    }
    player::CuePoint make(const QString& name, double timestamp) const
    {
        player::CuePoint c;
        c.type = EVENT;
        // Milliseconds to seconds: a mark at 65000 gives 65.
        c.time = timestamp / 1000;
        c.name = name;
        c.parameters = Value(parameters);
        return c;
    }
};

player::CuePoint emptyCuePoint()
{
    player::CuePoint c;
    c.empty = true;
    return c;
}

// The mark's time in milliseconds, or not-a-number when its class is unknown and it has no cue
// point.
double markTime(const std::shared_ptr<flashproxy::FlashDTO>& mark)
{
    const auto c = TimelineToCuePoints::convertCuePoint(mark);
    return c.empty ? qQNaN() : c.time * 1000;
}

} // namespace

player::CuePoint TimelineToCuePoints::convertCuePoint(const std::shared_ptr<flashproxy::FlashDTO>& mark)
{
    // The casts are tried in turn and the first match returns; a null mark matches none and ends
    // as the empty cue point.
    Builder b;
    // A slide mark without an id still gives a cue point, with not-a-number as its deck.
    if (auto m = std::dynamic_pointer_cast<SlideTimelineMarkFDTO>(mark))
        return b.set("slideshowId", m->id ? m->id->id : qQNaN())
            .set("slideIndex", m->slideIndex)
            .set("stepNumber", m->stepNumber)
            .make(TimelineTypeConstants::SlideTimelineMark, m->timestamp);
    if (auto m = std::dynamic_pointer_cast<PlayMediaFileTimelineMarkFDTO>(mark))
        return b.set("mediaType", m->mediaItemType).make(TimelineTypeConstants::PlayMediaFileTimelineMark, m->timestamp);
    if (auto m = std::dynamic_pointer_cast<SwitchScreenTimelineMarkFDTO>(mark))
        return b.set("switchType", m->switchScreenType).make(TimelineTypeConstants::SwitchScreenTimelineMark, m->timestamp);
    if (auto m = std::dynamic_pointer_cast<PushURLTimelineMarkFDTO>(mark))
        return b.set("webLinkId", m->webLinkId).make(TimelineTypeConstants::PushURLTimelineMark, m->timestamp);
    // The subtitle text is stored under the mark's own key, so the parameter name varies from mark
    // to mark.
    if (auto m = std::dynamic_pointer_cast<SubtitlesTimelineMarkFDTO>(mark))
        return b.set("action", m->actionType)
            .set(m->subtitleKey, m->subtitleText)
            .make(TimelineTypeConstants::SubtitlesTimelineMark, m->timestamp);
    // The timestamp parameter stays in milliseconds, unlike the cue point's own time.
    if (auto m = std::dynamic_pointer_cast<PollTimelineMarkFDTO>(mark))
        return b.set("pollId", m->pollId)
            .set("pollType", m->pollType)
            .set("timestamp", m->timestamp)
            .make(TimelineTypeConstants::PollTimelineMark, m->timestamp);
    if (auto m = std::dynamic_pointer_cast<AppDemoTimelineMarkFDTO>(mark))
        return b.make(TimelineTypeConstants::AppDemoTimelineMark, m->timestamp);
    if (auto m = std::dynamic_pointer_cast<ImageTimelineMarkFDTO>(mark))
        return b.set("imageId", m->imageId).make(TimelineTypeConstants::ImageTimelineMark, m->timestamp);
    // The drawing goes in as a nested value; processWhiteBoardCuePoint takes it out again under
    // the same key.
    if (auto m = std::dynamic_pointer_cast<WhiteBoardTimelineMarkFDTO>(mark))
        return b.set("whiteBoardDTO", platform::amf::toValue(m->whiteBoardDTO))
            .make(TimelineTypeConstants::WhiteBoardTimelineMark, m->timestamp);
    if (auto m = std::dynamic_pointer_cast<BookmarkTimelineMarkFDTO>(mark))
        return b.make(TimelineTypeConstants::BookmarkTimelineMark, m->timestamp);
    if (auto m = std::dynamic_pointer_cast<LuckyDrawTimelineMarkFDTO>(mark))
        return b.set("chapterName", m->chapterName)
            .set("luckyDrawId", m->luckyDrawId)
            .set("luckyDrawType", m->luckyDrawType)
            .set("timestamp", m->timestamp)
            .make(TimelineTypeConstants::LuckyDrawTimelineMark, m->timestamp);
    return emptyCuePoint();
}

player::CuePoint TimelineToCuePoints::convertSingle(const std::shared_ptr<flashproxy::FlashDTO>& mark)
{
    return convertCuePoint(mark);
}

QList<player::CuePoint> TimelineToCuePoints::convert(const QList<std::shared_ptr<flashproxy::FlashDTO>>& marks)
{
    QList<player::CuePoint> result;
    if (marks.isEmpty()) return result;

    // The start is the time of the group's first mark and does not move as members join.
    struct Group {
        double start;
        QList<player::CuePoint> members;
    };
    QList<Group> groups;
    groups.append(Group{markTime(marks.first()), {}});
    for (const auto& mark : marks) {
        const auto cuePoint = convertCuePoint(mark);
        const double time = cuePoint.empty ? qQNaN() : cuePoint.time * 1000;
        // Distance is measured from the group's start, not from the previous mark: with marks at
        // 0, 100 and 200 the third opens a new group, because 200 - 0 exceeds 150. For a mark of
        // an unknown class the time is not-a-number, the comparison is false, and it joins the
        // open group.
        if (time - groups.last().start > MINIMAL_TIMESTAMP_DIFFERENCE) groups.append(Group{time, {}});
        groups.last().members.append(cuePoint);
    }
    for (const auto& group : groups) {
        // A lone cue point is passed on unwrapped, even when it is empty.
        if (group.members.size() == 1) {
            result.append(group.members.first());
            continue;
        }
        auto list = std::make_shared<platform::amf::Array>();
        // An empty member becomes null to keep its place in the list; fromInfo turns it back into
        // an empty cue point.
        for (const auto& member : group.members) list->dense.append(member.empty ? Value::null() : toInfo(member));
        Builder b;
        b.set(QStringLiteral("cuePointList"), Value(list));
        result.append(b.make(TimelineTypeConstants::ArrayTimelineMark, group.start));
    }
    return result;
}

// The time is written in seconds, as the cue point holds it, and the parameters keep their
// isInjected flag.
Value TimelineToCuePoints::toInfo(const player::CuePoint& cuePoint)
{
    auto info = std::make_shared<platform::amf::Object>();
    info->dynamic = true;
    info->setMember(QStringLiteral("name"), cuePoint.name);
    info->setMember(QStringLiteral("time"), cuePoint.time);
    info->setMember(QStringLiteral("type"), cuePoint.type);
    info->setMember(QStringLiteral("parameters"), cuePoint.parameters);
    return Value(info);
}

player::CuePoint TimelineToCuePoints::fromInfo(const Value& info)
{
    // Null is the form convert gives to an empty member, so it is handled before the player's own
    // parser is asked.
    if (info.isNull()) return emptyCuePoint();
    return player::CuePoint::fromInfo(info);
}

} // namespace vx::attendee::webcast
