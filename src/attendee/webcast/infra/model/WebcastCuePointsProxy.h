#pragma once

#include "attendee/webcast/infra/model/interfaces/WebcastCuePointsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "player/TimelineMetadata.h"

namespace vx::platform::ui {
class EventDispatcher;
}

namespace vx::attendee::webcast {

class KestrovaWebcastProxyInterface;

// The cue-point dispatcher: admits each cue point and applies it to the
// webcast model and the webcast's screens and panels.
class WebcastCuePointsProxy : public infra::BaseProxy, public WebcastCuePointsProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.infra.model.WebcastCuePointsProxy")
public:
    // Listens to the source's cue-point events without keeping itself alive.
    static std::shared_ptr<WebcastCuePointsProxy> create(platform::ui::EventDispatcher* source);
    ~WebcastCuePointsProxy() override;

    void handleCuePointNotification(const std::shared_ptr<flashproxy::FlashDTO>& mark) override;
    void handleCuePointEvent(OSMFCuePointEvent& event, bool unused = false) override;

    void processCuePointObject(const player::CuePoint& cuePoint);

private:
    WebcastCuePointsProxy();
    std::shared_ptr<KestrovaWebcastProxyInterface> model() const;
    void processSlideCuePoint(const platform::amf::Value& parameters);
    void processWhiteBoardCuePoint(const platform::amf::Value& parameters);
};

} // namespace vx::attendee::webcast
