#include "common/chat/view/components/ChatConnectionLoader.h"

#include "common/chat/view/components/ChatViewStyle.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QPainter>
#include <QPointer>

namespace vx::common::chat {

namespace ui = platform::ui;

namespace {

QString caption(const char* key, const char* text)
{
    return infra::CaptionDictionary::instance().translate(QString::fromLatin1(key), QString::fromLatin1(text));
}

// The activity picture, turned a step on every tick of its owner.
class TurningPicture : public QWidget {
public:
    TurningPicture(QSize size, const ui::Icon& icon, QWidget* parent) : QWidget(parent), _icon(icon)
    {
        setFixedSize(size);
    }
    void step()
    {
        _angle = (_angle + STEP_DEGREES) % 360;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(width() / 2.0, height() / 2.0);
        p.rotate(_angle);
        p.translate(-width() / 2.0, -height() / 2.0);
        _icon.paint(p, rect());
    }

private:
    static constexpr int STEP_DEGREES = 30;
    ui::Icon _icon;
    int _angle = 0;
};

constexpr int STEPS_PER_TURN = 12;

} // namespace

ChatConnectionLoader::ChatConnectionLoader(QWidget* parent) : Component(parent), _st(ChatViewStyle::standard())
{
    setObjectName(QStringLiteral("connectionLoader"));
    _loaderAnimation = new TurningPicture(_st.loaderAnimation, _st.loaderPicture, this);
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
    const auto says = [this](QString text) {
        return [this, text] { _statusText->setText(text); };
    };
    addState(ui::State(CONNECTING_STATE).apply(says(connecting), [] {}).set(_reconnectButton, "visible", false));
    addState(ui::State(RECONNECTING_STATE).apply(says(reconnecting), [] {}).set(_reconnectButton, "visible", false));
    addState(ui::State(FAILED_STATE).apply(says(failed), [] {}).set(_loaderAnimation, "visible", false));
    const QPointer<QWidget> picture(_loaderAnimation);
    _turn = platform::runtime::scheduler().createTimer([picture] {
        if (picture)
            static_cast<TurningPicture*>(picture.data())->step();
    });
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
    if (turning && !_turn->isActive())
        _turn->start(_st.loaderTurnMs / STEPS_PER_TURN, true);
    else if (!turning)
        _turn->stop();
}

void ChatConnectionLoader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal half = _st.loaderBorder / 2.0;
    p.setPen(QPen(_st.loaderBorderColour, _st.loaderBorder));
    p.setBrush(infra::attendeePalette().windowBackground);
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), _st.loaderRadius, _st.loaderRadius);
}

} // namespace vx::common::chat
