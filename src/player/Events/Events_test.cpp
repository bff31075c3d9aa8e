#include "player/Events/TimeChangeEvent.h"
#include "player/Events/VideoEvents.h"

#include "platform/rtmp/Command.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vx::player {
namespace {

// A listener for the bare word hears nothing: the type carries the suffix.
TEST(VideoEventsTest, TypesCarryTheClassSuffix)
{
    for (const char* t : {VideoEvents::STREAM_CREATED, VideoEvents::RECONNECTING, VideoEvents::UNRECOVERABLE_ERROR,
                          VideoEvents::DURATION_CHANGED, VideoEvents::TIMELINE_METADATA_READY})
        EXPECT_TRUE(QString::fromLatin1(t).endsWith(QLatin1String("_Events.VideoEvents"))) << t;
    EXPECT_EQ(QString::fromLatin1(VideoEvents::STREAM_CREATED), QStringLiteral("streamCreated_Events.VideoEvents"));
    platform::ui::EventDispatcher d;
    int heard = 0;
    d.addEventListener(QStringLiteral("streamCreated"), nullptr, [&](platform::ui::Event&) { ++heard; });
    VideoEvents e(QString::fromLatin1(VideoEvents::STREAM_CREATED));
    d.dispatchEvent(e);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(e.clone().bubbles());
}

// timeStatus comes in seconds and is kept in milliseconds; what is no number gives NaN.
TEST(TimeChangeEventTest, ReadsTheTimeChangeRecord)
{
    using platform::rtmp::object;
    const TimeChangeObject o = TimeChangeObject::fromInfo(object({{QStringLiteral("timeStatus"), 12.5},
                                                                  {QStringLiteral("name"), QStringLiteral("live1")},
                                                                  {QStringLiteral("isEnded"), true}}));
    EXPECT_EQ(o.timeStatus, 12500);
    EXPECT_EQ(o.name, QStringLiteral("live1"));
    EXPECT_TRUE(o.isEnded);
    EXPECT_FALSE(o.isPreviewUpdate);
    EXPECT_TRUE(std::isnan(TimeChangeObject::fromInfo(object({{QStringLiteral("timeStatus"), QStringLiteral("soon")}})).timeStatus));
    const TimeChangeEvent e(o);
    EXPECT_EQ(e.type(), QStringLiteral("Events.TimeChangeEvent"));
    EXPECT_TRUE(e.bubbles());
    EXPECT_EQ(e.clone().data.timeStatus, 12500);
}

} // namespace
} // namespace vx::player
