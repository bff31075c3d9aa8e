/*
 * Acts on cue points as they arrive, by updating the webcast model and sending notifications to
 * the rest of the application. They come in as events from a source or, for slides-only webcasts,
 * as timeline marks that are converted and put through the same handler. That handler filters out
 * cue points that must not run, and a table keyed by cue point name then picks the action. Where
 * an action changes the model and also notifies, the model is changed first, so receivers can read
 * the new state from it. Group cue points run their members through the same table in order.
 */
#include "attendee/webcast/infra/model/WebcastCuePointsProxy.h"

#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/model/OSMFCuePointEvent.h"
#include "attendee/webcast/infra/model/TimelineToCuePoints.h"
#include "attendee/webcast/infra/model/WebcastPeers.h"
#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/amf/Convert.h"
#include "platform/amf/Record.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Event.h"
#include "player/Events/TimeChangeEvent.h"
#include "proxy/flashproxy/features/broadcast/pub/BroadcastRecords.h"
#include "proxy/flashproxy/features/slideshow/pub/SlideshowRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QHash>

#include <cmath>
#include <functional>

namespace vx::attendee::webcast {

using flashproxy::TimelineTypeConstants;
using platform::amf::Value;
using Names = KestrovaWebcastNotificationNames;

namespace {

Value parameter(const Value& parameters, const QString& key)
{
    return player::infoMember(parameters, key);
}

// Live streams may carry numbers as texts.
double number(const Value& v)
{
    // The text "12" gives 12; a text that is no number gives not-a-number rather than 0, so a
    // missing value is not taken for a real id.
    if (v.isNumber()) return v.toDouble();
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok ? d : qQNaN();
}

QString text(const Value& v)
{
    if (v.isNumber()) {
        // Sixteen significant digits keep long ids whole: 1234567 stays "1234567", where the
        // default of six would give "1.23457e+06". Not-a-number and infinity become the empty
        // text.
        const double d = v.toDouble();
        return std::isfinite(d) ? QString::number(d, 'g', 16) : QString();
    }
    return v.toString();
}

// false, 0, not-a-number and the empty text count as false; so does absence.
bool countsAsTrue(const Value& v)
{
    // Any non-empty text counts as true, including "false" and "undefined"; handleCuePointEvent
    // therefore tests for "undefined" separately.
    switch (v.kind()) {
    case Value::Kind::Null:
    case Value::Kind::Undefined:
        return false;
    case Value::Kind::Bool:
        return v.toBool();
    case Value::Kind::Int:
    case Value::Kind::Double: {
        const double d = v.toDouble();
        return d != 0 && !std::isnan(d);
    }
    case Value::Kind::String:
        return !v.stringRef().isEmpty();
    default:
        return true;
    }
}

// A text is split at ";"; a list stays; anything else is none.
Value pointList(const Value& v)
{
    if (v.kind() == Value::Kind::String) {
        auto list = std::make_shared<platform::amf::Array>();
        // The parts stay texts: "1;2" becomes a list of "1" and "2", and empty parts are kept.
        for (const auto& part : v.stringRef().split(QLatin1Char(';'))) list->dense.append(Value(part));
        return Value(list);
    }
    if (v.kind() == Value::Kind::Array) return v;
    return Value::null();
}

} // namespace

WebcastCuePointsProxy::WebcastCuePointsProxy() : BaseProxy(infra::InfraModelProxiesNames::WEBCAST_CUE_POINTS_PROXY) {}

WebcastCuePointsProxy::~WebcastCuePointsProxy() = default;

// The listener is added here and not in the constructor because it needs a weak pointer, which
// exists only once a shared pointer owns the proxy. Without a source the proxy still works through
// handleCuePointNotification.
std::shared_ptr<WebcastCuePointsProxy> WebcastCuePointsProxy::create(platform::ui::EventDispatcher* source)
{
    std::shared_ptr<WebcastCuePointsProxy> proxy(new WebcastCuePointsProxy);
    if (source) {
        // A weak capture keeps the source's listener from holding the proxy alive; if the proxy is
        // gone, lock gives null and the event is passed over.
        std::weak_ptr<WebcastCuePointsProxy> weak = proxy;
        source->addEventListener(OSMFCuePointEvent::OSMF_CUE_POINT_EVENT, std::weak_ptr<void>(proxy),
                                 [weak](platform::ui::Event& event) {
                                     auto self = weak.lock();
                                     auto* cue = dynamic_cast<OSMFCuePointEvent*>(&event);
                                     if (self && cue) self->handleCuePointEvent(*cue);
                                 });
    }
    return proxy;
}

// The model is looked up by name at each use and can be null, so callers check it.
std::shared_ptr<KestrovaWebcastProxyInterface> WebcastCuePointsProxy::model() const
{
    return facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(infra::InfraModelProxiesNames::WEBCAST_PROXY);
}

// Serves slides-only webcasts; in other webcasts the mark is ignored here. The converted cue point
// carries isInjected, so it also passes the filter for recordings.
void WebcastCuePointsProxy::handleCuePointNotification(const std::shared_ptr<flashproxy::FlashDTO>& mark)
{
    const auto webcast = model();
    if (!webcast || !webcast->slidesOnlyWebcast()) return;
    const auto cuePoint = TimelineToCuePoints::convertSingle(mark);
    if (cuePoint.empty) return;
    OSMFCuePointEvent event(OSMFCuePointEvent::OSMF_CUE_POINT_EVENT, cuePoint);
    handleCuePointEvent(event);
}

void WebcastCuePointsProxy::handleCuePointEvent(OSMFCuePointEvent& event, bool)
{
    // Done before the checks, so a cue point that is ignored below does not reach later listeners
    // either.
    event.stopImmediatePropagation();
    const auto& cuePoint = event.cuePoint;
    if (cuePoint.empty || cuePoint.parameters.isNull()) return;
    const auto injected = parameter(cuePoint.parameters, QStringLiteral("isInjected"));
    const auto webcast = model();
    // While an archive state is set, the timeline marks drive playback, and cue points embedded in
    // the stream would repeat or contradict them. In a live webcast there is no archive state, and
    // a cue point without the flag goes through.
    if (webcast && webcast->archiveState() && !countsAsTrue(injected)) {
        logger().debug(QStringLiteral("recorded stream's own cue point ignored: %1").arg(cuePoint.name));
        return;
    }
    // This applies to live webcasts too: the flag may be absent, but the literal text "undefined"
    // rejects the cue point.
    if (injected.kind() == Value::Kind::String && injected.stringRef() == QLatin1String("undefined")) {
        logger().debug(QStringLiteral("cue point ignored: %1").arg(cuePoint.name));
        return;
    }
    processCuePointObject(cuePoint);
}

// Also called for the members of a group, which skip the checks in handleCuePointEvent because the
// group has already passed them. The table is built once and its functions capture nothing; they
// receive the proxy as an argument, so all instances can share it.
void WebcastCuePointsProxy::processCuePointObject(const player::CuePoint& cuePoint)
{
    using T = TimelineTypeConstants;
    using Self = WebcastCuePointsProxy;
    using Handler = std::function<void(Self&, const player::CuePoint&)>;
    // What each cue point object does, by its name; an object of another name does nothing.
    static const QHash<QString, Handler> handlers{
        {T::ArrayTimelineMark,
         [](Self& self, const player::CuePoint& c) {
             // Members run in list order, which keeps a burst of presenter actions in sequence.
             // Null entries come back empty and are skipped, and a value that is not a list does
             // nothing.
             const auto list = parameter(c.parameters, QStringLiteral("cuePointList"));
             if (const auto* items = platform::amf::listItems(list))
                 for (const auto& item : *items) {
                     const auto entry = TimelineToCuePoints::fromInfo(item);
                     if (!entry.empty) self.processCuePointObject(entry);
                 }
         }},
        {T::ImageTimelineMark,
         [](Self& self, const player::CuePoint& c) {
             self.sendNotification(Names::SET_AUDIO_IMAGE, number(parameter(c.parameters, QStringLiteral("imageId"))));
         }},
        {T::AppDemoTimelineMark,
         [](Self& self, const player::CuePoint&) { self.sendNotification(Names::CHANGE_DESKTOP_SHARE_ALERT_VISIBILITY, true); }},
        {T::PlayMediaFileTimelineMark,
         [](Self& self, const player::CuePoint& c) {
             const auto webcast = self.model();
             if (!webcast) return;
             const auto& p = c.parameters;
             // Full screen and subtitles are dealt with while the model still holds the old media
             // type; the new one is stored afterwards.
             if (webcast->isDesktopShare()) self.sendNotification(Names::FULLSCREEN, false);
             if (webcast->isSubtitlesOn()) self.sendNotification(Names::HIDE_SUBS);
             webcast->setMediaType(text(parameter(p, QStringLiteral("mediaType"))));
             const auto url = text(parameter(p, QStringLiteral("desktopShareUrl")));
             // An absent address, or the text "null", leaves the model's present address alone.
             // Marks converted from a timeline carry no desktopShareUrl, so they take this path.
             if (!url.isEmpty() && url != QLatin1String("null")) webcast->setDesktopSharingViewerUrl(url);
             // Sent last, without a payload, so receivers have to find the new type and address in
             // the model.
             self.sendNotification(Names::UPDATE_MEDIA_TYPE);
         }},
        {T::PollTimelineMark,
         [](Self& self, const player::CuePoint& c) { self.sendNotification(Names::HANDLE_POLL_CUE_POINT, c); }},
        {T::SlideTimelineMark, [](Self& self, const player::CuePoint& c) { self.processSlideCuePoint(c.parameters); }},
        {T::PushURLTimelineMark,
         [](Self& self, const player::CuePoint& c) {
             // Full screen is left before the web link is announced.
             self.sendNotification(Names::FULLSCREEN, false);
             self.sendNotification(Names::HANDLE_WEBLINK_CUE_POINT, c);
         }},
        {T::SubtitlesTimelineMark,
         [](Self& self, const player::CuePoint& c) { self.sendNotification(Names::HANDLE_SUBTITLES_CUE_POINT, c.parameters); }},
        {T::SwitchScreenTimelineMark,
         [](Self& self, const player::CuePoint& c) {
             const auto webcast = self.model();
             if (!webcast) return;
             // The model turns the server's spelling into its local form, for example
             // SLIDES_IN_CENTER into SlidesInCenter. The notification after it carries no value,
             // so the order matters.
             webcast->setSwitchState(text(parameter(c.parameters, QStringLiteral("switchType"))));
             self.sendNotification(Names::SET_SWITCH_STATE);
         }},
        {T::WebcastElapsedTime,
         [](Self& self, const player::CuePoint& c) {
             // The elapsed time may arrive as a number or a text; an unreadable one reaches the
             // model as not-a-number.
             if (const auto webcast = self.model())
                 webcast->setCurrentStreamTime(number(parameter(c.parameters, QStringLiteral("webcastElapsedTime"))));
         }},
        {T::ServerNowTime,
         [](Self& self, const player::CuePoint& c) {
             // The hook is optional: with no facade or no registered provider, the server time is
             // dropped.
             const auto f = self.facade();
             if (const auto* hook =
                     f ? f->retrieveProviderAs<WebcastPeerHooks::Hook>(WebcastPeerHooks::SET_DESKTOP_SHARE_SYNC) : nullptr)
                 (*hook)(text(parameter(c.parameters, QStringLiteral("serverNowTime"))));
         }},
        {T::FinishWebcast, [](Self& self, const player::CuePoint&) { self.sendNotification(Names::FINISH_WEBCAST); }},
        {T::WhiteBoardTimelineMark,
         [](Self& self, const player::CuePoint& c) { self.processWhiteBoardCuePoint(c.parameters); }},
        {T::LuckyDrawTimelineMark,
         [](Self& self, const player::CuePoint& c) {
             // The ids and names travel in the payload itself, so this action needs no model.
             const auto& p = c.parameters;
             self.sendNotification(WebcastPeerNames::UPDATE_LUCKY_DRAW_PRESENTATION,
                                   LuckyDrawPresentationPayload{number(parameter(p, QStringLiteral("luckyDrawId"))),
                                                                text(parameter(p, QStringLiteral("luckyDrawType"))),
                                                                text(parameter(p, QStringLiteral("chapterName")))});
         }},
    };
    logger().debug(QStringLiteral("cue point: %1").arg(cuePoint.name));
    const auto handler = handlers.constFind(cuePoint.name);
    if (handler != handlers.constEnd()) (*handler)(*this, cuePoint);
}

// Records the slide as current in the model and then asks for it to be loaded. Without a model the
// load request is still sent.
void WebcastCuePointsProxy::processSlideCuePoint(const Value& p)
{
    SlideLoadRequest request;
    request.deckID = text(parameter(p, QStringLiteral("slideshowId")));
    request.slideID = text(parameter(p, QStringLiteral("slideIndex")));
    request.step = number(parameter(p, QStringLiteral("stepNumber")));
    if (const auto webcast = model()) {
        auto current = std::make_shared<flashproxy::broadcast::CurrentSlideFDTO>();
        current->currentSlide = std::make_shared<flashproxy::slideshow::SlideFDTO>();
        current->currentSlide->id = std::make_shared<flashproxy::slideshow::SlideshowIdFDTO>();
        // The deck id and index go through text, and Qt reads an unreadable text as 0. A slide
        // mark without an id thus passes from not-a-number to the empty text and ends here as deck
        // 0.
        current->currentSlide->id->id = request.deckID.toDouble();
        current->currentSlide->slideIndex = request.slideID.toDouble();
        current->currentStep = request.step;
        // Stored before LOAD_SLIDE is sent, so a receiver that asks the model sees the slide it is
        // about to load.
        webcast->setCurrentSlide(current);
    }
    sendNotification(WebcastPeerNames::LOAD_SLIDE, std::make_shared<SlideLoadRequest>(request));
}

void WebcastCuePointsProxy::processWhiteBoardCuePoint(const Value& p)
{
    const auto drawing = parameter(p, QStringLiteral("whiteBoardDTO"));
    if (drawing.isNull()) return;
    std::shared_ptr<flashproxy::broadcast::WhiteBoardFDTO> board;
    // A typed drawing is passed on as the same object, without a copy; receivers share it with the
    // cue point.
    if (auto record = std::dynamic_pointer_cast<flashproxy::broadcast::WhiteBoardFDTO>(drawing.record())) {
        board = record;
    } else if (auto object = drawing.object()) {
        // An untyped object is copied field by field into a new record, matching each key to its
        // position in the record's field names.
        board = std::make_shared<flashproxy::broadcast::WhiteBoardFDTO>();
        const auto& fields = board->amfFieldNames();
        for (const auto& [key, value] : object->members) {
            const auto index = fields.indexOf(key);
            // One unknown key drops the whole drawing, including the fields already copied, and
            // nothing is sent.
            if (index < 0) {
                logger().debug(QStringLiteral("whiteboard drawing with an unknown field %1 dropped").arg(key));
                return;
            }
            // These two fields may come as a text separated by semicolons or as a list, and the
            // record gets a list in both cases. Any other kind of value becomes null.
            if (key == QLatin1String("points") || key == QLatin1String("commands"))
                board->amfSet(index, pointList(value));
            else
                board->amfSet(index, value);
        }
    } else {
        // A value that is neither a record nor an object, such as a number, is no drawing.
        return;
    }
    sendNotification(WebcastPeerNames::WHITE_BOARD_CUE_POINT, board);
}

} // namespace vx::attendee::webcast
