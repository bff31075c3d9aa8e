#pragma once

#include "common/whiteBoard/view/skins/WhiteBoardStyle.h"
#include "platform/ui/Skin.h"

namespace vx::common::whiteBoard {

// A whiteboard button's look: a frame, a face with a plain or gradient fill
// and its own stroke, and the host's icon, per skin state. The states whose
// face has the gradient form the group "coloredStates", the others
// "nonColoredStates".
class WhiteBoardButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit WhiteBoardButtonSkin(const WhiteBoardButtonStyle& style, QWidget* parent = nullptr);
    ~WhiteBoardButtonSkin() override;

    const WhiteBoardButtonStyle& style() const { return _st; }
    // The look of the current skin state.
    const WhiteBoardButtonLook& currentLook() const { return _st.look(skinState()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const WhiteBoardButtonStyle& _st;
    platform::ui::IconPart* _icon;
    platform::ui::TextPart* _label;
};

class ToggleButtonWhiteBoardSkin : public WhiteBoardButtonSkin {
    Q_OBJECT
public:
    explicit ToggleButtonWhiteBoardSkin(QWidget* parent = nullptr);
};

class ButtonWhiteBoardSkin : public WhiteBoardButtonSkin {
    Q_OBJECT
public:
    explicit ButtonWhiteBoardSkin(QWidget* parent = nullptr);
};

// The open button of the whiteboard's drop-down lists, with its arrow.
class DropDownListButtonWhiteBoardSkin : public WhiteBoardButtonSkin {
    Q_OBJECT
public:
    explicit DropDownListButtonWhiteBoardSkin(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vx::common::whiteBoard
