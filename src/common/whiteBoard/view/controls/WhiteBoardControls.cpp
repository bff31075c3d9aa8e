/*
 * Sets up the tool bar's buttons, which differ from the platform's in cursor and default skin, and
 * gives one of them a blink. The blink is an opacity effect run by a fader that is created on
 * first use and kept. A click and the fader's end both go through faderEnded(), which restores
 * full opacity.
 */
#include "common/whiteBoard/view/controls/WhiteBoardControls.h"

#include "common/whiteBoard/view/skins/WhiteBoardButtonSkins.h"
#include "platform/ui/Effect.h"

#include <QGraphicsOpacityEffect>

namespace vx::common::whiteBoard {

using platform::ui::SkinClass;

ToggleButtonWhiteBoard::ToggleButtonWhiteBoard(QWidget* parent) : ToggleButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

SkinClass ToggleButtonWhiteBoard::defaultSkinClass() const
{
    return SkinClass::of<ToggleButtonWhiteBoardSkin>();
}

ButtonWhiteBoard::ButtonWhiteBoard(QWidget* parent) : Button(parent)
{
    setCursor(Qt::PointingHandCursor);
}

SkinClass ButtonWhiteBoard::defaultSkinClass() const
{
    return SkinClass::of<ButtonWhiteBoardSkin>();
}

BrenmoorBaseButton::BrenmoorBaseButton(QWidget* parent) : Button(parent)
{
    setCursor(Qt::PointingHandCursor);
}

BrenmoorBaseButton::~BrenmoorBaseButton() = default;

void BrenmoorBaseButton::blink()
{
    // Creating the fader once also connects its signal once; later blinks replay the same one.
    if (!_fader) {
        _fader = platform::ui::Effect::fade(this, 1.0, 0.2, FADE_MS, this);
        connect(_fader, &platform::ui::Effect::finished, this, [this] { faderEnded(); });
    }
    _fader->play();
}

bool BrenmoorBaseButton::isBlinking() const
{
    return _fader && _fader->isPlaying();
}

qreal BrenmoorBaseButton::currentOpacity() const
{
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

void BrenmoorBaseButton::faderEnded()
{
    if (_fader)
        _fader->stop();
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect()))
        effect->setOpacity(1.0);
}

void BrenmoorBaseButton::clicked()
{
    // The blink is ended before the base class handles the click, so the button is back at full
    // opacity by then.
    if (isBlinking())
        _fader->end();
    faderEnded();
    Button::clicked();
}

} // namespace vx::common::whiteBoard
