#pragma once

#include "attendee/infra/view/skins/AttendeeSkinsStyle.h"
#include "platform/ui/Skin.h"

#include <QRect>

class QPainter;

namespace vx::attendee {

// A close button: the background "bgRect" under a cross; the background
// is grey at rest and red while hovered, pressed or disabled, never dimmed.
class CloseButtonAttendeeSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit CloseButtonAttendeeSkin(const CloseButtonStyle& style = CloseButtonStyle::fixed(),
                                     QWidget* parent = nullptr);

    const CloseButtonStyle& style() const { return _st; }
    // Where the background lies and its colour in the current state.
    QRect backgroundRect() const;
    QColor backgroundColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CloseButtonStyle _st;
};

// The same, with a background that grows with the button from its minimum.
class AdjustableCloseButtonAttendeeSkin : public CloseButtonAttendeeSkin {
    Q_OBJECT
public:
    explicit AdjustableCloseButtonAttendeeSkin(const CloseButtonStyle& style = CloseButtonStyle::adjustable(),
                                               QWidget* parent = nullptr)
        : CloseButtonAttendeeSkin(style, parent)
    {
    }
};

// The contract/enlarge toggle of a window: one picture while not selected,
// the other while selected; dimmed while disabled.
class ContractEnlargeButtonSkin : public platform::ui::Skin {
    Q_OBJECT
public:
    explicit ContractEnlargeButtonSkin(const ContractEnlargeStyle& style = ContractEnlargeStyle::standard(),
                                       QWidget* parent = nullptr);

    bool showsSelectedPicture() const;
    qreal currentOpacity() const;

    QSize sizeHint() const override { return _st.size; }
    QSize minimumSizeHint() const override { return _st.size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintArrows(QPainter& p) const;

    ContractEnlargeStyle _st;
};

} // namespace vx::attendee
