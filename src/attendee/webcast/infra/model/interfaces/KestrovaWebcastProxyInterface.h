#pragma once

#include "attendee/webcast/infra/model/TimeLineMarkDataObject.h"
#include "platform/amf/Value.h"

#include <QList>
#include <QString>

#include <memory>

namespace vx::flashproxy {
struct LinkFDTO;
}
namespace vx::flashproxy::lecture {
struct LectureInitFDTO;
struct LuckyDrawStateFDTO;
} // namespace vx::flashproxy::lecture
namespace vx::flashproxy::event {
struct WebcastRuntimeStateFDTO;
struct LiveStateFDTO;
struct ArchiveStateFDTO;
struct MetaDataFDTO;
struct WebcastScheduleFDTO;
struct SpeakerFDTO;
} // namespace vx::flashproxy::event
namespace vx::flashproxy::location {
struct SponsorFDTO;
}
namespace vx::flashproxy::webcastsummary {
struct WebcastSummaryFDTO;
}
namespace vx::flashproxy::slideshow {
struct SlideshowFDTO;
}
namespace vx::flashproxy::broadcast {
struct CurrentSlideFDTO;
struct SwitchScreenTimelineMarkFDTO;
struct SubtitlesTimelineMarkFDTO;
struct ImageTimelineMarkFDTO;
struct WhiteBoardTimelineMarkFDTO;
} // namespace vx::flashproxy::broadcast
namespace vx::flashproxy::course {
struct WebcastActivityFDTO;
}
namespace vx::flashproxy::files {
struct FileFDTO;
}

namespace vx::attendee::webcast {

class WebcastWrapperInterface;
struct MediaPlayerNotificationPayload;

// The state of the webcast location the attendee stands in, shared by the
// webcast's start-up, lifecycle, screen, panels and interactive features for
// one visit. Registered under InfraModelProxiesNames::WEBCAST_PROXY.
//
// Times: look-ups and currentStreamTime count milliseconds of the recording.
// A text member that is "none" reads back empty.
class KestrovaWebcastProxyInterface {
public:
    virtual ~KestrovaWebcastProxyInterface() = default;

    // --- From the server, and derived from it.

    // Setting it fans out into the runtime, live and archive states and the
    // design members below; members absent in the record keep their values.
    virtual std::shared_ptr<flashproxy::lecture::LectureInitFDTO> lectureInit() const = 0;
    virtual void setLectureInit(std::shared_ptr<flashproxy::lecture::LectureInitFDTO> value) = 0;
    virtual std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO> webcastRuntimeState() const = 0;
    virtual void setWebcastRuntimeState(std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO> value) = 0;
    // Setting a live state fills the empty presentation values from it and
    // sets slidesOnlyWebcast (so the polling interval); none clears the
    // presentation values.
    virtual std::shared_ptr<flashproxy::event::LiveStateFDTO> liveState() const = 0;
    virtual void setLiveState(std::shared_ptr<flashproxy::event::LiveStateFDTO> value) = 0;
    // Setting an archive state sets the switch state, fills the rest where
    // empty and rebuilds the chapter list.
    virtual std::shared_ptr<flashproxy::event::ArchiveStateFDTO> archiveState() const = 0;
    virtual void setArchiveState(std::shared_ptr<flashproxy::event::ArchiveStateFDTO> value) = 0;
    virtual std::shared_ptr<flashproxy::event::MetaDataFDTO> metaData() const = 0;
    virtual void setMetaData(std::shared_ptr<flashproxy::event::MetaDataFDTO> value) = 0;
    virtual std::shared_ptr<flashproxy::event::WebcastScheduleFDTO> schedule() const = 0;
    virtual void setSchedule(std::shared_ptr<flashproxy::event::WebcastScheduleFDTO> value) = 0;
    virtual std::shared_ptr<flashproxy::webcastsummary::WebcastSummaryFDTO> webcastSummary() const = 0;
    virtual void setWebcastSummary(std::shared_ptr<flashproxy::webcastsummary::WebcastSummaryFDTO> value) = 0;
    virtual QList<std::shared_ptr<flashproxy::location::SponsorFDTO>> sponsors() const = 0;
    virtual QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>> speakers() const = 0;
    virtual QString forumPKString() const = 0;
    virtual void setForumPKString(const QString& value) = 0;
    virtual QList<std::shared_ptr<flashproxy::slideshow::SlideshowFDTO>> slideshow() const = 0;
    virtual void setSlideshow(QList<std::shared_ptr<flashproxy::slideshow::SlideshowFDTO>> value) = 0;
    virtual QString qnaState() const = 0;
    virtual void setQnaState(const QString& value) = 0;
    // Design addresses, completed against the static content base.
    virtual QString backgroundImageURL() const = 0;
    virtual QString preImageURL() const = 0;
    virtual QString postImageURL() const = 0;
    virtual QString promoAdURL() const = 0;
    virtual std::shared_ptr<flashproxy::LinkFDTO> promoAdLink() const = 0;
    virtual QString podcastURL() const = 0;
    // Whether the lecture record lists slide decks.
    virtual bool hasSlides() const = 0;
    // The session's dynamic content base address.
    virtual QString dynamicURL() const = 0;

    // --- Presentation state: from the live and archive states, then cue
    // points, seeks and the lifecycle.

    // "SlidesInCenter", "videoInCenter" or empty; every value given passes
    // switchStateServerToLocal.
    virtual QString switchState() const = 0;
    virtual void setSwitchState(const QString& value) = 0;
    virtual std::shared_ptr<flashproxy::broadcast::CurrentSlideFDTO> currentSlide() const = 0;
    virtual void setCurrentSlide(std::shared_ptr<flashproxy::broadcast::CurrentSlideFDTO> value) = 0;
    virtual QString mediaType() const = 0;
    virtual void setMediaType(const QString& value) = 0;
    virtual std::shared_ptr<flashproxy::lecture::LuckyDrawStateFDTO> luckyDrawState() const = 0;
    virtual void setLuckyDrawState(std::shared_ptr<flashproxy::lecture::LuckyDrawStateFDTO> value) = 0;
    virtual QString desktopSharingViewerUrl() const = 0;
    virtual void setDesktopSharingViewerUrl(const QString& value) = 0;
    virtual bool isP2P() const = 0;
    virtual void setIsP2P(bool value) = 0;
    // Every assignment sends CHANGE_POLLING_INTERVAL: 2000 when true, 8000 when
    // false, also when the value does not change.
    virtual bool slidesOnlyWebcast() const = 0;
    virtual void setSlidesOnlyWebcast(bool value) = 0;
    virtual bool fullPlayback() const = 0;
    virtual void setFullPlayback(bool value) = 0;
    // The chapter list of a recording.
    virtual QList<TimeLineMarkDataObjectPtr> timline() const = 0;
    // An InternalWebcastStateConstants value, or empty.
    virtual QString currentInternalState() const = 0;
    virtual void setCurrentInternalState(const QString& value) = 0;
    virtual double currentStreamTime() const = 0;
    virtual void setCurrentStreamTime(double value) = 0;

    // --- Flags and slots the webcast's parts share; setters only store unless
    // said otherwise.

    // Present only when the webcast runs as a course activity.
    virtual std::shared_ptr<flashproxy::course::WebcastActivityFDTO> activity() const = 0;
    virtual void setActivity(std::shared_ptr<flashproxy::course::WebcastActivityFDTO> value) = 0;
    virtual QList<std::shared_ptr<flashproxy::files::FileFDTO>> files() const = 0;
    virtual void setFiles(QList<std::shared_ptr<flashproxy::files::FileFDTO>> value) = 0;
    // This client sets none.
    virtual std::shared_ptr<WebcastWrapperInterface> wrapper() const = 0;
    virtual void setWrapper(std::shared_ptr<WebcastWrapperInterface> value) = 0;
    virtual platform::amf::Value multicastData() const = 0;
    virtual void setMulticastData(platform::amf::Value value) = 0;
    virtual std::shared_ptr<MediaPlayerNotificationPayload> mediaPlayerPayload() const = 0;
    virtual void setMediaPlayerPayload(std::shared_ptr<MediaPlayerNotificationPayload> value) = 0;
    // Empty, or the icon of peer-to-peer or Kontiki delivery.
    virtual QString deliveryType() const = 0;
    virtual void setDeliveryType(const QString& value) = 0;
    virtual bool isKontiki() const = 0;
    virtual void setIsKontiki(bool value) = 0;
    virtual bool isStreamCreated() const = 0;
    virtual void setIsStreamCreated(bool value) = 0;
    virtual bool isBufferEmpty() const = 0;
    virtual void setIsBufferEmpty(bool value) = 0;
    virtual bool isWebcastSupported() const = 0;
    virtual void setIsWebcastSupported(bool value) = 0;
    virtual bool slideBridgeReady() const = 0;
    virtual void setSlideBridgeReady(bool value) = 0;
    virtual bool isFullscreen() const = 0;
    virtual void setIsFullscreen(bool value) = 0;
    // The in-app web view over the webcast has been hidden since it last showed.
    virtual bool isWebViewHidden() const = 0;
    virtual void setIsWebViewHidden(bool value) = 0;
    virtual bool isDesktopShare() const = 0;
    virtual void setIsDesktopShare(bool value) = 0;
    virtual bool isSubtitlesOn() const = 0;
    virtual void setIsSubtitlesOn(bool value) = 0;
    // Key of the selected subtitle track; "NONE" at first.
    virtual QString subtitles() const = 0;
    virtual void setSubtitles(const QString& value) = 0;
    // Setting sends UPDATE_TOGGLE_BUTTONS with isYammer.
    virtual bool qnaOpen() const = 0;
    virtual void setQnaOpen(bool value) = 0;
    // Setting false first sends YAMMER_HIDDEN or TWITTER_HIDDEN (by isYammer);
    // then UPDATE_TOGGLE_BUTTONS with isYammer.
    virtual bool socialOpen() const = 0;
    virtual void setSocialOpen(bool value) = 0;
    virtual bool isSocialEnabled() const = 0;
    virtual void setIsSocialEnabled(bool value) = 0;
    virtual bool isYammer() const = 0;
    virtual void setIsYammer(bool value) = 0;
    virtual bool isControlBarBusy() const = 0;
    virtual void setIsControlBarBusy(bool value) = 0;
    virtual bool phoneMenuOpen() const = 0;
    virtual void setPhoneMenuOpen(bool value) = 0;

    // --- Look-ups into the archive state's timeline, by recording time in
    // milliseconds: the latest mark of the kind at or before the time.
    virtual std::shared_ptr<flashproxy::broadcast::SlideTimelineMarkFDTO> getLatestSlideByTimestamp(double time) const = 0;
    virtual std::shared_ptr<flashproxy::broadcast::SwitchScreenTimelineMarkFDTO>
    getLatestSwitchStateByTimestamp(double time) const = 0;
    virtual std::shared_ptr<flashproxy::broadcast::PlayMediaFileTimelineMarkFDTO>
    getLatestMediaTypeByTimestamp(double time) const = 0;
    virtual std::shared_ptr<flashproxy::broadcast::SubtitlesTimelineMarkFDTO>
    getLatestSSubtitleByTimestamp(double time) const = 0;
    virtual std::shared_ptr<flashproxy::broadcast::ImageTimelineMarkFDTO>
    getLatestAudioImageByTimestamp(double time) const = 0;
    virtual std::shared_ptr<flashproxy::broadcast::LuckyDrawTimelineMarkFDTO>
    getLatestLuckDrawByTimestamp(double time) const = 0;
    // The whiteboard drawings from the slide mark (the very object; the start
    // of the timeline when none or not found) to the time; a "CLEAR" drawing
    // empties what was collected before it.
    virtual QList<std::shared_ptr<flashproxy::broadcast::WhiteBoardTimelineMarkFDTO>>
    getAllWhiteBoardsFromSlideToTimestamp(const std::shared_ptr<flashproxy::broadcast::SlideTimelineMarkFDTO>& slide,
                                          double time) const = 0;
    // Rebuilds the chapter list from the archive state's timeline.
    virtual void initializeTimline() = 0;
    // The local form of a switch state, also stored as the switch state.
    virtual QString switchStateServerToLocal(const QString& value) = 0;
};

} // namespace vx::attendee::webcast
