/*
 * Builds the small parts the control bars share: the bitrate badge, the volume slider, the button
 * that opens a callout, and the separator. Sizes and colours come from ControlBarStyle. In the
 * slider, drags and icon taps both end in applyLevel, which redraws the track, sends the level out
 * and picks the state; the state in turn decides visibility. The callout button builds its callout
 * on the first opening, then hides and shows the same one again.
 */
#include "attendee/webcast/controlBar/view/components/ControlBarParts.h"

#include "attendee/infra/view/skins/ColorableButtonSkins.h"
#include "attendee/webcast/controlBar/model/ControlBarConstants.h"
#include "attendee/webcast/controlBar/view/skins/ControlBarSkins.h"
#include "attendee/webcast/controlBar/view/skins/ControlBarStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/components/ProgressBar.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Divider.h"
#include "platform/ui/Label.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSlider>

namespace vx::attendee::webcast {

using platform::ui::Component;
using platform::ui::Label;
using platform::ui::LabelSkin;
using platform::ui::SkinClass;
using platform::ui::State;

MultiBitRateDisplay::MultiBitRateDisplay(QWidget* parent) : Component(parent)
{
    const auto& st = ControlBarStyle::standard();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(st.badgeRadius, 0, st.badgeRadius, 0);
    row->setSpacing(st.badgeRadius);
    _bitrateLabel = new Label(this);
    _bitrateLabel->setObjectName(QStringLiteral("bitrateLabel"));
    _bitrateLabel->setSkinClass(SkinClass::of<LabelSkin>(st.badgeText));
    _hdLabel = new Label(QStringLiteral("HD"), this);
    _hdLabel->setObjectName(QStringLiteral("hdLabel"));
    // A copy of the badge's text style, so changing the colour leaves the bitrate label as it is.
    auto hd = st.badgeText;
    hd.color = st.hdMark;
    _hdLabel->setSkinClass(SkinClass::of<LabelSkin>(hd));
    row->addWidget(_bitrateLabel);
    row->addWidget(_hdLabel);
    _hdLabel->hide();
}

void MultiBitRateDisplay::setBitrate(const QString& value)
{
    QString text = value;
    if (text.endsWith(SUFFIX)) text.chop(SUFFIX.size());
    _bitrateLabel->setText(text);
    // Hidden widgets take no room in the row.
    _hdLabel->hide();
    // Compares the value as it was given, not the shortened text, since the constants are whole
    // values. The HD mark goes with 1080p and 720p; for audio only, a translated caption replaces
    // the text set above.
    if (value == BITRATE_1080P || value == BITRATE_720P)
        _hdLabel->show();
    else if (value == AUDIO_ONLY)
        _bitrateLabel->setText(
            infra::CaptionDictionary::instance().translate(QStringLiteral("attendee.webcast.audio.only"), QStringLiteral("Audio Only")));
}

void MultiBitRateDisplay::paintEvent(QPaintEvent*)
{
    const auto& st = ControlBarStyle::standard();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(st.badgeFill);
    p.drawRoundedRect(rect(), st.badgeRadius, st.badgeRadius);
}

VolumeSlider::VolumeSlider(QWidget* parent) : Component(parent)
{
    // Both states join one group, so a skin or part can address mute and audible together as
    // visibleStates.
    const QStringList visible = {QStringLiteral("visibleStates")};
    addState(State(HIDDEN_STATE));
    addState(State(MUTE_STATE, visible));
    addState(State(AUDIBLE_STATE, visible));
}

VolumeSlider::~VolumeSlider() = default;

void VolumeSlider::createChildren()
{
    const auto& st = ControlBarStyle::standard();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(st.spacing);
    _icon = new platform::ui::Button(this);
    _icon->setObjectName(QStringLiteral("icon"));
    _icon->setSkinClass(SkinClass::of<MobileVolumeButtonSkin>());
    _icon->setFixedSize(st.button);
    _icon->addEventListener(QString::fromLatin1(platform::ui::Button::CLICK), this,
                            [this](platform::ui::Event&) { iconTapped(); });
    row->addWidget(_icon);
    auto* place = new QWidget(this);
    place->setFixedWidth(st.volumeWidth);
    _track = new infra::ProgressBar(place);
    _track->setObjectName(QStringLiteral("track"));
    // Made after the track in the same parent, so it lies on top of it and gets the mouse.
    _slider = new QSlider(Qt::Horizontal, place);
    _slider->setObjectName(QStringLiteral("slider"));
    _slider->setRange(0, 10);
    _slider->setValue(START_POSITION);
    // sliderMoved comes from the user's dragging and not from setValue, so levels set in code do
    // not come back through dragTo.
    connect(_slider, &QSlider::sliderMoved, this, [this](int position) { dragTo(position); });
    row->addWidget(place, 1);
    _rollTimer = platform::runtime::scheduler().createTimer([this] {
        VolumeEvent hide(VolumeEvent::HIDE_VOLUME, _slider->value() / 10.0);
        dispatchEvent(hide);
    });
    _lastVol = _slider->value();
    // Sends out the starting level and records the visible state to return to later. It also makes
    // that state current, so the switch to hidden must come after it.
    applyLevel();
    setCurrentState(HIDDEN_STATE);
}

void VolumeSlider::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    // A resize can arrive before createChildren has made the slider.
    if (!_slider) return;
    QWidget* place = _slider->parentWidget();
    const int h = ControlBarStyle::standard().trackHeight;
    // Centres the thin track in the height: a 44 pixel place with a 4 pixel track puts it at y =
    // 20. The slider takes the whole place, which leaves more room to grab.
    _track->setGeometry(0, (place->height() - h) / 2, place->width(), h);
    _slider->setGeometry(place->rect());
}

// Works from the slider's value, so callers set that first. Position 7 of 10 goes out as 0.7 and
// gives the audible state; position 0 gives mute. Either way the slider becomes visible.
void VolumeSlider::applyLevel()
{
    _track->setProgress(_slider->value(), _slider->maximum());
    VolumeEvent level(VolumeEvent::SET_VOLUME, _slider->value() / 10.0);
    dispatchEvent(level);
    _lastVisibleState = _slider->value() > 0 ? AUDIBLE_STATE : MUTE_STATE;
    setCurrentState(_lastVisibleState);
}

void VolumeSlider::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    setVisible(newState != HIDDEN_STATE);
}

void VolumeSlider::dragTo(int position)
{
    // While dragging, sliderMoved can arrive before value() has followed, and applyLevel reads
    // value(). Blocking the signals keeps this correction from raising valueChanged.
    if (_slider->value() != position) {
        const QSignalBlocker block(_slider);
        _slider->setValue(position);
    }
    _lastVol = position;
    applyLevel();
}

// Switches between silence and the last dragged level. From 7, the first tap sets 0 and mutes
// while _lastVol stays 7; the second tap finds the mute state and sets 7 again.
void VolumeSlider::iconTapped()
{
    // The tap leaves lastVol alone, so an un-mute returns to the level set before.
    _slider->setValue(currentState() == MUTE_STATE ? int(_lastVol) : 0);
    applyLevel();
}

void VolumeSlider::goTolLastVisibleState()
{
    // Empty until createChildren has applied a level, and then there is no state to go back to.
    if (!_lastVisibleState.isEmpty()) setCurrentState(_lastVisibleState);
}

void VolumeSlider::enterEvent(QEnterEvent* event)
{
    Component::enterEvent(event);
    // Coming back in time cancels the wait that leaveEvent started, so the slider asks to be
    // hidden only after the pointer has stayed away for ROLL_MS.
    if (_rollTimer) _rollTimer->stop();
}

void VolumeSlider::leaveEvent(QEvent* event)
{
    Component::leaveEvent(event);
    if (_rollTimer) _rollTimer->start(ROLL_MS, true);
}

CalloutButtonAttendeeMobile::CalloutButtonAttendeeMobile(QWidget* parent) : ButtonAttendee(parent) {}

platform::ui::SkinClass CalloutButtonAttendeeMobile::defaultSkinClass() const
{
    return platform::ui::SkinClass::of<ColorableCalloutButtonSkin>();
}

CalloutButtonAttendeeMobile::~CalloutButtonAttendeeMobile()
{
    // Shown over the window, not inside the button; the content is ours
    // whether or not it has been shown.
    delete _content.data();
    delete _callout.data();
}

// Call this before the first opening, because the callout takes in its content when it is built.
// Until then the content is kept hidden so that it does not show up in its own parent. An invalid
// size leaves the callout to its own size hint.
void CalloutButtonAttendeeMobile::setCalloutContent(QWidget* content, QSize size)
{
    _content = content;
    _contentSize = size;
    if (_content && !_callout) _content->hide();
}

bool CalloutButtonAttendeeMobile::isOpen() const
{
    return _callout && _callout->isVisible();
}

void CalloutButtonAttendeeMobile::clicked()
{
    isOpen() ? closeDropDown() : openDropDown();
}

void CalloutButtonAttendeeMobile::openDropDown()
{
    QWidget* host = window();
    // A button that is itself the window has nothing to open the callout over.
    if (isOpen() || !host || host == this) return;
    if (!_callout) {
        auto* factory = findPart<CalloutFactoryPart>(QStringLiteral("dropDown"));
        // The skin may supply the callout through its dropDown part; without one, a plain
        // component serves.
        _callout = factory && factory->make ? factory->make() : new Component;
        auto* box = new QVBoxLayout(_callout);
        const int rim = ControlBarStyle::standard().calloutRim;
        box->setContentsMargins(rim, rim, rim, rim);
        if (_content) {
            box->addWidget(_content);
            _content->show();
        }
    }
    // Done at each opening, since the button may have moved to another window. Qt hides a widget
    // when its parent changes, hence the show() further down.
    _callout->setParent(host);
    const QSize size = _contentSize.isValid() ? _contentSize + QSize(2 * platform::ui::HAIRLINE, 2 * platform::ui::HAIRLINE) : _callout->sizeHint();
    // Below the button when there is room, else above it (the bar sits low).
    QPoint at = mapTo(host, QPoint(0, height()));
    // In a host 300 high, a button at y = 240 and 40 high would put a 120 high callout from 280 to
    // 400. That is too low, so it goes to 240 - 120 = 120 instead.
    if (at.y() + size.height() > host->height()) at = mapTo(host, QPoint(0, -size.height()));
    // Keeps the callout inside the host: at x = 500, a 200 wide callout in a 640 wide host moves
    // to 440. The inner max keeps the upper bound from going below 0, which std::clamp requires,
    // when the callout is wider than the host.
    at.setX(std::clamp(at.x(), 0, std::max(0, host->width() - size.width())));
    _callout->setGeometry(QRect(at, size));
    _callout->show();
    _callout->raise();
    // Raised once the callout is on screen, so a listener that asks isOpen() gets true.
    dispatchEvent(QString::fromLatin1(OPEN));
}

void CalloutButtonAttendeeMobile::closeDropDown()
{
    // Closing twice raises CLOSE once.
    if (!isOpen()) return;
    _callout->hide();
    dispatchEvent(QString::fromLatin1(CLOSE));
}

Seperator::Seperator(QWidget* parent)
    : PaintedWidget(
          [](QPainter& p, const QRect& r) {
              const auto& st = ControlBarStyle::standard();
              // Splits the width into a line and its shade: a width of 3 gives 1 and 2. At width 1
              // the line still gets its pixel and the shade gets none.
              const int half = std::max(1, r.width() / 2);
              p.fillRect(QRect(0, 0, half, r.height()), st.divider);
              p.fillRect(QRect(half, 0, r.width() - half, r.height()), st.dividerShade);
          },
          parent)
{
}

QSize Seperator::sizeHint() const
{
    // Fixes just the width; the height of 0 leaves it to the layout how tall the line becomes.
    return QSize(ControlBarStyle::standard().dividerWidth, 0);
}

} // namespace vx::attendee::webcast
