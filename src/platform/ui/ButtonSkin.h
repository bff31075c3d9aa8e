#pragma once

#include "platform/ui/Skin.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <optional>

namespace vx::platform::ui {

class Effect;

// What a button looks like in one state.
struct ButtonLook {
    QColor fillTop;
    QColor fillBottom;
    QColor stroke;
    QColor text;
    qreal opacity = 1.0; // of the whole button, label included
};

// Everything a button skin draws with; sizes already scaled.
struct ButtonStyle {
    QFont font;
    QMargins padding;
    int radius = 0;
    int strokeWidth = 0;
    int iconSpacing = 0;
    QSize iconSize;
    QSize minimumSize;
    int transitionMs = 0; // how long a change of state blends the looks

    ButtonLook up;
    ButtonLook over;
    ButtonLook down;
    ButtonLook disabled;
    // The selected forms; a missing one draws like the plain state.
    std::optional<ButtonLook> upAndSelected;
    std::optional<ButtonLook> overAndSelected;
    std::optional<ButtonLook> downAndSelected;
    std::optional<ButtonLook> disabledAndSelected;

    // The look of a skin state; an unknown state draws as "up".
    const ButtonLook& look(const QString& state) const;

    // The plain white button.
    static const ButtonStyle& standard();
};

// Paints a rounded, gradient-filled button with its icon and label, and
// blends between the looks of two states when the state changes.
class ButtonSkin : public Skin {
    Q_OBJECT
public:
    explicit ButtonSkin(const ButtonStyle& style = ButtonStyle::standard(), QWidget* parent = nullptr);
    ~ButtonSkin() override;

    const ButtonStyle& style() const { return _st; }
    // The look drawn now (between two states while a transition runs).
    ButtonLook currentLook() const;

    void finishAnimating() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void skinStateChanged(const QString& oldState, const QString& newState) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonStyle _st;
    TextPart* _label;
    IconPart* _icon;
    ButtonLook _from;
    ButtonLook _to;
    qreal _progress = 1.0;
    Effect* _transition = nullptr;
};

} // namespace vx::platform::ui
