/*
 * Holds the information window over the booth, slides or fades it in, and slides it out again.
 * Entering INFORMATION_STATE builds the window and its panel the first time but shows nothing;
 * showInformationPanelWindow() must follow to bring them on the screen. While shown, the holder is
 * masked to the window's outline, and an event filter on the window keeps that mask in step with
 * every move and resize. Closing ends by returning to NORMAL_STATE and dispatching the close
 * event.
 */
#include "attendee/information/view/components/InformationPanelWrapper.h"

#include "attendee/information/view/components/InformationPanel.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Scale.h"

#include <QEvent>
#include <QRegion>

namespace vx::attendee::information {

using platform::ui::Effect;

const InformationPanelWrapperStyle& InformationPanelWrapperStyle::standard()
{
    // The positions are scaled from design pixels; the durations are plain milliseconds.
    static const InformationPanelWrapperStyle style{.yPosition = platform::ui::scaled(110),
                                                    .mediaWallDrop = platform::ui::scaled(5),
                                                    .moveMs = 400,
                                                    .fadeMs = 300};
    return style;
}

InformationPanelWrapper::InformationPanelWrapper(QWidget* parent, const InformationPanelWrapperStyle& style)
    : Component(parent), _st(style)
{
    // Showing the window reads this member and not the style, so a value set later moves the place
    // where the window comes to rest.
    yPosition = _st.yPosition;
    setObjectName(QStringLiteral("informationPanelWrapper"));
    addState(platform::ui::State(NORMAL_STATE));
    addState(platform::ui::State(INFORMATION_STATE));
    setCurrentState(NORMAL_STATE);
    // Nothing to show yet: the booth's controls under the holder take the presses.
    hide();
}

InformationPanelWrapper::~InformationPanelWrapper() = default;

void InformationPanelWrapper::resizeEvent(QResizeEvent* event)
{
    // Keeps the holder as large as its parent. The resize below brings a second resize event,
    // which finds the sizes equal and ends there.
    Component::resizeEvent(event);
    if (parentWidget() && size() != parentWidget()->size())
        resize(parentWidget()->size());
}

bool InformationPanelWrapper::eventFilter(QObject* watched, QEvent* event)
{
    // The window's events are only watched: they still go on to the base class.
    if (watched == _window) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            followWindow();
            break;
        default:
            break;
        }
    }
    return Component::eventFilter(watched, event);
}

void InformationPanelWrapper::followWindow()
{
    // Only a window hidden by itself takes the holder along: one hidden with
    // the booth comes back with it.
    if (!_window || _window->isHidden()) {
        hide();
        return;
    }
    // The window is the holder's child, so its geometry is already in the holder's coordinates.
    // Presses outside the mask fall through to the booth below.
    setMask(QRegion(_window->geometry()));
}

void InformationPanelWrapper::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    // Any state but INFORMATION_STATE puts the window away. It is kept, not deleted, so the next
    // entry finds the same panel with its content.
    if (newState != INFORMATION_STATE) {
        if (_window)
            _window->hide();
        return;
    }
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    if (!_window) {
        _window = new infra::TitleWindowAttendee(this);
        _window->setObjectName(QStringLiteral("informationPanelWindow"));
        _window->setShowCloseIcon(true);
        _window->setShowMinimizeIcon(false);
        _panel = new InformationPanel(_window);
        _window->addElement(_panel);
        // The panel is added and initialised before the window is measured, so that the window's
        // size takes it into account.
        _panel->initialize();
        _window->initialize();
        _window->measure();
        _window->adjustSize();
        // The window stays hidden until the kiosk reports its content in place.
        _window->hide();
        _window->installEventFilter(this);
    }
    raise();
}

// Does nothing until INFORMATION_STATE has been entered once, since that is what makes the window.
void InformationPanelWrapper::showInformationPanelWindow()
{
    if (!_window || !_panel)
        return;
    // Measured again on each showing, because the panel's content may have changed size since the
    // window was built.
    _window->measure();
    _window->adjustSize();
    _window->show();
    _window->raise();
    // Showing a child of a hidden holder sends no show event, so the filter would not run here.
    // Setting the mask before show() keeps the holder from covering the whole booth for a moment.
    followWindow();
    show();
    raise();
    if (isMediaWall) {
        // The media wall fades in place without a slide, a little lower than the kiosk form: with
        // the standard style at 110 + 5 = 115 design pixels.
        _window->move(_window->x(), yPosition + _st.mediaWallDrop);
        _wallFade = Effect::fade(_window, 0.0, 1.0, _st.fadeMs, this);
        _wallFade->play();
        return;
    }
    // The panel shows once the window has moved in.
    auto* panelFade = Effect::fade(_panel, 0.0, 1.0, _st.fadeMs, this);
    _openFade = panelFade;
    // A fade of no length makes the panel transparent at once, so the window slides in empty. With
    // the standard style the panel is fully visible after 400 + 300 = 700 ms.
    auto* hidePanel = Effect::fade(_panel, 0.0, 0.0, 0, this);
    hidePanel->play();
    _window->move(_window->x(), yPosition);
    // Both ends share one x, so the slide is straight down. A window 400 high with yPosition 110
    // runs from -400, just above the holder's top edge, to 110.
    _openMove = Effect::move(_window, QPoint(openMoveEndX, -_window->height()), QPoint(openMoveEndX, yPosition),
                             _st.moveMs, this);
    connect(_openMove, &Effect::finished, this, [panelFade] {
        if (panelFade)
            panelFade->play();
    });
    _openMove->play();
}

void InformationPanelWrapper::hideInformationPanelWindow()
{
    if (!_window)
        return;
    // Starts from the window's present y, so the media wall's lower place needs no case of its
    // own.
    _closeMove = Effect::move(_window, QPoint(closeMoveStartX, _window->y()), QPoint(closeMoveStartX, -_window->height()),
                              _st.moveMs, this);
    // Runs only when the slide is over. The event goes last, so that its listeners find the window
    // hidden and the normal state set.
    connect(_closeMove, &Effect::finished, this, [this] {
        if (_window)
            _window->hide();
        setCurrentState(NORMAL_STATE);
        platform::ui::Event end(INFORMATION_PANEL_CLOSE_EFFECT_END, true);
        dispatchEvent(end);
    });
    _closeMove->play();
}

void InformationPanelWrapper::updateChatWithRepVisibility(bool online, const QString& repImage)
{
    // Before the window exists the call is dropped and nothing is stored, so the caller has to
    // repeat it after INFORMATION_STATE is entered.
    if (_window && _panel)
        _panel->updateChatWithRepVisibility(online, repImage);
}

} // namespace vx::attendee::information
