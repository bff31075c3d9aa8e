#include "attendee/infra/view/components/VideoItemDisplay.h"

#include "attendee/infra/view/components/ButtonAttendee.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/infra/view/components/player/PlayerControls.h"
#include "attendee/infra/view/skins/player/PlayerControlSkins.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/runtime/RunningDevice.h"
#include "player/Events/CdnTypeConstants.h"

namespace vx::attendee {

using vx::infra::caption;

VideoItemDisplay::VideoItemDisplay(QWidget* parent, const VideoItemDisplayStyle& style)
    : Component(parent), _st(style)
{
    // The video stands on the player's own black; its bar right below it.
    _background = playerRect(this, infra::attendeePalette().playerBackground);
    _player = new PlayerComponent(_background);
    _controls = new PlayerControls(this);
    _player->setControls(_controls);
    _controls->setPlayer(_player);
    _controls->setFixedHeight(_st.controlsHeight);
    platform::ui::Stack::column(_background).fill(_player);
    // A phone shows the popup across its screen, whatever its width.
    if (!platform::runtime::RunningDevice::isPhone())
        _background->setMinimumSize(_st.player);

    _footer = new QWidget(this);
    _next = new ButtonAttendee(_footer);
    _next->setLabel(caption("attendee.video.next.activity", "Next Activity"));
    _next->setFixedSize(_st.button);
    platform::ui::Stack::row(_footer, _st.footer).rest().add(_next);
    _footer->setFixedHeight(_st.footerHeight);

    _close = new ButtonAttendee(this);
    _close->setLabel(caption("attendee.video.close", "Close"));
    _close->setFixedSize(_st.button);

    platform::ui::Stack::column(this, _st.body).fill(_background).add(_controls).add(_footer).add(_close, Qt::AlignRight);
    // Only a course activity shows the footer.
    _footer->hide();

    _background->setObjectName("background");
    _player->setObjectName("player");
    _controls->setObjectName("playerControlsBar");
    _footer->setObjectName("activityFooter");
    _next->setObjectName("nextActivityButton");
    _close->setObjectName("bottomCloseButton");
}

QSize VideoItemDisplay::sizeHint() const
{
    const int width = _st.player.width() + _st.body.padding.left() + _st.body.padding.right();
    int height = _st.player.height() + _st.controlsHeight + _st.button.height() + 2 * _st.body.spacing
                 + _st.body.padding.top() + _st.body.padding.bottom();
    // The footer adds its own height when it shows.
    if (!_footer->isHidden())
        height += _st.footerHeight + _st.body.spacing;
    return {width, height};
}

void VideoItemDisplay::showActivityFooter(bool shown)
{
    _footer->setVisible(shown);
    updateGeometry();
    resize(sizeHint());
}

void VideoItemDisplay::initInternalPlayer(const QString& address)
{
    if (platform::runtime::RunningDevice::isPhone())
        mobile::MobileAccessLayer::manager().videoItemPlaying = true;
    _player->setCdnType(QString::fromLatin1(player::CdnTypeConstants::HTTP));
    _player->setIsAutoPlay(true);
    _player->setVideoSource(address);
    _player->play();
}

} // namespace vx::attendee
