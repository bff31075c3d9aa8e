/*
 * Holds the state of a webcast behind one interface, mostly as plain fields with a getter and a
 * setter that only stores. The exceptions carry the logic: setLectureInit, setLiveState and
 * setArchiveState take apart server records and fill many other fields, and a few panel and mode
 * setters send notifications. Layout, current slide, media type and lucky draw are shared between
 * the live and archive paths, and a value already present can stop a later record from replacing
 * it. The chapter list is derived data that changes only when initializeTimline runs.
 */
#pragma once

#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"

namespace vx::flashproxy {
struct FlashDTO;
}

namespace vx::attendee::webcast {

// The webcast model of one visit of a webcast location. Makes no server calls;
// its side effects are the notifications its setters send.
class KestrovaWebcastProxy : public infra::BaseProxy, public KestrovaWebcastProxyInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.infra.model.KestrovaWebcastProxy")
public:
    KestrovaWebcastProxy();
    ~KestrovaWebcastProxy() override;

    std::shared_ptr<flashproxy::lecture::LectureInitFDTO> lectureInit() const override { return _lectureInit; }
    // The usual entry point. It replaces the runtime state and calls both setLiveState and
    // setArchiveState, so those need no separate call after it.
    void setLectureInit(std::shared_ptr<flashproxy::lecture::LectureInitFDTO> value) override;
    std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO> webcastRuntimeState() const override { return _webcastRuntimeState; }
    // Only stores the record. The live and archive states inside it are not unpacked, so a caller
    // that wants them applied has to pass them to their own setters.
    void setWebcastRuntimeState(std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO> value) override { _webcastRuntimeState = std::move(value); }
    std::shared_ptr<flashproxy::event::LiveStateFDTO> liveState() const override { return _liveState; }
    // Passing null is how the live-related fields are reset; a non-null value mostly fills those
    // that are still empty.
    void setLiveState(std::shared_ptr<flashproxy::event::LiveStateFDTO> value) override;
    std::shared_ptr<flashproxy::event::ArchiveStateFDTO> archiveState() const override { return _archiveState; }
    // Rebuilds the chapters when a timeline is present. Null just drops the stored archive state
    // and leaves the fields derived from it unchanged.
    void setArchiveState(std::shared_ptr<flashproxy::event::ArchiveStateFDTO> value) override;
    std::shared_ptr<flashproxy::event::MetaDataFDTO> metaData() const override { return _metaData; }
    void setMetaData(std::shared_ptr<flashproxy::event::MetaDataFDTO> value) override { _metaData = std::move(value); }
    std::shared_ptr<flashproxy::event::WebcastScheduleFDTO> schedule() const override { return _schedule; }
    void setSchedule(std::shared_ptr<flashproxy::event::WebcastScheduleFDTO> value) override { _schedule = std::move(value); }
    std::shared_ptr<flashproxy::webcastsummary::WebcastSummaryFDTO> webcastSummary() const override { return _webcastSummary; }
    void setWebcastSummary(std::shared_ptr<flashproxy::webcastsummary::WebcastSummaryFDTO> value) override { _webcastSummary = std::move(value); }
    // Has no setter: the list comes from the location design in the lecture record and stays as it
    // was when a new record has no design.
    QList<std::shared_ptr<flashproxy::location::SponsorFDTO>> sponsors() const override { return _sponsors; }
    QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>> speakers() const override { return _speakers; }
    QString forumPKString() const override { return _forumPKString; }
    void setForumPKString(const QString& value) override { _forumPKString = value; }
    QList<std::shared_ptr<flashproxy::slideshow::SlideshowFDTO>> slideshow() const override { return _slideshow; }
    void setSlideshow(QList<std::shared_ptr<flashproxy::slideshow::SlideshowFDTO>> value) override { _slideshow = std::move(value); }
    QString qnaState() const override { return _qnaState; }
    void setQnaState(const QString& value) override { _qnaState = value; }
    // This and the next three addresses are set only by setLectureInit, after passing through
    // addStaticUrl. An empty source value leaves the earlier address in place.
    QString backgroundImageURL() const override { return _backgroundImageURL; }
    QString preImageURL() const override { return _preImageURL; }
    QString postImageURL() const override { return _postImageURL; }
    QString promoAdURL() const override { return _promoAdURL; }
    std::shared_ptr<flashproxy::LinkFDTO> promoAdLink() const override { return _promoAdLink; }
    QString podcastURL() const override { return _podcastURL; }
    // Answers from the lecture record, not from slideshow(), so the two can differ after
    // setSlideshow.
    bool hasSlides() const override;
    QString dynamicURL() const override;

    QString switchState() const override { return _switchState; }
    // The value is translated before it is stored, so switchState() may return a different string
    // from the one passed in.
    void setSwitchState(const QString& value) override { switchStateServerToLocal(value); }
    std::shared_ptr<flashproxy::broadcast::CurrentSlideFDTO> currentSlide() const override { return _currentSlide; }
    // A slide set here is kept when later live or archive states arrive; setting null lets the
    // next of them supply one.
    void setCurrentSlide(std::shared_ptr<flashproxy::broadcast::CurrentSlideFDTO> value) override { _currentSlide = std::move(value); }
    QString mediaType() const override { return _mediaType; }
    // A non-empty value also keeps setLiveState from taking the server's type and from forcing the
    // video into the centre for certain templates.
    void setMediaType(const QString& value) override { _mediaType = value; }
    std::shared_ptr<flashproxy::lecture::LuckyDrawStateFDTO> luckyDrawState() const override { return _luckyDrawState; }
    // Stores silently. The lucky draw notification is sent only when the state is taken from a
    // live or archive record.
    void setLuckyDrawState(std::shared_ptr<flashproxy::lecture::LuckyDrawStateFDTO> value) override { _luckyDrawState = std::move(value); }
    QString desktopSharingViewerUrl() const override { return _desktopSharingViewerUrl; }
    // A non-empty address is not replaced by later live states, which pass the stored one on to
    // the desktop sharing hook.
    void setDesktopSharingViewerUrl(const QString& value) override { _desktopSharingViewerUrl = value; }
    bool isP2P() const override { return _isP2P; }
    void setIsP2P(bool value) override { _isP2P = value; }
    bool slidesOnlyWebcast() const override { return _slidesOnlyWebcast; }
    // Also sends the polling interval that fits the mode; setLiveState calls it for each non-null
    // state.
    void setSlidesOnlyWebcast(bool value) override;
    bool fullPlayback() const override { return _fullPlayback; }
    // Doesn't rebuild the chapters. Call initializeTimline afterwards if the list has to follow
    // the new mode.
    void setFullPlayback(bool value) override { _fullPlayback = value; }
    // In trimmed mode the timestamps count from the trimmed start: with a start of 60000, a
    // chapter at 5000 stands for the mark at 65000. Add the start back before using one with the
    // lookups below.
    QList<TimeLineMarkDataObjectPtr> timline() const override { return _timline; }
    QString currentInternalState() const override { return _currentInternalState; }
    // The string is stored without being checked against the known states.
    void setCurrentInternalState(const QString& value) override { _currentInternalState = value; }
    double currentStreamTime() const override { return _currentStreamTime; }
    void setCurrentStreamTime(double value) override { _currentStreamTime = value; }

    std::shared_ptr<flashproxy::course::WebcastActivityFDTO> activity() const override { return _activity; }
    void setActivity(std::shared_ptr<flashproxy::course::WebcastActivityFDTO> value) override { _activity = std::move(value); }
    QList<std::shared_ptr<flashproxy::files::FileFDTO>> files() const override { return _files; }
    void setFiles(QList<std::shared_ptr<flashproxy::files::FileFDTO>> value) override { _files = std::move(value); }
    std::shared_ptr<WebcastWrapperInterface> wrapper() const override { return _wrapper; }
    void setWrapper(std::shared_ptr<WebcastWrapperInterface> value) override { _wrapper = std::move(value); }
    platform::amf::Value multicastData() const override { return _multicastData; }
    void setMulticastData(platform::amf::Value value) override { _multicastData = std::move(value); }
    std::shared_ptr<MediaPlayerNotificationPayload> mediaPlayerPayload() const override { return _mediaPlayerPayload; }
    void setMediaPlayerPayload(std::shared_ptr<MediaPlayerNotificationPayload> value) override { _mediaPlayerPayload = std::move(value); }
    QString deliveryType() const override { return _deliveryType; }
    void setDeliveryType(const QString& value) override { _deliveryType = value; }
    bool isKontiki() const override { return _isKontiki; }
    void setIsKontiki(bool value) override { _isKontiki = value; }
    bool isStreamCreated() const override { return _isStreamCreated; }
    void setIsStreamCreated(bool value) override { _isStreamCreated = value; }
    bool isBufferEmpty() const override { return _isBufferEmpty; }
    void setIsBufferEmpty(bool value) override { _isBufferEmpty = value; }
    bool isWebcastSupported() const override { return _isWebcastSupported; }
    void setIsWebcastSupported(bool value) override { _isWebcastSupported = value; }
    bool slideBridgeReady() const override { return _slideBridgeReady; }
    void setSlideBridgeReady(bool value) override { _slideBridgeReady = value; }
    bool isFullscreen() const override { return _isFullscreen; }
    void setIsFullscreen(bool value) override { _isFullscreen = value; }
    bool isWebViewHidden() const override { return _isWebViewHidden; }
    void setIsWebViewHidden(bool value) override { _isWebViewHidden = value; }
    bool isDesktopShare() const override { return _isDesktopShare; }
    void setIsDesktopShare(bool value) override { _isDesktopShare = value; }
    bool isSubtitlesOn() const override { return _isSubtitlesOn; }
    void setIsSubtitlesOn(bool value) override { _isSubtitlesOn = value; }
    QString subtitles() const override { return _subtitles; }
    void setSubtitles(const QString& value) override { _subtitles = value; }
    bool qnaOpen() const override { return _qnaOpen; }
    // Announces the change with the current isYammer value as its payload, even if the flag was
    // already the same.
    void setQnaOpen(bool value) override;
    bool socialOpen() const override { return _socialOpen; }
    // Closing sends the hidden notification before the button update; which panel it names depends
    // on isYammer at that moment.
    void setSocialOpen(bool value) override;
    bool isSocialEnabled() const override { return _isSocialEnabled; }
    void setIsSocialEnabled(bool value) override { _isSocialEnabled = value; }
    bool isYammer() const override { return _isYammer; }
    // Sends nothing by itself. Set it before setQnaOpen or setSocialOpen, as both read it for
    // their notifications.
    void setIsYammer(bool value) override { _isYammer = value; }
    bool isControlBarBusy() const override { return _isControlBarBusy; }
    void setIsControlBarBusy(bool value) override { _isControlBarBusy = value; }
    bool phoneMenuOpen() const override { return _phoneMenuOpen; }
    void setPhoneMenuOpen(bool value) override { _phoneMenuOpen = value; }

    // The lookups from here on take untrimmed archive time and return the archive's own mark, not
    // a copy, so changing the result would change the timeline. They return null when there is no
    // timeline or no mark of that kind up to the given time.
    std::shared_ptr<flashproxy::broadcast::SlideTimelineMarkFDTO> getLatestSlideByTimestamp(double time) const override;
    std::shared_ptr<flashproxy::broadcast::SwitchScreenTimelineMarkFDTO> getLatestSwitchStateByTimestamp(double time) const override;
    std::shared_ptr<flashproxy::broadcast::PlayMediaFileTimelineMarkFDTO> getLatestMediaTypeByTimestamp(double time) const override;
    std::shared_ptr<flashproxy::broadcast::SubtitlesTimelineMarkFDTO> getLatestSSubtitleByTimestamp(double time) const override;
    std::shared_ptr<flashproxy::broadcast::ImageTimelineMarkFDTO> getLatestAudioImageByTimestamp(double time) const override;
    std::shared_ptr<flashproxy::broadcast::LuckyDrawTimelineMarkFDTO> getLatestLuckDrawByTimestamp(double time) const override;
    // Returns the whiteboard actions in timeline order from the slide up to and including the
    // time, restarting after each CLEAR. Later slides don't end the range; only the time does.
    QList<std::shared_ptr<flashproxy::broadcast::WhiteBoardTimelineMarkFDTO>>
    getAllWhiteBoardsFromSlideToTimestamp(const std::shared_ptr<flashproxy::broadcast::SlideTimelineMarkFDTO>& slide,
                                          double time) const override;
    // Rebuilds the chapter list from the archive state and the full playback flag, so both have to
    // be set first. It does nothing without an archive timeline.
    void initializeTimline() override;
    // Despite its form it is not a pure conversion: it stores the result as the layout as well as
    // returning it.
    QString switchStateServerToLocal(const QString& value) override;

private:
    // Gives an empty list when the archive state or its timeline is missing, which spares the
    // callers their own null checks.
    QList<std::shared_ptr<flashproxy::FlashDTO>> timelineMarks() const;
    // Defined in the source file and instantiated there, so it can be used only from that file.
    template <typename T>
    std::shared_ptr<T> latestOfKind(double time) const;
    // The chapter rule for one mark at its (possibly shifted) time.
    void addCuePoint(const std::shared_ptr<flashproxy::FlashDTO>& mark);
    // Expects a non-null state. It is reached only while no lucky draw is stored, so the
    // notification isn't repeated with each update.
    void takeLuckyDrawState(const std::shared_ptr<flashproxy::lecture::LuckyDrawStateFDTO>& state);

    std::shared_ptr<flashproxy::lecture::LectureInitFDTO> _lectureInit;
    std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO> _webcastRuntimeState;
    std::shared_ptr<flashproxy::event::LiveStateFDTO> _liveState;
    std::shared_ptr<flashproxy::event::ArchiveStateFDTO> _archiveState;
    std::shared_ptr<flashproxy::event::MetaDataFDTO> _metaData;
    std::shared_ptr<flashproxy::event::WebcastScheduleFDTO> _schedule;
    std::shared_ptr<flashproxy::webcastsummary::WebcastSummaryFDTO> _webcastSummary;
    QList<std::shared_ptr<flashproxy::location::SponsorFDTO>> _sponsors;
    QList<std::shared_ptr<flashproxy::event::SpeakerFDTO>> _speakers;
    QString _forumPKString;
    QList<std::shared_ptr<flashproxy::slideshow::SlideshowFDTO>> _slideshow;
    QString _qnaState;
    QString _backgroundImageURL;
    QString _preImageURL;
    QString _postImageURL;
    QString _promoAdURL;
    std::shared_ptr<flashproxy::LinkFDTO> _promoAdLink;
    // Cleared by each non-null live state and filled from the archive, so it stays empty if no
    // archive state follows.
    QString _podcastURL;

    // Empty means that no layout is known yet, which is the condition for setLiveState to take the
    // server's value.
    QString _switchState;
    std::shared_ptr<flashproxy::broadcast::CurrentSlideFDTO> _currentSlide;
    QString _mediaType;
    std::shared_ptr<flashproxy::lecture::LuckyDrawStateFDTO> _luckyDrawState;
    QString _desktopSharingViewerUrl;
    bool _isP2P = false;
    bool _slidesOnlyWebcast = false;
    // Chooses between untouched mark times and times cut to the actual start and end, both for
    // chapters and for whiteboards.
    bool _fullPlayback = false;
    QList<TimeLineMarkDataObjectPtr> _timline;
    // Works only as memory for the repeat check while chapters are built. It also points to an
    // entry of the list above, or is null if no slide has become a chapter.
    TimeLineMarkDataObjectPtr _lastSlideChapter;
    QString _currentInternalState;
    double _currentStreamTime = 0;

    std::shared_ptr<flashproxy::course::WebcastActivityFDTO> _activity;
    QList<std::shared_ptr<flashproxy::files::FileFDTO>> _files;
    std::shared_ptr<WebcastWrapperInterface> _wrapper;
    platform::amf::Value _multicastData;
    std::shared_ptr<MediaPlayerNotificationPayload> _mediaPlayerPayload;
    QString _deliveryType;
    bool _isKontiki = false;
    bool _isStreamCreated = false;
    bool _isBufferEmpty = false;
    // Starts as true, unlike the other flags, so a webcast counts as supported until something
    // sets it otherwise.
    bool _isWebcastSupported = true;
    bool _slideBridgeReady = false;
    bool _isFullscreen = false;
    bool _isWebViewHidden = false;
    bool _isDesktopShare = false;
    bool _isSubtitlesOn = false;
    // The text NONE, not an empty string, is the starting value, so a test for emptiness doesn't
    // detect the initial state.
    QString _subtitles = QStringLiteral("NONE");
    bool _qnaOpen = false;
    bool _socialOpen = false;
    bool _isSocialEnabled = false;
    bool _isYammer = false;
    bool _isControlBarBusy = false;
    bool _phoneMenuOpen = false;
};

} // namespace vx::attendee::webcast
