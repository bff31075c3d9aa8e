/*
 * Turns application notifications and pointer events on the board into calls on one current
 * drawing tool, held in _drawStrategy. Tool choices, undo, clear and white-screen switches meet in
 * handleWhiteBoardControlClicked, whether they come from a local click or from a received action.
 * A local choice changes the tool lastingly through changeDrawType, while a received drawing
 * borrows its tool and then hands the board back to the one in _lastDrawType. Tools are made on
 * first use and kept by type, so coming back to a tool finds the same object.
 */
#include "common/whiteBoard/view/mediators/WhiteBoardViewMediator.h"

#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/whiteBoard/WhiteBoardNotificationNames.h"
#include "common/whiteBoard/view/WhiteBoardView.h"
#include "common/whiteBoard/view/mediators/RestoreColorAndSizePayload.h"
#include "common/whiteBoard/view/strategies/FreeHandDrawStrategy.h"
#include "common/whiteBoard/view/strategies/MobileWriteTextStrategy.h"
#include "common/whiteBoard/view/strategies/ShapeDrawStrategies.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::common::whiteBoard {

using flashproxy::WhiteBoardTypeConstants;
using Names = WhiteBoardNotificationNames;
using platform::mvc::Notification;

namespace {

// NaN is caught first because converting it to an integer is undefined. The mask keeps the low 24
// bits, so -1 becomes 0xFFFFFF.
quint32 rgbOf(double color)
{
    return std::isnan(color) ? 0 : quint32(qint64(color)) & 0xFFFFFF;
}

} // namespace

WhiteBoardViewMediator::WhiteBoardViewMediator(infra::EntityPK pk, QWidget* view, QWidget* container, bool isPopup)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup)
{
}

WhiteBoardViewMediator::~WhiteBoardViewMediator() = default;

std::shared_ptr<WhiteBoardViewMediator> WhiteBoardViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                       bool isPopup, const std::any& data)
{
    return createUsingComponent(pk, new WhiteBoardView(container), container, isPopup, data);
}

std::shared_ptr<WhiteBoardViewMediator> WhiteBoardViewMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                     QWidget* view, QWidget* container,
                                                                                     bool isPopup, const std::any&)
{
    return registered(construct<WhiteBoardViewMediator>(pk, view, container, isPopup));
}

// Null when the view is not a WhiteBoardView, so callers test the result before using it.
WhiteBoardView* WhiteBoardViewMediator::whiteBoardView() const
{
    return qobject_cast<WhiteBoardView*>(view());
}

const platform::mvc::NotificationTable<WhiteBoardViewMediator>& WhiteBoardViewMediator::notifications()
{
    using Self = WhiteBoardViewMediator;
    // Built once and shared by all instances, which is why the handlers capture nothing and get
    // the mediator as self. listNotificationInterests and execute both read this table, so one
    // entry here subscribes to a name and handles it.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::WHITE_BOARD_CONTROL_CLICKED,
                [](Self& self, const QString& type) { self.handleWhiteBoardControlClicked(type); })
            .on(Names::COLOR_CHANGE,
                [](Self& self, double color) {
                    // Stored even when there is no tool yet: changeDrawType hands the stored
                    // colour and size to the next tool it sets without publishing.
                    self._currentColor = color;
                    if (self._drawStrategy)
                        self._drawStrategy->setLine(self._currentSize, rgbOf(self._currentColor));
                })
            .on(Names::SIZE_CHANGED,
                [](Self& self, double size) {
                    self._currentSize = size;
                    if (self._drawStrategy)
                        self._drawStrategy->setLine(self._currentSize, rgbOf(self._currentColor));
                })
            .on(Names::WHITE_BOARD_ENABLED,
                [](Self& self) {
                    // The flag is kept as well as applied, because handleWhiteBoardControlClicked
                    // sets pointer input from it again on each call.
                    self._isWhiteBoardEnabled = true;
                    if (WhiteBoardView* board = self.whiteBoardView())
                        board->setPointerInput(true);
                })
            .on(Names::WHITE_BOARD_DISABLED,
                [](Self& self) {
                    self._isWhiteBoardEnabled = false;
                    if (WhiteBoardView* board = self.whiteBoardView())
                        board->setPointerInput(false);
                })
            .on(Names::CUE_POINT, [](Self& self, const WhiteBoardAction& action) { self.handleCuePoint(action); })
            .on(Names::CLEAR_DUE_TO_SEEK, [](Self& self) {
                if (self._drawStrategy)
                    self._drawStrategy->clear();
            });
    return table;
}

QStringList WhiteBoardViewMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void WhiteBoardViewMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void WhiteBoardViewMediator::init(platform::ui::Event*)
{
    WhiteBoardView* board = whiteBoardView();
    if (!board)
        return;
    if (const auto session = infra::sessionVariables(*facade()))
        board->setSessionSuffix(session->sessionSuffix());
    // Set without publishing, so no RESTORE_COLOR_AND_SIZE goes out and the tool takes the
    // mediator's current colour and size. That path leaves _lastDrawType alone, hence the
    // assignment that follows; without it the first received drawing would have no tool to return
    // to.
    changeDrawType(WhiteBoardTypeConstants::DRAW_FREE_HAND);
    _lastDrawType = WhiteBoardTypeConstants::DRAW_FREE_HAND;
}

void WhiteBoardViewMediator::setupPrivileged()
{
    attachPointerHandlers();
}

void WhiteBoardViewMediator::setupUnprivileged()
{
    attachPointerHandlers();
}

// Returns the tool for a type, making it on the first request, or null for a type not listed here.
// The map owns the tools; callers get a plain pointer.
BaseDrawStrategy* WhiteBoardViewMediator::getStrategy(const QString& type)
{
    if (const auto found = _strategies.find(type); found != _strategies.end())
        return found->second.get();
    WhiteBoardView* board = whiteBoardView();
    std::unique_ptr<BaseDrawStrategy> made;
    using T = WhiteBoardTypeConstants;
    if (type == T::DRAW_FREE_HAND)
        made = std::make_unique<FreeHandDrawStrategy>(board);
    else if (type == T::DRAW_MARKER)
        made = std::make_unique<MarkerDrawStrategy>(board);
    else if (type == T::WRITE_TEXT)
        made = std::make_unique<MobileWriteTextStrategy>(board);
    else if (type == T::DRAW_LINE)
        made = std::make_unique<LineDrawStrategy>(board);
    else if (type == T::DRAW_ARROW)
        made = std::make_unique<ArrowDrawStrategy>(board);
    else if (type == T::DRAW_CIRCLE)
        made = std::make_unique<CircleDrawStatergy>(board);
    else if (type == T::DRAW_ELLIPSE)
        made = std::make_unique<EllipseDrawStrategy>(board);
    else if (type == T::DRAW_RECT)
        made = std::make_unique<RectDrawStrategy>(board);
    else if (type == T::DRAW_ROUND_RECT)
        made = std::make_unique<RoundRectDrawStrategy>(board);
    else
        return nullptr;
    // The map holds unique_ptrs, so the tool itself does not move when entries are added and
    // _drawStrategy stays valid.
    return _strategies.emplace(type, std::move(made)).first->second.get();
}

void WhiteBoardViewMediator::handleCuePoint(const WhiteBoardAction& action)
{
    // Must come before the call below, which reads the action's type; there a null action would
    // also mean a local click.
    if (!action) {
        logger().warn(QStringLiteral("whiteboard cue point without an action ignored"));
        return;
    }
    handleWhiteBoardControlClicked(action->actionType, action);
}

// A null action means the local user made the choice; otherwise it was received and carries its
// own id and data.
void WhiteBoardViewMediator::handleWhiteBoardControlClicked(const QString& type, const WhiteBoardAction& action)
{
    WhiteBoardView* board = whiteBoardView();
    if (!board)
        return;
    // Undoes the effect of an earlier NONE, which switches input off without touching
    // _isWhiteBoardEnabled. A disabled board stays without input whatever is chosen.
    board->setPointerInput(_isWhiteBoardEnabled);
    const bool local = !action;
    using T = WhiteBoardTypeConstants;
    if (type == T::WHITE_SCREEN_ON) {
        setWhiteScreen(true, local);
    } else if (type == T::WHITE_SCREEN_OFF) {
        setWhiteScreen(false, local);
    } else if (type == T::UNDO) {
        if (!_drawStrategy)
            return;
        // A local undo names no action, while a received one passes the id of the action it
        // concerns.
        if (local)
            _drawStrategy->undo(true);
        else
            _drawStrategy->undo(false, action->id);
    } else if (type == T::CLEAR) {
        if (!_drawStrategy)
            return;
        _drawStrategy->clear(local);
        if (local)
            logger().debug(QStringLiteral("clear sent"));
    } else if (type == T::NONE) {
        board->setPointerInput(false);
    } else if (local) {
        changeDrawType(type, true);
    } else {
        drawReceived(type, *action);
    }
}

// Relies on the caller having found the board, since the view is not tested here.
void WhiteBoardViewMediator::setWhiteScreen(bool on, bool local)
{
    WhiteScreen* screen = whiteBoardView()->whiteScreen();
    // Read before the alpha changes. A local switch-off of a screen that is already hidden skips
    // sendWhiteBoardAction, while a local switch-on calls it even if the screen is showing. The
    // notification below goes out in every case.
    const bool wasOn = screen->alpha() > 0;
    screen->setAlpha(on ? 1 : 0);
    if (local && (on || wasOn))
        sendWhiteBoardAction(on ? WhiteBoardTypeConstants::WHITE_SCREEN_ON : WhiteBoardTypeConstants::WHITE_SCREEN_OFF);
    sendNotification(on ? Names::WHITE_SCREEN_ON : Names::WHITE_SCREEN_OFF);
}

void WhiteBoardViewMediator::drawReceived(const QString& type, const WhiteBoardFDTO& action)
{
    // A type without a tool (a triangle, or one this client does not know)
    // would leave the board without a tool to draw with.
    if (!getStrategy(type)) {
        logger().warn(QStringLiteral("whiteboard action of type {0} ignored: no tool draws it"), type);
        return;
    }
    if (action.boardWidth <= 0 || action.boardHeight <= 0) {
        logger().warn(QStringLiteral("whiteboard action {0} ignored: its board is {1} by {2}"), action.id,
                      action.boardWidth, action.boardHeight);
        return;
    }
    // Not published, so _lastDrawType keeps the user's tool. With the line tool in use and a
    // circle received, _drawType goes line, circle, line. If the types match, both changeDrawType
    // calls return at once.
    changeDrawType(type);
    // Set before drawing, so the board has the action's measurements when the tool draws it.
    setSlideMeasurements(action.boardWidth, action.boardHeight);
    _drawStrategy->drawByFDTO(action);
    changeDrawType(_lastDrawType);
}

// Makes type the current tool; publish marks a choice by the user rather than a passing change.
// _drawType and _drawStrategy change together, so that one names the other.
void WhiteBoardViewMediator::changeDrawType(const QString& type, bool publish)
{
    if (type == _drawType)
        return;
    // Looked up before the current tool is stopped, so an unknown type leaves that tool in use.
    BaseDrawStrategy* next = getStrategy(type);
    if (!next) {
        logger().warn(QStringLiteral("no whiteboard tool of type {0}"), type);
        return;
    }
    if (_drawStrategy)
        _drawStrategy->stop(publish);
    _drawType = type;
    _drawStrategy = next;
    // The two paths copy in opposite directions. With a current size of 4 and a tool whose own
    // size is 2, an unpublished change sets the tool to 4, while a published one makes the current
    // size 2 and announces it.
    if (!publish) {
        next->setLine(_currentSize, rgbOf(_currentColor));
        return;
    }
    _lastDrawType = type;
    _currentColor = next->color();
    _currentSize = next->size();
    sendNotification(Names::RESTORE_COLOR_AND_SIZE,
                     std::make_shared<RestoreColorAndSizePayload>(_currentColor, _currentSize));
}

void WhiteBoardViewMediator::setSlideMeasurements(double width, double height)
{
    if (WhiteBoardView* board = whiteBoardView())
        board->setSlideMeasurements(width, height);
}

void WhiteBoardViewMediator::sendWhiteBoardAction(const QString&) {}

void WhiteBoardViewMediator::attachPointerHandlers()
{
    WhiteBoardView* board = whiteBoardView();
    if (!board)
        return;
    ShapeContainer* layer = board->shapeContainer();
    // A weak pointer, so handing it to the listeners does not keep the mediator alive.
    const std::weak_ptr<void> owner = weak_from_this();
    for (const char* type : {BoardPointerEvent::MOUSE_DOWN, BoardPointerEvent::MOUSE_UP, BoardPointerEvent::MOUSE_MOVE,
                             BoardPointerEvent::MOUSE_OUT, BoardPointerEvent::MOUSE_OVER})
        layer->addEventListener(QString::fromLatin1(type), owner, guarded([this](platform::ui::Event& e) {
                                    // The cast is unchecked: the five types listed must be raised
                                    // as BoardPointerEvent.
                                    pointer(static_cast<BoardPointerEvent&>(e));
                                }));
}

// Tracks a drag with two flags: _isMouseDownInside says the press began on the board, _isGotOut
// that the pointer left during it. Down, out, over with the button held, then up gives the tool
// down, up, down, up: two shapes.
void WhiteBoardViewMediator::pointer(const BoardPointerEvent& event)
{
    if (!_drawStrategy)
        return;
    const QString& type = event.type();
    const bool text = _drawType == WhiteBoardTypeConstants::WRITE_TEXT;
    if (type == QLatin1String(BoardPointerEvent::MOUSE_DOWN)) {
        _isMouseDownInside = true;
        _drawStrategy->mouseDownHandler(event);
    } else if (type == QLatin1String(BoardPointerEvent::MOUSE_UP)) {
        _drawStrategy->mouseUpHandler(event);
        _isMouseDownInside = false;
    } else if (type == QLatin1String(BoardPointerEvent::MOUSE_MOVE)) {
        // A press that began elsewhere and is dragged onto the board draws nothing, as
        // _isMouseDownInside is still false.
        if (event.buttonDown && !_isGotOut && _isMouseDownInside)
            _drawStrategy->mouseMoveHandler(event);
    } else if (type == QLatin1String(BoardPointerEvent::MOUSE_OUT)) {
        // The text tool is exempt, so leaving the board does not end its press.
        if (event.buttonDown && !_isGotOut && _isMouseDownInside && !text) {
            _isGotOut = true;
            // The shape ends where the pointer left.
            _drawStrategy->mouseUpHandler(event);
        }
    } else if (type == QLatin1String(BoardPointerEvent::MOUSE_OVER)) {
        if (event.buttonDown && _isGotOut && _isMouseDownInside && !text)
            _drawStrategy->mouseDownHandler(event); // a new shape where the pointer came back
        else if (!event.buttonDown && _isGotOut && _isMouseDownInside)
            _isMouseDownInside = false;
        // Cleared last because both branches above read it. If the button was released outside,
        // the second one has also ended the drag, so later moves wait for a new press.
        _isGotOut = false;
    }
}

} // namespace vx::common::whiteBoard
