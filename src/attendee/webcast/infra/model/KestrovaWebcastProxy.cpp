/*
 * Spreads the lecture record of a webcast over the fields that its getters return: live and
 * archive state, layout, current slide, media type, image addresses and chapters. setLectureInit
 * drives this, handing the live part to setLiveState before the archive part goes to
 * setArchiveState, so live values claim several shared fields first. setArchiveState ends by
 * building the chapter list from copies of the timeline marks. The timestamp lookups read the
 * uncopied marks instead, so they work in untrimmed archive time, while the chapters of a trimmed
 * webcast count from its start. Several setters also send notifications.
 */
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"

#include "attendee/webcast/infra/data/WebcastInterfaces.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"
#include "attendee/webcast/infra/data/WebcastTemplateConstants.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/features/forum/pub/ForumRecords.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/media/pub/MediaRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::webcast {

using namespace flashproxy::broadcast;
using flashproxy::FlashDTO;
using flashproxy::TimelineTypeConstants;

namespace {

// Template ids whose live video takes the centre until the webcast starts.
bool forcesVideoInCenter(double templateId)
{
    // The id arrives as a double; whole numbers this small are exact in it, so plain equality is
    // reliable.
    return templateId == 27 || templateId == 28 || templateId == 29 || templateId == 32;
}

// Tries each known mark type in turn, because the timestamp is read from the concrete records. An
// unlisted type or a null mark gives NaN, for which both < and > are false.
double markTime(const std::shared_ptr<FlashDTO>& mark)
{
    if (auto m = std::dynamic_pointer_cast<SlideTimelineMarkFDTO>(mark)) return m->timestamp;
    if (auto m = std::dynamic_pointer_cast<PlayMediaFileTimelineMarkFDTO>(mark)) return m->timestamp;
    if (auto m = std::dynamic_pointer_cast<SwitchScreenTimelineMarkFDTO>(mark)) return m->timestamp;
    if (auto m = std::dynamic_pointer_cast<PushURLTimelineMarkFDTO>(mark)) return m->timestamp;
    if (auto m = std::dynamic_pointer_cast<SubtitlesTimelineMarkFDTO>(mark)) return m->timestamp;
    if (auto m = std::dynamic_pointer_cast<PollTimelineMarkFDTO>(mark)) return m->timestamp;
    if (auto m = std::dynamic_pointer_cast<AppDemoTimelineMarkFDTO>(mark)) return m->timestamp;
    if (auto m = std::dynamic_pointer_cast<ImageTimelineMarkFDTO>(mark)) return m->timestamp;
    if (auto m = std::dynamic_pointer_cast<WhiteBoardTimelineMarkFDTO>(mark)) return m->timestamp;
    if (auto m = std::dynamic_pointer_cast<BookmarkTimelineMarkFDTO>(mark)) return m->timestamp;
    if (auto m = std::dynamic_pointer_cast<LuckyDrawTimelineMarkFDTO>(mark)) return m->timestamp;
    return qQNaN();
}

// Copying before the time is changed keeps the archive's own mark intact; the timestamp lookups
// still need its original time.
template <typename T>
std::shared_ptr<FlashDTO> copyAt(const std::shared_ptr<T>& mark, std::optional<double> time)
{
    auto copy = std::make_shared<T>(*mark);
    if (time) copy->timestamp = *time;
    return copy;
}

// A copy of the mark (its nested records shared), at another time when given.
std::shared_ptr<FlashDTO> copyMark(const std::shared_ptr<FlashDTO>& mark, std::optional<double> time = {})
{
    if (auto m = std::dynamic_pointer_cast<SlideTimelineMarkFDTO>(mark)) return copyAt(m, time);
    if (auto m = std::dynamic_pointer_cast<PlayMediaFileTimelineMarkFDTO>(mark)) return copyAt(m, time);
    if (auto m = std::dynamic_pointer_cast<SwitchScreenTimelineMarkFDTO>(mark)) return copyAt(m, time);
    if (auto m = std::dynamic_pointer_cast<PushURLTimelineMarkFDTO>(mark)) return copyAt(m, time);
    if (auto m = std::dynamic_pointer_cast<SubtitlesTimelineMarkFDTO>(mark)) return copyAt(m, time);
    if (auto m = std::dynamic_pointer_cast<PollTimelineMarkFDTO>(mark)) return copyAt(m, time);
    if (auto m = std::dynamic_pointer_cast<AppDemoTimelineMarkFDTO>(mark)) return copyAt(m, time);
    if (auto m = std::dynamic_pointer_cast<ImageTimelineMarkFDTO>(mark)) return copyAt(m, time);
    if (auto m = std::dynamic_pointer_cast<WhiteBoardTimelineMarkFDTO>(mark)) return copyAt(m, time);
    if (auto m = std::dynamic_pointer_cast<BookmarkTimelineMarkFDTO>(mark)) return copyAt(m, time);
    if (auto m = std::dynamic_pointer_cast<LuckyDrawTimelineMarkFDTO>(mark)) return copyAt(m, time);
    // A mark of an unlisted type is handed back as the same object with its time unchanged;
    // addCuePoint makes no chapter from such a mark.
    return mark;
}

// A mark without an id gives NaN, which is unequal even to itself. Two such slides with the same
// index therefore never count as a repeat in addCuePoint.
double deckId(const std::shared_ptr<SlideTimelineMarkFDTO>& mark)
{
    return mark->id ? mark->id->id : qQNaN();
}

} // namespace

KestrovaWebcastProxy::KestrovaWebcastProxy() : BaseProxy(infra::InfraModelProxiesNames::WEBCAST_PROXY) {}

KestrovaWebcastProxy::~KestrovaWebcastProxy() = default;

// Null only clears the stored lecture and leaves the other fields alone. Otherwise the parts that
// are present replace the old values, and most missing or empty parts leave what was there before.
// The live and archive states are passed on even when null.
void KestrovaWebcastProxy::setLectureInit(std::shared_ptr<flashproxy::lecture::LectureInitFDTO> value)
{
    // Must be stored before setLiveState runs, since that method reads the template and the
    // webcast status from it.
    _lectureInit = std::move(value);
    if (!_lectureInit) return;
    const auto& lecture = *_lectureInit;
    _webcastRuntimeState = lecture.runtimeState;
    // Live goes before archive: setArchiveState fills the current slide, media type and lucky draw
    // only where they are still unset, and setLiveState clears the podcast address that the
    // archive may then supply.
    setLiveState(_webcastRuntimeState ? _webcastRuntimeState->liveState : nullptr);
    setArchiveState(_webcastRuntimeState ? _webcastRuntimeState->archiveState : nullptr);

    const auto design = lecture.locationDetails ? lecture.locationDetails->locationDesign : nullptr;
    if (design) _sponsors = design->sponsors;
    if (lecture.webcastSummary) _speakers = lecture.webcastSummary->speakers;
    if (lecture.forum) _forumPKString = lecture.forum->forumPk;
    if (!lecture.slideshows.isEmpty()) _slideshow = lecture.slideshows;
    if (lecture.webcastSummary) _webcastSummary = lecture.webcastSummary;
    if (lecture.schedule) _schedule = lecture.schedule;
    if (!lecture.qnaState.isEmpty()) _qnaState = lecture.qnaState;
    if (_webcastRuntimeState && _webcastRuntimeState->metaData) _metaData = _webcastRuntimeState->metaData;

    if (lecture.playerDesign && lecture.playerDesign->backgroundImage
        && !lecture.playerDesign->backgroundImage->backgroundUrl.isEmpty())
        _backgroundImageURL = addStaticUrl(lecture.playerDesign->backgroundImage->backgroundUrl);
    if (lecture.webcastSummary) {
        if (!lecture.webcastSummary->preImage.isEmpty()) _preImageURL = addStaticUrl(lecture.webcastSummary->preImage);
        if (!lecture.webcastSummary->postImage.isEmpty()) _postImageURL = addStaticUrl(lecture.webcastSummary->postImage);
    }
    if (design && design->promoImage && !design->promoImage->imageUrl.isEmpty()) {
        _promoAdURL = addStaticUrl(design->promoImage->imageUrl);
        if (design->promoImage->imageLink) _promoAdLink = design->promoImage->imageLink;
    }
}

void KestrovaWebcastProxy::setLiveState(std::shared_ptr<flashproxy::event::LiveStateFDTO> value)
{
    // Null resets the layout, slide, media type, sharing address and lucky draw, so the next live
    // or archive state can fill them again. A non-null state keeps most values that are already
    // set, so repeated updates don't undo later changes.
    _liveState = std::move(value);
    if (!_liveState) {
        _currentSlide = nullptr;
        _switchState.clear();
        _mediaType.clear();
        _desktopSharingViewerUrl.clear();
        _luckyDrawState = nullptr;
        return;
    }
    // This local pointer keeps the record alive to the end of the method, even if a notification
    // sent below leads to another live state being stored.
    const auto live = _liveState;
    _podcastURL.clear();
    _isP2P = live->p2pstate != nullptr;
    logger().debug(QStringLiteral("isP2P: %1").arg(_isP2P));
    setSlidesOnlyWebcast(live->webcastMediaType == QLatin1String("SLIDES_ONLY"));
    if (_switchState.isEmpty()) setSwitchState(live->switchScreenType);
    // A slide whose id is missing or 0 is not taken, which leaves the field open for a later live
    // state or for the archive's first slide.
    if (!_currentSlide && live->currentSlide && live->currentSlide->currentSlide
        && live->currentSlide->currentSlide->id && live->currentSlide->currentSlide->id->id != 0)
        _currentSlide = live->currentSlide;
    // Runs only while no media type is known, so the forced layout below is decided once and a
    // later layout change is not overridden by each update.
    if (_mediaType.isEmpty()) {
        _mediaType = live->mediaType;
        const auto lecture = _lectureInit;
        // Overrides the layout set a few lines above. With template 28, VIDEO and a status other
        // than STARTED, a server value of SLIDES_IN_CENTER still ends as video in the centre; once
        // STARTED, the server value stands. A missing runtime state counts as not started.
        if (_mediaType == QLatin1String("VIDEO") && lecture && lecture->webcastTemplate
            && forcesVideoInCenter(lecture->webcastTemplate->templateId)
            && !(lecture->runtimeState && lecture->runtimeState->webcastStatus == QLatin1String("STARTED"))) {
            setSwitchState(QStringLiteral("VIDEO_IN_CENTER"));
            logger().debug(QStringLiteral("video in centre until the webcast starts"));
        }
    }
    if (!_luckyDrawState && live->luckyDrawState) takeLuckyDrawState(live->luckyDrawState);
    // The address can arrive as the literal text "null", which is treated like an empty one.
    if (_desktopSharingViewerUrl.isEmpty() && !live->desktopShareUrl.isEmpty()
        && live->desktopShareUrl != QLatin1String("null"))
        _desktopSharingViewerUrl = live->desktopShareUrl;
    // Both the facade and the hook are optional here. When the hook is present it runs for each
    // non-null live state, even if the address is empty or unchanged.
    if (const auto f = facade())
        if (const auto* hook = f->retrieveProviderAs<WebcastPeerHooks::Hook>(WebcastPeerHooks::INITIALIZE_OLV_DESKTOP_SHARE))
            (*hook)(_desktopSharingViewerUrl);
}

void KestrovaWebcastProxy::setArchiveState(std::shared_ptr<flashproxy::event::ArchiveStateFDTO> value)
{
    _archiveState = std::move(value);
    if (!_archiveState) return;
    const auto archive = _archiveState;
    // Unlike the fields below, the layout is replaced unconditionally, so an archive value wins
    // over the live one and an empty value clears it.
    setSwitchState(archive->switchScreenType);
    if (!_currentSlide && archive->firstSlide && archive->firstSlide->currentSlide) _currentSlide = archive->firstSlide;
    if (!archive->podcastUrl.isEmpty()) _podcastURL = archive->podcastUrl;
    if (_mediaType.isEmpty()) _mediaType = archive->mediaType;
    if (!_luckyDrawState && archive->luckyDrawState) takeLuckyDrawState(archive->luckyDrawState);
    // Trimmed playback needs both times above their "none" constants. If just one is set, or
    // either is NaN, the whole recording plays.
    if (!(archive->actualStartTime > TrimmingConstants::NO_START_TIME
          && archive->actualEndTime > TrimmingConstants::NO_END_TIME))
        _fullPlayback = true;
    logger().debug(QStringLiteral("fullPlayback: %1").arg(_fullPlayback));
    // Has to follow the decision on full playback, which selects between the plain and the trimmed
    // way of building chapters.
    initializeTimline();
}

// Stores the state and announces it in one step; the state must not be null, as its fields are
// read for the payload.
void KestrovaWebcastProxy::takeLuckyDrawState(const std::shared_ptr<flashproxy::lecture::LuckyDrawStateFDTO>& state)
{
    _luckyDrawState = state;
    sendNotification(WebcastPeerNames::UPDATE_LUCKY_DRAW_PRESENTATION,
                     LuckyDrawPresentationPayload{state->currentDrawID, state->luckyDrawState, {}});
}

bool KestrovaWebcastProxy::hasSlides() const
{
    // Looks at the lecture record itself, so slides given through setSlideshow don't change the
    // answer.
    return _lectureInit && !_lectureInit->slideshows.isEmpty();
}

QString KestrovaWebcastProxy::dynamicURL() const
{
    // Needs a non-null facade, but copes with missing session variables by returning an empty
    // string.
    const auto variables = infra::sessionVariables(*facade());
    return variables ? variables->kestrovaDynamicURL() : QString();
}

void KestrovaWebcastProxy::setSlidesOnlyWebcast(bool value)
{
    _slidesOnlyWebcast = value;
    // A slides-only webcast is polled at 2000 instead of 8000. The notification goes out on each
    // call, even when the value stays the same.
    sendNotification(infra::InfraControlNotificationNames::CHANGE_POLLING_INTERVAL, value ? 2000.0 : 8000.0);
}

void KestrovaWebcastProxy::setQnaOpen(bool value)
{
    _qnaOpen = value;
    sendNotification(WebcastPeerNames::UPDATE_TOGGLE_BUTTONS, _isYammer);
}

void KestrovaWebcastProxy::setSocialOpen(bool value)
{
    _socialOpen = value;
    // The flag chooses which panel is reported hidden, so it has to be right before the panel is
    // closed. Opening sends just the button update.
    if (!value) sendNotification(_isYammer ? WebcastPeerNames::YAMMER_HIDDEN : WebcastPeerNames::TWITTER_HIDDEN);
    sendNotification(WebcastPeerNames::UPDATE_TOGGLE_BUTTONS, _isYammer);
}

QString KestrovaWebcastProxy::switchStateServerToLocal(const QString& value)
{
    // Accepts both the server's text and the local constants, so feeding switchState() back in
    // changes nothing. Any other non-empty value falls through to video in the centre.
    if (value.isEmpty())
        _switchState.clear();
    else if (value == WebcastTemplateConstants::SLIDES_IN_CENTER || value == QLatin1String("SLIDES_IN_CENTER"))
        _switchState = WebcastTemplateConstants::SLIDES_IN_CENTER;
    else
        _switchState = WebcastTemplateConstants::VIDEO_IN_CENTER;
    return _switchState;
}

QList<std::shared_ptr<FlashDTO>> KestrovaWebcastProxy::timelineMarks() const
{
    if (!_archiveState || !_archiveState->timeline) return {};
    return _archiveState->timeline->timelineMarkList;
}

void KestrovaWebcastProxy::initializeTimline()
{
    if (!_archiveState || !_archiveState->timeline) return;
    const auto marks = timelineMarks();
    _timline.clear();
    // Without this reset, the first slide of a rebuild would be compared with the last slide of
    // the previous run and could be dropped as a repeat.
    _lastSlideChapter = nullptr;
    if (_fullPlayback) {
        for (const auto& mark : marks) addCuePoint(copyMark(mark));
    } else {
        const double start = _archiveState->actualStartTime;
        const double end = _archiveState->actualEndTime;
        bool firstKept = true;
        for (int i = 0; i < marks.size(); ++i) {
            const double time = markTime(marks[i]);
            // Leaving the loop at the first mark past the end relies on the marks being in
            // ascending time order. Marks exactly at the start or the end are kept.
            if (time < start) continue;
            if (time > end) break;
            const auto kept = copyMark(marks[i], time - start);
            if (firstKept) {
                firstKept = false;
                // Fills the gap before the first kept mark with the one just ahead of the trim
                // point. With start 60000 and marks at 50000 and 65000, the second moves to 5000;
                // as that exceeds 1000, the first is offered at 0. It goes in first to keep the
                // chapters in order and to let the repeat check see it.
                if (i > 0 && time - start > 1000) addCuePoint(copyMark(marks[i - 1], 0.0));
            }
            addCuePoint(kept);
        }
    }
    logger().debug(QStringLiteral("chapters: %1").arg(_timline.size()));
}

void KestrovaWebcastProxy::addCuePoint(const std::shared_ptr<FlashDTO>& mark)
{
    auto chapter = std::make_shared<TimeLineMarkDataObject>();
    QString name;
    if (auto m = std::dynamic_pointer_cast<SlideTimelineMarkFDTO>(mark)) {
        if (m->chapterName.isEmpty()) return;
        // Compares with the last slide chapter, not the last chapter of any kind. Slide 3, a poll,
        // then slide 3 of the same deck gives one slide chapter; slides 3, 4, 3 give three.
        const auto last = _lastSlideChapter ? _lastSlideChapter->originalSlideTimeLineMark : nullptr;
        if (last && last->slideIndex == m->slideIndex && deckId(last) == deckId(m)) return;
        chapter->originalSlideTimeLineMark = m;
        chapter->internalType = TimelineTypeConstants::SlideTimelineMark;
        _lastSlideChapter = chapter;
        name = m->chapterName;
        chapter->timestamp = m->timestamp;
    } else if (auto m = std::dynamic_pointer_cast<AppDemoTimelineMarkFDTO>(mark)) {
        if (m->chapterName.isEmpty()) return;
        chapter->originalAppDemoTimeLineMark = m;
        chapter->internalType = TimelineTypeConstants::AppDemoTimelineMark;
        name = m->chapterName;
        chapter->timestamp = m->timestamp;
    } else if (auto m = std::dynamic_pointer_cast<PollTimelineMarkFDTO>(mark)) {
        // The closing of a poll makes no chapter, so one poll isn't listed twice.
        if (m->chapterName.isEmpty() || m->pollType == QLatin1String("CLOSE")) return;
        chapter->originalPollTimeLineMark = m;
        chapter->internalType = TimelineTypeConstants::PollTimelineMark;
        name = m->chapterName;
        chapter->timestamp = m->timestamp;
    } else if (auto m = std::dynamic_pointer_cast<BookmarkTimelineMarkFDTO>(mark)) {
        if (m->chapterName.isEmpty()) return;
        chapter->originalBookmarkTimeLineMark = m;
        chapter->internalType = TimelineTypeConstants::BookmarkTimelineMark;
        name = m->chapterName;
        chapter->timestamp = m->timestamp;
    } else if (auto m = std::dynamic_pointer_cast<PlayMediaFileTimelineMarkFDTO>(mark)) {
        // The test is the reverse of the other kinds: only an unnamed mark of type PAUSED passes,
        // and it gets a translated caption as its name.
        if (!m->chapterName.isEmpty() || m->mediaItemType != QLatin1String("PAUSED")) return;
        chapter->originalPlayMediaFileTimelineMark = m;
        chapter->internalType = TimelineTypeConstants::PlayMediaFileTimelineMark;
        name = infra::CaptionDictionary::instance().translate(QStringLiteral("webcast.lecture.chapters.paused"),
                                                               QStringLiteral("--------------"));
        chapter->timestamp = m->timestamp;
    } else {
        return;
    }
    chapter->displayName = name;
    _timline.append(chapter);
}

template <typename T>
std::shared_ptr<T> KestrovaWebcastProxy::latestOfKind(double time) const
{
    std::shared_ptr<T> latest;
    for (const auto& mark : timelineMarks()) {
        auto typed = std::dynamic_pointer_cast<T>(mark);
        if (!typed) continue;
        // Relies on ascending times within the list. With marks of this kind at 0, 30 and 60, time
        // 45 returns the one at 30 and time 60 the one at 60; among equal times the last wins. A
        // time before the first returns null.
        if (typed->timestamp > time) break;
        latest = typed;
    }
    return latest;
}

std::shared_ptr<SlideTimelineMarkFDTO> KestrovaWebcastProxy::getLatestSlideByTimestamp(double time) const
{
    return latestOfKind<SlideTimelineMarkFDTO>(time);
}

std::shared_ptr<SwitchScreenTimelineMarkFDTO> KestrovaWebcastProxy::getLatestSwitchStateByTimestamp(double time) const
{
    return latestOfKind<SwitchScreenTimelineMarkFDTO>(time);
}

std::shared_ptr<PlayMediaFileTimelineMarkFDTO> KestrovaWebcastProxy::getLatestMediaTypeByTimestamp(double time) const
{
    return latestOfKind<PlayMediaFileTimelineMarkFDTO>(time);
}

std::shared_ptr<SubtitlesTimelineMarkFDTO> KestrovaWebcastProxy::getLatestSSubtitleByTimestamp(double time) const
{
    return latestOfKind<SubtitlesTimelineMarkFDTO>(time);
}

std::shared_ptr<ImageTimelineMarkFDTO> KestrovaWebcastProxy::getLatestAudioImageByTimestamp(double time) const
{
    return latestOfKind<ImageTimelineMarkFDTO>(time);
}

std::shared_ptr<LuckyDrawTimelineMarkFDTO> KestrovaWebcastProxy::getLatestLuckDrawByTimestamp(double time) const
{
    return latestOfKind<LuckyDrawTimelineMarkFDTO>(time);
}

QList<std::shared_ptr<WhiteBoardTimelineMarkFDTO>> KestrovaWebcastProxy::getAllWhiteBoardsFromSlideToTimestamp(
    const std::shared_ptr<SlideTimelineMarkFDTO>& slide, double time) const
{
    QList<std::shared_ptr<WhiteBoardTimelineMarkFDTO>> collected;
    const auto marks = timelineMarks();
    // The search compares pointers, not contents, so the slide must come from the archive's own
    // list, as getLatestSlideByTimestamp returns it. A chapter's slide is a copy and isn't found;
    // null or unfound slides make the scan start at the first mark.
    qsizetype from = slide ? marks.indexOf(std::static_pointer_cast<FlashDTO>(slide)) : -1;
    if (from < 0) from = 0;
    for (auto i = from; i < marks.size(); ++i) {
        if (markTime(marks[i]) > time) break;
        auto board = std::dynamic_pointer_cast<WhiteBoardTimelineMarkFDTO>(marks[i]);
        if (!board || board->type != TimelineTypeConstants::WhiteBoardTimelineMark) continue;
        // The archive state can't be null here, because timelineMarks() is empty without one and
        // the loop would not run. Times are compared untrimmed, matching the marks.
        if (!_fullPlayback && !(board->timestamp >= _archiveState->actualStartTime)) continue;
        // Drops what was gathered so far, so the result holds just the drawing still visible.
        // Actions at 10 and 30 with a CLEAR at 20 give only the one at 30 for time 40.
        if (board->whiteBoardDTO && board->whiteBoardDTO->actionType == QLatin1String("CLEAR"))
            collected.clear();
        else
            collected.append(board);
    }
    return collected;
}

} // namespace vx::attendee::webcast
