#include "attendee/booth/view/components/BoothTicker.h"

#include "platform/runtime/Scheduler.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QColor>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace vx::attendee::booth {

namespace {

// A colour text with or without "#" or "0x"; an invalid colour for anything else.
QColor colourOf(const QString& text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits.remove(0, 2);
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,6}$"));
    if (!hex.match(digits).hasMatch())
        return {};
    return QColor::fromRgb(digits.toUInt(nullptr, 16));
}

} // namespace

BoothTicker::BoothTicker(QWidget* parent, const BoothTickerStyle& style)
    : Component(parent), _st(style), _textStyle(style.text)
{
    setObjectName(QStringLiteral("boothTicker"));
}

BoothTicker::~BoothTicker() = default;

void BoothTicker::createChildren()
{
    _movingText = new platform::ui::Label(this);
    _movingText->setObjectName(QStringLiteral("movingText"));
    _movingText->setStyle(_textStyle);
}

void BoothTicker::setMessages(const Messages& messages)
{
    QStringList texts;
    for (const auto& message : messages)
        texts << (message && message->messageText ? message->messageText->displayName : QString());
    setText(texts.join(SEPARATOR));
}

void BoothTicker::setText(const QString& text)
{
    _text = text;
    if (isCreationComplete())
        applyText();
    else
        callLater([this] { applyText(); });
}

void BoothTicker::applyText()
{
    if (!_movingText)
        initialize();
    _movingText->setText(_text);
    // Laid out at once, so that the movement knows the label's width.
    _movingText->resize(_movingText->sizeHint().width(), height());
    callLater([this] { computeMovement(); });
}

void BoothTicker::setSpeed(double speed)
{
    // No speed, or one that would never move or move backwards: the default.
    _speed = std::isfinite(speed) && speed > 0 ? speed : 1;
    if (isCreationComplete())
        computeDuration();
    else
        callLater([this] { computeDuration(); });
}

void BoothTicker::setColor(const QString& color)
{
    const QColor colour = colourOf(color);
    _textStyle.color = colour.isValid() ? colour : _st.defaultColor;
    if (_movingText)
        _movingText->setStyle(_textStyle);
}

void BoothTicker::computeMovement()
{
    if (!_movingText)
        return;
    _startX = static_cast<int>(std::ceil(static_cast<double>(width())));
    _movingText->move(_startX, 0);
    if (_moveEffect)
        _moveEffect->stop();
    _playing = false;
    _endX = -static_cast<int>(std::ceil(static_cast<double>(_movingText->width())));
    computeDuration();
    const bool first = !_prepared;
    _prepared = true;
    // A new text leaves the movement stopped until start() comes again; a
    // start asked for before the first computation plays now.
    if (first && _startWanted)
        start();
    else
        _startWanted = false;
}

void BoothTicker::computeDuration()
{
    if (!_movingText)
        return;
    const double labelWidth = _movingText->width();
    _duration = static_cast<int>(std::floor(std::abs(-labelWidth - _startX) * MS_PER_PIXEL / _speed));
}

void BoothTicker::start()
{
    // Not prepared yet: the movement starts the moment it has been computed,
    // rather than by asking again on every frame.
    _startWanted = true;
    if (!_prepared)
        return;
    _playing = true;
    play();
}

void BoothTicker::play()
{
    if (!_playing || !_movingText)
        return;
    if (_moveEffect)
        _moveEffect->deleteLater();
    const int y = _movingText->y();
    _moveEffect = platform::ui::Effect::move(_movingText, QPoint(_startX, y), QPoint(_endX, y), _duration, this);
    // Round again a frame later, so that a pass of no length (or effects
    // that end at once) never spins.
    connect(_moveEffect, &platform::ui::Effect::finished, this, [this] {
        platform::runtime::scheduler().singleShot(RESTART_DELAY_MS, [self = QPointer<BoothTicker>(this)] {
            if (self)
                self->play();
        });
    });
    _moveEffect->play();
}

bool BoothTicker::isMoving() const
{
    return _playing && _moveEffect && _moveEffect->isPlaying();
}

} // namespace vx::attendee::booth
