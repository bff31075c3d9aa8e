/*
 * Runs a two-state button that can be switched from two sides. A click flips the state and raises
 * PLAY or STOP, while a state change of the bound player only moves the button and raises neither,
 * so the two sides do not set each other off in a loop. Tooltip and icon are both derived from the
 * current state.
 */
#include "attendee/infra/view/components/player/VirtualHostButton.h"

#include "attendee/infra/view/components/UnreadMessagesCounter.h"
#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "attendee/infra/view/components/player/PlayerPartsStyle.h"
#include "platform/ui/Icon.h"
#include "player/Events/MediaFrameworkEvents.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace vx::attendee {

using E = PlayerComponentEventNames;

VirtualHostButton::VirtualHostButton(QWidget* parent) : Component(parent), _background(new AttendeeThinBar(AttendeeThinBarStyle::standard(), this))
{
    // The bar is stretched over the whole button, so without this it would take the mouse events
    // that the button needs for its click.
    _background->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
    platform::ui::State stopped(STOPPED);
    platform::ui::State playing(PLAYING);
    addState(stopped);
    addState(playing);
    setCurrentState(STOPPED);
}

QSize VirtualHostButton::sizeHint() const { return PlayerPartsStyle::standard().virtualHostButton; }

void VirtualHostButton::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    // The tooltip names what the next click will do, not what is happening now.
    setToolTip(newState == PLAYING ? tr("Stop the virtual host") : tr("Play the virtual host"));
    update();
}

void VirtualHostButton::click()
{
    // The state is switched before the event goes out, so a listener that asks for it, or a player
    // that answers at once, meets the new state.
    if (currentState() == STOPPED) {
        setCurrentState(PLAYING);
        dispatchEvent(E::PLAY);
    } else {
        setCurrentState(STOPPED);
        dispatchEvent(E::STOP);
    }
}

void VirtualHostButton::setPlayer(QObject* player)
{
    // The player arrives as a plain QObject, so the cast finds its dispatcher side; null or an
    // object without one ends the call here.
    auto* source = dynamic_cast<platform::ui::EventDispatcher*>(player);
    if (!source)
        return;
    source->addEventListener(QString::fromLatin1(player::MediaFrameworkEvents::MEDIA_PLAYER_STATE_CHANGE), this,
                             [this](platform::ui::Event& e) {
                                 const QString state = e.dataAs<QString>();
                                 // Paused, ready and loading all count as stopped; another word
                                 // leaves the button as it is.
                                 if (state == QLatin1String("playing"))
                                     setCurrentState(PLAYING);
                                 else if (state == QLatin1String("paused") || state == QLatin1String("ready")
                                          || state == QLatin1String("loading"))
                                     setCurrentState(STOPPED);
                             });
}

void VirtualHostButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the button cancels the press.
    if (rect().contains(event->position().toPoint()))
        click();
    event->accept();
}

bool VirtualHostButton::componentEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos() + TOOLTIP_SHIFT, toolTip(), this);
        // Returning true keeps the base class from handling the tooltip too, which would ignore
        // the shift.
        return true;
    }
    return Component::componentEvent(event);
}

void VirtualHostButton::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    _background->setGeometry(rect());
}

void VirtualHostButton::paintEvent(QPaintEvent*)
{
    // The icon: play while stopped, stop while playing.
    QPainter p(this);
    const qreal side = std::min(width(), height()) * 0.5;
    // Half the shorter side, centred: a 40 by 24 button gives a 12 pixel icon at (14, 6).
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    const PlayerPartsStyle& st = PlayerPartsStyle::standard();
    (currentState() == PLAYING ? st.virtualHostStop : st.virtualHostPlay).paint(p, box);
}

} // namespace vx::attendee
