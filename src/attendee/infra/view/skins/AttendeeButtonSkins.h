#pragma once

#include "attendee/infra/view/skins/AttendeeSkinsStyle.h"
#include "platform/ui/ButtonSkin.h"

class QPainter;

namespace vx::attendee {

// The white skin that popup control bars and forum buttons carry.
class MobileButtonAttendeeSkin : public platform::ui::ButtonSkin {
    Q_OBJECT
public:
    explicit MobileButtonAttendeeSkin(const platform::ui::ButtonStyle& style = whiteButtonAttendeeStyle(),
                                      QWidget* parent = nullptr)
        : ButtonSkin(style, parent)
    {
    }
};

// The same white look, for buttons that views choose it for.
class ButtonAttendeeSkin : public platform::ui::ButtonSkin {
    Q_OBJECT
public:
    explicit ButtonAttendeeSkin(const platform::ui::ButtonStyle& style = whiteButtonAttendeeStyle(),
                                QWidget* parent = nullptr)
        : ButtonSkin(style, parent)
    {
    }
};

// A plain rectangle under the label, alike in every state.
class BackButtonSkin : public platform::ui::ButtonSkin {
    Q_OBJECT
public:
    explicit BackButtonSkin(const platform::ui::ButtonStyle& style = backButtonAttendeeStyle(),
                            QWidget* parent = nullptr)
        : ButtonSkin(style, parent)
    {
    }
};

// A button drawn as a drop shadow, a stroked body and a gloss, under its
// label; states change the colours only ("up" shows the base look).
class StackedButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit StackedButtonSkin(const StackedButtonStyle& style, QWidget* parent = nullptr);

    const StackedButtonStyle& style() const { return _st; }
    const StackedButtonLook& currentLook() const { return _st.look(skinState()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLayers(QPainter& p, const StackedButtonLook& look) const;

    StackedButtonStyle _st;
    platform::ui::TextPart* _label;
};

class GreenButtonAttendeeSkin : public StackedButtonSkin {
    Q_OBJECT
public:
    explicit GreenButtonAttendeeSkin(const StackedButtonStyle& style = StackedButtonStyle::green(),
                                     QWidget* parent = nullptr)
        : StackedButtonSkin(style, parent)
    {
    }
};

class GrayButtonAttendeeSkin : public StackedButtonSkin {
    Q_OBJECT
public:
    explicit GrayButtonAttendeeSkin(const StackedButtonStyle& style = StackedButtonStyle::gray(),
                                    QWidget* parent = nullptr)
        : StackedButtonSkin(style, parent)
    {
    }
};

// A big arrow over a rectangle, filling its host; the skin starts faded in
// "disabled" and shows at full opacity in the other states.
class BigListArrowButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    BigListArrowButtonSkin(bool pointsLeft, const BigListArrowStyle& style, QWidget* parent = nullptr);

    qreal currentOpacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _pointsLeft;
    BigListArrowStyle _st;
};

class BigListLeftArrowButtonSkin : public BigListArrowButtonSkin {
    Q_OBJECT
public:
    explicit BigListLeftArrowButtonSkin(const BigListArrowStyle& style = BigListArrowStyle::standard(),
                                        QWidget* parent = nullptr)
        : BigListArrowButtonSkin(true, style, parent)
    {
    }
};

class BigListRightArrowButtonSkin : public BigListArrowButtonSkin {
    Q_OBJECT
public:
    explicit BigListRightArrowButtonSkin(const BigListArrowStyle& style = BigListArrowStyle::standard(),
                                         QWidget* parent = nullptr)
        : BigListArrowButtonSkin(false, style, parent)
    {
    }
};

// A button as a down-arrow picture; its states change nothing.
class DropDownListButtonAttendeeSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit DropDownListButtonAttendeeSkin(const DropDownListButtonStyle& style = DropDownListButtonStyle::standard(),
                                            QWidget* parent = nullptr);
    QSize sizeHint() const override { return _st.size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DropDownListButtonStyle _st;
};

} // namespace vx::attendee
