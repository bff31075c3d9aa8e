#pragma once

#include "platform/ui/Component.h"

#include <QColor>

namespace vx::platform::ui {
class Button;
}

namespace vx::mobile {

// What the phone's top bars have in common: their height, narrowest width
// and inner padding, the side of their glyph buttons, the hood's gradient
// behind them and the colour of their glyphs.
struct PhoneTopBarStyle {
    int height = 0;
    int minimumWidth = 0;
    int padding = 0;
    int buttonSize = 0;
    QColor top;
    QColor bottom;
    QColor glyph;
};

// The base of the phone's top bars: it paints the hood, answers the bar's
// size and makes the bar's glyph buttons; the bar places its parts.
class PhoneTopBar : public platform::ui::Component {
    Q_OBJECT
public:
    QSize sizeHint() const override;

protected:
    PhoneTopBar(const PhoneTopBarStyle& style, QWidget* parent);

    // A button showing the picture at its middle, faded while held down.
    platform::ui::Button* glyphButton(const QString& objectName, const QString& picture);

    void paintEvent(QPaintEvent* event) override;

private:
    PhoneTopBarStyle _bar;
};

} // namespace vx::mobile
