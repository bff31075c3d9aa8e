/*
 * Joins a speaker icon and a 0 to 10 slider into one volume control. Slider changes, setLevel and
 * icon presses all end in levelChanged, which picks the view state and raises SET_VOLUME with a
 * value from 0 to 1. The view state in turn decides whether the widget is visible.
 */
#include "attendee/infra/view/components/player/VolumeSlider.h"

#include "attendee/infra/view/components/player/HSlider.h"
#include "attendee/infra/view/components/player/PlayerPartsStyle.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Icon.h"
#include "platform/runtime/Scheduler.h"

#include <QMouseEvent>
#include <QPainter>

namespace vx::attendee {

VolumeSlider::VolumeSlider(QWidget* parent) : Component(parent), _slider(new HSlider(this))
{
    _slider->setMinimum(0);
    _slider->setMaximum(10);
    _slider->stepSize = 1;
    _slider->setValue(10);
    // Attached after the starting value is set, so building the control announces no volume.
    _slider->addEventListener(QString::fromLatin1(HSlider::CHANGE), this, [this](platform::ui::Event&) { levelChanged(); });
    // The timer only raises HIDE_VOLUME and leaves the view state alone; a listener has to do the
    // hiding.
    _hideTimer = platform::runtime::scheduler().createTimer([this] {
        VolumeEvent hide(QString::fromLatin1(VolumeEvent::HIDE_VOLUME), _slider->value() / 10.0);
        dispatchEvent(hide);
    });
    for (const QString& name : {MUTE_STATE, AUDIBLE_STATE, HIDDEN_STATE})
        addState(platform::ui::State(name));
    setCurrentState(HIDDEN_STATE);
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the full type
// to delete it.
VolumeSlider::~VolumeSlider() = default;

QSize VolumeSlider::sizeHint() const
{
    const PlayerPartsStyle& st = PlayerPartsStyle::standard();
    return {st.volumeSpeaker.width() + st.volumeTrack.width(), st.volumeTrack.height()};
}

void VolumeSlider::setLevel(double level)
{
    _slider->setValue(level);
    levelChanged();
}

void VolumeSlider::levelChanged()
{
    const double level = _slider->value();
    // Zero is not remembered, so that leaving mute has a level to return to.
    if (level > 0)
        _lastLevel = level;
    // Setting a level also brings a hidden control into view, as audible or mute.
    setCurrentState(level > 0 ? AUDIBLE_STATE : MUTE_STATE);
    VolumeEvent set(QString::fromLatin1(VolumeEvent::SET_VOLUME), level / 10.0);
    dispatchEvent(set);
    update();
}

void VolumeSlider::pressIcon()
{
    // From level 7 a press gives 0 and mute while _lastLevel stays 7, so the next press restores
    // 7.
    setLevel(currentState() == MUTE_STATE ? _lastLevel : 0);
}

void VolumeSlider::goTolLastVisibleState() { setCurrentState(_lastVisibleState); }

void VolumeSlider::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    // Hidden is left out, so goTolLastVisibleState returns to audible or mute; before either was
    // shown it picks audible.
    if (newState != HIDDEN_STATE)
        _lastVisibleState = newState;
    setVisible(newState != HIDDEN_STATE);
}

void VolumeSlider::enterEvent(QEnterEvent* event)
{
    _hideTimer->stop();
    Component::enterEvent(event);
}

void VolumeSlider::leaveEvent(QEvent* event)
{
    // Entering stops this timer, so the wait starts afresh each time the pointer leaves.
    _hideTimer->start(HIDE_AFTER_MS, true);
    Component::leaveEvent(event);
}

void VolumeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->position().x() < PlayerPartsStyle::standard().volumeSpeaker.width())
        pressIcon();
    event->accept();
}

void VolumeSlider::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    const PlayerPartsStyle& st = PlayerPartsStyle::standard();
    const int speaker = st.volumeSpeaker.width();
    // One gap lies on each side of the track: with a width of 114, a speaker of 24 and a gap of 4,
    // the track gets 82.
    _slider->setGeometry(speaker + st.volumeGap, 0, width() - speaker - 2 * st.volumeGap, height());
}

void VolumeSlider::paintEvent(QPaintEvent*)
{
    const PlayerPartsStyle& st = PlayerPartsStyle::standard();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(infra::attendeePalette().volumePanel);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(rect(), st.volumeRadius, st.volumeRadius);
    // The speaker, struck through while silent.
    const QRectF speaker(QPointF(0, (height() - st.volumeSpeaker.height()) / 2.0), QSizeF(st.volumeSpeaker));
    st.speaker.paint(p, speaker);
    if (currentState() == MUTE_STATE)
        st.muted.paint(p, speaker);
}

} // namespace vx::attendee
