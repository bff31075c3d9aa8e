/*
 * Builds the connection panel and switches its text, picture and button by state. The painter and
 * the timer share one angle: each tick advances it and asks for a repaint, which draws the picture
 * at that angle. State changes, showing and hiding all end in updateTurning, the one place that
 * starts or stops the timer.
 */
#include "common/chat/view/components/ChatConnectionLoader.h"

#include "common/chat/view/components/ChatViewStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PaintedWidget.h"

#include <QPainter>
#include <QPointer>
#include <memory>

namespace vx::common::chat {

namespace ui = platform::ui;

namespace {

using infra::caption;

constexpr int STEPS_PER_TURN = 12;
// 360 / 12 gives 30 degrees. The count should divide 360 evenly, or the integer division shortens
// the turn.
constexpr int STEP_DEGREES = 360 / STEPS_PER_TURN;

} // namespace

ChatConnectionLoader::ChatConnectionLoader(QWidget* parent) : Component(parent), _st(ChatViewStyle::standard())
{
    setObjectName(QStringLiteral("connectionLoader"));
    // The activity picture, turned a step on every tick of the timer below.
    const auto angle = std::make_shared<int>(0);
    // The painter keeps its own copy of the icon and a share of the angle, so neither depends on
    // this constructor's locals.
    _loaderAnimation = new ui::PaintedWidget(
        [angle, icon = _st.loaderPicture](QPainter& p, const QRect& r) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Moves the origin to the centre, turns, and moves it back, so the picture spins about
            // its middle and not its top left corner.
            p.translate(r.width() / 2.0, r.height() / 2.0);
            p.rotate(*angle);
            p.translate(-r.width() / 2.0, -r.height() / 2.0);
            icon.paint(p, r);
        },
        this);
    _loaderAnimation->setFixedSize(_st.loaderAnimation);
    _loaderAnimation->setObjectName(QStringLiteral("loaderAnimation"));
    _statusText = new ui::Label(this);
    _statusText->setObjectName(QStringLiteral("statusText"));
    _statusText->setStyle(_st.loaderText);
    _reconnectButton = new ui::Button(this);
    _reconnectButton->setObjectName(QStringLiteral("reconnectButton"));
    _reconnectButton->setCursor(Qt::PointingHandCursor);
    _reconnectButton->setLabel(caption("common.chat.connection.reconnect", "Reconnect"));
    _reconnectButton->addEventListener(QString::fromLatin1(ui::Button::CLICK), this,
                                       [this](ui::Event&) { dispatchEvent(RECONNECT_EVENT, true); });
    ui::Stack::column(this, _st.loaderBody)
        .rest()
        .add(_loaderAnimation, Qt::AlignHCenter)
        .add(_statusText)
        .add(_reconnectButton, Qt::AlignHCenter)
        .rest();

    const QString connecting = caption("common.chat.connection.connecting", "Connecting to the chat...");
    const QString reconnecting = caption("common.chat.connection.reconnecting", "Reconnecting to the chat...");
    const QString failed = caption("common.chat.connection.failed", "Could not connect to the chat.");
    _statusText->setText(connecting);
    // Makes the function that a state runs to show its text; the text is captured by value because
    // it runs after the constructor has returned.
    const auto says = [this](QString text) {
        return [this, text] { _statusText->setText(text); };
    };
    // Each state names only what it hides: the button while an attempt is under way, the picture
    // once it has failed.
    addState(ui::State(CONNECTING_STATE).apply(says(connecting), [] {}).set(_reconnectButton, "visible", false));
    addState(ui::State(RECONNECTING_STATE).apply(says(reconnecting), [] {}).set(_reconnectButton, "visible", false));
    addState(ui::State(FAILED_STATE).apply(says(failed), [] {}).set(_loaderAnimation, "visible", false));
    // Becomes null when the picture is destroyed, so a late tick does nothing. Otherwise the angle
    // goes 0, 30, up to 330 and back to 0.
    const QPointer<QWidget> picture(_loaderAnimation);
    _turn = platform::runtime::scheduler().createTimer([picture, angle] {
        if (!picture)
            return;
        *angle = (*angle + STEP_DEGREES) % 360;
        picture->update();
    });
    // Comes last because the state acts on the widgets, and updateTurning on the timer, made
    // above. The panel is not visible yet, so turning waits for showEvent.
    setCurrentState(CONNECTING_STATE);
}

ChatConnectionLoader::~ChatConnectionLoader() = default;

QSize ChatConnectionLoader::sizeHint() const
{
    return _st.loaderSize;
}

void ChatConnectionLoader::stateChanged(const QString&, const QString&)
{
    updateTurning();
}

void ChatConnectionLoader::showEvent(QShowEvent*)
{
    updateTurning();
}

void ChatConnectionLoader::hideEvent(QHideEvent*)
{
    updateTurning();
}

void ChatConnectionLoader::updateTurning()
{
    // The picture turns only while someone can see it.
    if (!_turn)
        return;
    const bool turning = isVisible() && currentState() != FAILED_STATE;
    // A timer already running is left alone, so going from connecting to reconnecting does not
    // interrupt the motion. The interval is the time of a full turn divided by its 12 steps.
    if (turning && !_turn->isActive())
        _turn->start(_st.loaderTurnMs / STEPS_PER_TURN, true);
    else if (!turning)
        _turn->stop();
}

void ChatConnectionLoader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the rectangle shrinks by half the border to keep the whole
    // line inside the widget. A border of 2 moves each side in by 1.
    const qreal half = _st.loaderBorder / 2.0;
    p.setPen(QPen(_st.loaderBorderColour, _st.loaderBorder));
    p.setBrush(infra::attendeePalette().windowBackground);
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), _st.loaderRadius, _st.loaderRadius);
}

} // namespace vx::common::chat
