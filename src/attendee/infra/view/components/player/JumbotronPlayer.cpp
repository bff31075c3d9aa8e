/*
 * Stacks a background, a player, a control bar and a border in one view and brings the bar up when
 * the pointer enters while there is a video to control. Player and bar are bound both ways at
 * construction: the player listens to the bar's events, and the bar is handed the player.
 */
#include "attendee/infra/view/components/player/JumbotronPlayer.h"

#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/infra/view/skins/player/PlayerControlSkins.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "player/OSMFPlayer.h"

namespace vx::attendee {

JumbotronPlayer::JumbotronPlayer(QWidget* parent)
    : Component(parent), _background(playerRect(this, infra::attendeePalette().playerBackground)),
      _jumbotron(new PlayerComponent(this)), _jumbotronControls(new PlayerControls(this)),
      _border(playerRect(this, {}, infra::attendeePalette().playerBorder))
{
    _jumbotronControls->setSkinClass(platform::ui::SkinClass::of<JumbotronControlsAttendeeSkin>());
    _jumbotron->setControls(_jumbotronControls);
    _jumbotronControls->setPlayer(_jumbotron);
    _jumbotronControls->hide();
    Q_UNUSED(isMobile);
}

bool JumbotronPlayer::showsVideo() const
{
    // Asks for the existing player so that a mere hover does not create one; none yet counts as no
    // video.
    const player::OSMFPlayer* p = _jumbotron->existingPlayer();
    return !_jumbotron->isHidden() && p && !p->source().isEmpty();
}

void JumbotronPlayer::pointerEntered()
{
    if (showsVideo()) {
        _jumbotronControls->show();
        _jumbotronControls->raise();
        // Raising the bar would leave it over the border, so the border goes back on top.
        _border->raise();
    }
}

void JumbotronPlayer::pointerLeft()
{
    if (showsVideo())
        _jumbotronControls->hide();
}

void JumbotronPlayer::enterEvent(QEnterEvent* event)
{
    pointerEntered();
    Component::enterEvent(event);
}

void JumbotronPlayer::leaveEvent(QEvent* event)
{
    pointerLeft();
    Component::leaveEvent(event);
}

void JumbotronPlayer::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    _background->setGeometry(rect());
    _jumbotron->setGeometry(rect());
    const int h = _jumbotronControls->sizeHint().height();
    // The bar overlays the player's bottom edge: height 240 and a hint of 40 put it at y 200.
    _jumbotronControls->setGeometry(0, height() - h, width(), h);
    _border->setGeometry(rect());
}

} // namespace vx::attendee
