/*
 * Brings a newly made board up to date by feeding the drawings of the starting live state, one by
 * one, through the inherited action handler. Initialisation replays at once if the webcast model
 * already holds a runtime state or the board is visible; otherwise a one-time event filter waits
 * for the board's first show and reads the model again then. Both ways end in the runtime state
 * handler, which accepts a null state and ignores it.
 */
#include "attendee/whiteboard/view/mediators/WhiteBoardAttendeeViewMediator.h"

#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QEvent>

#include <functional>

namespace vx::attendee::whiteboard {

using common::whiteBoard::WhiteBoardView;

namespace {

// Runs once, when the widget it watches first shows.
class OnFirstShow : public QObject {
public:
    // The widget owns the filter, so one whose widget never shows is destroyed along with it.
    OnFirstShow(QWidget* widget, std::function<void()> run) : QObject(widget), _run(std::move(run))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && _run) {
            // The callback is taken out and the member emptied before the call, so a further show
            // event, even one raised while it runs, does not run it again. Deletion is deferred
            // because this object's own filter method is still executing.
            const auto run = std::move(_run);
            _run = nullptr;
            deleteLater();
            run();
        }
        // The event is only observed; the widget still receives it.
        return false;
    }

private:
    std::function<void()> _run;
};

} // namespace

std::shared_ptr<WhiteBoardAttendeeViewMediator> WhiteBoardAttendeeViewMediator::create(const infra::EntityPK& pk,
                                                                                       QWidget* container,
                                                                                       bool isPopup,
                                                                                       const std::any& data)
{
    return createUsingComponent(pk, new WhiteBoardView(container), container, isPopup, data);
}

std::shared_ptr<WhiteBoardAttendeeViewMediator> WhiteBoardAttendeeViewMediator::createUsingComponent(
    const infra::EntityPK& pk, QWidget* view, QWidget* container, bool isPopup, const std::any&)
{
    return registered(construct<WhiteBoardAttendeeViewMediator>(pk, view, container, isPopup));
}

void WhiteBoardAttendeeViewMediator::init(platform::ui::Event* event)
{
    WhiteBoardViewMediator::init(event);
    if (!whiteBoardView())
        return;
    // Cue points of the time before the board existed are lost; the live
    // state brings the board up to date. A tablet's board is made with the
    // webcast's start-up, before its data has come: it shows once a template
    // places the slides, after the data, and is brought up to date then.
    WhiteBoardView* board = whiteBoardView();
    if (startingRuntimeState() || board->isVisible()) {
        handleWebcastRuntimeStateChangedMessage(nullptr, startingRuntimeState());
    } else {
        // The board can outlive the mediator, for instance when the webcast unregisters before the
        // board ever shows. The weak pointer is therefore checked before the captured this is
        // used.
        const auto alive = weak_from_this();
        new OnFirstShow(board, [this, alive] {
            if (alive.lock()) handleWebcastRuntimeStateChangedMessage(nullptr, startingRuntimeState());
        });
    }
    initDone();
}

void WhiteBoardAttendeeViewMediator::handleWebcastRuntimeStateChangedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&,
    const std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO>& state)
{
    if (!state || state->webcastStatus == flashproxy::EventStatusConstants::ARCHIVED)
        return;
    if (!state->liveState)
        return;
    for (const common::whiteBoard::WhiteBoardAction& action : state->liveState->whiteBoards) {
        // Each drawing supplies its own action type, and order matters: an undo only works after
        // the shape it removes. Null entries are skipped.
        if (action)
            handleWhiteBoardControlClicked(action->actionType, action);
    }
}

std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO> WhiteBoardAttendeeViewMediator::startingRuntimeState()
    const
{
    // Null if the model is not registered, has no lecture data yet, or that data has no runtime
    // state.
    const auto model =
        facade()->retrieveProxyAs<webcast::KestrovaWebcastProxyInterface>(infra::InfraModelProxiesNames::WEBCAST_PROXY);
    const auto lecture = model ? model->lectureInit() : nullptr;
    return lecture ? lecture->runtimeState : nullptr;
}

} // namespace vx::attendee::whiteboard
