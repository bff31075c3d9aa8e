#pragma once

#include <QString>

#include <memory>

namespace vx::flashproxy::broadcast {
struct SlideTimelineMarkFDTO;
struct AppDemoTimelineMarkFDTO;
struct SwitchScreenTimelineMarkFDTO;
struct PollTimelineMarkFDTO;
struct BookmarkTimelineMarkFDTO;
struct PlayMediaFileTimelineMarkFDTO;
struct LuckyDrawTimelineMarkFDTO;
} // namespace vx::flashproxy::broadcast

namespace vx::attendee::webcast {

// One chapter of a recorded webcast. The mark field matching internalType is
// set; the others stay empty.
struct TimeLineMarkDataObject {
    std::shared_ptr<flashproxy::broadcast::SlideTimelineMarkFDTO> originalSlideTimeLineMark;
    std::shared_ptr<flashproxy::broadcast::AppDemoTimelineMarkFDTO> originalAppDemoTimeLineMark;
    std::shared_ptr<flashproxy::broadcast::SwitchScreenTimelineMarkFDTO> originalSwitchScreenTimeLineMark;
    std::shared_ptr<flashproxy::broadcast::PollTimelineMarkFDTO> originalPollTimeLineMark;
    std::shared_ptr<flashproxy::broadcast::BookmarkTimelineMarkFDTO> originalBookmarkTimeLineMark;
    std::shared_ptr<flashproxy::broadcast::PlayMediaFileTimelineMarkFDTO> originalPlayMediaFileTimelineMark;
    std::shared_ptr<flashproxy::broadcast::LuckyDrawTimelineMarkFDTO> originalLuckyDrawTimelineMark;
    QString displayName;
    // Milliseconds: the mark's recording time, or, when the recording plays
    // trimmed, its time from the trimming start.
    double timestamp = 0;
    // The mark kind's name, "SlideTimelineMark" and the like.
    QString internalType;
    // Kept by the control bar while its chapter list is open.
    bool isSelected = false;
};

using TimeLineMarkDataObjectPtr = std::shared_ptr<TimeLineMarkDataObject>;

} // namespace vx::attendee::webcast
