#pragma once

#include "common/whiteBoard/view/mediators/WhiteBoardViewMediator.h"
#include "proxy/flashproxy/features/event/pub/handlers/EventServiceInterfaceListeners.h"

namespace vx::attendee::whiteboard {

// The attendee's board: the general whiteboard mediator that, at start,
// also replays the drawings of the live state the webcast started with.
// Later runtime states do not reach the board; cue points do.
class WhiteBoardAttendeeViewMediator : public common::whiteBoard::WhiteBoardViewMediator,
                                       public flashproxy::event::WebcastRuntimeStateChangedListenerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.whiteboard.view.mediators.WhiteBoardAttendeeViewMediator")
public:
    using WhiteBoardViewMediator::WhiteBoardViewMediator;

    static std::shared_ptr<WhiteBoardAttendeeViewMediator> create(const infra::EntityPK& pk,
                                                                  QWidget* container = nullptr, bool isPopup = false,
                                                                  const std::any& data = {});
    static std::shared_ptr<WhiteBoardAttendeeViewMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                                QWidget* view,
                                                                                QWidget* container = nullptr,
                                                                                bool isPopup = false,
                                                                                const std::any& data = {});

    // Draws every whiteboard action of the state's live state, in order;
    // nothing for a recording or a state without drawings.
    void handleWebcastRuntimeStateChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO>& state) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    // The runtime state of the webcast model's lecture data.
    std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO> startingRuntimeState() const;
};

} // namespace vx::attendee::whiteboard
